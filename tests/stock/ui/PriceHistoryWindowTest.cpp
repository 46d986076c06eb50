// The unit-price history dialog: the hand-over of a voucher line, the pick handed back, closing
// without a pick, and codes read whole whatever their length.
#include "stock/ui/PriceHistoryWindow.h"

#include "platform/Grid.h"
#include "platform/ui/MessageService.h"
#include "support/KeyInput.h"
#include "support/StoredVouchers.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class PriceHistoryWindowTest : public StoredVoucherTest {
protected:
    // The price format ###,##0 gives separators with no decimals, hence 2,000 and 12,500 below.
    void SetUp() override
    {
        EnsureTestApplication();
        StoredVoucherTest::SetUp();
        hv::MessageService::setResponder(hv::answerDefault);
        hv::MessageService::clearShown();
        session->gPriceFormat = QStringLiteral("###,##0");
        // Two products whose codes share their first eight characters.
        ASSERT_TRUE(company.exec("INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_OP1) VALUES "
                                 "('LONGCODE', '짧은상품', 'S', 100), ('LONGCODE99', '긴코드상품', 'L', 2000)"));
        // LONGCODE99 is sold at 12500 and then at 13000, and LONGCODE at 99. Since codes are read
        // whole, LONGCODE's 99 never shows in LONGCODE99's history.
        store("20261201130001ADM", "2026-12-01", "LONGCODE99", "12500");
        store("20261202130001ADM", "2026-12-02", "LONGCODE99", "13000");
        store("20261203130001ADM", "2026-12-03", "LONGCODE", "99");
    }

    // Stores a one-line voucher of quantity 1 whose unit price and amount both equal up. A failed
    // store stops the test with StoreVoucher's reason.
    void store(const char* id, const char* date, const char* product, const char* up)
    {
        StoredVoucher v;
        v.id = QString::fromLatin1(id);
        v.date = QString::fromLatin1(date);
        v.lines = {StoredLine(QString::fromLatin1(product), QStringLiteral("상품"), QString(), QStringLiteral("1"),
                              QString::fromLatin1(up), QString::fromLatin1(up), QStringLiteral("0"))};
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }

    // Shows the window and lets events run, then calls firstActivation directly so the hand-over
    // fields are applied.
    static void activate(stock::PriceHistoryWindow& w)
    {
        w.show();
        QApplication::processEvents();
        w.firstActivation();
    }
};

