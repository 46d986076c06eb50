/*
 * Writes .xlsx workbooks through libxlsxwriter and reads .xls workbooks through FreeXL and .xlsx
 * workbooks through minizip, pugixml and the streaming XmlScanner. A writer creates its workbook
 * when constructed. Each write goes to the sheet added last, and a default sheet is added on the
 * first write if none exists. close() saves the file, and the writer keeps the first error it met.
 * A reader's open() checks the file's leading bytes, loads the sheet names, shared strings and
 * styles, then selects sheet 0. selectSheet() loads one sheet's cells into a sorted, compact
 * vector that value(), text() and numberFormat() search. ZipParts inflates each .xlsx part in
 * pieces and counts the bytes, so a part past the size or ratio limits is refused before it is
 * held whole.
 */
#include "platform/SpreadsheetReader.h"
#include "platform/SpreadsheetWriter.h"

#include "platform/XmlScanner.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <freexl.h>
#include <minizip/unzip.h>
#include <pugixml.hpp>
#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace hv {

// ---------------------------------------------------------------- writer

struct SpreadsheetWriter::Impl {
    // Used again only in close()'s error message.
    QString path;
    // Null when creation failed or after close(); every later call then does nothing or returns
    // false.
    lxw_workbook* workbook = nullptr;
    // The sheet that writes go to, always the one added last; earlier sheets cannot be written
    // again.
    lxw_worksheet* sheet = nullptr;
    // One format per distinct code: writing "0.00" to many cells creates a single workbook format.
    // A null entry is cached too, so a failed workbook_add_format is not retried for that code.
    QHash<QString, lxw_format*> numberFormats;  // owned by the workbook
    QString error;
    // Guards against a second close() and tells the destructor whether the workbook still has to
    // be freed.
    bool closed = false;

    // Keeps only the first error, so errorText() reports the first thing that went wrong and not a
    // later failure it caused.
    void fail(const QString& text)
    {
        if (error.isEmpty())
            error = text;
    }
};

// A failed creation leaves the workbook null and records the error; the object stays usable but
// writes nothing.
SpreadsheetWriter::SpreadsheetWriter(const QString& xlsxPath) : d(std::make_unique<Impl>())
{
    d->path = xlsxPath;
    // encodeName gives the path in the local 8-bit encoding the C library expects.
    d->workbook = workbook_new(QFile::encodeName(xlsxPath).constData());
    if (!d->workbook)
        d->fail(QStringLiteral("엑셀 파일을 만들 수 없습니다: %1").arg(xlsxPath));
}

// After close() the workbook pointer is null, so a saved workbook is never freed a second time
// here.
SpreadsheetWriter::~SpreadsheetWriter()
{
    // A writer given up without close() leaves no file behind.
    if (d->workbook && !d->closed)
        lxw_workbook_free(d->workbook);
}

// With an empty name the library picks the default sheet name, so validation is skipped; that is
// how writeText/writeNumber add a sheet when none exists yet.
bool SpreadsheetWriter::addSheet(const QString& name)
{
    if (!d->workbook || d->closed)
        return false;
    // The UTF-8 bytes are held in a variable because both library calls take a pointer into them.
    const QByteArray utf8 = name.toUtf8();
    if (!name.isEmpty()) {
        const lxw_error err = workbook_validate_sheet_name(d->workbook, utf8.constData());
        if (err != LXW_NO_ERROR) {
            d->fail(QStringLiteral("시트 이름이 올바르지 않습니다: %1 (%2)").arg(name, QString::fromUtf8(lxw_strerror(err))));
            return false;
        }
    }
    lxw_worksheet* sheet = workbook_add_worksheet(d->workbook, name.isEmpty() ? nullptr : utf8.constData());
    if (!sheet) {
        d->fail(QStringLiteral("시트를 추가할 수 없습니다: %1").arg(name));
        return false;
    }
    // Switching the target means cells written after this call land on the new sheet.
    d->sheet = sheet;
    return true;
}

// Adds a default sheet on the first write if none was added; if that fails the cell is dropped and
// the error is already recorded.
void SpreadsheetWriter::writeText(int row, int col, const QString& text)
{
    if (!d->sheet && !addSheet())
        return;
    // The temporary from toUtf8() lives until the end of the full expression, so the pointer stays
    // valid for the call.
    const lxw_error err = worksheet_write_string(d->sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                                 text.toUtf8().constData(), nullptr);
    if (err != LXW_NO_ERROR)
        d->fail(QStringLiteral("셀(%1,%2)에 쓸 수 없습니다: %3").arg(row).arg(col).arg(QString::fromUtf8(lxw_strerror(err))));
}

// Writes the number with no number format, so it takes the library's default display.
void SpreadsheetWriter::writeNumber(int row, int col, double value)
{
    writeNumber(row, col, value, QString());
}

// A non-empty format code gets a cached workbook format. If creating one fails, the cell is
// written without a format and the write still succeeds.
void SpreadsheetWriter::writeNumber(int row, int col, double value, const QString& format)
{
    if (!d->sheet && !addSheet())
        return;
    lxw_format* shown = nullptr;
    if (!format.isEmpty()) {
        shown = d->numberFormats.value(format);
        if (!shown) {
            shown = workbook_add_format(d->workbook);
            if (shown)
                format_set_num_format(shown, format.toUtf8().constData());
            // Stored even when null, so the failed creation is remembered and not retried for this
            // code.
            d->numberFormats.insert(format, shown);
        }
    }
    const lxw_error err =
        worksheet_write_number(d->sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), value, shown);
    if (err != LXW_NO_ERROR)
        d->fail(QStringLiteral("셀(%1,%2)에 쓸 수 없습니다: %3").arg(row).arg(col).arg(QString::fromUtf8(lxw_strerror(err))));
}

// Returns false without recording anything on a second call or when the workbook was never
// created. Otherwise it returns true only if no error was recorded at any step, so a failed write
// earlier also makes it false even when the file was saved.
bool SpreadsheetWriter::close()
{
    if (d->closed || !d->workbook)
        return false;
    // Set before closing, so even a failed close is never retried and the destructor does not free
    // the workbook.
    d->closed = true;
    const lxw_error err = workbook_close(d->workbook);
    // workbook_close frees the workbook whether or not saving worked, so the pointer must not be
    // used or freed again.
    d->workbook = nullptr;
    if (err != LXW_NO_ERROR)
        d->fail(QStringLiteral("엑셀 파일을 저장할 수 없습니다: %1 (%2)").arg(d->path, QString::fromUtf8(lxw_strerror(err))));
    return d->error.isEmpty();
}

