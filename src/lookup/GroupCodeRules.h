#pragma once
// The group menu's work on the code book: the captions of the code dialog by group and
// the delete of a group code that nothing uses any more. No windows here.
#include "lookup/CodeDialogRequest.h"
#include "platform/Notice.h"

#include <QString>
#include <optional>

namespace lookup {

// The code dialog's request for a group ("A0" customer groups, "B0" product classes,
// "C5" departments) and a code ("" for a new one); nothing for another group.
std::optional<CodeDialogRequest> GroupCodeDialog(const QString& FRMGU, const QString& FRMID);

enum class GroupDeleteState {
    NoCode,       // no code of the group chosen: nothing deleted
    CountFailed,  // whether the code is in use could not be read: nothing deleted
    InUse,        // customers, products or staff members hold the code: nothing deleted
    Failed,       // the database refused the delete: nothing deleted
    Deleted
};

struct GroupDeleteResult {
    GroupDeleteState state = GroupDeleteState::NoCode;
    QString description;  // the database's reason for CountFailed and Failed
};

// Deletes the code-book row FRMID of group FRMGU, without a question, when no customer
// (GP_CODE), product (KIND_CODE) or staff member (ST_POST) holds it. A code that does not
// belong to the group counts as none chosen.
GroupDeleteResult DeleteGroupCode(const QString& FRMGU, const QString& FRMID);

// The message of a refused delete (NoCode, CountFailed, InUse); nothing for Failed and Deleted.
std::optional<hv::Notice> GroupDeleteRefusal(const GroupDeleteResult& result, const QString& FRMGU);

}  // namespace lookup
