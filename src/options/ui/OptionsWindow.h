#pragma once
// The options window "옵션" (frmOptions): a modal dialog of eight pages, each with its own "확인"
// that saves that page alone (options/OptionSaves). The controls show the settings the program
// has loaded; the saves write the database and the per-user settings, and every closing of the
// window ("닫기", the close box, Esc) reloads the settings into the program.
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <QUrl>
#include <array>
#include <functional>

namespace options {

class OptionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit OptionsWindow(QWidget* parent = nullptr);

    enum Page { General = 0, Forms, EntryGrid, Decimals, Footers, Payment, Lots, System };

    // Opens a web page; the default hands it to the desktop. Tests put in their own.
    static std::function<bool(const QUrl&)>& urlOpener();
    // The grid style window (the button "폼옵션"), modal; replaceable by tests.
    std::function<void()> openGridStyle;

    // --- controls ---
    QTabWidget* TabOne1() const { return tabs_; }
    QLineEdit* Text1(int i) const { return text1_.at(static_cast<size_t>(i)); }
    QComboBox* Combo1(int i) const { return combo1_.at(static_cast<size_t>(i)); }
    QLabel* Label7(int i) const { return label7_.at(static_cast<size_t>(i)); }
    QLineEdit* txtZ2(int i) const { return txtZ2_.at(static_cast<size_t>(i)); }
    QLineEdit* Text2() const { return text2_; }
    QCheckBox* check(int number) const;  // Check1 .. Check21 by their number; CheUPT is check(0)
    QCheckBox* columnCheck(int col) const { return columns_.at(static_cast<size_t>(col - 1)); }  // FLEX row 1, 1..13
    QLabel* Label4() const { return label4_; }
    QComboBox* Combo3() const { return combo3_; }
    QComboBox* Combo4() const { return combo4_; }
    QLineEdit* txtZ4(int i) const { return txtZ4_.at(static_cast<size_t>(i)); }
    QComboBox* Combo2(int i) const { return combo2_.at(static_cast<size_t>(i)); }
    QLineEdit* docTxt(int i) const { return docTxt_.at(static_cast<size_t>(i)); }
    QLineEdit* txtLot(int i) const { return i == 0 ? txtLot_ : nullptr; }
    QComboBox* cbLot(int i) const { return cbLot_.at(static_cast<size_t>(i)); }
    QLabel* Label2(int i) const { return label2_.at(static_cast<size_t>(i)); }
    QPushButton* saveButton(Page page) const { return saves_.at(static_cast<size_t>(page)); }  // null for 결제
    QPushButton* cmdCancel() const { return close_; }
    QPushButton* Command2() const { return gridStyle_; }
    QPushButton* Command3() const { return work_; }

    // --- operations ---
    void FillOptionControls();
    void savePage(Page page);
    void restoreColumns();  // "이전값"
    void refreshLotPreview();
    void openSmsPage(int which);  // Label7(0) sign-up, Label7(1) payment

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildGeneral();
    QWidget* buildForms();
    QWidget* buildEntryGrid();
    QWidget* buildDecimals();
    QWidget* buildFooters();
    QWidget* buildPayment();
    QWidget* buildLots();
    QWidget* buildSystem();
    QCheckBox* makeCheck(int number, const QString& caption, QWidget* parent);
    QPushButton* makeSave(Page page, const char* name, QWidget* parent);

    QTabWidget* tabs_ = nullptr;
    std::array<QLineEdit*, 7> text1_{};
    std::array<QComboBox*, 3> combo1_{};
    std::array<QLabel*, 2> label7_{};
    std::array<QLineEdit*, 9> txtZ2_{};
    QLineEdit* text2_ = nullptr;
    std::array<QCheckBox*, 22> checks_{};
    std::array<QCheckBox*, 13> columns_{};
    QLabel* label4_ = nullptr;
    QComboBox* combo3_ = nullptr;
    QComboBox* combo4_ = nullptr;
    std::array<QLineEdit*, 8> txtZ4_{};
    std::array<QComboBox*, 4> combo2_{};
    std::array<QLineEdit*, 16> docTxt_{};
    QLineEdit* txtLot_ = nullptr;
    std::array<QComboBox*, 2> cbLot_{};
    std::array<QLabel*, 2> label2_{};
    std::array<QPushButton*, 8> saves_{};
    QPushButton* close_ = nullptr;
    QPushButton* gridStyle_ = nullptr;
    QPushButton* work_ = nullptr;
    bool formInitDone_ = false;
};
// Its form name, kept so that a search for it lands here.
using FrmOptions = OptionsWindow;

}  // namespace options
