// The rules of the settlement entry: the line record of each means, the settled amount and the
// balance before and after against hand sums, the writes and their refusals, and the automatic
// entry of a cash sale, which stays as it is here and leaves with its voucher's unconfirm.
#include "settlement/SettlementEntry.h"

#include "data/Clock.h"
#include "data/DocumentArrays.h"
#include "data/VornDBPro.h"
#include "support/CashSale.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

using namespace settlement;

namespace {

// The fixed clock of 2026-03-05 supplies the date at the front of new voucher ids and each line's
// sdate. The entry date pdate comes from the input instead.
class SettlementEntryTest : public CompanyTest {
protected:
    SettlementEntryTest() { session->clockFixedAt = QDateTime(QDate(2026, 3, 5), QTime(10, 0)); }

    void SetUpCompany() override
    {
        // The name with an apostrophe is doubled only inside the SQL literal. The account B01 is
        // registered under 'OWN', which matches gComCode below, so the deposit tab can find it.
        run({"INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C001', '가나상사')",
             "INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C002', '오''닐 상회')",
             "INSERT INTO CTB (CT_CODE, CTB_CODE, CTB_NAME, CTB_BANK, CTB_MSG) VALUES ('OWN', 'B01', '123-45', '한빛', '')"});
        // The user code ADM is the suffix of every voucher id built here.
        session->gUserCode = QStringLiteral("ADM");
        session->gUserName = QStringLiteral("관리자");
        session->gComCode = QStringLiteral("OWN");
        // Amounts are formatted without decimals, so panelText gives "130,000 ".
        session->gAmtFormat = QStringLiteral("###,##0");
        session->gBalanceAllKinds = 0;
    }

    // Every line gets the entry date 2026-03-02 and the contact 김담당. The boxes come in the tab's
    // order: amount, management number, remark. The bill tab takes nine boxes: the first three,
    // then due date, bank, kind, issue date, issuer and endorsers.
    LineInput input(const QString& kind, int tab, QStringList boxes, const QString& ct = QStringLiteral("C001"),
                    const QString& name = QStringLiteral("가나상사"))
    {
        LineInput in;
        in.kind = kind;
        in.tab = tab;
        in.pdate = QStringLiteral("2026-03-02");
        in.ctcode = ct;
        in.ctname = name;
        in.ctman = QStringLiteral("김담당");
        in.boxes = std::move(boxes);
        return in;
    }

