// The voucher list's rules: what a period lists, the total row, and the deletion of a voucher
// that is still being edited.
#include "support/TestSession.h"
#include "vouchers/VoucherList.h"

#include "data/DataArray.h"
#include "data/VornDBPro.h"
#include "platform/Decimal.h"
#include "support/StoredVouchers.h"

#include <gtest/gtest.h>

namespace {

using Result = vouchers::VoucherDeleteOutcome::Result;

// The rows of a list query: columns 0, 2 and 9 (date, id, state) joined.
QStringList listed(const Sql& sql)
{
    // Result rows are read from 1 to rows while columns are counted from 0. Status 1 is taken as a
    // successful query.
    DataArray a;
    int rows = 0, cols = 0;
    session->gDBPro->GET_DATA(sql, a, rows, cols);
    EXPECT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    QStringList out;
    for (int r = 1; r <= rows; ++r)
        out << a(r, 0) + QLatin1Char('|') + a(r, 2) + QLatin1Char('|') + a(r, 9);
    return out;
}

// Builds on StoredVoucherTest and returns early when the base SetUp already failed fatally, so
// nothing is added to a broken database. It adds a second customer C002 and an amount format.
class VoucherListTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C002', '다라상회')")));
        session->gAmtFormat = QStringLiteral("###,##0");
    }

    // The kind is taken from characters 8 and 9 of the id, so "20261201230001ADM" is stored as
    // kind 23. Every voucher gets one product line (2 × 500 = 1000, tax 100) after an empty first
    // entry.
    void store(const QString& id, const QString& date, const QString& ck, const QString& jr = QStringLiteral("J"),
               const QString& customer = QStringLiteral("C001"), const QString& link = QString())
    {
        StoredVoucher v;
        v.id = id;
        v.gu = id.mid(8, 2);
        v.jr = jr;
        v.ck = ck;
        v.date = date;
        v.customer = customer;
        v.link = link;
        v.lines = {{}, {"P002", "공책", "", "2", "500", "1000", "100"}};
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }

    QString scalar(const QString& sql, const QVariantList& p = {}) { return company.scalar(sql, p); }

};

TEST_F(VoucherListTest, CaptionsFollowKindAndVariant)
{
    // Only kinds 13 and 23 with variants J and R have a caption; any other pair gives an empty
    // caption.
    EXPECT_EQ(vouchers::VoucherWindowCaption("13", "J"), "매출명세서 ( 일반 )");
    EXPECT_EQ(vouchers::VoucherWindowCaption("13", "R"), "매출명세서 ( 반품 )");
    EXPECT_EQ(vouchers::VoucherWindowCaption("23", "J"), "매입명세서 ( 일반 )");
    EXPECT_EQ(vouchers::VoucherWindowCaption("23", "R"), "매입명세서 ( 반품 )");
    EXPECT_EQ(vouchers::VoucherWindowCaption("12", "J"), "");
    EXPECT_EQ(vouchers::VoucherWindowCaption("13", ""), "");
}

TEST_F(VoucherListTest, PeriodListsOneKindAndVariantByDateAndNumber)
{
    // States 0, 1 and 2 are listed as 편집, 확정 and 회계, as the expected rows show.
    store("20261202130002ADM", "2026-12-02", "0");
    store("20261202130001ADM", "2026-12-02 15:30:00", "1");  // a time of day on the last day counts
    store("20261201130003ADM", "2026-12-01", "2");
    store("20261130130001ADM", "2026-11-30", "1");  // before the period
    store("20261203130001ADM", "2026-12-03", "1");  // after it
    store("20261201130004ADM", "2026-12-01", "1", "R");
    store("20261201230001ADM", "2026-12-01", "1");
    store("20261201130005ADM", "2026-12-01", "0", "J", "C002");

    const QDate from(2026, 12, 1), to(2026, 12, 2);
    // Both ends of the period count, including a time of day on the last day. Rows come ordered by
    // date and then by id. Other variants, other kinds and dates outside the period are left out.
    EXPECT_EQ(listed(vouchers::VoucherListQuery(from, to, "13", "J", QString())),
              QStringList({"2026-12-01|20261201130003ADM|회계", "2026-12-01|20261201130005ADM|편집",
                           "2026-12-02|20261202130001ADM|확정", "2026-12-02|20261202130002ADM|편집"}));
    EXPECT_EQ(listed(vouchers::VoucherListQuery(from, to, "13", "J", QStringLiteral("C002"))),
              QStringList({"2026-12-01|20261201130005ADM|편집"}));
    EXPECT_EQ(listed(vouchers::VoucherListQuery(from, to, "13", "R", QString())),
              QStringList({"2026-12-01|20261201130004ADM|확정"}));
    // A name without its code finds nothing; a period given backwards neither.
    EXPECT_TRUE(listed(vouchers::VoucherListQuery(from, to, "13", "J", QStringLiteral("다라상회"))).isEmpty());
    EXPECT_TRUE(listed(vouchers::VoucherListQuery(to, from, "13", "J", QString())).isEmpty());
}

