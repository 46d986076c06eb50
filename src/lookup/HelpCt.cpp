/*
 * Gives the customer look-up window, a HelpWindow with name tabs, a six-column grid and two
 * buttons that open the customer dialog. Typed text and the group in CTGPSTR reach
 * LookupQueries::customerSearch or customerTab, and their rows fill the grid. takeOutputs copies a
 * chosen row into the CT* output fields, and clearOutputs empties them. The customer dialog is
 * reached only through a process-wide opener that the program installs with
 * setCustomerDialogOpener. After that dialog returns, activated runs again so the list can show
 * the new or changed customer.
 */
#include "lookup/HelpCt.h"

#include "lookup/LookupQueries.h"
#include "platform/MessageService.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

// A function-local static, so one opener serves every HelpCt window. Until it is set it is empty,
// and both buttons then do nothing.
HelpCt::CustomerDialogOpener& customerOpener()
{
    static HelpCt::CustomerDialogOpener opener;
    return opener;
}

}  // namespace

const QString HelpCt::kNewCustomerCode = QStringLiteral("신규등록");
const QString HelpCt::kChooseCustomer = QStringLiteral("거래처를 선택하세요.");

HelpCt::HelpCt(QWidget* parent)
    : HelpWindow(QStringLiteral("HELP_CT"), QStringLiteral("거래처 도움창"), QStringLiteral("거래처"),
                 QSize(10335, 5760), true, parent)
{
    command4_ = new QPushButton(QStringLiteral("거래처 신규등록"), this);
    command4_->setObjectName(QStringLiteral("Command4"));
    // With autoDefault off, a focused button does not become the default button, so Enter does not
    // press it.
    command4_->setAutoDefault(false);
    command3_ = new QPushButton(QStringLiteral("거래처 정보변경"), this);
    command3_->setObjectName(QStringLiteral("Command3"));
    command3_->setAutoDefault(false);
    topBar()->addWidget(command4_);
    topBar()->addWidget(command3_);

    // The grid's columns follow the select order of LookupQueries' customer look-up: code, name,
    // representative, staff, phone and address.
    tabOne1_ = addNameTabs();

    setColumns({{QStringLiteral("코드"), 900, hv::GridAlign::Center},
                {QStringLiteral("상호"), 1995, hv::GridAlign::General},
                {QStringLiteral("대표"), 960, hv::GridAlign::Center},
                {QStringLiteral("담당자"), 1725, hv::GridAlign::Center},
                {QStringLiteral("전화"), 1440, hv::GridAlign::Center},
                {QStringLiteral("주소"), 900, hv::GridAlign::Left}});

    connect(command4_, &QPushButton::clicked, this, [this] { openCustomerDialog(kNewCustomerCode); });
    connect(command3_, &QPushButton::clicked, this, [this] {
        // Row 0 is the grid's header. A row outside 1 to rows-1 means nothing is chosen, so the
        // window shows a message instead of opening the dialog.
        const int row = grid().row();
        if (row < 1 || row >= grid().rows()) {
            hv::MessageService::show(kChooseCustomer, QStringLiteral("확인"), hv::MsgIcon::Information,
                                     hv::MsgButtons::Ok, this);
            return;
        }
        // The code from column 0 of the chosen row opens that customer for change;
        // kNewCustomerCode opens an empty one.
        openCustomerDialog(cell(row, 0));
    });

    finishLoad();
    // The outputs start empty, so a window closed without a choice leaves CTCODE "".
    clearOutputs();
}

void HelpCt::chooseTab(int index)
{
    // Tab index 0 to 14 maps straight to customerTab's name ranges; an index outside those gives
    // no rows.
    fill(LookupQueries::customerTab(text1()->text(), CTGPSTR, index));
}

void HelpCt::setCustomerDialogOpener(CustomerDialogOpener opener)
{
    customerOpener() = std::move(opener);
}

void HelpCt::runSearch()
{
    // GUBUN "E" leaves out customers of status '3'. Any other GUBUN shows them all.
    fill(LookupQueries::customerSearch(text1()->text(), CTGPSTR, GUBUN == QLatin1String("E")));
    focusFirstRowIfAny(1);
}

void HelpCt::clearOutputs()
{
    CTCODE.clear();
    CTNAME.clear();
    CTPHONE.clear();
    CTADDR.clear();
    CTFMAN.clear();
}

// Column 2, the representative, is not copied. Column 3 is the staff code and name joined, as the
// query builds it.
void HelpCt::takeOutputs(int row)
{
    CTCODE = cell(row, 0);
    CTNAME = cell(row, 1);
    CTFMAN = cell(row, 3);
    CTPHONE = cell(row, 4);
    CTADDR = cell(row, 5);
}

void HelpCt::activated()
{
    // The list reloads only when a group is set; otherwise it keeps whatever the user last
    // searched.
    if (!CTGPSTR.isEmpty())
        runSearch();
    focusFirstRowIfAny(grid().col());
}

void HelpCt::openCustomerDialog(const QString& code)
{
    // With no opener installed the click is ignored, and activated does not run.
    if (!customerOpener())
        return;
    // The opener is called synchronously, so the refresh below runs only after it returns.
    customerOpener()(code, this);
    // Back from the dialog the window is active again.
    activated();
}
