#pragma once
// A trade statement drawn whole on blank paper: the ruled form, the cell table and the item
// lines of every page, continuation pages, and one copy per copy title.
//
// A layout is data (StatementLayout): the rules, the cells with their sizes, positions and what
// each shows, the item columns and slots (their number is the lines a page holds), the widths
// of the right-aligned figures and the item-line style. One routine, printDrawnStatement, draws
// any of them. Layout A comes in three forms: the statement (StatementLayoutA), the same with
// 9-point items (StatementLayoutA9, layout code "1-993") and the short form without voucher
// number and statement options (StatementLayoutAShort).
//
// The pre-printed stationery layouts (StationeryLayout) are the same data drawn by the same
// routine: text only, the user's offsets added once to everything on a sheet, most of them with
// a lower copy of each page on the same sheet, page sums and the texts that close a sheet.
//
// The inputs are plain values, so that the statement can be printed from whatever holds a
// voucher: the statement rows with their typed figures (StatementRows.h), two parties of
// elements 1..12 and the receiver's balance. Every figure is formatted here, once, for the page;
// the totals, the sales and the previous balance are worked out from the typed figures.
// Layout B (StatementLayoutB and its two forms) is further data for the same routine.

#include "printing/PrintOutcome.h"
#include "printing/StatementCells.h"
#include "printing/StatementItemLines.h"
#include "printing/StatementRows.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace hv {
class PrinterDevice;
}

namespace printing {

// The statement settings as the start-up loaded them (StatementSettings::current()).
struct StatementSettings {
    QString title;          // BO01, cell 24
    int extraCopies = 0;    // ZA02: copies beyond the first
    QString sumLines;       // ZA01: "1" takes total and cash as sums over the lines
    bool hideBalance = false;  // ZA12
    bool zeroAsBlank = false;  // ZA11
    QString qtyFormat = QStringLiteral("###,##0");
    QString priceFormat = QStringLiteral("###,##0");
    QString amtFormat = QStringLiteral("###,##0");
    QString vatFormat = QStringLiteral("###,##0");
    // The moment the page footers show; the current time unless a test sets it.
    std::function<QDateTime()> clock;
    // The user's shift of everything printed on pre-printed stationery, in twips.
    int offsetX = 0;
    int offsetY = 0;
    bool listTotal = false;        // ZA06: the supply column shows supply value plus VAT
    bool supplierPrinted = false;  // ZA07: the stationery carries the supplier
    bool memoLine = false;         // ZA03
    bool customerMemo = false;     // ZA13: the lower copy's memo line shows the receiver's memo
    QString accountMemo;           // BO01's second memo, at the start of the memo line

