#pragma once
// A confirmed sales voucher without lines whose cash part the posting books as an automatic
// settlement entry: customer C001, user ADM.
#include "data/DocumentArrays.h"

#include <QString>

inline PE_HEAD_ARR CashSaleHead(const QString& id, const QString& voucherDate, const QString& entryDate, double cash)
{
    PE_HEAD_ARR h;
    h[PeHead::PE_ID] = id;
    h[PeHead::PE_GU] = QStringLiteral("13");
    h[PeHead::PE_JR] = QStringLiteral("J");
    h[PeHead::PE_CK] = QStringLiteral("1");
    h[PeHead::PE_PDATE] = voucherDate;
    h[PeHead::PE_SDATE] = entryDate;
    h[PeHead::PE_CTCODE] = QStringLiteral("C001");
    h[PeHead::PE_EC] = QString::number(cash);
    h[PeHead::PE_UCODE] = QStringLiteral("ADM");
    return h;
}
