// The order-document list: what a period lists by kind, state and customer, the total row, and
// the deletion of an open document, which reopens its source when it was the only one made
// from it.
#include "support/TestSession.h"
#include "vouchers/OrderList.h"

#include "data/DataArray.h"
#include "data/VornDBPro.h"
#include "platform/Grid.h"
#include "support/StoredVouchers.h"

#include <gtest/gtest.h>

namespace {

using Result = vouchers::VoucherDeleteOutcome::Result;

// Fixture writing order documents straight into mPE, mPS and mPM, so each test sets exactly the
// states and source links it needs.
class OrderListTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        if (HasFatalFailure())
            return;
        session->gAmtFormat = QStringLiteral("###,##0");
    }

    // An order document with one line and, unless told otherwise, its terms row.
    void storeOrder(const QString& id, const QString& date, const QString& ck, const QString& link = QString(),
                    bool terms = true, const QString& customer = QStringLiteral("C001"))
    {
        // The kind is the id's two characters from index 8 and the number its next four, e.g.
        // "20261201110002ADM" gives kind 11 and number 2; PE_SDATE keeps only the date part.
        ASSERT_TRUE(company.exec(
            QStringLiteral("INSERT INTO mPE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_SDATE, PE_NO, PE_CTCODE, "
                           "PE_CTNAME, PE_AMT, PE_TAX, PE_TOT, PE_DC, PE_PAYGU, PE_LINK) "
                           "VALUES (?, ?, 'J', ?, ?, ?, ?, ?, '가나상사', 1000, 100, 1100, 0, '1', ?)"),
            {id, id.mid(8, 2), ck, date, date.left(10), id.mid(10, 4).toInt(), customer, link}))
            << company.lastError().toStdString();
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO mPS (IV_ID, PE_ID, PS_NO, PS_DATE, PR_CODE, PR_NAME, "
                                                "PS_SQTY, PS_UP, PS_AMT, PS_TAX) "
                                                "VALUES (? || '1', ?, 1, ?, 'P001', '볼펜', 1, 1000, 1000, 100)"),
                                 {id, id, date}))
            << company.lastError().toStdString();
        // Without the terms row the list query never shows the document, which one case below
        // relies on.
        if (terms) {
            ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO mPM (PE_ID, mPM_COND, mPM_CSDAY, mPM_MEMO1) VALUES "
                                                    "(?, '현금', '2026-12-31', '메모')"),
                                     {id}));
        }
    }

    // Runs the list query and returns each row as id|state word; rows are read from 1, and a
    // failed query fails the test through the status check.
    QStringList listed(const Sql& sql)
    {
        DataArray a;
        int rows = 0, cols = 0;
        session->gDBPro->GET_DATA(sql, a, rows, cols);
        EXPECT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
        QStringList out;
        for (int r = 1; r <= rows; ++r)
            out << a(r, vouchers::OrderListCol::PE_ID) + QLatin1Char('|') + a(r, vouchers::OrderListCol::STATE);
        return out;
    }

    QString scalar(const QString& sql, const QVariantList& p = {}) { return company.scalar(sql, p); }
};

TEST_F(OrderListTest, StateWordsAndCaptionsFollowTheKind)
{
    // Each kind has three words, one per state 0, 1 and 2; kind 13 has none.
    EXPECT_EQ(vouchers::OrderStateWords("11"), (std::array<QString, 3>{"견적", "수주", "매출"}));
    EXPECT_EQ(vouchers::OrderStateWords("12"), (std::array<QString, 3>{"수주", "매출", "매출"}));
    EXPECT_EQ(vouchers::OrderStateWords("21"), (std::array<QString, 3>{"의뢰", "발주", "매입"}));
    EXPECT_EQ(vouchers::OrderStateWords("22"), (std::array<QString, 3>{"발주", "매입", "매입"}));
    EXPECT_EQ(vouchers::OrderStateWords("13"), (std::array<QString, 3>{}));
    // Kind 12's second and third words are the same, which is why its second state is hidden.
    EXPECT_TRUE(vouchers::OrderSecondStateHidden("12"));
    EXPECT_FALSE(vouchers::OrderSecondStateHidden("21"));
    EXPECT_EQ(vouchers::OrderWindowCaption("11", "J"), "매출견적서");
    EXPECT_EQ(vouchers::OrderWindowCaption("22", "J"), "구매발주서");
    // Only kind 'J' has a caption; a return gets an empty one.
    EXPECT_EQ(vouchers::OrderWindowCaption("11", "R"), "");
    // The notice names the kind's first state, the only one in which a document may be deleted.
    EXPECT_EQ(vouchers::OrderDeleteStateNotice("21").text, "의뢰상태에서만 저장(처리) 가능합니다");
    EXPECT_EQ(vouchers::OrderDeleteStateNotice("21").title, "상태오류");
}

