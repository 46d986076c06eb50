/*
 * Runs one query through gDBPro, leaving its text in gSQL; a failed read, or no database, returns
 * ok false and zero rows.
 */
#include "lookup/GetterRead.h"

#include "data/Globals.h"
#include "data/VornDBPro.h"

namespace hv {

GetterRows getterRead(const Sql& sql)
{
    GetterRows out;
    gSQL = sql;
    if (!gDBPro)
        return out;
    int cols = 0;
    gDBPro->GET_DATA(gSQL, out.arr, out.rows, cols);
    out.ok = gDBPro->Status() == 1;
    if (!out.ok)
        out.rows = 0;
    return out;
}

}  // namespace hv
