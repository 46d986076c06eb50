/*
 * Holds the writes to PR and the rules they share. These cover the column names and their order
 * (PrColumnNames, indexed by the kPr constants), which columns are numbers and how box text
 * becomes a number, box lengths, the lowest and next automatic code, and the insert, update and
 * delete of a product. InsertProduct and DeleteProduct work inside a Transaction on the session's
 * gDBPro and commit only when tx.ok() holds. On failure they return a ProductWrite whose
 * description carries the error number and text. UpdateProduct and the price writes send one
 * statement through PutOneStatement instead. InsertProductIn and NextProductCode let a caller run
 * many inserts inside one transaction of its own.
 */
#include "masters/ProductTable.h"

#include "data/Clock.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"

#include <QRegularExpression>

#include <array>
#include <vector>

namespace masters {

namespace {

const QString kNewLocked = QStringLiteral("신규품목 등록이 제한되어 있습니다.");
const QString kCodeTooLong = QStringLiteral("품목코드가 기본자릿수를 넘습니다.");
const QString kNoDatabase = QStringLiteral("데이터베이스가 열려있지 않습니다.");

// The tables whose rows keep a product from being deleted, with the column naming it; and a
// kept table whose row says the same without reading the table (the voucher lines have no index
// by product, but a product on a normal line has a kept newest line).
const struct {
    const char* table;
    const char* column;
    // When set, a row in the kept table under keptColumn proves the use first, so the unindexed
    // table is read only when the kept table shows none.
    const char* kept = nullptr;
    const char* keptColumn = nullptr;
} kUses[] = {
    {"PS", "PR_CODE", "LPK", "LPK_PRCODE"},  // voucher lines
    {"mPS", "PR_CODE"},      // order lines
    {"IV", "IV_PRCODE"},     // stock movements
    {"BIV", "PR_CODE"},      // opening stock
    {"CTP", "CTP_PRCODE"},   // contract prices
    {"PT", "PT_PRCODE"},     // another product's bill of materials
    {"PR", "PR_UPRCODE"},    // a box product's single item
};

QString failureText(const Transaction& tx)
{
    // The description reads "<errorNumber> : <trimmed error text>".
    return QString::number(tx.errorNumber()) + QStringLiteral(" : ") + tx.errorText().trimmed();
}

QVariant boundValue(int column, const QString& text)
{
    // Number columns are bound as doubles after BoxNumberValue's rounding, so "1,234.5" binds
    // 1234.5; every other column is bound as its text unchanged.
    if (IsPrNumberColumn(column))
        return BoxNumberValue(text).toDouble();
    return text;
}

// The next automatic code: the greatest all-digit code of the configured length plus one.
bool nextAutomaticCode(Transaction& tx, QString* code)
{
    std::vector<QVariantList> rows;
    // NOT GLOB '*[^0-9]*' keeps only all-digit codes, and the length filter keeps only codes of
    // the configured length. With length 5 and a greatest code of 10041, the next code is "10042".
    const Sql max(QStringLiteral("SELECT MAX(CAST(PR_CODE AS INTEGER)) FROM PR "
                                 "WHERE LENGTH(PR_CODE) = ? AND PR_CODE NOT GLOB '*[^0-9]*'"),
                  {hv::session().gPRCodeLen});
    if (!tx.query(max, &rows))
        return false;
    // MAX over no matching rows gives one NULL row. An empty result is handled the same way, and
    // both start numbering at PrLowestCode.
    const QVariant top = rows.empty() || rows[0].isEmpty() ? QVariant() : rows[0][0];
    const QString next = top.isNull() ? PrLowestCode() : QString::number(top.toLongLong() + 1);
    // The next code must keep the configured length. At length 5, after "99999" the next code
    // would be "100000", six characters, so the transaction is refused with kCodeTooLong.
    if (next.size() != hv::session().gPRCodeLen) {
        tx.refuse(kCodeTooLong);
        return false;
    }
    *code = next;
    return true;
}

}  // namespace

const QStringList& PrColumnNames()
{
    static const QStringList names = {
        "PR_CODE", "PR_NAME", "KIND_CODE", "PR_GU",     "PR_PTNO",    "PR_DATE",   "PR_BCODE", "PR_STD",
        "PR_UNT",  "PR_MIN",  "PR_CK",     "PR_TAX",    "PR_VM",      "PR_CTCODE", "PR_OP0",   "PR_OP1",
        "PR_OP2",  "PR_UPRCODE", "PR_UPRQTY", "PR_PIC", "PR_CHANG",   "PR_MG",     "PR_MARJIN", "PR_LINK"};
    return names;
}

bool IsPrNumberColumn(int column)
{
    return column == kPrMin || column == kPrOp0 || column == kPrOp1 || column == kPrOp2 || column == kPrUprqty
        || column == kPrMarjin;
}

int PrBoxLength(int column)
{
    switch (column) {
    // qMax keeps the code box at least one character wide when the configured length is zero or
    // less.
    case kPrCode: return qMax(1, hv::session().gPRCodeLen);
    case kPrName:
    case kPrStd:
    case kPrCtcode: return 48;
    case kPrPtno:
    case kPrBcode: return 32;
    case kPrUnt: return 5;
    case kPrMin:
    case kPrOp0:
    case kPrOp1:
    case kPrOp2:
    case kPrMarjin:
    case kPrLink: return 13;
    default: return 32767;  // a line box's own limit
    }
}

QString PrLowestCode()
{
    // With gPRCodeLen 6 the lowest code is "100000"; a length of 0 or below still gives "1".
    return QStringLiteral("1") + QString(qMax(0, hv::session().gPRCodeLen - 1), QLatin1Char('0'));
}

bool PrAutomaticCodes()
{
    return hv::session().gPRCodeMode == QStringLiteral("자동");
}

QString ReadBoxNumber(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    // A whole number as plainly written comes back as it is (most prices and quantities of an
    // upload are): it needs no rounding and no reading.
    static const QRegularExpression whole(QStringLiteral(R"(^(0|-?[1-9]\d{0,14})$)"));
    if (whole.match(plain).hasMatch())
        return plain;
    // Anything else, such as decimals, leading zeros or "+5", comes back as BoxNumberValue's text
    // of the rounded value.
    return BoxNumberValue(plain).toText();
}

hv::Decimal BoxNumberValue(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    return hv::RoundTo(hv::Decimal::fromText(plain), 4, hv::RoundHalfUp);
}

bool IsBoxNumber(const QString& text)
{
    // A lone "." is accepted as well as anything hv::Decimal::parse reads.
    return text.trimmed() == QStringLiteral(".") || hv::Decimal::parse(text).has_value();
}

QString NumberRefusal(const QString& text)
{
    return IsBoxNumber(text) ? QString() : QStringLiteral("숫자만 입력가능합니다.");
}

QString PriceRefusal(const QString& text)
{
    if (!IsBoxNumber(text))
        return NumberRefusal(text);
    // The sign is tested on ReadBoxNumber's text after commas and spaces are removed, so "- 1,500"
    // is refused as negative.
    if (ReadBoxNumber(text).startsWith(QLatin1Char('-')))
        return QStringLiteral("음수는 입력할 수 없습니다.");
    return QString();
}

bool InsertProductIn(Transaction& tx, const QStringList& values, const QString& code, bool autoBarcode)
{
    // Values past kPrColumnCount are ignored, and a shorter list inserts only its leading columns.
    const int count = qMin<int>(static_cast<int>(values.size()), kPrColumnCount);
    // The statement of each column count, made once (an upload inserts thousands of rows).
    static std::array<QString, kPrColumnCount + 1> inserts;
    // The array has one slot for each count from 0 to kPrColumnCount, and each slot's text is
    // built the first time that count is seen.
    QString& insert = inserts[static_cast<size_t>(count)];
    if (insert.isEmpty()) {
        insert = QStringLiteral("INSERT INTO PR (%1) VALUES (%2)")
                     .arg(PrColumnNames().mid(0, count).join(QLatin1Char(',')),
                          QStringList(QList<QString>(count, QStringLiteral("?"))).join(QLatin1Char(',')));
    }
    QVariantList params;
    params.reserve(count);
    for (int c = 0; c < count; ++c) {
        QString text = values[c];
        // The code argument always replaces the code value, so an automatic code reaches the row.
        // An empty barcode takes the code only when the caller asks for it and the session's
        // gPRBarcodeAuto is 1.
        if (c == kPrCode)
            text = code;
        else if (c == kPrBcode && autoBarcode && hv::session().gPRBarcodeAuto == 1 && text.trimmed().isEmpty())
            text = code;
        params << boundValue(c, text);
    }
    return tx.exec(Sql(insert, params));
}

bool NextProductCode(Transaction& tx, QString* code)
{
    return nextAutomaticCode(tx, code);
}

QString ProductNewLockText()
{
    return kNewLocked;
}

QString TransactionFailure(const Transaction& tx)
{
    return failureText(tx);
}

ProductWrite InsertProduct(const QStringList& values)
{
    ProductWrite out;
    // A gPRNewLock of "NO" stops every new product before any database work.
    if (hv::session().gPRNewLock == QStringLiteral("NO")) {
        out.description = kNewLocked;
        return out;
    }
    if (!hv::session().gDBPro || !hv::session().gDBPro->isOpen()) {
        out.description = kNoDatabase;
        return out;
    }
    Transaction tx(*hv::session().gDBPro);
    QString code = values.value(kPrCode);
    // In automatic mode the code in the values is replaced by the next free code, read inside the
    // same transaction as the insert.
    if (PrAutomaticCodes() && !nextAutomaticCode(tx, &code)) {
        out.description = failureText(tx);
        return out;
    }
    // The return value is not used; success is decided by tx.ok() and the commit below.
    InsertProductIn(tx, values, code, true);
    if (!tx.ok() || !tx.commit()) {
        out.description = failureText(tx);
        return out;
    }
    out.ok = true;
    out.code = code;
    return out;
}

bool PutOneStatement(const Sql& sql, QString* description)
{
    StatementList batch;
    batch.add(sql);
    hv::session().gDBPro->PUT_DATA(batch, 1);
    if (description)
        *description = hv::session().gDBPro->Description();
    // Status 1 counts as success, and the description is copied whatever the outcome.
    return hv::session().gDBPro->Status() == 1;
}

ProductWrite UpdateProduct(const QStringList& values, const QString& code)
{
    ProductWrite out;
    out.code = code;
    QStringList sets;
    QVariantList params;
    // The loop starts at kPrName, so the code column is never set; the code is bound last as the
    // WHERE value.
    for (int c = kPrName; c < kPrColumnCount && c < values.size(); ++c) {
        sets << PrColumnNames()[c] + QStringLiteral(" = ?");
        params << boundValue(c, values[c]);
    }
    params << code;
    out.ok = PutOneStatement(
        Sql(QStringLiteral("UPDATE PR SET %1 WHERE PR_CODE = ?").arg(sets.join(QStringLiteral(", "))), params),
        &out.description);
    return out;
}

ProductWrite DeleteProduct(const QString& code)
{
    ProductWrite out;
    out.code = code;
    if (!hv::session().gDBPro || !hv::session().gDBPro->isOpen()) {
        out.description = kNoDatabase;
        return out;
    }
    Transaction tx(*hv::session().gDBPro);
    const auto used = [&](const char* table, const char* column) {
        std::vector<QVariantList> rows;
        const Sql probe(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                            .arg(QLatin1String(table), QLatin1String(column)),
                        {code});
        return tx.query(probe, &rows) && !rows.empty();
    };
    // Each use is probed with LIMIT 1 in kUses order. The first table found in use refuses the
    // transaction, and its name appears in the message.
    for (const auto& use : kUses) {
        if ((use.kept && used(use.kept, use.keptColumn)) || used(use.table, use.column)) {
            tx.refuse(QStringLiteral("품목 [%1] 이(가) %2 에서 사용중입니다.").arg(code, QLatin1String(use.table)));
            break;
        }
    }
    tx.exec(Sql(QStringLiteral("DELETE FROM PR WHERE PR_CODE = ?"), {code}));
    // Bill-of-materials rows under this product's PR_CODE are deleted in the same transaction as
    // the product.
    tx.exec(Sql(QStringLiteral("DELETE FROM PT WHERE PR_CODE = ?"), {code}));
    if (!tx.ok() || !tx.commit()) {
        out.description = failureText(tx);
        return out;
    }
    out.ok = true;
    return out;
}

}  // namespace masters