QString SpreadsheetWriter::errorText() const { return d->error; }

// ---------------------------------------------------------------- reader helpers

namespace {

// How a number cell's style asks for it to be shown; every kind except Plain turns the stored
// serial into text.
enum class NumberKind { Plain, Date, DateTime, Time };

// Element name without its namespace prefix.
bool isNamed(const pugi::xml_node& node, const char* name)
{
    // Compares only what follows the first colon: "x:row" and "row" both match "row".
    const char* full = node.name();
    const char* colon = std::strchr(full, ':');
    return std::strcmp(colon ? colon + 1 : full, name) == 0;
}

// Returns a null node when no child matches, so chained calls on the result simply find nothing.
pugi::xml_node child(const pugi::xml_node& node, const char* name)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (isNamed(c, name))
            return c;
    }
    return {};
}

// Attribute by its name without prefix (r:id, id).
pugi::xml_attribute attribute(const pugi::xml_node& node, const char* name)
{
    // The first attribute whose local name matches wins, so "r:id" is found for "id".
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char* full = a.name();
        const char* colon = std::strchr(full, ':');
        if (std::strcmp(colon ? colon + 1 : full, name) == 0)
            return a;
    }
    return {};
}

// Control characters are stored escaped as _xHHHH_.
QString unescapeText(const QString& text)
{
    // Quick exit that avoids the regular expression for the usual text without escapes.
    if (!text.contains(QLatin1String("_x")))
        return text;
    // Example: "A_x000D_B" becomes 'A', the character with code 0x000D, then 'B'. A "_x" not
    // followed by four hex digits and "_" is kept as it stands.
    static const QRegularExpression re(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype last = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        out += QChar(static_cast<char16_t>(m.captured(1).toUShort(nullptr, 16)));
        last = m.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

// "AB12" -> row 11, column 27; false when the reference is not of that form.
bool parseCellRef(std::string_view ref, int& row, int& col)
{
    int c = 0;
    size_t i = 0;
    // The bound on c stops the multiplication before int overflow; a column that reached the bound
    // is then rejected by the check below.
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z' && c < (1 << 16); ++i)
        c = c * 26 + (ref[i] - 'A' + 1);
    int r = 0;
    // The position where the digits start; if i has not moved past it, the reference had no
    // digits.
    const size_t digits = i;
    // The bound on r likewise stops the row number before overflow, and any digits left over then
    // fail the end-of-text check.
    for (; i < ref.size() && ref[i] >= '0' && ref[i] <= '9' && r < (1 << 24); ++i)
        r = r * 10 + (ref[i] - '0');
    if (c == 0 || c > (1 << 16) || i == digits || i != ref.size() || r == 0)
        return false;
    row = r - 1;
    col = c - 1;
    return true;
}

// Row 2, column 27 -> "AB3".
QString cellName(int row, int col)
{
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QLatin1Char(static_cast<char>('A' + (c - 1) % 26)));
    return letters + QString::number(row + 1);
}

// Built-in format ids carry no format code in the workbook, so their kind is decided by these
// ranges alone; any id not listed is Plain.
NumberKind kindOfBuiltinFormat(int id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        return NumberKind::Date;
    if (id == 22)
        return NumberKind::DateTime;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 33) || (id >= 45 && id <= 47))
        return NumberKind::Time;
    return NumberKind::Plain;
}

// The code of a built-in number format that a workbook names by its id alone.
QString builtinNumberFormat(int id)
{
    switch (id) {
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    default: return QString();
    }
}

// Examples: "yyyy-mm-dd hh:mm" is DateTime, "[h]:mm" is Time through the bracket, "mm:ss" is Time
// through the 's' because 'm' alone decides nothing, "0.00;[Red]-0.00" is Plain, and "\"day\" 0"
// is Plain because quoted letters are ignored.
NumberKind kindOfFormatCode(const QString& code)
{
    // Only the first section counts; quoted text, escaped characters and
    // bracketed colours or locales do not.
    bool date = false;
    bool time = false;
    bool inQuote = false;
    bool inBracket = false;
    // Lowercased so that "YYYY" and "yyyy" count alike.
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar ch = code[i].toLower();
        if (inQuote) {
            inQuote = ch != QLatin1Char('"');
            continue;
        }
        if (inBracket) {
            if (ch == QLatin1Char(']'))
                inBracket = false;
            else if (ch == QLatin1Char('h') || ch == QLatin1Char('s'))
                time = true;  // elapsed time such as [h]
            continue;
        }
        if (ch == QLatin1Char('"'))
            inQuote = true;
        else if (ch == QLatin1Char('['))
            inBracket = true;
        else if (ch == QLatin1Char('\\') || ch == QLatin1Char('_') || ch == QLatin1Char('*'))
            ++i;
        else if (ch == QLatin1Char(';'))
            break;
        else if (ch == QLatin1Char('y') || ch == QLatin1Char('d'))
            date = true;
        else if (ch == QLatin1Char('h') || ch == QLatin1Char('s'))
            time = true;
    }
    if (date && time)
        return NumberKind::DateTime;
    if (date)
        return NumberKind::Date;
    if (time)
        return NumberKind::Time;
    return NumberKind::Plain;
}

// A date serial written the way the .xls reader gives dates.
QString serialToText(double serial, NumberKind kind, bool base1904)
{
    const QDate base = base1904 ? QDate(1904, 1, 1) : (serial < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30));
    qint64 days = static_cast<qint64>(std::floor(serial));
    qint64 seconds = std::llround((serial - static_cast<double>(days)) * 86400.0);
    // Rounding can reach a whole day: 0.999999999 rounds to 86400 seconds and becomes the next day
    // at 00:00:00. Example: 0.75 gives 64800 seconds, "18:00:00".
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    const QDate date = base.addDays(days);
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds));
    switch (kind) {
    case NumberKind::Date: return date.toString(QStringLiteral("yyyy-MM-dd"));
    case NumberKind::DateTime: return date.toString(QStringLiteral("yyyy-MM-dd ")) + time.toString(QStringLiteral("HH:mm:ss"));
    case NumberKind::Time: return time.toString(QStringLiteral("HH:mm:ss"));
    case NumberKind::Plain: break;
    }
    return QString();
}