    // Builds and stores a line; the voucher id it went to.
    QString store(LineInput in)
    {
        AcLine rec;
        const LineCheck c = buildLine(in, &rec);
        // EXPECT rather than ASSERT lets a test go on after a refusal and report every failure it
        // meets.
        EXPECT_TRUE(c.ok) << c.notice.text.toStdString();
        // Line number 0 appends a new line. A nonzero number replaces that line, as the numbering
        // test shows.
        const WriteOutcome out = saveLine(rec, 0);
        EXPECT_TRUE(out.ok) << out.description.toStdString() << out.notice.text.toStdString();
        return out.id;
    }
};

TEST_F(SettlementEntryTest, EveryMeansOfAReceiptStoresItsAccountSideAndColumns)
{
    // With no voucherId, a new voucher is made. Its id is the clock date, the kind's code (15 for
    // a receipt, 25 for a payment), a four-digit sequence and the user code.
    const QString id = store(input(kReceipt, 0, {QStringLiteral("10000"), QStringLiteral("M1"), QStringLiteral("현금수금")}));
    EXPECT_EQ(id, QStringLiteral("2026030515") + QStringLiteral("0001ADM"));
    LineInput dep = input(kReceipt, 1, {QStringLiteral("20000"), QStringLiteral("B01"), QStringLiteral("입금")});
    // Each later line joins the first voucher through its id instead of opening a new one.
    dep.voucherId = id;
    store(dep);
    LineInput card = input(kReceipt, 2, {QStringLiteral("3000"), QString(), QString()});
    card.voucherId = id;
    store(card);
    LineInput bill = input(kReceipt, 3,
                           {QStringLiteral("50000"), QStringLiteral("가123"), QStringLiteral("어음"),
                            QStringLiteral("2026-06-30"), QStringLiteral("국민은행"), QStringLiteral("12 약속어음2자리"),
                            QStringLiteral("2026-03-01"), QStringLiteral("발행인"), QString()});
    bill.voucherId = id;
    store(bill);
    LineInput loss = input(kReceipt, 4, {QStringLiteral("100"), QString(), QString()});
    loss.voucherId = id;
    store(loss);
    LineInput gain = input(kReceipt, 5, {QStringLiteral("50"), QString(), QString()});
    gain.voucherId = id;
    store(gain);

    Voucher v;
    ASSERT_TRUE(loadVoucher(id, &v));
    ASSERT_EQ(v.lines.size(), 6u);
    // Each row gives tab i's account, sub-account, side and bill kind, in that order. Only the
    // deposit uses sub-account 01. Only the loss and gain sides differ from the cash side. Only
    // the bill line keeps a kind: "12" is taken from the front of "12 약속어음2자리".
    const char* expected[][4] = {{"111010", "00", "D", ""},  {"111030", "01", "D", ""}, {"111055", "00", "D", ""},
                                 {"111060", "00", "D", "12"}, {"405990", "00", "D", ""}, {"404990", "00", "C", ""}};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.lines[i].no, static_cast<int>(i) + 1);
        EXPECT_EQ(v.lines[i].fncd1, QString::fromUtf8(expected[i][0]));
        EXPECT_EQ(v.lines[i].fncd2, QString::fromUtf8(expected[i][1]));
        EXPECT_EQ(v.lines[i].dc, QString::fromUtf8(expected[i][2]));
        EXPECT_EQ(v.lines[i].billspc, QString::fromUtf8(expected[i][3]));
        EXPECT_EQ(v.lines[i].pdate, QStringLiteral("2026-03-02"));
        EXPECT_EQ(v.lines[i].sdate, QStringLiteral("2026-03-05"));
    }
    // The bill boxes land in columns out of their typed order: the issue date goes to rem2, the
    // bank to rem3, the due date to rem4 and the issuer to billbal. An empty endorsers box is
    // stored as "0".
    const AcLine& b = v.lines[3];
    EXPECT_EQ(b.link, QStringLiteral("가123"));
    EXPECT_EQ(b.rem2, QStringLiteral("2026-03-01"));
    EXPECT_EQ(b.rem3, QStringLiteral("국민은행"));
    EXPECT_EQ(b.rem4, QStringLiteral("2026-06-30"));
    EXPECT_EQ(b.rem5, QStringLiteral("0"));
    EXPECT_EQ(b.billbal, QStringLiteral("발행인"));
    // 10000 + 20000 + 3000 + 50000 + 100 (loss counts as settled) - 50 (gain).
    EXPECT_EQ(v.settled(kReceipt), 83050 * 10000LL);
}

TEST_F(SettlementEntryTest, PaymentTabsGiveTheirSidesAndThePassedBillItsMark)
{
    // On the payment side, tab 3 passes on a received bill. Even with only three boxes it is
    // stored, and it gets the mark "Z" checked below.
    const QString id = store(input(kPayment, 3, {QStringLiteral("7000"), QString(), QString()}));
    EXPECT_TRUE(id.startsWith(QStringLiteral("2026030525")));
    // Tab 3 is left out here because the stored line above covers it. Of these payment tabs, only
    // tab 5 is on the debit side.
    const int tabs[] = {0, 1, 2, 4, 5, 6};
    const char* sides[] = {"C", "C", "C", "C", "D", "C"};
    for (size_t i = 0; i < 6; ++i) {
        AcLine rec;
        LineInput in = input(kPayment, tabs[i],
                             {QStringLiteral("10"), QStringLiteral("B01"), QString(), QString(), QString(), QString(),
                              QString(), QString(), QStringLiteral("2")});
        // The check result is ignored. Only the side written into rec is compared.
        buildLine(in, &rec);
        EXPECT_EQ(rec.dc, QString::fromUtf8(sides[i])) << tabs[i];
    }
    Voucher v;
    ASSERT_TRUE(loadVoucher(id, &v));
    EXPECT_EQ(v.lines.front().billspc, QStringLiteral("Z"));
    EXPECT_EQ(v.lines.front().peid, QString());
    // No sale is linked, so peid is stored as NULL rather than an empty string. The count of 1 is
    // exactly the one stored line.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM AC WHERE AC_PEID IS NULL")), QStringLiteral("1"));
}

