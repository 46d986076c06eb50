#pragma once
// The bill-of-materials line editor "FRM_PT_UNIT", captioned "BOM 등록": adds a component line
// to a finished product, or changes the quantity of a stored line, or deletes it. A component is
// found by part number (containing the text) or by name (beginning with it); several hits go to
// the product look-up. After a save or a delete the editor stays open for the next new line.
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QString>
#include <array>

namespace masters {

class BomLineEditor : public QDialog {
    Q_OBJECT
public:
    explicit BomLineEditor(QWidget* parent = nullptr);

    // In: the key of the line to edit (PR_CODE followed by PT_PRCODE); "" for a new line.
    QString iPTID;

    // Loads the line of iPTID (a stored line keeps its component) under the title "code name".
    void load(const QString& title);
    int showModal();

    QLineEdit* Text1(int i) const { return text1_.at(static_cast<size_t>(i)); }
    QLabel* Label1(int i) const;  // 3 code, 4 specification, 6 unit
    QPushButton* Command1(int i) const { return command1_.at(static_cast<size_t>(i)); }
    QLabel* LBL_MSG() const { return lblMsg_; }

    void findComponent(const QString& text, bool byPartNumber);
    void save();
    void remove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearLine();
    void lineDone(const QString& status);
    std::array<QLineEdit*, 4> text1_{};
    std::array<QPushButton*, 3> command1_{};
    QLabel* code_ = nullptr;
    QLabel* std_ = nullptr;
    QLabel* unit_ = nullptr;
    QLabel* lblMsg_ = nullptr;
};
// Its form name, kept so that a search for it lands here.
using FrmPtUnit = BomLineEditor;

}  // namespace masters
