// The trade voucher window driven as a person drives it: typing into the customer box and the
// line grid, confirming, unconfirming, editing and confirming again, and the refusals.
#include "support/TestSession.h"
#include "vouchers/ui/TradeVoucherWindow.h"
#include "vouchers/ui/ReducedVoucherWindow.h"

#include "common/VoucherGridLayout.h"
#include "data/VornDBPro.h"
#include "lookup/ui/PickListWindow.h"
#include "lookup/ui/TextSearch.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"
#include "support/GridTyping.h"
#include "support/KeyInput.h"
#include "vouchers/StatementData.h"
#include "vouchers/TradeVoucher.h"
#include "vouchers/VoucherList.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using TG = TradeGrid::Col;

namespace {

// Drives the trade voucher window through its public slots and widgets against a test company
// database. The session globals it changes are shared with every other test, so SetUp saves them
// and TearDown puts each one back.
class TradeVoucherWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object has to exist before any widget is built, and the company database
        // has to open; otherwise the rest of SetUp would fail further on with a less clear
        // message.
        EnsureTestApplication();
        ASSERT_TRUE(company.ok()) << company.error().toStdString();
        // Each test starts with an empty record of shown message boxes and with every box answered
        // by its default button, so that a confirm question or an error box never blocks the run.
        hv::MessageService::clearShown();
        hv::MessageService::setResponder(hv::answerDefault);
        // The positions in saved and savedInts are the only link to TearDown, which reads them
        // back by index; a new global has to be added at the same position in both places.
        saved = {session->gUserCode,     session->gUserName,        session->gComCode,   session->gComName,    session->gVATRate,
                 session->gPayTypeSales, session->gCreditLimitMode, session->gWorkLevel, session->gLineMemoUse};
        savedInts = {session->gCTCodeLen, session->gGridRows, session->gStockShortMsg, session->gGridMinusKey, session->gGridFocusNext};
        // The user code "ADM" and the fixed clock below make up the voucher number: date
        // 2026-03-02, kind "13", sequence 0001 and user ADM give "20260302-13-0001-ADM" on screen
        // and "20260302130001ADM" as the stored id.
        session->gUserCode = QStringLiteral("ADM");
        session->gUserName = QStringLiteral("관리자");
        session->gComCode = QStringLiteral("1000");
        // The company name is read from the company's own CT row, so the depot cell of a new line,
        // which defaults to code 1000, shows the same name the database holds.
        session->gComName = company.scalar(QStringLiteral("SELECT CT_NAME FROM CT WHERE CT_CODE = '1000'"));
        session->gCTCodeLen = 4;
        session->gGridRows = 20;
        // With a VAT rate of 10, a net line of 6,000 gets 600 VAT. The credit-limit mode and the
        // work level set here are overridden by the tests that check refusals.
        session->gVATRate = QStringLiteral("10");
        session->gPayTypeSales = QStringLiteral("0");
        session->gCreditLimitMode = QStringLiteral("미표기");
        session->gWorkLevel = QStringLiteral("0");
        session->gStockShortMsg = 0;
        session->gGridMinusKey = 45;
        session->gGridFocusNext = 0;
        // Fixing the clock keeps the voucher date, and so every expected id and every balance at
        // the voucher date, the same on every run.
        session->clockFixedAt = QDateTime(QDate(2026, 3, 2), QTime(10, 0));

        // C001 and C002 are customers that the customer box can find by the start of their names.
        // D001 is the depot the depot test types in. All three start with a credit limit of 0.
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CK, CT_PHONE, CT_DANCK, CT_DANLE, CT_CL) VALUES "
            "('C001', '가나상사', 'A002', '1', '02-111-2222', '1', '0', 0), "
            "('C002', '가람유통', 'A002', '1', '031-555-0101', '1', '0', 0), "
            "('D001', '제2창고', 'A001', '1', NULL, '1', '0', 0)")));
        // P001 (apple, 1,500) and P002 (pear, 1,100) have different PR_TAX values, and the
        // expected lines depend on that: the apple's price is net and gets VAT added, while the
        // pear's 1,100 splits into 1,000 plus 100 VAT.
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_CK, PR_OP1) VALUES "
            "('P001', '사과', '10kg', 'BOX', '0', '1', 1500), ('P002', '배', '5kg', 'BOX', '2', '1', 1100)")));
    }

    void TearDown() override
    {
        // The responder and the dialog handler are global hooks. Clearing them here keeps a test
        // that replaced them from affecting the next test.
        hv::MessageService::clearResponder();
        hv::MessageService::clearDialogHandler();
        session->gUserCode = saved[0];
        session->gUserName = saved[1];
        session->gComCode = saved[2];
        session->gComName = saved[3];
        session->gVATRate = saved[4];
        session->gPayTypeSales = saved[5];
        session->gCreditLimitMode = saved[6];
        session->gWorkLevel = saved[7];
        session->gLineMemoUse = saved[8];
        session->gCTCodeLen = savedInts[0];
        session->gGridRows = savedInts[1];
        session->gStockShortMsg = savedInts[2];
        session->gGridMinusKey = savedInts[3];
        session->gGridFocusNext = savedInts[4];
    }

    // A new voucher of the kind, shown and activated.
    void open(vouchers::TradeVoucherWindow& w, const QString& kind, const QString& variant)
    {
        // The kind and variant must be set before show(), because activation builds the new
        // voucher, its number and its caption from them.
        w.rPEGU = kind;
        w.rPEJR = variant;
        w.setWindowTitle(vouchers::VoucherWindowCaption(kind, variant));
        w.show();
        // Processing events lets any handling queued by show() run. If the status label is still
        // empty afterwards, activation is run by hand so the window reaches the same starting
        // state either way.
        QApplication::processEvents();
        if (w.LBL_STATUS()->text().isEmpty())
            w.firstActivation();
    }

    // Types into the customer box and presses Enter.
    static void typeCustomer(vouchers::TradeVoucherWindow& w, const QString& text)
    {
        // The box is cleared first so the typed text replaces a customer found earlier instead of
        // being appended to it.
        w.txBox(1)->clear();
        typeText(w.txBox(1), text);
        // Enter starts the customer look-up. When it finds one match, the box shows the full name
        // and carries the customer code as its tag, as enterTwoLines checks.
        pressKey(w.txBox(1), Qt::Key_Return);
    }

    static QLineEdit* editor(vouchers::TradeVoucherWindow& w) { return openCellEditor(w.FLEX()); }

    // Opens the cell editor of (row, col), types the text and presses Enter.
    static void typeCell(vouchers::TradeVoucherWindow& w, int row, int col, const QString& text)
    {
        // Goes through the real cell editor, so the grid's key filtering and its checks on leaving
        // the cell run as they would for a person typing.
        typeIntoCell(w.FLEX(), row, col, text);
    }

    // The two lines of the sale: 3 apples at 2,000 and one pear (VAT included, 1,100).
    void enterTwoLines(vouchers::TradeVoucherWindow& w)
    {
        // "가나" matches only C001 among the inserted customers, so the look-up fills the box
        // without a pick list.
        typeCustomer(w, QStringLiteral("가나"));
        ASSERT_EQ(w.txBox(1)->text(), QStringLiteral("가나상사"));
        ASSERT_EQ(lookup::BoxTag(w.txBox(1)), QStringLiteral("C001"));
        typeCell(w, 1, TG::Name, QStringLiteral("사과"));
        // Finding the product by name fills its code with a leading mark, its list price 1,500,
        // and moves the cursor on to the quantity column.
        ASSERT_EQ(w.grid().text(1, TG::Code), QStringLiteral("-P001"));
        EXPECT_EQ(w.grid().text(1, TG::Price), QStringLiteral("1,500"));
        EXPECT_EQ(w.grid().col(), TG::Qty);
        typeCell(w, 1, TG::Qty, QStringLiteral("3"));
        // 3 × 1,500 = 4,500 as soon as the quantity is committed. Typing 2,000 into the price then
        // gives 3 × 2,000 = 6,000, 10% VAT of 600 and a line total of 6,600.
        EXPECT_EQ(w.grid().text(1, TG::Amt), QStringLiteral("4,500"));
        typeCell(w, 1, TG::Price, QStringLiteral("2000"));
        // The new price is only worked into the line once the cursor leaves the price cell, so the
        // current cell is moved to row 2 before the amounts are checked.
        w.grid().setCurrent(2, TG::Name);  // leaving the price computes the line
        EXPECT_EQ(w.grid().text(1, TG::Amt), QStringLiteral("6,000"));
        EXPECT_EQ(w.grid().text(1, TG::Vat), QStringLiteral("600"));
        EXPECT_EQ(w.grid().text(1, TG::Total), QStringLiteral("6,600"));
        typeCell(w, 2, TG::Name, QStringLiteral("배"));
        // The pear's code carries a different leading mark from the apple's. Its 1,100 price is
        // read as VAT-included, which gives a net amount of 1,000 and VAT of 100.
        ASSERT_EQ(w.grid().text(2, TG::Code), QStringLiteral("@P002"));
        EXPECT_EQ(w.grid().text(2, TG::Amt), QStringLiteral("1,000"));
        EXPECT_EQ(w.grid().text(2, TG::Vat), QStringLiteral("100"));
        // The panels sum the lines: net 6,000 + 1,000 = 7,000, VAT 600 + 100 = 700 and total
        // 7,700. The window formats each panel value with a trailing space.
        EXPECT_EQ(w.PanAmt(1)->text(), QStringLiteral("7,000 "));
        EXPECT_EQ(w.PanAmt(2)->text(), QStringLiteral("700 "));
        EXPECT_EQ(w.LaTotalAmt()->text(), QStringLiteral("7,700 "));
    }

    // Counts the rows of any table keyed by PE_ID that belong to one voucher. The table name is
    // joined into the SQL and the id is passed as a bound parameter.
    QString count(const QString& table, const QString& id)
    {
        return company.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE PE_ID = ?"), {id});
    }

    TestCompany company;
    std::vector<QString> saved;
    std::vector<int> savedInts;
};

