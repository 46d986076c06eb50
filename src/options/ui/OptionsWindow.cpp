/*
 * Builds the eight-page options dialog, fills it from the settings the program has loaded, and
 * saves one page at a time. Each build method creates its page's controls into member arrays, and
 * makeCheck and makeSave record check boxes and "확인" buttons by number and page. The constructor
 * calls FillOptionControls only after every page exists. A click on a page's "확인" reaches
 * savePage, which gathers that page into a plain struct through the helpers below and passes it to
 * the matching Save function. The General and Decimals saves also update the VAT rule shown on the
 * other page, and every close goes through done, which reloads the settings.
 */
#include "options/ui/OptionsWindow.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/WindowOpeners.h"
#include "options/OptionSaves.h"
#include "options/ui/GridStyleWindow.h"
#include "platform/NumberText.h"
#include "platform/Settings.h"
#include "platform/ui/MessageService.h"
#include "widgets/FormInit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace options {

using namespace options;

namespace {

// The combos are editable so that a stored text matching none of the items can still be shown;
// showIndex and FillOptionControls rely on setEditText for that.
QComboBox* editableCombo(const QStringList& items, const QString& name, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->addItems(items);
    return c;
}

// A width of 0 or less leaves the box unlimited; only the decimals page passes one (120).
QLineEdit* box(const QString& name, QWidget* parent, int width = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (width > 0)
        e->setMaximumWidth(width);
    return e;
}

// The word-wrapped explanatory line used on every page.
QLabel* note(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("QLabel { color: #404080; }"));
    return l;
}

// A combo shows the item of the index, or the stored text itself when there is no such item.
void showIndex(QComboBox* c, int index, const QString& stored)
{
    // Example: a stored sales pay type of "1" selects "1  외상", while a stored mode of 0 on a
    // decimals combo gives index -1 and so shows the text "0".
    if (index >= 0 && index < c->count())
        c->setCurrentIndex(index);
    else
        c->setEditText(stored);
}

// A check box shows a stored number: ticked for 1 (any number but 0), clear for 0.
void showFlag(QCheckBox* c, double value)
{
    c->setChecked(value != 0);
}

}  // namespace

// A function-local static, so one opener is shared by every options window and outlives them; the
// reference lets tests assign a replacement that stays in place until it is assigned again.
std::function<bool(const QUrl&)>& OptionsWindow::urlOpener()
{
    // The result of openUrl is passed back, but openSmsPage does not look at it.
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

OptionsWindow::OptionsWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("옵션"));
    // The default runs the grid style window on the stack, modal over this dialog, and destroys it
    // when the lambda returns.
    openGridStyle = [this] {
        GridStyleWindow style(this);
        hv::MessageService::execDialog(&style);
    };

    // The tabs are added in the order of the Page enum, so a tab's index equals its Page value;
    // setCurrentIndex(General) depends on that, and reordering tabs would break the match.
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("TabOne1"));
    tabs_->addTab(buildGeneral(), QStringLiteral("일반"));
    tabs_->addTab(buildForms(), QStringLiteral("양식지"));
    tabs_->addTab(buildEntryGrid(), QStringLiteral("명세서"));
    tabs_->addTab(buildDecimals(), QStringLiteral("자리수"));
    tabs_->addTab(buildFooters(), QStringLiteral("설정문구"));
    tabs_->addTab(buildPayment(), QStringLiteral("결제"));
    tabs_->addTab(buildLots(), QStringLiteral("LOTNO"));
    tabs_->addTab(buildSystem(), QStringLiteral("시스템"));

    close_ = new QPushButton(QStringLiteral("닫기"), this);
    close_->setObjectName(QStringLiteral("cmdCancel"));
    close_->setMinimumWidth(90);
    // Without autoDefault a QDialog button does not become the default, so Enter in a line edit
    // does not close the window.
    close_->setAutoDefault(false);
    // accept ends in done, so this button also reloads the settings.
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close_);
    auto* main = new QVBoxLayout(this);
    main->addWidget(tabs_, 1);
    main->addLayout(bottom);

    resize(760, 560);
    // FillOptionControls touches controls from every page, so it must run after all eight build
    // methods or it would read null pointers.
    tabs_->setCurrentIndex(General);
    FillOptionControls();
}

// Number 0 is named "CheUPT", and every other number is named "Check<number>". Numbers index
// checks_, so they must lie in 0..21; across the pages each of the 22 numbers is made exactly
// once.
QCheckBox* OptionsWindow::makeCheck(int number, const QString& caption, QWidget* parent)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(number == 0 ? QStringLiteral("CheUPT") : QStringLiteral("Check%1").arg(number));
    checks_[static_cast<size_t>(number)] = c;
    return c;
}

QCheckBox* OptionsWindow::check(int number) const
{
    // at() throws for a number outside 0..21 instead of reading past the array.
    return checks_.at(static_cast<size_t>(number));
}