// Whole values below 1e15 print without decimals, so 1500.0 gives "1500". Other values print with
// ten decimals and the trailing zeros trimmed, so 0.25 gives "0.25" and 1e-12 gives "0".
QString numberText(double v)
{
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    QString s = QString::number(v, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

// The row sits above the low 16 bits that hold the column, so sorting by key is row by row, left
// to right. Example: row 2, column 27 gives 2*65536+27 = 131099. parseCellRef limits referenced
// columns to below 65536.
quint64 cellKey(int row, int col) { return (static_cast<quint64>(row) << 16) | static_cast<quint64>(col); }

// The parts of an .xlsx, each inflated in pieces and counted as it goes: a part that expands past
// the reader's limits is cut off at that point, before it is held, and remembered as refused.
class ZipParts {
public:
    enum class Refusal { None, Damaged, TooLarge };

    // fileSize_ later caps a part's stated compressed size.
    explicit ZipParts(const QString& path)
        : zip_(unzOpen64(QFile::encodeName(path).constData())), fileSize_(QFileInfo(path).size())
    {
    }
    ~ZipParts()
    {
        if (zip_)
            unzClose(zip_);
    }
    ZipParts(const ZipParts&) = delete;
    ZipParts& operator=(const ZipParts&) = delete;

    bool isOpen() const { return zip_ != nullptr; }
    // Locating a part also makes it minizip's current file, which open() relies on. The 2 asks for
    // names to match regardless of case.
    bool has(const QString& name) const { return zip_ && unzLocateFile(zip_, name.toUtf8().constData(), 2) == UNZ_OK; }
    // The first part refused and why.
    Refusal refusal() const { return refusal_; }
    QString refusedPart() const { return refusedPart_; }

    // A whole part; false when it is missing, damaged or too large.
    bool read(const QString& name, QByteArray& out)
    {
        out.clear();
        if (!open(name))
            return false;
        char buffer[65536];
        int n = 0;
        while ((n = inflate(buffer, sizeof buffer)) > 0)
            out.append(buffer, n);
        return close(name);
    }

    // A part read in pieces through an XML scanner; false when it is missing, damaged or too
    // large, or `read` returns false.
    bool scan(const QString& name, const std::function<bool(XmlScanner&)>& read)
    {
        if (!open(name))
            return false;
        XmlScanner x([this](char* to, size_t room) -> size_t {
            // The room is capped so the count fits the unsigned and int types of the minizip call.
            const int n = inflate(to, std::min<size_t>(room, 1u << 30));
            return n > 0 ? static_cast<size_t>(n) : 0;
        });
        x.setLongestToken(SpreadsheetReader::kLongestToken);
        const bool ok = read(x);
        const bool closed = close(name);
        return ok && closed;
    }

private:
    // Checks the stated sizes before any bytes are inflated. The limits are still counted while
    // reading, because the stated sizes may be wrong.
    bool open(const QString& name)
    {
        if (!has(name))
            return false;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zip_) != UNZ_OK)
            return refuse(Refusal::Damaged, name);
        // The input of a part ends at its stated compressed size and at the end of the file.
        compressed_ = std::max<qint64>(1, std::min<qint64>(static_cast<qint64>(info.compressed_size), fileSize_));
        expanded_ = 0;
        failed_ = tooLarge_ = false;
        if (tooLarge(static_cast<qint64>(info.uncompressed_size))) {
            tooLarge_ = true;  // stated beyond the limits: not inflated at all
            unzCloseCurrentFile(zip_);
            return refuse(Refusal::TooLarge, name);
        }
        return true;
    }

    // Two rules apply: an absolute cap, and an expansion ratio that only matters once the output
    // passes the ratio-free allowance. Integer division means the ratio must be reached in whole
    // multiples.
    static bool tooLargeFor(qint64 expanded, qint64 compressed)
    {
        return expanded > SpreadsheetReader::kLargestPart ||
               (expanded > SpreadsheetReader::kRatioFreeBytes && expanded / compressed >= SpreadsheetReader::kLargestRatio);
    }
    bool tooLarge(qint64 expanded) const { return tooLargeFor(expanded, compressed_); }

    // Returns 0 at the end of the part, on a read error, or past a limit. The two flags tell these
    // apart, and once set they keep returning 0 until the next open().
    int inflate(char* to, size_t room)
    {
        if (failed_ || tooLarge_)
            return 0;
        const int n = unzReadCurrentFile(zip_, to, static_cast<unsigned>(room));
        if (n < 0) {
            failed_ = true;
            return 0;
        }
        expanded_ += n;
        if (tooLarge(expanded_)) {
            tooLarge_ = true;
            return 0;
        }
        return n;
    }

    bool close(const QString& name)
    {
        // TooLarge is tested before Damaged, so a part cut off at a limit, whose close may also
        // fail, is reported as too large.
        const int closed = unzCloseCurrentFile(zip_);  // checks the sum once the whole part was read
        if (tooLarge_)
            return refuse(Refusal::TooLarge, name);
        if (failed_ || closed != UNZ_OK)
            return refuse(Refusal::Damaged, name);
        return true;
    }

    // Only the first refusal is remembered for the error message; every refusal returns false so
    // callers can return it directly.
    bool refuse(Refusal why, const QString& name)
    {
        if (refusal_ == Refusal::None) {
            refusal_ = why;
            refusedPart_ = name;
        }
        return false;
    }

    unzFile zip_;
    qint64 fileSize_;
    qint64 compressed_ = 1;
    qint64 expanded_ = 0;
    bool failed_ = false;
    bool tooLarge_ = false;
    Refusal refusal_ = Refusal::None;
    QString refusedPart_;
};

bool parseXml(const QByteArray& data, pugi::xml_document& doc)
{
    // Any parse status other than ok counts as failure; callers treat that as a damaged or foreign
    // file.
    return doc.load_buffer(data.constData(), static_cast<size_t>(data.size())).status == pugi::status_ok;
}

// Resolves a relationship target against the folder of the part that owns it.
QString resolveTarget(const QString& ownerFolder, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QDir::cleanPath(ownerFolder.isEmpty() ? target : ownerFolder + QLatin1Char('/') + target);
}

