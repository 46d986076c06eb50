#include "app/MainOpeners.h"

#include "app/FormPrinters.h"
#include "app/ReportHooks.h"
#include "analysis/ui/OpenOrderQuantitiesWindow.h"
#include "analysis/ui/OrderHistoryHook.h"
#include "analysis/ui/OrderRegisterWindow.h"
#include "analysis/ui/SalesProfitWindow.h"

#include "analysis/ui/MonthTotalsWindow.h"
#include "analysis/ui/SalesSummaryWindow.h"
#include "analysis/ui/YearTotalsWindow.h"

#include "basecodes/ui/BaseCodeMenuOpeners.h"
#include "basecodes/ui/QuickCodeDialog.h"

#include "daily/ui/CalendarWindow.h"
#include "daily/ui/DailyReportWindow.h"
#include "daily/ui/StoredReportsWindow.h"
#include "data/Session.h"
#include "lookup/ui/PostalCodeWindow.h"
#include "lookup/ui/WindowOpeners.h"
#include "maintenance/ui/ViewRebuildWindow.h"
#include "masters/ui/CustomerWindow.h"
#include "masters/ui/QuickCustomerDialog.h"
#include "masters/ui/ProductQuickDialog.h"
#include "masters/ui/ProductWindow.h"
#include "options/ui/OptionsMenuOpeners.h"
#include "orders/ui/OrderDocumentWindow.h"
#include "orders/ui/OrderHistoryWindow.h"
#include "platform/ui/MessageService.h"
#include "preview/ReportPrint.h"
#include "printing/ui/StatementPrintDialog.h"
#include "receivables/ui/CreditLimitsWindow.h"
#include "receivables/ui/CustomerBalancesWindow.h"
#include "receivables/ui/ReceivableAgingWindow.h"
#include "receivables/ui/CustomerBillDialog.h"
#include "receivables/ui/PaymentDueWindow.h"
#include "receivables/ui/CombinedLedgerWindow.h"
#include "receivables/ui/CustomerLedgerWindow.h"
#include "receivables/ui/ReceivableOpeners.h"
#include "receivables/ui/ReceivableStatusWindow.h"
#include "settlement/ui/SettlementListWindow.h"
#include "settlement/ui/SettlementReportWindow.h"
#include "stock/ui/PriceHistoryWindow.h"
#include "stock/ui/ProductLedgerWindow.h"
#include "stock/ui/StockMenuOpeners.h"
#include "stock/ui/StockOpeners.h"
#include "stockmoves/ui/StockMoveMenuOpeners.h"
#include "taxinvoices/ui/TaxInvoiceMenuOpeners.h"
#include "taxinvoices/ui/TaxInvoiceWindow.h"
#include "upkeep/ui/BackupWindow.h"
#include "upkeep/ui/DataDeletionWindow.h"
#include "upkeep/ui/WorkDatabaseButton.h"
#include "vouchers/OrderList.h"
#include "vouchers/ShortStatementData.h"
#include "vouchers/StatementData.h"
#include "vouchers/VoucherList.h"
#include "vouchers/ui/TradeVoucherWindow.h"
#include "vouchers/ui/DocumentFinderWindow.h"
#include "vouchers/ui/LedgerCardWindow.h"
#include "vouchers/ui/LineListingWindow.h"
#include "vouchers/ui/OrderListWindow.h"
#include "vouchers/ui/VoucherListWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The subsystems' own tables, in the main window's terms.
void join(std::map<QString, MainWindow::Opener>& openers, const hv::MenuOpeners& table)
{
    for (const auto& [name, open] : table)
        openers[name] = [open](MainWindow& main) { open(main); };
}

std::map<QString, MainWindow::Opener> openersNotYetHandedOver();

}  // namespace