// Registers the page's save under its Page value and binds the click to savePage for that page. 결제
// never calls this, so saves_[Payment] stays null.
QPushButton* OptionsWindow::makeSave(Page page, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(QStringLiteral("확인"), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(90);
    b->setAutoDefault(false);
    saves_[static_cast<size_t>(page)] = b;
    // page is captured by value, so each button keeps its own page after this call returns.
    connect(b, &QPushButton::clicked, this, [this, page] { savePage(page); });
    return b;
}

namespace {

// A page: its controls above, its "확인" at the bottom right.
QWidget* page(QWidget* content, QPushButton* save)
{
    // The returned widget becomes the tab; content is reparented into it. A null save, used only
    // by 결제, leaves out the button row.
    auto* w = new QWidget;
    content->setParent(w);
    auto* v = new QVBoxLayout(w);
    v->addWidget(content, 1);
    if (save) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(save);
        v->addLayout(row);
    }
    return w;
}

}  // namespace

QWidget* OptionsWindow::buildGeneral()
{
    // text1_ slots: 0 term number, 1 and 2 term from/to, 3 VAT rate, 4 first carry year, 5 item
    // name, 6 SMS-ID. They are placed out of index order below.
    auto* c = new QWidget;
    for (int i = 0; i < 7; ++i)
        text1_[static_cast<size_t>(i)] = box(QStringLiteral("Text1_%1").arg(i), c);
    combo1_[0] = editableCombo({QStringLiteral("0  현금"), QStringLiteral("1  외상")}, QStringLiteral("Combo1_0"), c);
    combo1_[1] = editableCombo({QStringLiteral("0  현금"), QStringLiteral("1  외상")}, QStringLiteral("Combo1_1"), c);
    combo1_[2] = editableCombo({QStringLiteral("0 절  사"), QStringLiteral("1 반올림")}, QStringLiteral("Combo1_2"), c);
    // Set here because box was called without a width for this slot.
    text1_[0]->setMaximumWidth(60);
    auto* g = new QGridLayout(c);
    auto* term = new QHBoxLayout;
    term->addWidget(text1_[0]);
    term->addWidget(new QLabel(QStringLiteral("기")));
    term->addSpacing(12);
    term->addWidget(text1_[1], 1);
    term->addWidget(new QLabel(QStringLiteral("~")));
    term->addWidget(text1_[2], 1);
    g->addWidget(new QLabel(QStringLiteral("현재결산회기")), 0, 0);
    g->addLayout(term, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("최초이월년도")), 1, 0);
    g->addWidget(text1_[4], 1, 1);
    g->addWidget(new QLabel(QStringLiteral("기본결제방법(매출)")), 2, 0);
    g->addWidget(combo1_[0], 2, 1);
    g->addWidget(new QLabel(QStringLiteral("기본결제방법(매입)")), 2, 2);
    g->addWidget(combo1_[1], 2, 3);
    auto* vat = new QHBoxLayout;
    vat->addWidget(text1_[3], 1);
    vat->addWidget(new QLabel(QStringLiteral("%")));
    g->addWidget(new QLabel(QStringLiteral("부가세율")), 3, 0);
    g->addLayout(vat, 3, 1);
    g->addWidget(combo1_[2], 3, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("세금계산서 일괄발행시 품목명")), 4, 0);
    g->addWidget(text1_[5], 4, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("SMS발송시 SMS-ID")), 5, 0);
    g->addWidget(text1_[6], 5, 1);
    const char* links[] = {"SMS회원가입 클릭", "결제하기 클릭"};
    auto* linkRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        // The href is never followed; only linkActivated is used. It sends i to openSmsPage, where
        // 0 is sign-up and 1 is payment.
        auto* l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(QString::fromUtf8(links[i])), c);
        l->setObjectName(QStringLiteral("Label7_%1").arg(i));
        // Lets a mouse click on the link emit linkActivated.
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        connect(l, &QLabel::linkActivated, this, [this, i] { openSmsPage(i); });
        label7_[static_cast<size_t>(i)] = l;
        linkRow->addWidget(l);
    }
    linkRow->addStretch(1);
    g->addLayout(linkRow, 5, 2, 1, 2);
    g->addWidget(note(QStringLiteral("[옵션일반]- Z101(4/5/6), Z102(5,6), Z103(4/6)"), c), 6, 0, 1, 4);
    g->addWidget(note(QStringLiteral("부가세의 자리수와 처리방법은 [자리수] 탭의 \"4. 부가세\" 와 함께 저장됩니다."), c), 7, 0, 1, 4);
    g->setRowStretch(8, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return page(c, makeSave(General, "cmdZ1", c));
}

