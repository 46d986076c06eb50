// Resident and business registration numbers.
#include "common/RegNo.h"

#include <gtest/gtest.h>

TEST(CheckRegNo, CasesOfBothKinds)
{
    struct Case {
        const char* in;
        const char* kind;
        bool valid;
        const char* digits;  // written back
    };
    const Case cases[] = {
        // resident numbers
        {"800101-1234560", "주민등록번호", true, "8001011234560"},
        {"9002152345674", "주민등록번호", true, "9002152345674"},
        {"800101-1000040", "주민등록번호", true, "8001011000040"},  // 11 - r = 10 counts as 0
        {"800101-1000061", "주민등록번호", true, "8001011000061"},  // 11 - r = 11 counts as 1
        {"800101-1000041", "주민등록번호", false, "8001011000041"},
        {"800101-1234561", "주민등록번호", false, "8001011234561"},
        {"800101-123456", "주민등록번호", false, "800101123456"},
        {"2208162517", "주민등록번호", false, "2208162517"},  // a business number is not a resident number
        // business numbers
        {"220-81-62517", "", true, "2208162517"},
        {"123 45 67891", "", true, "1234567891"},
        {"104-81-23454", "사업자등록번호", true, "1048123454"},
        {"000-00-00000", "", true, "0000000000"},
        {"220-81-62518", "", false, "2208162518"},
        {"123-45-67890", "", false, "1234567890"},
        {"999-99-99999", "", true, "9999999999"},  // export customers
        {"99999-99999", "", true, "9999999999"},
        {"999999999", "", false, "999999999"},
        {"22081625170", "", false, "22081625170"},
        {"", "", false, ""},
        {"abc", "", false, ""},
        {"8001011234560", "", false, "8001011234560"},  // a resident number is not a business number
    };
    for (const Case& c : cases) {
        QString number = QString::fromUtf8(c.in);
        EXPECT_EQ(CHECK_REG_NO(number, QString::fromUtf8(c.kind)), c.valid) << c.in << " " << c.kind;
        EXPECT_EQ(number, QString::fromUtf8(c.digits)) << c.in;
    }
}
