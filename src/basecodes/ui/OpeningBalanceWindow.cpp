/*
 * Edits the carried-forward balances of the year picked in combo1_. The left grid lists that
 * year's balances with totals by class. The first tab edits one entry, and two bulk tabs list
 * customer balances for the receivables and payables accounts. A clicked row is loaded by its
 * hidden key into the five boxes and selectedKey. save packs the boxes into a BalanceEntry for
 * saveEntry, and an empty key means a new entry. A bulk amount cell is written as soon as it is
 * edited, and applyBulk rewrites a whole tab. Each bulk grid keeps the year it was loaded for in
 * bulkYear_, and pickYear locks the writing buttons for a year other than the start year.
 */
#include "basecodes/ui/OpeningBalanceWindow.h"

#include "basecodes/OpeningBalances.h"
#include "common/Formats.h"
#include "common/UserRights.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "lookup/ui/AccountPicker.h"
#include "lookup/ui/BankAccountPicker.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/StaffPicker.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/BusyCursor.h"
#include "widgets/FormInit.h"
#include "widgets/GridColumns.h"
#include "widgets/GridExport.h"
#include "widgets/GridFill.h"
#include "widgets/RecordFrame.h"
#include "widgets/StatusTimer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace basecodes {

using namespace basecodes;

namespace {

// Captions of cmd_[0] to cmd_[3], wired in that order to newEntry, save, remove and close;
// USER_RIGHT_OK is asked with the caption text.
const char* const kButtons[] = {"신규", "저장", "삭제", "닫기"};

// The amount box and the list show amounts in the amount format.
QString amountText(const QString& plain)
{
    // Every amount shown goes through formatNumber with the session's gAmtFormat.
    return hv::formatNumber(plain, hv::session().gAmtFormat);
}

}  // namespace

OpeningBalanceWindow::OpeningBalanceWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_BF"));
    setWindowTitle(QStringLiteral("이월잔액 관리"));
    auto* root = new QVBoxLayout(this);
    root->addLayout(buildYearRow());
    auto* middle = new QHBoxLayout;
    middle->addLayout(buildList());
    middle->addWidget(buildTabs(), 1);
    root->addLayout(middle, 1);
    root->addLayout(buildButtons());

    // F5 and F9 act anywhere in the window, before its boxes see them.
    hv::addWindowKey(this, Qt::Key_F5, &OpeningBalanceWindow::newEntry);
    hv::addWindowKey(this, Qt::Key_F9, &OpeningBalanceWindow::save);

    // status() restarts this timer with 5000 ms each time it sets a message.
    timer_ = hv::clearingTimer(msg_, this);

    FORM_INIT(this, 2);
    // This fills the year list and loads the current year's balances before the window is shown.
    showThisYear();
    tabs_->setCurrentIndex(0);
    // A bulk tab shows the stored balances whenever it comes to the front.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        // Tab index 1 maps to bulk page 0 (receivables) and 2 to page 1 (payables). When changes
        // are not allowed, a bulk tab keeps whatever it held.
        if (index > 0 && levelAllowsChanges())
            showBulk(index - 1);
    });
}

QHBoxLayout* OpeningBalanceWindow::buildYearRow()
{
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("이월년도"), this));
    combo1_ = new QComboBox(this);
    combo1_->setEditable(true);
    combo1_->setMinimumWidth(110);
    // activated fires only on the user's choice, so the year set in showThisYear does not run the
    // start-year check.
    connect(combo1_, &QComboBox::activated, this, [this](int) { pickYear(); });
    top->addWidget(combo1_);
    top->addStretch();
    return top;
}

