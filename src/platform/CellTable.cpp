#include "platform/CellTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace hv {
namespace {

// A cell: its kind in the two low bits, its content above them.
//   empty   0 (the whole cell)
//   text    the index of the kept text
//   number  the scale in bits 2..5, the signed digits from bit 6
//   date    the Julian day
enum Kind : quint64 { Empty = 0, Text = 1, Number = 2, Date = 3 };
constexpr quint64 kKindMask = 3;
constexpr int kMaxDigits = 17;  // below 2^57: the digits fit beside the scale and the kind
constexpr int kMaxScale = 15;
constexpr qint64 kDigitsLimit = 100'000'000'000'000'000LL;  // 10^17

constexpr quint64 numberCell(qint64 digits, int scale)
{
    return (static_cast<quint64>(digits) << 6) | (static_cast<quint64>(scale) << 2) | Number;
}

constexpr quint64 dateCell(qint64 julianDay)
{
    return (static_cast<quint64>(julianDay) << 2) | Date;
}

constexpr qint64 cellDigits(quint64 cell)
{
    return static_cast<qint64>(cell) >> 6;
}

constexpr int cellScale(quint64 cell)
{
    return static_cast<int>((cell >> 2) & 0xF);
}

template <class Ch>
constexpr bool isDigit(Ch c)
{
    return c >= Ch('0') && c <= Ch('9');
}

// The number that writes the text again exactly; false for any other text.
template <class Ch>
bool readNumber(const Ch* p, qsizetype n, qint64& digits, int& scale)
{
    qsizetype i = 0;
    const bool negative = n > 0 && p[0] == Ch('-');
    if (negative)
        i = 1;
    if (i >= n || !isDigit(p[i]))
        return false;
    qint64 m = 0;
    int count = 0;
    if (p[i] == Ch('0')) {
        ++i;
        count = 1;
        if (i < n && isDigit(p[i]))
            return false;  // a leading zero
    } else {
        for (; i < n && isDigit(p[i]); ++i) {
            if (++count > kMaxDigits)
                return false;
            m = m * 10 + (p[i] - Ch('0'));
        }
    }
    int s = 0;
    if (i < n) {
        if (p[i] != Ch('.') || ++i >= n)
            return false;
        for (; i < n && isDigit(p[i]); ++i) {
            if (++count > kMaxDigits || ++s > kMaxScale)
                return false;
            m = m * 10 + (p[i] - Ch('0'));
        }
        if (i < n)
            return false;
    }
    if (negative && m == 0)
        return false;  // "-0" has no number of its own
    digits = negative ? -m : m;
    scale = s;
    return true;
}

// The Julian day of a "yyyy-MM-dd" text naming a real day of the years 1 to 9999.
template <class Ch>
bool readDate(const Ch* p, qsizetype n, qint64& julianDay)
{
    if (n != 10 || p[4] != Ch('-') || p[7] != Ch('-'))
        return false;
    const auto number = [p](int from, int count, int& out) {
        out = 0;
        for (int i = from; i < from + count; ++i) {
            if (!isDigit(p[i]))
                return false;
            out = out * 10 + (p[i] - Ch('0'));
        }
        return true;
    };
    int y = 0, m = 0, d = 0;
    if (!number(0, 4, y) || !number(5, 2, m) || !number(8, 2, d) || y < 1)
        return false;
    const QDate date(y, m, d);
    if (!date.isValid())
        return false;
    julianDay = date.toJulianDay();
    return true;
}

template <class Ch>
bool typedCell(const Ch* p, qsizetype n, quint64& cell)
{
    if (n == 0) {
        cell = Empty;
        return true;
    }
    qint64 digits = 0;
    int scale = 0;
    if (readNumber(p, n, digits, scale)) {
        cell = numberCell(digits, scale);
        return true;
    }
    qint64 day = 0;
    if (readDate(p, n, day)) {
        cell = dateCell(day);
        return true;
    }
    return false;
}

QString numberText(qint64 digits, int scale)
{
    constexpr int kSize = 24;  // 17 digits, a leading zero, the point and the sign
    char16_t buf[kSize];
    int pos = kSize;
    quint64 a = digits < 0 ? static_cast<quint64>(-digits) : static_cast<quint64>(digits);
    for (int i = 0; i < scale; ++i, a /= 10)
        buf[--pos] = static_cast<char16_t>(u'0' + a % 10);
    if (scale > 0)
        buf[--pos] = u'.';
    do {
        buf[--pos] = static_cast<char16_t>(u'0' + a % 10);
        a /= 10;
    } while (a > 0);
    if (digits < 0)
        buf[--pos] = u'-';
    return QString(reinterpret_cast<const QChar*>(buf + pos), kSize - pos);
}

QString dateText(qint64 julianDay)
{
    int y = 0, m = 0, d = 0;
    QDate::fromJulianDay(julianDay).getDate(&y, &m, &d);
    char16_t buf[10] = {u'0', u'0', u'0', u'0', u'-', u'0', u'0', u'-', u'0', u'0'};
    for (int i = 3; i >= 0; --i, y /= 10)
        buf[i] = static_cast<char16_t>(u'0' + y % 10);
    buf[5] = static_cast<char16_t>(u'0' + m / 10);
    buf[6] = static_cast<char16_t>(u'0' + m % 10);
    buf[8] = static_cast<char16_t>(u'0' + d / 10);
    buf[9] = static_cast<char16_t>(u'0' + d % 10);
    return QString(reinterpret_cast<const QChar*>(buf), 10);
}

__int128 pow10(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Hashes of a text over its characters (FNV-1a), the same whether the text comes as UTF-16 or
// as UTF-8: a text read from the database is found among the kept ones without a string made.
constexpr quint32 kHashBasis = 2166136261u;
constexpr quint32 kHashPrime = 16777619u;

quint32 hashUtf16(QStringView s)
{
    quint32 h = kHashBasis;
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t cp = s[i].unicode();
        if (QChar::isHighSurrogate(cp) && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            cp = QChar::surrogateToUcs4(static_cast<char16_t>(cp), s[++i].unicode());
        h = (h ^ cp) * kHashPrime;
    }
    return h;
}

// False for bytes that are not well-formed UTF-8: such a text is looked for by its string.
bool hashUtf8(const char* p, qsizetype n, quint32& hash)
{
    static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    quint32 h = kHashBasis;
    for (qsizetype i = 0; i < n;) {
        const unsigned char lead = u[i];
        char32_t cp = lead;
        int len = 1;
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0)
                cp = lead & 0x1F, len = 2;
            else if ((lead & 0xF0) == 0xE0)
                cp = lead & 0x0F, len = 3;
            else if ((lead & 0xF8) == 0xF0)
                cp = lead & 0x07, len = 4;
            else
                return false;
            if (i + len > n)
                return false;
            for (int k = 1; k < len; ++k) {
                if ((u[i + k] & 0xC0) != 0x80)
                    return false;
                cp = (cp << 6) | (u[i + k] & 0x3F);
            }
            if (cp < kLeast[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
                return false;
        }
        h = (h ^ cp) * kHashPrime;
        i += len;
    }
    hash = h;
    return true;
}

size_t slotOf(quint32 hash, size_t tableSize)
{
    return (static_cast<size_t>(hash) * 0x9E3779B97F4A7C15ull >> 20) & (tableSize - 1);
}

}  // namespace

CellTable::CellTable(int cols)
    : cols_(std::max(0, cols))
{
}

void CellTable::setRows(int n)
{
    n = std::max(0, n);
    if (n == rows_)
        return;
    const size_t stride = static_cast<size_t>(cols_);
    const size_t blocks = static_cast<size_t>((n + kBlockRows - 1) >> kBlockShift);
    // Only the blocks from the one that holds the present last row change.
    const int kept = std::min(rows_, n);
    const size_t firstChanged = kept == 0 ? 0 : static_cast<size_t>((kept - 1) >> kBlockShift);
    blocks_.resize(blocks);
    for (size_t b = firstChanged; b < blocks; ++b) {
        const size_t rowsIn = static_cast<size_t>(std::min(kBlockRows, n - static_cast<int>(b) * kBlockRows));
        std::vector<Cell>& block = blocks_[b];
        const size_t cells = rowsIn * stride;
        // The first block grows by doubling like any vector, but never past its full size, so a
        // short table takes no full block; a table past its first block takes each next one whole.
        const size_t full = static_cast<size_t>(kBlockRows) * stride;
        if (cells > block.capacity())
            block.reserve(b == 0 ? std::min(std::max(cells, 2 * block.capacity()), full) : full);
        block.resize(cells, Empty);
    }
    rows_ = n;
}

int CellTable::appendRow()
{
    // Within the last block only that block grows.
    const size_t b = static_cast<size_t>(rows_ >> kBlockShift);
    if (b < blocks_.size() && (b > 0 || blocks_[b].size() + static_cast<size_t>(cols_) <= blocks_[b].capacity())) {
        blocks_[b].resize(blocks_[b].size() + static_cast<size_t>(cols_), Empty);
        return rows_++;
    }
    setRows(rows_ + 1);
    return rows_ - 1;
}

void CellTable::insertRows(int before, int count)
{
    if (count <= 0 || before < 0 || before > rows_)
        return;
    const int old = rows_;
    setRows(rows_ + count);
    if (cols_ == 0)
        return;
    // Moved a run of rows at a time: the longest run that stays inside one block at both ends.
    const size_t stride = static_cast<size_t>(cols_);
    for (int end = old; end > before;) {
        const int from = std::max({before, end - 1 - ((end - 1) & (kBlockRows - 1)),
                                   end + count - 1 - ((end + count - 1) & (kBlockRows - 1)) - count});
        const size_t n = static_cast<size_t>(end - from) * stride;
        std::memmove(&at(from + count, 0), &at(from, 0), n * sizeof(Cell));
        end = from;
    }
    for (int r = before; r < before + count; ++r)
        std::fill_n(&at(r, 0), stride, Empty);
}

void CellTable::setCols(int n)
{
    n = std::max(0, n);
    if (n == cols_)
        return;
    if (n < cols_ && n > 0) {
        // Narrower: each block's rows close up where they stand, nothing copied elsewhere.
        for (size_t b = 0; b < blocks_.size(); ++b) {
            std::vector<Cell>& block = blocks_[b];
            const size_t rowsIn = block.size() / static_cast<size_t>(cols_);
            for (size_t r = 1; r < rowsIn; ++r)
                std::memmove(&block[r * static_cast<size_t>(n)], &block[r * static_cast<size_t>(cols_)],
                             static_cast<size_t>(n) * sizeof(Cell));
            block.resize(rowsIn * static_cast<size_t>(n));
        }
        cols_ = n;
        lastUtf8_.clear();
        return;
    }
    CellTable reshaped(n);
    reshaped.strings_ = std::move(strings_);
    reshaped.stringHashes_ = std::move(stringHashes_);
    reshaped.stringSlots_ = std::move(stringSlots_);
    reshaped.setRows(rows_);
    const int kept = std::min(n, cols_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < kept; ++c)
            reshaped.at(r, c) = at(r, c);
    *this = std::move(reshaped);
}

void CellTable::appendRows(CellTable&& other)
{
    if (&other == this)
        return;
    // The other table's texts that land in a cell become this table's, each kept once.
    std::vector<Cell> texts(other.strings_.size(), Empty);
    const int kept = std::min(cols_, other.cols_);
    for (int r = 0; r < other.rows_; ++r) {
        const int row = appendRow();
        for (int c = 0; c < kept; ++c) {
            Cell cell = other.at(r, c);
            if ((cell & kKindMask) == Text) {
                Cell& mine = texts[static_cast<size_t>(cell >> 2)];
                if (mine == Empty)
                    mine = internedCell(other.strings_[static_cast<size_t>(cell >> 2)]);
                cell = mine;
            }
            at(row, c) = cell;
        }
        // A block copied is given back at once.
        if (((r + 1) & (kBlockRows - 1)) == 0)
            std::vector<Cell>().swap(other.blocks_[static_cast<size_t>(r >> kBlockShift)]);
    }
    other.clear();
}

namespace {

// Texts in code point order: UTF-16 units compare so, but for the surrogates of the characters
// beyond U+FFFF, which go after every other unit.
bool codePointLess(const QString& a, const QString& b)
{
    const auto fixed = [](char16_t u) { return u >= 0xD800 ? (u >= 0xE000 ? u - 0x800 : u + 0x2000) : u; };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x != y)
            return fixed(x) < fixed(y);
    }
    return a.size() < b.size();
}

}  // namespace

