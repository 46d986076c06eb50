#pragma once
// The rows that the posting members write, as statements with bound values,
// and the small rules that several members share.
#include "data/DocumentArrays.h"
#include "data/Sql.h"
#include "platform/Decimal.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

class Transaction;

namespace posting {

// The failure text of a duplicate key.
QString duplicateText();
// The refusal of a replace while the stored document is not in the editing state.
QString notEditingText();
// The refusal of an unconfirm while the stored document is not confirmed.
QString notConfirmedText();

// The refusal of an unconfirm or a replace while a line of the voucher is on a tax invoice.
QString invoicedText();

// The refusal of a transfer whose counterpart depot is a line's own depot.
QString sameDepotText();

// The number a text shows: blanks around it, thousands separators and an exponent are read;
// an empty text is 0. Nothing when the text is not a number.
std::optional<hv::Decimal> readNumber(const QString& text);
// The number a text shows; a text that is none is read up to its first other character (the
// document members refuse such texts before writing, the opening-stock rows read them so).
hv::Decimal number(const QString& text);
// The refusal text for the first number element of the header or of a written line (one that
// names a product) that is not a number; "" when all are numbers. linesLabel goes before the
// line number in the text (the components of a production voucher say so).
// The figures the check reads go into `figures` (when given) at each line's index, so that the
// members write what was checked without reading the texts again.
struct LineFigures;
QString nonNumberText(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD, const QString& linesLabel = QString(),
                      std::vector<LineFigures>* figures = nullptr);
QString nonNumberText(const PS_LINE_ARR& PD, const QString& linesLabel, std::vector<LineFigures>* figures = nullptr);
// Refuses (through tx) a document with such an element; the figures of its lines as the check
// read them.
std::vector<LineFigures> refuseNonNumbers(Transaction& tx, const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD);

// The number elements of a line, each read once (a text that is no number as number() reads
// it): what its PS row, its stock row and the rules around them are written with.
struct LineFigures {
    hv::Decimal no, sqty, eqty, up, amt, tax;
    // The figure of number element i (PsLine::isNumber); 0 for any other.
    hv::Decimal at(int i) const;
    void set(int i, hv::Decimal v);
};
LineFigures figuresOf(const PS_LINE& L);

// The header row of PE or mPE: the 27 columns of the header array; peEnd, when valid, is
// written to PE_END as well (order documents keep their closing mark).
Sql headerInsert(const char* table, const PE_HEAD_ARR& FD, const QVariant& peEnd = QVariant());

// The line row of PS: the 20 columns IV_ID..PS_UNAME of the line, then PS_LOTNO; withTypeA adds
// PS_TYPEA (production). lotNo replaces the line's PS_LOTNO when valid.
Sql psInsert(const PS_LINE& L, const LineFigures& f, const QVariant& lotNo = QVariant(), bool withTypeA = false);
// The line row of mPS: the 20 columns IV_ID..PS_UNAME.
Sql mpsInsert(const PS_LINE& L, const LineFigures& f);

// One stock row of IV.
struct StockRow {
    const PE_HEAD_ARR* head = nullptr;
    const PS_LINE* line = nullptr;
    QString jr;             // IV_JR
    bool in = true;         // in columns (IV_IO 1) or out columns (IV_IO 2)
    hv::Decimal no;         // PS_NO
    hv::Decimal qty, up, amt;
    QString depotCode, depotName;
    QVariant lotNo;         // not written when invalid
    QVariant typeA;         // not written when invalid
};
Sql ivInsert(const StockRow& r);
// The stock row of a line as the line holds it: its quantity, price and amount (its figures),
// depot and lot, the header's variant.
StockRow lineStock(const PE_HEAD_ARR& FD, const PS_LINE& L, const LineFigures& f, bool in);

// The first step of a replace: deletes the stored voucher (its lines go with it), refusing
// (through tx) a voucher that is not in the editing state, whose stock rows, settlement entry
// and delivered quantities would stay behind, and one with an invoiced line, whose invoice link
// would be lost. A voucher that is not stored is no failure.
bool deleteEditingVoucher(Transaction& tx, const QString& peId);

// The stored voucher back to editing: refuses (through tx) one that is missing or not
// confirmed, with the unconfirm's text; false then.
bool unconfirmHeader(Transaction& tx, const QString& peId);

// Back to editing without the stock rows: state "0" and every IV row of the voucher deleted;
// refused like unconfirmHeader.
void unconfirmStock(Transaction& tx, const QString& peId);

// Refuses (through tx) a stored voucher that has a line on a tax invoice; false then.
bool refuseInvoiced(Transaction& tx, const QString& peId);

// The refusal of a delete of a voucher that settlement lines name (AC_PEID): the first
// settlement voucher and how many more there are.
QString settledText(const QString& settlementId, int others);

// The one rule of every delete of a stored voucher (PE): refuses (through tx) one with a line
// on a tax invoice, whose invoice would lose its lines, and one that a settlement line names in
// AC_PEID (the voucher's own automatic cash entry aside), whose link would point nowhere.
// Unconfirming and replacing keep the voucher's id, so they do not ask it. False then.
bool refuseHeldVoucher(Transaction& tx, const QString& peId);

// The line is a line of the document (it names a product).
inline bool hasProduct(const PS_LINE& L) { return !L[PsLine::PR_CODE].isEmpty(); }

}  // namespace posting