TEST_F(TradeVoucherWindowTest, EntersConfirmsUnconfirmsEditsAndConfirmsAgain)
{
    // A full cycle on one voucher: confirm writes the header, the lines, two IV rows and one AC
    // row; unconfirm removes the IV and AC rows; after one quantity is changed, confirming again
    // reuses the same id.
    vouchers::TradeVoucherWindow w;
    open(w, QStringLiteral("13"), QStringLiteral("J"));
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("편집"));
    EXPECT_EQ(w.txBox(0)->text(), QStringLiteral("20260302-13-0001-ADM"));
    enterTwoLines(w);

    w.confirmVoucher();
    const QString id = QStringLiteral("20260302130001ADM");
    // If the confirm fails, the message label is printed alongside the assertion so the reason
    // appears in the test output.
    ASSERT_EQ(w.kPEID, id) << w.LBL_MSG()->text().toStdString();
    EXPECT_EQ(w.LBL_MSG()->text(), QStringLiteral("저장이 완료되었습니다."));
    // After a successful save a timer of 5,000 ms is running, and the status label switches to
    // "확정".
    EXPECT_TRUE(w.Timer1()->isActive());
    EXPECT_EQ(w.Timer1()->interval(), 5000);
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("확정"));
    // The header holds the confirm flag 1, net 7,000, VAT 700, total 7,700, and an EC of 7,700
    // because the payment type stays cash. The customer stored is the code found by the look-up.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_CK || '|' || PE_AMT || '|' || PE_TAX || '|' || PE_TOT || '|' || "
                                            "PE_EC || '|' || PE_CTCODE FROM PE WHERE PE_ID = ?"),
                             {id}),
              QStringLiteral("1|7000.0|700.0|7700.0|7700.0|C001"));
    EXPECT_EQ(count(QStringLiteral("PS"), id), QStringLiteral("2"));
    // Both lines are stored in the order they were entered. The depot code on each is the company
    // code 1000, because no depot was typed.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT GROUP_CONCAT(PR_CODE || ':' || PS_SQTY || ':' || PS_UP || ':' || "
                                            "PS_AMT || ':' || PS_TAX || ':' || PS_HCTCODE, ' ') FROM "
                                            "(SELECT * FROM PS WHERE PE_ID = ? ORDER BY PS_NO)"),
                             {id}),
              QStringLiteral("P001:3.0:2000.0:6000.0:600.0:1000 P002:1.0:1100.0:1000.0:100.0:1000"));
    EXPECT_EQ(count(QStringLiteral("IV"), id), QStringLiteral("2"));
    // Confirming writes exactly one AC row linked to the voucher, for the full 7,700 total.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) || ':' || SUM(AC_AMT) FROM AC WHERE AC_LINK = ?"), {id}),
              QStringLiteral("1:7700.0"));

    // A confirmed voucher's lines are not edited.
    EXPECT_FALSE(w.FLEX()->colEditable(TG::Qty));
    EXPECT_FALSE(w.FLEX()->colEditable(TG::Name));

    // Unconfirming clears the confirm flag, deletes the two IV rows and the AC row, and opens the
    // grid for editing again, while the header and the lines stay stored.
    w.unconfirmVoucher();
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("편집"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_CK FROM PE WHERE PE_ID = ?"), {id}), QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("IV"), id), QStringLiteral("0"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM AC WHERE AC_LINK = ?"), {id}), QStringLiteral("0"));
    EXPECT_TRUE(w.FLEX()->colEditable(TG::Qty));

    // The quantity goes from 3 to 5: 5 × 2,000 = 10,000. Moving the cursor to row 3 makes the line
    // compute.
    typeCell(w, 1, TG::Qty, QStringLiteral("5"));
    w.grid().setCurrent(3, TG::Name);
    EXPECT_EQ(w.grid().text(1, TG::Amt), QStringLiteral("10,000"));
    // The new total is 10,000 + 1,000 VAT on the apples, plus the pear's 1,100, which gives
    // 12,100. It is stored under the same id, and the AC sum follows it.
    w.confirmVoucher();
    EXPECT_EQ(w.kPEID, id);
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("확정"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_CK || '|' || PE_TOT || '|' || PE_EC FROM PE WHERE PE_ID = ?"), {id}),
              QStringLiteral("1|12100.0|12100.0"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PS_SQTY FROM PS WHERE PE_ID = ? AND PS_NO = 1"), {id}),
              QStringLiteral("5"));
    EXPECT_EQ(count(QStringLiteral("IV"), id), QStringLiteral("2"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT SUM(AC_AMT) FROM AC WHERE AC_LINK = ?"), {id}),
              QStringLiteral("12100"));
}

TEST_F(TradeVoucherWindowTest, CreditLimitRefusesTheConfirm)
{
    // A limit of 5,000 on C001 against a credit sale of 7,700 is 2,700 over, and the limit box is
    // expected to name that figure.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE CT SET CT_CL = 5000 WHERE CT_CODE = 'C001'")));
    session->gCreditLimitMode = QStringLiteral("표기-미처리");
    vouchers::TradeVoucherWindow w;
    open(w, QStringLiteral("13"), QStringLiteral("J"));
    // Index 1 of the payment combo is the credit type. The limit is only checked on this test's
    // credit sale; the cash sale in the second window shows no limit box.
    w.Combo1()->setCurrentIndex(1);  // credit
    enterTwoLines(w);
    hv::MessageService::clearShown();
    w.confirmVoucher();
    ASSERT_FALSE(hv::MessageService::shown().empty());
    EXPECT_EQ(hv::MessageService::shown().front().title, QStringLiteral("여신한도 초과"));
    EXPECT_TRUE(hv::MessageService::shown().front().text.contains(QStringLiteral("2,700")));
    // In the "표기-미처리" mode the confirm stops at the limit box: no id is assigned, and PE stays
    // empty because nothing is written.
    EXPECT_TRUE(w.kPEID.isEmpty());
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM PE")), QStringLiteral("0"));

    // With "표기-처리" the box is shown and the question follows; Enter there answers 아니오, so two
    // Enters leave the sale unconfirmed, and 예 confirms it.
    session->gCreditLimitMode = QStringLiteral("표기-처리");
    hv::MessageService::clearShown();
    w.confirmVoucher();
    const auto& shown = hv::MessageService::shown();
    // Two boxes are expected in this order: the limit box, then a Yes/No question whose default is
    // No. answerDefault therefore answers No, and the voucher stays unsaved.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, QStringLiteral("여신한도 초과"));
    EXPECT_EQ(shown[1].buttons, hv::MsgButtons::YesNo);
    EXPECT_EQ(shown[1].defaultButton, hv::MsgAnswer::No);
    EXPECT_TRUE(w.kPEID.isEmpty());
    // This responder answers Yes to any Yes/No question and OK to any other box, so the confirm
    // goes past the limit and stores the voucher.
    hv::MessageService::setResponder([](const hv::MessageRecord& rec) {
        return rec.buttons == hv::MsgButtons::YesNo ? hv::MsgAnswer::Yes : hv::MsgAnswer::Ok;
    });
    w.confirmVoucher();
    EXPECT_FALSE(w.kPEID.isEmpty());

    // Within the limit the question keeps 예 as its default.
    vouchers::TradeVoucherWindow within;
    open(within, QStringLiteral("13"), QStringLiteral("J"));
    enterTwoLines(within);
    hv::MessageService::clearShown();
    hv::MessageService::setResponder(hv::answerDefault);
    within.confirmVoucher();
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown()[0].defaultButton, hv::MsgAnswer::Yes);
    EXPECT_FALSE(within.kPEID.isEmpty());
}

