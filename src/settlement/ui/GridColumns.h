#pragma once
// The caption row of a settlement grid (widgets/GridColumns.h).
#include "widgets/GridColumns.h"

namespace settlement {

using SettlementColumn = GridColumn;

inline void SetSettlementColumns(hv::Grid& g, const std::vector<SettlementColumn>& cols)
{
    SetGridColumns(g, cols);
}

}  // namespace settlement