QVBoxLayout* OpeningBalanceWindow::buildList()
{
    auto* left = new QVBoxLayout;
    flex_ = new hv::GridView(this);
    using A = hv::GridAlign;
    // Column 4, KEY, has width 0; it holds each row's key, which loadRow reads.
    SetGridColumns(grid(), {{"계정코드", 1100, A::Center}, {"계정명칭", 1800, A::Center}, {"인명", 1700, A::Left},
                        {"이월잔액", 1500, A::Right}, {"KEY", 0, A::Left}});
    flex_->setMinimumWidth(hv::GridView::twipsToPixels(6300 + 400));
    // Clicks on the caption row reach loadRow too, which ignores them.
    connect(flex_, &hv::GridView::cellClicked, this, [this](int row, int) { loadRow(row); });
    ExportOnF12(flex_);
    left->addWidget(flex_, 1);
    auto* totals = new QGridLayout;
    // The four totals are assets, liabilities, capital and the total of the account of the
    // selected entry, in the order reloadList and loadRow fill total_.
    const char* const totalCaptions[] = {"자산 : ", "부채 : ", "자본 : ", "선택된 계정과목 합계 : "};
    for (int i = 0; i < 4; ++i) {
        totals->addWidget(new QLabel(QString::fromUtf8(totalCaptions[i]), this), i, 0, Qt::AlignRight);
        total_[i] = new QLabel(this);
        total_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total_[i]->setMinimumWidth(140);
        totals->addWidget(total_[i], i, 1);
    }
    left->addLayout(totals);
    return left;
}

QTabWidget* OpeningBalanceWindow::buildTabs()
{
    tabs_ = new QTabWidget(this);
    tabs_->addTab(makeEntryPage(), QStringLiteral("상세정보"));
    // The bulk pages sit at tab indexes 1 and 2, which the currentChanged handler turns into pages
    // 0 and 1 by subtracting one.
    tabs_->addTab(makeBulkPage(0), QStringLiteral("외상매출금"));
    tabs_->addTab(makeBulkPage(1), QStringLiteral("외상매입금"));
    return tabs_;
}

QHBoxLayout* OpeningBalanceWindow::buildButtons()
{
    auto* bottom = new QHBoxLayout;
    msg_ = new QLabel(this);
    bottom->addWidget(msg_, 1);
    for (int i = 0; i < 4; ++i) {
        cmd_[i] = new QPushButton(QString::fromUtf8(kButtons[i]), this);
        bottom->addWidget(cmd_[i]);
    }
    connect(cmd_[0], &QPushButton::clicked, this, &OpeningBalanceWindow::newEntry);
    connect(cmd_[1], &QPushButton::clicked, this, &OpeningBalanceWindow::save);
    connect(cmd_[2], &QPushButton::clicked, this, &OpeningBalanceWindow::remove);
    connect(cmd_[3], &QPushButton::clicked, this, [this] {
        // Closing needs the user right as well; without it the window stays open.
        if (USER_RIGHT_OK(QStringLiteral("기초관리"), QStringLiteral("이월잔액"), cmd_[3]->text()))
            close();
    });
    return bottom;
}

void OpeningBalanceWindow::showThisYear()
{
    const int year = hv::clock::today().year();
    combo1_->clear();
    // For the current year Y, the items run from Y-5 to Y+1, so index 5 is Y.
    for (int y = year - 5; y <= year + 1; ++y)
        combo1_->addItem(QString::number(y) + QStringLiteral(" 년"));
    combo1_->setCurrentIndex(5);
    combo1_->setEditText(QString::number(year) + QStringLiteral(" 년"));
    // reloadList reads the combo's text, so the year must be set before it.
    reloadList();
}

