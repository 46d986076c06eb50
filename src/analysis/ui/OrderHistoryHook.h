#pragma once
// How the register and the open order quantities open the order history of an order: the
// program sets the opener (the history window lives in a folder these windows do not use).
#include "widgets/WidgetForwards.h"

#include <QString>
#include <functional>

namespace analysis {

// Opens the order history of kind "12" or "22" on the order `id`, modally.
using OrderHistoryOpener = std::function<void(QWidget* parent, const QString& kind, const QString& id)>;
void setOrderHistoryOpener(OrderHistoryOpener opener);
// Does nothing while no opener is set.
void openOrderHistory(QWidget* parent, const QString& kind, const QString& id);

}  // namespace analysis