TEST_F(SettlementEntryTest, RefusalsComeInTheirOrder)
{
    // Each case fails at the check it names while passing the checks before it. The list therefore
    // fixes both the order of the checks and the box that gets focus.
    struct Case {
        int tab;
        QStringList boxes;
        QString ct, name;
        const char* text;
        Focus focus;
    } cases[] = {
        // The deposit tab's account is checked before the missing customer.
        {1, {"100", "NOPE", ""}, "", "", "관리번호(계좌코드)를 확인바랍니다.", Focus::None},
        {3, {"100", "", "", "", "", "", "", "", ""}, "C001", "가나상사", "관리번호(어음번호)는 필수입력입니다.", Focus::BillNumber},
        {0, {"100", "", ""}, "", "가나상사", "거래처입력은 필수입력입니다.", Focus::Customer},
        {0, {"100", "", ""}, "C001", "다른이름", "거래처입력오류 확인바랍니다.", Focus::Customer},
        {0, {"0", "", ""}, "C001", "가나상사", "금액은 필수 입력입니다.", Focus::None},
        {0, {"abc", "", ""}, "C001", "가나상사", "[금액] 숫자입력오류 확인바랍니다.", Focus::Amount},
        {0, {"12-3", "", ""}, "C001", "가나상사", "[금액] 숫자입력오류 확인바랍니다.", Focus::Amount},
        {0, {"1234567890123456", "", ""}, "C001", "가나상사", "[금액] 15자리를 넘는 금액은", Focus::Amount},
        {3, {"100", "가123", "", "", "", "", "", "", "2명"}, "C001", "가나상사", "[배서인수] 숫자입력오류",
         Focus::Endorsers},
    };
    for (const Case& c : cases) {
        AcLine rec;
        const LineCheck check = buildLine(input(kReceipt, c.tab, c.boxes, c.ct, c.name), &rec);
        EXPECT_FALSE(check.ok);
        // Only the start of the notice is compared, so a notice may add detail after the fixed
        // wording.
        EXPECT_TRUE(check.notice.text.startsWith(QString::fromUtf8(c.text))) << check.notice.text.toStdString();
        EXPECT_EQ(check.focus, c.focus);
    }
    AcLine rec;
    // A negative amount is accepted. A leading minus is allowed, unlike the "12-3" case above.
    EXPECT_TRUE(buildLine(input(kReceipt, 0, {QStringLiteral("-500"), QString(), QString()}), &rec).ok);
    // Amounts are kept in 1/10000 units, so -500 becomes -5,000,000.
    EXPECT_EQ(rec.amt, -500 * 10000LL);
}

