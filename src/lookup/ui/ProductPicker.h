#pragma once
// The product look-up "품목 도움창". Candidate rows may be added before it is shown (part
// number, tax mark and code, name, specification, unit, barcode, unit conversion, management
// class, handling flag; shorter rows leave the rest empty); they appear with the first one
// current. Enter or "찾기" lists the products whose name contains the text or whose barcode
// or part number equals it; "/" followed by a text lists the specifications containing it.
// The name tabs list the names of their first-letter range containing the whole text. The
// window's own rows carry "*" (exempt), "@" (VAT included) or a blank before the code.
// F3 shows the current product's picture; "새품목" (hidden when gPRNewLock is "NO") opens
// the quick product dialog modally through windowOpeners().productDialog (nothing without it).
// Outputs: PRCODE (tax mark and code, as in the grid), PRNAME, PRSTD, PRUNT, PRPTNO, PRBCODE,
// PRCHANG, PRMG; all "" when closed without a pick.
#include "lookup/ui/PickListWindow.h"
#include "widgets/WidgetForwards.h"

namespace lookup {

class ProductPicker : public PickListWindow {
    Q_OBJECT
public:
    explicit ProductPicker(QWidget* parent = nullptr);

    // Outputs.
    QString PRCODE;
    QString PRNAME;
    QString PRSTD;
    QString PRUNT;
    QString PRPTNO;
    QString PRBCODE;
    QString PRCHANG;
    QString PRMG;

    QPushButton* command2() const { return command2_; }  // "새품목"
    QLabel* lblMsg() const { return lblMsg_; }
    QTabBar* tabOne1() const { return tabOne1_; }

    // Lists the names of tab 0 .. 14 containing the current search text.
    void chooseTab(int index);
    // F3: the picture of the current row's product.
    void showPicture();

protected:
    void runSearch() override;
    void activated() override;
    bool gridKey(int key) override;
    void nameTabChosen(int index) override { chooseTab(index); }

private:
    void autoSizeShownColumns();

    QPushButton* command2_ = nullptr;
    QLabel* lblMsg_ = nullptr;
    QTabBar* tabOne1_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using HelpBpr = ProductPicker;

}  // namespace lookup
