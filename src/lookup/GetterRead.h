#pragma once
// The one read of the look-up getters, price rules and stock getters: a query through
// gDBPro->GET_DATA with its text left in gSQL, telling a failed read apart from no rows.
#include "data/DataArray.h"
#include "data/Sql.h"

#include <QString>

namespace hv {

struct GetterRows {
    bool ok = false;  // false when the read failed (or there is no open database)
    int rows = 0;     // 0 when the read failed
    DataArray arr;    // row 0 the field names, rows 1..rows the values (NULL as "")

    QString at(int row, int col) const { return arr.at(row, col); }
};

GetterRows getterRead(const Sql& sql);

// Writes the outcome into an optional flag.
inline void setFlag(bool* flag, bool value)
{
    if (flag)
        *flag = value;
}

}  // namespace hv
