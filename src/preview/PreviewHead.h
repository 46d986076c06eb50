#pragma once
// What a preview run reads beside a copy of the grid's cells (preview/GridCopy.h): the header
// lines a report window hands over (PREVIEW_HEAD) and the values of the company and the display
// formats. The preview copies both the header and the cells when it is handed them, so printing
// later never reads a window that was closed or re-queried in the meantime.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace preview {

// The header lines. A line beyond the end of a shorter array reads "".
class PreviewHead {
public:
    PreviewHead() = default;
    explicit PreviewHead(QStringList lines) : lines_(std::move(lines)) {}
    QString line(int i) const { return lines_.value(i); }
    QString title() const { return line(0); }
    // The report key: the calling window's name, which chooses the page layout.
    QString key() const { return line(1); }
    int size() const { return static_cast<int>(lines_.size()); }

private:
    QStringList lines_;
};

// The display formats and company values the layouts print, and the moment
// printed in the page feet.
struct PreviewContext {
    QString qtyFormat = QStringLiteral("###,##0");
    QString priceFormat = QStringLiteral("###,##0");
    QString amtFormat = QStringLiteral("###,##0");
    QString numReadFormat = QStringLiteral("######.####");
    QString comName;
    QString comPhone;
    QString comFax;
    QDateTime printedAt;

    // The session's formats and own company, printed at the present moment.
    static PreviewContext fromSession();
};

// The mode word P_OPT: pages for the screen, or the printer.
enum class PreviewMode { Screen = 0, Printer = 1 };

}  // namespace preview
