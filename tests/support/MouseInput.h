#pragma once
// Clicks sent to a line as a person makes them, at a character of its text: once, which puts the
// cursor there, or twice, which selects the word there.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QThread>

inline void sendMouse(QLineEdit* line, QEvent::Type type, int at)
{
    int x = 0;
    while (x < line->width() && line->cursorPositionAt(QPoint(x, line->height() / 2)) < at)
        ++x;
    const QPointF point(x, line->height() / 2.0);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, point, line->mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(line, &e);
}

// The cursor goes before character `at`.
inline void clickAt(QLineEdit* line, int at)
{
    sendMouse(line, QEvent::MouseButtonPress, at);
    sendMouse(line, QEvent::MouseButtonRelease, at);
}

// The word that character `at` begins or stands in is selected. The next click there is a click of
// its own, not the third of a triple click (which would select the whole line).
inline void doubleClickAt(QLineEdit* line, int at)
{
    clickAt(line, at);
    const int interval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(1);
    sendMouse(line, QEvent::MouseButtonPress, at);
    sendMouse(line, QEvent::MouseButtonDblClick, at);
    sendMouse(line, QEvent::MouseButtonRelease, at);
    QApplication::setDoubleClickInterval(interval);
    QThread::msleep(2);
    QApplication::processEvents();
}
