/*
 * Tests of the main window through its command actions, menus, tool buttons and MDI area. The
 * fixture gives every test its own company, a level-0 user with all rights, and a dialog handler
 * that returns at once, so modal windows never block. Commands are found by object name through
 * commandAction, run by trigger or runCommand, and judged by the child window that becomes active
 * or by what a recording opener logs. Openers are registered through static MainWindow calls, so
 * setOpener keeps each replaced one in saved_ and TearDown puts it back. Rights come from the
 * session's menu and tool strings, and a window already built picks up changes through
 * refreshCommands.
 */
#include "app/MainWindow.h"
#include "lookup/ui/CustomerPicker.h"
#include "orders/ui/OrderDocumentWindow.h"
#include "orders/ui/OrderHistoryWindow.h"

#include "basecodes/ui/CompanyProfileWindow.h"
#include "basecodes/ui/QuickCodeDialog.h"
#include "lookup/ui/WindowOpeners.h"
#include "settlement/ui/SettlementListWindow.h"
#include "settlement/ui/SettlementReportWindow.h"
#include "stockmoves/ui/StockMoveListWindow.h"
#include "support/TestSession.h"
#include "taxinvoices/ui/IssueLedgerWindow.h"
#include "taxinvoices/ui/UninvoicedLedgerWindow.h"
#include "taxinvoices/ui/UninvoicedReportWindow.h"
#include "vouchers/TradeVoucher.h"
#include "vouchers/ui/TradeVoucherWindow.h"
#include "vouchers/ui/LineListingWindow.h"
#include "vouchers/ui/OrderListWindow.h"
#include "vouchers/ui/VoucherListWindow.h"
#include "upkeep/ui/BackupWindow.h"

#include "data/Schema.h"
#include "platform/ui/MessageService.h"
#include "platform/Settings.h"
#include "widgets/FormInit.h"
#include "platform/Grid.h"
#include "support/TestCompany.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using hv::MessageService;
using hv::MsgAnswer;
using hv::MsgIcon;

// The caption of the menu that holds the action, without the access letter of a top menu.
QString parentCaption(QAction* action)
{
    // The action's own submenu, if it has one, is skipped, so the menu that holds the action is
    // returned.
    for (QObject* o : action->associatedObjects()) {
        // A trailing access letter is cut off, so 기초관리(&B) becomes 기초관리. Submenu titles without
        // one are returned whole.
        if (auto* m = qobject_cast<QMenu*>(o); m && m != action->menu())
            return m->title().remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
    }
    // An action that is in no menu gives an empty string.
    return QString();
}

QStringList captions(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions) {
        // Separators are left out, so lists compare by captions alone.
        if (!a->isSeparator())
            out << a->text();
    }
    return out;
}

class FrmMainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test stops here if its company could not be made.
        ASSERT_TRUE(company_.ok()) << company_.error().toStdString();
        session->gUserName = QStringLiteral("홍길동");
        session->gComName = QStringLiteral("한빛상사");
        session->gWorkLevel = QStringLiteral("0");
        // Ten ones are more than the four menus and eight buttons need, so every command starts
        // enabled.
        session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
        // Modal windows (the backup window of a confirmed exit among them) are not run.
        MessageService::setDialogHandler([](QWidget*) { return 0; });
    }

    void TearDown() override
    {
        // Puts back every opener the test replaced. saved_ holds only the first opener seen for
        // each name, so this is the one that was there before the test.
        for (const auto& [name, previous] : saved_)
            MainWindow::registerOpener(name, previous);
        session->gUserName.clear();
        session->gComName.clear();
        session->gWorkLevel.clear();
        session->gMenuRights.clear();
        session->gToolRights.clear();
        MessageService::clearDialogHandler();
    }

    // Registers an opener that only records that it ran (the previous one comes back after the test).
    void registerRecording(const QString& name)
    {
        // The lambda captures this, so it must not outlive the fixture; TearDown replaces it
        // before that.
        setOpener(name, [this, name](MainWindow&) { opened_ << name; });
    }

    void setOpener(const QString& name, MainWindow::Opener opener)
    {
        // Only the first replacement of a name is saved, so repeated calls still bring back the
        // opener that was there before. An empty Opener leaves the item without a window.
        if (!saved_.count(name))
            saved_[name] = MainWindow::opener(name);
        MainWindow::registerOpener(name, std::move(opener));
    }

    void answerEveryMessage(MsgAnswer answer)
    {
        // Every message box gets the same answer, and the boxes are still recorded in shown(), as
        // the close tests read afterwards.
        MessageService::setResponder([answer](const hv::MessageRecord&) { return answer; });
    }

    // The test's own company; SetUp checks that it is ok.
    TestCompany company_;
    // Names of the recording openers, in the order they ran.
    QStringList opened_;
    // Opener each replaced name had before the test, restored in TearDown.
    std::map<QString, MainWindow::Opener> saved_;
};

// Order matters: the nth name is governed by the nth character of the tool rights string, so
// 10000000 turns off only tbPR.
const QStringList kToolButtons = {"tbCT", "tbPR", "tbPE13", "tbPE23", "tbTM", "tbAC15", "tbAC25", "tbIV"};

