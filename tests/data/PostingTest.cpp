/*
 * Tests the posting members reached through session->gDBPro for vouchers, stock moves, order
 * documents, production and opening stock. Each test drives a member with header and line arrays
 * built by PostingTest's helpers, then reads Status(), Description() and the stored rows. Most
 * refusal cases take a snapshot() before the call and compare it afterwards, so a refused call
 * must leave every row of every watched table unchanged. SetUp fixes the session clock, user and
 * lot mode and stores products P001 to P003, because lines name those products and NOPE is
 * expected to fail.
 */
#include "data/Clock.h"
#include "data/DeliveredQty.h"
#include "data/VornDBPro.h"
#include "support/DecimalCompare.h"
#include "support/TableRows.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QDate>
#include <cmath>
#include <functional>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The refusal text expected when a key is written twice: two lines under one PS_NO, or two
// opening-stock rows under one BIV_ID.
const QString kDup = QStringLiteral("(이미등록된 자료가 있습니다.)");

// Every row of the tables the posting members write.
QStringList snapshot()
{
    // Tables that are read but not listed here are not watched, so a refused call that changed
    // such a table would still pass the before/after comparisons.
    return TableRows({QStringLiteral("PE"), QStringLiteral("PS"), QStringLiteral("IV"), QStringLiteral("AC"),
                      QStringLiteral("UP"), QStringLiteral("mPE"), QStringLiteral("mPS"), QStringLiteral("mPM"),
                      QStringLiteral("BIV")});
}

// One line for lines(): the product, its quantity, its unit price and the depot. The depot
// defaults to D001, which is the depot most expected stock rows name.
struct LineSpec {
    QString product;
    double qty;
    double up;
    QString depot = QStringLiteral("D001");
};

// Fixture for the document tests; the parameterised TradeKinds and most TEST_F cases build on it.
class PostingTest : public ::testing::Test {
protected:
    // The clock is fixed first because head() takes PE_SDATE from the clock, and expected
    // settlement ids start with that day rather than the voucher date.
    void SetUp() override
    {
        // One day for the whole test, whenever it runs.
        session->clockFixedAt = QDateTime(QDate(2026, 12, 5), QTime(9, 30));
        // An ASSERT in SetUp ends SetUp early, so a company that failed to open stops the test
        // before any row is inserted.
        ASSERT_TRUE(co.ok()) << co.error().toStdString();
        session->gUserCode = QStringLiteral("ADM");
        session->gUserName = QStringLiteral("관리자");
        session->gCTCodeLen = 4;
        // Lot numbering is cleared for every test; only the production test sets it, and it sets
        // it before each call that depends on it.
        session->gLotMode.clear();
        for (const char* p : {"P001", "P002", "P003"})
            ASSERT_TRUE(co.exec(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME) VALUES (?, ?)"),
                                {QString::fromLatin1(p), QStringLiteral("품목") + QLatin1String(p)}));
    }

    // Builds a document header of kind gu, jr and state ck for counterparty C001. When cash is
    // nonzero, PE_EC holds it and PE_PAYGU is "0"; otherwise PE_PAYGU is "1". link fills PE_LINK,
    // which the tests use to name the order a voucher is posted against.
    static PE_HEAD_ARR head(const QString& id, const QString& gu, const QString& jr, const QString& ck,
                            double cash = 0, const QString& link = QString())
    {
        PE_HEAD_ARR h;
        h[PeHead::PE_ID] = id;
        h[PeHead::PE_GU] = gu;
        h[PeHead::PE_JR] = jr;
        h[PeHead::PE_CK] = ck;
        h[PeHead::PE_PDATE] = QStringLiteral("2026-12-01");
        // PE_SDATE follows the fixed clock, while PE_PDATE, the voucher date, stays one day
        // earlier, so the tests can tell the two dates apart.
        h[PeHead::PE_SDATE] = hv::clock::today().toString(QStringLiteral("yyyy-MM-dd"));
        h[PeHead::PE_NO] = QStringLiteral("1");
        h[PeHead::PE_RCTCODE] = QStringLiteral("1000");
        h[PeHead::PE_RCTNAME] = QStringLiteral("우리회사");
        h[PeHead::PE_CTCODE] = QStringLiteral("C001");
        h[PeHead::PE_CTNAME] = QStringLiteral("가나상사");
        h[PeHead::PE_EC] = QString::number(cash);
        h[PeHead::PE_PAYGU] = cash != 0 ? QStringLiteral("0") : QStringLiteral("1");
        h[PeHead::PE_UCODE] = QStringLiteral("ADM");
        h[PeHead::PE_UNAME] = QStringLiteral("관리자");
        h[PeHead::PE_LINK] = link;
        return h;
    }

    static PS_LINE_ARR lines(const QString& id, const std::vector<LineSpec>& specs)
    {
        // Slot 0 is left unused, the lines sit at 1..n, and slot n+1 stays empty as the end
        // marker. For example, two specs give an array of 4 filled at 1 and 2.
        PS_LINE_ARR a(static_cast<int>(specs.size()) + 2);  // a trailing empty line is no line
        for (size_t i = 0; i < specs.size(); ++i) {
            PS_LINE& l = a[static_cast<int>(i) + 1];
            const QString no = QString::number(i + 1);
            l[PsLine::IV_ID] = id + no;
            l[PsLine::PE_ID] = id;
            l[PsLine::PS_NO] = no;
            l[PsLine::PS_DATE] = QStringLiteral("2026-12-01");
            l[PsLine::PS_taxgu] = QStringLiteral("-");
            l[PsLine::PR_CODE] = specs[i].product;
            l[PsLine::PR_NAME] = QStringLiteral("품목") + specs[i].product;
            l[PsLine::PS_SQTY] = QString::number(specs[i].qty);
            l[PsLine::PS_EQTY] = QStringLiteral("0");
            l[PsLine::PS_UP] = QString::number(specs[i].up);
            // Amount and tax are derived here and not by the member: 3 at 1000 gives PS_AMT 3000
            // and PS_TAX 300. A negative price, as in a return, makes both negative.
            l[PsLine::PS_AMT] = QString::number(specs[i].qty * specs[i].up);
            l[PsLine::PS_TAX] = QString::number(specs[i].qty * specs[i].up / 10);
            l[PsLine::PS_HCTCODE] = specs[i].depot;
            l[PsLine::PS_HCTNAME] = QStringLiteral("창고");
            l[PsLine::PS_UCODE] = QStringLiteral("ADM");
        }
        return a;
    }

    // Returns the first column of the first row as text. This is why the counts and values below
    // are compared as strings.
    QString scalar(const QString& sql, const QVariantList& p = {}) { return co.scalar(sql, p); }

    // A stored order document with the given lines (product, ordered quantity).
    void storeOrder(const QString& id, const std::vector<LineSpec>& specs, const QString& gu = QStringLiteral("12"))
    {
        // The order is stored in the editing state "0" through mPE_INS with only its PE_ID term
        // set. An ASSERT failure in this helper only leaves the helper, so the caller goes on with
        // whatever was stored.
        PE_HEAD_ARR h = head(id, gu, QStringLiteral("J"), QStringLiteral("0"));
        mPM_TERM_ARR t;
        t[MpmTerm::PE_ID] = id;
        session->gDBPro->mPE_INS(h, t, lines(id, specs));
        ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    }

    // The delivered quantity of one order line, read from storage by PE_ID and PS_NO; the tests
    // compare it as a number or join it as text.
    QString eqty(const QString& order, int no)
    {
        return scalar(QStringLiteral("SELECT PS_EQTY FROM mPS WHERE PE_ID = ? AND PS_NO = ?"), {order, no});
    }

    TestCompany co;
};

// ---- sales and purchase vouchers ----

struct TradeCase {
    // The kind code of the voucher. "13" is named Sale and anything else Purchase by
    // TradeKindName.
    const char* gu;
    const char* jr;
    const char* io;       // direction of the stock row
    // The sign shows the direction: a return of 3 is expected as -3 in the same column, not as 3
    // in the opposite one.
    double ivQty;         // the stock row's quantity for a line of 3
    bool lastPrice;       // records the last purchase price
    // The kind code and the debit or credit side expected on the automatic settlement row.
    const char* acGu;
    const char* acDc;
};

// "Sale", "SaleReturn", "Purchase" or "PurchaseReturn".
std::string TradeKindName(const TradeCase& c)
{
    // Builds the readable name used both for gtest's printing and for the instance names, for
    // example gu "23" with jr "R" gives PurchaseReturn.
    return std::string(QLatin1String(c.gu) == QLatin1String("13") ? "Sale" : "Purchase") +
           (QLatin1String(c.jr) == QLatin1String("R") ? "Return" : "");
}

