#pragma once
// The product window "FRM_PR", captioned "품목 관리": the product groups and the products of the
// selected group at the left; at the right the tabs "상세정보" (the product record),
// "BOM구성" (its bill of materials), "품목현황" (the price grid) and the two spreadsheet
// uploads; the record buttons along the bottom. One child window of the main window.
// The rules and reads live in masters/ (ProductTable, ProductRecord, ProductLists,
// BillOfMaterials, ProductPrices, ProductUpload); this window binds its controls to them and
// shows their outcomes.
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QPoint;

namespace masters {

class ProductUploadPage;

class ProductWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProductWindow(QWidget* parent = nullptr);
    ~ProductWindow() override;

    // Window state: the group selected in the group list (the group a saved product gets) and
    // the code of the product on the record tab ("" while a new product is entered).
    QString SelKindCode;
    QString CurPRCode;

    // The picture file chooser of "상품 사진" (a test sets it); "" when cancelled.
    std::function<QString()> choosePicture;

    // Controls, by their names.
    hv::GridView* FLEX(int i) const { return flex_.at(static_cast<size_t>(i)); }
    hv::Grid& grid(int i) const;
    QTabWidget* TabOne1() const { return tabs_; }
    QLineEdit* txBox(int i) const { return txBox_.at(static_cast<size_t>(i)); }
    QComboBox* Combo1(int i) const { return combo_.at(static_cast<size_t>(i)); }
    QLineEdit* Text3(int i) const { return text3_.at(static_cast<size_t>(i)); }
    QPushButton* Command1(int i) const { return command1_.at(static_cast<size_t>(i)); }
    QPushButton* Command2(int i) const { return command2_.at(static_cast<size_t>(i)); }
    QPushButton* Command5() const { return command5_; }
    QCheckBox* Check1() const { return check1_; }
    QWidget* PicBox() const { return picBox_; }
    QLabel* PICPATH() const { return picPath_; }
    QLabel* Image1() const { return image1_; }
    QLabel* LBL_MSG() const { return lblMsg_; }
    QLineEdit* SerchWhere() const { return serchWhere_; }
    QLineEdit* Text5() const { return text5_; }
    QPushButton* BomButton(int i) const { return bomButtons_.at(static_cast<size_t>(i)); }  // 6 .. 9 as 0 .. 3
    QComboBox* Combo3() const { return combo3_; }
    QLineEdit* Text1() const { return text1_; }
    ProductUploadPage* uploadPage(int i) const { return uploads_.at(static_cast<size_t>(i)); }  // 0 products, 1 groups

    // Operations shared by the tabs.
    void FILL_GROUP_LIST(const QString& prefix);
    void LIST_GROUP_PRODUCTS();
    void RESET_PRODUCT_WINDOW();
    void LOAD_PRODUCT(const QString& code);
    void LOAD_TAB_DATA(const QString& key);
    // Shows a text in the status line and starts its timer (5000 ms).
    void showStatus(const QString& text);

    // Actions, as their buttons and keys run them.
    void openListedProduct(int row);   // a click on the product list
    void newProduct();                 // "신규", F5
    void saveProduct();                // "저장", F9
    void deleteProduct();              // "삭제", Delete in the bill-of-materials list
    void searchProducts(int col, const QString& text);  // the product list's search box
    void searchGroups(const QString& text);             // the group list's search box
    void setPicture(const QString& path);
    void pickPicture();                // "..." of the picture
    void lookUpSingleItem();           // "..." of the box panel
    void lookUpSupplier();             // "..." of the main supplier
    bool checkCode();                  // Enter in the code box; false when refused
    void checkBarcode();               // "..." and Enter of the barcode box
    void openBomLine(int row);         // double click on the bill-of-materials list
    void copyBom();                    // "복사"
    void printRequirement();           // "소요량 인쇄"
    void deleteAllBom();               // "BOM전체삭제"
    void searchPrices();               // Enter in the price grid's search box
    void priceEdited(int row, int col);
    void changeGroup(int row);         // the group cell of the price grid

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The lists: the grids, the product search box and the group menu.
    QWidget* buildLists();
    void buildViews();
    void buildProductSearch();
    void buildGroupMenu();
    void showSearchBox(QLineEdit* box, int view, const QPoint& pos, int firstCol);
    // The record tab: the boxes and choices, placed in two columns, the box panel and the picture.
    QWidget* buildRecordTab();
    void buildEntryBoxes(QWidget* page);
    void placeEntryBoxes(QWidget* page, QGridLayout* form);
    QWidget* buildBoxPanel(QWidget* page);
    QWidget* buildPicture(QWidget* page);
    QWidget* buildBomTab();
    QWidget* buildPriceTab();
    QWidget* buildBottomBar();
    void CLEAR_RECORD(int keep);
    // The choices, the picture and the BOX panel as the window opens with them.
    void resetChoices();
    QStringList recordValues() const;
    void applyCheck(bool clearCode, int focus);
    // The record box of a number column (PrColumn) that a record check refused.
    QLineEdit* numberBox(int column) const;
    void priceBoxLeft(QLineEdit* box);
    void showBoxPanel();
    void setupGrid(int i, const std::vector<std::pair<QString, int>>& columns);

    // The lists.
    std::array<hv::GridView*, 6> flex_{};
    QLineEdit* serchWhere_ = nullptr;   // the product search over the list
    QLineEdit* serchWhere1_ = nullptr;  // the group search
    int searchCol_ = 0;
    // The record tab.
    QTabWidget* tabs_ = nullptr;
    std::array<QLineEdit*, 12> txBox_{};
    std::array<QComboBox*, 7> combo_{};
    std::array<int, 7> openingChoices_{};
    std::array<QPushButton*, 4> command2_{};
    QLabel* codeInfo_ = nullptr;
    std::array<QLineEdit*, 2> text3_{};
    QWidget* picBox_ = nullptr;
    QLabel* picPath_ = nullptr;
    QLabel* image1_ = nullptr;
    QPushButton* command5_ = nullptr;
    bool checkingPrice_ = false;
    // The other tabs.
    QLineEdit* text5_ = nullptr;
    std::array<QPushButton*, 4> bomButtons_{};
    QComboBox* combo3_ = nullptr;
    QLineEdit* text1_ = nullptr;
    std::array<ProductUploadPage*, 2> uploads_{};
    // The bottom bar.
    std::array<QPushButton*, 5> command1_{};
    QCheckBox* check1_ = nullptr;
    QLabel* lblMsg_ = nullptr;
    QTimer* timer1_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using FrmPr = ProductWindow;

}  // namespace masters