TEST_F(FrmMainTest, TopMenusAndToolButtonsCarryTheirCaptions)
{
    MainWindow main;
    EXPECT_EQ(captions(main.menuBar()->actions()),
              QStringList({"기초관리(&B)", "매입관리(&P)", "매출관리(&S)", "영업관리(&I)", "보기(&O)"}));

    QStringList buttonCaptions;
    for (const QString& name : kToolButtons) {
        QAction* a = main.commandAction(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        buttonCaptions << a->text();
        // Each button action carries a key property equal to its caption.
        EXPECT_EQ(a->property("key").toString(), a->text());
    }
    EXPECT_EQ(buttonCaptions, QStringList({"거래처", "품목", "매출", "매입", "계산서", "수금", "지불", "재고"}));
    EXPECT_EQ(main.toolBar()->objectName(), "tbToolBar");

    // tbCT and tbIV also carry a drop-down menu, found through menu() by the button's name.
    ASSERT_NE(main.menu("tbCT"), nullptr);
    EXPECT_EQ(captions(main.menu("tbCT")->actions()), QStringList({"거래처DM", "거래처원장"}));
    ASSERT_NE(main.menu("tbIV"), nullptr);
    EXPECT_EQ(captions(main.menu("tbIV")->actions()),
              QStringList({"품목별원장", "단가이력조회", "거래처원장", "하치장", "일일입출", "기준일자"}));
}

TEST_F(FrmMainTest, MenuItemsStandUnderTheirMenusWithCaptionsKeysAndVisibility)
{
    struct Case {
        const char* parent;
        const char* caption;
        const char* name;
        const char* shortcut;
        bool visible;
    };
    // Captions keep their inner blanks exactly. An empty shortcut stands for none, since
    // QKeySequence of an empty string is empty. An item may be hidden while its parent menu is
    // visible, and the other way round, as with 샘플입출고관리 under the hidden 재고자산조정.
    const Case cases[] = {
        {"기초관리", "거래처   관리", "mnuBase1_1", "Ctrl+Q", true},
        {"기초관리", "품목      관리", "mnuBase1_2", "Ctrl+W", true},
        {"기초관리", "사원      관리", "mnuBase1_3", "", true},
        {"기초관리", "기초이월관리", "mnuBase2_1", "", true},
        {"기초관리", "기초재고관리", "mnuBase2_2", "", true},
        {"기초관리", "회사일반관리", "mnuBase3_1", "", true},
        {"기초관리", "기초      관리", "mnuBase3_2", "", true},
        {"기초관리", "일정관리", "mnuBase3_3", "", true},
        {"기초관리", "우편번호관리", "mnuBase3_4", "", true},
        {"매입관리", "매입명세서", "mnuPE23_0_0", "", true},
        {"매입관리", "반품명세서", "mnuPE23_0_1", "", true},
        {"매입관리", "구매의뢰서", "mnuPE24_0_0", "", true},
        {"매입관리", "구매발주서", "mnuPE24_0_1", "", true},
        {"매입관리", "발주대 매입현황(이력관리)", "mnuPE24_HIS", "", false},
        {"매입관리", "매입정산", "mnuAC25", "", true},
        {"매출관리", "매출명세서", "mnuPE13_0_0", "", true},
        {"매출관리", "반품명세서", "mnuPE13_0_1", "", true},
        {"매출관리", "매출견적서", "mnuPE14_0_0", "", true},
        {"매출관리", "매출수주서", "mnuPE14_0_1", "", true},
        {"매출관리", "매출정산", "mnuAC15", "", true},
        {"매출관리", "청구서", "mnuPE_BILL", "", true},
        {"매출관리", "재고자산조정", "mnuMV", "", false},
        {"재고자산조정", "샘플입출고관리", "mnuMV_5", "", true},
        {"수금조회", "정산 어음별 기입장(받을어음)", "mnuAC15_REP_2", "", true},
        {"지불조회", "정산 어음별 기입장(지급어음)", "mnuAC25_REP_2", "", true},
        {"세금계산서(매출)", "매출 미검수대장", "mnuTM13_0", "", true},
        {"세금계산서(매출)", "계산서 발행대장", "mnuTM13_2", "", true},
        {"세금계산서(매입)", "계산서 미처리보고서", "mnuTM23_1", "", true},
        {"매출조회", "거래처별 매출", "mnuPE_REP_13_0", "", true},
        {"매출조회", "품목별    매출", "mnuPE_REP_13_1", "", true},
        {"매출조회", "거래처별 (월별매출집계)", "mnuREP_GP11_0", "", true},
        {"매출조회", "품 목  별 (월별매출집계)", "mnuREP_GP11_1", "", true},
        {"매출조회", "견적/수주 대장", "mnuPE_REP_11", "", false},
        {"매출조회", "미출고 현황", "mnuPE_REP_B", "", false},
        {"매입조회", "품목별    매입", "mnuPE_REP_23_1", "", true},
        {"매입조회", "품 목  별 (월별매입집계)", "mnuREP_GP01_1", "", true},
        {"매입조회", "미입고 현황", "mnuPE_REP_A", "", false},
        {"의뢰/발주 대장", "매입의뢰대장", "mnuPE_REP_21_0", "", true},
        {"영업관리", "매출 채권현황", "mnuINFO_AR13", "", true},
        {"영업관리", "거래처/담당자별 채권연령분석", "mnuINFO_AGING", "", false},
        {"영업관리", "거래처 원장", "mnuINFO_LEDGER", "", false},
        {"영업관리", "매출 이익 조회", "mnuINFO_REP1_5_0", "", true},
        {"매출 이익 조회", "품목 입고가 기준(거래처)", "mnuINFO_REP1_5_1_1", "", true},
        {"영업관리", "영업 집계 현황", "mnuINFO_REP1_5_1", "", true},
        {"영업관리", "년간매출집계(품목별)", "mnuINFO_REP1_4_1", "", true},
        {"영업관리", "일일보고서", "mnuINFO_DAY", "", true},
        {"재고관리", "수주대       부족재고", "mnuIV_5", "", false},
        {"재고관리", "적정재고대 부족재고", "mnuIV_4", "", true},
        {"보기", "옵션", "mnuViewOptions", "", true},
        {"보기", "일일보고서현황", "mnuViewDReport", "", true},
        {"보기", "관리자", "mnuMANAGER", "", true},
        {"관리자", "데이터삭제", "mnudata_0", "", true},
        {"관리자", "기간별삭제(이월후 삭제)", "mnudata_1", "", true},
        {"관리자", "논리데이블구조변경", "mnudata_2", "", true},
    };
    MainWindow main;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* a = main.commandAction(QString::fromUtf8(c.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->objectName(), QString::fromUtf8(c.name));
        EXPECT_EQ(a->text(), QString::fromUtf8(c.caption));
        // The parent is the menu that directly holds the item, which for a submenu item is the
        // submenu, not the top menu.
        EXPECT_EQ(parentCaption(a), QString::fromUtf8(c.parent));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromUtf8(c.shortcut)));
        EXPECT_EQ(a->isVisible(), c.visible);
    }
}

TEST_F(FrmMainTest, ItemsWithoutAWindowStayVisibleButDisabled)
{
    // Every item has its window now: one is taken away for the test.
    setOpener("mnuPE_REP_11_0", {});
    MainWindow main;
    for (const char* name : {"mnuPE_REP_11_0"}) {
        QAction* a = main.commandAction(QString::fromUtf8(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isVisible()) << name;
        EXPECT_FALSE(a->isEnabled()) << name;
    }
    // 거래처 opens the customer window, 품목 the product window, 매출 and 매입 the voucher lists,
    // 수금 and 지불 the settlement lists, 계산서 the sales uninvoiced-lines ledger, 재고 the stock on hand
    // and its drop items.
    for (const QString& name : kToolButtons) {
        // Every tool button is expected to be enabled, each having an opener or drop-down items
        // with one.
        const bool built = name == QLatin1String("tbPR") || name == QLatin1String("tbPE13")
            || name == QLatin1String("tbPE23") || name == QLatin1String("tbCT")
            || name == QLatin1String("tbAC15") || name == QLatin1String("tbAC25") || name == QLatin1String("tbTM")
            || name == QLatin1String("tbIV");
        EXPECT_EQ(main.commandAction(name)->isEnabled(), built) << name.toStdString();
    }
    EXPECT_TRUE(main.commandAction("mnuBase1_1")->isEnabled());
    EXPECT_TRUE(main.commandAction("mnuBase1_3")->isEnabled());
    EXPECT_TRUE(main.commandAction("mnuViewOptions")->isEnabled());
    // The code book, the own company and the address labels.
    for (const char* name : {"mnuBase3_1", "mnuBase3_2", "tbCT_0"})
        EXPECT_TRUE(main.commandAction(QString::fromLatin1(name))->isEnabled()) << name;
    // The data deletion and the view rebuild are built; the period deletion stays disabled
    // whatever is registered.
    EXPECT_TRUE(main.commandAction("mnudata_0")->isEnabled());
    EXPECT_TRUE(main.commandAction("mnudata_2")->isEnabled());
    // Registering updates an open window at once, so mnudata_1 stays disabled for its own rule,
    // not for want of an opener.
    registerRecording("mnudata_1");
    EXPECT_FALSE(main.commandAction("mnudata_1")->isEnabled());
}

TEST_F(FrmMainTest, ProductItemAndButtonOpenOneProductWindow)
{
    MainWindow main;
    main.show();
    // The menu item, the button and the item again must each bring the one product window forward,
    // leaving a single child.
    for (const char* item : {"mnuBase1_2", "tbPR", "mnuBase1_2"}) {
        QAction* a = main.commandAction(QString::fromLatin1(item));
        ASSERT_TRUE(a->isEnabled()) << item;
        a->trigger();
        ASSERT_NE(main.mdiArea()->activeSubWindow(), nullptr) << item;
        EXPECT_EQ(main.mdiArea()->activeSubWindow()->widget()->objectName(), "FRM_PR") << item;
    }
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
    // The tool-rights string governs the button.
    session->gToolRights = QStringLiteral("10000000");
    main.refreshCommands();
    EXPECT_FALSE(main.commandAction("tbPR")->isEnabled());
}

TEST_F(FrmMainTest, OpeningBalanceAndOpeningStockItemsOpenOneWindowEach)
{
    MainWindow main;
    main.show();
    const struct {
        const char* item;
        const char* window;
    } cases[] = {{"mnuBase2_1", "FRM_BF"}, {"mnuBase2_2", "FRM_BIV"}, {"mnuBase2_1", "FRM_BF"}};
    for (const auto& c : cases) {
        QAction* a = main.commandAction(QString::fromLatin1(c.item));
        ASSERT_TRUE(a->isEnabled()) << c.item;
        a->trigger();
        ASSERT_NE(main.mdiArea()->activeSubWindow(), nullptr) << c.item;
        EXPECT_EQ(main.mdiArea()->activeSubWindow()->widget()->objectName(), c.window) << c.item;
    }
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 2);
    // The menu rights govern the menu "기초관리" that holds them.
    session->gMenuRights = QStringLiteral("0111");
    main.refreshCommands();
    EXPECT_FALSE(main.commandAction("mnuBase")->isEnabled());
}