TEST_F(TradeVoucherWindowTest, AFailedSaveShowsTheReasonAndKeepsWhatWasTyped)
{
    // The trigger makes every PS insert fail with a known message. The save goes through a path
    // where both the error text and the state of the screen can be checked.
    ASSERT_TRUE(company.exec(
        QStringLiteral("CREATE TRIGGER PS_REFUSED BEFORE INSERT ON PS BEGIN SELECT RAISE(ABORT, 'disk is full'); END")));
    vouchers::TradeVoucherWindow w;
    open(w, QStringLiteral("13"), QStringLiteral("J"));
    enterTwoLines(w);
    // A memo typed in box 3 is checked after the failure to show that header fields survive it,
    // not only the grid.
    typeText(w.txBox(3), QStringLiteral("오전 배송"));
    hv::MessageService::clearShown();
    w.saveEditing();
    // The message label starts with a fixed failure prefix and then carries the database's own
    // message.
    EXPECT_TRUE(w.LBL_MSG()->text().startsWith(QStringLiteral("저장이 실패하였습니다.\r MSG: ")));
    EXPECT_TRUE(w.LBL_MSG()->text().contains(QStringLiteral("disk is full"))) << w.LBL_MSG()->text().toStdString();
    ASSERT_FALSE(hv::MessageService::shown().empty());
    EXPECT_EQ(hv::MessageService::shown().back().title, QStringLiteral("오류"));
    EXPECT_TRUE(w.kPEID.isEmpty());
    // PE is empty as well as PS, so the header is not left behind when a line insert fails.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM PE")), QStringLiteral("0"));
    EXPECT_EQ(w.txBox(1)->text(), QStringLiteral("가나상사"));
    EXPECT_EQ(w.txBox(3)->text(), QStringLiteral("오전 배송"));
    EXPECT_EQ(w.grid().text(1, TG::Qty), QStringLiteral("3"));
    EXPECT_EQ(w.grid().text(2, TG::Name), QStringLiteral("배"));
    EXPECT_EQ(w.LaTotalAmt()->text(), QStringLiteral("7,700 "));

    // Once the fault is gone the same screen saves.
    ASSERT_TRUE(company.exec(QStringLiteral("DROP TRIGGER PS_REFUSED")));
    w.saveEditing();
    // The retry gets sequence 0001 again, so the failed attempt did not use up a voucher number.
    EXPECT_EQ(w.kPEID, QStringLiteral("20260302130001ADM"));
    EXPECT_EQ(w.LBL_MSG()->text(), QStringLiteral("저장이 완료되었습니다."));
}

