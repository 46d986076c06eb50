/*
 * Keeps being open apart from having read: rows() reads CTP once per Open(), the first time gDBPro
 * is open, and Close() clears both flags so a later Open() reads again.
 */
#include "app/ContractPriceRecordset.h"

#include "data/Session.h"
#include "data/VornDBPro.h"
#include "lookup/Prices.h"

ContractPriceRecordset gCtpRS;

void ContractPriceRecordset::Open()
{
    Close();
    open_ = true;
}

Recordset& ContractPriceRecordset::rows()
{
    if (open_ && !fetched_ && hv::session().gDBPro && hv::session().gDBPro->isOpen()) {
        rows_ = lookup::ContractPriceRows();
        fetched_ = true;
    }
    return rows_;
}

void ContractPriceRecordset::Close()
{
    rows_.Close();
    rows_ = Recordset();
    open_ = false;
    fetched_ = false;
}
