#pragma once
// "MNU_POP": the hidden holder of the program's pop-up menus and of the public values
// their handlers read. It is made the first time MNU_POP() is called, is never shown and
// lives until the program ends, so its values keep from one pop-up to the next: the
// popping window sets every input the chosen menu reads before each pop-up.
//
// Menus (items by index):
//   mnuCT       "거래처"   mnuCT_TypeA: 0 "전체거래처인쇄 ", 1 "해당그룹만인쇄", 2 "거래처계약", 3 "거래처카드"
//   mnuPrint    "인쇄"     mnuPrint_TypeB: 0 "선택대분류만 인쇄", 1 "전체 인쇄"
//   mnuProcess  "처리"     mnuProcess0: 0 "신규", 1 "변경", 2 "삭제", 3 -, 4 "검색" (disabled), 5 -, 6 "취소"
//   mnuFORMPAC  "회계"     mnuFORMPrintAC "회계전표인쇄"
//   mnuFORMPTM  "계산서"   mnuFORMPrintTM "세금계산서발행"
//   mnuFORMPDAY "일일판매/입고 내역 집계"  mnuFORMPrintDAY "외부용 인쇄"
#include "lookup/PopupMenuPrints.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QPoint;

namespace lookup {

class PopupMenus : public QWidget {
    Q_OBJECT
public:
    // --- public values, set by the popping window before the pop-up ---
    QString PRKIND;          // in: product class code of the product list print (item 0)
    QString FRMID;           // in: the code "변경" and "삭제" act on; "" when none is chosen
    QString FRMGU;           // in: the code group: "A0" customer groups, "B0" product classes, "C5" departments
    QString FRMFindChk;      // in/out: "OK" after "검색"; the product window empties it before each pop-up
    int RefStu = 0;          // out: -1 when the group menu just closed added, renamed or deleted a code (or
                             // opened the code dialog); 0 otherwise. Set to 0 whenever mnuProcess opens.
    QString strCTCode;       // in: the code of the customer whose card "거래처카드" prints
    QString cWhereStr;       // in: the group code whose customers "해당그룹만인쇄" prints
    QString cWhereStrTitle;  // in: caption of the selected group or class: its name, " [", its code, "]"
    DailySummarySource daySummary;  // in: what "외부용 인쇄" reads of the popping window
    QStringList printIds;    // in: the ids "세금계산서발행" and "회계전표인쇄" print, from the first,
                             // handed on as they stand (the issue ledger with nothing ticked: one "")

    // The report viewer, the code dialog and the prints are reached through windowOpeners()
    // (lookup/ui/WindowOpeners.h); an item whose opener is unset does nothing.

    // --- the menus ---
    QMenu* mnuCT = nullptr;
    QMenu* mnuPrint = nullptr;
    QMenu* mnuProcess = nullptr;
    QMenu* mnuFORMPAC = nullptr;
    QMenu* mnuFORMPTM = nullptr;
    QMenu* mnuFORMPDAY = nullptr;
    QAction* mnuCT_TypeA(int index) const;
    QAction* mnuPrint_TypeB(int index) const;
    QAction* mnuProcess0(int index) const;
    QAction* mnuFORMPrintAC = nullptr;
    QAction* mnuFORMPrintTM = nullptr;
    QAction* mnuFORMPrintDAY = nullptr;

    // Pops the menu at a screen position; returns after the chosen item's handler has run.
    void popup(QMenu* menu, const QPoint& globalPos);

    // --- handlers; the customer and product windows call the first two directly ---
    void mnuCT_TypeA_Click(int index);
    void mnuPrint_TypeB_Click(int index);
    void mnuProcess0_Click(int index);
    void mnuFORMPrintAC_Click();
    void mnuFORMPrintTM_Click();
    void mnuFORMPrintDAY_Click();

private:
    friend PopupMenus& MNU_POP();
    PopupMenus();
    void openCodeDialog(const QString& code);

    std::vector<QAction*> typeA_;
    std::vector<QAction*> typeB_;
    std::vector<QAction*> process0_;
};
// Its form name, kept so that a search for it lands here.
using MnuPop = PopupMenus;

// The one holder, made on first use.
PopupMenus& MNU_POP();

}  // namespace lookup
