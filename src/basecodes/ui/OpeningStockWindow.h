#pragma once
// The opening stock window "FRM_BIV" ("기초재고관리"): the depots on the left; on the page "정보"
// the opening stock rows of one year and depot, each saved (F4, or Enter in the memo column) or
// deleted (Delete) on its own, Enter moving on from the quantity to the unit price and the memo;
// on the page "일괄등록" the products of one class with their opening quantity and unit price,
// replaced at once by "적용" in the depot whose list is shown.
// The rows grid opens read-only for everyone and becomes editable when rows of the start year
// are loaded for a user of level "0"; every write needs level "0" and the start year.
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace basecodes {

class OpeningStockWindow : public QWidget {
    Q_OBJECT
public:
    explicit OpeningStockWindow(QWidget* parent = nullptr);

    void chooseDepot(int row);  // a click on the depot list
    void loadRows();            // the rows of the year box's year and the chosen depot
    void rowEdited(int row, int col);
    void saveRow(int row);      // F4 / Enter in the memo column
    void deleteRow(int row);    // Delete
    void showClass();           // "보기"
    void applyClass();          // "적용"

    QString depotCode() const { return depot_; }
    hv::GridView* FLEX() const { return depots_; }
    hv::GridView* IVFLEX() const { return rows_; }
    hv::GridView* PRLIST() const { return list_; }
    hv::Grid& rowsGrid() const;
    hv::Grid& listGrid() const;
    QComboBox* Combo1() const { return combo1_; }
    QComboBox* Combo2() const { return combo2_; }
    QComboBox* Combo3() const { return combo3_; }
    QPushButton* Command2() const { return apply_; }
    QPushButton* Command3() const { return show_; }
    QLabel* Label2() const { return depotName_; }
    QLabel* Label7() const { return amount_; }
    QLabel* listDepotLabel() const { return listDepotName_; }
    QTabWidget* TabOne1() const { return tabs_; }
    QLabel* LBL_MSG() const { return msg_; }

private:
    QWidget* makeRowsPage();
    QWidget* makeClassPage();
    void setRowsEditable(bool on);
    void lookUpProduct(int row);
    void rowsKey(int key);
    void afterEdit(const std::function<void()>& step);
    void moveOn(int row, int col);
    void commitOpenCell();
    void status(const QString& text);
    void removeGridRow(int row);

    QString depot_;       // chosen in the depot list
    QString rowsYear_;    // the year box text the rows grid was loaded for
    QString rowsDepot_;   // the depot the rows grid was loaded for
    QString listDepot_;   // the depot the class list was loaded for
    QString listClass_;   // the class the class list shows
    hv::GridView* depots_ = nullptr;
    hv::GridView* rows_ = nullptr;
    hv::GridView* list_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QComboBox* combo3_ = nullptr;
    QPushButton* show_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* depotName_ = nullptr;
    QLabel* listDepotName_ = nullptr;
    QLabel* amount_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
    bool editorOpen_ = false;  // a cell of the rows grid is being typed in
    bool committing_ = false;  // F4 is putting the open cell's text into the grid
};
// Its form name, kept so that a search for it lands here.
using FrmBiv = OpeningStockWindow;

}  // namespace basecodes
