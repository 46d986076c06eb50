#include "lookup/ui/PopupMenus.h"
#include "lookup/ui/WindowOpeners.h"
#include "lookup/GroupCodeRules.h"

#include "platform/ui/MessageService.h"
#include "support/CompanyTest.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// In-use and no-code messages end with these fourteen blanks, which the expected texts must
// include.
const QString kBlanks14(14, QLatin1Char(' '));

class MnuPopGroupTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        // A090, B090 and C590 are codes nothing uses. Customer 2001 puts A002 in use, product P1
        // puts B001 in use, and the update puts every staff member in department C501.
        run({"INSERT INTO BAS (BAS_CODE, BS_NAME1, BS_NAME2) VALUES "
             "('A090','빈그룹','빈그룹'), ('B090','빈분류','빈분류'), ('C590','빈부서','빈부서')",
             "INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('2001','가나상사','A002')",
             "INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE) VALUES ('P1','볼펜','B001')",
             "UPDATE ST SET ST_POST = 'C501'"});
        lookup::PopupMenus& m = lookup::MNU_POP();
        lookup::windowOpeners() = lookup::WindowOpeners{};
        m.RefStu = 0;
        m.FRMFindChk.clear();
    }

    // True only when exactly one BAS row has this code; the count is compared as text.
    bool basExists(const QString& code)
    {
        return company.scalar(QStringLiteral("SELECT COUNT(*) FROM BAS WHERE BAS_CODE = ?"), {code}) == QLatin1String("1");
    }
};

TEST_F(MnuPopGroupTest, CodeDialogCaptionsByGroup)
{
    const struct {
        const char* group;
        const char* title;
        const char* code;
        const char* name;
    } cases[] = {
        {"A0", "거래처 그룹", "그룹코드", "그룹명칭"},
        {"B0", "품목 분류", "분류코드", "분류명칭"},
        {"C5", "부서 분류", "부서코드", "부서명칭"},
    };
    for (const auto& c : cases) {
        // Each known group gives a request carrying the group, the id and its three captions. The
        // unknown group "ZA" gives none.
        const auto req = lookup::GroupCodeDialog(QString::fromLatin1(c.group), QStringLiteral("X"));
        ASSERT_TRUE(req.has_value()) << c.group;
        EXPECT_EQ(req->FRMGU, QString::fromLatin1(c.group));
        EXPECT_EQ(req->FRMID, QStringLiteral("X"));
        EXPECT_EQ(req->LaTitle, QString::fromUtf8(c.title));
        EXPECT_EQ(req->Label1_0, QString::fromUtf8(c.code));
        EXPECT_EQ(req->Label1_1, QString::fromUtf8(c.name));
    }
    EXPECT_FALSE(lookup::GroupCodeDialog(QStringLiteral("ZA"), QString()).has_value());
}

TEST_F(MnuPopGroupTest, DeleteByGroupAndCode)
{
    const struct {
        const char* group;
        const char* code;
        lookup::GroupDeleteState state;
        const char* message;  // "" none
        const char* title;
        bool refStuSet;
    } cases[] = {
        {"A0", "A002", lookup::GroupDeleteState::InUse, "해당그룹에 등록된 거래처가 있습니다.", "삭제불가", false},
        {"B0", "B001", lookup::GroupDeleteState::InUse, "해당그룹에 등록된 품목이 있습니다.", "삭제불가", false},
        {"C5", "C501", lookup::GroupDeleteState::InUse, "해당부서에 등록된 사원이 있습니다.", "삭제불가", false},
        {"A0", "", lookup::GroupDeleteState::NoCode, "삭제할 코드를 선택하세요.", "삭제불가", false},
        {"A0", "A0", lookup::GroupDeleteState::NoCode, "삭제할 코드를 선택하세요.", "삭제불가", false},
        {"A0", "ZA01", lookup::GroupDeleteState::NoCode, "삭제할 코드를 선택하세요.", "삭제불가", false},
        {"A0", "A090", lookup::GroupDeleteState::Deleted, "삭제가 완료되었습니다", "완료", true},
        {"B0", "B090", lookup::GroupDeleteState::Deleted, "삭제가 완료되었습니다", "완료", true},
        {"C5", "C590", lookup::GroupDeleteState::Deleted, "삭제가 완료되었습니다", "완료", true},
    };
    lookup::PopupMenus& m = lookup::MNU_POP();
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        // Whether the code existed is recorded first, so codes that never existed ("", "A0",
        // "ZA01") are expected to stay absent.
        const bool existed = basExists(code);
        hv::MessageService::clearShown();
        m.FRMGU = QString::fromLatin1(c.group);
        m.FRMID = code;
        m.RefStu = 0;
        // Item 2 is the delete.
        m.mnuProcess0_Click(2);
        ASSERT_EQ(hv::MessageService::shown().size(), 1U) << c.code;
        QString expectedText = QString::fromUtf8(c.message);
        // Worked example: "삭제할 코드를 선택하세요." is expected with 14 blanks after it, while "삭제가
        // 완료되었습니다" is expected as written.
        if (c.state == lookup::GroupDeleteState::InUse || c.state == lookup::GroupDeleteState::NoCode)
            expectedText += kBlanks14;
        EXPECT_EQ(lastMessage().text, expectedText) << c.code;
        EXPECT_EQ(lastMessage().title, QString::fromUtf8(c.title)) << c.code;
        EXPECT_EQ(m.RefStu, c.refStuSet ? -1 : 0) << c.code;
        // A row goes away only in the Deleted state; every other state leaves it as it was.
        EXPECT_EQ(basExists(code), existed && c.state != lookup::GroupDeleteState::Deleted) << c.code;
    }
}

