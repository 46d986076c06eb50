#pragma once
// The postal-code window "FRM_ZIP", captioned "우편번호 관리": browses the table ZIP by
// province (the last tab "기타" holds the rows of no province), corrects rows, adds and
// deletes them; the list is refilled after each save and delete. A child window of the
// main window (one instance); the rules live in PostalCodeTable.
#include "lookup/PostalCodeTable.h"
#include "widgets/WidgetForwards.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

namespace lookup {

class PostalCodeWindow : public QWidget {
    Q_OBJECT
public:
    explicit PostalCodeWindow(QWidget* parent = nullptr);

    // The postal-code look-up behind the hidden "찾기" button: returns false when nothing
    // was picked, else the picked postal code and address. Unset: the button does nothing.
    std::function<bool(QString& zipCode, QString& address)> openZipLookup;

    QTabBar* TabOne1() const { return tabs_; }
    hv::GridView* FLEX() const { return flex_; }
    hv::Grid& grid() const;
    QLineEdit* Text1(int i) const { return boxes_.at(static_cast<size_t>(i)); }
    QPushButton* Command1(int i) const { return buttons_.at(static_cast<size_t>(i)); }
    QPushButton* Command2() const { return find_; }
    QLabel* statusLabel() const { return status_; }
    const PostalCodeTable& state() const { return table_; }

    // What activation of the window does (boxes and key cleared, focus to the postal code).
    // Called when the window becomes the active child window.
    void activate();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildTabs();
    void buildColumns();
    void buildEditPanel();
    void buildBottomBar();
    void connectSignals();
    void fillProvince();
    void fillTown(int row);
    void pickRow(int row);
    void onButton(int index);
    void onFind();
    void readBoxes();
    void writeBoxes();
    void showMode();
    void focusBox(int i);
    void layOut();
    void watchActivation();

    PostalCodeTable table_;
    QTabBar* tabs_ = nullptr;
    QWidget* tabPanel_ = nullptr;
    hv::GridView* flex_ = nullptr;
    QFrame* editFrame_ = nullptr;
    QFrame* bottomBar_ = nullptr;
    QFrame* buttonPanel_ = nullptr;
    QLabel* status_ = nullptr;
    std::array<QLineEdit*, PostalCodeTable::FieldCount> boxes_{};
    std::array<QPushButton*, 4> buttons_{};
    QPushButton* find_ = nullptr;
    QPointer<QMdiSubWindow> subWindow_;
    bool active_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmZip = PostalCodeWindow;

}  // namespace lookup
