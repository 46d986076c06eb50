#pragma once
// The customer window "FRM_CT", captioned "거래처관리": the customer groups and the customers of
// the chosen group on the left; on the right the tabs 상세정보 (the record), 계약 (contract
// prices with the price type and default grade), 계좌 (accounts), 거래처현황 (overview),
// 엑셀업로드 (the upload), 업체메모장 (memo) and 발신자표기 (caller numbers); the status line and
// the buttons 신규, 저장, 삭제, 닫기, 인쇄 along the bottom. One child window of the main window.
// The rules live in masters/; this window binds its controls to them.
#include "masters/CustomerRecord.h"
#include "masters/CustomerUpload.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

namespace masters {

class CustomerWindow : public QWidget {
    Q_OBJECT
public:
    explicit CustomerWindow(QWidget* parent = nullptr);

    // Tabs by number (Delete acts on the sub-list of tabs 1, 2 and 6).
    enum Tab { Details = 0, Contracts, Accounts, Overview, Upload, MemoTab, Callers };
    static constexpr int kBoxCount = 24;

    // Look-ups and editors, replaceable by tests. Each returns false when nothing was picked.
    std::function<bool(QString& zip, QString& address)> pickZip;
    std::function<bool(QString& code, QString& name, QString& phone)> pickStaff;
    std::function<bool(QString& code, QString& name)> pickRegion;
    std::function<void(const QString& ctpId, const QString& ctCode, const QString& title)> editContract;
    std::function<void(const QString& ctbId, const QString& ctCode, const QString& title)> editAccount;
    std::function<QString()> chooseUploadFile;  // "" when cancelled

    // --- controls ---
    QLineEdit* txBox(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QLineEdit* Text3() const { return link1_; }
    QLineEdit* Text4() const { return link2_; }
    QComboBox* Combo1() const { return status_; }
    QComboBox* Combo2(int i) const { return i == 0 ? priceType_ : grade_; }
    QComboBox* groupCombo() const { return group_; }  // "업체 그룹" of the record
    QDateEdit* RDATE() const { return date_; }
    QLabel* staffLabel() const { return staffName_; }
    QLabel* regionLabel() const { return regionName_; }
    QLabel* codeHint() const { return codeHint_; }
    QTabWidget* TabOne1() const { return tabs_; }
    hv::GridView* FLEX(int i) const { return views_.at(static_cast<size_t>(i)); }
    hv::Grid& grid(int i) const;
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    QPushButton* Command2(int i) const { return lookups_.at(static_cast<size_t>(i)); }
    QPushButton* Command3(int i) const { return tabButtons_.at(static_cast<size_t>(i)); }
    QLabel* LBL_MSG() const { return msg_; }
    QPlainTextEdit* txmemo(int i) const { return i == 1 ? memo1_ : memo2_; }
    QComboBox* Combo3() const { return overviewField_; }
    QLineEdit* Text1() const { return overviewText_; }
    QPushButton* Command4() const { return overviewSearch_; }
    QLineEdit* Text2() const { return uploadFile_; }
    QLineEdit* SerchWhere() const { return customerSearch_; }
    QLineEdit* Text5() const { return contractFilter_; }

    // --- window state ---
    QString curCode() const { return curCode_; }    // CT_CUR_CODE
    QString curGroup() const { return curGroup_; }  // CT_CUR_GROUP

    // --- operations (the buttons and grids call these) ---
    void setUp();                       // CT_FORM_SETUP
    void selectGroup(int row);          // the group grid's row
    void selectCustomer(int row);       // the customer grid's row
    void loadRecord(const QString& code);  // CT_LOAD_RECORD
    void newRecord();                   // 신규
    void saveRecord();                  // 저장
    void deleteCurrent();               // 삭제
    void subList(int tab);              // CT_SUB_LIST of tab 1, 2 or 6
    void openSubEditor(int tab);        // double click on the sub-list of tab 1, 2 or 6
    void searchColumn(int view, int col, const QString& text);  // the right-click column search
    void searchOverview(bool fromButton);
    void saveMemo();
    void readUploadFile(const QString& path);
    void checkUpload();
    void runUpload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildDetails(QWidget* page);
    QWidget* buildList(int view, QWidget* parent);
    void clearFields();  // CT_CLEAR_FIELDS
    masters::Record collectRecord() const;
    void showMessage(const QString& text);
    void showCount(const hv::Grid& grid);
    void focusBox(int i);
    bool boxKey(int box, int key);
    void lookup(int which);
    void showColumnSearch(int view, int col);
    void groupMenu();
    void printMenu(bool popup);
    void fillUploadGrid();
    void selectGroupInCombo(const QString& code);
    bool confirmDelete(const QString& key);

    std::array<QLineEdit*, kBoxCount> boxes_{};
    QLineEdit* link1_ = nullptr;
    QLineEdit* link2_ = nullptr;
    QComboBox* status_ = nullptr;
    QComboBox* priceType_ = nullptr;
    QComboBox* grade_ = nullptr;
    QComboBox* group_ = nullptr;
    QDateEdit* date_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLabel* staffName_ = nullptr;
    QLabel* regionName_ = nullptr;
    QLabel* codeHint_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<hv::GridView*, 7> views_{};
    std::array<QPushButton*, 5> buttons_{};
    std::array<QPushButton*, 4> lookups_{};
    std::array<QPushButton*, 5> tabButtons_{};
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
    QPlainTextEdit* memo1_ = nullptr;
    QPlainTextEdit* memo2_ = nullptr;
    QComboBox* overviewField_ = nullptr;
    QLineEdit* overviewText_ = nullptr;
    QPushButton* overviewSearch_ = nullptr;
    QLineEdit* uploadFile_ = nullptr;
    QLineEdit* customerSearch_ = nullptr;
    QLineEdit* contractFilter_ = nullptr;

    QString curCode_;
    QString curGroup_;
    std::vector<masters::upload::Row> uploadRows_;
    std::vector<int> uploadSheetRows_;
    bool setUpDone_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmCt = CustomerWindow;

}  // namespace masters
