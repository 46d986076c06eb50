#include "common/DbRead.h"

#include "data/Globals.h"
#include "data/VornDBPro.h"

namespace hv {

ReadRows readRows(const Sql& sql)
{
    ReadRows out;
    gSQL = sql;
    if (!gDBPro) {
        out.error = QStringLiteral("데이터베이스가 열려 있지 않습니다.");
        return out;
    }
    gDBPro->GET_DATA(gSQL, out.arr, out.rows, out.cols);
    out.ok = gDBPro->Status() == 1;
    if (!out.ok) {
        out.rows = 0;
        out.cols = 0;
        out.error = gDBPro->Description();
    }
    return out;
}

}  // namespace hv
