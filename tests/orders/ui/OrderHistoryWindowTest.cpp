// The order history as the user works it: an order delivered in parts and partly returned, its
// grids and totals, the closing of the order shown, and the two-grid print.
#include "orders/ui/OrderHistoryWindow.h"

#include "orders/OrderTestCompany.h"

#include "orders/OrderHistory.h"
#include "platform/Grid.h"
#include "platform/RecordingPrinter.h"
#include "platform/ui/MessageService.h"
#include "preview/PreviewPages.h"
#include "preview/ui/FrmPreview.h"
#include "support/ReferenceFile.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class OrderHistoryWindowTest : public OrderTest {
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        hv::MessageService::clearShown();
        hv::MessageService::setResponder(hv::answerDefault);
        // Work level "0" is allowed to close an order; ClosingClosesTheOrderShownAndShowsIt
        // switches to "1" to get the refusal.
        savedLevel_ = session->gWorkLevel;
        session->gWorkLevel = QStringLiteral("0");
        // A sales order of P001 10 × 1000 with a memo and P002 5 × 2000.
        order = saveNew(QStringLiteral("12"), {{QStringLiteral("-P001"), QStringLiteral("품목P001"), QStringLiteral("10"),
                                                QStringLiteral("1000"), QStringLiteral("급함")},
                                               {QStringLiteral("-P002"), QStringLiteral("품목P002"), QStringLiteral("5"),
                                                QStringLiteral("2000")}});
        // It is then delivered 4 of P001, then 3 of P001 with 5 of P002, and 2 of P001 come back
        // in a return, stored with a negative price and a positive quantity.
        deliver(QStringLiteral("20260305130001ADM"), order, {{QStringLiteral("P001"), 4}});
        deliver(QStringLiteral("20260305130002ADM"), order, {{QStringLiteral("P001"), 3}, {QStringLiteral("P002"), 5}});
        deliver(QStringLiteral("20260305130003ADM"), order, {{QStringLiteral("P001"), 2}}, true);
    }

    void TearDown() override
    {
        session->gWorkLevel = savedLevel_;
        hv::MessageService::clearResponder();
        hv::MessageService::clearDialogHandler();
        OrderTest::TearDown();
    }

    static void open(orders::OrderHistoryWindow& w, const QString& kind, const QString& id = QString())
    {
        w.rPEGU = kind;
        w.rPEID = id;
        w.show();
        QApplication::processEvents();
        // Two event passes so the load started by show has finished before a test reads the grids.
        QApplication::processEvents();
    }

    static QStringList row(const hv::Grid& g, int r)
    {
        QStringList out;
        for (int c = 0; c < g.cols(); ++c)
            out << g.text(r, c);
        return out;
    }

    QString order;

private:
    QString savedLevel_;
};

TEST_F(OrderHistoryWindowTest, ShowsTheOrderItsDeliveriesAndTheirTotals)
{
    orders::OrderHistoryWindow w;
    open(w, QStringLiteral("12"), order);
    EXPECT_EQ(w.txBox()->text(), order);
    EXPECT_EQ(w.Label1(1)->text(), QStringLiteral("수주번호"));
    const hv::Grid& lines = w.grid(0);
    // The lines grid has a header, two order lines and a total row.
    ASSERT_EQ(lines.rows(), 4);
    EXPECT_EQ(lines.text(0, 5), QStringLiteral("수주량"));
    // For P001 the grid shows ordered 10, delivered 4 + 3 − 2 = 5 and remaining 5.
    EXPECT_EQ(row(lines, 1).mid(2, 8), (QStringList{"P001", "품목P001", "", "10", "5", "5", "EA", "급함"}));
    EXPECT_EQ(row(lines, 2).mid(5, 3), (QStringList{"5", "5", "0"}));
    // The total row sums 10 + 5 = 15 ordered, 5 + 5 = 10 delivered and 5 remaining.
    EXPECT_EQ(row(lines, 3), (QStringList{"[합계]", "", "", "", "", "15", "10", "5", "", "", ""}));
    const hv::Grid& vouchers = w.grid(1);
    // The vouchers grid has a header, one row for each of the four voucher lines, and a total row.
    ASSERT_EQ(vouchers.rows(), 6);
    EXPECT_EQ(row(vouchers, 2), (QStringList{"2026-03-05", "P001", "품목P001", "", "3", "20260305130002ADM", ""}));
    // The total of 14 = 4 + 3 + 5 + 2 adds the return's 2 like a delivery, while the lines grid
    // counts it against the delivered quantity.
    EXPECT_EQ(row(vouchers, 5), (QStringList{"[합계]", "", "", "", "14", "", ""}));
    EXPECT_EQ(w.lblContent(0)->text(), QStringLiteral("가나상사"));
    EXPECT_EQ(w.lblContent(1)->text(), QStringLiteral("이영업 010-1234-5678"));
    EXPECT_EQ(w.lblContent(2)->text(), QStringLiteral("월말 현금"));
    EXPECT_EQ(w.lblContent(3)->text(), QStringLiteral("2026-03-20"));
    EXPECT_EQ(w.lblContent(7)->text(), QStringLiteral("2026-03-02"));
    // An empty Label2 and an enabled close button mean the order is not closed.
    EXPECT_TRUE(w.Label2()->text().isEmpty());
    EXPECT_TRUE(w.Command1(1)->isEnabled());

    // The purchase side has its own captions.
    orders::OrderHistoryWindow p;
    // Opened without an id, the purchase kind still sets its own captions.
    open(p, QStringLiteral("22"));
    EXPECT_EQ(p.Label1(1)->text(), QStringLiteral("발주번호"));
    EXPECT_EQ(p.Label1(8)->text(), QStringLiteral("발 주 일 :"));
    EXPECT_EQ(p.lblContent(8)->text(), QStringLiteral("*입고현황*"));
    EXPECT_EQ(p.grid(0).text(0, 6), QStringLiteral("입고량"));
    EXPECT_EQ(p.grid(1).text(0, 4), QStringLiteral("입고량"));
}

