/*
 * Loads and prints a customer's ledger card: head data, the stored card position in CTCARD, the
 * period's rows with a running balance, and the marks of printed lines. SHOW_CARD_ROWS reads the
 * opening balance and rows and hands them to BuildCardRows. CardRunOf turns the grid, head and
 * position into a print run. After printing, SaveCardPrint marks the placed lines and moves the
 * stored position, and MarkPrintedRows ticks the same rows on screen. RESET_CARD clears every mark
 * and the position, so CardStartLine then returns 1.
 */
#include "vouchers/LedgerCard.h"
#include "lookup/LookupQueries.h"

#include "common/Balances.h"
#include "common/RunningLedger.h"
#include "common/DbRead.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "platform/Decimal.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"

namespace vouchers {

namespace {

// The amount columns show "0" as blank; any other text passes through unchanged.
QString zeroAsEmpty(const QString& v)
{
    return v == QLatin1String("0") ? QString() : v;
}

}  // namespace

const std::vector<VoucherListColumn>& CardColumns()
{
    constexpr hv::GridAlign kCenter = hv::GridAlign::Center;
    constexpr hv::GridAlign kLeft = hv::GridAlign::Left;
    constexpr hv::GridAlign kRight = hv::GridAlign::Right;
    // Twelve columns; the last four have width 0 and carry the keys and the print mark.
    static const std::vector<VoucherListColumn> columns{
        {"선택", 510, kCenter},     {"일자", 1200, kCenter},   {"품명/계정", 3045, kLeft}, {"수량", 795, kRight},
        {"단가", 1005, kRight},     {"합계금액", 1305, kRight}, {"결제금액", 1305, kRight}, {"잔액", 1305, kRight},
        {"CT_CODE", 0, kLeft},      {"PE_ID", 0, kLeft},       {"PS_NO", 0, kLeft},        {"Y/N", 0, kLeft},
    };
    return columns;
}

QString CardTicked() { return QStringLiteral("1"); }
QString CardUnticked() { return QStringLiteral("0"); }

// Left joins to BAS and ST keep a customer whose zone or staff is missing, with those fields
// blank; a failed read or no row leaves found false.
CardCustomer LOAD_CARD_CUSTOMER(const QString& code, bool* ok)
{
    CardCustomer c;
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT CT_NAME, CT_CEO, CT_PHONE, CT_FAX, CT_ZIP, CT_ADDR1, CT_ADDR2, CT_NO, BAS.BS_NAME1, "
                           "ST.ST_NAME FROM CT LEFT JOIN BAS ON CT.CT_ZONE = BAS.BAS_CODE "
                           "LEFT JOIN ST ON CT.CT_FMAN = ST.ST_CODE WHERE CT.CT_CODE = ?"),
            {code}));
    hv::setFlag(ok, r.ok);
    if (!r.ok || r.rows < 1)
        return c;
    c.found = true;
    c.code = code;
    c.name = r.at(1, 0);
    c.ceo = r.at(1, 1);
    c.phone = r.at(1, 2);
    c.fax = r.at(1, 3);
    c.zip = r.at(1, 4);
    c.address = lookup::LookupQueries::joinAddress(r.at(1, 5), r.at(1, 6));
    c.regNo = r.at(1, 7);
    c.zone = r.at(1, 8);
    c.staff = r.at(1, 9);
    return c;
}

int CardStartLine(const QString& code, bool* ok)
{
    const hv::ReadRows r =
        hv::readRows(Sql(QStringLiteral("SELECT CARD_LASTLINE FROM CTCARD WHERE CARD_CTCODE = ?"), {code}));
    hv::setFlag(ok, r.ok);
    if (!r.ok || r.rows < 1)
        return 1;
    // Example: a stored CARD_LASTLINE of 17 gives 18, the next line to print; no record or a
    // failed read gives 1.
    return static_cast<int>(hv::numberValue(r.at(1, 0))) + 1;
}

QStringList CardPosition(const QString& code, bool* ok)
{
    const hv::ReadRows r = hv::readRows(Sql(
        QStringLiteral("SELECT CARD_CTCODE, CARD_LASTLINE, CARD_PAGE, CARD_PDATE FROM CTCARD WHERE CARD_CTCODE = ?"),
        {code}));
    hv::setFlag(ok, r.ok);
    // Always four entries: code, last line, cards filled and last print date, blank without a
    // record; a blank code is filled from the argument.
    QStringList pos{QString(), QString(), QString(), QString()};
    if (r.ok && r.rows >= 1) {
        for (int i = 0; i < 4; ++i)
            pos[i] = r.at(1, i);
    }
    if (pos[0].trimmed().isEmpty())
        pos[0] = code;
    return pos;
}

