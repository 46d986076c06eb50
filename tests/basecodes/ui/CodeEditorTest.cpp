/*
 * Exercises the basic-code editor in new and change modes and the quick code dialog opened on a
 * group prefix, each against the BAS table of a new test company. A test fills the TXT or Text1
 * boxes, calls save or presses keys, and then checks lastMessage, the status label, the focus and
 * the BAS row. CodeEditor opens in change mode when FRMID, set before show, names a code that
 * exists. QuickCodeDialog gets its prefix, code and captions through apply before show.
 */
#include "basecodes/ui/CodeEditor.h"
#include "basecodes/ui/QuickCodeDialog.h"

#include "support/CompanyTest.h"
#include "support/KeyInput.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using hv::MessageService;

// Only makes sure a QApplication exists; the codes read come from the test company's BAS table.
class CodeEditorTest : public CompanyTest {
protected:
    void SetUpCompany() override { EnsureTestApplication(); }

    // First name field of one BAS code, used to see whether a save reached the table.
    QString name1(const QString& code)
    {
        return company.scalar(QStringLiteral("SELECT BS_NAME1 FROM BAS WHERE BAS_CODE = ?"), {code});
    }
    int count(const QString& code)
    {
        return company.scalar(QStringLiteral("SELECT COUNT(*) FROM BAS WHERE BAS_CODE = ?"), {code}).toInt();
    }
};

