/*
 * Writes a grid to a new .xlsx workbook and then opens it. newFilePath picks a free file name in
 * exportFolder, and figureOf decides for each cell whether it goes in as a number with a matching
 * format or as text. GRID_TO_EXCEL drives the writer and reports the outcome. The opener and the
 * folder override are function-local statics shared by every export; setSpreadsheetOpener and
 * setSpreadsheetFolder replace them, and an empty value falls back to QDesktopServices and to the
 * documents or temporary folder. ExportOnF12 ties the export to a view's F12 key.
 */
#include "widgets/GridExport.h"

#include "data/Clock.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "platform/SpreadsheetWriter.h"
#include "widgets/BusyCursor.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace {

// Fourteen blanks appended to the text of the cannot-write and cancelled messages.
const QString kPad = QString(14, QLatin1Char(' '));

// Built on first use and empty until setSpreadsheetOpener stores a function; while empty,
// GRID_TO_EXCEL uses QDesktopServices.
SpreadsheetOpener& opener()
{
    static SpreadsheetOpener f;
    return f;
}

QString& folderOverride()
{
    static QString folder;
    return folder;
}

// A set override wins and is created if missing. Otherwise the first of the documents and
// temporary locations that is non-empty and can be created is used, with QDir::tempPath as the
// last resort.
QString exportFolder()
{
    if (!folderOverride().isEmpty()) {
        QDir().mkpath(folderOverride());
        return folderOverride();
    }
    QStringList candidates;
    candidates << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
               << QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    for (const QString& dir : candidates) {
        if (!dir.isEmpty() && QDir().mkpath(dir))
            return dir;
    }
    return QDir::tempPath();
}

QString newFilePath(const QString& sheetName)
{
    QString base = sheetName.trimmed();
    // Characters a file or sheet name cannot hold (backslash, slash, colon, star, question mark,
    // quote, angle brackets, bar, square brackets, control characters) become underscores, e.g. "
    // A/B " trims to "A/B" and becomes "A_B".
    base.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|\[\]\x00-\x1f])")), QStringLiteral("_"));
    if (base.isEmpty())
        base = QStringLiteral("grid");
    base += QLatin1Char('_') + hv::clock::now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QDir dir(exportFolder());
    QString path = dir.filePath(base + QStringLiteral(".xlsx"));
    // When the name is taken, counts up from 2 until a free name turns up: base.xlsx, then
    // base_2.xlsx, base_3.xlsx and so on.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(base + QStringLiteral("_%1.xlsx").arg(n));
    return path;
}

// A figure of the grid: its value and the workbook format that shows it as the grid does.
struct Figure {
    double value = 0;
    QString format;  // "" the general format
};

// The figure a cell holds, when it holds one: a number as the grid keeps it ("1234.5", "-3"),
// as a window writes it shown ("1,935,600") or as a real's shortest text ("3e+05"), with at
// most 15 digits, which the workbook keeps exactly. A leading zero ("0012") makes a code.
std::optional<Figure> figureOf(const hv::Grid& grid, int row, int col)
{
    // An optional minus, then 0 or digits without a leading zero, then an optional fraction: "0.5"
    // and "-3" match, "0012" does not.
    static const QRegularExpression kPlain(QStringLiteral(R"(^-?(0|[1-9][0-9]*)(\.[0-9]+)?$)"));
    // A first group of one to three digits and at least one ",ddd" group: "1,935,600" matches,
    // "12,34" and "1234" do not.
    static const QRegularExpression kGrouped(QStringLiteral(R"(^-?[1-9][0-9]{0,2}(,[0-9]{3})+(\.[0-9]+)?$)"));
    // A single non-zero digit, an optional fraction and an exponent of two or three digits, e.g.
    // "3e+05".
    static const QRegularExpression kExponent(QStringLiteral(R"(^-?[1-9](\.[0-9]+)?e[+-][0-9]{2,3}$)"));
    const QString text = grid.text(row, col).trimmed();
    const bool exponent = kExponent.match(text).hasMatch();
    if (!exponent && !kPlain.match(text).hasMatch() && !kGrouped.match(text).hasMatch())
        return std::nullopt;
    const QString mantissa = exponent ? text.left(text.indexOf(QLatin1Char('e'))) : text;
    // Only the mantissa's digits count; the minus, commas and exponent digits do not. A 16-digit
    // number is therefore left as text.
    if (std::count_if(mantissa.begin(), mantissa.end(), [](QChar ch) { return ch.isDigit(); }) > 15)
        return std::nullopt;
    bool ok = false;
    Figure f;
    // Commas are removed before parsing, so "1,935,600" gives 1935600.
    f.value = QString(text).remove(QLatin1Char(',')).toDouble(&ok);
    if (!ok)
        return std::nullopt;

    // The format that shows the figure as the grid shows it: grouped or not, with the decimals shown.
    const QString shown = grid.displayText(row, col).trimmed();
    // An empty display text means the grid's format hides this value; "#,###" hides a zero the
    // same way in the sheet.
    if (shown.isEmpty()) {
        f.format = QStringLiteral("#,###");  // a zero the grid's format leaves blank
        return f;
    }
    // For caption rows only the shown text decides grouping; for data rows a comma in the column's
    // format also counts.
    const bool grouped = shown.contains(QLatin1Char(',')) ||
                         (row >= grid.fixedRows() && grid.colFormat(col).contains(QLatin1Char(',')));
    // Text shown exactly as kept and without grouping, or shown in exponent form, keeps the
    // general format.
    if ((shown == text && !grouped) || shown.contains(QLatin1Char('e')))
        return f;
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    // Decimals are counted in the shown text: "1,234.50" has its point at index 5 of 8 characters,
    // giving 2 and the format "#,##0.00".
    const int decimals = point < 0 ? 0 : static_cast<int>(shown.size() - point - 1);
    f.format = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        f.format += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return f;
}

