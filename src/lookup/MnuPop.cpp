/*
 * Builds the hidden MnuPop widget that owns the program's shared pop-up menus: customer print,
 * product print, the code-book group menu and three print menus. Each item's triggered signal goes
 * to a *_Click method, with the item's position as its index. A window that pops a menu first sets
 * the public fields the handlers read, such as FRMGU, FRMID, cWhereStr, PRKIND, daySummary and
 * hooks, or fills gSQLBatch. After the menu closes, that window reads back RefStu or FRMFindChk.
 * Printing, the code dialog and the print windows are reached only through hooks.
 */
#include "lookup/MnuPop.h"

#include "data/Globals.h"
#include "lookup/MnuPopGroupCodes.h"
#include "platform/MessageService.h"
#include "shell/ui/BusyCursor.h"

#include <QMenu>
#include <QPointer>

namespace {

// nullptr for any index outside the list, so a caller's bad index gives no action instead of a
// crash.
QAction* itemAt(const std::vector<QAction*>& items, int index)
{
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)] : nullptr;
}

// The ids a window left in gSQLBatch, from element 0.
QStringList batchIds()
{
    // Each statement's text in gSQLBatch is read as one id, in batch order.
    QStringList ids;
    for (const Sql& s : gSQLBatch.items())
        ids << s.text;
    return ids;
}

}  // namespace

MnuPop& MNU_POP()
{
    // Never released: the holder lives as long as the program.
    static QPointer<MnuPop> holder;
    // QPointer goes back to null if the widget is destroyed, and the next call then builds a new
    // one.
    if (!holder)
        holder = new MnuPop();
    return *holder;
}

