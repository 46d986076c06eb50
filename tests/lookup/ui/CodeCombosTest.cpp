// Combo fillers: item layouts by order argument, first item and selection, the message of an
// empty group, and a failed read handled as an empty one.
#include "data/VornDBPro.h"
#include "lookup/ui/CodeCombos.h"
#include "platform/ui/MessageService.h"
#include "support/TestSession.h"
#include "widgets/ComboFind.h"
#include "support/TestCompany.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// Expected items of the standard layout are built as name + kGap + code: 25 spaces, then a tab. If
// the filler's padding changes, this must change with it; the read-back test splits on the tab.
const QString kGap = QString(25, QLatin1Char(' ')) + QLatin1Char('\t');
// The trailing spaces are part of the text, and the message is compared with plain equality.
const QString kNoCodes = QStringLiteral("거래처상태코드가 존재하지 않습니다.       ");

// Gathers the item texts in order so that a whole list can be checked in one comparison.
QStringList itemsOf(const QComboBox& box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}

class GetBasCodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        // Messages are recorded process-wide, so each test clears them to count only its own.
        hv::MessageService::clearShown();
    }

    TestCompany db;
    QComboBox box;
};

// An empty firstItem means no leading entry; items is the full expected list.
struct LayoutCase {
    const char* order;
    const char* firstItem;
    QStringList items;
};

// The layouts shown: an empty order gives name, gap and code in code order; "F" gives the code,
// two spaces and the name; "X" gives the name alone; "BS_NAME1" reorders by name while keeping the
// standard layout.
TEST_F(GetBasCodeTest, ItemLayoutFollowsTheOrderArgument)
{
    // Group A5: A501 정상, A502 악성, A503 종결 (seed rows).
    const LayoutCase cases[] = {
        {"", "", {"정상" + kGap + "A501", "악성" + kGap + "A502", "종결" + kGap + "A503"}},
        {"", "전체보기", {"전체보기", "정상" + kGap + "A501", "악성" + kGap + "A502", "종결" + kGap + "A503"}},
        {"F", "", {"A501  정상", "A502  악성", "A503  종결"}},
        {"X", "", {"정상", "악성", "종결"}},
        {"BS_NAME1", "", {"악성" + kGap + "A502", "정상" + kGap + "A501", "종결" + kGap + "A503"}},
    };
    for (const LayoutCase& c : cases) {
        // The expected lists never contain this entry, so each fill must empty the box first.
        box.addItem(QStringLiteral("old entry"));
        EXPECT_TRUE(lookup::GET_BASCODE_COMBO(&box, "A5", c.order, c.firstItem)) << c.order;
        EXPECT_EQ(itemsOf(box), c.items) << c.order << "/" << c.firstItem;
        EXPECT_EQ(box.currentIndex(), 0) << c.order;
    }
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST_F(GetBasCodeTest, MemoOrderSortsByNumberValue)
{
    // As text, "10" would sort between "1" and "2"; the expected list puts it last, so the memo
    // order compares numbers.
    ASSERT_TRUE(db.exec("INSERT INTO BAS (BAS_CODE, BS_NAME1, BS_M2) VALUES ('D006', '특별가', '10')"));
    lookup::GET_BASCODE_COMBO(&box, "D0", "BS_M2");
    EXPECT_EQ(itemsOf(box), (QStringList{"0  최근거래가", "1  계약단가", "2  최근거래가(계약단가)",
                                         "3  계약단가(최근거래가)", "4  출고가변경후거래가", "10  특별가"}));
    EXPECT_EQ(box.currentIndex(), 0);
}

TEST_F(GetBasCodeTest, StandardItemReadsBackItsCodeExactly)
{
    ASSERT_TRUE(db.exec("INSERT INTO BAS (BAS_CODE, BS_NAME1) VALUES ('Q1', '코드가 짧은 항목'), "
                        "('Q1LONGCODE', '아주 긴 이름을 가진 코드북 항목입니다 그리고 더 깁니다')"));
    lookup::GET_BASCODE_COMBO(&box, "Q1", QString());
    ASSERT_EQ(box.count(), 2);
    for (const QString& code : {QStringLiteral("Q1"), QStringLiteral("Q1LONGCODE")}) {
        // Clearing the selection first makes sure a match is COMBO_FIND's doing and not a leftover
        // selection.
        box.setCurrentIndex(-1);
        COMBO_FIND(&box, code, "L");
        // "Q1" is a prefix of "Q1LONGCODE". Comparing the whole text after the tab shows each
        // search lands on its own item.
        EXPECT_EQ(box.currentText().section(QLatin1Char('\t'), 1), code);
    }
}

TEST_F(GetBasCodeTest, SelectionIsReportedOnceAfterFilling)
{
    int changes = 0;
    // Counts every selection signal, including any sent while the box is cleared and refilled.
    QObject::connect(&box, &QComboBox::currentIndexChanged, [&changes] { ++changes; });
    lookup::GET_BASCODE_COMBO(&box, "A5", QString(), "전체보기");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box.currentText(), QStringLiteral("전체보기"));
}