// gtest looks this overload up to print a TradeCase in failure messages instead of a byte dump.
void PrintTo(const TradeCase& c, std::ostream* os)
{
    *os << TradeKindName(c);
}

// Each of the four TradeCase rows below runs the same round trip of confirmed posting followed by
// unconfirm.
class TradeKinds : public PostingTest, public ::testing::WithParamInterface<TradeCase> {};

// Posts a confirmed two-line voucher linked to ORD1, checks every table it should touch, then
// unconfirms it and checks that only the expected rows remain changed.
TEST_P(TradeKinds, PostThenUnconfirmGivesEverythingBack)
{
    const TradeCase c = GetParam();
    const QString gu = QLatin1String(c.gu), jr = QLatin1String(c.jr);
    storeOrder(QStringLiteral("ORD1"), {{"P001", 10, 100}});
    // Delivered before, so that a return has something to take back.
    ASSERT_TRUE(co.exec("UPDATE mPS SET PS_EQTY = 5 WHERE PE_ID = 'ORD1'"));
    const QStringList before = snapshot();

    const QString id = QStringLiteral("20261201") + gu + QStringLiteral("0001ADM");
    // A return carries negative prices and cash, so amounts come out negative while the stock
    // column stays the same as for the forward kind.
    const double sign = jr == QLatin1String("R") ? -1 : 1;
    PE_HEAD_ARR h = head(id, gu, jr, QStringLiteral("1"), 5500 * sign, QStringLiteral("ORD1"));
    PS_LINE_ARR l = lines(id, {{"P001", 3, 1000 * sign}, {"P002", 2, 500 * sign}});
    session->gDBPro->PE_INS(h, l);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    // A success leaves Description empty; the failure tests rely on this to tell a message left
    // over from an earlier call.
    EXPECT_TRUE(session->gDBPro->Description().isEmpty());

    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PS WHERE PE_ID = ?", {id}), "2");
    // Linking a voucher moves the order's PE_CK to "2". The unconfirm below does not undo this,
    // which is why mPE rows are taken from the after snapshot.
    EXPECT_EQ(scalar("SELECT PE_CK FROM mPE WHERE PE_ID = 'ORD1'"), "2");
    // One stock row per line, in the kind's direction; a return moves the quantity back.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IV WHERE PE_ID = ?", {id}), "2");
    EXPECT_EQ(scalar("SELECT IV_IO FROM IV WHERE PE_ID = ? AND PS_NO = 1", {id}), c.io);
    // Stock direction "1" puts the quantity, price and amount into the IN columns, and any other
    // direction puts them into the OUT columns.
    const char* qtyCol = QLatin1String(c.io) == QLatin1String("1") ? "IV_INQTY" : "IV_OTQTY";
    const char* upCol = QLatin1String(c.io) == QLatin1String("1") ? "IV_INUP" : "IV_OTUP";
    const char* amtCol = QLatin1String(c.io) == QLatin1String("1") ? "IV_INAMT" : "IV_OTAMT";
    EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM IV WHERE PE_ID = ? AND PS_NO = 1").arg(qtyCol), {id}).toDouble(),
              c.ivQty);
    EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM IV WHERE PE_ID = ? AND PS_NO = 1").arg(upCol), {id}).toDouble(),
              1000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM IV WHERE PE_ID = ? AND PS_NO = 1").arg(amtCol), {id}).toDouble(),
              3000 * sign);
    EXPECT_EQ(scalar("SELECT IV_JR || IV_GU || IV_HCTCODE || IV_UCODE FROM IV WHERE PE_ID = ? AND PS_NO = 2", {id}),
              jr + gu + QStringLiteral("D001ADM"));
    // The order line received the delivery; a return takes it back.
    EXPECT_EQ(eqty("ORD1", 1).toDouble(), 5 + 3 * sign);
    // The automatic settlement entry of the cash part.
    const QString acPrefix = QStringLiteral("20261205") + QLatin1String(c.acGu) +
                             QStringLiteral("0001ADM");
    // Exactly one AC row exists, so this scalar reads the whole automatic entry: number 1, state
    // 1, the kind's side, the cash amount and the voucher id in both link columns. The id prefix
    // uses the fixed clock day, not the voucher date.
    EXPECT_EQ(scalar("SELECT AC_ID || '|' || AC_NO || '|' || AC_CK || '|' || AC_GU || '|' || AC_DC || '|' || "
                     "AC_FNCD1 || AC_FNCD2 || '|' || CAST(AC_AMT AS INTEGER) || '|' || AC_REM1 || '|' || AC_LINK || '|' || AC_PEID "
                     "FROM AC"),
              acPrefix + QStringLiteral("|1|1|") + QLatin1String(c.acGu) + QLatin1Char('|') + QLatin1String(c.acDc) +
                  QStringLiteral("|11101000|") + QString::number(5500 * sign) + QStringLiteral("|물품대|") + id +
                  QLatin1Char('|') + id);
    // Only a plain purchase writes a UP row with the line's price for the voucher date; a sale and
    // either return leave UP empty.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM UP WHERE UP_PRCODE = 'P001' AND DP0 = 1000 AND DP_DATE = '2026-12-01'"),
              c.lastPrice ? "1" : "0");

    session->gDBPro->PE_CNL(h, l, id);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();

    // What stays: the voucher in the editing state with its lines, the order marked as carried
    // into a voucher, and the last purchase price.
    QStringList after = snapshot();
    // The expected end state is the state before posting, plus the PE, PS, UP and mPE rows as they
    // now stand, minus the earlier mPE rows. Everything else, including IV, AC and the order lines
    // in mPS, must be back as it was.
    QStringList expected = before;
    for (const QString& row : after)
        if (row.startsWith(QLatin1String("PE:")) || row.startsWith(QLatin1String("PS:")) ||
            row.startsWith(QLatin1String("UP:")) || row.startsWith(QLatin1String("mPE:")))
            expected << row;
    // removeOne drops one copy of each old order row, so an mPE row that did not change appears
    // once, taken from after.
    for (const QString& row : before)
        if (row.startsWith(QLatin1String("mPE:")))
            expected.removeOne(row);
    expected.sort();
    EXPECT_EQ(after, expected);
    // Unconfirm returns the voucher to the editing state "0" and keeps its header and lines.
    EXPECT_EQ(scalar("SELECT PE_CK FROM PE WHERE PE_ID = ?", {id}), "0");
}

// The last argument names each instance with TradeKindName, so the four runs show as
// Posting/TradeKinds.Sale and so on.
INSTANTIATE_TEST_SUITE_P(Posting, TradeKinds,
                         ::testing::Values(TradeCase{"13", "J", "2", 3, false, "15", "D"},
                                           TradeCase{"13", "R", "2", -3, false, "15", "D"},
                                           TradeCase{"23", "J", "1", 3, true, "25", "C"},
                                           TradeCase{"23", "R", "1", -3, false, "25", "C"}),
                         [](const ::testing::TestParamInfo<TradeCase>& info) { return TradeKindName(info.param); });

// A voucher in the editing state "0" writes no stock row, no settlement and no delivered quantity,
// yet it still marks its linked order with PE_CK "2".
TEST_F(PostingTest, EditingStateWritesNoStockNoSettlementNoDelivery)
{
    storeOrder(QStringLiteral("ORD1"), {{"P001", 10, 100}});
    const QString id = QStringLiteral("202612011300010ADM");
    session->gDBPro->PE_INS(head(id, "13", "J", "0", 1000, QStringLiteral("ORD1")), lines(id, {{"P001", 4, 250}}));
    ASSERT_EQ(session->gDBPro->Status(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IV"), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AC"), "0");
    EXPECT_EQ(eqty("ORD1", 1).toDouble(), 0);
    EXPECT_EQ(scalar("SELECT PE_CK FROM mPE WHERE PE_ID = 'ORD1'"), "2");
}