QWidget* OpeningBalanceWindow::makeEntryPage()
{
    auto* page = new QWidget(this);
    auto* form = new QGridLayout(page);
    const struct {
        const char* caption;
        int maxLength;
    } boxes[] = {{"계정과목", 8}, {"인    명", 10}, {"연결관리", 8}, {"적    요", 38}, {"이월잔액", 15}};
    for (int i = 0; i < 5; ++i) {
        caption_[i] = new QLabel(QString::fromUtf8(boxes[i].caption), page);
        caption_[i]->setMinimumWidth(70);
        box_[i] = new QLineEdit(page);
        box_[i]->setMaxLength(boxes[i].maxLength);
        box_[i]->installEventFilter(this);
        form->addWidget(caption_[i], i, 0);
        // Only the account, person and linked boxes get a "..." button and a name panel; each
        // button calls lookUp with its row.
        if (i < 3) {
            box_[i]->setFixedWidth(110);
            pick_[i] = new QPushButton(QStringLiteral("..."), page);
            pick_[i]->setFixedWidth(28);
            connect(pick_[i], &QPushButton::clicked, this, [this, i] { lookUp(i); });
            name_[i] = new QLabel(page);
            name_[i]->setFrameShape(QFrame::Panel);
            name_[i]->setFrameShadow(QFrame::Sunken);
            name_[i]->setMinimumWidth(200);
            form->addWidget(box_[i], i, 1);
            form->addWidget(pick_[i], i, 2);
            form->addWidget(name_[i], i, 3);
        } else {
            form->addWidget(box_[i], i, 1, 1, 3);
        }
    }
    box_[0]->setAlignment(Qt::AlignCenter);
    box_[0]->setReadOnly(true);
    // The account and person boxes are filled only by the look-ups or by loadRow, never typed.
    box_[1]->setReadOnly(true);
    box_[4]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // textChanged fires on every change, including clears and look-ups; accountChanged acts only
    // on a full code.
    connect(box_[0], &QLineEdit::textChanged, this, &OpeningBalanceWindow::accountChanged);
    form->setColumnStretch(3, 1);
    // The stretch on the empty row 5 keeps the five rows at the top.
    form->setRowStretch(5, 1);
    return page;
}

QWidget* OpeningBalanceWindow::makeBulkPage(int tab)
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tab == 0 ? QStringLiteral("거래처별 [채권잔액]을 쉽게 일괄적으로 등록할 수 있습니다.   ")
                                       : QStringLiteral("거래처별 [채무잔액]을 쉽게 일괄적으로 등록할 수 있습니다.   "),
                              page),
                   1);
    // Command3(1) / (2) refresh, (0) / (3) apply.
    const int refresh = tab == 0 ? 1 : 2, apply = tab == 0 ? 0 : 3;
    bulkCmd_[refresh] = new QPushButton(QStringLiteral("새로고침"), page);
    // Only the apply buttons, bulkCmd_[0] and [3], are disabled by setLocked; refresh stays
    // usable.
    bulkCmd_[apply] = new QPushButton(QStringLiteral("적용"), page);
    bar->addWidget(bulkCmd_[refresh]);
    bar->addWidget(bulkCmd_[apply]);
    connect(bulkCmd_[refresh], &QPushButton::clicked, this, [this, tab] { refreshBulk(tab); });
    connect(bulkCmd_[apply], &QPushButton::clicked, this, [this, tab] { applyBulk(tab); });
    v->addLayout(bar);
    bulk_[tab] = new hv::GridView(page);
    using A = hv::GridAlign;
    SetGridColumns(*bulk_[tab]->grid(),
               {{"인명코드", 1200, A::Center}, {"거래처", 3200, A::Left}, {"잔액", 1600, A::Right}, {"KEY", 0, A::Left}});
    // Only the balance column can be edited.
    bulk_[tab]->setColEditable(2, true);
    bulk_[tab]->setToolTip(QStringLiteral("해당거래처에 잔액입력시 자동으로 적용됩니다."));
    connect(bulk_[tab], &hv::GridView::cellEdited, this, [this, tab](int row, int col) { bulkEdited(tab, row, col); });
    v->addWidget(bulk_[tab], 1);
    return page;
}

hv::Grid& OpeningBalanceWindow::grid() const
{
    return *flex_->grid();
}

hv::Grid& OpeningBalanceWindow::bulkGrid(int tab) const
{
    return *bulk_[tab]->grid();
}

QString OpeningBalanceWindow::bulkAccount(int tab) const
{
    return tab == 0 ? kReceivables : kPayables;
}

