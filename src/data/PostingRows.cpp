/*
 * Provides the shared pieces of every posting: parsing array text into decimals, refusing
 * non-numeric columns, building parameterised INSERTs into the header, line and stock tables, and
 * guards that refuse changes to confirmed, invoiced or settled vouchers. A posting opens a
 * Transaction, runs the refuse checks and writes through tx, then calls finishPosting once. Guards
 * report through tx.refuse, which leaves tx not ok, so finishPosting does not commit.
 * finishPosting turns the transaction's outcome into status_ and description_.
 */
#include "data/PostingRows.h"

#include "data/ArrayNumber.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"


namespace posting {

QString duplicateText()
{
    // finishPosting shows this instead of the database error whenever tx reports a duplicate.
    return QStringLiteral("(이미등록된 자료가 있습니다.)");
}

QString notEditingText()
{
    return QStringLiteral("편집상태의 전표만 다시 저장할 수 있습니다. 확정취소 후 저장하십시오.");
}

QString notConfirmedText()
{
    return QStringLiteral("확정상태에서만 확정취소 가능합니다");
}

QString invoicedText()
{
    return QStringLiteral("이미계산서처리된 순번이 있습니다.");
}

QString sameDepotText()
{
    return QStringLiteral("상대하치장은 품목의 하치장과 다른 하치장이어야 합니다.");
}

std::optional<hv::Decimal> readNumber(const QString& text)
{
    return ArrayNumber::read(text);
}

hv::Decimal number(const QString& text)
{
    // number never fails: text that is not a number falls back to Decimal::fromText. Anything that
    // must be rejected is checked with readNumber or nonNumberText first.
    return readNumber(text).value_or(hv::Decimal::fromText(text));
}

namespace {

QString nonNumber(const QString& where, const char* column, const QString& text)
{
    return QStringLiteral("숫자가 아닌 값이 있습니다: %1%2 \"%3\"").arg(where, QLatin1String(column), text);
}

}  // namespace

// Reports only the first non-number found. Rows without a product are skipped, and their figures
// stay at the defaults. figures is sized upperBound()+1 so that index r is line r, and index 0 is
// unused.
QString nonNumberText(const PS_LINE_ARR& PD, const QString& linesLabel, std::vector<LineFigures>* figures)
{
    if (figures)
        figures->assign(static_cast<size_t>(PD.upperBound() + 1), LineFigures());
    for (int r = 1; r <= PD.upperBound(); ++r) {
        if (!hasProduct(PD[r]))
            continue;
        for (int i = 0; i < PsLine::Count; ++i) {
            if (!PsLine::isNumber(i))
                continue;
            const std::optional<hv::Decimal> v = readNumber(PD[r][i]);
            if (!v)
                return nonNumber(linesLabel + QStringLiteral("%1행 ").arg(r), PsLine::kColumns[static_cast<size_t>(i)],
                                 PD[r][i]);
            // On an early return, the figures of this row's later columns and of all later rows
            // stay at their defaults.
            if (figures)
                (*figures)[static_cast<size_t>(r)].set(i, *v);
        }
    }
    return QString();
}

QString nonNumberText(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD, const QString& linesLabel,
                      std::vector<LineFigures>* figures)
{
    // The header is checked before any line, so a bad header leaves every line's figures unread.
    for (int i = 0; i < PeHead::Count; ++i)
        if (PeHead::isNumber(i) && !readNumber(FD[i]))
            return nonNumber(QString(), PeHead::kColumns[static_cast<size_t>(i)], FD[i]);
    return nonNumberText(PD, linesLabel, figures);
}

hv::Decimal LineFigures::at(int i) const
{
    switch (i) {
    case PsLine::PS_NO: return no;
    case PsLine::PS_SQTY: return sqty;
    case PsLine::PS_EQTY: return eqty;
    case PsLine::PS_UP: return up;
    case PsLine::PS_AMT: return amt;
    case PsLine::PS_TAX: return tax;
    // Only these six columns are kept. Any other index reads as 0 here and is ignored by set, so
    // lineColumns writes 0 for any other numeric column.
    default: return 0;
    }
}

void LineFigures::set(int i, hv::Decimal v)
{
    switch (i) {
    case PsLine::PS_NO: no = v; break;
    case PsLine::PS_SQTY: sqty = v; break;
    case PsLine::PS_EQTY: eqty = v; break;
    case PsLine::PS_UP: up = v; break;
    case PsLine::PS_AMT: amt = v; break;
    case PsLine::PS_TAX: tax = v; break;
    default: break;
    }
}

LineFigures figuresOf(const PS_LINE& L)
{
    LineFigures f;
    // Uses the lenient number, so this never refuses; the values agree with nonNumberText's only
    // for text that readNumber accepts.
    f.no = number(L[PsLine::PS_NO]);
    f.sqty = number(L[PsLine::PS_SQTY]);
    f.eqty = number(L[PsLine::PS_EQTY]);
    f.up = number(L[PsLine::PS_UP]);
    f.amt = number(L[PsLine::PS_AMT]);
    f.tax = number(L[PsLine::PS_TAX]);
    return f;
}

namespace {

// placeholders(3) gives "?,?,?", and 0 gives an empty string.
QString placeholders(int n)
{
    QString s;
    s.reserve(n * 2);
    for (int i = 0; i < n; ++i)
        s += i ? QStringLiteral(",?") : QStringLiteral("?");
    return s;
}

}  // namespace

Sql headerInsert(const char* table, const PE_HEAD_ARR& FD, const QVariant& peEnd)
{
    QString cols;
    QVariantList values;
    values.reserve(PeHead::Count + 1);
    for (int i = 0; i < PeHead::Count; ++i) {
        if (i)
            cols += QLatin1Char(',');
        cols += QLatin1String(PeHead::kColumns[static_cast<size_t>(i)]);
        if (PeHead::isNumber(i))
            values << number(FD[i]).toDouble();
        else
            values << FD[i];
    }
    int n = PeHead::Count;
    // PE_END is listed only when a value is given; with an invalid QVariant the column is left out
    // of the INSERT.
    if (peEnd.isValid()) {
        cols += QStringLiteral(",PE_END");
        values << peEnd;
        ++n;
    }
    return Sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(table), cols, placeholders(n)),
               values);
}

