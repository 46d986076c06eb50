// The product ledger window: the hand-over of its first activation, the depot it counts, the
// voucher a double-click opens, the print and a failed read.
#include "stock/ui/ProductLedgerWindow.h"

#include "platform/Grid.h"
#include "platform/ui/MessageService.h"
#include "preview/ui/ReportHandOver.h"
#include "stockmoves/ui/StockMoveWindow.h"
#include "support/KeyInput.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"
#include "vouchers/ui/TradeVoucherWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using stock::LedgerCol::DATE;
using stock::LedgerCol::STOCK;

class ProductLedgerWindowTest : public ::testing::Test {
protected:
    // Every case starts from the same book: opening stock of 10 in D1 and 3 in D12 for 2026, plus
    // four movements of P1. D1 and D12 share a prefix, which the ledger must not merge.
    void SetUp() override
    {
        EnsureTestApplication();
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearShown();
        // The fixed clock makes "this month up to today" run from 2026-03-01 to 03-20.
        session->clockFixedAt = QDateTime(QDate(2026, 3, 20), QTime(10, 0));
        ASSERT_TRUE(db.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CK) VALUES "
                            "('D1', '본사창고', 'A001', '1'), ('D12', '둘째창고', 'A001', '1')"));
        ASSERT_TRUE(db.exec("INSERT INTO PR (PR_CODE, PR_NAME, PR_CK) VALUES ('P1', '사과', '1')"));
        ASSERT_TRUE(db.exec("INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_HACT, PR_CODE, BIV_QTY) VALUES "
                            "('O1', '2026', 'D1', 'P1', 10), ('O2', '2026', 'D12', 'P1', 3)"));
        // On 02-02, 2 go out of D1 (kind 13). On 03-02, 1 goes out of D1 (kind 13, R). On 03-04, 4
        // come into D12 (kind 81). On 03-06, 5 come into D1 (kind 33).
        move("2026020213", "D1", 0, 2, "J");
        move("2026030213", "D1", 0, 1, "R");
        move("2026030481", "D12", 4, 0, "I");
        move("2026030633", "D1", 5, 0, "J");
    }

    // Resets every hook a test may set, so no opener, preview or dialog handler carries over into
    // the next test.
    void TearDown() override
    {
        stock::ProductLedgerWindow::setVoucherOpener(nullptr);
        preview::setPreviewShower(nullptr);
        hv::MessageService::clearDialogHandler();
        hv::MessageService::clearResponder();
    }

    // A movement of P1 whose voucher id begins with the date and kind given ("YYYYMMDDkk").
    void move(const QString& dateKind, const QString& depot, int in, int out, const QString& jr)
    {
        // Characters 0-7 give the date and 8-9 the kind (IV_GU). The voucher id is dateKind
        // followed by 0001ADM.
        const QString date = dateKind.left(4) + '-' + dateKind.mid(4, 2) + '-' + dateKind.mid(6, 2);
        ASSERT_TRUE(db.exec("INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_GU, IV_JR, IV_DATE, IV_PRCODE, IV_INQTY, "
                            "IV_OTQTY) VALUES (?, 1, ?, ?, ?, ?, 'P1', ?, ?)",
                            {dateKind + "0001ADM", depot, dateKind.mid(8, 2), jr, date, in, out}))
            << db.lastError().toStdString();
    }

    static void activate(stock::ProductLedgerWindow& w)
    {
        w.show();
        QApplication::processEvents();
        w.firstActivation();
    }

    // Column 0 and column 8 of every row under the caption row.
    static QStringList rows(const stock::ProductLedgerWindow& w)
    {
        QStringList out;
        for (int r = 1; r < w.grid().rows(); ++r)
            out << w.grid().text(r, DATE) + '|' + w.grid().text(r, STOCK);
        return out;
    }

    TestCompany db;
};

