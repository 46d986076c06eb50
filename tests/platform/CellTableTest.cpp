// The typed cells of a list: every text comes back as it was set, numbers and dates are kept
// without a text, repeated texts once, and rows move, grow and join without losing a cell.
#include "platform/CellTable.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using hv::CellTable;
using hv::Decimal;

struct RoundTrip {
    const char* text;
    bool kept;  // kept as a text of its own (not a number, date or empty cell)
};

TEST(CellTableTest, EveryTextComesBackAsItWasSet)
{
    const RoundTrip cases[] = {
        {"", false},
        {"0", false},
        {"1500", false},
        {"-12.50", false},
        {"0.05", false},
        {"0.00", false},
        {"99999999999999999", false},    // 17 digits
        {"0.000000000000001", false},    // 15 decimals
        {"123456789012345678", true},    // 18 digits
        {"1.0000000000000000", true},    // 16 decimals
        {"-0", true},
        {"-0.0", true},
        {"007", true},
        {"1,250", true},
        {"1.", true},
        {".5", true},
        {"+3", true},
        {" 12", true},
        {"12 ", true},
        {"1e5", true},
        {"\xEF\xBC\x91\xEF\xBC\x92", true},  // full-width digits
        {"2025-06-01", false},
        {"2024-02-29", false},
        {"2025-02-29", true},
        {"2025-6-1", true},
        {"0000-01-01", true},
        {"2025-06-01 10:30:00", true},
        {"20261201130001ADM", true},
        {"볼펜", true},
    };
    for (const RoundTrip& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(text.toStdString());
        CellTable t(2);
        t.setRows(1);
        t.setText(0, 1, text);
        EXPECT_EQ(t.text(0, 1), text);
        EXPECT_EQ(t.keptTexts(), c.kept ? 1 : 0);
        EXPECT_EQ(t.isEmpty(0, 1), text.isEmpty());
        EXPECT_EQ(t.decimal(0, 1), Decimal::fromText(text));
        // The same text given as UTF-8, as the database hands it over, makes the same cell.
        const QByteArray utf8 = text.toUtf8();
        t.setUtf8(0, 0, utf8.constData(), utf8.size());
        EXPECT_TRUE(t.sameText(0, 0, 0, 1));
        EXPECT_EQ(t.keptTexts(), c.kept ? 1 : 0);
    }
}

TEST(CellTableTest, AValueMakesTheCellOfItsText)
{
    CellTable t(2);
    t.setRows(1);
    const Decimal values[] = {Decimal(0), Decimal(1500), Decimal::value(QStringLiteral("-12.5")),
                              Decimal::value(QStringLiteral("0.00000001")),
                              Decimal::value(QStringLiteral("123456789012345678.5"))};
    for (const Decimal& v : values) {
        SCOPED_TRACE(v.toText().toStdString());
        t.setDecimal(0, 0, v);
        t.setText(0, 1, v.toText());
        EXPECT_EQ(t.text(0, 0), v.toText());
        EXPECT_TRUE(t.sameText(0, 0, 0, 1));
        EXPECT_EQ(t.decimal(0, 0), v);
    }
    for (const qint64 v : {qint64(0), qint64(-42), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}) {
        t.setInteger(0, 0, v);
        t.setText(0, 1, QString::number(v));
        EXPECT_EQ(t.text(0, 0), QString::number(v));
        EXPECT_TRUE(t.sameText(0, 0, 0, 1));
    }
    t.setDate(0, 0, QDate(2025, 6, 1));
    t.setText(0, 1, QStringLiteral("2025-06-01"));
    EXPECT_EQ(t.text(0, 0), "2025-06-01");
    EXPECT_TRUE(t.sameText(0, 0, 0, 1));
    t.setDate(0, 0, QDate());
    EXPECT_TRUE(t.isEmpty(0, 0));
}

TEST(CellTableTest, ANumberWithMoreThanEightDecimalsReadsCutAsItsText)
{
    CellTable t(1);
    t.setRows(1);
    t.setText(0, 0, QStringLiteral("-1.123456789"));
    EXPECT_EQ(t.decimal(0, 0), Decimal::value(QStringLiteral("-1.12345678")));
}