TEST_F(OrderListTest, PeriodListsOneKindInTheTickedStates)
{
    storeOrder("20261201110001ADM", "2026-12-01", "0");
    storeOrder("20261201110002ADM", "2026-12-01 09:00:00", "1");
    // A time of day on the last day still lists, so the period's end covers the whole of Dec 2.
    storeOrder("20261202110003ADM", "2026-12-02 18:00:00", "2");  // the last day with a time of day
    storeOrder("20261130110001ADM", "2026-11-30", "0");           // before the period
    storeOrder("20261203110001ADM", "2026-12-03", "0");           // after it
    storeOrder("20261201120001ADM", "2026-12-01", "0");           // another kind
    storeOrder("20261201110004ADM", "2026-12-01", "0", QString(), false);  // no terms row: never listed

    const QDate from(2026, 12, 1), to(2026, 12, 2);
    // The three flags tick states 0, 1 and 2, and each state shows its kind's word.
    EXPECT_EQ(listed(vouchers::OrderListQuery(from, to, "11", "", {true, true, true})),
              (QStringList{"20261201110001ADM|견적", "20261201110002ADM|수주", "20261202110003ADM|매출"}));
    EXPECT_EQ(listed(vouchers::OrderListQuery(from, to, "11", "", {true, false, true})),
              (QStringList{"20261201110001ADM|견적", "20261202110003ADM|매출"}));
    // No box ticked lists nothing rather than everything.
    EXPECT_TRUE(listed(vouchers::OrderListQuery(from, to, "11", "", {false, false, false})).isEmpty());
    // A period given backwards finds nothing; another customer's code neither.
    EXPECT_TRUE(listed(vouchers::OrderListQuery(to, from, "11", "", {true, true, true})).isEmpty());
    // A code that matches no document lists nothing; C001 lists all three.
    EXPECT_TRUE(listed(vouchers::OrderListQuery(from, to, "11", "1000", {true, true, true})).isEmpty());
    EXPECT_EQ(listed(vouchers::OrderListQuery(from, to, "11", "C001", {true, true, true})).size(), 3);
}

TEST_F(OrderListTest, TotalRowSumsThreeAmountColumns)
{
    hv::Grid g;
    g.setCols(vouchers::OrderListCol::Count);
    g.setRows(1);
    // Row 0 is the fixed heading row; the total counts only the rows below it.
    g.setFixedRows(1);
    std::vector<QString> row(vouchers::OrderListCol::Count);
    row[vouchers::OrderListCol::AMT] = "1000";
    row[vouchers::OrderListCol::TAX] = "100";
    row[vouchers::OrderListCol::TOT] = "1100";
    g.addRow(row);
    // The same row is reused, so TAX stays 100 and the totals become 1000 + 2500.5 = 3500.5 and
    // 1100 + 2600.5 = 3700.5.
    row[vouchers::OrderListCol::AMT] = "2500.5";
    row[vouchers::OrderListCol::TOT] = "2600.5";
    g.addRow(row);
    const std::vector<QString> total = vouchers::OrderListTotalRow(g);
    ASSERT_EQ(total.size(), static_cast<size_t>(vouchers::OrderListCol::Count));
    EXPECT_EQ(total[vouchers::OrderListCol::CUSTOMER], "*2 건*");
    // 3500.5 shows as "3,501" and 3700.5 as "3,701" in the amount format.
    EXPECT_EQ(total[vouchers::OrderListCol::AMT], "3,501");
    EXPECT_EQ(total[vouchers::OrderListCol::TAX], "200");
    EXPECT_EQ(total[vouchers::OrderListCol::TOT], "3,701");
    EXPECT_EQ(total[vouchers::OrderListCol::COND], "");
    EXPECT_EQ(total[vouchers::OrderListCol::STATE], "");

    // With only the heading row left there is nothing to total and the row comes back empty.
    g.setRows(1);
    EXPECT_TRUE(vouchers::OrderListTotalRow(g).empty());
}

