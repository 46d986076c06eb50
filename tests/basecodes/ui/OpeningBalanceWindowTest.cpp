// The opening balance window as a user works it: an account picks the person and linked rows it
// needs, a save lists the row with the class totals, hidden boxes save nothing, the bulk grids
// write each edited row by its own key, and the start-year lock and the level hold on every
// button and grid edit.
#include "basecodes/ui/OpeningBalanceWindow.h"
#include "basecodes/OpeningCompanyTest.h"

#include "common/Balances.h"
#include "data/Clock.h"
#include "lookup/ui/AccountPicker.h"
#include "lookup/ui/CustomerPicker.h"
#include "platform/Grid.h"
#include "platform/GridModel.h"
#include "platform/ui/GridView.h"
#include "support/TestSession.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class OpeningBalanceWindowTest : public OpeningCompanyTest {
protected:
    void SetUpOpening() override
    {
        run({"INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('0001', '가나상사'), ('0002', '다라상회')"});
    }



    static int rowOf(const hv::Grid& g, const QString& code)
    {
        for (int r = 1; r < g.rows(); ++r)
            if (g.text(r, 0) == code)
                return r;
        return -1;
    }

};

TEST_F(OpeningBalanceWindowTest, ANewCompanyEntersItsOpeningBalancesRowByRow)
{
    basecodes::OpeningBalanceWindow w;
    EXPECT_EQ(w.Combo1()->currentText(), "2024 년");
    EXPECT_EQ(w.Combo1()->count(), 7);
    EXPECT_EQ(w.Combo1()->itemText(0), "2019 년");

    w.txBox(0)->setText("11105001");
    w.La_Bas(0)->setText("내수");
    EXPECT_EQ(w.Label2(1)->text(), "거 래 처");
    EXPECT_FALSE(w.txBox(1)->isHidden());
    EXPECT_TRUE(w.txBox(2)->isHidden());
    w.txBox(4)->setText("1,500");
    w.Command1(1)->click();
    EXPECT_EQ(lastMessage().text, "거 래 처 은 필수입력입니다.               ");
    w.txBox(1)->setText("0001");
    w.La_Bas(1)->setText("가나상사");
    w.Command1(1)->click();
    EXPECT_EQ(company.scalar("SELECT BF_KEY || '|' || BF_AMT || '|' || BF_CUSTNAME FROM BF"),
              "2024111050010001|1500.0|가나상사");
    EXPECT_EQ(CT_BALANCE_AT("2024-12-31", "0001", "13"), "1500");

    // A liability and a capital row; the list shows the head accounts' names and the totals.
    w.txBox(0)->setText("31101000");
    w.txBox(4)->setText("20000");
    w.Command1(1)->click();
    w.txBox(0)->setText("21101001");
    w.txBox(1)->setText("0002");
    w.txBox(4)->setText("700");
    w.Command1(1)->click();
    ASSERT_EQ(w.grid().rows(), 4);
    EXPECT_EQ(w.grid().text(1, 1), "외상매출금");
    EXPECT_EQ(w.Label5(0)->text(), "1,500");
    EXPECT_EQ(w.Label5(1)->text(), "700");
    EXPECT_EQ(w.Label5(2)->text(), "20,000");
    EXPECT_EQ(w.LBL_MSG()->text(), "3 개의 자료를 찾았습니다.");

    // A row clicked is loaded; changing it replaces it.
    emit w.FLEX()->cellClicked(1, 0);
    EXPECT_EQ(w.selectedKey, "2024111050010001");
    EXPECT_EQ(w.txBox(1)->text(), "0001");
    EXPECT_EQ(w.Label5(3)->text(), "1,500");
    w.txBox(4)->setText("1,800");
    w.Command1(1)->click();
    EXPECT_EQ(company.scalar("SELECT COUNT(*) || '|' || SUM(BF_AMT) FROM BF WHERE BF_FNKEY = '11105001'"), "1|1800.0");
}