TEST_F(TradeVoucherWindowTest, NumberCellsReadWhatTheyShowOrRefuse)
{
    vouchers::TradeVoucherWindow w;
    open(w, QStringLiteral("13"), QStringLiteral("J"));
    typeCustomer(w, QStringLiteral("가나"));
    typeCell(w, 1, TG::Name, QStringLiteral("사과"));
    // Writing through the model skips the cell editor and its key filter, so this section tests
    // how the grid reads text that a person could not have typed.
    QAbstractItemModel* m = w.FLEX()->model();
    // A grouped number such as "1,250" is accepted as it stands, and committing the quantity moves
    // the cursor to the price column.
    m->setData(m->index(1, TG::Qty), QStringLiteral("1,250"));
    QApplication::processEvents();
    EXPECT_EQ(w.grid().text(1, TG::Qty), QStringLiteral("1,250"));
    EXPECT_EQ(w.grid().col(), TG::Price);
    hv::MessageService::clearShown();
    // Text that is not a number raises exactly one box titled "입력오류", and the cell keeps the 1,500
    // it showed before.
    m->setData(m->index(1, TG::Price), QStringLiteral("abc"));
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown().front().title, QStringLiteral("입력오류"));
    EXPECT_EQ(w.grid().text(1, TG::Price), QStringLiteral("1,500")) << "the price shown before stays";
    // An empty string is read as 0, not refused.
    m->setData(m->index(1, TG::Price), QString());
    EXPECT_EQ(w.grid().text(1, TG::Price), QStringLiteral("0"));
    // Typed letters never reach a number cell.
    typeCell(w, 1, TG::Qty, QStringLiteral("2a,b"));
    EXPECT_EQ(w.grid().text(1, TG::Qty), QStringLiteral("2"));
    // A quantity beyond its range becomes 1 after the box.
    hv::MessageService::clearShown();
    // A quantity of 100,000,000 is outside the accepted range. The window shows a "범위초과" box and
    // puts 1 in the cell.
    typeCell(w, 1, TG::Qty, QStringLiteral("100000000"));
    EXPECT_EQ(w.grid().text(1, TG::Qty), QStringLiteral("1"));
    ASSERT_FALSE(hv::MessageService::shown().empty());
    EXPECT_EQ(hv::MessageService::shown().front().title, QStringLiteral("범위초과"));
}

TEST_F(TradeVoucherWindowTest, AReturnBooksAReturnWhateverSignIsTyped)
{
    vouchers::TradeVoucherWindow w;
    // Variant "R" is a return. The list price is shown negative, and the sign of the price is
    // forced whatever is typed: -2 becomes a quantity of 2, and a price of 1500 becomes -1,500.
    open(w, QStringLiteral("13"), QStringLiteral("R"));
    typeCustomer(w, QStringLiteral("가나"));
    typeCell(w, 1, TG::Name, QStringLiteral("사과"));
    EXPECT_EQ(w.grid().text(1, TG::Price), QStringLiteral("-1,500"));
    typeCell(w, 1, TG::Qty, QStringLiteral("-2"));
    EXPECT_EQ(w.grid().text(1, TG::Qty), QStringLiteral("2"));
    typeCell(w, 1, TG::Price, QStringLiteral("1500"));
    EXPECT_EQ(w.grid().text(1, TG::Price), QStringLiteral("-1,500"));
    // Leaving by the arrow key runs the same checks and computes the line.
    w.grid().setCurrent(1, TG::Qty);
    w.FLEX()->setFocus();
    // The editor is opened directly, without typeCell's Enter, so the commit here comes from the
    // Down arrow.
    w.FLEX()->edit(w.FLEX()->model()->index(1, TG::Qty));
    QLineEdit* e = editor(w);
    ASSERT_NE(e, nullptr);
    e->clear();
    typeText(e, QStringLiteral("-3"));
    pressKey(e, Qt::Key_Down);
    QApplication::processEvents();
    // The typed -3 is stored as 3. The line is 3 × -1,500 = -4,500, with VAT of -450.
    EXPECT_EQ(w.grid().text(1, TG::Qty), QStringLiteral("3"));
    EXPECT_EQ(w.grid().text(1, TG::Amt), QStringLiteral("-4,500"));
    EXPECT_EQ(w.grid().text(1, TG::Vat), QStringLiteral("-450"));
    w.confirmVoucher();
    ASSERT_FALSE(w.kPEID.isEmpty());
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PS_SQTY || ':' || PS_UP || ':' || PS_AMT FROM PS WHERE PE_ID = ?"),
                             {w.kPEID}),
              QStringLiteral("3.0:-1500.0:-4500.0"));
    // The stored total is -4,500 + -450 = -4,950. The quantity stays positive and the negative
    // sign is carried by the price and the amounts.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_TOT FROM PE WHERE PE_ID = ?"), {w.kPEID}),
              QStringLiteral("-4950"));
}

TEST_F(TradeVoucherWindowTest, UnknownDepotIsRefusedAndAClearedLineCountsForNothing)
{
    vouchers::TradeVoucherWindow w;
    open(w, QStringLiteral("13"), QStringLiteral("J"));
    enterTwoLines(w);
    hv::MessageService::clearShown();
    // A depot text whose code does not exist raises a "하치장" box. The cell still decodes to the
    // default depot code 1000.
    typeCell(w, 1, TG::Depot, QStringLiteral("없는창고 X999"));
    ASSERT_FALSE(hv::MessageService::shown().empty());
    EXPECT_EQ(hv::MessageService::shown().front().title, QStringLiteral("하치장"));
    EXPECT_EQ(vouchers::DepotOfCell(w.grid().text(1, TG::Depot)).code, QStringLiteral("1000"));
    // Typing just the code is enough; the cell is redrawn as the depot name followed by its code.
    typeCell(w, 1, TG::Depot, QStringLiteral("D001"));
    EXPECT_EQ(w.grid().text(1, TG::Depot), QStringLiteral("제2창고 D001"));

    // Delete on the product name clears the line; the totals and the saved header follow.
    w.grid().setCurrent(2, TG::Name);
    w.FLEX()->setFocus();
    // Delete pressed on the name column of row 2 clears the pear line. The total drops from 7,700
    // to the apple line's 6,600.
    pressKey(w.FLEX(), Qt::Key_Delete);
    EXPECT_EQ(w.LaTotalAmt()->text(), QStringLiteral("6,600 "));
    w.saveEditing();
    ASSERT_FALSE(w.kPEID.isEmpty());
    // The saved total is 6,600, and the single-value query on PS shows that the stored line keeps
    // the depot D001 typed above.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_TOT FROM PE WHERE PE_ID = ?"), {w.kPEID}),
              QStringLiteral("6600"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PS_HCTCODE || ':' || PS_HCTNAME FROM PS WHERE PE_ID = ?"), {w.kPEID}),
              QStringLiteral("D001:제2창고"));
}

}  // namespace