TEST_F(FrmMainTest, RegisteredOpenerEnablesTheItemAndRunsOnClick)
{
    setOpener("mnuPE_REP_11_0", {});
    MainWindow main;
    ASSERT_FALSE(main.commandAction("mnuPE_REP_11_0")->isEnabled());
    // Registering while the main window is open updates it at once.
    registerRecording("mnuPE_REP_11_0");
    // tbIV_3 is an item of the tbIV drop-down. Giving it an opener also makes the tbIV button
    // usable.
    registerRecording("tbIV_3");
    ASSERT_TRUE(main.commandAction("mnuPE_REP_11_0")->isEnabled());
    main.commandAction("mnuPE_REP_11_0")->trigger();
    // A drop-down item makes its button usable.
    EXPECT_TRUE(main.commandAction("tbIV")->isEnabled());
    main.commandAction("tbIV_3")->trigger();
    EXPECT_EQ(opened_, QStringList({"mnuPE_REP_11_0", "tbIV_3"}));
}

TEST_F(FrmMainTest, RightsStringsDisableTopMenusAndToolButtons)
{
    struct Case {
        const char* menuRights;
        const char* toolRights;
        const char* menusEnabled;  // 기초관리, 매입관리, 매출관리, 영업관리
        const char* toolsEnabled;  // 거래처 .. 재고
    };
    // Only a 0 turns a right off; any other character, such as 2, x or Y in 2x0Y00, keeps it,
    // giving 1101. A string shorter than the commands leaves the rest on: 11 gives 1111 for the
    // four menus, and 1111110 turns off only the seventh of eight buttons. Empty strings enable
    // everything.
    const Case cases[] = {
        {"0111", "", "0111", "11111111"},
        {"1011", "", "1011", "11111111"},
        {"1101", "11111111", "1101", "11111111"},
        {"1110", "11111111", "1110", "11111111"},
        {"", "", "1111", "11111111"},
        {"1111111111", "1111111111", "1111", "11111111"},
        {"0000", "01111111", "0000", "01111111"},
        {"11", "1111110", "1111", "11111101"},
        {"2x0Y00", "10101010", "1101", "10101010"},
        {"111100", "00000000", "1111", "00000000"},
    };
    // Every button gets an opener first, so a disabled button can only come from the rights.
    for (const QString& name : kToolButtons)
        registerRecording(name);
    const QStringList menus = {"mnuBase", "mnuPE23", "mnuPE13", "mnuINFO"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menuRights) + " / " + c.toolRights);
        session->gMenuRights = QString::fromUtf8(c.menuRights);
        session->gToolRights = QString::fromUtf8(c.toolRights);
        // A new window per case reads the rights while it is built, with no refreshCommands
        // needed.
        MainWindow main;
        QString menusEnabled, toolsEnabled;
        for (const QString& name : menus)
            menusEnabled += main.commandAction(name)->isEnabled() ? '1' : '0';
        for (const QString& name : kToolButtons)
            toolsEnabled += main.commandAction(name)->isEnabled() ? '1' : '0';
        EXPECT_EQ(menusEnabled, QString::fromUtf8(c.menusEnabled));
        EXPECT_EQ(toolsEnabled, QString::fromUtf8(c.toolsEnabled));
        // The view menu is not governed by the menu rights and stays enabled even with 0000.
        EXPECT_TRUE(main.commandAction("mnuView")->isEnabled());
    }
}

TEST_F(FrmMainTest, AdministratorItemsTestTheLevelBeforeOpening)
{
    const QString basicsText = QStringLiteral("시스템권한이 부족합니다.   관리자에게문의하세요.           ");
    const QString dataText = QStringLiteral("현작업을 수행할 권한이 없습니다.              ");
    struct Case {
        const char* name;
        const char* level;
        QString text;  // "" when it opens
        const char* title;
    };
    // Only level 0 opens these items. Levels 1 and 9 and an empty level are refused with one
    // critical message, and the basics item uses a different text and title from the data items.
    const Case cases[] = {
        {"mnuBase3_2", "1", basicsText, "권한오류"},
        {"mnuBase3_2", "", basicsText, "권한오류"},
        {"mnuBase3_2", "0", QString(), ""},
        {"mnudata_0", "1", dataText, "권한확인"},
        {"mnudata_2", "9", dataText, "권한확인"},
        {"mnudata_0", "0", QString(), ""},
    };
    registerRecording("mnuBase3_2");
    registerRecording("mnudata_0");
    registerRecording("mnudata_2");
    // One window serves all cases while gWorkLevel changes, so the level is read when the item is
    // triggered, not when the window is built.
    MainWindow main;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " level " + c.level);
        session->gWorkLevel = QString::fromUtf8(c.level);
        opened_.clear();
        MessageService::clearShown();
        main.commandAction(QString::fromUtf8(c.name))->trigger();
        if (c.text.isEmpty()) {
            EXPECT_TRUE(MessageService::shown().empty());
            EXPECT_EQ(opened_, QStringList({QString::fromUtf8(c.name)}));
        } else {
            ASSERT_EQ(MessageService::shown().size(), 1u);
            EXPECT_EQ(MessageService::shown()[0].text, c.text);
            EXPECT_EQ(MessageService::shown()[0].title, QString::fromUtf8(c.title));
            EXPECT_EQ(MessageService::shown()[0].icon, MsgIcon::Critical);
            EXPECT_TRUE(opened_.isEmpty());
        }
    }
}

TEST_F(FrmMainTest, ViewRebuildItemOpensItsDialogModally)
{
    QString shownDialog;
    // The dialog is not run; the handler only records which dialog was shown modally.
    MessageService::setDialogHandler([&](QWidget* dialog) {
        shownDialog = dialog->objectName();
        return 0;
    });
    MainWindow main;
    main.commandAction("mnudata_2")->trigger();
    EXPECT_EQ(shownDialog, "UTL_DATA_02");
}

TEST_F(FrmMainTest, DataDeletionItemOpensItsDialogModally)
{
    QString shownDialog;
    MessageService::setDialogHandler([&](QWidget* dialog) {
        shownDialog = dialog->objectName();
        return 0;
    });
    MainWindow main;
    main.commandAction("mnudata_0")->trigger();
    EXPECT_EQ(shownDialog, "UTL_DATA_01");
}

TEST_F(FrmMainTest, ConfirmedExitShowsTheBackupWindowOnItsBackupPage)
{
    QStringList steps;
    MessageService::setDialogHandler([&](QWidget* dialog) {
        steps << dialog->objectName();
        if (auto* backup = qobject_cast<upkeep::BackupWindow*>(dialog)) {
            steps << QString::number(backup->page());
            steps << backup->txtShowLocation1();
        }
        return 0;
    });
    MainWindow main;
    // onConfirmedExit must run before the backup window. That window opens on page 2 with the main
    // database file of gDBPath as its location.
    main.onConfirmedExit = [&] { steps << "release"; };
    main.show();
    answerEveryMessage(MsgAnswer::Yes);
    EXPECT_TRUE(main.close());
    EXPECT_EQ(steps, QStringList({"release", "UTL_BACKUP", "2", MainDbFile(session->gDBPath)}));
}

TEST_F(FrmMainTest, ClosingAsksAndNoKeepsTheWindow)
{
    MainWindow main;
    QStringList steps;
    main.onConfirmedExit = [&] { steps << "release"; };
    // The backup opener is replaced by a recorder, so after Yes the steps are release, then
    // backup.
    setOpener(MainWindow::kBackupOpener, [&](MainWindow&) { steps << "backup"; });
    main.show();

    // No keeps the window shown and runs neither step.
    answerEveryMessage(MsgAnswer::No);
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(steps.isEmpty());
    ASSERT_EQ(MessageService::shown().size(), 1u);
    const hv::MessageRecord question = MessageService::shown()[0];
    EXPECT_EQ(question.text, " 프로그램을 종료하시겠습니까?");
    EXPECT_EQ(question.title, "종료");
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.buttons, hv::MsgButtons::YesNo);
    // A refused close saves no placement, so the key is still empty.
    EXPECT_EQ(hv::Settings::get("Settings", "MainLeft"), QString());

    answerEveryMessage(MsgAnswer::Yes);
    EXPECT_TRUE(main.close());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(steps, QStringList({"release", "backup"}));
}

