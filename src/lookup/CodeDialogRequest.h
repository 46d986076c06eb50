#pragma once
// What the code dialog of a code-book group is opened with: the group menus work it out
// (GroupCodeDialog), the window that owns the dialog shows it.
#include <QString>

namespace lookup {

struct CodeDialogRequest {
    QString FRMGU;     // two-letter group prefix: "A0", "B0", "C5"
    QString FRMID;     // the code to rename; "" for a new code
    QString LaTitle;   // the dialog's title label
    QString Label1_0;  // caption of the code field
    QString Label1_1;  // caption of the name field
};

}  // namespace lookup