TEST_F(PriceHistoryWindowTest, HandOverOfALineListsItsProductsSalesToTheCustomer)
{
    stock::PriceHistoryWindow w;
    // The product hand-over carries one character before the code. With '*' here and '-' in the
    // next test, LONGCODE99 is still the product listed.
    w.iPRCODE = QStringLiteral("*LONGCODE99");
    w.iCTCODE = QStringLiteral("C001");
    w.iPEGU = QStringLiteral("13");
    activate(w);
    EXPECT_EQ(w.txBox1()->text(), QStringLiteral("LONGCODE99 긴코드상품"));
    EXPECT_EQ(w.txBox2()->text(), QStringLiteral("C001 가나상사"));
    EXPECT_EQ(w.lblPRSTD()->text(), QStringLiteral("L"));
    // lblAMT(1) shows the product's PR_OP1 of 2000 in the price format. lblAMT(4) reads 0 because
    // no purchase of it exists.
    EXPECT_EQ(w.lblAMT(1)->text(), QStringLiteral("2,000"));
    EXPECT_EQ(w.lblAMT(4)->text(), QStringLiteral("0"));  // never bought
    const hv::Grid& g = w.grid();
    // The caption plus two sales, newest first: 2026-12-02 in row 1 and 12-01 in row 2. The cell
    // text keeps the plain 12500, while the display adds the separator.
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.text(1, 0), QStringLiteral("2026-12-02"));
    EXPECT_EQ(g.text(2, 4), QStringLiteral("12500"));
    EXPECT_EQ(g.displayText(2, 4), QStringLiteral("12,500"));
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST_F(PriceHistoryWindowTest, APickHandsThePlainPriceBackAndClosingHandsNothing)
{
    // A row of -1 means clicking Command1(1); a result of -1 means the dialog must stay open.
    const struct {
        const char* name;
        int row;    // -1: "닫기"
        const char* picked;
        int result;
    } cases[] = {
        {"a data row", 2, "12500", QDialog::Accepted},
        {"the caption row", 0, "", -1},
        {"closed", -1, "", QDialog::Rejected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stock::PriceHistoryWindow w;
        w.iPRCODE = QStringLiteral("-LONGCODE99");
        activate(w);
        ASSERT_EQ(w.grid().rows(), 3);
        if (c.row < 0)
            w.Command1(1)->click();
        else
            w.pick(c.row);
        // kPRUP receives the picked row's unformatted price; picking the caption or closing leaves
        // it empty.
        EXPECT_EQ(w.kPRUP, QString::fromLatin1(c.picked));
        if (c.result >= 0)
            EXPECT_EQ(w.result(), c.result);
        else
            EXPECT_TRUE(w.isVisible());
    }
}

TEST_F(PriceHistoryWindowTest, OpenedWithoutAHandOverShowsNothingUntilAProductIsTyped)
{
    stock::PriceHistoryWindow w;
    activate(w);
    EXPECT_TRUE(w.txBox1()->text().isEmpty());
    EXPECT_TRUE(w.lblAMT(1)->text().isEmpty());
    EXPECT_EQ(w.grid().rows(), 1);
    // "LONGCODE" resolves to the shorter code, not LONGCODE99, so lblAMT(1) shows its 100 and the
    // history holds only its 99.
    w.txBox1()->setText(QStringLiteral("LONGCODE"));
    w.productEntered();
    EXPECT_EQ(w.txBox1()->text(), QStringLiteral("LONGCODE 짧은상품"));
    EXPECT_EQ(w.lblAMT(1)->text(), QStringLiteral("100"));
    w.listHistory();
    ASSERT_EQ(w.grid().rows(), 2);
    EXPECT_EQ(w.grid().text(1, 4), QStringLiteral("99"));
}

// Enter in the product box: one product found fills the box and moves on to the customer box,
// no list opens; several open the list, and closing it without a pick keeps what was typed.
TEST_F(PriceHistoryWindowTest, EnterInTheProductBoxFillsAndMovesOnOrKeepsTheTextWithoutAPick)
{
    // Records every dialog that opens and rejects it, as if it were closed without a pick.
    stock::PriceHistoryWindow w;
    activate(w);
    QStringList opened;
    hv::MessageService::setDialogHandler([&opened](QWidget* dialog) {
        opened << dialog->objectName();
        return static_cast<int>(QDialog::Rejected);
    });
    w.txBox1()->setFocus();
    // "짧은" matches only 짧은상품: the box is filled with no list opening, and focus moves to the
    // customer box.
    w.txBox1()->setText(QStringLiteral("짧은"));
    pressKey(w.txBox1(), Qt::Key_Return);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(w.txBox1()->text(), QStringLiteral("LONGCODE 짧은상품"));
    EXPECT_EQ(w.lblAMT(1)->text(), QStringLiteral("100"));
    EXPECT_EQ(w.focusWidget(), w.txBox2());
    EXPECT_TRUE(w.isVisible());

    w.txBox1()->setFocus();
    // "상품" matches both names, so the list opens once. Closing it leaves the typed text and the
    // focus where they were.
    w.txBox1()->setText(QStringLiteral("상품"));
    pressKey(w.txBox1(), Qt::Key_Return);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(w.txBox1()->text(), QStringLiteral("상품"));
    EXPECT_EQ(w.focusWidget(), w.txBox1());
    hv::MessageService::clearDialogHandler();
}

// A customer name typed into the box without Enter is searched when the history is listed,
// not read as a customer code (which lists nothing).
TEST_F(PriceHistoryWindowTest, ATypedCustomerNameIsSearchedBeforeTheHistoryIsListed)
{
    stock::PriceHistoryWindow w;
    w.iPRCODE = QStringLiteral("*LONGCODE99");
    activate(w);
    QStringList opened;
    hv::MessageService::setDialogHandler([&opened](QWidget* dialog) {
        opened << dialog->objectName();
        return static_cast<int>(QDialog::Rejected);
    });
    // The name is typed without Enter. listHistory resolves it to C001 by itself, opening no list,
    // and then lists both sales.
    w.txBox2()->setText(QStringLiteral("가나상사"));
    w.listHistory();
    EXPECT_TRUE(opened.isEmpty()) << opened.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(w.txBox2()->text(), QStringLiteral("C001 가나상사"));
    EXPECT_EQ(w.grid().rows(), 3);
    hv::MessageService::clearDialogHandler();
}

}  // namespace
