// The open-orders-against-stock window: "보기" lists the shortage rows in the quantity format, a
// customer narrows the orders, and a failed read says its error instead of an empty list.
#include "stock/ui/OpenOrdersWindow.h"

#include "lookup/ui/CustomerFilter.h"
#include "platform/Grid.h"
#include "platform/ui/MessageService.h"
#include "support/TestCompany.h"
#include "support/TestSession.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class OpenOrdersWindowTest : public ::testing::Test {
protected:
    // Each test starts with product A and order O1, kind 12 for customer C100, with one line of
    // 1250 ordered and none delivered. Shown messages are cleared so each test counts only its
    // own.
    void SetUp() override
    {
        EnsureTestApplication();
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        ASSERT_TRUE(db.exec("INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT) VALUES ('A', '가품목', 'S', 'EA')"));
        ASSERT_TRUE(db.exec("INSERT INTO mPE (PE_ID, PE_GU, PE_CTCODE) VALUES ('O1', '12', 'C100')"));
        ASSERT_TRUE(db.exec("INSERT INTO mPS (PE_ID, PS_NO, PR_CODE, PS_SQTY, PS_EQTY) VALUES ('O1', 1, 'A', 1250, 0)"));
        hv::MessageService::clearShown();
    }

    TestCompany db;
};

TEST_F(OpenOrdersWindowTest, ViewListsTheShortageAndAFailedReadSaysWhy)
{
    stock::OpenOrdersWindow w;
    // rPEGU picks the order kind; 12 matches O1.
    w.rPEGU = QStringLiteral("12");
    w.customer()->set(QStringLiteral("C100"), QStringLiteral("가나상사"));
    // The grid gets a caption row plus the line for A, whose ordered and short quantities both
    // read 1250.
    w.SHOW_ORDER_SHORTAGE();
    ASSERT_EQ(w.grid().rows(), 2);
    EXPECT_EQ(w.grid().text(1, 0), "A");
    EXPECT_EQ(w.grid().text(1, 4), "1250");
    EXPECT_EQ(w.grid().text(1, 6), "1250");
    // C200 has no orders: only the caption stays, and an empty list raises no message.
    w.customer()->set(QStringLiteral("C200"), QStringLiteral("다른상사"));
    w.SHOW_ORDER_SHORTAGE();
    EXPECT_EQ(w.grid().rows(), 1);
    EXPECT_TRUE(hv::MessageService::shown().empty());

    // With mPS gone the read fails: the grid keeps just its caption row and one critical message
    // is shown.
    ASSERT_TRUE(db.exec("DROP TABLE mPS"));
    w.SHOW_ORDER_SHORTAGE();
    EXPECT_EQ(w.grid().rows(), 1);
    ASSERT_EQ(hv::MessageService::shown().size(), 1u);
    EXPECT_EQ(hv::MessageService::shown()[0].icon, hv::MsgIcon::Critical);
}

TEST_F(OpenOrdersWindowTest, ATypedNameIsSearchedForItsCustomerCode)
{
    ASSERT_TRUE(db.exec("INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C100', '가나상사'), ('C200', '다른상사')"));
    stock::OpenOrdersWindow w;
    w.rPEGU = QStringLiteral("12");
    // A partial name typed without a pick is resolved to C100 before listing, and the box is
    // rewritten as code and name.
    w.txBox()->setText(QStringLiteral("가나"));
    w.SHOW_ORDER_SHORTAGE();
    EXPECT_EQ(w.txBox()->text(), QStringLiteral("C100 가나상사"));
    EXPECT_EQ(w.customer()->code(), QStringLiteral("C100"));
    ASSERT_EQ(w.grid().rows(), 2);
    EXPECT_EQ(w.grid().text(1, 0), "A");
}

}  // namespace
