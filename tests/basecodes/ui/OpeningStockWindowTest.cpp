// The opening stock window as a user works it: read-only until rows are loaded, a product found
// by its name, rows saved and deleted on their own, the start-year lock and the level on every
// write, and the class page writing its list into the depot it shows, memos included.
#include "basecodes/ui/OpeningStockWindow.h"
#include "basecodes/OpeningCompanyTest.h"
#include "basecodes/OpeningStockEntry.h"

#include "data/Clock.h"
#include "lookup/StockQty.h"
#include "lookup/ui/ProductPicker.h"
#include "platform/Grid.h"
#include "platform/GridModel.h"
#include "platform/ui/GridView.h"
#include "support/DecimalCompare.h"
#include "support/GridTyping.h"
#include "support/KeyInput.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

using basecodes::kKey;
using basecodes::kMemo;
using basecodes::kName;
using basecodes::kPrice;
using basecodes::kQty;

class OpeningStockWindowTest : public OpeningCompanyTest {
protected:
    void SetUpOpening() override
    {
        run({"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('D2', '제2창고', 'A001'), ('C9', '거래처', 'A002')",
             "INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, KIND_CODE) VALUES "
             "('P1', '볼트', 'M8', 'EA', 'B001'), ('P2', '너트', 'M8', 'EA', 'B001'), "
             "('P4', '너트캡', 'M8', 'EA', 'B001'), ('P3', '기계', '', '대', 'B002')"});
    }



    QString rows()
    {
        return company.scalar("SELECT GROUP_CONCAT(R, ';') FROM (SELECT BIV_ID || '|' || BIV_QTY || '|' || "
                              "COALESCE(BIV_MEMO, '') AS R FROM BIV ORDER BY BIV_ID)");
    }

};

TEST_F(OpeningStockWindowTest, ANewCompanyEntersItsOpeningStockByDepot)
{
    basecodes::OpeningStockWindow w;
    EXPECT_EQ(w.LBL_MSG()->text(), "2 개의 자료를 찾았습니다.");
    EXPECT_EQ(w.Combo1()->currentText(), "2024 년");
    EXPECT_EQ(w.Combo1()->itemText(0), "2023 년");
    // Read-only until a depot's rows are loaded, also at level "0".
    EXPECT_FALSE(typeCell(w.IVFLEX(), 0, 1, "x"));
    for (int c = 0; c < 8; ++c)
        EXPECT_FALSE(w.IVFLEX()->colEditable(c)) << c;

    emit w.FLEX()->cellClicked(1, 0);
    EXPECT_EQ(w.depotCode(), "1000");
    EXPECT_EQ(w.Label2()->text(), "우리회사");
    EXPECT_EQ(w.rowsGrid().rows(), 101);
    EXPECT_FALSE(w.IVFLEX()->colEditable(2));

    // A name typed finds the product; a name of several products asks the look-up.
    ASSERT_TRUE(typeCell(w.IVFLEX(), 1, 1, "볼"));
    EXPECT_EQ(w.rowsGrid().text(1, 0), "P1");
    EXPECT_EQ(w.rowsGrid().text(1, 4), "EA");
    EXPECT_EQ(w.rowsGrid().col(), 3);
    int candidates = 0;
    hv::MessageService::setDialogHandler([&](QWidget* d) {
        auto* help = qobject_cast<lookup::ProductPicker*>(d);
        if (!help)
            return 0;
        candidates = help->dataRows();
        help->pickRow(2);
        return 1;
    });
    ASSERT_TRUE(typeCell(w.IVFLEX(), 2, 1, "너트"));
    EXPECT_EQ(candidates, 2);
    EXPECT_FALSE(w.rowsGrid().text(2, 0).isEmpty());
    ASSERT_TRUE(typeCell(w.IVFLEX(), 3, 1, "없는품목"));
    EXPECT_EQ(lastMessage().title, "품목입력오류");

    ASSERT_TRUE(typeCell(w.IVFLEX(), 1, 3, "1,200"));
    ASSERT_TRUE(typeCell(w.IVFLEX(), 1, 5, "3"));
    w.saveRow(1);
    EXPECT_EQ(w.LBL_MSG()->text(), "저장이 완료되었습니다.");
    EXPECT_EQ(w.rowsGrid().text(1, 7), "202410001000P1");
    EXPECT_EQ(lookup::GET_STOCK_QTY("1000", "P1", "IVA_PRCODE"), 1200);

    // Reloaded: the stock amount of the rows.
    pickYear(w.Combo1(), "2024 년");
    EXPECT_EQ(w.Label7()->text(), "3,600");
    EXPECT_EQ(w.LBL_MSG()->text(), "1 개의 자료를 찾았습니다.");
    w.deleteRow(1);
    EXPECT_EQ(lastMessage().text, "볼트를 삭제하시겠습니까?               ");
    EXPECT_EQ(rows(), "");
    EXPECT_EQ(w.rowsGrid().text(1, 0), "");
}