TEST_F(FrmMainTest, PlacementIsRestoredAndSavedInTwips)
{
    // Placement is stored in twips at 15 per pixel: 1500 and 3000 give the position 100, 200, and
    // 12000 by 9000 gives 800 by 600.
    hv::Settings::put("Settings", "MainLeft", "1500");
    hv::Settings::put("Settings", "MainTop", "3000");
    hv::Settings::put("Settings", "MainWidth", "12000");
    hv::Settings::put("Settings", "MainHeight", "9000");
    {
        MainWindow main;
        EXPECT_EQ(main.pos(), QPoint(100, 200));
        EXPECT_EQ(main.size(), QSize(800, 600));
        main.show();
        EXPECT_FALSE(main.isMaximized()) << "a saved place is kept";
        main.move(150, 30);
        main.resize(900, 700);
        // Closing saves the new placement: 150 times 15 is 2250, 30 gives 450, 900 gives 13500 and
        // 700 gives 10500.
        EXPECT_TRUE(main.close());
    }
    EXPECT_EQ(hv::Settings::get("Settings", "MainLeft"), "2250");
    EXPECT_EQ(hv::Settings::get("Settings", "MainTop"), "450");
    EXPECT_EQ(hv::Settings::get("Settings", "MainWidth"), "13500");
    EXPECT_EQ(hv::Settings::get("Settings", "MainHeight"), "10500");

    // A minimised window keeps the last saved placement.
    MainWindow again;
    // The next window reads back 2250 / 15 = 150 and 450 / 15 = 30.
    EXPECT_EQ(again.pos(), QPoint(150, 30));
    again.showMinimized();
    again.move(300, 300);
    // Closing while minimised leaves the saved values as they were, so the move to 300, 300 is not
    // stored.
    EXPECT_TRUE(again.close());
    EXPECT_EQ(hv::Settings::get("Settings", "MainLeft"), "2250");
}

TEST_F(FrmMainTest, FirstStartWithoutAPlaceOpensMaximised)
{
    MainWindow main;
    main.show();
    QApplication::processEvents();
    // With no saved place, the shown window is maximised and covers at least the available area of
    // the primary screen.
    EXPECT_TRUE(main.isMaximized());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(main.frameGeometry().width(), screen.width());
    EXPECT_GE(main.frameGeometry().height(), screen.height());
}

TEST_F(FrmMainTest, MissingPlaceKeysTakeTheirDefaults)
{
    hv::Settings::put("Settings", "MainWidth", "12000");
    hv::Settings::put("Settings", "MainHeight", "9000");
    MainWindow main;
    // Missing left and top take 1000 twips each, which integer division turns into 66 pixels. The
    // stored size still applies and keeps the window from opening maximised.
    EXPECT_EQ(main.pos(), QPoint(1000 / 15, 1000 / 15));
    EXPECT_EQ(main.size(), QSize(800, 600));
    main.show();
    EXPECT_FALSE(main.isMaximized());
}

TEST_F(FrmMainTest, ChildWindowsOpenAtAUsableSizeWithTheirOwnCaption)
{
    MainWindow main;
    main.show();
    QApplication::processEvents();
    const QSize area = main.mdiArea()->viewport()->size();
    // The area must be wider than the 500-pixel child that is expected to keep its size.
    ASSERT_GT(area.width(), 600);

    // Centred (code 3) inside the MDI area; one that places itself not at all keeps its size.
    const struct {
        const char* name;
        int code;  // -1: no FORM_INIT
        QSize size;
    } cases[] = {{"FRM_CENTRED", 3, QSize(400, 300)}, {"FRM_PLAIN", -1, QSize(500, 250)},
                 {"FRM_HUGE", -1, QSize(5000, 5000)}};
    for (const auto& c : cases) {
        QWidget* child = main.showSingle(c.name, [&] {
            auto* w = new QWidget;
            w->resize(c.size);
            if (c.code >= 0)
                FORM_INIT(w, c.code);
            return w;
        });
        QApplication::processEvents();
        QMdiSubWindow* frame = main.mdiArea()->activeSubWindow();
        ASSERT_EQ(frame->widget(), child) << c.name;
        // No child here is maximised. Even the 5000 by 5000 one must lie inside the area and so is
        // made smaller, and only children narrower than the area keep their size exactly.
        EXPECT_FALSE(frame->isMaximized()) << c.name;
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(frame->geometry())) << c.name;
        if (c.size.width() < area.width()) {
            EXPECT_EQ(child->size(), c.size) << c.name;
        }
        if (c.code == 3) {
            // Code 3 centres the frame: its centre and the area's may differ by at most 2 pixels.
            EXPECT_LE((frame->geometry().center() - QRect(QPoint(0, 0), area).center()).manhattanLength(), 2) << c.name;
        }
    }

    // A window that asks for a maximised child while it is being built, as the windows do.
    QWidget* full = main.showSingle("FRM_FULL", [] {
        auto* w = new QWidget;
        w->setWindowTitle(QStringLiteral("우편번호 관리"));
        w->resize(700, 400);
        // Code 2 asks for a maximised frame while the widget is still being built, before
        // showSingle has put it in a frame.
        FORM_INIT(w, 2);
        return w;
    });
    QApplication::processEvents();
    QMdiSubWindow* fullFrame = main.mdiArea()->activeSubWindow();
    ASSERT_EQ(fullFrame->widget(), full);
    EXPECT_TRUE(fullFrame->isMaximized());
    // The maximised frame fills the viewport, the child must get more than half of that height,
    // and the frame takes the child's title.
    EXPECT_EQ(fullFrame->size(), area);
    EXPECT_GT(full->height(), area.height() / 2) << "not shrunk to the title bar";
    EXPECT_EQ(fullFrame->windowTitle(), QStringLiteral("우편번호 관리"));
}

TEST_F(FrmMainTest, StatusBarShowsUserAndCompanyAndTheWindowIsTheMainForm)
{
    MainWindow main;
    EXPECT_EQ(main.userLabel()->text(), "홍길동");
    EXPECT_EQ(main.companyLabel()->text(), "한빛상사");
    // Building the main window is enough for it to become the session's main form; it need not be
    // shown.
    EXPECT_EQ(session->gMainForm.data(), &main);
}

TEST_F(FrmMainTest, VoucherListCommandsOpenANewListOfTheirKindEachTime)
{
    const struct {
        const char* item;
        const char* caption;
        const char* gu;
        const char* jr;
    } cases[] = {
        {"mnuPE13_0_0", "매출명세서 ( 일반 )", "13", "J"}, {"mnuPE13_0_1", "매출명세서 ( 반품 )", "13", "R"},
        {"mnuPE23_0_0", "매입명세서 ( 일반 )", "23", "J"}, {"mnuPE23_0_1", "매입명세서 ( 반품 )", "23", "R"},
        {"tbPE13", "매출명세서 ( 일반 )", "13", "J"},      {"tbPE23", "매입명세서 ( 일반 )", "23", "J"},
    };
    // tbPE13 and tbPE23 open the normal list of their side, like the first item of each menu.
    MainWindow main;
    main.show();
    for (const auto& c : cases) {
        QAction* a = main.commandAction(QString::fromLatin1(c.item));
        ASSERT_TRUE(a->isEnabled()) << c.item;
        a->trigger();
        auto* list = qobject_cast<vouchers::VoucherListWindow*>(main.mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(list, nullptr) << c.item;
        // Lists open maximised, and each trigger adds a new one, six in all.
        EXPECT_TRUE(main.mdiArea()->activeSubWindow()->isMaximized()) << c.item;
        EXPECT_EQ(list->windowTitle(), QString::fromUtf8(c.caption)) << c.item;
        EXPECT_EQ(list->rPEGU, QString::fromLatin1(c.gu)) << c.item;
        EXPECT_EQ(list->rPEJR, QString::fromLatin1(c.jr)) << c.item;
    }
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 6);

    // The rights strings still govern the menus and buttons that open the lists.
    session->gMenuRights = QStringLiteral("1001");
    session->gToolRights = QStringLiteral("11000000");
    main.refreshCommands();
    EXPECT_FALSE(main.commandAction("mnuPE13")->isEnabled());
    EXPECT_FALSE(main.commandAction("mnuPE23")->isEnabled());
    EXPECT_FALSE(main.commandAction("tbPE13")->isEnabled());
    EXPECT_FALSE(main.commandAction("tbPE23")->isEnabled());
}

