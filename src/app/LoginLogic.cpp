#include "app/LoginLogic.h"

#include "data/SchemaUpgrade.h"

#include "data/DataArray.h"
#include "data/Session.h"
#include "data/PasswordHash.h"
#include "data/VornDBPro.h"
#include "platform/NumberText.h"

#include <QtGlobal>

const QString LoginLogic::kUnknownId =
    QStringLiteral("아이디가 미등록된 사용자입니다.          관리자에게 문의바랍니다.         ");
const QString LoginLogic::kUnknownIdTitle = QStringLiteral("미등록 아이디");
const QString LoginLogic::kDuplicateId = QStringLiteral("중복된 아이디가 존재합니다. 관리자에게 문의바랍니다.       ");
const QString LoginLogic::kDuplicateIdTitle = QStringLiteral("관리자");
const QString LoginLogic::kWrongPassword = QStringLiteral("암호가일치하지 않습니다.                        ");
const QString LoginLogic::kWrongPasswordTitle = QStringLiteral("미등록 암호");
const QString LoginLogic::kNoPassword = QStringLiteral("암호가 등록되지 않은 사용자입니다. 관리자에게 문의바랍니다.");
const QString LoginLogic::kLevelRefused =
    QStringLiteral("프로그램 사용권한이 없는 레벨입니다. 관리자에게 문의바랍니다.              ");
const QString LoginLogic::kLevelRefusedTitle = QStringLiteral("권한없음");
const QString LoginLogic::kReadFailed = QStringLiteral("사용자 정보를 읽을 수 없습니다.\n MSG: ");
const QString LoginLogic::kReadFailedTitle = QStringLiteral("오류");

namespace {

constexpr int kHighestAllowedLevel = 8;

LoginCheck refused(const QString& message, const QString& title)
{
    LoginCheck c;
    c.message = message;
    c.title = title;
    return c;
}

}  // namespace

LoginCheck LoginLogic::check(VornDBPro& db, const QString& typedId, const QString& typedPassword)
{
    // Staff without a log-in id are no users: an empty id never matches their rows.
    if (typedId.trimmed().isEmpty())
        return refused(kUnknownId, kUnknownIdTitle);
    // Ids compare without regard to case, as the log-in always has.
    const options::LoginRows found = options::ReadLoginRows(db, typedId);
    // A failed read is not an unknown id: say what went wrong.
    if (!found.ok)
        return refused(kReadFailed + found.error, kReadFailedTitle);
    const DataArray& arr = found.arr;
    const int rows = found.rows;
    if (rows == 0)
        return refused(kUnknownId, kUnknownIdTitle);
    if (rows > 1)
        return refused(kDuplicateId, kDuplicateIdTitle);

    const QString stCode = arr.at(1, 0);
    const QString stored = arr.at(1, 2);
    // A user without a password does not log in with an empty one: the administrator sets one.
    // No stored password matches an empty typed one.
    if (stored.trimmed().isEmpty())
        return refused(kNoPassword, kWrongPasswordTitle);
    if (typedPassword.trimmed().isEmpty())
        return refused(kWrongPassword, kWrongPasswordTitle);
    bool legacy = false;
    if (!PasswordHash::verify(typedPassword, stored, &legacy))
        return refused(kWrongPassword, kWrongPasswordTitle);

    LoginUser user;
    user.code = arr.at(1, 1);
    user.name = arr.at(1, 3);
    user.level = arr.at(1, 4).trimmed().isEmpty() ? QStringLiteral("9") : arr.at(1, 4).trimmed();
    const QString menu = arr.at(1, 5);
    const QString tool = arr.at(1, 6);
    if (menu.trimmed().isEmpty() || user.level == QLatin1String("0")) {
        user.menuRights = SchemaUpgrade::kAllRights;
        user.toolRights = SchemaUpgrade::kAllRights;
    } else {
        user.menuRights = menu;
        user.toolRights = tool;
    }
    if (hv::numberValue(user.level) > kHighestAllowedLevel)
        return refused(kLevelRefused, kLevelRefusedTitle);

    if (legacy) {
        // The clear-text password of an older release gives way to its hash; a failure here
        // does not stop the log-in (the next log-in tries again).
        if (!options::StorePasswordHash(db, stCode, PasswordHash::hash(typedPassword)))
            qWarning("log-in: the stored password of a user could not be replaced by its hash");
    }

    LoginCheck ok;
    ok.ok = true;
    ok.user = user;
    return ok;
}

void LoginLogic::apply(const LoginUser& user)
{
    hv::session().gUserCode = user.code;
    hv::session().gUserName = user.name;
    hv::session().gWorkLevel = user.level;
    hv::session().gMenuRights = user.menuRights;
    hv::session().gToolRights = user.toolRights;
}