// A number as a sheet stores it ("1500", "-0.25", "1.5E-3"), read the same under every locale.
double storedNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '+'))
        text.remove_prefix(1);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

struct Relationship {
    QString type;  // the last segment of the relationship type ("worksheet", "sharedStrings", ...)
    QString target;
};

// The relationship file sits beside the part: "xl/workbook.xml" uses "xl/_rels/workbook.xml.rels",
// and an empty part path gives "_rels/.rels", the package's root relationships. A missing or
// unparsable file yields an empty map, so callers fall back to their defaults. A repeated Id keeps
// the later entry.
QHash<QString, Relationship> readRelationships(ZipParts& zip, const QString& partPath)
{
    QHash<QString, Relationship> rels;
    const QString folder = QFileInfo(partPath).path() == QLatin1String(".") ? QString() : QFileInfo(partPath).path();
    const QString relsPath = (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") +
                             QFileInfo(partPath).fileName() + QStringLiteral(".rels");
    QByteArray data;
    pugi::xml_document doc;
    if (!zip.read(relsPath, data) || !parseXml(data, doc))
        return rels;
    for (pugi::xml_node r = doc.document_element().first_child(); r; r = r.next_sibling()) {
        if (!isNamed(r, "Relationship"))
            continue;
        const QString type = QString::fromUtf8(r.attribute("Type").value());
        rels.insert(QString::fromUtf8(r.attribute("Id").value()),
                    {type.section(QLatin1Char('/'), -1),
                     resolveTarget(folder, QString::fromUtf8(r.attribute("Target").value()))});
    }
    return rels;
}

// What a <c> element holds: its type and style, and the text of <v>, or of <is> for an inline
// string. Kept from cell to cell so that its strings keep their room.
struct RawCell {
    std::string type;
    int style = 0;
    std::string text;
    bool hasValue = false;
    bool inlineText = false;
};

// Reads the <c> element whose Start was the last token through its end; a formula (<f>) is passed
// over. False where the scanner stopped.
bool readRawCell(XmlScanner& x, RawCell& c)
{
    using Token = XmlScanner::Token;
    // The attributes are read first, while the cell's Start is still the current token.
    c.type.assign(x.attribute("t"));
    c.style = 0;
    const std::string_view styleText = x.attribute("s");
    // A missing or unparsable "s" leaves style 0.
    std::from_chars(styleText.data(), styleText.data() + styleText.size(), c.style);
    c.hasValue = false;
    c.inlineText = false;
    c.text.clear();
    const size_t cellLevel = static_cast<size_t>(x.depth());
    for (Token in = x.next(); !(in == Token::End && static_cast<size_t>(x.depth()) < cellLevel); in = x.next()) {
        if (in == Token::Error || in == Token::Done)
            return false;
        if (in != Token::Start)
            continue;
        if (x.name() == "v" && c.type != "inlineStr") {
            c.hasValue = true;
            // Cleared so a second <v> replaces the first instead of joining it.
            c.text.clear();
            if (!x.appendElementText(c.text))
                return false;
        } else if (x.name() == "is" && c.type == "inlineStr") {
            c.hasValue = c.inlineText = true;
            if (!x.appendElementText(c.text, true))
                return false;
        } else if (!x.skipElement()) {
            return false;
        }
    }
    return true;
}

// The row of a <row> element: its number when it has one, else the one after the last.
int rowOf(const XmlScanner& x, int lastRow)
{
    int r = 0;
    const std::string_view ref = x.attribute("r");
    std::from_chars(ref.data(), ref.data() + ref.size(), r);
    return r > 0 ? r - 1 : lastRow + 1;
}

// The place of a <c> element: its reference when it has one, else the cell right of the last.
void placeCell(const XmlScanner& x, int& row, int& col)
{
    int refRow = 0;
    int refCol = 0;
    if (parseCellRef(x.attribute("r"), refRow, refCol)) {
        row = refRow;
        col = refCol;
    } else {
        ++col;
    }
}

}  // namespace

// ---------------------------------------------------------------- reader

struct SpreadsheetReader::Impl {
    enum class Kind { None, Xls, Xlsx };
    Kind kind = Kind::None;
    QString path;
    QString error;
    Failure failure = Failure::None;
    QStringList names;
    // -1 while no sheet is loaded; every look-up then returns an empty result.
    int current = -1;

    // .xls
    const void* xls = nullptr;
    unsigned int xlsRows = 0;
    unsigned short xlsCols = 0;

    // .xlsx
    QStringList sheetParts;
    QStringList sharedStrings;
    // Also used in the message for a cell that refers to a shared string that does not exist.
    QString sharedPart;           // the shared strings' part, "" when the workbook has none
    // Both lists are indexed by position in cellXfs, which is the number a cell's "s" attribute
    // gives.
    std::vector<NumberKind> styleKinds;  // by cell style index
    QStringList styleFormats;            // by cell style index: the number format's code
    bool base1904 = false;
    // The cells of the current sheet in the order of their keys: a sheet lists them in that
    // order, so they are appended and looked up by halving. Kept small (a sheet may hold many
    // thousand rows): a cell is an index into the shared strings, the sheet's own texts or its
    // numbers.
    enum class CellKind : quint8 { Number, SharedText, OwnText };
    struct Cell {
        quint64 key;
        int index;
        CellKind kind;
    };
    std::vector<Cell> cells;
    QStringList ownTexts;              // inline strings, formula results, errors and dates of the sheet
    std::vector<double> numbers;       // the number cells' values
    std::vector<int> numberStyles;     // and their styles (0 for none)
    // Mutable because const look-ups update this hint.
    mutable size_t lastFound = 0;      // where the last look-up ended
    int rows = 0;
    int cols = 0;

