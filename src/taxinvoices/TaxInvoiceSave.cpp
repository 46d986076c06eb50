#include "taxinvoices/TaxInvoiceSave.h"

#include "common/DbRead.h"
#include "common/NextNumbers.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "taxinvoices/InvoiceLines.h"
#include "taxinvoices/TaxInvoiceForm.h"

namespace taxinvoices {

namespace {

const QString kInvoiced = QStringLiteral("TRIM(COALESCE(PS_TMID, '')) <> ''");
const QString kUninvoiced = QStringLiteral("TRIM(COALESCE(PS_TMID, '')) = ''");

// "?, ?, ?" for n values.
QString marks(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

QVariantList values(const QStringList& texts)
{
    QVariantList v;
    for (const QString& t : texts)
        v << t;
    return v;
}

QString pad(bool sales)
{
    return sales ? QString(15, QLatin1Char(' ')) : QString();
}

hv::Notice savedNotice(bool sales)
{
    return {QStringLiteral("저장이 완료되었습니다.") + pad(sales), QStringLiteral("처리완료"), hv::MsgIcon::Information};
}

hv::Notice failedNotice(bool sales)
{
    return {QStringLiteral("저장이 실패하였습니다.") + pad(sales), QStringLiteral("오류"), hv::MsgIcon::Critical};
}

hv::Notice invoicedNotice()
{
    return {QStringLiteral("현재 다른사용자에의해 계산서가처리 되었습니다.") + QString(9, QLatin1Char(' ')),
            QStringLiteral("처리오류"), hv::MsgIcon::Critical};
}

hv::Notice missingLinesNotice()
{
    return {QStringLiteral("계산서로 처리할 명세서 품목을 찾지 못했습니다.") + QStringLiteral("\r\r") +
                QStringLiteral("명세서가 변경되었는지 확인하세요. 저장하지 않았습니다."),
            QStringLiteral("처리오류"), hv::MsgIcon::Critical};
}

// Why the invoice may not take a handed line: its voucher is not confirmed (or not stored), is of
// the other side or of another customer, or the line is of the other tax class. "" when it may.
QString lineReason(const Record& r, const QString& state, const QString& side, const QString& customer,
                   const QString& taxMark)
{
    if (state.trimmed().toInt() == 0)
        return QStringLiteral("확정되지 않은 전표의 품목은 계산서로 처리할 수 없습니다.");
    if (side.trimmed() != r[TM_GU].trimmed())
        return r[TM_GU].trimmed() == kPurchase ? QStringLiteral("매입계산서에는 매입전표의 품목만 처리할 수 있습니다.")
                                               : QStringLiteral("매출계산서에는 매출전표의 품목만 처리할 수 있습니다.");
    if (customer.trimmed() != r[TM_CTCODE].trimmed())
        return QStringLiteral("계산서의 거래처와 다른 거래처의 품목은 처리할 수 없습니다.");
    if (IsExemptMark(taxMark) != TakesExempt(r[TM_CHK])) {
        if (TakesExempt(r[TM_CHK]))
            return QStringLiteral("면세계산서에는 면세 품목만 처리할 수 있습니다.");
        const QString name = r[TM_CHK].trimmed() == kZeroRated ? QStringLiteral("영세계산서") : QStringLiteral("일반계산서");
        return name + QStringLiteral("에는 과세 품목만 처리할 수 있습니다.");
    }
    return QString();
}

// The refusal of the first handed line that the invoice may not take, read in the save's
// transaction so that a voucher unconfirmed or changed since the window listed it is seen; an
// empty notice when every line may go on. A key that names no line is left to the marking.
hv::Notice lineRefusal(Transaction& tx, const Record& r, const QStringList& keys)
{
    std::vector<QVariantList> rows;
    if (!tx.query(Sql(QStringLiteral("SELECT PS.IV_ID, PS.PE_ID, PS.PS_NO, COALESCE(PE.PE_CK, ''), "
                                     "COALESCE(PE.PE_GU, ''), COALESCE(PE.PE_CTCODE, ''), COALESCE(PS.PS_taxgu, '') "
                                     "FROM PS LEFT JOIN PE ON PE.PE_ID = PS.PE_ID WHERE PS.IV_ID IN (") +
                          marks(static_cast<int>(keys.size())) + QLatin1Char(')'),
                      values(keys)),
                  &rows))
        return {};
    for (const QString& key : keys) {
        for (const QVariantList& l : rows) {
            if (l.value(0).toString() != key)
                continue;
            const QString reason = lineReason(r, l.value(3).toString(), l.value(4).toString(), l.value(5).toString(),
                                              l.value(6).toString());
            if (!reason.isEmpty())
                return {reason + QStringLiteral("\r\r전표번호: %1  순번: %2").arg(l.value(1).toString(), l.value(2).toString()) +
                            QStringLiteral("\r저장하지 않았습니다."),
                        QStringLiteral("처리오류"), hv::MsgIcon::Critical};
        }
    }
    return {};
}

// The next daily sequence of the day: over the invoices entered that day and those whose id
// begins with it, so that a new id never repeats one of them.
Sql sequenceQuery(const QString& isoDate)
{
    QString compact = isoDate;
    compact.remove(QLatin1Char('-'));
    return Sql(QStringLiteral("SELECT COALESCE(MAX(CAST(SUBSTR(TM_ID, 11, 4) AS INTEGER)), 0) + 1 FROM TM "
                              "WHERE (TM_SDATE >= ? AND TM_SDATE < ?) OR SUBSTR(TM_ID, 1, 8) = ?"),
               {isoDate, isoDate + QLatin1Char('~'), compact});
}

// Writes the form over the stored invoice `savedId`; one gone since it was opened refuses.
void updateSaved(Transaction& tx, Record& r, const QString& savedId)
{
    const QStringList& names = ColumnNames();
    QStringList sets;
    QVariantList v;
    for (int c = TM_DMCK; c < TM_CTCOUNT; ++c) {
        sets << names[c] + QStringLiteral(" = ?");
        v << StoredValue(r, c);
    }
    v << savedId;
    int changes = 0;
    tx.exec(Sql(QStringLiteral("UPDATE TM SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE TM_ID = ?"), v),
            &changes);
    if (tx.ok() && changes != 1)
        tx.refuse(QStringLiteral("계산서가 삭제되었습니다."));
    r[TM_ID] = savedId;
}

// Why the handed lines may not go on the invoice: one already invoiced, or one the invoice may
// not take. An empty notice when they may.
hv::Notice checkHandedLines(Transaction& tx, const Record& r, const QStringList& keys)
{
    const int invoiced = tx.firstInt(Sql(QStringLiteral("SELECT COUNT(*) FROM PS WHERE IV_ID IN (") +
                                             marks(static_cast<int>(keys.size())) + QStringLiteral(") AND ") + kInvoiced,
                                         values(keys)));
    if (invoiced > 0)
        return invoicedNotice();
    const hv::Notice refusal = lineRefusal(tx, r, keys);
    return tx.ok() ? refusal : hv::Notice{};
}

// The new invoice's id, entry date and the customer's count of the month; false when no id of
// the right length can be made.
bool numberNew(Transaction& tx, Record& r, const QString& saveDate, const QString& userCode)
{
    const int seq = tx.firstInt(sequenceQuery(saveDate));
    const QString id = MakeId(saveDate, r[TM_GU], seq, userCode);
    if (tx.ok() && (seq < 1 || id.size() != kIdLength))
        return false;
    r[TM_ID] = id;
    r[TM_SDATE] = saveDate;
    const int count = tx.firstInt(Sql(QStringLiteral("SELECT COALESCE(MAX(CAST(TM_CTCOUNT AS INTEGER)), 0) + 1 FROM TM "
                                                     "WHERE TM_SDATE >= ? AND TM_SDATE < ? AND TM_CTCODE = ? AND TM_GU = ?"),
                                      {saveDate.left(7), saveDate.left(7) + QLatin1Char('~'), r[TM_CTCODE], r[TM_GU]}));
    r[TM_CTCOUNT] = QString::number(count < 1 ? 1 : count);
    return true;
}

void insertRecord(Transaction& tx, const Record& r)
{
    QVariantList v;
    for (int c = 0; c < kColumns; ++c)
        v << StoredValue(r, c);
    tx.exec(Sql(QStringLiteral("INSERT INTO TM (") + ColumnNames().join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                    marks(kColumns) + QLatin1Char(')'),
                v));
}

// Marks the handed lines with the invoice; false (the transaction refused) when one of them is
// gone or was invoiced meanwhile.
bool markLines(Transaction& tx, const QString& id, const QStringList& keys)
{
    QVariantList mv{id};
    mv += values(keys);
    int changes = 0;
    tx.exec(Sql(QStringLiteral("UPDATE PS SET PS_TMID = ? WHERE IV_ID IN (") + marks(static_cast<int>(keys.size())) +
                    QStringLiteral(") AND ") + kUninvoiced,
                mv),
            &changes);
    if (tx.ok() && changes != static_cast<int>(keys.size())) {
        tx.refuse(QString());
        return false;
    }
    return true;
}

// A new invoice: the handed lines checked, the invoice numbered and written, the lines marked.
// The refusal, or an empty notice.
hv::Notice addNew(Transaction& tx, Record& r, const SaveRequest& request)
{
    const QString saveDate = hv::clock::today().toString(Qt::ISODate);
    const bool marking = r[TM_KIND] == kLinked && !request.lineKeys.isEmpty();
    if (marking) {
        const hv::Notice refusal = checkHandedLines(tx, r, request.lineKeys);
        if (!refusal.text.isEmpty())
            return refusal;
    }
    if (!numberNew(tx, r, saveDate, request.userCode))
        return TaxInvoiceForm::IdNotice(request.userCode);
    insertRecord(tx, r);
    if (marking && !markLines(tx, r[TM_ID], request.lineKeys))
        return missingLinesNotice();
    return {};
}

}  // namespace

QStringList HandedLineKeys(const QStringList& list)
{
    QStringList keys;
    if (list.isEmpty() || list.front() != QLatin1String("PEID"))
        return keys;
    for (int i = 1; i < list.size(); ++i)
        if (!list[i].trimmed().isEmpty() && !keys.contains(list[i]))
            keys << list[i];
    return keys;
}

int CountInvoiced(const QStringList& lineKeys)
{
    if (lineKeys.isEmpty())
        return 0;
    bool ok = false;
    const QString n = hv::firstValue(Sql(QStringLiteral("SELECT COUNT(*) FROM PS WHERE IV_ID IN (") +
                                             marks(static_cast<int>(lineKeys.size())) + QStringLiteral(") AND ") +
                                             kInvoiced,
                                         values(lineKeys)),
                                     &ok);
    return ok ? n.toInt() : -1;
}

QString ProvisionalId(const QString& gu, const QString& userCode)
{
    const QString today = hv::clock::today().toString(Qt::ISODate);
    bool ok = false;
    const int seq = NEXT_TM_SEQ(today, gu, userCode, &ok);
    return ok ? MakeId(today, gu, seq, userCode) : QString();
}

SaveOutcome SaveInvoice(const SaveRequest& request)
{
    SaveOutcome out;
    out.record = request.record;
    const bool sales = request.salesWindow;
    if (!hv::session().gDBPro) {
        out.notice = failedNotice(sales);
        return out;
    }
    Transaction tx(*hv::session().gDBPro);
    if (!request.savedId.trimmed().isEmpty()) {
        updateSaved(tx, out.record, request.savedId);
    } else {
        const hv::Notice refusal = addNew(tx, out.record, request);
        if (!refusal.text.isEmpty()) {
            out.result = SaveOutcome::Result::Refused;
            out.notice = refusal;
            out.record = request.record;
            return out;
        }
    }
    if (!tx.ok() || !tx.commit()) {
        out.error = tx.errorText();
        out.notice = failedNotice(sales);
        out.record = request.record;
        return out;
    }
    out.result = SaveOutcome::Result::Saved;
    out.notice = savedNotice(sales);
    return out;
}

}  // namespace taxinvoices
