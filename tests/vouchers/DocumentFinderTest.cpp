// The document finder: what a search offers by kind, state, closing mark, variant and customer,
// and the copy of a found document as a new one with a new id and today's number.
#include "support/TestSession.h"
#include "vouchers/DocumentFinder.h"

#include "data/Clock.h"
#include "data/DataArray.h"
#include "data/VornDBPro.h"
#include "support/StoredVouchers.h"

#include <gtest/gtest.h>

namespace {

class DocumentFinderTest : public StoredVoucherTest {
protected:
    // HasFatalFailure stops the rest of SetUp when the base fixture could not build its company.
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        if (HasFatalFailure())
            return;
        // A CT code length of 4, the same length FinderQuery is given in every search below.
        session->gCTCodeLen = 4;
        session->gUserCode = QStringLiteral("ADM");
        session->gUserName = QStringLiteral("관리자");
    }

    // The kind comes from characters 8 and 9 of the id: "20261201130001ADM" gives "13".
    void storeVoucher(const QString& id, const QString& ck, const QString& date = QStringLiteral("2026-12-01"))
    {
        StoredVoucher v;
        v.id = id;
        v.gu = id.mid(8, 2);
        v.ck = ck;
        v.date = date;
        v.dc = QStringLiteral("100");
        v.link = QStringLiteral("20261120110001ADM");
        // The posting refuses a link to an order that is not stored.
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT OR IGNORE INTO mPE (PE_ID, PE_GU, PE_JR, PE_CK) "
                                                "VALUES (?, '11', 'J', '0')"),
                                 {v.link}));
        // The second line leaves memo and lot number unset; the copy test compares them through
        // COALESCE to ''.
        v.lines = {{"P001", "볼펜", "0.7", "2", "1000", "2000", "200", "첫줄", "L-1"},
                   {"P002", "공책", "A4", "1", "500", "500", "50"}};
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }

    // Writes an order header in mPE, one mPS line with 5 in PS_SQTY and 2 in PS_EQTY, and terms in
    // mPM; end defaults to a null QVariant, which stores NULL in PE_END.
    void storeOrder(const QString& id, const QString& ck, const QVariant& end = QVariant(),
                    const QString& customer = QStringLiteral("C001"))
    {
        ASSERT_TRUE(company.exec(
            QStringLiteral("INSERT INTO mPE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_SDATE, PE_NO, PE_CTCODE, "
                           "PE_CTNAME, PE_AMT, PE_TAX, PE_TOT, PE_DC, PE_PAYGU, PE_END) "
                           "VALUES (?, ?, 'J', ?, '2026-11-20', '2026-11-20', 1, ?, '가나상사', 1000, 100, 1100, 0, "
                           "'0', ?)"),
            {id, id.mid(8, 2), ck, customer, end}))
            << company.lastError().toStdString();
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO mPS (IV_ID, PE_ID, PS_NO, PS_DATE, PR_CODE, PR_NAME, "
                                                "PS_SQTY, PS_EQTY, PS_UP, PS_AMT, PS_TAX) VALUES "
                                                "(? || '1', ?, 1, '2026-11-20', 'P001', '볼펜', 5, 2, 200, 1000, 100)"),
                                 {id, id}));
        ASSERT_TRUE(company.exec(
            QStringLiteral("INSERT INTO mPM (PE_ID, mPM_COND, mPM_CSDAY, mPM_MEMO1) VALUES (?, '현금', '2026-12-31', '납품')"),
            {id}));
    }

    // Runs a finder query on the session connection and returns each row as KIND|PE_ID, reading
    // DataArray rows from 1 to rows.
    QStringList found(const Sql& sql)
    {
        DataArray a;
        int rows = 0, cols = 0;
        session->gDBPro->GET_DATA(sql, a, rows, cols);
        EXPECT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
        QStringList out;
        for (int r = 1; r <= rows; ++r)
            out << a(r, vouchers::FinderCol::KIND) + QLatin1Char('|') + a(r, vouchers::FinderCol::PE_ID);
        return out;
    }

    QString scalar(const QString& sql, const QVariantList& p = {}) { return company.scalar(sql, p); }
};

