/*
 * Builds the parts of small entry dialogs: labelled rows in a grid layout, fixed-width pick
 * buttons, a save and close button pair with a status label and timer, and the message shown when
 * saving fails. SaveCloseRow maps F9 and Escape onto clicks of its buttons and shows status text
 * for a while.
 */
#include "widgets/FormRows.h"

#include "platform/ui/MessageService.h"
#include "widgets/StatusTimer.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace hv {

void addFormRow(QGridLayout* grid, int row, const QString& caption, std::initializer_list<FormCell> cells)
{
    grid->addWidget(new QLabel(caption), row, 0);
    int column = 1;
    for (const FormCell& cell : cells) {
        // Caption in column 0, cells from column 1, each moved on by its span: spans 2 and 1 fill
        // columns 1-2 and 3.
        grid->addWidget(cell.widget, row, column, 1, cell.span);
        column += cell.span;
    }
}

QPushButton* pickButton(QWidget* parent)
{
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setFixedWidth(30);
    // Without focus, Tab passes the button by, and clicking it leaves the focus in its box.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

bool SaveCloseRow::pressKey(int key) const
{
    if (key == Qt::Key_F9) {
        // click() emits clicked() as a mouse press would, so the key runs the same handler.
        save->click();
        return true;
    }
    if (key == Qt::Key_Escape) {
        close->click();
        return true;
    }
    return false;
}

SaveCloseRow makeSaveCloseRow(QWidget* dialog, bool keyCaptions)
{
    SaveCloseRow row;
    row.save = new QPushButton(keyCaptions ? QStringLiteral("저장[F9]") : QStringLiteral("저장"), dialog);
    row.close = new QPushButton(keyCaptions ? QStringLiteral("닫기[ESC]") : QStringLiteral("닫기"), dialog);
    row.save->setObjectName(QStringLiteral("Command1_0"));
    row.close->setObjectName(QStringLiteral("Command1_1"));
    if (keyCaptions) {
        // With autoDefault off, Enter in the dialog does not press these buttons.
        row.save->setAutoDefault(false);
        row.close->setAutoDefault(false);
    }
    row.status = new QLabel(dialog);
    row.status->setObjectName(QStringLiteral("LBL_MSG"));
    row.timer = clearingTimer(row.status, dialog);
    return row;
}

void SaveCloseRow::showForAWhile(const QString& text) const
{
    status->setText(text);
    // start() restarts a running timer, so each new text stays for the full 5000 ms.
    timer->start(5000);
}

void showSaveFailed(const QString& error, QWidget* parent)
{
    MessageService::show(QStringLiteral("저장이 실패하였습니다.\r\r MSG: ") + error, QString(), MsgIcon::None,
                         MsgButtons::Ok, parent);
}

}  // namespace hv
