/*
 * Holds one process-wide order history callback in a function-local static; openOrderHistory calls
 * it only after it is set.
 */
#include "analysis/ui/OrderHistoryHook.h"

namespace analysis {

namespace {
OrderHistoryOpener& opener()
{
    static OrderHistoryOpener o;
    return o;
}
}  // namespace

void setOrderHistoryOpener(OrderHistoryOpener o)
{
    opener() = std::move(o);
}

void openOrderHistory(QWidget* parent, const QString& kind, const QString& id)
{
    if (opener())
        opener()(parent, kind, id);
}

}  // namespace analysis
