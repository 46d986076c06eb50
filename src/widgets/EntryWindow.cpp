/*
 * Shared helpers for document-entry windows: they build header captions, boxes and date pickers
 * whose events reach the window's filter, select a box's text on focus, move or edit the grid's
 * cursor, remember the cell it left, bind F8 and F9, and sort keys for cell editors. Text
 * selection and cursor moves after an edit run through zero-delay timers, so they take effect
 * after Qt finishes the event in hand.
 */
#include "widgets/EntryWindow.h"

#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "widgets/DateTyping.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

QLabel* CaptionLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit* HeaderBox(QWidget* window, int i)
{
    auto* b = new QLineEdit(window);
    b->setObjectName(QStringLiteral("txBox_%1").arg(i));
    b->installEventFilter(window);
    return b;
}

QDateTimeEdit* HeaderDate(QWidget* window, int i, const QString& format)
{
    auto* d = new QDateTimeEdit(window);
    d->setObjectName(QStringLiteral("DTPicker1_%1").arg(i));
    d->setCalendarPopup(true);
    d->setDisplayFormat(format);
    // Before the window's filter, which sees every event of the box from then on.
    hv::TakeTypedDates(d);
    d->installEventFilter(window);
    return d;
}

bool SelectAllOnFocusIn(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn)
        return false;
    if (auto* box = qobject_cast<QLineEdit*>(watched))
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    return true;
}

void MoveCursorTo(hv::Grid& grid, int row, int col)
{
    // With rows() = 5, rows 1 to 4 are taken and 0 or 5 are ignored; col is not checked.
    if (row < 1 || row >= grid.rows())
        return;
    grid.setCurrent(row, col);
}

void MoveCursorAfterEdit(hv::GridView& view, int row, int col)
{
    hv::GridView* v = &view;
    // The view pointer is captured, not the reference; with the view as context, the call is
    // dropped if the view goes away first.
    QTimer::singleShot(0, v, [v, row, col] { MoveCursorTo(*v->grid(), row, col); });
}

void OpenCellEditor(hv::GridView& view, int row, int col)
{
    view.setFocus();
    view.grid()->setCurrent(row, col);
    view.edit(view.model()->index(row, col));
}

void CursorTrail::reset(const hv::Grid& grid)
{
    row_ = grid.row();
    col_ = grid.col();
}

CursorTrail::Step CursorTrail::step(int row, int col)
{
    // With the trail at (2, 3), step(2, 4) returns {2, 3, true} and moves the trail to (2, 4);
    // calling step(2, 4) again returns {2, 4, false}.
    const Step s{row_, col_, row != row_ || col != col_};
    row_ = row;
    col_ = col;
    return s;
}

void AddLineKeys(QWidget* window, QWidget* headBox, hv::GridView& view, int col)
{
    hv::GridView* v = &view;
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), window);
    QObject::connect(f8, &QShortcut::activated, window, [headBox, v, col] {
        headBox->setFocus();
        v->grid()->setCurrent(1, col);
    });
    auto* f9 = new QShortcut(QKeySequence(Qt::Key_F9), window);
    QObject::connect(f9, &QShortcut::activated, window, [v, col] { OpenCellEditor(*v, 1, col); });
}

bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool RefusesNumberKey(const QString& text, bool minusAllowed)
{
    // Only the first character counts; empty text or a control character, such as the one
    // Backspace gives, passes.
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    const QChar ch = text.at(0);
    const bool allowed = (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('.') ||
                         (minusAllowed && ch == QLatin1Char('-'));
    return !allowed;
}