namespace {

// Columns IV_ID..PS_UNAME of a line with their values.
void lineColumns(const PS_LINE& L, const LineFigures& f, QString* cols, QVariantList* values)
{
    // Covers columns 0 through PS_UNAME inclusive; psInsert appends PS_LOTNO and PS_TYPEA itself.
    // Numeric values come from the parsed figures, not from the line's text.
    for (int i = 0; i <= PsLine::PS_UNAME; ++i) {
        if (i)
            *cols += QLatin1Char(',');
        *cols += QLatin1String(PsLine::kColumns[static_cast<size_t>(i)]);
        if (PsLine::isNumber(i))
            *values << f.at(i).toDouble();
        else
            *values << L[i];
    }
}

}  // namespace

Sql psInsert(const PS_LINE& L, const LineFigures& f, const QVariant& lotNo, bool withTypeA)
{
    QString cols;
    QVariantList values;
    lineColumns(L, f, &cols, &values);
    cols += QStringLiteral(",PS_LOTNO");
    // An invalid lotNo keeps the line's own PS_LOTNO; any valid value, even an empty string,
    // replaces it.
    values << (lotNo.isValid() ? lotNo : QVariant(L[PsLine::PS_LOTNO]));
    if (withTypeA) {
        cols += QStringLiteral(",PS_TYPEA");
        values << L[PsLine::PS_TYPEA];
    }
    const int n = static_cast<int>(values.size());
    return Sql(QStringLiteral("INSERT INTO PS (%1) VALUES (%2)").arg(cols, placeholders(n)), values);
}

Sql mpsInsert(const PS_LINE& L, const LineFigures& f)
{
    QString cols;
    QVariantList values;
    lineColumns(L, f, &cols, &values);
    const int n = static_cast<int>(values.size());
    return Sql(QStringLiteral("INSERT INTO mPS (%1) VALUES (%2)").arg(cols, placeholders(n)), values);
}

