/*
 * Drives the customer-group pop-up through mouse events sent straight to its entry labels, against
 * a test company that holds an empty group A090 and a customer 2001 in group A002. The checks
 * cover the pop-up's size and captions, the selection bar following the pointer, Cancel closing
 * it, Delete refusing a group that still has customers, New and Change handing a request and a
 * position to the code-dialog opener, and closing when another window is activated. The fixture
 * creates and shows the pop-up only after the company rows exist. It is held in a QPointer, which
 * turns null if the pop-up destroys itself, so isOpen and TearDown work whether it closed by
 * hiding or by being deleted.
 */
#include "lookup/ui/CustomerGroupMenu.h"
#include "lookup/ui/WindowOpeners.h"

#include "platform/Twips.h"
#include "platform/ui/MessageService.h"
#include "support/CompanyTest.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

using hv::px;

class CtGroupPopupTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        run({"INSERT INTO BAS (BAS_CODE, BS_NAME1) VALUES ('A090','빈그룹')",
             "INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('2001','가나','A002')"});
        popup = new lookup::CustomerGroupMenu;
        popup->move(300, 200);
        popup->show();
        // Activation is needed so that the later test can take it away by activating another
        // window.
        popup->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override { delete popup.data(); }

    void mouse(QWidget* w, QEvent::Type type)
    {
        const QPoint p(5, 5);
        // Only a press carries the held left button; a move with no button is a hover, which is
        // what moves the bar.
        QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        QApplication::processEvents();
    }
    void click(int entry)
    {
        mouse(popup->laPOPMenu(entry), QEvent::MouseButtonPress);
        mouse(popup->laPOPMenu(entry), QEvent::MouseButtonRelease);
    }
    bool isOpen() const { return popup && popup->isVisible(); }

    // Polishing first applies the style, so the palette read reflects the hover colouring and not
    // the default.
    static QColor textColour(QLabel* l)
    {
        l->ensurePolished();
        return l->palette().color(QPalette::WindowText);
    }

    QPointer<lookup::CustomerGroupMenu> popup;
};

TEST_F(CtGroupPopupTest, BarFollowsThePointer)
{
    // Sizes and positions are given in twips and converted by px.
    EXPECT_EQ(popup->size(), QSize(px(2565), px(1440)));
    EXPECT_EQ(lookup::CustomerGroupMenu::entryCaption(0), QStringLiteral("     그룹신규  (&New)"));
    EXPECT_EQ(lookup::CustomerGroupMenu::entryCaption(3), QStringLiteral("     취소  (&Cancel)"));
    EXPECT_FALSE(popup->SelBarLine()->isVisible());

    mouse(popup->laPOPMenu(0), QEvent::MouseMove);
    EXPECT_TRUE(popup->SelBarLine()->isVisible());
    // Entry 0 puts the bar at 50 and entry 3 at 1100 twips: (1100 − 50) / 3 = 350 twips per entry.
    EXPECT_EQ(popup->SelBarLine()->y(), px(50));
    mouse(popup->laPOPMenu(3), QEvent::MouseMove);
    EXPECT_EQ(popup->SelBarLine()->y(), px(1100));
    EXPECT_EQ(textColour(popup->laPOPMenu(3)), QColor(Qt::white));
    EXPECT_EQ(textColour(popup->laPOPMenu(0)), QColor(Qt::black));
    // Only a successful save is checked; the image itself is not compared.
    EXPECT_TRUE(popup->grab().save(QDir(company.folder()).filePath(QStringLiteral("ct_group_popup.png"))));
}

TEST_F(CtGroupPopupTest, CancelCloses)
{
    click(lookup::CustomerGroupMenu::Cancel);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(hv::MessageService::shown().empty());
}

TEST_F(CtGroupPopupTest, DeleteTakesOnlyAnUnusedGroup)
{
    // In use: refused with the group menu's message; the pop-up stays.
    popup->groupCode = QStringLiteral("A002");
    // Customer 2001 belongs to A002, so the deletion is refused and the pop-up stays open.
    click(lookup::CustomerGroupMenu::Delete);
    ASSERT_EQ(hv::MessageService::shown().size(), 1U);
    EXPECT_TRUE(hv::MessageService::shown().back().text.startsWith(QStringLiteral("해당그룹에 등록된 거래처가 있습니다.")));
    EXPECT_TRUE(isOpen());
    // No code: nothing is deleted.
    popup->groupCode.clear();
    click(lookup::CustomerGroupMenu::Delete);
    EXPECT_TRUE(isOpen());
    // Five A0 codes, A090 included, are still there after the click with no code.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM BAS WHERE BAS_CODE LIKE 'A0%'")), QStringLiteral("5"));

    popup->groupCode = QStringLiteral("A090");
    click(lookup::CustomerGroupMenu::Delete);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM BAS WHERE BAS_CODE = 'A090'")), QStringLiteral("0"));
}

TEST_F(CtGroupPopupTest, NewAndChangeOpenTheEditorBelowThePopup)
{
    std::vector<std::pair<lookup::CodeDialogRequest, QPoint>> opened;
    // No opener is set yet; the size check at the end proves this click recorded nothing.
    click(lookup::CustomerGroupMenu::New);  // no editor set: nothing
    lookup::windowOpeners().codeDialogAt = [&](const lookup::CodeDialogRequest& r, const QPoint& p) { opened.emplace_back(r, p); };
    popup->groupCode = QStringLiteral("A002");
    click(lookup::CustomerGroupMenu::New);
    click(lookup::CustomerGroupMenu::Change);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[0].first.FRMID, QString());
    EXPECT_EQ(opened[1].first.FRMID, QStringLiteral("A002"));
    EXPECT_EQ(opened[1].first.LaTitle, QStringLiteral("거래처 그룹"));
    // The editor opens at the pop-up's position offset by (60, 345) twips.
    EXPECT_EQ(opened[1].second, popup->pos() + QPoint(px(60), px(345)));
    // The openers are global; resetting them keeps later tests from calling this lambda after
    // opened is gone.
    lookup::windowOpeners() = lookup::WindowOpeners{};
}

TEST_F(CtGroupPopupTest, ClosesWhenAnotherWindowIsActivated)
{
    ASSERT_TRUE(popup->isActiveWindow()) << "the platform gives no activation";
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    EXPECT_FALSE(isOpen());
}

}  // namespace
