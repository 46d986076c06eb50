#pragma once
// The customer box of a report or list window with the code behind it: the code is the one the
// look-up ("...") or the search (Enter) returned, kept with the window, never cut out of the
// box's text by a length. Typing in the box forgets the code; a view then searches the text
// first, as Enter does. Enter in the box searches; a customer found runs what the window gave
// (its view), none keeps the focus in the box.
#include "widgets/WidgetForwards.h"

#include <QObject>
#include <QString>

#include <functional>

namespace lookup {

class CustomerFilter : public QObject {
    Q_OBJECT
public:
    CustomerFilter(QLineEdit* box, QWidget* window, std::function<void()> onFound);

    // "..." : the look-up, modal; nothing picked empties the box and the code, or leaves both as
    // they were in a window that keeps its text then. True when a customer was picked.
    bool pick();
    void keepTextWhenNothingPicked() { keepWhenNothingPicked_ = true; }
    // Enter: the search; true when it found a customer.
    bool search();
    // The code to filter on, searching a typed text first; false when a typed text found no
    // customer (the box keeps the focus then).
    bool resolve(QString* code);
    QString code() const { return code_; }
    // What the tests and the windows set directly: the box's text and its code.
    void set(const QString& code, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeBox();

    QLineEdit* box_;
    QWidget* window_;
    QString code_;
    std::function<void()> onFound_;
    bool keepWhenNothingPicked_ = false;
};

// The customer part of a filter row, added to `row`: the label "거래처", the box (at most 32
// characters) and "..." that opens the look-up, with the filter that keeps the code.
struct CustomerFilterRow {
    QLabel* label = nullptr;
    QLineEdit* box = nullptr;
    QPushButton* pick = nullptr;
    CustomerFilter* filter = nullptr;
};
CustomerFilterRow addCustomerFilter(QBoxLayout* row, QWidget* window, std::function<void()> onFound);

}  // namespace lookup