namespace {

// An order document of `kind` (an estimate "11", a sales order "12") stored as the order window
// stores it: 4 apples at 1,500 (6,000 and VAT 600), the whole total as its cash part whatever
// its payment type, and a discount of 500.
PE_HEAD_ARR storeOrder(const QString& kind, const QString& payType)
{
    // The id follows the voucher-number pattern, with the date 2026-03-01 and the kind placed
    // before "0001ADM". Because the date is one day earlier, it cannot clash with the new
    // voucher's 20260302 id.
    PE_HEAD_ARR order;
    order[PeHead::PE_ID] = QStringLiteral("20260301") + kind + QStringLiteral("0001ADM");
    order[PeHead::PE_GU] = kind;
    order[PeHead::PE_JR] = QStringLiteral("J");
    order[PeHead::PE_CK] = QStringLiteral("0");
    order[PeHead::PE_PDATE] = QStringLiteral("2026-03-01");
    order[PeHead::PE_SDATE] = QStringLiteral("2026-03-01");
    order[PeHead::PE_CTCODE] = QStringLiteral("C001");
    order[PeHead::PE_CTNAME] = QStringLiteral("가나상사");
    order[PeHead::PE_CTMAN] = QStringLiteral("김담당");
    order[PeHead::PE_PAYGU] = payType;
    order[PeHead::PE_NO] = QStringLiteral("1");
    order[PeHead::PE_AMT] = QStringLiteral("6000");
    order[PeHead::PE_TAX] = QStringLiteral("600");
    order[PeHead::PE_TOT] = QStringLiteral("6600");
    order[PeHead::PE_MISU] = QStringLiteral("0");
    order[PeHead::PE_EC] = QStringLiteral("6600");
    // The discount of 500 is set so the pull test can show that the new voucher starts with a
    // discount of 0 instead of copying it.
    order[PeHead::PE_DC] = QStringLiteral("500");
    PS_LINE_ARR lines(1);
    PS_LINE& L = lines[1];
    L[PsLine::IV_ID] = order[PeHead::PE_ID] + QStringLiteral("1");
    L[PsLine::PE_ID] = order[PeHead::PE_ID];
    L[PsLine::PS_NO] = QStringLiteral("1");
    L[PsLine::PS_taxgu] = QStringLiteral("-");
    L[PsLine::PR_CODE] = QStringLiteral("P001");
    L[PsLine::PR_NAME] = QStringLiteral("사과");
    L[PsLine::PS_SQTY] = QStringLiteral("4");
    // PS_EQTY starts at 0 on the order line. After a pulled voucher is confirmed, it is expected
    // to show the full quantity of 4.
    L[PsLine::PS_EQTY] = QStringLiteral("0");
    L[PsLine::PS_UP] = QStringLiteral("1500");
    L[PsLine::PS_AMT] = QStringLiteral("6000");
    L[PsLine::PS_TAX] = QStringLiteral("600");
    L[PsLine::PS_HCTCODE] = QStringLiteral("1000");
    L[PsLine::PS_HCTNAME] = session->gComName;
    mPM_TERM_ARR terms;
    terms[MpmTerm::PE_ID] = order[PeHead::PE_ID];
    // The order is written through the same database object the app uses, into the mPE and mPS
    // tables that the pull tests query. A failed write is reported with its description.
    session->gDBPro->mPE_INS(order, terms, lines);
    // This uses EXPECT rather than ASSERT because the helper returns a value. Each caller checks
    // HasFailure straight after the call instead.
    EXPECT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    return order;
}

TEST_F(TradeVoucherWindowTest, PullsAnOrderIntoANewVoucher)
{
    const PE_HEAD_ARR order = storeOrder(QStringLiteral("12"), QStringLiteral("0"));
    ASSERT_FALSE(HasFailure());

    vouchers::TradeVoucherWindow w;
    open(w, QStringLiteral("13"), QStringLiteral("J"));
    // The finder is replaced for this one F2 press. It checks that the window asks for kind "L13"
    // and answers with the stored order's id.
    lookup::windowOpeners().finder = [&](const lookup::DocumentFinderRequest& req, QWidget*) {
        EXPECT_EQ(req.kind, QStringLiteral("L13"));
        return lookup::DocumentFinderPick{order[PeHead::PE_ID], false};
    };
    pressKey(w.txBox(1), Qt::Key_F2);
    // Resetting all window openers straight after the key press keeps this finder from answering
    // any later look-up.
    lookup::windowOpeners() = {};
    EXPECT_EQ(w.txBox(1)->text(), QStringLiteral("가나상사"));
    EXPECT_EQ(w.txBox(2)->text(), QStringLiteral("김담당"));
    EXPECT_EQ(w.grid().text(1, TG::Name), QStringLiteral("사과"));
    // The new voucher links back to the order through PE_LINK, and its discount is 0 rather than
    // the order's 500.
    EXPECT_EQ(w.headArr()[PeHead::PE_LINK], order[PeHead::PE_ID]);
    EXPECT_EQ(w.headArr()[PeHead::PE_DC], QStringLiteral("0"));
    // The totals are refreshed before the confirm so that the header stores the amounts of the
    // pulled line.
    w.PE_SHOW_TOTALS();
    w.confirmVoucher();
    ASSERT_EQ(w.kPEID, QStringLiteral("20260302130001ADM")) << w.LBL_MSG()->text().toStdString();
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_LINK FROM PE WHERE PE_ID = ?"), {w.kPEID}), order[PeHead::PE_ID]);
    // Confirming a voucher pulled from an order sets the order's PE_CK to 2 and records all 4 of
    // its units as delivered in PS_EQTY.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_CK FROM mPE WHERE PE_ID = ?"), {order[PeHead::PE_ID]}),
              QStringLiteral("2"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PS_EQTY FROM mPS WHERE PE_ID = ?"), {order[PeHead::PE_ID]}),
              QStringLiteral("4"));

    // A stored voucher pulls nothing.
    hv::MessageService::clearShown();
    // Once the voucher is stored, F2 in the customer box raises a "처리오류" box and does not pull
    // anything.
    pressKey(w.txBox(1), Qt::Key_F2);
    ASSERT_FALSE(hv::MessageService::shown().empty());
    EXPECT_EQ(hv::MessageService::shown().front().title, QStringLiteral("처리오류"));
}

// "명세서" and "계산서" of a confirmed voucher: the statement goes to the printer of the layout,
// or says that it is not ready; the tax-invoice window gets the stored values.
TEST_F(TradeVoucherWindowTest, StatementAndTaxInvoiceButtonsHandOverOrSayTheyCannot)
{
    vouchers::TradeVoucherWindow w;
    open(w, QStringLiteral("13"), QStringLiteral("J"));
    enterTwoLines(w);
    w.confirmVoucher();
    ASSERT_EQ(w.LBL_STATUS()->text(), QStringLiteral("확정"));
    // Buttons 5 and 6, the statement and the tax invoice, are enabled once the voucher is
    // confirmed.
    EXPECT_TRUE(w.Command1(5)->isEnabled());
    EXPECT_TRUE(w.Command1(6)->isEnabled());

    hv::MessageService::clearShown();
    // With no printer registered under "Print_PE_Default", the statement shows exactly one box
    // saying the layout's printing is not ready.
    w.printStatement();
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown().front().text,
              QStringLiteral("거래명세서 기본양식 의 인쇄기능이 아직 준비되지 않았습니다."));
    std::vector<vouchers::StatementPrintJob> printed;
    // The registered printer collects each job and reports success. Passing an empty function
    // afterwards unregisters it, so the other tests see no printer.
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_Default"), [&](const vouchers::StatementPrintJob& j) {
        printed.push_back(j);
        return true;
    });
    hv::MessageService::clearShown();
    w.printStatement();
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_Default"), {});
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back().numberText, QStringLiteral("[ 20260302-13-0001-ADM ]"));
    // The job carries the voucher number in brackets and rows whose upper bound is 2, one for each
    // line. No box appears when the print succeeds.
    EXPECT_EQ(printed.back().rows.upperBound(), 2);
    EXPECT_TRUE(hv::MessageService::shown().empty());

    std::vector<lookup::TaxInvoiceRequest> opened;
    lookup::windowOpeners().taxInvoiceWindow = [&](QWidget*, const lookup::TaxInvoiceRequest& r) { opened.push_back(r); };
    // Every question on the way to the tax invoice is answered No. The expected item rows come
    // from the stored lines.
    hv::MessageService::setResponder([](const hv::MessageRecord&) { return hv::MsgAnswer::No; });
    w.handToTaxInvoice();
    lookup::windowOpeners() = {};
    hv::MessageService::setResponder(hv::answerDefault);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].salesWindow);
    EXPECT_EQ(opened[0].CTCODE, QStringLiteral("C001"));
    // The request carries the amounts as the panels format them, with a trailing space. The item
    // rows and line keys are handed over through session globals, not through the request.
    EXPECT_EQ(opened[0].TMAMT, QStringLiteral("7,000 "));
    EXPECT_EQ(opened[0].TMTAX, QStringLiteral("700 "));
    EXPECT_EQ(session->gTMItemRows[0][0], QStringLiteral("사과"));  // No: the item rows of the stored lines
    EXPECT_EQ(session->gTMLineKeys.size(), 3);
}

