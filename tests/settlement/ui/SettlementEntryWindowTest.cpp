// The settlement entry window driven as a person drives it: the customer confirmed with Enter,
// an amount typed, "저장", another means, a line taken back for change, a deletion, a header
// change; and the automatic entry of a cash sale shown read-only.
#include "settlement/ui/SettlementEntryWindow.h"
#include "lookup/ui/WindowOpeners.h"

#include "data/Clock.h"
#include "data/DocumentArrays.h"
#include "data/VornDBPro.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "support/CashSale.h"
#include "support/CompanyTest.h"
#include "support/KeyInput.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace settlement;

namespace {

class SettlementEntryWindowTest : public CompanyTest {
protected:
    // The clock is fixed at 2026-03-05 so the voucher numbers the tests expect
    // (20260305-15-0001-ADM, then 0002) are the same on every run.
    SettlementEntryWindowTest() { session->clockFixedAt = QDateTime(QDate(2026, 3, 5), QTime(10, 0)); }

    void SetUpCompany() override
    {
        EnsureTestApplication();
        // The customer 오'닐 상회 carries a quote in its name. OWN's bank account B01, numbered
        // 123-45, is the one the deposit tab finds. The BF row gives C001 the 100000 that
        // PanAmt(0) shows as the balance before.
        run({"INSERT INTO CT (CT_CODE, CT_NAME, CT_PHONE) VALUES ('C001', '가나상사', '02-111-2222')",
             "INSERT INTO CT (CT_CODE, CT_NAME, CT_PHONE) VALUES ('C002', '오''닐 상회', '031-555-0101')",
             "INSERT INTO CTB (CT_CODE, CTB_CODE, CTB_NAME, CTB_BANK, CTB_MSG) VALUES ('OWN', 'B01', '123-45', '한빛', '')",
             "INSERT INTO BF (BF_KEY, BF_YYYY, BF_FNKEY, BF_FN1, BF_GUBUN, BF_AMT, BF_CUSTCODE) "
             "VALUES ('202611105001C001', '2026', '11105001', '111050', 'D', 100000, 'C001')"});
        // The user code ADM ends every voucher number, and gComCode OWN matches the CTB row. The
        // format ###,##0 turns 100000 into "100,000 ".
        session->gUserCode = QStringLiteral("ADM");
        session->gUserName = QStringLiteral("관리자");
        session->gComCode = QStringLiteral("OWN");
        session->gAmtFormat = QStringLiteral("###,##0");
        session->gBalanceAllKinds = 0;
        session->gReceiptNeedsVoucher = 0;
    }

    // One test sets gReceiptNeedsVoucher to 1. It is reset here so the link warning does not carry
    // into the next test.
    void TearDown() override { session->gReceiptNeedsVoucher = 0; }

