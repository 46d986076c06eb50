/*
 * Holds helpers shared by the voucher lists and the ListWindow base class they derive from. A
 * subclass's constructor makes its controls through makeLabels, makeCodeBox and makeButtons, fills
 * flex_ and status_, and supplies layOut. Every resize calls layOut. The first show runs FORM_INIT
 * once and then the subclass's firstShown hook. Clicks on labels reach eventFilter, and selectRow
 * keeps the clicked row's id and state for the open and delete actions.
 */
#include "vouchers/ui/ListWindowParts.h"

#include "data/Clock.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/TextSearch.h"

#include "data/Session.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/ButtonRow.h"
#include "widgets/ColorNumber.h"
#include "widgets/FormInit.h"
#include "widgets/GridExport.h"
#include "widgets/StatusTimer.h"

#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace vouchers {

namespace listparts {

QString pickCustomerText(QWidget* parent)
{
    // The picker is shown modally, so its CTCODE and CTNAME can be read only once it has closed.
    lookup::CustomerPicker help(parent);
    help.showModal();
    // The whole string is trimmed again, so an empty code and name give "" and not " ". For
    // example, code "A01 " and name "X" give "A01 X".
    return (help.CTCODE.trimmed() + QLatin1Char(' ') + help.CTNAME).trimmed();
}

bool pickCustomerInto(QLineEdit* box, QWidget* parent)
{
    const QString picked = pickCustomerText(parent);
    // A closed picker leaves the box's text as it was.
    if (picked.isEmpty())
        return false;
    box->setText(picked);
    return true;
}

std::vector<QLabel*> makeLabels(QWidget* parent, std::initializer_list<QString> texts)
{
    std::vector<QLabel*> labels;
    for (const QString& text : texts) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QStringLiteral("Label2_%1").arg(labels.size()));
        l->setAlignment(Qt::AlignCenter);
        labels.push_back(l);
    }
    return labels;
}

std::array<QDateEdit*, 2> makePeriod(QWidget* parent, QDate today)
{
    std::array<QDateEdit*, 2> dates{};
    for (int i = 0; i < 2; ++i) {
        // These pickers are plain QDateEdits with a calendar popup. They keep their own minimum
        // width, unlike the listcontrols versions.
        auto* d = new QDateEdit(parent);
        d->setObjectName(QStringLiteral("RDATE_%1").arg(i));
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        d->setCalendarPopup(true);
        if (today.isValid())
            d->setDate(today);
        dates[static_cast<size_t>(i)] = d;
    }
    return dates;
}

void setCurrentMonth(const std::array<QDateEdit*, 2>& dates, QDate today)
{
    hv::setCurrentMonth(dates[0], dates[1], today);
}

QLineEdit* makeCodeBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txBox"));
    box->setMaxLength(32);
    QFont font(QStringLiteral("굴림체"));
    font.setPointSizeF(9.75);
    box->setFont(font);
    return box;
}

QFrame* makeButtonPanel(QWidget* parent, std::initializer_list<Button> order, std::vector<QPushButton*>& buttons)
{
    constexpr int kWidth = 1000, kHeight = 420, kGap = 60;
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("PicBTN"));
    panel->setAutoFillBackground(true);
    int x = 0;
    for (const Button& b : order) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), panel);
        button->setObjectName(QStringLiteral("Command1_%1").arg(b.index));
        button->setGeometry(px(x), 0, px(kWidth), px(kHeight));
        if (buttons.size() <= static_cast<size_t>(b.index))
            buttons.resize(static_cast<size_t>(b.index) + 1);
        buttons[static_cast<size_t>(b.index)] = button;
        x += kWidth + kGap;
    }
    panel->resize(px(x), px(kHeight));
    return panel;
}

