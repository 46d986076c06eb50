/*
 * Builds the frame the stock lists share, plus the free helpers they use. A subclass calls the
 * protected constructor, adds its own controls to filterRow(), then calls finishFrame with its
 * button captions and a grid from productGrid. finishFrame must come last because it appends the
 * buttons after a stretch and builds the filter box, which needs the grid's viewport. The list
 * itself is the subclass's list(); showList fills the grid and the status count.
 */
#include "stock/ui/StockListWindow.h"

#include "common/Formats.h"
#include "lookup/LookupQueries.h"
#include "lookup/ui/CodeCombos.h"
#include "lookup/ui/ProductPictureViewer.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "stock/ComboCodes.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"
#include "widgets/ReportRows.h"
#include "widgets/StatusTimer.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

namespace {

// How long the count stays in the status line after a list before the timer clears it.
constexpr int kStatusMs = 5000;

}  // namespace

QComboBox* addRemarkLine(QBoxLayout* root, QLabel* status, std::initializer_list<QWidget*> middle,
                         const RemarkItems& items)
{
    // The label and the combo are parented to the status label's window, so status needs a parent
    // before this call.
    QWidget* window = status->parentWidget();
    auto* line = new QHBoxLayout;
    line->addWidget(status, 1);
    for (QWidget* w : middle)
        line->addWidget(w);
    line->addSpacing(24);
    auto* label = new QLabel(QStringLiteral("비고정의"), window);
    label->setObjectName(QStringLiteral("VornLabel"));
    line->addWidget(label);
    auto* combo = new QComboBox(window);
    combo->setObjectName(QStringLiteral("VornList"));
    combo->setMinimumWidth(220);
    combo->addItems(RemarkItemTexts(items));
    combo->setCurrentIndex(-1);
    line->addWidget(combo);
    root->addLayout(line);
    return combo;
}

void fillClassAndDepot(QComboBox* classes, QComboBox* depots)
{
    lookup::GET_BASCODE_COMBO(classes, QStringLiteral("B0"), QStringLiteral("BS_CODE"), kAllItems);
    lookup::GET_DEPOT_COMBO(depots, kAllItems);
}

StockListWindow::StockListWindow(const QString& name, const QString& caption, const RemarkItems& remarks,
                                 QWidget* parent)
    : QWidget(parent), remarks_(remarks)
{
    setObjectName(name);
    setWindowTitle(caption);
    // The window is deleted when closed, so the close button also ends its life.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* root = new QVBoxLayout(this);
    // top_ is kept so that a subclass can add its own controls to this row before finishFrame
    // appends the buttons.
    top_ = new QHBoxLayout;
    const char* const labels[] = {"품목분류", "하치장"};
    for (int i = 0; i < 2; ++i) {
        combo_[i] = new QComboBox(this);
        combo_[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        combo_[i]->setMinimumWidth(hv::px(2500));
        top_->addWidget(new QLabel(QString::fromUtf8(labels[i]), this));
        top_->addWidget(combo_[i]);
    }
    root->addLayout(top_);
}

hv::GridView* productGrid(QWidget* window, const std::vector<GridColumn>& columns,
                          std::function<void(int row)> openLedger, int codeCol, bool formatByCaptions)
{
    auto* view = new hv::GridView(window);
    hv::setUpReportGrid(view, columns, formatByCaptions);
    lookup::showPictureOnF3(view, codeCol);
    // The drill-down's column is dropped; only the row reaches openLedger.
    hv::onDrillDown(view, [open = std::move(openLedger)](int row, int) { open(row); });
    return view;
}

void StockListWindow::finishFrame(const std::vector<const char*>& captions, hv::GridView* view)
{
    addButtons(captions);
    addGrid(view);
    addHeaderFilterBox();
    msg_ = new QLabel(this);
    msg_->setObjectName(QStringLiteral("LBL_MSG"));
    // layout() is the QVBoxLayout made in the constructor, which is what makes this cast and the
    // one in addGrid hold.
    vornList_ = addRemarkLine(static_cast<QVBoxLayout*>(layout()), msg_, {}, remarks_);
    timer_ = hv::clearingTimer(msg_, this);

    FORM_INIT(this, 2);
    fillClassAndDepot(combo_[0], combo_[1]);
}

void StockListWindow::addButtons(const std::vector<const char*>& captions)
{
    top_->addStretch();
    // Button i gets the object name Command1_i; the connections below need at least two captions,
    // index 0 listing and index 1 closing.
    for (size_t i = 0; i < captions.size(); ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        cmd_.push_back(b);
        top_->addWidget(b);
    }
    connect(cmd_[0], &QPushButton::clicked, this, [this] {
        BusyCursor busy;
        // The view button lists with a default-built HeaderFilter, not with the last header
        // condition.
        list({});
    });
    connect(cmd_[1], &QPushButton::clicked, this, &QWidget::close);
}

void StockListWindow::addGrid(hv::GridView* view)
{
    flex_ = view;
    flex_->setObjectName(QStringLiteral("FLEX"));
    flex_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(flex_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex idx = flex_->indexAt(pos);
        // Row 0 is the caption row, so a right-click there opens nothing; on a data row the cell
        // becomes current first, because openHeaderFilter places the box on the current row.
        if (idx.isValid() && idx.row() > 0) {
            grid().setCurrent(idx.row(), idx.column());
            openHeaderFilter(idx.column());
        }
    });
    static_cast<QVBoxLayout*>(layout())->addWidget(flex_, 1);
}

