#include "platform/ui/GridView.h"

#include "platform/Grid.h"
#include "platform/GridModel.h"

#include <QApplication>
#include <QDate>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// A shown view over a grid with one caption row and a hidden key column:
// key, name, quantity, amount.
class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(480, 300);
        grid().setCols(4);
        grid().setText(0, 0, QStringLiteral("키"));
        grid().setText(0, 1, QStringLiteral("품목명"));
        grid().setText(0, 2, QStringLiteral("수량"));
        grid().setText(0, 3, QStringLiteral("금액"));
        grid().setColWidth(0, 0);
        grid().setColWidth(1, 3000);
        grid().setColWidth(2, 1200);
        grid().setColWidth(3, 1500);
        grid().setColAlignment(2, hv::GridAlign::Right);
        grid().setColAlignment(3, hv::GridAlign::Right);
        grid().setColFormat(3, QStringLiteral("#,###"));
        view.show();
    }

    hv::Grid& grid() { return *view.grid(); }
    QAbstractItemModel& model() { return *view.model(); }
    QVariant cell(int r, int c, int role = Qt::DisplayRole) { return model().data(model().index(r, c), role); }

    void fill(int n)
    {
        grid().setRedraw(false);
        for (int i = 1; i <= n; ++i)
            grid().addItem(QStringLiteral("K%1\t품목 %1\t%1\t%2").arg(i).arg(i * 1000));
        grid().setRedraw(true);
    }

    // Whether the cell's shown text stands whole between the item margins, in the view's font.
    bool fits(int r, int c)
    {
        const QModelIndex i = model().index(r, c);
        const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
        const int room = view.visualRect(i).width() - 2 * margin;
        return QFontMetrics(view.font()).horizontalAdvance(i.data().toString()) <= room;
    }

    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent ev(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(&view, &ev);
    }

    hv::GridView view;
};

TEST_F(GridViewTest, ShowsTheGridWithItsFormatsWidthsAndHiddenColumns)
{
    fill(2);
    grid().addItem(QStringLiteral("K3\t무료품\t1\t0"));
    EXPECT_EQ(model().rowCount(), 4);
    EXPECT_EQ(model().columnCount(), 4);
    EXPECT_EQ(cell(1, 1).toString(), QStringLiteral("품목 1"));
    EXPECT_EQ(cell(2, 3).toString(), QStringLiteral("2,000"));
    EXPECT_EQ(cell(2, 3, Qt::EditRole).toString(), QStringLiteral("2000"));
    EXPECT_EQ(cell(3, 3).toString(), QString());
    EXPECT_EQ(cell(0, 3).toString(), QStringLiteral("금액"));

    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_FALSE(view.isColumnHidden(1));
    EXPECT_EQ(view.columnWidth(1), 200);
    EXPECT_EQ(view.columnWidth(3), 100);

    grid().setColWidth(0, 600);
    EXPECT_FALSE(view.isColumnHidden(0));
    EXPECT_EQ(view.columnWidth(0), 40);
}

