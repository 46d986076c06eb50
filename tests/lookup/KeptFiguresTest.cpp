// The kept stock, newest voucher lines and customers' monthly balances follow every kind of
// document and settlement through posting, replacing, unconfirming and deleting, whoever writes;
// the upgrade makes them for a book of an older release, and the getters answer from them as the
// history does.
#include "common/Balances.h"
#include "data/KeptBalances.h"
#include "data/KeptFigures.h"
#include "data/KeptStockMonths.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/VornDBPro.h"
#include "lookup/Prices.h"
#include "lookup/StockQty.h"
#include "support/DecimalCompare.h"
#include "support/BookInvariants.h"
#include "support/PostedDocument.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>
#include <vector>

namespace {


PE_HEAD_ARR head(const QString& id, const char* gu, const char* jr, const char* date, const char* counter)
{
    PE_HEAD_ARR h;
    h[PeHead::PE_ID] = id;
    h[PeHead::PE_GU] = QLatin1String(gu);
    h[PeHead::PE_JR] = QLatin1String(jr);
    h[PeHead::PE_CK] = QStringLiteral("1");
    h[PeHead::PE_PDATE] = QLatin1String(date);
    h[PeHead::PE_SDATE] = QLatin1String(date);
    h[PeHead::PE_NO] = QStringLiteral("1");
    h[PeHead::PE_RCTCODE] = QStringLiteral("1000");
    h[PeHead::PE_CTCODE] = QLatin1String(counter);
    h[PeHead::PE_CTNAME] = QStringLiteral("상대");
    h[PeHead::PE_EC] = QStringLiteral("0");
    h[PeHead::PE_UCODE] = QStringLiteral("ADM");
    h[PeHead::PE_UNAME] = QStringLiteral("관리자");
    return h;
}

PS_LINE_ARR lines(const QString& id, const std::vector<DocLineSpec>& specs)
{
    return docLines(id, specs, QStringLiteral("2026-03-01"));
}

using Form = DocForm;
using Doc = PostedDoc;

void write(const Doc& d, bool replace)
{
    writeDoc(d, replace);
}

void unconfirm(Doc& d)
{
    unconfirmDoc(d);
    d.head[PeHead::PE_CK] = QStringLiteral("0");
}

QString keptBroken()
{
    QString broken = invariants::keptStockMatchesView(*session->gDBPro).join(QLatin1Char('\n'));
    if (broken.isEmpty())
        broken = invariants::keptLastLinesMatchHistory(*session->gDBPro).join(QLatin1Char('\n'));
    if (broken.isEmpty())
        broken = invariants::keptBalancesMatchHistory(*session->gDBPro).join(QLatin1Char('\n'));
    if (broken.isEmpty())
        broken = invariants::keptAccountsMatchHistory(*session->gDBPro).join(QLatin1Char('\n'));
    if (broken.isEmpty())
        broken = invariants::keptStockMonthsMatchHistory(*session->gDBPro).join(QLatin1Char('\n'));
    return broken;
}

class KeptFiguresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(co.ok()) << co.error().toStdString();
        session->gUserCode = QStringLiteral("ADM");
        session->gUserName = QStringLiteral("관리자");
        session->gCTCodeLen = 4;
        session->gLotMode.clear();
        for (const char* p : {"P1", "P2", "P3"})
            ASSERT_TRUE(co.exec(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME) VALUES (?, ?)"),
                                {QLatin1String(p), QLatin1String(p)}));
        ASSERT_TRUE(co.exec("INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_SAUP, BIV_HACT, PR_CODE, BIV_QTY) "
                            "VALUES ('2026D1P1', '2026', '1000', 'D1', 'P1', 50)"));
    }

    // The kept stock as a book of an older release holds it: a table of its own per product and
    // depot with the index of a depot's products, filled from the history, and neither the
    // stock months nor the triggers of this release. What is written after this is in no kept
    // figure: the upgrade must find it in the history.
    void keptStockOfAnOlderRelease()
    {
        withoutKeptStock();
        for (const char* text : {"CREATE TABLE IVK (IVK_PRCODE TEXT NOT NULL, IVK_HCTCODE TEXT NOT NULL, "
                                 "IVK_QTY REAL NOT NULL, IVK_COUNT INTEGER NOT NULL, PRIMARY KEY (IVK_PRCODE, IVK_HCTCODE)) "
                                 "WITHOUT ROWID",
                                 "CREATE INDEX IX_IVK_DEPOT ON IVK (IVK_HCTCODE, IVK_PRCODE)",
                                 "INSERT INTO IVK SELECT IV_PRCODE, IV_HCTCODE, TOTAL(IV_INQTY - IV_OTQTY), COUNT(*) "
                                 "FROM IV GROUP BY 1, 2"})
            ASSERT_TRUE(co.exec(QLatin1String(text))) << text;
    }

    // No kept stock at all, as before the releases that kept it.
    void withoutKeptStock()
    {
        for (const QString& text : KeptStockMonths::dropTriggerStatements())
            ASSERT_TRUE(co.exec(text));
        ASSERT_TRUE(co.exec("DROP VIEW IVK"));
        ASSERT_TRUE(co.exec("DROP TABLE IMK"));
        ASSERT_TRUE(co.exec("DROP TABLE IMP"));
    }

    TestCompany co;
};

