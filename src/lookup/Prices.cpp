#include "lookup/Prices.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "platform/NumberText.h"

#include <QRegularExpression>
#include <QStringList>

namespace lookup {

namespace {

using hv::Decimal;

// Strict reading of a stored number: a text that is not a number as a whole (empty, "12abc") is
// 0; a number is read exactly as written.
Decimal strictNumber(const QString& text)
{
    const QString t = text.trimmed();
    bool isNumber = false;
    (void)t.toDouble(&isNumber);
    return isNumber ? Decimal::fromText(t) : Decimal();
}

using hv::firstValue;

// A customer column that reads "0" when the customer has no row.
QString customerValue(const QString& column, const QString& ctCode, bool* ok)
{
    return firstValue(Sql(QStringLiteral("SELECT %1 FROM CT WHERE CT_CODE = ? LIMIT 1").arg(column), {ctCode}), ok,
                      QStringLiteral("0"));
}

bool isSalesKind(const QString& kind)
{
    return kind == QLatin1String("11") || kind == QLatin1String("12") || kind == QLatin1String("13");
}

bool isPurchaseKind(const QString& kind)
{
    return kind == QLatin1String("21") || kind == QLatin1String("22") || kind == QLatin1String("23");
}

// A voucher date in the form the program stores: "YYYY-MM-DD", or that followed by " HH:MM:SS"
// and anything after it.
bool isStoredDate(const QString& date)
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}( [0-9]{2}:[0-9]{2}:[0-9]{2}.*)?$"),
        QRegularExpression::DotMatchesEverythingOption);
    return form.match(date).hasMatch();
}

// The newest normal voucher line's PS_UP of the product under the conditions on PE, read from the
// history; 0 without a row. A book carries no statistics to choose a plan by, so each form fixes
// its own. With a customer, the customer's vouchers of the kind are read newest first through
// their index, each asked whether it has a line of the product, and the first that has gives its
// last such line. Without one, the lines are read each with its voucher (CROSS JOIN keeps that
// order): there is no index of the lines by product, but this is read only when the kept row of
// every customer has lost its line, which the kept rows' triggers do not leave.
Decimal lastPriceFromHistory(bool byCustomer, const QString& kind, const QString& prCode, const QString& conditions,
                             const QVariantList& conditionParams, bool* ok)
{
    QString text;
    QVariantList params;
    if (byCustomer) {
        text = QStringLiteral("SELECT (SELECT PS.PS_UP FROM PS WHERE PS.PE_ID = PE.PE_ID AND PS.PR_CODE = ? "
                              "ORDER BY PS.PS_NO DESC LIMIT 1) FROM PE WHERE PE.PE_GU = ? AND PE.PE_JR = 'J'") +
               conditions +
               QStringLiteral(" AND EXISTS (SELECT 1 FROM PS WHERE PS.PE_ID = PE.PE_ID AND PS.PR_CODE = ?) "
                              "ORDER BY PE.PE_PDATE DESC, PE.PE_ID DESC LIMIT 1");
        params << prCode << kind << conditionParams << prCode;
    } else {
        text = QStringLiteral("SELECT PS.PS_UP FROM PS CROSS JOIN PE ON PE.PE_ID = PS.PE_ID "
                              "WHERE PE.PE_GU = ? AND PE.PE_JR = 'J' AND PS.PR_CODE = ?") +
               conditions + QStringLiteral(" ORDER BY PE.PE_PDATE DESC, PE.PE_ID DESC, PS.PS_NO DESC LIMIT 1");
        params << kind << prCode << conditionParams;
    }
    return Decimal::fromText(firstValue(Sql(text, params), ok));
}

// The kept newest line of the kind, customer (any customer: "" with `any`) and product, read
// with the line itself (by its key): its price PS_UP, its date, whether that date is after
// `changed` ("1") and whether the line is there ("1"). No row when nothing is kept.
hv::ReadRows keptLastLine(bool any, const QString& kind, const QString& ctCode, const QString& prCode,
                          const QString& changed)
{
    return hv::readRows(Sql(QStringLiteral(
        "SELECT PS.PS_UP, LPK_PDATE, SUBSTR(LPK_PDATE || ' 00:00:00', 1, 19) > ?, PS.PE_ID IS NOT NULL "
        "FROM LPK LEFT JOIN PS ON PS.PE_ID = LPK_PEID AND PS.PR_CODE = LPK_PRCODE AND PS.PS_NO = LPK_PSNO "
        "WHERE LPK_ANY = ? AND LPK_GU = ? AND LPK_CTCODE = ? AND LPK_PRCODE = ?"),
        {changed, any ? 1 : 0, kind, any ? QString(QLatin1String("")) : ctCode, prCode}));
}

