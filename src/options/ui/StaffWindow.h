#pragma once
// The staff and user window "FRM_CTM", captioned "사원 관리": the departments and the staff of the
// chosen department on the left; on the right the tabs 상세정보 (one staff member with the
// log-in values and rights), 사원현황 (every staff member, searched by one column) and 생일자
// (this year's birthdays by month); the status line and the buttons 신규, 저장, 삭제, 닫기 along
// the bottom. One child window of the main window. The rules live in options/StaffRecord and
// options/StaffLists; this window binds its controls to them.
//
// The password box is a "new password" box: it never shows a stored password and stays empty
// when a row is opened; a password typed there replaces the stored one at the save, an empty box
// keeps it. A staff member keeps the department of the row when it is saved; the "..." beside the
// department moves the member to another one. A row of 사원현황 opens its member in 상세정보, so
// that a member of no department can be reached too.
#include "widgets/WidgetForwards.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

namespace options {

class StaffWindow : public QWidget {
    Q_OBJECT
public:
    explicit StaffWindow(QWidget* parent = nullptr);

    enum Tab { Details = 0, Overview, Birthdays };
    static constexpr int kBoxCount = 17;

    // Look-ups, replaceable by tests; each returns false when nothing was picked.
    std::function<bool(QString& zip, QString& address)> pickZip;
    std::function<bool(QString& code, QString& name)> pickDepartment;

    // --- controls ---
    QLineEdit* txBox(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QRadioButton* Option1(int i) const { return i == 0 ? solar_ : lunar_; }
    QCheckBox* Check1(int i) const { return menuChecks_.at(static_cast<size_t>(i)); }
    QCheckBox* Check2(int i) const { return toolChecks_.at(static_cast<size_t>(i)); }
    QGroupBox* SSFrame1() const { return rightsFrame_; }
    QTabWidget* TabOne1() const { return tabs_; }
    hv::GridView* FLEX(int i) const { return views_.at(static_cast<size_t>(i)); }
    hv::Grid& grid(int i) const;
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    QPushButton* Command2(int i) const { return lookups_.at(static_cast<size_t>(i)); }
    QLabel* LBL_MSG() const { return msg_; }
    QLineEdit* SerchWhere() const { return search_; }
    QComboBox* Combo3() const { return overviewField_; }
    QLineEdit* Text1() const { return overviewText_; }
    QComboBox* Combo1() const { return month_; }

    // --- window state ---
    QString curCode() const { return curCode_; }
    QString department() const { return department_; }  // the selected department's code
    QString postOfEntry() const { return post_; }        // the department the entry is saved with

    // --- operations ---
    void reset();
    void selectDepartment(int row);
    void selectStaff(int row);
    // A double-click or Enter on a row of 사원현황 opens that member in 상세정보.
    void openOverviewRow(int row);
    void openRow(const QString& code);
    void newEntry();
    void save();
    void deleteCurrent();
    void searchColumn(const QString& caption, const QString& text);
    void listOverview(bool filtered);
    void listBirthdays();
    void showColumnSearch(int col);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The window's parts, built in this order by the constructor.
    void setUpLookups();
    void buildGrids();
    QWidget* buildLists();  // the departments above their staff, with the column search box
    QWidget* buildTabs();
    QHBoxLayout* buildButtons();
    QWidget* buildDetails();
    void buildDetailBoxes(QWidget* page);
    QGridLayout* detailsLayout();
    QGroupBox* buildRights(QWidget* page);
    QWidget* buildOverview();
    QWidget* buildBirthdays();
    void clearBoxes();
    // False, with the focus on the name, when the user keeps a new entry being typed.
    bool mayLeaveNewEntry();
    void showMessage(const QString& text);
    void showCount(const hv::Grid& grid);
    void listDepartmentStaff();
    bool boxKey(int box, int key);
    void departmentMenu();
    void lookupZip();
    void lookupDepartment();

    std::array<QLineEdit*, kBoxCount> boxes_{};
    QRadioButton* solar_ = nullptr;
    QRadioButton* lunar_ = nullptr;
    std::array<QCheckBox*, 6> menuChecks_{};
    std::array<QCheckBox*, 8> toolChecks_{};
    QGroupBox* rightsFrame_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<hv::GridView*, 4> views_{};
    std::array<QPushButton*, 4> buttons_{};
    std::array<QPushButton*, 2> lookups_{};
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
    QLineEdit* search_ = nullptr;
    QComboBox* overviewField_ = nullptr;
    QLineEdit* overviewText_ = nullptr;
    QComboBox* month_ = nullptr;

    QString curCode_;
    QString department_;
    QString departmentName_;
    QString post_;
    bool formInitDone_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmCtm = StaffWindow;

}  // namespace options
