#pragma once
// What the uninvoiced-line report and the two invoicing ledgers share: the rows they hand a
// grid and the page labels of their banded prints.
#include "common/ReportGrid.h"
#include "data/Sql.h"
#include "preview/ReportPrint.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace taxinvoices {

using LedgerRows = std::vector<QStringList>;

// Sets the page labels of the two ledger prints: the customer label (the box as typed, "전체"
// when empty), "PGID : " and the layout's name, the period "(발행일자 :from ~ to)" and the own
// company's name.
void finishLedgerPrint(preview::ReportPrint& p, const QString& boxText, const QString& from, const QString& to);

// The rows of a query, each its first `cols` fields; false (and the reason in `error`, when
// given) after a failed read.
bool readLedgerRows(const Sql& sql, int cols, LedgerRows* rows, QString* error);

// The same rows as a grid takes them, every row a data row; a failed read gives no row and its
// reason.
hv::ReportGrid readLedgerGrid(const Sql& sql, int cols);

// Row `r` of a read as a list of its first `cols` fields.
template <typename Read>
QStringList rowOf(const Read& read, int r, int cols)
{
    QStringList out;
    for (int c = 0; c < cols; ++c)
        out << read.at(r, c);
    return out;
}

}  // namespace taxinvoices