TEST_F(ProductLedgerWindowTest, FirstActivationAppliesTheHandOverAndLists)
{
    // Traced: D1 from 03-01 brings forward 10 - 2 = 8, then 7 after the return and 12 after the
    // receipt, a month change of 4. D12 alone has 3, then 7. All depots from 03-03 bring forward
    // 13 - 2 - 1 = 10, then 14. All depots from 03-01 bring forward 11, ending at 19 with a month
    // change of -1 + 4 + 5 = 8. A blank start falls back to the first of the end's month.
    const struct {
        const char* name;
        const char* product;
        const char* depot;
        const char* end;
        const char* start;
        const char* from;
        const char* to;
        const char* combo;
        QStringList rows;
    } cases[] = {
        {"a depot and the end date", "P1", "D1 본사창고", "2026-03-31", " ", "2026-03-01", "2026-03-31", "D1 본사창고",
         {"[이월]|8", "2026-03-02|7", "2026-03-06|12", "[월계]|4", "[누계]|12"}},
        {"a depot code alone, read whole", "P1", "D12", "2026-03-31", "2026-03-04", "2026-03-04", "2026-03-31",
         "D12 둘째창고", {"[이월]|3", "2026-03-04|7", "[월계]|4", "[누계]|7"}},
        // A depot the combo lacks: all depots, for the movements and the quantity brought forward alike.
        {"an unknown depot", "P1", "D9 없는창고", "2026-03-05", "2026-03-03", "2026-03-03", "2026-03-05", "전체보기",
         {"[이월]|10", "2026-03-04|14", "[월계]|4", "[누계]|14"}},
        {"no dates: this month up to today", "P1", "", "", "", "2026-03-01", "2026-03-20", "전체보기",
         {"[이월]|11", "2026-03-02|10", "2026-03-04|14", "2026-03-06|19", "[월계]|8", "[누계]|19"}},
        {"no product: nothing", "", "D1", "2026-01-31", "", "2026-03-20", "2026-03-20", "전체보기", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stock::ProductLedgerWindow w;
        w.rPRCODE = QString::fromLatin1(c.product);
        w.rCTCODE = QString::fromUtf8(c.depot);
        w.rEDCODE = QString::fromLatin1(c.end);
        w.rEDCODE1 = QString::fromLatin1(c.start);
        activate(w);
        EXPECT_EQ(w.RDATE(0)->date().toString(Qt::ISODate), QString::fromLatin1(c.from));
        EXPECT_EQ(w.RDATE(1)->date().toString(Qt::ISODate), QString::fromLatin1(c.to));
        EXPECT_EQ(w.Combo1()->currentText(), QString::fromUtf8(c.combo));
        EXPECT_EQ(w.txBox()->text(), QString::fromLatin1(c.product));
        EXPECT_EQ(rows(w), c.rows);

        // Later activations leave the window as it is.
        const QStringList before = rows(w);
        // A second activation with another product must change neither the box nor the rows.
        w.rPRCODE = QStringLiteral("P2");
        w.firstActivation();
        EXPECT_EQ(w.txBox()->text(), QString::fromLatin1(c.product));
        EXPECT_EQ(rows(w), before);
        w.close();
    }
}

TEST_F(ProductLedgerWindowTest, ProductSearchFillsTheBoxAndLists)
{
    stock::ProductLedgerWindow w;
    activate(w);
    EXPECT_EQ(w.grid().rows(), 1);  // opened without a product: nothing listed
    EXPECT_EQ(w.RDATE(0)->date(), QDate(2026, 3, 20));
    w.RDATE(0)->setDate(QDate(2026, 3, 1));
    w.txBox()->setText(QStringLiteral("사과"));
    pressKey(w.txBox(), Qt::Key_Return);
    EXPECT_EQ(w.txBox()->text(), QStringLiteral("P1 사과"));
    EXPECT_EQ(rows(w), (QStringList{"[이월]|11", "2026-03-02|10", "2026-03-04|14", "2026-03-06|19", "[월계]|8",
                                    "[누계]|19"}));
}

TEST_F(ProductLedgerWindowTest, DoubleClickOpensTheVoucherOfTheRow)
{
    stock::ProductLedgerWindow w;
    w.rPRCODE = QStringLiteral("P1");
    activate(w);
    // The rows are caption, brought forward, the three March movements, month total and running
    // total.
    ASSERT_EQ(w.grid().rows(), 7);
    QStringList opened;
    stock::ProductLedgerWindow::setVoucherOpener([&](const stock::DrillTarget& t, QWidget*) {
        opened << QStringList{t.caption, t.peGu, t.peJr, t.peId}.join('|');
    });
    for (int r = 0; r < w.grid().rows(); ++r)
        w.drillDown(r);  // caption, opening, month and cumulative rows and production open nothing
    // Kind 13 with R opens a sales voucher captioned as a return; kind 81 opens a depot transfer
    // with an empty jr. The voucher id is handed whole.
    EXPECT_EQ(opened, (QStringList{"매출명세서 ( 반품 ) |13|R|2026030213" "0001ADM",
                                   "하치장이동 관리|81||2026030481" "0001ADM"}));

    // The windows themselves, modal, with what they are handed.
    stock::ProductLedgerWindow::setVoucherOpener(nullptr);
    QStringList shown;
    // With no opener set, drillDown opens the real windows modally through MessageService. The
    // handler records each window's class and fields, then returns 0.
    hv::MessageService::setDialogHandler([&](QWidget* dialog) {
        if (auto* v = qobject_cast<vouchers::TradeVoucherWindow*>(dialog))
            shown << QStringList{"FrmPE", v->windowTitle(), v->rPEGU, v->rPEJR, v->kPEID}.join('|');
        else if (auto* m = qobject_cast<stockmoves::StockMoveWindow*>(dialog))
            shown << QStringList{"FrmMvUnit", m->windowTitle(), m->rPEGU, m->kPEID}.join('|');
        return 0;
    });
    // Row 1 is the brought-forward row and opens nothing; row 2 is the return and row 3 the
    // transfer.
    w.drillDown(1);
    w.drillDown(2);
    w.drillDown(3);
    EXPECT_EQ(shown, (QStringList{"FrmPE|매출명세서 ( 반품 ) |13|R|2026030213" "0001ADM",
                                  "FrmMvUnit|하치장이동 관리|81|2026030481" "0001ADM"}));
}

TEST_F(ProductLedgerWindowTest, PrintHandsTheGridAndItsHeaderToThePreview)
{
    stock::ProductLedgerWindow w;
    w.rPRCODE = QStringLiteral("P1");
    w.rCTCODE = QStringLiteral("D1");
    activate(w);
    QStringList head;
    int rowsPrinted = 0;
    // printLedger hands the header lines and the grid itself to the preview shower, which records
    // them.
    preview::setPreviewShower([&](const QStringList& h, const hv::Grid& g) {
        head = h;
        rowsPrinted = g.rows();
    });
    w.printLedger();
    // The header holds the title, report id, period (today's month so far, since no dates were
    // handed), the depot as the combo names it with the product, and the program id.
    EXPECT_EQ(head, (QStringList{"품목별 원장", "REP_PR_01", "(기간 : 2026-03-01 ~ 2026-03-20) ",
                                 "하치장 : D1 본사창고   품명 : P1", "PGID : PREVIEW_11"}));
    EXPECT_EQ(rowsPrinted, w.grid().rows());
}

TEST_F(ProductLedgerWindowTest, AFailedReadIsShownAndLeavesTheCaptionRow)
{
    stock::ProductLedgerWindow w;
    activate(w);
    w.txBox()->setText(QStringLiteral("P1"));
    // Renaming IV makes the ledger read fail after activation has already listed. Clearing the
    // shown messages first means only listLedger's message is counted.
    ASSERT_TRUE(db.exec("ALTER TABLE IV RENAME TO IV_GONE"));
    hv::MessageService::clearShown();
    w.listLedger();
    EXPECT_EQ(w.grid().rows(), 1);
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown()[0].icon, hv::MsgIcon::Critical);
    EXPECT_FALSE(hv::MessageService::shown()[0].text.isEmpty());
}

}  // namespace