Sql ivInsert(const StockRow& r)
{
    // head and line point into the caller's arrays, which must still be alive here.
    const PE_HEAD_ARR& H = *r.head;
    const PS_LINE& L = *r.line;
    const double zero = 0;
    // The in flag sends quantity, price and amount to the IN triple or to the OUT triple and
    // zeroes the other. For an issue of 5, IV_INQTY is 0 and IV_OTQTY is 5. The SL triple is
    // always zero, IV_CK is "0", and IV_IO is "1" for in or "2" for out.
    QVariantList v{L[PsLine::IV_ID],
                   L[PsLine::PE_ID],
                   r.no.toDouble(),
                   H[PeHead::PE_GU],
                   r.jr,
                   H[PeHead::PE_PDATE],
                   L[PsLine::PR_CODE],
                   L[PsLine::PR_NAME],
                   L[PsLine::PR_STD],
                   H[PeHead::PE_RCTCODE],
                   H[PeHead::PE_RCTNAME],
                   H[PeHead::PE_CTCODE],
                   H[PeHead::PE_CTNAME],
                   r.depotCode,
                   r.depotName,
                   r.in ? r.qty.toDouble() : zero,
                   r.in ? r.up.toDouble() : zero,
                   r.in ? r.amt.toDouble() : zero,
                   r.in ? zero : r.qty.toDouble(),
                   r.in ? zero : r.up.toDouble(),
                   r.in ? zero : r.amt.toDouble(),
                   zero,
                   zero,
                   zero,
                   QStringLiteral("0"),
                   r.in ? QStringLiteral("1") : QStringLiteral("2"),
                   hv::session().gUserCode,
                   hv::session().gUserName,
                   r.lotNo,
                   r.typeA};
    // Built once; its 30 placeholders match the 30 values above in order.
    static const QString text = QStringLiteral(
        "INSERT INTO IV (IV_ID,PE_ID,PS_NO,IV_GU,IV_JR,IV_DATE,IV_PRCODE,IV_PRNAME,IV_PRSTD,IV_RCTCODE,"
        "IV_RCTNAME,IV_CTCODE,IV_CTNAME,IV_HCTCODE,IV_HCTNAME,IV_INQTY,IV_INUP,IV_INAMT,IV_OTQTY,IV_OTUP,"
        "IV_OTAMT,IV_SLQTY,IV_SLUP,IV_SLAMT,IV_CK,IV_IO,IV_UCODE,IV_UNAME,IV_LOTNO,IV_TYPEA) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    return Sql(text, v);
}

StockRow lineStock(const PE_HEAD_ARR& FD, const PS_LINE& L, const LineFigures& f, bool in)
{
    StockRow r;
    r.head = &FD;
    r.line = &L;
    // These are defaults: jr comes from the header and the depot and lot from the line, and
    // callers overwrite whichever they need. The quantity is the line's PS_SQTY.
    r.jr = FD[PeHead::PE_JR];
    r.in = in;
    r.no = f.no;
    r.qty = f.sqty;
    r.up = f.up;
    r.amt = f.amt;
    r.depotCode = L[PsLine::PS_HCTCODE];
    r.depotName = L[PsLine::PS_HCTNAME];
    r.lotNo = L[PsLine::PS_LOTNO];
    return r;
}

bool deleteEditingVoucher(Transaction& tx, const QString& peId)
{
    std::vector<QVariantList> rows;
    if (!tx.query(Sql(QStringLiteral("SELECT PE_CK FROM PE WHERE PE_ID = ?"), {peId}), &rows))
        return false;
    // An id with no stored voucher passes this check, so a save under an unknown id writes the
    // voucher fresh.
    if (!rows.empty() && number(rows.front().value(0).toString()) != 0) {
        tx.refuse(notEditingText());
        return false;
    }
    // An invoiced line would come back without its invoice link and be invoiced again.
    if (!refuseInvoiced(tx, peId))
        return false;
    // Returns false whenever a query fails or a check refuses, so callers write the new voucher
    // only after the old one is gone.
    return tx.exec(Sql(QStringLiteral("DELETE FROM PE WHERE PE_ID = ?"), {peId}));
}

std::vector<LineFigures> refuseNonNumbers(Transaction& tx, const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD)
{
    // Sized for every line even when the header is refused before the lines are read.
    std::vector<LineFigures> figures(static_cast<size_t>(PD.upperBound() + 1));
    const QString text = nonNumberText(FD, PD, QString(), &figures);
    if (!text.isEmpty())
        tx.refuse(text);
    return figures;
}

bool unconfirmHeader(Transaction& tx, const QString& peId)
{
    int changed = 0;
    // The PE_CK = '1' condition makes the update its own check: a missing voucher, a voucher in
    // another state, or two rows with the id give a count other than 1 and are refused.
    if (!tx.exec(Sql(QStringLiteral("UPDATE PE SET PE_CK = '0' WHERE PE_ID = ? AND PE_CK = '1'"), {peId}), &changed))
        return false;
    if (changed != 1) {
        tx.refuse(notConfirmedText());
        return false;
    }
    return true;
}

void unconfirmStock(Transaction& tx, const QString& peId)
{
    // Stock rows are removed only after the header has actually changed from confirmed.
    if (unconfirmHeader(tx, peId))
        tx.exec(Sql(QStringLiteral("DELETE FROM IV WHERE PE_ID = ?"), {peId}));
}

bool refuseInvoiced(Transaction& tx, const QString& peId)
{
    std::vector<QVariantList> rows;
    // A null PS_TMID, or one of only spaces, counts as not invoiced.
    if (!tx.query(Sql(QStringLiteral("SELECT 1 FROM PS WHERE PE_ID = ? AND TRIM(COALESCE(PS_TMID, '')) <> '' LIMIT 1"),
                      {peId}),
                  &rows))
        return false;
    if (!rows.empty()) {
        tx.refuse(invoicedText());
        return false;
    }
    return true;
}

QString settledText(const QString& settlementId, int others)
{
    QString text = QStringLiteral("정산전표에 연결된 전표는 삭제할 수 없습니다: %1").arg(settlementId.trimmed());
    // settledText("A1 ", 2) gives "...: A1 외 2건"; with no others, the count is left out.
    if (others > 0)
        text += QStringLiteral(" 외 %1건").arg(others);
    return text;
}

bool refuseHeldVoucher(Transaction& tx, const QString& peId)
{
    if (!refuseInvoiced(tx, peId))
        return false;
    std::vector<QVariantList> rows;
    // Each distinct AC_ID counts if, among its entries for this voucher, one has a trimmed
    // AC_ELINK different from the voucher's id, and an empty link counts too. The first id in
    // order is named and the rest are counted.
    if (!tx.query(Sql(QStringLiteral("SELECT AC_ID FROM AC WHERE AC_PEID = ? AND TRIM(COALESCE(AC_ELINK, '')) <> ? "
                                     "GROUP BY AC_ID ORDER BY AC_ID"),
                      {peId, peId}),
                  &rows))
        return false;
    if (!rows.empty()) {
        tx.refuse(settledText(rows.front().value(0).toString(), static_cast<int>(rows.size()) - 1));
        return false;
    }
    return true;
}

}  // namespace posting

void VornDBPro::finishPosting(Transaction& tx, FailureText form)
{
    // A commit is attempted only when no step failed or refused.
    if (tx.ok() && tx.commit()) {
        status_ = 1;
        description_.clear();
        return;
    }
    status_ = 0;
    // A refusal's own text is shown as it is, without any error number.
    if (tx.refused()) {
        description_ = tx.errorText();
        return;
    }
    // For error number 5 with text "locked", Numbered gives "5 : locked" and Listed gives
    // "locked[5]". Only the Numbered forms replace a duplicate error with duplicateText.
    switch (form) {
    case FailureText::Numbered:
        description_ = tx.isDuplicate() ? posting::duplicateText()
                                        : QString::number(tx.errorNumber()) + QStringLiteral(" : ") + tx.errorText();
        break;
    case FailureText::NumberedTrimmed:
        description_ = tx.isDuplicate()
                           ? posting::duplicateText()
                           : QString::number(tx.errorNumber()) + QStringLiteral(" : ") + tx.errorText().trimmed();
        break;
    case FailureText::Listed:
        description_ = tx.errorText() + QLatin1Char('[') + QString::number(tx.errorNumber()) + QLatin1Char(']');
        break;
    }
}
