// The checks of the trade voucher window without a window: the stock shortage of a sale line,
// the credit limit of a confirm, the refusal of a point-of-sale voucher, and the failure text
// of a store that did not go through.
#include "support/TestSession.h"
#include "vouchers/VoucherChecks.h"

#include "support/TestCompany.h"

#include <gtest/gtest.h>

using hv::Decimal;

namespace {

// Fixture for the voucher checks. Stock of P001 is 3 at depot 1000 plus 2.4 at depot 2000, 5.4 in
// all, and C001 has a credit limit of 5000. SetUp and TearDown save and restore the two session
// globals the tests change.
class VoucherChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company.ok()) << company.error().toStdString();
        savedShortMsg = session->gStockShortMsg;
        savedMode = session->gCreditLimitMode;
        session->gStockShortMsg = 1;
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CK, CT_CL) VALUES ('C001', '가나상사', 'A002', '1', 5000)")));
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_INQTY, IV_OTQTY) VALUES "
            "('M1', 1, '1000', 'P001', 3, 0), ('M2', 1, '2000', 'P001', 2.4, 0)")));
    }
    void TearDown() override
    {
        session->gStockShortMsg = savedShortMsg;
        session->gCreditLimitMode = savedMode;
    }

    TestCompany company;
    int savedShortMsg = 0;
    QString savedMode;
};

// kSale is kind 13, variant J, third member false; the cases below change one of the three at a
// time.
const vouchers::VoucherKind kSale{QStringLiteral("13"), QStringLiteral("J"), false};

TEST_F(VoucherChecks, StockShortageOfASaleLine)
{
    // The stock over every depot is 5.4, at whole units 5.
    const struct {
        vouchers::VoucherKind kind;
        int shortMsg;
        const char* qty;
        const char* expected;  // "" no box
    } cases[] = {
        {kSale, 1, "5", ""},
        {kSale, 1, "5.4", ""},  // 5 - 5.4 rounds to 0
        {kSale, 1, "7", "[2] 개의 재고가 부족합니다.                \r\r  현재고 : 5"},
        {kSale, 0, "7", ""},
        {{QStringLiteral("13"), QStringLiteral("R"), false}, 1, "7", ""},
        {{QStringLiteral("23"), QStringLiteral("J"), false}, 1, "7", ""},
        {{QStringLiteral("13"), QStringLiteral("J"), true}, 1, "7", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qty);
        session->gStockShortMsg = c.shortMsg;
        const std::optional<hv::Notice> n = vouchers::StockShortageNotice(c.kind, QStringLiteral("P001"), Decimal::value(c.qty));
        // An absent notice is compared as empty text, so "" in the table means no box at all.
        EXPECT_EQ(n ? n->text : QString(), QString::fromUtf8(c.expected));
        if (n) {
            EXPECT_EQ(n->title, QStringLiteral("확인"));
        }
    }
}

TEST_F(VoucherChecks, AStockThatCouldNotBeReadIsNoShortage)
{
    // Dropping the stock view makes the stock read fail. The result is an error notice titled 오류,
    // not silence and not a shortage box.
    ASSERT_TRUE(company.exec(QStringLiteral("DROP VIEW IVK")));
    const std::optional<hv::Notice> n = vouchers::StockShortageNotice(kSale, QStringLiteral("P001"), Decimal::whole(1));
    ASSERT_TRUE(n);
    EXPECT_EQ(n->title, QStringLiteral("오류"));
    EXPECT_TRUE(n->text.startsWith(QStringLiteral("저장이 실패하였습니다."))) << n->text.toStdString();
}

TEST_F(VoucherChecks, CreditLimitOfAConfirm)
{
    const struct {
        vouchers::VoucherKind kind;
        const char* mode;
        const char* payType;
        long long total;
        bool exceeded, stop;
    } cases[] = {
        {kSale, "표기-미처리", "1", 5000, false, false},
        {kSale, "표기-미처리", "1", 5001, true, true},
        {kSale, "표기-처리", "1", 6000, true, false},
        {kSale, "미표기", "1", 6000, false, false},
        {kSale, "표기-미처리", "0", 6000, false, false},  // cash
        {{QStringLiteral("13"), QStringLiteral("R"), false}, "표기-미처리", "1", 6000, false, false},
        {{QStringLiteral("13"), QStringLiteral("J"), true}, "표기-미처리", "1", 6000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.payType << " " << c.total);
        session->gCreditLimitMode = QString::fromUtf8(c.mode);
        const hv::CreditCheck check = vouchers::ConfirmCreditCheck(c.kind, QString::fromLatin1(c.payType),
                                                                QStringLiteral("C001"), QStringLiteral("2026-03-02"),
                                                                Decimal::whole(c.total));
        EXPECT_EQ(check.exceeded, c.exceeded);
        EXPECT_EQ(check.stop, c.stop);
        if (c.exceeded) {
            EXPECT_EQ(check.notice.title, QStringLiteral("여신한도 초과"));
        }
    }
}

TEST_F(VoucherChecks, ACreditLimitThatCouldNotBeReadStopsTheConfirm)
{
    session->gCreditLimitMode = QStringLiteral("표기-처리");
    // With the customer table renamed, the limit cannot be read. The check then reports exceeded
    // and stop together, under the error title, so a failed read blocks the confirm.
    ASSERT_TRUE(company.exec(QStringLiteral("ALTER TABLE CT RENAME TO CT_GONE")));
    const hv::CreditCheck check = vouchers::ConfirmCreditCheck(kSale, QStringLiteral("1"), QStringLiteral("C001"),
                                                            QStringLiteral("2026-03-02"), Decimal::whole(1));
    EXPECT_TRUE(check.exceeded);
    EXPECT_TRUE(check.stop);
    EXPECT_EQ(check.notice.title, QStringLiteral("오류"));
}

TEST_F(VoucherChecks, APointOfSaleVoucherIsNotUnconfirmed)
{
    PE_HEAD_ARR head;
    // Only a memo that begins exactly with upper-case "POS" is refused; lower case, a leading
    // space and an empty memo are not.
    for (const char* memo : {"POS 12", "pos", " POS", ""}) {
        head[PeHead::PE_MEMO] = QString::fromLatin1(memo);
        const std::optional<hv::Notice> refusal = vouchers::PosVoucherRefusal(head);
        EXPECT_EQ(refusal.has_value(), QString::fromLatin1(memo).startsWith(QStringLiteral("POS"))) << memo;
        if (refusal) {
            EXPECT_EQ(refusal->title, QStringLiteral("포스처리"));
        }
    }
}

TEST_F(VoucherChecks, AStoreThatFailsGivesItsFailureText)
{
    PE_HEAD_ARR head;
    PS_LINE_ARR lines;
    // The failure text starts as "x", so the check proves UnconfirmVoucher overwrites it. The
    // empty head is not in the confirmed state.
    QString failure = QStringLiteral("x");
    EXPECT_FALSE(vouchers::UnconfirmVoucher(head, lines, QStringLiteral("20260302130001ADM"), &failure));
    EXPECT_EQ(failure, QStringLiteral("확정상태에서만 확정취소 가능합니다"));
}

}  // namespace
