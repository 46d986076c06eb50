// Every list and report window that the menus and the tool bar open shows its tokens whole at the
// window's own size. On a small generated book (dates, voucher and document numbers, customer and
// product codes, specifications such as "126mm" that a listing pads with a space, bank and bill
// numbers, total and label rows) each window is opened from its item and listed as a clerk lists
// it: the book's October (the year where October holds too few of a kind), a day of it, a customer
// or a product where the window asks for one. No cell of its grids then cuts a token as the view
// paints it. The master windows' lists are swept too; 일일보고서, a drawn sheet without a grid, is
// only computed and stored, for 일일보고서현황 to list.
//
// Left out: the forms and dialogs that list nothing — 회사일반관리 (the own company's record),
// 일정관리 (the calendar), 옵션, the administrator's 데이터삭제 and 논리데이블구조변경 — and the
// items the menus keep hidden.
#include "app/MainWindow.h"
#include "basecodes/ui/CodeBookWindow.h"
#include "basecodes/ui/OpeningBalanceWindow.h"
#include "basecodes/ui/OpeningStockWindow.h"
#include "bench/SmallBook.h"
#include "lookup/ui/PeriodCustomerWindow.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "receivables/ui/CustomerBillDialog.h"
#include "stock/ui/PriceHistoryWindow.h"
#include "stock/ui/ProductLedgerWindow.h"
#include "support/CutCells.h"
#include "support/KeyInput.h"
#include "support/TestSession.h"
#include "taxinvoices/ui/UninvoicedLedgerWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// What the clerk lists: the book's October, and a customer and a product of its sales then.
struct Listing {
    QDate from{2025, 10, 1};
    QDate to{2025, 10, 31};
    QDate yearStart{2025, 1, 1};  // for the rows of which October holds none (purchase returns)
    QDate day;                    // a day of October with sales, for the windows of one day
    QString customer;             // a customer's code
    QString product;              // a product's code
};

// A date, a voucher or document number, a code, a specification: letters and digits, at least one
// digit, joined by "-", "/", ".", ":" or "_", whatever spaces pad it.
bool isToken(const QString& text)
{
    static const QRegularExpression token(QStringLiteral("^\\s*(?=[-/.:_A-Za-z]*[0-9])[-/.:_A-Za-z0-9]+\\s*$"));
    return token.match(text).hasMatch();
}

// The kinds of token the book shows, each told by its look.
const struct {
    const char* kind;
    const char* pattern;
} kTokenKinds[] = {
    {"date", "^\\s*\\d{4}-\\d{2}-\\d{2}\\s*$"},
    {"voucher number", "^\\s*\\d{14}[A-Z]{3,4}\\s*$"},
    {"code", "^\\s*\\d{4,8}\\s*$"},
    {"specification", "^\\s*\\d+mm\\s*$"},
};

template <class W>
QList<W*> shownChildren(QWidget* window)
{
    QList<W*> shown;
    for (W* w : window->findChildren<W*>())
        if (w->isVisibleTo(window))
            shown << w;
    return shown;
}