TEST_F(GridViewTest, CaptionRowsLookFixedAndTakeNoCursor)
{
    fill(1);
    EXPECT_EQ(model().flags(model().index(0, 1)), Qt::NoItemFlags);
    EXPECT_TRUE(model().flags(model().index(1, 1)) & Qt::ItemIsSelectable);
    EXPECT_EQ(cell(0, 1, Qt::BackgroundRole).value<QBrush>().color(), hv::GridModel::fixedBackColor());
    EXPECT_TRUE(cell(0, 1, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(cell(1, 1, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(cell(1, 1, Qt::FontRole).isValid());

    const auto align = [&](int r, int c) { return cell(r, c, Qt::TextAlignmentRole).value<Qt::Alignment>(); };
    EXPECT_TRUE(align(0, 3) & Qt::AlignHCenter);
    EXPECT_TRUE(align(1, 3) & Qt::AlignRight);
    EXPECT_TRUE(align(1, 1) & Qt::AlignLeft);  // general: text to the left

    grid().setRowBackColor(1, QColor(255, 255, 192));
    EXPECT_EQ(cell(1, 1, Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 192));
}

TEST_F(GridViewTest, RedrawOffKeepsTheViewAsItWasUntilSwitchedOn)
{
    fill(2);
    int resets = 0;
    QObject::connect(&model(), &QAbstractItemModel::modelReset, [&] { ++resets; });

    grid().setRedraw(false);
    grid().clearData();
    for (int i = 0; i < 5; ++i)
        grid().addItem(QStringLiteral("N\t새 품목\t1\t10"));
    grid().setColWidth(2, 0);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(model().rowCount(), 3);
    EXPECT_FALSE(view.isColumnHidden(2));

    grid().setRedraw(true);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model().rowCount(), 6);
    EXPECT_TRUE(view.isColumnHidden(2));
}

TEST_F(GridViewTest, CurrentCellIsTheSameInGridAndView)
{
    fill(5);
    grid().setCurrent(3, 2);
    EXPECT_EQ(view.currentIndex(), model().index(3, 2));

    view.setCurrentIndex(model().index(4, 1));
    EXPECT_EQ(grid().row(), 4);
    EXPECT_EQ(grid().col(), 1);

    // A rebuild of the model keeps the cursor where the grid has it.
    grid().setColFormat(2, QStringLiteral("#,##0"));
    EXPECT_EQ(view.currentIndex(), model().index(4, 1));
}

TEST_F(GridViewTest, ArrowKeysStayOutOfTheCaptionRow)
{
    fill(3);
    grid().setCurrent(1, 1);
    press(Qt::Key_Up);
    EXPECT_EQ(grid().row(), 1);
    press(Qt::Key_Down);
    EXPECT_EQ(grid().row(), 2);
}

TEST_F(GridViewTest, KeyPressesAreSignalledAndCanBeConsumed)
{
    fill(3);
    grid().setCurrent(1, 1);
    std::vector<int> keys;
    QObject::connect(&view, &hv::GridView::keyPressed, [&](int key, Qt::KeyboardModifiers) {
        keys.push_back(key);
        if (key == Qt::Key_Down)
            view.consumeKey();
    });
    press(Qt::Key_F12);
    press(Qt::Key_Down);
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_F12, Qt::Key_Down}));
    EXPECT_EQ(grid().row(), 1);  // the consumed key did not move the cursor
}