// The quick product dialog and the price history are the window openers the app fills: the
// dialog gets the typed text and its saved name goes into the line; the picked price keeps the
// variant's sign; unset, the keys change nothing.
TEST_F(TradeVoucherWindowTest, NewProductAndPriceHistoryGoThroughTheWindowOpeners)
{
    // The new-product lock setting is saved here and restored at the end of this test, because
    // TearDown does not cover it.
    const QString savedLock = session->gPRNewLock;
    session->gPRNewLock = QStringLiteral("YES");
    vouchers::TradeVoucherWindow w;
    open(w, QStringLiteral("13"), QStringLiteral("J"));
    typeCustomer(w, QStringLiteral("가나"));

    QString preset;
    lookup::windowOpeners().productDialog = [&](QWidget*, const QString& name) {
        preset = name;
        return QStringLiteral("귤 10kg");
    };
    // "귤" matches no product, so PR_LINE_FIND returns false. The dialog still gets the typed text,
    // and the name it returns is put into the line.
    EXPECT_FALSE(w.PR_LINE_FIND(1, QStringLiteral("귤")));
    EXPECT_EQ(preset, QStringLiteral("귤"));
    EXPECT_EQ(w.grid().text(1, TG::Name), QStringLiteral("귤 10kg"));
    lookup::windowOpeners() = {};
    // Without a product dialog registered, the same search returns false and leaves the name cell
    // empty.
    EXPECT_FALSE(w.PR_LINE_FIND(1, QStringLiteral("귤")));  // no dialog: nothing saved
    EXPECT_EQ(w.grid().text(1, TG::Name), QString());

    ASSERT_TRUE(w.PR_LINE_FIND(1, QStringLiteral("사과")));
    w.grid().setCurrent(1, TG::Price);
    w.FLEX()->setFocus();
    // F1 on the price with no price-history opener leaves the list price of 1,500 unchanged.
    pressKey(w.FLEX(), Qt::Key_F1);  // no price history: the price stays
    EXPECT_EQ(w.grid().text(1, TG::Price), QStringLiteral("1,500"));
    QString asked;
    lookup::windowOpeners().priceHistory = [&](QWidget*, const QString& ct, const QString& pr, const QString& kind) {
        asked = ct + QLatin1Char('/') + pr + QLatin1Char('/') + kind;
        return QStringLiteral("1800");
    };
    w.grid().setCurrent(1, TG::Price);
    pressKey(w.FLEX(), Qt::Key_F1);
    lookup::windowOpeners() = {};
    // The opener gets the customer code, the product code as the cell shows it with its leading
    // mark, and the voucher kind. The "1800" it returns is shown as 1,800.
    EXPECT_EQ(asked, QStringLiteral("C001/-P001/13"));
    EXPECT_EQ(w.grid().text(1, TG::Price), QStringLiteral("1,800"));
    session->gPRNewLock = savedLock;
}