// The rank of each row's cell in a column among the column's distinct cells, ordered by their
// texts or by number (compareByNumber).
std::vector<quint32> CellTable::ranks(int col, bool byText) const
{
    // A text is known by its index; other cells by a look-up.
    constexpr quint32 kUnseen = std::numeric_limits<quint32>::max();
    std::vector<quint32> ofText(strings_.size(), kUnseen);
    std::unordered_map<Cell, quint32> ofOther;
    std::vector<Cell> distinct;
    std::vector<quint32> out(static_cast<size_t>(rows_));
    for (int r = 0; r < rows_; ++r) {
        const Cell cell = at(r, col);
        quint32* slot = nullptr;
        if ((cell & kKindMask) == Text) {
            slot = &ofText[static_cast<size_t>(cell >> 2)];
        } else {
            slot = &ofOther.try_emplace(cell, kUnseen).first->second;
        }
        if (*slot == kUnseen) {
            *slot = static_cast<quint32>(distinct.size());
            distinct.push_back(cell);
        }
        out[static_cast<size_t>(r)] = *slot;
    }
    std::vector<quint32> byOrder(distinct.size());
    std::iota(byOrder.begin(), byOrder.end(), 0u);
    if (byText) {
        std::vector<QString> texts(distinct.size());
        for (size_t i = 0; i < distinct.size(); ++i)
            texts[i] = cellText(distinct[i]);
        std::sort(byOrder.begin(), byOrder.end(), [&texts](quint32 a, quint32 b) { return codePointLess(texts[a], texts[b]); });
    } else {
        std::sort(byOrder.begin(), byOrder.end(),
                  [&](quint32 a, quint32 b) { return compareByNumber(distinct[a], distinct[b]) < 0; });
    }
    std::vector<quint32> rankOf(distinct.size());
    for (size_t pos = 0; pos < byOrder.size(); ++pos)
        rankOf[byOrder[pos]] = static_cast<quint32>(pos);
    for (quint32& rank : out)
        rank = rankOf[rank];
    return out;
}