TEST_F(KeptFiguresTest, EveryKindOfDocumentKeepsThemThroughPostReplaceUnconfirmAndDelete)
{
    std::vector<Doc> docs = {
        {Form::Trade, head("S1", "13", "J", "2026-03-02", "C1"), lines("S1", {{"P1", "3", 100, "D1"}, {"P2", "1.5", 20, "D2", 2}})},
        {Form::Trade, head("S2", "13", "J", "2026-03-02 10:00:00", "C1"), lines("S2", {{"P1", "1", 110, "D1"}})},
        {Form::Trade, head("S3", "13", "R", "2026-03-03", "C1"), lines("S3", {{"P1", "1", 90, "D1"}})},
        {Form::Trade, head("B1", "23", "J", "2026-03-01", "C2"), lines("B1", {{"P1", "10", 70, "D1"}, {"P1", "2", 75, "D1", 2}})},
        // Before the opening-stock year: kept by month, in no stock.
        {Form::Trade, head("B2", "23", "J", "2025-12-30", "C3"), lines("B2", {{"P3", "4", 30, "D2"}})},
        {Form::Move, head("M1", "81", "O", "2026-03-04", "D2"), lines("M1", {{"P1", "2", 0, "D1"}})},
        {Form::Move, head("M2", "84", "I", "2026-03-04", "C1"), lines("M2", {{"P2", "0.1", 0, "D2"}})},
        {Form::ProductionA, head("A1", "33", "J", "2026-03-05", "C1"), lines("A1", {{"P3", "5", 0, "D1"}})},
        {Form::ProductionB, head("T1", "33", "J", "2026-03-05", "C1"),
         lines("T1", {{"P3", "1", 0, "D1"}, {"P2", "0.2", 0, "D2", 1001, "부품창고 D1"}})},
    };
    // Trade vouchers with amounts, a discount and a cash part (the posting's own settlement row).
    for (Doc& d : docs) {
        if (d.form != Form::Trade)
            continue;
        d.head[PeHead::PE_TOT] = QStringLiteral("1100");
        d.head[PeHead::PE_DC] = QStringLiteral("100");
        d.head[PeHead::PE_EC] = QStringLiteral("300");
    }
    docs[2].head[PeHead::PE_TOT] = QStringLiteral("-550");  // the return
    docs[2].head[PeHead::PE_DC] = QStringLiteral("0");
    docs[2].head[PeHead::PE_EC] = QStringLiteral("0");
    const auto check = [](const char* step, const Doc& d) {
        EXPECT_EQ(session->gDBPro->Status(), 1) << step << " " << d.head[PeHead::PE_ID].toStdString() << ": "
                                       << session->gDBPro->Description().toStdString();
        const QString broken = keptBroken();
        EXPECT_TRUE(broken.isEmpty()) << step << " " << d.head[PeHead::PE_ID].toStdString() << ": "
                                      << broken.toStdString();
    };
    for (const Doc& d : docs) {
        write(d, false);
        check("post", d);
    }
    EXPECT_EQ(lookup::GET_STOCK_QTY("D1", "P1", "IVA_PRCODE"), 50 - 3 - 1 + 1 + 12 - 2);
    EXPECT_EQ(lookup::GET_LAST_PRICE("C1", "P1", "13", QString()), 110);
    EXPECT_EQ(lookup::GET_LAST_PRICE_ANY("P1", "23"), 75);
    // The sales S1 and S2 less their discounts and cash parts, and the return S3.
    EXPECT_EQ(CT_BALANCE_AT("2026-04-30", "C1", "13"), QStringLiteral("850"));

    // Settlement rows written, changed (amount, month, customer, account) and deleted by hand.
    const char* const settlements[] = {
        "INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, AC_FNCD1, AC_FNCD2, AC_AMT) "
        "VALUES ('R1', 1, '15', 'D', '2026-03-20', 'C1', '111010', '00', 500)",
        "INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, AC_FNCD1, AC_FNCD2, AC_AMT) "
        "VALUES ('R1', 2, '99', 'C', '2026-03-21 10:00:00', 'C1', '211010', '00', 70)",
        "UPDATE AC SET AC_AMT = 450 WHERE AC_ID = 'R1' AND AC_NO = 1",
        "UPDATE AC SET AC_PDATE = '2026-01-31' WHERE AC_ID = 'R1' AND AC_NO = 1",
        "UPDATE AC SET AC_CTCODE = 'C2', AC_FNCD1 = '111050' WHERE AC_ID = 'R1' AND AC_NO = 2",
        "DELETE FROM AC WHERE AC_ID = 'R1' AND AC_NO = 2",
    };
    for (const char* change : settlements) {
        ASSERT_TRUE(co.exec(change));
        const QString broken = keptBroken();
        EXPECT_TRUE(broken.isEmpty()) << change << ": " << broken.toStdString();
    }
    EXPECT_EQ(CT_BALANCE_AT("2026-04-30", "C1", "13"), QStringLiteral("400"));
    EXPECT_EQ(CT_BALANCE_AT("2026-02-28", "C1", "13"), QStringLiteral("-450"));

    for (Doc& d : docs) {
        unconfirm(d);
        check("unconfirm", d);
    }
    EXPECT_EQ(lookup::GET_STOCK_QTY("D1", "P1", "IVA_PRCODE"), 50);
    // Replaced and confirmed with other products, quantities, dates and customers.
    for (Doc& d : docs) {
        d.head[PeHead::PE_PDATE] = QStringLiteral("2026-02-27");
        d.head[PeHead::PE_CK] = QStringLiteral("1");
        if (d.form == Form::Trade)
            d.head[PeHead::PE_CTCODE] = QStringLiteral("C2");
        if (d.form == Form::Move)
            d.head[PeHead::PE_CTCODE] = QStringLiteral("D3");  // a transfer's counter depot is none of its lines'
        d.lines = lines(d.head[PeHead::PE_ID], {{"P2", "4", 55, "D2"}, {"P1", "0.3", 65, "D1", 2}});
        write(d, true);
        check("replace", d);
    }
    EXPECT_EQ(lookup::GET_LAST_PRICE("C1", "P1", "13", QString()), 0);
    EXPECT_EQ(lookup::GET_LAST_PRICE("C2", "P1", "23", QString()), 65);
    for (Doc& d : docs) {
        unconfirm(d);
        check("unconfirm", d);
    }
    // Deleted as the voucher list deletes: the stock rows, then the header.
    for (const Doc& d : docs) {
        ASSERT_TRUE(co.exec("DELETE FROM IV WHERE PE_ID = ?", {d.head[PeHead::PE_ID]}));
        ASSERT_TRUE(co.exec("DELETE FROM PE WHERE PE_ID = ?", {d.head[PeHead::PE_ID]}));
        check("delete", d);
    }
    EXPECT_EQ(co.scalar("SELECT COUNT(*) FROM LPK"), QStringLiteral("0"));
    EXPECT_EQ(co.scalar("SELECT COUNT(*) FROM IMK"), QStringLiteral("0"));
    ASSERT_TRUE(co.exec("DELETE FROM AC"));
    EXPECT_EQ(co.scalar("SELECT COUNT(*) FROM CBK"), QStringLiteral("0"));
    // A new year's opening stock is read beside the kept movements.
    ASSERT_TRUE(co.exec("INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_SAUP, BIV_HACT, PR_CODE, BIV_QTY) "
                        "VALUES ('2027D2P2', '2027', '1000', 'D2', 'P2', 8)"));
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    EXPECT_EQ(lookup::GET_STOCK_QTY("", "P2", "IVA_PRCODE"), 8);
    EXPECT_EQ(lookup::GET_STOCK_QTY("", "P1", "IVA_PRCODE"), 0);
}