void StockListWindow::addHeaderFilterBox()
{
    serchWhere_ = new QLineEdit(flex_->viewport());
    serchWhere_->setObjectName(QStringLiteral("SerchWhere"));
    serchWhere_->hide();
    serchWhere_->installEventFilter(this);
    connect(serchWhere_, &QLineEdit::returnPressed, this, &StockListWindow::runHeaderFilter);
}

hv::Grid& StockListWindow::grid() const
{
    return *flex_->grid();
}

int StockListWindow::remarkItem() const
{
    return vornList_->currentIndex();
}

bool StockListWindow::openHeaderFilter(int col)
{
    const QString heading = grid().text(0, col);
    if (HeaderColumnOf(heading) == HeaderColumn::None)
        return false;
    // A current row of 0 or less puts the box on row 0.
    const int row = grid().row() > 0 ? grid().row() : 0;
    const QRect cell = flex_->visualRect(flex_->model()->index(row, col));
    serchWhere_->setGeometry(cell.left(), cell.top(), cell.width(), hv::px(300));
    serchWhere_->clear();
    // The heading is stored on the box so that runHeaderFilter can map it back to the column when
    // Enter is pressed.
    serchWhere_->setProperty("tag", heading);
    serchWhere_->show();
    serchWhere_->setFocus();
    serchWhere_->selectAll();
    return true;
}

void StockListWindow::runHeaderFilter()
{
    const HeaderFilter header{HeaderColumnOf(serchWhere_->property("tag").toString()), serchWhere_->text()};
    {
        BusyCursor busy;
        list(header);
    }
    serchWhere_->hide();
    flex_->setFocus();
}

bool StockListWindow::showList(const hv::ReportGrid& rows)
{
    const bool ok = hv::fillReportRows(grid(), rows, this, lookup::LookupQueries::kFailureTitle);
    // A failed fill reports 0 rows, whatever dataRows holds.
    msg_->setText(FoundText(ok ? static_cast<int>(rows.dataRows) : 0));
    timer_->start(kStatusMs);
    return ok;
}

void StockListWindow::setRemarkHeading(const QString& heading)
{
    if (!heading.isEmpty())
        grid().setText(0, grid().cols() - 1, heading);
}

bool StockListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == serchWhere_ && event->type() == QEvent::FocusOut) {
        serchWhere_->hide();
        // Returning false lets the focus-out event still reach the line edit.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace stock
