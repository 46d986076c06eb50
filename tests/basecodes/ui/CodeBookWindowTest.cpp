/*
 * Drives the code book window over BAS rows that each test seeds: the tree of group header rows
 * with their codes, the grid a group click fills, and the buttons for refresh, new, change and
 * delete. MessageService records every message shown, and a responder or dialog handler gives the
 * user's answer. Each test clicks a Command1 button or emits a tree or grid signal, then reads the
 * grid, the status label, the selected code and the BAS table.
 */
#include "basecodes/ui/CodeBookWindow.h"
#include "basecodes/ui/CodeEditor.h"

#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "support/CompanyTest.h"
#include "support/KeyInput.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using hv::MessageService;
using hv::MsgAnswer;

// Seeds BAS rows and opens the window; TearDown drops the dialog handler and puts back the default
// responder, so one test's answers don't reach the next.
class CodeBookWindowTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        EnsureTestApplication();
        // AAQ0 is the header of prefix Q0, with captions in its fields and one of them empty; Q001
        // and Q002 are its codes; AAQ1 is a header with no codes; Q501 has no AAQ5 header, so the
        // tree gives it no node.
        run({"INSERT INTO BAS VALUES ('AAQ0','시험그룹','시험그룹','용도','','비고','')",
             "INSERT INTO BAS VALUES ('Q001','첫째','첫째 표준','가','나','다','라')",
             "INSERT INTO BAS VALUES ('Q002','둘째','둘째 표준','','','','')",
             "INSERT INTO BAS VALUES ('AAQ1','빈그룹','빈그룹','','','','')",
             "INSERT INTO BAS VALUES ('Q501','머리없음','머리없음','','','','')"});
        // The window is made after the inserts because the tree already lists these groups when it
        // opens, while groups added later appear only after the refresh button Command1(0), as the
        // later tests check.
        window = std::make_unique<basecodes::CodeBookWindow>();
        window->resize(1100, 620);
        window->show();
    }
    void TearDown() override
    {
        MessageService::clearDialogHandler();
        MessageService::setResponder(hv::answerDefault);
    }

    hv::Grid& grid() { return window->grid(); }

    // Texts of one column over every grid row, the caption row 0 included.
    QStringList column(int col)
    {
        QStringList out;
        for (int r = 0; r < grid().rows(); ++r)
            out << grid().text(r, col);
        return out;
    }

    // Sets the current item and then emits itemClicked, as a mouse click does; the ASSERT returns
    // only from this helper when the node is missing.
    void clickGroup(const QString& key)
    {
        QTreeWidgetItem* node = window->groupNode(key);
        ASSERT_NE(node, nullptr) << key.toStdString();
        window->TreeView1()->setCurrentItem(node);
        emit window->TreeView1()->itemClicked(node, 0);
    }

    // Sets the current cell and then emits cellClicked, the same order as a real click.
    void clickRow(int row)
    {
        grid().setCurrent(row, 0);
        emit window->FLEX()->cellClicked(row, 0);
    }

    int count(const QString& code)
    {
        return company.scalar(QStringLiteral("SELECT COUNT(*) FROM BAS WHERE BAS_CODE = ?"), {code}).toInt();
    }

    std::unique_ptr<basecodes::CodeBookWindow> window;
};

