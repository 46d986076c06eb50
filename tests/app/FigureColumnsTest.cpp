// Every kind of grid shows its figures whole at the window's own size: a document list, a line
// listing, a period report with its total row and the voucher entry grid, each over a month of
// two sales of ten-digit amounts whose totals run to eleven digits. The dates and voucher numbers
// of the product ledger and of the line listings show whole too, the voucher column of a listing
// by customer also when 전표계 is ticked after a listing without it.
#include "analysis/ui/MonthTotalsWindow.h"
#include "common/Loaders.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "stock/ui/ProductLedgerWindow.h"
#include "support/CutCells.h"
#include "support/StoredVouchers.h"
#include "support/TestSession.h"
#include "vouchers/ui/LineListingWindow.h"
#include "vouchers/ui/TradeVoucherWindow.h"
#include "vouchers/ui/VoucherListWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <memory>

namespace {

constexpr const char* kFirstSale = "20261201130001ADM";

class FigureColumnsTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        if (HasFatalFailure())
            return;
        session->gUserCode = QStringLiteral("ADM");
        session->gComCode = QStringLiteral("1000");
        session->gCTCodeLen = 4;
        session->gGridRows = 20;
        session->gVATRate = QStringLiteral("10");
        session->gWorkLevel = QStringLiteral("0");
        session->gStockShortMsg = 0;
        session->gTotalRowColor = QStringLiteral("12648447");
        session->clockFixedAt = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
        LOAD_GRID_COLUMNS();  // the entry grid's widths as a new book has them
        hv::MessageService::setResponder(hv::answerDefault);
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CK) "
                                                "VALUES ('C002', '다라상회', 'A002', '1')")));
        // Ten units at 876,543,210 a sale: 8,765,432,100 supplied, 876,543,210 VAT,
        // 9,641,975,310 in all; the month's totals reach eleven digits.
        store(QString::fromLatin1(kFirstSale), "2026-12-01", "C001", "가나상사");
        store(QStringLiteral("20261202130001ADM"), "2026-12-02", "C002", "다라상회");
    }
    void TearDown() override
    {
        hv::MessageService::clearResponder();
        hv::MessageService::clearShown();
    }

    void store(const QString& id, const char* date, const char* customer, const char* name,
               const char* kind = "13")
    {
        StoredVoucher v;
        v.id = id;
        v.gu = QString::fromLatin1(kind);
        v.date = QString::fromLatin1(date);
        v.customer = QString::fromLatin1(customer);
        v.customerName = QString::fromUtf8(name);
        v.lines = {{"P001", "볼펜", "", "10", "876543210", "8765432100", "876543210"}};
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }
};

bool isFigure(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral("^-?\u20a9?[0-9][0-9,]*(\\.[0-9]+)?$"));
    return figure.match(text).hasMatch();
}

// Fills the window of each kind in turn and checks its grid as shown; the window is kept in
// `window` until the next.
template <class Kinds, class Check>
void checkEachKind(const Kinds& kinds, std::unique_ptr<QWidget>& window, const Check& check)
{
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        hv::GridView* view = k.fill();
        ASSERT_NE(view, nullptr);
        QApplication::processEvents();
        check(k, *view);
        window.reset();
    }
}

// A list of sales shown at its own size and listed for the month with "보기"; the window is kept
// in `window`.
template <class List>
hv::GridView* listSales(std::unique_ptr<QWidget>& window, List* list)
{
    window.reset(list);
    list->rPEGU = QStringLiteral("13");
    list->rPEJR = QStringLiteral("J");
    list->show();
    QApplication::processEvents();
    list->setCurrentMonth();
    list->Command1(0)->click();
    return list->FLEX();
}

