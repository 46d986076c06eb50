#include "masters/CustomerUpload.h"

#include "common/DbRead.h"
#include "common/RegNo.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "masters/CustomerRecord.h"
#include "platform/NumberText.h"
#include "platform/SpreadsheetReader.h"

#include <QSet>
#include <QRegularExpression>

#include <optional>

namespace masters::upload {

namespace {

hv::Notice error(const QString& text)
{
    return {text, QStringLiteral("오류"), hv::MsgIcon::Critical};
}

bool isDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool isNumber(const QString& s)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(s).hasMatch();
}

// The values of one column of a read as a set.
QSet<QString> readSet(const Sql& sql)
{
    QSet<QString> out;
    const hv::ReadRows r = hv::readRows(sql);
    for (int i = 1; i <= r.rows; ++i)
        out.insert(r.at(i, 0));
    return out;
}

// The grade numbers of a code-book group as their whole values ("0", "1", ...).
QSet<QString> gradeNumbers(const QString& group)
{
    QSet<QString> out;
    for (const QString& m2 : readSet(Sql(QStringLiteral("SELECT BS_M2 FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = ?"), {group})))
        out.insert(QString::number(hv::wholeValue(m2)));
    return out;
}

const QString kInsertHead = QStringLiteral(
    "INSERT INTO CT (CT_CODE,CT_NAME,GP_CODE,CT_NO,CT_JN,CT_CEO,CT_CEOPHONE,CT_MAIL,CT_ZIP,CT_ADDR1,CT_ADDR2,"
    "CT_ST,CT_KD,CT_PHONE,CT_FAX,CT_WEB,CT_CL,CT_FMAN,CT_TMAN,CT_TPHONE,CT_TMAIL,CT_DANCK,CT_DANLE,CT_DMZIP,"
    "CT_DMADDR1,CT_DMADDR2,CT_CK,CT_MSG,CT_LINK) VALUES ");
// Rows go to the database in statements of this many rows: one statement per row would spend
// more on running statements than on storing rows.
constexpr int kRowsPerStatement = 50;

// The INSERT of n rows.
const QString& insertOf(int n)
{
    static QHash<int, QString> texts;
    auto it = texts.find(n);
    if (it == texts.end()) {
        const QString one = QLatin1Char('(') + QStringList(QList<QString>(kColumns, QStringLiteral("?"))).join(QLatin1Char(',')) +
                            QLatin1Char(')');
        it = texts.insert(n, kInsertHead + QStringList(QList<QString>(n, one)).join(QLatin1Char(',')));
    }
    return *it;
}

// The sheet row of data row i (the titles are row 1): as read, or counted when not known.
int sheetRowOf(const std::vector<int>& sheetRows, int i)
{
    return i < static_cast<int>(sheetRows.size()) ? sheetRows[static_cast<size_t>(i)] : i + 2;
}

// A row before the sheet's cells are read: the columns a short sheet lacks keep these values,
// the ones the check would fill in for an empty cell (a sheet cannot mean otherwise by leaving
// the column out).
Row missingColumnDefaults()
{
    Row row;
    for (const int c : {CreditLimit, PriceType, Grade, Status})
        row[static_cast<size_t>(c)] = QStringLiteral("0");
    return row;
}

// The check of the rows one at a time, against what the book holds (read once).
class RowCheck {
public:
    explicit RowCheck(const std::vector<int>& sheetRows)
        : sheetRows_(sheetRows)
        , manual_(!IsAutoMode())
        , stored_(manual_ ? readSet(Sql(QStringLiteral("SELECT CT_CODE FROM CT"))) : QSet<QString>())
        , groups_(readSet(Sql(QStringLiteral("SELECT BAS_CODE FROM BAS WHERE SUBSTR(BAS_CODE, 1, 2) = 'A0'"))))
        , staff_(readSet(Sql(QStringLiteral("SELECT ST_CODE FROM ST"))))
        , priceTypes_(gradeNumbers(QStringLiteral("D0")))
        , grades_(gradeNumbers(QStringLiteral("D1")))
    {
    }

