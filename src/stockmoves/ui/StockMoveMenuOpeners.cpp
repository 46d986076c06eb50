#include "stockmoves/ui/StockMoveMenuOpeners.h"

#include "stockmoves/StockMoveKinds.h"
#include "stockmoves/ui/StockMoveListWindow.h"

namespace stockmoves {

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;
    // 재고자산조정 (a hidden submenu): the stock-move list, one window; another item switches
    // its kind and caption and keeps what it lists until the user lists again.
    for (const MoveKind& k : MoveKinds()) {
        const QString kind = QString::fromLatin1(k.kind);
        const QString caption = k.text(k.caption);
        openers[QString::fromLatin1(k.menuItem)] = [kind, caption](hv::WindowHost& host) {
            auto* list = qobject_cast<StockMoveListWindow*>(
                host.showSingle(QStringLiteral("FRM_MV"), [] { return new StockMoveListWindow; }));
            if (list)
                list->setKind(kind, caption);
        };
    }
    return openers;
}

}  // namespace stockmoves