TEST_F(GridViewTest, EditableColumnsWriteBackAndSignal)
{
    fill(2);
    view.setColEditable(2, true);
    std::vector<std::pair<int, int>> edited;
    QObject::connect(&view, &hv::GridView::cellEdited, [&](int r, int c) { edited.emplace_back(r, c); });

    EXPECT_TRUE(model().setData(model().index(1, 2), QStringLiteral("7")));
    EXPECT_FALSE(model().setData(model().index(1, 1), QStringLiteral("x")));  // not editable
    EXPECT_FALSE(model().setData(model().index(0, 2), QStringLiteral("x")));  // caption
    EXPECT_EQ(grid().text(1, 2), QStringLiteral("7"));
    EXPECT_EQ(grid().text(1, 1), QStringLiteral("품목 1"));
    EXPECT_EQ(edited, (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(GridViewTest, ScrolledRowsStayClearOfTheFrozenCaption)
{
    fill(200);
    const int captionBottom = view.rowHeight(0);
    grid().setCurrent(150, 1);
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    for (int target : {140, 100, 2}) {
        grid().setCurrent(target, 1);
        EXPECT_GE(view.visualRect(model().index(target, 1)).top(), captionBottom) << target;
    }
}

TEST_F(GridViewTest, FontSizeAndSelectionColoursComeFromTheGrid)
{
    grid().setFontSize(12);
    grid().setSelectionBackColor(QColor(0, 0, 128));
    grid().setSelectionForeColor(Qt::white);
    EXPECT_EQ(view.font().pointSize(), 12);
    EXPECT_EQ(view.palette().color(QPalette::Active, QPalette::Highlight), QColor(0, 0, 128));
    EXPECT_EQ(view.palette().color(QPalette::Inactive, QPalette::HighlightedText), QColor(Qt::white));
}

TEST_F(GridViewTest, ShowsAnotherGridAndFallsBackToItsOwn)
{
    hv::Grid other;
    other.setCols(2);
    other.addItem(QStringLiteral("a\tb"));
    hv::Grid* own = view.grid();
    view.setGrid(&other);
    EXPECT_EQ(view.grid(), &other);
    EXPECT_EQ(model().columnCount(), 2);
    EXPECT_EQ(cell(1, 1).toString(), QStringLiteral("b"));
    view.setGrid(nullptr);
    EXPECT_EQ(view.grid(), own);
    EXPECT_EQ(model().columnCount(), 4);
}

// A list's amounts show whole however wide its widest figure, wherever it stands in a long list
// and in the total row at its end; the name column keeps its width, the hidden key column stays
// hidden, and the grid keeps the window's widths for whatever else takes them.
TEST_F(GridViewTest, FigureColumnsShowTheirWidestFigureWholeAndOtherColumnsKeepTheirWidths)
{
    grid().setColAlignment(0, hv::GridAlign::Right);
    grid().setRedraw(false);
    for (int i = 1; i <= 5000; ++i)
        grid().addItem(QStringLiteral("%1\t품목 %2\t%2\t%3").arg(123456789012LL + i).arg(i).arg(i * 1000));
    grid().setText(3217, 3, QStringLiteral("98765432109876"));
    grid().addItem(QStringLiteral("\t거래처 합계 (총 5,000 건, 반품 제외, 할인 포함)\t\t1234567890123"));
    grid().setRedraw(true);
    const int total = grid().rows() - 1;

    for (int r : {1, 3217, total})
        EXPECT_TRUE(fits(r, 3)) << r;
    EXPECT_FALSE(fits(total, 1));
    EXPECT_EQ(view.columnWidth(1), 200);
    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_EQ(grid().colWidth(3), 1500);
    int columns = 0;
    for (int c = 1; c < 4; ++c)
        columns += view.columnWidth(c);
    EXPECT_EQ(view.widthForColumns(), columns + 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width());

    // Listed again with small figures: the window's width, the least the column shows.
    grid().setRedraw(false);
    grid().clearData();
    fill(3);
    EXPECT_EQ(view.columnWidth(3), 100);
}

// A figure written into a cell of its own, as an entry grid computes a line's amount, widens its
// column at once; a long name does not.
TEST_F(GridViewTest, AFigureSetAloneWidensItsColumnAtOnce)
{
    fill(2);
    grid().setText(2, 3, QStringLiteral("12345678901234"));
    EXPECT_TRUE(fits(2, 3));
    EXPECT_GT(view.columnWidth(3), 100);
    grid().setText(2, 1, QStringLiteral("거래처 합계 (총 5,000 건, 반품 제외, 할인 포함)"));
    EXPECT_EQ(view.columnWidth(1), 200);
    // A column the design narrows to a pixel stays out of sight whatever it holds.
    grid().setColWidth(3, 15);
    grid().setText(1, 3, QStringLiteral("98765432109876"));
    EXPECT_EQ(view.columnWidth(3), 1);
}

// A date, a voucher number or a code shows whole in a column of any kind, wherever it stands in a
// long list; a name, or a label among the dates, is cut at the window's width; the hidden key
// column and a column narrowed to a pixel stay out of sight, and the grid keeps its widths.
TEST_F(GridViewTest, DatesAndVoucherNumbersShowWholeWhileNamesKeepTheWindowsWidth)
{
    grid().setCols(6);
    grid().setText(0, 4, QStringLiteral("일자"));
    grid().setText(0, 5, QStringLiteral("전표번호"));
    grid().setColWidth(1, 900);
    grid().setColWidth(4, 600);
    grid().setColWidth(5, 900);
    grid().setColAlignment(4, hv::GridAlign::Center);
    grid().setColAlignment(5, hv::GridAlign::Center);
    grid().setRedraw(false);
    for (int i = 1; i <= 5000; ++i)
        grid().addItem(QStringLiteral("K%1\t가나다라상사본점%1\t1\t1000\t%2\t2025101513%3ADM")
                           .arg(i)
                           .arg(QDate(2025, 1, 1).addDays(i % 300).toString(Qt::ISODate))
                           .arg(i, 4, 10, QLatin1Char('0')));
    grid().setText(3217, 5, QStringLiteral("20251015130002ADMJ"));
    grid().addItem(QStringLiteral("\t\t\t\t[거래처별 월간 합계]\t"));
    grid().setRedraw(true);
    const int label = grid().rows() - 1;

    for (int r : {1, 3217, label - 1}) {
        EXPECT_TRUE(fits(r, 4)) << r;
        EXPECT_TRUE(fits(r, 5)) << r;
    }
    EXPECT_FALSE(fits(1, 1));
    EXPECT_EQ(view.columnWidth(1), 60);
    EXPECT_FALSE(fits(label, 4));
    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_EQ(grid().colWidth(4), 600);
    EXPECT_EQ(grid().colWidth(5), 900);

    // A longer number set alone widens its column at once.
    grid().setText(2, 5, QStringLiteral("20251015130002ADM-0001"));
    EXPECT_TRUE(fits(2, 5));
    grid().setColWidth(5, 15);
    EXPECT_EQ(view.columnWidth(5), 1);
}

}  // namespace

// A long list shows the runs of the rows in view, and those of the rows it scrolls to.
TEST_F(GridViewTest, MergedRunsOfALongListFollowTheScrolling)
{
    grid().setRedraw(false);
    for (int i = 0; i < 20000; ++i)
        grid().addItem(QStringLiteral("K\t품목 %1\t1\t1000").arg(i / 4));
    grid().setColMerge(1, true);
    grid().setRedraw(true);
    QApplication::processEvents();
    EXPECT_EQ(view.rowSpan(1, 1), 4);
    EXPECT_EQ(view.rowSpan(19997, 1), 1);  // out of sight: not worked out

    view.scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(view.rowSpan(19997, 1), 4);
    const QPoint inLastRow(view.columnViewportPosition(1) + 4, view.rowViewportPosition(20000) + 4);
    EXPECT_EQ(view.indexAt(inLastRow), model().index(20000, 1));
}

TEST_F(GridViewTest, MergedRunsShowAsOneCellAndFollowTheCells)
{
    for (const char* name : {"사과", "사과", "사과", "배"})
        grid().addItem(QStringLiteral("K\t%1\t1\t1000").arg(QString::fromUtf8(name)));
    grid().setColMerge(1, true);
    EXPECT_EQ(view.rowSpan(1, 1), 3);
    EXPECT_EQ(view.rowSpan(4, 1), 1);
    EXPECT_EQ(view.rowSpan(1, 2), 1);  // an unmarked column keeps its lines
    EXPECT_EQ(view.rowSpan(0, 1), 1);

    // Cells written one by one: the runs are worked out again once the writing is over.
    grid().setText(2, 1, QStringLiteral("배"));
    grid().setText(3, 1, QStringLiteral("배"));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.rowSpan(1, 1), 1);
    EXPECT_EQ(view.rowSpan(2, 1), 3);

    // The merged cell stands for each of its rows: the pointer means the row under it.
    const QPoint inRow3(view.columnViewportPosition(1) + 4, view.rowViewportPosition(3) + 4);
    EXPECT_EQ(view.indexAt(inRow3), model().index(3, 1));
    QMouseEvent press(QEvent::MouseButtonPress, inRow3, view.viewport()->mapToGlobal(inRow3), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
    EXPECT_EQ(grid().row(), 3);
    EXPECT_EQ(grid().col(), 1);

    grid().setColMerge(1, false);
    EXPECT_EQ(view.rowSpan(2, 1), 1);
}

// A row merging across shows its equal neighbours as one cell, text centred over them; a click in
// it still means the column under the pointer.
TEST_F(GridViewTest, RunsAcrossARowShowAsOneCentredCell)
{
    grid().setText(0, 2, QStringLiteral("금액"));
    grid().addItem(QStringLiteral("K\t사과\t합계\t합계"));
    grid().setRowMerge(0, true);
    grid().setRowMerge(1, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.columnSpan(0, 2), 2);
    EXPECT_EQ(view.columnSpan(1, 2), 2);
    EXPECT_EQ(view.columnSpan(1, 1), 1);
    EXPECT_EQ(cell(1, 2, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::Alignment(Qt::AlignCenter));
    EXPECT_EQ(cell(1, 1, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    const QPoint inCol3(view.columnViewportPosition(3) + 4, view.rowViewportPosition(1) + 4);
    EXPECT_EQ(view.indexAt(inCol3), model().index(1, 3));

    grid().setText(1, 3, QStringLiteral("x"));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.columnSpan(1, 2), 1);
}