    // Marks what breaks the rules in row i (rows are checked in their order: a code is compared
    // with the rows before it) and fills in the row's defaults and stored forms.
    void operator()(Row& row, int i, std::vector<Mark>& marks)
    {
        // A cell longer than the window's box takes is marked for that alone.
        const size_t first = marks.size();
        for (int c = Code + 1; c < kColumns; ++c) {
            const int most = BoxLength(static_cast<Col>(c));
            if (row[static_cast<size_t>(c)].size() > most)
                marks.push_back({i, c, QStringLiteral("%1자를 넘습니다").arg(most)});
        }
        const size_t longOnes = marks.size();
        const auto mark = [&](int col, const QString& reason) {
            for (size_t m = first; m < longOnes; ++m) {
                if (marks[m].col == col)
                    return;
            }
            marks.push_back({i, col, reason});
        };
        if (manual_) {
            const QString& code = row[Code];
            if (code.isEmpty() || code.size() != hv::session().gCTCodeLen || !isDigits(code))
                mark(Code, QStringLiteral("코드는 %1자리 숫자입니다").arg(hv::session().gCTCodeLen));
            else if (stored_.contains(code))
                mark(Code, QStringLiteral("이미 등록된 코드입니다"));
            else if (firstRowOfCode_.contains(code))
                mark(Code, QStringLiteral("코드 중복(%1행과 같음)").arg(sheetRowOf(sheetRows_, firstRowOfCode_.value(code))));
            else
                firstRowOfCode_.insert(code, i);
        }
        if (row[Name].isEmpty())
            mark(Name, QStringLiteral("거래처명은 필수입력입니다"));
        if (row[Group].size() != 4 || !row[Group].startsWith(QStringLiteral("A0")) || !groups_.contains(row[Group]))
            mark(Group, QStringLiteral("거래처그룹 코드가 없습니다"));
        // Stored in the customer window's form, which the duplicate notice and the tax invoice
        // look for.
        if (const std::optional<QString> regNo = FormatRegNo(row[RegNo]))
            row[RegNo] = *regNo;
        else
            mark(RegNo, QStringLiteral("사업자번호가 올바르지 않습니다"));
        if (row[CreditLimit].isEmpty())
            row[CreditLimit] = QStringLiteral("0");
        else if (!isNumber(row[CreditLimit].remove(QLatin1Char(','))))
            mark(CreditLimit, QStringLiteral("여신한도는 숫자입니다"));
        if (isDigits(row[Staff]) && row[Staff].size() < 8)
            row[Staff] = row[Staff].rightJustified(8, QLatin1Char('0'));
        if (!row[Staff].isEmpty() && (row[Staff].size() != 8 || !staff_.contains(row[Staff])))
            mark(Staff, QStringLiteral("담당자 사원코드가 없습니다"));
        const auto codeNumber = [&](int col, const QSet<QString>& known, const QString& what) {
            if (!isDigits(row[static_cast<size_t>(col)]) || !known.contains(QString::number(row[static_cast<size_t>(col)].toInt())))
                mark(col, what + QStringLiteral(" 번호가 없습니다"));
            if (row[static_cast<size_t>(col)].isEmpty())
                row[static_cast<size_t>(col)] = QStringLiteral("0");
        };
        codeNumber(PriceType, priceTypes_, QStringLiteral("단가형태"));
        codeNumber(Grade, grades_, QStringLiteral("기본등급"));
        const QString& st = row[Status];
        if (st != QLatin1String("0") && st != QLatin1String("1") && st != QLatin1String("2"))
            mark(Status, QStringLiteral("거래상태는 0, 1, 2 중 하나입니다"));
        if (row[Status].isEmpty())
            row[Status] = QStringLiteral("0");
    }

private:
    const std::vector<int>& sheetRows_;
    const bool manual_;
    const QSet<QString> stored_;
    const QSet<QString> groups_;
    const QSet<QString> staff_;
    const QSet<QString> priceTypes_;
    const QSet<QString> grades_;
    QHash<QString, int> firstRowOfCode_;
};

}  // namespace

const QStringList& Titles()
{
    static const QStringList titles = {
        QStringLiteral("코드자동생성"), QStringLiteral("거래처명"), QStringLiteral("거래처그룹(업체그룹코드)"),
        QStringLiteral("사업자번호"), QStringLiteral("등록번호"), QStringLiteral("대표자"),
        QStringLiteral("대표자핸드폰"), QStringLiteral("대표메일"), QStringLiteral("우편"),
        QStringLiteral("주소1"), QStringLiteral("주소2"), QStringLiteral("업태"), QStringLiteral("종목"),
        QStringLiteral("전화"), QStringLiteral("팩스"), QStringLiteral("홈페이지"), QStringLiteral("여신한도"),
        QStringLiteral("담당자사원(사원코드)"), QStringLiteral("거래처담당자"), QStringLiteral("거래처담당자전화"),
        QStringLiteral("거래처담당자메일"), QStringLiteral("단가형태"), QStringLiteral("기본등급"),
        QStringLiteral("DM우편"), QStringLiteral("DM기본주소1"), QStringLiteral("DM기본주소2"),
        QStringLiteral("거래상태(0정상 2종결)"), QStringLiteral("상태문자열"), QStringLiteral("외부코드"),
    };
    return titles;
}