TEST_F(VoucherListTest, RowsCarryTheGridsColumns)
{
    StoredVoucher v;
    v.id = QStringLiteral("20261201130007ADM");
    v.payGu = QStringLiteral("0");
    v.dc = QStringLiteral("100");
    v.memo = QStringLiteral("메모");
    v.lines = {{}};
    QString error;
    ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    DataArray a;
    int rows = 0, cols = 0;
    // The query yields exactly VoucherListCol::Count columns, in the order the list grid shows
    // them.
    session->gDBPro->GET_DATA(vouchers::VoucherListQuery(QDate(2026, 12, 1), QDate(2026, 12, 1), "13", "J", QString()), a, rows,
                     cols);
    ASSERT_EQ(rows, 1);
    ASSERT_EQ(cols, vouchers::VoucherListCol::Count);
    QStringList row;
    for (int c = 0; c < cols; ++c)
        row << a(1, c);
    // The second column joins the date with the number taken from the id's running part, 0007
    // shown as 7. Pay type "0" is shown as 현금.
    EXPECT_EQ(row, QStringList({"2026-12-01", "2026-12-01 No :7", "20261201130007ADM", "가나상사", "1000", "100",
                                "1100", "100", "현금", "확정", "메모"}));
}

TEST_F(VoucherListTest, ListReadsThroughAnIndex)
{
    for (const QString& customer : {QString(), QStringLiteral("C001")}) {
        const Sql sql = vouchers::VoucherListQuery(QDate(2026, 12, 1), QDate(2026, 12, 31), "13", "J", customer);
        DataArray a;
        int rows = 0, cols = 0;
        // SQLite's EXPLAIN QUERY PLAN puts its detail text in the last column. A "SCAN PE" row
        // there would mean a full read of PE, so the list must use an index with and without the
        // customer filter.
        session->gDBPro->GET_DATA(Sql(QStringLiteral("EXPLAIN QUERY PLAN ") + sql.text, sql.params), a, rows, cols);
        ASSERT_GT(rows, 0);
        for (int r = 1; r <= rows; ++r)
            EXPECT_FALSE(a(r, cols - 1).startsWith(QLatin1String("SCAN PE"))) << a(r, cols - 1).toStdString();
    }
}

TEST_F(VoucherListTest, TotalRowAddsTheAmountsExactly)
{
    hv::Grid g;
    g.setCols(vouchers::VoucherListCol::Count);
    g.setRows(1);
    g.setFixedRows(1);
    // A grid that holds only its fixed row gives no total row.
    EXPECT_TRUE(vouchers::VoucherListTotalRow(g).empty());
    // Amounts beyond 32 bits and decimals that binary floating point cannot hold.
    g.addRow({"", "", "", "", "3000000000.1", "300000000", "3300000000.1", "0.2", "", "", ""});
    g.addRow({"", "", "", "", "0.2", "0.1", "0.3", "0.1", "", "", ""});
    g.addRow({"[합계]", "", "", "", "", "", "", "", "", "", ""});
    session->gAmtFormat = QStringLiteral("###,###.#0");
    const std::vector<QString> total = vouchers::VoucherListTotalRow(g);
    // The count *3 건* covers all three rows below the fixed row, including the one already marked
    // [합계], whose empty amounts add nothing.
    EXPECT_EQ(QStringList(total.begin(), total.end()),
              QStringList({"[합계]", "", "", "*3 건*", "3,000,000,000.30", "300,000,000.10", "3,300,000,000.40", "0.30",
                           "", "", ""}));
    EXPECT_EQ(vouchers::VoucherListCountText(3), "3 개의 자료를 찾았습니다.");
    EXPECT_EQ((hv::Decimal::fromText("-12.5") - hv::Decimal::fromText("0.75")).toText(), "-13.25");
}

TEST_F(VoucherListTest, DeletingAnEditingVoucherRemovesItAndItsLines)
{
    // An editing voucher (state 0) is deleted along with its lines.
    store("20261201130001ADM", "2026-12-01", "0");
    const vouchers::VoucherDeleteOutcome out = vouchers::DELETE_EDITING_VOUCHER("20261201130001ADM");
    EXPECT_EQ(out.result, Result::Deleted);
    EXPECT_EQ(out.statusText, "저장이 완료되었습니다.");
    EXPECT_TRUE(out.notice.text.isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PE"), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PS"), "0");
}