TEST_F(FrmMainTest, OrderListsAndLineListingsOpenFromTheirMenus)
{
    MainWindow main;
    main.show();
    const struct {
        const char* item;
        const char* caption;
        const char* gu;
    } orders[] = {{"mnuPE14_0_0", "매출견적서", "11"}, {"mnuPE24_0_0", "구매의뢰서", "21"}};
    for (const auto& c : orders) {
        QAction* a = main.commandAction(QString::fromLatin1(c.item));
        ASSERT_TRUE(a->isEnabled()) << c.item;
        a->trigger();
        auto* list = qobject_cast<vouchers::OrderListWindow*>(main.mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(list, nullptr) << c.item;
        EXPECT_EQ(list->windowTitle(), QString::fromUtf8(c.caption)) << c.item;
        EXPECT_EQ(list->rPEGU, QString::fromLatin1(c.gu)) << c.item;
        // The list opens the order-document window, modally, with the kind and the document.
        ASSERT_TRUE(list->openDocument) << c.item;
        orders::OrderDocumentWindow* shown = nullptr;
        hv::MessageService::setDialogHandler([&shown](QWidget* dialog) {
            shown = qobject_cast<orders::OrderDocumentWindow*>(dialog);
            if (shown) {
                EXPECT_EQ(shown->windowTitle(), QString::fromUtf8("구매의뢰서"));
                EXPECT_EQ(shown->rPEGU, QStringLiteral("21"));
                EXPECT_EQ(shown->kPEID, QStringLiteral("20260302210001ADM"));
            }
            return 0;
        });
        list->openDocument(QString::fromUtf8("구매의뢰서"), QStringLiteral("21"), QStringLiteral("J"), QString(),
                           QStringLiteral("20260302210001ADM"));
        hv::MessageService::clearDialogHandler();
        EXPECT_NE(shown, nullptr) << c.item;
    }

    // The order histories, hidden items: a new modeless window of its side for every command.
    const struct {
        const char* item;
        const char* caption;
        const char* gu;
    } histories[] = {{"mnuPE14_HIS", "수주 대 매출현황(이력관리)", "12"}, {"mnuPE24_HIS", "발주 대 매입현황(이력관리)", "22"}};
    for (const auto& c : histories) {
        // A hidden action cannot be triggered: its opener is run as the item would run it.
        QAction* a = main.commandAction(QString::fromLatin1(c.item));
        // Hidden actions cannot be triggered, so the registered opener is called directly, twice,
        // and must add two windows.
        EXPECT_FALSE(a->isVisible()) << c.item;
        const MainWindow::Opener open = MainWindow::opener(QString::fromLatin1(c.item));
        ASSERT_TRUE(open) << c.item;
        const int before = static_cast<int>(main.mdiArea()->subWindowList().size());
        open(main);
        open(main);
        EXPECT_EQ(main.mdiArea()->subWindowList().size(), before + 2) << c.item;
        auto* history = qobject_cast<orders::OrderHistoryWindow*>(main.mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(history, nullptr) << c.item;
        EXPECT_EQ(history->windowTitle(), QString::fromUtf8(c.caption)) << c.item;
        EXPECT_EQ(history->rPEGU, QString::fromLatin1(c.gu)) << c.item;
        // The history windows are closed and events processed, so they are not counted in the
        // later total.
        for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
            if (qobject_cast<orders::OrderHistoryWindow*>(sub->widget()))
                sub->close();
        QApplication::processEvents();
    }

    // One listing window by customer: the purchase command reuses the sales one.
    main.commandAction("mnuPE_REP_13_0")->trigger();
    // One by-customer listing serves both sides. The purchase command turns the sales window to
    // purchases, changing its title and rPEGU to 23, instead of opening a second window.
    auto* byCustomer = qobject_cast<vouchers::LineListingWindow*>(main.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(byCustomer, nullptr);
    EXPECT_EQ(byCustomer->windowTitle(), "거래처별 매출");
    EXPECT_EQ(byCustomer->rPEGU, "13");
    QApplication::processEvents();
    // Combo1 is read after events are processed, once the window is shown in its frame.
    EXPECT_FALSE(byCustomer->Combo1()->isVisible());  // the stock-move kind box is not a sales one
    EXPECT_EQ(byCustomer->rPEGU, "13");
    main.commandAction("mnuPE_REP_23_0")->trigger();
    EXPECT_EQ(main.mdiArea()->activeSubWindow()->widget(), byCustomer);
    EXPECT_EQ(byCustomer->windowTitle(), "거래처별 매입");
    EXPECT_EQ(byCustomer->rPEGU, "23");
    main.commandAction("mnuPE_REP_23_1")->trigger();
    auto* byProduct = qobject_cast<vouchers::LineListingWindow*>(main.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(byProduct, nullptr);
    EXPECT_EQ(byProduct->by(), vouchers::LineListingWindow::By::Product);
    EXPECT_EQ(byProduct->windowTitle(), "품목별 매입");
    // Four children: the two order lists, the shared by-customer listing and the by-product one.
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 4);

    // The rights of the top menus still govern them.
    session->gMenuRights = QStringLiteral("1001");
    main.refreshCommands();
    EXPECT_FALSE(main.commandAction("mnuPE13")->isEnabled());
    EXPECT_FALSE(main.commandAction("mnuPE23")->isEnabled());
}

TEST_F(FrmMainTest, StockMoveItemsOpenOneListAndSwitchItsKind)
{
    MainWindow main;
    main.show();
    const struct {
        const char* item;
        const char* gu;
        const char* caption;
    } kinds[] = {{"mnuMV_0", "81", "하치장이동 관리"}, {"mnuMV_1", "82", "재고자산 증감"},
                 {"mnuMV_2", "83", "A/S입출 관리"},    {"mnuMV_3", "84", "차용반제 관리"},
                 {"mnuMV_4", "85", "대여회수 관리"},   {"mnuMV_5", "86", "샘플입촐고 관리"}};
    stockmoves::StockMoveListWindow* first = nullptr;
    for (const auto& k : kinds) {
        QAction* a = main.commandAction(QString::fromLatin1(k.item));
        ASSERT_TRUE(a->isEnabled()) << k.item;
        // The submenu stays hidden; its items still have their window.
        EXPECT_FALSE(main.commandAction("mnuMV")->isVisible());
        a->trigger();
        auto* list = qobject_cast<stockmoves::StockMoveListWindow*>(main.mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(list, nullptr) << k.item;
        // first holds the window from the first kind. Every later kind must bring back that same
        // window with its rPEGU and title switched.
        if (!first)
            first = list;
        EXPECT_EQ(list, first) << k.item;
        EXPECT_EQ(list->rPEGU, QString::fromLatin1(k.gu));
        EXPECT_EQ(list->windowTitle(), QString::fromUtf8(k.caption));
    }
    // Six kinds leave one list. Its column-4 heading is expected to stay the one for the kind it
    // was opened with, mnuMV_0.
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
    // The heading of the direction column is that of the kind the window opened with.
    EXPECT_EQ(first->grid().text(0, 4), "기준 하치장");
}

TEST_F(FrmMainTest, SettlementCommandsOpenANewListOfTheirKindEachTime)
{
    const struct {
        const char* item;
        const char* caption;
        const char* gu;
    } cases[] = {{"mnuAC15", "매출정산(수금) ", "15"}, {"tbAC15", "매출정산(수금) ", "15"},
                 {"mnuAC25", "매입정산(지불) ", "25"}, {"tbAC25", "매입정산(지불) ", "25"}};
    MainWindow main;
    main.show();
    for (const auto& c : cases) {
        QAction* a = main.commandAction(QString::fromLatin1(c.item));
        ASSERT_TRUE(a->isEnabled()) << c.item;
        a->trigger();
        auto* list = qobject_cast<settlement::SettlementListWindow*>(main.mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(list, nullptr) << c.item;
        EXPECT_EQ(list->windowTitle(), QString::fromUtf8(c.caption)) << c.item;
        EXPECT_EQ(list->rACGU, QString::fromLatin1(c.gu)) << c.item;
    }
    // Menu items and buttons each open a new list, four in all.
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 4);

    // The report menus open a new report of their kind each time.
    using Report = settlement::SettlementReportWindow::Report;
    // The two bill registers carry an account code in rACFN and an empty rACGU. The other reports
    // carry the side in rACGU and no account code.
    const struct {
        const char* item;
        Report report;
        const char* caption;
        const char* gu;
        const char* fn;
    } reports[] = {{"mnuAC15_REP_0", Report::ByVoucher, "정산전표별 명세서(수금)", "15", ""},
                   {"mnuAC15_REP_1", Report::ByAccount, "정산구분별 명세서(수금)", "15", ""},
                   {"mnuAC15_REP_2", Report::BillRegister, "정산 어음별 기입장(받을어음)", "", "111060"},
                   {"mnuAC25_REP_0", Report::ByVoucher, "정산전표별 명세서(지불)", "25", ""},
                   {"mnuAC25_REP_1", Report::ByAccount, "정산구분별 명세서(지불)", "25", ""},
                   {"mnuAC25_REP_2", Report::BillRegister, "정산 어음별 기입장(지급어음)", "", "211020"}};
    // Each report command also opens a new window, adding to the four lists.
    for (const auto& r : reports) {
        QAction* a = main.commandAction(QString::fromLatin1(r.item));
        ASSERT_TRUE(a->isEnabled()) << r.item;
        a->trigger();
        auto* w = qobject_cast<settlement::SettlementReportWindow*>(main.mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(w, nullptr) << r.item;
        EXPECT_EQ(w->report(), r.report) << r.item;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(r.caption)) << r.item;
        EXPECT_EQ(w->rACGU, QString::fromLatin1(r.gu)) << r.item;
        EXPECT_EQ(w->rACFN, QString::fromLatin1(r.fn)) << r.item;
    }

    // The tool rights' sixth and seventh characters govern 수금 and 지불.
    session->gToolRights = QStringLiteral("11111001");
    // In 11111001 the sixth and seventh characters are 0, the places of tbAC15 and tbAC25 in
    // kToolButtons.
    main.refreshCommands();
    EXPECT_FALSE(main.commandAction("tbAC15")->isEnabled());
    EXPECT_FALSE(main.commandAction("tbAC25")->isEnabled());
}

TEST_F(FrmMainTest, InvoicingCommandsOpenTheirLedgersAndTheReport)
{
    const struct {
        const char* item;
        const char* objectName;
        const char* caption;
        const char* gu;
    } cases[] = {{"mnuTM13_0", "FRM_TM_01", "매출 미검수 대장", "13"},
                 {"mnuTM23_0", "FRM_TM_01", "매입 미검수 대장", "23"},
                 {"mnuTM13_1", "FRM_TM_03", "매출 세금계산서 미처리계산서", "13"},
                 {"mnuTM23_1", "FRM_TM_03", "매입 세금계산서 미처리계산서", "23"},
                 {"mnuTM13_2", "FRM_TM_02", "매출 계산서발행 대장", "13"},
                 {"mnuTM23_2", "FRM_TM_02", "매입 계산서발행 대장", "23"},
                 {"tbTM", "FRM_TM_01_DEFAULT", "매출 미검수 대장", "13"},
                 {"tbTM", "FRM_TM_01_DEFAULT", "매출 미검수 대장", "13"}};
    MainWindow main;
    main.show();
    // tbTM appears twice to show that its default ledger is a single window. Its object name
    // differs from the menu ledger's, so both can be open.
    for (const auto& c : cases) {
        QAction* a = main.commandAction(QString::fromLatin1(c.item));
        ASSERT_TRUE(a->isEnabled()) << c.item;
        a->trigger();
        QWidget* w = main.mdiArea()->activeSubWindow()->widget();
        EXPECT_EQ(w->objectName(), QString::fromLatin1(c.objectName)) << c.item;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption)) << c.item;
        // The three window types are told apart by qobject_cast. gu stays empty, and the row
        // fails, if the widget is none of them.
        QString gu;
        if (auto* l = qobject_cast<taxinvoices::UninvoicedLedgerWindow*>(w))
            gu = l->rPEGU;
        else if (auto* r = qobject_cast<taxinvoices::UninvoicedReportWindow*>(w))
            gu = r->rPEGU;
        else if (auto* i = qobject_cast<taxinvoices::IssueLedgerWindow*>(w))
            gu = i->rPEGU;
        EXPECT_EQ(gu, QString::fromLatin1(c.gu)) << c.item;
    }
    // Six menu windows and the one ledger of the tool button, shown once however often pressed.
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 7);
    // The tool rights' fifth character governs 계산서.
    session->gToolRights = QStringLiteral("11110111");
    // In 11110111 the fifth character is 0, the place of tbTM.
    main.refreshCommands();
    EXPECT_FALSE(main.commandAction("tbTM")->isEnabled());
}

TEST_F(FrmMainTest, SingleInstanceChildComesToTheFrontInsteadOfASecondOne)
{
    MainWindow main;
    main.show();
    int created = 0;
    auto make = [&] {
        ++created;
        return new QWidget;
    };
    QWidget* first = main.showSingle("FRM_CT", make);
    // showChild adds another window and makes it active, so the second showSingle must bring the
    // first one forward.
    QWidget* other = main.showChild(new QWidget);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(main.mdiArea()->activeSubWindow()->widget(), other);

    // The creator is not called again for a name that is open.
    EXPECT_EQ(main.showSingle("FRM_CT", make), first);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(main.mdiArea()->activeSubWindow()->widget(), first);

    // Once closed, the next opening makes a new one.
    main.mdiArea()->activeSubWindow()->close();
    // Right after the close, openChild no longer finds the name, and the next showSingle calls the
    // creator again.
    EXPECT_EQ(main.openChild("FRM_CT"), nullptr);
    main.showSingle("FRM_CT", make);
    EXPECT_EQ(created, 2);
}

}  // namespace