QWidget* OptionsWindow::buildForms()
{
    // txtZ2_ slots 0..2 hold the form numbers and 3..8 hold margins, two per form.
    auto* c = new QWidget;
    for (int i = 0; i < 9; ++i)
        txtZ2_[static_cast<size_t>(i)] = box(QStringLiteral("txtZ2_%1").arg(i), c);
    text2_ = box(QStringLiteral("Text2"), c);
    // This layout has no parent until it is added to v below, which gives it to c.
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("양식 No.")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("좌측마진")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("상단마진")), 0, 3);
    const char* rows[] = {"1. 거래명세서 No.", "2. 세금계산서 No.", "3. 회계  전표 No."};
    for (int r = 0; r < 3; ++r) {
        g->addWidget(new QLabel(QString::fromUtf8(rows[r])), r + 1, 0);
        g->addWidget(txtZ2_[static_cast<size_t>(r)], r + 1, 1);
        // Row r takes left margin 3+2r and top margin 4+2r; for example, row 1 (세금계산서) uses slots
        // 5 and 6, the order FillOptionControls writes the offsets in.
        g->addWidget(txtZ2_[static_cast<size_t>(3 + 2 * r)], r + 1, 2);
        g->addWidget(txtZ2_[static_cast<size_t>(4 + 2 * r)], r + 1, 3);
    }
    g->addWidget(new QLabel(QStringLiteral("계좌번호 메      모")), 4, 0);
    g->addWidget(text2_, 4, 1, 1, 3);
    auto* checks = new QGridLayout;
    const std::pair<int, const char*> boxes[] = {
        {1, "명세서 발행시 [품목,단가] 같은 경우 합계 재고량 표기"},
        {2, "명세서(폼지) 하단에 메모란 표기"},
        {4, "명세서 리스트에서 공급가액 에 합계금액이 인쇄"},
        {5, "명세서 공급자 인쇄폼지 사용자"},
        {6, "계산서 공급자 인쇄폼지 사용자"},
        {13, "명세서 발행시 재고단위표기"},
        {17, "금액부분이 [0]인경우 공백처리"},
        {18, "명세서 잔액부분  표기안함"},
        {19, "명세서 업체메모 출력"},
        {20, "계산서 일자 미인쇄"},
    };
    int i = 0;
    for (const auto& [number, caption] : boxes) {
        // Two columns: entry i goes to row i/2, column i%2. The ten boxes fill five rows, so the
        // sixth entry (13) sits at row 2, column 1.
        checks->addWidget(makeCheck(number, QString::fromUtf8(caption), c), i / 2, i % 2);
        ++i;
    }
    auto* v = new QVBoxLayout(c);
    v->addWidget(note(QStringLiteral("품양식지의 양식형태를 설정합니다."), c));
    v->addLayout(g);
    v->addWidget(note(QStringLiteral("양식 No. 는 양식지 우측여백에 5자리로 구성되어 있습니다.\n"
                                     "거래명세서 No.가 없는 경우는 A4양식을 그려서 출력합니다."),
                      c));
    v->addLayout(checks);
    v->addWidget(note(QStringLiteral("[옵션일반]- Z201,Z202,Z203(3/4/5)"), c));
    v->addStretch(1);
    return page(c, makeSave(Forms, "cmdZ2", c));
}

QWidget* OptionsWindow::buildEntryGrid()
{
    // The 13 column checks are named FLEX_1..FLEX_13 and stored in columns_[0..12];
    // columnCheck(col) maps 1..13 onto them.
    auto* c = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("입력창 컬럼"), c);
    frame->setObjectName(QStringLiteral("FLEX"));
    auto* cols = new QGridLayout(frame);
    cols->addWidget(new QLabel(QStringLiteral("Seq")), 0, 0);
    cols->addWidget(new QLabel(QStringLiteral("1")), 1, 0);
    const char* captions[] = {"코드", "품목명", "규격", "수량", "단위", "단가", "공급가액",
                              "부가세", "합계금액", "하치장", "비고", "KEY", "LOTNO"};
    // Grid column 0 holds "Seq", so visible checks start at column 1.
    int shown = 1;
    for (int i = 0; i < 13; ++i) {
        auto* check = new QCheckBox(frame);
        check->setObjectName(QStringLiteral("FLEX_%1").arg(i + 1));
        columns_[static_cast<size_t>(i)] = check;
        // The KEY check stays in columns_, so restoreColumns still ticks it and entryGridPageOf
        // still reports it, but it takes no grid column; LOTNO therefore lands in column 12, not
        // 13.
        if (i == 11) {  // "KEY" is kept as loaded, out of the user's reach
            check->hide();
            continue;
        }
        cols->addWidget(new QLabel(QString::fromUtf8(captions[i])), 0, shown, Qt::AlignHCenter);
        cols->addWidget(check, 1, shown, Qt::AlignHCenter);
        ++shown;
    }
    label4_ = new QLabel(QStringLiteral("<a href=\"#\">이전값</a>"), c);
    label4_->setObjectName(QStringLiteral("Label4"));
    // "이전값" resets the column ticks from the loaded widths and discards unsaved changes to them.
    connect(label4_, &QLabel::linkActivated, this, &OptionsWindow::restoreColumns);
    combo3_ = editableCombo({QStringLiteral("수주잔량"), QStringLiteral("관리번호"), QStringLiteral("관리구분")},
                            QStringLiteral("Combo3"), c);
    combo4_ = editableCombo({QStringLiteral("표기-처리"), QStringLiteral("표기-미처리"), QStringLiteral("미표기")},
                            QStringLiteral("Combo4"), c);
    combo3_->setMinimumWidth(150);
    combo4_->setMinimumWidth(150);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("비고란 활용")), 0, 0);
    g->addWidget(combo3_, 0, 1);
    g->addWidget(note(QStringLiteral("수주잔량 : 수발주시 미입출고 잔량을 의미함"), c), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("여신한도MSG")), 1, 0);
    g->addWidget(combo4_, 1, 1);
    g->addWidget(note(QStringLiteral("표기-미처리: 여신한도 초과시 처리할 수 없음(여신한도 0 인경우 제외)"), c), 1, 2);
    g->setColumnStretch(2, 1);
    auto* checks = new QVBoxLayout;
    const std::pair<int, const char*> boxes[] = {
        {7, "청구서에서 기간매출액만 청구함"},
        {11, "채권채무관계없이 매출,매입명세서에 합계잔액을 보여줌"},
        {12, "청구서에서 규격을 비고란으로 대체"},
        {3, "명세서 처리시 재고가 부족할 경우 메세지 표기"},
        {15, "명세서 처리시 재고량 표기"},
        {16, "박스재고 연동"},
    };
    for (const auto& [number, caption] : boxes)
        checks->addWidget(makeCheck(number, QString::fromUtf8(caption), c));
    auto* v = new QVBoxLayout(c);
    v->addWidget(note(QStringLiteral("매입,매출 폼의 자료입력 창 형태를 설정하세요. (컬럼 변경은 프로그램을 다시 시작하면 적용됩니다.)"), c));
    v->addWidget(frame);
    auto* restore = new QHBoxLayout;
    restore->addStretch(1);
    restore->addWidget(label4_);
    v->addLayout(restore);
    v->addLayout(g);
    v->addLayout(checks);
    v->addStretch(1);
    return page(c, makeSave(EntryGrid, "cmdZF", c));
}

