#pragma once
// What the uninvoiced-line report and the two invoicing ledgers share: the rows they hand a
// grid, their banded print as a window shows it, the customer code of a filter box and the day
// after a period's last day.
#include "data/Sql.h"
#include "preview/BandedReport.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace taxinvoices {

using LedgerRows = std::vector<QStringList>;

// A banded print as a window hands it over: the report, or nothing to print (empty) or a failed
// read (error set).
struct LedgerPrint {
    bool empty = true;
    QString error;
    hv::BandedReport report;
};

// The layout of that name with its title set; error set when the program has no such layout.
LedgerPrint startLedgerPrint(const QString& layout, const QString& title);

// Sets the page labels of the two ledger prints: the customer label (the box as typed, "전체"
// when empty), "PGID : " and the layout's name, the period "(발행일자 :from ~ to)" and the own
// company's name.
void finishLedgerPrint(LedgerPrint& p, const QString& boxText, const QString& from, const QString& to);

// The message of a print that finds nothing.
inline const QString kNothingToPrint = QStringLiteral("인쇄할 내용이 없습니다.          ");
inline const QString kNothingToPrintTitle = QStringLiteral("인쇄정보");

// The customer code of a box holding "code name": its first gCTCodeLen characters (the text
// before the first blank when no length is set).
QString customerCodeOfBox(const QString& boxText);

// The day after a "YYYY-MM-DD" date: the open end of a period that ends on that date, so that a
// stored date with a time still belongs to its day.
QString dayAfter(const QString& date);

// The rows of a query, each its first `cols` fields; false (and the reason in `error`, when
// given) after a failed read.
bool readLedgerRows(const Sql& sql, int cols, LedgerRows* rows, QString* error);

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
