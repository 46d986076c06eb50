#pragma once
// How the look-up windows reach the windows above them.
//
// A pick list, a pop-up menu or an entry window sometimes opens a window that lives in
// another subsystem: the customer look-up opens the quick customer dialog "NEW_CT", the product
// look-up and the trade voucher window the quick product dialog "NEW_PR", the group menus the
// code dialog, the pop-up menus the report viewer and the tax-invoice and voucher prints, the
// trade voucher window the voucher finder, the price history and the tax-invoice window. The
// callers may not include those windows, so they reach them through this one table of openers,
// and through nothing else:
//
//  - The app layer fills it once, before the main window shows (InstallWindowOpeners in
//    app/MainOpeners.cpp, beside the main window's own menu openers). A subsystem that brings
//    one of these windows adds its line there; nothing below the app layer writes the table.
//  - A look-up reads its entry when the user asks for the window. An entry left unset makes
//    its button or menu item do nothing.
//  - A test sets the entries it exercises and resets the table (windowOpeners() = {}) after.
//
// What a window hands over goes as values: codes, a list of ids, a report (its layout key and
// the texts of its labels); never through the process-wide statement buffers.
#include "lookup/CodeDialogRequest.h"
#include "lookup/PopupMenuReport.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What the voucher finder is asked (its inputs iCTCODE, iCTNAME, iPDATE, iPEGU, iPEJR) and what
// it answers (iPEID, iCOPY).
struct VoucherFinderRequest {
    enum class Mode { Search, Order } mode = Mode::Search;
    QString ctCode, ctName, date, kind, variant;
};
struct VoucherFinderResult {
    QString id;
    bool copy = false;
};

// The public values a trade voucher sets in the tax-invoice window before showing it.
struct TaxInvoiceRequest {
    bool salesWindow = true;  // FRM_TMIN for sales, FRM_TMOT for purchases
    QString TMCY, CTCODE, TMAMT, TMTAX, TMGU;
};

struct WindowOpeners {
    // "NEW_CT": the quick customer dialog, modal, for the customer ctCode (HelpCt::kNewCustomerCode
    // for a new one); returns when it closed.
    std::function<void(const QString& ctCode, QWidget* parent)> customerDialog;
    // "NEW_PR": the quick product dialog, modal, with its name preset to presetName (a text of
    // digits goes into its management-number box); returns when it closed, with the name of the
    // product it saved, "" when it was closed without a save.
    std::function<QString(QWidget* parent, const QString& presetName)> productDialog;

    // "FIND_PEID": the voucher finder, modal. Finds a voucher of the request's kind (or, for the
    // kinds "L13" / "L23", an open order to pull); an empty id when closed without a pick.
    std::function<VoucherFinderResult(QWidget* parent, const VoucherFinderRequest& request)> voucherFinder;
    // "REP_UP_01": the price history of a product for a customer, modal; the picked unit price,
    // "" when closed without a pick. prCode carries the tax mark in front of the code.
    std::function<QString(QWidget* parent, const QString& ctCode, const QString& prCode, const QString& kind)>
        priceHistory;
    // "FRM_TMIN" / "FRM_TMOT": the tax-invoice window on the values a voucher hands over, modal.
    std::function<void(QWidget* parent, const TaxInvoiceRequest& request)> taxInvoiceWindow;

    // The code dialog of a code-book group, modal (the group menu of MNU_POP).
    std::function<void(const CodeDialogRequest& request)> codeDialog;
    // The same dialog shown modeless with its top-left corner at a screen position (the
    // customer-group pop-up window).
    std::function<void(const CodeDialogRequest& request, const QPoint& topLeft)> codeDialogAt;

    // Shows a banded report (the viewer keeps one open instance per layout and refills it).
    std::function<void(MnuPopReport&& report)> showReport;
    // "Print_TM" / "Print_AC": print the tax invoices / settlement vouchers whose ids are
    // listed, from the first.
    std::function<void(const QStringList& ids)> printTM;
    std::function<void(const QStringList& ids)> printAC;
};

// The one table, empty until the app layer fills it.
WindowOpeners& windowOpeners();
