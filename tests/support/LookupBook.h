#pragma once
// A small book for the look-up tests: customers, staff, accounts, products and postal codes
// whose names hold Korean text, "%", "_", "'" and "\", on top of a new company.
#include "platform/ui/MessageService.h"
#include "support/CompanyTest.h"

#include <QDialog>
#include <QKeyEvent>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace lookup {
struct LookupRows;
}
class QWidget;

class LookupBook : public CompanyTest {
protected:
    void SetUpCompany() override;
    void TearDown() override;

    bool customer(const QString& code, const QString& name, const QString& group, const QVariant& status,
                  const QVariant& phone, const QString& staff = QString());
    bool product(const QString& code, const QString& name, const QString& std, const QString& tax,
                 const QString& ptno, const QString& bcode, const QString& pic = QString());
};

// Column 0 of every row, in the order read.
QStringList firstColumn(const lookup::LookupRows& rows);
// The same, sorted (for reads without a sort order).
QStringList sortedFirstColumn(const lookup::LookupRows& rows);

// Sends a key press (and release) to the widget.
void pressKey(QWidget* target, int key);

// A dialog handler for look-up windows of type W: shows the window (so that it activates),
// runs the steps, and closes it by its close box when the steps did not pick. Other dialogs
// are closed at once.
template <class W>
hv::MessageService::DialogHandler driveWindow(std::function<void(W&)> steps)
{
    return [steps](QWidget* widget) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        auto* w = qobject_cast<W*>(widget);
        if (!w) {
            if (dialog)
                dialog->reject();
            return static_cast<int>(QDialog::Rejected);
        }
        w->setResult(0);
        w->show();
        steps(*w);
        if (w->isVisible())
            w->close();
        return w->result();
    };
}
