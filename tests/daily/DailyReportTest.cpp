// The daily report sheet on a small book of one month: every total and balance cell against sums
// worked out by hand, the first day of a month, a failed read, the save and reopen of stored
// sheets, the stored list and the print's texts.
#include "daily/DailyReport.h"
#include "daily/DailyReportPrint.h"
#include "daily/DailyReportStore.h"
#include "daily/StoredReports.h"

#include "common/DbRead.h"
#include "data/DataArray.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "platform/RecordingPrinter.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <QRegularExpression>

using namespace daily;

namespace {

class DailyReportTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        run({// Opening balances of 2026: cash, deposits, bills payable, a customer's receivable and a
             // supplier's payable.
             "INSERT INTO BF (BF_KEY, BF_YYYY, BF_FN1, BF_FNKEY, BF_GUBUN, BF_AMT, BF_CUSTCODE) VALUES "
             "('K1', '2026', '111010', '11101000', 'D', 1000000, NULL),"
             "('K2', '2026', '111030', '11103001', 'D', 500000, NULL),"
             "('K3', '2026', '211020', '21102000', 'C', 300000, NULL),"
             "('K4', '2026', '111050', '11105000', 'D', 200000, 'C001'),"
             "('K5', '2026', '211010', '21101000', 'C', 80000, 'C002')",
             "INSERT INTO PR (PR_CODE, PR_NAME, PR_OP0) VALUES ('P1', '볼트', 7000), ('P2', '너트', NULL)",
             "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_TOT, PE_DC) VALUES "
             "('S0', '13', 'J', '1', '2026-02-20', 'C001', 70000, 0),"
             "('S1', '13', 'J', '1', '2026-03-02', 'C001', 110000, 10000),"
             "('S2', '13', 'J', '1', '2026-03-10', 'C001', 55000, 0),"
             "('S3', '13', 'R', '1', '2026-03-10', 'C001', -11000, 0),"
             "('S4', '13', 'J', '0', '2026-03-10', 'C001', 9000, 0),"
             "('S5', '13', 'J', '1', '2026-03-11', 'C001', 1000, 0),"
             "('B1', '23', 'J', '1', '2026-03-10 09:30:00', 'C002', 33000, 0)",
             "INSERT INTO PS (PE_ID, PS_NO, PR_CODE, PS_SQTY, PS_UP) VALUES "
             "('S1', 1, 'P1', 10, 10000), ('S2', 1, 'P1', 5, 11000), ('S2', 2, 'P2', 1, 5000),"
             "('S3', 1, 'P1', 1, 11000), ('S4', 1, 'P1', 1, 9000), ('S5', 1, 'P1', 1, 1000)",
             "INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, AC_FNCD1, AC_FNCD2, AC_AMT) VALUES "
             // Before the base year: in the opening balance already.
             "('A00', 1, '99', 'D', '2025-12-30', NULL, '111010', '00', 99999),"
             "('A01', 1, '72', 'D', '2026-03-03', NULL, '403020', '00', 1000),"
             "('A02', 1, '25', 'C', '2026-03-04', 'C002', '211020', '00', 60000),"
             "('A03', 1, '15', 'D', '2026-03-05', 'C001', '111010', '00', 40000),"
             "('A04', 1, '99', 'D', '2026-03-08', NULL, '111055', '00', 4000),"
             // The day: receipts into deposits and by bill, a cash payment, cash-kind revenue and
             // expense, a credit on an expense, a bill payable paid.
             "('A10', 1, '15', 'D', '2026-03-10', 'C001', '111030', '01', 25000),"
             "('A10', 2, '15', 'D', '2026-03-10', 'C001', '111060', '00', 8000),"
             "('A11', 1, '25', 'C', '2026-03-10 14:00:00', 'C002', '111010', '00', 12000),"
             "('A12', 1, '71', 'C', '2026-03-10', NULL, '404010', '00', 5000),"
             "('A13', 1, '72', 'D', '2026-03-10', NULL, '403010', '00', 3000),"
             "('A14', 1, '99', 'C', '2026-03-10', NULL, '403010', '00', 200),"
             "('A15', 1, '99', 'D', '2026-03-10', NULL, '211020', '00', 10000),"
             // Not cash: another sub-account of the cash head, and a key whose two columns only
             // joined read like the cash key.
             "('A16', 1, '99', 'D', '2026-03-10', NULL, '111010', '01', 999),"
             "('A16', 2, '99', 'D', '2026-03-10', NULL, '11101', '000', 777),"
             // After the day.
             "('A20', 1, '15', 'D', '2026-03-11', 'C001', '111010', '00', 1)"});
    }

    static DailyReportSheet computed(const QDate& date)
    {
        DailyReportSheet sheet;
        QString error;
        EXPECT_TRUE(computeDailyReport(date, &sheet, &error)) << error.toStdString();
        return sheet;
    }
};

