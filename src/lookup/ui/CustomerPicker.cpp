/*
 * Fills the shared pick-list dialog with customers: six columns, five of them bound to the CT
 * outputs, a search, name tabs, and two buttons that open the customer dialog through
 * windowOpeners. The free functions each show the picker modally and then copy its outputs into a
 * caller's line edit, each in its own form: code and name, name with the code as tag, or code and
 * name only when something was picked.
 */
#include "lookup/ui/CustomerPicker.h"

#include "lookup/LookupQueries.h"
#include "lookup/ui/TextSearch.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/ui/MessageService.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace lookup {

const QString CustomerPicker::kNewCustomerCode = QStringLiteral("신규등록");
const QString CustomerPicker::kChooseCustomer = QStringLiteral("거래처를 선택하세요.");

CustomerPicker::CustomerPicker(QWidget* parent)
    : PickListWindow(QStringLiteral("HELP_CT"), QStringLiteral("거래처 도움창"), QStringLiteral("거래처"),
                 QSize(10335, 5760), true, parent)
{
    // addButton places these in the top bar after the search box and the find button the base
    // class added.
    command4_ = addButton(QStringLiteral("거래처 신규등록"), QStringLiteral("Command4"));
    command3_ = addButton(QStringLiteral("거래처 정보변경"), QStringLiteral("Command3"));

    tabOne1_ = addNameTabs();

    setColumns({{QStringLiteral("코드"), 900, hv::GridAlign::Center},
                {QStringLiteral("상호"), 1995, hv::GridAlign::General},
                {QStringLiteral("대표"), 960, hv::GridAlign::Center},
                {QStringLiteral("담당자"), 1725, hv::GridAlign::Center},
                {QStringLiteral("전화"), 1440, hv::GridAlign::Center},
                {QStringLiteral("주소"), 900, hv::GridAlign::Left}});
    // Column 2 is shown but copied to no output.
    setOutputs({{&CTCODE, 0}, {&CTNAME, 1}, {&CTFMAN, 3}, {&CTPHONE, 4}, {&CTADDR, 5}});

    connect(command4_, &QPushButton::clicked, this, [this] { openCustomerDialog(kNewCustomerCode); });
    connect(command3_, &QPushButton::clicked, this, [this] {
        const int row = grid().row();
        // Row 0 holds captions; that row, or an empty grid, means no customer is chosen.
        if (!isDataRow(row)) {
            hv::MessageService::show(kChooseCustomer, QStringLiteral("확인"), hv::MsgIcon::Information,
                                     hv::MsgButtons::Ok, this);
            return;
        }
        // Column 0 holds the customer code, which is passed to the dialog.
        openCustomerDialog(cell(row, 0));
    });

    finishLoad();
}

void CustomerPicker::chooseTab(int index)
{
    // The tab index and the current search text select the rows together; CTGPSTR narrows them to
    // one group.
    fill(LookupQueries::customerTab(text1()->text(), CTGPSTR, index));
}

void CustomerPicker::runSearch()
{
    // GUBUN "E" is passed as true to customerSearch.
    fill(LookupQueries::customerSearch(text1()->text(), CTGPSTR, GUBUN == QLatin1String("E")));
    // The grid takes the focus at row 1, column 1 only when at least one row came back.
    focusFirstRowIfAny(1);
}

void CustomerPicker::activated()
{
    // Without a group nothing is read; rows left from before still get the focus.
    if (!CTGPSTR.isEmpty())
        runSearch();
    focusFirstRowIfAny(grid().col());
}

void CustomerPicker::openCustomerDialog(const QString& code)
{
    const auto& open = windowOpeners().customerDialog;
    if (!open)
        return;
    open(code, this);
    // Back from the dialog the window is active again.
    activated();
}

void PickCustomerCodeAndName(QLineEdit* box, QWidget* parent)
{
    CustomerPicker dialog(parent);
    hv::MessageService::execDialog(&dialog);
    // With nothing picked both outputs stay empty, so the box is emptied.
    box->setText((dialog.CTCODE + QLatin1Char(' ') + dialog.CTNAME).trimmed());
}

bool pickCustomerInto(QLineEdit* box, QWidget* parent)
{
    CustomerPicker help(parent);
    help.showModal();
    // The code is trimmed before joining, so a padded code still gives one blank; an empty result
    // leaves the box untouched.
    const QString picked = (help.CTCODE.trimmed() + QLatin1Char(' ') + help.CTNAME).trimmed();
    if (picked.isEmpty())
        return false;
    box->setText(picked);
    return true;
}

void PickCustomerNameAndTag(QLineEdit* box, QWidget* parent)
{
    CustomerPicker dialog(parent);
    hv::MessageService::execDialog(&dialog);
    box->setText(dialog.CTNAME);
    // The code is kept on the box through SetBoxTag, not in its text.
    SetBoxTag(box, dialog.CTCODE);
}

}  // namespace lookup
