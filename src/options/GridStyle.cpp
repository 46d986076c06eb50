#include "options/GridStyle.h"

#include "data/Globals.h"

namespace options {

std::vector<StyleRow> LoadedStyleRows()
{
    return {
        {QStringLiteral("ZZ01"), QStringLiteral("폼색상"), gFormBackColor, true},
        {QStringLiteral("ZZ02"), QStringLiteral("셀색상"), QString(), false},
        {QStringLiteral("ZZ03"), QStringLiteral("셀폰트사이즈"), QString::number(gGridFontSize), false},
        {QStringLiteral("ZZ04"), QStringLiteral("선택셀글자색상"), gGridForeColorSel, true},
        {QStringLiteral("ZZ05"), QStringLiteral("선택셀배경색상"), gGridBackColorSel, true},
        {QStringLiteral("ZZ06"), QStringLiteral("합계색상"), gTotalRowColor, true},
        {QStringLiteral("ZZ50"), QStringLiteral("고정셀높이"), QString::number(gGridHeadHeight), false},
        {QStringLiteral("ZZ51"), QStringLiteral("일반셀높이"), QString::number(gGridRowHeightMin), false},
        {QStringLiteral("ZZ52"), QStringLiteral("아이콘표기유무"), gGridWallPaper, false},
    };
}

}  // namespace options