TEST_F(DailyReportTest, TotalsAndBalanceLinesMatchHandSums)
{
    const DailyReportSheet s = computed(QDate(2026, 3, 10));
    using Row = std::array<QString, 5>;
    // Month: sales 100,000 + 55,000 - 11,000; receipts 40,000 + 25,000 + 8,000; payments
    // 60,000 + 12,000; expenses 1,000 + 3,000 - 200.
    EXPECT_EQ(s.month, (Row{"144,000", "33,000", "73,000", "72,000", "3,800"}));
    EXPECT_EQ(s.day, (Row{"44,000", "33,000", "33,000", "12,000", "2,800"}));
    const std::array<Row, 8> lines = {{
        // Cash: 1,000,000 + 40,000 - 1,000; in 5,000 (kind 71); out 12,000 + 3,000 (kind 72).
        {"1,039,000", "5,000", "15,000", "1,029,000", ""},
        {"500,000", "25,000", "", "525,000", ""},
        {"", "8,000", "", "8,000", ""},
        // Bills payable: credits 300,000 + 60,000 shown positive; a debit lowers it.
        {"360,000", "", "10,000", "350,000", ""},
        {"4,000", "", "", "4,000", ""},
        // Receivables: 200,000 + 70,000 (February) + 100,000 - 40,000.
        {"330,000", "44,000", "33,000", "341,000", ""},
        // Payables: 80,000 - 60,000.
        {"20,000", "33,000", "12,000", "41,000", ""},
        // Profit, as the sales profit report counts it: 10 x 3,000 before the day; 5 x 4,000 on
        // the day (S4, still being edited, is no sale yet); less the month's expenses 3,800.
        {"30,000", "20,000", "", "50,000", "46,200"},
    }};
    for (size_t l = 0; l < lines.size(); ++l)
        EXPECT_EQ(s.lines[l], lines[l]) << "line " << l + 1;
}

TEST_F(DailyReportTest, FirstDayOfMonthAndEmptyDay)
{
    // 2026-03-01: nothing on the day; the balances are those of the end of February.
    const DailyReportSheet s = computed(QDate(2026, 3, 1));
    using Row = std::array<QString, 5>;
    EXPECT_EQ(s.day, (Row{"", "", "", "", ""}));
    EXPECT_EQ(s.month, s.day);
    EXPECT_EQ(s.lines[0], (Row{"1,000,000", "", "", "1,000,000", ""}));
    EXPECT_EQ(s.lines[5], (Row{"270,000", "", "", "270,000", ""}));
    EXPECT_EQ(s.lines[7], (Row{"0", "0", "", "0", "0"}));
}