TEST_F(MnuPopGroupTest, FailedCountOrDeleteIsReported)
{
    lookup::PopupMenus& m = lookup::MNU_POP();
    m.FRMGU = QStringLiteral("C5");
    m.FRMID = QStringLiteral("C590");

    // The database refuses the delete: reported, the code kept, the window reloads.
    ASSERT_TRUE(company.exec(
        QStringLiteral("CREATE TRIGGER BAS_KEEP BEFORE DELETE ON BAS BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    m.mnuProcess0_Click(2);
    EXPECT_EQ(lastMessage().text, QStringLiteral("삭제가 실패하였습니다"));
    EXPECT_EQ(lastMessage().title, QStringLiteral("실패"));
    EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Critical);
    EXPECT_EQ(m.RefStu, -1);
    EXPECT_TRUE(basExists(QStringLiteral("C590")));

    // The in-use count cannot be read: nothing is deleted, and the user is told.
    ASSERT_TRUE(company.exec(QStringLiteral("DROP TRIGGER BAS_KEEP")));
    // Renaming ST_POST breaks the staff query used to check whether department C590 is in use.
    // DeleteGroupCode then reports CountFailed with a description and deletes nothing.
    ASSERT_TRUE(company.exec(QStringLiteral("ALTER TABLE ST RENAME COLUMN ST_POST TO ST_POST_X")));
    m.RefStu = 0;
    const lookup::GroupDeleteResult r = lookup::DeleteGroupCode(m.FRMGU, m.FRMID);
    EXPECT_EQ(r.state, lookup::GroupDeleteState::CountFailed);
    EXPECT_FALSE(r.description.isEmpty());
    m.mnuProcess0_Click(2);
    EXPECT_TRUE(lastMessage().text.startsWith(QStringLiteral("사용 여부를 확인하지 못해 삭제하지 않았습니다.")));
    EXPECT_EQ(lastMessage().title, QStringLiteral("삭제불가"));
    // A failed check leaves RefStu at 0 and the code in place.
    EXPECT_EQ(m.RefStu, 0);
    EXPECT_TRUE(basExists(QStringLiteral("C590")));
}

TEST_F(MnuPopGroupTest, NewAndChangeOpenTheCodeDialogOnlyWhenThereIsOne)
{
    lookup::PopupMenus& m = lookup::MNU_POP();
    m.FRMGU = QStringLiteral("B0");
    m.FRMID = QStringLiteral("B001");

    // No dialog registered: nothing happens.
    m.mnuProcess0_Click(0);
    EXPECT_EQ(m.RefStu, 0);

    std::vector<lookup::CodeDialogRequest> opened;
    lookup::windowOpeners().codeDialog = [&](const lookup::CodeDialogRequest& r) { opened.push_back(r); };
    m.mnuProcess0_Click(0);
    // Item 0 opens the dialog with an empty FRMID and item 1 with the current code. Both set
    // RefStu to -1 once the opener returns.
    EXPECT_EQ(m.RefStu, -1);  // closed without saving still reloads
    m.RefStu = 0;
    m.mnuProcess0_Click(1);
    EXPECT_EQ(m.RefStu, -1);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[0].FRMID, QString());
    EXPECT_EQ(opened[1].FRMID, QStringLiteral("B001"));
    EXPECT_EQ(opened[1].LaTitle, QStringLiteral("품목 분류"));

    m.RefStu = 0;
    // Item 4 only sets FRMFindChk to "OK" and asks for no reload.
    m.mnuProcess0_Click(4);
    EXPECT_EQ(m.FRMFindChk, QStringLiteral("OK"));
    EXPECT_EQ(m.RefStu, 0);
    // Items 3 and 5 are separators, 6 is "취소", and 7 and -1 lie outside the menu. None of them
    // changes RefStu or raises a message.
    for (int i : {3, 5, 6, 7, -1})
        m.mnuProcess0_Click(i);
    EXPECT_EQ(m.RefStu, 0);
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST(MnuPopMenusTest, ItemsAsTheWindowsExpectThem)
{
    // A plain TEST has no fixture to create the application, so this call does it before any
    // widget is touched.
    EnsureTestApplication();
    lookup::PopupMenus& m = lookup::MNU_POP();
    EXPECT_EQ(&m, &lookup::MNU_POP());
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(m.mnuCT->title(), QStringLiteral("거래처"));
    EXPECT_EQ(m.mnuCT_TypeA(0)->text(), QStringLiteral("전체거래처인쇄 "));
    EXPECT_EQ(m.mnuCT_TypeA(3)->text(), QStringLiteral("거래처카드"));
    EXPECT_EQ(m.mnuPrint_TypeB(1)->text(), QStringLiteral("전체 인쇄"));
    EXPECT_EQ(m.mnuProcess0(0)->text(), QStringLiteral("신규          "));
    EXPECT_TRUE(m.mnuProcess0(3)->isSeparator());
    EXPECT_TRUE(m.mnuProcess0(5)->isSeparator());
    EXPECT_EQ(m.mnuProcess0(6)->text(), QStringLiteral("취소"));
    // mnuProcess0 has seven items, 0 to 6, so index 7 gives nullptr.
    EXPECT_EQ(m.mnuProcess0(7), nullptr);
    EXPECT_EQ(m.mnuFORMPDAY->title(), QStringLiteral("일일판매/입고 내역 집계"));
    EXPECT_EQ(m.mnuFORMPrintTM->text(), QStringLiteral("세금계산서발행"));
}

// Pops the group menu as a window does and picks the item with the keyboard.
void popAndChoose(lookup::PopupMenus& m, int index)
{
    // The zero-delay timer runs from the event loop once popup has shown the menu, so it can find
    // the menu as the active popup. An index below 0 closes the menu without a choice.
    QTimer::singleShot(0, [&m, index] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        if (index < 0) {
            menu->close();
            return;
        }
        // Making the item active and pressing Return triggers it as a keyboard choice would.
        menu->setActiveAction(m.mnuProcess0(index));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &press);
    });
    m.popup(m.mnuProcess, QPoint(100, 100));
}

