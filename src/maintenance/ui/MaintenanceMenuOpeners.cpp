#include "maintenance/ui/MaintenanceMenuOpeners.h"

#include "maintenance/ui/ViewRebuildWindow.h"

namespace maintenance {

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;
    // 보기 > 관리자 > 논리데이블구조변경: the view rebuild, modal.
    openers[QStringLiteral("mnudata_2")] = hv::modalOpener<ViewRebuildWindow>();
    return openers;
}

}  // namespace maintenance
