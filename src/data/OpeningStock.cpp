// The opening-stock writers: one row, a replaced row, a whole set, a deleted row.
#include "data/Clock.h"
#include "data/Session.h"
#include "data/PostingRows.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"

#include <QDateTime>

using namespace posting;

namespace {

Sql bivInsert(const BIV_ROW& FD, const QString& stamp)
{
    QVariantList v;
    for (int i = 0; i < BivRow::Count; ++i) {
        if (i == BivRow::BIV_QTY || i == BivRow::BIV_UP)
            v << number(FD[i]).toDouble();
        else
            v << FD[i];
    }
    v << stamp << hv::session().gUserCode << hv::session().gUserName;
    return Sql(QStringLiteral("INSERT INTO BIV (BIV_ID,BIV_TYEAR,BIV_SAUP,BIV_HACT,BIV_CTCODE,PR_BCODE,PR_CODE,"
                              "PR_NAME,PR_STD,BIV_QTY,BIV_UP,BIV_UNT,BIV_MEMO,UP_DATE,UP_UCODE,UP_UNAME) "
                              "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
               v);
}

// A quantity or price that is no number refuses the row, as it does a voucher line: "7개" or
// "abc" would otherwise be stored as 7 or 0 and reported as saved.
void refuseNonNumbers(Transaction& tx, const BIV_ROW& FD, const QString& where)
{
    for (const int i : {int(BivRow::BIV_QTY), int(BivRow::BIV_UP)}) {
        if (!readNumber(FD[i])) {
            tx.refuse(QStringLiteral("숫자가 아닌 값이 있습니다: %1%2 \"%3\"")
                          .arg(where, QLatin1String(i == BivRow::BIV_QTY ? "BIV_QTY" : "BIV_UP"), FD[i]));
            return;
        }
    }
}

// The moment of writing, one per call.
QString stampNow()
{
    return hv::clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

Sql deleteOne(const QString& key)
{
    return Sql(QStringLiteral("DELETE FROM BIV WHERE BIV_ID = ?"), {key});
}

}  // namespace

void VornDBPro::BAS_IVINS(const BIV_ROW& FD)
{
    Transaction tx(*this);
    refuseNonNumbers(tx, FD, QString());
    tx.exec(bivInsert(FD, stampNow()));
    finishPosting(tx, FailureText::NumberedTrimmed);
}

void VornDBPro::BAS_IVUPT(const BIV_ROW& FD, const QString& OldKeyCode)
{
    Transaction tx(*this);
    refuseNonNumbers(tx, FD, QString());
    tx.exec(deleteOne(OldKeyCode));
    tx.exec(bivInsert(FD, stampNow()));
    finishPosting(tx, FailureText::NumberedTrimmed);
}

void VornDBPro::BAS_IVINS_ARR(const BIV_ROWS& FD, const Sql& WhereStr)
{
    const QString stamp = stampNow();
    Transaction tx(*this);
    // The condition arrives as its own text with bound values; only a condition is accepted.
    const QString where = WhereStr.text.trimmed();
    if (!where.startsWith(QLatin1String("WHERE "), Qt::CaseInsensitive))
        tx.refuse(QStringLiteral("재고이월 자료의 삭제 조건이 없습니다."));
    tx.exec(Sql(QStringLiteral("DELETE FROM BIV ") + where, WhereStr.params));
    for (int i = 1; i <= FD.upperBound() && tx.ok(); ++i) {
        if (FD[i][BivRow::BIV_ID].trimmed().isEmpty())
            break;
        refuseNonNumbers(tx, FD[i], QStringLiteral("%1행 ").arg(i));
        tx.exec(bivInsert(FD[i], stamp));
    }
    finishPosting(tx, FailureText::NumberedTrimmed);
}

void VornDBPro::BAS_IVDEL(const QString& KeyCode)
{
    Transaction tx(*this);
    tx.exec(deleteOne(KeyCode));
    finishPosting(tx, FailureText::Listed);
}
