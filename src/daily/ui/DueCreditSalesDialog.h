#pragma once
// "결제금액": the confirmed credit sales falling due on one day, by customer, with their total.
// It only reads.
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>

namespace daily {

class DueCreditSalesDialog : public QDialog {
    Q_OBJECT
public:
    explicit DueCreditSalesDialog(const QString& day, QWidget* parent = nullptr);

    hv::Grid& grid() const;
    QString status() const;

private:
    void fill();

    QString day_;
    hv::GridView* flex_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace daily
