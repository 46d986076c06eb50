// The voucher list window offscreen: listing a period, selecting, opening and deleting.
#include "support/TestSession.h"
#include "vouchers/ui/VoucherListWindow.h"

#include "lookup/ui/CustomerFilter.h"
#include "lookup/ui/CustomerPicker.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "support/StoredVouchers.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using hv::MessageService;

// Fixture for the voucher list window. SetUp stores four vouchers, fixes the session clock, and
// then builds and shows the window. The helpers read the grid and select rows by voucher id. Of
// the stored vouchers, only kConfirmed and kEditing fall in December with journal "J", and they
// are the only two the tests below expect listed.
class FrmPeListTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        // A fatal failure in the base SetUp leaves no usable session or company data, so nothing
        // more is set up and gtest skips the test body.
        if (HasFatalFailure())
            return;
        // A code length of 4 matches the customer codes used below, such as "C001". The amount
        // format gives totals such as "14,000".
        session->gCTCodeLen = 4;
        session->gAmtFormat = QStringLiteral("###,##0");
        session->gTotalRowColor = QStringLiteral("12648447");
        // Flag "1" lists as 확정 and "0" as 편집, as the rows() checks show.
        store(kConfirmed, "1", "2026-12-02");
        store(kEditing, "0", "2026-12-01");
        store(QStringLiteral("20261201130003ADM"), "1", "2026-12-01", QStringLiteral("R"));  // a return: not listed
        store(QStringLiteral("20261101130001ADM"), "0", "2026-11-01");                      // another month

        // Set before the window is built, because the window opens both date boxes on this day
        // (checked as 2026-12-15 below).
        session->clockFixedAt = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
        window = new vouchers::VoucherListWindow;
        // These two reach the opener joined as "13J". With rPEGU "12", Command1(2) opens nothing
        // (see NewAndOpenGoThroughTheOpenerHandedIn).
        window->rPEGU = QStringLiteral("13");
        window->rPEJR = QStringLiteral("J");
        // The opener receives this title as its caption.
        window->setWindowTitle(QStringLiteral("매출명세서 ( 일반 )"));
        window->show();
        window->showNormal();
        window->resize(1200, 600);
        // Lets the show and resize take effect before any test reads geometry or sends events.
        QApplication::processEvents();
        // Drops the messages shown while the window opened, so each test counts only its own.
        MessageService::clearShown();
    }
    void TearDown() override
    {
        // Deleting through the QPointer does nothing if the window was already destroyed, because
        // the pointer then holds null.
        delete window.data();
    }

    // Each stored voucher has an empty first entry and one product line. In the list, each such
    // voucher adds 7,000 to the column-4 total: 14,000 for two, 21,000 for three. jr defaults to
    // "J", the journal the window lists.
    void store(const QString& id, const char* ck, const char* date, const QString& jr = QStringLiteral("J"))
    {
        StoredVoucher v;
        v.id = id;
        v.ck = QString::fromLatin1(ck);
        v.jr = jr;
        v.date = QString::fromLatin1(date);
        v.lines = {{}, {"P002", "공책", "", "3", "2000", "6000", "600"}};
        QString error;
        // A failed store ends only this helper, not the calling test or SetUp; gtest still marks
        // the test as failed.
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }

    // Column 2 (id) and 9 (state) of every row after the caption row.
    QStringList rows() const
    {
        // Starts past the fixed caption rows and includes the total row. That row's id and state
        // are empty, so every expected list ends with "|".
        const hv::Grid& g = window->grid();
        QStringList out;
        for (int r = g.fixedRows(); r < g.rows(); ++r)
            out << g.text(r, 2) + QLatin1Char('|') + g.text(r, 9);
        return out;
    }

    int rowOf(const QString& id) const
    {
        const hv::Grid& g = window->grid();
        for (int r = g.fixedRows(); r < g.rows(); ++r)
            if (g.text(r, 2) == id)
                return r;
        // -1 means no row holds the id; clickRow asserts against it before use.
        return -1;
    }

    void clickRow(const QString& id)
    {
        const int r = rowOf(id);
        ASSERT_GE(r, 0);
        // Column 0 of the row. This is what sets the window's selection, as read by selectedState
        // and selectedId.
        window->FLEX()->cellClicked(r, 0);
    }

    const QString kConfirmed = QStringLiteral("20261202130001ADM");
    const QString kEditing = QStringLiteral("20261201130002ADM");
    // A QPointer, so TearDown sees null if the window was destroyed elsewhere.
    QPointer<vouchers::VoucherListWindow> window;
};

