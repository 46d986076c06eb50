/*
 * Checks formatNumber on texts and doubles against column formats. The cases cover comma grouping,
 * rounding half away from zero, "#" places that drop zeros and "0" places that keep them, a
 * leading backslash shown as the won sign, and texts or formats that are not numbers passing
 * through unchanged. plainNumber is checked separately: a double is written in full decimals, with
 * no exponent and no trailing point.
 */
#include "platform/Grid.h"
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One case holds the raw text, the column format and the text expected on screen.
struct TextCase {
    const char* text;
    const char* format;
    const char* expected;
};

TEST(FormatNumber, FormatsNumberTexts)
{
    // Two traces show the rounding. "999.5" with "#,###" rounds to 1000, then groups to "1,000".
    // "-0.4" with "###,##0" rounds to zero and shows "0" without its minus. Grouped input such as
    // "1,234" and surrounding spaces are read as numbers, while "12abc" or a date is left as it
    // is.
    const TextCase cases[] = {
        // whole numbers, zero shown
        {"0", "###,##0", "0"},
        {"1234567", "###,##0", "1,234,567"},
        {"-1234.5", "###,##0", "-1,235"},
        {"1234.49", "###,##0", "1,234"},
        {"-0.4", "###,##0", "0"},
        {"1,234", "###,##0", "1,234"},
        {" 12 ", "#,##0", "12"},
        {"+7", "#,##0", "7"},
        {"12345678901234567890", "#,##0", "12,345,678,901,234,567,890"},
        // whole numbers, zero shown as nothing
        {"0", "#,###", ""},
        {"0.00", "#,###", ""},
        {"-0.2", "#,###", ""},
        {"999.5", "#,###", "1,000"},
        {"12", "#,###", "12"},
        {"1e3", "#,###", "1,000"},
        {"0.4", "#", ""},
        {"2.5", "#", "3"},
        {"-2.5", "#", "-3"},
        // decimals: places up to the last "0" always shown
        {"1234.5", "###,###.#0", "1,234.50"},
        {"1234.567", "###,###.#0", "1,234.57"},
        {"0", "###,###.#0", "0.00"},
        {"-2.005", "###,###.#0", "-2.01"},
        {"1.5", "###,###.##0", "1.500"},
        {"1234", "#,##0.00", "1,234.00"},
        {"-0.001", "#,##0.00", "0.00"},
        {"0.1234567", "#,###.######", "0.123457"},
        {"5", "#,###.######", "5"},
        // reading format: no grouping, no trailing zeros or point
        {"1,234.5", "######.####", "1234.5"},
        {"1234.00001", "######.####", "1234"},
        {"0.12345", "######.####", "0.1235"},
        {"12.3400", "######.####", "12.34"},
        {".5", "######.####", "0.5"},
        {"-9.99999", "######.####", "-10"},
        {"0", "######.####", "0"},
        {"-0.00004", "######.####", "0"},
        {"1,234,567 ", "######.####", "1234567"},
        // leading zeros
        {"12", "0000", "0012"},
        {"12345", "0000", "12345"},
        {"0", "0", "0"},
        // the won sign, written "\\" as the old formats write it, before the figure
        {"250000", "\\#,##0", "\u20a9250,000"},
        {"-5074", "\\#,##0", "-\u20a95,074"},
        {"0", "\\#,###", ""},
        {"12.5", "\\###,###.#0", "\u20a912.50"},
        {"abc", "\\#,##0", "abc"},
        {"1234", "\\", "1234"},
        // not a number, or no number format: unchanged
        {"", "#,###", ""},
        {"abc", "#,###", "abc"},
        {"12abc", "#,###", "12abc"},
        {"-", "#,###", "-"},
        {".", "#,###", "."},
        {"1,2.3.4", "#,###", "1,2.3.4"},
        {"2024-01-05", "#,###", "2024-01-05"},
        {"1234", "", "1234"},
        {"1234", "yyyy-mm-dd", "1234"},
    };
    // Failures name both the text and the format, because one text appears under several formats.
    for (const auto& c : cases) {
        EXPECT_EQ(hv::formatNumber(QString::fromUtf8(c.text), QString::fromUtf8(c.format)),
                  QString::fromUtf8(c.expected))
            << "text \"" << c.text << "\" format \"" << c.format << "\"";
    }
}

TEST(FormatNumber, FormatsDoublesAsTheyAreWritten)
{
    // A double is formatted from its shortest decimal writing. 1.005 rounds up to "1.01", and 0.1
    // + 0.2 shows "0.3". NaN shows as nothing, as zero does under "#,###".
    const struct {
        double value;
        const char* format;
        const char* expected;
    } cases[] = {
        {1.005, "0.00", "1.01"},
        {0.1 + 0.2, "#,###.##", "0.3"},
        {-1234.5, "###,##0", "-1,235"},
        {1e15, "#,###", "1,000,000,000,000,000"},
        {0.0, "#,###", ""},
        {std::nan(""), "#,###", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hv::formatNumber(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.value << " format \"" << c.format << "\"";
}

}  // namespace

// The plain text the database reads and the balances give their numbers in.
TEST(PlainNumber, WholeNumbersWithoutAPointAndNeverAnExponent)
{
    // The values trace the writing rules. -0.0 writes as "0". 0.1 + 0.2 keeps all the digits that
    // tell it apart from 0.3. 1e20 and 1.5e-7 are spelled out in full.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},           {-0.0, "0"},          {1234.0, "1234"},          {-12.5, "-12.5"},
        {0.1 + 0.2, "0.30000000000000004"},        {1e20, "100000000000000000000"},
        {1.5e-7, "0.00000015"}, {1234567.1235, "1234567.1235"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hv::plainNumber(c.value), QString::fromLatin1(c.text)) << c.text;
}
