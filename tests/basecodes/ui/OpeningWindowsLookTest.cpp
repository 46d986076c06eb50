// Both opening windows laid out with realistic rows at a usual size: the lists, entry fields and
// grids get room to be read. With HV_GRAB_DIR set the windows are also saved as pictures there.
#include "basecodes/ui/OpeningBalanceWindow.h"
#include "basecodes/ui/OpeningStockWindow.h"
#include "basecodes/OpeningCompanyTest.h"

#include "data/Clock.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>

namespace {

class OpeningWindowsLookTest : public OpeningCompanyTest {
protected:
    void SetUpOpening() override
    {
        // Seeds two trading customers and a 'D2' code under another group, three products, four
        // opening balances and two opening stock rows. Each BF_KEY is the year, the account code
        // and the customer code run together, e.g. '2024' + '11105001' + '0001'.
        run({"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('0001', '가나상사', 'A002'), ('0002', '다라상회', 'A002'),"
             "('D2', '제2창고', 'A001')",
             "INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, KIND_CODE) VALUES "
             "('P1', '볼트', 'M8x30', 'EA', 'B001'), ('P2', '너트', 'M8', 'EA', 'B001'), ('P3', '와셔', '8mm', 'EA', 'B001')",
             "INSERT INTO BF (BF_YYYY, BF_FNKEY, BF_FNNAME, BF_GUBUN, BF_AMT, BF_SA, BF_CUSTCODE, BF_CUSTNAME, BF_MA, BF_KEY, BF_FN1) VALUES "
             "('2024', '11101000', '현금', 'D', 3500000, '', '', '', '', '202411101000', '111010'),"
             "('2024', '11105001', '내수', 'D', 1250000, '', '0001', '가나상사', '', '2024111050010001', '111050'),"
             "('2024', '21101001', '원재료및상품', 'C', 830000, '', '0002', '다라상회', '', '2024211010010002', '211010'),"
             "('2024', '31101000', '자본금', 'C', 50000000, '', '', '', '', '202431101000', '311010')",
             "INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_SAUP, BIV_HACT, PR_CODE, PR_NAME, PR_STD, BIV_QTY, BIV_UP, BIV_UNT, BIV_MEMO) VALUES "
             "('202410001000P1', '2024', '1000', '1000', 'P1', '볼트', 'M8x30', 1200, 35, 'EA', '선반 A'),"
             "('202410001000P2', '2024', '1000', '1000', 'P2', '너트', 'M8', 800, 12, 'EA', '')"});
    }

    // Saves only when HV_GRAB_DIR is non-empty. The result of save is not checked, so a picture
    // that cannot be written never fails a test.
    static void grab(QWidget& w, const char* name)
    {
        const QString dir = qEnvironmentVariable("HV_GRAB_DIR");
        if (!dir.isEmpty())
            w.grab().save(QDir(dir).filePath(QString::fromLatin1(name)));
    }

};

TEST_F(OpeningWindowsLookTest, OpeningBalanceWindowShowsListTotalsAndEntry)
{
    basecodes::OpeningBalanceWindow w;
    // The size is set before show, so the widths and heights checked below are measured at
    // 1200x700.
    w.resize(1200, 700);
    w.show();
    // Sends the grid's click signal directly, with no mouse event, so the window reacts to row 2
    // as to a click before the entry field is measured.
    emit w.FLEX()->cellClicked(2, 0);
    EXPECT_GE(w.FLEX()->width(), 400);
    EXPECT_GE(w.txBox(3)->width(), 200);
    grab(w, "frm_bf.png");
    w.TabOne1()->setCurrentIndex(1);
    // The second tab's grid is filled by this call, not by the tab change, so its height is
    // checked only after it.
    w.refreshBulk(0);
    EXPECT_GE(w.iwflex(0)->height(), 300);
    grab(w, "frm_bf_bulk.png");
}

TEST_F(OpeningWindowsLookTest, OpeningStockWindowShowsDepotsRowsAndClassPage)
{
    basecodes::OpeningStockWindow w;
    w.resize(1200, 700);
    w.show();
    // Sends the click signal for row 1 of the list before the stock grid's width is checked.
    emit w.FLEX()->cellClicked(1, 0);
    EXPECT_GE(w.IVFLEX()->width(), 500);
    grab(w, "frm_biv.png");
    w.TabOne1()->setCurrentIndex(1);
    // Called after the tab change so the product list has its content when its height is read.
    w.showClass();
    EXPECT_GE(w.PRLIST()->height(), 300);
    grab(w, "frm_biv_class.png");
}

}  // namespace
