#pragma once
// The rules of the stock-move voucher window that need no window: the line grid (MoveGrid of
// common/VoucherGridLayout.h), the header and line arrays handed to PE_INS80 / PE_UPT80, the
// checks before a save, the product and counterpart searches, the unit-price kind, the line
// amount, the stock rest of a transfer line and the stock-value total. Failures come back as
// notices; nothing here shows anything.
//
// Checks before a save, in this order: a direction is chosen; the number of a new voucher can
// be drawn; a counterpart name typed without a picked code is refused (an empty box stands for
// the own company); the code's name is the name shown; a transfer's counterpart is a depot that
// is none of its lines' depots; the lines hold numbers; at least one line names a product.
#include "data/DocumentArrays.h"
#include "platform/Decimal.h"
#include "platform/Notice.h"
#include "vouchers/NumberCell.h"
#include "vouchers/TradeVoucher.h"

#include <QDateTime>
#include <QString>

namespace hv {
class Grid;
}

namespace stockmoves {

// --- the grid ---
// Lays the grid out once: 13 columns with their captions, widths and alignments (hidden
// columns width 0); the memo column is headed "LOT No." when gLotMode is "LOTNO".
void SetUpMoveGrid(hv::Grid& grid);
// CLS_FLEX: every line emptied, gGridRows lines numbered, the read-only columns 1, 4, 7 and 9
// shaded 224/224/224, cell (1, 1) current.
void CLS_FLEX(hv::Grid& grid);
// The user may type into the part number, name, quantity, second quantity, price, depot and
// memo columns only.
bool IsEditableCol(int col);
// The columns a cell the cursor leaves gives back the grey shade (else white).
bool IsGreyCol(int col);

// --- the header ---
// The header of a new voucher (provisional id and number of today; `ok` false when the number
// could not be read) or the fresh header under a stored one: kind, PE_CK "0", dates now, the
// numbers "0", PE_PAYGU "0"; for kind "82" the own company as counterpart.
void InitMoveHead(PE_HEAD_ARR& head, const QString& kind, bool isNew, bool* ok = nullptr);

// What MAKE_MV_HEAD reads of the window besides the grid.
struct MoveHeadInput {
    QString kind;              // rPEGU
    bool isNew = true;         // kPEID without a numeric value
    enum class Direction { None, In, Out } direction = Direction::None;
    QString state;             // "0" editing, "1" completed
    QDateTime date;            // DTPicker1(0)
    QString counterpartCode;   // txBox(1) tag
    QString counterpartName;   // txBox(1) text
    QString person;            // txBox(2)
    QString memo;              // txBox(4)
};

struct MoveFillOutcome {
    enum class Focus { None, Counterpart, Grid };
    bool ok = false;
    hv::Notice notice;
    Focus focus = Focus::None;
};

// Fills both arrays for the posting (checks in the order of the file's head). The stock value
// PE_AMT and PE_TOT are the sum of the lines' amounts, each line's amount its quantity times
// its unit price at the amount decimals, so that what is stored adds up whatever the window
// last worked out.
MoveFillOutcome MAKE_MV_HEAD(const MoveHeadInput& in, const hv::Grid& grid, PE_HEAD_ARR& head, PS_LINE_ARR& lines);

// The notices of the checks.
hv::Notice DirectionMissingNotice();
hv::Notice CounterpartNotice();
hv::Notice NoLinesNotice();
hv::Notice SameDepotNotice();

// A line memo that is a lot number: it begins with the lot prefix (vouchers::StartsWithLotPrefix);
// never when the prefix is empty.
bool IsLotMemo(const QString& memo);

// --- searches ---
// The product of a line: a text that begins with the lot prefix finds the products with a
// production receipt (IV_GU '33') of exactly that batch number (batch mode "LOTNO": with its
// received quantity); any other text as the trade voucher searches (vouchers::SearchLineProducts).
vouchers::ProductSearch SearchMoveProducts(const QString& text);

// The counterpart box: "/" and digits: phones containing them; any other text: names containing
// it; a transfer finds depots (group A001) only.
vouchers::CustomerSearch SearchMoveCounterparts(const QString& text, const QString& kind);

// The price kind of a line's unit price: "13" (sales rule) for an outgoing transfer, else "23".
QString MovePriceKind(const QString& kind, bool outgoing);

// Stores the move (PE_INS80 for a new one, else PE_UPT80); false with the store's failure text.
bool SaveMove(const PE_HEAD_ARR& head, const PS_LINE_ARR& lines, bool isNew, QString* failure);
// Takes the completed move back to the ordered state (PE_CNL80); false with the failure text.
bool UnconfirmMove(const PE_HEAD_ARR& head, const QString& peId, QString* failure);

// --- amounts ---
// The quantity or unit-price cell of a line that is left: a text that is no number counts as
// 0, a value beyond the limit of its kind becomes 1 (with the range notice), and the cell shows
// it by the kind's decimals and format (FORMAT_BY_KIND); the value is the figure shown.
vouchers::NumberCell ReadMoveNumberCell(const QString& typed, int col);
// A number as plain text at four decimals at most (no grouping, no trailing zeros).
QString PlainNumber(hv::Decimal v);
// The same for a figure that arrives as a REAL.
QString PlainNumber(double v);
// The amount of a line: quantity times unit price (each cell read as it shows, a cell without a
// number as 0) at the amount decimals, in gAmtFormat; "" when it is 0.
QString LineAmountText(const QString& qtyCell, const QString& priceCell);
QString LineAmountText(hv::Decimal qty, hv::Decimal price);
// The memo of a transfer line after its quantity was left: a memo that is a number (the stock
// figure) becomes "잔량:" and the stock after the move (plus the quantity incoming, minus it
// outgoing); any other memo stays.
QString TransferRestMemo(const QString& memo, const QString& qtyCell, bool incoming);
// The sum of the amount column over every line, in gAmtFormat.
QString SumMoveAmounts(const hv::Grid& grid);

}  // namespace stockmoves