    static StatementSettings current();
};

// What a cell shows.
enum class CellSource {
    Fixed,        // `text`
    Supplier,     // element `index` of the supplier
    Receiver,     // element `index` of the receiver
    Date,         // the voucher's date, person in charge and memo (line 1's)
    Person,
    Memo,
    PrintMark,    // "1" when line 1's print status is "1", else "재발행"
    Title,
    CopyTitle,
    NumberText,
    QtyTotal, SupplyTotal, VatTotal,
    Previous, Sales, Cash, Balance, Total, Discount,
    // The stationery layouts':
    MaskText,                           // the heading handed over with the statement
    StationerySupplier,                 // element `index` of the supplier unless the stationery has it
    DateLeft,                           // the first `index` characters of the voucher's date
    DateBoxes,                          // year, month and day spread over the form's three boxes
    PageQty, PageSupply, PageVat,       // the sums of the items of the page being printed
    PageAmount,                         // the same of supply value plus VAT
    AmountTotal,                        // supply value plus VAT over the whole voucher
    SheetMark,                          // " - page/pages-"
    LabelledReceiver,                   // `text` and element `index` of the receiver, if it has one
    CashMark,                           // "청구" on credit, "영수" when paid in cash
    MemoLine,                           // account memo and voucher memo, when memo lines are printed
    LowerMemoLine                       // the same, or the receiver's memo when that is asked for
};

struct CellSpec {
    int cell = 0;
    double size = 8;
    int x = 0;
    int y = 0;
    CellSource source = CellSource::Fixed;
    int index = 0;
    QString text;
    // The box the text is fitted to (printFitted): the X it must stay left of (the next rule or
    // field) and the Y it must stay above; 0: no such edge.
    int limitX = 0;
    int limitY = 0;
};

struct Rule {
    int x1, y1, x2, y2;
};

// Widths, in characters, of the right-aligned figures.
struct FigureWidths {
    int qty = 11, price = 13, supply = 15, vat = 15;
    int qtyTotal = 11, supplyTotal = 15, vatTotal = 15;
    int balance = 15;  // the discount and the five figures of the balance block
    int amountTotal = 25;
};

// What an item column of a pre-printed form shows.
enum class ItemText {
    Empty,
    Name,
    Spec,
    NameSpec,      // name, " - " and specification; the name alone without specification
    NameDashSpec,  // name, " - " and specification, the dash also without specification
    Qty,           // quantity and stock unit
    QtyAlone,
    Price,
    Supply,        // supply value; supply value plus VAT when the supply column shows both
    Vat,           // VAT; blank when the supply column shows both
    SupplyOnly,    // supply value, whatever the supply column shows elsewhere
    VatOnly,
    Amount,        // supply value plus VAT
    LineMemo
};

struct ItemColumn {
    ItemText text = ItemText::Empty;
    int width = 0;               // right-aligned to this many characters; 0: as it is
    bool blankWhenZero = false;  // with zero amounts blank
};

struct StatementLayout {
    QString font = QStringLiteral("굴림체");
    int upperCell = 79;
    std::vector<CellSpec> cells;
    Rule frame{};
    int frameWidth = 8;
    std::vector<Rule> rules;
    int ruleWidth = 1;
    StmtColX colX{};
    StmtLineY lineY;  // its size less one is the number of item lines a page holds
    ItemLineStyle itemLines;
    FigureWidths widths;
    // The X the item name and the specification are fitted left of.
    int nameLimitX = 0;
    int specLimitX = 0;
    // The statement options: stock unit after the quantity, zero amounts blank, totals summed
    // over the lines, masked balances. The short form has none of them.
    bool statementOptions = true;
    // The rules of every page after a copy's first; empty: the first page's rules.
    std::vector<Rule> continuationRules;
    // Where the item lines carry a remarks column: the line memo prints in item column 7, fitted
    // left of this X. 0: no remarks column.
    int remarksLimitX = 0;
    // The figures of the balance block that a mask text hides.
    std::vector<CellSource> maskTextHides{CellSource::Discount, CellSource::Balance, CellSource::Previous,
                                          CellSource::Sales,    CellSource::Cash,    CellSource::Total};

    // Pre-printed stationery: no frame and no rules, the cell roles of its own numbering, the
    // user's offsets, and a second copy of each page lower on the same sheet (lowerLineY not empty).
    CellRoles roles = CellRoles::drawn();
    bool textOnly = false;
    bool userOffsets = false;
    bool setsPaper = true;  // false: the printer's paper and orientation stay
    StmtLineY lowerLineY;
    // The item line as the stationery has it, text by text (none: the drawn layouts' line).
    std::vector<ItemColumn> stationeryColumns;
    QString maskedFigure = QString::fromLatin1("*************");
    // Texts printed on every sheet after its item lines (page sums, total and sheet mark).
    std::vector<CellSpec> closingCells;
    // false: total and cash are line 1's whatever ZA01 says (rows that are never summed).
    bool sumsLines = true;

    int linesPerPage() const { return static_cast<int>(lineY.size()) - 1; }
};

const StatementLayout& StatementLayoutA();
const StatementLayout& StatementLayoutA9();
const StatementLayout& StatementLayoutAShort();
// Layout B: the form with a remarks column, in 8-point items (code "1-998"), with a barcode row
// above every item and 30 items a page ("1-B98"), and in 9 points ("1-994").
const StatementLayout& StatementLayoutB();
const StatementLayout& StatementLayoutBBarcode();
const StatementLayout& StatementLayoutB9();

// The right edge of the pre-printed forms, in twips: where the drawn form's frame ends. A text in
// the last field of a line of the stationery stays left of it.
inline constexpr int kStationeryRightEdge = 11056;

// The pre-printed stationery layouts by layout code ("1-001", "1-004", ...); null for a code that
// is not one of them.
const StatementLayout* StationeryLayout(const QString& layoutCode);
// The short statement of the reduced voucher window on the stationery of "1-001".
const StatementLayout& StationeryShortLayout();

struct StatementPrintResult {
    bool ok = true;
    QString error;  // the printer's failure when not ok
    int copies = 0;  // copies handed to the printer whole
};

inline constexpr const char* kMaskedFigure = "*************";

// The copy title of a copy index when `extraCopies` further copies are printed.
QString StatementCopyTitle(int copyIndex, int extraCopies);

// Prints gStmtExtraCopies + 1 copies of the statement. A printer failure throws the document in
// progress away and ends the whole print: no further page or copy is tried.
StatementPrintResult printDrawnStatement(hv::PrinterDevice& printer, const StatementLayout& layout,
                                         const StatementInput& input, const StatementSettings& settings,
                                         CopyJobs jobs = CopyJobs::Separate);

}  // namespace printing
