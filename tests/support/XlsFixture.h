#pragma once
// A tiny .xls (BIFF8 in a compound file) built byte by byte, for the tests that read workbooks
// in the old format: text cells through the shared-string table, numbers and integers.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace xlsfixture {

struct XlsCell {
    int row;
    int col;
    enum { SharedText, Number, Integer } kind;
    int sharedIndex;
    double number;
};

struct XlsSheet {
    QString name;
    std::vector<XlsCell> cells;
};

// The workbook stream of the sheets over the shared strings.
QByteArray workbookStream(const std::vector<XlsSheet>& sheets, const QStringList& shared);
// One stream "Workbook" in a version-3 compound file.
QByteArray compoundFile(const QByteArray& workbook);

}  // namespace xlsfixture