std::map<QString, MainWindow::Opener> BuiltInMainOpeners()
{
    std::map<QString, MainWindow::Opener> openers = openersNotYetHandedOver();
    for (const hv::MenuOpeners& table : std::initializer_list<hv::MenuOpeners>{
             stock::menuOpeners(),
             stockmoves::menuOpeners(),
             taxinvoices::menuOpeners(),
             basecodes::menuOpeners(),
             options::menuOpeners(),
         })
        join(openers, table);
    return openers;
}

namespace {

std::map<QString, MainWindow::Opener> openersNotYetHandedOver()
{
    std::map<QString, MainWindow::Opener> openers;

    // 보기 > 관리자 > 데이터삭제: the deletion of all business data, modal.
    openers[QStringLiteral("mnudata_0")] = [](MainWindow& main) {
        upkeep::DataDeletionWindow dialog(&main);
        hv::MessageService::execDialog(&dialog);
    };

    // The confirmed exit: the backup window on its backup page, after the connection is closed.
    openers[MainWindow::kBackupOpener] = [](MainWindow& main) {
        upkeep::BackupWindow dialog(hv::session().gDBPath, &main);
        dialog.setPage(upkeep::BackupWindow::BackupPage);
        hv::MessageService::execDialog(&dialog);
    };

    // 보기 > 관리자 > 논리데이블구조변경: the view rebuild, modal.
    openers[QStringLiteral("mnudata_2")] = [](MainWindow& main) {
        maintenance::ViewRebuildWindow dialog(&main);
        hv::MessageService::execDialog(&dialog);
    };

    // 기초관리 > 회사일반관리: the own company, modal; the status bar shows the name saved.
    openers[QStringLiteral("mnuBase3_1")] = [](MainWindow& main) {
        basecodes::openCompanyProfile(main);
        main.companyLabel()->setText(hv::session().gComName);
    };

    // 기초관리 > 우편번호관리: the postal-code table, one child window.
    openers[QStringLiteral("mnuBase3_4")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("FRM_ZIP"), [] { return new lookup::PostalCodeWindow; });
    };

    // 기초관리 > 품목 관리 and the tool button "품목": the product window, one child window.
    for (const char* item : {"mnuBase1_2", "tbPR"}) {
        openers[QString::fromLatin1(item)] = [](MainWindow& main) {
            main.showSingle(QStringLiteral("FRM_PR"), [] { return new masters::ProductWindow; });
        };
    }

    // The voucher lists: a new list window for every command, shown without waiting.
    const struct {
        const char* item;
        const char* gu;
        const char* jr;
    } kLists[] = {
        {"mnuPE13_0_0", "13", "J"}, {"mnuPE13_0_1", "13", "R"}, {"mnuPE23_0_0", "23", "J"},
        {"mnuPE23_0_1", "23", "R"}, {"tbPE13", "13", "J"},      {"tbPE23", "23", "J"},
    };
    for (const auto& l : kLists) {
        const QString gu = QString::fromLatin1(l.gu);
        const QString jr = QString::fromLatin1(l.jr);
        openers[QString::fromLatin1(l.item)] = [gu, jr](MainWindow& main) {
            auto* list = new vouchers::VoucherListWindow;
            list->rPEGU = gu;
            list->rPEJR = jr;
            list->setWindowTitle(vouchers::VoucherWindowCaption(gu, jr));
            // The voucher window is a modal dialog over the list; the list is listed again only
            // when the user asks for it.
            list->openVoucher = [list](const QString& caption, const QString& peGu, const QString& peJr,
                                       const QString& peId) {
                vouchers::TradeVoucherWindow voucher(list);
                voucher.setWindowTitle(caption);
                voucher.rPEGU = peGu;
                voucher.rPEJR = peJr;
                voucher.kPEID = peId;
                hv::MessageService::execDialog(&voucher);
            };
            main.showChild(list);
        };
    }

    // 기초관리 > 거래처   관리 and the tool button 거래처: the customer window, one child window.
    const MainWindow::Opener customers = [](MainWindow& main) {
        main.showSingle(QStringLiteral("FRM_CT"), [] { return new masters::CustomerWindow; });
    };
    openers[QStringLiteral("mnuBase1_1")] = customers;
    openers[QStringLiteral("tbCT")] = customers;

