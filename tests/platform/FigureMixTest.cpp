/*
 * Checks three things. First, figureMixOf sums up a shown figure by its minus sign, won sign,
 * digit count, comma count and decimal point, and returns no mix for any other text. Second,
 * FigureMixReader, built from a column format, predicts that same mix from a cell's raw text, or
 * from a number cell's digits and scale, without formatting it. Third, Grid::widestFigures hands
 * out a few texts per column whose mixes include the mix of the longest formatted figure, and the
 * answer follows cell edits, format changes, row merging and fixed rows.
 */
#include "platform/FigureMix.h"

#include "platform/CellTable.h"
#include "platform/Grid.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using hv::FigureMix;
using hv::FigureMixReader;

TEST(FigureMix, TellsFiguresFromOtherTexts)
{
    // The field order of the expected mixes follows the cases. "1,234,567" gives no minus, no won
    // sign, 7 digits and 2 commas. "-₩5,074" gives a minus, the won sign, 4 digits and 1 comma.
    // "-0.25" counts its leading zero, giving 3 digits, and sets the point. Texts are rejected
    // when they are empty, a lone minus, have a point or comma at either edge, have a second
    // point, have a trailing word, have a date's dashes, are starred or bracketed labels, or have
    // a leading space.
    const struct {
        const char* shown;
        std::optional<FigureMix> mix;
    } cases[] = {
        {"1,234,567", FigureMix{false, false, 7, 2, false}},
        {"-\u20a95,074", FigureMix{true, true, 4, 1, false}},
        {"-0.25", FigureMix{true, false, 3, 0, true}},
        {"1234567", FigureMix{false, false, 7, 0, false}},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1.", std::nullopt},
        {".5", std::nullopt},
        {",5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12개", std::nullopt},
        {"2026-12-01", std::nullopt},
        {"*574 건*", std::nullopt},
        {"[합계]", std::nullopt},
        {" 12", std::nullopt},
    };
    // Each mismatch is reported with its text, so a failing case can be told apart from the others
    // in the list.
    for (const auto& c : cases)
        EXPECT_EQ(hv::figureMixOf(QString::fromUtf8(c.shown)), c.mix) << c.shown;
}

// Whatever the reader settles from a cell's text, or from a number cell's digits, is what the
// formatted text shows.
TEST(FigureMix, TheReaderAgreesWithTheFormattedText)
{
    // The formats include no format, a date format and a won-prefixed one, so the reader is also
    // checked where a number text passes through unchanged.
    const char* formats[] = {"", "###,##0", "#,###", "###,###.#0", "######.####", "#,##0.00", "0000", "\\#,##0",
                             "yyyy-mm-dd"};
    // The texts cover rounding edges that carry a digit (999.5, 999.96, -99999.995), tiny values
    // that round to zero, an exponent, a leading plus or space, already grouped input, and several
    // texts that are not figures at all.
    const char* texts[] = {"0",      "5",        "-5",         "999.5",     "999.96", "1234567",  "-1234567.25",
                           "0.05",   "-0.004",   "12.50",      "12.5",      "12.340", "1,234",    "1,234.5",
                           "007",    "0.0",      "9876543210", "-99999.995", "1e5",   " 12",      "+3",
                           "₩1,000", "[합계]",   "12개",       "-",         ".5",     "1.",       "2026-12-01"};
    // This counts only the readings the reader settled without formatting, for the bound checked
    // at the end.
    int settled = 0;
    for (const char* format : formats) {
        const FigureMixReader reader(QString::fromLatin1(format));
        for (const char* text : texts) {
            const QString t = QString::fromUtf8(text);
            SCOPED_TRACE(std::string(format) + " / " + text);
            // The expected mix comes from formatting the text for real and classifying what would
            // be shown.
            const std::optional<FigureMix> shown = hv::figureMixOf(hv::formatNumber(t, QString::fromLatin1(format)));
            FigureMix mix;
            // Each outcome makes its own claim. Mix must equal the shown mix. NotAFigure must mean
            // the formatted text is no figure. Unsettled claims nothing, so no check is made.
            switch (reader.read(t, mix)) {
            case FigureMixReader::Read::Mix:
                ++settled;
                EXPECT_EQ(std::optional<FigureMix>(mix), shown);
                break;
            case FigureMixReader::Read::NotAFigure: EXPECT_EQ(shown, std::nullopt); break;
            case FigureMixReader::Read::Unsettled: break;
            }
            // A text that a number cell keeps reads the same from its digits.
            hv::CellTable cell(1);
            // The table has one column and one row, so the text lands in cell (0, 0). number
            // succeeds only when the table keeps the text as digits and a scale.
            cell.setRows(1);
            cell.setText(0, 0, t);
            qint64 digits = 0;
            int scale = 0;
            if (cell.number(0, 0, digits, scale)) {
                FigureMix fromDigits;
                FigureMix fromText;
                // The digit path must reach the same outcome as the text path, and, when both
                // settle, the same mix.
                const FigureMixReader::Read read = reader.read(digits, scale, fromDigits);
                EXPECT_EQ(read, reader.read(t, fromText));
                if (read == FigureMixReader::Read::Mix) {
                    EXPECT_EQ(fromDigits, fromText);
                }
            }
        }
    }
    // 9 formats times 28 texts make 252 readings. Requiring more than 100 settled ones stops a
    // reader that answers Unsettled everywhere from passing every check above.
    EXPECT_GT(settled, 100);  // most cells are told without formatting
}

