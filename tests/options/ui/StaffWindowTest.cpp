// The staff and user window run as a person runs it: entering a user with a new password, what a
// user below level "0" can and cannot change, the department a saved member keeps, the refused
// deletes, the column search and the two list tabs.
#include "options/OptionSaves.h"
#include "options/ui/StaffWindow.h"

#include "data/PasswordHash.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "support/CompanyTest.h"
#include "support/KeyInput.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class StaffWindowTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        session->gWorkLevel = QStringLiteral("0");
        run({"INSERT INTO ST (ST_CODE, ST_NAME, ST_ID, ST_PWD, ST_POST, ST_LVL, ST_MENU, ST_TOOL, ST_PHONE, ST_BIRTH, ST_SECT) "
             "VALUES ('26010101', '김영업', 'KIM1', '', 'C501', '2', '111100', '11111111', '02-555-1234', '1980-03-15', '1')",
             "INSERT INTO ST (ST_CODE, ST_NAME, ST_POST, ST_BIRTH, ST_SECT) "
             "VALUES ('26010102', '박관리', 'C502', '1975-01-01', '2')"});
        ASSERT_TRUE(company.exec("UPDATE ST SET ST_PWD = ? WHERE ST_CODE = '26010101'", {PasswordHash::hash("kimpw")}));
    }
    void TearDown() override
    {
        delete window.data();
        session->gWorkLevel.clear();
        hv::MessageService::setResponder(hv::answerDefault);
    }
    void open()
    {
        window = new options::StaffWindow;
        session->clockFixedAt = QDateTime(QDate(2026, 3, 14), QTime(9, 0));
        window->resize(1200, 700);
        window->show();
        QApplication::processEvents();
        hv::MessageService::clearShown();
    }
    int rowOf(int view, const QString& code)
    {
        const hv::Grid& g = window->grid(view);
        for (int r = 1; r < g.rows(); ++r) {
            if (g.text(r, 0) == code)
                return r;
        }
        return -1;
    }
    QString column(const QString& code, const char* col)
    {
        return company.scalar(QStringLiteral("SELECT %1 FROM ST WHERE ST_CODE = ?").arg(QLatin1String(col)), {code});
    }

    QPointer<options::StaffWindow> window;
};

TEST_F(StaffWindowTest, AnAdministratorEntersAUserWithANewPassword)
{
    open();
    ASSERT_EQ(window->department(), "C501");
    EXPECT_EQ(window->grid(1).rows(), 2);  // 김영업
    window->Command1(0)->click();
    EXPECT_EQ(window->txBox(0)->text(), "********");
    EXPECT_EQ(window->txBox(6)->text(), "C501 영업부");
    window->txBox(1)->setText("이신입");
    window->txBox(14)->setText("LEE1");
    window->txBox(15)->setText("newpass");
    window->txBox(16)->setText("3");
    window->txBox(4)->setText("20260302");
    window->Check1(0)->setChecked(true);
    window->Command1(1)->click();
    EXPECT_EQ(window->LBL_MSG()->text(), "저장이 완료되었습니다.");
    const QString code = window->curCode();
    EXPECT_EQ(code, "26031401");
    EXPECT_EQ(window->txBox(0)->text(), code);
    EXPECT_TRUE(window->txBox(15)->text().isEmpty());
    EXPECT_EQ(column(code, "ST_POST"), "C501");
    EXPECT_EQ(column(code, "ST_INDATE"), "2026-03-02");
    EXPECT_TRUE(PasswordHash::verify("newpass", column(code, "ST_PWD")));
    EXPECT_NE(rowOf(1, code), -1);

    // Opened again, the password box shows nothing of the stored password.
    window->selectStaff(rowOf(1, "26010101"));
    EXPECT_EQ(window->txBox(14)->text(), "KIM1");
    EXPECT_TRUE(window->txBox(15)->text().isEmpty());
    EXPECT_FALSE(window->txBox(0)->isEnabled());
    EXPECT_TRUE(window->Check1(3)->isChecked());
    EXPECT_FALSE(window->Check1(4)->isChecked());
    // A save without a new password keeps the stored one.
    window->txBox(7)->setText("과장");
    window->Command1(1)->click();
    EXPECT_TRUE(PasswordHash::verify("kimpw", column("26010101", "ST_PWD")));
    EXPECT_EQ(column("26010101", "ST_DUTY"), "과장");

    // A level that is no digit is refused, the focus on the level box.
    window->txBox(16)->setValidator(nullptr);
    window->txBox(16)->setText("A");
    window->Command1(1)->click();
    EXPECT_EQ(lastMessage().title, "레벨오류");
    EXPECT_EQ(column("26010101", "ST_LVL"), "2");
}

