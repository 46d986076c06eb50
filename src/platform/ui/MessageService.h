#pragma once
// Every message box and modal question of the programs goes through here, so
// that tests can read what was shown and give the answer.
#include "platform/Notice.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace hv {

struct MessageRecord {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    MsgAnswer defaultButton = MsgAnswer::Ok;  // what Enter answers
};

class MessageService {
public:
    using Responder = std::function<MsgAnswer(const MessageRecord&)>;

    // Shows a message box (or hands it to the test responder) and returns the answer.
    static MsgAnswer show(const QString& text, const QString& title = QString(), MsgIcon icon = MsgIcon::None,
                          MsgButtons buttons = MsgButtons::Ok, QWidget* parent = nullptr);
    // The same with the button Enter presses named (the first of the buttons otherwise: Ok, Yes, Retry).
    static MsgAnswer show(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                          MsgAnswer defaultButton, QWidget* parent = nullptr);
    // Shows a notice that rule code handed back (Ok button).
    static MsgAnswer show(const Notice& notice, QWidget* parent = nullptr)
    {
        return show(notice.text, notice.title, notice.icon, MsgButtons::Ok, parent);
    }

    // Test hooks: with a responder set no window appears; every message is recorded.
    static void setResponder(Responder responder);
    static void clearResponder();
    static const std::vector<MessageRecord>& shown();
    static void clearShown();

    // Modal dialogs of the programs call this instead of exec() so tests can answer them.
    // Returns the dialog's result code.
    using DialogHandler = std::function<int(QWidget* dialog)>;
    static int execDialog(QWidget* dialog);
    static void setDialogHandler(DialogHandler handler);
    static void clearDialogHandler();
};

// A responder for tests that answers every message with its default button (the one Enter presses).
MsgAnswer answerDefault(const MessageRecord& rec);

}  // namespace hv