Row SampleRow()
{
    Row r;
    r[Code] = kSampleMarker;
    r[Name] = QStringLiteral("예시상사(이 줄은 읽지 않습니다)");
    r[Group] = QStringLiteral("A002");
    r[RegNo] = QStringLiteral("000-00-00000");
    r[CreditLimit] = QStringLiteral("0");
    r[PriceType] = QStringLiteral("0");
    r[Grade] = QStringLiteral("0");
    r[Status] = QStringLiteral("0");
    return r;
}

ReadResult ReadWorkbook(const QString& path)
{
    ReadResult out;
    hv::SpreadsheetReader reader;
    // A damaged workbook, or one past the reader's limits, is refused in the reader's words.
    if (!reader.open(path)) {
        out.notice = error(reader.refusedForContent() ? reader.errorText()
                                                      : QStringLiteral("엑셀파일을 읽을 수 없습니다.\r") + path);
        return out;
    }
    if (!reader.selectSheet(kSheetName)) {
        out.notice = error(reader.refusedForContent() ? reader.errorText()
                                                      : QStringLiteral("엑셀파일에 [%1] 시트가 없습니다.").arg(kSheetName));
        return out;
    }
    // The title row must be the template's from the left: a sheet made from an older or shortened
    // template may stop early, but may neither skip, rename nor add a column.
    int present = 0;
    const bool hasTitles = reader.rowCount() > 0;
    while (hasTitles && present < kColumns && reader.text(0, present).trimmed() == Titles().at(present))
        ++present;
    bool titlesOk = present > 0;
    for (int c = present; titlesOk && c < qMax(kColumns, reader.columnCount()); ++c)
        titlesOk = reader.text(0, c).trimmed().isEmpty();
    if (!titlesOk) {
        out.notice = error(QStringLiteral("엑셀 Title이 부적절합니다."));
        return out;
    }
    // Rows are large (one text per column): room for all of them at once, not grown step by step.
    out.rows.reserve(static_cast<size_t>(reader.rowCount()));
    out.sheetRows.reserve(static_cast<size_t>(reader.rowCount()));
    for (int r = 1; r < reader.rowCount(); ++r) {
        Row row = missingColumnDefaults();
        bool blank = true;
        for (int c = 0; c < present; ++c) {
            row[static_cast<size_t>(c)] = reader.text(r, c).trimmed();
            blank = blank && row[static_cast<size_t>(c)].isEmpty();
        }
        if (blank || row[Code] == kSampleMarker)
            continue;
        out.rows.push_back(std::move(row));
        out.sheetRows.push_back(r + 1);
    }
    out.ok = true;
    return out;
}

std::vector<Mark> Check(std::vector<Row>& rows, const std::vector<int>& sheetRows)
{
    std::vector<Mark> marks;
    RowCheck check(sheetRows);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        check(rows[static_cast<size_t>(i)], i, marks);
    return marks;
}

QString DescribeMarks(const std::vector<Mark>& marks, const std::vector<int>& sheetRows, int max)
{
    QStringList lines;
    for (const Mark& m : marks) {
        if (lines.size() == max) {
            lines << QStringLiteral("... 외 %1건").arg(static_cast<int>(marks.size()) - max);
            break;
        }
        lines << QStringLiteral("%1행 %2: %3").arg(sheetRowOf(sheetRows, m.row)).arg(Titles().at(m.col), m.reason);
    }
    return lines.join(QLatin1Char('\r'));
}

bool MayUpload()
{
    return hv::session().gWorkLevel == QLatin1String("0");
}

hv::Notice RightsNotice()
{
    return {QStringLiteral("기초관리부분은 [레벨 0]만 작업가능합니다. 권한을 변경바랍니다."), QStringLiteral("권한오류"),
            hv::MsgIcon::Critical};
}

