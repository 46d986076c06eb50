#pragma once
// The six kinds of stock-move voucher ("81" transfer between depots, "82" stock adjustment,
// "83" after-sales, "84" borrowing, "85" lending, "86" samples) and what each is called: the
// menu item and caption of its list, the counterpart label and the two directions of the entry
// window, the heading of its statement. One table, so that every window names a kind alike.
#include <QString>
#include <array>

namespace stockmoves {

struct MoveKind {
    const char* kind;          // PE_GU
    const char* menuItem;      // the main window's item that opens its list
    const char* caption;       // the list's and the entry window's caption
    const char* counterpart;   // the label of the counterpart box
    const char* incoming;      // the caption of the incoming direction (PE_JR "I")
    const char* outgoing;      // the caption of the outgoing direction (PE_JR "O")
    const char* incomingTip;   // tool tips of the directions ("" none)
    const char* outgoingTip;
    const char* heading;       // the statement heading

    QString text(const char* s) const { return QString::fromUtf8(s); }
};

const std::array<MoveKind, 6>& MoveKinds();

// The kind's row; null for a code outside "81" .. "86".
const MoveKind* MoveKindOf(const QString& kind);

// "81": a transfer, which moves stock out of one depot into the counterpart depot.
inline bool IsTransfer(const QString& kind)
{
    return kind == QLatin1String("81");
}

// The statement heading of a kind and direction: the kind's heading followed by " (입고) " for
// PE_JR "I", else " (출고) "; "" for a kind outside the table.
QString MoveStatementHeading(const QString& kind, const QString& peJr);

}  // namespace stockmoves