TEST_F(FigureColumnsTest, EveryKindOfGridShowsItsFiguresWholeAtTheWindowsSize)
{
    std::unique_ptr<QWidget> window;
    const struct {
        const char* kind;
        std::function<hv::GridView*()> fill;
        int figureRows;  // the data rows that hold figures, total rows included
    } kinds[] = {
        {"document list: 매출명세서", [&] { return listSales(window, new vouchers::VoucherListWindow); }, 3},
        {"line listing: 거래처별 매출",
         [&] {
             return listSales(window, new vouchers::LineListingWindow(vouchers::LineListingWindow::By::Customer));
         },
         5},
        {"period report with a total row: 월별매출현황(거래처별)",
         [&] {
             auto* w = new analysis::MonthTotalsWindow(analysis::MonthTotalsWindow::Report::ByCustomer,
                                                       QStringLiteral("13"));
             window.reset(w);
             w->show();
             QApplication::processEvents();
             w->Combo1()->setCurrentIndex(-1);  // every customer group
             w->view();
             return w->findChild<hv::GridView*>();
         },
         3},
        {"voucher entry grid: 매출명세서",
         [&] {
             auto* w = new vouchers::TradeVoucherWindow;
             window.reset(w);
             w->rPEGU = QStringLiteral("13");
             w->rPEJR = QStringLiteral("J");
             w->kPEID = QString::fromLatin1(kFirstSale);
             w->show();
             QApplication::processEvents();
             if (w->LBL_STATUS()->text().isEmpty())
                 w->firstActivation();
             return w->FLEX();
         },
         1},
    };
    checkEachKind(kinds, window, [](const auto& k, const hv::GridView& view) {
        // The rows that show a sale's supply value or the month's.
        const hv::Grid& g = *view.grid();
        int figureRows = 0;
        for (int r = g.fixedRows(); r < g.rows(); ++r) {
            const auto shown = [&](const char* amount) {
                for (int c = 0; c < g.cols(); ++c)
                    if (g.displayText(r, c) == QLatin1String(amount))
                        return true;
                return false;
            };
            figureRows += (shown("8,765,432,100") || shown("17,530,864,200")) ? 1 : 0;
        }
        EXPECT_EQ(figureRows, k.figureRows);
        EXPECT_EQ(cutTexts(view, isFigure), QStringList());
    });
}

// The ledger of P001 over the month at the window's own size, listed by its first activation.
hv::GridView* listLedger(std::unique_ptr<QWidget>& window)
{
    auto* w = new stock::ProductLedgerWindow;
    window.reset(w);
    w->rPRCODE = QStringLiteral("P001");
    w->show();
    QApplication::processEvents();
    w->firstActivation();
    return w->FLEX();
}

// A listing by customer of the kind listed without voucher totals, then again with them.
hv::GridView* listWithVoucherTotalsTicked(std::unique_ptr<QWidget>& window, const char* kind)
{
    auto* w = new vouchers::LineListingWindow(vouchers::LineListingWindow::By::Customer);
    hv::GridView* view = listSales(window, w);
    w->rPEGU = QString::fromLatin1(kind);
    w->Check2()->setChecked(false);
    w->Command1(0)->click();
    w->Check2()->setChecked(true);
    w->Command1(0)->click();
    return view;
}

TEST_F(FigureColumnsTest, DatesAndVoucherNumbersShowWholeAtTheWindowsSize)
{
    store(QStringLiteral("20261203230001ADM"), "2026-12-03", "C001", "가나상사", "23");

    std::unique_ptr<QWidget> window;
    const struct {
        const char* kind;
        std::function<hv::GridView*()> fill;
        const char* number;  // a voucher number the grid shows
    } kinds[] = {
        {"product ledger: 품목별원장", [&] { return listLedger(window); }, "20261201130001ADM"},
        {"line listing: 거래처별 매출, 전표계 ticked after a listing",
         [&] { return listWithVoucherTotalsTicked(window, "13"); }, "20261201130001ADM"},
        {"line listing: 거래처별 매입, 전표계 ticked after a listing",
         [&] { return listWithVoucherTotalsTicked(window, "23"); }, "20261203230001ADM"},
    };
    checkEachKind(kinds, window, [](const auto& k, const hv::GridView& view) {
        const hv::Grid& g = *view.grid();
        bool dated = false;
        bool numbered = false;
        for (int r = g.fixedRows(); r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c) {
                dated = dated || g.displayText(r, c).startsWith(QLatin1String("2026-12-0"));
                numbered = numbered || (!view.isColumnHidden(c) && g.displayText(r, c).startsWith(QLatin1String(k.number)));
            }
        EXPECT_TRUE(dated);
        EXPECT_TRUE(numbered);
        EXPECT_EQ(cutTexts(view, [](const QString& t) { return hv::isWholeToken(t); }), QStringList());
    });
}

}  // namespace
