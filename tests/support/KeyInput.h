#pragma once
// Keys sent to a widget as a person types them: a press and a release, and a text typed one
// character at a time.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void pressKey(QWidget* w, int key, const QString& text = QString(),
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

inline void typeText(QWidget* w, const QString& text)
{
    for (QChar ch : text)
        pressKey(w, 0, QString(ch));
}
