// The launcher's window and entry editor: first start, starting the main program with the folder
// as one argument, editing the list, the folder picker and lines that do not fit.
#include "zestry/ui/EntryEditor.h"
#include "zestry/ui/LauncherWindow.h"

#include "platform/ui/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using zestry::CompanyList;
using zestry::EntryEditor;
using zestry::LauncherWindow;

// Fixture that replaces LauncherWindow::startProgram with a recorder, so clicking an entry records
// the program and arguments instead of starting a process. Each test gets its own temporary folder
// to use as the launcher's folder.
class LauncherWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Shown messages are kept in static state and would carry over from the previous test, so
        // they are cleared before any count is checked.
        hv::MessageService::clearShown();
        // The recorder returns startSucceeds as it is at call time, so a test can switch it
        // between two windows to make later starts fail.
        LauncherWindow::startProgram = [this](const QString& program, const QStringList& arguments) {
            started.emplace_back(program, arguments);
            return startSucceeds;
        };
    }
    void TearDown() override
    {
        // Puts back the starter saved when the fixture was built, so the static does not keep a
        // lambda that captures a destroyed fixture.
        LauncherWindow::startProgram = savedStarter;
        // The dialog handler is static as well; clearing it keeps one test's handler from
        // answering another test's dialogs.
        hv::MessageService::clearDialogHandler();
    }
    QString listPath() const { return dir.filePath(CompanyList::kFileName); }
    void writeList(const QByteArray& bytes)
    {
        QFile f(listPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readList() const
    {
        QFile f(listPath());
        // A missing file reads as "<missing>", so a comparison with an expected list fails visibly
        // instead of matching empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    bool startSucceeds = true;
    std::vector<std::pair<QString, QStringList>> started;
    // Captured when the fixture is constructed, which is before SetUp replaces the starter.
    decltype(LauncherWindow::startProgram) savedStarter = LauncherWindow::startProgram;
};

}  // namespace

TEST_F(LauncherWindowTest, FirstStartMakesTheListWithItsOwnFolder)
{
    // No list file exists yet, so constructing the window writes one.
    LauncherWindow w(dir.path());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("다중 DB연결 관리자"));
    EXPECT_EQ(w.entryButton(1)->text(), QStringLiteral("Tarvik2"));
    EXPECT_TRUE(w.entryButton(1)->isEnabled());
    for (int n = 2; n <= 4; ++n) {
        EXPECT_EQ(w.entryButton(n)->text(), CompanyList::kFree);
        EXPECT_FALSE(w.entryButton(n)->isEnabled());
    }
    // Entry 1 points at the launcher's own folder, with native separators and a CRLF line end.
    // Only the start is checked because the free lines follow it.
    EXPECT_TRUE(readList().startsWith(("1,Tarvik2," + QDir::toNativeSeparators(dir.path()) + "\r\n").toUtf8()));
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST_F(LauncherWindowTest, AnEntryStartsTheProgramWithItsFolderAsOneArgument)
{
    // Entry 3's folder contains spaces, and the check below expects it to reach the program as a
    // single argument.
    writeList(QStringLiteral("1,본사,/data/본사\r\n3,지점 회사,/data/My Company 2\r\n").toUtf8());
    LauncherWindow w(dir.path());
    w.show();
    EXPECT_TRUE(w.entryButton(3)->isEnabled());
    EXPECT_FALSE(w.entryButton(2)->isEnabled());
    w.entryButton(3)->click();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].first, w.programPath());
    EXPECT_EQ(QFileInfo(started[0].first).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(started[0].second, QStringList{QStringLiteral("/data/My Company 2")});
    EXPECT_FALSE(w.isVisible()) << "the launcher ends";

    // A start that fails is said so, and the launcher stays.
    startSucceeds = false;
    // A second window reads the same list. With startSucceeds false, clicking entry 1 must show
    // exactly one message and leave the window visible.
    LauncherWindow again(dir.path());
    again.show();
    again.entryButton(1)->click();
    EXPECT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_TRUE(again.isVisible());
}