    // Tracing reads along a row: after finding index 3, a look-up of the next key scans from 3. It
    // stops at the first key not less than the wanted one within eight steps and uses it directly.
    // A key behind the hint, or one further than eight steps ahead, falls back to lower_bound over
    // the remaining range. Every cell before `first` is known to be smaller, so searching from
    // there stays correct.
    const Cell* cell(int row, int col) const
    {
        const quint64 key = cellKey(row, col);
        // Cells are mostly read row by row, left to right: a few cells on from the last look-up
        // are tried before halving.
        auto first = cells.begin();
        if (lastFound <= cells.size() && (lastFound == 0 || cells[lastFound - 1].key < key)) {
            const size_t stop = std::min(cells.size(), lastFound + 8);
            size_t i = lastFound;
            while (i < stop && cells[i].key < key)
                ++i;
            first += static_cast<std::ptrdiff_t>(i);
        }
        const auto it = (first == cells.end() || first->key >= key)
                            ? first
                            : std::lower_bound(first, cells.end(), key,
                                               [](const Cell& c, quint64 k) { return c.key < k; });
        lastFound = static_cast<size_t>(it - cells.begin());
        return it != cells.end() && it->key == key ? &*it : nullptr;
    }

    // Numbers are formatted on each call; texts are returned from the list where keepValue put
    // them.
    QString textOf(const Cell& c) const
    {
        switch (c.kind) {
        case CellKind::Number: return numberText(numbers[static_cast<size_t>(c.index)]);
        case CellKind::SharedText: return sharedStrings.at(c.index);
        case CellKind::OwnText: return ownTexts.at(c.index);
        }
        return QString();
    }

    // Closes the FreeXL handle and then replaces every member with its default, so the object can
    // take a new open().
    void reset()
    {
        if (xls)
            freexl_close(xls);
        *this = Impl();
    }

    // Always returns false so callers can return its result; any earlier failure and message are
    // overwritten.
    bool refuse(Failure why, const QString& text)
    {
        failure = why;
        error = text;
        return false;
    }
    bool refusePart(const ZipParts& zip);
    // Without `why`, the message names the part that could not be read.
    bool refuseDamaged(const QString& part, const QString& why = QString())
    {
        return refuse(Failure::Damaged,
                      QStringLiteral("파일이 손상되었습니다: %1\r(%2)")
                          .arg(path, why.isEmpty() ? QStringLiteral("%1 부분을 읽을 수 없습니다.").arg(part) : why));
    }
    bool openXls();
    bool openXlsx();
    bool loadXlsxSheet(int index);
    bool readSheet(XmlScanner& x, const QString& sheet);
    bool reserveCells(const XmlScanner& x, const QString& sheet);
    bool keepValue(const RawCell& raw, int row, int col, const QString& sheet, Cell& cell);
    void keepLastOfEachCell();
    bool refuseRows(const QString& sheet);
    bool refuseBroken(const XmlScanner& x, const QString& sheet, int row, int col);
    bool readSharedStrings(XmlScanner& x);
    // Number cells give a double; every other kind gives its text.
    QVariant valueOf(const Cell& c) const
    {
        if (c.kind == CellKind::Number)
            return numbers[static_cast<size_t>(c.index)];
        return textOf(c);
    }
};

SpreadsheetReader::SpreadsheetReader() : d(std::make_unique<Impl>()) {}

// reset() is what closes the FreeXL handle; the unique_ptr alone would not.
SpreadsheetReader::~SpreadsheetReader() { d->reset(); }

// Always starts from a reset reader. On failure it resets again, keeping only the error and the
// failure kind, so no half-loaded names or sheets remain. It ends by selecting sheet 0, so a
// workbook whose first sheet cannot be read fails to open.
bool SpreadsheetReader::open(const QString& path)
{
    d->reset();
    d->path = path;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return d->refuse(Failure::Unreadable, QStringLiteral("파일을 열 수 없습니다: %1").arg(path));
    // The content decides, so that a workbook saved under the other extension still opens.
    const QByteArray magic = file.read(8);
    file.close();
    bool ok = false;
    // The zip local-header signature leads to the .xlsx path and the other eight-byte signature to
    // FreeXL. A file shorter than eight bytes matches neither.
    if (magic.startsWith("PK\x03\x04"))
        ok = d->openXlsx();
    else if (magic == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        ok = d->openXls();
    else
        d->refuse(Failure::Unreadable, QStringLiteral("스프레드시트 파일이 아닙니다: %1").arg(path));
    if (!ok) {
        const QString error = d->error;
        const Failure failure = d->failure;
        d->reset();
        d->refuse(failure, error);
        return false;
    }
    return selectSheet(0);
}

// Refuses by file size before FreeXL reads anything; a sheet name that cannot be fetched becomes
// "".
bool SpreadsheetReader::Impl::openXls()
{
    // Such a file is read into memory whole, as it lies on the disk.
    if (QFileInfo(path).size() > kLargestPart)
        return refuse(Failure::TooLarge, QStringLiteral("엑셀파일이 너무 큽니다: %1\r(%2MB까지 읽을 수 있습니다.)")
                                             .arg(path)
                                             .arg(kLargestPart >> 20));
    if (freexl_open(QFile::encodeName(path).constData(), &xls) != FREEXL_OK)
        return refuse(Failure::Unreadable, QStringLiteral("엑셀 파일을 읽을 수 없습니다: %1").arg(path));
    unsigned int count = 0;
    if (freexl_get_info(xls, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0)
        return refuse(Failure::Unreadable, QStringLiteral("엑셀 파일에 시트가 없습니다: %1").arg(path));
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(xls, static_cast<unsigned short>(i), &name) != FREEXL_OK)
            name = "";
        names << QString::fromUtf8(name ? name : "");
    }
    kind = Kind::Xls;
    return true;
}

// Names the part a workbook was refused for: broken, or expanding past the limits.
bool SpreadsheetReader::Impl::refusePart(const ZipParts& zip)
{
    if (zip.refusal() == ZipParts::Refusal::TooLarge)
        return refuse(Failure::TooLarge,
                      QStringLiteral("엑셀파일이 허용된 크기를 넘습니다: %1\r(%2 부분이 풀면 %3MB 또는 압축 크기의 %4배를 "
                                     "넘습니다.)")
                          .arg(path, zip.refusedPart())
                          .arg(kLargestPart >> 20)
                          .arg(kLargestRatio));
    return refuseDamaged(zip.refusedPart());
}

