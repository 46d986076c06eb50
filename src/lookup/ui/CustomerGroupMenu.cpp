/*
 * Draws a pop-up menu as a frameless tool window: a framed face, a highlight bar, two separator
 * lines and four rich-text labels, placed in twips converted by px. Each label's mouse events
 * reach the menu through its event filter, where movement drives hoverEntry and a left release
 * drives clickEntry; access keys reach clickEntry through keyPressEvent. clickEntry opens the
 * group editor for new or change, deletes through DeleteGroupCode, or closes. changeEvent closes
 * the menu once it has been active and loses activation, except while messageShowing_ marks a
 * message raised by delete.
 */
#include "lookup/ui/CustomerGroupMenu.h"

#include "lookup/GroupCodeRules.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/Twips.h"
#include "platform/ui/MessageService.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace lookup {

namespace {

using hv::px;

// The code-book group this pop-up edits: the customer groups.
const QString kCustomerGroups = QStringLiteral("A0");

// These three arrays are indexed by Entry, so their order must stay New, Change, Delete, Cancel.
const char* const kCaptions[] = {
    "     그룹신규  (&New)",
    "     그룹변경  (&Edit)",
    "     그룹삭제  (&Delete)",
    "     취소  (&Cancel)",
};
// Each label's top in twips; the selection bar is placed 40 twips above it.
const int kEntryTop[] = {90, 420, 720, 1140};
// Compared directly with Qt key codes, which equal the upper-case ASCII letters, so plain N, E, D
// or C chooses an entry.
const char kAccessKeys[] = {'N', 'E', 'D', 'C'};

// The caption as rich text: blanks kept, the letter after "&" underlined.
QString richCaption(const QString& caption)
{
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        // Example: "Ab &New" becomes "Ab&nbsp;<u>N</u>ew"; a trailing "&" with nothing after it is
        // escaped as "&amp;" instead.
        if (c == QLatin1Char('&') && i + 1 < caption.size()) {
            out += QStringLiteral("<u>") + QString(caption.at(++i)).toHtmlEscaped() + QStringLiteral("</u>");
        } else if (c == QLatin1Char(' ')) {
            out += QStringLiteral("&nbsp;");
        } else {
            out += QString(c).toHtmlEscaped();
        }
    }
    return out;
}

QString colourSheet(bool white)
{
    return white ? QStringLiteral("QLabel { color: white; background: transparent; }")
                 : QStringLiteral("QLabel { color: black; background: transparent; }");
}

QFrame* line(QWidget* parent, int topTwips, const QString& colour)
{
    auto* l = new QFrame(parent);
    // One pixel high, running from 90 to 2460 twips across the frame.
    l->setGeometry(px(90), px(topTwips), px(2460) - px(90), 1);
    l->setStyleSheet(QStringLiteral("background-color: %1; border: none;").arg(colour));
    return l;
}

}  // namespace

CustomerGroupMenu::CustomerGroupMenu(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FRM_POPMENU"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(2565), px(1440));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::WindowText);  // the window-frame colour shows at the edges
    setFocusPolicy(Qt::StrongFocus);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    // The frame covers the whole window; the face, bar, lines and labels are all its children.
    frame->setGeometry(rect());
    frame->setMouseTracking(true);

    auto* face = new QFrame(frame);
    face->setObjectName(QStringLiteral("Shape1"));
    face->setGeometry(0, 0, px(2565), px(1425));
    face->setStyleSheet(QStringLiteral("QFrame#Shape1 { background-color: palette(window); "
                                       "border: 2px solid palette(dark); }"));

    bar_ = new QFrame(frame);
    bar_->setObjectName(QStringLiteral("SelBarLine"));
    bar_->resize(px(2385), px(285));
    bar_->setStyleSheet(QStringLiteral("QFrame#SelBarLine { background-color: palette(highlight); "
                                       "border: 1px solid palette(shadow); }"));
    // Hidden until the pointer first reaches an entry, and hidden again whenever the window
    // becomes active.
    bar_->hide();

    // A dark line with a light one 15 twips below it, between the delete entry at 720 and cancel
    // at 1140.
    line(frame, 1005, QStringLiteral("palette(dark)"));
    line(frame, 1020, QStringLiteral("lightgray"));

    for (int i = 0; i < EntryCount; ++i) {
        auto* l = new QLabel(frame);
        l->setObjectName(QStringLiteral("laPOPMenu_%1").arg(i));
        l->setTextFormat(Qt::RichText);
        l->setText(richCaption(entryCaption(i)));
        l->setStyleSheet(colourSheet(false));
        // Mouse tracking lets MouseMove reach the filter without a button held.
        l->setMouseTracking(true);
        l->move(px(120), px(kEntryTop[i]));
        // 40 twips shorter than the bar, so the label's bottom meets the bar's: for entry 1 the
        // bar spans 380..665 twips and the label 420..665.
        l->resize(px(2385) - px(120), px(285) - px(40));
        l->installEventFilter(this);
        entries_[static_cast<size_t>(i)] = l;
    }
}

