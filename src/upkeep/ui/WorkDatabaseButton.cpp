/*
 * Asks before rebuilding a folder's work database, then loops: each pass runs CreateWorkDatabase
 * under a busy cursor and either reports the created file or shows the first failure with Retry
 * and Cancel, repeating only on Retry.
 */
#include "upkeep/ui/WorkDatabaseButton.h"

#include "data/Schema.h"
#include "platform/ui/MessageService.h"
#include "upkeep/WorkDatabase.h"
#include "widgets/BusyCursor.h"

#include <QDir>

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
        // The path is rebuilt each pass and shown with native separators in both the success and
        // the failure text.
        const QString file = QDir::toNativeSeparators(WorkDbFile(folder));
        if (failure.empty()) {
            hv::MessageService::show(kWorkDbCreated + QStringLiteral("\r\n") + file, kWorkDbQuestionTitle,
                                     hv::MsgIcon::Information, hv::MsgButtons::Ok, parent);
            return;
        }
        // Only the first notice is shown, with its own title and icon.
        if (hv::MessageService::show(failure.front().text + QStringLiteral("\r\n\r\n") + kWorkDbNotCreated +
                                         QStringLiteral("\r\n") + file,
                                     failure.front().title, failure.front().icon, hv::MsgButtons::RetryCancel,
                                     parent) != hv::MsgAnswer::Retry)
            return;
    }
}

}  // namespace upkeep
