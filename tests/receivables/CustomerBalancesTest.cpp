// Balances by customer at a date on the small balance book: the grid's cells worked out by hand,
// the agreement with CT_BALANCE_AT for every customer at several dates, a failed read, and the
// month print's rows in the work table REP1.
#include "receivables/CustomerBalances.h"

#include "common/Balances.h"
#include "data/KeptBalances.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/VornDBPro.h"
#include "maintenance/ViewRebuild.h"
#include "receivables/BalanceReportBook.h"
#include "support/DecimalCompare.h"
#include "support/TestSession.h"
#include "upkeep/WorkDatabase.h"

#include <QFile>
#include <map>

using namespace receivables;

namespace {

class CustomerBalancesTest : public BalanceReportBook {
protected:
    std::vector<CustomerBalance> read(const QString& date, bool leaveOutZero = false)
    {
        std::vector<CustomerBalance> rows;
        QString error;
        EXPECT_TRUE(customerBalances(date, leaveOutZero, &rows, &error)) << error.toStdString();
        return rows;
    }

    // Every listed balance is the customer's CT_BALANCE_AT at several dates; a customer not
    // listed has none.
    void expectEveryBalanceIsTheCustomersBalance()
    {
        for (const char* date : {"2025-01-15", "2025-06-01", "2025-12-31", "2026-01-31", "2026-02-28", "2026-03-20",
                                 "2026-03-31", "2026-04-30"}) {
            std::map<QString, hv::Decimal> listed;
            for (const CustomerBalance& row : read(QString::fromLatin1(date))) {
                listed[row.code] = row.balance;
                // The carry-overs and the months add up to the balance.
                EXPECT_EQ(row.carriedPrevious + row.previous.net() + row.current.net(), row.balance) << date;
            }
            for (const QString& code : customerCodes()) {
                bool ok = false;
                const hv::Decimal single = hv::Decimal::value(CT_BALANCE_AT(QString::fromLatin1(date), code, QString(), &ok));
                ASSERT_TRUE(ok);
                EXPECT_EQ(listed.count(code) ? listed[code] : hv::Decimal(), single) << date << " " << code.toStdString();
            }
        }
    }
};

QStringList expectedBalanceCells(const char* const (&cells)[BalColumns])
{
    QStringList out;
    for (const char* c : cells)
        out << QString::fromUtf8(c);
    return out;
}

TEST_F(CustomerBalancesTest, RowsAndTotalAtADateInTheMonth)
{
    // 2026-03-20: the previous month is February; the receipts of 2026-03-25 and April count nowhere,
    // the voucher still being edited neither.
    const std::vector<CustomerBalance> rows = read(QStringLiteral("2026-03-20"));
    const char* const expected[][BalColumns] = {
        {"가나상사", "02-111", "500", "", "", "", "", "500", "200", "", "", "", "700", "C001"},
        {"다라무역", "02-222", "-500", "", "", "300", "", "-800", "", "", "", "200", "-600", "C002"},
        {"마바상사", "", "-80", "", "", "", "", "-80", "", "", "", "", "-80", "C004"},
        {"사아상사", "", "", "", "", "", "", "", "400", "", "", "", "400", "C005"},
        {"오'닐 상회", "02-333", "", "1000", "", "", "", "1000", "", "300", "200", "50", "550", "C003"},
        {"자차상사", "", "", "", "", "", "", "", "100", "", "100", "", "", "C006"},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(balanceCells(rows[i]), expectedBalanceCells(expected[i])) << i;
    const char* const total[BalColumns] = {"[합계]", "", "-80", "1000", "0", "300", "0",
                                           "620", "700", "300", "300", "250", "970", ""};
    EXPECT_EQ(balancesTotalCells(balancesTotal(rows)), expectedBalanceCells(total));

    // Leaving out the zero balances drops the customer whose two sides cancel out.
    const std::vector<CustomerBalance> nonZero = read(QStringLiteral("2026-03-20"), true);
    ASSERT_EQ(nonZero.size(), 5u);
    EXPECT_EQ(nonZero.back().code, QStringLiteral("C003"));
}

TEST_F(CustomerBalancesTest, JanuaryOfTheBaseYearCarriesTheOpeningBalances)
{
    // December 2024 lies before the base year 2025: nothing moves in it, both carry-overs are the
    // opening balances.
    const std::vector<CustomerBalance> rows = read(QStringLiteral("2025-01-15"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(balanceCells(rows[0]), expectedBalanceCells({"가나상사", "02-111", "100", "", "", "", "", "100", "", "", "", "", "100", "C001"}));
    EXPECT_EQ(balanceCells(rows[1]),
              expectedBalanceCells({"다라무역", "02-222", "-500", "", "", "", "", "-500", "", "", "", "", "-500", "C002"}));
}

TEST_F(CustomerBalancesTest, EveryBalanceIsTheCustomersBalanceAtTheDate)
{
    expectEveryBalanceIsTheCustomersBalance();
}

// Rows dated before the base year count in no balance, also where a customer has nothing else.
TEST_F(CustomerBalancesTest, RowsBeforeTheBaseYearCountNowhere)
{
    ASSERT_TRUE(company.exec(QStringLiteral(
        "INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C007', '차카상사')")));
    ASSERT_TRUE(company.exec(QStringLiteral(
        "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_TOT, PE_DC) VALUES "
        "('20241210130001ADM', '13', 'J', '1', '2024-12-10', 'C001', 7000, 0), "
        "('20241211130001ADM', '13', 'J', '1', '2024-12-11', 'C007', 9000, 0)")));
    expectEveryBalanceIsTheCustomersBalance();
    for (const CustomerBalance& row : read(QStringLiteral("2026-03-20")))
        EXPECT_NE(row.code, QStringLiteral("C007"));
}

TEST_F(CustomerBalancesTest, AFailedReadGivesItsReasonAndNoRow)
{
    ASSERT_TRUE(company.exec(QStringLiteral("DROP TABLE CBK")));
    std::vector<CustomerBalance> rows;
    QString error;
    EXPECT_FALSE(customerBalances(QStringLiteral("2026-03-20"), false, &rows, &error));
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(error.contains(QStringLiteral("CBK"))) << error.toStdString();
}

// The grid the window shows: one row per customer in order, then the total row, marked as such;
// a failed read gives its reason and no row at all.
TEST_F(CustomerBalancesTest, TheGridIsTheCustomersThenTheMarkedTotal)
{
    std::vector<CustomerBalance> rows;
    const hv::ReportGrid grid = balancesGrid(QStringLiteral("2026-03-20"), false, &rows);
    ASSERT_TRUE(grid.ok) << grid.error.toStdString();
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(grid.rows.size(), rows.size() + 1);
    EXPECT_EQ(grid.dataRows, static_cast<qint64>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(grid.rows[i], balanceCells(rows[i]));
        EXPECT_FALSE(grid.totalRow[i]);
    }
    EXPECT_EQ(grid.rows.back(), balancesTotalCells(balancesTotal(rows)));
    EXPECT_TRUE(grid.totalRow.back());

    ASSERT_TRUE(company.exec(QStringLiteral("DROP TABLE CBK")));
    const hv::ReportGrid failed = balancesGrid(QStringLiteral("2026-03-20"), false, &rows);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.error.contains(QStringLiteral("CBK"))) << failed.error.toStdString();
    EXPECT_TRUE(failed.rows.empty());
    EXPECT_TRUE(rows.empty());
}

TEST_F(CustomerBalancesTest, MonthPrintWritesEveryCustomerRowIntoTheWorkTable)
{
    ASSERT_TRUE(upkeep::CreateWorkDatabase(company.folder()).empty());
    session->gComName = QStringLiteral("우리회사");
    const std::vector<CustomerBalance> rows = read(QStringLiteral("2026-03-20"));

    // Every value is bound: the name with its quote goes in whole.
    const StatementList statements = monthPrintStatements(rows);
    ASSERT_EQ(statements.upperBound(), 7);
    EXPECT_EQ(statements[1].text.trimmed(), QStringLiteral("delete from rep1"));
    EXPECT_FALSE(statements[6].text.contains(QStringLiteral("닐")));
    EXPECT_EQ(statements[6].params, QVariantList({QStringLiteral("오'닐 상회"), "1000", "0", "300", "200", "50", "550"}));

    MonthBalancesPrint month = monthBalancesPrint(rows, QStringLiteral("2026-03-20"));
    ASSERT_TRUE(month.notices.empty());
    ASSERT_TRUE(month.print.ready());
    EXPECT_EQ(month.print.report.title, QStringLiteral("거래처잔액(당월)"));
    EXPECT_EQ(month.print.report.captionOf(QStringLiteral("Section2"), QStringLiteral("lblPR")),
              QStringLiteral("기준월: 2026-03"));
    EXPECT_EQ(month.print.report.captionOf(QStringLiteral("Section3"), QStringLiteral("lblRctname")),
              QStringLiteral("우리회사"));
    // REP1's rows by name, then carry-over: the current month of each customer row.
    QStringList printed;
    for (const preview::ReportRecord& r : month.print.report.records()) {
        QStringList line{r.value(QStringLiteral("COL0")).toString()};
        for (int c = 1; c <= 6; ++c)
            line << hv::Decimal::fromSql(r.value(QStringLiteral("COL%1").arg(c))).toText();
        printed << line.join(QLatin1Char('|'));
    }
    EXPECT_EQ(printed, QStringList({"가나상사|500|200|0|0|0|700", "다라무역|-800|0|0|0|200|-600",
                                    "마바상사|-80|0|0|0|0|-80", "사아상사|0|400|0|0|0|400",
                                    "오'닐 상회|1000|0|300|200|50|550", "자차상사|0|100|0|100|0|0"}));

    // No customer row: REP1 is emptied and nothing is shown or said.
    MonthBalancesPrint none = monthBalancesPrint({}, QStringLiteral("2026-03-20"));
    EXPECT_TRUE(none.notices.empty());
    EXPECT_FALSE(none.print.ready());
    EXPECT_TRUE(none.print.notice().text.isEmpty());
}

TEST_F(CustomerBalancesTest, MonthPrintWithoutAWorkDatabaseGivesItsMessage)
{
    ASSERT_FALSE(QFile::exists(company.folder() + QStringLiteral("/WORK.MDB")));
    MonthBalancesPrint month = monthBalancesPrint(read(QStringLiteral("2026-03-20")), QStringLiteral("2026-03-20"));
    ASSERT_FALSE(month.notices.empty());
    EXPECT_EQ(month.notices.front().title, QStringLiteral("확인"));
    EXPECT_TRUE(month.notices.front().text.startsWith(QStringLiteral("작업DB에 연결할 수 없습니다.")));
    EXPECT_FALSE(month.print.ready());
}

TEST(CustomerBalancesHead, FourLinesWithTheBaseMonth)
{
    EXPECT_EQ(balancesPreviewHead(QStringLiteral("거래처별잔액"), QStringLiteral("2026-03-20")),
              QStringList({"거래처별잔액", "REP_PE_52", "( 기준년월: 2026-03 ) ", "PGID : PREVIEW_05"}));
}

}  // namespace

// The largest amounts the amount boxes take (15 characters: 999,999,999,999,999, or a minus and
// 14 digits) and vouchers of 15 digits either way, each followed a month later by 0.0001: the
// running totals keep them exactly, so the report, CT_BALANCE_AT, the view rebuild and the
// upgrade of a book that kept them in ten-thousandths all give the same exact figure.
TEST_F(CustomerBalancesTest, TheLargestAmountsAndALaterTenThousandthStayExact)
{
    const struct {
        const char* code;
        const char* table;  // "PE" a sale of the amount, "AC" a receipt of it
        const char* amount;
        const char* first;  // the balance after the amount
        const char* later;  // and after 0.0001 more
    } cases[] = {
        {"C101", "PE", "999999999999999", "999999999999999", "999999999999999.0001"},
        {"C102", "PE", "-999999999999999", "-999999999999999", "-999999999999998.9999"},
        {"C103", "AC", "999999999999999", "-999999999999999", "-999999999999998.9999"},
        {"C104", "AC", "-99999999999999", "99999999999999", "99999999999999.0001"},
    };
    for (const auto& c : cases) {
        const QString code = QLatin1String(c.code);
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO CT (CT_CODE, CT_NAME) VALUES (?, ?)"), {code, code}));
        if (QLatin1String(c.table) == QLatin1String("PE"))
            ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, "
                                                    "PE_TOT, PE_DC) VALUES (?, '13', 'J', '1', '2026-01-05', ?, ?, 0)"),
                                     {code + QStringLiteral("S"), code, QLatin1String(c.amount)}));
        else
            ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, "
                                                    "AC_FNCD1, AC_FNCD2, AC_AMT) VALUES (?, 1, '1', '15', 'D', '2026-01-05', ?, "
                                                    "'111010', '00', ?)"),
                                     {code + QStringLiteral("R"), code, QLatin1String(c.amount)}));
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_TOT, "
                                                "PE_DC) VALUES (?, '13', 'J', '1', '2026-02-03', ?, '0.0001', 0)"),
                                 {code + QStringLiteral("T"), code}));
    }
    // At the end of January the amount alone; in March January is kept and February read by
    // day; in April both months are kept.
    const auto expectExact = [&](const char* step) {
        for (const char* date : {"2026-01-31", "2026-03-15", "2026-04-15"}) {
            const bool january = QLatin1String(date) == QLatin1String("2026-01-31");
            std::map<QString, QString> listed;
            for (const CustomerBalance& row : read(QString::fromLatin1(date)))
                listed[row.code] = row.balance.toText();
            for (const auto& c : cases) {
                const QString expected = QLatin1String(january ? c.first : c.later);
                EXPECT_EQ(listed[QLatin1String(c.code)], expected) << step << " " << date << " " << c.code;
                bool ok = false;
                EXPECT_EQ(CT_BALANCE_AT(QString::fromLatin1(date), QLatin1String(c.code), QString(), &ok), expected)
                    << step << " " << date << " " << c.code;
                EXPECT_EQ(CT_BALANCE_AT(QString::fromLatin1(date), QLatin1String(c.code), QStringLiteral("13"), &ok),
                          expected)
                    << step << " " << date << " " << c.code;
            }
        }
    };
    expectExact("posted");

    const maintenance::ViewRebuildResult rebuilt = maintenance::REBUILD_VIEWS(false);
    EXPECT_EQ(rebuilt.status, 1) << rebuilt.description.toStdString();
    expectExact("rebuilt");

    // A book whose running totals were kept in ten-thousandths alone (overflowed here).
    for (const QString& text : KeptBalances::dropTriggerStatements())
        ASSERT_TRUE(company.exec(text));
    for (const char* text : {"ALTER TABLE CBK DROP COLUMN CBK_CUMDEC", "UPDATE CBK SET CBK_CUM = -9223372036854775807",
                             "PRAGMA user_version = 23"})
        ASSERT_TRUE(company.exec(QLatin1String(text))) << text;
    SchemaUpgrade upgrade(*session->gDBPro);
    EXPECT_EQ(upgrade.run(), 0);
    EXPECT_TRUE(upgrade.notices().empty());
    EXPECT_EQ(upgrade.version(), Schema::kVersion);
    expectExact("upgraded");

    // The triggers keep them exact from now on.
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_TOT, "
                                            "PE_DC) VALUES ('C101U', '13', 'J', '1', '2026-02-20', 'C101', '0.0001', 0)")));
    EXPECT_EQ(CT_BALANCE_AT(QStringLiteral("2026-04-15"), QStringLiteral("C101"), QString()),
              QStringLiteral("999999999999999.0002"));
    for (const CustomerBalance& row : read(QStringLiteral("2026-04-15"))) {
        if (row.code == QLatin1String("C101")) {
            EXPECT_EQ(row.balance.toText(), QStringLiteral("999999999999999.0002"));
        }
    }
}

