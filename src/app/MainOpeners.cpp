#include "app/MainOpeners.h"

#include "app/ReportHooks.h"

#include "lookup/ui/PostalCodeWindow.h"
#include "lookup/ui/WindowOpeners.h"
#include "maintenance/ui/ViewRebuildWindow.h"
#include "masters/ui/CustomerWindow.h"
#include "masters/ui/QuickCustomerDialog.h"
#include "platform/ui/MessageService.h"
#include "printing/ui/StatementPrintDialog.h"
#include "vouchers/ShortStatementData.h"
#include "vouchers/StatementData.h"
#include "vouchers/VoucherList.h"
#include "vouchers/ui/TradeVoucherWindow.h"
#include "vouchers/ui/VoucherListWindow.h"

#include <QApplication>

std::map<QString, FrmMain::Opener> BuiltInMainOpeners()
{
    std::map<QString, FrmMain::Opener> openers;

    // 보기 > 관리자 > 논리데이블구조변경: the view rebuild, modal.
    openers[QStringLiteral("mnudata_2")] = [](FrmMain& main) {
        UtlData02 dialog(&main);
        hv::MessageService::execDialog(&dialog);
    };

    // 기초관리 > 우편번호관리: the postal-code table, one child window.
    openers[QStringLiteral("mnuBase3_4")] = [](FrmMain& main) {
        main.showSingle(QStringLiteral("FRM_ZIP"), [] { return new FrmZip; });
    };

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
        openers[QString::fromLatin1(l.item)] = [gu, jr](FrmMain& main) {
            auto* list = new FrmPeList;
            list->rPEGU = gu;
            list->rPEJR = jr;
            list->setWindowTitle(VoucherWindowCaption(gu, jr));
            // The voucher window is a modal dialog over the list; the list is listed again only
            // when the user asks for it.
            list->openVoucher = [list](const QString& caption, const QString& peGu, const QString& peJr,
                                       const QString& peId) {
                FrmPE voucher(list);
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
    const FrmMain::Opener customers = [](FrmMain& main) {
        main.showSingle(QStringLiteral("FRM_CT"), [] { return new FrmCt; });
    };
    openers[QStringLiteral("mnuBase1_1")] = customers;
    openers[QStringLiteral("tbCT")] = customers;

    return openers;
}

void InstallWindowOpeners()
{
    WindowOpeners openers;
    // One entry per window, set here when the subsystem that owns the window arrives:
    //   customerDialog           the quick customer dialog "NEW_CT" (customers)
    //   productDialog            the quick product dialog "NEW_PR" (products); the product
    //                            look-up and the trade voucher window both open it
    //   voucherFinder            the voucher finder "FIND_PEID" (voucher lists)
    //   priceHistory             the price history "REP_UP_01" (reports)
    //   taxInvoiceWindow         the tax-invoice windows "FRM_TMIN" / "FRM_TMOT" (tax invoices)
    //   codeDialog, codeDialogAt the code dialog of a code-book group (basic codes)
    //   showReport               the report viewer
    //   printTM, printAC         the tax-invoice and settlement-voucher prints
    openers.customerDialog = [](const QString& ctCode, QWidget* parent) {
        NewCt dialog(parent);
        dialog.CTCODE = ctCode;
        hv::MessageService::execDialog(&dialog);
    };
    openers.showReport = ShowFilledReport;
    windowOpeners() = std::move(openers);
}

namespace {

// A statement job as the drawn layouts take it: plain lines and party elements (the long job
// and the short one of the reduced voucher window alike).
template <typename Job>
hv::printing::StatementInput linesAndParties(const Job& job)
{
    hv::printing::StatementInput in;
    for (int line = 1; line <= job.rows.upperBound(); ++line) {
        QStringList cols;
        for (int col = 0; col < job.rows.columns(); ++col)
            cols << job.rows.at(line, col);
        in.lines.push_back(cols);
    }
    for (int i = 0; i < job.supplier.size(); ++i) {
        in.supplier << job.supplier[i];
        in.receiver << job.receiver[i];
    }
    in.balanceText = job.balanceText;
    return in;
}

hv::printing::StatementInput statementInput(const StatementPrintJob& job)
{
    hv::printing::StatementInput in = linesAndParties(job);
    in.numberText = job.numberText;
    in.maskText = job.maskText;
    return in;
}

}  // namespace

void InstallStatementPrinters()
{
    const auto plug = [](const char* name, const hv::printing::StatementLayout& layout) {
        setStatementPrinter(QString::fromLatin1(name), [&layout](const StatementPrintJob& job) {
            hv::printing::printStatementWithDialog(layout, statementInput(job), QApplication::activeWindow());
        });
    };
    plug("Print_PE_Default", hv::printing::StatementLayoutA());
    plug("Print_PE_1993", hv::printing::StatementLayoutA9());
    // The reduced voucher window's plain-paper statement; its pre-printed one is not plugged in yet.
    setShortStatementPrinter(QStringLiteral("Print_PE_Short"), [](const ShortStatementPrintJob& job) {
        hv::printing::printStatementWithDialog(hv::printing::StatementLayoutAShort(), linesAndParties(job),
                                               QApplication::activeWindow());
    });
}