MnuPop::MnuPop()
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("MNU_POP"));
    // The widget is never shown; it exists to own the menus and their handlers.
    setAttribute(Qt::WA_DontShowOnScreen);

    auto makeMenu = [this](const char* name, const QString& title) {
        auto* m = new QMenu(title, this);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    mnuCT = makeMenu("mnuCT", QStringLiteral("거래처"));
    const QString ctItems[] = {QStringLiteral("전체거래처인쇄 "), QStringLiteral("해당그룹만인쇄"),
                               QStringLiteral("거래처계약"), QStringLiteral("거래처카드")};
    for (int i = 0; i < 4; ++i) {
        QAction* a = mnuCT->addAction(ctItems[i]);
        a->setObjectName(QStringLiteral("mnuCT_TypeA_%1").arg(i));
        // The captured index is the item's position, which is the number the click handlers switch
        // on.
        connect(a, &QAction::triggered, this, [this, i] { mnuCT_TypeA_Click(i); });
        typeA_.push_back(a);
    }

    mnuPrint = makeMenu("mnuPrint", QStringLiteral("인쇄"));
    const QString prItems[] = {QStringLiteral("선택대분류만 인쇄"), QStringLiteral("전체 인쇄")};
    for (int i = 0; i < 2; ++i) {
        QAction* a = mnuPrint->addAction(prItems[i]);
        a->setObjectName(QStringLiteral("mnuPrint_TypeB_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { mnuPrint_TypeB_Click(i); });
        typeB_.push_back(a);
    }

    mnuProcess = makeMenu("mnuProcess", QStringLiteral("처리"));
    const QString procItems[] = {QStringLiteral("신규          "), QStringLiteral("변경"), QStringLiteral("삭제"),
                                 QString(), QStringLiteral("검색"), QString(), QStringLiteral("취소")};
    for (int i = 0; i < 7; ++i) {
        // Empty captions become separators, but they still take an index in process0_. So the
        // actions sit at 0, 1, 2, 4 and 6, and mnuProcess0(3) and mnuProcess0(5) return
        // separators.
        QAction* a = procItems[i].isEmpty() ? mnuProcess->addSeparator() : mnuProcess->addAction(procItems[i]);
        a->setObjectName(QStringLiteral("mnuProcess0_%1").arg(i));
        if (!a->isSeparator())
            connect(a, &QAction::triggered, this, [this, i] { mnuProcess0_Click(i); });
        process0_.push_back(a);
    }
    // Item 4 starts disabled; a window that wants search must enable it.
    process0_[4]->setEnabled(false);
    // Each opening of the group menu starts with no outcome, however it is popped.
    connect(mnuProcess, &QMenu::aboutToShow, this, [this] { RefStu = 0; });

    mnuFORMPAC = makeMenu("mnuFORMPAC", QStringLiteral("회계"));
    mnuFORMPrintAC = mnuFORMPAC->addAction(QStringLiteral("회계전표인쇄"));
    mnuFORMPrintAC->setObjectName(QStringLiteral("mnuFORMPrintAC"));
    connect(mnuFORMPrintAC, &QAction::triggered, this, &MnuPop::mnuFORMPrintAC_Click);

    mnuFORMPTM = makeMenu("mnuFORMPTM", QStringLiteral("계산서"));
    mnuFORMPrintTM = mnuFORMPTM->addAction(QStringLiteral("세금계산서발행"));
    mnuFORMPrintTM->setObjectName(QStringLiteral("mnuFORMPrintTM"));
    connect(mnuFORMPrintTM, &QAction::triggered, this, &MnuPop::mnuFORMPrintTM_Click);

    mnuFORMPDAY = makeMenu("mnuFORMPDAY", QStringLiteral("일일판매/입고 내역 집계"));
    mnuFORMPrintDAY = mnuFORMPDAY->addAction(QStringLiteral("외부용 인쇄"));
    mnuFORMPrintDAY->setObjectName(QStringLiteral("mnuFORMPrintDAY"));
    connect(mnuFORMPrintDAY, &QAction::triggered, this, &MnuPop::mnuFORMPrintDAY_Click);
}

QAction* MnuPop::mnuCT_TypeA(int index) const
{
    return itemAt(typeA_, index);
}

QAction* MnuPop::mnuPrint_TypeB(int index) const
{
    return itemAt(typeB_, index);
}

QAction* MnuPop::mnuProcess0(int index) const
{
    return itemAt(process0_, index);
}

void MnuPop::popup(QMenu* menu, const QPoint& globalPos)
{
    // exec blocks until the menu closes, so any handler has already run when popup returns. A null
    // menu is ignored.
    if (menu)
        menu->exec(globalPos);
}

void MnuPop::mnuCT_TypeA_Click(int index)
{
    // The print gets the caller's current filter, its title and the chosen customer code, with the
    // index picking which print.
    ShowMnuPopPrint(BuildCustomerPrint(index, cWhereStr, cWhereStrTitle, strCTCode), hooks);
}

void MnuPop::mnuPrint_TypeB_Click(int index)
{
    // PRKIND and the title choose the product print; index 0 is the first print item and 1 the
    // second.
    ShowMnuPopPrint(BuildProductPrint(index, PRKIND, cWhereStrTitle), hooks);
}

void MnuPop::openCodeDialog(const QString& code)
{
    // The dialog opens only for a known group and only with an installed hook. RefStu then becomes
    // -1, so the caller reloads its list.
    const std::optional<CodeDialogRequest> req = GroupCodeDialog(FRMGU, code);
    if (!req || !hooks.openCodeDialog)
        return;
    hooks.openCodeDialog(*req);
    RefStu = -1;
}

void MnuPop::mnuProcess0_Click(int index)
{
    switch (index) {
    case 0:
        // Index 0 opens the dialog with "", a new code; index 1 opens the code in FRMID for
        // change.
        openCodeDialog(QString());
        break;
    case 1:
        openCodeDialog(FRMID);
        break;
    case 2: {
        const GroupDeleteResult result = DeleteGroupCode(FRMGU, FRMID);
        // A refusal has already been shown, so RefStu stays 0 and the caller has nothing to
        // reload.
        if (ShowGroupDeleteRefusal(result, FRMGU))
            break;
        if (result.state == GroupDeleteState::Deleted)
            hv::MessageService::show(QStringLiteral("삭제가 완료되었습니다"), QStringLiteral("완료"),
                                     hv::MsgIcon::Information);
        else
            hv::MessageService::show(QStringLiteral("삭제가 실패하였습니다"), QStringLiteral("실패"),
                                     hv::MsgIcon::Critical);
        // Both Deleted and Failed set -1, so the caller rereads the list after any delete that
        // reached the database.
        RefStu = -1;
        break;
    }
    case 4:
        // Search only raises the FRMFindChk flag. Cancel, index 6, falls to default and leaves
        // RefStu at 0.
        FRMFindChk = QStringLiteral("OK");
        break;
    default:
        break;
    }
}

void MnuPop::mnuFORMPrintAC_Click()
{
    if (!hooks.printAC)
        return;
    // The busy cursor lasts for the whole hook call and is restored when busy goes out of scope.
    BusyCursor busy;
    hooks.printAC(batchIds());
}

void MnuPop::mnuFORMPrintTM_Click()
{
    if (!hooks.printTM)
        return;
    BusyCursor busy;
    hooks.printTM(batchIds());
}

void MnuPop::mnuFORMPrintDAY_Click()
{
    // Unlike the other two print items, this one is not checked here: the summary print is handed
    // to ShowMnuPopPrint along with hooks.
    ShowMnuPopPrint(BuildDailySummaryPrint(daySummary), hooks);
}
