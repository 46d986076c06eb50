#pragma once
// The finder "수금연결 매출전표찾기" of the receipt window: the customer's sales vouchers, the
// latest first. Input iCTCODE (and iCTNAME, shown in the search box); output iPEID, "" when the
// window is closed without a pick.
#include "lookup/ui/PickListWindow.h"

class FindSalesVoucher : public HelpWindow {
    Q_OBJECT
public:
    explicit FindSalesVoucher(QWidget* parent = nullptr);

    QString iCTCODE;
    QString iCTNAME;
    QString iPEID;

protected:
    void runSearch() override;
    void activated() override;

private:
    bool listed_ = false;
};
