#include "lookup/ui/LookupMenuOpeners.h"

#include "lookup/ui/PostalCodeWindow.h"

namespace lookup {

hv::MenuOpeners menuOpeners()
{
    hv::MenuOpeners openers;

    // 기초관리 > 우편번호관리: the postal-code table, one child window.
    openers[QStringLiteral("mnuBase3_4")] = [](hv::WindowHost& host) {
        host.showSingle(QStringLiteral("FRM_ZIP"), [] { return new PostalCodeWindow; });
    };

    return openers;
}

}  // namespace lookup