TEST_F(OpeningBalanceWindowTest, TheLookUpsFillTheBoxesTheyServe)
{
    basecodes::OpeningBalanceWindow w;
    QString picked;
    hv::MessageService::setDialogHandler([&](QWidget* d) {
        if (auto* fn = qobject_cast<lookup::AccountPicker*>(d)) {
            fn->text1()->setText("내수");
            fn->search();
            fn->pickRow(1);
            picked = fn->fnCode;
        } else if (auto* ct = qobject_cast<lookup::CustomerPicker*>(d)) {
            ct->text1()->setText("다라");
            ct->search();
            ct->pickRow(1);
        }
        return 1;
    });
    w.Command2(0)->click();
    EXPECT_EQ(picked, "11105001");
    EXPECT_EQ(w.txBox(0)->text(), "11105001");
    EXPECT_EQ(w.La_Bas(0)->text(), "내수");
    EXPECT_EQ(w.Label2(1)->text(), "거 래 처");
    w.Command2(1)->click();
    EXPECT_EQ(w.txBox(1)->text(), "0002");
    EXPECT_EQ(w.La_Bas(1)->text(), "다라상회");
}

TEST_F(OpeningBalanceWindowTest, TextLeftInAHiddenBoxIsNotSaved)
{
    basecodes::OpeningBalanceWindow w;
    w.txBox(0)->setText("11103001");  // 보통예금: a bank account
    EXPECT_EQ(w.Label2(2)->text(), "계좌관리");
    w.txBox(2)->setText("B01");
    w.txBox(0)->setText("11101000");  // 현금: neither person nor linked code
    EXPECT_TRUE(w.txBox(2)->isHidden());
    EXPECT_EQ(w.txBox(2)->text(), "B01");
    w.txBox(4)->setText("300");
    w.Command1(1)->click();
    EXPECT_EQ(company.scalar("SELECT BF_KEY || '|' || BF_MA FROM BF"), "202411101000|");
}

TEST_F(OpeningBalanceWindowTest, TheStartYearLockHoldsForPickedAndTypedYearsAndTheBulkGrids)
{
    run({"INSERT INTO BF (BF_YYYY, BF_FNKEY, BF_FNNAME, BF_GUBUN, BF_AMT, BF_CUSTCODE, BF_MA, BF_KEY, BF_FN1) VALUES "
         "('2023', '11101000', '현금', 'D', 50, '', '', '202311101000', '111010')"});
    basecodes::OpeningBalanceWindow w;
    // Picking another year shows the start year and locks the buttons.
    pickYear(w.Combo1(), "2024 년");
    EXPECT_EQ(lastMessage().title, "수기이월 불가");
    EXPECT_TRUE(lastMessage().text.endsWith("정보화시작 이월년도는 [2023]년입니다."));
    EXPECT_FALSE(w.Command1(1)->isEnabled());
    EXPECT_FALSE(w.Command3(0)->isEnabled());
    pickYear(w.Combo1(), "2023 년");
    EXPECT_TRUE(w.Command1(1)->isEnabled());

    // A year typed after the pick is refused at the save.
    w.Combo1()->setEditText("2024 년");
    w.txBox(0)->setText("11101000");
    w.txBox(4)->setText("10");
    hv::MessageService::clearShown();
    w.save();
    EXPECT_EQ(lastMessage().title, "수기이월 불가");

    // The bulk grid loaded for 2024 writes nothing, and shows what the table holds.
    w.refreshBulk(0);
    const int row = rowOf(w.bulkGrid(0), "0001");
    ASSERT_GT(row, 0);
    hv::MessageService::clearShown();
    ASSERT_TRUE(typeCell(w.iwflex(0), row, 2, "900"));
    EXPECT_EQ(lastMessage().title, "수기이월 불가");
    EXPECT_EQ(w.bulkGrid(0).text(row, 2), "");
    w.applyBulk(0);
    EXPECT_EQ(lastMessage().title, "수기이월 불가");
    EXPECT_EQ(company.scalar("SELECT GROUP_CONCAT(BF_KEY) FROM BF"), "202311101000");

    // Editing other columns is refused.
    EXPECT_FALSE(w.iwflex(0)->gridModel()->setData(w.iwflex(0)->gridModel()->index(row, 1), "x"));
}