TEST_F(KeptFiguresTest, TheRuleOfThePriceChangeAnswersAsTheHistory)
{
    // Dates in the stored forms and one that is not; the release price changed in between.
    ASSERT_TRUE(co.exec("UPDATE PR SET PR_DATEOP1 = '2026-03-02 12:00:00' WHERE PR_CODE = 'P1'"));
    const struct {
        const char* id;
        const char* date;
        double up;
        double expected;  // after this voucher is added
    } steps[] = {
        {"V1", "2026-03-01", 10, 0},
        {"V2", "2026-03-02 12:00:01", 20, 20},
        {"V3", "2026-03-02", 30, 20},  // older: the newer one still answers
        {"V4", "2026-03-03", 40, 40},
    };
    for (const auto& s : steps) {
        write({Form::Trade, head(s.id, "13", "J", s.date, "C1"), lines(s.id, {{"P1", "1", s.up, "D1"}})}, false);
        ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
        EXPECT_EQ(lookup::GET_LAST_PRICE("C1", "P1", "13", lookup::kLastPriceAfterChange), s.expected) << s.id;
    }
    // A stored date of another form is compared as the history compares it: "2026-03-05 -" sorts
    // above "2026-03-05" but, padded to a time, below it.
    ASSERT_TRUE(co.exec("UPDATE PE SET PE_PDATE = '2026-03-05 -' WHERE PE_ID = 'V4'"));
    ASSERT_TRUE(co.exec("UPDATE PE SET PE_PDATE = '2026-03-05' WHERE PE_ID = 'V3'"));
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    const struct {
        const char* changed;
        double expected;
    } changes[] = {
        {"2026-03-05 - 00:00:", 30},  // the newest is not after the change, the older one is
        {"2026-03-05 00:00:00", 0},   // neither is
        {"2026-03-04 23:59:59", 40},  // the newest is
    };
    for (const auto& c : changes) {
        ASSERT_TRUE(co.exec("UPDATE PR SET PR_DATEOP1 = ? WHERE PR_CODE = 'P1'", {QLatin1String(c.changed)}));
        EXPECT_EQ(lookup::GET_LAST_PRICE("C1", "P1", "13", lookup::kLastPriceAfterChange), c.expected) << c.changed;
    }
}