// Of a column's figures the longest shown is always among its widest (by a text of its mix),
// wherever it stands, and the figures two characters shorter are not: a long list is measured by
// a few texts.
TEST(GridWidestFigures, NeverMissTheLongestShownFigure)
{
    // cells lists the texts of one column, and most bounds how many texts widestFigures may return
    // for that column.
    const struct {
        const char* name;
        const char* format;
        std::vector<const char*> cells;  // the last is the longest shown
        size_t most;                     // the texts given at most
    } cases[] = {
        {"amounts under a total", "###,##0", {"1000", "20000", "-35000", "[합계]", "123456789"}, 1},
        {"a blank zero", "#,###", {"12", "0", "77", "9876543210"}, 1},
        {"rounding carries a digit", "#,##0", {"99999.4", "12345", "999999.5"}, 1},
        {"dropped decimal zeros", "######.####", {"12345.6000", "99.125", "1234.567"}, 2},
        {"texts shown as they stand", "", {"1,234", "-1,234", "12,345.67"}, 1},
        {"won sign", "\\#,##0", {"5000", "-5074", "-1234567"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hv::Grid g;
        g.setCols(1);
        g.setColFormat(0, QString::fromLatin1(c.format));
        g.setRedraw(false);
        // Every cell but the last is added 500 times, and the longest only in round 250, so it
        // stands once in the middle of the column. For "a blank zero" that gives 500 × 3 + 1 =
        // 1501 data rows.
        for (int spread = 0; spread < 500; ++spread)
            for (const char* cell : c.cells)
                if (spread == 250 || cell != c.cells.back())
                    g.addRow({QString::fromUtf8(cell)});
        const std::vector<QString> widest = g.widestFigures(0);
        // The check compares mixes, not texts, because widestFigures may return any text whose mix
        // matches the longest shown figure.
        const QString longest = hv::formatNumber(QString::fromUtf8(c.cells.back()), QString::fromLatin1(c.format));
        EXPECT_TRUE(std::any_of(widest.begin(), widest.end(), [&](const QString& w) {
            return hv::figureMixOf(w) == hv::figureMixOf(longest);
        })) << longest.toStdString();
        // This bound keeps autosizing cheap: a column of thousands of figures is measured from one
        // or two texts.
        EXPECT_LE(widest.size(), c.most);
    }
}

TEST(GridWidestFigures, FollowTheCellsTheFormatAndTheMerging)
{
    hv::Grid g;
    g.setCols(2);
    g.addRow({QStringLiteral("1000"), QStringLiteral("1000")});
    g.addRow({QStringLiteral("123456"), QStringLiteral("123456")});
    // With no format the texts are compared as they stand, so "123456" outranks "1000".
    EXPECT_EQ(g.widestFigures(0), (std::vector<QString>{QStringLiteral("123456")}));

    g.setColFormat(0, QStringLiteral("#,##0"));
    EXPECT_EQ(g.widestFigures(0), (std::vector<QString>{QStringLiteral("123,456")}));
    // Row 2 is the second data row, so its "123456" is replaced. Clearing it below leaves "1,000"
    // as the only figure in the column.
    g.setText(2, 0, QStringLiteral("987654321"));
    EXPECT_EQ(g.widestFigures(0), (std::vector<QString>{QStringLiteral("987,654,321")}));
    g.setText(2, 0, QString());
    EXPECT_EQ(g.widestFigures(0), (std::vector<QString>{QStringLiteral("1,000")}));

    // Two equal figures merged across their row share its width and count for neither column.
    g.setText(2, 0, QStringLiteral("123456"));
    // Row 2 then holds "123456" in both columns. Once merged across, column 0 falls back to
    // "1,000" and the unformatted column 1 to "1000".
    g.setRowMerge(2, true);
    EXPECT_EQ(g.widestFigures(0), (std::vector<QString>{QStringLiteral("1,000")}));
    EXPECT_EQ(g.widestFigures(1), (std::vector<QString>{QStringLiteral("1000")}));
    g.setRowMerge(2, false);
    EXPECT_EQ(g.widestFigures(1), (std::vector<QString>{QStringLiteral("123456")}));

    // The caption rows hold no figure.
    g.setFixedRows(3);
    // The three fixed rows cover every row of the grid. Column 2 lies outside the two columns, and
    // it also gives an empty list.
    EXPECT_TRUE(g.widestFigures(1).empty());
    EXPECT_TRUE(g.widestFigures(2).empty());
}

}  // namespace