// Every digit the amount box takes is read and stored: the largest amount of 15 digits, and a
// sum beyond what 64 bits hold in 1/10000 units.
TEST_F(SettlementEntryTest, AmountsOfFifteenDigitsKeepEveryDigit)
{
    // 999,999,999,999,999 × 10000 is about 1.0e19, which is above the long long limit of about
    // 9.22e18. The cast to Amount comes before the multiply so the product is formed in Amount.
    const Amount largest = static_cast<Amount>(999999999999999LL) * 10000;
    EXPECT_EQ(readAmount(QStringLiteral("999999999999999")), largest);
    // A half unit reads as 5000, and the sign applies to the whole value.
    EXPECT_EQ(readAmount(QStringLiteral("-123456789012345.5")), -(static_cast<Amount>(123456789012345LL) * 10000 + 5000));
    EXPECT_EQ(amountText(largest), QStringLiteral("999999999999999"));
    // Twice the largest amount prints all 16 digits. amountText is not limited to the 15 that
    // readAmount accepts.
    EXPECT_EQ(amountText(largest * 2), QStringLiteral("1999999999999998"));
    EXPECT_EQ(amountText(-largest - 5000), QStringLiteral("-999999999999999.5"));

    const QString id = store(input(kReceipt, 0, {QStringLiteral("999999999999999"), QString(), QString()}));
    Voucher v;
    ASSERT_TRUE(loadVoucher(id, &v));
    ASSERT_EQ(v.lines.size(), 1u);
    EXPECT_EQ(v.lines[0].amt, largest);
    // The database stores whole currency units. The cast shows that no digit is lost on the way
    // through.
    EXPECT_EQ(company.scalar("SELECT CAST(AC_AMT AS INTEGER) FROM AC WHERE AC_ID = ?", {id}),
              QStringLiteral("999999999999999"));
}

TEST_F(SettlementEntryTest, ACustomerNameWithAnApostropheSettlesNormally)
{
    // The apostrophe goes into the customer name, the management number and the remark.
    const QString id = store(input(kReceipt, 0, {QStringLiteral("1500"), QStringLiteral("O'K"), QStringLiteral("it's")},
                                   QStringLiteral("C002"), QStringLiteral("오'닐 상회")));
    Voucher v;
    ASSERT_TRUE(loadVoucher(id, &v));
    ASSERT_EQ(v.lines.size(), 1u);
    EXPECT_EQ(v.lines[0].ctname, QStringLiteral("오'닐 상회"));
    EXPECT_EQ(v.lines[0].rem1, QStringLiteral("it's"));
    // The header change also takes an apostrophe in the contact and must succeed.
    const WriteOutcome h = changeHeader(id, QStringLiteral("2026-03-03"), QStringLiteral("C002"),
                                        QStringLiteral("오'닐 상회"), QStringLiteral("O'Brien"));
    EXPECT_TRUE(h.ok) << h.description.toStdString();
}

TEST_F(SettlementEntryTest, BalanceBeforeAndAfterFollowTheHandSums)
{
    // Opening receivable 100,000 and a confirmed credit sale of 30,000 before the voucher date.
    run({"INSERT INTO BF (BF_KEY, BF_YYYY, BF_FNKEY, BF_FN1, BF_GUBUN, BF_AMT, BF_CUSTCODE) "
         "VALUES ('202611105001C001', '2026', '11105001', '111050', 'D', 100000, 'C001')"});
    // The last argument is 0 here. In the cash-sale test below, 25000 there posts an automatic
    // entry of 25,000. Here the 30,000 total counts only as a credit sale.
    PE_HEAD_ARR sale = CashSaleHead(QStringLiteral("20260301130001ADM"), QStringLiteral("2026-03-01"),
                                    QStringLiteral("2026-03-01"), 0);
    sale[PeHead::PE_TOT] = QStringLiteral("30000");
    sale[PeHead::PE_AMT] = QStringLiteral("30000");
    session->gDBPro->PE_INS(sale, PS_LINE_ARR());
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();

    // The balance on 2026-03-02 is 100,000 opening plus the 30,000 sale dated 03-01, which is
    // 130,000.
    const Amount before = balanceAt(kReceipt, QStringLiteral("2026-03-02"), QStringLiteral("C001"));
    EXPECT_EQ(before, 130000 * 10000LL);
    const QString id = store(input(kReceipt, 0, {QStringLiteral("40000"), QString(), QString()}));
    LineInput gain = input(kReceipt, 5, {QStringLiteral("1000"), QString(), QString()});
    gain.voucherId = id;
    store(gain);
    Voucher v;
    ASSERT_TRUE(loadVoucher(id, &v));
    // The settled amount is 40,000 minus the 1,000 gain, which is 39,000. Asking the balance again
    // for the same date counts these lines dated 03-02, giving 130,000 - 39,000 = 91,000.
    EXPECT_EQ(v.settled(kReceipt), 39000 * 10000LL);
    // The gain line lowers the receivable too: it is a receipt line on the credit side.
    EXPECT_EQ(balanceAt(kReceipt, QStringLiteral("2026-03-02"), QStringLiteral("C001")), 130000 * 10000LL - 39000 * 10000LL);
    // The panel uses the session format and adds a trailing space.
    EXPECT_EQ(panelText(130000 * 10000LL), QStringLiteral("130,000 "));
}

