#pragma once
// The writer of spreadsheet files: an .xlsx workbook of sheets with text and numbers, the
// numbers in the workbook's own number formats.
#include <QString>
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

}  // namespace hv