TEST_F(CodeEditorTest, NewModeSavesOneCodeAfterAnother)
{
    basecodes::CodeEditor editor;
    editor.show();
    EXPECT_FALSE(editor.changeMode());
    EXPECT_TRUE(editor.TXT(0)->isEnabled());
    EXPECT_EQ(editor.focusWidget(), editor.TXT(0));
    // The code box takes at most four characters.
    EXPECT_EQ(editor.TXT(0)->maxLength(), 4);

    // A two-character code is refused, the focus goes back to the code.
    editor.TXT(0)->setText(QStringLiteral("C1"));
    editor.TXT(1)->setText(QStringLiteral("영세"));
    editor.TXT(2)->setText(QStringLiteral("영세율"));
    editor.save();
    EXPECT_EQ(lastMessage().text, QStringLiteral("기초코드는 3자리이상 코드입니다.     "));
    EXPECT_EQ(lastMessage().title, QStringLiteral("기초코드"));
    EXPECT_EQ(editor.focusWidget(), editor.TXT(0));

    // Three characters pass (tax kinds are "C1" and one character).
    editor.TXT(0)->setText(QStringLiteral("C13"));
    editor.save();
    EXPECT_EQ(name1(QStringLiteral("C13")), QStringLiteral("영세"));
    EXPECT_EQ(editor.LBL_MSG()->text(), QStringLiteral("저장이 완료되었습니다."));
    EXPECT_TRUE(editor.Timer1()->isActive());
    // A successful save clears all seven boxes and keeps the dialog open with the focus on the
    // code, ready for the next code.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(editor.TXT(i)->text().isEmpty()) << i;
    EXPECT_EQ(editor.focusWidget(), editor.TXT(0));
    EXPECT_TRUE(editor.isVisible());

    // A duplicate fails without the database's text and keeps the input.
    editor.TXT(0)->setText(QStringLiteral("C13"));
    editor.TXT(1)->setText(QStringLiteral("다른이름"));
    editor.TXT(2)->setText(QStringLiteral("다른이름"));
    editor.save();
    EXPECT_EQ(editor.LBL_MSG()->text(), QStringLiteral("저장이 실패하였습니다."));
    EXPECT_EQ(editor.TXT(1)->text(), QStringLiteral("다른이름"));
    // The failed save left C13's first name in the table.
    EXPECT_EQ(name1(QStringLiteral("C13")), QStringLiteral("영세"));

    // F4 saves, Esc closes.
    editor.TXT(0)->setText(QStringLiteral("C14"));
    // F4 saves from the third box; Esc from the code box hides the dialog.
    pressKey(editor.TXT(2), Qt::Key_F4);
    EXPECT_EQ(count(QStringLiteral("C14")), 1);
    pressKey(editor.TXT(0), Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
}

// FRMID set before show names an existing code, so the dialog opens in change mode with that code
// loaded and its box disabled. A single-space name is stored as typed, and a change save accepts
// the dialog instead of clearing the boxes.
TEST_F(CodeEditorTest, ChangeModeLocksTheCodeAndCloses)
{
    basecodes::CodeEditor editor;
    editor.FRMID = QStringLiteral("A002");
    editor.show();
    EXPECT_TRUE(editor.changeMode());
    EXPECT_FALSE(editor.TXT(0)->isEnabled());
    EXPECT_EQ(editor.TXT(0)->text(), QStringLiteral("A002"));
    EXPECT_EQ(editor.TXT(1)->text(), QStringLiteral("매출처"));
    EXPECT_EQ(editor.focusWidget(), editor.TXT(1));
    // Up does not leave for the locked code box.
    pressKey(editor.TXT(1), Qt::Key_Up);
    EXPECT_EQ(editor.focusWidget(), editor.TXT(1));
    editor.TXT(1)->setText(QStringLiteral(" "));
    editor.TXT(3)->setText(QStringLiteral("메모"));
    editor.save();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(name1(QStringLiteral("A002")), QStringLiteral(" "));
}

TEST_F(CodeEditorTest, ACodeThatIsGoneOpensForANewCode)
{
    // Saving must not report a change of a row that is no longer there.
    basecodes::CodeEditor editor;
    // FRMID names a code that is not in BAS, so new mode opens with an empty, enabled code box and
    // the save inserts the row.
    editor.FRMID = QStringLiteral("Q009");
    editor.show();
    EXPECT_FALSE(editor.changeMode());
    EXPECT_TRUE(editor.TXT(0)->isEnabled());
    EXPECT_TRUE(editor.TXT(0)->text().isEmpty());
    editor.TXT(0)->setText(QStringLiteral("Q009"));
    editor.TXT(1)->setText(QStringLiteral("다시"));
    editor.TXT(2)->setText(QStringLiteral("다시"));
    editor.save();
    EXPECT_EQ(name1(QStringLiteral("Q009")), QStringLiteral("다시"));
}

TEST_F(CodeEditorTest, UpInTheCodeBoxStaysThere)
{
    basecodes::CodeEditor editor;
    editor.show();
    pressKey(editor.TXT(0), Qt::Key_Up);
    EXPECT_EQ(editor.focusWidget(), editor.TXT(0));
    // Return moves from the code box to the name box, and Up from the name box goes back to the
    // code box while that box is enabled.
    pressKey(editor.TXT(0), Qt::Key_Return);
    EXPECT_EQ(editor.focusWidget(), editor.TXT(1));
    pressKey(editor.TXT(1), Qt::Key_Up);
    EXPECT_EQ(editor.focusWidget(), editor.TXT(0));
}

// Opens a quick dialog the way a caller would: apply gets the prefix, the code to rename (empty
// for a new one) and that prefix's title and captions, then show. A prefix not in the table
// applies nothing.
class QuickCodeDialogTest : public CodeEditorTest {
protected:
    void open(basecodes::QuickCodeDialog& pop, const char* prefix, const char* code)
    {
        const struct {
            const char* prefix;
            const char* title;
            const char* code;
            const char* name;
        } captions[] = {{"A0", "거래처 그룹", "그룹코드", "그룹명칭"},
                        {"B0", "품목 분류", "분류코드", "분류명칭"},
                        {"C5", "부서 분류", "부서코드", "부서명칭"}};
        for (const auto& c : captions) {
            if (QLatin1String(c.prefix) == QLatin1String(prefix))
                pop.apply({QString::fromLatin1(prefix), QString::fromLatin1(code), QString::fromUtf8(c.title),
                           QString::fromUtf8(c.code), QString::fromUtf8(c.name)});
        }
        pop.show();
    }
};

// Add mode fills the code box with the proposal A005; renameMode is false because no code was
// given.
TEST_F(QuickCodeDialogTest, AddModeProposesTheNextCodeAndSavesOneName)
{
    basecodes::QuickCodeDialog pop;
    open(pop, "A0", "");
    EXPECT_FALSE(pop.renameMode());
    EXPECT_EQ(pop.Text1(0)->text(), QStringLiteral("A005"));
    EXPECT_EQ(pop.focusWidget(), pop.Text1(0));
    EXPECT_EQ(pop.LaTitle()->text(), QStringLiteral("거래처 그룹"));
    EXPECT_TRUE(pop.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(pop.Text1(0)->maxLength(), 4);

    // A blank name names the caption; a code of another group is refused first.
    pop.Text1(1)->setText(QStringLiteral("  "));
    // A blank name fails with the name caption of the A0 group. The lowercase a005 fails with the
    // code-creation title because, as typed, it is not of prefix A0, and the dialog stays open.
    pop.save();
    EXPECT_EQ(lastMessage().text, QStringLiteral("그룹명칭는 필수입력입니다.     "));
    pop.Text1(0)->setText(QStringLiteral("a005"));
    pop.save();
    EXPECT_EQ(lastMessage().title, QStringLiteral("코드생성오류"));
    EXPECT_TRUE(pop.isVisible());

    pop.Text1(0)->setText(QStringLiteral("A005"));
    pop.Text1(1)->setText(QStringLiteral("대리점"));
    pop.save();
    EXPECT_EQ(pop.result(), QDialog::Accepted);
    // The one name is written to both BS_NAME1 and BS_NAME2, BS_M1 is left empty, and the dialog
    // is accepted.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT BS_NAME1 || '/' || BS_NAME2 || '/' || BS_M1 FROM BAS "
                                            "WHERE BAS_CODE = 'A005'")),
              QStringLiteral("대리점/대리점/"));
}

