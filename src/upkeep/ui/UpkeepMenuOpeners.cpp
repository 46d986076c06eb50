#include "upkeep/ui/UpkeepMenuOpeners.h"

#include "upkeep/ui/DataDeletionWindow.h"

namespace upkeep {

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;
    // 보기 > 관리자 > 데이터삭제: the deletion of all business data, modal.
    openers[QStringLiteral("mnudata_0")] = hv::modalOpener<DataDeletionWindow>();
    return openers;
}

}  // namespace upkeep
