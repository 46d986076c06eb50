#pragma once
// The one database-access object of the program: every read and write of the
// main database goes through it. Failures are values: Status() is 1 after the
// last call succeeded and 0 after it failed, Description() holds the reason.
// No member shows a message.
//
// New kinds of document add no member here. A subsystem writes its documents
// through functions over Transaction& (data/Transaction.h) in its own folder,
// e.g. src/<subsystem>/<Document>Posting.cpp, and returns the outcome to its
// window; VornDBPro keeps the posting members that exist and grows no member per
// subsystem (nearly every file includes this header).
#include "data/DataArray.h"
#include "data/DocumentArrays.h"
#include "data/Recordset.h"
#include "data/Sql.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class StatementCache;
struct sqlite3;
class Transaction;
namespace hv {
class CellTable;
}
namespace dbconn {
class Run;
}

class VornDBPro {
public:
    VornDBPro();
    ~VornDBPro();
    VornDBPro(const VornDBPro&) = delete;
    VornDBPro& operator=(const VornDBPro&) = delete;

    // Opens the main database file: WAL journal, synchronous FULL (a commit reported is on disk),
    // foreign keys on, a busy timeout.
    // False (Status 0, Description set) when the file does not exist or cannot be opened;
    // with create = true a missing file is created empty.
    // A book that records a schema version above this release's (data/Schema.h) is refused
    // unchanged: Description then says so, and newerBookVersion() gives its version.
    bool DBOpen(const QString& dbFile, bool create = false);
    int newerBookVersion() const { return newer_; }
    void DBClose();
    bool isOpen() const;
    QString fileName() const { return file_; }

    // Rows of a SELECT as text. With rows: arr is (0..n, 0..cols-1), row 0 the field
    // names; rowCount = n, colCount = cols. Without rows: both 0, arr one empty cell.
    // On failure Status 0, the error appended to Description, arr and counts untouched.
    void GET_DATA(const Sql& sql, DataArray& arr, int& rowCount, int& colCount);

    // The rows of a SELECT appended to a table of typed cells, read a row at a time so that no
    // text array stands beside the table: the fields in order from column 0, each cell holding the
    // text GET_DATA would give (NULL empty), a field beyond the table's last column dropped (a
    // table without columns takes the statement's). numericFields, when given, tells for each
    // field whether it holds numbers, as Recordset::FieldIsNumeric does. On failure Status 0, the
    // error appended to Description, false, and the table as it was.
    bool GET_CELLS(const Sql& sql, hv::CellTable& into, std::vector<bool>* numericFields = nullptr);

    // A read-only client-side recordset; not open on failure (Status 0).
    Recordset GET_RS(const Sql& sql);
    // The same, but values may be changed in memory and the changes cancelled.
    Recordset GET_RSU(const Sql& sql);

    // Runs elements 1..n of the list in one transaction: all or nothing.
    // Success: Status 1, Description "". Failure: rollback, Status 0,
    // Description "<number> : <text>".
    void PUT_DATA(const StatementList& list, int unused = 1);

    // Runs elements 1..n one by one outside a transaction; a failing statement is
    // skipped and the run goes on. The failures are collected: Status 1 and
    // Description "" only when every statement ran; otherwise Status 0 and
    // Description lists each failed element as "[i] <number> : <text>", one a line.
    void PUT_DATA_NOTR(const StatementList& list, int unused = 1);

    int Status() const { return status_; }
    QString Description() const { return description_; }

    // The connection, for the posting members and the maintenance routines of the data layer.
    QSqlDatabase database() const;

    // The wording that a duplicate-key failure carries in Description (the writers test for it).
    static QString duplicateKeyWording();

    // ---- Posting members: each writes one document in one transaction, all or nothing, ----
    // ---- shows no message and leaves the outcome in Status and Description.            ----

    // Every document member refuses (Status 0, nothing written) a document whose number
    // elements (header PE_NO, PE_AMT..PE_DC, PE_SLST; line PS_NO, PS_SQTY, PS_EQTY, PS_UP, PS_AMT,
    // PS_TAX of the lines that name a product) hold text that is no number; Description names the
    // element and the line. Thousands separators ("1,250,000") are read as the number shown.

