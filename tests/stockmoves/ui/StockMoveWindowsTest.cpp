// The stock-move windows driven as a person drives them: a transfer typed into the entry
// window, completed, printed and unconfirmed; the refusals of the entry window; the list, its
// delete guard and its reload after the entry window closes.
#include "stockmoves/ui/StockMoveListWindow.h"
#include "stockmoves/ui/StockMoveWindow.h"

#include "common/VoucherGridLayout.h"
#include "data/VornDBPro.h"
#include "lookup/ui/TextSearch.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/QtPrinterDevice.h"
#include "printing/DrawnStatement.h"
#include "stockmoves/StockMoveList.h"
#include "stockmoves/StockMoveVoucher.h"
#include "support/GridTyping.h"
#include "support/KeyInput.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"
#include "vouchers/StatementData.h"
#include "vouchers/TradeVoucher.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using MG = MoveGrid::Col;

namespace {

// Each test gets a fresh TestCompany and fixed session globals: user ADM, company 1000,
// four-character customer codes, twelve grid rows and a fixed clock. SetUp stores the previous
// globals in saved and savedInts by position, and TearDown writes them back by the same indexes.
class StockMoveWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The windows built below need a running application object before any widget is made.
        EnsureTestApplication();
        // An ASSERT in SetUp stops the test when the company database could not be built, and
        // prints the reason.
        ASSERT_TRUE(company.ok()) << company.error().toStdString();
        // Clearing the shown messages makes shown().back() in each test see only that test's own
        // messages. answerDefault answers each prompt with its default button.
        hv::MessageService::clearShown();
        hv::MessageService::setResponder(hv::answerDefault);
        // The order of these entries is the order TearDown reads back by index, so both lists must
        // change together.
        saved = {session->gUserCode, session->gUserName, session->gComCode, session->gComName, session->gWorkLevel, session->gLotPrefix, session->gStmtFormNo};
        savedInts = {session->gCTCodeLen, session->gGridRows, session->gBoxStockLink};
        session->gUserCode = QStringLiteral("ADM");
        session->gUserName = QStringLiteral("관리자");
        session->gComCode = QStringLiteral("1000");
        // The company name is read from the book, so expectations compare with whatever company
        // 1000 is called there.
        session->gComName = company.scalar(QStringLiteral("SELECT CT_NAME FROM CT WHERE CT_CODE = '1000'"));
        session->gCTCodeLen = 4;
        session->gGridRows = 12;
        session->gWorkLevel = QStringLiteral("0");
        // RefusalsOfTheEntryWindow later empties this prefix to check that a memo is then not
        // stored as a lot number.
        session->gLotPrefix = QStringLiteral("QM");
        session->gStmtFormNo = QString();
        session->gBoxStockLink = 0;
        // Voucher numbers are built from the clock's day plus the kind and a sequence, which makes
        // expectations such as the first transfer's number fixed.
        session->clockFixedAt = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
        // D001 and D002 are the depots a transfer can name; enterTransfer's search for the partial
        // name must land on D001.
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CK, CT_PHONE, CT_DANCK, CT_DANLE, CT_CL, CT_NO, CT_CEO, "
            "CT_ADDR1) VALUES "
            "('C001', '가나상사', 'A002', '1', '02-111-2222', '1', '0', 0, '123-45-67890', '김가나', '서울 중구'), "
            "('D001', '제2창고', 'A001', '1', '031-555-1234', '1', '0', 0, NULL, NULL, '경기 광주'), "
            "('D002', '부산창고', 'A001', '1', NULL, '1', '0', 0, NULL, NULL, NULL)")));
        // enterTransfer expects 1500, P001's PR_OP1, as the price of an outgoing transfer, and
        // 1100 for P002.
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_CK, PR_OP1, PR_OP0) VALUES "
            "('P001', '사과', '10kg', 'BOX', '0', '1', 1500, 1200), ('P002', '배', '5kg', 'BOX', '0', '1', 1100, 900)")));
        // Ten apples and four pears at the own company to move.
        stockIn(QStringLiteral("P001"), 10, QStringLiteral("P002"), 4);
    }

    void TearDown() override
    {
        hv::MessageService::clearResponder();
        hv::MessageService::clearDialogHandler();
        session->gUserCode = saved[0];
        session->gUserName = saved[1];
        session->gComCode = saved[2];
        session->gComName = saved[3];
        session->gWorkLevel = saved[4];
        session->gLotPrefix = saved[5];
        session->gStmtFormNo = saved[6];
        session->gCTCodeLen = savedInts[0];
        session->gGridRows = savedInts[1];
        session->gBoxStockLink = savedInts[2];
    }

    // A completed stock increase at the own company.
    void stockIn(const QString& a, int qa, const QString& b, int qb)
    {
        // The grid is filled the way the window would fill it: a code and a quantity per line,
        // from row 1.
        hv::Grid g;
        stockmoves::SetUpMoveGrid(g);
        stockmoves::CLS_FLEX(g);
        g.setText(1, MG::Code, a);
        g.setText(1, MG::Qty, QString::number(qa));
        g.setText(2, MG::Code, b);
        g.setText(2, MG::Qty, QString::number(qb));
        PE_HEAD_ARR head;
        PS_LINE_ARR lines;
        stockmoves::MoveHeadInput in;
        // Kind 82 is the stock increase and decrease voucher. State "1" saves it completed, so it
        // writes stock rows at once.
        in.kind = QStringLiteral("82");
        in.direction = stockmoves::MoveHeadInput::Direction::In;
        in.state = QStringLiteral("1");
        in.date = QDateTime(QDate(2026, 2, 1), QTime(9, 0));
        // The head is initialised for the kind before MAKE_MV_HEAD fills it and the lines from the
        // grid.
        stockmoves::InitMoveHead(head, in.kind, true);
        ASSERT_TRUE(stockmoves::MAKE_MV_HEAD(in, g, head, lines).ok);
        // Status() 1 is the success code this code checks after each database call.
        session->gDBPro->PE_INS80(head, lines);
        ASSERT_EQ(session->gDBPro->Status(), 1);
    }

    // The kind and caption are set before applyKind, which takes both. The id is set before show.
    // AStoredVoucherOpensAsStored shows that a window opened with an id displays that voucher and
    // takes its kind from it. processEvents lets the work queued by show run before the caller
    // asserts.
    static void open(stockmoves::StockMoveWindow& w, const QString& kind, const QString& caption, const QString& id = QString())
    {
        w.rPEGU = kind;
        w.setWindowTitle(caption);
        w.applyKind();
        w.kPEID = id;
        w.show();
        QApplication::processEvents();
    }

    static void typeCell(stockmoves::StockMoveWindow& w, int row, int col, const QString& text)
    {
        typeIntoCell(w.FLEX(), row, col, text);
    }

    // The box is cleared first so the search text is not appended to the old name. Return runs the
    // lookup, which stores the picked code as the box tag.
    static void typeCounterpart(stockmoves::StockMoveWindow& w, const QString& text)
    {
        w.txBox(1)->clear();
        typeText(w.txBox(1), text);
        pressKey(w.txBox(1), Qt::Key_Return);
    }

    // An outgoing transfer of 3 apples and 1 pear from the own company to the second depot.
    void enterTransfer(stockmoves::StockMoveWindow& w)
    {
        typeCounterpart(w, QStringLiteral("제2"));
        ASSERT_EQ(lookup::BoxTag(w.txBox(1)), QStringLiteral("D001"));
        typeCell(w, 1, MG::Name, QStringLiteral("사과"));
        ASSERT_EQ(w.grid().text(1, MG::Code), QStringLiteral("P001"));
        // Picking the product fills the quantity column with the stock on hand: 10 apples from
        // SetUp. The column heading reads 재고량 in incoming mode, and the memo also shows 10.
        EXPECT_EQ(w.grid().text(1, MG::Qty), QStringLiteral("10"));
        EXPECT_EQ(w.grid().text(1, MG::Memo), QStringLiteral("10"));
        // A typed line's depot cell holds the own company's name and code separated by a tab.
        EXPECT_EQ(w.grid().text(1, MG::Depot), session->gComName + QStringLiteral("\t1000"));
        // The price of an outgoing transfer follows the sales rule.
        EXPECT_EQ(w.grid().text(1, MG::Price), QStringLiteral("1500"));
        // After a product is picked the cursor waits on the quantity. After the quantity it moves
        // on to the price.
        EXPECT_EQ(w.grid().col(), int(MG::Qty));
        typeCell(w, 1, MG::Qty, QStringLiteral("3"));
        EXPECT_EQ(w.grid().col(), int(MG::Price));
        // 3 × 1500 = 4,500, shown with a thousands separator. The memo now shows the remainder, 10
        // − 3 = 7.
        EXPECT_EQ(w.grid().text(1, MG::Amt), QStringLiteral("4,500"));
        EXPECT_EQ(w.grid().text(1, MG::Memo), QStringLiteral("잔량:7"));
        typeCell(w, 2, MG::Name, QStringLiteral("배"));
        typeCell(w, 2, MG::Qty, QStringLiteral("1"));
        // Moving to row 3 ends the edit of row 2, after which its amount is 1 × 1100 = 1,100 and
        // the total in box 3 is 4,500 + 1,100 = 5,600.
        w.grid().setCurrent(3, MG::Name);
        EXPECT_EQ(w.grid().text(2, MG::Amt), QStringLiteral("1,100"));
        EXPECT_EQ(w.txBox(3)->text(), QStringLiteral("5,600"));
    }

    // Gives the voucher's stock rows as depot:product:in:out, sorted by depot and product and
    // joined by spaces. COALESCE makes a voucher with no rows give an empty string.
    QString stockRows(const QString& id)
    {
        return company.scalar(
            QStringLiteral("SELECT COALESCE(GROUP_CONCAT(R, ' '), '') FROM (SELECT IV_HCTCODE || ':' || IV_PRCODE || ':' "
                           "|| CAST(IV_INQTY AS INTEGER) || ':' || CAST(IV_OTQTY AS INTEGER) AS R FROM IV "
                           "WHERE PE_ID = ? ORDER BY IV_HCTCODE, IV_PRCODE)"),
            {id});
    }

    TestCompany company;
    std::vector<QString> saved;
    std::vector<int> savedInts;
};