    // The order-document lists: a new list window for every command.
    const struct {
        const char* item;
        const char* gu;
    } kOrderLists[] = {{"mnuPE14_0_0", "11"}, {"mnuPE14_0_1", "12"}, {"mnuPE24_0_0", "21"}, {"mnuPE24_0_1", "22"}};
    for (const auto& l : kOrderLists) {
        const QString gu = QString::fromLatin1(l.gu);
        openers[QString::fromLatin1(l.item)] = [gu](MainWindow& main) {
            auto* list = new vouchers::OrderListWindow;
            list->rPEGU = gu;
            list->rPEJR = QStringLiteral("J");
            list->setWindowTitle(vouchers::OrderWindowCaption(gu, QStringLiteral("J")));
            // The order-document window is a modal dialog over the list.
            list->openDocument = [list](const QString& caption, const QString& peGu, const QString& peJr,
                                        const QString& peUp, const QString& peId) {
                orders::OrderDocumentWindow document(list);
                document.setWindowTitle(caption);
                document.rPEGU = peGu;
                document.rPEJR = peJr;
                document.rPEUP = peUp;
                document.kPEID = peId;
                hv::MessageService::execDialog(&document);
            };
            main.showChild(list);
        };
    }

    // The order histories: a new window for every command, shown without waiting. Both items
    // are hidden; their openers serve them should they be shown.
    const struct {
        const char* item;
        const char* gu;
        const char* caption;
    } kHistories[] = {{"mnuPE14_HIS", "12", "수주 대 매출현황(이력관리)"},
                      {"mnuPE24_HIS", "22", "발주 대 매입현황(이력관리)"}};
    for (const auto& h : kHistories) {
        const QString gu = QString::fromLatin1(h.gu);
        const QString caption = QString::fromUtf8(h.caption);
        openers[QString::fromLatin1(h.item)] = [gu, caption](MainWindow& main) {
            auto* history = new orders::OrderHistoryWindow;
            history->rPEGU = gu;
            history->setWindowTitle(caption);
            main.showChild(history);
        };
    }

    // The line listings: one window each by customer and by product; a second opening reuses
    // it with the caption and kind of the command.
    const struct {
        const char* item;
        const char* caption;
        const char* gu;
        vouchers::LineListingWindow::By by;
    } kListings[] = {
        {"mnuPE_REP_13_0", "거래처별 매출", "13", vouchers::LineListingWindow::By::Customer},
        {"mnuPE_REP_13_1", "품목별 매출", "13", vouchers::LineListingWindow::By::Product},
        {"mnuPE_REP_23_0", "거래처별 매입", "23", vouchers::LineListingWindow::By::Customer},
        {"mnuPE_REP_23_1", "품목별 매입", "23", vouchers::LineListingWindow::By::Product},
    };
    for (const auto& l : kListings) {
        const QString caption = QString::fromUtf8(l.caption);
        const QString gu = QString::fromLatin1(l.gu);
        const vouchers::LineListingWindow::By by = l.by;
        openers[QString::fromLatin1(l.item)] = [caption, gu, by](MainWindow& main) {
            const QString name =
                by == vouchers::LineListingWindow::By::Customer ? QStringLiteral("FRM_PE_01") : QStringLiteral("FRM_PE_02");
            auto* listing =
                qobject_cast<vouchers::LineListingWindow*>(main.showSingle(name, [by] { return new vouchers::LineListingWindow(by); }));
            if (!listing)
                return;
            listing->setWindowTitle(caption);
            listing->rPEGU = gu;
            listing->rPEJR = QStringLiteral("J");
        };
    }