TEST_F(FrmPeListTest, OpensEmptyOnTodayAndListsTheChosenPeriod)
{
    // Both ends of the period start on the fixed clock day, and nothing is listed yet: the grid
    // has only the caption row.
    EXPECT_EQ(window->RDATE(0)->date(), QDate(2026, 12, 15));
    EXPECT_EQ(window->RDATE(1)->date(), QDate(2026, 12, 15));
    EXPECT_EQ(window->grid().rows(), 1);
    EXPECT_EQ(window->grid().text(0, 3), "거래처");

    // A click on "일자" takes the current month.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, {});
    // A press and a release at (2,2) on Label2(1) make one click. The period's start moves to the
    // first of the month, and its end stays on today.
    QApplication::sendEvent(window->Label2(1), &press);
    QApplication::sendEvent(window->Label2(1), &release);
    EXPECT_EQ(window->RDATE(0)->date(), QDate(2026, 12, 1));
    EXPECT_EQ(window->RDATE(1)->date(), QDate(2026, 12, 15));

    // Command1(0) lists the period.
    window->Command1(0)->click();
    // The editing voucher comes first, then the confirmed one, then the total row. The return and
    // the November voucher are left out.
    EXPECT_EQ(rows(), QStringList({kEditing + "|편집", kConfirmed + "|확정", "|"}));
    const hv::Grid& g = window->grid();
    // The total row is always the last row.
    const int total = g.rows() - 1;
    EXPECT_EQ(g.text(total, 0), "[합계]");
    EXPECT_EQ(g.text(total, 3), "*2 건*");
    EXPECT_EQ(g.text(total, 4), "14,000");
    EXPECT_EQ(g.text(total, 6), "15,400");
    // Row 2 holds kConfirmed; its date and its number share column 1.
    EXPECT_EQ(g.text(2, 1), "2026-12-02 No :1");
    EXPECT_EQ(window->LBL_MSG()->text(), "2 개의 자료를 찾았습니다.");
    EXPECT_TRUE(window->Timer1()->isActive());

    // A customer that has no voucher empties the list but for the caption row. The typed text
    // is searched first; the look-up it offers is closed without a pick.
    int offered = 0;
    // Counts each dialog offered and returns 0, which closes the dialog without a pick.
    MessageService::setDialogHandler([&offered](QWidget*) { return ++offered, 0; });
    window->txBox()->setText(QStringLiteral("1000 우리회사"));
    window->Command1(0)->click();
    // Cleared while the captured local still exists, so no later dialog can reach the lambda.
    MessageService::clearDialogHandler();
    EXPECT_EQ(window->grid().rows(), 1);
    EXPECT_EQ(offered, 1);
}

TEST_F(FrmPeListTest, DeleteRefusesAConfirmedVoucherAndRemovesAnEditingOneAtOnce)
{
    // Sets the period to the current month and lists directly, without the label click or the
    // button.
    window->setCurrentMonth();
    window->listVouchers();

    clickRow(kConfirmed);
    // Command1(4) deletes the selected voucher.
    window->Command1(4)->click();
    // Only the state error appears, with no question first. A confirmed voucher is refused before
    // any question is asked, and its PE row stays.
    ASSERT_EQ(MessageService::shown().size(), 1u);
    EXPECT_EQ(MessageService::shown()[0].text, "편집상태에서만 저장(처리) 가능합니다");
    EXPECT_EQ(MessageService::shown()[0].title, "상태오류");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PE WHERE PE_ID = ?", {kConfirmed}), "1");

    MessageService::clearShown();
    clickRow(kEditing);
    EXPECT_EQ(window->selectedState(), "편집");
    // The Yes/No question is the only message. The checks below show the delete went through: the
    // list is redrawn without the voucher, its PE and PS rows are gone, and the selection is
    // cleared.
    window->Command1(4)->click();
    ASSERT_EQ(MessageService::shown().size(), 1u);
    EXPECT_EQ(MessageService::shown()[0].text, "[" + kEditing + "] 을 삭제하시겠습니까?");
    EXPECT_EQ(MessageService::shown()[0].buttons, hv::MsgButtons::YesNo);
    EXPECT_EQ(rows(), QStringList({kConfirmed + "|확정", "|"}));
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PE WHERE PE_ID = ?", {kEditing}), "0");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PS WHERE PE_ID = ?", {kEditing}), "0");
    EXPECT_EQ(window->selectedId(), "");
}

