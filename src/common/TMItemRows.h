#pragma once
// The invoice item rows a voucher window hands to a tax-invoice window (gTMItemRows).

// Empties all 24 texts of gTMItemRows.
void CLEAR_TM_ITEM_ROWS();