// PE_UPT replaces a stored editing voucher, including confirming it in the same call; it refuses a
// confirmed one and inserts a voucher that is not stored yet.
TEST_F(PostingTest, ReplaceRewritesAnEditingVoucherAndRefusesAConfirmedOne)
{
    const QString id = QStringLiteral("V1");
    session->gDBPro->PE_INS(head(id, "13", "J", "0"), lines(id, {{"P001", 1, 10}, {"P002", 2, 20}}));
    ASSERT_EQ(session->gDBPro->Status(), 1);

    // Confirming by replace: one line now, with its stock row.
    session->gDBPro->PE_UPT(head(id, "13", "J", "1"), lines(id, {{"P003", 5, 30}}));
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    // Both old lines are gone and only the single new P003 line is stored, so the replace rewrites
    // the lines rather than merging them.
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(PR_CODE) FROM PS WHERE PE_ID = 'V1'"), "P003");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IV WHERE PE_ID = 'V1'"), "1");

    // A confirmed voucher is not replaced: its stock rows would be kept twice.
    const QStringList before = snapshot();
    session->gDBPro->PE_UPT(head(id, "13", "J", "1"), lines(id, {{"P001", 9, 9}}));
    // Status 0 together with a nonempty Description is the refusal; the snapshot then proves the
    // call wrote nothing at all.
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_FALSE(session->gDBPro->Description().isEmpty());
    EXPECT_EQ(snapshot(), before);

    // A voucher that is not stored is written as new.
    session->gDBPro->PE_UPT(head(QStringLiteral("V2"), "23", "J", "0"), lines(QStringLiteral("V2"), {{"P001", 1, 1}}));
    // V2 uses kind "23" and is not stored, so PE_UPT falls through to a plain insert.
    EXPECT_EQ(session->gDBPro->Status(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PE WHERE PE_ID = 'V2'"), "1");
}

// Checks that unconfirm reads the stored document rather than the arrays handed in, removes only
// its own automatic settlement, and is refused on a voucher that is no longer confirmed.
TEST_F(PostingTest, UnconfirmNeedsAConfirmedVoucherAndKeepsEntriesUsersWrote)
{
    storeOrder(QStringLiteral("ORD1"), {{"P001", 10, 100}});
    const QString id = QStringLiteral("V1");
    PE_HEAD_ARR h = head(id, "13", "J", "1", 3000, QStringLiteral("ORD1"));
    PS_LINE_ARR l = lines(id, {{"P001", 3, 1000}});
    session->gDBPro->PE_INS(h, l);
    ASSERT_EQ(session->gDBPro->Status(), 1);
    // A receipt that a user entered with the voucher id as its free-text number.
    ASSERT_TRUE(co.exec("INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_LINK, AC_AMT) "
                        "VALUES ('20261201150099ADM', 1, '1', '15', 'V1', 777)"));

    // The arrays handed in are not trusted: a bigger quantity there gives back nothing more.
    PS_LINE_ARR wrong = lines(id, {{"P001", 9, 1000}});
    // Giving back the 9 in the array would take the order below zero; the result 0 shows that the
    // stored 3 was given back instead.
    session->gDBPro->PE_CNL(h, wrong, id);
    ASSERT_EQ(session->gDBPro->Status(), 1);
    EXPECT_EQ(eqty("ORD1", 1).toDouble(), 0);
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(CAST(AC_AMT AS INTEGER)) FROM AC"), "777");

    // A second unconfirm finds no confirmed voucher and gives nothing back twice.
    const QStringList before = snapshot();
    // The first unconfirm set the state to "0", so this call finds no confirmed voucher and is
    // refused with the state message.
    session->gDBPro->PE_CNL(h, l, id);
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_EQ(session->gDBPro->Description(), "확정상태에서만 확정취소 가능합니다");
    EXPECT_EQ(snapshot(), before);
}

// Each failing call must leave every watched table as it was, including the linked order's
// delivered quantity and its PE_CK.
TEST_F(PostingTest, AFailureHalfWayLeavesNoRowOfTheDocument)
{
    storeOrder(QStringLiteral("ORD1"), {{"P001", 10, 100}});
    const QStringList before = snapshot();
    const QString id = QStringLiteral("V1");
    PS_LINE_ARR l = lines(id, {{"P001", 1, 10}, {"P002", 1, 10}, {"P003", 1, 10}});
    // The third line is relabelled to PS_NO 2, so the insert hits a duplicate key after two lines
    // have already been written. The refusal then proves those two lines were rolled back.
    l[3][PsLine::PS_NO] = QStringLiteral("2");  // two lines under one key
    session->gDBPro->PE_INS(head(id, "13", "J", "1", 30, QStringLiteral("ORD1")), l);
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_EQ(session->gDBPro->Description(), kDup);
    EXPECT_EQ(snapshot(), before);

    // A product that does not exist: the error number and text.
    PS_LINE_ARR bad = lines(id, {{"NOPE", 1, 10}});
    // Product NOPE was not stored in SetUp. The message is expected to join the error number and
    // its text with " : ".
    session->gDBPro->PE_INS(head(id, "13", "J", "0"), bad);
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_TRUE(session->gDBPro->Description().contains(QStringLiteral(" : "))) << session->gDBPro->Description().toStdString();
    EXPECT_EQ(snapshot(), before);

    // The next success clears the text.
    session->gDBPro->PE_INS(head(id, "13", "J", "0"), lines(id, {{"P001", 1, 10}}));
    // The same id V1 is free again because both earlier attempts left nothing stored.
    EXPECT_EQ(session->gDBPro->Status(), 1);
    EXPECT_TRUE(session->gDBPro->Description().isEmpty());
}

// Order lines are P001 5, P002 8 and P001 5. Deliveries of P001 fill its lines forward and returns
// empty them backward, while P002's line is never touched.
TEST_F(PostingTest, DeliveredQuantitySpreadsOverLinesOfOneProduct)
{
    storeOrder(QStringLiteral("ORD1"), {{"P001", 5, 100}, {"P002", 8, 100}, {"P001", 5, 100}});
    auto deliver = [&](const QString& id, const char* jr, double qty) {
        session->gDBPro->PE_INS(head(id, "13", jr, "1", 0, QStringLiteral("ORD1")), lines(id, {{"P001", qty, 100}}));
        ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    };
    auto state = [&] { return eqty("ORD1", 1) + QLatin1Char('/') + eqty("ORD1", 2) + QLatin1Char('/') + eqty("ORD1", 3); };

    deliver("V1", "J", 7);
    EXPECT_EQ(state(), "5/0/2");
    deliver("V2", "J", 4);  // one beyond the order
    EXPECT_EQ(state(), "5/0/6");
    deliver("V3", "R", 2);  // a return takes back from the last lines first
    EXPECT_EQ(state(), "5/0/4");
    session->gDBPro->PE_CNL(head("V1", "13", "J", "1"), PS_LINE_ARR(), QStringLiteral("V1"));
    ASSERT_EQ(session->gDBPro->Status(), 1);
    EXPECT_EQ(state(), "2/0/0");
    session->gDBPro->PE_CNL(head("V3", "13", "R", "1"), PS_LINE_ARR(), QStringLiteral("V3"));
    ASSERT_EQ(session->gDBPro->Status(), 1);
    EXPECT_EQ(state(), "4/0/0");
}

// Tests the spreading rule directly. Each case gives order lines as ordered and delivered
// quantities, a change, and the expected new delivered quantity per line.
TEST(SpreadDelivered, FillsForwardAndGivesBackInReverse)
{
    struct Case {
        std::vector<OrderLineQty> lines;
        hv::Decimal qty;
        std::vector<hv::Decimal> expected;
    } cases[] = {
        {{{5, 0}, {5, 0}}, 3, {3, 0}},
        {{{5, 0}, {5, 0}}, 7, {5, 2}},
        {{{5, 0}, {5, 0}}, 12, {5, 7}},     // beyond the order: on the last line
        {{{5, 5}, {5, 2}}, -4, {3, 0}},     // given back from the last line first
        {{{5, 1}, {5, 0}}, -3, {0, 0}},     // more given back than delivered: no line below 0
        {{{5, 6}, {5, 0}}, 2, {6, 2}},      // an over-delivered line takes no more
        {{}, 3, {}},
    };
    // Traced cases: for 7 over two empty lines of 5, the first line takes 5 and the second 2. For
    // -4 over delivered 5 and 2, the last line gives 2 and the first gives 2, leaving 3 and 0. For
    // -3 over 1 and 0, only 1 can come back, so the surplus is dropped and no line goes below 0.
    // An empty line list returns an empty result.
    for (const Case& c : cases)
        EXPECT_EQ(SpreadDelivered(c.lines, c.qty), c.expected);
}

// Parts of a unit fill the lines exactly: a delivery of 0.3 over lines of 0.1 and 0.2 leaves
// both full, with no remainder that keeps the second line open.
TEST(SpreadDelivered, PartsOfAUnitFillTheLinesExactly)
{
    // Quantities are built from text with hv::Decimal::value, not from doubles, so 0.1 and 0.2 are
    // exact and 0.1 + 0.2 matches 0.3.
    const auto qty = [](const char* text) { return hv::Decimal::value(QString::fromLatin1(text)); };
    const std::vector<OrderLineQty> lines{{qty("0.1"), 0}, {qty("0.2"), 0}};
    EXPECT_EQ(SpreadDelivered(lines, qty("0.3")), (std::vector<hv::Decimal>{qty("0.1"), qty("0.2")}));
    // Giving back 0.3 from lines holding 0.1 and 0.2 empties both exactly, with no small remainder
    // left on either line.
    EXPECT_EQ(SpreadDelivered({{qty("0.1"), qty("0.1")}, {qty("0.2"), qty("0.2")}}, qty("-0.3")),
              (std::vector<hv::Decimal>{0, 0}));
}

// A purchase writes its price into DP0 unless the stored price date is later than the voucher
// date. The grade price DP1 is left as stored in every case.
TEST_F(PostingTest, LastPurchasePriceFollowsTheDateRule)
{
    struct Case {
        QVariant storedDate;  // invalid: no UP row
        const char* voucherDate;
        double expectedPrice;
    } cases[] = {
        {QVariant(), "2026-12-01", 700},
        {QString(), "2026-12-01", 700},
        {QStringLiteral("2026-11-30"), "2026-12-01", 700},
        {QStringLiteral("2026-12-01"), "2026-12-01 10:20:30", 700},
        {QStringLiteral("2026-12-02"), "2026-12-01", 500},
    };
    int n = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(co.exec("DELETE FROM UP"));
        // An invalid QVariant leaves UP empty, while an empty QString stores a row with an empty
        // date. These are two different starting states.
        if (c.storedDate.isValid()) {
            ASSERT_TRUE(co.exec("INSERT INTO UP (UP_PRCODE, DP0, DP1, DP_DATE) VALUES ('P001', 500, 900, ?)",
                                {c.storedDate}));
        }
        // Each case needs its own voucher id because vouchers from earlier cases stay stored; only
        // UP is cleared.
        const QString id = QStringLiteral("P%1").arg(++n);
        PE_HEAD_ARR h = head(id, "23", "J", "0");
        // The fourth case has a voucher date with a time on the same day as the stored date, and
        // the new price 700 is still expected.
        h[PeHead::PE_PDATE] = QLatin1String(c.voucherDate);
        session->gDBPro->PE_INS(h, lines(id, {{"P001", 1, 700}}));
        ASSERT_EQ(session->gDBPro->Status(), 1);
        // Only the last case, with a stored date one day after the voucher, keeps the stored 500.
        EXPECT_EQ(scalar("SELECT DP0 FROM UP WHERE UP_PRCODE = 'P001'").toDouble(), c.expectedPrice)
            << c.voucherDate;
        if (c.storedDate.isValid()) {
            EXPECT_EQ(scalar("SELECT DP1 FROM UP WHERE UP_PRCODE = 'P001'"), "900");  // grade prices untouched
        }
    }
}

