#pragma once
// The customer window "FRM_CT", captioned "거래처관리": the customer groups and the customers of
// the chosen group on the left; on the right the tabs 상세정보 (the record), 계약 (contract
// prices with the price type and default grade), 계좌 (accounts), 거래처현황 (overview),
// 엑셀업로드 (the upload), 업체메모장 (memo) and 발신자표기 (caller numbers); the status line and
// the buttons 신규, 저장, 삭제, 닫기, 인쇄 along the bottom. One child window of the main window.
// The rules live in masters/; this window binds its controls to them.
#include "masters/CustomerRecord.h"
#include "masters/CustomerUpload.h"
#include "masters/ui/CustomerBoxes.h"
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
    QLineEdit* Text3() const { return links_[0]; }
    QLineEdit* Text4() const { return links_[1]; }
    QComboBox* Combo1() const { return choices_.status; }
    QComboBox* Combo2(int i) const { return i == 0 ? choices_.priceType : choices_.grade; }
    QComboBox* groupCombo() const { return choices_.group; }  // "업체 그룹" of the record
    QDateEdit* RDATE() const { return date_; }
    QLabel* staffLabel() const { return labels_.staff; }
    QLabel* regionLabel() const { return labels_.region; }
    QLabel* codeHint() const { return labels_.codeHint; }
    QTabWidget* TabOne1() const { return tabs_; }
    hv::GridView* FLEX(int i) const { return views_.at(static_cast<size_t>(i)); }
    hv::Grid& grid(int i) const;
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    QPushButton* Command2(int i) const { return lookups_.at(static_cast<size_t>(i)); }
    QPushButton* Command3(int i) const { return tabButtons_.at(static_cast<size_t>(i)); }
    QLabel* LBL_MSG() const { return msg_; }
    QPlainTextEdit* txmemo(int i) const { return memos_.at(static_cast<size_t>(i - 1)); }
    QComboBox* Combo3() const { return overview_.field; }
    QLineEdit* Text1() const { return overview_.text; }
    QPushButton* Command4() const { return overview_.search; }
    QLineEdit* Text2() const { return uploadFile_; }
    QLineEdit* SerchWhere() const { return columnSearch_[0]; }
    QLineEdit* Text5() const { return columnSearch_[1]; }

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
    // The captions and names that the record tab fills in beside its boxes.
    struct DetailLabels {
        QLabel* date = nullptr;  // 등록일자, underlined for a stored date
        QLabel* staff = nullptr;
        QLabel* region = nullptr;
        QLabel* codeHint = nullptr;
    };
    // The search row of 거래처현황: the field, the text and 검색.
    struct OverviewSearch {
        QComboBox* field = nullptr;
        QLineEdit* text = nullptr;
        QPushButton* search = nullptr;
    };

    // The parts the constructor builds, in this order.
    void installPickers();
    void buildViews();
    QWidget* buildLists();
    QTabWidget* buildTabs();
    QWidget* buildContractsTab();
    QWidget* buildOverviewTab();
    QWidget* buildUploadTab();
    QWidget* buildMemoTab();
    QHBoxLayout* buildButtons();
    void addWindowKeys();
    // The record tab: its boxes, then the groups 기본정보, 연락처 and 관리 that place them.
    QWidget* buildDetailsTab();
    void buildDetails(QWidget* page);
    void buildRecordBoxes(QWidget* page);
    QGroupBox* buildMainBox(QWidget* page);
    QGroupBox* buildContactBox(QWidget* page);
    QGroupBox* buildManageBox(QWidget* page);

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

    // The record tab.
    std::array<QLineEdit*, kBoxCount> boxes_{};
    std::array<QLineEdit*, 2> links_{};  // Text3 and Text4, the links to other systems
    CustomerChoices choices_;
    QDateEdit* date_ = nullptr;
    std::array<QPushButton*, 4> lookups_{};
    DetailLabels labels_;
    // The lists and the other tabs.
    QTabWidget* tabs_ = nullptr;
    std::array<hv::GridView*, 7> views_{};
    std::array<QLineEdit*, 2> columnSearch_{};  // over the customers and over the contracts
    OverviewSearch overview_;
    std::array<QPushButton*, 5> tabButtons_{};
    QLineEdit* uploadFile_ = nullptr;
    std::array<QPlainTextEdit*, 2> memos_{};
    // The status line and the buttons.
    std::array<QPushButton*, 5> buttons_{};
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;

    QString curCode_;
    QString curGroup_;
    std::vector<masters::upload::Row> uploadRows_;
    std::vector<int> uploadSheetRows_;
    bool setUpDone_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmCt = CustomerWindow;

}  // namespace masters
