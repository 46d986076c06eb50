#pragma once
// The one read of the shared routines: a query through gDBPro->GET_DATA with its text left
// in gSQL, telling a failed read apart from a read without rows.
#include "data/DataArray.h"
#include "data/Sql.h"

#include <QString>

namespace hv {

struct ReadRows {
    bool ok = false;  // false when the read failed (or there is no open database)
    int rows = 0;     // 0 when the read failed
    int cols = 0;
    DataArray arr;    // row 0 the field names, rows 1..rows the values (NULL as "")
    QString error;    // the reason of a failed read

    QString at(int row, int col) const { return arr.at(row, col); }
};

ReadRows readRows(const Sql& sql);

// Writes the outcome into an optional flag.
inline void setFlag(bool* flag, bool value)
{
    if (flag)
        *flag = value;
}

}  // namespace hv
