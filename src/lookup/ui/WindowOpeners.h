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
// the texts of its labels); never through the session's statement buffers.
#include "lookup/CodeDialogRequest.h"
#include "lookup/PopupMenuReport.h"
#include "widgets/WidgetForwards.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

namespace lookup {

// What a caller hands the document finder "FIND_PEID".
struct DocumentFinderRequest {
    QString kind;     // iPEGU: "13"/"23" vouchers; "11", "12", "21", "22", "L13", "L23" order documents
    QString variant;  // iPEJR
    QString ctCode;   // iCTCODE: a code given searches at once, restricted to it
    QString ctName;   // iCTNAME
    QString date;     // iPDATE (not read by the search)
    QString caption;         // the caption; "" keeps "전표 도움창" with captionSuffix appended
    QString captionSuffix;   // appended to the caption "전표 도움창"
    bool showCarried = false;  // Check1 "미종결된 연결처리된 문서포함" shown
    bool showCopy = true;      // Command3 "문서복사" shown
};

// What the finder hands back.
struct DocumentFinderPick {
    QString id;         // iPEID: "" when closed without a pick
    bool copy = false;  // iCOPY: picked with "문서복사"; id is then the new stored copy (editing
                        // state, today's date and number), to be opened as it is
};

// The public values a trade voucher sets in the tax-invoice window before showing it.
struct TaxInvoiceRequest {
    bool salesWindow = true;  // FRM_TMIN for sales, FRM_TMOT for purchases
    QString TMCY, CTCODE, TMAMT, TMTAX, TMGU;
    QString FID;  // a stored invoice to open (the issue ledger); "" a new invoice
};

struct WindowOpeners {
    // "NEW_CT": the quick customer dialog, modal, for the customer ctCode (CustomerPicker::kNewCustomerCode
    // for a new one); returns when it closed.
    std::function<void(const QString& ctCode, QWidget* parent)> customerDialog;
    // "NEW_PR": the quick product dialog, modal, with its name preset to presetName (a text of
    // digits goes into its management-number box); returns when it closed, with the name of the
    // product it saved, "" when it was closed without a save.
    std::function<QString(QWidget* parent, const QString& presetName)> productDialog;

    // "FIND_PEID": the document finder, modal. Finds a voucher or order document of the request's
    // kind (for the kinds "L13" / "L23" an open order to pull); an empty id when closed without
    // a pick. A copy is stored by the finder and handed back as the copy's own id.
    std::function<DocumentFinderPick(const DocumentFinderRequest& request, QWidget* parent)> finder;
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

    // The options window's button "임시파일생성(WORK)": asks, then makes the work database of the
    // database folder anew (upkeep).
    std::function<void(QWidget* parent)> recreateWorkDatabase;
};

// The one table, empty until the app layer fills it.
WindowOpeners& windowOpeners();

}  // namespace lookup