// The opening rows of both sides, read in one pass and added up by customer: each account of a
// side adds its own direction and takes away the other, payables count against receivables, and
// rows of another account or year count nowhere.
TEST_F(CustomerBalancesTest, OpeningRowsOfEveryAccountAndDirection)
{
    const struct {
        const char* code;
        const char* rows;  // BF rows: (key, year, account, direction, amount)
        const char* opening;
    } cases[] = {
        {"C201", "('O1', '2025', '111050', 'D', 700), ('O2', '2025', '111050', 'C', 200.5)", "499.5"},
        {"C202", "('O3', '2025', '211060', 'D', 300), ('O4', '2025', '211060', 'C', 0.0001)", "299.9999"},
        {"C203", "('O5', '2025', '211010', 'C', 400), ('O6', '2025', '211010', 'D', 150)", "-250"},
        {"C204", "('O7', '2025', '113010', 'C', 80), ('O8', '2025', '111050', 'D', 1000)", "920"},
        {"C205", "('O9', '2025', '113010', 'D', 60), ('O10', '2025', '999999', 'D', 5000), "
                 "('O11', '2024', '111050', 'D', 7000)", "60"},
    };
    QStringList codes;
    for (const auto& c : cases) {
        const QString code = QLatin1String(c.code);
        codes << code;
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO CT (CT_CODE, CT_NAME) VALUES (?, ?)"), {code, code}));
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO BF (BF_KEY, BF_YYYY, BF_FN1, BF_GUBUN, BF_AMT) VALUES ") +
                                 QLatin1String(c.rows)));
        ASSERT_TRUE(company.exec(QStringLiteral("UPDATE BF SET BF_CUSTCODE = ? WHERE BF_CUSTCODE IS NULL"), {code}));
    }
    for (const char* date : {"2025-01-15", "2026-03-20"}) {
        std::map<QString, CustomerBalance> listed;
        for (const CustomerBalance& row : read(QString::fromLatin1(date)))
            listed[row.code] = row;
        for (const auto& c : cases) {
            const QString code = QLatin1String(c.code);
            ASSERT_EQ(listed.count(code), 1u) << date << " " << c.code;
            EXPECT_EQ(listed[code].carriedPrevious.toText(), QLatin1String(c.opening)) << date << " " << c.code;
            bool ok = false;
            EXPECT_EQ(CT_BALANCE_AT(QString::fromLatin1(date), code, QString(), &ok), QLatin1String(c.opening))
                << date << " " << c.code;
        }
    }
}