// Follows the package relationships to the workbook part, then the workbook's relationships to the
// sheet, shared-string and styles parts, with default paths in the workbook's folder. Shared
// strings are streamed; the workbook, relationships and styles are parsed whole with pugixml. The
// ZipParts object lives only during this call, and each sheet opens the file again.
bool SpreadsheetReader::Impl::openXlsx()
{
    const auto notWorkbook = [this] {
        return refuse(Failure::Unreadable, QStringLiteral("스프레드시트 파일이 아닙니다: %1").arg(path));
    };
    ZipParts zip(path);
    if (!zip.isOpen())
        return notWorkbook();

    QString workbookPart = QStringLiteral("xl/workbook.xml");
    // If several officeDocument relationships exist, the last one read wins.
    for (const Relationship& rel : readRelationships(zip, QString())) {
        if (rel.type == QLatin1String("officeDocument"))
            workbookPart = rel.target;
    }
    QByteArray data;
    pugi::xml_document workbook;
    if (!zip.read(workbookPart, data) || !parseXml(data, workbook))
        return zip.refusal() == ZipParts::Refusal::None ? notWorkbook() : refusePart(zip);
    // Frees the workbook bytes; the parsed document is all that is needed from here on.
    data = QByteArray();
    const QString folder = QFileInfo(workbookPart).path() == QLatin1String(".") ? QString() : QFileInfo(workbookPart).path();
    const QHash<QString, Relationship> rels = readRelationships(zip, workbookPart);

    const pugi::xml_node root = workbook.document_element();
    const pugi::xml_node pr = child(root, "workbookPr");
    const QString date1904 = QString::fromUtf8(pr.attribute("date1904").value());
    // Only "1" or "true" select the 1904 date system; anything else, including a missing
    // attribute, uses the 1900 system.
    base1904 = date1904 == QLatin1String("1") || date1904 == QLatin1String("true");
    for (pugi::xml_node s = child(root, "sheets").first_child(); s; s = s.next_sibling()) {
        if (!isNamed(s, "sheet"))
            continue;
        names << QString::fromUtf8(s.attribute("name").value());
        const QString id = QString::fromUtf8(attribute(s, "id").value());
        // Adds an entry for each sheet, empty when its relationship is missing, so sheetParts
        // stays parallel to names.
        sheetParts << (rels.contains(id) ? rels.value(id).target : QString());
    }
    if (names.isEmpty())
        return notWorkbook();

    sharedPart = folder + QStringLiteral("/sharedStrings.xml");
    QString stylesPart = folder + QStringLiteral("/styles.xml");
    for (const Relationship& rel : rels) {
        if (rel.type == QLatin1String("sharedStrings"))
            sharedPart = rel.target;
        else if (rel.type == QLatin1String("styles"))
            stylesPart = rel.target;
    }

    // A workbook may do without shared strings; a sheet that refers to them then finds it damaged.
    if (!zip.has(sharedPart))
        sharedPart.clear();
    else if (!zip.scan(sharedPart, [this](XmlScanner& x) { return readSharedStrings(x); }) && failure == Failure::None)
        return zip.refusal() == ZipParts::Refusal::None ? refuseDamaged(sharedPart) : refusePart(zip);
    // Catches a refusal that readSharedStrings set itself, such as a string that is too long,
    // whose message must not be replaced.
    if (failure != Failure::None)
        return false;

    pugi::xml_document doc;
    // A missing styles part is not an error: the style lists stay empty and every number is Plain.
    // A styles part refused for size or damage is caught by the check below.
    if (zip.read(stylesPart, data) && parseXml(data, doc)) {
        const pugi::xml_node styleRoot = doc.document_element();
        QHash<int, QString> custom;
        for (pugi::xml_node f = child(styleRoot, "numFmts").first_child(); f; f = f.next_sibling()) {
            if (isNamed(f, "numFmt"))
                custom.insert(f.attribute("numFmtId").as_int(), QString::fromUtf8(f.attribute("formatCode").value()));
        }
        for (pugi::xml_node xf = child(styleRoot, "cellXfs").first_child(); xf; xf = xf.next_sibling()) {
            if (!isNamed(xf, "xf"))
                continue;
            const int id = xf.attribute("numFmtId").as_int();
            // A custom format with the same id overrides the built-in one.
            styleKinds.push_back(custom.contains(id) ? kindOfFormatCode(custom.value(id)) : kindOfBuiltinFormat(id));
            styleFormats << (custom.contains(id) ? custom.value(id) : builtinNumberFormat(id));
        }
    }
    // Set here only by a styles part that was refused, since the other reads already returned on
    // refusal.
    if (zip.refusal() != ZipParts::Refusal::None)
        return refusePart(zip);
    kind = Kind::Xlsx;
    return true;
}

