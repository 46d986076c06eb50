#pragma once
// The reader of spreadsheet files: .xls and .xlsx told apart by their content, read by sheet
// names, cell text and numbers.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace hv {

class SpreadsheetReader {
public:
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

    SpreadsheetReader();
    ~SpreadsheetReader();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace hv