TEST_F(VoucherListTest, ConfirmedOrMissingVoucherIsNotDeletedAndSaysSo)
{
    for (const char* ck : {"1", "2"}) {
        // Ids ...0001ADM and ...0002ADM for states 1 and 2. The UPDATE makes sure the stored row
        // really holds state 2.
        const QString id = QStringLiteral("2026120113000%1ADM").arg(QLatin1String(ck));
        store(id, "2026-12-01", QString::fromLatin1(ck));
        if (QLatin1String(ck) == QLatin1String("2")) {
            ASSERT_TRUE(company.exec("UPDATE PE SET PE_CK = '2' WHERE PE_ID = ?", {id}));
        }
        const vouchers::VoucherDeleteOutcome out = vouchers::DELETE_EDITING_VOUCHER(id);
        EXPECT_EQ(out.result, Result::NothingDeleted) << ck;
        EXPECT_EQ(out.statusText, "삭제된 자료가 없습니다.");
        EXPECT_EQ(out.notice.text, "편집상태에서만 저장(처리) 가능합니다");
        EXPECT_EQ(out.notice.title, "상태오류");
        // Each refused voucher keeps both of its stored line rows.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM PS WHERE PE_ID = ?", {id}), "2") << ck;
    }
    // Four IV rows, two for each of the two vouchers, are left untouched by the refused deletions.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IV"), "4");

    // An id that was never stored gives the same NothingDeleted result and status text.
    const vouchers::VoucherDeleteOutcome gone = vouchers::DELETE_EDITING_VOUCHER("20261201130099ADM");
    EXPECT_EQ(gone.result, Result::NothingDeleted);
    EXPECT_EQ(gone.statusText, "삭제된 자료가 없습니다.");
}