    // The kind and the optional voucher id are set before show(). A test that passes an id then
    // finds that voucher's link and lines already in the window.
    std::unique_ptr<SettlementEntryWindow> open(const QString& kind, const QString& id = QString())
    {
        auto w = std::make_unique<SettlementEntryWindow>();
        w->rACGU = kind;
        w->kACID = id;
        w->setWindowTitle(SettlementEntryWindow::captionFor(kind));
        w->show();
        return w;
    }
};

TEST_F(SettlementEntryWindowTest, AReceiptEnteredAsAPersonEntersIt)
{
    auto w = open(kReceipt);
    // The number on screen is dashed, while the stored id is the same number without dashes
    // (20260305150001ADM).
    EXPECT_EQ(w->txBox(0)->text(), QStringLiteral("20260305-15-0001-ADM"));
    EXPECT_EQ(w->TabOne1()->count(), 6);

    typeText(w->txBox(1), QStringLiteral("가나"));
    // Enter on the partial name 가나 runs the look-up. The box gets the full name, its tag gets
    // C001, and PanAmt(0) gets C001's BF balance.
    pressKey(w->txBox(1), Qt::Key_Return);
    EXPECT_EQ(w->txBox(1)->text(), QStringLiteral("가나상사"));
    EXPECT_EQ(lookup::BoxTag(w->txBox(1)), QStringLiteral("C001"));
    EXPECT_EQ(w->PanAmt(0)->text(), QStringLiteral("100,000 "));
    typeText(w->txBox(2), QStringLiteral("김담당"));

    // The comma of "10,000" is not taken: amounts are typed as digits.
    typeText(w->SuBox(0, 0), QStringLiteral("10,000"));
    EXPECT_EQ(w->SuBox(0, 0)->text(), QStringLiteral("10000"));
    typeText(w->SuBox(0, 2), QStringLiteral("현금 수금"));
    // Saving the first line assigns the voucher id and adds one grid row below the caption row.
    // PanAmt(1) is the settled total, 10,000. PanAmt(2) is 100,000 − 10,000 = 90,000. The cash box
    // is emptied for the next line.
    w->Command1(1)->click();
    EXPECT_EQ(w->LBL_MSG()->text(), QStringLiteral("저장이 완료되었습니다."));
    EXPECT_EQ(w->kACID, QStringLiteral("20260305150001ADM"));
    EXPECT_EQ(w->grid().rows(), 2);
    EXPECT_EQ(w->PanAmt(1)->text(), QStringLiteral("10,000 "));
    EXPECT_EQ(w->PanAmt(2)->text(), QStringLiteral("90,000 "));
    EXPECT_EQ(w->SuBox(0, 0)->text(), QString());

    // A deposit on the own bank account found from part of its number.
    w->TabOne1()->setCurrentIndex(1);
    typeText(w->SuBox(1, 0), QStringLiteral("5000"));
    typeText(w->SuBox(1, 1), QStringLiteral("123"));
    // Only 123, part of 123-45, is typed. Enter resolves it to B01 and fills the number box.
    pressKey(w->SuBox(1, 1), Qt::Key_Return);
    EXPECT_EQ(w->SuBox(1, 1)->text(), QStringLiteral("B01"));
    EXPECT_EQ(w->SuBox(1, 2)->text(), QStringLiteral("123-45"));
    w->Command1(1)->click();
    EXPECT_EQ(w->grid().rows(), 3);
    EXPECT_EQ(w->grid().text(2, 1), QStringLiteral("11103001"));
    // Totals after the deposit are 10,000 + 5,000 = 15,000 and 100,000 − 15,000 = 85,000. After
    // the save the window goes back to the cash tab.
    EXPECT_EQ(w->PanAmt(1)->text(), QStringLiteral("15,000 "));
    EXPECT_EQ(w->PanAmt(2)->text(), QStringLiteral("85,000 "));
    EXPECT_EQ(w->TabOne1()->currentIndex(), 0);

    // The deposit taken back for change keeps its tab until "순번추가".
    w->LOAD_AC_LINE(2);
    EXPECT_EQ(w->TabOne1()->currentIndex(), 1);
    EXPECT_EQ(w->kACNO(), QStringLiteral("2"));
    w->TabOne1()->setCurrentIndex(3);
    EXPECT_EQ(w->TabOne1()->currentIndex(), 1);
    EXPECT_EQ(w->LBL_MSG()->text(), QStringLiteral("[순번추가]경우만 계정과목을 선택할 수 있습니다."));
    w->SuBox(1, 0)->setText(QStringLiteral("6000"));
    // Saving a loaded line updates it in place. The row count stays 3 and the total becomes 10,000
    // + 6,000 = 16,000. After this save the tabs move freely again.
    w->Command1(1)->click();
    EXPECT_EQ(w->grid().rows(), 3);
    EXPECT_EQ(w->PanAmt(1)->text(), QStringLiteral("16,000 "));
    w->TabOne1()->setCurrentIndex(3);
    EXPECT_EQ(w->TabOne1()->currentIndex(), 3);

    // A screenshot is written only when HV_SHOT_DIR is set, so ordinary runs leave no files.
    const QString shots = QString::fromLocal8Bit(qgetenv("HV_SHOT_DIR"));
    if (!shots.isEmpty())
        w->grab().save(QDir(shots).filePath(QStringLiteral("settlement_receipt.png")));

    // Line 1 deleted after the question; the voucher keeps the deposit.
    w->grid().setCurrent(1, 0);
    pressKey(w->FLEX(), Qt::Key_Delete);
    EXPECT_TRUE(lastMessage().text.startsWith(QStringLiteral("[순번:1] 를 삭제하시겠습니까?")));
    EXPECT_EQ(w->grid().rows(), 2);
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT GROUP_CONCAT(AC_NO || '/' || AC_AMT) FROM AC")), QStringLiteral("2/6000.0"));
}

// "순번추가" keeps the voucher's number, customer and balance before, saved or not; a line typed
// and not saved is cleared only when the user says so.
TEST_F(SettlementEntryWindowTest, AddingALineLosesNothingTyped)
{
    // Each case fixes whether a stored line is loaded, what is typed into the cash box, and the
    // answer to any question. It also gives the expected question count and what the cash box
    // holds afterwards.
    const struct {
        const char* name;
        bool saved;          // the voucher holds a stored line, loaded for change
        const char* amount;  // typed into the cash box ("" types nothing)
        hv::MsgAnswer answer;
        bool asked;
        const char* left;  // in the cash box afterwards
    } cases[] = {
        {"new, nothing typed", false, "", hv::MsgAnswer::Yes, false, ""},
        {"new, kept", false, "10000", hv::MsgAnswer::No, true, "10000"},
        {"new, cleared", false, "10000", hv::MsgAnswer::Yes, true, ""},
        {"loaded, unchanged", true, "", hv::MsgAnswer::No, false, ""},
        {"loaded, changed and kept", true, "7000", hv::MsgAnswer::No, true, "7000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run({"DELETE FROM AC"});
        // The responder captures the case by reference and returns its answer to every question
        // the window asks.
        hv::MessageService::setResponder([&](const hv::MessageRecord&) { return c.answer; });
        auto w = open(kReceipt);
        typeText(w->txBox(1), QStringLiteral("가나"));
        pressKey(w->txBox(1), Qt::Key_Return);
        if (c.saved) {
            typeText(w->SuBox(0, 0), QStringLiteral("5000"));
            w->Command1(1)->click();
            w->LOAD_AC_LINE(1);
            ASSERT_EQ(w->SuBox(0, 0)->text(), QStringLiteral("5000"));
            // For the "changed" case the loaded 5000 is cleared, so the typed amount replaces it
            // instead of adding to it.
            if (*c.amount)
                w->SuBox(0, 0)->clear();
        }
        typeText(w->SuBox(0, 0), QString::fromUtf8(c.amount));
        const QString number = w->txBox(0)->text();
        // Earlier messages are cleared so that the count below covers only what 순번추가 (Command1(2))
        // asks.
        hv::MessageService::clearShown();
        w->Command1(2)->click();
        // The question comes only when the cash box holds something typed and not saved. An empty
        // box, or a loaded line left unchanged, is cleared without asking. Either way the number,
        // customer and balance stay.
        EXPECT_EQ(hv::MessageService::shown().size(), c.asked ? 1U : 0U);
        if (c.asked) {
            EXPECT_EQ(lastMessage().title, QStringLiteral("순번추가"));
        }
        EXPECT_EQ(w->txBox(0)->text(), number);
        EXPECT_EQ(w->txBox(1)->text(), QStringLiteral("가나상사"));
        EXPECT_EQ(lookup::BoxTag(w->txBox(1)), QStringLiteral("C001"));
        EXPECT_EQ(w->PanAmt(0)->text(), QStringLiteral("100,000 "));
        EXPECT_EQ(w->SuBox(0, 0)->text(), QString::fromUtf8(c.left));
    }
    hv::MessageService::setResponder(hv::answerDefault);
}

TEST_F(SettlementEntryWindowTest, HeaderChangesAskAndWriteOrPutTheSavedValueBack)
{
    auto w = open(kReceipt);
    typeText(w->txBox(1), QStringLiteral("가나"));
    pressKey(w->txBox(1), Qt::Key_Return);
    typeText(w->SuBox(0, 0), QStringLiteral("700"));
    w->Command1(1)->click();
    ASSERT_FALSE(w->kACID.isEmpty());

    // txBox(2) is stored as AC_CTMAN. Leaving it changed on a saved voucher asks 공통변경, writes the
    // new value and returns false. Once the box matches the saved value it returns true without
    // asking.
    w->txBox(2)->setText(QStringLiteral("박"));
    EXPECT_FALSE(w->headerLeft(2));
    EXPECT_EQ(lastMessage().title, QStringLiteral("공통변경"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT AC_CTMAN FROM AC")), QStringLiteral("박"));
    EXPECT_TRUE(w->headerLeft(2));  // nothing changed any more

    // A No to the date change puts back the saved date, 2026-03-05.
    hv::MessageService::setResponder([](const hv::MessageRecord&) { return hv::MsgAnswer::No; });
    w->DTPicker1()->setDate(QDate(2026, 3, 1));
    w->headerLeft(0);
    EXPECT_EQ(w->DTPicker1()->date(), QDate(2026, 3, 5));
    hv::MessageService::setResponder(hv::answerDefault);

    // A name typed over the customer's without a look-up is not the customer: refused, restored.
    w->txBox(1)->setText(QStringLiteral("다른상사"));
    w->headerLeft(1);
    EXPECT_EQ(lastMessage().text, text::kCustomerWrong);
    EXPECT_EQ(w->txBox(1)->text(), QStringLiteral("가나상사"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT AC_CTNAME FROM AC")), QStringLiteral("가나상사"));
}

TEST_F(SettlementEntryWindowTest, ANewVoucherStartsWithoutThePreviousLink)
{
    // With gReceiptNeedsVoucher at 1 the link button is shown, and saving without a linked sales
    // voucher shows the 매출전표 누락 warning.
    session->gReceiptNeedsVoucher = 1;
    run({"INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_CTCODE) VALUES ('20260301130001ADM', '13', 'J', '1', 'C001')"});
    // The finder is replaced so that clicking the link picks 20260301130001ADM without opening a
    // window.
    lookup::windowOpeners().finder = [](const lookup::DocumentFinderRequest&, QWidget*) {
        return lookup::DocumentFinderPick{QStringLiteral("20260301130001ADM"), false};
    };
    auto w = open(kReceipt);
    EXPECT_TRUE(w->ACPEID1()->isVisible());
    typeText(w->txBox(1), QStringLiteral("가나"));
    pressKey(w->txBox(1), Qt::Key_Return);
    typeText(w->SuBox(0, 0), QStringLiteral("700"));
    w->Command1(1)->click();
    EXPECT_EQ(lastMessage().title, QStringLiteral("매출전표 누락"));
    w->ACPEID1()->click();
    EXPECT_EQ(w->ACPEID0()->text(), QStringLiteral("20260301130001ADM"));
    // The save after linking writes the linked id into AC_PEID. Command1(0) then starts a new
    // voucher, clears the link and takes the next number, 0002.
    w->Command1(1)->click();
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT AC_PEID FROM AC")), QStringLiteral("20260301130001ADM"));
    w->Command1(0)->click();
    EXPECT_EQ(w->ACPEID0()->text(), QString());
    EXPECT_EQ(w->txBox(0)->text(), QStringLiteral("20260305-15-0002-ADM"));
    // The openers are reset so the stub finder does not reach later tests.
    lookup::windowOpeners() = {};
}

TEST_F(SettlementEntryWindowTest, TheLinkAsksTheFinderForTheCustomersSales)
{
    auto w = open(kReceipt);
    lookup::DocumentFinderRequest asked;
    int calls = 0;
    lookup::windowOpeners().finder = [&](const lookup::DocumentFinderRequest& r, QWidget*) {
        asked = r;
        ++calls;
        return lookup::DocumentFinderPick{QStringLiteral("20260301130001ADM"), false};
    };
    // With no customer chosen the click does nothing, so the finder is not called.
    w->ACPEID1()->click();  // no customer yet: nothing
    EXPECT_EQ(calls, 0);
    typeText(w->txBox(1), QStringLiteral("가나"));
    pressKey(w->txBox(1), Qt::Key_Return);
    w->ACPEID1()->click();
    lookup::windowOpeners() = {};
    ASSERT_EQ(calls, 1);
    // The request asks for kind 13, the PE_GU of sales vouchers, for the chosen customer. It lets
    // carried documents show but not the copy option.
    EXPECT_EQ(asked.kind, QStringLiteral("13"));
    EXPECT_EQ(asked.ctName, QStringLiteral("가나상사"));
    EXPECT_FALSE(asked.ctCode.isEmpty());
    EXPECT_EQ(asked.caption, QStringLiteral("수금연결 매출전표찾기"));
    EXPECT_TRUE(asked.showCarried);
    EXPECT_FALSE(asked.showCopy);
    EXPECT_EQ(w->ACPEID0()->text(), QStringLiteral("20260301130001ADM"));
}

TEST_F(SettlementEntryWindowTest, TheAutomaticEntryOfACashSaleIsShownReadOnly)
{
    const QString peId = QStringLiteral("20260304130001ADM");
    // Inserting the cash sale also writes its AC entry. That entry is the only AC row, so its id
    // is read back and opened.
    session->gDBPro->PE_INS(CashSaleHead(peId, QStringLiteral("2026-03-04"), QStringLiteral("2026-03-04"), 25000), PS_LINE_ARR());
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    const QString acId = company.scalar(QStringLiteral("SELECT AC_ID FROM AC"));
    auto w = open(kReceipt, acId);
    EXPECT_EQ(w->ACPEID0()->text(), peId);
    // The automatic line loads with a read-only cash box and save disabled. Deleting it is refused
    // with kAutomatic, and the row count stays 1. 순번추가 enables save again for a new line.
    w->LOAD_AC_LINE(1);
    EXPECT_EQ(w->SuBox(0, 0)->text(), QStringLiteral("25000"));
    EXPECT_TRUE(w->SuBox(0, 0)->isReadOnly());
    EXPECT_FALSE(w->Command1(1)->isEnabled());
    w->grid().setCurrent(1, 0);
    w->DELETE_AC_LINE();
    EXPECT_EQ(lastMessage().text, text::kAutomatic);
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM AC")), QStringLiteral("1"));
    w->Command1(2)->click();
    EXPECT_TRUE(w->Command1(1)->isEnabled());
}

TEST_F(SettlementEntryWindowTest, AClosedVoucherShowsItsStateAndRefusesLinesButStartsANewOne)
{
    // AC_CK '2' marks this voucher as closed, and the status label shows 회계.
    run({"INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, AC_CTNAME, AC_FNCD1, AC_FNCD2, AC_AMT) "
         "VALUES ('20260301150001ADM', 1, '2', '15', 'D', '2026-03-01', 'C001', '가나상사', '111010', '00', 10)"});
    auto w = open(kReceipt, QStringLiteral("20260301150001ADM"));
    EXPECT_EQ(w->LBL_STATUS()->text(), QStringLiteral("회계"));
    // Save (1) and 순번추가 (2) are both refused with kClosedChange. Delete (3) is refused with
    // kClosedDelete.
    for (int button : {1, 2}) {
        hv::MessageService::clearShown();
        w->Command1(button)->click();
        EXPECT_EQ(lastMessage().text, text::kClosedChange) << button;
    }
    w->grid().setCurrent(1, 0);
    w->Command1(3)->click();
    EXPECT_EQ(lastMessage().text, text::kClosedDelete);
    // A new voucher clears the status. It is numbered 0001 because the closed voucher's number is
    // dated 2026-03-01, not today.
    w->Command1(0)->click();
    EXPECT_EQ(w->LBL_STATUS()->text(), QString());
    EXPECT_EQ(w->txBox(0)->text(), QStringLiteral("20260305-15-0001-ADM"));
}

TEST_F(SettlementEntryWindowTest, ThePaymentWindowLaysOutItsSevenTabs)
{
    // The payment window has seven tabs, one more than a receipt. The 지급어음 tab's sixth box is
    // read-only, and the link button is hidden.
    auto w = open(kPayment);
    EXPECT_EQ(w->TabOne1()->count(), 7);
    EXPECT_EQ(w->TabOne1()->tabText(4), QStringLiteral("지급어음"));
    w->TabOne1()->setCurrentIndex(4);
    EXPECT_TRUE(w->SuBox(4, 5)->isReadOnly());
    EXPECT_FALSE(w->ACPEID1()->isVisible());
    // Pending layout events are processed first, so the sizes checked below are the laid-out ones.
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    EXPECT_GE(shot.width(), 800);
    EXPECT_GE(shot.height(), 500);
    for (int i = 0; i < 9; ++i)
        EXPECT_GE(w->SuBox(4, i)->width(), 60) << i;
    const QString out = QString::fromLocal8Bit(qgetenv("HV_SHOT_DIR"));
    if (!out.isEmpty())
        shot.save(QDir(out).filePath(QStringLiteral("settlement_payment.png")));
}

}  // namespace