TEST_F(GetBasCodeTest, AGroupWithoutCodesSaysSoExceptManagementClasses)
{
    // An empty group still returns true. The box gets only the first item, and it is left
    // unselected (index -1).
    EXPECT_TRUE(lookup::GET_BASCODE_COMBO(&box, "QZ", QString(), "전체보기"));
    EXPECT_EQ(itemsOf(box), QStringList{"전체보기"});
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.currentText(), QString());
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    const hv::MessageRecord& m = hv::MessageService::shown().front();
    EXPECT_EQ(m.text, kNoCodes);
    EXPECT_EQ(m.title, QStringLiteral("시스템코드:QZ"));
    EXPECT_EQ(m.icon, hv::MsgIcon::Critical);

    hv::MessageService::clearShown();
    // With every MG code removed, this group shows no message. With a first item, that item is
    // selected; without one, the box stays empty.
    ASSERT_TRUE(db.exec("DELETE FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = 'MG'"));
    lookup::GET_BASCODE_COMBO(&box, "MG", QString(), "전체보기");
    EXPECT_EQ(itemsOf(box), QStringList{"전체보기"});
    EXPECT_EQ(box.currentIndex(), 0);
    lookup::GET_BASCODE_COMBO(&box, "MG", QString());
    EXPECT_EQ(box.count(), 0);
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST_F(GetBasCodeTest, AFailedReadBehavesAsAnEmptyGroup)
{
    // A closed database makes every read fail.
    session->gDBPro->DBClose();
    EXPECT_FALSE(lookup::GET_BASCODE_COMBO(&box, "A5", QString()));
    EXPECT_EQ(box.count(), 0);
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown().front().title, QStringLiteral("시스템코드:A5"));

    box.addItem(QStringLiteral("old entry"));
    // The depot filler still replaces the old entry with its first item.
    EXPECT_FALSE(lookup::GET_DEPOT_COMBO(&box, "전체보기"));
    EXPECT_EQ(itemsOf(box), QStringList{"전체보기"});
    EXPECT_FALSE(lookup::GET_PRGROUP_COMBO(&box));
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(hv::MessageService::shown().size(), 1u);  // the other fillers show nothing
}

TEST_F(GetBasCodeTest, DepotsAndProductGroups)
{
    // Only 2001 is in group A001, so 2002 (group A002) must not appear. 2001 is listed ahead of
    // the seeded 1000, so the list is not in code order.
    ASSERT_TRUE(db.exec("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('2001', '가나창고', 'A001'), "
                        "('2002', '매출처갑', 'A002')"));
    lookup::GET_DEPOT_COMBO(&box, "전체보기");
    EXPECT_EQ(itemsOf(box), (QStringList{"전체보기", "2001 가나창고", "1000 우리회사"}));
    EXPECT_EQ(box.currentIndex(), 0);

    lookup::GET_PRGROUP_COMBO(&box);
    EXPECT_EQ(itemsOf(box), (QStringList{"B001 상품", "B002 제품"}));
    EXPECT_EQ(box.currentText(), QStringLiteral("B001 상품"));
}

}  // namespace
