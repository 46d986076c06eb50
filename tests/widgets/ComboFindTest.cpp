/*
 * Checks COMBO_FIND on a five-entry combo box. Mode L or l matches the trimmed part after the tab.
 * F or f matches the trimmed part before it, or the whole trimmed text when there is no tab. Any
 * other mode matches the whole text unchanged. A miss, or an empty value, leaves the selection
 * where it was.
 */
#include "widgets/ComboFind.h"

#include "support/TestCompany.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

TEST(ComboFindTest, SelectsByFieldOrWholeText)
{
    EnsureTestApplication();
    const struct {
        const char* value;
        const char* mode;
        int index;  // -1: the selection stays on entry 1
    } cases[] = {
        {"0002", "L", 2},    {"0002", "l", 2},     {"부산", "F", 2},      {"부산", "f", 2},
        {"서울", "F", 0},    {"0001", "L", 0},     {"서울   \t0001", "", 0}, {"서울   \t0001", "X", 0},
        {"서울", "", -1},    {"0009", "L", -1},    {"부산", "L", -1},     {"0002", "F", 3},
        {"단독", "F", 4},    {"단독", "L", -1},    {"", "L", -1},
    };
    QComboBox combo;
    combo.addItems({QStringLiteral("서울   \t0001"), QStringLiteral("대구\t0003"), QStringLiteral("부산 \t 0002 "),
                    QStringLiteral("0002\t부산지점"), QStringLiteral(" 단독 ")});
    for (const auto& cs : cases) {
        // Reset to entry 1 before each call, so a miss shows as index 1.
        combo.setCurrentIndex(1);
        COMBO_FIND(&combo, QString::fromUtf8(cs.value), QString::fromUtf8(cs.mode));
        EXPECT_EQ(combo.currentIndex(), cs.index < 0 ? 1 : cs.index) << cs.value << " / " << cs.mode;
    }
    // A null combo box: the call only has to return.
    COMBO_FIND(nullptr, QStringLiteral("x"), QStringLiteral("F"));
}

}  // namespace
