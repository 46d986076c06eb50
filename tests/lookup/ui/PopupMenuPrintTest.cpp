/*
 * Tests drive the shared popup menu object's print entries and check either the report each hands
 * to the showReport hook or the message shown in its place. The fixture seeds customers (CT),
 * products (PR) and contract prices (CTP), sets the session's company name, clears the shared
 * print ids and resets every window-opener hook. Only showReport is then set, and it collects
 * reports into `shown`. Reports are judged by layout, title, labels looked up by section and the
 * rows of their data source. Messages are judged through the MessageService record. TearDown puts
 * the company name back and empties the hooks, because MNU_POP and windowOpeners outlive each
 * test.
 */
#include "lookup/ui/PopupMenus.h"
#include "lookup/ui/WindowOpeners.h"
#include "lookup/PopupMenuPrints.h"

#include "platform/Grid.h"
#include "platform/ui/MessageService.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

// The rows of a report's data source, fields joined by "|".
QStringList dataRows(lookup::MnuPopReport& r, const QStringList& fields)
{
    QStringList out;
    // MoveFirst rewinds before the walk, so wherever the report or an earlier call left the cursor
    // does not change the result.
    for (r.data.MoveFirst(); !r.data.eof(); r.data.MoveNext()) {
        QStringList cells;
        for (const QString& f : fields)
            cells << r.data.text(f);
        // An empty field still yields a cell, so a row such as "P2|공책|A4|500|면세|" ends with a bare
        // bar.
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

class MnuPopPrintTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        // Kept so TearDown can restore it; the reports print this name, and the first test reads
        // it back from the lblRctname label.
        savedComName = session->gComName;
        session->gComName = QStringLiteral("우리회사");
        // Customers span groups A002 and A003, and products span kinds B001 and B002. Contract K4
        // carries grade '77', which the contract report leaves out. Product P3 has tax '9', kind
        // 'J' and an empty spec.
        run({
            "INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_NO, CT_CEO, CT_ADDR1, CT_WEB) VALUES "
            "('2001','나라상사','A002','123-45-67890','김대표','서울 중구','www.nara.kr'), "
            "('2002','가나상사','A002','','','',''), ('3001','다우물산','A003','','','','')",
            "INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE, PR_STD, PR_OP0, PR_OP1, PR_OP2, PR_TAX, PR_GU) VALUES "
            "('P1','볼펜','B001','0.5mm',100,90,80,'0','S'), ('P2','공책','B001','A4',500,450,400,'1','Q'), "
            "('P3','잉크','B002','',10,9,8,'9','J')",
            "INSERT INTO CTP (CT_CODE, CTP_ID, CTP_PRCODE, CTP_GU, CTP_UP, CTP_BEGIN, CTP_END) VALUES "
            "('2001','K1','P2','1',430,'2024-01-01','2024-12-31'), ('2002','K2','P1','0',95,'2024-02-01','2024-03-01'), "
            "('2001','K3','P1','2',85,'2024-01-01','2024-06-30'), ('2002','K4','P2','77',1,'2024-01-01','2024-01-02')",
        });
        // printIds lives on the shared menu object, so ids set by one test would otherwise reach
        // the next.
        lookup::MNU_POP().printIds.clear();
        // Starting from an empty set means every hook but showReport stays unset, so the TM and AC
        // prints do nothing unless a test installs them.
        lookup::windowOpeners() = lookup::WindowOpeners{};
        // Each report is moved into `shown` and kept by value, so its data source can still be
        // walked after the click returns.
        lookup::windowOpeners().showReport = [this](lookup::MnuPopReport&& r) { shown.push_back(std::move(r)); };
    }
    void TearDown() override
    {
        session->gComName = savedComName;
        // Dropping the hooks also drops the lambda holding `this`, which would otherwise point at
        // a destroyed fixture.
        lookup::windowOpeners() = lookup::WindowOpeners{};
    }

    QString savedComName;
    std::vector<lookup::MnuPopReport> shown;
};