QString CustomerGroupMenu::entryCaption(int entry)
{
    // An index out of range gives an empty caption.
    if (entry < 0 || entry >= EntryCount)
        return QString();
    return QString::fromUtf8(kCaptions[entry]);
}

void CustomerGroupMenu::hoverEntry(int entry)
{
    if (entry < 0 || entry >= EntryCount)
        return;
    // The bar is drawn behind the labels because it was created before them; e.g. entry 2 moves it
    // to 40, 680 twips.
    bar_->move(px(40), px(kEntryTop[entry] - 40));
    bar_->show();
    for (int i = 0; i < EntryCount; ++i)
        entries_[static_cast<size_t>(i)]->setStyleSheet(colourSheet(i == entry));
}

void CustomerGroupMenu::clickEntry(int entry)
{
    switch (entry) {
    case New:
    case Change: {
        const std::optional<CodeDialogRequest> req =
            GroupCodeDialog(kCustomerGroups, entry == New ? QString() : groupCode);
        const auto& open = windowOpeners().codeDialogAt;
        // The editor is placed 60 and 345 twips right of and below the menu's own position.
        if (req && open)
            open(*req, pos() + QPoint(px(60), px(345)));
        break;
    }
    case Delete: {
        // Raised around the delete and its messages, so the activation loss that a message box
        // causes does not close the menu in changeEvent.
        messageShowing_ = true;
        const GroupDeleteResult result = DeleteGroupCode(kCustomerGroups, groupCode);
        if (result.state == GroupDeleteState::Failed)
            hv::MessageService::show(result.description + QStringLiteral("\r\r") +
                                         QStringLiteral("저장이 실패하였습니다."),
                                     QStringLiteral("실패"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        else if (const auto refusal = GroupDeleteRefusal(result, kCustomerGroups))
            hv::MessageService::show(*refusal, this);
        messageShowing_ = false;
        // Only a successful delete closes the menu; after a failure or a refusal it stays open.
        if (result.state == GroupDeleteState::Deleted)
            close();
        break;
    }
    case Cancel:
        close();
        break;
    default:
        break;
    }
}

bool CustomerGroupMenu::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < EntryCount; ++i) {
        if (watched != entries_[static_cast<size_t>(i)])
            continue;
        // Entering a label and moving over it both highlight it.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            hoverEntry(i);
        } else if (event->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            clickEntry(i);
            // The left release is consumed; any other event of the label goes on to the base
            // filter.
            return true;
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CustomerGroupMenu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Becoming active hides the bar, so it returns only with the next hover.
    if (isActiveWindow()) {
        wasActive_ = true;
        bar_->hide();
    } else if (wasActive_ && !messageShowing_) {
        close();
    }
}

void CustomerGroupMenu::keyPressEvent(QKeyEvent* event)
{
    for (int i = 0; i < EntryCount; ++i) {
        if (event->key() == kAccessKeys[i]) {
            clickEntry(i);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

}  // namespace lookup