// Each <si> becomes one entry in document order, so a cell's "s" index is its position in the
// list. The stated count only sizes the reservation, clamped to 0..2^20 so a large or negative
// count cannot force a huge allocation.
bool SpreadsheetReader::Impl::readSharedStrings(XmlScanner& x)
{
    std::string text;
    // Sets TooLarge only for a token past the limit. Otherwise it returns false with no failure
    // set, so the caller reports the part as damaged.
    const auto broken = [&] {
        if (x.tooLong())
            refuse(Failure::TooLarge, QStringLiteral("공유 문자열 %1번의 내용이 너무 깁니다: %2\r(한 셀은 %3KB까지 읽을 수 "
                                                     "있습니다.)")
                                          .arg(sharedStrings.size())
                                          .arg(path)
                                          .arg(kLongestToken >> 10));
        return false;
    };
    for (XmlScanner::Token t = x.next(); t != XmlScanner::Token::Done; t = x.next()) {
        if (t == XmlScanner::Token::Error)
            return broken();
        if (t == XmlScanner::Token::Start && x.name() == "sst") {
            int count = 0;
            const std::string_view stated = x.attribute("uniqueCount");
            std::from_chars(stated.data(), stated.data() + stated.size(), count);
            sharedStrings.reserve(std::clamp(count, 0, 1 << 20));
        }
        if (t != XmlScanner::Token::Start || x.name() != "si")
            continue;
        text.clear();
        if (!x.appendElementText(text, true))
            return broken();
        sharedStrings << unescapeText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return true;
}

// Clears the previous sheet first; swapping with an empty vector releases its memory, which
// clear() would keep. On any failure it clears again so no partial sheet remains.
bool SpreadsheetReader::Impl::loadXlsxSheet(int index)
{
    const auto clear = [this] {
        std::vector<Cell>().swap(cells);
        ownTexts.clear();
        numbers.clear();
        numberStyles.clear();
        lastFound = 0;
        rows = cols = 0;
    };
    clear();
    const QString part = sheetParts.value(index);
    ZipParts zip(path);
    const QString sheet = names.value(index);
    if (part.isEmpty() || !zip.isOpen() || !zip.has(part)) {
        refuse(Failure::Unreadable, QStringLiteral("시트를 읽을 수 없습니다: %1").arg(sheet));
    } else if (!zip.scan(part, [this, &sheet](XmlScanner& x) { return readSheet(x, sheet); }) &&
               failure == Failure::None) {
        if (zip.refusal() != ZipParts::Refusal::None)
            refusePart(zip);
        else
            refuseDamaged(part);  // not well-formed
    }
    if (failure != Failure::None) {
        clear();
        return false;
    }
    return true;
}

// Reads the cells of <sheetData> one at a time; false when the part is not well-formed XML, or
// refused (failure set) when it holds more than the reader takes or refers to what the workbook lacks.
bool SpreadsheetReader::Impl::readSheet(XmlScanner& x, const QString& sheet)
{
    using Token = XmlScanner::Token;
    RawCell raw;
    bool inData = false;
    bool sorted = true;
    int rowIndex = -1;
    int colIndex = -1;
    for (Token t = x.next(); t != Token::Done; t = x.next()) {
        if (t == Token::Error)
            return refuseBroken(x, sheet, rowIndex, colIndex);
        // Checked before the Start test, so the Starts after the data are again offered to
        // reserveCells, which ignores all but <dimension>.
        if (t == Token::End && x.name() == "sheetData")
            inData = false;
        if (t != Token::Start)
            continue;
        if (!inData) {
            inData = x.name() == "sheetData";
            if (!reserveCells(x, sheet))
                return false;
            continue;
        }
        if (x.name() == "row") {
            rowIndex = rowOf(x, rowIndex);
            colIndex = -1;
            continue;
        }
        if (x.name() != "c") {
            if (!x.skipElement())
                return refuseBroken(x, sheet, rowIndex, colIndex);
            continue;
        }
        placeCell(x, rowIndex, colIndex);
        if (!readRawCell(x, raw))
            return refuseBroken(x, sheet, rowIndex, colIndex);
        // Cells that carry only a style are not stored and do not count toward rows or columns.
        if (!raw.hasValue)
            continue;
        // Checked per stored cell, so a sheet whose empty rows reach beyond the limit still loads.
        if (rowIndex >= kMostRows)
            return refuseRows(sheet);
        Cell cell{cellKey(rowIndex, colIndex), 0, CellKind::OwnText};
        if (!keepValue(raw, rowIndex, colIndex, sheet, cell))
            return false;
        // Stays true only while keys strictly increase; a repeated or backward cell triggers the
        // re-sort after the loop.
        sorted = sorted && (cells.empty() || cells.back().key < cell.key);
        cells.push_back(cell);
        // The counts are the extent of stored cells: a sheet whose only value is in B3 has 3 rows
        // and 2 columns.
        rows = std::max(rows, rowIndex + 1);
        cols = std::max(cols, colIndex + 1);
    }
    if (!sorted)
        keepLastOfEachCell();
    return true;
}

// A <dimension ref="A1:AC10001"> before the data: a sheet larger than the reader takes is refused
// before its cells are read.
bool SpreadsheetReader::Impl::reserveCells(const XmlScanner& x, const QString& sheet)
{
    int lastRow = 0;
    int lastCol = 0;
    const std::string_view range = x.attribute("ref");
    if (x.name() != "dimension" || !parseCellRef(range.substr(range.find(':') + 1), lastRow, lastCol))
        return true;
    if (lastRow >= kMostRows)
        return refuseRows(sheet);
    // Room for a full range; the pages a sparse sheet leaves unused are never touched.
    constexpr qint64 kLargestReserve = 1 << 20;
    // The product is taken in qint64 so a wide range cannot overflow int before the cap applies.
    cells.reserve(static_cast<size_t>(std::min(kLargestReserve, qint64(lastRow + 1) * (lastCol + 1))));
    return true;
}

// Keeps a cell's value where its kind is kept (the sheet's own texts, the shared strings, the
// numbers) and points `cell` at it; refused when it names a shared string the workbook lacks.
bool SpreadsheetReader::Impl::keepValue(const RawCell& raw, int row, int col, const QString& sheet, Cell& cell)
{
    const std::string& type = raw.type;
    const std::string& text = raw.text;
    const auto ownText = [&](const QString& t) {
        cell.index = static_cast<int>(ownTexts.size());
        ownTexts << t;
    };
    if (raw.inlineText || type == "str" || type == "e" || type == "d") {
        ownText(unescapeText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
    } else if (type == "s") {
        int i = -1;
        std::from_chars(text.data(), text.data() + text.size(), i);
        // An empty index leaves i at -1 and fails here too; trailing characters after the digits
        // are ignored by from_chars.
        if (i < 0 || i >= sharedStrings.size() || text.empty()) {
            const QString where = QStringLiteral(" (시트 [%1] 셀 %2에서 가리킴)").arg(sheet, cellName(row, col));
            return refuseDamaged(QString(), sharedPart.isEmpty()
                                                ? QStringLiteral("공유 문자열 부분이 없습니다.") + where
                                                : QStringLiteral("공유 문자열 %1번이 %2에 없습니다.")
                                                          .arg(QString::fromStdString(text), sharedPart) + where);
        }
        cell.kind = CellKind::SharedText;
        cell.index = i;
    } else {
        const double number = storedNumber(text);
        // A negative style is treated as 0, the default style.
        const auto styleIndex = static_cast<size_t>(std::max(0, raw.style));
        const NumberKind numberKind = styleIndex < styleKinds.size() ? styleKinds[styleIndex] : NumberKind::Plain;
        if (numberKind != NumberKind::Plain && type != "b") {
            ownText(serialToText(number, numberKind, base1904));
        } else {
            cell.kind = CellKind::Number;
            cell.index = static_cast<int>(numbers.size());
            numbers.push_back(number);
            numberStyles.push_back(std::max(0, raw.style));
        }
    }
    return true;
}

// Cells out of order or twice: the last one written counts, as when each overwrote the one before.
void SpreadsheetReader::Impl::keepLastOfEachCell()
{
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.key < b.key; });
    std::vector<Cell> unique;
    unique.reserve(cells.size());
    for (const Cell& c : cells) {
        if (!unique.empty() && unique.back().key == c.key)
            unique.back() = c;
        else
            unique.push_back(c);
    }
    cells.swap(unique);
}

