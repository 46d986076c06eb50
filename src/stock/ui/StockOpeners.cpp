/*
 * Holds the one process-wide StockOpeners entry and the ledger drill-down, which reads a data
 * row's trimmed code and passes it to that entry when the entry is set.
 */
#include "stock/ui/StockOpeners.h"

#include "platform/Grid.h"

namespace stock {

StockOpeners& stockOpeners()
{
    static StockOpeners openers;
    return openers;
}

bool openProductLedger(const hv::Grid& grid, int row, int codeCol, LedgerHandOver handOver)
{
    if (row < grid.fixedRows() || row >= grid.rows() || !stockOpeners().productLedger)
        return false;
    handOver.rPRCODE = grid.text(row, codeCol).trimmed();
    if (handOver.rPRCODE.isEmpty())
        return false;
    stockOpeners().productLedger(handOver);
    return true;
}

}  // namespace stock
