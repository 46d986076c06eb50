#pragma once
// .xlsx files written part by part, as other programs write them and as a workbook made to do
// harm is written: parts of any content, parts stored already deflated with the sizes their
// headers state, and the memory a step takes.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <zlib.h>

#include <functional>
#include <utility>
#include <vector>

// A part stored already deflated, with the size and sum its header states.
struct RawPart {
    const char* name;
    QByteArray deflated;
    qint64 statedSize;
    uLong crc;
};

// `head`, `repeat` copies of `chunk` and `tail`, deflated: the chunk is compressed once and its
// blocks repeated, so a part of hundreds of megabytes costs a few hundred kilobytes.
RawPart repeatedPart(const char* name, const QByteArray& head, const QByteArray& chunk, int repeat, const QByteArray& tail);

// {path in the archive, content} deflated as they come, then the raw parts.
bool writeXlsxParts(const QString& file, const std::vector<std::pair<const char*, QByteArray>>& parts,
                    const std::vector<RawPart>& raw = {});

// One workbook of one sheet "Sheet4" at xl/s.xml, its shared strings (if any) at xl/sst.xml.
extern const QByteArray kOneSheetBook;
extern const QByteArray kOneSheetRels;

// A sheet row of inline texts from column A on (sheet row `row`, from 1).
QByteArray inlineRow(int row, const QStringList& cells);

// The most memory the process held while `run` ran, over what it held before, in MB; -1 where
// the system does not tell.
long peakGrowthMb(const std::function<void()>& run);
