/*
 * Builds the bank-account pick list: the constructor sets form and columns, and runSearch lists
 * HCTCODE's accounts matching the text, card accounts only when GUBUN is "카드".
 */
#include "lookup/ui/BankAccountPicker.h"

#include "lookup/LookupQueries.h"

#include <QLineEdit>

namespace lookup {

BankAccountPicker::BankAccountPicker(QWidget* parent)
    : PickListWindow(QStringLiteral("HELP_CTB"), QStringLiteral("계좌번호 도움창"), QStringLiteral("계좌번호"),
                 QSize(5565, 5205), true, parent)
{
    setCodeColumns(QStringLiteral("계좌코드"), QStringLiteral("계좌번호"), QStringLiteral("거래은행"));
    // Neighbouring rows of one account number show it once.
    grid().setColMerge(1, true);
    setOutputs({{&KeyCode, 0}, {&KEYNAME, 1}});
    finishLoad();
}

void BankAccountPicker::runSearch()
{
    fill(LookupQueries::bankAccounts(HCTCODE, text1()->text(), GUBUN == QStringLiteral("카드")));
    focusFirstRowIfAny(2);
}

void BankAccountPicker::activated()
{
    // On activation, an empty search text takes the focus so typing can start; otherwise the grid
    // does.
    if (text1()->text().isEmpty())
        text1()->setFocus();
    else
        focusGrid();
    focusFirstRowIfAny(grid().col());
}

}  // namespace lookup