    // The settlement voucher lists: a new list for every command, receipts or payments.
    const struct {
        const char* item;
        const char* gu;
        const char* caption;
    } kSettlements[] = {{"mnuAC15", "15", "매출정산(수금) "}, {"tbAC15", "15", "매출정산(수금) "},
                        {"mnuAC25", "25", "매입정산(지불) "}, {"tbAC25", "25", "매입정산(지불) "}};
    for (const auto& l : kSettlements) {
        const QString gu = QString::fromLatin1(l.gu);
        const QString caption = QString::fromUtf8(l.caption);
        openers[QString::fromLatin1(l.item)] = [gu, caption](MainWindow& main) {
            auto* list = new settlement::SettlementListWindow;
            list->setWindowTitle(caption);
            list->rACGU = gu;
            main.showChild(list);
        };
    }

    // The settlement reports: a new window for every command.
    using Report = settlement::SettlementReportWindow::Report;
    const struct {
        const char* item;
        Report report;
        const char* caption;
        const char* value;
    } kReports[] = {
        {"mnuAC15_REP_0", Report::ByVoucher, "정산전표별 명세서(수금)", "15"},
        {"mnuAC15_REP_1", Report::ByAccount, "정산구분별 명세서(수금)", "15"},
        {"mnuAC15_REP_2", Report::BillRegister, "정산 어음별 기입장(받을어음)", "111060"},
        {"mnuAC25_REP_0", Report::ByVoucher, "정산전표별 명세서(지불)", "25"},
        {"mnuAC25_REP_1", Report::ByAccount, "정산구분별 명세서(지불)", "25"},
        {"mnuAC25_REP_2", Report::BillRegister, "정산 어음별 기입장(지급어음)", "211020"},
    };
    for (const auto& r : kReports) {
        const Report report = r.report;
        const QString caption = QString::fromUtf8(r.caption);
        const QString value = QString::fromLatin1(r.value);
        openers[QString::fromLatin1(r.item)] = [report, caption, value](MainWindow& main) {
            auto* window = new settlement::SettlementReportWindow(report);
            window->setWindowTitle(caption);
            if (report == Report::BillRegister)
                window->rACFN = value;
            else
                window->rACGU = value;
            main.showChild(window);
        };
    }