QWidget* OptionsWindow::buildDecimals()
{
    auto* c = new QWidget;
    const QStringList modes = {QStringLiteral("1 올림"), QStringLiteral("2 절사"), QStringLiteral("3 반올림")};
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("유효자리수")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("소수점이하")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("소수점이하 처리방법")), 0, 3);
    const char* rows[] = {"1. 수/중량", "2. 단가", "3. 금액", "4. 부가세"};
    for (int r = 0; r < 4; ++r) {
        // Row r's digits box is txtZ4_[2r] and its decimals box is txtZ4_[2r+1].
        txtZ4_[static_cast<size_t>(2 * r)] = box(QStringLiteral("txtZ4_%1").arg(2 * r), c, 120);
        txtZ4_[static_cast<size_t>(2 * r + 1)] = box(QStringLiteral("txtZ4_%1").arg(2 * r + 1), c, 120);
        // Item k stands for mode k+1, so a stored mode m shows as index m-1.
        combo2_[static_cast<size_t>(r)] = editableCombo(modes, QStringLiteral("Combo2_%1").arg(r), c);
        g->addWidget(new QLabel(QString::fromUtf8(rows[r])), r + 1, 0);
        g->addWidget(txtZ4_[static_cast<size_t>(2 * r)], r + 1, 1);
        g->addWidget(txtZ4_[static_cast<size_t>(2 * r + 1)], r + 1, 2);
        g->addWidget(combo2_[static_cast<size_t>(r)], r + 1, 3);
    }
    // Slots 4..7 are the amount and VAT rows. They only display values, and decimalsPageOf never
    // reads them.
    for (int i = 4; i < 8; ++i)
        txtZ4_[static_cast<size_t>(i)]->setEnabled(false);
    g->setColumnStretch(3, 1);
    auto* v = new QVBoxLayout(c);
    v->addLayout(g);
    v->addWidget(note(QStringLiteral("자리수와 표시형식은 프로그램을 다시 시작하면 적용됩니다. "
                                     "부가세 처리방법은 [일반] 탭의 부가세 절사/반올림과 함께 저장됩니다."),
                      c));
    v->addStretch(1);
    return page(c, makeSave(Decimals, "cmdZ4", c));
}

QWidget* OptionsWindow::buildFooters()
{
    auto* c = new QWidget;
    auto* g = new QGridLayout;
    const char* blocks[] = {"견적서", "수주서", "의뢰서", "발주서"};
    for (int b = 0; b < 4; ++b) {
        auto* frame = new QGroupBox(QString::fromUtf8(blocks[b]), c);
        auto* fl = new QGridLayout(frame);
        for (int n = 0; n < 4; ++n) {
            const int k = 4 * b + n;
            docTxt_[static_cast<size_t>(k)] = box(QStringLiteral("docTxt_%1").arg(k), frame);
            fl->addWidget(new QLabel(QStringLiteral("%1.").arg(n + 1)), n, 0);
            fl->addWidget(docTxt_[static_cast<size_t>(k)], n, 1);
        }
        // Places the four blocks in a 2×2 grid: b/2 is the row and b%2 the column.
        g->addWidget(frame, b / 2, b % 2);
    }
    auto* v = new QVBoxLayout(c);
    v->addWidget(note(QStringLiteral("구매의뢰,발주서,견적서,수주서 하단 문구를 설정 합니다."), c));
    v->addLayout(g);
    v->addStretch(1);
    return page(c, makeSave(Footers, "cmdP", c));
}