TEST_F(LauncherWindowTest, LinesThatDoNotFitAreShown)
{
    // The middle line numbers entry 9, which has no button here. One message must quote that line,
    // and entry 2, listed after it, must still load.
    writeList("1,A,/a\r\n9,Z,/z\r\n2,B,/b\r\n");
    LauncherWindow w(dir.path());
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_TRUE(hv::MessageService::shown().front().text.contains(QStringLiteral("9,Z,/z")));
    EXPECT_TRUE(w.entryButton(1)->isEnabled());
    EXPECT_TRUE(w.entryButton(2)->isEnabled()) << "the lines after it are read";
}

TEST_F(LauncherWindowTest, TheEditorWritesTheWholeListAndThePickerFillsAFolder)
{
    writeList("1,A,/a\r\n2,B,/b\r\n");
    LauncherWindow w(dir.path());
    QDir(dir.path()).mkdir(QStringLiteral("Company Four"));
    const QString four = QDir::toNativeSeparators(dir.filePath(QStringLiteral("Company Four")));
    int pickers = 0;
    // Each modal dialog is handed to this handler instead of running, and the returned int becomes
    // its result. Both the folder pickers and the editor pass through it.
    hv::MessageService::setDialogHandler([&](QWidget* d) {
        if (auto* picker = qobject_cast<QFileDialog*>(d)) {
            ++pickers;
            EXPECT_EQ(picker->windowTitle(), EntryEditor::kPickerTitle);
            // The first pick is accepted and the second is cancelled, so folder 4 must still hold
            // the first pick in the written list.
            if (pickers == 2)
                return int(QDialog::Rejected);  // cancelled: the box keeps its text
            picker->selectFile(four);
            return int(QDialog::Accepted);
        }
        auto* editor = qobject_cast<EntryEditor*>(d);
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return int(QDialog::Rejected);
        EXPECT_EQ(editor->caption(2)->text(), QStringLiteral("B"));
        EXPECT_EQ(editor->folder(3)->text(), QString());
        editor->caption(4)->setText(QStringLiteral("넷째 회사"));
        editor->pickButton(4)->click();
        editor->pickButton(4)->click();
        // A caption of kFree together with an empty folder frees the entry, which is written as a
        // free line with nothing after the last comma.
        editor->caption(2)->setText(CompanyList::kFree);  // frees entry 2
        editor->folder(2)->clear();
        editor->caption(3)->setText(QStringLiteral("셋,째"));
        // A comma in a caption would split its comma-separated line. This save must be refused and
        // produce the single message checked after the click.
        editor->command2()->click();  // refused: a comma in a caption
        EXPECT_TRUE(editor->isVisible() || editor->result() != QDialog::Accepted);
        // With caption 3 free again, the second save is accepted and the list is written.
        editor->caption(3)->setText(CompanyList::kFree);
        editor->command2()->click();
        return editor->result();
    });
    w.command2()->click();
    EXPECT_EQ(pickers, 2);
    // Entry 3 had no line before and is written as free: all four lines are written, not only the
    // changed ones.
    EXPECT_EQ(readList(), QStringLiteral("1,A,/a\r\n2,미등록,\r\n3,미등록,\r\n4,넷째 회사,%1\r\n").arg(four).toUtf8());
    EXPECT_FALSE(w.entryButton(2)->isEnabled()) << "a freed entry is free at once";
    EXPECT_EQ(w.entryButton(4)->text(), QStringLiteral("넷째 회사"));
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_TRUE(hv::MessageService::shown().front().text.contains(QStringLiteral("쉼표")));

    // Cancel writes nothing.
    const QByteArray before = readList();
    // This handler edits a caption and then presses command3. The file bytes must stay as they
    // were, so command3 discards the edit.
    hv::MessageService::setDialogHandler([](QWidget* d) {
        auto* editor = qobject_cast<EntryEditor*>(d);
        editor->caption(1)->setText(QStringLiteral("바뀜"));
        editor->command3()->click();
        return editor->result();
    });
    w.command2()->click();
    EXPECT_EQ(readList(), before);
}