// ---- stored state that a replace or an unconfirm keeps ----

TEST_F(PostingTest, AnOrderSavedAfterADeliveryKeepsWhatWasDelivered)
{
    // An order window that loaded the order before a delivery and saves afterwards must not wipe
    // the 30 delivered in between.
    storeOrder(QStringLiteral("ORD1"), {{"P001", 40, 100}});
    // The order window loaded the document before the delivery and saves it afterwards.
    PE_HEAD_ARR h = head(QStringLiteral("ORD1"), "12", "J", "0");
    mPM_TERM_ARR t;
    t[MpmTerm::PE_ID] = QStringLiteral("ORD1");
    const PS_LINE_ARR loaded = lines(QStringLiteral("ORD1"), {{"P001", 40, 100}});

    session->gDBPro->PE_INS(head("V1", "13", "J", "1", 0, QStringLiteral("ORD1")), lines("V1", {{"P001", 30, 100}}));
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    ASSERT_EQ(eqty("ORD1", 1).toDouble(), 30);

    const QStringList before = snapshot();
    // The delivery moved ORD1 out of its editable state, so mPE_UPT is refused with the
    // order-state message and the 30 stays stored.
    session->gDBPro->mPE_UPT(h, t, loaded);
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_EQ(session->gDBPro->Description(), "수주상태에서만 저장(처리) 가능합니다");
    EXPECT_EQ(snapshot(), before);

    // Unconfirming the delivery still finds the order and gives the 30 back, to 0.
    session->gDBPro->PE_CNL(head("V1", "13", "J", "1"), PS_LINE_ARR(), QStringLiteral("V1"));
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    EXPECT_EQ(eqty("ORD1", 1).toDouble(), 0);
}