void placePeriodRow(const std::vector<QLabel*>& labels, const std::array<QDateEdit*, 2>& dates, QLineEdit* box,
                    QPushButton* lookup, int y, int boxWidth)
{
    constexpr int kRowHeight = 330, kBoxLeft = 4720;
    const int h = px(kRowHeight);
    labels[1]->setGeometry(px(100), y, px(500), h);
    dates[0]->setGeometry(px(620), y, px(1500), h);
    labels[0]->setGeometry(px(2130), y, px(200), h);
    dates[1]->setGeometry(px(2340), y, px(1500), h);
    labels[2]->setGeometry(px(4000), y, px(700), h);
    box->setGeometry(px(kBoxLeft), y, px(boxWidth), h);
    lookup->setGeometry(px(kBoxLeft + boxWidth + 20), y, px(420), h);
}

// The font arrives by value, so making it bold leaves the caller's font unchanged.
StatusLine makeStatusLine(QWidget* parent, QFont font, const QString& color)
{
    StatusLine line;
    line.label = new QLabel(parent);
    line.label->setObjectName(QStringLiteral("LBL_MSG"));
    font.setBold(true);
    line.label->setFont(font);
    line.label->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    // The timer comes from hv::clearingTimer and is tied to this label.
    line.timer = hv::clearingTimer(line.label, parent);
    line.timer->setObjectName(QStringLiteral("Timer1"));
    return line;
}

void placeGridAndStatus(QWidget* window, hv::GridView* grid, QLabel* status, int gridTop)
{
    // The grid fills the window's height from gridTop down to 700 twips above the bottom, but
    // never less than 600 twips. The status line sits 150 twips below the grid, is 600 twips
    // narrower than the window, and its width never goes below zero.
    const int gridHeight = std::max(px(600), window->height() - gridTop - px(700));
    grid->setGeometry(px(60), gridTop, std::max(px(1000), window->width() - px(120)), gridHeight);
    status->setGeometry(px(500), gridTop + gridHeight + px(150), std::max(0, window->width() - px(600)), px(330));
}

void pickRow(const hv::Grid& grid, int row, int idCol, int stateCol, QString& id, QString& state)
{
    id.clear();
    state.clear();
    // Caption rows, a row of -1 and rows past the end all leave both outputs empty.
    if (row < grid.fixedRows() || row >= grid.rows())
        return;
    id = grid.text(row, idCol);
    state = grid.text(row, stateCol);
}

void showDeletion(const VoucherDeleteOutcome& outcome, QLabel* status, QString& selectedId,
                  const std::function<void()>& relist, QWidget* parent)
{
    // The order of steps matters. After a deletion the text is set before the relist, so the new
    // count may replace it. When nothing was deleted, the relist runs first so the explanation
    // stays visible. A failure does not relist.
    switch (outcome.result) {
    case VoucherDeleteOutcome::Result::Deleted:
        status->setText(outcome.statusText);
        selectedId.clear();
        relist();
        break;
    case VoucherDeleteOutcome::Result::NothingDeleted:
        relist();
        status->setText(outcome.statusText);
        break;
    case VoucherDeleteOutcome::Result::Failed: status->setText(outcome.statusText); break;
    }
    // The notice is shown in every case where it has text, after the status line has been updated.
    if (!outcome.notice.text.isEmpty())
        hv::MessageService::show(outcome.notice, parent);
}

void setUpGrid(hv::GridView* view, const VoucherListColumn* columns, size_t count)
{
    // The columns array must hold at least count entries. Setting one row leaves only the caption
    // row, so any earlier listing is cleared.
    hv::Grid& g = *view->grid();
    g.setCols(static_cast<int>(count));
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < g.cols(); ++c) {
        const VoucherListColumn& col = columns[c];
        g.setText(0, c, QString::fromUtf8(col.caption));
        g.setColWidth(c, col.width);
        g.setColAlignment(c, col.align);
    }
    ExportOnF12(view);
}

ListWindow::ListWindow(QWidget* parent, int idCol, int stateCol)
    : QWidget(parent), idCol_(idCol), stateCol_(stateCol)
{
}