TEST_F(OpeningBalanceWindowTest, TheBulkGridWritesEachRowByItsOwnKey)
{
    basecodes::OpeningBalanceWindow w;
    w.Combo1()->setEditText("2024 년");
    w.refreshBulk(0);
    const int row = rowOf(w.bulkGrid(0), "0001");
    ASSERT_GT(row, 0);
    ASSERT_TRUE(typeCell(w.iwflex(0), row, 2, "2,000"));
    EXPECT_EQ(w.LBL_MSG()->text(), "저장이 완료되었습니다.");
    EXPECT_EQ(w.bulkGrid(0).text(row, 3), "2024111050010001");
    EXPECT_EQ(CT_BALANCE_AT("2024-12-31", "0001", "13"), "2000");
    // The year box changed after loading: the grid still writes the row it shows.
    w.Combo1()->setEditText("2025 년");
    ASSERT_TRUE(typeCell(w.iwflex(0), row, 2, "2500"));
    EXPECT_EQ(company.scalar("SELECT GROUP_CONCAT(BF_KEY || '=' || BF_AMT) FROM BF"), "2024111050010001=2500.0");
    // A row deleted meanwhile is reported and not written again.
    run({"DELETE FROM BF"});
    ASSERT_TRUE(typeCell(w.iwflex(0), row, 2, "10"));
    EXPECT_TRUE(w.LBL_MSG()->text().startsWith("저장이 실패하였습니다.\n MSG: 선택된 자료를을 찾을수 없습니다. [0001 가나상사]"))
        << w.LBL_MSG()->text().toStdString();
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM BF"), "0");

    // "적용" replaces the account's year with the grid's non-zero rows, after the question.
    w.Combo1()->setEditText("2024 년");
    w.refreshBulk(1);
    EXPECT_EQ(w.bulkGrid(0).rows(), 1);
    const int payable = rowOf(w.bulkGrid(1), "0002");
    w.bulkGrid(1).setText(payable, 2, "450");
    w.applyBulk(1);
    EXPECT_EQ(hv::MessageService::shown().at(hv::MessageService::shown().size() - 1).title, "확인");
    EXPECT_EQ(company.scalar("SELECT BF_KEY || '|' || BF_AMT || '|' || BF_GUBUN FROM BF"), "2024211010010002|450.0|C");
    EXPECT_EQ(w.bulkGrid(1).text(payable, 3), "2024211010010002");
    EXPECT_EQ(w.grid().rows(), 2);  // the list was reloaded
}

// A bulk tab shows what the table holds each time it is shown, without "새로고침".
TEST_F(OpeningBalanceWindowTest, ABulkTabShowsTheStoredBalancesEachTimeItIsShown)
{
    run({"INSERT INTO BF (BF_YYYY, BF_FNKEY, BF_FNNAME, BF_GUBUN, BF_AMT, BF_CUSTCODE, BF_MA, BF_KEY, BF_FN1) VALUES "
         "('2024', '11105001', '내수', 'D', 3000, '0001', '', '2024111050010001', '111050')"});
    basecodes::OpeningBalanceWindow w;
    w.TabOne1()->setCurrentIndex(1);
    const int row = rowOf(w.bulkGrid(0), "0001");
    ASSERT_GT(row, 0);
    EXPECT_EQ(w.bulkGrid(0).text(row, 3), "2024111050010001");
    EXPECT_EQ(w.bulkGrid(0).rowData(row).toString(), "3000");
    // Changed meanwhile (the entry tab, another user): shown again, the tab shows the change.
    run({"UPDATE BF SET BF_AMT = 4500"});
    w.TabOne1()->setCurrentIndex(2);
    EXPECT_EQ(w.bulkGrid(0).rows(), 1);
    w.TabOne1()->setCurrentIndex(1);
    EXPECT_EQ(w.bulkGrid(0).rowData(row).toString(), "4500");
}

TEST_F(OpeningBalanceWindowTest, AUserOfAnotherLevelBrowsesButChangesNothing)
{
    run({"INSERT INTO BF (BF_YYYY, BF_FNKEY, BF_FNNAME, BF_GUBUN, BF_AMT, BF_CUSTCODE, BF_MA, BF_KEY, BF_FN1) VALUES "
         "('2024', '11101000', '현금', 'D', 50, '', '', '202411101000', '111010')"});
    session->gWorkLevel = QStringLiteral("3");
    basecodes::OpeningBalanceWindow w;
    ASSERT_EQ(w.grid().rows(), 2);
    emit w.FLEX()->cellClicked(1, 0);
    EXPECT_EQ(w.selectedKey, "202411101000");
    for (int b : {0, 1, 2}) {
        hv::MessageService::clearShown();
        w.Command1(b)->click();
        EXPECT_EQ(lastMessage().text, "기초관리부분은 [레벨 0]만 작업가능합니다. 권한을 변경바랍니다.            ") << b;
    }
    w.Command3(1)->click();
    EXPECT_EQ(lastMessage().title, "권한오류");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM BF"), "1");
}

}  // namespace