// Saving an open order carries the stored delivered quantities 3, 8 and 2 by product and line, and
// it refuses a save that drops a product with deliveries.
TEST_F(PostingTest, AnOpenOrderCarriesItsDeliveredQuantitiesByProductAndLine)
{
    struct Case {
        const char* name;
        std::vector<LineSpec> lines;  // the document saved over the stored one
        const char* expected;         // PS_EQTY of the lines, or "" when refused
    } cases[] = {
        {"unchanged", {{"P001", 5, 1}, {"P002", 8, 1}, {"P001", 5, 1}}, "3/8/2"},
        {"a line of a product dropped", {{"P001", 5, 1}, {"P002", 8, 1}}, "5/8"},
        {"lines reordered", {{"P002", 8, 1}, {"P001", 5, 1}, {"P001", 5, 1}}, "8/3/2"},
        {"a delivered product dropped", {{"P001", 5, 1}, {"P003", 8, 1}, {"P001", 5, 1}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(co.exec("DELETE FROM mPE"));
        storeOrder(QStringLiteral("ORD1"), {{"P001", 5, 1}, {"P002", 8, 1}, {"P001", 5, 1}});
        // Delivered quantities on an open order, as older data holds them.
        ASSERT_TRUE(co.exec("UPDATE mPS SET PS_EQTY = CASE PS_NO WHEN 1 THEN 3 WHEN 2 THEN 8 ELSE 2 END"));
        PE_HEAD_ARR h = head(QStringLiteral("ORD1"), "12", "J", "0");
        mPM_TERM_ARR t;
        t[MpmTerm::PE_ID] = QStringLiteral("ORD1");
        PS_LINE_ARR l = lines(QStringLiteral("ORD1"), c.lines);
        // Every line claims 99 delivered; the expected results show that the member ignores the
        // caller's PS_EQTY and uses only stored quantities.
        for (int i = 1; i <= l.upperBound(); ++i)
            l[i][PsLine::PS_EQTY] = QStringLiteral("99");  // never taken from the caller
        const QStringList before = snapshot();
        session->gDBPro->mPE_UPT(h, t, l);
        // An empty expected string marks the case where P002, with 8 delivered, is replaced by
        // P003. The refusal names P002 and must leave the stored order untouched.
        if (QLatin1String(c.expected).isEmpty()) {
            EXPECT_EQ(session->gDBPro->Status(), 0);
            EXPECT_EQ(session->gDBPro->Description(), "납품된 수량이 있는 품목은 주문서에서 뺄 수 없습니다: P002");
            EXPECT_EQ(snapshot(), before);
            continue;
        }
        ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
        EXPECT_EQ(scalar("SELECT GROUP_CONCAT(Q, '/') FROM (SELECT CAST(PS_EQTY AS INTEGER) AS Q FROM mPS "
                         "WHERE PE_ID = 'ORD1' ORDER BY PS_NO)"),
                  c.expected);
    }
}

// Delivered quantities on an order may never go below zero, either through a return or through
// undoing a delivery. An order that no longer exists blocks nothing.
TEST_F(PostingTest, AGivenBackQuantityNeverTakesAnOrderBelowZero)
{
    storeOrder(QStringLiteral("ORD1"), {{"P001", 10, 100}});
    const QString over = QStringLiteral("주문서에 납품된 수량보다 많이 되돌릴 수 없습니다: ORD1 P001");
    auto post = [&](const QString& id, const char* jr, double qty) {
        session->gDBPro->PE_INS(head(id, "13", jr, "1", 0, QStringLiteral("ORD1")), lines(id, {{"P001", qty, 100}}));
    };
    auto unconfirm = [&](const QString& id) {
        session->gDBPro->PE_CNL(head(id, "13", "J", "1"), PS_LINE_ARR(), id);
    };

    // A return against an order that delivered nothing.
    QStringList before = snapshot();
    post("R1", "R", 2);
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_EQ(session->gDBPro->Description(), over);
    EXPECT_EQ(snapshot(), before);

    post("V1", "J", 3);
    ASSERT_EQ(session->gDBPro->Status(), 1);
    post("R1", "R", 2);
    ASSERT_EQ(session->gDBPro->Status(), 1);
    EXPECT_EQ(eqty("ORD1", 1).toDouble(), 1);

    // The delivery cannot go back while the return holds part of it.
    before = snapshot();
    // Undoing V1 would give back 3 from the 1 left, 3 - 2 - 3 = -2, so it is refused until the
    // return is undone first.
    unconfirm("V1");
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_EQ(session->gDBPro->Description(), over);
    EXPECT_EQ(snapshot(), before);

    // Undoing the return brings the line back to 3, after which undoing V1 reaches exactly 0.
    unconfirm("R1");
    ASSERT_EQ(session->gDBPro->Status(), 1);
    unconfirm("V1");
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    EXPECT_EQ(eqty("ORD1", 1).toDouble(), 0);

    // A voucher whose order is gone gives back nothing and is not held up.
    post("V2", "J", 4);
    ASSERT_EQ(session->gDBPro->Status(), 1);
    ASSERT_TRUE(co.exec("DELETE FROM mPE WHERE PE_ID = 'ORD1'"));
    // ORD1 is deleted directly, so V2's unconfirm has no order line to give back to and still
    // succeeds.
    unconfirm("V2");
    EXPECT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
}

// A PE_LINK to ORD9, which is not stored, is refused for a new confirmed voucher, a new editing
// voucher and a replace, and the refusal names ORD9.
TEST_F(PostingTest, AVoucherLinkedToAnOrderThatIsNotStoredIsRefused)
{
    storeOrder(QStringLiteral("ORD1"), {{"P001", 10, 100}});
    const struct {
        const char* name;
        std::function<void()> post;
    } cases[] = {
        {"new confirmed", [&] { session->gDBPro->PE_INS(head("V1", "13", "J", "1", 0, "ORD9"), lines("V1", {{"P001", 3, 100}})); }},
        {"new editing", [&] { session->gDBPro->PE_INS(head("V1", "13", "J", "0", 0, "ORD9"), lines("V1", {{"P001", 3, 100}})); }},
        {"replaced", [&] { session->gDBPro->PE_UPT(head("V2", "13", "J", "0", 0, "ORD9"), lines("V2", {{"P001", 3, 100}})); }},
    };
    // V2 is stored first so that the replaced case goes through replacing a stored voucher rather
    // than the insert path.
    session->gDBPro->PE_INS(head("V2", "13", "J", "0"), lines("V2", {{"P001", 3, 100}}));
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = snapshot();
        // Each case must be refused with nothing written. For this reason V1 is still free for the
        // successful posting below.
        c.post();
        EXPECT_EQ(session->gDBPro->Status(), 0);
        EXPECT_EQ(session->gDBPro->Description(), "연결된 주문서가 없습니다: ORD9");
        EXPECT_EQ(snapshot(), before);
    }
    // The stored order takes the delivery.
    session->gDBPro->PE_INS(head("V1", "13", "J", "1", 0, "ORD1"), lines("V1", {{"P001", 3, 100}}));
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    EXPECT_EQ(eqty("ORD1", 1).toDouble(), 3);
}

// Delivered quantities handed in with a new order are ignored: both lines start at 0 whatever the
// caller put in PS_EQTY.
TEST_F(PostingTest, ANewOrderDocumentStartsWithNothingDelivered)
{
    PS_LINE_ARR l = lines(QStringLiteral("ORD1"), {{"P001", 5, 100}, {"P002", 3, 50}});
    l[1][PsLine::PS_EQTY] = QStringLiteral("2");
    l[2][PsLine::PS_EQTY] = QStringLiteral("9");
    mPM_TERM_ARR t;
    t[MpmTerm::PE_ID] = QStringLiteral("ORD1");
    session->gDBPro->mPE_INS(head(QStringLiteral("ORD1"), "12", "J", "0"), t, l);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    // The quantities come back as 0.0, which is how the stored real value reads as text.
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(PR_CODE || ':' || PS_EQTY) FROM mPS WHERE PE_ID = 'ORD1'"), "P001:0.0,P002:0.0");
}

// Once any line carries an invoice mark in PS_TMID, neither unconfirm nor replace is allowed, and
// both give the same refusal text.
TEST_F(PostingTest, AnInvoicedVoucherIsNeitherUnconfirmedNorReplaced)
{
    const QString invoiced = QStringLiteral("이미계산서처리된 순번이 있습니다.");
    session->gDBPro->PE_INS(head("V1", "13", "J", "1", 1000), lines("V1", {{"P001", 1, 10}, {"P002", 2, 20}}));
    ASSERT_EQ(session->gDBPro->Status(), 1);
    ASSERT_TRUE(co.exec("UPDATE PS SET PS_TMID = 'TM0001' WHERE PE_ID = 'V1' AND PS_NO = 2"));

    QStringList before = snapshot();
    session->gDBPro->PE_CNL(head("V1", "13", "J", "1"), PS_LINE_ARR(), QStringLiteral("V1"));
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_EQ(session->gDBPro->Description(), invoiced);
    EXPECT_EQ(snapshot(), before);

    // An editing voucher with an invoiced line (older data): the replace would drop the link.
    ASSERT_TRUE(co.exec("UPDATE PE SET PE_CK = '0' WHERE PE_ID = 'V1'"));
    ASSERT_TRUE(co.exec("DELETE FROM IV"));
    ASSERT_TRUE(co.exec("DELETE FROM AC"));
    before = snapshot();
    session->gDBPro->PE_UPT(head("V1", "13", "J", "1"), lines("V1", {{"P001", 1, 10}, {"P002", 2, 20}}));
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_EQ(session->gDBPro->Description(), invoiced);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PostingTest, ReplacingAVoucherKeepsTheLedgerCardMarksOfItsKeptLines)
{
    session->gDBPro->PE_INS(head("V1", "13", "J", "1"), lines("V1", {{"P001", 1, 10}, {"P002", 2, 20}, {"P003", 3, 30}}));
    ASSERT_EQ(session->gDBPro->Status(), 1);
    // Every line gets the mark; the unconfirm that follows keeps the lines and their marks in
    // storage.
    ASSERT_TRUE(co.exec("UPDATE PS SET PS_CARDCK = 'Y' WHERE PE_ID = 'V1'"));
    session->gDBPro->PE_CNL(head("V1", "13", "J", "1"), PS_LINE_ARR(), QStringLiteral("V1"));
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();

    // Line 1 kept with a new quantity, line 2 now another product, line 3 dropped, line 4 new.
    session->gDBPro->PE_UPT(head("V1", "13", "J", "1"),
                   lines("V1", {{"P001", 5, 10}, {"P003", 2, 20}, {"P002", 1, 1}}));
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(R, ',') FROM (SELECT PS_NO || PR_CODE || ':' || COALESCE(PS_CARDCK, '-') "
                     "AS R FROM PS WHERE PE_ID = 'V1' ORDER BY PS_NO)"),
              "1P001:Y,2P003:-,3P002:-");
}

// Numeric cells are read as displayed text. Commas must group by threes, surrounding spaces are
// trimmed, an empty cell is 0, and "2.5D1" is expected as 25. Values that cannot be read, or that
// overflow like 1e400, fail the whole document.
TEST_F(PostingTest, NumbersAreReadAsShownAndOtherTextFailsTheDocument)
{
    struct Case {
        const char* text;
        double value;  // NaN: refused
    } cases[] = {
        {"1,250,000", 1250000},  {" -1,250.5 ", -1250.5}, {"1250000", 1250000}, {"", 0},
        {"1e+06", 1000000},      {".5", 0.5},             {"abc", NAN},         {"12abc", NAN},
        {"1,25", NAN},           {"1,2345", NAN},         {"--1", NAN},         {"-", NAN},
        {"1.2.3", NAN},          {"１２", NAN},            {"1e400", NAN},       {"2.5D1", 25},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString id = QStringLiteral("V%1").arg(++n);
        PS_LINE_ARR l = lines(id, {{"P001", 1, 10}, {"P002", 2, 20}});
        l[2][PsLine::PS_SQTY] = QString::fromUtf8(c.text);
        const QStringList before = snapshot();
        session->gDBPro->PE_INS(head(id, "13", "J", "1"), l);
        // A NaN expectation marks a refused case; std::isnan is used because NaN never compares
        // equal to itself.
        if (std::isnan(c.value)) {
            EXPECT_EQ(session->gDBPro->Status(), 0);
            EXPECT_EQ(session->gDBPro->Description(),
                      QStringLiteral("숫자가 아닌 값이 있습니다: 2행 PS_SQTY \"%1\"").arg(QString::fromUtf8(c.text)));
            EXPECT_EQ(snapshot(), before);
            continue;
        }
        ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
        // An accepted value is stored both in the line and, for this confirmed sale, in the OUT
        // quantity of its stock row.
        EXPECT_EQ(scalar("SELECT PS_SQTY FROM PS WHERE PE_ID = ? AND PS_NO = 2", {id}).toDouble(), c.value);
        EXPECT_EQ(scalar("SELECT IV_OTQTY FROM IV WHERE PE_ID = ? AND PS_NO = 2", {id}).toDouble(), c.value);
    }
}