// Empty cells, then numbers by value, then the other cells by their texts.
int CellTable::compareByNumber(Cell a, Cell b) const
{
    const auto group = [](Cell c) { return c == Empty ? 0 : (c & kKindMask) == Number ? 1 : 2; };
    const int ga = group(a), gb = group(b);
    if (ga != gb)
        return ga < gb ? -1 : 1;
    if (ga == 1) {
        const Decimal x = decimalOf(a), y = decimalOf(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (ga == 2 && a != b) {
        const QString x = cellText(a), y = cellText(b);
        return codePointLess(x, y) ? -1 : (codePointLess(y, x) ? 1 : 0);
    }
    return 0;
}

std::vector<int> CellTable::sortedOrder(const std::vector<SortKey>& keys) const
{
    std::vector<int> order(static_cast<size_t>(rows_));
    std::iota(order.begin(), order.end(), 0);
    if (rows_ < 2 || keys.empty())
        return order;
    // Each key's cells are ranked once; the rows then sort as records of ranks, the row number
    // last so that equal rows keep their order.
    const size_t width = std::min(keys.size(), kMaxSortKeys);
    std::vector<std::array<quint32, kMaxSortKeys + 1>> records(static_cast<size_t>(rows_));
    for (size_t k = 0; k < width; ++k) {
        const std::vector<quint32> rank = ranks(keys[k].col, keys[k].byText);
        for (size_t r = 0; r < records.size(); ++r)
            records[r][k] = rank[r];
    }
    for (size_t r = 0; r < records.size(); ++r)
        records[r][kMaxSortKeys] = static_cast<quint32>(r);
    std::sort(records.begin(), records.end());
    for (size_t r = 0; r < records.size(); ++r)
        order[r] = static_cast<int>(records[r][kMaxSortKeys]);
    return order;
}

void CellTable::sortRows(const std::vector<SortKey>& keys)
{
    reorderRows(sortedOrder(keys));
}

// Each cycle of the order is walked once, one row held aside.
void CellTable::reorderRows(const std::vector<int>& order)
{
    std::vector<bool> placed(static_cast<size_t>(rows_), false);
    std::vector<Cell> held(static_cast<size_t>(cols_));
    for (int i = 0; i < rows_; ++i) {
        if (placed[static_cast<size_t>(i)])
            continue;
        if (order[static_cast<size_t>(i)] == i) {
            placed[static_cast<size_t>(i)] = true;
            continue;
        }
        for (int c = 0; c < cols_; ++c)
            held[static_cast<size_t>(c)] = at(i, c);
        int j = i;
        for (;;) {
            placed[static_cast<size_t>(j)] = true;
            const int from = order[static_cast<size_t>(j)];
            if (from == i) {
                for (int c = 0; c < cols_; ++c)
                    at(j, c) = held[static_cast<size_t>(c)];
                break;
            }
            for (int c = 0; c < cols_; ++c)
                at(j, c) = at(from, c);
            j = from;
        }
    }
}

void CellTable::clear()
{
    blocks_.clear();
    blocks_.shrink_to_fit();
    rows_ = 0;
    strings_.clear();
    strings_.shrink_to_fit();
    stringHashes_.clear();
    stringHashes_.shrink_to_fit();
    stringSlots_.clear();
    stringSlots_.shrink_to_fit();
    lastUtf8_.clear();
}

QString CellTable::cellText(Cell cell) const
{
    switch (cell & kKindMask) {
    case Text: return strings_[static_cast<size_t>(cell >> 2)];
    case Number: return numberText(cellDigits(cell), cellScale(cell));
    case Date: return dateText(static_cast<qint64>(cell) >> 2);
    default: return QString();
    }
}

QString CellTable::text(int row, int col) const
{
    return cellText(at(row, col));
}

bool CellTable::isEmpty(int row, int col) const
{
    return at(row, col) == Empty;
}

bool CellTable::number(int row, int col, qint64& digits, int& scale) const
{
    const Cell cell = at(row, col);
    if ((cell & kKindMask) != Number)
        return false;
    digits = cellDigits(cell);
    scale = cellScale(cell);
    return true;
}

Decimal CellTable::decimal(int row, int col) const
{
    return decimalOf(at(row, col));
}

Decimal CellTable::decimalOf(Cell cell) const
{
    if ((cell & kKindMask) != Number)
        return Decimal::fromText(cellText(cell));
    // Decimals beyond the eighth are cut, as a text's are read.
    const int scale = cellScale(cell);
    const __int128 digits = cellDigits(cell);
    return Decimal::fromUnits(scale <= Decimal::kScale ? digits * pow10(Decimal::kScale - scale)
                                                       : digits / pow10(scale - Decimal::kScale));
}

bool CellTable::sameText(int rowA, int colA, int rowB, int colB) const
{
    return at(rowA, colA) == at(rowB, colB);
}

bool CellTable::put(int row, int col, Cell cell)
{
    Cell& slot = at(row, col);
    if (slot == cell)
        return false;
    slot = cell;
    return true;
}

CellTable::Cell CellTable::internedCell(const QString& text)
{
    const quint32 hash = hashUtf16(text);
    if (!stringSlots_.empty())
        for (size_t i = slotOf(hash, stringSlots_.size());; i = (i + 1) & (stringSlots_.size() - 1)) {
            const quint32 slot = stringSlots_[i];
            if (slot == 0)
                break;
            if (stringHashes_[slot - 1] == hash && strings_[slot - 1] == text)
                return (static_cast<Cell>(slot - 1) << 2) | Text;
        }
    return (static_cast<Cell>(addText(text, hash)) << 2) | Text;
}

CellTable::Cell CellTable::internedUtf8(const char* utf8, qsizetype size)
{
    quint32 hash = 0;
    if (!stringSlots_.empty() && hashUtf8(utf8, size, hash)) {
        const QUtf8StringView bytes(utf8, size);
        for (size_t i = slotOf(hash, stringSlots_.size());; i = (i + 1) & (stringSlots_.size() - 1)) {
            const quint32 slot = stringSlots_[i];
            if (slot == 0)
                break;
            if (stringHashes_[slot - 1] == hash && QAnyStringView::equal(strings_[slot - 1], bytes))
                return (static_cast<Cell>(slot - 1) << 2) | Text;
        }
    }
    return internedCell(QString::fromUtf8(utf8, size));
}

quint32 CellTable::addText(const QString& text, quint32 hash)
{
    const auto index = static_cast<quint32>(strings_.size());
    strings_.push_back(text);
    stringHashes_.push_back(hash);
    if (2 * strings_.size() > stringSlots_.size()) {
        // Grown: every text placed again in a table twice as large.
        stringSlots_.assign(std::max<size_t>(16, 2 * stringSlots_.size()), 0);
        for (quint32 i = 0; i < strings_.size(); ++i)
            placeText(i);
    } else {
        placeText(index);
    }
    return index;
}

void CellTable::placeText(quint32 index)
{
    size_t i = slotOf(stringHashes_[index], stringSlots_.size());
    while (stringSlots_[i] != 0)
        i = (i + 1) & (stringSlots_.size() - 1);
    stringSlots_[i] = index + 1;
}

CellTable::Cell CellTable::textCell(const QString& text)
{
    Cell cell = Empty;
    if (typedCell(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), cell))
        return cell;
    return internedCell(text);
}

bool CellTable::setText(int row, int col, const QString& text)
{
    return inside(row, col) && put(row, col, textCell(text));
}

bool CellTable::setUtf8(int row, int col, const char* utf8, qsizetype size)
{
    if (!inside(row, col))
        return false;
    // A column of a sorted list repeats its texts row after row: the last one is known by its bytes.
    if (lastUtf8_.size() != static_cast<size_t>(cols_))
        lastUtf8_.assign(static_cast<size_t>(cols_), {});
    LastText& last = lastUtf8_[static_cast<size_t>(col)];
    if (last.cell != Empty && last.bytes.size() == static_cast<size_t>(size) && last.bytes.compare(0, last.bytes.size(), utf8, static_cast<size_t>(size)) == 0)
        return put(row, col, last.cell);
    Cell cell = Empty;
    if (!typedCell(utf8, size, cell))
        cell = internedUtf8(utf8, size);
    last.bytes.assign(utf8, static_cast<size_t>(size));
    last.cell = cell;
    return put(row, col, cell);
}

bool CellTable::setDecimal(int row, int col, const Decimal& value)
{
    if (!inside(row, col))
        return false;
    // The plain text drops the trailing zeros of the decimals: so does the cell.
    __int128 digits = value.units();
    int scale = Decimal::kScale;
    while (scale > 0 && digits % 10 == 0) {
        digits /= 10;
        --scale;
    }
    if (digits > -kDigitsLimit && digits < kDigitsLimit)
        return put(row, col, numberCell(static_cast<qint64>(digits), scale));
    return put(row, col, textCell(value.toText()));
}

bool CellTable::setInteger(int row, int col, qint64 value)
{
    if (!inside(row, col))
        return false;
    if (value > -kDigitsLimit && value < kDigitsLimit)
        return put(row, col, numberCell(value, 0));
    return put(row, col, textCell(QString::number(value)));
}

bool CellTable::setDate(int row, int col, const QDate& date)
{
    if (!inside(row, col))
        return false;
    if (!date.isValid())
        return put(row, col, Empty);
    if (date.year() < 1 || date.year() > 9999)
        return put(row, col, textCell(date.toString(QStringLiteral("yyyy-MM-dd"))));
    return put(row, col, dateCell(date.toJulianDay()));
}

bool CellTable::copyCell(int toRow, int toCol, int fromRow, int fromCol)
{
    // A source outside the table copies as an empty cell, as reading it would show.
    return inside(toRow, toCol) && put(toRow, toCol, inside(fromRow, fromCol) ? at(fromRow, fromCol) : Empty);
}

void CellTable::dropUnusedTexts()
{
    std::vector<Cell> renumbered(strings_.size(), Empty);
    size_t used = 0;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            if (const Cell cell = at(r, c); (cell & kKindMask) == Text && renumbered[static_cast<size_t>(cell >> 2)] == Empty) {
                renumbered[static_cast<size_t>(cell >> 2)] = Text;
                ++used;
            }
    if (used == strings_.size())
        return;
    std::vector<QString> kept;
    std::vector<quint32> keptHashes;
    kept.reserve(used);
    keptHashes.reserve(used);
    for (size_t i = 0; i < strings_.size(); ++i) {
        if (renumbered[i] == Empty)
            continue;
        renumbered[i] = (static_cast<Cell>(kept.size()) << 2) | Text;
        kept.push_back(std::move(strings_[i]));
        keptHashes.push_back(stringHashes_[i]);
    }
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            if (Cell& cell = at(r, c); (cell & kKindMask) == Text)
                cell = renumbered[static_cast<size_t>(cell >> 2)];
    strings_ = std::move(kept);
    stringHashes_ = std::move(keptHashes);
    stringSlots_.assign(std::max<size_t>(16, std::bit_ceil(2 * strings_.size())), 0);
    for (quint32 i = 0; i < strings_.size(); ++i)
        placeText(i);
    lastUtf8_.clear();
}

}  // namespace hv