// The date boxes in sight, top to bottom and left to right.
QList<QDateEdit*> dateBoxes(QWidget* window)
{
    QList<QDateEdit*> boxes = shownChildren<QDateEdit>(window);
    std::sort(boxes.begin(), boxes.end(), [window](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(window, QPoint());
        const QPoint pb = b->mapTo(window, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return boxes;
}

QPushButton* button(QWidget* window, const QStringList& captions)
{
    for (QPushButton* b : shownChildren<QPushButton>(window))
        if (captions.contains(b->text().remove(QLatin1Char('&')).section(QLatin1Char(' '), 0, 0)))
            return b;
    return nullptr;
}

// The period in the date boxes (a single box takes the day with sales, or its month) and "보기".
void listPeriod(QWidget* window, const Listing& l)
{
    const QList<QDateEdit*> boxes = dateBoxes(window);
    if (boxes.size() == 1)
        boxes[0]->setDate(l.day);
    if (boxes.size() >= 2) {
        boxes[0]->setDate(l.from);
        boxes[1]->setDate(l.to);
    }
    if (QPushButton* view = button(window, {QStringLiteral("보기"), QStringLiteral("조회")}))
        view->click();
    QApplication::processEvents();
}

// The same over the whole year.
void listYear(QWidget* window, Listing l)
{
    l.from = l.yearStart;
    l.to = QDate(l.yearStart.year(), 12, 31);
    listPeriod(window, l);
}

// An item of a box chosen, the first whose text begins so.
void choose(QComboBox* box, const QString& begins)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).startsWith(begins)) {
            box->setCurrentIndex(i);
            emit box->activated(i);
            QApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no item " << begins.toStdString();
}

// A code typed into a box and Enter pressed, as the clerk asks for one customer or product.
void typeCode(QLineEdit* box, const QString& code)
{
    box->setFocus();
    box->setText(code);
    pressKey(box, Qt::Key_Return);
    QApplication::processEvents();
}

class MenuWindowTokensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Every message the windows show is answered with its default button (a test before may
        // have taken the answering away).
        hv::MessageService::setResponder(hv::answerDefault);
        // One year of vouchers, about twenty a month, of a few customers and products.
        const QString opened = OpenGeneratedBook(dir_.filePath(QStringLiteral("book")), SmallBookSizes(8, 40, 240, 240));
        ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
        session->gWorkLevel = QStringLiteral("0");
        session->gMenuRights = session->gToolRights = QStringLiteral("1111111111");
        const hv::ReadRows sale = hv::readRows(Sql(QStringLiteral(
            "SELECT SUBSTR(PE.PE_PDATE, 1, 10), PE.PE_CTCODE, PS.PR_CODE FROM PE JOIN PS ON PS.PE_ID = PE.PE_ID "
            "WHERE PE.PE_GU = '13' AND PE.PE_CK = '1' AND PE.PE_PDATE >= '2025-10-01' ORDER BY PE.PE_ID LIMIT 1")));
        ASSERT_EQ(sale.rows, 1) << "a sale in October";
        listing_.day = QDate::fromString(sale.at(1, 0), Qt::ISODate);
        listing_.customer = sale.at(1, 1);
        listing_.product = sale.at(1, 2);
        // What the clerk keeps beside the trade: proper stocks above what the depots hold, and a
        // few postal codes.
        StatementList put;
        put.add(QStringLiteral("UPDATE PR SET PR_MIN = ?"), {1000000});
        put.add(QStringLiteral("INSERT INTO ZIP (ZIPCODE, SIDO, GUGUN, DONG, RI, BUNJI) VALUES (?, ?, ?, ?, ?, ?), (?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("200-010"), QStringLiteral("강원"), QStringLiteral("춘천시"), QStringLiteral("효자1동"),
                 QString(), QStringLiteral("123-45"), QStringLiteral("245-800"), QStringLiteral("강원"),
                 QStringLiteral("삼척시"), QStringLiteral("도계읍"), QStringLiteral("상덕리"), QStringLiteral("1088-12")});
        session->gDBPro->PUT_DATA(put);
        ASSERT_EQ(session->gDBPro->Status(), 1);
    }
    void TearDown() override
    {
        hv::MessageService::clearDialogHandler();
        session->gDBPro.reset();
    }

    QTemporaryDir dir_;
    Listing listing_;
};

}  // namespace

