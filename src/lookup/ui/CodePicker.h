#pragma once
// The code-book look-up "기초 도움창". Inputs, set after the window is made and before it is
// shown: BASAA, the two-letter group, and BASORD, the column the list is ordered by (a BAS
// column; any other text orders by code). The first time the window is shown it lists the
// group; Enter in the search box narrows the list to the names containing the text. F3 moves
// to the search box, F4 to the grid. Outputs: BASCODE (the whole code with its group) and
// BASNAME; both "" when closed without a pick.
#include "lookup/ui/PickListWindow.h"

namespace lookup {

class CodePicker : public PickListWindow {
    Q_OBJECT
public:
    explicit CodePicker(QWidget* parent = nullptr);

    // Inputs.
    QString BASAA;
    QString BASORD;
    // Outputs.
    QString BASCODE;
    QString BASNAME;

protected:
    void runSearch() override;
    void activated() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool gridKey(int key) override;

private:
    bool listed_ = false;  // the group is listed on the first showing only
};
// Its form name, kept so that a search for it lands here.
using HelpBas = CodePicker;

}  // namespace lookup
