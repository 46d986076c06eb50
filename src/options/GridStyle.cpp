/*
 * Builds the nine grid style rows from the session's loaded values, in a fixed order: ZZ01..ZZ06,
 * then ZZ50..ZZ52. Numeric settings are turned into text, and colour rows are flagged so they show
 * as a swatch.
 */
#include "options/GridStyle.h"

#include "data/Session.h"

namespace options {

std::vector<StyleRow> LoadedStyleRows()
{
    // ZZ02 is given an empty value and no colour flag; the integer sizes and heights go through
    // QString::number.
    return {
        {QStringLiteral("ZZ01"), QStringLiteral("폼색상"), hv::session().gFormBackColor, true},
        {QStringLiteral("ZZ02"), QStringLiteral("셀색상"), QString(), false},
        {QStringLiteral("ZZ03"), QStringLiteral("셀폰트사이즈"), QString::number(hv::session().gGridFontSize), false},
        {QStringLiteral("ZZ04"), QStringLiteral("선택셀글자색상"), hv::session().gGridForeColorSel, true},
        {QStringLiteral("ZZ05"), QStringLiteral("선택셀배경색상"), hv::session().gGridBackColorSel, true},
        {QStringLiteral("ZZ06"), QStringLiteral("합계색상"), hv::session().gTotalRowColor, true},
        {QStringLiteral("ZZ50"), QStringLiteral("고정셀높이"), QString::number(hv::session().gGridHeadHeight), false},
        {QStringLiteral("ZZ51"), QStringLiteral("일반셀높이"), QString::number(hv::session().gGridRowHeightMin), false},
        {QStringLiteral("ZZ52"), QStringLiteral("아이콘표기유무"), hv::session().gGridWallPaper, false},
    };
}

}  // namespace options
