#pragma once
// The window "자료삭제" (UTL_DATA_01): deletes all business data, keeping the base data and the
// daily reports when their boxes are ticked (both are when it opens). Opened modally from the
// administrator menu; it stays open after a run.
#include "widgets/WidgetForwards.h"

#include <QDialog>

namespace upkeep {

class DataDeletionWindow : public QDialog {
    Q_OBJECT
public:
    explicit DataDeletionWindow(QWidget* parent = nullptr);

    QCheckBox* keepBaseData() const { return check1_[0]; }
    QCheckBox* keepDailyReports() const { return check1_[1]; }
    QPushButton* command1() const { return command1_; }
    QPushButton* cmdClose() const { return cmdClose_; }

private:
    void onCommand1();

    QCheckBox* check1_[2] = {nullptr, nullptr};
    QPushButton* command1_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using UtlData01 = DataDeletionWindow;

}  // namespace upkeep