TEST_F(SettlementEntryTest, LinesNumberOnFromTheLastAndChangeOnlyTheirOwnRow)
{
    const QString id = store(input(kReceipt, 0, {QStringLiteral("1"), QString(), QString()}));
    for (int i = 0; i < 2; ++i) {
        LineInput in = input(kReceipt, 0, {QStringLiteral("1"), QString(), QString()});
        in.voucherId = id;
        store(in);
    }
    EXPECT_TRUE(deleteLine(id, 2).ok);
    LineInput in = input(kReceipt, 0, {QStringLiteral("9"), QString(), QStringLiteral("고침")});
    in.voucherId = id;
    AcLine rec;
    ASSERT_TRUE(buildLine(in, &rec).ok);
    // A new line is numbered one past the highest line, which is 4, not the freed number 2. This
    // call stores it with amount 9.
    EXPECT_EQ(saveLine(rec, 0).no, 4);
    const WriteOutcome upd = saveLine(rec, 3);
    EXPECT_TRUE(upd.ok);
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT GROUP_CONCAT(AC_NO || ':' || AC_AMT, ',') FROM AC WHERE AC_ID = ?"), {id}),
              QStringLiteral("1:1.0,3:9.0,4:9.0"));
    // Writes that find no row fail rather than report a save.
    const WriteOutcome none = saveLine(rec, 2);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.description, text::kNoRow);
    EXPECT_FALSE(deleteLine(id, 2).ok);
    EXPECT_FALSE(changeHeader(QStringLiteral("NOSUCH"), QStringLiteral("2026-03-01"), QStringLiteral("C001"),
                              QStringLiteral("가나상사"), QString())
                     .ok);
}

TEST_F(SettlementEntryTest, AClosedVoucherRefusesEveryWrite)
{
    const QString id = store(input(kReceipt, 0, {QStringLiteral("1"), QString(), QString()}));
    // Status '2' closes every line of the voucher.
    run({"UPDATE AC SET AC_CK = '2'"});
    AcLine rec;
    LineInput in = input(kReceipt, 0, {QStringLiteral("5"), QString(), QString()});
    in.voucherId = id;
    ASSERT_TRUE(buildLine(in, &rec).ok);
    EXPECT_EQ(saveLine(rec, 0).notice.text, text::kClosedChange);
    EXPECT_EQ(saveLine(rec, 1).notice.text, text::kClosedChange);
    EXPECT_EQ(deleteLine(id, 1).notice.text, text::kClosedDelete);
    EXPECT_EQ(changeHeader(id, QStringLiteral("2026-03-01"), QStringLiteral("C001"), QStringLiteral("가나상사"), QString())
                  .notice.text,
              text::kClosedChange);
    // Only one row is left, still dated 2026-03-02. None of the refused writes reached the table.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) || AC_PDATE FROM AC")), QStringLiteral("12026-03-02"));
}

TEST_F(SettlementEntryTest, AHeaderChangeNeedsACustomerCodeAndNameThatBelongTogether)
{
    const QString id = store(input(kReceipt, 0, {QStringLiteral("1"), QString(), QString()}));
    // C001 with C002's name is refused. The code and name must belong to the same customer.
    EXPECT_EQ(changeHeader(id, QStringLiteral("2026-03-01"), QStringLiteral("C001"), QStringLiteral("오'닐 상회"), QString())
                  .notice.text,
              text::kCustomerWrong);
    const WriteOutcome ok =
        changeHeader(id, QStringLiteral("2026-03-01"), QStringLiteral("C002"), QStringLiteral("오'닐 상회"), QStringLiteral("박"));
    EXPECT_TRUE(ok.ok);
    // The date, the code and the contact are all written to the stored line.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT AC_PDATE || AC_CTCODE || AC_CTMAN FROM AC")),
              QStringLiteral("2026-03-01C002박"));
}

