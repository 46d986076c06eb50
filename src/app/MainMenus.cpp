/*
 * Describes the main window's menu bar and toolbar as two flat tables of entries, each naming its
 * parent by object name. A menu-bar menu has an empty parent and its own access letter. The small
 * builders fill one entry each, and hidden, disabled and guarded take an entry by value and hand
 * it back with one flag or guard set, so they wrap a builder call in place. Each table is built on
 * its first request and kept for the rest of the run; MenuTitle turns a menu entry into the text
 * it shows.
 */
#include "app/MainMenus.h"

namespace {

// Every caption and name here is a UTF-8 literal, so the Korean text goes through fromUtf8 rather
// than a Latin-1 conversion.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// A plain submenu keeps rightsIndex 0; only topMenu passes another value.
MainMenuEntry menu(const char* parent, const char* caption, const char* name, int rightsIndex = 0)
{
    MainMenuEntry e;
    e.kind = MenuKind::Menu;
    e.parent = u(parent);
    e.caption = u(caption);
    e.objectName = u(name);
    e.rightsIndex = rightsIndex;
    return e;
}

// A menu of the menu bar with its access letter. The letters are not those that the windows inside
// the main window take for their buttons ("보기 &V" of the lists), which would make Alt and the
// letter ambiguous there.
MainMenuEntry topMenu(const char* caption, const char* name, int rightsIndex, char accessKey)
{
    // Top menus are ordinary menus with an empty parent.
    MainMenuEntry e = menu("", caption, name, rightsIndex);
    // The letter is stored apart from the caption; MenuTitle adds it to the shown text.
    e.accessKey = QLatin1Char(accessKey);
    return e;
}

// Without a shortcut the empty literal gives an empty QString, so only entries that name one, such
// as Ctrl+Q and Ctrl+W under 기초관리, get a key.
MainMenuEntry item(const char* parent, const char* caption, const char* name, const char* shortcut = "")
{
    MainMenuEntry e;
    e.kind = MenuKind::Item;
    e.parent = u(parent);
    e.caption = u(caption);
    e.objectName = u(name);
    e.shortcut = u(shortcut);
    return e;
}

// A separator carries only its kind and parent: no caption, name or rights.
MainMenuEntry separator(const char* parent)
{
    MainMenuEntry e;
    e.kind = MenuKind::Separator;
    e.parent = u(parent);
    return e;
}

// Takes and returns the entry by value, so hidden(item(...)) marks one entry in place inside the
// table's braces.
MainMenuEntry hidden(MainMenuEntry e)
{
    e.hidden = true;
    return e;
}

// Disabling leaves the entry shown; here only mnudata_1 under 관리자 uses it.
MainMenuEntry disabled(MainMenuEntry e)
{
    e.disabled = true;
    return e;
}

// Three entries carry a guard: mnuBase3_2 with BasicsAdmin, and mnudata_0 and mnudata_2 with
// DataAdmin.
MainMenuEntry guarded(MainMenuEntry e, MenuGuard guard)
{
    e.guard = guard;
    return e;
}

std::vector<MainMenuEntry> buildMenus()
{
    // Each submenu's entry comes before the items that name it as parent. Membership comes from
    // that name, not from position: 청구서 follows the mnuPE_REP_11 items yet belongs to mnuPE13.
    // Hiding a menu such as mnuPE_REP_21, mnuPE_REP_11 or mnuMV sets the flag on that entry only;
    // its items carry no hidden flag of their own. Of the entries built here, only the five top
    // menus are given a rightsIndex: 1 to 4 for 기초관리 through 영업관리, and 0 for 보기.
    return {
        // ---- 기초관리 -------------------------------------------------------
        topMenu("기초관리", "mnuBase", 1, 'B'),
        item("mnuBase", "거래처   관리", "mnuBase1_1", "Ctrl+Q"),
        item("mnuBase", "품목      관리", "mnuBase1_2", "Ctrl+W"),
        item("mnuBase", "사원      관리", "mnuBase1_3"),
        separator("mnuBase"),
        item("mnuBase", "기초이월관리", "mnuBase2_1"),
        item("mnuBase", "기초재고관리", "mnuBase2_2"),
        separator("mnuBase"),
        item("mnuBase", "회사일반관리", "mnuBase3_1"),
        guarded(item("mnuBase", "기초      관리", "mnuBase3_2"), MenuGuard::BasicsAdmin),
        item("mnuBase", "일정관리", "mnuBase3_3"),
        item("mnuBase", "우편번호관리", "mnuBase3_4"),

        // ---- 매입관리 -------------------------------------------------------
        topMenu("매입관리", "mnuPE23", 2, 'P'),
        item("mnuPE23", "매입명세서", "mnuPE23_0_0"),
        item("mnuPE23", "반품명세서", "mnuPE23_0_1"),
        separator("mnuPE23"),
        item("mnuPE23", "구매의뢰서", "mnuPE24_0_0"),
        item("mnuPE23", "구매발주서", "mnuPE24_0_1"),
        hidden(item("mnuPE23", "발주대 매입현황(이력관리)", "mnuPE24_HIS")),
        separator("mnuPE23"),
        item("mnuPE23", "매입정산", "mnuAC25"),
        menu("mnuPE23", "지불조회", "mnuAC25_REP"),
        item("mnuAC25_REP", "정산전표별 명세서", "mnuAC25_REP_0"),
        item("mnuAC25_REP", "정산구분별 명세서", "mnuAC25_REP_1"),
        item("mnuAC25_REP", "정산 어음별 기입장(지급어음)", "mnuAC25_REP_2"),
        separator("mnuPE23"),
        menu("mnuPE23", "세금계산서(매입)", "mnuTMS23"),
        item("mnuTMS23", "매입 미검수대장", "mnuTM23_0"),
        item("mnuTMS23", "계산서 미처리보고서", "mnuTM23_1"),
        item("mnuTMS23", "계산서 발행대장", "mnuTM23_2"),
        separator("mnuPE23"),
        menu("mnuPE23", "매입조회", "mnuPE_REP_2"),
        item("mnuPE_REP_2", "거래처별 매입", "mnuPE_REP_23_0"),
        item("mnuPE_REP_2", "품목별    매입", "mnuPE_REP_23_1"),
        separator("mnuPE_REP_2"),
        item("mnuPE_REP_2", "거래처별 (월별매입집계)", "mnuREP_GP01_0"),
        item("mnuPE_REP_2", "품 목  별 (월별매입집계)", "mnuREP_GP01_1"),
        hidden(menu("mnuPE_REP_2", "의뢰/발주 대장", "mnuPE_REP_21")),
        item("mnuPE_REP_21", "매입의뢰대장", "mnuPE_REP_21_0"),
        item("mnuPE_REP_21", "매입발주대장", "mnuPE_REP_21_1"),
        hidden(item("mnuPE_REP_2", "미입고 현황", "mnuPE_REP_A")),

        // ---- 매출관리 -------------------------------------------------------
        topMenu("매출관리", "mnuPE13", 3, 'S'),
        item("mnuPE13", "매출명세서", "mnuPE13_0_0"),
        item("mnuPE13", "반품명세서", "mnuPE13_0_1"),
        separator("mnuPE13"),
        item("mnuPE13", "매출견적서", "mnuPE14_0_0"),
        item("mnuPE13", "매출수주서", "mnuPE14_0_1"),
        hidden(item("mnuPE13", "수주대 매출현황(이력관리)", "mnuPE14_HIS")),
        separator("mnuPE13"),
        item("mnuPE13", "매출정산", "mnuAC15"),
        menu("mnuPE13", "수금조회", "mnuAC15_REP"),
        item("mnuAC15_REP", "정산전표별 명세서", "mnuAC15_REP_0"),
        item("mnuAC15_REP", "정산구분별 명세서", "mnuAC15_REP_1"),
        item("mnuAC15_REP", "정산 어음별 기입장(받을어음)", "mnuAC15_REP_2"),
        separator("mnuPE13"),
        menu("mnuPE13", "세금계산서(매출)", "mnuTMS13"),
        item("mnuTMS13", "매출 미검수대장", "mnuTM13_0"),
        item("mnuTMS13", "계산서 미처리보고서", "mnuTM13_1"),
        item("mnuTMS13", "계산서 발행대장", "mnuTM13_2"),
        separator("mnuPE13"),
        menu("mnuPE13", "매출조회", "mnuPE_REP_1"),
        item("mnuPE_REP_1", "거래처별 매출", "mnuPE_REP_13_0"),
        item("mnuPE_REP_1", "품목별    매출", "mnuPE_REP_13_1"),
        separator("mnuPE_REP_1"),
        item("mnuPE_REP_1", "거래처별 (월별매출집계)", "mnuREP_GP11_0"),
        item("mnuPE_REP_1", "품 목  별 (월별매출집계)", "mnuREP_GP11_1"),
        hidden(menu("mnuPE_REP_1", "견적/수주 대장", "mnuPE_REP_11")),
        item("mnuPE_REP_11", "매출견적대장", "mnuPE_REP_11_0"),
        item("mnuPE_REP_11", "매출수주대장", "mnuPE_REP_11_1"),
        hidden(item("mnuPE_REP_1", "미출고 현황", "mnuPE_REP_B")),
        item("mnuPE13", "청구서", "mnuPE_BILL"),
        hidden(menu("mnuPE13", "재고자산조정", "mnuMV")),
        item("mnuMV", "하치장 이동", "mnuMV_0"),
        item("mnuMV", "재고자산증감", "mnuMV_1"),
        item("mnuMV", "A/S입출관리", "mnuMV_2"),
        item("mnuMV", "차용반제관리", "mnuMV_3"),
        item("mnuMV", "대여회수관리", "mnuMV_4"),
        item("mnuMV", "샘플입출고관리", "mnuMV_5"),

        // ---- 영업관리 -------------------------------------------------------
        topMenu("영업관리", "mnuINFO", 4, 'I'),
        item("mnuINFO", "매출 채권현황", "mnuINFO_AR13"),
        item("mnuINFO", "매입 채무현황", "mnuINFO_AP23"),
        item("mnuINFO", "거래처별 잔액", "mnuINFO_CTBAL"),
        hidden(item("mnuINFO", "거래처/담당자별 채권연령분석", "mnuINFO_AGING")),
        item("mnuINFO", "채권대비 여신한도", "mnuINFO_CREDIT"),
        item("mnuINFO", "결제예정일현황", "mnuINFO_DUE"),
        hidden(item("mnuINFO", "매출처 원장", "mnuINFO_LEDGER13")),
        hidden(item("mnuINFO", "매입처 원장", "mnuINFO_LEDGER23")),
        hidden(item("mnuINFO", "거래처 원장", "mnuINFO_LEDGER")),
        separator("mnuINFO"),
        menu("mnuINFO", "매출 이익 조회", "mnuINFO_REP1_5_0"),
        item("mnuINFO_REP1_5_0", "품목 입고가 기준(품목)", "mnuINFO_REP1_5_1_0"),
        item("mnuINFO_REP1_5_0", "품목 입고가 기준(거래처)", "mnuINFO_REP1_5_1_1"),
        item("mnuINFO", "영업 집계 현황", "mnuINFO_REP1_5_1"),
        item("mnuINFO", "매입 집계 현황", "mnuINFO_REP1_5_2"),
        separator("mnuINFO"),
        item("mnuINFO", "년간매입매출집계(거래처별)", "mnuINFO_REP1_4_0"),
        item("mnuINFO", "년간매출집계(품목별)", "mnuINFO_REP1_4_1"),
        separator("mnuINFO"),
        menu("mnuINFO", "재고관리", "mnuIV"),
        item("mnuIV", "상세재고현황", "mnuIV_0"),
        item("mnuIV", "하치장별 재고현황", "mnuIV_1"),
        item("mnuIV", "일일입출 재고현황", "mnuIV_2"),
        item("mnuIV", "기준일자재고현황", "mnuIV_3"),
        item("mnuIV", "적정재고대 부족재고", "mnuIV_4"),
        hidden(item("mnuIV", "수주대       부족재고", "mnuIV_5")),
        separator("mnuINFO"),
        item("mnuINFO", "일일보고서", "mnuINFO_DAY"),

        // ---- 보기 -----------------------------------------------------------
        topMenu("보기", "mnuView", 0, 'O'),
        item("mnuView", "옵션", "mnuViewOptions"),
        item("mnuView", "일일보고서현황", "mnuViewDReport"),
        separator("mnuView"),
        menu("mnuView", "관리자", "mnuMANAGER"),
        guarded(item("mnuMANAGER", "데이터삭제", "mnudata_0"), MenuGuard::DataAdmin),
        disabled(item("mnuMANAGER", "기간별삭제(이월후 삭제)", "mnudata_1")),
        guarded(item("mnuMANAGER", "논리데이블구조변경", "mnudata_2"), MenuGuard::DataAdmin),
    };
}

// A toolbar button: its key and caption are both the caption text, and rightsIndex 1 to 8 follows
// the button order in buildTools.
MainToolEntry button(const char* caption, const char* name, QStyle::StandardPixmap icon, int rightsIndex)
{
    MainToolEntry e;
    e.key = u(caption);
    e.caption = u(caption);
    e.objectName = u(name);
    e.icon = icon;
    e.rightsIndex = rightsIndex;
    return e;
}

// A drop-down item under the button named by parent; it sets no icon and no rightsIndex.
MainToolEntry dropItem(const char* parent, const char* caption, const char* name)
{
    MainToolEntry e;
    e.parent = u(parent);
    e.key = u(caption);
    e.caption = u(caption);
    e.objectName = u(name);
    return e;
}

std::vector<MainToolEntry> buildTools()
{
    // Two buttons carry drop-down items: tbCT with two and tbIV with six. Because the key is the
    // caption, 거래처원장 gives the same key under tbCT and tbIV; only the parent and object name
    // (tbCT_1, tbIV_2) tell them apart.
    return {
        button("거래처", "tbCT", QStyle::SP_DirHomeIcon, 1),
        dropItem("tbCT", "거래처DM", "tbCT_0"),
        dropItem("tbCT", "거래처원장", "tbCT_1"),
        button("품목", "tbPR", QStyle::SP_FileDialogDetailedView, 2),
        button("매출", "tbPE13", QStyle::SP_ArrowUp, 3),
        button("매입", "tbPE23", QStyle::SP_ArrowDown, 4),
        button("계산서", "tbTM", QStyle::SP_FileIcon, 5),
        button("수금", "tbAC15", QStyle::SP_DialogApplyButton, 6),
        button("지불", "tbAC25", QStyle::SP_DialogDiscardButton, 7),
        button("재고", "tbIV", QStyle::SP_DriveHDIcon, 8),
        dropItem("tbIV", "품목별원장", "tbIV_0"),
        dropItem("tbIV", "단가이력조회", "tbIV_1"),
        dropItem("tbIV", "거래처원장", "tbIV_2"),
        dropItem("tbIV", "하치장", "tbIV_3"),
        dropItem("tbIV", "일일입출", "tbIV_4"),
        dropItem("tbIV", "기준일자", "tbIV_5"),
    };
}

}  // namespace

// An entry whose access key is the null QChar keeps its caption. With a letter, it goes in
// brackets behind an ampersand, so 기초관리 with 'B' gives 기초관리(&B), which Qt shows with B as the Alt
// letter.
QString MenuTitle(const MainMenuEntry& entry)
{
    if (entry.accessKey.isNull())
        return entry.caption;
    return entry.caption + QStringLiteral("(&") + entry.accessKey + QLatin1Char(')');
}

const std::vector<MainMenuEntry>& MainMenuTable()
{
    // A function-local static is built once on the first call, even across threads, and the
    // returned reference stays valid until the program ends.
    static const std::vector<MainMenuEntry> table = buildMenus();
    return table;
}

const std::vector<MainToolEntry>& MainToolTable()
{
    // The toolbar table is built and kept the same way, apart from the menu table.
    static const std::vector<MainToolEntry> table = buildTools();
    return table;
}
