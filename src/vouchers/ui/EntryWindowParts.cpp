/*
 * Shows amounts in the entry windows' supply, VAT and total panels and empties a header box.
 * ShowLineTotals sums the grid's lines and ShowHeadAmounts reads a header's stored amounts. Both
 * format the supply and the total in the session's gAmtFormat and the VAT in gVATFormat, with a
 * space after each text.
 */
#include "vouchers/ui/EntryWindowParts.h"

#include "data/Session.h"
#include "lookup/ui/TextSearch.h"
#include "vouchers/TradeVoucher.h"

#include <QLabel>
#include <QLineEdit>

namespace vouchers {

QString PanelText(const QString& number, const QString& format)
{
    return hv::Decimal::value(number).format(format) + QLatin1Char(' ');
}

hv::VoucherTotals ShowLineTotals(const hv::Grid& grid, QLabel* supply, QLabel* vat, QLabel* total)
{
    // The sums come back to the caller as well, so it can use them without summing the lines
    // again.
    const hv::VoucherTotals t = vouchers::SumLines(grid);
    supply->setText(t.supply.format(hv::session().gAmtFormat) + QLatin1Char(' '));
    vat->setText(t.vat.format(hv::session().gVATFormat) + QLatin1Char(' '));
    total->setText(t.total().format(hv::session().gAmtFormat) + QLatin1Char(' '));
    return t;
}

void ShowHeadAmounts(const PE_HEAD_ARR& head, QLabel* supply, QLabel* vat, QLabel* total)
{
    supply->setText(PanelText(head[PeHead::PE_AMT], hv::session().gAmtFormat));
    vat->setText(PanelText(head[PeHead::PE_TAX], hv::session().gVATFormat));
    total->setText(PanelText(head[PeHead::PE_TOT], hv::session().gAmtFormat));
}

void ClearBox(QLineEdit* box)
{
    box->clear();
    // The tag is emptied together with the text, so the code the box kept cannot outlive its shown
    // text.
    lookup::SetBoxTag(box, QString());
}

}  // namespace vouchers