bool SpreadsheetReader::Impl::refuseRows(const QString& sheet)
{
    return refuse(Failure::TooLarge, QStringLiteral("시트 [%1]의 행이 너무 많습니다: %2\r(한 시트에서 %3행까지 읽을 수 "
                                                    "있습니다.)")
                                         .arg(sheet, path)
                                         .arg(kMostRows));
}

// The scanner stopped: at a token past its limit, or at XML that is not well-formed.
bool SpreadsheetReader::Impl::refuseBroken(const XmlScanner& x, const QString& sheet, int row, int col)
{
    if (x.tooLong())
        refuse(Failure::TooLarge, QStringLiteral("시트 [%1] 셀 %2의 내용이 너무 깁니다: %3\r(한 셀은 %4KB까지 읽을 수 "
                                                 "있습니다.)")
                                      .arg(sheet, cellName(std::max(row, 0), std::max(col, 0)), path)
                                      .arg(kLongestToken >> 10));
    return false;
}

QStringList SpreadsheetReader::sheetNames() const { return d->names; }

// Clears the failure kind first so an earlier refusal does not linger after a successful select. A
// failed load leaves no sheet selected, so a later select of the same index tries again.
bool SpreadsheetReader::selectSheet(int index)
{
    d->failure = Failure::None;
    if (index < 0 || index >= d->names.size())
        return d->refuse(Failure::Unreadable, QStringLiteral("시트가 없습니다: %1").arg(index));
    // Only the failure kind was reset, so the loaded cells and counts are reused as they are.
    if (index == d->current)
        return true;  // read already (open() reads the first sheet, which is often the one wanted)
    if (d->kind == Impl::Kind::Xls) {
        d->xlsRows = 0;
        d->xlsCols = 0;
        if (freexl_select_active_worksheet(d->xls, static_cast<unsigned short>(index)) != FREEXL_OK ||
            freexl_worksheet_dimensions(d->xls, &d->xlsRows, &d->xlsCols) != FREEXL_OK) {
            d->current = -1;
            return d->refuse(Failure::Unreadable, QStringLiteral("시트를 읽을 수 없습니다: %1").arg(d->names.value(index)));
        }
    } else if (!d->loadXlsxSheet(index)) {
        d->current = -1;
        return false;
    }
    d->current = index;
    return true;
}

// An exact match is tried first; otherwise the first name that matches regardless of case is used.
bool SpreadsheetReader::selectSheet(const QString& name)
{
    qsizetype index = d->names.indexOf(name);
    if (index < 0) {
        for (qsizetype i = 0; i < d->names.size(); ++i) {
            if (d->names[i].compare(name, Qt::CaseInsensitive) == 0) {
                index = i;
                break;
            }
        }
    }
    if (index < 0)
        return d->refuse(Failure::Unreadable, QStringLiteral("시트가 없습니다: %1").arg(name));
    return selectSheet(static_cast<int>(index));
}

int SpreadsheetReader::rowCount() const
{
    if (d->current < 0)
        return 0;
    // For .xls these are FreeXL's sheet dimensions; for .xlsx, the extent of the stored cells.
    return d->kind == Impl::Kind::Xls ? static_cast<int>(d->xlsRows) : d->rows;
}

int SpreadsheetReader::columnCount() const
{
    if (d->current < 0)
        return 0;
    return d->kind == Impl::Kind::Xls ? static_cast<int>(d->xlsCols) : d->cols;
}

// Numbers come back as double in both formats, since .xls integers are widened. .xls dates and
// times come back as FreeXL's text, just as .xlsx date cells hold text from serialToText.
QVariant SpreadsheetReader::value(int row, int col) const
{
    if (d->current < 0 || row < 0 || col < 0)
        return QVariant();
    if (d->kind == Impl::Kind::Xlsx) {
        const Impl::Cell* c = d->cell(row, col);
        return c ? d->valueOf(*c) : QVariant();
    }

    // Bounds are checked before asking FreeXL, so a cell outside the sheet gives an empty result.
    if (static_cast<unsigned int>(row) >= d->xlsRows || col >= d->xlsCols)
        return QVariant();
    FreeXL_CellValue cell;
    if (freexl_get_cell_value(d->xls, static_cast<unsigned int>(row), static_cast<unsigned short>(col), &cell) != FREEXL_OK)
        return QVariant();
    switch (cell.type) {
    case FREEXL_CELL_INT: return static_cast<double>(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return cell.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return QString::fromUtf8(cell.value.text_value ? cell.value.text_value : "");
    default: return QVariant();
    }
}

// The .xlsx path reads the cell directly instead of through a QVariant. The .xls path formats
// doubles with numberText, so 3.0 reads "3" in both formats.
QString SpreadsheetReader::text(int row, int col) const
{
    if (d->kind == Impl::Kind::Xlsx) {
        const Impl::Cell* c = d->current < 0 || row < 0 || col < 0 ? nullptr : d->cell(row, col);
        return c ? d->textOf(*c) : QString();
    }
    const QVariant v = value(row, col);
    if (v.typeId() == QMetaType::Double)
        return numberText(v.toDouble());
    return v.toString();
}

// Only .xlsx number cells have a code; cells styled as dates were turned into text and give "".
// Style 0 and built-in ids beyond 1 to 4 also give "".
QString SpreadsheetReader::numberFormat(int row, int col) const
{
    if (d->current < 0 || d->kind != Impl::Kind::Xlsx || row < 0 || col < 0)
        return QString();
    const Impl::Cell* c = d->cell(row, col);
    if (!c || c->kind != Impl::CellKind::Number)
        return QString();
    const int style = d->numberStyles[static_cast<size_t>(c->index)];
    // An index past the style list gives "" through value().
    return style > 0 ? d->styleFormats.value(style) : QString();
}

QString SpreadsheetReader::errorText() const { return d->error; }

SpreadsheetReader::Failure SpreadsheetReader::failure() const { return d->failure; }

// True when the file was opened but its content was refused, as against a file that could not be
// opened or is not a spreadsheet.
bool SpreadsheetReader::refusedForContent() const
{
    return d->failure == Failure::Damaged || d->failure == Failure::TooLarge;
}

}  // namespace hv