TEST(CellTableTest, RepeatedTextsAreKeptOnce)
{
    CellTable t(3);
    const QString names[] = {QStringLiteral("볼펜"), QStringLiteral("공책"), QStringLiteral("가위")};
    for (int r = 0; r < 1000; ++r) {
        t.appendRow();
        t.setText(r, 0, names[r % 3]);
        t.setText(r, 1, QStringLiteral("2025-06-%1").arg(r % 28 + 1, 2, 10, QLatin1Char('0')));
        t.setInteger(r, 2, r);
    }
    EXPECT_EQ(t.keptTexts(), 3);
    EXPECT_TRUE(t.sameText(0, 0, 999, 0));
    EXPECT_FALSE(t.sameText(0, 0, 1, 0));
    EXPECT_EQ(t.text(998, 0), "가위");
    EXPECT_EQ(t.text(998, 2), "998");
    // Texts no cell holds any more are dropped; the others read as before.
    t.setRows(2);
    t.dropUnusedTexts();
    EXPECT_EQ(t.keptTexts(), 2);
    EXPECT_EQ(t.text(0, 0), "볼펜");
    EXPECT_EQ(t.text(1, 0), "공책");
    t.setText(1, 0, QStringLiteral("볼펜"));
    EXPECT_EQ(t.keptTexts(), 2);
}

// Rows across several blocks: each row r holds "r" and a text of its own in column 1.
CellTable numbered(int rows)
{
    CellTable t(2);
    t.setRows(rows);
    for (int r = 0; r < rows; ++r) {
        t.setInteger(r, 0, r);
        t.setText(r, 1, QStringLiteral("행%1").arg(r));
    }
    return t;
}

TEST(CellTableTest, RowsAndColumnsGrowAndShrinkKeepingTheirCells)
{
    CellTable t = numbered(600);
    t.setRows(300);
    t.setRows(700);
    EXPECT_EQ(t.rows(), 700);
    EXPECT_EQ(t.text(299, 0), "299");
    EXPECT_EQ(t.text(299, 1), "행299");
    EXPECT_TRUE(t.isEmpty(300, 0));
    EXPECT_TRUE(t.isEmpty(699, 1));
    EXPECT_EQ(t.text(700, 0), "");  // outside
    EXPECT_FALSE(t.setText(700, 0, QStringLiteral("x")));

    t.setCols(3);
    EXPECT_EQ(t.text(257, 1), "행257");
    EXPECT_TRUE(t.isEmpty(257, 2));
    t.setCols(1);
    EXPECT_EQ(t.text(257, 0), "257");
    EXPECT_EQ(t.text(257, 1), "");
}

TEST(CellTableTest, ACellCopiedFromOutsideTheTableComesOutEmpty)
{
    CellTable t = numbered(3);
    EXPECT_TRUE(t.copyCell(2, 1, 0, 1));
    EXPECT_EQ(t.text(2, 1), "행0");
    // A column past the last one must not read the next row's first cell.
    EXPECT_TRUE(t.copyCell(2, 1, 0, 2));
    EXPECT_TRUE(t.isEmpty(2, 1));
    t.copyCell(0, 0, 0, -1);
    EXPECT_TRUE(t.isEmpty(0, 0));
    t.copyCell(1, 0, 5000, 0);
    EXPECT_TRUE(t.isEmpty(1, 0));
    EXPECT_FALSE(t.copyCell(3, 0, 1, 1));  // a target outside changes nothing
}

TEST(CellTableTest, InsertedRowsMoveTheRowsAfterThem)
{
    CellTable t = numbered(300);
    t.insertRows(255, 2);
    EXPECT_EQ(t.rows(), 302);
    EXPECT_EQ(t.text(254, 0), "254");
    EXPECT_TRUE(t.isEmpty(255, 0));
    EXPECT_TRUE(t.isEmpty(256, 1));
    EXPECT_EQ(t.text(257, 0), "255");
    EXPECT_EQ(t.text(301, 1), "행299");
    t.insertRows(t.rows(), 1);  // at the end: appended
    EXPECT_EQ(t.rows(), 303);
    EXPECT_TRUE(t.isEmpty(302, 0));

    CellTable many = numbered(700);
    many.insertRows(0, 3);  // every row moves, across blocks
    ASSERT_EQ(many.rows(), 703);
    EXPECT_TRUE(many.isEmpty(2, 1));
    for (int r : {0, 252, 253, 255, 256, 511, 699})
        EXPECT_EQ(many.text(r + 3, 1), QStringLiteral("행%1").arg(r)) << r;
}