TEST_F(QuickCodeDialogTest, ADuplicateShowsTheDatabaseTextAndStaysOpen)
{
    basecodes::QuickCodeDialog pop;
    open(pop, "B0", "");
    // B003 is proposed. The duplicate B001 shows a failure whose text ends with the save-failed
    // line after the database's own text, keeps the dialog open and leaves B001's name as it was.
    EXPECT_EQ(pop.Text1(0)->text(), QStringLiteral("B003"));
    pop.Text1(0)->setText(QStringLiteral("B001"));
    pop.Text1(1)->setText(QStringLiteral("중복"));
    pop.save();
    EXPECT_EQ(lastMessage().title, QStringLiteral("실패"));
    EXPECT_TRUE(lastMessage().text.endsWith(QStringLiteral("\r\r저장이 실패하였습니다.")));
    EXPECT_TRUE(pop.isVisible());
    EXPECT_EQ(name1(QStringLiteral("B001")), QStringLiteral("상품"));
    // "닫기" writes nothing.
    pop.Command1(1)->click();
    EXPECT_EQ(pop.result(), QDialog::Rejected);
    EXPECT_EQ(count(QStringLiteral("B003")), 0);
}

TEST_F(QuickCodeDialogTest, RenameModeRenamesTheCodeItWasOpenedOn)
{
    basecodes::QuickCodeDialog pop;
    // Opened on C502, the dialog loads its name and puts the focus in the name box. Typing C509 in
    // the code box changes nothing: the rename goes to C502 and no C509 row appears.
    open(pop, "C5", "C502");
    EXPECT_TRUE(pop.renameMode());
    EXPECT_EQ(pop.Text1(0)->text(), QStringLiteral("C502"));
    EXPECT_EQ(pop.Text1(1)->text(), QStringLiteral("관리부"));
    EXPECT_EQ(pop.focusWidget(), pop.Text1(1));
    // Another code of the same group in the code box is ignored.
    pop.Text1(0)->setText(QStringLiteral("C509"));
    pop.Text1(1)->setText(QStringLiteral("경영지원부"));
    pop.save();
    EXPECT_EQ(pop.result(), QDialog::Accepted);
    EXPECT_EQ(name1(QStringLiteral("C502")), QStringLiteral("경영지원부"));
    EXPECT_EQ(count(QStringLiteral("C509")), 0);

    // A code that is gone opens for a new code with the proposal.
    basecodes::QuickCodeDialog gone;
    // C590 is not in BAS, so the dialog opens in add mode with the proposal C505.
    open(gone, "C5", "C590");
    EXPECT_FALSE(gone.renameMode());
    EXPECT_EQ(gone.Text1(0)->text(), QStringLiteral("C505"));
}

TEST_F(QuickCodeDialogTest, OpensWhereItIsPlaced)
{
    basecodes::QuickCodeDialog pop;
    // placeAt before show sets the position. After pending events run, the caret sits at 4, the
    // end of the four-character proposal, with no text selected. Pictures of both dialogs go to
    // the company folder.
    pop.placeAt(QPoint(120, 80));
    open(pop, "A0", "");
    EXPECT_EQ(pop.pos(), QPoint(120, 80));
    // The caret after the proposal, nothing selected.
    QApplication::processEvents();
    EXPECT_FALSE(pop.Text1(0)->hasSelectedText());
    EXPECT_EQ(pop.Text1(0)->cursorPosition(), 4);
    const QString dir = company.folder();
    EXPECT_TRUE(pop.grab().save(dir + QStringLiteral("/quick_code.png")));

    basecodes::CodeEditor editor;
    editor.FRMID = QStringLiteral("D103");
    editor.show();
    EXPECT_TRUE(editor.grab().save(dir + QStringLiteral("/code_editor.png")));
}

}  // namespace