TEST_F(FrmPeListTest, VoucherConfirmedSinceTheListingIsNotDeleted)
{
    window->setCurrentMonth();
    window->listVouchers();
    clickRow(kEditing);
    // Confirms the voucher in the database behind the listing; the grid still shows it as 편집.
    ASSERT_TRUE(company.exec("UPDATE PE SET PE_CK = '1' WHERE PE_ID = ?", {kEditing}));
    window->Command1(4)->click();
    // The question, then the state error; the list shows the stored state and says nothing went.
    ASSERT_EQ(MessageService::shown().size(), 2u);
    // The state is checked again after the question, this time from the database rather than from
    // the grid.
    EXPECT_EQ(MessageService::shown()[1].text, "편집상태에서만 저장(처리) 가능합니다");
    EXPECT_EQ(window->LBL_MSG()->text(), "삭제된 자료가 없습니다.");
    // The list is read again from the database, so the row now shows 확정.
    EXPECT_EQ(rows(), QStringList({kEditing + "|확정", kConfirmed + "|확정", "|"}));
}

TEST_F(FrmPeListTest, NewAndOpenGoThroughTheOpenerHandedIn)
{
    window->setCurrentMonth();
    window->listVouchers();
    // Without an opener the buttons do nothing.
    window->Command1(2)->click();
    window->Command1(3)->click();

    QStringList opened;
    // Records each open as caption|gu+jr|id.
    window->openVoucher = [&](const QString& caption, const QString& gu, const QString& jr, const QString& id) {
        opened << caption + QLatin1Char('|') + gu + jr + QLatin1Char('|') + id;
    };
    window->Command1(3)->click();  // nothing selected: a new voucher
    // With nothing selected, this button also passes an empty id.
    window->Command1(2)->click();
    clickRow(kConfirmed);
    window->Command1(3)->click();
    // A double-click on a voucher row opens that row's id.
    window->FLEX()->cellDoubleClicked(rowOf(kEditing), 1);
    window->FLEX()->cellDoubleClicked(window->grid().rows() - 1, 1);  // the total row opens nothing
    EXPECT_EQ(opened, QStringList({"매출명세서 ( 일반 )|13J|", "매출명세서 ( 일반 )|13J|",
                                   "매출명세서 ( 일반 )|13J|" + kConfirmed, "매출명세서 ( 일반 )|13J|" + kEditing}));

    opened.clear();
    // With rPEGU "12", Command1(2) no longer calls the opener.
    window->rPEGU = QStringLiteral("12");
    window->Command1(2)->click();
    EXPECT_TRUE(opened.isEmpty());
}

// What was stored in the voucher window shows in the list as soon as that window closes: a list
// that was listed is listed again, rows and totals; one not listed yet stays empty until "보기".
TEST_F(FrmPeListTest, ClosingTheVoucherWindowListsAgain)
{
    const QString added = QStringLiteral("20261203130001ADM");
    int opened = 0;
    // The first call confirms kEditing, and the second stores a third December voucher. The window
    // acts on these changes once the call returns.
    window->openVoucher = [&](const QString&, const QString&, const QString&, const QString&) {
        if (++opened == 1)
            EXPECT_TRUE(company.exec("UPDATE PE SET PE_CK = '1' WHERE PE_ID = ?", {kEditing}));
        else
            store(added, "1", "2026-12-03");
    };
    window->setCurrentMonth();
    // Nothing was listed before, so the grid keeps only its caption row even though the opener
    // ran.
    window->Command1(2)->click();
    EXPECT_EQ(window->grid().rows(), 1);

    window->listVouchers();
    // kEditing now shows 확정, from the first opener call.
    EXPECT_EQ(rows(), QStringList({kEditing + "|확정", kConfirmed + "|확정", "|"}));
    window->Command1(2)->click();
    EXPECT_EQ(rows(), QStringList({kEditing + "|확정", kConfirmed + "|확정", added + "|확정", "|"}));
    const hv::Grid& g = window->grid();
    EXPECT_EQ(g.text(g.rows() - 1, 3), "*3 건*");
    // Three vouchers at 7,000 each give 21,000.
    EXPECT_EQ(g.text(g.rows() - 1, 4), "21,000");
}