// Lines of vouchers of no customer count among every customer's, and are looked up again when
// they go or their voucher changes, as the customers' are.
TEST_F(KeptFiguresTest, LinesOfNoCustomerCountForEveryCustomer)
{
    const struct {
        const char* id;
        const char* date;
        const char* counter;
        double up;
    } sales[] = {{"S1", "2026-03-02", "C1", 100}, {"S2", "2026-03-03", "C1", 200},
                 {"S3", "2026-03-04", "C2", 300}, {"S4", "2026-03-01", "C2", 50}};
    for (const auto& v : sales)
        write({Form::Trade, head(v.id, "13", "J", v.date, v.counter), lines(v.id, {{"P1", "1", v.up, "D1"}})}, false);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    const struct {
        const char* change;
        double any;  // the last price over every customer after it
        double c1;   // C1's
    } steps[] = {
        {"UPDATE PE SET PE_CTCODE = NULL WHERE PE_ID IN ('S2', 'S4')", 300, 100},
        {"UPDATE PE SET PE_PDATE = '2026-03-05' WHERE PE_ID = 'S2'", 200, 100},
        {"DELETE FROM PS WHERE PE_ID = 'S3'", 200, 100},
        // The newest line of no customer goes: the older one of no customer stands for them, a
        // customer's newer one for every customer.
        {"DELETE FROM PE WHERE PE_ID = 'S2'", 100, 100},
        {"UPDATE PE SET PE_CTCODE = NULL WHERE PE_ID = 'S1'", 100, 0},
        {"UPDATE PE SET PE_GU = '23' WHERE PE_ID = 'S1'", 50, 0},
        {"UPDATE PE SET PE_CTCODE = 'C1' WHERE PE_ID = 'S4'", 50, 50},
        {"DELETE FROM PS WHERE PE_ID = 'S4'", 0, 0},
    };
    for (const auto& st : steps) {
        ASSERT_TRUE(co.exec(QLatin1String(st.change))) << st.change;
        EXPECT_TRUE(keptBroken().isEmpty()) << st.change << ": " << keptBroken().toStdString();
        EXPECT_EQ(lookup::GET_LAST_PRICE_ANY("P1", "13"), st.any) << st.change;
        EXPECT_EQ(lookup::GET_LAST_PRICE("C1", "P1", "13", QString()), st.c1) << st.change;
    }
    EXPECT_EQ(co.scalar("SELECT COUNT(*) FROM LPK WHERE LPK_GU = '13'"), QStringLiteral("0"));
    // The fill keeps them as the triggers do.
    for (const QString& text : KeptFigures::fillStatements())
        ASSERT_TRUE(co.exec(text));
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    EXPECT_EQ(co.scalar("SELECT GROUP_CONCAT(LPK_ANY || LPK_GU || LPK_PEID, ' ') FROM LPK"), QStringLiteral("123S1 223S1"));
}

