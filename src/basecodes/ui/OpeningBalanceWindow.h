#pragma once
// The opening balance window "FRM_BF" ("이월잔액 관리"): the opening balances of the start year
// entered one row at a time (account, the person and linked code the account asks for, memo,
// amount) beside the list of the year's rows with the totals of assets, liabilities and capital;
// two more tabs hold the bulk grids of receivables and payables by customer, loaded when shown.
// Changes need level "0"; only the start year is written (the rules refuse any other year on
// every write path).
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>

namespace basecodes {

struct WriteResult;

class OpeningBalanceWindow : public QWidget {
    Q_OBJECT
public:
    explicit OpeningBalanceWindow(QWidget* parent = nullptr);

    QString selectedKey;  // BF_KEY of the row loaded from the list; "" for a new row

    void reloadList();
    void clearEntry();
    void pickYear();          // an item of the year box chosen
    void accountChanged();    // the account box holds a new text
    void lookUp(int box);     // "..." / F1 of box 0, 1 or 2
    void loadRow(int row);    // a click on the list
    void newEntry();          // "신규" (F5)
    void save();              // "저장" (F9)
    void remove();            // "삭제"
    void refreshBulk(int tab);  // "새로고침" of tab 0 (receivables) or 1 (payables)
    void applyBulk(int tab);    // "적용"
    void bulkEdited(int tab, int row, int col);

    QComboBox* Combo1() const { return combo1_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;
    QLineEdit* txBox(int i) const { return box_[i]; }
    QLabel* Label2(int i) const { return caption_[i]; }
    QLabel* La_Bas(int i) const { return name_[i]; }
    QPushButton* Command2(int i) const { return pick_[i]; }
    QLabel* Label5(int i) const { return total_[i]; }
    QPushButton* Command1(int i) const { return cmd_[i]; }
    QPushButton* Command3(int i) const { return bulkCmd_[i]; }
    hv::GridView* iwflex(int tab) const { return bulk_[tab]; }
    hv::Grid& bulkGrid(int tab) const;
    QTabWidget* TabOne1() const { return tabs_; }
    QLabel* LBL_MSG() const { return msg_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's parts, top to bottom.
    QHBoxLayout* buildYearRow();
    QVBoxLayout* buildList();  // the year's rows over the totals
    QTabWidget* buildTabs();
    QHBoxLayout* buildButtons();
    // The year box offers five years back and one ahead, this year chosen, and its rows listed.
    void showThisYear();
    QWidget* makeEntryPage();
    QWidget* makeBulkPage(int tab);
    void setCaption(int box, const QString& caption);
    void setLocked(bool locked);
    void showBulk(int tab);  // loads the tab's grid and empties the other; also when the tab is shown
    void loadBulk(int tab, const QString& year);
    bool levelOk();
    void status(const QString& text);
    // What a write that wrote nothing says: the refusal, the duplicate key or the failure.
    void sayNotWritten(const WriteResult& r);
    QString bulkAccount(int tab) const;

    QComboBox* combo1_ = nullptr;
    hv::GridView* flex_ = nullptr;
    QLineEdit* box_[5] = {};
    QLabel* caption_[5] = {};
    QLabel* name_[3] = {};
    QPushButton* pick_[3] = {};
    QLabel* total_[4] = {};
    QPushButton* cmd_[4] = {};
    QPushButton* bulkCmd_[4] = {};
    hv::GridView* bulk_[2] = {};
    QString bulkYear_[2];  // the year each bulk grid was loaded for; its rows are written there
    QTabWidget* tabs_ = nullptr;
    QLabel* msg_ = nullptr;
    QTimer* timer_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using FrmBf = OpeningBalanceWindow;

}  // namespace basecodes
