/*
 * Builds a minimal .xls byte by byte. A little-endian byte writer feeds every record, each a
 * 16-bit type and length ahead of its body. The workbook stream holds the globals, one entry per
 * sheet carrying that sheet's byte offset, the shared strings, and then each sheet's cells. A
 * separate function packs that stream into a compound file with one FAT sector and one directory
 * sector.
 */
#include "support/XlsFixture.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace xlsfixture {

namespace {


class Bytes {
public:
    Bytes& u8(unsigned v)
    {
        data.append(static_cast<char>(v & 0xFF));
        return *this;
    }
    // Low byte first: u16(0x1234) appends 34 12; u32 and f64 build on it the same way.
    Bytes& u16(unsigned v) { return u8(v).u8(v >> 8); }
    Bytes& u32(quint32 v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Bytes& f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        return u32(static_cast<quint32>(bits)).u32(static_cast<quint32>(bits >> 32));
    }
    Bytes& utf16(const QString& s)
    {
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
    Bytes& raw(const QByteArray& b)
    {
        data.append(b);
        return *this;
    }
    QByteArray data;
};

QByteArray record(unsigned type, const QByteArray& body)
{
    // The length field is 16 bits, so a body must stay within 65535 bytes.
    return Bytes().u16(type).u16(static_cast<unsigned>(body.size())).raw(body).data;
}

QByteArray bof(unsigned kind) { return record(0x0809, Bytes().u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(6).data); }

// A string of the shared-string table: 16-bit characters.
QByteArray xlString(const QString& s) { return Bytes().u16(static_cast<unsigned>(s.size())).u8(1).utf16(s).data; }

QByteArray sheetStream(const XlsSheet& sheet)
{
    int rows = 0;
    int cols = 0;
    for (const XlsCell& c : sheet.cells) {
        // The sheet bounds are one past the highest row and column used: cells at rows 0 and 3
        // give 4 rows.
        rows = std::max(rows, c.row + 1);
        cols = std::max(cols, c.col + 1);
    }
    QByteArray s = bof(0x0010);
    s += record(0x0200, Bytes().u32(0).u32(rows).u16(0).u16(cols).u16(0).data);
    for (const XlsCell& c : sheet.cells) {
        Bytes cell;
        // Every cell refers to format 15, the last of the sixteen formats written in the globals.
        cell.u16(c.row).u16(c.col).u16(15);
        if (c.kind == XlsCell::SharedText)
            s += record(0x00FD, cell.u32(c.sharedIndex).data);
        else if (c.kind == XlsCell::Number)
            s += record(0x0203, cell.f64(c.number).data);
        else
            s += record(0x027E, cell.u32((static_cast<quint32>(c.number) << 2) | 0x02).data);
    }
    // The sheet ends with an empty record, as the globals do.
    s += record(0x000A, {});
    return s;
}

}  // namespace

QByteArray workbookStream(const std::vector<XlsSheet>& sheets, const QStringList& shared)
{
    QByteArray globals = bof(0x0005);
    globals += record(0x0042, Bytes().u16(1200).data);  // code page: UTF-16
    globals += record(0x0022, Bytes().u16(0).data);     // 1900 dates
    for (int i = 0; i < 16; ++i)                        // cell formats 0..15, all "General"
        globals += record(0x00E0, Bytes().u16(0).u16(0).u16(i < 15 ? 0xFFF5 : 0x0001).u16(0x20).u16(0).u32(0).u32(0).u16(0x20C0).data);
    // Streams shorter than 4096 bytes would go to the small-block area; fill up.
    globals += record(0x005C, QByteArray(4096, ' '));

    Bytes sst;
    sst.u32(static_cast<quint32>(shared.size())).u32(static_cast<quint32>(shared.size()));
    for (const QString& s : shared)
        sst.raw(xlString(s));

    // Sheet records need the offsets of the sheet streams: size the globals first.
    QByteArray sheetRecords;
    std::vector<QByteArray> streams;
    int boundSize = 0;
    for (const XlsSheet& sheet : sheets) {
        streams.push_back(sheetStream(sheet));
        // Each sheet entry is a 4-byte record header, 8 fixed bytes and two bytes per name
        // character, so "Sheet1" takes 24 bytes.
        boundSize += 4 + 8 + 2 * static_cast<int>(sheet.name.size());
    }
    // The first sheet starts after the globals, the sheet entries, the shared-string record (a
    // 4-byte header plus its body) and the 4-byte empty end record.
    int offset = static_cast<int>(globals.size()) + boundSize + 4 + static_cast<int>(sst.data.size()) + 4;
    for (size_t i = 0; i < sheets.size(); ++i) {
        sheetRecords += record(0x0085, Bytes().u32(offset).u8(0).u8(0).u8(static_cast<unsigned>(sheets[i].name.size())).u8(1)
                                           .utf16(sheets[i].name).data);
        // Each following sheet starts where the previous sheet's stream ends.
        offset += static_cast<int>(streams[i].size());
    }
    QByteArray stream = globals + sheetRecords + record(0x00FC, sst.data) + record(0x000A, {});
    for (const QByteArray& s : streams)
        stream += s;
    return stream;
}

// One stream "Workbook" in a version-3 compound file: header, FAT sector,
// directory sector, then the stream's sectors.
QByteArray compoundFile(const QByteArray& workbook)
{
    const quint32 end = 0xFFFFFFFE;
    const quint32 free = 0xFFFFFFFF;
    // Rounds up to whole 512-byte sectors: 5000 bytes take 10.
    const int streamSectors = static_cast<int>((workbook.size() + 511) / 512);

    Bytes header;
    header.raw(QByteArray::fromHex("D0CF11E0A1B11AE1")).raw(QByteArray(16, '\0'));
    header.u16(0x003E).u16(0x0003).u16(0xFFFE).u16(9).u16(6).raw(QByteArray(6, '\0'));
    header.u32(0).u32(1).u32(1).u32(0).u32(4096).u32(end).u32(0).u32(end).u32(0);
    header.u32(0);  // the FAT is sector 0
    // These 108 unused FAT slots bring the header to 512 bytes.
    for (int i = 1; i < 109; ++i)
        header.u32(free);

    Bytes fat;
    // Sector 0 (the FAT) and sector 1 (the directory, one sector) come first. The stream starts at
    // sector 2, each sector chains to the next, and the last ends the chain.
    fat.u32(0xFFFFFFFD).u32(end);
    for (int i = 0; i < streamSectors; ++i)
        fat.u32(i + 1 < streamSectors ? static_cast<quint32>(3 + i) : end);
    // The FAT fills one 512-byte sector of 128 entries, so the stream may use at most 126 sectors.
    while (fat.data.size() < 512)
        fat.u32(free);

    const auto entry = [&](const QString& name, unsigned type, quint32 child, quint32 start, quint32 size) {
        Bytes e;
        QByteArray nameBytes = Bytes().utf16(name).u16(0).data;
        // Names are padded to 64 bytes; the stored length counts the terminating zero, and an
        // empty name stores 0.
        e.raw(nameBytes).raw(QByteArray(64 - nameBytes.size(), '\0'));
        e.u16(name.isEmpty() ? 0 : static_cast<unsigned>(nameBytes.size())).u8(type).u8(1);
        e.u32(free).u32(free).u32(child).raw(QByteArray(16, '\0')).u32(0).raw(QByteArray(16, '\0'));
        e.u32(start).u32(size).u32(0);
        return e.data;
    };
    // Four 128-byte entries fill exactly the one directory sector; the root's child is entry 1,
    // the workbook stream at sector 2.
    QByteArray directory = entry(QStringLiteral("Root Entry"), 5, 1, end, 0) +
                           entry(QStringLiteral("Workbook"), 2, free, 2, static_cast<quint32>(workbook.size())) +
                           entry(QString(), 0, free, 0, 0) + entry(QString(), 0, free, 0, 0);

    QByteArray body = workbook;
    // The stream is padded with zeros to whole sectors.
    body.append(QByteArray(streamSectors * 512 - workbook.size(), '\0'));
    return header.data + fat.data + directory + body;
}


}  // namespace xlsfixture