TEST_F(StockMoveWindowTest, ANewTransferStartsOutgoingWithItsCaption)
{
    stockmoves::StockMoveWindow w;
    open(w, QStringLiteral("81"), QStringLiteral("하치장이동 관리"));
    // The shown number is the stored id with dashes: the day, kind 81, sequence 0001 and the user
    // code.
    EXPECT_EQ(w.txBox(0)->text(), QStringLiteral("20260302-81-0001-ADM"));
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("편집"));
    EXPECT_TRUE(w.SSOption1(0)->isChecked());
    EXPECT_TRUE(w.Option1(1)->isChecked());
    EXPECT_FALSE(w.Command1(3)->isEnabled());
    EXPECT_EQ(w.Label2(3)->text(), QStringLiteral("상대하치장"));
    EXPECT_EQ(w.Option1(0)->text(), QStringLiteral("이동입고"));
    EXPECT_EQ(w.Option1(1)->toolTip(), QStringLiteral("상대하치장으로 출고"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("하치장이동관리 (    상대하치장 으로 이동출고     )"));
    // Choosing incoming rewrites the caption from "to the depot" to "from the depot" and renames
    // the quantity heading.
    w.Option1(0)->click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("하치장이동관리 (    상대하치장 에서 이동입고     )"));
    EXPECT_EQ(w.grid().text(0, MG::Qty), QStringLiteral("재고량"));

    stockmoves::StockMoveWindow adjust;
    // For kind 82 the counterpart is the own company and cannot be edited.
    open(adjust, QStringLiteral("82"), QStringLiteral("재고자산 증감"));
    EXPECT_EQ(adjust.txBox(1)->text(), session->gComName);
    EXPECT_FALSE(adjust.txBox(1)->isEnabled());
    EXPECT_EQ(adjust.Option1(1)->text(), QStringLiteral("자산감소(0)"));
    EXPECT_EQ(adjust.windowTitle(), QStringLiteral("재고자산 증감"));
}