TEST_F(MnuPopPrintTest, CustomerListWholeAndOneGroup)
{
    lookup::PopupMenus& m = lookup::MNU_POP();
    m.cWhereStr = QStringLiteral("A002");
    m.cWhereStrTitle = QStringLiteral("매출처 [A002]");
    // Index 0 lists every customer and index 1 lists only the group in cWhereStr. Both reports use
    // the same layout and title.
    m.mnuCT_TypeA_Click(0);
    m.mnuCT_TypeA_Click(1);
    ASSERT_EQ(shown.size(), 2U);

    EXPECT_EQ(shown[0].layout, QStringLiteral("DR_CT0"));
    EXPECT_EQ(shown[0].title, QStringLiteral("거래처 현황"));
    EXPECT_EQ(shown[0].label(QStringLiteral("Section3"), QStringLiteral("lblRctname")), QStringLiteral("우리회사"));
    // The whole list also holds customer 1000, which this fixture does not insert. The expected
    // order is not code order: 2002 comes before 2001.
    EXPECT_EQ(dataRows(shown[0], {QStringLiteral("CT_CODE")}),
              (QStringList{QStringLiteral("1000"), QStringLiteral("2002"), QStringLiteral("2001"),
                           QStringLiteral("3001")}));

    // The group label is a fixed prefix followed by cWhereStrTitle as given, not a name read from
    // the database.
    EXPECT_EQ(shown[1].label(QStringLiteral("Section2"), QStringLiteral("lblCT")),
              QStringLiteral("그룹명:매출처 [A002]"));
    EXPECT_EQ(dataRows(shown[1], {QStringLiteral("CT_CODE")}),
              (QStringList{QStringLiteral("2002"), QStringLiteral("2001")}));

    // The group code is a value, never part of the statement.
    m.cWhereStr = QStringLiteral("A002' OR '1'='1");
    m.mnuCT_TypeA_Click(1);
    ASSERT_EQ(shown.size(), 3U);
    // The report is still handed over, which is why shown grows to 3, but the quoted text matches
    // no group and leaves it with zero records.
    EXPECT_EQ(shown[2].data.RecordCount(), 0);
}

TEST_F(MnuPopPrintTest, ContractPricesOfEveryCustomerWithAGrade)
{
    lookup::PopupMenus& m = lookup::MNU_POP();
    m.strCTCode = QStringLiteral("3001");  // does not restrict the list
    m.mnuCT_TypeA_Click(2);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].layout, QStringLiteral("DR_CT1"));
    EXPECT_EQ(shown[0].title, QStringLiteral("거래처계약현황"));
    // The columns hold customer name, product name, grade name, price, begin and end. Grades '0',
    // '1' and '2' become the three names seen here. In this data the rows follow customer name,
    // then product name.
    EXPECT_EQ(dataRows(shown[0], {QStringLiteral("COL0"), QStringLiteral("COL1"), QStringLiteral("COL2"),
                                  QStringLiteral("COL3"), QStringLiteral("COL4"), QStringLiteral("COL5")}),
              (QStringList{QStringLiteral("가나상사|볼펜|소비자가|95|2024-02-01|2024-03-01"),
                           QStringLiteral("나라상사|공책|출고가|430|2024-01-01|2024-12-31"),
                           QStringLiteral("나라상사|볼펜|도매1|85|2024-01-01|2024-06-30")}));
}

