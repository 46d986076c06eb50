#pragma once
// The vouchers' windows the main window's menu items and tool buttons open: the voucher lists,
// the order-document lists and the line listings.
#include "widgets/WindowHost.h"

#include <QString>
#include <functional>

class QWidget;

namespace vouchers {

hv::MenuOpeners menuOpeners();

// The order-document window lives in a folder these windows do not use: the program hands in how
// to open it, modally over `parent` (the order list), on the stored document peId or, for an
// empty peId, on a new one. While none is handed in, the order lists open nothing.
using OrderDocumentOpener = std::function<void(QWidget* parent, const QString& caption, const QString& peGu,
                                               const QString& peJr, const QString& peUp, const QString& peId)>;
void setOrderDocumentOpener(OrderDocumentOpener opener);

}  // namespace vouchers
