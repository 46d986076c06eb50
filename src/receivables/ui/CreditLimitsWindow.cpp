#include "receivables/ui/CreditLimitsWindow.h"

#include "data/Clock.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "receivables/BalanceFigures.h"
#include "receivables/CreditLimits.h"
#include "lookup/ui/StaffFilterBox.h"
#include "preview/ui/ReportHandOver.h"
#include "widgets/ReportRows.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"

#include <QDateEdit>

namespace receivables {

namespace {

using A = hv::GridAlign;
const std::vector<GridColumn> kColumns = {{"거래처", 3240, A::Left},   {"채권잔액", 1995, A::Right},
                                          {"여신한도", 1995, A::Right}, {"잔여한도", 1995, A::Right},
                                          {"비고", 3900, A::Left},     {"코드", 0, A::Center}};

}  // namespace

CreditLimitsWindow::CreditLimitsWindow(QWidget* parent)
    : MonthStaffReportWindow(QStringLiteral("REP_PE_55"), QStringLiteral("채권대비 여신한도"), kColumns,
                             {[this] { LIST_CREDIT_LIMITS(); }, [this] { PREVIEW_CREDIT_LIMITS(); },
                              [this] { setCurrentMonth(); }},
                             parent)
{
    // The balance, the limit and what is left show with digit groups: the limits as the form sets
    // them, the balance as the fill formats a number column by its caption.
    for (const int c : {CreditBalance, CreditLimit, CreditRemaining})
        grid().setColFormat(c, QStringLiteral("#,###"));

    FORM_INIT(this, 2);
    setCurrentMonth();
}

void CreditLimitsWindow::setCurrentMonth()
{
    date_->setDate(hv::clock::today());
}

void CreditLimitsWindow::LIST_CREDIT_LIMITS()
{
    BusyCursor busy;
    showReport(grid(), creditLimitsGrid(dateText(), staff_->staffCode()), this);
}

void CreditLimitsWindow::PREVIEW_CREDIT_LIMITS()
{
    BusyCursor busy;
    preview::showReportPreview(creditPreviewHead(windowTitle(), dateText(), staff_->text()), grid());
}

}  // namespace receivables
