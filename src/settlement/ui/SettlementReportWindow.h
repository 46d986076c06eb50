#pragma once
// The three settlement report windows, one frame: "정산전표별 명세서" (REP_AC_01, by voucher),
// "정산구분별 명세서" (REP_AC_02, by account) and "정산 어음별 기입장" (REP_AC_10, the bill
// register). The opener sets the caption and rACGU (statements) or rACFN (register). "보기" fills
// the grid for the period and the customer (statements) or bill number (register); F12 copies
// the grid to a spreadsheet; "인쇄" prints the same selection through the report's banded layout.
// In the statement by account a double-click on the automatic
// entry of a trade voucher opens that voucher through the registered opener.
#include "settlement/SettlementReports.h"
#include "lookup/ui/PeriodCustomerWindow.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <functional>

namespace settlement {

// txBox is the customer, or the bill number of the register (which has no customer filter).
class SettlementReportWindow : public lookup::PeriodCustomerWindow {
    Q_OBJECT
public:
    enum class Report { ByVoucher, ByAccount, BillRegister };
    explicit SettlementReportWindow(Report report, QWidget* parent = nullptr);

    QString rACGU;  // the statements: "15" receipts, "25" payments
    QString rACFN;  // the register: "111060" bills receivable, "211020" bills payable

    // Opens a trade voucher (kind "13"/"23", its id) modally; set by the program.
    using TradeVoucherOpener = std::function<void(QWidget* parent, const QString& kind, const QString& id)>;
    static void setTradeVoucherOpener(TradeVoucherOpener opener);

    Report report() const { return report_; }
    void INIT_REPORT_FILTERS();
    void FILL_REPORT_GRID();
    void openTradeVoucher(int row);
    void printReport();  // "인쇄"

    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;

private:
    QHBoxLayout* buildFilters();
    void buildGrid();
    // The filter of the controls; false when a typed customer found none (the box keeps the focus).
    bool filter(settlement::ReportFilter* f);

    Report report_;
    hv::GridView* flex_ = nullptr;
};

}  // namespace settlement