namespace {

// The day's main road through the windows: 매출관리 > 매출명세서, "신규", the voucher window
// (modal, over the list) with a customer and two products, "확정", closed; the list, listed
// before, shows the voucher as soon as the voucher window has closed.
TEST_F(FrmMainTest, SalesVoucherEnteredFromTheListAppearsInTheListWhenItsWindowCloses)
{
    // A customer and two products with list prices of 1500 and 1100, the data the voucher below is
    // entered from.
    ASSERT_TRUE(company_.exec(QStringLiteral(
        "INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CK, CT_PHONE, CT_DANCK, CT_DANLE, CT_CL) VALUES "
        "('C001', '가나상사', 'A002', '1', '02-111-2222', '1', '0', 0)")));
    ASSERT_TRUE(company_.exec(QStringLiteral(
        "INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_CK, PR_OP1) VALUES "
        "('P001', '사과', '10kg', 'BOX', '0', '1', 1500), ('P002', '배', '5kg', 'BOX', '2', '1', 1100)")));
    // The session values this test changes are saved here and restored at its end.
    const std::vector<QString> saved{session->gUserCode, session->gComCode, session->gVATRate, session->gPayTypeSales, session->gCreditLimitMode};
    const int savedCodeLen = session->gCTCodeLen;
    const int savedRows = session->gGridRows;
    session->gUserCode = QStringLiteral("ADM");
    session->gComCode = QStringLiteral("1000");
    session->gVATRate = QStringLiteral("10");
    session->gPayTypeSales = QStringLiteral("0");
    session->gCreditLimitMode = QStringLiteral("미표기");
    session->gCTCodeLen = 4;
    session->gGridRows = 20;
    const QDateTime now(QDate(2026, 3, 2), QTime(10, 0));
    // The clock is fixed so that the new voucher's id is known in advance and can be compared
    // below.
    session->clockFixedAt = now;
    // Messages raised during the entry are answered by hv::answerDefault.
    MessageService::setResponder(hv::answerDefault);

    MainWindow main;
    main.show();
    main.commandAction(QStringLiteral("mnuPE13_0_0"))->trigger();
    auto* list = qobject_cast<vouchers::VoucherListWindow*>(main.mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(list, nullptr);
    // The list is listed while there are no vouchers, so it holds only its header row.
    list->listVouchers();
    ASSERT_EQ(list->grid().rows(), 1);  // the header row only

    int shown = 0;
    QString savedId;
    // The voucher window opens modally over the list through this handler, where the whole entry
    // is done.
    MessageService::setDialogHandler([&](QWidget* dialog) {
        ++shown;
        auto* w = qobject_cast<vouchers::TradeVoucherWindow*>(dialog);
        EXPECT_NE(w, nullptr);
        if (!w)
            return 0;
        EXPECT_EQ(w->parentWidget(), list);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("매출명세서 ( 일반 )"));
        EXPECT_EQ(w->rPEGU, QStringLiteral("13"));
        EXPECT_EQ(w->rPEJR, QStringLiteral("J"));
        EXPECT_TRUE(w->kPEID.isEmpty());
        w->show();
        w->firstActivation();
        w->txBox(1)->setText(QStringLiteral("가나"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Enter in the customer box with the start of a name fills in the full name of the
        // matching customer.
        QApplication::sendEvent(w->txBox(1), &enter);
        EXPECT_EQ(w->txBox(1)->text(), QStringLiteral("가나상사"));
        EXPECT_TRUE(w->PR_LINE_FIND(1, QStringLiteral("사과")));
        EXPECT_TRUE(w->PR_LINE_FIND(2, QStringLiteral("배")));
        // The expected total keeps its thousands separator and a trailing blank.
        EXPECT_EQ(w->LaTotalAmt()->text(), QStringLiteral("2,750 "));
        w->confirmVoucher();
        EXPECT_EQ(w->LBL_STATUS()->text(), QStringLiteral("확정"));
        // kPEID is set only by the confirmation, so it is read before the window closes.
        savedId = w->kPEID;
        w->close();
        return 0;
    });
    // The click runs the handler before it returns, so shown and savedId are set when it comes
    // back.
    list->Command1(2)->click();  // "신규"
    MessageService::clearDialogHandler();
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(savedId, QStringLiteral("20260302130001ADM"));

    // Closing the voucher window lists the list again.
    ASSERT_EQ(list->grid().rows(), 3);  // header, the voucher, the total row
    // Row 1 is the new voucher: its id, the customer's full name, the amount without thousands
    // separators, and the confirmed status.
    EXPECT_EQ(list->grid().text(1, 2), savedId);
    EXPECT_EQ(list->grid().text(1, 3), QStringLiteral("가나상사"));
    EXPECT_EQ(list->grid().text(1, 6).remove(QLatin1Char(',')), QStringLiteral("2750"));
    EXPECT_EQ(list->grid().text(1, 9), QStringLiteral("확정"));

    // Restores what the test changed; later tests in this run use the same session.
    MessageService::clearResponder();
    session->gUserCode = saved[0];
    session->gComCode = saved[1];
    session->gVATRate = saved[2];
    session->gPayTypeSales = saved[3];
    session->gCreditLimitMode = saved[4];
    session->gCTCodeLen = savedCodeLen;
    session->gGridRows = savedRows;
}

}  // namespace

namespace {

TEST_F(FrmMainTest, CustomerItemAndToolButtonOpenOneCustomerWindow)
{
    session->gCTCodeLen = 4;
    session->gCTCodeMode = QStringLiteral("자동");
    MainWindow main;
    main.show();
    // runCommand runs a command by name. openChild then returns the open child of that name, or
    // nullptr when there is none.
    main.runCommand("mnuBase1_1");
    QWidget* first = main.openChild("FRM_CT");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), "거래처관리");
    main.runCommand("tbCT");
    EXPECT_EQ(main.openChild("FRM_CT"), first);
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
    // The rights string of the tool buttons turns the button off.
    session->gToolRights = QStringLiteral("01111111");
    // In 01111111 the first character is 0, the place of tbCT.
    main.refreshCommands();
    EXPECT_FALSE(main.commandAction("tbCT")->isEnabled());
    main.mdiArea()->closeAllSubWindows();
}

}  // namespace