// May reads March from the kept months, April's first day reads it row by row: the balance
// lines (not the profit, which is the month's) open alike.
TEST_F(DailyReportTest, KeptMonthsGiveTheBalancesTheRowsGive)
{
    const DailyReportSheet rows = computed(QDate(2026, 4, 1));
    const DailyReportSheet kept = computed(QDate(2026, 5, 2));
    for (size_t l = 0; l + 1 < rows.lines.size(); ++l) {
        EXPECT_FALSE(rows.lines[l][0].isEmpty() && l != 2) << "line " << l + 1;
        EXPECT_EQ(kept.lines[l][0], rows.lines[l][0]) << "line " << l + 1;
    }
    // Receivables: 200,000 + 70,000 + 100,000 + 55,000 - 11,000 + 1,000 - 40,000 - 25,000 - 8,000 - 1.
    EXPECT_EQ(kept.lines[5][0], QStringLiteral("341,999"));
}

// The sheet reads the day and its month through the date indexes and the kept months: no read
// walks the vouchers, the settlement rows or the kept months of every year.
TEST_F(DailyReportTest, ReadsThroughTheDateIndexesAndTheKeptMonths)
{
    hv::ReadLog log;
    computed(QDate(2026, 5, 2));
    QStringList plan;
    for (const Sql& sql : log.statements()) {
        DataArray arr;
        int rows = 0, cols = 0;
        hv::session().gDBPro->GET_DATA(Sql(QStringLiteral("EXPLAIN QUERY PLAN ") + sql.text, sql.params), arr, rows, cols);
        for (int r = 1; r <= rows; ++r)
            plan << arr.at(r, cols - 1);
    }
    for (const QString& line : plan)
        for (const char* table : {"SCAN PE", "SCAN AC", "SCAN CBK", "SCAN PS", "SEARCH AC USING INDEX IX_AC_ACCOUNT"})
            EXPECT_FALSE(line.startsWith(QLatin1String(table))) << line.toStdString();
    EXPECT_TRUE(plan.contains(QStringLiteral("SEARCH SBK USING PRIMARY KEY (SBK_SIDE=? AND SBK_YYYYMM>? AND SBK_YYYYMM<?)")))
        << plan.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DailyReportTest, FailedReadStopsWithItsReasonAndLeavesTheSheetEmpty)
{
    run({"DROP VIEW IW13"});
    DailyReportSheet sheet;
    sheet.day[0] = QStringLiteral("1");
    QString error;
    EXPECT_FALSE(computeDailyReport(QDate(2026, 3, 10), &sheet, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(sheet.day[0].isEmpty());
    EXPECT_TRUE(sheet.lines[0][0].isEmpty());
}

TEST_F(DailyReportTest, MarksToggleOnlyOnTheConfirmationCells)
{
    DailyReportSheet s;
    s.lines[7][4] = QStringLiteral("48,200");
    EXPECT_TRUE(s.toggleMark(2, 4));
    EXPECT_EQ(s.lines[2][4], QStringLiteral("OK"));
    EXPECT_TRUE(s.toggleMark(2, 4));
    EXPECT_TRUE(s.lines[2][4].isEmpty());
    EXPECT_FALSE(s.toggleMark(7, 4));
    EXPECT_EQ(s.lines[7][4], QStringLiteral("48,200"));
    EXPECT_FALSE(s.toggleMark(0, 3));
    EXPECT_TRUE(s.lines[0][3].isEmpty());
}

TEST_F(DailyReportTest, TwoSavesInOneSecondReopenEachByItsRow)
{
    session->clockFixedAt = QDateTime(QDate(2026, 3, 10), QTime(18, 5, 7));
    session->gUserCode = QStringLiteral("ADM");
    session->gUserName = QStringLiteral("관리자");
    StoredDailyReport first;
    first.date = QStringLiteral("2026-03-10");
    first.sheet = computed(QDate(2026, 3, 10));
    first.sheet.toggleMark(0, 4);
    first.memoToday = QStringLiteral("오'닐 상회 방문");
    first.memoNext = QStringLiteral("수금 예정\n두 건");
    StoredDailyReport second = first;
    second.memoToday = QStringLiteral("두 번째");
    second.sheet.toggleMark(0, 4);
    QString error;
    ASSERT_TRUE(saveDailyReport(&first, &error)) << error.toStdString();
    ASSERT_TRUE(saveDailyReport(&second, &error)) << error.toStdString();
    EXPECT_EQ(first.savedAt, QStringLiteral("2026-03-10 18:05:07"));
    EXPECT_EQ(second.savedAt, first.savedAt);

    std::vector<StoredReportRow> rows;
    ASSERT_TRUE(storedReports(QStringLiteral("2026-03-10"), QStringLiteral("2026-03-10"), &rows, &error));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].rowId, rows[1].rowId);
    EXPECT_EQ(rows[0].cells, (QStringList{"2026-03-10", "2026-03-10 18:05:07", "관리자", "44,000", "33,000", "33,000",
                                          "12,000", "2,800", "1,029,000", "525,000", "8,000", "350,000", "4,000",
                                          "341,000", "41,000", "50,000"}));

    StoredDailyReport a, b;
    ASSERT_TRUE(loadDailyReport(rows[0].rowId, &a, &error));
    ASSERT_TRUE(loadDailyReport(rows[1].rowId, &b, &error));
    EXPECT_EQ(a.memoToday, first.memoToday);
    EXPECT_EQ(a.memoNext, first.memoNext);
    EXPECT_EQ(a.sheet.lines, first.sheet.lines);
    EXPECT_EQ(a.sheet.month, first.sheet.month);
    EXPECT_EQ(a.sheet.day, first.sheet.day);
    EXPECT_EQ(a.sheet.lines[0][4], QStringLiteral("OK"));
    EXPECT_EQ(a.date, QStringLiteral("2026-03-10"));
    EXPECT_EQ(a.userName, QStringLiteral("관리자"));
    EXPECT_EQ(b.memoToday, QStringLiteral("두 번째"));
    EXPECT_TRUE(b.sheet.lines[0][4].isEmpty());

    // Empty cells are stored as the empty text, never NULL.
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM DREPORT WHERE COL6 = '' AND COL31 = ''"), QStringLiteral("2"));
    // No row of that id; a range the wrong way round lists nothing.
    EXPECT_FALSE(loadDailyReport(rows[1].rowId + 1, &a, &error));
    EXPECT_TRUE(error.isEmpty());
    ASSERT_TRUE(storedReports(QStringLiteral("2026-03-11"), QStringLiteral("2026-03-10"), &rows, &error));
    EXPECT_TRUE(rows.empty());
}