TEST_F(DocumentFinderTest, VoucherSearchOffersEveryStateOfTheKindAndVariant)
{
    storeVoucher("20261201130001ADM", "0");
    storeVoucher("20261201130002ADM", "1");
    storeVoucher("20261201130003ADM", "2");
    storeVoucher("20261201230001ADM", "1");
    // All three PE_CK states of kind 13 are offered, and the kind 23 voucher shows only under its
    // own kind.
    EXPECT_EQ(found(vouchers::FinderQuery("13", "J", false, "", 4)),
              (QStringList{"매출|20261201130001ADM", "매출|20261201130002ADM", "매출|20261201130003ADM"}));
    EXPECT_EQ(found(vouchers::FinderQuery("23", "J", false, "C001 가나상사", 4)), (QStringList{"매입|20261201230001ADM"}));
    // The R variant finds none of these vouchers.
    EXPECT_TRUE(found(vouchers::FinderQuery("13", "R", false, "", 4)).isEmpty());
    // A name alone is read as a code and finds nothing.
    EXPECT_TRUE(found(vouchers::FinderQuery("13", "J", false, "가나상사", 4)).isEmpty());
}

TEST_F(DocumentFinderTest, OrderSearchOffersOpenDocumentsUnlessCarriedAreAsked)
{
    storeOrder("20261120110001ADM", "0");
    storeOrder("20261120110002ADM", "1");
    storeOrder("20261120120001ADM", "0", QStringLiteral("Y"));  // a closed order
    storeOrder("20261120120002ADM", "0", QStringLiteral("N"));
    storeOrder("20261120210001ADM", "0");

    // Without carried documents only PE_CK 0 shows; asking for them adds PE_CK 1.
    EXPECT_EQ(found(vouchers::FinderQuery("11", "J", false, "", 4)), (QStringList{"견적|20261120110001ADM"}));
    EXPECT_EQ(found(vouchers::FinderQuery("11", "J", true, "", 4)),
              (QStringList{"견적|20261120110001ADM", "견적|20261120110002ADM"}));
    // A pull never offers a closed order; a NULL closing mark counts as open.
    EXPECT_EQ(found(vouchers::FinderQuery("L13", "J", false, "", 4)),
              (QStringList{"견적|20261120110001ADM", "수주|20261120120002ADM"}));
    // L23 pulls the open kind 21 order, as L13 pulled kinds 11 and 12.
    EXPECT_EQ(found(vouchers::FinderQuery("L23", "J", false, "", 4)), (QStringList{"의뢰|20261120210001ADM"}));
    // Order documents are all normal: a return pulls none.
    EXPECT_TRUE(found(vouchers::FinderQuery("L13", "R", false, "", 4)).isEmpty());
    EXPECT_EQ(vouchers::FinderKindWord("22"), "발주");
    // An unknown kind such as 99 gets the same word the kind 23 row shows in the first test.
    EXPECT_EQ(vouchers::FinderKindWord("99"), "매입");
}

TEST_F(DocumentFinderTest, CopyMakesANewVoucherWithANewIdTodaysNumberAndTheSameLines)
{
    storeVoucher("20261201130001ADM", "2");
    storeVoucher("20261205130007ADM", "1", "2026-12-05");  // today's seventh sale
    // Marks on the original that the copy must not take along.
    ASSERT_TRUE(company.exec("UPDATE PS SET PS_TMID = 'T1', PS_CARDCK = 'Y' WHERE PE_ID = '20261201130001ADM'"));
    // Fixing the clock on the 5th makes the new id start 20261205 and its number follow the day's
    // stored 0007.
    session->clockFixedAt = QDateTime(QDate(2026, 12, 5), QTime(14, 30, 0));

    const vouchers::DocumentCopyOutcome out = vouchers::COPY_DOCUMENT("20261201130001ADM", false);
    ASSERT_TRUE(out.ok) << out.notice.text.toStdString();
    // Number 8 is one past the day's seventh sale; the id carries it as 0008 after the kind 13 and
    // before the user code ADM.
    EXPECT_EQ(out.newId, "20261205130008ADM");
    // PE_CK goes back to 0, both dates come from the clock, and PE_TOT 2750 is 2000 + 200 + 500 +
    // 50, the two lines' amounts and taxes.
    EXPECT_EQ(scalar("SELECT PE_CK || '|' || PE_NO || '|' || PE_PDATE || '|' || PE_SDATE || '|' || PE_PAYGU || '|' || "
                     "PE_CTCODE || '|' || PE_TOT || '|' || PE_DC || '|' || PE_LINK FROM PE WHERE PE_ID = ?",
                     {out.newId}),
              "0|8|2026-12-05 14:30:00|2026-12-05|1|C001|2750.0|100.0|20261120110001ADM");
    const QString lines = "SELECT GROUP_CONCAT(PS_NO || ':' || PR_CODE || ':' || PR_NAME || ':' || PS_SQTY || ':' || "
                          "PS_UP || ':' || PS_AMT || ':' || PS_TAX || ':' || COALESCE(PS_MEMO, '') || ':' || "
                          "COALESCE(PS_LOTNO, ''), ',') FROM (SELECT * FROM PS WHERE PE_ID = ? ORDER BY PS_NO)";
    // The lines match field by field, taken in PS_NO order.
    EXPECT_EQ(scalar(lines, {out.newId}), scalar(lines, {"20261201130001ADM"}));
    // What belonged to the original alone stays behind.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PS WHERE PE_ID = ? AND (PS_TMID IS NOT NULL OR PS_CARDCK IS NOT NULL)",
                     {out.newId}),
              "0");
    // IV_ID is rebuilt from the new id plus line number 2, and PS_DATE takes the clock.
    EXPECT_EQ(scalar("SELECT IV_ID || '|' || PS_DATE FROM PS WHERE PE_ID = ? AND PS_NO = 2", {out.newId}),
              "20261205130008ADM2|2026-12-05 14:30:00");
    // The original is unchanged.
    EXPECT_EQ(scalar("SELECT PE_CK FROM PE WHERE PE_ID = '20261201130001ADM'"), "2");
    // Both original lines still carry PS_TMID T1.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PS WHERE PE_ID = '20261201130001ADM' AND PS_TMID = 'T1'"), "2");

    // A second copy takes the next number.
    EXPECT_EQ(vouchers::COPY_DOCUMENT("20261201130001ADM", false).newId, "20261205130009ADM");
}

