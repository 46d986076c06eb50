#pragma once
// Spreadsheet uploads of products and product groups. The template is a workbook whose sheet
// "Sheet4" holds the titles in its first row and one product (or group) a row below; the reader
// takes the file only when it is a spreadsheet with that sheet and exactly those titles.
//
// The check applies the product window's own rules to every row (a name; a group that exists;
// the stock kind, handling, tax and valuation letters; a date that exists; numbers, "1,500"
// read as 1500, and prices not below zero; no cell longer than the window's box of its column
// takes; under manual codes a code of the configured length from the lowest code, used
// by no product and by no other row) and names each problem with its sheet row. The upload runs
// the check first and writes nothing while any problem is left; otherwise every row goes in one
// transaction, automatic codes counting up in row order.
#include "platform/Notice.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace masters {

enum class UploadKind { Products, Groups };

// The titles of the template, in column order.
const QStringList& UploadTitles(UploadKind kind);
// The sample row the window shows before the first read.
QStringList UploadSampleRow(UploadKind kind);

// Writes the template (titles and the given rows) to an .xlsx file; false with the reason.
bool WriteUploadTemplate(UploadKind kind, const QString& path, const std::vector<QStringList>& rows, QString* error);

struct UploadRead {
    bool ok = false;
    hv::Notice notice;               // why the file was refused (ok false)
    std::vector<QStringList> rows;   // the data rows, every cell trimmed
    std::vector<int> sheetRows;      // the sheet row (1 = the titles) of each data row
    QStringList skipped;             // rows with data but not read, one line each naming the sheet row
};

// Reads a .xls or .xlsx template. Cells are read as text: leading zeros and empty texts stay.
// A workbook that is damaged or past the reader's limits is refused with the reader's reason;
// any other that cannot be read, like a sheet without the titles, with the title message.
// A row with data is passed over without a name (products), or without a code or a short name
// (groups, whose template's sample row has no code).
UploadRead ReadUploadSheet(UploadKind kind, const QString& path);
// What the read passed over: how many rows and, at most `max`, which ("" when none).
QString SkippedRowsText(const UploadRead& read, int max = 15);

struct UploadCheck {
    std::vector<std::pair<int, int>> marks;  // (row index in rows, column) of each cell that breaks a rule
    QStringList problems;                    // one line a problem, naming the sheet row
    bool clean() const { return marks.empty(); }
};

// Checks the rows and normalises them in place (dates, defaults, numbers, the emptied supplier).
// sheetRows name the rows in the problems (row index + 2 when empty).
UploadCheck CheckUploadRows(UploadKind kind, std::vector<QStringList>& rows, const std::vector<int>& sheetRows = {});

struct UploadResult {
    bool ok = false;
    hv::Notice notice;  // the refusal or the failure to show
    int written = 0;
};

// Runs the check and, when clean, writes every row in one transaction. Refused below level "0".
// `progress` (when set) hears (rows done, rows) while the rows are written.
UploadResult UploadRows(UploadKind kind, std::vector<QStringList> rows, const std::vector<int>& sheetRows = {},
                        const std::function<void(int, int)>& progress = {});

}  // namespace masters