namespace {

TEST_F(FrmMainTest, TheCustomerLookUpOpensTheQuickCustomerDialog)
{
    session->gCTCodeLen = 4;
    session->gCTCodeMode = QStringLiteral("자동");
    session->gComCode = QStringLiteral("1000");
    // Building the main window puts the program's openers in place, which the look-up needs to
    // open the quick customer dialog.
    MainWindow main;  // the program's openers are in place with the main window
    lookup::CustomerPicker lookUp;
    QStringList seen;
    // The handler sees the picker first. Clicking its command4 shows the quick dialog through this
    // same handler before the picker's turn returns, so the order is HELP_CT, then NEW_CT.
    MessageService::setDialogHandler([&](QWidget* w) {
        seen << w->objectName();
        if (auto* help = qobject_cast<lookup::CustomerPicker*>(w)) {
            help->command4()->click();
            return static_cast<int>(QDialog::Rejected);
        }
        auto* quick = qobject_cast<QDialog*>(w);
        quick->show();
        auto* name = quick->findChild<QLineEdit*>(QStringLiteral("txBox_1"));
        name->setText(QStringLiteral("도움창에서"));
        // The save button is found by its caption.
        for (QPushButton* b : quick->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("저장[F9]"))
                b->click();
        }
        return quick->result();
    });
    lookUp.showModal();
    EXPECT_EQ(seen, QStringList({QStringLiteral("HELP_CT"), QStringLiteral("NEW_CT")}));
    // The row saved from the quick dialog is expected under code 1001.
    EXPECT_EQ(company_.scalar("SELECT CT_NAME FROM CT WHERE CT_CODE = '1001'"), "도움창에서");
}

}  // namespace

namespace {

TEST_F(FrmMainTest, StaffItemOpensOneStaffWindowUnderTheBasicsRights)
{
    session->gWorkLevel = QStringLiteral("0");
    MainWindow main;
    main.show();
    main.runCommand("mnuBase1_3");
    // The staff window is a single child, found again by its name after the second run.
    QWidget* first = main.openChild("FRM_CTM");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), "사원 관리");
    main.runCommand("mnuBase1_3");
    EXPECT_EQ(main.openChild("FRM_CTM"), first);
    main.mdiArea()->closeAllSubWindows();
    // The menu 기초관리 goes with the first menu right.
    session->gMenuRights = QStringLiteral("0111");
    // In 0111 the first character is 0, which turns off 기초관리 with the staff item in it.
    main.refreshCommands();
    EXPECT_FALSE(main.commandAction("mnuBase")->isEnabled());
}

TEST_F(FrmMainTest, OptionsItemOpensTheOptionsWindowModallyAndItsClosingReloads)
{
    MainWindow main;
    QStringList seen;
    const QString savedSales = session->gPayTypeSales;
    // The handler changes the payment type while the dialog is open, then closes it as the close
    // box would. The main window must then reload the stored settings, undoing that change.
    MessageService::setDialogHandler([&](QWidget* w) {
        seen << w->objectName();
        EXPECT_EQ(w->parentWidget(), &main);
        session->gPayTypeSales = QStringLiteral("changed");
        qobject_cast<QDialog*>(w)->reject();  // the close box
        return static_cast<int>(QDialog::Rejected);
    });
    main.commandAction("mnuViewOptions")->trigger();
    MessageService::clearDialogHandler();
    EXPECT_EQ(seen, QStringList({"frmOptions"}));
    // Closed, the window reloaded the settings: the stored payment type is back.
    EXPECT_NE(session->gPayTypeSales, "changed");
    // Puts back the value saved before the test.
    session->gPayTypeSales = savedSales;
}