// Every member that takes header or line arrays checks each numeric cell before writing. The
// refusal names the header column, or the row and column of a line.
TEST_F(PostingTest, EveryDocumentMemberRefusesANumberElementThatIsNoNumber)
{
    storeOrder(QStringLiteral("ORD1"), {{"P001", 5, 100}});
    // E1, E2 and E3 are stored in the editing state so that the replace members below have a
    // document they may replace; ORD1 serves the same purpose for mPE_UPT.
    session->gDBPro->PE_INS(head("E1", "13", "J", "0"), lines("E1", {{"P001", 1, 1}}));
    session->gDBPro->PE_INS80(head("E2", "82", "O", "0"), lines("E2", {{"P001", 1, 1}}));
    session->gDBPro->PE_INS33(head("E3", "33", "J", "0"), lines("E3", {{"P001", 1, 1}}), PS_LINE_ARR());
    // Only the status of the last of the three inserts is checked here.
    ASSERT_EQ(session->gDBPro->Status(), 1);
    mPM_TERM_ARR t;
    t[MpmTerm::PE_ID] = QStringLiteral("ORD1");

    PE_HEAD_ARR badHead = head("X1", "13", "J", "1", 0, QStringLiteral("ORD1"));
    // A header cell is named only by its column, with no row number, as headText shows.
    badHead[PeHead::PE_EC] = QStringLiteral("1,000원");
    const PS_LINE_ARR good = lines("X1", {{"P001", 1, 10}});
    PS_LINE_ARR badLine = good;
    badLine[1][PsLine::PS_UP] = QStringLiteral("열");
    const QString headText = QStringLiteral("숫자가 아닌 값이 있습니다: PE_EC \"1,000원\"");
    const QString lineText = QStringLiteral("숫자가 아닌 값이 있습니다: 1행 PS_UP \"열\"");

    struct Case {
        const char* name;
        std::function<void()> call;
        QString expected;
    } cases[] = {
        {"PE_INS", [&] { session->gDBPro->PE_INS(badHead, good); }, headText},
        {"PE_UPT", [&] { session->gDBPro->PE_UPT(head("E1", "13", "J", "1"), badLine); }, lineText},
        {"PE_INS80", [&] { session->gDBPro->PE_INS80(head("X1", "82", "O", "1"), badLine); }, lineText},
        {"PE_UPT80", [&] { session->gDBPro->PE_UPT80(head("E2", "82", "O", "1"), badLine); }, lineText},
        {"mPE_INS", [&] { session->gDBPro->mPE_INS(head("X1", "12", "J", "0"), t, badLine); }, lineText},
        {"mPE_UPT", [&] { session->gDBPro->mPE_UPT(head("ORD1", "12", "J", "0"), t, badLine); }, lineText},
        {"PE_INS33", [&] { session->gDBPro->PE_INS33(head("X1", "33", "J", "1"), good, badLine); },
         QStringLiteral("숫자가 아닌 값이 있습니다: 부품 1행 PS_UP \"열\"")},
        {"PE_UPT33", [&] { session->gDBPro->PE_UPT33(head("E3", "33", "J", "1"), badLine, good); }, lineText},
        {"PE_INS33_TypeB", [&] { session->gDBPro->PE_INS33_TypeB(head("X1", "33", "J", "1"), badLine); }, lineText},
        {"PE_UPT33_TypeB", [&] { session->gDBPro->PE_UPT33_TypeB(head("E3", "33", "J", "1"), badLine); }, lineText},
    };
    // Each case must be refused before any row is written, so the snapshot is taken afresh before
    // every call.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = snapshot();
        c.call();
        EXPECT_EQ(session->gDBPro->Status(), 0);
        EXPECT_EQ(session->gDBPro->Description(), c.expected);
        EXPECT_EQ(snapshot(), before);
    }
}

// The unconfirm members for stock moves and production refuse a voucher that is in the editing
// state or not stored, with the same text PE_CNL gives.
TEST_F(PostingTest, StockMoveAndProductionUnconfirmNeedAConfirmedVoucher)
{
    session->gDBPro->PE_INS80(head("M1", "82", "O", "0"), lines("M1", {{"P001", 1, 1}}));
    session->gDBPro->PE_INS33(head("W1", "33", "J", "0"), lines("W1", {{"P001", 1, 1}}), PS_LINE_ARR());
    ASSERT_EQ(session->gDBPro->Status(), 1);
    struct Case {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"PE_CNL80 editing", [] { session->gDBPro->PE_CNL80(head("M1", "82", "O", "1"), QStringLiteral("M1")); }},
        {"PE_CNL80 missing", [] { session->gDBPro->PE_CNL80(head("NONE", "82", "O", "1"), QString()); }},
        {"PE_CNL33 editing", [] { session->gDBPro->PE_CNL33(head("W1", "33", "J", "1")); }},
        {"PE_CNL33 missing", [] { session->gDBPro->PE_CNL33(head("NONE", "33", "J", "1")); }},
        {"PE_CNL33_TypeB editing", [] { session->gDBPro->PE_CNL33_TypeB(head("W1", "33", "J", "1")); }},
    };
    // The snapshot comparison shows that even a refused unconfirm of a missing voucher touches no
    // row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = snapshot();
        c.call();
        EXPECT_EQ(session->gDBPro->Status(), 0);
        EXPECT_EQ(session->gDBPro->Description(), "확정상태에서만 확정취소 가능합니다");
        EXPECT_EQ(snapshot(), before);
    }
}

// ---- stock moves ----