TEST_F(SettlementEntryTest, TheAutomaticEntryOfACashSaleIsReadOnlyAndLeavesWithItsUnconfirm)
{
    const QString peId = QStringLiteral("20260304130001ADM");
    // The 25000 cash part of the sale posts an automatic settlement line. The line is found
    // through AC_ELINK, which holds the sale id.
    const PE_HEAD_ARR sale = CashSaleHead(peId, QStringLiteral("2026-03-04"), QStringLiteral("2026-03-04"), 25000);
    session->gDBPro->PE_INS(sale, PS_LINE_ARR());
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    const QString acId = company.scalar(QStringLiteral("SELECT AC_ID FROM AC WHERE AC_ELINK = ?"), {peId});
    ASSERT_FALSE(acId.isEmpty());
    Voucher v;
    ASSERT_TRUE(loadVoucher(acId, &v));
    ASSERT_EQ(v.lines.size(), 1u);
    EXPECT_TRUE(v.lines[0].automatic());
    EXPECT_EQ(v.lines[0].peid, peId);

    // A line added to it is the user's own; the automatic one stays as posted.
    LineInput in = input(kReceipt, 0, {QStringLiteral("500"), QString(), QString()});
    in.voucherId = acId;
    in.peid = peId;
    store(in);
    AcLine rec;
    ASSERT_TRUE(buildLine(in, &rec).ok);
    EXPECT_EQ(saveLine(rec, 1).notice.text, text::kAutomatic);
    EXPECT_EQ(deleteLine(acId, 1).notice.text, text::kAutomatic);
    EXPECT_EQ(changeHeader(acId, QStringLiteral("2026-03-01"), QStringLiteral("C001"), QStringLiteral("가나상사"), QString())
                  .notice.text,
              text::kAutomatic);
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT AC_AMT FROM AC WHERE AC_ID = ? AND AC_NO = 1"), {acId}),
              QStringLiteral("25000"));

    session->gDBPro->PE_CNL(sale, PS_LINE_ARR(), peId);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT GROUP_CONCAT(AC_NO) FROM AC WHERE AC_ID = ?"), {acId}),
              QStringLiteral("2"));
}

