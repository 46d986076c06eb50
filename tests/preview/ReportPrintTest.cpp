#include "preview/ReportPrint.h"

#include "support/QStringPrint.h"

#include <gtest/gtest.h>

using namespace hv;
using namespace preview;

TEST(ReportPrintTest, StartsTheLayoutOfItsNameTitled)
{
    const ReportPrint p = StartReportPrint(QStringLiteral("DR_TM1"), QStringLiteral("계산서 발행 대장"));
    EXPECT_TRUE(p.missingLayout.isEmpty());
    EXPECT_EQ(p.report.name(), QStringLiteral("DR_TM1"));
    EXPECT_EQ(p.report.title, QStringLiteral("계산서 발행 대장"));
    EXPECT_EQ(p.report.tag, QStringLiteral("계산서 발행 대장"));
    EXPECT_TRUE(p.report.caption.isEmpty());
    EXPECT_TRUE(p.report.landscape);  // as the layout is laid out
    EXPECT_TRUE(p.empty);             // until the caller hands it records
}

// A print the window cannot show says why; a layout that no table holds is a fault of its own,
// never a silent nothing.
TEST(ReportPrintTest, SaysWhyItCannotBeShown)
{
    struct Case {
        const char* name;
        const char* layout;
        const char* error;
        bool empty;
        bool silentWhenEmpty;
        const char* text;  // "" the report shows, or nothing is said
        MsgIcon icon;
    };
    const Case cases[] = {
        {"ready", "DR_CT0", "", false, false, "", MsgIcon::None},
        {"empty", "DR_CT0", "", true, false, "인쇄할 내용이 없습니다.          ", MsgIcon::Information},
        {"empty and silent", "DR_CT0", "", true, true, "", MsgIcon::None},
        {"failed read", "DR_CT0", "no such table: AC", false, false, "인쇄할 자료를 읽지 못했습니다.\r\rno such table: AC",
         MsgIcon::Critical},
        {"unknown layout", "DR_NONE", "", false, false, "인쇄 양식 [DR_NONE] 을(를) 찾을 수 없습니다.", MsgIcon::Critical},
        {"unknown layout, silent", "DR_NONE", "", true, true, "인쇄 양식 [DR_NONE] 을(를) 찾을 수 없습니다.",
         MsgIcon::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportPrint p = StartReportPrint(QString::fromLatin1(c.layout), QString());
        p.error = QString::fromUtf8(c.error);
        p.empty = c.empty;
        if (c.silentWhenEmpty)
            p.whenEmpty = {};
        const Notice n = p.notice();
        EXPECT_EQ(n.text, QString::fromUtf8(c.text));
        EXPECT_EQ(n.icon, c.icon);
        EXPECT_EQ(p.ready(), QString::fromLatin1(c.name) == QLatin1String("ready"));
        EXPECT_EQ(n.title, n.text.isEmpty() ? QString() : QStringLiteral("인쇄정보"));
    }
}