QStringList CardHead(const CardCustomer& c)
{
    // Example: phone "111-2222" and fax "111-3333" give "111-2222 F/111-3333"; a blank fax leaves
    // the phone alone.
    const QString phone =
        c.fax.trimmed().isEmpty() ? c.phone : c.phone + QStringLiteral(" F/") + c.fax;
    return {c.name, c.zone, c.regNo, c.ceo, c.address, phone, c.staff};
}

QString CardOpeningDate(const QDate& from)
{
    // The opening balance is read as of the day before the period's first day.
    return from.addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
}

// One union query: kind 13 vouchers in a state above '0' give each line's amount plus tax as the
// total; account entries on the two listed codes, or of AC_GU '15', give the settled column,
// positive for a debit outside those codes or a non-debit on one of them, negative otherwise.
Sql CardRowsQuery(const QString& code, const QDate& from, const QDate& to)
{
    const QString first = from.toString(QStringLiteral("yyyy-MM-dd"));
    // '~' sorts after digits, spaces and letters, so a date and time on the last day still falls
    // below this exclusive bound.
    const QString last = to.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('~');
    // A receipt lowers the receivable, a debit to the receivable accounts raises it. A voucher's
    // lines carry its date (the voucher window gives each line the voucher's date), so the
    // vouchers are narrowed to the period by their own date as well: the customer's date-ordered
    // index then reads the period's vouchers, not every voucher of the customer's years.
    const QString text = QStringLiteral(
        "SELECT CASE WHEN PS.PS_CARDCK = 'Y' THEN 1 ELSE 0 END, SUBSTR(PS.PS_DATE, 1, 10), PS.PR_NAME, "
        "PS.PS_SQTY, PS.PS_UP, PS.PS_AMT + PS.PS_TAX, 0, 0, PE.PE_CTCODE, PE.PE_ID, PS.PS_NO, PE.PE_DC, "
        "PS.PS_DATE AS SORTDATE "
        "FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID "
        "WHERE PE.PE_GU = '13' AND PE.PE_CK > '0' AND PE.PE_CTCODE = ? AND PE.PE_PDATE >= ? AND PE.PE_PDATE < ? "
        "AND PS.PS_DATE >= ? AND PS.PS_DATE < ? "
        "UNION ALL "
        "SELECT CASE WHEN AC.AC_CARDCK = 'Y' THEN 1 ELSE 0 END, SUBSTR(AC.AC_PDATE, 1, 10), "
        "COALESCE(FN.FN_NAME, '') || '(' || COALESCE(AC.AC_REM1, '') || ')', 0, 0, 0, "
        "CASE WHEN (AC.AC_DC = 'D' AND COALESCE(AC.AC_FNCD1, '') NOT IN ('111050', '211060')) "
        "OR (COALESCE(AC.AC_DC, '') <> 'D' AND AC.AC_FNCD1 IN ('111050', '211060')) "
        "THEN AC.AC_AMT ELSE -AC.AC_AMT END, "
        "0, AC.AC_CTCODE, AC.AC_ID, AC.AC_NO, 0, AC.AC_PDATE AS SORTDATE "
        "FROM AC LEFT JOIN FN ON COALESCE(AC.AC_FNCD1, '') || COALESCE(AC.AC_FNCD2, '') = FN.FN_KEY "
        "WHERE (AC.AC_FNCD1 IN ('111050', '211060') OR AC.AC_GU = '15') AND AC.AC_CTCODE = ? "
        "AND AC.AC_PDATE >= ? AND AC.AC_PDATE < ? "
        "ORDER BY 13, 10, 11");
    // Placeholders run code and the period twice for the voucher half, then code and the period
    // for the entry half; ORDER BY 13, 10, 11 sorts by the row's own date, id and line number.
    return Sql(text, {code, first, last, first, last, code, first, last});
}