TEST_F(DailyReportTest, FailedSaveSaysWhyAndStoresNothing)
{
    run({"DROP TABLE DREPORT"});
    StoredDailyReport r;
    r.date = QStringLiteral("2026-03-10");
    QString error;
    EXPECT_FALSE(saveDailyReport(&r, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(DailyReportTest, PrintCarriesTheSheetUnderItsOwnDate)
{
    DailyReportPrintInput in;
    in.date = QStringLiteral("2026-03-10");
    in.stamp = QStringLiteral("작성일:2026-03-10 18:05:07");
    in.memoToday = QStringLiteral("오'닐");
    in.memoNext = QStringLiteral("내일");
    in.sheet = computed(QDate(2026, 3, 10));
    in.sheet.toggleMark(2, 4);
    preview::ReportPrint p = dailyReportPrint(in);
    ASSERT_TRUE(p.ready());
    const preview::BandedReport& r = p.report;
    const QString head = QStringLiteral("Section2"), foot = QStringLiteral("Section5");
    EXPECT_EQ(r.title, QStringLiteral("일일보고서"));
    EXPECT_EQ(r.captionOf(head, "lblDate"), QStringLiteral("일자 : 2026-03-10"));
    EXPECT_EQ(r.captionOf(head, "lblPGID"), QStringLiteral("PGID : REP_DAY_01"));
    EXPECT_EQ(r.captionOf(head, "laMM0"), QStringLiteral("144,000"));
    EXPECT_EQ(r.captionOf(head, "laDD4"), QStringLiteral("2,800"));
    EXPECT_EQ(r.captionOf(head, "laLine1_3"), QStringLiteral("1,029,000"));
    EXPECT_EQ(r.captionOf(head, "laLine3_4"), QStringLiteral("OK"));
    EXPECT_EQ(r.captionOf(head, "laLine8_4"), QStringLiteral("46,200"));
    EXPECT_EQ(r.captionOf(foot, "laMEMO1"), QStringLiteral("오'닐"));
    EXPECT_EQ(r.captionOf(foot, "laMEMO2"), QStringLiteral("내일"));
    EXPECT_EQ(r.captionOf(foot, "lblPrintDate"), QStringLiteral("RUN DATE :작성일:2026-03-10 18:05:07"));
    EXPECT_EQ(r.pageCount(15000), 1);
}

// The printed page reads as the window does: each marker stands in the cell of its figure, just
// before it, under the heading of that cell: ① the month's expenses, ② the sales profit after the
// day, ②-① the operating profit. Cells are told apart by the tables' vertical rules.
TEST_F(DailyReportTest, PrintedMarkersStandBeforeTheirFiguresInTheirCells)
{
    DailyReportPrintInput in;
    in.date = QStringLiteral("2026-03-10");
    in.sheet = computed(QDate(2026, 3, 10));
    preview::ReportPrint p = dailyReportPrint(in);
    ASSERT_TRUE(p.ready());
    hv::RecordingPrinter printer;
    ASSERT_TRUE(p.report.print(printer));
    struct Text {
        int x, y;
        QString text;
    };
    std::vector<Text> texts;
    std::vector<std::array<int, 3>> rules;  // x, top, bottom
    const QRegularExpression text(QStringLiteral("^TEXT (-?\\d+),(-?\\d+) '(.*)'$"));
    const QRegularExpression line(QStringLiteral("^LINE (\\d+),(\\d+)-(\\d+),(\\d+) "));
    for (const QString& l : printer.lines()) {
        if (const auto m = text.match(l); m.hasMatch())
            texts.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3)});
        else if (const auto m = line.match(l); m.hasMatch() && m.captured(1) == m.captured(3))
            rules.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(4).toInt()});
    }
    const auto only = [&](const QString& s) {
        std::vector<Text> found;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(found), [&](const Text& t) { return t.text == s; });
        EXPECT_EQ(found.size(), 1u) << s.toStdString();
        return found.empty() ? Text{-1, -1, {}} : found.front();
    };
    // The cell of a text: the vertical rules at or left of it, in its table (the heading's).
    const auto cell = [&](const Text& t, int tableY) {
        return std::count_if(rules.begin(), rules.end(),
                             [&](const auto& r) { return r[0] <= t.x && r[1] <= tableY && tableY <= r[2]; });
    };
    const struct {
        const char* marker;
        const char* figure;
        const char* heading;
    } cases[] = {{"①", "3,800", "일반경비"}, {"②", "50,000", "당일현재"}, {"②-①", "46,200", "확인"}};
    for (const auto& c : cases) {
        const Text marker = only(QString::fromUtf8(c.marker));
        const Text heading = only(QString::fromUtf8(c.heading));
        // The figure: the next text to the marker's right on its row.
        const Text* figure = nullptr;
        for (const Text& t : texts)
            if (t.y == marker.y && t.x > marker.x && (!figure || t.x < figure->x))
                figure = &t;
        ASSERT_NE(figure, nullptr) << c.marker;
        EXPECT_EQ(figure->text, QString::fromUtf8(c.figure)) << c.marker;
        EXPECT_EQ(cell(marker, heading.y), cell(heading, heading.y)) << c.marker;
        EXPECT_EQ(cell(*figure, heading.y), cell(heading, heading.y)) << c.marker;
    }
    // The note on the operating profit stands below the table, under the figure it explains.
    const Text note = only(QStringLiteral("(영업이익:②-①)"));
    const Text heading = only(QStringLiteral("확인"));
    EXPECT_GT(note.y, only(QStringLiteral("②-①")).y);
    EXPECT_EQ(cell(note, heading.y), cell(heading, heading.y));
}

}  // namespace