// The rule of a price type over the kind's two sources: the customer's last price of the kind
// (sales "13", purchases "23") and its other source (sales the contract price, purchases the
// purchase price). Type "4" of sales counts only the last prices after the release-price
// change; for purchases it is type "2". `ok` false after a failed read.
Decimal priceByType(const QString& type, bool sales, const QString& ctCode, const QString& prCode, const QString& date,
                    bool& ok)
{
    const QString lastKind = sales ? QStringLiteral("13") : QStringLiteral("23");
    const auto last = [&](const QString& mode) { return GET_LAST_PRICE(ctCode, prCode, lastKind, mode, &ok); };
    const auto other = [&] {
        return sales ? GET_CONTRACT_PRICE(ctCode, prCode, date, &ok) : GET_IN_PRICE(ctCode, prCode, date, &ok);
    };
    if (type == QLatin1String("0"))
        return last(QString());
    if (type == QLatin1String("1"))
        return other();
    if (type == QLatin1String("2") || type == QLatin1String("4")) {
        const bool afterChange = sales && type == QLatin1String("4");
        const Decimal price = last(afterChange ? kLastPriceAfterChange : QString());
        if (!ok || price != 0)
            return price;
        return other();
    }
    if (type == QLatin1String("3")) {
        const Decimal price = other();
        if (!ok || price != 0)
            return price;
        return last(QString());
    }
    return 0;
}

}  // namespace

Decimal GET_PRICE(const QString& ctCode, const QString& prCode, const QString& date, const QString& priceType,
                  const QString& kind, const QString& variant, bool* ok)
{
    hv::setFlag(ok, true);
    const bool sales = isSalesKind(kind);
    if ((!sales && !isPurchaseKind(kind)) || prCode.isEmpty())
        return 0;
    bool readOk = true;
    const QString type = priceType.isEmpty() ? GET_CT_DANCK(ctCode, &readOk) : priceType;
    Decimal price = 0;
    if (readOk)
        price = priceByType(type, sales, ctCode, prCode, date, readOk);
    hv::setFlag(ok, readOk);
    if (!readOk)
        return 0;
    if (variant == QLatin1String("R") && price != 0)
        price = -price;
    return price;
}

Decimal GET_LAST_PRICE(const QString& ctCode, const QString& prCode, const QString& kind, const QString& mode,
                       bool* ok)
{
    QString changed;
    if (mode == kLastPriceAfterChange) {
        bool readOk = true;
        changed = GET_PR_DATEOP1(prCode, &readOk);
        if (!readOk) {
            hv::setFlag(ok, false);
            return 0;
        }
    }
    const hv::ReadRows kept = keptLastLine(false, kind, ctCode, prCode, changed);
    const bool lineThere = kept.ok && kept.rows > 0 && kept.at(1, 3) == QLatin1String("1");
    if (!kept.ok || kept.rows == 0 || (lineThere && (changed.isEmpty() || kept.at(1, 2) == QLatin1String("1")))) {
        hv::setFlag(ok, kept.ok);
        return lineThere ? Decimal::fromText(kept.at(1, 0)) : Decimal();
    }
    // The newest line is not after the change. With its date in the stored form no older one is
    // either (an older date, padded to a time, never sorts above the newest padded).
    if (lineThere && isStoredDate(kept.at(1, 1))) {
        hv::setFlag(ok, true);
        return 0;
    }
    // Another form of date, or a kept row without its line: the history answers.
    QString conditions = QStringLiteral(" AND PE.PE_CTCODE = ?");
    QVariantList params{ctCode};
    if (!changed.isEmpty()) {
        // The voucher's date and time as "YYYY-MM-DD HH:MM:SS", a bare date at midnight.
        conditions += QStringLiteral(" AND SUBSTR(PE.PE_PDATE || ' 00:00:00', 1, 19) > ?");
        params << changed;
    }
    return lastPriceFromHistory(true, kind, prCode, conditions, params, ok);
}

