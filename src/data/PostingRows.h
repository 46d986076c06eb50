#pragma once
// The rows that the posting members write, as statements with bound values,
// and the small rules that several members share.
#include "data/DocumentArrays.h"
#include "data/Sql.h"

#include <QString>
#include <QVariant>
#include <vector>

class Transaction;

namespace posting {

// The failure text of a duplicate key.
QString duplicateText();
// The refusal of a replace while the stored document is not in the editing state.
QString notEditingText();
// The refusal of an unconfirm while the stored document is not confirmed.
QString notConfirmedText();

// The number that a text begins with (0 when it begins with none).
double number(const QString& text);

// The header row of PE or mPE: the 27 columns of the header array; peEnd, when valid, is
// written to PE_END as well (order documents keep their closing mark).
Sql headerInsert(const char* table, const PE_HEAD_ARR& FD, const QVariant& peEnd = QVariant());

// The line row of PS: the 20 columns IV_ID..PS_UNAME of the line, then PS_LOTNO; withTypeA adds
// PS_TYPEA (production). lotNo replaces the line's PS_LOTNO when valid.
Sql psInsert(const PS_LINE& L, const QVariant& lotNo = QVariant(), bool withTypeA = false);
// The line row of mPS: the 20 columns IV_ID..PS_UNAME.
Sql mpsInsert(const PS_LINE& L);

// One stock row of IV.
struct StockRow {
    const PE_HEAD_ARR* head = nullptr;
    const PS_LINE* line = nullptr;
    QString jr;             // IV_JR
    bool in = true;         // in columns (IV_IO 1) or out columns (IV_IO 2)
    double qty = 0, up = 0, amt = 0;
    QString depotCode, depotName;
    QVariant lotNo;         // not written when invalid
    QVariant typeA;         // not written when invalid
};
Sql ivInsert(const StockRow& r);
// The stock row of a line as the line holds it: its quantity, price, amount, depot and lot,
// the header's variant.
StockRow lineStock(const PE_HEAD_ARR& FD, const PS_LINE& L, bool in);

// The first step of a replace: deletes the stored voucher (its lines go with it), refusing
// (through tx) a voucher that is not in the editing state, whose stock rows, settlement entry
// and delivered quantities would stay behind. A voucher that is not stored is no failure.
bool deleteEditingVoucher(Transaction& tx, const QString& peId);

// Back to editing without the stock rows: state "0" and every IV row of the voucher deleted.
void unconfirmStock(Transaction& tx, const QString& peId);

// The line is a line of the document (it names a product).
inline bool hasProduct(const PS_LINE& L) { return !L[PsLine::PR_CODE].isEmpty(); }

}  // namespace posting
