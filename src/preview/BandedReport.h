#pragma once
// The banded report engine: a layout is a table of bands (report header, page header,
// group headers, detail, group footers, page footer, report footer) holding controls
// placed in twips; a report is one layout filled with records, a title and captions.
//
// Records come grouped in C++ (parent rows carrying their child rows) instead of shaped
// recordsets: level 0 are the top rows, level 1 their children (the `ChildCMD` chapter, or
// `CH` of a three-level layout), level 2 the children of those. Pages are planned in a first
// pass, so that "%P" knows the page count; any page can then be drawn alone.
#include "data/Clock.h"
#include "platform/PrinterDevice.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <memory>
#include <utility>
#include <vector>

class Recordset;

namespace preview {

enum class BandKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };
enum class ControlKind { Label, Field, Sum, Line, Box, Fill };
enum class Align { Left, Centre, Right };

struct ReportControl {
    ControlKind kind = ControlKind::Label;
    QString name;     // labels that callers re-caption; "" for the rest
    QString caption;  // labels; may hold %i %p %P %d %t
    QString field;    // fields and sums
    int level = 0;    // record level of a field or of the rows a sum adds up
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Align align = Align::Left;
    QString format;   // "#,##0", "0", "\#,##0" (the won sign first), ...; "" prints the value as delivered
    QString fontName;  // "" the layout's font
    double fontSize = 9.75;
    bool bold = false;
    QColor fill = QColor(192, 192, 192);  // Fill controls
    bool visible = true;
};

struct ReportBand {
    BandKind kind = BandKind::Detail;
    QString name;     // "Section1", ...
    int height = 0;
    int level = 0;    // group bands: 0 outermost, 1 the next
    std::vector<ReportControl> controls;
    bool visible = true;
};

struct ReportLayout {
    QString name;
    int width = 0;     // printable width in twips
    bool landscape = false;
    int marginLeft = 400;
    int marginRight = 400;
    int marginTop = 500;
    int marginBottom = 760;
    QString fontName = QStringLiteral("굴림체");
    std::vector<ReportBand> bands;  // in the order the layout holds them

    int groupLevels() const;  // number of group header bands
    const ReportBand* band(BandKind kind, int level = 0) const;
};

// One row of the data: its fields (names upper-cased) and the rows grouped under it.
struct ReportRecord {
    QHash<QString, QVariant> fields;
    std::vector<ReportRecord> children;

    QVariant value(const QString& field) const { return fields.value(field.toUpper()); }
    void set(const QString& field, const QVariant& v) { fields.insert(field.toUpper(), v); }
};

// Every row of an open recordset, from the first to the end.
std::vector<ReportRecord> RecordsOf(Recordset& rs);
// Hangs each child under the parent whose `parentKey` equals the child's `childKey`, keeping
// the order of both; a child without a parent is dropped.
void GroupChildren(std::vector<ReportRecord>& parents, std::vector<ReportRecord>&& children,
                   const QString& parentKey, const QString& childKey);

class BandedReport {
public:
    BandedReport() = default;
    explicit BandedReport(ReportLayout layout);

    const ReportLayout& layout() const { return layout_; }
    QString name() const { return layout_.name; }

    void setRecords(std::vector<ReportRecord> records);
    const std::vector<ReportRecord>& records() const { return records_; }
    // Releases the data (what the report window's closing does).
    void clearRecords();

    QString title;    // printed by "%i"
    QString caption;  // the report window's caption; "" gives "TRVK - <name> (DataReport)"
    QString tag;
    bool landscape = false;  // set by the filler for the wide layouts
    QDateTime printedAt = hv::clock::now();

    // A control of a band reached by names (letter case ignored); false when the layout lacks it.
    bool setCaption(const QString& band, const QString& control, const QString& text);
    bool setVisible(const QString& band, const QString& control, bool visible);
    // A font name of "" or a size of 0 keeps the font name or size as laid out.
    bool setFont(const QString& band, const QString& control, const QString& fontName, double size);
    bool setBandVisible(const QString& band, bool visible);
    QString captionOf(const QString& band, const QString& control) const;

    hv::PageOrientation orientation() const;

    // The pages as planned for a printable area of `pageHeight` twips.
    int pageCount(int pageHeight) const;
    // Sets the device up (paper, orientation, margin) and draws page `page` (from 1).
    void drawPage(hv::PrinterDevice& device, int page) const;
    // Sets the device up and draws pages `from`..`to` (0 the last), ending the document;
    // false when the device failed (its errorText() says why).
    bool print(hv::PrinterDevice& device, int from = 1, int to = 0) const;
    // Paper, orientation and margin of the report.
    static void setUpDevice(const BandedReport& report, hv::PrinterDevice& device);

private:
    struct Placed {
        const ReportBand* band;
        std::array<const ReportRecord*, 3> path;  // the record of each level in effect
        const ReportRecord* scope;                // rows a group band's sums cover; null the whole report
        int scopeDepth;                           // the level of `scope`
        int y;
    };
    using Page = std::vector<Placed>;

    const ReportControl* findControl(const QString& band, const QString& name) const;
    ReportControl* control(const QString& band, const QString& name);
    const std::vector<Page>& plan(int pageHeight) const;
    void drawPlaced(hv::PrinterDevice& device, const Placed& placed, int page, int pages, int offsetX) const;
    QString controlText(const ReportControl& c, const Placed& placed, int page, int pages) const;
    QString sumOf(const ReportControl& c, const ReportRecord* scope, int scopeDepth) const;

    // The planned pages point into the layout and the records of their own report: a copy
    // plans again, a move keeps them.
    struct PlanCache {
        std::vector<Page> pages;
        int height = -1;
        PlanCache() = default;
        PlanCache(const PlanCache&) {}
        PlanCache& operator=(const PlanCache&)
        {
            pages.clear();
            height = -1;
            return *this;
        }
        PlanCache(PlanCache&& o) noexcept : pages(std::move(o.pages)), height(std::exchange(o.height, -1)) {}
        PlanCache& operator=(PlanCache&& o) noexcept
        {
            pages = std::move(o.pages);
            height = std::exchange(o.height, -1);
            return *this;
        }
    };

    ReportLayout layout_;
    std::vector<ReportRecord> records_;
    mutable PlanCache plan_;
};

// A label placed in twips, as the layouts are written down.
ReportControl LabelControl(const QString& name, const QString& caption, int left, int top, int width, int height,
                           Align align = Align::Left, double size = 9.75, bool bold = false);

// The text of a value in a display format; numbers kept exact to four decimals.
QString FormatReportValue(const QVariant& value, const QString& format);

}  // namespace preview
