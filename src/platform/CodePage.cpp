/*
 * Converts between QString and code page 949 bytes through iconv, and measures, cuts and pads
 * texts by those bytes. Each thread opens one converter per direction on first use and reuses it,
 * so every conversion first resets its state. An all-ASCII text skips iconv, because its
 * characters are already its bytes. Cutting encodes the whole text, keeps the whole characters
 * inside the byte range and decodes them again.
 */
#include "platform/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace hv {
namespace {

// One converter per direction and thread, opened on first use.
class Converter {
public:
    // iconv_open returns (iconv_t)-1 on failure; valid() tests for that, and convert then returns
    // an empty array.
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts `in`; an input sequence the target cannot take is replaced by '?'
    // and skipped by skipLength(); an incomplete sequence at the end is dropped.
    template <typename SkipLength>
    QByteArray convert(const QByteArray& in, int maxGrowth, SkipLength skipLength) const
    {
        QByteArray out;
        if (!valid() || in.isEmpty())
            return out;
        // maxGrowth bytes per input byte is enough for both uses: UTF-8 to CP949 never grows a
        // character past 2 bytes, and CP949 to UTF-8 never past 3.
        out.resize(in.size() * maxGrowth + 8);
        // Clears any shift state left by an earlier call on this thread's converter.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in.constData());
        size_t inLeft = static_cast<size_t>(in.size());
        char* outPtr = out.data();
        size_t outLeft = static_cast<size_t>(out.size());
        while (inLeft > 0) {
            // A result other than -1 means all of the input was converted.
            if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
                break;
            if (errno == EILSEQ) {
                if (outLeft == 0)
                    break;
                *outPtr++ = '?';
                --outLeft;
                // Skips the sequence the lead byte announces, but never past the end of the input.
                const size_t skip = std::min(inLeft, skipLength(static_cast<unsigned char>(*inPtr)));
                inPtr += skip;
                inLeft -= skip;
            } else {
                // EINVAL (incomplete sequence at the end) or no room: stop here.
                break;
            }
        }
        out.truncate(static_cast<int>(outPtr - out.data()));
        return out;
    }

private:
    iconv_t cd_;
};

const Converter& encoder()
{
    thread_local Converter c("CP949", "UTF-8");
    return c;
}

const Converter& decoder()
{
    thread_local Converter c("UTF-8", "CP949");
    return c;
}

size_t utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    // A continuation or invalid lead byte counts as 1, so each stray byte becomes its own '?'.
    return 1;
}

bool isAscii(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// A byte in this range opens a two-byte character.
bool isLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

}  // namespace

QByteArray CodePage::toCp949(const QString& text)
{
    if (isAscii(text))
        return text.toLatin1();
    return encoder().convert(text.toUtf8(), 2, utf8SequenceLength);
}

QString CodePage::fromCp949(const QByteArray& bytes)
{
    // Each invalid byte is skipped alone and becomes one '?'.
    const QByteArray utf8 = decoder().convert(bytes, 3, [](unsigned char) { return size_t(1); });
    return QString::fromUtf8(utf8);
}

int CodePage::byteLength(const QString& text)
{
    if (isAscii(text))
        return static_cast<int>(text.size());
    return static_cast<int>(toCp949(text).size());
}

QString CodePage::byteMid(const QString& text, int start1, int byteCount)
{
    if (start1 < 1 || byteCount <= 0)
        return QString();
    if (isAscii(text))
        return text.mid(start1 - 1, byteCount);

    const QByteArray bytes = toCp949(text);
    const qsizetype n = bytes.size();
    const qsizetype from = start1 - 1;
    // Example: "가나" is 4 bytes; byteMid(text, 2, 2) gives from 1 and to 3, and the walk keeps
    // neither character, so the result is "".
    const qsizetype to = std::min<qsizetype>(n, from + byteCount);
    if (from >= n)
        return QString();

    // Keep the characters that lie wholly inside [from, to).
    qsizetype keepFrom = -1;
    qsizetype keepTo = -1;
    // Character boundaries are known only by walking from the first byte.
    for (qsizetype i = 0; i < to;) {
        // A lead byte in the last position counts as a single byte.
        const qsizetype len = (isLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < n) ? 2 : 1;
        if (i >= from && i + len <= to) {
            if (keepFrom < 0)
                keepFrom = i;
            keepTo = i + len;
        }
        i += len;
    }
    if (keepFrom < 0)
        return QString();
    return fromCp949(bytes.mid(keepFrom, keepTo - keepFrom));
}

QString CodePage::byteLeft(const QString& text, int byteCount) { return byteMid(text, 1, byteCount); }

QString CodePage::padRightBytes(const QString& text, int bytes)
{
    const int missing = bytes - byteLength(text);
    return missing > 0 ? text + QString(missing, QLatin1Char(' ')) : text;
}

QString CodePage::padLeftBytes(const QString& text, int bytes)
{
    const int missing = bytes - byteLength(text);
    return missing > 0 ? QString(missing, QLatin1Char(' ')) + text : text;
}

// byteLeft may come back a byte short after splitting a double-byte character; the padding
// measures again. "가나다" at 5 bytes gives "가나" and one blank.
QString CodePage::fitBytes(const QString& text, int bytes) { return padRightBytes(byteLeft(text, bytes), bytes); }

int HLenb(const QString& text) { return CodePage::byteLength(text); }

QString HMid(const QString& text, int start1, int byteCount) { return CodePage::byteMid(text, start1, byteCount); }

}  // namespace hv