TEST_F(PostingTest, StockMovesWriteOneRowPerDepotInTheirDirection)
{
    // Kind 82 writes one stock row at the line's depot, out for "O" and in for "I". Kind 81 also
    // writes the opposite movement at the header's PE_CTCODE, C001 here, so for "O" C001 receives
    // 4 and D001 issues 4.
    struct Case {
        const char* gu;
        const char* jr;
        QStringList rows;  // depot:io:in:out per stock row of line 1
    } cases[] = {
        {"82", "O", {"D001:2:0:4"}},
        {"82", "I", {"D001:1:4:0"}},
        {"81", "O", {"C001:1:4:0", "D001:2:0:4"}},
        {"81", "I", {"C001:2:0:4", "D001:1:4:0"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QStringLiteral("M%1").arg(++n);
        session->gDBPro->PE_INS80(head(id, c.gu, c.jr, "1"), lines(id, {{"P001", 4, 10}}));
        ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
        // Rows are ordered by depot so that C001 comes before D001, as the expected lists are
        // written.
        QString got = scalar("SELECT GROUP_CONCAT(R, ',') FROM (SELECT IV_HCTCODE || ':' || IV_IO || ':' || "
                                   "IV_INQTY || ':' || IV_OTQTY || ':' || IV_JR AS R FROM IV WHERE PE_ID = ? "
                                   "ORDER BY IV_HCTCODE)",
                                   {id});
        QStringList expected;
        for (const QString& r : c.rows)
            expected << r + QLatin1Char(':') + QLatin1String(c.jr);
        // Removing ".0" turns the stored 4.0 and 0.0 into 4 and 0 to match the expected text.
        // Every case also checks that IV_JR repeats the header's jr.
        EXPECT_EQ(got.replace(QStringLiteral(".0"), QString()), expected.join(QLatin1Char(','))) << c.gu << c.jr;
    }
    // No case writes an AC row, so stock moves post no settlement.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AC"), "0");
}

// An editing stock move writes no stock rows. A replace that confirms it writes rows for the new
// lines only, and unconfirm removes them and returns the state to "0".
TEST_F(PostingTest, StockMoveReplaceAndUnconfirm)
{
    const QString id = QStringLiteral("M1");
    session->gDBPro->PE_INS80(head(id, "82", "O", "0"), lines(id, {{"P001", 4, 10}, {"P002", 1, 10}}));
    ASSERT_EQ(session->gDBPro->Status(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IV"), "0");

    session->gDBPro->PE_UPT80(head(id, "82", "O", "1"), lines(id, {{"P003", 2, 10}}));
    ASSERT_EQ(session->gDBPro->Status(), 1);
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(IV_PRCODE) FROM IV"), "P003");

    session->gDBPro->PE_CNL80(head(id, "82", "O", "1"), id);
    ASSERT_EQ(session->gDBPro->Status(), 1);
    EXPECT_EQ(scalar("SELECT PE_CK FROM PE WHERE PE_ID = ?", {id}), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IV"), "0");
}

// A transfer whose counter depot equals a line's own depot is refused before any row is written,
// whether the transfer is new, kept editing or being completed.
TEST_F(PostingTest, ATransferIntoALinesOwnDepotIsRefusedBeforeAnythingIsWritten)
{
    const QString stored = QStringLiteral("M1");
    session->gDBPro->PE_INS80(head(stored, "81", "O", "0"), lines(stored, {{"P001", 4, 10}}));
    ASSERT_EQ(session->gDBPro->Status(), 1);
    const QString refusal = QStringLiteral("상대하치장은 품목의 하치장과 다른 하치장이어야 합니다. (2행 D001)");
    struct Case {
        const char* name;
        const char* ck;
        bool replace;
    } cases[] = {
        {"a new completed transfer", "1", false},
        {"a new transfer kept editing", "0", false},
        {"completing a stored one", "1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString id = c.replace ? stored : QStringLiteral("M2");
        PE_HEAD_ARR h = head(id, "81", "I", c.ck);
        h[PeHead::PE_CTCODE] = QStringLiteral("D001");
        const PS_LINE_ARR l = lines(id, {{"P002", 1, 10, "D002"}, {"P001", 4, 10}});
        const QStringList before = snapshot();
        // M1 was stored in the editing state, so the replace case reaches the depot check on the
        // replace path and not the confirmed-state refusal.
        c.replace ? session->gDBPro->PE_UPT80(h, l) : session->gDBPro->PE_INS80(h, l);
        EXPECT_EQ(session->gDBPro->Status(), 0);
        EXPECT_EQ(session->gDBPro->Description(), refusal);
        EXPECT_EQ(snapshot(), before);
    }
}

// ---- order documents ----

TEST_F(PostingTest, OrderDocumentsCarryTheirSourceAndKeepTheirClosingMark)
{
    // EST1 is stored with kind "11" and becomes the source named in ORD1's PE_LINK.
    storeOrder(QStringLiteral("EST1"), {{"P001", 5, 100}}, QStringLiteral("11"));
    PE_HEAD_ARR h = head(QStringLiteral("ORD1"), "12", "J", "0", 0, QStringLiteral("EST1"));
    mPM_TERM_ARR t;
    t[MpmTerm::PE_ID] = QStringLiteral("ORD1");
    t[MpmTerm::mPM_COND] = QStringLiteral("현금");
    PS_LINE_ARR l = lines(QStringLiteral("ORD1"), {{"P001", 5, 100}, {"P002", 3, 50}});
    session->gDBPro->mPE_INS(h, t, l);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    // Delivered quantities on the order, as a voucher posted against it leaves them.
    ASSERT_TRUE(co.exec("UPDATE mPS SET PS_EQTY = 2 WHERE PE_ID = 'ORD1' AND PS_NO = 1"));
    // Storing ORD1 with EST1 as its source moves EST1's PE_CK to "1".
    EXPECT_EQ(scalar("SELECT PE_CK FROM mPE WHERE PE_ID = 'EST1'"), "1");
    EXPECT_EQ(scalar("SELECT mPM_COND FROM mPM WHERE PE_ID = 'ORD1'"), "현금");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IV"), "0");

    // The closing mark is set directly so that the update below can show it is kept.
    ASSERT_TRUE(co.exec("UPDATE mPE SET PE_END = 'Y' WHERE PE_ID = 'ORD1'"));
    l = lines(QStringLiteral("ORD1"), {{"P001", 5, 100}, {"P003", 7, 10}});
    // The caller claims 4 delivered on a new line; the result P003:0.0 shows that a line without
    // stored deliveries starts at 0.
    l[2][PsLine::PS_EQTY] = QStringLiteral("4");  // the delivered quantity is the stored one
    session->gDBPro->mPE_UPT(h, t, l);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    EXPECT_EQ(scalar("SELECT PE_END FROM mPE WHERE PE_ID = 'ORD1'"), "Y");
    // P001 keeps its stored 2 even though the line came in again with quantity 5, and the terms
    // row stays single.
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(PR_CODE || ':' || PS_EQTY) FROM mPS WHERE PE_ID = 'ORD1'"),
              "P001:2.0,P003:0.0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM mPM WHERE PE_ID = 'ORD1'"), "1");

    // A failure in the last line leaves the stored document as it was.
    const QStringList before = snapshot();
    // The second line fails on product NOPE after the first has been handled, and the snapshot
    // shows the whole update was rolled back.
    l = lines(QStringLiteral("ORD1"), {{"P001", 1, 1}, {"NOPE", 1, 1}});
    session->gDBPro->mPE_UPT(h, t, l);
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_EQ(snapshot(), before);
}

// ---- production ----

TEST_F(PostingTest, ProductionReceivesItemsAndIssuesComponents)
{
    // A production document receives the made items as lines and stock in, and issues the
    // components as stock out only. The lot number is taken from the line or the header depending
    // on the session's lot mode.
    const QString id = QStringLiteral("W1");
    PE_HEAD_ARR h = head(id, "33", "J", "1");
    h[PeHead::PE_LINK] = QStringLiteral("LINK-LOT");
    PS_LINE_ARR made = lines(id, {{"P001", 2, 100}});
    made[1][PsLine::PS_MEMO] = QStringLiteral("MEMO-LOT");
    made[1][PsLine::PS_TYPEA] = QStringLiteral("A");
    PS_LINE_ARR used = lines(id, {{"P002", 4, 10, "D002"}, {"", 0, 0}});
    // In this mode the lot number comes from the line's PS_MEMO, so MEMO-LOT is expected in both
    // PS and IV.
    session->gLotMode = QStringLiteral("LotNo");
    session->gDBPro->PE_INS33(h, made, used);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    // PS_TYPEA travels with the lot number into the line and into the made item's stock row.
    EXPECT_EQ(scalar("SELECT PS_LOTNO || '|' || PS_TYPEA FROM PS WHERE PE_ID = ?", {id}), "MEMO-LOT|A");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PS WHERE PE_ID = ?", {id}), "1");  // components are no lines
    // The made item is expected with jr J and direction 1, and the component with S and 2 at its
    // own depot. The empty second component line writes no row.
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(R, ',') FROM (SELECT IV_PRCODE || ':' || IV_JR || IV_IO || ':' || "
                     "IV_INQTY || '/' || IV_OTQTY || ':' || COALESCE(IV_LOTNO, '-') || ':' || "
                     "COALESCE(IV_TYPEA, '-') AS R FROM IV WHERE PE_ID = ? ORDER BY IV_PRCODE)",
                     {id}),
              "P001:J1:2.0/0.0:MEMO-LOT:A,P002:S2:0.0/4.0:-:-");

    // Unconfirm, then replace with a header of its own lot setting.
    session->gDBPro->PE_CNL33(h);
    ASSERT_EQ(session->gDBPro->Status(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IV"), "0");
    // With the leading space and different case, this mode takes the lot number from the header's
    // PE_LINK instead, as the LINK-LOT result shows.
    session->gLotMode = QStringLiteral(" LOTNO");
    session->gDBPro->PE_UPT33(h, made, used);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    EXPECT_EQ(scalar("SELECT PS_LOTNO FROM PS WHERE PE_ID = ?", {id}), "LINK-LOT");

    // Replacing while confirmed is refused and changes nothing.
    const QStringList before = snapshot();
    // The replace before this one confirmed W1 again, so a second replace is refused and changes
    // nothing.
    session->gDBPro->PE_UPT33(h, made, used);
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_EQ(snapshot(), before);
}

// In type B all parts come in one array: PS_NO 1000 is the made item and 1001 and up are
// components. PS_TYPEA can name a component's depot.
TEST_F(PostingTest, ProductionTypeBTakesComponentsFromLinesAbove1000)
{
    const QString id = QStringLiteral("W2");
    PS_LINE_ARR l = lines(id, {{"P001", 1, 100}, {"P002", 3, 10}, {"P003", 5, 10}, {"P002", 6, 10}});
    // Slots 1 to 4 get PS_NO 1000 to 1003, overriding the 1 to 4 that lines() wrote.
    l[1][PsLine::PS_NO] = QStringLiteral("1000");
    l[2][PsLine::PS_NO] = QStringLiteral("1001");
    // With a name followed by a code, the code becomes the depot and the preceding text its name.
    // A bare code gives an empty name, and blank text keeps the line's own D001 depot and its
    // name.
    l[2][PsLine::PS_TYPEA] = QStringLiteral("부품창고 D777");
    l[3][PsLine::PS_NO] = QStringLiteral("1002");
    l[3][PsLine::PS_TYPEA] = QStringLiteral("D555");
    l[4][PsLine::PS_NO] = QStringLiteral("1003");
    l[4][PsLine::PS_TYPEA] = QStringLiteral("  ");
    session->gDBPro->PE_INS33_TypeB(head(id, "33", "J", "1"), l);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PS WHERE PE_ID = ?", {id}), "4");
    // All four lines are stored in PS, but only the 1000 line is received (J1); the three
    // component lines are issued (S2).
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(R, ',') FROM (SELECT PS_NO || ':' || IV_JR || IV_IO || ':' || IV_HCTCODE || "
                     "':' || COALESCE(IV_HCTNAME, '') AS R FROM IV WHERE PE_ID = ? ORDER BY PS_NO)",
                     {id}),
              "1000:J1:D001:창고,1001:S2:D777:부품창고,1002:S2:D555:,1003:S2:D001:창고");
    session->gDBPro->PE_CNL33_TypeB(head(id, "33", "J", "1"));
    EXPECT_EQ(session->gDBPro->Status(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IV"), "0");
}

// ---- opening stock ----

BIV_ROW bivRow(const QString& year, const QString& depot, const QString& product, const QString& qty,
               const QString& up = QStringLiteral("100"))
{
    // Builds one opening-stock row for business unit 1000. Its key is year + "1000" + depot +
    // product, for example "2026", "1000", "D001", "P001" gives 20261000D001P001.
    BIV_ROW r;
    r[BivRow::BIV_TYEAR] = year;
    r[BivRow::BIV_SAUP] = QStringLiteral("1000");
    r[BivRow::BIV_HACT] = depot;
    r[BivRow::PR_CODE] = product;
    r[BivRow::BIV_QTY] = qty;
    r[BivRow::BIV_UP] = up;
    r[BivRow::BIV_ID] = year + QStringLiteral("1000") + depot + product;
    return r;
}

// Opening stock rows are written with number checks, replaced in place or moved to a new key,
// refused when they would collide with another row, and inserted when the old key is absent.
TEST_F(PostingTest, OpeningStockRowsAreWrittenReplacedAndDeleted)
{
    struct Case {
        const char* qty;
        double expected;  // NAN: refused, nothing stored
    } cases[] = {{"12.5", 12.5}, {"", 0}, {"1,250", 1250}, {"7개", NAN}, {"abc", NAN}};
    for (const Case& c : cases) {
        // For each case the same key is inserted and later deleted, so every case starts from an
        // empty BIV.
        session->gDBPro->BAS_IVINS(bivRow("2026", "D001", "P001", QString::fromUtf8(c.qty)));
        if (std::isnan(c.expected)) {
            EXPECT_EQ(session->gDBPro->Status(), 0) << c.qty;
            EXPECT_TRUE(session->gDBPro->Description().contains(QStringLiteral("BIV_QTY"))) << session->gDBPro->Description().toStdString();
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM BIV"), "0") << c.qty;
            continue;
        }
        ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
        EXPECT_EQ(scalar("SELECT BIV_QTY FROM BIV").toDouble(), c.expected) << c.qty;
        EXPECT_EQ(scalar("SELECT UP_UCODE FROM BIV"), "ADM");
        // UP_DATE is expected to hold a full date and time of 19 characters, and UP_UCODE the
        // session user.
        EXPECT_EQ(scalar("SELECT LENGTH(UP_DATE) FROM BIV"), "19");
        session->gDBPro->BAS_IVDEL(QStringLiteral("20261000D001P001"));
        ASSERT_EQ(session->gDBPro->Status(), 1);
    }

    // Two rows are stored, under the keys for D001/P001 and D001/P002.
    session->gDBPro->BAS_IVINS(bivRow("2026", "D001", "P001", "1"));
    session->gDBPro->BAS_IVINS(bivRow("2026", "D001", "P002", "2"));
    // Replace in place, then move to a new key, then onto a key another row holds.
    session->gDBPro->BAS_IVUPT(bivRow("2026", "D001", "P001", "5"), QStringLiteral("20261000D001P001"));
    EXPECT_EQ(scalar("SELECT BIV_QTY FROM BIV WHERE BIV_ID = '20261000D001P001'"), "5");
    // The row now builds the key for D002 and is stored under the new key; the old key no longer
    // exists.
    session->gDBPro->BAS_IVUPT(bivRow("2026", "D002", "P001", "6"), QStringLiteral("20261000D001P001"));
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(BIV_ID) FROM BIV WHERE PR_CODE = 'P001'"), "20261000D002P001");
    const QStringList before = snapshot();
    // Moving that row onto the key of the stored P002 row would leave two rows under one key, so
    // the call is refused with kDup and nothing changes.
    session->gDBPro->BAS_IVUPT(bivRow("2026", "D001", "P002", "7"), QStringLiteral("20261000D002P001"));
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_EQ(session->gDBPro->Description(), kDup);
    EXPECT_EQ(snapshot(), before);
    // An old key under which nothing is stored just inserts.
    session->gDBPro->BAS_IVUPT(bivRow("2025", "D001", "P003", "1"), QStringLiteral("NOTHING"));
    EXPECT_EQ(session->gDBPro->Status(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BIV"), "3");
}

// BAS_IVINS_ARR deletes the rows matched by the condition and then writes the given rows up to the
// first row without a key; a key used twice stops the whole set.
TEST_F(PostingTest, OpeningStockSetIsReplacedUpToTheFirstEmptyKey)
{
    session->gDBPro->BAS_IVINS(bivRow("2026", "D001", "P001", "1"));
    session->gDBPro->BAS_IVINS(bivRow("2026", "D002", "P001", "1"));
    // The condition covers only the 2026 rows of D001, so the D002 row stays in every step.
    const Sql where(QStringLiteral(" WHERE BIV.BIV_TYEAR = ? AND BIV.BIV_HACT = ?"),
                    {QStringLiteral("2026"), QStringLiteral("D001")});

    // Slot 4 is left empty, so writing stops after slot 3 and P009 in slot 5 is never reached.
    BIV_ROWS rows(5);
    rows[1] = bivRow("2026", "D001", "P001", "3");
    rows[2] = bivRow("2026", "D001", "P002", "4");
    rows[3] = bivRow("2026", "D001", "P003", "5");
    rows[5] = bivRow("2026", "D001", "P009", "9");  // after the empty key: not written
    session->gDBPro->BAS_IVINS_ARR(rows, where);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(PR_CODE || ':' || BIV_QTY) FROM (SELECT * FROM BIV WHERE BIV_HACT = 'D001' "
                     "ORDER BY PR_CODE)"),
              "P001:3.0,P002:4.0,P003:5.0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BIV WHERE BIV_HACT = 'D002'"), "1");
    // All rows written in one call share one UP_DATE.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT UP_DATE) FROM BIV WHERE BIV_HACT = 'D001'"), "1");

    // Two rows with one key: nothing is deleted or written.
    const QStringList before = snapshot();
    // Slots 1 and 2 now hold the same key; the duplicate refuses the call after its delete, and
    // the snapshot proves the delete was rolled back too.
    rows[2] = rows[1];
    session->gDBPro->BAS_IVINS_ARR(rows, where);
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_EQ(session->gDBPro->Description(), kDup);
    EXPECT_EQ(snapshot(), before);

    // A first row without a key deletes the set.
    session->gDBPro->BAS_IVINS_ARR(BIV_ROWS(3), where);
    // All three slots are empty, so the D001 set is deleted and nothing is written, leaving the
    // one D002 row.
    EXPECT_EQ(session->gDBPro->Status(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BIV"), "1");

    // Only a condition is accepted.
    session->gDBPro->BAS_IVINS_ARR(BIV_ROWS(1), Sql(QStringLiteral("; DELETE FROM PE")));
    // A condition that is not a WHERE clause is refused, and the BIV count shows that nothing was
    // deleted.
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BIV"), "1");
}

// With the connection closed, a failing member leaves a Description that ends with the error
// number in brackets.
TEST_F(PostingTest, ListedFailureTextNamesTheErrorAndItsNumber)
{
    // DBClose is called on session->gDBPro and the next two calls are expected to fail.
    session->gDBPro->DBClose();
    session->gDBPro->BAS_IVDEL(QStringLiteral("X"));
    EXPECT_EQ(session->gDBPro->Status(), 0);
    EXPECT_TRUE(session->gDBPro->Description().endsWith(QStringLiteral("[-1]"))) << session->gDBPro->Description().toStdString();
    session->gDBPro->PE_CNL80(head("M", "82", "O", "1"), QString());
    EXPECT_EQ(session->gDBPro->Status(), 0);
    // A second failure shows the number exactly once, so each call replaces the text rather than
    // appending to the previous one.
    EXPECT_EQ(session->gDBPro->Description().count(QStringLiteral("[-1]")), 1);  // cleared at each call
}

}  // namespace