TEST_F(MnuPopPrintTest, CustomerCardNeedsACustomer)
{
    lookup::PopupMenus& m = lookup::MNU_POP();
    // Both an empty code and one that matches no customer end in the same information message with
    // an empty title, and no report is made.
    for (const char* code : {"", "9999"}) {
        // Cleared on each pass so lastMessage reflects only this iteration's click.
        hv::MessageService::clearShown();
        m.strCTCode = QString::fromLatin1(code);
        m.mnuCT_TypeA_Click(3);
        EXPECT_TRUE(shown.empty());
        // The trailing spaces belong to the message and are compared exactly.
        EXPECT_EQ(lastMessage().text, QStringLiteral("거래처를 선택하세요.     "));
        EXPECT_EQ(lastMessage().title, QString());
        EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Information);
    }
    m.strCTCode = QStringLiteral("2001");
    m.mnuCT_TypeA_Click(3);
    ASSERT_EQ(shown.size(), 1U);
    const lookup::MnuPopReport& r = shown[0];
    EXPECT_EQ(r.layout, QStringLiteral("DR_CT2"));
    EXPECT_EQ(r.title, QStringLiteral("나라상사"));
    EXPECT_EQ(r.label(QStringLiteral("Section2"), QStringLiteral("lblCTNO")), QStringLiteral("123-45-67890"));
    EXPECT_EQ(r.label(QStringLiteral("Section2"), QStringLiteral("lblCEO")), QStringLiteral("김대표"));
    EXPECT_EQ(r.label(QStringLiteral("Section2"), QStringLiteral("lblAddr1")), QStringLiteral("서울 중구"));
    EXPECT_EQ(r.label(QStringLiteral("Section2"), QStringLiteral("lblCTWEB")), QStringLiteral("www.nara.kr"));
    // The card fills 14 labels in all; only four are checked by value here.
    EXPECT_EQ(r.labels.size(), 14U);
}

TEST_F(MnuPopPrintTest, ProductListOneClassOrAll)
{
    lookup::PopupMenus& m = lookup::MNU_POP();
    m.PRKIND = QStringLiteral("B001");
    m.cWhereStrTitle = QStringLiteral("상품 [B001]");
    // Index 0 lists only the class in PRKIND (P2 and P1), while index 1 lists every product, so P3
    // joins.
    m.mnuPrint_TypeB_Click(0);
    m.mnuPrint_TypeB_Click(1);
    ASSERT_EQ(shown.size(), 2U);
    const QStringList fields = {QStringLiteral("COL0"), QStringLiteral("COL1"), QStringLiteral("COL2"),
                                QStringLiteral("COL3"), QStringLiteral("COL6"), QStringLiteral("COL7")};
    // COL6 shows tax '0' and '1' as two names and '9' as empty. COL7 names kinds 'S' and 'J' and
    // leaves 'Q' empty.
    EXPECT_EQ(dataRows(shown[0], fields), (QStringList{QStringLiteral("P2|공책|A4|500|면세|"),
                                                       QStringLiteral("P1|볼펜|0.5mm|100|과세|상품")}));
    EXPECT_EQ(dataRows(shown[1], {QStringLiteral("COL0"), QStringLiteral("COL6"), QStringLiteral("COL7")}),
              (QStringList{QStringLiteral("P2|면세|"), QStringLiteral("P1|과세|상품"), QStringLiteral("P3||제품")}));
    for (const lookup::MnuPopReport& r : shown) {
        EXPECT_EQ(r.layout, QStringLiteral("DR_PR0"));
        EXPECT_EQ(r.title, QStringLiteral("품목 정보"));
        // Both lists carry the same class label, built from cWhereStrTitle, even the one that is
        // not restricted to a class.
        EXPECT_EQ(r.label(QStringLiteral("Section2"), QStringLiteral("lblPGID")), QStringLiteral("PGM_ID : DR_PR0"));
        EXPECT_EQ(r.label(QStringLiteral("Section2"), QStringLiteral("lblpr")), QStringLiteral("분류명:상품 [B001]"));
    }
}

