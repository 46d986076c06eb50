/*
 * Builds the menus of the one hidden holder and sends each item's click to a handler that reads
 * the holder's public values. The constructor makes each menu, names its items and connects their
 * triggered signals. The indexed menus keep their actions, separators included, in vectors that
 * the accessors read by index. Print handlers build a print from the public values and then either
 * pass its report to the viewer or show its message. The group menu's handler opens the code
 * dialog or deletes a code, and sets RefStu to -1 when it does. Openers come from windowOpeners(),
 * and an item whose opener is unset does nothing.
 */
#include "lookup/ui/PopupMenus.h"

#include "lookup/GroupCodeRules.h"
#include "lookup/ui/WindowOpeners.h"
#include "platform/ui/MessageService.h"
#include "widgets/BusyCursor.h"

#include <QMenu>
#include <QPointer>

namespace lookup {

namespace {

QAction* itemAt(const std::vector<QAction*>& items, int index)
{
    // An out-of-range index, negative ones included, gives nullptr. Separators are stored too, so
    // mnuProcess0(3) returns a separator action.
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)] : nullptr;
}

// Hands the ids to a print routine under the hourglass (nothing when it is unset).
void printIdsWith(const std::function<void(const QStringList&)>& print, const QStringList& ids)
{
    if (!print)
        return;
    // The busy cursor stays in scope for the whole print call.
    BusyCursor busy;
    print(ids);
}

// Shows the message of a print, or hands its report to the viewer (nothing when the
// viewer's opener is unset).
void ShowMnuPopPrint(MnuPopPrint&& print)
{
    // A print that carries a report goes only to the viewer; its message is not shown, even when
    // the viewer opener is unset.
    if (print.report) {
        if (const auto& show = windowOpeners().showReport)
            show(std::move(*print.report));
        return;
    }
    if (!print.message.isEmpty())
        hv::MessageService::show(print.message, print.title, print.icon);
}

}  // namespace

// The QPointer turns null if the holder is ever destroyed, so the next call makes a new one
// instead of returning a dangling reference.
PopupMenus& MNU_POP()
{
    // Never released: the holder lives as long as the program.
    static QPointer<PopupMenus> holder;
    if (!holder)
        holder = new PopupMenus();
    return *holder;
}

PopupMenus::PopupMenus()
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("MNU_POP"));
    // The holder is a widget only so that it can parent the menus; it is never drawn.
    setAttribute(Qt::WA_DontShowOnScreen);

    auto makeMenu = [this](const char* name, const QString& title) {
        auto* m = new QMenu(title, this);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    // The items of a menu whose handler takes the item's index, named <prefix>_<index>;
    // an empty caption is a separator.
    auto addItems = [this](QMenu* menu, const QString& prefix, const QStringList& captions,
                           void (PopupMenus::*click)(int), std::vector<QAction*>& items) {
        // Each index counts separators, so it matches the position in the caption list. For
        // example, "검색" is index 4 because the separator at 3 is counted. The lambda captures i by
        // value, so each action passes its own index.
        for (int i = 0; i < captions.size(); ++i) {
            QAction* a = captions[i].isEmpty() ? menu->addSeparator() : menu->addAction(captions[i]);
            a->setObjectName(QStringLiteral("%1_%2").arg(prefix).arg(i));
            if (!a->isSeparator())
                connect(a, &QAction::triggered, this, [this, click, i] { (this->*click)(i); });
            items.push_back(a);
        }
    };

    mnuCT = makeMenu("mnuCT", QStringLiteral("거래처"));
    addItems(mnuCT, QStringLiteral("mnuCT_TypeA"),
             {QStringLiteral("전체거래처인쇄 "), QStringLiteral("해당그룹만인쇄"), QStringLiteral("거래처계약"),
              QStringLiteral("거래처카드")},
             &PopupMenus::mnuCT_TypeA_Click, typeA_);

    mnuPrint = makeMenu("mnuPrint", QStringLiteral("인쇄"));
    addItems(mnuPrint, QStringLiteral("mnuPrint_TypeB"), {QStringLiteral("선택대분류만 인쇄"), QStringLiteral("전체 인쇄")},
             &PopupMenus::mnuPrint_TypeB_Click, typeB_);

    mnuProcess = makeMenu("mnuProcess", QStringLiteral("처리"));
    addItems(mnuProcess, QStringLiteral("mnuProcess0"),
             {QStringLiteral("신규          "), QStringLiteral("변경"), QStringLiteral("삭제"), QString(),
              QStringLiteral("검색"), QString(), QStringLiteral("취소")},
             &PopupMenus::mnuProcess0_Click, process0_);
    // Item 4 starts disabled, so case 4 of mnuProcess0_Click runs only if the action is enabled
    // again or the handler is called directly.
    process0_[4]->setEnabled(false);
    // Each opening of the group menu starts with no outcome, however it is popped.
    connect(mnuProcess, &QMenu::aboutToShow, this, [this] { RefStu = 0; });

    mnuFORMPAC = makeMenu("mnuFORMPAC", QStringLiteral("회계"));
    mnuFORMPrintAC = mnuFORMPAC->addAction(QStringLiteral("회계전표인쇄"));
    mnuFORMPrintAC->setObjectName(QStringLiteral("mnuFORMPrintAC"));
    connect(mnuFORMPrintAC, &QAction::triggered, this, &PopupMenus::mnuFORMPrintAC_Click);

    mnuFORMPTM = makeMenu("mnuFORMPTM", QStringLiteral("계산서"));
    mnuFORMPrintTM = mnuFORMPTM->addAction(QStringLiteral("세금계산서발행"));
    mnuFORMPrintTM->setObjectName(QStringLiteral("mnuFORMPrintTM"));
    connect(mnuFORMPrintTM, &QAction::triggered, this, &PopupMenus::mnuFORMPrintTM_Click);

    // A print whose printer is not plugged in is shown disabled, never a click that does nothing.
    connect(mnuFORMPAC, &QMenu::aboutToShow, this,
            [this] { mnuFORMPrintAC->setEnabled(static_cast<bool>(windowOpeners().printAC)); });
    // As with the accounting slip, this is checked at each opening, so an opener set after
    // construction takes effect at the next pop-up.
    connect(mnuFORMPTM, &QMenu::aboutToShow, this,
            [this] { mnuFORMPrintTM->setEnabled(static_cast<bool>(windowOpeners().printTM)); });

    // This item is never disabled. Whether anything shows depends on what BuildDailySummaryPrint
    // returns and on the viewer opener.
    mnuFORMPDAY = makeMenu("mnuFORMPDAY", QStringLiteral("일일판매/입고 내역 집계"));
    mnuFORMPrintDAY = mnuFORMPDAY->addAction(QStringLiteral("외부용 인쇄"));
    mnuFORMPrintDAY->setObjectName(QStringLiteral("mnuFORMPrintDAY"));
    connect(mnuFORMPrintDAY, &QAction::triggered, this, &PopupMenus::mnuFORMPrintDAY_Click);
}

