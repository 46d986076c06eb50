#include "printing/StatementCells.h"

#include "platform/RecordingPrinter.h"
#include "printing/RecordedPages.h"

#include <gtest/gtest.h>

using namespace printing;

// A text is printed whole in its own size when it fits, else smaller, else in two lines (between
// words first), and cut with a visible mark only when its box holds none of these.
TEST(StatementCellsTest, ATextIsFittedToItsBox)
{
    struct Line {
        int y;
        double size;
        const char* text;
    };
    struct Case {
        const char* name;
        const char* text;
        int limitX, limitY, topY;
        std::vector<Line> printed;
    };
    const Case cases[] = {
        {"fits", "ABCDEFGHIJ", 1000, 0, 0, {{100, 8, "ABCDEFGHIJ"}}},
        {"no edge", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, 0, 0, {{100, 8, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}}},
        {"smaller", "ABCDEFGHIJKLMNOPQRST", 1340, 0, 0, {{100, 6.5, "ABCDEFGHIJKLMNOPQRST"}}},
        {"two lines between words", "ABCDEFGHIJ KLMNOPQRST", 590, 400, 0, {{100, 5.5, "ABCDEFGHIJ"}, {232, 5.5, "KLMNOPQRST"}}},
        {"two lines inside a word", "ABCDEFGHIJKLMNOPQRSTUV", 700, 400, 0, {{100, 6, "ABCDEFGHIJK"}, {244, 6, "LMNOPQRSTUV"}}},
        {"two lines rise to the top", "ABCDEFGHIJ KLMNOPQRST", 590, 300, 20, {{36, 5.5, "ABCDEFGHIJ"}, {168, 5.5, "KLMNOPQRST"}}},
        {"cut where nothing holds it", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 640, 0, 0, {{100, 5, "ABCDEFGHIJ…"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hv::RecordingPrinter p;
        p.setFontName(QStringLiteral("굴림체"));
        p.setFontSize(8);
        printFitted(p, QString::fromUtf8(c.text), 0, 100, c.limitX, c.limitY, c.topY);
        EXPECT_EQ(p.fontSize(), 8);  // the caller's size again
        const std::vector<Printed> texts = printedTexts(p.lines());
        ASSERT_EQ(texts.size(), c.printed.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].y, c.printed[i].y);
            EXPECT_EQ(texts[i].size, c.printed[i].size);
            EXPECT_EQ(texts[i].text, QString::fromUtf8(c.printed[i].text));
        }
    }
}
