/*
 * DepotOfItem and ClassOfItem are checked on depot entries with 4- and 5-character codes, a class
 * entry split by a tab, the all-items text and an empty string, which both give empty results.
 */
#include "stock/ComboCodes.h"

#include <gtest/gtest.h>

namespace {

TEST(ComboCodesTest, CodesReadWholeWhateverTheirLength)
{
    struct Case {
        const char* text;
        const char* depot;
        const char* klass;
    } const cases[] = {
        {"전체보기", "", ""},
        {"A001 본사창고", "A001", "A001 본사창고"},
        {"A0012 둘째창고", "A0012", "A0012 둘째창고"},
        {"원자재                         \tB001", "원자재", "B001"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stock::DepotOfItem(QString::fromUtf8(c.text)), QString::fromUtf8(c.depot)) << c.text;
        EXPECT_EQ(stock::ClassOfItem(QString::fromUtf8(c.text)), QString::fromUtf8(c.klass)) << c.text;
    }
}

}  // namespace