TEST_F(StockMoveWindowTest, TransferCompletedPrintedAndUnconfirmed)
{
    stockmoves::StockMoveWindow w;
    open(w, QStringLiteral("81"), QStringLiteral("하치장이동 관리"));
    enterTransfer(w);
    // Checking the second state option makes save store the voucher completed rather than editing.
    w.SSOption1(1)->setChecked(true);
    w.save();
    // The stored id is the displayed number without its dashes.
    const QString id = QStringLiteral("20260302810001ADM");
    ASSERT_EQ(w.kPEID, id) << (hv::MessageService::shown().empty()
                                   ? std::string()
                                   : hv::MessageService::shown().back().text.toStdString());
    EXPECT_EQ(hv::MessageService::shown().back().title, QStringLiteral("처리완료"));
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("완료"));
    EXPECT_TRUE(w.Command1(3)->isEnabled());
    EXPECT_FALSE(w.FLEX()->colEditable(MG::Qty));
    // Two stock rows a line: out of the own company, into the second depot.
    EXPECT_EQ(stockRows(id), QStringLiteral("1000:P001:0:3 1000:P002:0:1 D001:P001:3:0 D001:P002:1:0"));
    EXPECT_EQ(w.grid().text(1, MG::Memo), QStringLiteral("잔량:7"));

    // Saving again is refused; the statement goes to the default layout's printer.
    w.save();
    EXPECT_EQ(hv::MessageService::shown().back().text, QStringLiteral("편집상태에서만 저장(처리) 가능합니다"));
    vouchers::StatementPrintJob printed;
    // The hook replaces the printer of the default layout. It returns true when HV_GRAB_DIR is
    // unset, and otherwise reports whether drawing the statement to a PDF succeeded.
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_Default"), [&](const vouchers::StatementPrintJob& job) {
        printed = job;
        // Drawn to a file as the print dialog would, to look at.
        const QString dir = qEnvironmentVariable("HV_GRAB_DIR");
        if (dir.isEmpty())
            return true;
        hv::QtPrinterDevice pdf(hv::QtPrinterDevice::Target::PdfFile, dir + QStringLiteral("/move-statement.pdf"));
        return printing::printDrawnStatement(pdf, printing::StatementLayoutA(), vouchers::DrawnStatementInput(job),
                                             printing::StatementSettings::current(), printing::CopyJobs::OneDocument)
            .ok;
    });
    w.printStatement();
    // The hook is removed at once because it captures the local printed by reference.
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_Default"), nullptr);
    EXPECT_EQ(printed.maskText, QStringLiteral("하치장이동 (출고) "));
    // An upper bound of 2 means two statement rows, one for each transfer line.
    EXPECT_EQ(printed.rows.upperBound(), 2);
    if (const QString dir = qEnvironmentVariable("HV_GRAB_DIR"); !dir.isEmpty())
        w.grab().save(dir + QStringLiteral("/move-entry.png"));

    // A user below level 2 may not unconfirm.
    session->gWorkLevel = QStringLiteral("3");
    w.unconfirm();
    EXPECT_EQ(hv::MessageService::shown().back().title, QStringLiteral("권한없음"));
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("완료"));
    session->gWorkLevel = QStringLiteral("2");
    // Answering No to the confirmation leaves the voucher completed.
    hv::MessageService::setResponder([](const hv::MessageRecord&) { return hv::MsgAnswer::No; });
    w.unconfirm();
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("완료"));
    hv::MessageService::setResponder(hv::answerDefault);
    // With the default answer the voucher returns to editing, its stock rows are removed and the
    // grid can be edited again.
    w.unconfirm();
    EXPECT_EQ(hv::MessageService::shown().back().text, QStringLiteral("완료된 문서상태를 지시상태로 변경하시겠습니까"));
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("편집"));
    EXPECT_EQ(stockRows(id), QString());
    EXPECT_TRUE(w.FLEX()->colEditable(MG::Qty));
    // The print of an editing voucher is refused.
    w.printStatement();
    EXPECT_EQ(hv::MessageService::shown().back().text, QStringLiteral("확정상태에서만 명세서 인쇄가능합니다"));
}

