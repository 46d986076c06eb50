#pragma once
// The staff box of the report windows: "담당자", a box that holds the chosen member of staff
// as "code name" (locked against typing; empty for all staff) and "..." for the staff look-up.
// In the box F1 does what "..." does and then hands on, Delete empties it, Enter hands on;
// handing on (`finished`) moves the focus to the window's "보기".
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>

namespace lookup {

class StaffFilterBox : public QWidget {
    Q_OBJECT
public:
    explicit StaffFilterBox(QWidget* parent = nullptr);

    QLineEdit* txBox() const { return box_; }
    QPushButton* Command2() const { return pick_; }
    // The box as typed: "code name", "" for all staff.
    QString text() const;
    // The staff code: the box's text up to its first blank.
    QString staffCode() const;

    // "...": the staff look-up, modal; its pick (code, blank, name) goes into the box.
    void pickStaff();

signals:
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_ = nullptr;
    QPushButton* pick_ = nullptr;
};

// The top strip of the month reports: the label "일자" (a flat button), the month picker and the
// staff box, then the stretch before the window's buttons.
struct MonthStaffStrip {
    QPushButton* dateLabel = nullptr;
    QDateEdit* date = nullptr;
    StaffFilterBox* staff = nullptr;
};
MonthStaffStrip addMonthStaffStrip(QWidget* window, QBoxLayout* top);

}  // namespace lookup
