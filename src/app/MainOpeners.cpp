#include "app/MainOpeners.h"

#include "app/FormPrinters.h"
#include "app/ReportHooks.h"
#include "analysis/ui/AnalysisMenuOpeners.h"
#include "analysis/ui/OrderHistoryHook.h"

#include "basecodes/ui/AddressLabelsWindow.h"
#include "basecodes/ui/CodeBookWindow.h"
#include "basecodes/ui/CompanyProfileWindow.h"
#include "basecodes/ui/OpeningBalanceWindow.h"
#include "basecodes/ui/OpeningStockWindow.h"
#include "basecodes/ui/QuickCodeDialog.h"

#include "daily/ui/DailyMenuOpeners.h"
#include "data/Session.h"
#include "lookup/ui/PostalCodeWindow.h"
#include "lookup/ui/WindowOpeners.h"
#include "maintenance/ui/ViewRebuildWindow.h"
#include "masters/ui/CustomerWindow.h"
#include "masters/ui/QuickCustomerDialog.h"
#include "masters/ui/ProductQuickDialog.h"
#include "masters/ui/ProductWindow.h"
#include "options/ui/OptionsWindow.h"
#include "options/ui/StaffWindow.h"
#include "orders/ui/OrderDocumentWindow.h"
#include "orders/ui/OrderHistoryWindow.h"
#include "platform/ui/MessageService.h"
#include "printing/ui/StatementPrintDialog.h"
#include "receivables/ui/CombinedLedgerWindow.h"
#include "receivables/ui/CustomerLedgerWindow.h"
#include "receivables/ui/ReceivableMenuOpeners.h"
#include "receivables/ui/ReceivableOpeners.h"
#include "settlement/ui/SettlementMenuOpeners.h"
#include "settlement/ui/SettlementReportWindow.h"
#include "stock/ui/OpenOrdersWindow.h"
#include "stock/ui/PriceHistoryWindow.h"
#include "stock/ui/ProductLedgerWindow.h"
#include "stock/ui/StockOpeners.h"
#include "stockmoves/StockMoveKinds.h"
#include "stockmoves/ui/StockMoveListWindow.h"
#include "stock/ui/DailyMovementsWindow.h"
#include "stock/ui/StockAtDateWindow.h"
#include "stock/ui/StockByDepotWindow.h"
#include "stock/ui/BelowProperStockWindow.h"
#include "stock/ui/StockOnHandWindow.h"
#include "taxinvoices/ui/TaxInvoiceWindow.h"
#include "taxinvoices/ui/IssueLedgerWindow.h"
#include "taxinvoices/ui/UninvoicedLedgerWindow.h"
#include "taxinvoices/ui/UninvoicedReportWindow.h"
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
             analysis::menuOpeners(),
             daily::menuOpeners(),
             receivables::menuOpeners(),
             settlement::menuOpeners(),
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

    // 기초관리 > 사원      관리: the staff and user window, one child window.
    openers[QStringLiteral("mnuBase1_3")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("FRM_CTM"), [] { return new options::StaffWindow; });
    };

    // 보기 > 옵션: the options window, modal over the main window; closing it reloads the settings.
    openers[QStringLiteral("mnuViewOptions")] = [](MainWindow& main) {
        options::OptionsWindow options(&main);
        hv::MessageService::execDialog(&options);
    };

    // 기초관리 > 기초      관리: the code book, one child window (the item's guard lets level "0" in).
    openers[QStringLiteral("mnuBase3_2")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("FRM_BAS"), [] { return new basecodes::CodeBookWindow; });
    };

    // 기초관리 > 회사일반관리: the own company, modal; the status bar shows the name saved.
    openers[QStringLiteral("mnuBase3_1")] = [](MainWindow& main) {
        {
            basecodes::CompanyProfileWindow dialog(&main);
            hv::MessageService::execDialog(&dialog);
        }
        main.companyLabel()->setText(hv::session().gComName);
    };

    // The drop item "거래처DM" of the tool button 거래처: the address labels, one child window.
    openers[QStringLiteral("tbCT_0")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("FRM_DM"), [] { return new basecodes::AddressLabelsWindow; });
    };

    // 기초관리 > 기초이월관리 and 기초재고관리: the opening balances and the opening stock, one
    // child window each (the menu's rights govern them; the windows test the level of a change).
    openers[QStringLiteral("mnuBase2_1")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("FRM_BF"), [] { return new basecodes::OpeningBalanceWindow; });
    };
    openers[QStringLiteral("mnuBase2_2")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("FRM_BIV"), [] { return new basecodes::OpeningStockWindow; });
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

    // The order-document lists: a new list window for every command. The sales-order and
    // purchase-order items are hidden; their openers serve them should they be shown.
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

    // 재고자산조정 (a hidden submenu): the stock-move list, one window; another item switches
    // its kind and caption and keeps what it lists until the user lists again.
    for (const stockmoves::MoveKind& k : stockmoves::MoveKinds()) {
        const QString kind = QString::fromLatin1(k.kind);
        const QString caption = k.text(k.caption);
        openers[QString::fromLatin1(k.menuItem)] = [kind, caption](MainWindow& main) {
            auto* list = qobject_cast<stockmoves::StockMoveListWindow*>(main.showSingle(QStringLiteral("FRM_MV"), [] { return new stockmoves::StockMoveListWindow; }));
            if (list)
                list->setKind(kind, caption);
        };
    }

    // The invoicing ledgers and the uninvoiced-line report of 세금계산서(매출) / (매입): a new
    // window for every command; the tool button 계산서 brings the one sales ledger to the front.
    const struct {
        const char* item;
        int window;  // 0 the uninvoiced-lines ledger, 1 the report, 2 the issue ledger
        const char* gu;
        const char* caption;
    } kInvoicing[] = {
        {"mnuTM13_0", 0, "13", "매출 미검수 대장"},           {"mnuTM23_0", 0, "23", "매입 미검수 대장"},
        {"mnuTM13_1", 1, "13", "매출 세금계산서 미처리계산서"}, {"mnuTM23_1", 1, "23", "매입 세금계산서 미처리계산서"},
        {"mnuTM13_2", 2, "13", "매출 계산서발행 대장"},        {"mnuTM23_2", 2, "23", "매입 계산서발행 대장"},
    };
    for (const auto& t : kInvoicing) {
        const int window = t.window;
        const QString gu = QString::fromLatin1(t.gu);
        const QString caption = QString::fromUtf8(t.caption);
        openers[QString::fromLatin1(t.item)] = [window, gu, caption](MainWindow& main) {
            QWidget* w = nullptr;
            if (window == 0) {
                auto* ledger = new taxinvoices::UninvoicedLedgerWindow;
                ledger->rPEGU = gu;
                w = ledger;
            } else if (window == 1) {
                auto* report = new taxinvoices::UninvoicedReportWindow;
                report->rPEGU = gu;
                w = report;
            } else {
                auto* ledger = new taxinvoices::IssueLedgerWindow;
                ledger->rPEGU = gu;
                w = ledger;
            }
            w->setWindowTitle(caption);
            main.showChild(w);
        };
    }
    // Its own name, so that a purchase ledger opened from the menu is never taken for it.
    openers[QStringLiteral("tbTM")] = [](MainWindow& main) {
        auto* ledger = qobject_cast<taxinvoices::UninvoicedLedgerWindow*>(
            main.showSingle(QStringLiteral("FRM_TM_01_DEFAULT"), [] { return new taxinvoices::UninvoicedLedgerWindow; }));
        if (!ledger)
            return;
        ledger->setWindowTitle(QStringLiteral("매출 미검수 대장"));
        ledger->rPEGU = QStringLiteral("13");
    };

    // 재고관리 > 하치장별, 일일입출, 기준일자 재고현황 and the same three under the tool button
    // 재고: one instance each.
    const struct {
        const char* menuItem;
        const char* toolItem;
        const char* window;
        std::function<QWidget*()> create;
    } kStockLists[] = {
        {"mnuIV_1", "tbIV_3", "FRM_IV_03", [] { return new stock::StockByDepotWindow; }},
        {"mnuIV_2", "tbIV_4", "FRM_IV_04", [] { return new stock::DailyMovementsWindow; }},
        {"mnuIV_3", "tbIV_5", "FRM_IV_05", [] { return new stock::StockAtDateWindow; }},
    };
    for (const auto& list : kStockLists) {
        const QString window = QString::fromLatin1(list.window);
        const std::function<QWidget*()> create = list.create;
        const MainWindow::Opener open = [window, create](MainWindow& main) { main.showSingle(window, create); };
        openers[QString::fromLatin1(list.menuItem)] = open;
        openers[QString::fromLatin1(list.toolItem)] = open;
    }

    // The drop items "품목별원장" and "단가이력조회" of the tool button 재고: the one product ledger,
    // brought to the front without a hand-over; the price history, modal, its pick not read.
    openers[QStringLiteral("tbIV_0")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("REP_PR_01"), [] { return new stock::ProductLedgerWindow; });
    };
    openers[QStringLiteral("tbIV_1")] = [](MainWindow& main) {
        stock::PriceHistoryWindow dialog(&main);
        hv::MessageService::execDialog(&dialog);
    };

    // 재고관리 > 상세재고현황: the one stock-on-hand window, under a name of its own so that a
    // window of the tool button "재고" (a new one at every press) is never taken for it.
    // 재고관리 > 적정재고대 부족재고: the one window of products below proper stock.
    openers[QStringLiteral("mnuIV_0")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("FRM_IV_01_DEFAULT"), [] { return new stock::StockOnHandWindow; });
    };
    openers[QStringLiteral("tbIV")] = [](MainWindow& main) { main.showChild(new stock::StockOnHandWindow); };
    openers[QStringLiteral("mnuIV_4")] = [](MainWindow& main) {
        main.showSingle(QStringLiteral("FRM_IV_02"), [] { return new stock::BelowProperStockWindow; });
    };

    // 재고관리 > 수주대 부족재고 (hidden): a new open-orders-against-stock window each time, for the
    // sales orders.
    openers[QStringLiteral("mnuIV_5")] = [](MainWindow& main) {
        auto* window = new stock::OpenOrdersWindow;
        window->setWindowTitle(QStringLiteral("수주대 부족재고 현황"));
        window->rPEGU = QStringLiteral("12");
        main.showChild(window);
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
            printing::printStatementWithDialog(layout, vouchers::DrawnStatementInput(job), QApplication::activeWindow());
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
            const printing::StatementLayout* layout =
                printing::StationeryLayout(job.variant == QLatin1String("1-004") ? accountCode : code);
            if (layout)
                printing::printStatementWithDialog(*layout, vouchers::DrawnStatementInput(job), QApplication::activeWindow());
        });
    }
    // The reduced voucher window's short statement on plain paper and on the stationery of "1-001".
    vouchers::setShortStatementPrinter(QStringLiteral("Print_PE_Short"), [](const vouchers::ShortStatementPrintJob& job) {
        printing::printStatementWithDialog(printing::StatementLayoutAShort(), vouchers::DrawnStatementInput(job),
                                               QApplication::activeWindow());
    });
    // The customer ledger card, printed from the card window.
    vouchers::LedgerCardWindow::setCardPrinter(PrintLedgerCard);
    vouchers::setShortStatementPrinter(QStringLiteral("Print_PE_Short_1001"), [](const vouchers::ShortStatementPrintJob& job) {
        printing::printStatementWithDialog(printing::StationeryShortLayout(), vouchers::DrawnStatementInput(job),
                                           QApplication::activeWindow());
    });
}