TEST_F(StaffWindowTest, BelowLevelZeroTheLogInValuesStayAsStored)
{
    session->gWorkLevel = QStringLiteral("1");
    open();
    EXPECT_FALSE(window->SSFrame1()->isVisible());
    for (int i : {14, 15, 16})
        EXPECT_FALSE(window->txBox(i)->isEnabled()) << i;
    window->selectStaff(rowOf(1, "26010101"));
    // Whatever the disabled boxes are made to hold, the save writes none of it.
    window->txBox(14)->setText("HACK");
    window->txBox(15)->setText("x");
    window->txBox(16)->setText("0");
    window->Check1(0)->setChecked(false);
    window->txBox(12)->setText("010-1111-2222");
    window->Command1(1)->click();
    EXPECT_EQ(window->LBL_MSG()->text(), "저장이 완료되었습니다.");
    EXPECT_EQ(column("26010101", "ST_CP"), "010-1111-2222");
    EXPECT_EQ(column("26010101", "ST_ID"), "KIM1");
    EXPECT_EQ(column("26010101", "ST_LVL"), "2");
    EXPECT_EQ(column("26010101", "ST_MENU"), "111100");
    EXPECT_TRUE(PasswordHash::verify("kimpw", column("26010101", "ST_PWD")));
    // Deleting is for level "0" only.
    window->Command1(2)->click();
    EXPECT_EQ(lastMessage().title, "권한오류");
    EXPECT_EQ(column("26010101", "ST_NAME"), "김영업");
}

TEST_F(StaffWindowTest, ASavedMemberKeepsTheOwnDepartmentUntilMoved)
{
    open();
    window->selectStaff(rowOf(1, "26010101"));
    window->grid(0).setCurrent(2, 0);  // 관리부 chosen in the list
    ASSERT_EQ(window->department(), "C502");
    window->txBox(7)->setText("부장");
    window->save();
    EXPECT_EQ(column("26010101", "ST_POST"), "C501");
    // The "..." beside the department moves the member.
    window->pickDepartment = [](QString& code, QString& name) {
        code = "C503";
        name = "구매부";
        return true;
    };
    window->Command2(0)->click();
    EXPECT_EQ(window->txBox(6)->text(), "C503 구매부");
    window->save();
    EXPECT_EQ(column("26010101", "ST_POST"), "C503");
}

// The postal table of a new company is empty: the address is typed, and the look-up only helps.
TEST_F(StaffWindowTest, TheAddressIsTypedStoredAndShownAgain)
{
    open();
    window->selectStaff(rowOf(1, "26010101"));
    window->pickZip = [](QString& zip, QString& address) {
        zip.clear();
        address.clear();
        return false;
    };
    window->Command2(1)->click();  // nothing to pick
    EXPECT_EQ(window->focusWidget(), window->txBox(9));
    typeText(window->txBox(9), QStringLiteral("서울 종로구 종로 1"));
    typeText(window->txBox(10), QStringLiteral("2층"));
    window->save();
    EXPECT_EQ(column("26010101", "ST_ADDR1") + "|" + column("26010101", "ST_ADDR2"), "서울 종로구 종로 1|2층");
    window->selectStaff(rowOf(1, "26010101"));
    EXPECT_EQ(window->txBox(9)->text(), "서울 종로구 종로 1");
}

