#include "platform/CodePage.h"

#include <gtest/gtest.h>

using hv::CodePage;

namespace {

struct LengthCase {
    const char* text;
    int bytes;
};

TEST(CodePageTest, ByteLengthCountsHangulTwice)
{
    const LengthCase cases[] = {
        {"", 0},
        {"ABC 123", 7},
        {"합계", 4},
        {"A합B", 4},
        {"품목 코드", 9},
        {"━━", 4},        // box-drawing rule of the page foot: double-byte in the code page
        {"😀가", 3},      // not in the code page: one '?'
    };
    for (const LengthCase& c : cases)
        EXPECT_EQ(CodePage::byteLength(QString::fromUtf8(c.text)), c.bytes) << c.text;
}

struct MidCase {
    const char* text;
    int start;
    int count;
    const char* expected;
};

TEST(CodePageTest, ByteMidKeepsWholeCharactersOnly)
{
    const MidCase cases[] = {
        {"ABCDEF", 2, 3, "BCD"},
        {"합계금액", 1, 4, "합계"},
        {"합계금액", 3, 4, "계금"},
        {"합계금액", 1, 3, "합"},      // cut through 계: its first byte is dropped
        {"합계금액", 2, 4, "계"},      // starts inside 합 and ends inside 금
        {"A합B", 1, 2, "A"},
        {"A합B", 2, 2, "합"},
        {"A합B", 3, 2, "B"},           // starts on the second byte of 합
        {"합계", 3, 10, "계"},         // shorter when the text ends first
        {"ABC", 4, 2, ""},             // starts after the end
        {"합계", 5, 1, ""},
        {"ABC", 0, 2, ""},             // start below 1
        {"ABC", 2, 0, ""},
        {"ABC", 2, -1, ""},
        {"", 1, 5, ""},
    };
    for (const MidCase& c : cases) {
        EXPECT_EQ(CodePage::byteMid(QString::fromUtf8(c.text), c.start, c.count), QString::fromUtf8(c.expected))
            << c.text << " from " << c.start << " for " << c.count;
    }
}

TEST(CodePageTest, HelpersUnderThePrintRoutineNames)
{
    EXPECT_EQ(hv::HLenb(QStringLiteral("거래처A")), 7);
    EXPECT_EQ(hv::HMid(QStringLiteral("거래처A"), 3, 5), QStringLiteral("래처A"));
    EXPECT_EQ(CodePage::byteLeft(QStringLiteral("합계금액"), 5), QStringLiteral("합계"));
}

struct PadCase {
    const char* text;
    int width;
    const char* right;
    const char* left;
    const char* fit;
};

TEST(CodePageTest, PaddingAndFittingByBytes)
{
    const PadCase cases[] = {
        {"합계", 6, "합계  ", "  합계", "합계  "},
        {"AB", 3, "AB ", " AB", "AB "},
        {"합계금액", 5, "합계금액", "합계금액", "합계 "},  // too long: padding leaves it, fitting cuts and refills
        {"A합계", 4, "A합계", "A합계", "A합 "},
        {"", 2, "  ", "  ", "  "},
    };
    for (const PadCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(CodePage::padRightBytes(text, c.width), QString::fromUtf8(c.right)) << c.text;
        EXPECT_EQ(CodePage::padLeftBytes(text, c.width), QString::fromUtf8(c.left)) << c.text;
        const QString fitted = CodePage::fitBytes(text, c.width);
        EXPECT_EQ(fitted, QString::fromUtf8(c.fit)) << c.text;
        EXPECT_EQ(CodePage::byteLength(fitted), c.width) << c.text;
    }
}

TEST(CodePageTest, ConvertsToAndFromTheCodePage)
{
    EXPECT_EQ(CodePage::toCp949(QStringLiteral("가A")), QByteArray("\xB0\xA1" "A"));
    EXPECT_EQ(CodePage::fromCp949(QByteArray("\xB0\xA1" "A")), QStringLiteral("가A"));
    EXPECT_EQ(CodePage::toCp949(QString::fromUtf8("😀가")), QByteArray("?\xB0\xA1"));
    const QString mixed = QStringLiteral("(주)한빛 상사 - 서울시 강남구 123");
    EXPECT_EQ(CodePage::fromCp949(CodePage::toCp949(mixed)), mixed);
    // A lead byte alone at the end is dropped; a byte that starts nothing becomes '?'.
    EXPECT_EQ(CodePage::fromCp949(QByteArray("A\xB0")), QStringLiteral("A"));
    EXPECT_EQ(CodePage::fromCp949(QByteArray("\xFF" "A")), QStringLiteral("?A"));
}

}  // namespace
