#pragma once
// Customer address labels: the customers of one group with their mailing address, and the
// sheets of labels two across and seven down (label stock "폼텍용지(모델:3108)") they print on.
//
// One label holds four lines, each starting at the label's reference point x and drawn at a
// fixed distance from its y, in the font "HY그래픽M":
//   y - 16 mm   11 pt          the address, cut to 48 bytes
//   y -  9 mm   14 pt bold     a blank and the customer's name, cut to 37 bytes
//   y -  3 mm   10 pt          60 - 2 x (characters of the representative) blanks, the
//                              representative, two blanks and "귀하", cut to 100 bytes
//   y +  5 mm   12 pt          two blanks and the mailing postal code, cut to 50 bytes
// (bytes of the Korean code page: a Hangul syllable two, a Latin letter, digit or blank one).
// The label in column c and row k has x = left margin + (c - 1) x 101 mm and
// y = top margin + (k - 1) x 38.1 mm, measured from the top-left corner of the printable area.
// A page ends after a label in column 2 whose last line left the printer's position at
// 13200 twips or lower.
#include "data/Sql.h"
#include "platform/Notice.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace hv {
class PrinterDevice;
}

namespace basecodes {

inline constexpr double kLabelPitchXMm = 101.0;
inline constexpr double kLabelPitchYMm = 38.1;
inline constexpr int kLabelRows = 7;
inline constexpr int kLabelCols = 2;
inline constexpr int kLabelPageEndTwips = 13200;
inline constexpr const char* kLabelFont = "HY그래픽M";

// The columns of the label grid, in the order of the list query.
enum LabelColumn { LblName = 0, LblCeo, LblZip, LblAddress, LblPhone, LblFax, LblQuantity, LabelColumnCount };

// The customers of a customer group ("" for all, the own company and the depots included)
// by name: CT_NAME, CT_CEO, CT_DMZIP, CT_DMADDR1 and CT_DMADDR2 as one text, CT_PHONE, CT_FAX
// and an empty quantity.
Sql addressLabelListSql(const QString& groupCode);

// Where the labels start on the first sheet, and the margins of every sheet.
struct LabelSheet {
    double leftMm = 4;
    double topMm = 32;
    int startRow = 1;
    int startCol = 1;
};

// The sheet from the window's boxes; a margin that is no number counts as 0. A start row
// outside 1..7 (tested first) or a start column outside 1..2 is refused with its message, as is
// a start that is no whole row or column.
struct LabelSheetRead {
    std::optional<LabelSheet> sheet;
    std::optional<hv::Notice> refusal;
};
LabelSheetRead readLabelSheet(const QString& leftMm, const QString& topMm, const QString& startRow,
                              const QString& startCol);

// One customer row of the grid as it stands (edited cells print as edited).
struct LabelCustomer {
    QString name;
    QString ceo;
    QString zip;
    QString address;
    QString quantity;  // typed; its number, rounded to a whole number (halves to even)
};

// The number of labels a quantity asks for: 0 for an empty cell, a text without a number, or
// a quantity of one half or less.
int labelCount(const QString& quantity);

// The four lines of a customer's label, already cut to their byte counts.
std::array<QString, 4> labelLines(const LabelCustomer& customer);

// The number of labels the rows ask for.
int labelTotal(const std::vector<LabelCustomer>& rows);

// Prints every label of the rows, customer by customer, from the start position, and ends the
// document; a page is only begun when a label goes on it, so no blank sheet follows the last
// label. Printer failures are passed over (the print goes on to the end). Returns the number
// of labels printed.
int printAddressLabels(hv::PrinterDevice& printer, const LabelSheet& sheet, const std::vector<LabelCustomer>& rows);

}  // namespace basecodes
