#pragma once
// The window and grid style settings (the settings rows ZZ01..ZZ52) as the program loaded them:
// the nine rows the grid style window shows, each with its code, name and loaded value.
#include <QString>
#include <vector>

namespace options {

struct StyleRow {
    QString code;
    QString name;
    QString value;   // the loaded value as text ("" for ZZ02, which nothing reads)
    bool colour = false;  // a colour number, shown as a swatch
};

// ZZ01 폼색상, ZZ02 셀색상, ZZ03 셀폰트사이즈, ZZ04 선택셀글자색상, ZZ05 선택셀배경색상, ZZ06 합계색상,
// ZZ50 고정셀높이, ZZ51 일반셀높이, ZZ52 아이콘표기유무, from the session.
std::vector<StyleRow> LoadedStyleRows();

}  // namespace options
