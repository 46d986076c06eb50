#pragma once
// The reader of spreadsheet files: .xls and .xlsx told apart by their content, read by sheet
// names, cell text and numbers.
//
// A workbook made to exhaust memory is refused before it does: each part of an .xlsx may expand
// to kLargestPart bytes and, once past kRatioFreeBytes, to kLargestRatio times its compressed
// size, both counted while it is inflated; one token of a part (a cell's text, a tag) may take
// kLongestToken bytes; a sheet may hold values in kMostRows rows, refused at its stated range or
// at the first value past them, before more is held. An .xls, read whole, may be kLargestPart
// bytes (its format holds 65,536 rows at most).
#include <QtGlobal>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace hv {

class SpreadsheetReader {
public:
    static constexpr qint64 kLargestPart = qint64(256) << 20;
    static constexpr qint64 kLargestRatio = 100;
    static constexpr qint64 kRatioFreeBytes = qint64(1) << 20;
    static constexpr size_t kLongestToken = size_t(1) << 20;
    static constexpr int kMostRows = 100000;

    // Why the last open() or selectSheet() failed: no such file, sheet or workbook; a workbook
    // whose parts are broken, missing or refer to what it lacks; one past the limits above.
    enum class Failure { None, Unreadable, Damaged, TooLarge };

    // Opens a .xls or .xlsx file (told apart by their content, not the extension);
    // false with errorText() on failure.
    bool open(const QString& path);
    QStringList sheetNames() const;
    bool selectSheet(int index);
    bool selectSheet(const QString& name);
    int rowCount() const;     // rows of the current sheet (from 0 to the last used row)
    int columnCount() const;  // columns of the current sheet
    // Cell value of the current sheet, row and column from 0: a QString, a double, or invalid when empty.
    QVariant value(int row, int col) const;
    QString text(int row, int col) const;  // numbers written without trailing zeros
    // The number format of a number cell of an .xlsx sheet ("#,##0"; "" for the general format,
    // for a text or empty cell and for every cell of an .xls file).
    QString numberFormat(int row, int col) const;
    QString errorText() const;
    Failure failure() const;
    // Refused for what the workbook holds (Damaged, TooLarge): errorText() then says why.
    bool refusedForContent() const;

    SpreadsheetReader();
    ~SpreadsheetReader();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace hv