TEST_F(MnuPopPrintTest, FailedReadIsShownNotPrinted)
{
    // Without CTP the contract report's read fails, and renaming PR_STD breaks the product list's
    // read; each print below meets one of these.
    ASSERT_TRUE(company.exec(QStringLiteral("DROP TABLE CTP")));
    ASSERT_TRUE(company.exec(QStringLiteral("ALTER TABLE PR RENAME COLUMN PR_STD TO PR_STD_X")));
    lookup::PopupMenus& m = lookup::MNU_POP();
    const std::function<void()> prints[] = {[&] { m.mnuCT_TypeA_Click(2); }, [&] { m.mnuPrint_TypeB_Click(1); }};
    for (const auto& print : prints) {
        hv::MessageService::clearShown();
        print();
        EXPECT_TRUE(shown.empty());
        // Only the fixed opening is compared; whatever follows the two carriage returns is not
        // checked.
        EXPECT_TRUE(lastMessage().text.startsWith(QStringLiteral("인쇄할 자료를 읽지 못했습니다.\r\r")));
        EXPECT_EQ(lastMessage().title, QStringLiteral("오류"));
        EXPECT_EQ(lastMessage().icon, hv::MsgIcon::Critical);
    }
}

TEST_F(MnuPopPrintTest, UnsetHooksDoNothing)
{
    lookup::PopupMenus& m = lookup::MNU_POP();
    // This also empties showReport, so no print has anywhere to deliver a report.
    lookup::windowOpeners() = lookup::WindowOpeners{};
    m.strCTCode = QStringLiteral("2001");
    // The range covers -1 and 4 on top of the four indices used elsewhere. Even index 3 with a
    // known customer shows nothing.
    for (int i = -1; i <= 4; ++i)
        m.mnuCT_TypeA_Click(i);
    m.mnuPrint_TypeB_Click(1);
    m.mnuFORMPrintTM_Click();
    m.mnuFORMPrintAC_Click();
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST_F(MnuPopPrintTest, PrintItemsWithoutAPrinterShowDisabled)
{
    lookup::PopupMenus& m = lookup::MNU_POP();
    // aboutToShow is emitted by hand so that each menu's enabling logic runs without the menu
    // opening. Only printTM is set here, so only that item is enabled.
    lookup::windowOpeners().printTM = [](const QStringList&) {};
    emit m.mnuFORMPTM->aboutToShow();
    emit m.mnuFORMPAC->aboutToShow();
    EXPECT_TRUE(m.mnuFORMPrintTM->isEnabled());
    EXPECT_FALSE(m.mnuFORMPrintAC->isEnabled());
    lookup::windowOpeners().printTM = nullptr;
    emit m.mnuFORMPTM->aboutToShow();
    EXPECT_FALSE(m.mnuFORMPrintTM->isEnabled());
}

TEST_F(MnuPopPrintTest, TaxInvoiceAndVoucherPrintsGetTheIdsTheWindowHandsOver)
{
    lookup::PopupMenus& m = lookup::MNU_POP();
    QStringList tm, ac;
    lookup::windowOpeners().printTM = [&](const QStringList& ids) { tm = ids; };
    lookup::windowOpeners().printAC = [&](const QStringList& ids) { ac = ids; };
    // The ids reach the hooks exactly as listed, in the same order.
    m.printIds = {QStringLiteral("20240101120000ADM"), QStringLiteral("20240101120500ADM")};
    // The statement buffers are the windows' own: the prints do not read them.
    session->gSQLBatch.reset();
    // The queued DELETE must not reach the ids that printTM receives.
    session->gSQLBatch.add(Sql(QStringLiteral("DELETE FROM TM")));
    m.mnuFORMPrintTM_Click();
    EXPECT_EQ(tm, (QStringList{QStringLiteral("20240101120000ADM"), QStringLiteral("20240101120500ADM")}));
    // The issue ledger with nothing ticked hands over one empty id.
    m.printIds = QStringList{QString()};
    m.mnuFORMPrintAC_Click();
    EXPECT_EQ(ac, QStringList{QString()});
    // Emptying the batch keeps the queued DELETE from ever being run after this test.
    session->gSQLBatch.reset();
    m.printIds.clear();
}

TEST_F(MnuPopPrintTest, DailySummaryFromTheWindowGrid)
{
    // A grid with six columns and a single fixed header row, as the summary print reads it;
    // addItem splits each line on tabs.
    hv::Grid grid;
    grid.setCols(6);
    grid.setRows(1);
    grid.setFixedRows(1);
    // The row mixes quotes, a thousands separator and a negative decimal. The second row leaves
    // three cells empty.
    grid.addItem(QStringLiteral("2024-03-01\t가나상사\t'비고'\t1,234\t100\t-50.5"));
    grid.addItem(QStringLiteral("2024-03-02\t나라상사\t\t\t20,000\t"));

    lookup::PopupMenus& m = lookup::MNU_POP();
    m.daySummary = lookup::DailySummarySource{&grid, 1, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"),
                                      QStringLiteral("2001 나라상사")};
    m.mnuFORMPrintDAY_Click();
    ASSERT_EQ(shown.size(), 1U);
    lookup::MnuPopReport& r = shown[0];
    EXPECT_EQ(r.title, QStringLiteral("일일 입고내역 집계"));
    EXPECT_EQ(r.caption, r.title);
    EXPECT_TRUE(r.landscape);
    EXPECT_EQ(r.hiddenSections, QStringList{QStringLiteral("Section5")});
    EXPECT_EQ(r.label(QStringLiteral("Section2"), QStringLiteral("Label4")), QStringLiteral("매입액"));
    EXPECT_EQ(r.label(QStringLiteral("Section4"), QStringLiteral("lblDate")),
              QStringLiteral("일자 : 2024-03-01 ~ 2024-03-31"));
    EXPECT_EQ(r.label(QStringLiteral("Section4"), QStringLiteral("lblCT")), QStringLiteral("거래처:2001 나라상사"));
    // Grid columns 3, 4 and 5 land in COL7, COL9 and COL10 as plain numbers: "1,234" becomes 1234
    // and empty cells become 0. The quoted remark in COL2 is kept as typed.
    EXPECT_EQ(dataRows(r, {QStringLiteral("COL0"), QStringLiteral("COL2"), QStringLiteral("COL7"),
                           QStringLiteral("COL9"), QStringLiteral("COL10")}),
              (QStringList{QStringLiteral("2024-03-01|'비고'|1234|100|-50.5"),
                           QStringLiteral("2024-03-02||0|20000|0")}));

    // Nothing to print; then the print table refuses the rows.
    hv::Grid empty;
    // A header row alone counts as nothing to print, so a message is shown and no report is made.
    empty.setCols(6);
    empty.setRows(1);
    empty.setFixedRows(1);
    m.daySummary.grid = &empty;
    m.mnuFORMPrintDAY_Click();
    EXPECT_EQ(lastMessage().text, QStringLiteral("인쇄할 내용이 없습니다.          "));
    EXPECT_EQ(lastMessage().title, QStringLiteral("확인"));
    // The trigger aborts every insert into WORK, so copying the grid rows into the print table
    // fails.
    ASSERT_TRUE(company.exec(
        QStringLiteral("CREATE TRIGGER WORK_FULL BEFORE INSERT ON WORK BEGIN SELECT RAISE(ABORT, 'full'); END")));
    m.daySummary.grid = &grid;
    m.mnuFORMPrintDAY_Click();
    EXPECT_EQ(lastMessage().text, QStringLiteral("임시파일생성에 실패해습니다."));
    EXPECT_EQ(lastMessage().title, QStringLiteral("오류"));
    // Still one: neither the empty grid nor the failed copy produced a report.
    EXPECT_EQ(shown.size(), 1U);
    // The source holds pointers to local grids, so it is reset before they go out of scope.
    m.daySummary = lookup::DailySummarySource{};
}

}  // namespace
