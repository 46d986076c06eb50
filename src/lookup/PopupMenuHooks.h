#pragma once
// The windows and print routines of other parts of the program that the pop-up menus
// call. Whoever opens the program sets them; an item whose hook is unset does nothing.
#include "lookup/PopupMenuReport.h"

#include <QString>
#include <QStringList>
#include <functional>

// What the code dialog of a code-book group is opened with.
struct CodeDialogRequest {
    QString FRMGU;     // two-letter group prefix: "A0", "B0", "C5"
    QString FRMID;     // the code to rename; "" for a new code
    QString LaTitle;   // the dialog's title label
    QString Label1_0;  // caption of the code field
    QString Label1_1;  // caption of the name field
};

struct MnuPopHooks {
    // Shows a banded report (the viewer keeps one open instance per layout and refills it).
    std::function<void(MnuPopReport&& report)> showReport;
    // Shows the code dialog modally; returns when it is closed.
    std::function<void(const CodeDialogRequest& request)> openCodeDialog;
    // Prints the tax invoices / settlement vouchers whose ids are listed.
    std::function<void(const QStringList& ids)> printTM;
    std::function<void(const QStringList& ids)> printAC;
};
