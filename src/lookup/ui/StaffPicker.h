#pragma once
// The staff look-up "사원 도움창". Enter or "찾기" lists the staff whose name contains the
// text, by name. Outputs: KeyCode (staff code), KEYNAME (name) and KEYPHONE (ST_CP); all ""
// when closed without a pick.
#include "lookup/ui/PickListWindow.h"

namespace lookup {

class StaffPicker : public PickListWindow {
    Q_OBJECT
public:
    explicit StaffPicker(QWidget* parent = nullptr);

    // Outputs.
    QString KeyCode;
    QString KEYNAME;
    QString KEYPHONE;

protected:
    void runSearch() override;
    void activated() override;
};
// Its form name, kept so that a search for it lands here.
using HelpSt = StaffPicker;

}  // namespace lookup
