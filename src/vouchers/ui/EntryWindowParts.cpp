#include "vouchers/ui/EntryWindowParts.h"

#include "data/Globals.h"
#include "lookup/ui/TextSearch.h"
#include "vouchers/TradeVoucher.h"

#include <QLabel>
#include <QLineEdit>

QString PanelText(const QString& number, const QString& format)
{
    return hv::Decimal::value(number).format(format) + QLatin1Char(' ');
}

hv::VoucherTotals ShowLineTotals(const hv::Grid& grid, QLabel* supply, QLabel* vat, QLabel* total)
{
    const hv::VoucherTotals t = trade::SumLines(grid);
    supply->setText(t.supply.format(gAmtFormat) + QLatin1Char(' '));
    vat->setText(t.vat.format(gVATFormat) + QLatin1Char(' '));
    total->setText(t.total().format(gAmtFormat) + QLatin1Char(' '));
    return t;
}

void ShowHeadAmounts(const PE_HEAD_ARR& head, QLabel* supply, QLabel* vat, QLabel* total)
{
    supply->setText(PanelText(head[PeHead::PE_AMT], gAmtFormat));
    vat->setText(PanelText(head[PeHead::PE_TAX], gVATFormat));
    total->setText(PanelText(head[PeHead::PE_TOT], gAmtFormat));
}

void ClearBox(QLineEdit* box)
{
    box->clear();
    SetBoxTag(box, QString());
}
