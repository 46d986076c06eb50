/*
 * Lists the sales vouchers that a receipt can link to for the customer in iCTCODE, in four
 * columns. The picked row's first column is handed back through iPEID.
 */
#include "settlement/ui/SalesVoucherFinder.h"

#include "settlement/SettlementList.h"

#include <QLineEdit>

FindSalesVoucher::FindSalesVoucher(QWidget* parent)
    : HelpWindow(QStringLiteral("FIND_PEID"), QStringLiteral("수금연결 매출전표찾기"), QStringLiteral("거래처"),
                 QSize(7200, 5205), true, parent)
{
    setColumns({{QStringLiteral("전표번호"), 2200, hv::GridAlign::Center},
                {QStringLiteral("일자"), 1300, hv::GridAlign::Center},
                {QStringLiteral("거래처"), 2200, hv::GridAlign::Left},
                {QStringLiteral("금액"), 1300, hv::GridAlign::Right}});
    setOutputs({{&iPEID, 0}});
    finishLoad();
}

void FindSalesVoucher::runSearch()
{
    fill(settlement::linkableSalesVouchers(iCTCODE));
    focusFirstRowIfAny(0);
}

// Only the first activation shows the customer read-only in the search box and searches at once
// when a code was given; later activations keep the list as it stands.
void FindSalesVoucher::activated()
{
    if (!listed_) {
        listed_ = true;
        text1()->setText((iCTCODE + QLatin1Char(' ') + iCTNAME).trimmed());
        text1()->setReadOnly(true);
        if (!iCTCODE.isEmpty())
            search();
    }
}