QAction* PopupMenus::mnuCT_TypeA(int index) const
{
    return itemAt(typeA_, index);
}

QAction* PopupMenus::mnuPrint_TypeB(int index) const
{
    return itemAt(typeB_, index);
}

QAction* PopupMenus::mnuProcess0(int index) const
{
    return itemAt(process0_, index);
}

void PopupMenus::popup(QMenu* menu, const QPoint& globalPos)
{
    // exec blocks until the menu closes, and the triggered handlers run inside it, so the chosen
    // handler has finished when popup returns.
    if (menu)
        menu->exec(globalPos);
}

void PopupMenus::mnuCT_TypeA_Click(int index)
{
    // Every customer input is passed whatever the item is; BuildCustomerPrint decides by index
    // which ones it reads.
    ShowMnuPopPrint(BuildCustomerPrint(index, cWhereStr, cWhereStrTitle, strCTCode));
}

void PopupMenus::mnuPrint_TypeB_Click(int index)
{
    ShowMnuPopPrint(BuildProductPrint(index, PRKIND, cWhereStrTitle));
}

void PopupMenus::openCodeDialog(const QString& code)
{
    const std::optional<CodeDialogRequest> req = GroupCodeDialog(FRMGU, code);
    const auto& open = windowOpeners().codeDialog;
    // With no request or no opener, nothing happens and RefStu keeps the 0 set when the menu
    // opened.
    if (!req || !open)
        return;
    open(*req);
    // This is set after the dialog returns, so it reports that the dialog was opened, not that
    // anything in it changed.
    RefStu = -1;
}

void PopupMenus::mnuProcess0_Click(int index)
{
    switch (index) {
    case 0:
        openCodeDialog(QString());
        break;
    case 1:
        openCodeDialog(FRMID);
        break;
    case 2: {
        // The deletion runs first. When GroupDeleteRefusal gives a message, that message is shown
        // and RefStu stays 0.
        const GroupDeleteResult result = DeleteGroupCode(FRMGU, FRMID);
        if (const auto refusal = GroupDeleteRefusal(result, FRMGU)) {
            hv::MessageService::show(*refusal);
            break;
        }
        // Any state other than Deleted shows the failure message, yet RefStu still becomes -1
        // below.
        if (result.state == GroupDeleteState::Deleted)
            hv::MessageService::show(QStringLiteral("삭제가 완료되었습니다"), QStringLiteral("완료"),
                                     hv::MsgIcon::Information);
        else
            hv::MessageService::show(QStringLiteral("삭제가 실패하였습니다"), QStringLiteral("실패"),
                                     hv::MsgIcon::Critical);
        RefStu = -1;
        break;
    }
    case 4:
        // Only a flag is set; the popping window reads it after popup returns.
        FRMFindChk = QStringLiteral("OK");
        break;
    // "취소" (6) falls here and does nothing.
    default:
        break;
    }
}

void PopupMenus::mnuFORMPrintAC_Click()
{
    // The ids are passed on as they stand, an empty one included.
    printIdsWith(windowOpeners().printAC, printIds);
}

void PopupMenus::mnuFORMPrintTM_Click()
{
    printIdsWith(windowOpeners().printTM, printIds);
}

void PopupMenus::mnuFORMPrintDAY_Click()
{
    // Unlike the two id prints, this one runs without the busy cursor.
    ShowMnuPopPrint(BuildDailySummaryPrint(daySummary));
}

}  // namespace lookup