QWidget* OptionsWindow::buildPayment()
{
    auto* c = new QWidget;
    auto* g = new QGridLayout;
    const char* captions[] = {"접속    IP", "접속  PORT", "터미널  ID", "카드리더기", "영수증수량"};
    for (int i = 0; i < 5; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(captions[i])), i, 0);
        QLineEdit* e = box(QStringLiteral("PayText_%1").arg(i), c);
        e->setEnabled(false);  // nothing stores these
        g->addWidget(e, i, 1);
    }
    g->setColumnStretch(1, 1);
    auto* v = new QVBoxLayout(c);
    v->addWidget(note(QStringLiteral("카드결제를 위한 기본정보입력 창입니다.  [터미널ID]를 부여받으면 정산시 카드결제 처리가능"), c));
    v->addLayout(g);
    v->addStretch(1);
    // No save button, and savePage(Payment) returns without a notice.
    return page(c, nullptr);
}

QWidget* OptionsWindow::buildLots()
{
    auto* c = new QWidget;
    txtLot_ = box(QStringLiteral("txtLot_0"), c);
    cbLot_[0] = editableCombo({QStringLiteral("사  용"), QStringLiteral("미사용")}, QStringLiteral("cbLot_0"), c);
    cbLot_[1] = editableCombo({QStringLiteral("YYMM"), QStringLiteral("YYMMDD"), QStringLiteral("YYMMDDHH"),
                               QStringLiteral("YYYYMMDD")},
                              QStringLiteral("cbLot_1"), c);
    for (int i = 0; i < 2; ++i) {
        // label2_[0] keeps this fixed sample; label2_[1] is the live preview that
        // refreshLotPreview rewrites.
        label2_[static_cast<size_t>(i)] = new QLabel(QStringLiteral("QM1000 - 031130 - 0001"), c);
        label2_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        QFont f = label2_[static_cast<size_t>(i)]->font();
        f.setPointSize(f.pointSize() + 4);
        f.setBold(true);
        label2_[static_cast<size_t>(i)]->setFont(f);
    }
    label2_[1]->setStyleSheet(QStringLiteral("QLabel { color: #0000C0; }"));
    // Created here but added to the layout further down through check(10).
    makeCheck(10, QStringLiteral("유통업체 LONO를 시리얼로 전환"), c);
    // textChanged also fires on setText, so filling txtLot_ in FillOptionControls refreshes the
    // preview too.
    connect(txtLot_, &QLineEdit::textChanged, this, &OptionsWindow::refreshLotPreview);
    for (QComboBox* cb : cbLot_)
        connect(cb, &QComboBox::currentTextChanged, this, &OptionsWindow::refreshLotPreview);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("[A]")), 0, 0);
    g->addWidget(txtLot_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("회사 이니셜(initials)  예) Olvenne -> QM")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("[B]")), 1, 0);
    g->addWidget(cbLot_[0], 1, 1);
    g->addWidget(new QLabel(QStringLiteral("외주생산시 외주처코드 자사생산시 자사코드번호 가 나타남 ")), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("[C]")), 2, 0);
    g->addWidget(cbLot_[1], 2, 1);
    g->addWidget(new QLabel(QStringLiteral("생산년월일 정보표기")), 2, 2);
    g->addWidget(new QLabel(QStringLiteral("[D]")), 3, 0);
    g->addWidget(new QLabel(QStringLiteral("0001")), 3, 1);
    g->addWidget(new QLabel(QStringLiteral("[C]의 일련번호")), 3, 2);
    g->setColumnStretch(2, 1);
    auto* v = new QVBoxLayout(c);
    v->addWidget(note(QStringLiteral("생산업체에 맞는 형태로 LotNumber 생성방법을 제공합니다."), c));
    v->addWidget(label2_[0]);
    v->addLayout(g);
    v->addWidget(new QLabel(QStringLiteral("생성 예:"), c));
    v->addWidget(label2_[1]);
    v->addWidget(check(10));
    v->addWidget(note(QStringLiteral("[옵션일반]- M501(3/4/5/6)"), c));
    v->addStretch(1);
    return page(c, makeSave(Lots, "cmdLot", c));
}