// Each popping starts with RefStu at 0, so a window reads only the outcome of the choice just
// made. Item 4 is disabled, as a window would do before popping.
TEST_F(MnuPopGroupTest, PoppedMenuStartsWithNoOutcome)
{
    lookup::PopupMenus& m = lookup::MNU_POP();
    m.FRMGU = QStringLiteral("C5");
    m.FRMID = QStringLiteral("C590");
    m.mnuProcess0(4)->setEnabled(false);

    // "삭제" of a department nobody belongs to: deleted, the staff window reloads.
    popAndChoose(m, 2);
    EXPECT_EQ(m.RefStu, -1);
    EXPECT_FALSE(basExists(QStringLiteral("C590")));
    EXPECT_EQ(lastMessage().text, QStringLiteral("삭제가 완료되었습니다"));

    // Right after: "취소", then closing without a choice; neither reloads.
    popAndChoose(m, 6);
    EXPECT_EQ(m.RefStu, 0);
    // RefStu is forced to -1 so the next check shows that popping itself clears it, even when the
    // menu closes without a choice.
    m.RefStu = -1;
    popAndChoose(m, -1);
    EXPECT_EQ(m.RefStu, 0);

    // A refused delete leaves the outcome unset.
    m.FRMID = QStringLiteral("C501");
    popAndChoose(m, 2);
    EXPECT_EQ(m.RefStu, 0);
    EXPECT_TRUE(basExists(QStringLiteral("C501")));
}

}  // namespace