void ListWindow::makeLabels(std::initializer_list<QString> texts, std::initializer_list<int> clicked)
{
    labels_ = listparts::makeLabels(this, texts);
    // Each index must lie within texts. The filter sends the label's events to this window's
    // eventFilter.
    for (int i : clicked) {
        labels_[static_cast<size_t>(i)]->setCursor(Qt::PointingHandCursor);
        labels_[static_cast<size_t>(i)]->installEventFilter(this);
    }
}

void ListWindow::makeCodeBox(const std::function<void()>& list)
{
    box_ = listparts::makeCodeBox(this);
    connect(box_, &QLineEdit::returnPressed, this, [this, list] {
        // When the search does not find the code, nothing is listed and the focus stays in the
        // box.
        if (!lookup::HELP_CT_SEARCH(box_))
            return;
        list();
        focusNextChild();
    });
    lookup_ = new QPushButton(QStringLiteral("..."), this);
    lookup_->setObjectName(QStringLiteral("Command2"));
    // The pick's result is ignored here; without a pick the box keeps its text.
    connect(lookup_, &QPushButton::clicked, this, [this] { pickCustomerInto(box_, this); });
}

void ListWindow::placePeriodRow(int y, int boxWidth)
{
    listparts::placePeriodRow(labels_, dates_, box_, lookup_, y, boxWidth);
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only labels_[1] is handled here. Subclasses handle their other clickable labels first and
    // pass the rest on, and labels_ must already hold at least two entries.
    if (watched == labels_[1] && event->type() == QEvent::MouseButtonRelease) {
        setCurrentMonth();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ListWindow::setCurrentMonth()
{
    listparts::setCurrentMonth(dates_, hv::clock::today());
}

void ListWindow::selectRow(int row)
{
    pickRow(grid(), row, idCol_, stateCol_, selectedId_, selectedState_);
}

void ListWindow::makeButtons(const std::function<void()>& list, const std::function<void(bool)>& open,
                             const std::function<void()>& remove)
{
    // The list gives the left-to-right order, so "닫기" (Command1 index 1) stands rightmost even
    // though its index comes second.
    buttonPanel_ = makeButtonPanel(this, {{0, "보기 &V"}, {2, "신규"}, {3, "변경"}, {4, "삭제"}, {1, "닫기"}}, buttons_);
    connect(buttons_[0], &QPushButton::clicked, this, list);
    connect(buttons_[1], &QPushButton::clicked, this, &QWidget::close);
    connect(buttons_[2], &QPushButton::clicked, this, [open] { open(true); });
    connect(buttons_[3], &QPushButton::clicked, this, [open] { open(false); });
    connect(buttons_[4], &QPushButton::clicked, this, remove);
}

void ListWindow::addTotalRow(const std::vector<QString>& total, int count)
{
    // Without a total row the status line is not updated either.
    if (total.empty())
        return;
    hv::Grid& g = grid();
    g.addRow(total);
    const QColor color = colorFromNumber(hv::session().gTotalRowColor);
    // A stored colour number that gives an invalid QColor leaves the row with the grid's default
    // background.
    if (color.isValid())
        g.setRowBackColor(g.rows() - 1, color);
    // The count comes from the caller, which counts rows before adding the total, so the total row
    // is not included.
    status_->setText(VoucherListCountText(count));
}

hv::Grid& ListWindow::grid() const
{
    return *flex_->grid();
}

void ListWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // FORM_INIT and firstShown run only on the first show; later shows just pass through.
    if (placed_)
        return;
    placed_ = true;
    FORM_INIT(this, 2);
    // The palette is copied after FORM_INIT has set the window's colours, so the panel matches
    // them. buttonPanel_ must exist before the first show.
    buttonPanel_->setPalette(palette());
    firstShown();
}

void ListWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // This also runs for resizes before the first show, so every control layOut touches must
    // already exist by then.
    layOut();
}

}  // namespace listparts

}  // namespace vouchers