TEST_F(MenuWindowTokensTest, EveryListAndReportShowsItsTokensWholeAtItsOwnSize)
{
    const Listing& l = listing_;
    const auto year = [&l](QWidget* w) { listYear(w, l); };
    // The customers with lines not on an invoice, then the first one's lines of the year.
    const auto uninvoiced = [&l](QWidget* w) {
        listYear(w, l);
        qobject_cast<taxinvoices::UninvoicedLedgerWindow*>(w)->chooseCustomer(1);
        QApplication::processEvents();
    };
    enum Shows {
        Tokens,    // its grids show tokens
        Figures,   // names and figures only: its rows are listed, no token among them
        NoGrid,    // a drawn sheet
    };
    const struct {
        const char* item;
        std::function<void(QWidget*)> list;  // empty: listPeriod
        Shows shows = Tokens;
    } windows[] = {
        // 기초관리
        {"mnuBase1_1", {}},
        {"mnuBase1_2", {}},
        {"mnuBase1_3", {}},
        {"mnuBase2_1",
         [](QWidget* w) { choose(qobject_cast<basecodes::OpeningBalanceWindow*>(w)->Combo1(), QStringLiteral("2025")); }},
        {"mnuBase2_2",
         [](QWidget* w) {
             auto* stock = qobject_cast<basecodes::OpeningStockWindow*>(w);
             choose(stock->Combo1(), QStringLiteral("2025"));
             stock->chooseDepot(1);
             QApplication::processEvents();
         }},
        {"mnuBase3_2",
         [](QWidget* w) {
             // The first group of codes in the tree.
             QTreeWidget* tree = qobject_cast<basecodes::CodeBookWindow*>(w)->TreeView1();
             ASSERT_GT(tree->topLevelItemCount(), 0);
             emit tree->itemClicked(tree->topLevelItem(0), 0);
             QApplication::processEvents();
         }},
        {"mnuBase3_4", {}},
        // 매입관리
        {"mnuPE23_0_0", {}},
        {"mnuPE23_0_1", year},
        {"mnuPE24_0_0", {}},
        {"mnuPE24_0_1", {}},
        {"mnuAC25", {}},
        {"mnuAC25_REP_0", {}},
        {"mnuAC25_REP_1", {}},
        {"mnuAC25_REP_2", year},
        {"mnuTM23_0", uninvoiced},
        {"mnuTM23_1", {}},
        {"mnuTM23_2", {}},
        {"mnuPE_REP_23_0", {}},
        {"mnuPE_REP_23_1", {}},
        {"mnuREP_GP01_0", {}, Figures},
        {"mnuREP_GP01_1", {}},
        // 매출관리
        {"mnuPE13_0_0", {}},
        {"mnuPE13_0_1", {}},
        {"mnuPE14_0_0", {}},
        {"mnuPE14_0_1", {}},
        {"mnuAC15", {}},
        {"mnuAC15_REP_0", {}},
        {"mnuAC15_REP_1", {}},
        {"mnuAC15_REP_2", {}},
        {"mnuTM13_0", uninvoiced},
        {"mnuTM13_1", {}},
        {"mnuTM13_2", {}},
        {"mnuPE_REP_13_0", {}},
        {"mnuPE_REP_13_1", {}},
        {"mnuREP_GP11_0", {}, Figures},
        {"mnuREP_GP11_1", {}},
        {"mnuPE_BILL",
         [&l](QWidget* w) {
             typeCode(qobject_cast<receivables::CustomerBillDialog*>(w)->txBox(), l.customer);
             listPeriod(w, l);
         }},
        // 영업관리
        {"mnuINFO_AR13", {}},
        {"mnuINFO_AP23", {}},
        {"mnuINFO_CTBAL", {}},
        {"mnuINFO_CREDIT", {}},
        {"mnuINFO_DUE", {}},
        {"mnuINFO_REP1_5_1_0", {}},
        {"mnuINFO_REP1_5_1_1", {}},
        {"mnuINFO_REP1_5_1", {}},
        {"mnuINFO_REP1_5_2", {}},
        {"mnuINFO_REP1_4_0", {}, Figures},
        {"mnuINFO_REP1_4_1", {}},
        {"mnuIV_0", {}},
        {"mnuIV_1", {}},
        {"mnuIV_2", {}},
        {"mnuIV_3", {}},
        {"mnuIV_4", {}},
        // The day's sheet is computed and stored, so that the list of stored sheets shows it.
        {"mnuINFO_DAY",
         [&l](QWidget* w) {
             listPeriod(w, l);
             button(w, {QStringLiteral("저장")})->click();
             QApplication::processEvents();
         },
         NoGrid},
        // 보기
        {"mnuViewDReport", {}},
        // The tool bar's own windows.
        {"tbCT_0", {}},
        {"tbCT_1",
         [&l](QWidget* w) {
             typeCode(qobject_cast<lookup::PeriodCustomerWindow*>(w)->txBox(), l.customer);
             listPeriod(w, l);
         }},
        {"tbIV_0",
         [&l](QWidget* w) {
             auto* ledger = qobject_cast<stock::ProductLedgerWindow*>(w);
             ledger->RDATE(0)->setDate(l.from);
             ledger->RDATE(1)->setDate(l.to);
             typeCode(ledger->txBox(), l.product);
         }},
        {"tbIV_1",
         [&l](QWidget* w) {
             auto* history = qobject_cast<stock::PriceHistoryWindow*>(w);
             typeCode(history->txBox1(), l.product);
             typeCode(history->txBox2(), l.customer);
             listPeriod(w, l);
         }},
    };

    MainWindow main;
    main.show();
    QApplication::processEvents();
    std::map<QString, int> kindsSeen;
    // Each window as it stands once listed: every token in its grids in sight shows whole.
    const auto check = [&](QWidget* window, const auto& w) {
        const std::string name = window->objectName().toStdString();
        if (w.list)
            w.list(window);
        else
            listPeriod(window, listing_);
        const QList<hv::GridView*> views = shownChildren<hv::GridView>(window);
        ASSERT_EQ(views.empty(), w.shows == NoGrid) << name;
        int rows = 0;
        int tokens = 0;
        for (const hv::GridView* view : views) {
            EXPECT_EQ(cutTexts(*view, isToken), QStringList()) << name;
            for (int r = view->grid()->fixedRows(); r < view->model()->rowCount(); ++r, ++rows)
                for (int c = 0; c < view->model()->columnCount(); ++c) {
                    const QString text = view->model()->index(r, c).data().toString();
                    if (view->isColumnHidden(c) || !isToken(text))
                        continue;
                    ++tokens;
                    for (const auto& k : kTokenKinds)
                        if (QRegularExpression(QString::fromLatin1(k.pattern)).match(text).hasMatch())
                            ++kindsSeen[QString::fromLatin1(k.kind)];
                }
        }
        if (w.shows != NoGrid) {
            EXPECT_GT(rows, 0) << name << ": nothing listed";
        }
        if (w.shows == Tokens) {
            EXPECT_GT(tokens, 0) << name << ": no token listed";
        }
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.item);
        QAction* action = main.commandAction(QString::fromLatin1(w.item));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        // A modal window is checked while it is open, shown at its own size; a dialog it opens in
        // turn is closed at once.
        bool modal = false;
        hv::MessageService::setDialogHandler([&](QWidget* dialog) {
            if (modal)
                return 0;
            modal = true;
            dialog->show();
            QApplication::processEvents();
            check(dialog, w);
            return 0;
        });
        action->trigger();
        QApplication::processEvents();
        if (!modal) {
            QMdiSubWindow* sub = main.mdiArea()->activeSubWindow();
            ASSERT_NE(sub, nullptr);
            check(sub->widget(), w);
        }
        hv::MessageService::setDialogHandler([](QWidget*) { return 0; });
        main.mdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
    for (const auto& k : kTokenKinds)
        EXPECT_GT(kindsSeen[QString::fromLatin1(k.kind)], 0) << k.kind;
}
