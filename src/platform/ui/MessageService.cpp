/*
 * Routes every message box and modal dialog through one shared State, so that a test can answer
 * them instead of a user. show adds each message to State::shown first. It then either hands the
 * record to the responder set by setResponder, or builds a QMessageBox from the hv icon, button
 * set and default answer converted to Qt's, and converts the pressed button back. execDialog does
 * the same for dialogs through the dialog handler. Hooks stay set until cleared, and the record
 * list grows until clearShown.
 */
#include "platform/ui/MessageService.h"

#include <QDialog>
#include <QMessageBox>

namespace hv {
namespace {

struct State {
    MessageService::Responder responder;
    MessageService::DialogHandler dialogHandler;
    std::vector<MessageRecord> shown;
};

// Created on first use and kept for the life of the program; the responder, dialog handler and
// records are shared by every caller.
State& state()
{
    static State s;
    return s;
}

QMessageBox::Icon toQt(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(MsgButtons b)
{
    switch (b) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton toQt(MsgAnswer a)
{
    switch (a) {
    case MsgAnswer::Ok: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    case MsgAnswer::Retry: return QMessageBox::Retry;
    }
    return QMessageBox::NoButton;
}

// Ok itself, and any button with no case of its own, comes back as Ok.
MsgAnswer fromQt(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    default: return MsgAnswer::Ok;
    }
}

// The first button of each set: YesNo and YesNoCancel give Yes, RetryCancel gives Retry, and Ok
// and OkCancel give Ok.
MsgAnswer defaultAnswer(MsgButtons b)
{
    switch (b) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
    case MsgButtons::RetryCancel: return MsgAnswer::Retry;
    default: return MsgAnswer::Ok;
    }
}

}  // namespace

MsgAnswer MessageService::show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                               QWidget* parent)
{
    return show(text, title, icon, buttons, defaultAnswer(buttons), parent);
}

MsgAnswer MessageService::show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                               MsgAnswer defaultButton, QWidget* parent)
{
    MessageRecord rec{text, title, icon, buttons, defaultButton};
    // Recorded before the responder is asked, so a test sees every message even when its responder
    // answers it.
    state().shown.push_back(rec);
    if (state().responder)
        return state().responder(rec);
    QMessageBox box(toQt(icon), title, text, toQt(buttons), parent);
    box.setDefaultButton(toQt(defaultButton));
    return fromQt(box.exec());
}

void MessageService::setResponder(Responder responder)
{
    state().responder = std::move(responder);
}

void MessageService::clearResponder()
{
    // Without a responder real message boxes are shown again.
    state().responder = nullptr;
}

const std::vector<MessageRecord>& MessageService::shown()
{
    return state().shown;
}

void MessageService::clearShown()
{
    state().shown.clear();
}

int MessageService::execDialog(QWidget* dialog)
{
    if (state().dialogHandler)
        return state().dialogHandler(dialog);
    // A widget that is not a QDialog is shown without blocking and counts as result 0.
    if (auto* d = qobject_cast<QDialog*>(dialog))
        return d->exec();
    dialog->show();
    return 0;
}

void MessageService::setDialogHandler(DialogHandler handler)
{
    state().dialogHandler = std::move(handler);
}

void MessageService::clearDialogHandler()
{
    state().dialogHandler = nullptr;
}

// Used by tests that only want messages recorded and answered with the default button.
MsgAnswer answerDefault(const MessageRecord& rec)
{
    return rec.defaultButton;
}

}  // namespace hv
