/*
 * Builds .xlsx archives part by part with minizip and zlib. repeatedPart deflates a part whose
 * middle chunk repeats, and works out its CRC and size without ever holding the whole content.
 * writeXlsxParts stores ordinary parts compressed and raw parts as given, under their stated
 * sizes. inlineRow writes sheet rows, and peakGrowthMb measures the resident memory a step adds,
 * read from /proc.
 */
#include "support/CraftedXlsx.h"

#include <QFile>
#include <minizip/zip.h>

#include <cstring>
#include <fstream>
#include <string>

// Sheet4 points to rId1, which the relationships resolve to s.xml; rId2 names the shared strings
// sst.xml.
const QByteArray kOneSheetBook = "<workbook><sheets><sheet name=\"Sheet4\" r:id=\"rId1\"/></sheets></workbook>";
const QByteArray kOneSheetRels =
    "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"s.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"sst.xml\"/></Relationships>";

RawPart repeatedPart(const char* name, const QByteArray& head, const QByteArray& chunk, int repeat, const QByteArray& tail)
{
    z_stream z{};
    // Negative window bits give raw deflate data with no zlib header or trailer, the form a zip
    // entry stores.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    const auto deflated = [&z](const QByteArray& in, int flush) {
        // deflateBound of the input plus some slack lets one deflate call write all its output, so
        // what avail_out leaves unused is what truncate drops.
        QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(in.size())) + 64), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = static_cast<uInt>(in.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, flush);
        out.truncate(out.size() - z.avail_out);
        return out;
    };
    // Z_FULL_FLUSH ends each piece on a byte boundary with the dictionary reset, which lets the
    // chunk's block be appended repeat times and still decode.
    RawPart part{name, deflated(head, Z_FULL_FLUSH), 0, 0};
    const QByteArray block = deflated(chunk, Z_FULL_FLUSH);  // refers to nothing before it
    for (int i = 0; i < repeat; ++i)
        part.deflated += block;
    part.deflated += deflated(tail, Z_FINISH);
    deflateEnd(&z);
    const auto crcOf = [](const QByteArray& b) {
        return crc32(0, reinterpret_cast<const Bytef*>(b.constData()), static_cast<uInt>(b.size()));
    };
    // The CRC of head, repeat chunks and tail is joined from the pieces' own CRCs with
    // crc32_combine, given each appended piece's length; repeat 3 combines chunkCrc three times.
    part.crc = crcOf(head);
    const uLong chunkCrc = crcOf(chunk);
    for (int i = 0; i < repeat; ++i)
        part.crc = crc32_combine(part.crc, chunkCrc, chunk.size());
    part.crc = crc32_combine(part.crc, crcOf(tail), tail.size());
    // qint64 keeps the size from overflowing int: a 1000-byte chunk repeated 3000000 times states
    // 3000000000 bytes, plus head and tail.
    part.statedSize = head.size() + qint64(chunk.size()) * repeat + tail.size();
    return part;
}

bool writeXlsxParts(const QString& file, const std::vector<std::pair<const char*, QByteArray>>& parts,
                    const std::vector<RawPart>& raw)
{
    QFile::remove(file);
    zipFile zip = zipOpen64(QFile::encodeName(file).constData(), APPEND_STATUS_CREATE);
    // ok chains the steps, so the first failure skips the rest, while a non-null archive is still
    // closed at the end.
    bool ok = zip != nullptr;
    for (const auto& [name, xml] : parts) {
        ok = ok && zipOpenNewFileInZip64(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, xml.constData(), static_cast<unsigned>(xml.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    for (const RawPart& p : raw) {
        // raw = 1 makes minizip store the bytes as already deflated; the size and CRC it cannot
        // compute are handed in by zipCloseFileInZipRaw64.
        ok = ok && zipOpenNewFileInZip2_64(zip, p.name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                           Z_BEST_COMPRESSION, 1, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, p.deflated.constData(), static_cast<unsigned>(p.deflated.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZipRaw64(zip, static_cast<ZPOS64_T>(p.statedSize), p.crc) == ZIP_OK;
    }
    return zip && zipClose(zip, nullptr) == ZIP_OK && ok;
}

QByteArray inlineRow(int row, const QStringList& cells)
{
    QByteArray xml = "<row r=\"" + QByteArray::number(row) + "\">";
    for (int c = 0; c < cells.size(); ++c) {
        QByteArray col;
        // Bijective base 26: c = 26 gives n = 27, which yields 'A' and then n = 1, which yields
        // another 'A', so the result is "AA".
        for (int n = c + 1; n > 0; n = (n - 1) / 26)
            col.prepend(static_cast<char>('A' + (n - 1) % 26));
        xml += "<c r=\"" + col + QByteArray::number(row) + "\" t=\"inlineStr\"><is><t>" +
               cells[c].toHtmlEscaped().toUtf8() + "</t></is></c>";
    }
    return xml + "</row>";
}

long peakGrowthMb(const std::function<void()>& run)
{
    const auto status = [](const char* key) {
        std::ifstream in("/proc/self/status");
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind(key, 0) == 0)
                return std::stol(line.substr(std::strlen(key)));
        }
        return -1L;
    };
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5" << std::flush;  // the peak starts again from what is held now
    // If clear_refs cannot be written, the peak was not reset, so -1 is returned.
    if (!reset)
        return -1;
    const long before = status("VmRSS:");
    run();
    const long peak = status("VmHWM:");
    // With 10240 kB before and a 215040 kB peak, this gives 200 MB.
    return before < 0 || peak < 0 ? -1 : (peak - before) / 1024;
}
