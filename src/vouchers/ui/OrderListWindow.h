#pragma once
// The order-document list "FRM_mPE_LIST": the estimates, sales orders, purchase requests or
// purchase orders (kind rPEGU "11", "12", "21", "22") of a period, optionally of one customer and
// filtered by state, with a total row; from it a document is opened or started in the
// order-document window, or deleted while it is still open. The twin of the voucher list; a
// child window of the main window, a new one for every opening.
//
// The order-document window is reached through openDocument, which the program hands in:
//   openDocument(caption, peGu, peJr, peUp, peId) shows it modally, on the stored document peId
//   or, for an empty peId, on a new one.
// While it is unset, "신규", "변경" and a double-click do nothing.
#include "vouchers/ui/DocumentListWindow.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <array>
#include <functional>

namespace vouchers {

class OrderListWindow : public DocumentListWindow {
    Q_OBJECT
public:
    explicit OrderListWindow(QWidget* parent = nullptr);

    // Set by the opener before the window is shown.
    QString rPEGU;
    QString rPEJR = QStringLiteral("J");
    QString rPEUP;

    using DocumentOpener = std::function<void(const QString& caption, const QString& peGu, const QString& peJr,
                                              const QString& peUp, const QString& peId)>;
    DocumentOpener openDocument;

    QCheckBox* Check1(int i) const { return states_.at(static_cast<size_t>(i)); }

    // The actions of the controls, as their events run them.
    void listDocuments();
    void tickAllStates();
    void openRow(int row);
    void openSelected(bool newDocument);
    void deleteSelected();

protected:
    void firstShown() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyKind();
    void layOut() override;

    std::array<QCheckBox*, 3> states_{};
};
// Its form name, kept so that a search for it lands here.
using FrmMPeList = OrderListWindow;

}  // namespace vouchers