// Every view starts with the carried-forward row; each record then gets a row whose balance the
// RunningLedger posts from its total and settled amounts, with discount rows inserted wherever the
// ledger returns one.
CardView BuildCardRows(const QString& openingBalance, const std::vector<std::vector<QString>>& records,
                       int startLine)
{
    using namespace CardCol;
    CardView view;
    std::vector<QString> carried(Count);
    // Example: startLine 18 means the card already has printed lines, so the row is ticked;
    // startLine 1 leaves it unticked.
    carried[TICK] = startLine > 1 ? CardTicked() : CardUnticked();
    carried[DATE] = QStringLiteral("[이월]");
    carried[BALANCE] = openingBalance.isEmpty() ? QStringLiteral("0") : openingBalance;
    view.rows.push_back(carried);

    RunningLedger ledger(hv::Decimal::fromText(carried[BALANCE]));
    // A discount row copies the tick, date, keys and mark of the row above, so it stays beside its
    // voucher; it shows the discount negated as its total and posts it as a settled amount.
    auto discountRow = [&](const RunningLedger::DueDiscount& due) {
        const std::vector<QString>& above = view.rows.back();
        std::vector<QString> row(Count);
        row[TICK] = above[TICK];
        row[DATE] = above[DATE];
        row[NAME] = RunningLedger::discountLabel(due.id);
        row[TOTAL] = (-due.discount).format(hv::session().gAmtFormat);
        row[BALANCE] = ledger.post(hv::Decimal(), due.discount).toText();
        row[CT_CODE] = above[CT_CODE];
        row[PE_ID] = above[PE_ID];
        row[PS_NO] = above[PS_NO];
        row[YN] = above[YN];
        view.rows.push_back(std::move(row));
    };

    for (const std::vector<QString>& rec : records) {
        // The record's YN slot holds the query's discount column (PE_DC, or 0 for an entry), which
        // ledger.next reads with the row id; a due discount goes in before this record's row.
        if (const auto due = ledger.next(rec.at(PE_ID), hv::Decimal::fromText(rec.at(YN))))
            discountRow(*due);
        std::vector<QString> row(Count);
        const bool printed = rec.at(TICK) == QLatin1String("1");
        row[TICK] = printed ? CardTicked() : CardUnticked();
        // Columns from DATE to PS_NO come straight from the record; the amount columns then lose
        // their zeros, and the ledger replaces the balance.
        for (int c = DATE; c <= PS_NO; ++c)
            row[static_cast<size_t>(c)] = rec.at(static_cast<size_t>(c));
        for (int c = QTY; c <= BALANCE; ++c)
            row[static_cast<size_t>(c)] = zeroAsEmpty(row[static_cast<size_t>(c)]);
        row[BALANCE] = ledger.post(hv::Decimal::fromText(rec.at(TOTAL)), hv::Decimal::fromText(rec.at(SETTLED))).toText();
        row[YN] = printed ? QStringLiteral("Y") : QStringLiteral(" ");
        view.rows.push_back(std::move(row));
    }
    // After the last record the ledger can still return one more discount.
    if (const auto due = ledger.finish())
        discountRow(*due);
    view.ok = true;
    view.balance = ledger.balance().format(hv::session().gAmtFormat);
    return view;
}

CardView SHOW_CARD_ROWS(const QString& code, const QDate& from, const QDate& to, int startLine)
{
    const QString opening = CT_BALANCE_AT(CardOpeningDate(from), code, QStringLiteral("13"));
    const hv::ReadRows r = hv::readRows(CardRowsQuery(code, from, to));
    std::vector<std::vector<QString>> records;
    if (r.ok) {
        records.reserve(static_cast<size_t>(r.rows));
        // Only the first Count columns are taken, which leaves out the query's sort date.
        for (int i = 1; i <= r.rows; ++i) {
            std::vector<QString> rec(CardCol::Count);
            for (int c = 0; c < CardCol::Count; ++c)
                rec[static_cast<size_t>(c)] = r.at(i, c);
            records.push_back(std::move(rec));
        }
    }
    CardView view = BuildCardRows(opening, records, startLine);
    if (!r.ok) {
        // The carried-forward row alone; the balance label stays as it was.
        view.ok = false;
        view.balance.clear();
    }
    return view;
}

hv::Notice CardResetQuestion(const QString& code, const QString& name)
{
    return {QStringLiteral("인쇄된 거래내역을 초기화 하시겠습니까?") + QStringLiteral("\r\r") +
                QStringLiteral("거래처 : ") + code + QLatin1Char(' ') + name,
            QStringLiteral("데이타초기화"), hv::MsgIcon::Question};
}

// One transaction clears the customer's voucher-line marks, found through PE, together with the
// entry marks and the stored position.
CardResetOutcome RESET_CARD(const QString& code)
{
    CardResetOutcome out;
    const QString title = QStringLiteral("데이타초기화");
    if (!hv::session().gDBPro || !hv::session().gDBPro->isOpen()) {
        out.notice = {QStringLiteral("작업이 실패하였습니다."), title, hv::MsgIcon::Critical};
        return out;
    }
    Transaction tx(*hv::session().gDBPro);
    tx.exec(Sql(QStringLiteral("UPDATE PS SET PS_CARDCK = ' ' WHERE PS_CARDCK = 'Y' AND PE_ID IN "
                               "(SELECT PE_ID FROM PE WHERE PE_CTCODE = ?)"),
                {code}));
    tx.exec(Sql(QStringLiteral("UPDATE AC SET AC_CARDCK = ' ' WHERE AC_CTCODE = ? AND AC_CARDCK = 'Y'"), {code}));
    tx.exec(Sql(QStringLiteral("DELETE FROM CTCARD WHERE CARD_CTCODE = ?"), {code}));
    if (tx.ok() && tx.commit()) {
        out.ok = true;
        out.notice = {QStringLiteral("작업이 완료되었습니다."), title, hv::MsgIcon::Information};
        return out;
    }
    out.notice = {QStringLiteral("작업이 실패하였습니다.") + QLatin1Char('\r') + QStringLiteral(" MSG: ") +
                      tx.errorText(),
                  title, hv::MsgIcon::Critical};
    return out;
}