    // 영업관리 > 거래처별 잔액: a new balances window for every command, its caption the print
    // title. 거래처/담당자별 채권연령분석 (hidden) and 채권대비 여신한도: one window each.
    openers[QStringLiteral("mnuINFO_CTBAL")] = [](MainWindow& main) {
        auto* balances = new receivables::CustomerBalancesWindow;
        balances->setWindowTitle(QStringLiteral("거래처별잔액"));
        balances->rPEGU.clear();
        main.showChild(balances);
    };
    openers[QStringLiteral("mnuINFO_AGING")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("REP_PE_54"), [] { return new receivables::ReceivableAgingWindow; });
    };
    openers[QStringLiteral("mnuINFO_CREDIT")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("REP_PE_55"), [] { return new receivables::CreditLimitsWindow; });
    };

    // 영업관리 > 결제예정일현황: the payment due dates, one child window.
    openers[QStringLiteral("mnuINFO_DUE")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("REP_PE_21"), [] { return new receivables::PaymentDueWindow; });
    };
    // 매출관리 > 청구서: the customer bill, a modal dialog over the main window.
    openers[QStringLiteral("mnuPE_BILL")] = [](MainWindow& main) {
        receivables::CustomerBillDialog dialog(&main);
        hv::MessageService::execDialog(&dialog);
    };
    // The order-document registers and open order quantities: a new window for every command.
    const struct {
        const char* item;
        bool open;
        const char* caption;
        const char* kind;
    } kOrderReports[] = {
        {"mnuPE_REP_11_0", false, "매출견적대장 ", "11"}, {"mnuPE_REP_11_1", false, "매출수주대장", "12"},
        {"mnuPE_REP_21_0", false, "매입의뢰대장 ", "21"}, {"mnuPE_REP_21_1", false, "매입발주대장", "22"},
        {"mnuPE_REP_B", true, "미출고 현황", "12"},       {"mnuPE_REP_A", true, "미입고 현황", "22"},
    };
    for (const auto& r : kOrderReports) {
        const bool open = r.open;
        const QString caption = QString::fromUtf8(r.caption);
        const QString kind = QString::fromLatin1(r.kind);
        openers[QString::fromLatin1(r.item)] = [open, caption, kind](MainWindow& main) {
            if (open) {
                auto* window = new analysis::OpenOrderQuantitiesWindow;
                window->setWindowTitle(caption);
                window->rPEGU = kind;
                main.showChild(window);
            } else {
                auto* window = new analysis::OrderRegisterWindow;
                window->setWindowTitle(caption);
                window->rPEGU = kind;
                main.showChild(window);
            }
        };
    }

    // 매출 이익 조회: sales profit by product and by customer on the products' cost prices; the
    // stock valuation button stays hidden.
    openers[QStringLiteral("mnuINFO_REP1_5_1_0")] = [](MainWindow& main) {
        auto* window = new analysis::SalesProfitWindow(analysis::ProfitBy::Product);
        window->Command1(3)->hide();
        window->setWindowTitle(QStringLiteral("품목 입고가 기준(품목별)"));
        window->pGubun = QStringLiteral("1");
        main.showChild(window);
    };
    openers[QStringLiteral("mnuINFO_REP1_5_1_1")] = [](MainWindow& main) {
        auto* window = new analysis::SalesProfitWindow(analysis::ProfitBy::Customer);
        window->setWindowTitle(QStringLiteral("품목 입고가 기준(거래처별)"));
        window->pGubun = QStringLiteral("1");
        main.showChild(window);
    };

    // 영업관리 > 매출 채권현황 / 매입 채무현황: a new status window for every use.
    const struct {
        const char* item;
        const char* gu;
        const char* caption;
    } kStatus[] = {{"mnuINFO_AR13", "13", "매출채권현황"}, {"mnuINFO_AP23", "23", "매입채무현황"}};
    for (const auto& st : kStatus) {
        const QString gu = QString::fromLatin1(st.gu);
        const QString caption = QString::fromUtf8(st.caption);
        openers[QString::fromLatin1(st.item)] = [gu, caption](MainWindow& main) {
            auto* status = new receivables::ReceivableStatusWindow;
            status->rPEGU = gu;
            status->setWindowTitle(caption);
            main.showChild(status);
        };
    }
    // The hidden 매출처 원장 / 매입처 원장: a new one-sided ledger for every use.
    for (const auto& [item, gu] : {std::pair{"mnuINFO_LEDGER13", "13"}, std::pair{"mnuINFO_LEDGER23", "23"}}) {
        const QString side = QString::fromLatin1(gu);
        openers[QString::fromLatin1(item)] = [side](MainWindow& main) {
            auto* ledger = new receivables::CustomerLedgerWindow;
            ledger->rPEGU = side;
            main.showChild(ledger);
        };
    }
    // The hidden 거래처 원장 and the drop items 거래처원장 of 거래처 and 재고: a new combined ledger.
    for (const char* item : {"mnuINFO_LEDGER", "tbCT_1", "tbIV_2"}) {
        openers[QString::fromLatin1(item)] = [](MainWindow& main) {
            auto* ledger = new receivables::CombinedLedgerWindow;
            ledger->rPEGU.clear();
            main.showChild(ledger);
        };
    }
    // The monthly totals by customer and by product, and the six-way summary: a new window for
    // every command, of sales ("13") or purchases ("23").
    const struct {
        const char* item;
        const char* gu;
        int report;  // 0 by customer, 1 by product, 2 the six-way summary
    } kAnalysis[] = {{"mnuREP_GP11_0", "13", 0}, {"mnuREP_GP11_1", "13", 1}, {"mnuREP_GP01_0", "23", 0},
                     {"mnuREP_GP01_1", "23", 1}, {"mnuINFO_REP1_5_1", "13", 2}, {"mnuINFO_REP1_5_2", "23", 2}};
    for (const auto& a : kAnalysis) {
        const QString gu = QString::fromLatin1(a.gu);
        const int report = a.report;
        openers[QString::fromLatin1(a.item)] = [gu, report](MainWindow& main) {
            using M = analysis::MonthTotalsWindow;
            if (report == 2)
                main.showChild(new analysis::SalesSummaryWindow(gu));
            else
                main.showChild(new M(report == 0 ? M::Report::ByCustomer : M::Report::ByProduct, gu));
        };
    }
    // The yearly totals by customer and by product: one window each.
    openers[QStringLiteral("mnuINFO_REP1_4_0")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("REP_PE_YEAR_01"),
                        [] { return new analysis::YearTotalsWindow(analysis::YearTotalsWindow::Report::ByCustomer); });
    };
    openers[QStringLiteral("mnuINFO_REP1_4_1")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("REP_PE_YEAR_02"),
                        [] { return new analysis::YearTotalsWindow(analysis::YearTotalsWindow::Report::ByProduct); });
    };

    // 기초관리 > 일정관리: the schedule calendar, modal.
    openers[QStringLiteral("mnuBase3_3")] = [](MainWindow& main) {
        daily::CalendarWindow calendar(&main);
        hv::MessageService::execDialog(&calendar);
    };

    // 영업관리 > 일일보고서: a fresh daily report sheet, modal.
    openers[QStringLiteral("mnuINFO_DAY")] = [](MainWindow& main) {
        daily::DailyReportWindow dialog(0, &main);
        hv::MessageService::execDialog(&dialog);
    };

    // 보기 > 일일보고서현황: the stored daily report sheets, one child window.
    openers[QStringLiteral("mnuViewDReport")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("REP_DREPORT_01"), [] { return new daily::StoredReportsWindow; });
    };

    return openers;
}

}  // namespace