TEST_F(OrderListTest, DeletingTheOnlyOrderReopensItsEstimate)
{
    storeOrder("20261201110001ADM", "2026-12-01", "1");
    // An open kind 12 document linked to the estimate, which is in state 1.
    storeOrder("20261202120001ADM", "2026-12-02", "0", "20261201110001ADM");
    const vouchers::VoucherDeleteOutcome out = vouchers::DELETE_OPEN_ORDER("20261202120001ADM", "12");
    EXPECT_EQ(out.result, Result::Deleted);
    EXPECT_EQ(out.statusText, "저장이 완료되었습니다.");
    // Deleting the only document made from the estimate puts the estimate back to state 0.
    EXPECT_EQ(scalar("SELECT PE_CK FROM mPE WHERE PE_ID = '20261201110001ADM'"), "0");
    // Lines and terms go with the header.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM mPS WHERE PE_ID = '20261202120001ADM'"), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM mPM WHERE PE_ID = '20261202120001ADM'"), "0");
}

TEST_F(OrderListTest, DeletingOneOfTwoOrdersLeavesTheEstimateCarriedOn)
{
    storeOrder("20261201110001ADM", "2026-12-01", "1");
    storeOrder("20261202120001ADM", "2026-12-02", "0", "20261201110001ADM");
    storeOrder("20261202120002ADM", "2026-12-02", "0", "20261201110001ADM");
    EXPECT_EQ(vouchers::DELETE_OPEN_ORDER("20261202120001ADM", "12").result, Result::Deleted);
    // Another document still links to the estimate, so it stays in state 1.
    EXPECT_EQ(scalar("SELECT PE_CK FROM mPE WHERE PE_ID = '20261201110001ADM'"), "1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM mPE WHERE PE_ID = '20261202120002ADM'"), "1");
}

TEST_F(OrderListTest, ADocumentCarriedOnSinceTheListingIsNotDeleted)
{
    // The list still shows it open; the stored state decides inside the deletion.
    storeOrder("20261201110001ADM", "2026-12-01", "0");
    storeOrder("20261201110002ADM", "2026-12-01", "1");
    // Kind 12 in state 1 is carried on; the caller passes it as if still open.
    storeOrder("20261202120001ADM", "2026-12-02", "1", "20261201110002ADM");
    const vouchers::VoucherDeleteOutcome carried = vouchers::DELETE_OPEN_ORDER("20261202120001ADM", "12");
    EXPECT_EQ(carried.result, Result::NothingDeleted);
    EXPECT_EQ(carried.statusText, "삭제된 자료가 없습니다.");
    // The refusal names kind 12's first state.
    EXPECT_EQ(carried.notice.text, "수주상태에서만 저장(처리) 가능합니다");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM mPE WHERE PE_ID = '20261202120001ADM'"), "1");
    // The source keeps its state because nothing was deleted.
    EXPECT_EQ(scalar("SELECT PE_CK FROM mPE WHERE PE_ID = '20261201110002ADM'"), "1");

    // An id that does not exist deletes nothing and reports the same text.
    const vouchers::VoucherDeleteOutcome gone = vouchers::DELETE_OPEN_ORDER("20261209110009ADM", "11");
    EXPECT_EQ(gone.result, Result::NothingDeleted);
    EXPECT_EQ(gone.statusText, "삭제된 자료가 없습니다.");

    // A document without a source deletes alone and opens nothing.
    EXPECT_EQ(vouchers::DELETE_OPEN_ORDER("20261201110001ADM", "11").result, Result::Deleted);
    // The only state 0 document was the one just deleted, and no source was reopened.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM mPE WHERE PE_CK = '0'"), "0");
}

TEST_F(OrderListTest, TheSharedDeletionTakesRowsLeftBesideAnEditingVoucher)
{
    // Both lists delete through one routine; a voucher's stray stock and settlement rows go too.
    StoredVoucher v;
    v.id = QStringLiteral("20261201130001ADM");
    v.ck = QStringLiteral("0");
    // One empty line is enough to store an editing voucher.
    v.lines = {{}};
    QString error;
    ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    ASSERT_TRUE(company.exec("INSERT INTO IV (IV_ID, PE_ID, PS_NO, IV_HCTCODE) VALUES (?, ?, 1, '1000')",
                             {v.id + "1", v.id}));
    // A1 names the voucher in both link columns, A2 only in AC_LINK; only A1 is removed, so a row
    // whose AC_ELINK names another voucher stays.
    ASSERT_TRUE(company.exec("INSERT INTO AC (AC_ID, AC_NO, AC_LINK, AC_ELINK) VALUES ('A1', 1, ?, ?), "
                             "('A2', 1, ?, 'other')",
                             {v.id, v.id, v.id}));
    EXPECT_EQ(vouchers::DELETE_EDITING_VOUCHER(v.id).result, Result::Deleted);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IV"), "0");
    // The stock row linked by PE_ID is gone, while A2 remains.
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(AC_ID) FROM AC"), "A2");
}

}  // namespace