// A voucher pulled from an estimate shows in "입 금 액", before the save, the cash part the save
// stores (none on a credit sale, though the estimate stores its whole total as cash), and each
// line's memo names the quantity still open in brackets.
TEST_F(TradeVoucherWindowTest, APulledEstimateShowsWhatTheSaveStores)
{
    // This memo setting makes each pulled line's memo show the quantity still open, here
    // "(Qty:4)".
    session->gLineMemoUse = QStringLiteral("수주잔량");
    const PE_HEAD_ARR estimate = storeOrder(QStringLiteral("11"), QStringLiteral("1"));
    ASSERT_FALSE(HasFailure());
    const struct {
        const char* payment;
        const char* payType;
        const char* received;
    } cases[] = {{"credit", "1", "0 "}, {"cash", "0", "6,600 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payment);
        // Each case resets the estimate to unconfirmed with nothing delivered, and sets its
        // payment type, so the second pull is not affected by the first save.
        ASSERT_TRUE(company.exec(QStringLiteral("UPDATE mPE SET PE_PAYGU = ?, PE_CK = '0'"), {c.payType}));
        ASSERT_TRUE(company.exec(QStringLiteral("UPDATE mPS SET PS_EQTY = 0")));
        vouchers::TradeVoucherWindow w;
        open(w, QStringLiteral("13"), QStringLiteral("J"));
        lookup::windowOpeners().finder = [&](const lookup::DocumentFinderRequest&, QWidget*) {
            return lookup::DocumentFinderPick{estimate[PeHead::PE_ID], false};
        };
        pressKey(w.txBox(1), Qt::Key_F2);
        lookup::windowOpeners() = {};
        // The payment combo takes the estimate's payment type, with index 0 for cash and index 1
        // for credit.
        EXPECT_EQ(w.Combo1()->currentIndex(), QString::fromLatin1(c.payType).toInt());
        EXPECT_EQ(w.PanAmt(3)->text(), QString::fromLatin1(c.received));
        EXPECT_EQ(w.grid().text(1, TG::Memo), QStringLiteral("(Qty:4)"));
        w.saveEditing();
        ASSERT_FALSE(w.kPEID.isEmpty());
        const QString stored = company.scalar(QStringLiteral("SELECT PE_EC FROM PE WHERE PE_ID = ?"), {w.kPEID});
        // The stored EC is formatted with the session's amount format plus a space and compared
        // with the panel, so the screen and the database are held to the same figure.
        EXPECT_EQ(hv::Decimal::value(stored).format(session->gAmtFormat) + QLatin1Char(' '), QString::fromLatin1(c.received));
        EXPECT_EQ(w.PanAmt(3)->text(), QString::fromLatin1(c.received));
    }
}

// "전 잔 액" and "현 잔 액" follow one rule whichever way a voucher comes on screen: after a confirm
// "현 잔 액" shows the stored balance at the voucher date and "전 잔 액" that balance without the
// voucher, and the same stored voucher opened as the list opens it, or found with F3, shows the
// same; a new voucher shows the balance once its customer is found, and has no current balance
// until it is stored.
TEST_F(TradeVoucherWindowTest, BalancePanelsFollowOneRuleWhicheverWayTheVoucherComesIn)
{
    vouchers::TradeVoucherWindow w;
    open(w, QStringLiteral("13"), QStringLiteral("J"));
    // Credit keeps the whole 7,700 owed, so after the confirm the current balance of C001 is 7,700
    // and the earlier balance is 0.
    w.Combo1()->setCurrentIndex(1);  // credit: the whole total stays owed
    enterTwoLines(w);
    EXPECT_EQ(w.PanAmt(0)->text(), QStringLiteral("0 "));
    // Before the save, a new voucher shows 0 as the earlier balance and nothing as the current
    // balance.
    EXPECT_EQ(w.PanAmt(4)->text(), QString());
    w.confirmVoucher();
    const QString id = w.kPEID;
    ASSERT_FALSE(id.isEmpty());

    const struct {
        const char* way;
        std::function<void(vouchers::TradeVoucherWindow&)> bringIn;
        const char* previous;
        const char* current;
    } ways[] = {
        {"opened from the list",
         [&](vouchers::TradeVoucherWindow& v) {
             // Setting kPEID before opening is how the window is told to load a stored voucher
             // instead of starting a new one.
             v.kPEID = id;
             open(v, QStringLiteral("13"), QStringLiteral("J"));
         },
         "0 ", "7,700 "},
        {"found with F3",
         [&](vouchers::TradeVoucherWindow& v) {
             open(v, QStringLiteral("13"), QStringLiteral("J"));
             lookup::windowOpeners().finder = [&](const lookup::DocumentFinderRequest&, QWidget*) { return lookup::DocumentFinderPick{id, false}; };
             v.searchVoucher();  // F3
             lookup::windowOpeners() = {};
         },
         "0 ", "7,700 "},
        {"a new voucher for the customer",
         [&](vouchers::TradeVoucherWindow& v) {
             open(v, QStringLiteral("13"), QStringLiteral("J"));
             typeCustomer(v, QStringLiteral("가나"));
         },
         "7,700 ", ""},
    };
    EXPECT_EQ(w.PanAmt(0)->text(), QStringLiteral("0 ")) << "confirmed in the window";
    EXPECT_EQ(w.PanAmt(4)->text(), QStringLiteral("7,700 ")) << "confirmed in the window";
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        vouchers::TradeVoucherWindow v;
        way.bringIn(v);
        EXPECT_EQ(v.PanAmt(0)->text(), QString::fromUtf8(way.previous));
        EXPECT_EQ(v.PanAmt(4)->text(), QString::fromUtf8(way.current));
    }

    // Unconfirmed, the voucher no longer counts in the balance.
    w.unconfirmVoucher();
    EXPECT_EQ(w.PanAmt(0)->text(), QStringLiteral("0 "));
    EXPECT_EQ(w.PanAmt(4)->text(), QStringLiteral("0 "));
}

// Tab runs through the header from top to bottom, then the lines, the memo and the discount, and
// on to the buttons; the due date takes its turn on a credit voucher only. Enter in the person box
// moves on to the payment type.
TEST_F(TradeVoucherWindowTest, TabRunsThroughTheHeaderLinesMemoAndDiscount)
{
    vouchers::TradeVoucherWindow w;
    open(w, QStringLiteral("13"), QStringLiteral("J"));
    // Names each widget by its object name, falling back to its class name, so a wrong focus
    // target is readable in the failure output.
    const auto name = [](QWidget* widget) {
        return widget ? (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                        : widget->objectName())
                      : QStringLiteral("(none)");
    };
    // Credit (index 1) is run first and cash (index 0) second. The due-date picker takes a turn
    // only when credit is selected.
    for (int credit : {1, 0}) {
        SCOPED_TRACE(credit ? "credit" : "cash");
        w.Combo1()->setCurrentIndex(credit);
        std::vector<QWidget*> order{w.DTPicker1(0), w.txBox(1), w.txBox(2), w.Combo1()};
        if (credit)
            order.push_back(w.DTPicker1(1));
        order.insert(order.end(), {w.FLEX(), w.txBox(3), w.txBox(4), w.Command1(0)});
        QStringList expected, seen;
        // Focus starts on the voucher-number box, so the first Tab should land on the date picker.
        w.txBox(0)->setFocus();
        for (QWidget* next : order) {
            // Each Tab is sent to whatever widget holds the focus at that moment. The whole list
            // is compared at the end, so one wrong step shows every step after it.
            pressKey(w.focusWidget(), Qt::Key_Tab);
            expected << name(next);
            seen << name(w.focusWidget());
        }
        EXPECT_EQ(seen, expected);
    }
    w.txBox(2)->setFocus();
    // Enter in the person box moves the focus to the payment combo, as Tab would.
    pressKey(w.txBox(2), Qt::Key_Return);
    EXPECT_EQ(name(w.focusWidget()), name(w.Combo1()));
}