TEST_F(OrderHistoryWindowTest, ClosingClosesTheOrderShownAndShowsIt)
{
    orders::OrderHistoryWindow w;
    open(w, QStringLiteral("12"));
    // Nothing shown: nothing to close.
    w.closeOrder();
    EXPECT_EQ(hv::MessageService::shown().back().text, QStringLiteral("저장이 실패하였습니다."));

    w.txBox()->setText(order);
    w.showOrder();
    ASSERT_EQ(w.loadedId(), order);
    session->gWorkLevel = QStringLiteral("1");
    w.closeOrder();
    EXPECT_EQ(hv::MessageService::shown().back().title, QStringLiteral("권한오류"));
    session->gWorkLevel = QStringLiteral("0");
    // Answering No to the question leaves PE_END unset.
    hv::MessageService::setResponder([](const hv::MessageRecord&) { return hv::MsgAnswer::No; });
    w.closeOrder();
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COALESCE(PE_END, '-') FROM mPE WHERE PE_ID = ?"), {order}),
              QStringLiteral("-"));

    // A number typed since does not change which order is closed.
    hv::MessageService::setResponder([](const hv::MessageRecord&) { return hv::MsgAnswer::Yes; });
    w.txBox()->setText(QStringLiteral("20260302120099ADM"));
    // The close acts on loadedId(), the order that was shown, not on the number typed since; the
    // box is then set back to that order.
    w.closeOrder();
    EXPECT_EQ(hv::MessageService::shown().back().text, QStringLiteral("저장이 완료되었습니다."));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_END FROM mPE WHERE PE_ID = ?"), {order}), QStringLiteral("Y"));
    EXPECT_EQ(w.txBox()->text(), order);
    EXPECT_EQ(w.Label2()->text(), QStringLiteral("종결"));
    EXPECT_FALSE(w.Command1(1)->isEnabled());
}

TEST_F(OrderHistoryWindowTest, PrintsBothGridsUnderTheOrdersHead)
{
    orders::OrderHistoryWindow empty;
    open(empty, QStringLiteral("12"));
    // A window with nothing loaded refuses to print.
    empty.printHistory();
    EXPECT_EQ(hv::MessageService::shown().back().text, QStringLiteral("인쇄할 내용이 없습니다.          "));

    orders::OrderHistoryWindow w;
    open(w, QStringLiteral("12"), order);
    preview::FrmPreview* preview = nullptr;
    // The handler receives the preview dialog and keeps it, so the test can count its pages;
    // deleteLater then disposes of it.
    hv::MessageService::setDialogHandler([&preview](QWidget* d) {
        preview = qobject_cast<preview::FrmPreview*>(d);
        return 0;
    });
    w.printHistory();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->pageCount(), 1);
    preview->deleteLater();

    // The same head is rebuilt from the window's labels. lblContent(3) holds the delivery date and
    // lblContent(7) the order date.
    orders::HistoryHeadInput in;
    in.kind = w.rPEGU;
    in.number = w.txBox()->text();
    in.customer = w.lblContent(0)->text();
    in.staff = w.lblContent(1)->text();
    in.payTerms = w.lblContent(2)->text();
    in.place = w.lblContent(4)->text();
    in.form = w.lblContent(5)->text();
    in.reference = w.lblContent(6)->text();
    in.orderDate = w.lblContent(7)->text();
    in.deliveryDate = w.lblContent(3)->text();
    preview::PreviewContext ctx;
    ctx.comName = session->gComName;
    // A fixed print time keeps the recorded text equal to the reference file on every run.
    ctx.printedAt = QDateTime(QDate(2026, 3, 6), QTime(8, 0));
    preview::PreviewPages pages(preview::PreviewHead(orders::OrderHistoryPrintHead(in)),
                                    preview::GridCopy::of(w.grid(0)), preview::GridCopy::of(w.grid(1)), ctx);
    hv::RecordingPrinter printer;
    pages.print(printer);
    expectMatchesReference(QStringLiteral("order_history_12.txt"), printer.text());
}

}  // namespace