void InstallWindowOpeners()
{
    lookup::WindowOpeners openers;
    openers.productDialog = [](QWidget* parent, const QString& presetName) {
        masters::ProductQuickDialog dialog(parent);
        dialog.PRNAME = presetName;
        dialog.showModal();
        return dialog.PRNAME;
    };
    // One entry per window, set here when the subsystem that owns the window arrives:
    //   customerDialog           the quick customer dialog "NEW_CT" (customers)
    //   productDialog            the quick product dialog "NEW_PR" (products); the product
    //                            look-up and the trade voucher window both open it
    //   priceHistory             the price history "REP_UP_01" (stock), set below
    //   taxInvoiceWindow         the tax-invoice windows "FRM_TMIN" / "FRM_TMOT" (tax invoices)
    //   codeDialog, codeDialogAt the code dialog of a code-book group (basic codes)
    openers.codeDialog = [](const lookup::CodeDialogRequest& request) {
        basecodes::QuickCodeDialog dialog(QApplication::activeWindow());
        dialog.apply(request);
        hv::MessageService::execDialog(&dialog);
    };
    openers.codeDialogAt = [](const lookup::CodeDialogRequest& request, const QPoint& topLeft) {
        auto* dialog = new basecodes::QuickCodeDialog(QApplication::activeWindow());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->apply(request);
        dialog->placeAt(topLeft);
        dialog->show();
    };
    //   showReport               the report viewer
    //   printTM, printAC         the tax-invoice and settlement-voucher prints
    //   recreateWorkDatabase     the options window's re-creation of the work database (upkeep)
    openers.recreateWorkDatabase = [](QWidget* parent) { upkeep::RecreateWorkDatabase(hv::session().gDBPath, parent); };
    openers.customerDialog = [](const QString& ctCode, QWidget* parent) {
        masters::QuickCustomerDialog dialog(parent);
        dialog.CTCODE = ctCode;
        hv::MessageService::execDialog(&dialog);
    };
    openers.showReport = ShowFilledReport;
    openers.printTM = [](const QStringList& ids) { PrintTaxInvoices(ids, QApplication::activeWindow()); };
    openers.printAC = [](const QStringList& ids) { PrintAccountingVouchers(ids, QApplication::activeWindow()); };
    openers.taxInvoiceWindow = [](QWidget* parent, const lookup::TaxInvoiceRequest& request) {
        taxinvoices::TaxInvoiceWindow invoice(request.salesWindow, parent);
        invoice.TMCY = request.TMCY;
        invoice.CTCODE = request.CTCODE;
        invoice.TMAMT = request.TMAMT;
        invoice.TMTAX = request.TMTAX;
        invoice.TMGU = request.TMGU;
        invoice.FID = request.FID;
        hv::MessageService::execDialog(&invoice);
    };
    //   finder                   the document finder "FIND_PEID" (vouchers)
    openers.finder = [](const lookup::DocumentFinderRequest& request, QWidget* parent) {
        vouchers::DocumentFinderWindow finder(parent);
        finder.iPEGU = request.kind;
        finder.iPEJR = request.variant;
        finder.iCTCODE = request.ctCode;
        finder.iCTNAME = request.ctName;
        finder.iPDATE = request.date;
        finder.setWindowTitle(request.caption.isEmpty() ? finder.windowTitle() + request.captionSuffix
                                                        : request.caption);
        finder.Check1()->setVisible(request.showCarried);
        finder.Command3()->setVisible(request.showCopy);
        hv::MessageService::execDialog(&finder);
        return lookup::DocumentFinderPick{finder.iPEID, finder.iCOPY};
    };
    openers.priceHistory = [](QWidget* parent, const QString& ctCode, const QString& prCode, const QString& kind) {
        stock::PriceHistoryWindow dialog(parent);
        dialog.iCTCODE = ctCode;
        dialog.iPRCODE = prCode;
        dialog.iPEGU = kind;
        hv::MessageService::execDialog(&dialog);
        return dialog.kPRUP;
    };
    lookup::windowOpeners() = std::move(openers);

    // The stock windows' drill-down into the one product ledger: a ledger already open only comes
    // to the front and keeps what it lists; a new one takes the hand-over on its first activation.
    stock::stockOpeners().productLedger = [](const stock::LedgerHandOver& handOver) {
        auto* main = qobject_cast<MainWindow*>(hv::session().gMainForm.data());
        if (!main)
            return;
        const QString name = QStringLiteral("REP_PR_01");
        const bool open = main->openChild(name) != nullptr;
        auto* ledger = qobject_cast<stock::ProductLedgerWindow*>(
            main->showSingle(name, [] { return new stock::ProductLedgerWindow; }));
        if (!ledger || open)
            return;
        ledger->rPRCODE = handOver.rPRCODE;
        ledger->rCTCODE = handOver.rCTCODE;
        ledger->rEDCODE = handOver.rEDCODE;
        ledger->rEDCODE1 = handOver.rEDCODE1;
    };

    // The statement by account opens the trade voucher of an automatic settlement entry.
    settlement::SettlementReportWindow::setTradeVoucherOpener([](QWidget* parent, const QString& kind, const QString& id) {
        vouchers::TradeVoucherWindow voucher(parent);
        voucher.setWindowTitle(vouchers::VoucherWindowCaption(kind, QStringLiteral("J")));
        voucher.rPEGU = kind;
        voucher.rPEJR = QStringLiteral("J");
        voucher.kPEID = id;
        hv::MessageService::execDialog(&voucher);
    });

    // The order registers and open order quantities open the order history of an order.
    analysis::setOrderHistoryOpener([](QWidget* parent, const QString& kind, const QString& id) {
        orders::OrderHistoryWindow history(parent);
        history.rPEGU = kind;
        history.rPEID = id;
        hv::MessageService::execDialog(&history);
    });

    // The reports' double-clicks reach the ledgers' shared instances, named apart from the
    // ledgers the menu opens, and hand them the customer, side and period.
    const auto drillInto = [](const QString& name, const std::function<QWidget*()>& create,
                              const receivables::LedgerHandOver& h) {
        auto* main = qobject_cast<MainWindow*>(hv::session().gMainForm.data());
        if (!main)
            return;
        if (auto* ledger = qobject_cast<receivables::LedgerWindow*>(main->showSingle(name, create)))
            ledger->handOver(h.rDATEMM, h.rPEGU, h.rCTCODE);
    };
    receivables::ReceivableOpeners ledgers;
    ledgers.customerLedger = [drillInto](const receivables::LedgerHandOver& h) {
        drillInto(QStringLiteral("REP_PE_51_DRILL"), [] { return new receivables::CustomerLedgerWindow; }, h);
    };
    ledgers.combinedLedger = [drillInto](const receivables::LedgerHandOver& h) {
        drillInto(QStringLiteral("REP_PE_53_DRILL"), [] { return new receivables::CombinedLedgerWindow; }, h);
    };
    receivables::receivableOpeners() = std::move(ledgers);
}