TEST_F(DocumentFinderTest, CopyOfAnOrderDocumentTakesItsTermsAndOpensIt)
{
    // A closed order (PE_CK 1, PE_END Y); no order exists on the 5th, so the copy is numbered
    // 0001.
    storeOrder("20261120120001ADM", "1", QStringLiteral("Y"));
    session->clockFixedAt = QDateTime(QDate(2026, 12, 5), QTime(9, 0, 0));
    const vouchers::DocumentCopyOutcome out = vouchers::COPY_DOCUMENT("20261120120001ADM", true);
    ASSERT_TRUE(out.ok) << out.notice.text.toStdString();
    EXPECT_EQ(out.newId, "20261205120001ADM");
    // The copy is open again: PE_CK 0, PE_END NULL and PE_PAYGU 0.
    EXPECT_EQ(scalar("SELECT PE_CK || '|' || COALESCE(PE_END, '') || '|' || PE_PAYGU FROM mPE WHERE PE_ID = ?",
                     {out.newId}),
              "0||0");
    EXPECT_EQ(scalar("SELECT mPM_COND || '|' || mPM_MEMO1 FROM mPM WHERE PE_ID = ?", {out.newId}), "현금|납품");
    // The delivered quantity belongs to the original.
    EXPECT_EQ(scalar("SELECT PS_SQTY || '|' || PS_EQTY || '|' || PR_NAME FROM mPS WHERE PE_ID = ?", {out.newId}),
              "5.0|0.0|볼펜");
}

TEST_F(DocumentFinderTest, ANumberThatCannotBeReadRefusesTheCopy)
{
    storeVoucher("20261201130001ADM", "1");
    // Today's highest number leaves no next one.
    storeVoucher("20261205130001ADM", "1", "2026-12-05");
    // 2147483647 is the largest 32-bit signed integer, so the day has no next number that fits.
    ASSERT_TRUE(company.exec("UPDATE PE SET PE_NO = 2147483647 WHERE PE_ID = '20261205130001ADM'"));
    session->clockFixedAt = QDateTime(QDate(2026, 12, 5), QTime(9, 0, 0));
    // Counting PE before and after shows the refused copy inserted nothing.
    const QString before = scalar("SELECT COUNT(*) FROM PE");
    const vouchers::DocumentCopyOutcome out = vouchers::COPY_DOCUMENT("20261201130001ADM", false);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.newId.isEmpty());
    // The refusal carries a Critical notice with text, and no id.
    EXPECT_EQ(out.notice.icon, hv::MsgIcon::Critical);
    EXPECT_FALSE(out.notice.text.isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PE"), before);

    // A document that is not stored is not copied either.
    EXPECT_FALSE(vouchers::COPY_DOCUMENT("20261201139999ADM", false).ok);
}

}  // namespace