// A book of release 26 has the lines' index by product and keeps no row of the lines of no
// customer: the upgrade drops the one and makes the other.
TEST_F(KeptFiguresTest, TheUpgradeKeepsTheLinesOfNoCustomerInsteadOfTheLinesByProduct)
{
    write({Form::Trade, head("S1", "13", "J", "2026-03-02", "C1"), lines("S1", {{"P1", "1", 100, "D1"}})}, false);
    write({Form::Trade, head("S2", "13", "J", "2026-03-01", "C1"), lines("S2", {{"P1", "1", 200, "D1"}})}, false);
    ASSERT_TRUE(co.exec("UPDATE PE SET PE_CTCODE = NULL WHERE PE_ID = 'S2'"));
    for (const char* text : {"DELETE FROM LPK WHERE LPK_ANY = 2", "CREATE INDEX IX_PS_PRCODE ON PS (PR_CODE, PE_ID, PS_NO)",
                             "PRAGMA user_version = 26"})
        ASSERT_TRUE(co.exec(QLatin1String(text))) << text;
    ASSERT_FALSE(keptBroken().isEmpty());

    SchemaUpgrade upgrade(*session->gDBPro);
    EXPECT_EQ(upgrade.run(), 0);
    EXPECT_TRUE(upgrade.notices().empty());
    EXPECT_EQ(upgrade.version(), Schema::kVersion);
    EXPECT_EQ(co.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'IX_PS_PRCODE'"), QStringLiteral("0"));
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    // The customer's newer line goes: the older line of no customer stands for every customer.
    ASSERT_TRUE(co.exec("DELETE FROM PE WHERE PE_ID = 'S1'"));
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    EXPECT_EQ(lookup::GET_LAST_PRICE_ANY("P1", "13"), 200);
}

TEST_F(KeptFiguresTest, TheUpgradeMakesThemForABookOfAnOlderRelease)
{
    write({Form::Trade, head("S1", "13", "J", "2026-03-02", "C1"), lines("S1", {{"P1", "3", 100, "D1"}, {"P2", "2", 20, "D2", 2}})},
          false);
    write({Form::Trade, head("B1", "23", "J", "2026-03-01", "C2"), lines("B1", {{"P1", "10", 70, "D1"}})}, false);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    // The shape of release 15: no kept figures, the stock index of before.
    withoutKeptStock();
    ASSERT_TRUE(co.exec("DROP TABLE LPK"));
    ASSERT_TRUE(co.exec("DROP TABLE CBK"));
    ASSERT_TRUE(co.exec("DROP TABLE FBK"));
    ASSERT_TRUE(co.exec("DROP TABLE SBK"));
    for (const QString& text : KeptBalances::dropTriggerStatements())
        ASSERT_TRUE(co.exec(text));
    ASSERT_TRUE(co.exec("CREATE INDEX IX_IV_PRCODE ON IV (IV_PRCODE)"));
    ASSERT_TRUE(co.exec("PRAGMA user_version = 15"));
    // Written by the older release after the triggers were gone.
    ASSERT_TRUE(co.exec("UPDATE PS SET PS_UP = 77 WHERE PE_ID = 'B1'"));
    ASSERT_TRUE(co.exec("UPDATE PE SET PE_TOT = 990 WHERE PE_ID = 'S1'"));

    SchemaUpgrade upgrade(*session->gDBPro);
    EXPECT_EQ(upgrade.run(), 0);
    EXPECT_TRUE(upgrade.notices().empty());
    EXPECT_EQ(upgrade.version(), Schema::kVersion);
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    EXPECT_EQ(lookup::GET_STOCK_QTY("D1", "P1", "IVA_PRCODE"), 50 - 3 + 10);
    EXPECT_EQ(lookup::GET_LAST_PRICE_ANY("P1", "23"), 77);
    EXPECT_EQ(CT_BALANCE_AT("2026-04-30", "C1", "13"), QStringLiteral("990"));
    // The kept stock serves what the movements' index by product served.
    EXPECT_EQ(co.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'IX_IV_PRCODE'").toInt(), 0);
    // The triggers keep them from now on.
    write({Form::Trade, head("S2", "13", "J", "2026-03-03", "C1"), lines("S2", {{"P1", "1", 120, "D1"}})}, false);
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    EXPECT_EQ(lookup::GET_LAST_PRICE("C1", "P1", "13", QString()), 120);
    // Run again, the step changes nothing.
    ASSERT_TRUE(co.exec("PRAGMA user_version = 15"));
    EXPECT_EQ(upgrade.run(), 0);
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
}

// Writes out of date order: a month between kept months, a month before them, rows that go,
// amounts with decimals. Every running total stays the sum of its months, and the movement over
// any months is read from two of them.
TEST_F(KeptFiguresTest, RunningTotalsFollowWritesInAnyMonth)
{
    const auto voucher = [&](const char* id, const char* date, const char* total) {
        return co.exec("INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_TOT) VALUES (?, '13', 'J', '1', ?, 'C1', ?)",
                       {QLatin1String(id), QLatin1String(date), QLatin1String(total)});
    };
    const auto settlement = [&](const char* id, const char* date, const char* gu, const char* head, const char* dc,
                                const char* amount) {
        return co.exec("INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_PDATE, AC_CTCODE, AC_FNCD1, AC_FNCD2, AC_DC, AC_AMT) "
                       "VALUES (?, 1, ?, ?, 'C1', ?, '00', ?, ?)",
                       {QLatin1String(id), QLatin1String(gu), QLatin1String(date), QLatin1String(head), QLatin1String(dc),
                        QLatin1String(amount)});
    };
    ASSERT_TRUE(voucher("V3", "2026-03-10", "300.1"));
    ASSERT_TRUE(voucher("V1", "2026-01-10", "100.2"));
    ASSERT_TRUE(voucher("V2", "2026-02-10 09:00:00", "0.3"));
    ASSERT_TRUE(settlement("A1", "2026-02-11", "15", "111050", "C", "50"));
    ASSERT_TRUE(settlement("A2", "2026-03-01", "71", "403010", "D", "7.5"));
    ASSERT_TRUE(settlement("A3", "2025-12-31", "72", "111010", "D", "12"));
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    const QString movement = QStringLiteral("WITH K(W, F) AS (SELECT ") +
                             KeptBalances::keptMovement(QStringLiteral("'C1'"), QStringLiteral("13")) +
                             QStringLiteral(") SELECT W || ' ' || F FROM K");
    const auto units = [&](const char* from, const char* until) {
        const QStringList parts =
            co.scalar(movement, {QLatin1String(from), QLatin1String(until), QLatin1String(from), QLatin1String(until)})
                .split(QLatin1Char(' '));
        return KeptBalances::keptAmount(parts.value(0), parts.value(1)).toText();
    };
    const struct {
        const char* from;
        const char* until;
        const char* expected;
    } cases[] = {
        {"2026", "2026-03", "50.5"},      // 100.2 + 0.3 - 50
        {"2026-02", "2026-04", "250.4"},  // 0.3 - 50 + 300.1
        {"2025", "2026-01", "0"},         // no month kept
        {"2026-03", "2026-03", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(units(c.from, c.until), QLatin1String(c.expected)) << c.from << ".." << c.until;
    // Rows go and move: the months after them follow.
    ASSERT_TRUE(co.exec("DELETE FROM PE WHERE PE_ID = 'V1'"));
    ASSERT_TRUE(co.exec("UPDATE PE SET PE_PDATE = '2026-04-01' WHERE PE_ID = 'V2'"));
    ASSERT_TRUE(co.exec("UPDATE AC SET AC_FNCD1 = '403020', AC_AMT = 8 WHERE AC_ID = 'A2'"));
    ASSERT_TRUE(co.exec("DELETE FROM AC WHERE AC_ID = 'A3'"));
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    EXPECT_EQ(units("2026", "2026-05"), QStringLiteral("250.4"));
    EXPECT_EQ(co.scalar("SELECT COUNT(*) FROM CBK WHERE CBK_YYYYMM = '2026-01'"), QStringLiteral("0"));
    EXPECT_EQ(co.scalar("SELECT FBK_FNCD1 || '/' || FBK_AMT || '/' || FBK_CASH FROM FBK WHERE FBK_YYYYMM = '2026-03'"),
              QStringLiteral("403020/8.0/8.0"));
}

// A book of release 22 kept the customers' months without their running totals, no sides'
// months and no account months.
TEST_F(KeptFiguresTest, TheUpgradeKeepsRunningTotalsAndAccountMonths)
{
    write({Form::Trade, head("S1", "13", "J", "2026-02-02", "C1"), lines("S1", {{"P1", "3", 100, "D1"}})}, false);
    ASSERT_TRUE(co.exec("INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_PDATE, AC_CTCODE, AC_FNCD1, AC_FNCD2, AC_DC, AC_AMT) "
                        "VALUES ('A1', 1, '15', '2026-03-05', 'C1', '111010', '00', 'D', 40)"));
    for (const QString& text : KeptBalances::dropTriggerStatements())
        ASSERT_TRUE(co.exec(text));
    for (const char* text : {"DROP TABLE FBK", "DROP TABLE SBK", "ALTER TABLE CBK DROP COLUMN CBK_CUM",
                             "PRAGMA user_version = 22"})
        ASSERT_TRUE(co.exec(QLatin1String(text))) << text;
    ASSERT_TRUE(co.exec("UPDATE PE SET PE_TOT = 990 WHERE PE_ID = 'S1'"));

    SchemaUpgrade upgrade(*session->gDBPro);
    EXPECT_EQ(upgrade.run(), 0);
    EXPECT_EQ(upgrade.version(), Schema::kVersion);
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    EXPECT_EQ(co.scalar("SELECT CBK_CUM || '/' || CBK_CUMDEC FROM CBK WHERE CBK_SIDE = '13' AND CBK_YYYYMM = '2026-03'"),
              QStringLiteral("950/0"));
    ASSERT_TRUE(co.exec("DELETE FROM AC"));
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    EXPECT_EQ(co.scalar("SELECT COUNT(*) FROM FBK"), QStringLiteral("0"));
}

// A book of release 24 kept the stock per product and depot in a table of its own and no stock
// by month: the upgrade makes the months and the kept stock's rows beside them from the history,
// also of what was written after the triggers were gone, the kept stock becomes their view, and
// the triggers keep them from then on.
TEST_F(KeptFiguresTest, TheUpgradeKeepsStockByMonth)
{
    write({Form::Trade, head("S1", "13", "J", "2026-02-02", "C1"), lines("S1", {{"P1", "3", 100, "D1"}})}, false);
    keptStockOfAnOlderRelease();
    ASSERT_TRUE(co.exec("PRAGMA user_version = 24"));
    write({Form::Trade, head("B1", "23", "J", "2026-01-20", "C2"), lines("B1", {{"P1", "10", 70, "D1"}})}, false);
    write({Form::Trade, head("B0", "23", "J", "2025-12-20", "C2"), lines("B0", {{"P1", "4", 60, "D1"}})}, false);

    SchemaUpgrade upgrade(*session->gDBPro);
    EXPECT_EQ(upgrade.run(), 0);
    EXPECT_EQ(upgrade.version(), Schema::kVersion);
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    EXPECT_EQ(co.scalar("SELECT GROUP_CONCAT(type || ' ' || name, ', ') FROM (SELECT * FROM sqlite_master "
                        "WHERE name IN ('IVK', 'IX_IVK_DEPOT', 'IMK', 'IMP', 'IX_IMP_DEPOT') ORDER BY name)"),
              QStringLiteral("table IMK, table IMP, view IVK, index IX_IMP_DEPOT"));
    // The months of every year with their running sums (whole units: no fraction here); the kept
    // stock those since the opening year 2026.
    const QString rows = QStringLiteral("SELECT GROUP_CONCAT(IMK_YYYYMM || ':' || IMK_ROWS || '/' || IMK_NET || '/' || IMK_RQ "
                                        "|| '/' || IMK_RA || '/' || IMK_CNET, ' ') FROM (SELECT * FROM IMK "
                                        "WHERE IMK_PRCODE = 'P1' AND IMK_HCTCODE = 'D1' ORDER BY IMK_YYYYMM)");
    EXPECT_EQ(co.scalar(rows), QStringLiteral("2025-12:1/4/4/240/4 2026-01:1/10/10/700/14 2026-02:1/-3/0/0/11"));
    EXPECT_EQ(co.scalar("SELECT IVK_QTY || '/' || IVK_COUNT FROM IVK WHERE IVK_PRCODE = 'P1' AND IVK_HCTCODE = 'D1'"),
              QStringLiteral("7.0/2"));
    EXPECT_EQ(lookup::GET_STOCK_QTY("D1", "P1", "IVA_PRCODE"), 50 + 10 - 3);
    // Written into a month before the latest: the months after it move with it.
    write({Form::Trade, head("S2", "13", "J", "2026-01-25", "C1"), lines("S2", {{"P1", "1", 120, "D1"}})}, false);
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    EXPECT_EQ(co.scalar(rows), QStringLiteral("2025-12:1/4/4/240/4 2026-01:2/9/10/700/13 2026-02:1/-3/0/0/10"));
    EXPECT_EQ(lookup::GET_STOCK_QTY("D1", "P1", "IVA_PRCODE"), 50 + 10 - 3 - 1);
}

// A book of release 20 counted every movement in its stock, whatever its date: the upgrade makes
// the stock views and the kept stock count from the latest opening-stock year, and the stock
// view keeps the decimals it was made with.
TEST_F(KeptFiguresTest, TheUpgradeCountsStockFromTheOpeningYear)
{
    write({Form::Trade, head("B0", "23", "J", "2025-12-30", "C2"), lines("B0", {{"P1", "4", 70, "D1"}})}, false);
    write({Form::Trade, head("B1", "23", "J", "2026-03-01", "C2"), lines("B1", {{"P1", "2.5", 70, "D1"}})}, false);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    // The shape of release 20: views and kept stock over every movement.
    keptStockOfAnOlderRelease();
    for (const QString& text : KeptFigures::dropTriggerStatements())
        ASSERT_TRUE(co.exec(text));
    for (const char* text :
         {"DROP VIEW IVA",
          "CREATE VIEW IVA AS SELECT COL0 AS IVA_PRCODE, COL1 AS IVA_HCTCODE, SUM(COL2) AS IVA_QTY FROM ("
          "SELECT IV_PRCODE AS COL0, IV_HCTCODE AS COL1, ROUND(CAST(SUM(IV_INQTY - IV_OTQTY) AS NUMERIC), 1) AS COL2 "
          "FROM IV GROUP BY IV_PRCODE, IV_HCTCODE UNION ALL SELECT PR_CODE AS COL0, BIV_HACT AS COL1, SUM(BIV_QTY) "
          "AS COL2 FROM BIV WHERE BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV) GROUP BY PR_CODE, BIV_HACT) AS S "
          "GROUP BY COL0, COL1 HAVING SUM(COL2) <> 0",
          "DELETE FROM IVK",
          "INSERT INTO IVK (IVK_PRCODE, IVK_HCTCODE, IVK_QTY, IVK_COUNT) SELECT IV_PRCODE, IV_HCTCODE, "
          "TOTAL(IV_INQTY - IV_OTQTY), COUNT(*) FROM IV GROUP BY 1, 2",
          "PRAGMA user_version = 20"})
        ASSERT_TRUE(co.exec(QLatin1String(text))) << text;
    ASSERT_EQ(co.scalar("SELECT IVA_QTY FROM IVA WHERE IVA_PRCODE = 'P1'"), QStringLiteral("56.5"));

    SchemaUpgrade upgrade(*session->gDBPro);
    EXPECT_EQ(upgrade.run(), 0);
    EXPECT_EQ(upgrade.version(), Schema::kVersion);
    EXPECT_EQ(co.scalar("SELECT IVA_QTY FROM IVA WHERE IVA_PRCODE = 'P1'"), QStringLiteral("52.5"));
    session->gQtyFormat = QStringLiteral("#,##0.0");
    EXPECT_EQ(lookup::GET_STOCK_QTY("D1", "P1", "IVA_PRCODE"), hv::Decimal::fromText(QStringLiteral("52.5")));
    EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
}

TEST_F(KeptFiguresTest, TheUpgradeGathersWhatAPostingWritesInABookOfRelease16)
{
    write({Form::Trade, head("S1", "13", "J", "2026-03-02", "C1"), lines("S1", {{"P1", "3", 100, "D1", 1, {}}, {"P2", "2", 20, "D2", 2, {}}})},
          false);
    write({Form::Trade, head("B1", "23", "J", "2026-03-01", "C2"), lines("B1", {{"P1", "10", 70, "D1", 1, {}}})}, false);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    // The shape of release 16: the kept figures keyed by kind first, without the movements'
    // number, the kept lines indexed by line, the movements by product, depot and line id, the
    // lines by voucher and product, the lines by product with their price, every line in the tax
    // invoices' index.
    withoutKeptStock();
    for (const QString& text : KeptFigures::dropTriggerStatements())
        ASSERT_TRUE(co.exec(text));
    for (const char* text : {
             "DROP TABLE LPK",
             "CREATE TABLE IVK (IVK_PRCODE TEXT NOT NULL, IVK_HCTCODE TEXT NOT NULL, IVK_QTY REAL NOT NULL, "
             "PRIMARY KEY (IVK_PRCODE, IVK_HCTCODE)) WITHOUT ROWID",
             "INSERT INTO IVK SELECT IV_PRCODE, IV_HCTCODE, TOTAL(IV_INQTY - IV_OTQTY) FROM IV GROUP BY 1, 2",
             "CREATE TABLE LPK (LPK_ANY INTEGER NOT NULL, LPK_GU TEXT NOT NULL, LPK_CTCODE TEXT NOT NULL, "
             "LPK_PRCODE TEXT NOT NULL, LPK_PDATE TEXT, LPK_PEID TEXT, LPK_PSNO INTEGER, "
             "PRIMARY KEY (LPK_ANY, LPK_GU, LPK_CTCODE, LPK_PRCODE)) WITHOUT ROWID",
             "CREATE INDEX IX_LPK_LINE ON LPK (LPK_PEID, LPK_PSNO)",
             "CREATE INDEX IX_IV_PRCODE ON IV (IV_PRCODE, IV_HCTCODE, IV_INQTY, IV_OTQTY)",
             "CREATE INDEX IX_IV_HCTCODE ON IV (IV_HCTCODE, IV_PRCODE)", "CREATE INDEX IX_IV_IVID ON IV (IV_ID)",
             "CREATE INDEX IX_PS_VOUCHER_PRODUCT ON PS (PE_ID, PR_CODE, PS_NO, PS_UP)",
             "CREATE INDEX IX_PS_PRCODE ON PS (PR_CODE, PE_ID, PS_NO, PS_UP)", "DROP INDEX IX_PS_TMID",
             "CREATE INDEX IX_PS_TMID ON PS (PS_TMID)", "PRAGMA user_version = 16"})
        ASSERT_TRUE(co.exec(QLatin1String(text))) << text;

    SchemaUpgrade upgrade(*session->gDBPro);
    EXPECT_EQ(upgrade.run(), 0);
    EXPECT_EQ(upgrade.version(), Schema::kVersion);
    const auto shapeIsNew = [&] {
        EXPECT_EQ(co.scalar("SELECT pk FROM pragma_table_info('LPK') WHERE name = 'LPK_PRCODE'").toInt(), 1);
        EXPECT_EQ(co.scalar("SELECT GROUP_CONCAT(name) FROM (SELECT name FROM sqlite_master WHERE name IN "
                            "('IX_LPK_LINE', 'IX_IV_PRCODE', 'IX_IV_HCTCODE', 'IX_IV_IVID', 'IX_PS_VOUCHER_PRODUCT', "
                            "'IX_IVK_DEPOT', 'IX_IMP_DEPOT') ORDER BY name)"),
                  QStringLiteral("IX_IMP_DEPOT"));
        EXPECT_EQ(co.scalar("SELECT sql FROM sqlite_master WHERE name = 'IX_PS_TMID'"),
                  QStringLiteral("CREATE INDEX IX_PS_TMID ON PS (PS_TMID) WHERE PS_TMID IS NOT NULL"));
        // The lines by product are gone: the kept newest lines serve what they served.
        EXPECT_EQ(co.scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'IX_PS_PRCODE'"), QStringLiteral("0"));
        EXPECT_TRUE(keptBroken().isEmpty()) << keptBroken().toStdString();
    };
    shapeIsNew();
    EXPECT_EQ(lookup::GET_STOCK_QTY("D1", "P1", "IVA_PRCODE"), 50 - 3 + 10);
    EXPECT_EQ(lookup::GET_LAST_PRICE("C1", "P2", "13", QString()), 20);
    // The triggers keep them from now on, and the step run again changes nothing.
    write({Form::Trade, head("S2", "13", "J", "2026-03-03", "C1"), lines("S2", {{"P2", "1", 25, "D2", 1, {}}})}, false);
    ASSERT_TRUE(co.exec("PRAGMA user_version = 16"));
    EXPECT_EQ(upgrade.run(), 0);
    shapeIsNew();
    EXPECT_EQ(lookup::GET_LAST_PRICE("C1", "P2", "13", QString()), 25);
    EXPECT_EQ(lookup::GET_STOCK_QTY("", "D2", "IVA_HCTCODE"), -3);
}

}  // namespace