TEST_F(StockMoveWindowTest, AStoredVoucherOpensAsStored)
{
    stockmoves::StockMoveWindow w;
    // This opens the kind 82 voucher that SetUp stored.
    open(w, QStringLiteral("82"), QStringLiteral("재고자산 증감"), QStringLiteral("20260302820001ADM"));
    EXPECT_EQ(w.txBox(0)->text(), QStringLiteral("20260302-82-0001-ADM"));
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("완료"));
    EXPECT_TRUE(w.SSOption1(1)->isChecked());
    EXPECT_TRUE(w.Option1(0)->isChecked());
    // The date picker shows the voucher's own date, which is a month before the fixed day in its
    // number.
    EXPECT_EQ(w.DTPicker1()->date(), QDate(2026, 2, 1));
    EXPECT_EQ(w.txBox(1)->text(), session->gComName);
    // A loaded line's depot cell shows name and code separated by a space, where a typed line uses
    // a tab.
    EXPECT_EQ(w.grid().text(1, MG::Code) + '|' + w.grid().text(1, MG::Qty) + '|' + w.grid().text(1, MG::Depot),
              QStringLiteral("P001|10|") + session->gComName + QStringLiteral(" 1000"));
    EXPECT_EQ(w.grid().text(2, MG::Code), QStringLiteral("P002"));

    // Opened from a list that has moved on to another kind, it stays a voucher of its own kind.
    stockmoves::StockMoveWindow other;
    // The window is opened as kind 84 with the id of the kind 82 voucher. It ends up as kind 82
    // with kind 82's option texts.
    open(other, QStringLiteral("84"), QStringLiteral("차용반제 관리"), QStringLiteral("20260302820001ADM"));
    EXPECT_EQ(other.rPEGU, QStringLiteral("82"));
    EXPECT_EQ(other.Option1(0)->text(), QStringLiteral("자산증가(+)"));

    // "새  전표" starts again: the next number of the day, editing, outgoing.
    w.Command1(0)->click();
    EXPECT_EQ(w.kPEID, QString());
    EXPECT_EQ(w.txBox(0)->text(), QStringLiteral("20260302-82-0002-ADM"));
    EXPECT_EQ(w.LBL_STATUS()->text(), QStringLiteral("편집"));
    EXPECT_TRUE(w.Option1(1)->isChecked());
    EXPECT_EQ(w.grid().text(1, MG::Code), QString());
}