void InstallStatementPrinters()
{
    // The printer of each layout: the job goes to it as the voucher rules filled it.
    const auto plug = [](const char* name, const printing::StatementLayout& layout) {
        vouchers::setStatementPrinter(QString::fromLatin1(name), [&layout](const vouchers::StatementPrintJob& job) {
            return printing::printStatementWithDialog(layout, vouchers::DrawnStatementInput(job),
                                                      QApplication::activeWindow());
        });
    };
    plug("Print_PE_Default", printing::StatementLayoutA());
    plug("Print_PE_1993", printing::StatementLayoutA9());
    plug("Print_PE_1998", printing::StatementLayoutB());
    plug("Print_PE_1B98", printing::StatementLayoutBBarcode());
    plug("Print_PE_1994", printing::StatementLayoutB9());
    // The pre-printed stationery, by printer and the layout code of its variant "1-004".
    static const struct {
        const char* printer;
        const char* code;
        const char* accountCode;
    } kStationery[] = {{"Print_PE_1001", "1-001", "1-004"}, {"Print_PE_1997", "1-997", "1-992"},
                       {"Print_PE_1002", "1-002", "1-002"}, {"Print_PE_1996", "1-996", "1-996"},
                       {"Print_PE_1003", "1-003", "1-003"}, {"Print_PE_1995", "1-995", "1-995"},
                       {"Print_PE_1999", "1-999", "1-999"}, {"Print_PE_1005", "1-005", "1-005"}};
    for (const auto& s : kStationery) {
        const QString code = QString::fromLatin1(s.code);
        const QString accountCode = QString::fromLatin1(s.accountCode);
        vouchers::setStatementPrinter(QString::fromLatin1(s.printer), [code, accountCode](const vouchers::StatementPrintJob& job) {
            return PrintStationeryStatement(job.variant == QLatin1String("1-004") ? accountCode : code, job);
        });
    }
    // The reduced voucher window's short statement on plain paper and on the stationery of "1-001".
    vouchers::setShortStatementPrinter(QStringLiteral("Print_PE_Short"), [](const vouchers::ShortStatementPrintJob& job) {
        return printing::printStatementWithDialog(printing::StatementLayoutAShort(), vouchers::DrawnStatementInput(job),
                                                  QApplication::activeWindow());
    });
    // The customer ledger card, printed from the card window.
    vouchers::LedgerCardWindow::setCardPrinter(PrintLedgerCard);
    vouchers::setShortStatementPrinter(QStringLiteral("Print_PE_Short_1001"), [](const vouchers::ShortStatementPrintJob& job) {
        return printing::printStatementWithDialog(printing::StationeryShortLayout(), vouchers::DrawnStatementInput(job),
                                                  QApplication::activeWindow());
    });
}

bool PrintStationeryStatement(const QString& layoutCode, const vouchers::StatementPrintJob& job)
{
    const printing::StatementLayout* layout = printing::StationeryLayout(layoutCode);
    if (!layout) {
        hv::MessageService::show(preview::MissingLayoutNotice(layoutCode), QApplication::activeWindow());
        return false;
    }
    return printing::printStatementWithDialog(*layout, vouchers::DrawnStatementInput(job), QApplication::activeWindow());
}
