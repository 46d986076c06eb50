// 매출수주서 and 구매발주서 stand in their menus: an order entered through the list they open is
// pulled into a new voucher with F2 in the finder, and the voucher's confirm delivers it.
#include "app/MainWindow.h"
#include "common/VoucherGridLayout.h"
#include "lookup/ui/TextSearch.h"
#include "orders/ui/OrderDocumentWindow.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "support/GridTyping.h"
#include "support/KeyInput.h"
#include "support/StoredVouchers.h"
#include "support/TestSession.h"
#include "vouchers/ui/DocumentFinderWindow.h"
#include "vouchers/ui/OrderListWindow.h"
#include "vouchers/ui/TradeVoucherWindow.h"
#include "vouchers/ui/VoucherListWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using TG = TradeGrid::Col;

namespace {

// Shown as the window's opener shows it, activated once.
template <class W>
void showEntryWindow(W& w)
{
    // The window is shown and events are processed first. firstActivation runs only while the
    // status label is still empty, so a window whose label is already filled is not activated
    // again.
    w.show();
    QApplication::processEvents();
    if (w.LBL_STATUS()->text().isEmpty())
        w.firstActivation();
}

// The box is cleared first so the typed text replaces any earlier text. Enter then makes the box
// look up the customer. For example, "가나" resolves to the tag C001, as checked below.
void typeCustomer(QLineEdit* box, const QString& text)
{
    box->clear();
    typeText(box, text);
    pressKey(box, Qt::Key_Return);
}

class OrderEntryMenuTest : public StoredVoucherTest {};

TEST_F(OrderEntryMenuTest, AnOrderFromItsMenuIsPulledIntoAVoucherAndDelivered)
{
    session->gUserCode = QStringLiteral("ADM");
    session->gComCode = QStringLiteral("1000");
    session->gCTCodeLen = 4;
    session->gGridRows = 20;
    session->gVATRate = QStringLiteral("10");
    session->gStockShortMsg = 0;
    session->gWorkLevel = QStringLiteral("0");
    session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
    // The fixed clock gives every order and voucher the same date across runs.
    session->clockFixedAt = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    hv::MessageService::setResponder(hv::answerDefault);

    MainWindow main;
    main.show();

    // Each side pairs its order kind with its voucher kind: sales orders "12" are delivered by
    // kind "13", and purchase orders "22" by kind "23".
    const struct {
        const char* orderItem;
        const char* orderKind;
        const char* caption;
        const char* voucherItem;
        const char* voucherKind;
    } cases[] = {
        {"mnuPE14_0_1", "12", "매출수주서", "mnuPE13_0_0", "13"},
        {"mnuPE24_0_1", "22", "구매발주서", "mnuPE23_0_0", "23"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QAction* item = main.commandAction(QString::fromLatin1(c.orderItem));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible());
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        auto* orderList = qobject_cast<vouchers::OrderListWindow*>(main.mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(orderList, nullptr);
        EXPECT_EQ(orderList->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(orderList->rPEGU, QString::fromLatin1(c.orderKind));

        // 신규 in the list: the order of 4 apples is entered and saved.
        QString orderId;
        // openSelected(true) opens the order entry through the dialog handler. The handler fills
        // and saves the entry and answers 0 to any other dialog.
        hv::MessageService::setDialogHandler([&](QWidget* w) {
            auto* doc = qobject_cast<orders::OrderDocumentWindow*>(w);
            if (!doc)
                return 0;
            showEntryWindow(*doc);
            typeCustomer(doc->txBox(1), QStringLiteral("가나"));
            EXPECT_EQ(lookup::BoxTag(doc->txBox(1)), QStringLiteral("C001"));
            typeIntoCell(doc->FLEX(), 1, TG::Name, QStringLiteral("품목P001"));
            typeIntoCell(doc->FLEX(), 1, TG::Qty, QStringLiteral("4"));
            // The current cell moves off the edited row 1 before saveDocument runs.
            doc->grid().setCurrent(2, TG::Name);
            doc->saveDocument();
            orderId = doc->kPEID;
            return 0;
        });
        hv::MessageService::clearShown();
        orderList->openSelected(true);
        // An empty kPEID means the save did not happen. The last message shown is printed as the
        // reason.
        ASSERT_FALSE(orderId.isEmpty()) << (hv::MessageService::shown().empty()
                                                ? std::string()
                                                : hv::MessageService::shown().back().text.toStdString());
        // Before delivery the order is stored in mPE with its kind and PE_CK "0". After the
        // voucher is confirmed, PE_CK must read "2".
        EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_GU || '|' || PE_CK FROM mPE WHERE PE_ID = ?"), {orderId}),
                  QString::fromLatin1(c.orderKind) + QStringLiteral("|0"));

        // A new voucher of the side: F2 in the customer box opens the finder, which lists the order.
        main.commandAction(QString::fromLatin1(c.voucherItem))->trigger();
        auto* voucherList = qobject_cast<vouchers::VoucherListWindow*>(main.mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(voucherList, nullptr);
        QString voucherId;
        bool finderShown = false;
        // One handler serves both dialogs. The voucher dialog opens first, and F2 inside it opens
        // the finder through this same handler. The finder searches, selects the row whose column
        // 1 holds the order id, and picks it. Its result goes back to the voucher.
        hv::MessageService::setDialogHandler([&](QWidget* w) {
            if (auto* finder = qobject_cast<vouchers::DocumentFinderWindow*>(w)) {
                finderShown = true;
                finder->show();
                QApplication::processEvents();
                finder->search();
                // Row 0 is skipped because the rows read for ids start at 1.
                for (int r = 1; r < finder->grid().rows(); ++r)
                    if (finder->grid().text(r, 1) == orderId)
                        finder->grid().setCurrent(r, 1);
                finder->pick();
                return finder->result();
            }
            auto* voucher = qobject_cast<vouchers::TradeVoucherWindow*>(w);
            if (!voucher)
                return 0;
            showEntryWindow(*voucher);
            pressKey(voucher->txBox(1), Qt::Key_F2);
            EXPECT_EQ(voucher->txBox(1)->text(), QStringLiteral("가나상사"));
            EXPECT_EQ(voucher->grid().text(1, TG::Name), QStringLiteral("품목P001"));
            // The totals are computed before the confirm, which writes the voucher.
            voucher->PE_SHOW_TOTALS();
            voucher->confirmVoucher();
            voucherId = voucher->kPEID;
            return 0;
        });
        voucherList->openSelected(true);
        // The handler is cleared after each side, and the next side installs its own handlers.
        hv::MessageService::clearDialogHandler();
        EXPECT_TRUE(finderShown);
        ASSERT_FALSE(voucherId.isEmpty());
        // The confirmed voucher must be of the voucher kind, with PE_CK "1" and a PE_LINK that
        // holds the order id.
        EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_GU || '|' || PE_CK || '|' || PE_LINK FROM PE WHERE PE_ID = ?"),
                                 {voucherId}),
                  QString::fromLatin1(c.voucherKind) + QStringLiteral("|1|") + orderId);
        // Delivered in full: the order is closed and its line's delivered quantity is the whole.
        EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_CK FROM mPE WHERE PE_ID = ?"), {orderId}), QStringLiteral("2"));
        // 4 delivered against 4 ordered means the order was delivered in full.
        EXPECT_EQ(company.scalar(QStringLiteral("SELECT PS_EQTY FROM mPS WHERE PE_ID = ?"), {orderId}), QStringLiteral("4"));
    }
}

}  // namespace
