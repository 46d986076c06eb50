#include "options/ui/OptionsMenuOpeners.h"

#include "options/ui/OptionsWindow.h"
#include "options/ui/StaffWindow.h"

namespace options {

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;

    // 기초관리 > 사원      관리: the staff and user window, one child window.
    openers[QStringLiteral("mnuBase1_3")] = hv::singleOpener<StaffWindow>(QStringLiteral("FRM_CTM"));

    // 보기 > 옵션: the options window, modal over the main window; closing it reloads the settings.
    openers[QStringLiteral("mnuViewOptions")] = hv::modalOpener<OptionsWindow>();

    return openers;
}

}  // namespace options
