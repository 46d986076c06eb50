#include "app/MainOpeners.h"

#include "app/FormPrinters.h"
#include "app/ReportHooks.h"
#include "analysis/ui/AnalysisMenuOpeners.h"
#include "analysis/ui/OrderHistoryHook.h"

#include "basecodes/ui/BaseCodeMenuOpeners.h"
#include "basecodes/ui/QuickCodeDialog.h"

#include "daily/ui/DailyMenuOpeners.h"
#include "data/Session.h"
#include "lookup/ui/LookupMenuOpeners.h"
#include "lookup/ui/WindowOpeners.h"
#include "maintenance/ui/MaintenanceMenuOpeners.h"
#include "masters/ui/MasterMenuOpeners.h"
#include "masters/ui/ProductQuickDialog.h"
#include "masters/ui/QuickCustomerDialog.h"
#include "options/ui/OptionsMenuOpeners.h"
#include "orders/ui/OrderHistoryWindow.h"
#include "orders/ui/OrderMenuOpeners.h"
#include "platform/ui/MessageService.h"
#include "preview/ReportPrint.h"
#include "printing/ui/StatementPrintDialog.h"
#include "receivables/ui/CombinedLedgerWindow.h"
#include "receivables/ui/CustomerLedgerWindow.h"
#include "receivables/ui/ReceivableMenuOpeners.h"
#include "receivables/ui/ReceivableOpeners.h"
#include "settlement/ui/SettlementMenuOpeners.h"
#include "settlement/ui/SettlementReportWindow.h"
#include "stock/ui/PriceHistoryWindow.h"
#include "stock/ui/ProductLedgerWindow.h"
#include "stock/ui/StockMenuOpeners.h"
#include "stock/ui/StockOpeners.h"
#include "stockmoves/ui/StockMoveMenuOpeners.h"
#include "taxinvoices/ui/TaxInvoiceMenuOpeners.h"
#include "taxinvoices/ui/TaxInvoiceWindow.h"
#include "upkeep/ui/BackupWindow.h"
#include "upkeep/ui/UpkeepMenuOpeners.h"
#include "upkeep/ui/WorkDatabaseButton.h"
#include "vouchers/ShortStatementData.h"
#include "vouchers/StatementData.h"
#include "vouchers/VoucherList.h"
#include "vouchers/ui/DocumentFinderWindow.h"
#include "vouchers/ui/LedgerCardWindow.h"
#include "vouchers/ui/TradeVoucherWindow.h"
#include "vouchers/ui/VoucherMenuOpeners.h"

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

void addOwnOpeners(std::map<QString, MainWindow::Opener>& openers);

}  // namespace

std::map<QString, MainWindow::Opener> BuiltInMainOpeners()
{
    std::map<QString, MainWindow::Opener> openers;
    addOwnOpeners(openers);
    for (const hv::MenuOpeners& table : std::initializer_list<hv::MenuOpeners>{
             stock::menuOpeners(),
             stockmoves::menuOpeners(),
             taxinvoices::menuOpeners(),
             basecodes::menuOpeners(),
             options::menuOpeners(),
             analysis::menuOpeners(),
             daily::menuOpeners(),
             receivables::menuOpeners(),
             settlement::menuOpeners(),
             masters::menuOpeners(),
             vouchers::menuOpeners(),
             orders::menuOpeners(),
             upkeep::menuOpeners(),
             maintenance::menuOpeners(),
             lookup::menuOpeners(),
         })
        join(openers, table);
    return openers;
}

namespace {

// What is the main window's own: the backup its confirmed exit shows, and the own company,
// whose name the status bar shows.
void addOwnOpeners(std::map<QString, MainWindow::Opener>& openers)
{
    // The confirmed exit: the backup window on its backup page, after the connection is closed.
    openers[MainWindow::kBackupOpener] = [](MainWindow& main) {
        upkeep::BackupWindow dialog(hv::session().gDBPath, &main);
        dialog.setPage(upkeep::BackupWindow::BackupPage);
        hv::MessageService::execDialog(&dialog);
    };

    // 기초관리 > 회사일반관리: the own company, modal; the status bar shows the name saved.
    openers[QStringLiteral("mnuBase3_1")] = [](MainWindow& main) {
        basecodes::openCompanyProfile(main);
        main.companyLabel()->setText(hv::session().gComName);
    };
}

}  // namespace

namespace {

// The quick dialogs that pick lists and entry windows open: a product or customer added on the
// spot, and the code dialog of a code-book group, modal or placed beside the box.
void addQuickDialogs(lookup::WindowOpeners& openers)
{
    openers.productDialog = [](QWidget* parent, const QString& presetName) {
        masters::ProductQuickDialog dialog(parent);
        dialog.PRNAME = presetName;
        dialog.showModal();
        return dialog.PRNAME;
    };
    openers.customerDialog = [](const QString& ctCode, QWidget* parent) {
        masters::QuickCustomerDialog dialog(parent);
        dialog.CTCODE = ctCode;
        hv::MessageService::execDialog(&dialog);
    };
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
}

// The report viewer, the tax-invoice and settlement-voucher prints, and the options window's
// re-creation of the work database.
void addReportsAndPrints(lookup::WindowOpeners& openers)
{
    openers.recreateWorkDatabase = [](QWidget* parent) { upkeep::RecreateWorkDatabase(hv::session().gDBPath, parent); };
    openers.showReport = ShowFilledReport;
    openers.printTM = [](const QStringList& ids) { PrintTaxInvoices(ids, QApplication::activeWindow()); };
    openers.printAC = [](const QStringList& ids) { PrintAccountingVouchers(ids, QApplication::activeWindow()); };
}

// The windows of other subsystems an entry window opens modally: the tax-invoice windows
// "FRM_TMIN" / "FRM_TMOT", the document finder "FIND_PEID" and the price history "REP_UP_01".
void addDocumentWindows(lookup::WindowOpeners& openers)
{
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
}

// The stock windows' drill-down into the one product ledger: a ledger already open only comes
// to the front and keeps what it lists; a new one takes the hand-over on its first activation.
void installProductLedgerDrillDown()
{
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
}

void installVoucherAndOrderDrillDowns()
{
    // The statement by account opens the trade voucher of an automatic settlement entry.
    settlement::SettlementReportWindow::setTradeVoucherOpener([](QWidget* parent, const QString& kind, const QString& id) {
        vouchers::openTradeVoucher(parent, vouchers::VoucherWindowCaption(kind, QStringLiteral("J")), kind,
                                   QStringLiteral("J"), id);
    });

    // The order registers and open order quantities open the order history of an order.
    analysis::setOrderHistoryOpener([](QWidget* parent, const QString& kind, const QString& id) {
        orders::OrderHistoryWindow history(parent);
        history.rPEGU = kind;
        history.rPEID = id;
        hv::MessageService::execDialog(&history);
    });
}

// The reports' double-clicks reach the ledgers' shared instances, named apart from the
// ledgers the menu opens, and hand them the customer, side and period.
void installLedgerDrillDowns()
{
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

}  // namespace

void InstallWindowOpeners()
{
    lookup::WindowOpeners openers;
    addQuickDialogs(openers);
    addReportsAndPrints(openers);
    addDocumentWindows(openers);
    lookup::windowOpeners() = std::move(openers);

    installProductLedgerDrillDown();
    installVoucherAndOrderDrillDowns();
    installLedgerDrillDowns();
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