TEST_F(StockMoveWindowTest, RefusalsOfTheEntryWindow)
{
    stockmoves::StockMoveWindow w;
    open(w, QStringLiteral("81"), QStringLiteral("하치장이동 관리"));
    enterTransfer(w);
    const auto last = [] { return hv::MessageService::shown().back(); };

    // A transfer into the depot its lines come from.
    w.txBox(1)->setText(session->gComName);
    lookup::SetBoxTag(w.txBox(1), session->gComCode);
    w.save();
    EXPECT_EQ(last().title, QStringLiteral("하치장이동"));
    // A name typed over the picked depot, and a name typed without a pick.
    w.txBox(1)->setText(QStringLiteral("제2창고x"));
    lookup::SetBoxTag(w.txBox(1), QStringLiteral("D001"));
    w.save();
    EXPECT_EQ(last().text, QStringLiteral("거래처입력오류 확인바랍니다.             "));
    // The name is right but nothing was picked, so the tag is empty and the counterpart is
    // refused.
    w.txBox(1)->setText(QStringLiteral("제2창고"));
    lookup::SetBoxTag(w.txBox(1), QString());
    w.save();
    EXPECT_EQ(last().text, QStringLiteral("거래처입력오류 확인바랍니다.             "));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM PE WHERE PE_GU = '81'")), QStringLiteral("0"));

    // Ranges and searches in the grid.
    typeCell(w, 3, MG::Name, QStringLiteral("없는품목"));
    EXPECT_EQ(last().title, QStringLiteral("품목입력오류"));
    EXPECT_EQ(w.grid().col(), int(MG::Name));
    // A quantity over 99,999,999 is refused and the cell holds 1 afterwards. 99,999,999 itself is
    // accepted.
    typeCell(w, 1, MG::Qty, QStringLiteral("100000000"));
    EXPECT_EQ(last().text, QStringLiteral("수량범위를 초과합니다.        "));
    EXPECT_EQ(w.grid().text(1, MG::Qty), QStringLiteral("1"));
    typeCell(w, 1, MG::Qty, QStringLiteral("99999999"));
    EXPECT_EQ(w.grid().text(1, MG::Qty), QStringLiteral("99,999,999"));
    typeCell(w, 1, MG::Qty, QStringLiteral("3"));
    // Delete on the name empties the line and the total follows.
    w.grid().setCurrent(2, MG::Name);
    w.FLEX()->setFocus();
    pressKey(w.FLEX(), Qt::Key_Delete);
    EXPECT_EQ(w.grid().text(2, MG::Code), QString());
    EXPECT_EQ(w.txBox(3)->text(), QStringLiteral("4,500"));

    // With an empty lot prefix a memo is no lot number.
    session->gLotPrefix = QString();
    // The counterpart is put back to D001 so that this save passes the counterpart checks.
    w.txBox(1)->setText(QStringLiteral("제2창고"));
    lookup::SetBoxTag(w.txBox(1), QStringLiteral("D001"));
    w.grid().setText(1, MG::Qty, QStringLiteral("2"));
    w.save();
    // The number is still 0001 because every earlier save of this test was refused.
    ASSERT_EQ(w.kPEID, QStringLiteral("20260302810001ADM")) << last().text.toStdString();
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PS_MEMO || '|' || COALESCE(PS_LOTNO, '') FROM PS WHERE PE_ID = ?"),
                             {w.kPEID}),
              QStringLiteral("잔량:7|"));
}