// The administrator a new company starts with belongs to a department, so the staff list shows
// them; a row of 사원현황 opens its member, one of no department too (the first administrator of
// an older company), and the password typed there is the one stored.
TEST_F(StaffWindowTest, TheFirstAdministratorIsListedAndTheOverviewOpensAnyMember)
{
    run({"INSERT INTO ST (ST_CODE, ST_NAME, ST_LVL) VALUES ('26010103', '최무소속', '5')"});
    open();
    window->grid(0).setCurrent(2, 0);
    ASSERT_EQ(window->department(), "C502");
    EXPECT_NE(rowOf(1, "00000001"), -1) << "the administrator made with the company";

    window->TabOne1()->setCurrentIndex(options::StaffWindow::Overview);
    const hv::Grid& overview = window->grid(2);
    const int codeCol = overview.cols() - 1;
    EXPECT_EQ(overview.colWidth(codeCol), 0) << "the code opens the row but does not show";
    auto overviewRow = [&](const QString& code) {
        for (int r = 1; r < overview.rows(); ++r) {
            if (overview.text(r, codeCol) == code)
                return r;
        }
        return -1;
    };
    struct Case {
        const char* how;
        const char* code;
        const char* name;
        const char* department;  // the one then selected in the list
    } cases[] = {
        {"double-click", "26010103", "최무소속", "C502"},
        {"Enter", "26010101", "김영업", "C501"},
        {"double-click", "00000001", "관리자", "C502"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        window->TabOne1()->setCurrentIndex(options::StaffWindow::Overview);
        const int row = overviewRow(QString::fromLatin1(c.code));
        ASSERT_NE(row, -1);
        if (QByteArray(c.how) == "Enter") {
            window->grid(2).setCurrent(row, 0);
            pressKey(window->FLEX(2), Qt::Key_Return);
        } else {
            emit window->FLEX(2)->cellDoubleClicked(row, 0);
        }
        EXPECT_EQ(window->TabOne1()->currentIndex(), options::StaffWindow::Details);
        EXPECT_EQ(window->curCode(), c.code);
        EXPECT_EQ(window->txBox(0)->text(), c.code);
        EXPECT_EQ(window->txBox(1)->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(window->department(), c.department);
    }
    // The administrator changes the own password.
    window->txBox(15)->setText("newadm");
    window->Command1(1)->click();
    EXPECT_EQ(window->LBL_MSG()->text(), "저장이 완료되었습니다.");
    EXPECT_TRUE(PasswordHash::verify("newadm", column("00000001", "ST_PWD")));
    EXPECT_EQ(column("00000001", "ST_POST"), "C502");
}

TEST_F(StaffWindowTest, RefusedDeletesSaySoAndKeepTheRow)
{
    run({"INSERT INTO mPE (PE_ID, PE_GU) VALUES ('X', '12')",
         "INSERT INTO mPM (PE_ID, ST_CODE) VALUES ('X', '26010101')"});
    open();
    window->selectStaff(rowOf(1, "26010101"));
    window->Command1(2)->click();
    EXPECT_EQ(lastMessage().title, "삭제불가");
    EXPECT_EQ(column("26010101", "ST_NAME"), "김영업");
    EXPECT_NE(window->LBL_MSG()->text(), "저장이 완료되었습니다.");

    window->grid(0).setCurrent(2, 0);
    window->selectStaff(rowOf(1, "26010102"));
    window->Command1(2)->click();
    EXPECT_EQ(window->LBL_MSG()->text(), "저장이 완료되었습니다.");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM ST WHERE ST_CODE = '26010102'"), "0");
    EXPECT_EQ(rowOf(1, "26010102"), -1);
    // Nothing opened: a save is refused as the window has always done.
    window->save();
    EXPECT_EQ(lastMessage().title, "입력오류");
}

TEST_F(StaffWindowTest, ColumnSearchAndTheListTabs)
{
    open();
    window->searchColumn("전화", "555");
    EXPECT_EQ(window->grid(1).rows(), 2);
    window->searchColumn("사원", "' OR '1'='1");
    EXPECT_EQ(window->grid(1).rows(), 1);

    window->TabOne1()->setCurrentIndex(options::StaffWindow::Overview);
    EXPECT_EQ(window->grid(2).rows(), 4);  // ADM and the two
    window->Combo3()->setCurrentIndex(0);
    window->Text1()->setText("영업");
    window->listOverview(true);
    EXPECT_EQ(window->grid(2).rows(), 2);

    window->TabOne1()->setCurrentIndex(options::StaffWindow::Birthdays);
    EXPECT_EQ(window->grid(3).rows(), 4);  // "전체"
    window->Combo1()->setCurrentIndex(2);  // " 2월": lunar 1-1 of 2026 is 17 February
    ASSERT_EQ(window->grid(3).rows(), 2);
    EXPECT_EQ(window->grid(3).text(1, 0), "박관리");
    EXPECT_EQ(window->grid(3).text(1, 1), "2026-02-17");

    if (const QByteArray dir = qgetenv("HV_GRAB_DIR"); !dir.isEmpty()) {
        window->TabOne1()->setCurrentIndex(options::StaffWindow::Details);
        window->selectDepartment(1);
        window->selectStaff(1);
        for (int t = 0; t < 3; ++t) {
            window->TabOne1()->setCurrentIndex(t);
            QApplication::processEvents();
            window->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("staff_%1.png").arg(t)));
        }
    }
}

}  // namespace

namespace {

// The grid style settings, reloaded by the options window's closing, reach the next window that
// FORM_INIT places: every grid of the staff window takes them.
TEST_F(StaffWindowTest, GridStyleReloadedByTheOptionsWindowIsAppliedByFormInit)
{
    run({"UPDATE BAS SET BS_M1 = '11' WHERE BAS_CODE = 'ZZ03'",
         "UPDATE BAS SET BS_M1 = '65280' WHERE BAS_CODE = 'ZZ05'",
         "UPDATE BAS SET BS_M1 = '400' WHERE BAS_CODE = 'ZZ51'"});
    options::ReloadSettings();
    open();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(window->grid(i).fontSize(), 11);
        EXPECT_EQ(window->grid(i).selectionBackColor(), QColor(0, 255, 0));
        EXPECT_EQ(window->grid(i).minRowHeight(), 400);
    }
}

}  // namespace