void showCannotWrite()
{
    hv::MessageService::show(QStringLiteral("호환가능한 엑셀이 설치되어있지 않거나 다른오류가 발생했습니다.") + kPad,
                             QStringLiteral("엑셀호환오류"), hv::MsgIcon::Critical);
}

// The workbook is there, but nothing on this desktop opens it: where it lies, so that the user
// can open it elsewhere.
void showWrittenNotOpened(const QString& path)
{
    hv::MessageService::show(QStringLiteral("엑셀 파일을 저장했습니다.\r\n") + QDir::toNativeSeparators(path) +
                                 QStringLiteral("\r\n\r\n이 파일을 열 수 있는 프로그램이 없어 열지 못했습니다."),
                             QStringLiteral("엑셀저장"), hv::MsgIcon::Information);
}

void showCancelled()
{
    hv::MessageService::show(QStringLiteral("사용자  작업   취소") + kPad, QStringLiteral("강제취소"),
                             hv::MsgIcon::Critical);
}

}  // namespace

// An empty function makes exports open files with QDesktopServices again.
void setSpreadsheetOpener(SpreadsheetOpener f)
{
    opener() = std::move(f);
}

void setSpreadsheetFolder(const QString& folder)
{
    folderOverride() = folder;
}

void GRID_TO_EXCEL(hv::Grid& grid, const QString& textCol, const QString& sheetName)
{
    enum class Failure { None, CannotWrite, Cancelled };
    Failure failure = Failure::None;
    bool hasTextCol = false;
    // A blank or non-numeric textCol leaves hasTextCol false, so no column is forced to text; " 3
    // " selects column 3.
    const int textColumn = textCol.trimmed().toInt(&hasTextCol);
    QString path;
    {
        // The busy pointer and the writer live only in this block, so both are gone before the
        // file is opened or any message is shown.
        BusyCursor busy;
        path = newFilePath(sheetName);
        hv::SpreadsheetWriter writer(path);
        // Error text right after construction means the workbook could not be created at that
        // path.
        if (!writer.errorText().isEmpty()) {
            failure = Failure::CannotWrite;  // no workbook at that place
        } else if (!writer.addSheet(sheetName.trimmed())) {
            failure = Failure::Cancelled;  // a sheet name the workbook refuses
        } else {
            // Every row and column is covered, fixed and hidden ones included; empty cells are
            // skipped so the sheet cells stay blank.
            for (int r = 0; r < grid.rows(); ++r) {
                for (int c = 0; c < grid.cols(); ++c) {
                    const QString text = grid.text(r, c);
                    if (text.isEmpty())
                        continue;
                    const std::optional<Figure> figure =
                        hasTextCol && c == textColumn ? std::nullopt : figureOf(grid, r, c);
                    if (figure)
                        writer.writeNumber(r, c, figure->value, figure->format);
                    else
                        writer.writeText(r, c, text);
                }
            }
            // The current cell moves to the last row and keeps its column; an empty grid is
            // skipped, where the row would be -1.
            if (grid.rows() > 0)
                grid.setCurrent(grid.rows() - 1, grid.col());
            // A failed close counts as a write failure, so no attempt is made to open the file.
            if (!writer.close())
                failure = Failure::CannotWrite;
        }
    }
    if (failure == Failure::None) {
        const QUrl url = QUrl::fromLocalFile(path);
        // The custom opener if one is set, else the desktop; false gives the notice with the
        // file's path.
        const bool opened = opener() ? opener()(url) : QDesktopServices::openUrl(url);
        if (!opened)
            showWrittenNotOpened(path);
    }
    if (failure == Failure::CannotWrite)
        showCannotWrite();
    else if (failure == Failure::Cancelled)
        showCancelled();
}

void ExportOnF12(hv::GridView* view)
{
    // The view is the connection's context, so the handler goes away with the view. Modifiers are
    // ignored, so Shift+F12 exports too.
    QObject::connect(view, &hv::GridView::keyPressed, view, [view](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F12) {
            BusyCursor busy;
            // With empty strings there is no text column and no sheet name, so the file name
            // starts with "grid".
            GRID_TO_EXCEL(*view->grid(), QString(), QString());
        }
    });
}
