/*
 * Builds the customer list for address labels, reads the start position from the window's boxes
 * and prints labels on A4 sheets, two across. readLabelSheet checks the start row and column and
 * yields a LabelSheet. labelLines forms each customer's four lines, using the byte limits in
 * kLines. printAddressLabels then walks the customers and each one's label count, moving first
 * across a row, then down, then to a new page, and closes the document at the end.
 */
#include "basecodes/AddressLabels.h"
#include "lookup/LookupQueries.h"

#include "platform/CodePage.h"
#include "platform/NumberText.h"
#include "platform/PrinterDevice.h"

#include <cmath>

namespace basecodes {

namespace {

struct LineLook {
    double offsetMm;  // from the label's y
    double points;
    bool bold;
    int bytes;  // the line is cut to this many bytes
};

// The order matches the texts in labelLines: address, name, representative, postal code.
const LineLook kLines[4] = {
    {-16.0, 11.0, false, 48},
    {-9.0, 14.0, true, 37},
    {-3.0, 10.0, false, 100},
    {5.0, 12.0, false, 50},
};

// A start box as a whole row or column in [1, last]; nothing otherwise.
std::optional<int> startIndex(const QString& text, int last)
{
    const double v = hv::numberValue(text);
    // A non-number reads as 0 and fails "v < 1"; the floor test refuses fractions such as 2.5.
    if (v < 1 || v > last || v != std::floor(v))
        return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

Sql addressLabelListSql(const QString& groupCode)
{
    QString sql = QStringLiteral(
        " SELECT CT_NAME, CT_CEO, CT_DMZIP, ") +
        lookup::LookupQueries::joinedAddressSql(QStringLiteral("CT_DMADDR1"), QStringLiteral("CT_DMADDR2")) +
        QStringLiteral(", CT_PHONE, CT_FAX, '' "
                       " FROM   CT ");
    QVariantList params;
    // An empty group code leaves out the WHERE clause and lists every customer.
    if (!groupCode.isEmpty()) {
        sql += QStringLiteral(" WHERE GP_CODE = ? ");
        params << groupCode;
    }
    sql += QStringLiteral(" ORDER BY CT_NAME");
    return Sql(sql, params);
}

LabelSheetRead readLabelSheet(const QString& leftMm, const QString& topMm, const QString& startRow,
                              const QString& startCol)
{
    const QString blanks(12, QLatin1Char(' '));
    // The row is checked before the column, so when both are wrong only the row message is
    // returned.
    const std::optional<int> row = startIndex(startRow, kLabelRows);
    if (!row)
        return {std::nullopt, hv::Notice{QStringLiteral("행의 출력범위를 초과합니다.") + blanks,
                                         QStringLiteral("행입력오류"), hv::MsgIcon::Critical}};
    const std::optional<int> col = startIndex(startCol, kLabelCols);
    if (!col)
        return {std::nullopt, hv::Notice{QStringLiteral("열의 출력범위를 초과합니다.") + blanks,
                                         QStringLiteral("열입력오류"), hv::MsgIcon::Critical}};
    return {LabelSheet{hv::numberValue(leftMm), hv::numberValue(topMm), *row, *col}, std::nullopt};
}

int labelCount(const QString& quantity)
{
    // A negative quantity counts as no labels.
    return std::max(0, hv::wholeValue(quantity));
}

std::array<QString, 4> labelLines(const LabelCustomer& customer)
{
    // Each representative character is counted as two blanks, sized for Hangul. A three-syllable
    // name gets 60 - 6 = 54 blanks; a name over 30 characters makes pad negative, which is clamped
    // to 0.
    const int pad = 60 - 2 * static_cast<int>(customer.ceo.size());
    const QString texts[4] = {
        customer.address,
        QLatin1Char(' ') + customer.name,
        QString(std::max(0, pad), QLatin1Char(' ')) + customer.ceo + QStringLiteral("  귀하"),
        QStringLiteral("  ") + customer.zip,
    };
    std::array<QString, 4> lines;
    for (int i = 0; i < 4; ++i)
        lines[static_cast<size_t>(i)] = hv::HMid(texts[i], 1, kLines[i].bytes);
    return lines;
}

int labelTotal(const std::vector<LabelCustomer>& rows)
{
    int total = 0;
    for (const LabelCustomer& c : rows)
        total += labelCount(c.quantity);
    return total;
}

int printAddressLabels(hv::PrinterDevice& printer, const LabelSheet& sheet, const std::vector<LabelCustomer>& rows)
{
    using hv::PrinterDevice;
    printer.setPaperSize(hv::PaperSize::A4);
    printer.setOrientation(hv::PageOrientation::Portrait);
    printer.setFontName(QString::fromUtf8(kLabelFont));
    printer.setFontUnderline(false);

    // Only the first sheet starts here. For example, start column 2 and row 3 with margins 4 and
    // 32 give x = 105 mm and y = 32 + 2 x 38.1 = 108.2 mm.
    double x = sheet.leftMm + (sheet.startCol - 1) * kLabelPitchXMm;
    double y = sheet.topMm + (sheet.startRow - 1) * kLabelPitchYMm;
    int col = sheet.startCol;
    // The page break is deferred until the next label needs it, so the last full page is not
    // followed by an empty one.
    bool pageFull = false;
    int printed = 0;
    for (const LabelCustomer& customer : rows) {
        const int count = labelCount(customer.quantity);
        // A customer with no labels does not move the position.
        if (count <= 0)
            continue;
        const std::array<QString, 4> lines = labelLines(customer);
        for (int n = 0; n < count; ++n) {
            if (pageFull) {
                printer.newPage();
                pageFull = false;
            }
            for (int i = 0; i < 4; ++i) {
                printer.setFontSize(kLines[i].points);
                printer.setFontBold(kLines[i].bold);
                printer.setCurrentX(PrinterDevice::mmToTwips(x));
                printer.setCurrentY(PrinterDevice::mmToTwips(y + kLines[i].offsetMm));
                printer.print(lines[static_cast<size_t>(i)]);
            }
            ++printed;
            // The page end is tested only after a column-2 label, on the printer's position in
            // twips after the fourth line. The next page starts again at the margins, in row 1 and
            // column 1.
            if (printer.currentY() >= kLabelPageEndTwips && col == kLabelCols) {
                pageFull = true;
                x = sheet.leftMm;
                y = sheet.topMm;
                col = 1;
            } else if (++col > kLabelCols) {
                y += kLabelPitchYMm;
                x = sheet.leftMm;
                col = 1;
            } else {
                x += kLabelPitchXMm;
            }
        }
    }
    // The document is ended even when no label was printed.
    printer.endDoc();
    return printed;
}

}  // namespace basecodes