// An invoice keeps its lines and a settlement its link: such a voucher stays, and the notice
// says what holds it. The voucher's own automatic entry holds nothing.
TEST_F(VoucherListTest, VoucherThatAnInvoiceOrASettlementHoldsIsNotDeleted)
{
    const QString id = QStringLiteral("20261201130001ADM");
    // The tables are emptied before each case, and TableRows snapshots PE, PS and AC so a refusal
    // can be checked to change nothing. Three AC rows under two distinct settlement ids name the
    // smallest id, 20261205150001ADM1, and count the other as 외 1건. An AC row whose link, voucher
    // and entry link all equal the voucher's id is deleted along with it.
    const struct {
        const char* name;
        std::vector<const char*> holders;  // statements binding the voucher's id
        const char* notice;                // "" when the voucher is deleted
    } cases[] = {
        {"an invoiced line", {"UPDATE PS SET PS_TMID = '20261205130001ADM1' WHERE PE_ID = ? AND PS_NO = 2"},
         "이미계산서처리된 순번이 있습니다."},
        {"a settlement line", {"INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_PEID) VALUES ('20261205150001ADM1', 1, '15', ?)"},
         "정산전표에 연결된 전표는 삭제할 수 없습니다: 20261205150001ADM1"},
        {"lines of two settlements",
         {"INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_PEID) VALUES ('20261205150002ADM1', 1, '15', ?)",
          "INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_PEID) VALUES ('20261205150002ADM1', 2, '15', ?)",
          "INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_PEID) VALUES ('20261205150001ADM1', 1, '15', ?)"},
         "정산전표에 연결된 전표는 삭제할 수 없습니다: 20261205150001ADM1 외 1건"},
        {"its own automatic entry",
         {"INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_LINK, AC_PEID, AC_ELINK) VALUES ('20261205150003ADM1', 1, '15', ?1, ?1, ?1)"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* t : {"PE", "AC"})
            ASSERT_TRUE(company.exec(QStringLiteral("DELETE FROM ") + QLatin1String(t)));
        store(id, "2026-12-01", "0");
        for (const char* h : c.holders)
            ASSERT_TRUE(company.exec(QString::fromUtf8(h), {id})) << company.lastError().toStdString();
        const QStringList before = TableRows({"PE", "PS", "AC"});
        const vouchers::VoucherDeleteOutcome out = vouchers::DELETE_EDITING_VOUCHER(id);
        // An empty notice marks the case where deletion is expected. "00" is the two counts
        // joined, both zero.
        if (!*c.notice) {
            EXPECT_EQ(out.result, Result::Deleted);
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM PE") + scalar("SELECT COUNT(*) FROM AC"), "00");
            continue;
        }
        EXPECT_EQ(out.result, Result::NothingDeleted);
        EXPECT_EQ(out.statusText, "삭제된 자료가 없습니다.");
        EXPECT_EQ(out.notice.text, QString::fromUtf8(c.notice));
        EXPECT_EQ(out.notice.title, "삭제불가");
        EXPECT_EQ(TableRows({"PE", "PS", "AC"}), before);
    }
}

TEST_F(VoucherListTest, OnlyVoucherOfAnOrderOpensTheOrderAgain)
{
    const QString order = QStringLiteral("20261201120001ADM");
    // The order starts in state 2 and both vouchers link to it.
    ASSERT_TRUE(company.exec("INSERT INTO mPE (PE_ID, PE_GU, PE_JR, PE_CK) VALUES (?, '12', 'J', '2')", {order}));
    store("20261201130001ADM", "2026-12-01", "0", "J", "C001", order);
    store("20261201130002ADM", "2026-12-01", "0", "J", "C001", order);

    EXPECT_EQ(vouchers::DELETE_EDITING_VOUCHER("20261201130001ADM").result, Result::Deleted);
    // Deleting the first voucher leaves the order at 2, because another voucher still links to it.
    // Deleting the last one sets it back to 0.
    EXPECT_EQ(scalar("SELECT PE_CK FROM mPE WHERE PE_ID = ?", {order}), "2");
    EXPECT_EQ(vouchers::DELETE_EDITING_VOUCHER("20261201130002ADM").result, Result::Deleted);
    EXPECT_EQ(scalar("SELECT PE_CK FROM mPE WHERE PE_ID = ?", {order}), "0");
}

TEST_F(VoucherListTest, DeletionLeavesTheBookAsItWasBeforeTheVoucher)
{
    const QStringList kTouched{"PE", "PS", "IV", "AC", "mPE", "mPS"};
    const QString order = QStringLiteral("20261201120001ADM");
    // The order starts at state 0 with one line of quantity 5, and storing the linked voucher
    // moves it to 2, as asserted below.
    ASSERT_TRUE(company.exec("INSERT INTO mPE (PE_ID, PE_GU, PE_JR, PE_CK) VALUES (?, '12', 'J', '0')", {order}));
    ASSERT_TRUE(company.exec("INSERT INTO mPS (IV_ID, PE_ID, PS_NO, PR_CODE, PS_SQTY, PS_EQTY) "
                             "VALUES (?, ?, 1, 'P001', 5, 0)",
                             {order + "1", order}));
    store("20261130130001ADM", "2026-11-30", "1");  // another voucher, confirmed, stays
    const QStringList before = TableRows(kTouched);
    store("20261201130001ADM", "2026-12-01", "0", "J", "C001", order);
    ASSERT_EQ(scalar("SELECT PE_CK FROM mPE WHERE PE_ID = ?", {order}), "2");
    ASSERT_EQ(vouchers::DELETE_EDITING_VOUCHER("20261201130001ADM").result, Result::Deleted);
    // All six tables, including stock, order state and order lines, must match the snapshot taken
    // before the voucher was stored. The earlier confirmed voucher stays.
    EXPECT_EQ(TableRows(kTouched), before);
}

TEST_F(VoucherListTest, FailedDeletionChangesNothing)
{
    const QString order = QStringLiteral("20261201120001ADM");
    ASSERT_TRUE(company.exec("INSERT INTO mPE (PE_ID, PE_GU, PE_JR, PE_CK) VALUES (?, '12', 'J', '2')", {order}));
    store("20261201130001ADM", "2026-12-01", "0", "J", "C001", order);
    // A trigger makes the last step fail after the order was opened again.
    ASSERT_TRUE(company.exec("CREATE TRIGGER TR_NO_DELETE BEFORE DELETE ON PE BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    const vouchers::VoucherDeleteOutcome out = vouchers::DELETE_EDITING_VOUCHER("20261201130001ADM");
    EXPECT_EQ(out.result, Result::Failed);
    EXPECT_TRUE(out.statusText.startsWith(QStringLiteral("저장이 실패하였습니다.\r MSG: "))) << out.statusText.toStdString();
    EXPECT_TRUE(out.statusText.contains(QStringLiteral("kept")));
    // The failure rolls back everything: the voucher row stays, and the order is back at state 2
    // although the step that opened it had already run.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PE"), "1");
    EXPECT_EQ(scalar("SELECT PE_CK FROM mPE WHERE PE_ID = ?", {order}), "2");
}

}  // namespace