// After the product look-up of a line closes, the focus is back in the line grid, not on the
// voucher number; closed without a pick, the customer look-up leaves the box as it was.
TEST_F(TradeVoucherWindowTest, LookUpsGiveTheFocusBackAndLeaveTheBoxWithoutAPick)
{
    // A second product whose name also starts with "사과" makes the name look-up open a pick list
    // instead of filling the line straight away.
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME, PR_UNT, PR_TAX, PR_CK, PR_OP1) "
                                            "VALUES ('P003', '사과즙', 'EA', '0', '1', 900)")));
    vouchers::TradeVoucherWindow w;
    open(w, QStringLiteral("13"), QStringLiteral("J"));
    QApplication::setActiveWindow(&w);
    typeCustomer(w, QStringLiteral("가나"));
    // The handler picks the first row of the pick list while it is modal, and hands the result
    // back with the grid as the owner.
    hv::MessageService::setDialogHandler(pickFirstAsModal<lookup::PickListWindow>(&w, w.FLEX()));
    typeCell(w, 1, TG::Name, QStringLiteral("사과"));
    ASSERT_FALSE(w.grid().text(1, TG::Code).isEmpty());
    QWidget* focus = QApplication::focusWidget();
    EXPECT_NE(focus, w.txBox(0));
    // The focus has to be on the grid or one of its children, such as an open editor. The
    // voucher-number box does not count.
    EXPECT_TRUE(focus == w.FLEX() || (focus && w.FLEX()->isAncestorOf(focus)))
        << (focus ? focus->objectName().toStdString() : "none");

    // A customer typed that the look-up offers no pick for: the box keeps the text.
    hv::MessageService::setDialogHandler([](QWidget* d) {
        if (auto* help = qobject_cast<QDialog*>(d))
            help->reject();
        return static_cast<int>(QDialog::Rejected);
    });
    typeCustomer(w, QStringLiteral("없는상호"));
    // A name with no match is left in the box as typed, and no customer code is set.
    EXPECT_EQ(w.txBox(1)->text(), QStringLiteral("없는상호"));
    hv::MessageService::clearDialogHandler();
}

TEST_F(TradeVoucherWindowTest, FinderClosedWithoutAPickLeavesWhatWasTyped)
{
    vouchers::TradeVoucherWindow w;
    open(w, QStringLiteral("13"), QStringLiteral("J"));
    enterTwoLines(w);
    // The finder returns an empty pick, the same as closing it without choosing a voucher.
    lookup::windowOpeners().finder = [](const lookup::DocumentFinderRequest&, QWidget*) { return lookup::DocumentFinderPick{}; };
    w.searchVoucher();
    lookup::windowOpeners() = {};
    // The customer, the lines and the total all stay as typed, so an empty pick does not clear the
    // screen.
    EXPECT_EQ(w.txBox(1)->text(), QStringLiteral("가나상사"));
    EXPECT_EQ(w.grid().text(2, TG::Name), QStringLiteral("배"));
    EXPECT_EQ(w.LaTotalAmt()->text(), QStringLiteral("7,700 "));
}

}  // namespace

namespace {

TEST_F(TradeVoucherWindowTest, ReducedWindowPostsThroughTheSameRules)
{
    // C002 gets status 3 and a limit of 100, which a 3,300 credit sale goes over. The refusing
    // mode is set so that a limit check, if one ran, would stop the confirm.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE CT SET CT_CK = '3', CT_CL = 100 WHERE CT_CODE = 'C002'")));
    session->gCreditLimitMode = QStringLiteral("표기-미처리");
    vouchers::ReducedVoucherWindow w;
    // The reduced window is opened with the same helper, so it goes through the same activation
    // steps as the trade window.
    open(w, QStringLiteral("13"), QStringLiteral("J"));
    EXPECT_EQ(w.objectName(), QStringLiteral("FRM_DU"));
    // The code, unit, amount, VAT, total and key columns are hidden here. The quantity total label
    // and button 6 are not visible.
    for (int c : {TG::Code, TG::Unit, TG::Amt, TG::Vat, TG::Total, TG::Key})
        EXPECT_TRUE(w.grid().colHidden(c)) << c;
    EXPECT_FALSE(w.LaTotalQTY()->isVisible());
    EXPECT_FALSE(w.Command1(6)->isVisible());

    typeCustomer(w, QStringLiteral("가람"));  // status 3 is found here
    ASSERT_EQ(lookup::BoxTag(w.txBox(1)), QStringLiteral("C002"));
    w.Combo1()->setCurrentIndex(1);
    // The reduced window matches names that begin with the typed text. "사" finds only 사과 among the
    // products.
    typeCell(w, 1, TG::Name, QStringLiteral("사"));  // names beginning with the text
    ASSERT_EQ(w.grid().text(1, TG::Code), QStringLiteral("-P001"));
    EXPECT_EQ(w.grid().col(), TG::Qty);
    typeCell(w, 1, TG::Qty, QStringLiteral("2"));
    w.grid().setCurrent(2, TG::Name);
    // 2 × 1,500 = 3,000 net. With 300 VAT the total is 3,300, and on credit that whole amount is
    // stored as owed in PE_MISU.
    EXPECT_EQ(w.PanAmt(1)->text(), QStringLiteral("3,000 "));

    // The confirm goes through even though 3,300 is over C002's limit of 100, because the reduced
    // window does not check it.
    w.confirmVoucher();  // no credit-limit check here
    ASSERT_FALSE(w.kPEID.isEmpty());
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("확정"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_TOT || ':' || PE_MISU FROM PE WHERE PE_ID = ?"), {w.kPEID}),
              QStringLiteral("3300.0:3300.0"));

    // F3 closed without a pick keeps the voucher shown and its id.
    const QString id = w.kPEID;
    // An F3 closed without a pick keeps the stored voucher on screen and does not change kPEID.
    lookup::windowOpeners().finder = [](const lookup::DocumentFinderRequest&, QWidget*) { return lookup::DocumentFinderPick{}; };
    w.searchVoucher();
    lookup::windowOpeners() = {};
    EXPECT_EQ(w.kPEID, id);

    // Unconfirming applies the checks of the trade voucher window.
    session->gWorkLevel = QStringLiteral("3");
    hv::MessageService::clearShown();
    w.unconfirmVoucher();
    ASSERT_FALSE(hv::MessageService::shown().empty());
    EXPECT_EQ(hv::MessageService::shown().front().title, QStringLiteral("권한없음"));
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("확정"));
    session->gWorkLevel = QStringLiteral("0");
    // A line that has a PS_TMID value blocks the unconfirm with a "처리오류" box. Once the value is
    // cleared, the unconfirm goes through and removes the voucher's IV rows.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE PS SET PS_TMID = 'T1' WHERE PE_ID = ?"), {id}));
    hv::MessageService::clearShown();
    w.unconfirmVoucher();
    ASSERT_FALSE(hv::MessageService::shown().empty());
    EXPECT_EQ(hv::MessageService::shown().front().title, QStringLiteral("처리오류"));
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE PS SET PS_TMID = NULL WHERE PE_ID = ?"), {id}));
    w.unconfirmVoucher();
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("편집"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM IV WHERE PE_ID = ?"), {id}), QStringLiteral("0"));
}

}  // namespace
