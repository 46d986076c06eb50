#pragma once
// The log-in check behind the log-in window: finds the user's row in ST by the
// typed id (a bound value), checks the password against the stored salted hash
// (an old clear-text password still matches once and is then replaced by its
// hash) and the level, and gives the user values or the refusal to show.
// Nothing here logs or shows a password.
#include "options/StaffRecord.h"

#include <QString>

class VornDBPro;

struct LoginUser {
    QString code;        // ST_ID as stored
    QString name;        // ST_NAME
    QString level;       // ST_LVL, "9" when empty
    QString menuRights;  // ST_MENU, all rights when ST_MENU is empty or the level is "0"
    QString toolRights;  // ST_TOOL, likewise
};

struct LoginCheck {
    bool ok = false;
    QString message;  // the refusal text, when not ok
    QString title;
    LoginUser user;   // when ok
};

class LoginLogic {
public:
    // Lengths of the id and password boxes: the ones the staff window sets them with.
    static constexpr int kIdLength = options::kIdLength;
    static constexpr int kPasswordLength = options::kPasswordLength;

    static const QString kUnknownId;
    static const QString kUnknownIdTitle;
    static const QString kDuplicateId;
    static const QString kDuplicateIdTitle;
    static const QString kWrongPassword;
    static const QString kWrongPasswordTitle;
    // A user whose stored password is empty (shown under kWrongPasswordTitle).
    static const QString kNoPassword;
    static const QString kLevelRefused;
    static const QString kLevelRefusedTitle;
    static const QString kReadFailed;
    static const QString kReadFailedTitle;

    // Checks one log-in on the open database. A legacy clear-text password that matches is replaced by
    // its hash before the result comes back.
    static LoginCheck check(VornDBPro& db, const QString& typedId, const QString& typedPassword);

    // Sets gUserCode, gUserName, gWorkLevel, gMenuRights and gToolRights.
    static void apply(const LoginUser& user);
};