TEST_F(OpeningStockWindowTest, KeysOfTheRowsGridSaveAndDelete)
{
    basecodes::OpeningStockWindow w;
    emit w.FLEX()->cellClicked(1, 0);
    ASSERT_TRUE(typeCell(w.IVFLEX(), 1, 1, "볼트"));
    ASSERT_TRUE(typeCell(w.IVFLEX(), 1, 3, "5"));
    w.rowsGrid().setCurrent(1, 6);
    pressKey(w.IVFLEX(), Qt::Key_Return);
    EXPECT_EQ(rows(), "202410001000P1|5.0|");
    ASSERT_TRUE(typeCell(w.IVFLEX(), 1, 3, "9"));
    w.rowsGrid().setCurrent(1, 2);
    pressKey(w.IVFLEX(), Qt::Key_F4);
    EXPECT_EQ(rows(), "202410001000P1|9.0|");
    w.rowsGrid().setCurrent(1, 0);
    pressKey(w.IVFLEX(), Qt::Key_Delete);
    EXPECT_EQ(lastMessage().title, "삭제확인");
    EXPECT_EQ(rows(), "");
}

// A row typed as a person types it, each value where the cursor stands after Enter: the cursor
// goes from the found product to the quantity, the unit price and the memo, and the memo saves.
TEST_F(OpeningStockWindowTest, EnterMovesOnSoThatEachValueLandsInItsOwnCell)
{
    basecodes::OpeningStockWindow w;
    w.show();
    emit w.FLEX()->cellClicked(1, 0);
    hv::Grid& g = w.rowsGrid();
    typeIntoCell(w.IVFLEX(), 1, basecodes::kName, "볼트");
    for (const char* value : {"5", "3", "선반 A"})
        typeIntoCell(w.IVFLEX(), g.row(), g.col(), QString::fromUtf8(value));
    EXPECT_EQ(company.scalar("SELECT BIV_QTY || '|' || BIV_UP || '|' || BIV_MEMO FROM BIV"), "5.0|3.0|선반 A");
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), basecodes::kName);
    // Enter on a cell not being typed in moves on as well.
    g.setCurrent(1, basecodes::kQty);
    pressKey(w.IVFLEX(), Qt::Key_Return);
    EXPECT_EQ(g.col(), basecodes::kPrice);
    pressKey(w.IVFLEX(), Qt::Key_Return);
    EXPECT_EQ(g.col(), basecodes::kMemo);
}

// After the look-up of a name of several products closes, the grid has the focus again and takes
// what is typed next.
TEST_F(OpeningStockWindowTest, TheGridTakesTypingAgainAfterTheLookUp)
{
    basecodes::OpeningStockWindow w;
    w.show();
    QApplication::processEvents();
    emit w.FLEX()->cellClicked(1, 0);
    hv::MessageService::setDialogHandler(pickFirstAsModal<lookup::ProductPicker>(&w, w.IVFLEX()));
    typeIntoCell(w.IVFLEX(), 1, kName, "너트");
    hv::MessageService::clearDialogHandler();
    hv::Grid& g = w.rowsGrid();
    ASSERT_FALSE(g.text(1, 0).isEmpty());
    ASSERT_EQ(g.col(), kQty);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == w.IVFLEX() || (focus && w.IVFLEX()->isAncestorOf(focus)));
    typeText(focus, "7");
    pressKey(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g.text(1, kQty), "7");
}

// The memo typed into its cell is stored, whether Enter or F4 ends the typing.
TEST_F(OpeningStockWindowTest, TheMemoTypedIsTheMemoStored)
{
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_F4)}) {
        run({"DELETE FROM BIV"});
        basecodes::OpeningStockWindow w;
        w.show();
        emit w.FLEX()->cellClicked(1, 0);
        ASSERT_TRUE(typeCell(w.IVFLEX(), 1, basecodes::kName, "볼트"));
        ASSERT_TRUE(typeCell(w.IVFLEX(), 1, basecodes::kQty, "5"));
        typeIntoCell(w.IVFLEX(), 1, basecodes::kMemo, "선반 B", key);
        EXPECT_EQ(rows(), "202410001000P1|5.0|선반 B") << key;
        EXPECT_EQ(w.rowsGrid().text(1, basecodes::kMemo), "선반 B") << key;
        EXPECT_EQ(w.rowsGrid().text(1, basecodes::kKey), "202410001000P1") << key;
    }
}

