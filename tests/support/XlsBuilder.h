#pragma once
// A tiny .xls (BIFF8 in a compound file) built byte by byte, for the tests that read old
// workbooks: sheets of shared-string texts and numbers in one "Workbook" stream.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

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

QByteArray workbookStream(const std::vector<XlsSheet>& sheets, const QStringList& shared);
QByteArray compoundFile(const QByteArray& workbook);
bool writeFile(const QString& path, const QByteArray& data);

// One sheet of texts (row by row, an empty text leaves its cell empty) written as an .xls file.
bool writeTextXls(const QString& path, const QString& sheetName, const std::vector<QStringList>& rows);
