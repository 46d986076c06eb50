#include "common/TMItemRows.h"

#include "data/Globals.h"

void CLEAR_TM_ITEM_ROWS()
{
    for (auto& row : gTMItemRows)
        for (QString& cell : row)
            cell.clear();
}