void OpeningBalanceWindow::status(const QString& text)
{
    msg_->setText(text);
    timer_->start(5000);
}

bool OpeningBalanceWindow::levelOk()
{
    if (levelAllowsChanges())
        return true;
    // levelAllowsChanges alone stays silent; this check also shows levelNotice when it refuses.
    hv::MessageService::show(levelNotice(), this);
    return false;
}

void OpeningBalanceWindow::reloadList()
{
    msg_->clear();
    clearEntry();
    hv::Grid& g = grid();
    // Row 0 is the caption row and data starts at row 1, so FoundText gets the number of data
    // rows.
    GET_GRID(balanceListQuery(combo1_->currentText()), g, false, true);
    g.setColFormat(3, QStringLiteral("#,###"));
    status(FoundText(g.rows() - 1));
    std::vector<ListedBalance> rows;
    // Account code and amount of each row feed classTotals.
    for (int r = 1; r < g.rows(); ++r)
        rows.push_back({g.text(r, 0), g.text(r, 3)});
    const ClassTotals t = classTotals(rows);
    total_[0]->setText(amountText(t.assets));
    total_[1]->setText(amountText(t.liabilities));
    total_[2]->setText(amountText(t.capital));
    // The selected account total resets to zero because clearEntry above dropped the selection.
    total_[3]->setText(amountText(QStringLiteral("0")));
}

void OpeningBalanceWindow::clearEntry()
{
    // With the key dropped, the next save adds an entry instead of changing one.
    selectedKey.clear();
    box_[0]->setEnabled(true);
    for (int i = 4; i >= 0; --i)
        box_[i]->clear();
    for (QLabel* n : name_)
        n->clear();
    box_[0]->setFocus();
}

void OpeningBalanceWindow::setLocked(bool locked)
{
    // Locking disables new, save, delete and both bulk apply buttons; close and refresh stay
    // active.
    for (QPushButton* b : {cmd_[0], cmd_[1], cmd_[2], bulkCmd_[0], bulkCmd_[3]})
        b->setEnabled(!locked);
}

void OpeningBalanceWindow::pickYear()
{
    reloadList();
    selectedKey.clear();
    setLocked(false);
    // The buttons show the lock; the writers test it again on whatever year they write.
    bool ok = false;
    // The lock applies only when a start year is known and differs from the year picked.
    const QString start = startYear(Book::Balances, &ok);
    if (ok && !start.isEmpty() && start != yearOf(combo1_->currentText())) {
        hv::MessageService::show(startYearNotice(start), this);
        setLocked(true);
    }
}

void OpeningBalanceWindow::setCaption(int box, const QString& caption)
{
    // Nothing is done when the caption is unchanged and the name panel's visibility already
    // matches it. An empty caption hides the whole row: caption, box, button and name panel.
    if (caption_[box]->text() == caption && !name_[box]->isHidden() == !caption.isEmpty())
        return;
    caption_[box]->setText(caption);
    const bool shown = !caption.isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{caption_[box], box_[box], pick_[box], name_[box]})
        w->setVisible(shown);
}

void OpeningBalanceWindow::accountChanged()
{
    const QString account = box_[0]->text();
    // Only a full eight-character code is looked up, so a cleared or partial box does nothing.
    if (account.size() != 8)
        return;
    const AccountKind kind = accountKind(account);
    if (!kind.found) {
        hv::MessageService::show(accountMissingNotice(), this);
        return;
    }
    // An account that needs no person or link gives an empty caption, which hides that row.
    setCaption(1, kind.personCaption);
    setCaption(2, kind.linkedCaption);
}

