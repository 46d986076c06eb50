#include "upkeep/ArchiveEntries.h"

#include <QFile>

#include <array>
#include <cstdint>

namespace upkeep {

namespace {

constexpr unsigned char kMark0 = 0x60;
constexpr unsigned char kMark1 = 0xEA;
constexpr int kLargestHeader = 2600;
constexpr int kFirstPartFixed = 30;  // bytes of a file header's first part before any extra data

std::uint32_t crc32(const QByteArray& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes)
        c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t le(const QByteArray& b, qsizetype at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b.at(at + i));
    return v;
}

// Reads the archive's headers one after another; every length is checked against the file.
class HeaderReader {
public:
    explicit HeaderReader(QFile& f) : f_(f) {}

    // One basic header (without its mark and length); empty at the end mark. False on damage.
    bool next(QByteArray* header, QString* error)
    {
        const QByteArray head = f_.read(4);
        if (head.size() != 4 || static_cast<unsigned char>(head.at(0)) != kMark0 ||
            static_cast<unsigned char>(head.at(1)) != kMark1)
            return fail(error, QStringLiteral("압축파일의 머리글이 있어야 할 곳에 없습니다 (위치 %1).").arg(f_.pos() - head.size()));
        const int size = static_cast<int>(le(head, 2, 2));
        header->clear();
        if (size == 0)
            return true;
        if (size > kLargestHeader)
            return fail(error, QStringLiteral("압축파일의 머리글이 너무 깁니다."));
        *header = f_.read(size);
        const QByteArray sum = f_.read(4);
        if (header->size() != size || sum.size() != 4)
            return fail(error, QStringLiteral("압축파일이 중간에 끝납니다."));
        if (crc32(*header) != le(sum, 0, 4))
            return fail(error, QStringLiteral("압축파일의 머리글이 손상되었습니다."));
        // Extended headers follow, each with its own length and check sum; none changes a name.
        for (;;) {
            const QByteArray len = f_.read(2);
            if (len.size() != 2)
                return fail(error, QStringLiteral("압축파일이 중간에 끝납니다."));
            const qint64 extra = le(len, 0, 2);
            if (extra == 0)
                break;
            if (!skip(extra + 4))
                return fail(error, QStringLiteral("압축파일이 중간에 끝납니다."));
        }
        return true;
    }

    bool skip(qint64 bytes) { return f_.pos() + bytes <= f_.size() && f_.seek(f_.pos() + bytes); }

private:
    static bool fail(QString* error, const QString& why)
    {
        *error = why;
        return false;
    }
    QFile& f_;
};

// The stored name of a basic header: from the end of its first part to the first zero byte.
bool headerName(const QByteArray& header, QString* name)
{
    const int first = static_cast<unsigned char>(header.at(0));
    if (first < kFirstPartFixed || first >= header.size())
        return false;
    const qsizetype end = header.indexOf('\0', first);
    if (end < 0)
        return false;
    // Names written on older systems are in the local code page; only their separators matter here.
    *name = QString::fromLocal8Bit(header.mid(first, end - first));
    return true;
}

}  // namespace

bool ReadArchiveEntries(const QString& archive, std::vector<ArchiveEntry>* entries, QString* error)
{
    entries->clear();
    QFile f(archive);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("압축파일을 읽을 수 없습니다: ") + f.errorString();
        return false;
    }
    HeaderReader reader(f);
    QByteArray header;
    if (!reader.next(&header, error))
        return false;
    QString name;
    if (header.isEmpty() || !headerName(header, &name)) {
        *error = QStringLiteral("압축파일의 머리글이 손상되었습니다.");
        return false;
    }
    for (;;) {
        if (!reader.next(&header, error))
            return false;
        if (header.isEmpty())
            return true;
        ArchiveEntry entry;
        if (!headerName(header, &entry.name)) {
            *error = QStringLiteral("압축파일의 머리글이 손상되었습니다.");
            return false;
        }
        entry.fileType = static_cast<unsigned char>(header.at(6));
        entries->push_back(entry);
        if (!reader.skip(le(header, 12, 4))) {
            *error = QStringLiteral("압축파일이 중간에 끝납니다.");
            return false;
        }
    }
}

bool IsBareFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

}  // namespace upkeep
