/*
 * Keeps the fixed table of the six stock-move kinds and looks rows up by their PE_GU code.
 */
#include "stockmoves/StockMoveKinds.h"

namespace stockmoves {

const std::array<MoveKind, 6>& MoveKinds()
{
    // The fields follow MoveKind's order; only "81" has direction tips, and the others have empty
    // strings there.
    static const std::array<MoveKind, 6> kinds{{
        {"81", "mnuMV_0", "하치장이동 관리", "상대하치장", "이동입고", "이동출고", "상대하치장에서 입고",
         "상대하치장으로 출고", "하치장이동"},
        {"82", "mnuMV_1", "재고자산 증감", "상대하치장", "자산증가(+)", "자산감소(0)", "", "", "재고자산조정"},
        {"83", "mnuMV_2", "A/S입출 관리", "거 래 처", "A/S입고(+)", "A/S출고(-)", "", "", "A/S입출"},
        {"84", "mnuMV_3", "차용반제 관리", "거 래 처", "차용(+)", "반제(-)", "", "", "차용반제"},
        {"85", "mnuMV_4", "대여회수 관리", "거 래 처", "회수(+)", "대여(-)", "", "", "대여회수"},
        {"86", "mnuMV_5", "샘플입촐고 관리", "거 래 처", "샘플입고(+)", "샘플출고(-)", "", "", "샘플입출"},
    }};
    return kinds;
}

const MoveKind* MoveKindOf(const QString& kind)
{
    // A linear search over six rows. The returned pointer points into the function-local static
    // table, so it stays valid for the rest of the program.
    for (const MoveKind& k : MoveKinds())
        if (kind == QLatin1String(k.kind))
            return &k;
    return nullptr;
}

QString MoveStatementHeading(const QString& kind, const QString& peJr)
{
    const MoveKind* k = MoveKindOf(kind);
    if (!k)
        return QString();
    // Any peJr other than "I", the empty string included, gives the outgoing suffix.
    return k->text(k->heading) + (peJr == QLatin1String("I") ? QStringLiteral(" (입고) ") : QStringLiteral(" (출고) "));
}

}  // namespace stockmoves
