// The hand-off of a stored voucher to the tax-invoice window: line keys, item rows, refusals.
#include "support/TestSession.h"
#include "vouchers/TaxInvoiceHandOff.h"

#include "support/StoredVouchers.h"

#include <gtest/gtest.h>

namespace {

const QString kId = QStringLiteral("20261201130001ADM");

// Copies row r of the item array into a list so that a whole row compares in one check.
QStringList itemRow(const vouchers::TMItemRowArray& rows, int r)
{
    QStringList out;
    for (const QString& cell : rows[static_cast<size_t>(r)])
        out << cell;
    return out;
}

class TaxInvoiceHandOffTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        if (HasFatalFailure())
            return;
        // Thousands separators for quantity, price, amount and VAT, as the formatted item cells
        // show.
        session->gQtyFormat = session->gPriceFormat = session->gAmtFormat = session->gVATFormat = QStringLiteral("###,##0");
        session->gTMLineKeys.clear();
        // Filling every cell with "old" lets a test see that a row the voucher does not reach
        // comes back blank, not kept.
        for (auto& row : session->gTMItemRows)
            row.fill(QStringLiteral("old"));
    }

    // A confirmed voucher of n lines: line i sells i units of 1,500 (VAT 10 %), named 품목i.
    void store(int n, const QString& id = kId, const QString& gu = QStringLiteral("13"),
               const QString& ck = QStringLiteral("1"), int invoicedLine = 0)
    {
        StoredVoucher v;
        v.id = id;
        v.gu = gu;
        v.ck = ck;
        for (int i = 1; i <= n; ++i) {
            StoredLine l;
            l.product = QStringLiteral("P00%1").arg(i);
            l.name = QStringLiteral("품목%1").arg(i);
            l.spec = QStringLiteral("규격%1").arg(i);
            l.qty = QString::number(i * 1000);
            l.up = QStringLiteral("1500");
            l.amt = QString::number(i * 1500000);
            l.tax = QString::number(i * 150000);
            // A stored invoice id on a line is what makes it count as invoiced.
            if (i == invoicedLine)
                l.tmId = QStringLiteral("202612011301ADM");
            v.lines.push_back(l);
        }
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }

};

TEST_F(TaxInvoiceHandOffTest, ThreeLinesGiveThreeKeysAndThreeItemRows)
{
    store(3);
    const vouchers::TMLineKeys keys = vouchers::PE_TM_LINE_KEYS(kId);
    ASSERT_TRUE(keys.ok);
    EXPECT_EQ(keys.invoiced, 0);
    // Element 0 is "PEID" and each line's key is the voucher id with its line number appended; the
    // same list is written into the session.
    const QStringList expected{"PEID", kId + "1", kId + "2", kId + "3"};
    EXPECT_EQ(keys.keys, expected);
    EXPECT_EQ(session->gTMLineKeys, expected);

    ASSERT_TRUE(vouchers::PE_TM_ITEM_ROWS(kId));
    EXPECT_EQ(itemRow(session->gTMItemRows, 0), QStringList({"품목1", "규격1", "1,000", "1,500", "1,500,000", "150,000"}));
    EXPECT_EQ(itemRow(session->gTMItemRows, 2), QStringList({"품목3", "규격3", "3,000", "1,500", "4,500,000", "450,000"}));
    // Three lines leave the fourth item row blank where SetUp had put "old".
    EXPECT_EQ(itemRow(session->gTMItemRows, 3), QStringList(6, QString()));
}

TEST_F(TaxInvoiceHandOffTest, FourthLineStandsAloneInItemRowFour)
{
    store(4);
    vouchers::TMItemRowArray rows;
    ASSERT_TRUE(vouchers::TM_ITEM_ROWS_OF(kId, rows));
    EXPECT_EQ(itemRow(rows, 3), QStringList({"품목4", "규격4", "4,000", "1,500", "6,000,000", "600,000"}));
}

TEST_F(TaxInvoiceHandOffTest, LinesFromTheFourthOnAreSummedIntoItemRowFour)
{
    store(6);
    vouchers::TMItemRowArray rows;
    ASSERT_TRUE(vouchers::TM_ITEM_ROWS_OF(kId, rows));
    // Supply values 6,000,000 + 7,500,000 + 9,000,000 and their VAT, as plain number texts.
    EXPECT_EQ(itemRow(rows, 3), QStringList({"품목4 외 2건 ***", "규격4", "4,000", "1,500", "22500000", "2250000"}));
    EXPECT_EQ(session->gTMLineKeys.size(), 0);  // the item rows do not touch the keys
}

TEST_F(TaxInvoiceHandOffTest, ConfirmedVoucherIsHandedOverWithItsStoredTotals)
{
    store(2);
    vouchers::TaxInvoiceHandOff h = vouchers::PE_TAX_INVOICE_HANDOFF(kId);
    ASSERT_EQ(h.result, vouchers::TaxInvoiceHandOff::Result::Ready);
    EXPECT_TRUE(h.salesWindow);
    EXPECT_EQ(h.TMCY, "1");
    EXPECT_EQ(h.CTCODE, "C001");
    // The stored totals 1,500,000 + 3,000,000 and 150,000 + 300,000 are formatted and followed by
    // one space; the hand-off also fills the line keys.
    EXPECT_EQ(h.TMAMT, "4,500,000 ");
    EXPECT_EQ(h.TMTAX, "450,000 ");
    EXPECT_EQ(h.TMGU, "TMS");
    EXPECT_EQ(session->gTMLineKeys, QStringList({"PEID", kId + "1", kId + "2"}));

    const QString purchase = QStringLiteral("20261201230001ADM");
    store(1, purchase, QStringLiteral("23"));
    h = vouchers::PE_TAX_INVOICE_HANDOFF(purchase);
    ASSERT_EQ(h.result, vouchers::TaxInvoiceHandOff::Result::Ready);
    // salesWindow is true for kind 13 and false for kind 23.
    EXPECT_FALSE(h.salesWindow);
}

