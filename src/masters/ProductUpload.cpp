/*
 * Reads, checks and writes spreadsheet uploads of products and product groups. ReadUploadSheet
 * takes a template's trimmed cells and the sheet row of each data row. CheckUploadRows runs a
 * RowMarker over every row, recording each broken rule as a (row index, column) mark and a message
 * line, and rewrites cells into their stored form. UploadRows refuses below work level "0" or
 * under the new-product lock, runs the check on its own copy of the rows, and writes nothing
 * unless it is clean. Otherwise all rows go into one transaction that stops at the first failure.
 */
#include "masters/ProductUpload.h"

#include "common/DbRead.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "masters/ProductTable.h"
#include "platform/SpreadsheetReader.h"
#include "platform/SpreadsheetWriter.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace masters {

namespace {

const QString kSheet = QStringLiteral("Sheet4");
// The trailing blanks pad the message box text, as in the other notices of this file.
const QString kBadTitles = QStringLiteral("엑셀 Title이 부적절합니다.") + QString(19, QLatin1Char(' '));
const QString kLevel = QStringLiteral("기초관리부분은 [레벨 0]만 작업가능합니다. 권한을 변경바랍니다.") + QString(12, QLatin1Char(' '));

hv::Notice notice(const QString& text, const QString& title, hv::MsgIcon icon)
{
    return hv::Notice{text, title, icon};
}

QString rowName(const std::vector<int>& sheetRows, size_t i)
{
    // Falls back to the index + 2 when no sheet row was passed (row 1 holds the titles, index 0 is
    // sheet row 2), so index 0 reads "2행".
    const int sheetRow = i < sheetRows.size() ? sheetRows[i] : static_cast<int>(i) + 2;
    return QString::number(sheetRow) + QStringLiteral("행");
}

QSet<QString> existingGroups()
{
    QSet<QString> out;
    // Every group code starting "B0" is read once per check, and a product's group must be one of
    // them.
    const hv::ReadRows r = hv::readRows(Sql(QStringLiteral("SELECT BAS_CODE FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = 'B0'")));
    for (int i = 1; i <= r.rows; ++i)
        out.insert(r.at(i, 0));
    return out;
}

bool codeInUse(const QString& table, const QString& column, const QString& code)
{
    const hv::ReadRows r =
        hv::readRows(Sql(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(table, column), {code}));
    // A failed query counts as "not in use", so it never marks a cell by itself.
    return r.ok && r.rows > 0;
}

// The word with its subject particle: "이" after a closed Hangul syllable, "가" otherwise.
QString withSubjectMark(const QString& word)
{
    const char16_t last = word.isEmpty() ? u' ' : word.back().unicode();
    // A Hangul syllable has a final consonant when its offset from U+AC00 is not a multiple of 28.
    // "품목명칭" ends in 칭, which has one, so it takes "이".
    const bool closed = last >= 0xAC00 && last <= 0xD7A3 && (last - 0xAC00) % 28 != 0;
    return word + (closed ? QStringLiteral("이") : QStringLiteral("가"));
}

// A date cell as "yyyy-MM-dd": with or without hyphens, and of a date and time its date ("2024-03-05
// 18:00:00" as a date-time cell reads, "2024-03-05T18:00" as a stored one); "" when it names no day.
QString normalDate(const QString& cell)
{
    static const QRegularExpression dateTime(
        QStringLiteral("^([0-9-]+)(?:[ T][0-9]{1,2}:[0-9]{2}(?::[0-9]{2}(?:\\.[0-9]+)?)?)?$"));
    const QRegularExpressionMatch m = dateTime.match(cell);
    // A text the pattern rejects, such as "2024/03/05", is tried whole and fails the yyyyMMdd
    // reading, giving "". A match like "2024-03-05 18:00" keeps "2024-03-05", which becomes
    // "20240305".
    QString digits = m.hasMatch() ? m.captured(1) : cell;
    digits.remove(QLatin1Char('-'));
    // QDate rejects days that do not exist, so "20240230" yields "".
    const QDate d = QDate::fromString(digits, QStringLiteral("yyyyMMdd"));
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

}  // namespace

const QStringList& UploadTitles(UploadKind kind)
{
    // The order of these titles is the PrColumn order of the first 17 columns, and the checks
    // index cells by those positions.
    static const QStringList products = {"코드자동생성",
                                         "품목명칭",
                                         "품목그룹",
                                         "구분(W원자재,B반제품,J제품,S상품,Y용역)",
                                         "파트넘버",
                                         "등록일자",
                                         "바코드(관리번호)",
                                         "규격",
                                         "단위",
                                         "적정수량",
                                         "취급유무(Y취급,N단종)",
                                         "과세구분(0과세,1면세,2포함)",
                                         "재고평가방법(T)",
                                         "기본발주처(거래처코드)",
                                         "입고가",
                                         "소비자가",
                                         "출고가"};
    static const QStringList groups = {"분류코드", "분류약명", "분류표준명", "비고"};
    return kind == UploadKind::Products ? products : groups;
}

QStringList UploadSampleRow(UploadKind kind)
{
    if (kind == UploadKind::Groups)
        return {"", "볼펜", "B001", ""};
    // The product sample leaves the code empty. The group sample has no code either, so a read of
    // an unedited group template skips that row.
    return {"", "볼펜", "B001", "S", "", "2003-11-30", "88003429", "검정", "EA", "0", "Y", "", "T", "", "0", "0", "0"};
}

bool WriteUploadTemplate(UploadKind kind, const QString& path, const std::vector<QStringList>& rows, QString* error)
{
    hv::SpreadsheetWriter writer(path);
    writer.addSheet(kSheet);
    const QStringList& titles = UploadTitles(kind);
    for (int c = 0; c < titles.size(); ++c)
        writer.writeText(0, c, titles[c]);
    for (size_t r = 0; r < rows.size(); ++r) {
        // Cells beyond the titles are dropped, so the written file always passes the reader's
        // column-count test.
        for (int c = 0; c < rows[r].size() && c < titles.size(); ++c)
            writer.writeText(static_cast<int>(r) + 1, c, rows[r][c]);
    }
    const bool ok = writer.close();
    if (!ok && error)
        *error = writer.errorText();
    return ok;
}

UploadRead ReadUploadSheet(UploadKind kind, const QString& path)
{
    UploadRead out;
    // The title refusal is preset so that every early return carries it; it is cleared only on
    // success.
    out.notice = notice(kBadTitles, QStringLiteral("오류"), hv::MsgIcon::Critical);
    hv::SpreadsheetReader reader;
    // Only failures the reader flags as caused by the content replace the title message with the
    // reader's own text.
    if (!reader.open(path) || !reader.selectSheet(kSheet)) {
        // A damaged workbook, or one past the reader's limits, is refused in the reader's words.
        if (reader.refusedForContent())
            out.notice = notice(reader.errorText(), QStringLiteral("오류"), hv::MsgIcon::Critical);
        return out;
    }
    const QStringList& titles = UploadTitles(kind);
    // A sheet with more columns than titles is refused, even when the extra columns are empty.
    if (reader.columnCount() > titles.size())
        return out;
    for (int c = 0; c < titles.size(); ++c) {
        if (reader.text(0, c).trimmed() != titles[c])
            return out;
    }
    // The name (the product's, or the group's short name) makes a row; a group also needs its
    // code, which the template's own sample row leaves empty.
    const QList<int> keyCols = kind == UploadKind::Groups ? QList<int>{0, 1} : QList<int>{1};
    // Row 0 is the titles. A sheet row is r + 1 because the sheet counts from 1.
    for (int r = 1; r < reader.rowCount(); ++r) {
        QStringList row;
        bool any = false;
        for (int c = 0; c < titles.size(); ++c) {
            row << reader.text(r, c).trimmed();
            any = any || !row.back().isEmpty();
        }
        // Fully blank rows are dropped silently. Rows with data but no key cell are reported in
        // skipped instead.
        if (!any)
            continue;
        const auto missing = std::find_if(keyCols.begin(), keyCols.end(), [&row](int c) { return row[c].isEmpty(); });
        if (missing != keyCols.end()) {
            // Only the first missing key column is named, so a group row lacking both its code and
            // its short name names the code.
            out.skipped << QString::number(r + 1) + QStringLiteral("행: ") + withSubjectMark(titles[*missing])
                               + QStringLiteral(" 없어 읽지 않았습니다.");
            continue;
        }
        out.rows.push_back(row);
        out.sheetRows.push_back(r + 1);
    }
    out.ok = true;
    out.notice = {};
    return out;
}

QString SkippedRowsText(const UploadRead& read, int max)
{
    if (read.skipped.isEmpty())
        return QString();
    // For example, 20 skipped rows with max 15 give 15 lines and "... 외 5건" under a heading
    // counting all 20.
    QStringList lines = read.skipped.mid(0, max);
    if (read.skipped.size() > max)
        lines << QStringLiteral("... 외 %1건").arg(read.skipped.size() - max);
    return QStringLiteral("%1개 행을 읽지 않았습니다.\n").arg(read.skipped.size()) + lines.join(QLatin1Char('\n'));
}

namespace {

// Marks the problems of the row being checked, each line naming its sheet row and column; a
// product cell marked as too long is marked for that alone.
class RowMarker {
public:
    RowMarker(UploadCheck& check, const QStringList& titles, const std::vector<int>& sheetRows)
        : check_(check), titles_(titles), sheetRows_(sheetRows)
    {
    }
    void startRow(size_t r)
    {
        row_ = r;
        longCells_.clear();
    }
    void operator()(int c, const QString& why)
    {
        // Once a cell of this row is marked too long, later rules on that cell add nothing.
        // checkProductRow runs the length loop first for this reason.
        if (longCells_.contains(c))
            return;
        // The mark stores the index into rows, while the problem text names the sheet row.
        check_.marks.emplace_back(static_cast<int>(row_), c);
        check_.problems << rowName(sheetRows_, row_) + QStringLiteral(" [") + titles_[c] + QStringLiteral("] ") + why;
    }
    void tooLong(int c, const QString& why)
    {
        (*this)(c, why);
        longCells_ << c;
    }

private:
    UploadCheck& check_;
    const QStringList& titles_;
    const std::vector<int>& sheetRows_;
    size_t row_ = 0;
    QList<int> longCells_;  // of the row being checked
};

void checkGroupRow(const QStringList& row, RowMarker& mark, QSet<QString>& seen)
{
    const QString code = row[0];
    // The code must be exactly four characters and start with "B0". A duplicate of an earlier row
    // is caught before the database is asked.
    if (code.size() != 4 || !code.startsWith(QStringLiteral("B0")))
        mark(0, QStringLiteral("분류코드는 B0로 시작하는 4자리입니다."));
    else if (seen.contains(code))
        mark(0, QStringLiteral("같은 분류코드가 앞 행에 있습니다."));
    else if (codeInUse(QStringLiteral("BAS"), QStringLiteral("BAS_CODE"), code))
        mark(0, QStringLiteral("이미 등록된 분류코드입니다."));
    // Every code is recorded, even a refused one, so a later row repeating it is also marked.
    seen.insert(code);
    for (int c : {1, 2}) {
        if (row[c].isEmpty())
            mark(c, QStringLiteral("필수입력입니다."));
    }
}

// A code typed in the sheet (codes not given automatically): its length, above the lowest code,
// once in the sheet and not yet in use.
void checkProductCode(const QString& code, RowMarker& mark, QSet<QString>& seen)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // The code must be all digits and exactly gPRCodeLen long. A shorter or non-numeric code fails
    // here before any other test.
    if (code.size() != hv::session().gPRCodeLen || !digits.match(code).hasMatch())
        mark(0, QStringLiteral("품목코드의 기본자릿수가 맞지않습니다."));
    else if (code.toLongLong() < PrLowestCode().toLongLong())
        mark(0, QStringLiteral("[") + PrLowestCode() + QStringLiteral("] 보다 큰 코드여야 합니다."));
    else if (seen.contains(code))
        mark(0, QStringLiteral("같은 코드가 앞 행에 있습니다."));
    else if (codeInUse(QStringLiteral("PR"), QStringLiteral("PR_CODE"), code))
        mark(0, QStringLiteral("이미 사용중인 코드입니다."));
    seen.insert(code);
}

// The cells with a default: an empty one takes it, a filled one is checked and kept in its stored form.
void fillProductDefaults(QStringList& row, RowMarker& mark)
{
    // An empty date takes today, and a filled one is rewritten as yyyy-MM-dd, so "20031130" is
    // stored as "2003-11-30".
    if (row[5].isEmpty()) {
        row[5] = hv::clock::today().toString(QStringLiteral("yyyy-MM-dd"));
    } else {
        const QString date = normalDate(row[5]);
        if (date.isEmpty())
            mark(5, QStringLiteral("없는 날짜입니다."));
        else
            row[5] = date;
    }
    if (row[8].isEmpty())
        mark(8, QStringLiteral("필수입력입니다."));
    if (row[10].isEmpty())
        row[10] = QStringLiteral("Y");
    else if (row[10] != QStringLiteral("Y") && row[10] != QStringLiteral("N"))
        mark(10, QStringLiteral("Y 또는 N 입니다."));
    if (row[11].isEmpty())
        row[11] = QStringLiteral("0");
    else if (!QStringList{"0", "1", "2"}.contains(row[11]))
        mark(11, QStringLiteral("0, 1, 2 중 하나입니다."));
    // The valuation accepts M as well as T, although the title shows only T.
    if (row[12].isEmpty())
        row[12] = QStringLiteral("T");
    else if (row[12] != QStringLiteral("M") && row[12] != QStringLiteral("T"))
        mark(12, QStringLiteral("M 또는 T 입니다."));
    // The supplier the sheet gives is always emptied, so the written row never carries one.
    row[13].clear();
    for (int c : {9, 14, 15, 16}) {
        // The proper quantity only needs to be a number, while the three prices must also not be
        // below zero. A taken value is stored as plain decimal text, so "1,500" becomes "1500".
        const QString refusal = c == 9 ? NumberRefusal(row[c]) : PriceRefusal(row[c]);
        if (!refusal.isEmpty())
            mark(c, refusal);
        else
            row[c] = ReadBoxNumber(row[c]);
    }
}

void checkProductRow(QStringList& row, RowMarker& mark, bool manual, const QSet<QString>& groups, QSet<QString>& seen)
{
    for (int c = kPrName; c < kPrShortColumns; ++c) {
        // The code is left to checkProductCode, and the supplier, emptied later, is not
        // length-checked.
        if (c != kPrCtcode && row[c].size() > PrBoxLength(c))
            mark.tooLong(c, QStringLiteral("%1자를 넘습니다.").arg(PrBoxLength(c)));
    }
    // Under automatic codes the code cell is not checked at all; the upload assigns codes itself.
    if (manual)
        checkProductCode(row[0], mark, seen);
    if (row[1].isEmpty())
        mark(1, QStringLiteral("필수입력입니다."));
    if (!groups.contains(row[2]))
        mark(2, QStringLiteral("등록되지 않은 품목그룹입니다."));
    static const QStringList kinds = {"W", "B", "J", "S", "Y"};
    if (!kinds.contains(row[3]))
        mark(3, QStringLiteral("W,B,J,S,Y 중 하나입니다."));
    fillProductDefaults(row, mark);
}

}  // namespace