TEST_F(CodeBookWindowTest, TreeListsGroupsWithTheirCodesAndAClickShowsOne)
{
    QTreeWidgetItem* group = window->groupNode(QStringLiteral("AAQ0"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(0), QStringLiteral("시험그룹"));
    ASSERT_EQ(group->childCount(), 2);
    EXPECT_EQ(group->child(0)->text(0), QStringLiteral("첫째"));
    // The prefix without a header row has no node.
    EXPECT_EQ(window->groupNode(QStringLiteral("AAQ5")), nullptr);
    EXPECT_TRUE(window->LBL_MSG()->text().endsWith(QStringLiteral(" 개의 자료를 찾았습니다.")));
    // The grid stays empty until a group is clicked.
    EXPECT_EQ(grid().rows(), 1);

    clickGroup(QStringLiteral("AAQ0"));
    // Group key AAQ0 shows prefix Q0, its last two characters, and its codes Q001 and Q002 below
    // the caption row.
    EXPECT_EQ(window->shownPrefix(), QStringLiteral("Q0"));
    EXPECT_EQ(column(0), QStringList({"코드", "Q001", "Q002"}));
    EXPECT_EQ(grid().text(1, 2), QStringLiteral("첫째 표준"));
    // The header's captions; an empty one keeps its own.
    EXPECT_EQ(grid().text(0, 3), QStringLiteral("용도"));
    EXPECT_EQ(grid().text(0, 4), QStringLiteral("적요B"));
    EXPECT_EQ(grid().text(0, 5), QStringLiteral("비고"));
    EXPECT_EQ(window->LBL_MSG()->text(), QStringLiteral("2 개의 자료를 찾았습니다."));

    // A group without codes: the caption row alone.
    clickGroup(QStringLiteral("AAQ1"));
    EXPECT_EQ(grid().rows(), 1);
    EXPECT_EQ(grid().text(0, 3), QStringLiteral("적요A"));
    EXPECT_EQ(window->LBL_MSG()->text(), QStringLiteral("0 개의 자료를 찾았습니다."));
    // The timer empties the status line.
    EXPECT_TRUE(window->Timer1()->isActive());
    EXPECT_EQ(window->Timer1()->interval(), 5000);
}

TEST_F(CodeBookWindowTest, ChangeAndDeleteNeedASelection)
{
    // With nothing selected, buttons 2 and 3 each give one critical selection notice; the text
    // checked after the loop is button 3's, the last one shown.
    for (int button : {2, 3}) {
        MessageService::clearShown();
        window->Command1(button)->click();
        ASSERT_EQ(MessageService::shown().size(), 1u);
        EXPECT_EQ(MessageService::shown()[0].title, QStringLiteral("선택확인"));
        EXPECT_EQ(MessageService::shown()[0].icon, hv::MsgIcon::Critical);
    }
    EXPECT_EQ(MessageService::shown()[0].text, QStringLiteral("삭제될 자료가 선택되지 않았습니다.       "));

    // A code selected in one group is not acted on once another group is shown.
    clickGroup(QStringLiteral("AAQ0"));
    clickRow(2);
    EXPECT_EQ(window->selectedCode(), QStringLiteral("Q002"));
    // Showing group AAA0 clears the Q002 selection from group AAQ0.
    clickGroup(QStringLiteral("AAA0"));
    EXPECT_EQ(window->selectedCode(), QString());
    // A click on the caption row selects the current data row's code.
    grid().setCurrent(3, 0);
    emit window->FLEX()->cellClicked(0, 0);
    EXPECT_EQ(window->selectedCode(), QStringLiteral("A003"));
}

// Answering No leaves Q001 in BAS. Answering Yes deletes it, drops its grid row at once and clears
// the selection, but the tree's child count changes only after refresh.
TEST_F(CodeBookWindowTest, DeleteWarnsThenRemovesTheRow)
{
    clickGroup(QStringLiteral("AAQ0"));
    clickRow(1);
    MessageService::setResponder([](const hv::MessageRecord&) { return MsgAnswer::No; });
    window->Command1(3)->click();
    ASSERT_EQ(MessageService::shown().size(), 1u);
    const hv::MessageRecord question = MessageService::shown()[0];
    EXPECT_EQ(question.text, QStringLiteral("기초코드를 삭제하시겠습니까?") + QString(39, QLatin1Char(' '))
                                 + QStringLiteral("\r\r임의삭제시 시스템에 치명적문제가 발생!!!!"));
    EXPECT_EQ(question.title, QStringLiteral("경고"));
    EXPECT_EQ(question.buttons, hv::MsgButtons::YesNo);
    EXPECT_EQ(count(QStringLiteral("Q001")), 1);

    MessageService::setResponder([](const hv::MessageRecord&) { return MsgAnswer::Yes; });
    window->Command1(3)->click();
    EXPECT_EQ(count(QStringLiteral("Q001")), 0);
    EXPECT_EQ(column(0), QStringList({"코드", "Q002"}));
    EXPECT_EQ(window->selectedCode(), QString());
    EXPECT_EQ(window->LBL_MSG()->text(), QStringLiteral("삭제가 완료되었습니다"));
    // The tree keeps the node until "새로고침".
    EXPECT_EQ(window->groupNode(QStringLiteral("AAQ0"))->childCount(), 2);
    window->Command1(0)->click();
    EXPECT_EQ(window->groupNode(QStringLiteral("AAQ0"))->childCount(), 1);

    // The only code of a group: the caption row is left.
    clickRow(1);
    window->Command1(3)->click();
    EXPECT_EQ(grid().rows(), 1);
}

// Two customers use A003 as their GP_CODE, so after the warning is answered Yes a second message
// refuses the delete and gives the count 2; the BAS row, the grid line and the selection all stay.
TEST_F(CodeBookWindowTest, ACodeInUseStaysAndTheUserIsToldWhy)
{
    run({"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('2001','가나','A003'), ('2002','다라','A003')"});
    clickGroup(QStringLiteral("AAA0"));
    clickRow(3);
    ASSERT_EQ(window->selectedCode(), QStringLiteral("A003"));
    MessageService::setResponder([](const hv::MessageRecord&) { return MsgAnswer::Yes; });
    window->Command1(3)->click();
    ASSERT_EQ(MessageService::shown().size(), 2u);
    EXPECT_EQ(MessageService::shown()[1].text, QStringLiteral("[A003] 코드는 거래처 2곳에서 사용하고 있어 삭제할 수 없습니다."));
    EXPECT_EQ(MessageService::shown()[1].title, QStringLiteral("삭제불가"));
    EXPECT_EQ(count(QStringLiteral("A003")), 1);
    EXPECT_TRUE(column(0).contains(QStringLiteral("A003")));
    EXPECT_EQ(window->selectedCode(), QStringLiteral("A003"));
}

// The dialog handler receives the editor the window opens and drives it, recording each mode it
// sees. In new mode it saves Q003 and Q101 in one sitting, but only Q003 joins the grid, whose
// prefix is Q0; Q101 is still written to BAS.
TEST_F(CodeBookWindowTest, NewCodesInTheEditorShowInTheGroupShown)
{
    clickGroup(QStringLiteral("AAQ0"));
    QStringList modes;
    MessageService::setDialogHandler([&](QWidget* w) {
        auto* editor = qobject_cast<basecodes::CodeEditor*>(w);
        if (!editor)
            return static_cast<int>(QDialog::Rejected);
        editor->show();
        modes << (editor->changeMode() ? editor->TXT(0)->text() : QStringLiteral("new"));
        if (editor->changeMode()) {
            editor->TXT(2)->setText(QStringLiteral("바뀐 표준"));
            editor->save();
            return editor->result();
        }
        // Two codes in one sitting: one of the group shown, one of another group.
        for (const char* code : {"Q003", "Q101"}) {
            editor->TXT(0)->setText(QString::fromLatin1(code));
            editor->TXT(1)->setText(QStringLiteral("새코드"));
            editor->TXT(2)->setText(QStringLiteral("새코드"));
            editor->save();
        }
        editor->reject();
        return static_cast<int>(QDialog::Rejected);
    });
    window->Command1(1)->click();
    EXPECT_EQ(column(0), QStringList({"코드", "Q001", "Q002", "Q003"}));
    EXPECT_EQ(count(QStringLiteral("Q101")), 1);

    // A double-click opens the code for a change.
    grid().setCurrent(2, 1);
    emit window->FLEX()->cellDoubleClicked(2, 1);
    EXPECT_EQ(modes, QStringList({"new", "Q002"}));
    EXPECT_EQ(grid().text(2, 2), QStringLiteral("바뀐 표준"));

    // New groups show in the tree after "새로고침".
    MessageService::setDialogHandler([](QWidget* w) {
        auto* editor = qobject_cast<basecodes::CodeEditor*>(w);
        editor->show();
        editor->TXT(0)->setText(QStringLiteral("AAQ2"));
        editor->TXT(1)->setText(QStringLiteral("새 그룹"));
        editor->TXT(2)->setText(QStringLiteral("새 그룹"));
        editor->save();
        return static_cast<int>(QDialog::Rejected);
    });
    window->Command1(1)->click();
    // The new group AAQ2 is stored but has no tree node until Command1(0) rereads the tree.
    EXPECT_EQ(window->groupNode(QStringLiteral("AAQ2")), nullptr);
    window->Command1(0)->click();
    EXPECT_NE(window->groupNode(QStringLiteral("AAQ2")), nullptr);
}

TEST_F(CodeBookWindowTest, LooksRightWithAGroupShown)
{
    clickGroup(QStringLiteral("AAD1"));
    window->TreeView1()->expandAll();
    QApplication::processEvents();
    // Saves a picture into the company folder, then requires each of the seven grid columns to be
    // wider than 200 pixels.
    EXPECT_TRUE(window->grab().save(company.folder() + QStringLiteral("/code_book.png")));
    // Every column of the grid is wide enough for its caption and contents.
    for (int c = 0; c < 7; ++c)
        EXPECT_GT(grid().colWidth(c), 200) << c;
}

}  // namespace
