/*
 * A fixed-size modal dialog that asks for confirmation and then runs the stored-view rebuild. The
 * checkbox's state at click time becomes the zero-stock choice passed to REBUILD_VIEWS. The
 * returned status picks between the done message and a critical message that lists what did not
 * complete. The close button only rejects the dialog; nothing is written unless the user clicks
 * the change button and answers Yes.
 */
#include "maintenance/ui/ViewRebuildWindow.h"

#include "maintenance/ViewRebuild.h"
#include "platform/Twips.h"
#include "platform/ui/MessageService.h"
#include "widgets/HeaderStrip.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace maintenance {

using hv::px;

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the system close,
// minimize and maximize buttons, so cmdClose_ is the visible way out.
ViewRebuildWindow::ViewRebuildWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("UTL_DATA_02"));
    setWindowTitle(QStringLiteral("구조변경"));
    setFixedSize(px(8355), px(5025));

    AddHeaderStrip(this, QStringLiteral("논리데이블 구조변경"), 675, 360, 180);

    auto* label1 = new QLabel(QStringLiteral("모든 사용자는 종료를 권합니다."), this);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont adviceFont(QStringLiteral("굴림체"), 9);
    // setPointSizeF replaces the integer 9 given to the constructor, so the label is drawn at 9.75
    // points.
    adviceFont.setPointSizeF(9.75);
    adviceFont.setBold(true);
    label1->setFont(adviceFont);
    label1->setStyleSheet(QStringLiteral("color: red;"));
    label1->move(px(810), px(1350));
    // adjustSize runs after the font is set so the label is sized to the bold text rather than to
    // a default width.
    label1->adjustSize();

    check1_ = new QCheckBox(QStringLiteral("재고현황에서 [0]인재고량 표기"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    // Unchecked by default, so a rebuild hides zero-stock rows unless the user ticks the box.
    check1_->setChecked(false);
    check1_->move(px(810), px(2220));
    check1_->adjustSize();

    auto* line2 = new QFrame(this);
    line2->setObjectName(QStringLiteral("Line2"));
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);
    // The line is 2 pixels tall and starts 1 pixel above its position, so it sits centred on that
    // position. It spans from the left margin to the right margin.
    line2->setGeometry(px(210), px(4260) - 1, px(8190) - px(210), 2);

    command1_ = new QPushButton(QStringLiteral("변경"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(px(5700), px(4470), px(1215), px(375));
    cmdClose_ = new QPushButton(QStringLiteral("닫기"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setGeometry(px(7020), px(4470), px(1215), px(375));

    connect(command1_, &QPushButton::clicked, this, &ViewRebuildWindow::onCommand1);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);

    // The window is centred on the full geometry of the primary screen, not its available area. A
    // null screen skips centring and keeps the default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Example: on a 1920×1080 screen at the origin, a 600×360 window moves to (660, 360).
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void ViewRebuildWindow::onCommand1()
{
    // Any answer other than Yes returns before the database is touched.
    if (hv::MessageService::show(kViewRebuildQuestion, QStringLiteral("확인"), hv::MsgIcon::Information,
                                 hv::MsgButtons::YesNo, this) != hv::MsgAnswer::Yes)
        return;
    const ViewRebuildResult result = REBUILD_VIEWS(check1_->isChecked());
    // Status is 1 only when every step ran, so any refused step or failed statement takes the
    // error path below.
    if (result.status == 1) {
        hv::MessageService::show(kViewRebuildDone, QString(), hv::MsgIcon::None, hv::MsgButtons::Ok, this);
        return;
    }
    // result.description holds one refused step or failed statement per line, placed between the
    // heading and the restart advice.
    hv::MessageService::show(kViewRebuildFailedHead + QStringLiteral("\r\n\r\n") + result.description +
                                 QStringLiteral("\r\n\r\n") + QStringLiteral("프로그램을 다시 시작하세요."),
                             kViewRebuildFailedTitle, hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
}

}  // namespace maintenance
