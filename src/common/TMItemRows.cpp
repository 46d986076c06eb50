/*
 * Empties every cell of the session's invoice item rows in place.
 */
#include "common/TMItemRows.h"

#include "data/Session.h"

void CLEAR_TM_ITEM_ROWS()
{
    for (auto& row : hv::session().gTMItemRows)
        for (QString& cell : row)
            cell.clear();
}