    // Sales and purchase vouchers (kinds "13", "23"; variants "J" normal, "R" return). A
    // confirmed voucher linked to an order moves the order's delivered quantities; giving back
    // more than the order's lines of a product hold is refused, so no line goes below 0. A link
    // (PE_LINK) to an order document that is not stored is refused.
    void PE_INS(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD);
    // Replaces a stored voucher in the editing state (a stored confirmed voucher is refused).
    // A voucher with a line on a tax invoice (PS_TMID) is refused too ("이미계산서처리된 순번이
    // 있습니다."): the invoice holds those lines as they are. A line kept under its number and
    // product keeps its ledger-card mark PS_CARDCK.
    void PE_UPT(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD);
    // Takes a confirmed voucher back to editing; what it gives back is read from the stored rows.
    // Refused for a voucher that is missing, not confirmed or has an invoiced line.
    void PE_CNL(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD, const QString& peId);

    // Stock-move vouchers (kinds "81" to "86"; "I" incoming, "O" outgoing).
    void PE_INS80(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD);
    void PE_UPT80(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD);
    // Refused, with PE_CNL's text, for a voucher that is missing or not confirmed.
    void PE_CNL80(const PE_HEAD_ARR& FD, const QString& peId);

    // Order documents (kinds "11", "12", "21", "22") with their terms. A new document's lines
    // start with nothing delivered (PS_EQTY 0), whatever the array holds.
    void mPE_INS(const PE_HEAD_ARR& FD, const mPM_TERM_ARR& MD, const PS_LINE_ARR& PD);
    // Replaces a stored order document that is still open (PE_CK "0"; else refused with the
    // order window's text, e.g. "수주상태에서만 저장(처리) 가능합니다"). The delivered quantities
    // PS_EQTY and the closing mark PE_END come from the stored rows, never from the arrays: a line
    // kept under its number and product keeps its quantity, what dropped lines held goes onto the
    // product's remaining lines, and a product with a delivered quantity cannot be dropped.
    void mPE_UPT(const PE_HEAD_ARR& FD, const mPM_TERM_ARR& MD, const PS_LINE_ARR& PD);

    // Production vouchers (kind "33"): the items made in PD, the components used up in BD, or,
    // in the B forms, the components as lines numbered above 1000 in PD.
    void PE_INS33(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD, const PS_LINE_ARR& BD);
    void PE_INS33_TypeB(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD);
    void PE_UPT33(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD, const PS_LINE_ARR& BD);
    void PE_UPT33_TypeB(const PE_HEAD_ARR& FD, const PS_LINE_ARR& PD);
    // Refused, with PE_CNL's text, for a voucher that is missing or not confirmed.
    void PE_CNL33(const PE_HEAD_ARR& FD, const QString& ACID = QString());
    void PE_CNL33_TypeB(const PE_HEAD_ARR& FD, const QString& ACID = QString());

    // Opening stock rows (BIV).
    void BAS_IVINS(const BIV_ROW& FD);
    void BAS_IVUPT(const BIV_ROW& FD, const QString& OldKeyCode);
    // Deletes the rows that the condition selects (its text from WHERE on, with bound values)
    // and inserts rows 1.. of FD up to the first row without a key.
    void BAS_IVINS_ARR(const BIV_ROWS& FD, const Sql& WhereStr);
    void BAS_IVDEL(const QString& KeyCode);

private:
    friend class Transaction;
    // How a posting member words a failure in Description.
    enum class FailureText { Numbered, NumberedTrimmed, Listed };
    // Commits (when nothing failed) and sets Status and Description.
    void finishPosting(Transaction& tx, FailureText form);
    Recordset openRecordset(const Sql& sql, bool updatable);
    // Prepares a read: the connection open and the statement prepared with its values; else Status
    // 0, the reason appended to Description, and false.
    bool startRead(const Sql& sql, std::optional<dbconn::Run>& run);
    void appendError(int number, const QString& text);
    // True (and newer_ set) when the open file records a schema version above this release's.
    bool newerBook(sqlite3* h);

    QString connName_;
    int newer_ = 0;
    QString file_;
    std::unique_ptr<StatementCache> cache_;  // set while the connection is open
    int status_ = 1;
    QString description_;
};
