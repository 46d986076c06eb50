#pragma once
// The caption row of a settlement grid: one fixed row of captions over columns of given widths
// (twips) and alignments.
#include "widgets/CaptionColumns.h"

using SettlementColumn = CaptionColumn;

inline void SetSettlementColumns(hv::Grid& g, const std::vector<SettlementColumn>& cols)
{
    SetCaptionColumns(g, cols);
}