QWidget* OptionsWindow::buildSystem()
{
    auto* c = new QWidget;
    auto* v = new QVBoxLayout(c);
    // Check 0 ("CheUPT") is read from the per-user settings rather than from the session.
    v->addWidget(makeCheck(0, QStringLiteral("자동업데이트 안함"), c));
    v->addWidget(makeCheck(8, QStringLiteral("품목 바코드 자동생성"), c));
    v->addWidget(makeCheck(9, QStringLiteral("발신자 표시 장치 장착"), c));
    v->addWidget(makeCheck(21, QStringLiteral("우측 정렬된 도움창(품목도움창,거래처도움창,기타....)"), c));
    v->addWidget(makeCheck(14, QStringLiteral("명세서작성시 품목입력후 다음라인으로 포커스 넘김"), c));
    gridStyle_ = new QPushButton(QStringLiteral("폼옵션"), c);
    gridStyle_->setObjectName(QStringLiteral("Command2"));
    gridStyle_->setAutoDefault(false);
    work_ = new QPushButton(QStringLiteral("임시파일생성(WORK)"), c);
    work_->setObjectName(QStringLiteral("Command3"));
    work_->setAutoDefault(false);
    connect(gridStyle_, &QPushButton::clicked, this, [this] {
        // The call happens only when a grid style opener is set.
        if (openGridStyle)
            openGridStyle();
    });
    connect(work_, &QPushButton::clicked, this, [this] {
        // The work-database action runs only when the lookup module has installed one, with this
        // dialog as parent.
        if (lookup::windowOpeners().recreateWorkDatabase)
            lookup::windowOpeners().recreateWorkDatabase(this);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(gridStyle_);
    row->addWidget(work_);
    row->addStretch(1);
    v->addSpacing(12);
    v->addLayout(row);
    v->addStretch(1);
    QPushButton* save = makeSave(System, "Command1", c);
    return page(c, save);
}

void OptionsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The guard makes FORM_INIT run only on the first show, after the base show event, even if the
    // dialog is shown again.
    if (!formInitDone_) {
        formInitDone_ = true;
        FORM_INIT(this, 3);
    }
}

void OptionsWindow::FillOptionControls()
{
    Text1(0)->setText(hv::session().gFiscalTerm);
    Text1(1)->setText(hv::session().gFiscalFrom);
    Text1(2)->setText(hv::session().gFiscalTo);
    Text1(4)->setText(hv::session().gFirstCarryYear);
    // The stored text is turned into a number that picks the item; a number with no matching item
    // falls back to showing the text.
    showIndex(Combo1(0), static_cast<int>(hv::numberValue(hv::session().gPayTypeSales)), hv::session().gPayTypeSales);
    showIndex(Combo1(1), static_cast<int>(hv::numberValue(hv::session().gPayTypePurchase)), hv::session().gPayTypePurchase);
    Text1(3)->setText(hv::session().gVATRate);
    // The VAT rule the arithmetic follows is that of Z404; the switch shows it.
    Combo1(2)->setCurrentIndex(VatSwitchFor(hv::session().gVATRoundMode).toInt());
    Text1(5)->setText(hv::session().gTMItemName);
    Text1(6)->setText(hv::session().gSmsId);

    // setEditText shows the stored text as is, without choosing an item index.
    combo3_->setEditText(hv::session().gLineMemoUse);
    combo4_->setEditText(hv::session().gCreditLimitMode);
    // The column ticks come from the same rule as "이전값".
    restoreColumns();
    showFlag(check(3), hv::session().gStockShortMsg);
    showFlag(check(15), hv::session().gStockShowQty);
    showFlag(check(16), hv::session().gBoxStockLink);
    showFlag(check(7), hv::session().gBillPeriodOnly);
    showFlag(check(11), hv::session().gBalanceAllKinds);
    showFlag(check(12), hv::session().gBillSpecAsMemo);

    txtZ4(0)->setText(QString::number(hv::session().gQtyDigits));
    txtZ4(1)->setText(QString::number(hv::session().gQtyDecimals));
    txtZ4(2)->setText(QString::number(hv::session().gPriceDigits));
    txtZ4(3)->setText(QString::number(hv::session().gPriceDecimals));
    // The amount and VAT digit boxes always show "0"; only their decimals come from the session.
    txtZ4(4)->setText(QStringLiteral("0"));
    txtZ4(5)->setText(QString::number(hv::session().gAmtDecimals));
    txtZ4(6)->setText(QStringLiteral("0"));
    txtZ4(7)->setText(QString::number(hv::session().gVATDecimals));
    // The four stored rounding modes go to the four combos through showIndex, each shifted down by
    // one.
    const int modes[] = {hv::session().gQtyRoundMode, hv::session().gPriceRoundMode, hv::session().gAmtRoundMode, hv::session().gVATRoundMode};
    for (int i = 0; i < 4; ++i)
        showIndex(Combo2(i), modes[i] - 1, QString::number(modes[i]));

    // Ticked only for exactly "Y"; any other value, an empty one included, clears it.
    check(0)->setChecked(hv::Settings::get(QStringLiteral("UPDATE"), QStringLiteral("CHK")) == QLatin1String("Y"));
    showFlag(check(8), hv::session().gPRBarcodeAuto);
    showFlag(check(9), hv::session().gCallerIdOn);
    showFlag(check(14), hv::session().gGridFocusNext);
    showFlag(check(21), hv::numberValue(hv::session().gHelpRightAlign));

    // Any value other than "Y", an empty one included, shows "미사용".
    cbLot(0)->setEditText(hv::session().gLotUse == QLatin1String("Y") ? QStringLiteral("사용") : QStringLiteral("미사용"));
    cbLot(1)->setEditText(hv::session().gLotDate);
    txtLot(0)->setText(hv::session().gLotPrefix);
    showFlag(check(10), hv::numberValue(hv::session().gLotAsSerial));

    txtZ2(0)->setText(hv::session().gStmtFormNo);
    txtZ2(1)->setText(hv::session().gTaxFormNo);
    txtZ2(2)->setText(hv::session().gAcctFormNo);
    // The offsets are ordered in X/Y pairs per form, matching slots 3..8 on the forms page.
    const int offsets[] = {hv::session().gStmtOffsetX, hv::session().gStmtOffsetY, hv::session().gTaxOffsetX, hv::session().gTaxOffsetY, hv::session().gAcctOffsetX, hv::session().gAcctOffsetY};
    for (int i = 0; i < 6; ++i)
        txtZ2(3 + i)->setText(QString::number(offsets[i]));
    text2_->setText(hv::session().gStmtAcctMemo);
    showFlag(check(1), hv::numberValue(hv::session().gStmtSumLines));
    showFlag(check(2), hv::session().gStmtMemoLine);
    showFlag(check(4), hv::session().gStmtListTotal);
    showFlag(check(5), hv::session().gStmtSupplierPrinted);
    showFlag(check(6), hv::session().gTaxSupplierPrinted);
    showFlag(check(13), hv::session().gStmtStockUnit);
    showFlag(check(17), hv::session().gZeroAsBlank);
    showFlag(check(18), hv::session().gHideBalance);
    showFlag(check(19), hv::session().gStmtCustMemo);
    showFlag(check(20), hv::session().gTaxNoDate);

    const std::array<QString, kFooterLines> footers = FooterTexts();
    for (int k = 0; k < kFooterLines; ++k)
        docTxt(k)->setText(footers[static_cast<size_t>(k)]);
}

void OptionsWindow::restoreColumns()
{
    // Column i is ticked only when i < gGridColCount and width slot i+1 exists and is non-zero.
    // For example, column 1 (코드) reads gGridColWidth[2], and column 13 needs a column count of at
    // least 14.
    for (int i = 1; i <= 13; ++i) {
        const size_t n = static_cast<size_t>(i + 1);
        const bool shown = i < hv::session().gGridColCount && n < hv::session().gGridColWidth.size() && hv::session().gGridColWidth[n] != 0;
        columnCheck(i)->setChecked(shown);
    }
}

void OptionsWindow::refreshLotPreview()
{
    // The preview is built from the current control texts and today's date from the program clock,
    // not from saved values.
    Label2(1)->setText(LotPreview(txtLot_->text(), cbLot_[0]->currentText(), cbLot_[1]->currentText(), hv::clock::today()));
}

namespace {

// What each page's boxes hold, in the terms its save takes.
GeneralPage generalPageOf(const OptionsWindow& w)
{
    // Combo values are passed as their full current text, such as "1  외상" or typed text, and the
    // save interprets them.
    GeneralPage g;
    g.fiscalTerm = w.Text1(0)->text();
    g.fiscalFrom = w.Text1(1)->text();
    g.fiscalTo = w.Text1(2)->text();
    g.salesPayType = w.Combo1(0)->currentText();
    g.purchasePayType = w.Combo1(1)->currentText();
    g.vatRate = w.Text1(3)->text();
    g.vatSwitch = w.Combo1(2)->currentText();
    g.firstCarryYear = w.Text1(4)->text();
    g.tmItemName = w.Text1(5)->text();
    g.smsId = w.Text1(6)->text();
    return g;
}

FormPage formPageOf(const OptionsWindow& w)
{
    // Margins and form numbers go out as text, unparsed.
    FormPage f;
    for (int i = 0; i < 3; ++i)
        f.formNo[static_cast<size_t>(i)] = w.txtZ2(i)->text();
    for (int i = 0; i < 6; ++i)
        f.offsets[static_cast<size_t>(i)] = w.txtZ2(3 + i)->text();
    f.acctMemo = w.Text2()->text();
    f.sumLines = w.check(1)->isChecked();
    f.memoLine = w.check(2)->isChecked();
    f.listTotal = w.check(4)->isChecked();
    f.stmtSupplier = w.check(5)->isChecked();
    f.taxSupplier = w.check(6)->isChecked();
    f.stockUnit = w.check(13)->isChecked();
    f.zeroBlank = w.check(17)->isChecked();
    f.hideBalance = w.check(18)->isChecked();
    f.custMemo = w.check(19)->isChecked();
    f.taxNoDate = w.check(20)->isChecked();
    return f;
}

EntryGridPage entryGridPageOf(const OptionsWindow& w)
{
    EntryGridPage e;
    // columns[0..12] follow FLEX_1..FLEX_13, so the hidden KEY check reaches the save at
    // columns[11].
    for (int i = 1; i <= 13; ++i)
        e.columns[static_cast<size_t>(i - 1)] = w.columnCheck(i)->isChecked();
    e.lineMemoUse = w.Combo3()->currentText();
    e.creditLimitMode = w.Combo4()->currentText();
    e.billPeriodOnly = w.check(7)->isChecked();
    e.balanceAllKinds = w.check(11)->isChecked();
    e.billSpecAsMemo = w.check(12)->isChecked();
    e.stockShortMsg = w.check(3)->isChecked();
    e.stockShowQty = w.check(15)->isChecked();
    e.boxStockLink = w.check(16)->isChecked();
    return e;
}

DecimalsPage decimalsPageOf(const OptionsWindow& w)
{
    // Only slots 0..3 and the four mode combos are taken; the display-only amount and VAT boxes
    // are not.
    DecimalsPage d;
    d.qtyDigits = w.txtZ4(0)->text();
    d.qtyDecimals = w.txtZ4(1)->text();
    d.priceDigits = w.txtZ4(2)->text();
    d.priceDecimals = w.txtZ4(3)->text();
    d.qtyMode = w.Combo2(0)->currentText();
    d.priceMode = w.Combo2(1)->currentText();
    d.amtMode = w.Combo2(2)->currentText();
    d.vatMode = w.Combo2(3)->currentText();
    return d;
}

std::array<QString, kFooterLines> footerLinesOf(const OptionsWindow& w)
{
    std::array<QString, kFooterLines> lines;
    for (int k = 0; k < kFooterLines; ++k)
        lines[static_cast<size_t>(k)] = w.docTxt(k)->text();
    return lines;
}

LotPage lotPageOf(const OptionsWindow& w)
{
    LotPage l;
    l.initials = w.txtLot(0)->text();
    l.use = w.cbLot(0)->currentText();
    l.datePattern = w.cbLot(1)->currentText();
    l.asSerial = w.check(10)->isChecked();
    return l;
}

SystemPage systemPageOf(const OptionsWindow& w)
{
    SystemPage s;
    s.noUpdate = w.check(0)->isChecked();
    s.barcodeAuto = w.check(8)->isChecked();
    s.callerId = w.check(9)->isChecked();
    s.rightHelp = w.check(21)->isChecked();
    s.focusNext = w.check(14)->isChecked();
    return s;
}

}  // namespace

void OptionsWindow::savePage(Page p)
{
    // Each case builds its page struct from the current controls and hands it to the page's save;
    // the notice is shown for every page except 결제.
    SaveOutcome out;
    switch (p) {
    case General:
        out = SaveGeneral(generalPageOf(*this));
        if (out.ok) {
            // Page "자리수" shows the VAT rule as it now stands.
            txtZ4(7)->setText(QStringLiteral("0"));
            showIndex(Combo2(3), out.vatMode.toInt() - 1, out.vatMode);
        }
        break;
    case Forms:
        // Check 12 lives on the 명세서 page, but its current tick is passed here, saved or not.
        out = SaveForms(formPageOf(*this), check(12)->isChecked());
        break;
    case EntryGrid:
        // Check 1 belongs to the 양식지 page; its current tick is sent along with this page.
        out = SaveEntryGrid(entryGridPageOf(*this), check(1)->isChecked());
        break;
    case Decimals:
        out = SaveDecimals(decimalsPageOf(*this));
        if (out.ok)
            Combo1(2)->setCurrentIndex(out.vatMode.toInt());
        break;
    case Footers:
        out = SaveFooters(footerLinesOf(*this));
        break;
    case Lots:
        out = SaveLots(lotPageOf(*this));
        break;
    case System:
        out = SaveSystem(systemPageOf(*this));
        break;
    case Payment:
        // Reached only if called directly, since 결제 has no button; returning skips showing the
        // default outcome's notice.
        return;
    }
    hv::MessageService::show(out.notice, this);
}

void OptionsWindow::openSmsPage(int which)
{
    // The payment link needs a non-blank SMS-ID after trimming, but the untrimmed text is what
    // goes into the URL.
    if (which == 1 && Text1(6)->text().trimmed().isEmpty()) {
        hv::MessageService::show(SmsIdMissingNotice(), this);
        return;
    }
    const QUrl url = which == 0 ? SmsSignUpUrl() : SmsPaymentUrl(Text1(6)->text());
    // An empty address gives a notice instead of opening anything.
    if (url.isEmpty()) {
        hv::MessageService::show(SmsAddressMissingNotice(), this);
        return;
    }
    if (urlOpener())
        urlOpener()(url);
}

void OptionsWindow::done(int result)
{
    // Whichever way the window closes, the saved settings reach the program.
    ReloadSettings();
    // ReloadSettings runs before the base done, so the program holds the reloaded settings by the
    // time exec returns to the caller.
    QDialog::done(result);
}

}  // namespace options
