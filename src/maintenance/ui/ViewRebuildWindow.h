#pragma once
// The window "구조변경": rebuilds the stored views on request (REBUILD_VIEWS).
// Opened modally from the administrator menu.
#include "widgets/WidgetForwards.h"

#include <QDialog>

namespace maintenance {

class ViewRebuildWindow : public QDialog {
    Q_OBJECT
public:
    explicit ViewRebuildWindow(QWidget* parent = nullptr);

    QCheckBox* check1() const { return check1_; }
    QPushButton* command1() const { return command1_; }
    QPushButton* cmdClose() const { return cmdClose_; }

private:
    void onCommand1();

    QCheckBox* check1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using UtlData02 = ViewRebuildWindow;

}  // namespace maintenance