TEST_F(FrmPeListTest, WindowLaysItsControlsOutWithoutOverlap)
{
    window->setCurrentMonth();
    window->listVouchers();
    // Checked at one wide and one narrow width.
    for (int width : {1200, 700}) {
        window->resize(width, 600);
        QApplication::processEvents();
        // Setting HV_GRAB saves one picture per width, named by the variable's value followed by
        // the width and ".png".
        if (!qEnvironmentVariableIsEmpty("HV_GRAB"))
            window->grab().save(qEnvironmentVariable("HV_GRAB") + QString::number(width) + QStringLiteral(".png"));
        // The parent of the list button is taken as the whole button row.
        const QRect buttons = window->Command1(0)->parentWidget()->geometry();
        const QRect grid = window->FLEX()->geometry();
        EXPECT_FALSE(window->txBox()->geometry().intersects(buttons)) << width;
        EXPECT_FALSE(window->Command2()->geometry().intersects(buttons)) << width;
        EXPECT_FALSE(window->RDATE(1)->geometry().intersects(buttons)) << width;
        EXPECT_LE(buttons.right(), window->width()) << width;
        // The grid keeps room for rows and sits below the buttons. The message label sits below
        // the grid and inside the window.
        EXPECT_GT(grid.height(), 200) << width;
        EXPECT_GT(grid.top(), buttons.bottom()) << width;
        EXPECT_GE(window->LBL_MSG()->geometry().top(), grid.bottom()) << width;
        EXPECT_LE(window->LBL_MSG()->geometry().bottom(), window->height()) << width;
    }
}

TEST_F(FrmPeListTest, EnterInTheCustomerBoxFindsTheCustomerAndListsAtOnce)
{
    window->setCurrentMonth();
    window->txBox()->setText(QStringLiteral("C001"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return in the box completes the customer's name and lists at once, without Command1(0).
    QApplication::sendEvent(window->txBox(), &enter);
    EXPECT_EQ(window->txBox()->text(), QStringLiteral("C001 가나상사"));
    EXPECT_EQ(rows(), QStringList({kEditing + "|편집", kConfirmed + "|확정", "|"}));
}

TEST_F(FrmPeListTest, ListsTheCustomerKeptBehindTheBoxWhateverTheCodeLengthOrALeadingBlank)
{
    window->setCurrentMonth();
    session->gCTCodeLen = 6;  // longer than the code: a cut of the box's text would take part of the name
    // Sets the customer behind the box directly. Listing uses its code, not a cut of the box's
    // text.
    window->customer()->set(QStringLiteral("C001"), QStringLiteral("가나상사"));
    window->Command1(0)->click();
    EXPECT_EQ(rows(), QStringList({kEditing + "|편집", kConfirmed + "|확정", "|"}));

    session->gCTCodeLen = 4;
    // A leading blank in the typed text still finds C001.
    window->txBox()->setText(QStringLiteral(" C001 가나상사"));
    window->Command1(0)->click();
    EXPECT_EQ(rows(), QStringList({kEditing + "|편집", kConfirmed + "|확정", "|"}));
}

TEST_F(FrmPeListTest, TheLookUpButtonChangesTheCustomerTheListFiltersOn)
{
    window->setCurrentMonth();
    window->customer()->set(QStringLiteral("C001"), QStringLiteral("가나상사"));
    // Fills the picker's result fields as if C002 were picked. Any other dialog is closed with 0.
    hv::MessageService::setDialogHandler([](QWidget* d) {
        if (auto* picker = qobject_cast<lookup::CustomerPicker*>(d)) {
            picker->CTCODE = QStringLiteral("C002");
            picker->CTNAME = QStringLiteral("다라상회");
        }
        return 0;
    });
    window->Command2()->click();
    // Cleared so that no later dialog is answered by this handler.
    hv::MessageService::clearDialogHandler();
    EXPECT_EQ(window->txBox()->text(), QStringLiteral("C002 다라상회"));
    // The kept customer changes along with the box text, so the next listing filters on C002.
    EXPECT_EQ(window->customer()->code(), QStringLiteral("C002"));
    window->Command1(0)->click();
    EXPECT_EQ(window->grid().rows(), 1);  // C002 has no voucher
}

}  // namespace
