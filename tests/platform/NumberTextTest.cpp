// Numbers typed into boxes: the digit-group commas the program shows are read, any other text is
// no number rather than the digits before its first odd character.
#include "platform/NumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, TypedNumbersAreReadWholeOrNotAtAll)
{
    struct Case {
        const char* typed;
        const char* read;  // nullptr: no number
    };
    const Case cases[] = {
        {"10,000,000", "10000000"},
        {" -1,234.50 ", "-1234.50"},
        {"+7", "7"},
        {"", "0"},
        {"   ", "0"},
        {".5", "0.5"},
        {"5.", "5"},
        {"007", "7"},
        {"-0", "0"},
        {"999999999999999", "999999999999999"},
        {"12개", nullptr},
        {"abc", nullptr},
        {"1,", nullptr},
        {",5", nullptr},
        {"1,,5", nullptr},
        {"1.2.3", nullptr},
        {"1.000,5", nullptr},
        {"1e5", nullptr},
        {"-", nullptr},
        {".", nullptr},
        {"1 000", nullptr},
        {"１２", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<hv::DecimalText> d = hv::readTypedNumber(QString::fromUtf8(c.typed));
        if (!c.read) {
            EXPECT_FALSE(d.has_value()) << c.typed;
            continue;
        }
        ASSERT_TRUE(d.has_value()) << c.typed;
        EXPECT_EQ(d->toString(), QString::fromUtf8(c.read)) << c.typed;
    }
}

TEST(NumberText, TheRefusalNamesTheField)
{
    const hv::Notice n = hv::notANumberNotice(QStringLiteral("여신한도"));
    EXPECT_EQ(n.text, QStringLiteral("[여신한도] 숫자입력오류 확인바랍니다."));
    EXPECT_EQ(n.title, QStringLiteral("입력오류"));
    EXPECT_EQ(n.icon, hv::MsgIcon::Critical);
}

}  // namespace
