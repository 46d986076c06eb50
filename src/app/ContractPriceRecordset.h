#pragma once
// The contract-price recordset that the start-up opens and holds until the
// program ends (gCtpRS). Nothing in the program reads it, so opening it reads
// nothing: the rows of CTP are fetched only when rows() is first asked for.
// Holding an executed statement open instead would keep a read transaction on
// the database for the whole session.
#include "data/Recordset.h"

class ContractPriceRecordset {
public:
    // Marks the recordset open; reads nothing.
    void Open();
    bool isOpen() const { return open_; }
    // Every row of CTP, read through gDBPro on the first call after Open(); a closed recordset
    // when it is not open or the read failed.
    Recordset& rows();
    void Close();

private:
    bool open_ = false;
    bool fetched_ = false;
    Recordset rows_;
};

extern ContractPriceRecordset gCtpRS;
