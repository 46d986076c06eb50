/*
 * Builds the fixed-size deletion dialog and runs the deletion when its delete button is confirmed.
 * The constructor lays out the header strip, a red warning, the two keep boxes and the two
 * buttons, then wires them. onCommand1 asks first, passes both box states to DELETE_BUSINESS_DATA
 * under a busy cursor and reports the result text, leaving the window open for another run.
 */
#include "upkeep/ui/DataDeletionWindow.h"

#include "platform/Twips.h"
#include "platform/ui/MessageService.h"
#include "upkeep/DataDeletion.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"
#include "widgets/HeaderStrip.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace upkeep {

using hv::px;

DataDeletionWindow::DataDeletionWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("UTL_DATA_01"));
    setWindowTitle(QStringLiteral("자료삭제"));
    setFixedSize(px(8355), px(5025));

    AddHeaderStrip(this, QStringLiteral("데이터 삭제"), 675, 360, 180);

    auto* label1 = new QLabel(QStringLiteral("처리중인 모든자료를 삭제합니다."), this);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont warnFont(QStringLiteral("굴림체"));
    warnFont.setPointSizeF(9.75);
    warnFont.setBold(true);
    label1->setFont(warnFont);
    label1->setStyleSheet(QStringLiteral("color: red;"));
    label1->move(px(810), px(1350));
    label1->adjustSize();

    const char* captions[] = {"기초자료(거래처,품목,단가정책,사원...)  제외", "일일보고서 제외"};
    const int tops[] = {2220, 2790};
    for (int i = 0; i < 2; ++i) {
        check1_[i] = new QCheckBox(QString::fromUtf8(captions[i]), this);
        check1_[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // Both boxes start ticked, so a run without changes keeps the base data and the daily
        // reports.
        check1_[i]->setChecked(true);
        check1_[i]->move(px(780), px(tops[i]));
        check1_[i]->adjustSize();
    }

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(px(210), px(4260) - 1, px(8190) - px(210), 2);

    command1_ = new QPushButton(QStringLiteral("삭제"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    // With auto-default off on both buttons, neither becomes the dialog's default, so Enter does
    // not press 삭제.
    command1_->setAutoDefault(false);
    command1_->setGeometry(px(5700), px(4470), px(1215), px(375));
    cmdClose_ = new QPushButton(QStringLiteral("닫기"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setAutoDefault(false);
    cmdClose_->setGeometry(px(7020), px(4470), px(1215), px(375));

    connect(command1_, &QPushButton::clicked, this, &DataDeletionWindow::onCommand1);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
    FORM_INIT(this, 3, true);
}

void DataDeletionWindow::onCommand1()
{
    // Any answer but Yes leaves the data untouched.
    if (hv::MessageService::show(kDeletionQuestion, kDeletionQuestionTitle, hv::MsgIcon::Information,
                                 hv::MsgButtons::YesNo, this) != hv::MsgAnswer::Yes)
        return;
    DataDeletionResult result;
    {
        // The busy cursor lives only for the call, so it is gone before the result box appears.
        BusyCursor busy;
        // The first box goes in as the keep-base-data flag and the second as the
        // keep-daily-reports flag, in that argument order.
        result = DELETE_BUSINESS_DATA(check1_[0]->isChecked(), check1_[1]->isChecked());
    }
    hv::MessageService::show(DataDeletionMessage(result), QCoreApplication::applicationName(), hv::MsgIcon::None,
                             hv::MsgButtons::Ok, this);
}

}  // namespace upkeep