namespace {

// The refusal of an upload before anything is written: the rights, an empty sheet, rows that
// break the rules.
std::optional<hv::Notice> uploadRefusal(const std::vector<Row>& rows, const std::vector<int>& sheetRows)
{
    if (!MayUpload())
        return RightsNotice();
    if (rows.empty())
        return error(QStringLiteral("업로드할 자료가 없습니다."));
    // Each row is checked on a copy of its own, the sheet's rows left as given: a sheet of many
    // thousand rows is not copied whole. The writing checks each row again for its stored form.
    std::vector<Mark> marks;
    Row checked;
    RowCheck check(sheetRows);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        checked = rows[static_cast<size_t>(i)];
        check(checked, i, marks);
    }
    if (!marks.empty())
        return error(QStringLiteral("오류로 표시된 자료가 있어 업로드하지 않았습니다.\r\r") + DescribeMarks(marks, sheetRows));
    return std::nullopt;
}

// The values of one row in the order of the INSERT, in their stored form.
void appendStoredValues(const Row& row, const QString& code, QVariantList& values)
{
    values << code;
    for (int c = 1; c < kColumns; ++c) {
        if (c == CreditLimit)
            values << hv::readDecimal(row[CreditLimit]).toString().toDouble();
        else if (c == Status)
            values << QString::number(row[Status].toInt() + 1);
        else
            values << row[static_cast<size_t>(c)];
    }
}

// Writes the rows in statements of kRowsPerStatement rows, the codes they get kept in `out`. A
// statement the database refuses leaves its notice in `out`; false when the progress cancels.
bool writeRows(Transaction& tx, const std::vector<Row>& rows, const std::vector<int>& sheetRows, const Progress& progress,
               UploadResult& out)
{
    qlonglong next = IsAutoMode() ? NextAutoNumber(tx) : 0;
    RowCheck storedForm(sheetRows);
    std::vector<Mark> none;  // the rows passed the check before
    Row checked;
    const int total = static_cast<int>(rows.size());
    QStringList codes;
    for (int first = 0; first < total && tx.ok(); first += kRowsPerStatement) {
        if (progress && !progress(first, total)) {
            out.outcome = UploadResult::Outcome::Cancelled;
            out.notice = {QStringLiteral("업로드를 취소하였습니다. 저장된 자료가 없습니다."), QString(), hv::MsgIcon::Information};
            return false;
        }
        const int n = qMin(kRowsPerStatement, total - first);
        QVariantList values;
        values.reserve(n * kColumns);
        for (int i = first; i < first + n; ++i) {
            checked = rows[static_cast<size_t>(i)];
            storedForm(checked, i, none);
            const QString code = IsAutoMode() ? AutoCodeText(next++) : checked[Code];
            appendStoredValues(checked, code, values);
            codes << code;
        }
        if (!tx.exec(Sql(insertOf(n), values))) {
            // The check has already named every duplicate and broken cell; what the database
            // still refuses is named by the sheet rows of the refused statement.
            out.notice = error(QStringLiteral("저장이 실패하였습니다.\r %1~%2행 MSG: %3")
                                   .arg(sheetRowOf(sheetRows, first))
                                   .arg(sheetRowOf(sheetRows, first + n - 1))
                                   .arg(tx.errorText()));
        }
    }
    out.codes = codes;
    if (progress)
        progress(total, total);
    return true;
}

}  // namespace

UploadResult Upload(const std::vector<Row>& rows, const std::vector<int>& sheetRows, const Progress& progress)
{
    UploadResult out;
    if (const std::optional<hv::Notice> refusal = uploadRefusal(rows, sheetRows)) {
        out.outcome = UploadResult::Outcome::Refused;
        out.notice = *refusal;
        return out;
    }
    if (!hv::session().gDBPro) {
        out.notice = error(QStringLiteral("데이터베이스가 열려 있지 않습니다."));
        return out;
    }
    Transaction tx(*hv::session().gDBPro);
    if (!writeRows(tx, rows, sheetRows, progress, out))
        return out;  // the transaction goes without a commit
    if (tx.ok() && tx.commit()) {
        out.outcome = UploadResult::Outcome::Done;
        out.notice = {QStringLiteral("저장이 완료되었습니다."), QString(), hv::MsgIcon::None};
        return out;
    }
    out.outcome = UploadResult::Outcome::Failed;
    out.codes.clear();
    if (out.notice.text.isEmpty())
        out.notice = error(QStringLiteral("저장이 실패하였습니다.\r MSG: ") + tx.errorText());
    return out;
}

}  // namespace masters::upload
