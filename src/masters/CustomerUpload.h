#pragma once
// The customer upload from a workbook: the template's 29 titles (the customer columns CT_CODE to
// CT_LINK in record order), reading the sheet "Sheet4" of an .xls or .xlsx file, the check that
// marks the failing cells, and the upload of every row in one transaction with bound values.
// Nothing is written while any cell is marked; a cancelled upload writes nothing either.
#include "platform/Notice.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace masters::upload {

constexpr int kColumns = 29;
using Row = std::array<QString, kColumns>;

// Column indexes with a rule of their own (the rest are stored as read).
enum UCol { Code = 0, Name = 1, Group = 2, RegNo = 3, CreditLimit = 16, Staff = 17, PriceType = 21,
            Grade = 22, Status = 26 };

// The title row, in column order.
const QStringList& Titles();
// The sheet the data are read from and the template is written to.
inline const QString kSheetName = QStringLiteral("Sheet4");
// The template's example row: its code cell holds this marker, and rows with it are never read.
inline const QString kSampleMarker = QStringLiteral("(예시)");
Row SampleRow();

// Progress of a long step: rows done of the total; returning false cancels the step.
using Progress = std::function<bool(int done, int total)>;

struct ReadResult {
    bool ok = false;
    hv::Notice notice;      // why the workbook was refused
    std::vector<Row> rows;  // the data rows, cells trimmed
    std::vector<int> sheetRows;  // each row's row number in the sheet (the titles are row 1)
};
// Reads the workbook; blank rows and the example row are skipped. A sheet may hold fewer columns
// than the template when its titles match from the left: the columns it lacks are read empty, the
// credit limit, price type, grade and status "0". Refused (with a Korean notice, nothing read): a
// file that is no workbook, no sheet "Sheet4", or a title row that is not the template's from the
// left (a skipped, renamed or extra column); a workbook that is damaged (a broken part, shared
// strings it lacks) or past the reader's limits, with the reader's reason.
ReadResult ReadWorkbook(const QString& path);

// A failing cell: its data row (from 0), its column and why. A cell longer than the customer
// window's box of its column takes is marked for its length alone.
struct Mark {
    int row = 0;
    int col = 0;
    QString reason;
};
// The check: marks the cells that break the rules and fills the defaults (an empty credit limit
// "0", an empty price type, grade or status "0", a numeric staff code padded to eight digits);
// a valid business number is written in the customer window's form "000-00-00000".
// Codes are compared with the other rows and with the stored customers; group, staff, price
// type, grade and status must exist. sheetRows name the rows in the reasons (row index + 2 when
// missing).
std::vector<Mark> Check(std::vector<Row>& rows, const std::vector<int>& sheetRows = {});
// The sheet rows and reasons of the marks, one line each ("3행 거래처명: 필수입력"), at most `max`.
QString DescribeMarks(const std::vector<Mark>& marks, const std::vector<int>& sheetRows, int max = 10);

// Only users of level "0" may upload.
bool MayUpload();
hv::Notice RightsNotice();

struct UploadResult {
    enum class Outcome { Done, Refused, Cancelled, Failed } outcome = Outcome::Failed;
    hv::Notice notice;  // what the window shows
    QStringList codes;  // the codes stored (Done)
};
// Checks the rows again and, without a mark, inserts them in one transaction in row order
// (automatic mode numbers them consecutively). The sheet's status 0, 1, 2 is stored as the
// window's 1 normal, 2 bad debtor, 3 closed.
UploadResult Upload(const std::vector<Row>& rows, const std::vector<int>& sheetRows, const Progress& progress = {});

}  // namespace masters::upload
