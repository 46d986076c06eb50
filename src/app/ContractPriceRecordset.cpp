#include "app/ContractPriceRecordset.h"

#include "data/VornDBPro.h"

ContractPriceRecordset gCtpRS;

void ContractPriceRecordset::Open()
{
    Close();
    open_ = true;
}

Recordset& ContractPriceRecordset::rows()
{
    if (open_ && !fetched_ && gDBPro && gDBPro->isOpen()) {
        rows_ = gDBPro->GET_RS(Sql(QStringLiteral("SELECT * FROM CTP")));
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