// ---- the list ----

TEST_F(StockMoveWindowTest, ListDeletesOnlyEditingVouchersAndReloadsAfterTheEntryWindow)
{
    stockmoves::StockMoveListWindow list;
    list.setKind(QStringLiteral("81"), QStringLiteral("하치장이동 관리"));
    list.resize(1100, 600);
    list.show();
    QApplication::processEvents();
    // Column 0 of the list is hidden. Columns 4 and 5 carry kind 81's headings.
    EXPECT_EQ(list.grid().text(0, 4), QStringLiteral("기준 하치장"));
    EXPECT_EQ(list.grid().text(0, 5), QStringLiteral("거래처"));
    EXPECT_TRUE(list.grid().colHidden(0));

    // "신규": the entry window saves a transfer; the list shows it when the window closes.
    hv::MessageService::setDialogHandler([this](QWidget* dialog) {
        auto* w = qobject_cast<stockmoves::StockMoveWindow*>(dialog);
        if (!w)
            return 0;
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(w->rPEGU, QStringLiteral("81"));
        enterTransfer(*w);
        w->save();
        w->close();
        return 0;
    });
    list.Command1(2)->click();
    // The handler is cleared so no later dialog in this test is driven by it.
    hv::MessageService::clearDialogHandler();
    // Two rows are the heading row plus the one saved transfer.
    ASSERT_EQ(list.grid().rows(), 2);
    EXPECT_EQ(list.grid().text(1, stockmoves::MoveListCol::PE_ID), QStringLiteral("20260302810001ADM"));
    EXPECT_EQ(list.grid().text(1, stockmoves::MoveListCol::STATE), QStringLiteral("편집"));
    EXPECT_EQ(list.grid().text(1, stockmoves::MoveListCol::DIRECTION), QStringLiteral("출고"));
    EXPECT_EQ(list.grid().text(1, stockmoves::MoveListCol::COUNTERPART), QStringLiteral("제2창고"));
    EXPECT_EQ(list.LBL_MSG()->text(), QStringLiteral("1 개의 자료를 찾았습니다."));
    if (const QString dir = qEnvironmentVariable("HV_GRAB_DIR"); !dir.isEmpty())
        list.grab().save(dir + QStringLiteral("/move-list.png"));

    // Nothing clicked: the state is blank, refused.
    list.deleteSelected();
    EXPECT_EQ(hv::MessageService::shown().back().text, QStringLiteral("편집상태에서만 저장(처리) 가능합니다"));

    // A voucher completed elsewhere after it was listed is not deleted.
    list.selectRow(1);
    // The voucher is completed in the database after it was listed. The delete checks the stored
    // state again, leaves the voucher and refreshes the row's state.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE PE SET PE_CK = '1' WHERE PE_ID = '20260302810001ADM'")));
    list.deleteSelected();
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM PE WHERE PE_GU = '81'")), QStringLiteral("1"));
    EXPECT_EQ(list.grid().text(1, stockmoves::MoveListCol::STATE), QStringLiteral("완료"));
    // A second try on the now completed row is refused under the state error title.
    list.selectRow(1);
    list.deleteSelected();
    EXPECT_EQ(hv::MessageService::shown().back().title, QStringLiteral("상태오류"));

    // Back to editing: asked, deleted with its lines, listed again.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE PE SET PE_CK = '0' WHERE PE_ID = '20260302810001ADM'")));
    // The list is reloaded so the row shows editing again before the confirmed delete.
    list.LOAD_MV_LIST();
    list.selectRow(1);
    // The default answer confirms the question, and the voucher's lines go with it.
    list.deleteSelected();
    EXPECT_EQ(hv::MessageService::shown().back().text,
              QStringLiteral("[20260302810001ADM] 을 삭제하시겠습니까?    "));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM PS WHERE PE_ID = '20260302810001ADM'")),
              QStringLiteral("0"));
    // Only the heading row is left, and the selection no longer points to the deleted id.
    EXPECT_EQ(list.grid().rows(), 1);
    EXPECT_EQ(list.selectedId(), QString());
}

}  // namespace
