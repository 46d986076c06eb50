/*
 * Holds the rules for the three code-book groups A0, B0 and C5, keyed by their two-letter prefix.
 * ruleOf finds a group's entry, and the three public functions use it. GroupCodeDialog turns an
 * entry into the captions of the code dialog. DeleteGroupCode counts each holder of a code through
 * CodeUseQueries before it deletes the BAS row. GroupDeleteRefusal then turns a refused delete
 * into its message. No function here opens a window: the caller gets a request, a result or a
 * notice and shows it.
 */
#include "lookup/GroupCodeRules.h"

#include "data/Session.h"
#include "lookup/CodeUses.h"
#include "data/VornDBPro.h"
#include "platform/NumberText.h"
#include "common/DbRead.h"

namespace lookup {

namespace {

// One group's row: its BAS_CODE prefix, the dialog's title and its two field captions, and the
// text for a code still in use. All fields are UTF-8 literals, read with QString::fromUtf8.
struct GroupRule {
    const char* prefix;
    const char* title;
    const char* codeCaption;
    const char* nameCaption;
    const char* inUseText;  // shown when a customer, product or staff member holds the code
};

// The holders of a code are those of lookup/CodeUses.h, which the code book window asks too.
const GroupRule kGroups[] = {
    {"A0", "거래처 그룹", "그룹코드", "그룹명칭", "해당그룹에 등록된 거래처가 있습니다."},
    {"B0", "품목 분류", "분류코드", "분류명칭", "해당그룹에 등록된 품목이 있습니다."},
    {"C5", "부서 분류", "부서코드", "부서명칭", "해당부서에 등록된 사원이 있습니다."},
};

// Linear search of kGroups by exact prefix; any other text, including "" or a whole code such as
// "A012", gives nullptr.
const GroupRule* ruleOf(const QString& prefix)
{
    for (const GroupRule& r : kGroups) {
        if (prefix == QLatin1String(r.prefix))
            return &r;
    }
    return nullptr;
}

// Fourteen blanks appended after the NoCode and InUse texts.
const QString kBlanks14(14, QLatin1Char(' '));
const QString kRefusedTitle = QStringLiteral("삭제불가");

}  // namespace

// Returns nullopt for a prefix outside kGroups, so the caller opens nothing. FRMID passes through
// unchanged, and "" stands for a new code.
std::optional<CodeDialogRequest> GroupCodeDialog(const QString& FRMGU, const QString& FRMID)
{
    const GroupRule* rule = ruleOf(FRMGU);
    if (!rule)
        return std::nullopt;
    CodeDialogRequest req;
    req.FRMGU = FRMGU;
    req.FRMID = FRMID;
    req.LaTitle = QString::fromUtf8(rule->title);
    req.Label1_0 = QString::fromUtf8(rule->codeCaption);
    req.Label1_1 = QString::fromUtf8(rule->nameCaption);
    return req;
}

GroupDeleteResult DeleteGroupCode(const QString& FRMGU, const QString& FRMID)
{
    const GroupRule* rule = ruleOf(FRMGU);
    // The code must be longer than the prefix and begin with it. With FRMGU "A0", both "A0" and
    // "B012" give NoCode, but "A012" passes.
    if (!rule || FRMID.size() <= FRMGU.size() || !FRMID.startsWith(FRMGU))
        return {GroupDeleteState::NoCode, QString()};

    // Each use count must read at least one row, and the first nonzero count stops the loop with
    // InUse. Only when every count reads zero does the delete below run.
    for (const CodeUseQuery& use : CodeUseQueries(FRMID)) {
        const hv::ReadRows count = hv::readRows(use.count);
        // A failed count read refuses the delete, because an unread count could hide a holder of
        // the code.
        if (!count.ok || count.rows < 1)
            return {GroupDeleteState::CountFailed, count.error};
        if (hv::numberValue(count.at(1, 0)) != 0)
            return {GroupDeleteState::InUse, QString()};
    }

    StatementList list;
    // The code is bound, never pasted into the statement.
    list.add(QStringLiteral("DELETE FROM BAS WHERE BAS_CODE = ? "), {FRMID});
    hv::session().gDBPro->PUT_DATA(list);
    // PUT_DATA reports through Status(), and 0 here means the database refused the delete.
    if (hv::session().gDBPro->Status() == 0)
        return {GroupDeleteState::Failed, hv::session().gDBPro->Description()};
    return {GroupDeleteState::Deleted, QString()};
}

// Only the three refusals get a message. Failed and Deleted fall through to nullopt, and the
// caller reports those itself.
std::optional<hv::Notice> GroupDeleteRefusal(const GroupDeleteResult& result, const QString& FRMGU)
{
    switch (result.state) {
    case GroupDeleteState::NoCode:
        return hv::Notice{QStringLiteral("삭제할 코드를 선택하세요.") + kBlanks14, kRefusedTitle,
                          hv::MsgIcon::Exclamation};
    case GroupDeleteState::CountFailed:
        return hv::Notice{QStringLiteral("사용 여부를 확인하지 못해 삭제하지 않았습니다.") + QStringLiteral("\r\r") +
                              result.description,
                          kRefusedTitle, hv::MsgIcon::Critical};
    case GroupDeleteState::InUse: {
        // The rule is looked up again for its in-use text; with an unknown prefix the message is
        // just the blanks.
        const GroupRule* rule = ruleOf(FRMGU);
        return hv::Notice{QString::fromUtf8(rule ? rule->inUseText : "") + kBlanks14, kRefusedTitle,
                          hv::MsgIcon::Critical};
    }
    case GroupDeleteState::Failed:
    case GroupDeleteState::Deleted:
        break;
    }
    return std::nullopt;
}

}  // namespace lookup
