#include "upkeep/ui/WorkDatabaseButton.h"

#include "platform/ui/MessageService.h"
#include "upkeep/WorkDatabase.h"
#include "widgets/BusyCursor.h"

namespace upkeep {

void RecreateWorkDatabase(const QString& folder, QWidget* parent)
{
    if (hv::MessageService::show(kWorkDbQuestion, kWorkDbQuestionTitle, hv::MsgIcon::Information,
                                 hv::MsgButtons::YesNo, parent) != hv::MsgAnswer::Yes)
        return;
    for (;;) {
        std::vector<hv::Notice> failure;
        {
            BusyCursor busy;
            failure = CreateWorkDatabase(folder);
        }
        if (failure.empty())
            return;
        if (hv::MessageService::show(failure.front().text, failure.front().title, failure.front().icon,
                                     hv::MsgButtons::RetryCancel, parent) != hv::MsgAnswer::Retry)
            return;
    }
}

}  // namespace upkeep