TEST_F(FrmMainTest, BasicsItemsOpenTheCodeBookTheCompanyAndTheLabels)
{
    MainWindow main;
    main.show();
    // The code book and the address labels: one child window each.
    for (const char* item : {"mnuBase3_2", "tbCT_0", "mnuBase3_2"})
        main.commandAction(QString::fromLatin1(item))->trigger();
    // Two triggers of mnuBase3_2 and one of tbCT_0 leave exactly two children, FRM_BAS and FRM_DM.
    EXPECT_NE(main.openChild("FRM_BAS"), nullptr);
    EXPECT_NE(main.openChild("FRM_DM"), nullptr);
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 2);
    main.mdiArea()->closeAllSubWindows();

    // The own company, modal; its save reloads the company values, which the status bar shows.
    session->gComCode = QStringLiteral("1000");
    QStringList seen;
    MessageService::setDialogHandler([&](QWidget* w) {
        seen << w->objectName();
        auto* com = qobject_cast<basecodes::CompanyProfileWindow*>(w);
        if (!com)
            return static_cast<int>(QDialog::Rejected);
        // Saving the company profile reloads the company values, so both the session's name and
        // the status bar label show the saved name.
        com->Txbox(0)->setText(QStringLiteral("한빛상사"));
        com->save();
        return com->result();
    });
    main.commandAction("mnuBase3_1")->trigger();
    EXPECT_EQ(seen, QStringList({"FRM_COM"}));
    EXPECT_EQ(session->gComName, QStringLiteral("한빛상사"));
    EXPECT_EQ(main.companyLabel()->text(), QStringLiteral("한빛상사"));

    // The group menus' code dialog is the quick-add pop-up.
    ASSERT_TRUE(static_cast<bool>(lookup::windowOpeners().codeDialog));
    ASSERT_TRUE(static_cast<bool>(lookup::windowOpeners().codeDialogAt));
    seen.clear();
    MessageService::setDialogHandler([&](QWidget* w) {
        if (auto* pop = qobject_cast<basecodes::QuickCodeDialog*>(w))
            seen << pop->FRMGU + pop->LaTitle()->text();
        return static_cast<int>(QDialog::Rejected);
    });
    // The request's first field becomes FRMGU and its third the title, recorded as the one string
    // B0품목 분류.
    lookup::windowOpeners().codeDialog(lookup::CodeDialogRequest{"B0", "", "품목 분류", "분류코드", "분류명칭"});
    EXPECT_EQ(seen, QStringList({"B0품목 분류"}));
    session->gComCode.clear();
}

}  // namespace

namespace {

// Lets the deletions and the queued calls that follow a close run.
void settle()
{
    // Three rounds, because a deletion or a queued call can post more. DeferredDelete is sent
    // explicitly because processEvents called outside an event loop does not run deleteLater
    // deletions.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "닫기" of a window in the main window closes its frame with it, and the main window's title no
// longer names it.
TEST_F(FrmMainTest, CloseButtonOfAWindowClosesItsFrame)
{
    const struct {
        const char* item;
        const char* caption;
    } windows[] = {{"mnuBase1_3", "사원 관리"},
                   {"mnuBase1_1", "거래처관리"},
                   {"mnuPE13_0_0", "매출명세서 ( 일반 )"},
                   {"mnuAC15", "매출정산(수금) "},
                   {"mnuPE_REP_13_0", "거래처별 매출"}};
    session->gCTCodeLen = 4;
    MainWindow main;
    main.show();
    // The main window's title before any child opens; each close must bring it back to this.
    const QString title = main.windowTitle();
    for (const auto& w : windows) {
        SCOPED_TRACE(w.item);
        main.runCommand(QString::fromLatin1(w.item));
        settle();
        QMdiSubWindow* sub = main.mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        // While a child is open, its caption is part of the main window's title.
        EXPECT_TRUE(main.windowTitle().contains(QString::fromUtf8(w.caption))) << main.windowTitle().toStdString();
        QPushButton* close = nullptr;
        // If several buttons are captioned 닫기, the last one found is the one clicked.
        for (QPushButton* b : sub->widget()->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("닫기"))
                close = b;
        ASSERT_NE(close, nullptr);
        close->click();
        settle();
        EXPECT_TRUE(main.mdiArea()->subWindowList().isEmpty());
        EXPECT_EQ(main.windowTitle(), title);
    }
}

// A key as the platform hands it over to the widget `to` that has the focus: the shortcut query to
// the widget, then the press or the release to its window, which passes it on to the widget.
void sendKey(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers mods)
{
    // The ShortcutOverride goes to the widget first, so a widget that wants the key can claim it
    // before shortcuts see it. Only presses get one.
    if (type == QEvent::KeyPress) {
        QKeyEvent query(QEvent::ShortcutOverride, key, mods);
        QApplication::sendEvent(to, &query);
    }
    QKeyEvent e(type, key, mods);
    // The press or release goes to the widget's QWindow rather than the widget, so Qt passes it on
    // to the focus widget.
    QApplication::sendEvent(to->window()->windowHandle(), &e);
}

// F10, or Alt pressed and released alone (whether or not the platform reports Alt as held with
// it), drops the first menu down wherever the focus stands in the main window; the arrows move on
// to the next menu; the same key closes the menu again. Alt with another key opens nothing.
TEST_F(FrmMainTest, F10AndALoneAltOpenTheMenusFromTheKeyboard)
{
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers pressed;
    } keys[] = {{"F10", Qt::Key_F10, Qt::NoModifier},
                {"Alt", Qt::Key_Alt, Qt::AltModifier},
                {"Alt without its modifier", Qt::Key_Alt, Qt::NoModifier}};
    session->gCTCodeLen = 4;
    MainWindow main;
    main.show();
    // The main window is made active so that its menu bar and shortcuts take keys sent from its
    // child.
    QApplication::setActiveWindow(&main);
    main.runCommand(QStringLiteral("mnuBase1_1"));
    settle();
    auto* box = main.mdiArea()->activeSubWindow()->widget()->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    // Releases carry no modifier, as a platform reports the release of Alt.
    const auto press = [](QWidget* to, int key, Qt::KeyboardModifiers mods) {
        sendKey(to, QEvent::KeyPress, key, mods);
        sendKey(to, QEvent::KeyRelease, key, Qt::NoModifier);
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        box->setFocus();
        press(box, k.key, k.pressed);
        // Whichever key is used, the first top menu becomes active and its popup is shown,
        // although the focus is in a child's box.
        EXPECT_EQ(main.menuBar()->activeAction(), main.commandAction(QStringLiteral("mnuBase")));
        ASSERT_EQ(QApplication::activePopupWidget(), main.menu(QStringLiteral("mnuBase")));
        // Right moves on to the next top menu, mnuPE23.
        press(QApplication::activePopupWidget(), Qt::Key_Right, Qt::NoModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), main.menu(QStringLiteral("mnuPE23")));
        // The same key that opened the menus closes them and leaves no menu bar action active.
        press(QApplication::activePopupWidget(), k.key, k.pressed);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(main.menuBar()->activeAction(), nullptr);
    }
    box->setFocus();
    // Alt held while X is pressed and released, then Alt released, must not open a menu.
    sendKey(box, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    press(box, Qt::Key_X, Qt::AltModifier);
    sendKey(box, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Each menu of the menu bar has an access letter of its own, and no button of the windows the
// main window holds takes one of those letters.
TEST_F(FrmMainTest, TopMenusHaveAccessLettersNoWindowTakes)
{
    MainWindow main;
    main.show();
    QSet<QKeySequence> letters;
    for (QAction* a : main.menuBar()->actions()) {
        // QKeySequence::mnemonic gives the Alt sequence of the & letter in a caption, and an empty
        // sequence when there is none.
        const QKeySequence letter = QKeySequence::mnemonic(a->text());
        EXPECT_FALSE(letter.isEmpty()) << a->text().toStdString();
        EXPECT_FALSE(letters.contains(letter)) << a->text().toStdString();
        letters.insert(letter);
    }
    // Four child windows are opened in turn, and no button in any of them may use one of the menu
    // letters.
    for (const char* item : {"mnuPE13_0_0", "mnuAC15", "mnuPE_REP_13_0", "mnuTM13_1"}) {
        main.runCommand(QString::fromLatin1(item));
        settle();
        for (QAbstractButton* b : main.mdiArea()->activeSubWindow()->widget()->findChildren<QAbstractButton*>())
            EXPECT_FALSE(letters.contains(QKeySequence::mnemonic(b->text()))) << item << " " << b->text().toStdString();
    }
}

}  // namespace
