#pragma once
// Receivable and payable status "REP_PE_50": for one side and one month, every customer's
// balance at the end of the month with the two months leading up to it (the balance carried
// into the previous month, its sales and receipts, the balance carried into the month, its sales
// and receipts), the staff member in charge and the code, then a "[합계]" row. The balance is the
// base year's opening amount plus the daily movements through the month's end (the views IW13 /
// IW23 and toPEAC13 / toPEAC23), the months' figures come from sumPE13 / sumPE23 and sumAC15 /
// sumAC25, read in one pass and kept by customer code.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace receivables {

namespace StatusCol {
enum Index : int { NAME, PHONE, PREV_CARRY, PREV_MOVE, PREV_SETTLE, CARRY, MOVE, SETTLE, BALANCE, STAFF, CODE, Count };
}  // namespace StatusCol

struct StatusFilter {
    QString side = QStringLiteral("13");  // "13" receivables; any other text payables
    QDate month;                          // any day of the chosen month
    QString group;                        // customer group code, "" all
    bool leaveOutZero = false;            // leave out customers whose balance is 0
};

struct StatusView {
    bool ok = false;
    QString error;                   // the reason of a failed read; no rows then
    std::vector<QStringList> rows;   // data rows (figures plain decimal, 0 as ""), then "[합계]"
    bool hasTotal() const { return !rows.empty(); }
};

// The headings of the second header row over the month columns: "매출", "수금" or "매입", "지불".
QStringList StatusMoveHeadings(const QString& side);

// The rows of the status, by customer name and code.
StatusView BuildReceivableStatus(const StatusFilter& filter);

// The code-book group code of an item of the group combo ("name, blanks, Tab, code"); "" for
// "전체보기". The group text of the print header: "" or " 거래처그룹 : " and the name.
QString StatusGroupCode(const QString& itemText);
QString StatusGroupText(const QString& itemText);

// The five header lines of the print: caption, report key, base month and group text, the
// program-id line, an empty line.
QStringList StatusPreviewHead(const QString& caption, const QDate& month, const QString& groupText);

}  // namespace receivables