void OpeningBalanceWindow::lookUp(int box)
{
    if (box == 0) {
        lookup::AccountPicker help(this);
        help.showModal();
        name_[0]->setText(help.FNNAME);
        // Setting the code triggers accountChanged, which relabels rows 1 and 2 for the picked
        // account.
        box_[0]->setText(help.fnCode);
    } else if (box == 1) {
        // The person row's caption decides which picker opens: the staff picker for that one
        // caption, the customer picker for any other.
        if (caption_[1]->text() == QLatin1String("임 직 원")) {
            lookup::StaffPicker help(this);
            help.showModal();
            box_[1]->setText(help.KeyCode);
            name_[1]->setText(help.KEYNAME);
        } else {
            lookup::CustomerPicker help(this);
            help.showModal();
            box_[1]->setText(help.CTCODE);
            name_[1]->setText(help.CTNAME);
        }
    } else if (caption_[2]->text() == QLatin1String("계좌관리")) {
        lookup::BankAccountPicker help(this);
        help.HCTCODE = hv::session().gComCode;
        // For that one account code the picker is also given GUBUN.
        if (box_[0]->text() == QLatin1String("21105001"))
            help.GUBUN = QStringLiteral("카드");
        help.showModal();
        name_[2]->setText(help.KEYNAME);
        box_[2]->setText(help.KeyCode);
    }
}

