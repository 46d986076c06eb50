#pragma once
// A message for the user as rule code hands it back: the window that called the rule shows
// it (through hv::MessageService). Rule code never shows anything itself.
#include <QString>

namespace hv {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

struct Notice {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
};

}  // namespace hv
