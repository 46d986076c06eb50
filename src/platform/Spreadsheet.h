#pragma once
// Spreadsheet files: a writer for .xlsx and a reader for .xls and .xlsx, behind
// one small interface (sheet names, cell text, numbers).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace hv {

class SpreadsheetWriter {
public:
    explicit SpreadsheetWriter(const QString& xlsxPath);
    ~SpreadsheetWriter();
    // Adds a sheet (named when name is not empty) and makes it current.
    bool addSheet(const QString& name = QString());
    // Row and column from 0.
    void writeText(int row, int col, const QString& text);
    void writeNumber(int row, int col, double value);
    // A number shown with a number format of the workbook ("#,##0", "#,##0.00", "#,###"); an
    // empty format is the general one.
    void writeNumber(int row, int col, double value, const QString& format);
    // Writes the whole file; false with errorText() on failure.
    bool close();
    QString errorText() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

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
