/*
 * Checks the Code 128 code set B encoder: the values a text maps to, the bar and space widths of
 * each symbol, the module string they spell and the filled bars drawn on a printer. The values run
 * start B (104), one per character, a check symbol, then stop (106).
 */
#include "printing/Code128.h"

#include "platform/RecordingPrinter.h"

#include <gtest/gtest.h>

using namespace printing;

TEST(Code128Test, CheckSymbolIsTheWeightedSumModulo103)
{
    struct Case {
        const char* text;
        std::vector<int> values;  // start B, characters, check, stop
    };
    // Each character's value is its code minus 32. The check is the start plus each value times
    // its position, modulo 103: "00" gives 104 + 16×1 + 16×2 = 152, and 152 − 103 = 49. Empty
    // text, Hangul and a tab all give no values.
    const Case cases[] = {
        {"A", {104, 33, 34, 106}},                          // 104 + 33
        {"PJJ123C", {104, 48, 42, 42, 17, 18, 19, 35, 55, 106}},  // 879 mod 103
        {"00", {104, 16, 16, 49, 106}},                     // 104 + 16 + 32 = 152
        {" ~", {104, 0, 94, 86, 106}},                      // the ends of code set B: 104 + 188 = 292
        {"", {}},
        {"가12", {}},                                       // outside code set B
        {"12\t", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(code128Values(QString::fromUtf8(c.text)), c.values);
    }
}

TEST(Code128Test, EverySymbolIsElevenModulesWithAnEvenBarWidth)
{
    for (int v = 0; v <= 106; ++v) {
        SCOPED_TRACE(v);
        const QString w = code128Widths(v);
        int modules = 0;
        int bars = 0;
        for (qsizetype i = 0; i < w.size(); ++i) {
            // Widths alternate bar then space, so the even indices are the bars; the stop pattern
            // spans 13 modules, every other symbol 11.
            modules += w.at(i).digitValue();
            if (i % 2 == 0)
                bars += w.at(i).digitValue();
        }
        EXPECT_EQ(modules, v == 106 ? 13 : 11);
        EXPECT_EQ(bars % 2, 0);
    }
    // A value past the stop has no pattern.
    EXPECT_TRUE(code128Widths(107).isEmpty());
    // Start B, "A", check 34 and stop.
    EXPECT_EQ(code128Modules(QStringLiteral("A")),
              QStringLiteral("11010010000") + QStringLiteral("10100011000") + QStringLiteral("10001011000") +
                  QStringLiteral("1100011101011"));
}

TEST(Code128Test, BarsAreFilledRunsOfModules)
{
    hv::RecordingPrinter p;
    // Drawn at x 800, y 3700, 120 high with 10 per module. Start B's first bar of 2 modules runs
    // from 800 to 820, and the next bar begins after a 1-module space, at 830.
    EXPECT_TRUE(drawCode128(p, 800, 3700, 120, 10, QStringLiteral("A")));
    const QStringList fills = p.lines().filter(QStringLiteral("FILL "));
    // Start B is 2 1 1 2 1 4: bars of 2, 1 and 1 modules.
    ASSERT_GE(fills.size(), 3);
    EXPECT_EQ(fills[0], QStringLiteral("FILL 800,3700-820,3820 #000000"));
    EXPECT_EQ(fills[1], QStringLiteral("FILL 830,3700-840,3820 #000000"));
    EXPECT_EQ(fills[2], QStringLiteral("FILL 860,3700-870,3820 #000000"));
    // 4 symbols of 3 bars and the stop's 4.
    EXPECT_EQ(fills.size(), 13);
    hv::RecordingPrinter none;
    // Hangul is outside code set B, so drawing fails before any bar is recorded.
    EXPECT_FALSE(drawCode128(none, 0, 0, 10, 10, QStringLiteral("바코드")));
    EXPECT_TRUE(none.lines().isEmpty());
}
