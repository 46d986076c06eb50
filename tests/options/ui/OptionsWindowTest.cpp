// The options window and the grid style window run as a person runs them: the pages show the
// loaded settings, a page saves alone, every closing reloads the program's values, the refusal
// of the two statement options, the SMS pages, "이전값" and the lot preview; and the grid style
// window shows the loaded style, applied by FORM_INIT.
#include "options/OptionSaves.h"
#include "options/ui/GridStyleWindow.h"
#include "options/ui/OptionsWindow.h"

#include "common/Loaders.h"
#include "data/Clock.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/Grid.h"
#include "platform/Settings.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"
#include "widgets/ColorNumber.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Fixture that drives the real options and grid style windows against a company database.
class OptionsWindowTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        // The window fills its pages from the session and from the loaded grid columns, so both
        // must be loaded first.
        options::ReloadSettings();
        LOAD_GRID_COLUMNS();
    }
    // Resets the URL opener after each test, because a test's opener captures a local vector by
    // reference and must not outlive it.
    void TearDown() override { options::OptionsWindow::urlOpener() = [](const QUrl&) { return false; }; }
    // Reads one BAS column by code, with the column name spliced into the query text.
    QString bas(const char* code, const char* col)
    {
        return company.scalar(QStringLiteral("SELECT %1 FROM BAS WHERE BAS_CODE = ?").arg(QLatin1String(col)),
                              {QString::fromLatin1(code)});
    }
};

TEST_F(OptionsWindowTest, PagesShowTheLoadedSettingsAndSaveAlone)
{
    options::OptionsWindow w;
    EXPECT_EQ(w.TabOne1()->count(), 8);
    EXPECT_EQ(w.TabOne1()->tabText(7), "시스템");
    EXPECT_EQ(w.Text1(3)->text(), "10");
    EXPECT_EQ(w.Combo1(0)->currentText(), "1  외상");  // the new company sells on credit
    EXPECT_EQ(w.Combo2(3)->currentText(), "3 반올림");
    EXPECT_EQ(w.Combo1(2)->currentText(), "1 반올림");  // the switch shows the rule of Z404
    // The checks here only compare the pages with the freshly loaded settings.
    EXPECT_FALSE(w.txtZ4(7)->isEnabled());
    EXPECT_TRUE(w.columnCheck(1)->isChecked());
    EXPECT_FALSE(w.columnCheck(13)->isChecked());  // LOTNO hidden
    EXPECT_EQ(w.txtLot(0)->text(), "QM");

    // Index 0 of the pay type is the "0" entry, and index 0 of the switch is cut.
    w.Combo1(0)->setCurrentIndex(0);
    w.Combo1(2)->setCurrentIndex(0);  // cut
    w.saveButton(options::OptionsWindow::General)->click();
    EXPECT_EQ(lastMessage().title, "확인");
    EXPECT_EQ(bas("Z102", "BS_M4"), "0");
    // Cut gives mode 2, so the decimals page shows "2 절사" at once, without a reload.
    EXPECT_EQ(bas("Z404", "BS_M4"), "2");
    EXPECT_EQ(w.Combo2(3)->currentText(), "2 절사");  // page "자리수" follows at once
    // Nothing reaches the program until the window closes; "닫기" reloads.
    EXPECT_EQ(session->gPayTypeSales, "1");
    w.cmdCancel()->click();
    EXPECT_EQ(session->gPayTypeSales, "0");
    EXPECT_EQ(session->gVATRoundMode, 2);
}

TEST_F(OptionsWindowTest, EveryClosingReloads)
{
    options::OptionsWindow w;
    // Shown so that close() goes through the window's own closing, as the close box does.
    w.show();
    w.docTxt(0)->setText("견적 유효기간 30일");
    w.saveButton(options::OptionsWindow::Footers)->click();
    w.txtLot(0)->setText("ZX");
    w.saveButton(options::OptionsWindow::Lots)->click();
    w.close();  // the close box
    // The close box reloads just as "닫기" does, and a new window reads the saved lot prefix and
    // footer.
    EXPECT_EQ(session->gLotPrefix, "ZX");
    options::OptionsWindow again;
    EXPECT_EQ(again.txtLot(0)->text(), "ZX");
    EXPECT_EQ(again.docTxt(0)->text(), "견적 유효기간 30일");
}

TEST_F(OptionsWindowTest, SummingAndSpecificationAsMemoCannotBeSavedTogether)
{
    options::OptionsWindow w;
    // Both options on together: each page's save is refused, and neither ZA01 nor ZF11 changes.
    w.check(1)->setChecked(true);
    w.check(12)->setChecked(true);
    w.columnCheck(10)->setChecked(false);
    for (options::OptionsWindow::Page p : {options::OptionsWindow::Forms, options::OptionsWindow::EntryGrid}) {
        hv::MessageService::clearShown();
        w.saveButton(p)->click();
        EXPECT_EQ(lastMessage().title, "오류");
    }
    EXPECT_EQ(bas("ZA01", "BS_M1"), "0");
    EXPECT_EQ(bas("ZF11", "BS_M1"), "Y");
    // "이전값" gives the columns of the last start back.
    w.Label4()->linkActivated("#");
    EXPECT_TRUE(w.columnCheck(10)->isChecked());
    w.check(12)->setChecked(false);
    w.saveButton(options::OptionsWindow::Forms)->click();
    // With the memo option off, the form save goes through and writes "1" to ZA01.
    EXPECT_EQ(bas("ZA01", "BS_M1"), "1");
}