TEST(CellTableTest, AppendedRowsKeepTheirTextsAndLeaveTheirTableEmpty)
{
    CellTable t(2);
    t.setRows(1);
    t.setText(0, 0, QStringLiteral("품목명"));
    t.setText(0, 1, QStringLiteral("행599"));
    CellTable more = numbered(600);
    more.setCols(3);
    more.setText(5, 2, QStringLiteral("버려짐"));  // beyond the table's last column
    t.appendRows(std::move(more));
    EXPECT_TRUE(more.empty());
    EXPECT_EQ(more.keptTexts(), 0);
    ASSERT_EQ(t.rows(), 601);
    EXPECT_EQ(t.text(0, 0), "품목명");
    EXPECT_EQ(t.text(1, 1), "행0");
    EXPECT_EQ(t.text(600, 0), "599");
    EXPECT_EQ(t.text(600, 1), "행599");
    EXPECT_TRUE(t.sameText(0, 1, 600, 1));  // one text, kept once
    EXPECT_EQ(t.keptTexts(), 601);
}

// Rows sorted as a database orders the same values: texts by their characters (a number's text
// among them, "10" before "9"), numbers by value, empty cells first, ties in their order.
TEST(CellTableTest, SortedRowsFollowTheDatabasesOrder)
{
    CellTable t(3);
    const char* rows[][3] = {
        {"볼펜", "9", "a"},    {"10", "10", "b"}, {"볼펜", "10", "c"}, {"", "2", "d"},
        {"Zebra", "x", "e"},   {"볼펜", "", "f"}, {"\xF0\x9F\x98\x80", "1", "g"},  // a character beyond U+FFFF
        {"\xEF\xBF\xBD", "1", "h"}, {"볼펜", "9", "i"}, {"2025-06-01", "1", "j"},
    };
    for (const auto& row : rows) {
        const int r = t.appendRow();
        for (int c = 0; c < 3; ++c)
            t.setText(r, c, QString::fromUtf8(row[c]));
    }
    t.sortRows({{0}, {1, false}});
    QStringList order;
    for (const auto& row : t)
        order << row[2];
    EXPECT_EQ(order, (QStringList{"d", "b", "j", "e", "f", "a", "i", "c", "h", "g"}));
    EXPECT_EQ(t.text(1, 0), "10");
    EXPECT_EQ(t.text(2, 0), "2025-06-01");
}

TEST(CellTableTest, ANarrowerTableKeepsItsFirstColumns)
{
    CellTable t = numbered(600);
    t.setCols(3);
    t.setText(599, 2, QStringLiteral("셋째"));
    t.setCols(1);
    ASSERT_EQ(t.rows(), 600);
    EXPECT_EQ(t.cols(), 1);
    EXPECT_EQ(t.text(0, 0), "0");
    EXPECT_EQ(t.text(300, 0), "300");
    EXPECT_EQ(t.text(599, 0), "599");
    EXPECT_EQ(t.text(599, 1), "");
    t.appendRow();
    t.setText(600, 0, QStringLiteral("행0"));  // the texts of the dropped column are still known
    EXPECT_EQ(t.text(600, 0), "행0");
}

TEST(CellTableTest, RowsReadAsTextsRowByRow)
{
    CellTable t = numbered(3);
    QStringList seen;
    for (const auto& row : t)
        seen << row[0] + row[1];
    EXPECT_EQ(seen, (QStringList{"0행0", "1행1", "2행2"}));
    EXPECT_EQ(t[1][1], "행1");
    EXPECT_EQ(t.back()[0], "2");
    EXPECT_EQ(t.size(), 3u);
}

}  // namespace