void OpeningBalanceWindow::loadRow(int row)
{
    hv::Grid& g = grid();
    // The caption row and rows out of range are ignored.
    if (row < 1 || row >= g.rows())
        return;
    const QString key = g.text(row, 4);
    const std::optional<basecodes::StoredEntry> stored = basecodes::loadEntry(key);
    // The entry is cleared before the check, so a row that cannot be read leaves empty boxes and
    // no selection.
    clearEntry();
    if (!stored) {
        hv::MessageService::show(QStringLiteral("선택된 자료를을 찾을수 없습니다.") + QString(15, QLatin1Char(' ')),
                                 QStringLiteral("선택오류"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
        return;
    }
    box_[0]->setText(stored->account);
    name_[0]->setText(stored->accountName);
    box_[1]->setText(stored->customerCode);
    name_[1]->setText(stored->customerName);
    box_[2]->setText(stored->ma);
    box_[3]->setText(stored->sa);
    box_[4]->setText(stored->amount);
    // Once the key is set, save changes this entry instead of adding one.
    selectedKey = stored->key;
    std::vector<ListedBalance> rows;
    for (int r = 1; r < g.rows(); ++r)
        rows.push_back({g.text(r, 0), g.text(r, 3)});
    // The fourth total sums the listed amounts of the loaded account.
    total_[3]->setText(amountText(accountTotal(rows, box_[0]->text())));
}

void OpeningBalanceWindow::newEntry()
{
    if (!USER_RIGHT_OK(QStringLiteral("기초관리"), QStringLiteral("이월잔액"), cmd_[0]->text()) || !levelOk())
        return;
    // reloadList also clears the entry and the status line.
    reloadList();
    selectedKey.clear();
    box_[0]->setFocus();
}

void OpeningBalanceWindow::save()
{
    // save checks only the right; saveEntry does the remaining checks and returns a refusal with a
    // box to focus.
    if (!USER_RIGHT_OK(QStringLiteral("기초관리"), QStringLiteral("이월잔액"), cmd_[1]->text()))
        return;
    BalanceEntry e;
    e.yearText = combo1_->currentText();
    e.account = box_[0]->text();
    e.accountName = name_[0]->text();
    e.personShown = !box_[1]->isHidden();
    e.personCaption = caption_[1]->text();
    e.personCode = box_[1]->text();
    e.personName = name_[1]->text();
    e.linkedShown = !box_[2]->isHidden();
    e.linkedCaption = caption_[2]->text();
    e.linkedCode = box_[2]->text();
    e.memo = box_[3]->text();
    e.amount = box_[4]->text();
    const EntrySave s = saveEntry(e, selectedKey);
    switch (s.result.outcome) {
    case WriteResult::Outcome::Refused: {
        hv::MessageService::show(s.result.notice, this);
        // s.focus indexes this table: 0 none, 1 year, 2 account, 3 person, 4 linked, 5 amount.
        QWidget* focus[] = {nullptr, combo1_, box_[0], box_[1], box_[2], box_[4]};
        if (QWidget* w = focus[static_cast<int>(s.focus)])
            w->setFocus();
        return;
    }
    case WriteResult::Outcome::Duplicate:
        hv::MessageService::show(duplicateNotice(), this);
        break;
    case WriteResult::Outcome::Failed:
        status(failedText() + QStringLiteral("\n MSG: ") + s.result.description);
        break;
    case WriteResult::Outcome::Written:
        status(savedText());
        // newEntry repeats the right and level checks, so the list reloads only when both pass.
        newEntry();
        break;
    case WriteResult::Outcome::Nothing:
        break;
    }
    // Every outcome except a refusal restarts the 5000 ms clearing.
    timer_->start(5000);
}

void OpeningBalanceWindow::remove()
{
    if (!USER_RIGHT_OK(QStringLiteral("기초관리"), QStringLiteral("이월잔액"), cmd_[2]->text()) || !levelOk())
        return;
    if (selectedKey.isEmpty()) {
        hv::MessageService::show(QStringLiteral("삭제할 계정명칭을 선택하세요") + QString(9, QLatin1Char(' ')),
                                 QStringLiteral("선택오류"), hv::MsgIcon::Information, hv::MsgButtons::Ok, this);
        return;
    }
    // The lock is checked for the year of the selected entry.
    if (const auto lock = yearLock(Book::Balances, selectedKey)) {
        hv::MessageService::show(*lock, this);
        return;
    }
    if (hv::MessageService::show(QStringLiteral("[") + name_[0]->text() + QStringLiteral("] 을 삭제하시겠습니까?    "),
                                 QStringLiteral("삭제확인"), hv::MsgIcon::Question, hv::MsgButtons::YesNo,
                                 this) != hv::MsgAnswer::Yes)
        return;
    const QString key = selectedKey;
    // The selection is dropped before the delete, whatever its outcome.
    selectedKey.clear();
    const WriteResult r = deleteEntry(key);
    if (r.outcome == WriteResult::Outcome::Refused) {
        hv::MessageService::show(r.notice, this);
    } else if (!r.written()) {
        status(failedText() + QStringLiteral("\n MSG: ") + r.description);
    } else {
        status(savedText());
        clearEntry();
        newEntry();
    }
    timer_->start(5000);
}

void OpeningBalanceWindow::refreshBulk(int tab)
{
    if (!levelOk())
        return;
    showBulk(tab);
}

void OpeningBalanceWindow::showBulk(int tab)
{
    // The other bulk grid is emptied and its year forgotten, so its apply finds no rows until it
    // is shown again.
    loadBulk(tab, yearOf(combo1_->currentText()));
    bulkGrid(1 - tab).clearData();
    bulkYear_[1 - tab].clear();
}

void OpeningBalanceWindow::loadBulk(int tab, const QString& year)
{
    BusyCursor busy;
    hv::Grid& g = bulkGrid(tab);
    // Writes from this grid use bulkYear_, the year it was loaded for, even if the combo has
    // changed since.
    bulkYear_[tab] = year;
    GET_GRID(bulkListQuery(bulkAccount(tab), bulkYear_[tab]), g, false, true);
    g.setColFormat(2, hv::session().gAmtFormat);
    for (int r = 1; r < g.rows(); ++r)
        g.setRowData(r, amountShown(g.text(r, 2)));
}

void OpeningBalanceWindow::bulkEdited(int tab, int row, int col)
{
    hv::Grid& g = bulkGrid(tab);
    if (col != 2 || row < 1 || row >= g.rows())
        return;
    const QString before = g.rowData(row).toString();
    const QString now = g.text(row, 2);
    // Both sides pass through amountShown, so an edit that gives the same shown amount writes
    // nothing.
    if (amountShown(now) == amountShown(before))
        return;
    const WriteResult r =
        bulkCellWrite(bulkAccount(tab), bulkYear_[tab], g.text(row, 0), g.text(row, 1), g.text(row, 3), now);
    switch (r.outcome) {
    case WriteResult::Outcome::Written:
        // The row takes the key of the written entry, and its stored amount becomes the new value
        // for the next comparison.
        g.setText(row, 3, r.key);
        g.setRowData(row, amountShown(now));
        status(savedText());
        return;
    case WriteResult::Outcome::Nothing:
        return;
    case WriteResult::Outcome::Refused:
    case WriteResult::Outcome::Duplicate:
    case WriteResult::Outcome::Failed:
        sayNotWritten(r);
        break;
    }
    // Nothing was written: the cell shows what the table holds.
    g.setText(row, 2, before == QLatin1String("0") ? QString() : before);
}

void OpeningBalanceWindow::sayNotWritten(const WriteResult& r)
{
    // A written or empty outcome says nothing here.
    if (r.outcome == WriteResult::Outcome::Refused)
        hv::MessageService::show(r.notice, this);
    else if (r.outcome == WriteResult::Outcome::Duplicate)
        hv::MessageService::show(duplicateNotice(), this);
    else if (r.outcome == WriteResult::Outcome::Failed)
        status(failedText() + QStringLiteral("\n MSG: ") + r.description);
}

void OpeningBalanceWindow::applyBulk(int tab)
{
    if (!levelOk())
        return;
    hv::Grid& g = bulkGrid(tab);
    // A grid with only its caption row has nothing to apply.
    if (g.rows() <= 1)
        return;
    const QString year = bulkYear_[tab];
    // The lock is checked for the year the grid was loaded for, not the combo's current year.
    if (const auto lock = yearLock(Book::Balances, year)) {
        hv::MessageService::show(*lock, this);
        return;
    }
    const QString question = year + QStringLiteral(" 년") +
                             (tab == 0 ? QStringLiteral(" 의 외상매출금 자료를 아래의 자료로갱신합니다.        ")
                                       : QStringLiteral(" 의 외상매입금 자료를 아래의 자료로갱신합니다.        ")) +
                             QStringLiteral("\n\n본작업은 백업후 처리바랍니다.(권장)");
    if (hv::MessageService::show(question, QStringLiteral("확인"), hv::MsgIcon::Information, hv::MsgButtons::YesNo,
                                 this) != hv::MsgAnswer::Yes)
        return;
    std::vector<BulkLine> lines;
    // Every data row goes in, with code, name and amount text as shown.
    for (int r = 1; r < g.rows(); ++r)
        lines.push_back({g.text(r, 0), g.text(r, 1), g.text(r, 2)});
    const WriteResult res = bulkApply(bulkAccount(tab), year, lines);
    switch (res.outcome) {
    case WriteResult::Outcome::Refused:
        sayNotWritten(res);
        // A refusal returns before the clearing timer restarts.
        return;
    case WriteResult::Outcome::Duplicate:
    case WriteResult::Outcome::Failed:
        sayNotWritten(res);
        break;
    case WriteResult::Outcome::Written: {
        status(savedText());
        // newEntry also reloads the main list when the user right and level allow it.
        newEntry();
        // The rows were written anew: the grid takes their keys.
        loadBulk(tab, year);
        break;
    }
    case WriteResult::Outcome::Nothing:
        break;
    }
    timer_->start(5000);
}

bool OpeningBalanceWindow::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 5; ++i) {
        if (watched != box_[i])
            continue;
        if (event->type() == QEvent::FocusIn) {
            // This widget has no focus style sheet, so each box is coloured on FocusIn and reset
            // on FocusOut.
            box_[i]->setStyleSheet(QStringLiteral("background-color: #FFC080;"));
            QTimer::singleShot(0, box_[i], [b = box_[i]] { b->selectAll(); });
        } else if (event->type() == QEvent::FocusOut) {
            box_[i]->setStyleSheet(QString());
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // F1 opens the look-up of the first three boxes, read-only ones included.
            if (key == Qt::Key_F1 && i < 3) {
                lookUp(i);
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter moves along the tab order; every other key goes on to the box.
                focusNextChild();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace basecodes