TEST_F(OpeningStockWindowTest, TheStartYearLockHoldsOnEveryWrite)
{
    run({"INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_SAUP, BIV_HACT, PR_CODE, PR_NAME, BIV_QTY, BIV_UP) VALUES "
         "('202310001000P1', '2023', '1000', '1000', 'P1', '볼트', 5, 1),"
         "('202410001000P1', '2024', '1000', '1000', 'P1', '볼트', 9, 1)"});
    const QString before = rows();
    basecodes::OpeningStockWindow w;
    emit w.FLEX()->cellClicked(1, 0);  // the year box holds 2024: not the start year
    EXPECT_EQ(lastMessage().title, "수기이월 불가");
    EXPECT_TRUE(lastMessage().text.endsWith("정보화시작 이월년도는 [2023]년입니다."));
    EXPECT_FALSE(w.IVFLEX()->colEditable(3));
    // F4 and Delete in the locked year.
    w.rowsGrid().setText(1, 3, "77");
    hv::MessageService::clearShown();
    w.saveRow(1);
    EXPECT_EQ(lastMessage().title, "수기이월 불가");
    hv::MessageService::clearShown();
    w.deleteRow(1);
    EXPECT_EQ(lastMessage().title, "수기이월 불가");
    // A start year typed after loading: the rows grid still writes the year it shows.
    w.Combo1()->setEditText("2023 년");
    hv::MessageService::clearShown();
    w.saveRow(1);
    EXPECT_EQ(lastMessage().title, "수기이월 불가");
    // "적용" on the class page with a year typed after "보기".
    w.Combo2()->setEditText("2023 년");
    w.showClass();
    EXPECT_TRUE(w.Command2()->isEnabled());
    w.Combo2()->setEditText("2024 년");
    ASSERT_TRUE(typeCell(w.PRLIST(), 1, 3, "4"));
    hv::MessageService::clearShown();
    w.Command2()->click();
    EXPECT_EQ(lastMessage().title, "수기이월 불가");
    EXPECT_EQ(rows(), before);
}

TEST_F(OpeningStockWindowTest, SavingNeedsLevelZero)
{
    session->gWorkLevel = QStringLiteral("2");
    basecodes::OpeningStockWindow w;
    emit w.FLEX()->cellClicked(1, 0);
    EXPECT_FALSE(w.IVFLEX()->colEditable(1));
    EXPECT_FALSE(w.PRLIST()->colEditable(3));
    EXPECT_TRUE(w.IVFLEX()->toolTip().startsWith("[레벨 0]만 기초작업이 가능합니다."));
    w.rowsGrid().setText(1, 0, "P1");
    w.rowsGrid().setText(1, 3, "5");
    w.saveRow(1);
    EXPECT_EQ(lastMessage().text, "기초관리부분은 [레벨 0]만 작업가능합니다. 권한을 변경바랍니다.            ");
    w.deleteRow(1);
    EXPECT_EQ(lastMessage().title, "권한오류");
    EXPECT_EQ(rows(), "");
}

TEST_F(OpeningStockWindowTest, TheClassPageWritesItsListIntoTheDepotShownWithItsMemos)
{
    run({"INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_SAUP, BIV_HACT, PR_CODE, PR_NAME, BIV_QTY, BIV_UP, BIV_MEMO) VALUES "
         "('202410001000P2', '2024', '1000', '1000', 'P2', '너트', 5, 1, '선반 A')"});
    basecodes::OpeningStockWindow w;
    w.showClass();
    EXPECT_EQ(lastMessage().title, "하치장선택");
    emit w.FLEX()->cellClicked(1, 0);
    w.Combo3()->setCurrentIndex(0);  // B001
    w.showClass();
    ASSERT_EQ(w.listGrid().rows(), 4);
    EXPECT_EQ(w.listGrid().text(1, 1), "너트");
    EXPECT_EQ(w.listGrid().text(1, 6), "선반 A");
    EXPECT_FALSE(typeCell(w.PRLIST(), 1, 6, "x"));
    ASSERT_TRUE(typeCell(w.PRLIST(), 1, 3, "8"));
    ASSERT_TRUE(typeCell(w.PRLIST(), 3, 3, "2,500"));  // 볼트
    ASSERT_TRUE(typeCell(w.PRLIST(), 3, 5, "1.5"));
    // Another depot picked meanwhile: the list still goes to the depot it shows.
    emit w.FLEX()->cellClicked(2, 0);
    EXPECT_EQ(w.depotCode(), "D2");
    w.Command2()->click();
    EXPECT_EQ(w.LBL_MSG()->text(), "저장이 완료되었습니다.");
    EXPECT_EQ(rows(), "202410001000P1|2500.0|;202410001000P2|8.0|선반 A");
    // A class picked empties the list.
    w.Combo3()->setCurrentIndex(1);
    EXPECT_EQ(w.listGrid().rows(), 1);
}

}  // namespace