Decimal GET_LAST_PRICE_ANY(const QString& prCode, const QString& kind, bool* ok)
{
    const hv::ReadRows kept = keptLastLine(true, kind, QString(), prCode, QString());
    if (!kept.ok || kept.rows == 0 || kept.at(1, 3) == QLatin1String("1")) {
        hv::setFlag(ok, kept.ok);
        return kept.ok && kept.rows > 0 ? Decimal::fromText(kept.at(1, 0)) : Decimal();
    }
    return lastPriceFromHistory(false, kind, prCode, QString(), {}, ok);
}

QString GET_PR_DATEOP1(const QString& prCode, bool* ok)
{
    return firstValue(Sql(QStringLiteral("SELECT PR_DATEOP1 FROM PR WHERE PR_CODE = ? LIMIT 1"), {prCode}), ok);
}

Decimal GET_CONTRACT_PRICE(const QString& ctCode, const QString& prCode, const QString& date, bool* ok)
{
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT CTP_GU, CTP_UP FROM CTP "
                           "WHERE CT_CODE = ? AND CTP_PRCODE = ? AND CTP_BEGIN <= ? AND CTP_END >= ? "
                           "ORDER BY CTP_BEGIN DESC, CTP_ID DESC LIMIT 1"),
            {ctCode, prCode, date, date}));
    if (!r.ok) {
        hv::setFlag(ok, false);
        return 0;
    }
    if (r.rows == 0)
        return GET_GRADE_PRICE(ctCode, prCode, kCustomerGrade, ok);
    const Decimal contract = Decimal::fromText(r.at(1, 1));
    if (contract != 0) {
        hv::setFlag(ok, true);
        return contract;
    }
    // A contract price of 0 falls back to the contract's own grade.
    return GET_GRADE_PRICE(ctCode, prCode, r.at(1, 0), ok);
}

Decimal GET_IN_PRICE(const QString& /*ctCode*/, const QString& prCode, const QString& /*date*/, bool* ok)
{
    return strictNumber(
        firstValue(Sql(QStringLiteral("SELECT PR_OP0 FROM PR WHERE PR_CODE = ? LIMIT 1"), {prCode}), ok));
}

Decimal GET_GRADE_PRICE(const QString& ctCode, const QString& prCode, const QString& grade, bool* ok)
{
    QString gradeText = grade;
    if (gradeText == kCustomerGrade) {
        bool readOk = true;
        gradeText = GET_CT_DANLE(ctCode, &readOk);
        if (!readOk) {
            hv::setFlag(ok, false);
            return 0;
        }
    }
    const int n = hv::roundHalfEven(hv::numberValue(gradeText) - 1);
    Sql sql;
    if (n == -1)
        sql = Sql(QStringLiteral("SELECT PR_OP1 FROM PR WHERE PR_CODE = ? LIMIT 1"), {prCode});
    else if (n == 0)
        sql = Sql(QStringLiteral("SELECT PR_OP2 FROM PR WHERE PR_CODE = ? LIMIT 1"), {prCode});
    else if (n >= 1 && n <= 9)
        sql = Sql(QStringLiteral("SELECT DP%1 FROM UP WHERE UP_PRCODE = ? LIMIT 1").arg(n), {prCode});
    else {
        // UP has no column for such a grade: no price.
        hv::setFlag(ok, true);
        return 0;
    }
    return strictNumber(firstValue(sql, ok));
}

QString GET_CT_DANLE(const QString& ctCode, bool* ok)
{
    return customerValue(QStringLiteral("CT_DANLE"), ctCode, ok);
}

QString GET_CT_DANCK(const QString& ctCode, bool* ok)
{
    return customerValue(QStringLiteral("CT_DANCK"), ctCode, ok);
}

Recordset ContractPriceRows()
{
    return hv::session().gDBPro->GET_RS(Sql(QStringLiteral("SELECT * FROM CTP")));
}

}  // namespace lookup
