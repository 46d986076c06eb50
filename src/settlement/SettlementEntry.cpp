/*
 * Reads, checks and writes the lines of settlement vouchers in table AC. A voucher is a receipt or
 * a payment (its kind), split over means such as cash, deposit or bills, with amounts held as
 * integers scaled by 10000. buildLine turns a page's input boxes into an AcLine and checks it.
 * saveLine, deleteLine and changeHeader each open one Transaction and refuse closed vouchers and
 * automatic entries. Each ends through committed, which hands back a refusal notice, a failure
 * description, or the written id and line number. boxesOf goes the other way, from a stored line
 * back to its page's boxes.
 */
#include "settlement/SettlementEntry.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "common/NextNumbers.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "data/SettlementIds.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "lookup/CodeNames.h"
#include "platform/Grid.h"
#include "platform/NumberText.h"

#include <QDate>

namespace settlement {

namespace {

// Amounts are integers in units of 1/10000, so 12.5 is held as 125000.
constexpr Amount kScale = 10000;

// The AC column order shared by loadVoucher's SELECT, lineFromRow's indexes and saveLine's INSERT;
// AC_PEID at index 27 and AC_ELINK at 28 are the last two.
const QString kColumns = QStringLiteral(
    "AC_ID,AC_NO,AC_CK,AC_GU,AC_DC,AC_PDATE,AC_SDATE,AC_RCTCODE,AC_CTCODE,AC_CTNAME,AC_CTMAN,AC_FNCD1,AC_FNCD2,"
    "AC_AMT,AC_REM1,AC_REM2,AC_REM3,AC_REM4,AC_REM5,AC_LINK,AC_BILLSRC,AC_BILLSPC,AC_BILLENDGU,AC_BILLENDCT,"
    "AC_BILLBAL,AC_UCODE,AC_UNAME,AC_PEID,AC_ELINK");

QString today()
{
    return hv::clock::today().toString(QStringLiteral("yyyy-MM-dd"));
}

int leadingInt(const QString& text)
{
    const hv::DecimalText d = hv::readDecimal(text);
    // Only the first nine whole digits count, which keeps the value within int, and the fraction
    // is dropped, so 2.7 reads as 2.
    const int v = d.intDigits.left(9).toInt();
    return d.negative ? -v : v;
}

AcLine lineFromRow(const hv::ReadRows& r, int row)
{
    auto at = [&](int c) { return r.at(row, c); };
    AcLine l;
    l.id = at(0);
    l.no = leadingInt(at(1));
    l.ck = at(2);
    l.gu = at(3);
    l.dc = at(4);
    l.pdate = at(5);
    l.sdate = at(6);
    l.rctcode = at(7);
    l.ctcode = at(8);
    l.ctname = at(9);
    l.ctman = at(10);
    l.fncd1 = at(11);
    l.fncd2 = at(12);
    l.amt = readAmount(at(13));
    l.rem1 = at(14);
    l.rem2 = at(15);
    l.rem3 = at(16);
    l.rem4 = at(17);
    l.rem5 = at(18);
    l.link = at(19);
    l.billsrc = at(20);
    l.billspc = at(21);
    l.billendgu = at(22);
    l.billendct = at(23);
    l.billbal = at(24);
    l.ucode = at(25);
    l.uname = at(26);
    l.peid = at(27);
    l.elink = at(28);
    return l;
}

// An amount read exactly to 1/10000; a whole part beyond 30 digits holds no amount.
Amount amountOf(const hv::DecimalText& d)
{
    // More than 30 whole digits give 0 instead of a value.
    if (d.intDigits.size() > 30)
        return 0;
    Amount v = 0;
    for (QChar c : d.intDigits)
        v = v * 10 + c.digitValue();
    // The fraction is padded, then cut to four digits: 12.5 gives 12, then 5000, so 125000. Digits
    // past the fourth are dropped, not rounded.
    for (QChar c : (d.fracDigits + QStringLiteral("0000")).left(4))
        v = v * 10 + c.digitValue();
    return d.negative ? -v : v;
}

// The stored amount: whole amounts bind as integers, others as their exact decimal text.
QVariant amountValue(Amount a)
{
    // 125000 (12.5) is not whole and binds as the text 12.5, while 1250000 binds as the integer
    // 125.
    if (a % kScale == 0)
        return QVariant(static_cast<qlonglong>(a / kScale));
    return QVariant(amountText(a));
}

hv::Notice notice(const QString& text, const QString& title)
{
    return {text, title, hv::MsgIcon::Critical};
}

WriteOutcome refused(const hv::Notice& n)
{
    WriteOutcome out;
    out.notice = n;
    return out;
}

WriteOutcome failed(const QString& description)
{
    WriteOutcome out;
    out.description = description;
    return out;
}

QString describe(const Transaction& tx)
{
    // The description is the error number, a colon and the trimmed error text.
    return QString::number(tx.errorNumber()) + QStringLiteral(" : ") + tx.errorText().trimmed();
}

// The state of a voucher's first line and whether it holds an automatic entry; false when the
// read fails.
struct VoucherState {
    bool exists = false;
    bool closed = false;
    bool automatic = false;
};
bool readState(Transaction& tx, const QString& id, VoucherState* st)
{
    std::vector<QVariantList> rows;
    if (!tx.query(Sql(QStringLiteral("SELECT COALESCE(AC_CK,''), COALESCE(AC_ELINK,'') FROM AC WHERE AC_ID = ? "
                                     "ORDER BY AC_NO"),
                      {id}),
                  &rows))
        return false;
    st->exists = !rows.empty();
    // Closed is read from the lowest AC_NO line, whose AC_CK leading integer must be 2; automatic
    // holds when any line has a nonblank AC_ELINK.
    st->closed = st->exists && leadingInt(rows.front().value(0).toString()) == 2;
    for (const auto& r : rows)
        st->automatic = st->automatic || !r.value(1).toString().trimmed().isEmpty();
    return true;
}

hv::Notice otherCustomerNotice(const QString& peId)
{
    return notice(QStringLiteral("다른 거래처의 전표는 연결할 수 없습니다: %1").arg(peId.trimmed()),
                  QStringLiteral("전표연결"));
}

// The check of the trade voucher that a receipt line names (AC_PEID): stored, a sale, and of the
// settlement's customer (the stored voucher's, else the line's). An empty notice when
// it may be named; false when a read fails.
bool checkNamedVoucher(Transaction& tx, const QString& id, const AcLine& rec, hv::Notice* refusal)
{
    const QString peId = rec.peid.trimmed();
    // Payments and lines that name no voucher pass without any read.
    if (rec.gu == kPayment || peId.isEmpty())
        return true;
    std::vector<QVariantList> voucher, settled;
    if (!tx.query(Sql(QStringLiteral("SELECT COALESCE(PE_GU, ''), COALESCE(PE_CTCODE, '') FROM PE WHERE PE_ID = ?"),
                      {peId}),
                  &voucher) ||
        !tx.query(Sql(QStringLiteral("SELECT AC_CTCODE FROM AC WHERE AC_ID = ? ORDER BY AC_NO LIMIT 1"), {id}),
                  &settled))
        return false;
    // A voucher already stored is judged by its first line's customer, and a new one by the line's
    // own ctcode.
    const QString customer = settled.empty() ? rec.ctcode : settled.front().value(0).toString();
    const QString title = QStringLiteral("전표연결");
    // The checks run in order: the PE voucher exists, its PE_GU equals the trade kind of the line
    // (13 for a receipt), and its customer matches. Only the first failure is kept.
    if (voucher.empty())
        *refusal = notice(QStringLiteral("연결한 전표가 없습니다: %1").arg(peId), title);
    else if (voucher.front().value(0).toString().trimmed() != tradeKindOf(rec.gu))
        *refusal = notice(QStringLiteral("매출전표만 연결할 수 있습니다: %1").arg(peId), title);
    else if (voucher.front().value(1).toString().trimmed() != customer.trimmed())
        *refusal = otherCustomerNotice(peId);
    // A refusal still returns true; only a failed read returns false.
    return true;
}

// Whether one line holds an automatic entry; false when the read fails.
bool readLineAutomatic(Transaction& tx, const QString& id, int lineNo, bool* automatic)
{
    std::vector<QVariantList> rows;
    if (!tx.query(Sql(QStringLiteral("SELECT COALESCE(AC_ELINK,'') FROM AC WHERE AC_ID = ? AND AC_NO = ?"),
                      {id, lineNo}),
                  &rows))
        return false;
    *automatic = !rows.empty() && !rows.front().value(0).toString().trimmed().isEmpty();
    return true;
}

// Commits a write and hands back its outcome, or the refusal or failure that stopped it.
WriteOutcome committed(Transaction& tx, WriteOutcome out)
{
    // A failed step or a failed commit becomes a failure. It carries the transaction's own text
    // when the transaction was refused, else the error number and text.
    if (!tx.ok() || !tx.commit())
        return failed(tx.refused() ? tx.errorText() : describe(tx));
    out.ok = true;
    return out;
}

}  // namespace

Amount readAmount(const QString& text)
{
    return amountOf(hv::readDecimal(text));
}

QString amountText(Amount amount)
{
    const bool neg = amount < 0;
    Amount a = neg ? -amount : amount;
    // The four fraction digits are split off first. 125000 gives 12 and 5000, and its trailing
    // zeros are chopped, giving 12.5; 1250000 gives 125 with no point.
    QString frac = QString::number(static_cast<int>(a % kScale)).rightJustified(4, QLatin1Char('0'));
    a /= kScale;
    QString s;
    // The whole part is written digit by digit and always has at least one digit, so 5000 prints
    // as 0.5.
    do {
        s.prepend(QChar(u'0' + static_cast<char16_t>(a % 10)));
        a /= 10;
    } while (a > 0);
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    if (!frac.isEmpty())
        s += QLatin1Char('.') + frac;
    return (neg ? QStringLiteral("-") : QString()) + s;
}

QString panelText(Amount amount)
{
    // Adds the session's amount format and a trailing blank.
    return hv::formatNumber(amountText(amount), hv::session().gAmtFormat) + QLatin1Char(' ');
}

const std::vector<Means>& meansOf(const QString& kind)
{
    using R = Means::Role;
    // A means' position in its list is the tab index of its page, so tabOfAccount and buildLine
    // share this order. Receipts have six means and payments seven.
    static const std::vector<Means> receipt = {
        {QStringLiteral("현금"), QStringLiteral("111010"), QStringLiteral("00"), R::Plain},
        {QStringLiteral("예금"), QStringLiteral("111030"), QStringLiteral("01"), R::Deposit},
        {QStringLiteral("카드"), QStringLiteral("111055"), QStringLiteral("00"), R::Plain},
        {QStringLiteral("받을어음"), QStringLiteral("111060"), QStringLiteral("00"), R::Bill},
        {QStringLiteral("잡손실"), QStringLiteral("405990"), QStringLiteral("00"), R::Plain},
        {QStringLiteral("잡이익"), QStringLiteral("404990"), QStringLiteral("00"), R::Plain},
    };
    static const std::vector<Means> payment = {
        {QStringLiteral("현금"), QStringLiteral("111010"), QStringLiteral("00"), R::Plain},
        {QStringLiteral("예금"), QStringLiteral("111030"), QStringLiteral("01"), R::Deposit},
        {QStringLiteral("카드"), QStringLiteral("111055"), QStringLiteral("00"), R::Plain},
        {QStringLiteral("받을어음"), QStringLiteral("111060"), QStringLiteral("00"), R::PassedBill},
        {QStringLiteral("지급어음"), QStringLiteral("211020"), QStringLiteral("01"), R::Bill},
        {QStringLiteral("잡손실"), QStringLiteral("405990"), QStringLiteral("00"), R::Plain},
        {QStringLiteral("잡이익"), QStringLiteral("404990"), QStringLiteral("00"), R::Plain},
    };
    return kind == kPayment ? payment : receipt;
}

int tabOfAccount(const QString& kind, const QString& fncd1)
{
    const auto& m = meansOf(kind);
    // The first means whose account equals the trimmed fncd1 gives the tab; −1 when none does.
    for (size_t i = 0; i < m.size(); ++i)
        if (m[i].fncd1 == fncd1.trimmed())
            return static_cast<int>(i);
    return -1;
}

QString sideOf(const QString& kind, const QString& fncd1)
{
    // A payment line is credit (C), except accounts starting with 405, as 잡손실 has, which are
    // debit. A receipt line is debit (D), except accounts starting with 404, as 잡이익 has, which are
    // credit.
    if (kind == kPayment)
        return fncd1.startsWith(QLatin1String("405")) ? QStringLiteral("D") : QStringLiteral("C");
    return fncd1.startsWith(QLatin1String("404")) ? QStringLiteral("C") : QStringLiteral("D");
}

QString normalSide(const QString& kind)
{
    return kind == kPayment ? QStringLiteral("C") : QStringLiteral("D");
}

QString tradeKindOf(const QString& kind)
{
    // 13 for receipts and 23 for payments; any kind other than kPayment counts as a receipt here
    // and in normalSide.
    return kind == kPayment ? QStringLiteral("23") : QStringLiteral("13");
}

bool AcLine::closed() const
{
    // This is the same closed test readState uses: the leading integer of AC_CK equals 2.
    return leadingInt(ck) == 2;
}

bool Voucher::holdsAutomatic() const
{
    for (const auto& l : lines)
        if (l.automatic())
            return true;
    return false;
}

Amount Voucher::settled(const QString& kind) const
{
    const QString normal = normalSide(kind);
    Amount sum = 0;
    // Lines on the kind's normal side add and the others subtract, so a receipt with D 100 and C
    // 30 settles 70.
    for (const auto& l : lines)
        sum += l.dc.trimmed() == normal ? l.amt : -l.amt;
    return sum;
}

bool loadVoucher(const QString& id, Voucher* out, QString* error)
{
    *out = Voucher();
    out->id = id;
    const hv::ReadRows r =
        hv::readRows(Sql(QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM AC WHERE AC_ID = ? ORDER BY AC_NO"),
                         {id}));
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    // Result rows are taken from index 1 through r.rows.
    for (int i = 1; i <= r.rows; ++i)
        out->lines.push_back(lineFromRow(r, i));
    return true;
}

Amount balanceAt(const QString& kind, const QString& date, const QString& customerCode)
{
    // With gBalanceAllKinds set to 1 the side is empty and the balance covers every side;
    // otherwise only the kind's trade side counts.
    const QString side = hv::session().gBalanceAllKinds == 1 ? QString() : tradeKindOf(kind);
    return readAmount(CT_BALANCE_AT(date, customerCode, side));
}

QString nextVoucherNumber(const QString& kind)
{
    const QString d = today();
    const int seq = NEXT_AC_SEQ(d, kind);
    // The sequence is at least 1, and the number comes back in masked form for display.
    return maskedId(id(d, kind, seq < 1 ? 1 : seq, hv::session().gUserCode));
}

QString maskedId(const QString& id)
{
    QString s = id;
    // Dashes go in from the right end first, so earlier positions stay put: 1234567890123456
    // becomes 12345678-90-1234-56. Shorter ids get only the dashes that fit.
    for (int at : {14, 10, 8})
        if (s.size() > at)
            s.insert(at, QLatin1Char('-'));
    return s;
}

QString unmaskedId(const QString& text)
{
    // Reverses maskedId by removing every dash, then trims the result.
    return QString(text).remove(QLatin1Char('-')).trimmed();
}

namespace {

// The line as the boxes of the means' page give it; the amount as typed (none when it reads as
// no number).
AcLine lineOfInput(const LineInput& in, const Means& m, const std::optional<hv::DecimalText>& typedAmount)
{
    // A missing box reads as empty text.
    auto box = [&](int i) { return i < in.boxes.size() ? in.boxes.at(i) : QString(); };
    AcLine r;
    r.id = in.voucherId.trimmed();
    // A new line starts with check value 1 and today's entry date; the company code and the user
    // come from the session.
    r.ck = QStringLiteral("1");
    r.gu = in.kind;
    r.pdate = in.pdate;
    r.sdate = today();
    r.rctcode = hv::session().gComCode;
    r.ctcode = in.ctcode;
    r.ctname = in.ctname;
    r.ctman = in.ctman;
    r.fncd1 = m.fncd1;
    r.fncd2 = m.fncd2;
    // An amount that reads as no number stores 0, and checkLine refuses it before reaching the
    // zero test.
    r.amt = typedAmount ? amountOf(*typedAmount) : 0;
    r.link = box(1);
    r.rem1 = box(2);
    if (m.role == Means::Role::Bill) {
        // On the Bill page boxes 3 to 8 go to rem4, rem3, billspc, rem2, billbal and rem5. rem5 is
        // the endorser count with commas removed, so 1,234 stores 1234.
        r.rem2 = box(6);
        r.rem3 = box(4);
        r.rem4 = box(3);
        r.rem5 = QString::number(leadingInt(box(8).remove(QLatin1Char(','))));
        // The kind's serial is kept whole: the code book's serials may have two characters.
        r.billspc = box(5).trimmed().section(QLatin1Char(' '), 0, 0);
        r.billbal = box(7);
    } else if (m.role == Means::Role::PassedBill) {
        // A PassedBill line is marked by billspc Z.
        r.billspc = QStringLiteral("Z");
    }
    // The side follows the means' account, so it is set only after fncd1.
    r.dc = sideOf(in.kind, r.fncd1);
    r.ucode = hv::session().gUserCode;
    r.uname = hv::session().gUserName;
    // Only receipts carry a named trade voucher.
    if (in.kind != kPayment)
        r.peid = in.peid;
    return r;
}

LineCheck refused(const hv::Notice& n, Focus focus)
{
    LineCheck c;
    c.notice = n;
    c.focus = focus;
    return c;
}

// The first check the line fails, in the order the entry asks them; ok when it passes them all.
LineCheck checkLine(const AcLine& r, const Means& m, const std::optional<hv::DecimalText>& typedAmount,
                    const QString& endorsers)
{
    // Checks run in this order and the first failure wins: the deposit account code is known, the
    // bill number is present, and the customer code and name are present. Then the name must match
    // the code's stored name, the amount must be a number of at most kAmountDigits whole digits
    // and must not be zero, and on the Bill page the endorsers must be a number.
    if (m.role == Means::Role::Deposit && !lookup::CTB_EXISTS(r.link.trimmed()))
        return refused(notice(QStringLiteral("관리번호(계좌코드)를 확인바랍니다.") + QString(17, QLatin1Char(' ')),
                              QStringLiteral("관리번호")),
                       Focus::None);
    if (m.role == Means::Role::Bill && r.link.isEmpty())
        return refused(notice(QStringLiteral("관리번호(어음번호)는 필수입력입니다.") + QString(17, QLatin1Char(' ')),
                              QStringLiteral("관리번호(어음번호)")),
                       Focus::BillNumber);
    if (r.ctcode.trimmed().isEmpty() || r.ctname.trimmed().isEmpty())
        return refused(notice(QStringLiteral("거래처입력은 필수입력입니다.") + QString(16, QLatin1Char(' ')),
                              text::kCustomerTitle),
                       Focus::Customer);
    if (lookup::FIND_CT_NAME(r.ctcode) != r.ctname.trimmed())
        return refused(notice(text::kCustomerWrong, text::kCustomerTitle), Focus::Customer);
    if (!typedAmount)
        return refused(hv::notANumberNotice(QStringLiteral("금액")), Focus::Amount);
    if (typedAmount->intDigits.size() > kAmountDigits)
        return refused(notice(QStringLiteral("[금액] %1자리를 넘는 금액은 입력할 수 없습니다.").arg(kAmountDigits),
                              QStringLiteral("입력오류")),
                       Focus::Amount);
    if (r.amt == 0)
        return refused(notice(QStringLiteral("금액은 필수 입력입니다.     "), QStringLiteral("입력오류")),
                       Focus::None);
    if (m.role == Means::Role::Bill && !hv::readTypedNumber(endorsers))
        return refused(hv::notANumberNotice(QStringLiteral("배서인수")), Focus::Endorsers);
    LineCheck c;
    c.ok = true;
    return c;
}

}  // namespace

LineCheck buildLine(const LineInput& in, AcLine* rec)
{
    const auto& means = meansOf(in.kind);
    // An out-of-range tab is clamped: −1 picks the first means and a tab past the end picks the
    // last.
    const Means m = means.at(static_cast<size_t>(qBound(0, in.tab, static_cast<int>(means.size()) - 1)));
    // Box 0 is always the amount; box 8 is the endorser count on the Bill page.
    const QString amount = in.boxes.size() > 0 ? in.boxes.at(0) : QString();
    const QString endorsers = in.boxes.size() > 8 ? in.boxes.at(8) : QString();
    const std::optional<hv::DecimalText> typedAmount = hv::readTypedNumber(amount);
    *rec = lineOfInput(in, m, typedAmount);
    return checkLine(*rec, m, typedAmount, endorsers);
}

QStringList boxesOf(const QString& kind, const AcLine& line)
{
    const int tab = tabOfAccount(kind, line.fncd1);
    // An account that is not among the kind's means gives no boxes.
    if (tab < 0)
        return {};
    const Means& m = meansOf(kind).at(static_cast<size_t>(tab));
    QStringList b(m.boxCount());
    b[0] = amountText(line.amt);
    b[1] = line.link;
    b[2] = line.rem1;
    if (m.role == Means::Role::Bill) {
        b[3] = line.rem4;
        b[4] = line.rem3;
        const QString spc = line.billspc.trimmed();
        // The kind box shows the serial and its name from the F5 code book; an empty serial gives
        // a single blank.
        b[5] = spc + QLatin1Char(' ') + (spc.isEmpty() ? QString() : lookup::FIND_BAS_NAME(QStringLiteral("F5") + spc));
        b[6] = line.rem2;
        b[7] = line.billbal;
        b[8] = line.rem5;
    }
    return b;
}

bool checkBillDate(QString* text)
{
    // Dashes are removed first, so a date typed with or without them is read the same way.
    const QString digits = QString(*text).remove(QLatin1Char('-')).trimmed();
    bool isNumber = false;
    digits.toLongLong(&isNumber);
    // At most eight unsigned digits are padded on the left to eight and rewritten in place as
    // yyyy-MM-dd; any other text is left as typed.
    if (isNumber && digits.size() <= 8 && !digits.startsWith(QLatin1Char('-')) && !digits.startsWith(QLatin1Char('+'))) {
        const QString p = digits.rightJustified(8, QLatin1Char('0'));
        *text = p.left(4) + QLatin1Char('-') + p.mid(4, 2) + QLatin1Char('-') + p.mid(6, 2);
    }
    const QString t = text->trimmed();
    // Empty text passes; otherwise the text must be a valid yyyy-MM-dd date.
    return t.isEmpty() || QDate::fromString(t, QStringLiteral("yyyy-MM-dd")).isValid();
}

hv::Notice billDateNotice()
{
    // The example date in the notice is today's.
    return notice(QStringLiteral("일자형식오류입니다.         예) ") + today() + QString(10, QLatin1Char(' ')),
                  QStringLiteral("일자형식오류"));
}

WriteOutcome saveLine(const AcLine& rec, int lineNo)
{
    Transaction tx(*hv::session().gDBPro);
    QString id = rec.id.trimmed();
    // lineNo 0 means a new line. An id whose first eight characters read as 0, such as an empty
    // id, also means a new voucher.
    if (lineNo == 0 && leadingInt(id.left(8)) == 0) {
        // A new voucher takes today's next number, read in the transaction that stores it.
        std::vector<QVariantList> rows;
        if (!tx.query(nextSequenceQuery(today(), rec.gu), &rows))
            return failed(describe(tx));
        // When no row comes back, or the sequence is under 1, numbering starts at 1.
        const int seq = rows.empty() ? 1 : rows.front().value(0).toInt();
        id = settlement::id(today(), rec.gu, seq < 1 ? 1 : seq, rec.ucode);
    }
    VoucherState st;
    if (!readState(tx, id, &st))
        return failed(describe(tx));
    // A closed voucher is refused before the named-voucher check runs.
    if (st.closed)
        return refused(notice(text::kClosedChange, text::kClosedTitle));
    hv::Notice linkRefusal;
    if (!checkNamedVoucher(tx, id, rec, &linkRefusal))
        return failed(describe(tx));
    if (!linkRefusal.text.isEmpty())
        return refused(linkRefusal);

    WriteOutcome out;
    out.id = id;
    if (lineNo == 0) {
        std::vector<QVariantList> rows;
        // A new line takes the voucher's highest AC_NO plus one, which is 1 on a new voucher.
        if (!tx.query(Sql(QStringLiteral("SELECT COALESCE(MAX(AC_NO),0) + 1 FROM AC WHERE AC_ID = ?"), {id}), &rows))
            return failed(describe(tx));
        out.no = rows.empty() ? 1 : rows.front().value(0).toInt();
        const bool receipt = rec.gu != kPayment;
        // Receipts write the first 28 columns, through AC_PEID, and payments the first 27. This
        // insert leaves AC_ELINK out, and its result is left for committed, which checks tx.ok().
        tx.exec(Sql(QStringLiteral("INSERT INTO AC (") + kColumns.section(QLatin1Char(','), 0, receipt ? 27 : 26) +
                        QStringLiteral(") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?") +
                        (receipt ? QStringLiteral(",?)") : QStringLiteral(")")),
                    [&] {
                        QVariantList v = {id,         out.no,     rec.ck,        rec.gu,        rec.dc,
                                          rec.pdate,  rec.sdate,  rec.rctcode,   rec.ctcode,    rec.ctname,
                                          rec.ctman,  rec.fncd1,  rec.fncd2,     amountValue(rec.amt), rec.rem1,
                                          rec.rem2,   rec.rem3,   rec.rem4,      rec.rem5,      rec.link,
                                          rec.billsrc, rec.billspc, rec.billendgu, rec.billendct, rec.billbal,
                                          rec.ucode,  rec.uname};
                        if (receipt)
                            v << rec.peid;
                        return v;
                    }()));
    } else {
        // An existing line is refused when that line holds an automatic entry; the voucher's other
        // lines do not matter here.
        bool automatic = false;
        if (!readLineAutomatic(tx, id, lineNo, &automatic))
            return failed(describe(tx));
        if (automatic)
            return refused(notice(text::kAutomatic, text::kAutomaticTitle));
        out.no = lineNo;
        // Only the amount, remarks, link, bill fields and user change; the customer, the dates and
        // the side stay as stored.
        QString sql = QStringLiteral(
            "UPDATE AC SET AC_AMT = ?, AC_REM1 = ?, AC_REM2 = ?, AC_REM3 = ?, AC_REM4 = ?, AC_REM5 = ?, AC_LINK = ?, "
            "AC_BILLSPC = ?, AC_BILLBAL = ?, AC_UCODE = ?, AC_UNAME = ?");
        QVariantList v = {amountValue(rec.amt), rec.rem1, rec.rem2, rec.rem3, rec.rem4, rec.rem5,
                          rec.link,             rec.billspc, rec.billbal, rec.ucode, rec.uname};
        if (rec.gu != kPayment) {
            sql += QStringLiteral(", AC_PEID = ?");
            v << rec.peid;
        }
        sql += QStringLiteral(" WHERE AC_ID = ? AND AC_NO = ?");
        v << id << lineNo;
        int changes = 0;
        // An update that touches no row means the line no longer exists, and the transaction is
        // refused with kNoRow for committed to report.
        if (tx.exec(Sql(sql, v), &changes) && changes == 0)
            tx.refuse(text::kNoRow);
    }
    return committed(tx, out);
}

WriteOutcome deleteLine(const QString& id, int lineNo)
{
    Transaction tx(*hv::session().gDBPro);
    VoucherState st;
    // Deletion checks in order: first a closed voucher, then the automatic flag of that one line.
    if (!readState(tx, id, &st))
        return failed(describe(tx));
    if (st.closed)
        return refused(notice(text::kClosedDelete, text::kClosedTitle));
    bool automatic = false;
    if (!readLineAutomatic(tx, id, lineNo, &automatic))
        return failed(describe(tx));
    if (automatic)
        return refused(notice(text::kAutomatic, text::kAutomaticTitle));
    int changes = 0;
    if (tx.exec(Sql(QStringLiteral("DELETE FROM AC WHERE AC_ID = ? AND AC_NO = ?"), {id, lineNo}), &changes) &&
        changes == 0)
        tx.refuse(text::kNoRow);
    WriteOutcome out;
    out.id = id;
    out.no = lineNo;
    return committed(tx, out);
}

WriteOutcome changeHeader(const QString& id, const QString& pdate, const QString& ctcode, const QString& ctname,
                          const QString& ctman)
{
    // The customer is checked before any transaction opens.
    if (ctcode.trimmed().isEmpty() || lookup::FIND_CT_NAME(ctcode) != ctname.trimmed())
        return refused(notice(text::kCustomerWrong, text::kCustomerTitle));
    Transaction tx(*hv::session().gDBPro);
    VoucherState st;
    if (!readState(tx, id, &st))
        return failed(describe(tx));
    if (st.closed)
        return refused(notice(text::kClosedChange, text::kClosedTitle));
    // Any automatic line on the voucher refuses a header change.
    if (st.automatic)
        return refused(notice(text::kAutomatic, text::kAutomaticTitle));
    // The sales its lines name belong to the customer: another customer would leave them naming
    // another's vouchers.
    std::vector<QVariantList> named;
    if (!tx.query(Sql(QStringLiteral("SELECT AC.AC_PEID FROM AC INNER JOIN PE ON PE.PE_ID = AC.AC_PEID "
                                     "WHERE AC.AC_ID = ? AND TRIM(COALESCE(PE.PE_CTCODE, '')) <> ? ORDER BY AC.AC_NO"),
                      {id, ctcode.trimmed()}),
                  &named))
        return failed(describe(tx));
    // The notice names the first line, by AC_NO, that names another customer's sale.
    if (!named.empty())
        return refused(otherCustomerNotice(named.front().value(0).toString()));
    int changes = 0;
    // The header is held on every line, so all of the voucher's lines are updated together.
    if (tx.exec(Sql(QStringLiteral("UPDATE AC SET AC_PDATE = ?, AC_CTCODE = ?, AC_CTNAME = ?, AC_CTMAN = ? "
                                   "WHERE AC_ID = ?"),
                    {pdate, ctcode, ctname, ctman, id}),
                &changes) &&
        changes == 0)
        tx.refuse(text::kNoRow);
    WriteOutcome out;
    out.id = id;
    return committed(tx, out);
}

}  // namespace settlement