TEST_F(OptionsWindowTest, SmsPagesAndTheLotPreview)
{
    std::vector<QUrl> opened;
    // Records each URL instead of opening it.
    options::OptionsWindow::urlOpener() = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    hv::Settings::put("SMS", "URL", "https://sms.test");
    options::OptionsWindow w;
    // An id of spaces counts as empty: a message is shown and nothing opens.
    w.Text1(6)->setText("   ");
    w.openSmsPage(1);
    EXPECT_EQ(lastMessage().title, "SMS ID등록확인");
    EXPECT_TRUE(opened.empty());
    w.Text1(6)->setText("id&x=1");
    w.openSmsPage(1);
    // Page 1 is payment with the uid; page 0 is sign-up. A base with no trailing slash still gives
    // the path "/inc_db/…".
    w.openSmsPage(0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue("uid", QUrl::FullyDecoded), "id&x=1");
    EXPECT_EQ(opened[1].path(), "/inc_db/outside_useradd.php");

    // A fixed clock makes the preview exact; the label updates on each field change.
    session->clockFixedAt = QDateTime(QDate(2003, 11, 30), QTime(9, 0));
    w.txtLot(0)->setText("QM");
    w.cbLot(0)->setCurrentIndex(0);
    w.cbLot(1)->setCurrentIndex(1);
    EXPECT_EQ(w.Label2(1)->text(), "QM1000-031130-0001");
    w.txtLot(0)->clear();
    w.cbLot(0)->setCurrentIndex(1);
    EXPECT_EQ(w.Label2(1)->text(), "031130-0001");

    // Screenshots of every tab are saved only when HV_GRAB_DIR is set.
    if (const QByteArray dir = qgetenv("HV_GRAB_DIR"); !dir.isEmpty()) {
        w.show();
        for (int t = 0; t < w.TabOne1()->count(); ++t) {
            w.TabOne1()->setCurrentIndex(t);
            QApplication::processEvents();
            w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("options_%1.png").arg(t)));
        }
    }
}

TEST_F(OptionsWindowTest, GridStyleWindowShowsTheLoadedStyleAppliedByFormInit)
{
    // Font size 12, selection colour 255 and row height 450 are stored, then loaded through the
    // options window's closing.
    run({"UPDATE BAS SET BS_M1 = '12' WHERE BAS_CODE = 'ZZ03'",
         "UPDATE BAS SET BS_M1 = '255' WHERE BAS_CODE = 'ZZ05'",
         "UPDATE BAS SET BS_M1 = '450' WHERE BAS_CODE = 'ZZ50'"});
    // Loaded through the options window's closing.
    {
        options::OptionsWindow w;
        w.reject();
    }
    options::GridStyleWindow style;
    const hv::Grid& g = style.grid();
    EXPECT_EQ(g.fontSize(), 12);
    // Colour number 255 shows as pure red, so red sits in the number's low byte; blue below gives
    // 16711680.
    EXPECT_EQ(g.selectionBackColor(), QColor(255, 0, 0));
    EXPECT_EQ(g.rowHeight(0), 450);
    EXPECT_EQ(g.tag(), "S");
    // Row 0 comes before the first code; ZZ01 is in row 1.
    ASSERT_EQ(g.rows(), 10);
    EXPECT_EQ(g.text(1, 0), "ZZ01");
    EXPECT_EQ(g.text(2, options::GridStyleWindow::kValueCol), "");
    EXPECT_EQ(g.text(3, options::GridStyleWindow::kValueCol), "12");
    EXPECT_EQ(g.cellBackColor(5, options::GridStyleWindow::kApplyCol), QColor(255, 0, 0));
    EXPECT_EQ(style.palette().color(QPalette::Window), colorFromNumber(session->gFormBackColor));
    EXPECT_TRUE(style.fa()->property("wallpaper").toString().isEmpty());

    // A picked colour recolours the window and shows its number; nothing is stored.
    style.pickColour = [](const QColor&) { return QColor(0, 0, 255); };
    style.pickCellColour(6);
    EXPECT_EQ(style.grid().text(6, options::GridStyleWindow::kApplyCol), "16711680");
    EXPECT_EQ(style.palette().color(QPalette::Window), QColor(0, 0, 255));
    // An invalid colour stands for a closed dialog and leaves the cell as it was.
    style.pickColour = [](const QColor&) { return QColor(); };  // closed without a pick
    style.pickCellColour(1);
    EXPECT_EQ(style.grid().text(1, options::GridStyleWindow::kApplyCol), "16711680");
    // Picking only recolours the window: ZZ06 keeps its stored value, and a new window shows an
    // empty apply cell.
    EXPECT_EQ(bas("ZZ06", "BS_M1"), "12648447");
    options::GridStyleWindow again;
    EXPECT_EQ(again.grid().text(6, options::GridStyleWindow::kApplyCol), "");

    if (const QByteArray dir = qgetenv("HV_GRAB_DIR"); !dir.isEmpty()) {
        again.show();
        QApplication::processEvents();
        again.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("gridstyle.png")));
    }
}

TEST_F(OptionsWindowTest, WorkDatabaseButtonGoesToTheUpkeepOpener)
{
    options::OptionsWindow w;
    auto* button = w.findChild<QPushButton*>(QStringLiteral("Command3"));
    ASSERT_NE(button, nullptr);
    // With no opener set the click does nothing; with one set, the window is passed as parent. The
    // openers are reset afterwards for other tests.
    button->click();  // no opener set: nothing happens
    QWidget* seen = nullptr;
    lookup::windowOpeners().recreateWorkDatabase = [&](QWidget* parent) { seen = parent; };
    button->click();
    lookup::windowOpeners() = {};
    EXPECT_EQ(seen, &w);
}

}  // namespace