// A receipt names a stored sale of its own customer; a refused line writes nothing.
TEST_F(SettlementEntryTest, TheLinkedVoucherMustBeAStoredSaleOfTheCustomer)
{
    // S1 is a confirmed sale of C001. S2 belongs to C002 and has PE_CK '0'. B1 is of kind 23, not
    // the sale kind 13.
    run({"INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_CTCODE) VALUES ('S1', '13', 'J', '1', 'C001')",
         "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_CTCODE) VALUES ('S2', '13', 'J', '0', 'C002')",
         "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_CTCODE) VALUES ('B1', '23', 'J', '1', 'C001')"});
    const struct {
        const char* peid;
        const char* refusal;  // "" when the line is stored
    } cases[] = {
        {"S1", ""},
        {"S9", "연결한 전표가 없습니다: S9"},
        {"S2", "다른 거래처의 전표는 연결할 수 없습니다: S2"},
        {"B1", "매출전표만 연결할 수 있습니다: B1"},
    };
    const QString voucher = store(input(kReceipt, 0, {QStringLiteral("100"), QString(), QString()}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.peid);
        for (int lineNo : {0, 1}) {  // a new line, and the first line changed
            LineInput in = input(kReceipt, 0, {QStringLiteral("500"), QString(), QString()});
            in.voucherId = voucher;
            in.peid = QString::fromLatin1(c.peid);
            AcLine rec;
            // buildLine accepts every link. The sale is checked only when the line is saved.
            ASSERT_TRUE(buildLine(in, &rec).ok);
            const QString before = company.scalar(
                QStringLiteral("SELECT GROUP_CONCAT(AC_NO || ':' || COALESCE(AC_PEID, '')) FROM AC WHERE AC_ID = ?"), {voucher});
            const WriteOutcome out = saveLine(rec, lineNo);
            if (!*c.refusal) {
                EXPECT_TRUE(out.ok) << out.description.toStdString() << out.notice.text.toStdString();
                continue;
            }
            EXPECT_FALSE(out.ok);
            EXPECT_EQ(out.notice.text, QString::fromUtf8(c.refusal));
            EXPECT_EQ(out.notice.title, QStringLiteral("전표연결"));
            EXPECT_EQ(company.scalar(QStringLiteral("SELECT GROUP_CONCAT(AC_NO || ':' || COALESCE(AC_PEID, '')) FROM AC "
                                                    "WHERE AC_ID = ?"),
                                     {voucher}),
                      before);
        }
    }
    // Nor may the settlement move to another customer while its lines name this one's sale.
    const WriteOutcome moved =
        changeHeader(voucher, QStringLiteral("2026-03-02"), QStringLiteral("C002"), QStringLiteral("오'닐 상회"), QString());
    EXPECT_EQ(moved.notice.text, QStringLiteral("다른 거래처의 전표는 연결할 수 없습니다: S1"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT AC_CTCODE) FROM AC WHERE AC_ID = ?"), {voucher}),
              QStringLiteral("C001"));
}

TEST_F(SettlementEntryTest, BillDatesAndLoadedBoxes)
{
    const struct {
        const char* typed;
        const char* after;
        bool ok;
    } dates[] = {{"20260630", "2026-06-30", true}, {"2026-06-30", "2026-06-30", true}, {"", "", true},
                 {"20261330", "2026-13-30", false}, {"내일", "내일", false}};
    for (const auto& d : dates) {
        QString t = QString::fromUtf8(d.typed);
        // Eight digits are rewritten into dashed form, and an empty date is accepted. "20261330"
        // is still dashed but refused, because month 13 does not exist. Text that is not a date is
        // left as typed.
        EXPECT_EQ(checkBillDate(&t), d.ok) << d.typed;
        EXPECT_EQ(t, QString::fromUtf8(d.after));
    }
    // The example date in the notice is the fixed clock date.
    EXPECT_TRUE(billDateNotice().text.contains(QStringLiteral("예) 2026-03-05")));

    AcLine l;
    l.fncd1 = QStringLiteral("111060");
    l.amt = 12 * 10000LL;
    l.link = QStringLiteral("N1");
    l.billspc = QStringLiteral("3");
    l.rem5 = QStringLiteral("2");
    // The nine boxes read back from the line. The amount 120,000 units shows as 12. Kind "3" shows
    // with its name. The endorsers box comes from rem5.
    const QStringList b = boxesOf(kReceipt, l);
    ASSERT_EQ(b.size(), 9);
    EXPECT_EQ(b[0], QStringLiteral("12"));
    EXPECT_EQ(b[5], QStringLiteral("3 당좌수표"));
    EXPECT_EQ(b[8], QStringLiteral("2"));
    l.fncd1 = QStringLiteral("211020");
    // Account 211020 has no receipt tab, so no boxes come back for a receipt. The payment side
    // gives nine.
    EXPECT_TRUE(boxesOf(kReceipt, l).isEmpty());
    EXPECT_EQ(boxesOf(kPayment, l).size(), 9);
    // The masked id splits the 17 characters into date, kind, sequence and user, joined by dashes.
    // unmaskedId removes them again.
    EXPECT_EQ(maskedId(QStringLiteral("20260305150001ADM")), QStringLiteral("20260305-15-0001-ADM"));
    EXPECT_EQ(unmaskedId(QStringLiteral("20260305-15-0001-ADM")), QStringLiteral("20260305150001ADM"));
}

}  // namespace