int CardWholeNumber(const QString& text)
{
    return hv::wholeValue(text.trimmed());
}

QString CardCopiesToStore(const QString& text)
{
    // Example: "3" is kept as typed, untrimmed; "0" or "-2" become "1".
    return hv::numberValue(text.trimmed()) > 0 ? text : QStringLiteral("1");
}

printing::CardRun CardRunOf(const hv::Grid& grid, const QStringList& head, const QStringList& position, int left,
                            int top, int startLine, int copies)
{
    using namespace CardCol;
    printing::CardRun run;
    run.head = head;
    run.left = left;
    run.top = top;
    run.startLine = startLine;
    run.copies = copies;
    const auto number = [&](int i) {
        return i < position.size() ? CardWholeNumber(position.at(i)) : 0;
    };
    run.storedLastLine = number(1);
    run.cardsFilled = number(2);
    run.qtyFormat = hv::session().gQtyFormat;
    run.priceFormat = hv::session().gPriceFormat;
    run.amtFormat = hv::session().gAmtFormat;
    // Grid row 0 is skipped; grid row 1, the carried-forward row, becomes run row 0, so plan rows
    // sit one below grid rows.
    for (int r = 1; r < grid.rows(); ++r) {
        const auto at = [&](int c) { return grid.text(r, c); };
        run.rows.push_back({at(TICK), at(DATE), at(NAME), at(QTY), at(UP), at(TOTAL), at(SETTLED), at(BALANCE),
                            at(PE_ID), at(PS_NO)});
    }
    return run;
}

CardPrintSave SaveCardPrint(const QString& code, const printing::CardRun& run, const printing::CardPlan& plan)
{
    CardPrintSave out;
    if (!hv::session().gDBPro || !hv::session().gDBPro->isOpen()) {
        out.error = QStringLiteral("데이터베이스가 열려 있지 않습니다.");
        return out;
    }
    Transaction tx(*hv::session().gDBPro);
    for (const auto& [line, row] : plan.placed) {
        // The brought-forward row stands for no stored line.
        if (row == 0)
            continue;
        const printing::CardLine& l = run.rows[static_cast<size_t>(row)];
        const QString lineNo = hv::Decimal::fromText(l.lineNo).toText();
        // Voucher lines mark PS by voucher id and line; other lines mark AC by entry id and
        // number.
        if (l.isVoucherLine())
            tx.exec(Sql(QStringLiteral("UPDATE PS SET PS_CARDCK = 'Y' WHERE PE_ID = ? AND PS_NO = ?"), {l.id, lineNo}));
        else
            tx.exec(Sql(QStringLiteral("UPDATE AC SET AC_CARDCK = 'Y' WHERE AC_ID = ? AND AC_NO = ?"), {l.id, lineNo}));
    }
    // The position is replaced only when the plan moved it; deleting first lets the insert work
    // whether or not a row existed.
    if (plan.moved) {
        tx.exec(Sql(QStringLiteral("DELETE FROM CTCARD WHERE CARD_CTCODE = ?"), {code}));
        tx.exec(Sql(QStringLiteral("INSERT INTO CTCARD (CARD_CTCODE, CARD_LASTLINE, CARD_PAGE, CARD_PDATE) "
                                   "VALUES (?, ?, ?, ?)"),
                    {code, plan.lastLine, plan.cardsFilled, hv::clock::today().toString(QStringLiteral("yyyy-MM-dd"))}));
    }
    out.ok = tx.ok() && tx.commit();
    if (!out.ok)
        out.error = tx.errorText();
    return out;
}

void MarkPrintedRows(hv::Grid& grid, const printing::CardPlan& plan)
{
    for (const auto& placed : plan.placed) {
        const int row = placed.second + 1;  // the plan counts from the brought-forward row
        if (row >= grid.rows())
            continue;
        grid.setText(row, CardCol::TICK, CardTicked());
        grid.setText(row, CardCol::YN, QStringLiteral("Y"));
    }
}

}  // namespace vouchers