UploadCheck CheckUploadRows(UploadKind kind, std::vector<QStringList>& rows, const std::vector<int>& sheetRows)
{
    UploadCheck check;
    const QStringList& titles = UploadTitles(kind);
    RowMarker mark(check, titles, sheetRows);
    const QSet<QString> groups = existingGroups();
    QSet<QString> seen;
    // The code mode is read once, so every row of one check follows the same rule.
    const bool manual = !PrAutomaticCodes();
    for (size_t r = 0; r < rows.size(); ++r) {
        QStringList& row = rows[r];
        // Short rows are padded with empty cells so that every fixed column index below exists.
        // Rows from the reader always have the full width.
        while (row.size() < titles.size())
            row << QString();
        mark.startRow(r);
        if (kind == UploadKind::Groups)
            checkGroupRow(row, mark, seen);
        else
            checkProductRow(row, mark, manual, groups, seen);
    }
    return check;
}

UploadResult UploadRows(UploadKind kind, std::vector<QStringList> rows, const std::vector<int>& sheetRows,
                        const std::function<void(int, int)>& progress)
{
    UploadResult out;
    if (hv::session().gWorkLevel != QStringLiteral("0")) {
        out.notice = notice(kLevel, QStringLiteral("권한오류"), hv::MsgIcon::Critical);
        return out;
    }
    // The lock only refuses an upload that would add products; an empty product upload passes
    // through to the check.
    if (kind == UploadKind::Products && hv::session().gPRNewLock == QStringLiteral("NO") && !rows.empty()) {
        out.notice = notice(ProductNewLockText(), QStringLiteral("권한오류"), hv::MsgIcon::Critical);
        return out;
    }
    // The check normalises this function's own copy of rows, so the defaults, dates and plain
    // numbers it fills in are what gets written.
    const UploadCheck check = CheckUploadRows(kind, rows, sheetRows);
    if (!check.clean()) {
        // At most 15 problems are listed, plus a line counting the rest.
        QStringList shown = check.problems.mid(0, 15);
        if (check.problems.size() > shown.size())
            shown << QStringLiteral("... 외 %1건").arg(check.problems.size() - shown.size());
        out.notice = notice(QStringLiteral("자료검증 오류가 있어 업로드하지 않았습니다.\n") + shown.join(QLatin1Char('\n')),
                            QStringLiteral("자료검증"), hv::MsgIcon::Critical);
        return out;
    }
    Transaction tx(*hv::session().gDBPro);
    QString code;
    qlonglong next = 0;
    if (kind == UploadKind::Products && PrAutomaticCodes() && !rows.empty()) {
        // When NextProductCode fails it refuses the transaction, so the loop below never runs and
        // the failure notice reports its reason.
        if (NextProductCode(tx, &code))
            next = code.toLongLong();
    }
    const int total = static_cast<int>(rows.size());
    // The loop ends as soon as any statement fails, and the failure then falls to the commit test
    // below.
    for (int i = 0; i < total && tx.ok(); ++i) {
        const QStringList& row = rows[static_cast<size_t>(i)];
        if (kind == UploadKind::Groups) {
            // Only the code and the two names are written; the remark column of the sheet is not.
            tx.exec(Sql(QStringLiteral("INSERT INTO BAS (BAS_CODE, BS_NAME1, BS_NAME2) VALUES (?, ?, ?)"),
                        {row[0], row[1], row[2]}));
        } else {
            if (PrAutomaticCodes()) {
                // Codes count up from the next free code in row order. With gPRCodeLen 5, after
                // "99999" the next number has six digits and refuses the whole upload.
                code = QString::number(next++);
                if (code.size() != hv::session().gPRCodeLen) {
                    tx.refuse(QStringLiteral("품목코드가 기본자릿수를 넘습니다."));
                    break;
                }
            } else {
                code = row[0];
            }
            // Only the first 17 columns are passed, the rest take the table's defaults, and the
            // barcode is never filled from the code here.
            InsertProductIn(tx, row.mid(0, kPrShortColumns), code, false);
        }
        // Progress is reported for the first row, every 200th row and the last, so a total of 450
        // is heard as 1, 201, 401 and 450.
        if (progress && (i % 200 == 0 || i + 1 == total))
            progress(i + 1, total);
    }
    if (!tx.ok() || !tx.commit()) {
        // QChar(13) puts the reason on its own line, after the text the windows use for a failed
        // save.
        out.notice = notice(QStringLiteral("저장이 실패하였습니다.") + QChar(13) + QStringLiteral(" MSG: ") + TransactionFailure(tx),
                            QString(), hv::MsgIcon::None);
        return out;
    }
    out.ok = true;
    // Every row counts as written because the transaction committed as a whole.
    out.written = total;
    out.notice = notice(QStringLiteral("저장이 완료되었습니다.") + QString(26, QLatin1Char(' ')), QStringLiteral("완료"),
                        hv::MsgIcon::Information);
    return out;
}

}  // namespace masters