TEST_F(TaxInvoiceHandOffTest, InvoicedLineRefusesTheHandOffAndTheUnconfirm)
{
    store(3, kId, QStringLiteral("13"), QStringLiteral("1"), 2);
    const vouchers::TaxInvoiceHandOff h = vouchers::PE_TAX_INVOICE_HANDOFF(kId);
    EXPECT_EQ(h.result, vouchers::TaxInvoiceHandOff::Result::Refused);
    // The refusal text is padded with ten spaces, and the unconfirm check below returns the very
    // same text.
    EXPECT_EQ(h.notice.text, QStringLiteral("이미계산서처리된 순번이 있습니다.") + QString(10, ' '));
    EXPECT_EQ(h.notice.title, "처리오류");
    EXPECT_EQ(vouchers::PE_TM_LINE_KEYS(kId).invoiced, 1);

    hv::Notice refusal;
    EXPECT_FALSE(vouchers::UNCONFIRM_ALLOWED_BY_INVOICES(kId, &refusal));
    EXPECT_EQ(refusal.text, h.notice.text);
}

TEST_F(TaxInvoiceHandOffTest, EditingOrMissingVoucherIsNotHandedOver)
{
    store(1, kId, QStringLiteral("13"), QStringLiteral("0"));
    // An editing voucher and an id never stored get the same state refusal.
    for (const QString& id : {kId, QStringLiteral("20261201130099ADM")}) {
        const vouchers::TaxInvoiceHandOff h = vouchers::PE_TAX_INVOICE_HANDOFF(id);
        EXPECT_EQ(h.result, vouchers::TaxInvoiceHandOff::Result::Refused);
        EXPECT_EQ(h.notice.text, "확정상태에서만 거래명세서 인쇄가능합니다");
        EXPECT_EQ(h.notice.title, "상태오류");
    }
}

TEST_F(TaxInvoiceHandOffTest, VoucherWithoutLinesKeepsOnlyElementZero)
{
    session->gTMLineKeys = QStringList{"PEID", "X1", "X2"};
    const vouchers::TMLineKeys keys = vouchers::PE_TM_LINE_KEYS(QStringLiteral("20261201130099ADM"));
    EXPECT_TRUE(keys.ok);
    EXPECT_EQ(keys.invoiced, 0);
    // With no stored lines the stale keys are dropped and only element 0 remains;
    // UNCONFIRM_ALLOWED_BY_INVOICES is called without a notice pointer and allows it.
    EXPECT_EQ(session->gTMLineKeys, QStringList({"PEID"}));
    EXPECT_TRUE(vouchers::UNCONFIRM_ALLOWED_BY_INVOICES(QStringLiteral("20261201130099ADM")));
}

TEST_F(TaxInvoiceHandOffTest, FailedCheckIsAFailureNotAPass)
{
    store(2);
    session->gTMLineKeys = QStringList{"PEID", "X1"};
    // Renaming the table the check reads makes it fail; keys.ok being false is what tells this
    // apart from an empty voucher, whose check succeeds.
    ASSERT_TRUE(company.exec(QStringLiteral("ALTER TABLE PS RENAME TO PS_GONE")));
    const vouchers::TMLineKeys keys = vouchers::PE_TM_LINE_KEYS(kId);
    EXPECT_FALSE(keys.ok);
    EXPECT_EQ(session->gTMLineKeys, QStringList({"PEID"}));  // no stale key can be marked

    const vouchers::TaxInvoiceHandOff h = vouchers::PE_TAX_INVOICE_HANDOFF(kId);
    EXPECT_EQ(h.result, vouchers::TaxInvoiceHandOff::Result::Failed);
    EXPECT_TRUE(h.notice.text.startsWith(QStringLiteral("계산서 처리여부를 확인하지 못했습니다.")));
    hv::Notice refusal;
    EXPECT_FALSE(vouchers::UNCONFIRM_ALLOWED_BY_INVOICES(kId, &refusal));
    EXPECT_EQ(refusal.title, "처리오류");

    vouchers::TMItemRowArray rows;
    rows[0][0] = QStringLiteral("kept");
    // TM_ITEM_ROWS_OF leaves the caller's array as it was when the read fails, while
    // PE_TM_ITEM_ROWS still blanks the session rows that held "old".
    EXPECT_FALSE(vouchers::TM_ITEM_ROWS_OF(kId, rows));
    EXPECT_EQ(rows[0][0], "kept");
    EXPECT_FALSE(vouchers::PE_TM_ITEM_ROWS(kId));
    EXPECT_EQ(session->gTMItemRows[0][0], "");
}

}  // namespace
