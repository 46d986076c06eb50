#pragma once
// The documents as they travel between the windows, the loaders and the posting
// members: arrays of texts in table-column order. Numbers are plain decimal text
// without thousands separators, dates are text; the arrays carry no quoting.
#include <QString>
#include <array>
#include <vector>

// Element indices of a voucher or order-document header (one PE / mPE row).
namespace PeHead {
enum Index : int {
    PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_SDATE, PE_NO, PRJ_ID, PE_RCTCODE, PE_RCTNAME,
    PE_CTCODE, PE_CTNAME, PE_AMT, PE_TAX, PE_TOT, PE_MISU, PE_EC, PE_DC, PE_PAYGU, PE_ACCK,
    PE_SLST, PE_TMID, PE_CTMAN, PE_MEMO, PE_UCODE, PE_UNAME, PE_LINK,
    Count
};
// The column names in element order.
inline constexpr std::array<const char*, Count> kColumns{
    "PE_ID", "PE_GU", "PE_JR", "PE_CK", "PE_PDATE", "PE_SDATE", "PE_NO", "PRJ_ID", "PE_RCTCODE", "PE_RCTNAME",
    "PE_CTCODE", "PE_CTNAME", "PE_AMT", "PE_TAX", "PE_TOT", "PE_MISU", "PE_EC", "PE_DC", "PE_PAYGU", "PE_ACCK",
    "PE_SLST", "PE_TMID", "PE_CTMAN", "PE_MEMO", "PE_UCODE", "PE_UNAME", "PE_LINK"};
// Elements written as numbers.
inline constexpr bool isNumber(int i)
{
    return i == PE_NO || i == PE_AMT || i == PE_TAX || i == PE_TOT || i == PE_MISU || i == PE_EC || i == PE_DC ||
           i == PE_SLST;
}
}  // namespace PeHead

// Element indices of a line (one PS / mPS row). PS_TYPEA is used by production vouchers only.
namespace PsLine {
enum Index : int {
    IV_ID, PE_ID, PS_NO, PS_DATE, PS_PRPTNO, PS_taxgu, PR_CODE, PR_NAME, PR_STD, PR_UNT,
    PS_SQTY, PS_EQTY, PS_UP, PS_AMT, PS_TAX, PS_HCTCODE, PS_HCTNAME, PS_MEMO, PS_UCODE, PS_UNAME,
    PS_TMID, PS_LOTNO, PS_TYPEA,
    Count
};
inline constexpr std::array<const char*, Count> kColumns{
    "IV_ID", "PE_ID", "PS_NO", "PS_DATE", "PS_PRPTNO", "PS_taxgu", "PR_CODE", "PR_NAME", "PR_STD", "PR_UNT",
    "PS_SQTY", "PS_EQTY", "PS_UP", "PS_AMT", "PS_TAX", "PS_HCTCODE", "PS_HCTNAME", "PS_MEMO", "PS_UCODE", "PS_UNAME",
    "PS_TMID", "PS_LOTNO", "PS_TYPEA"};
inline constexpr bool isNumber(int i)
{
    return i == PS_NO || i == PS_SQTY || i == PS_EQTY || i == PS_UP || i == PS_AMT || i == PS_TAX;
}
}  // namespace PsLine

// Element indices of the terms of an order document (one mPM row).
namespace MpmTerm {
enum Index : int {
    PE_ID, ST_CODE, mPM_COND, mPM_GRDAY, mPM_CSDAY, mPM_CSCT, mPM_TYPE, mPM_MEMO1, mPM_MEMO2, mPM_MEMO3,
    Count
};
inline constexpr std::array<const char*, Count> kColumns{
    "PE_ID", "ST_CODE", "mPM_COND", "mPM_GRDAY", "mPM_CSDAY", "mPM_CSCT", "mPM_TYPE", "mPM_MEMO1", "mPM_MEMO2", "mPM_MEMO3"};
}  // namespace MpmTerm

// Element indices of an opening-stock row (one BIV row, without the three stamp columns).
namespace BivRow {
enum Index : int {
    BIV_ID, BIV_TYEAR, BIV_SAUP, BIV_HACT, BIV_CTCODE, PR_BCODE, PR_CODE, PR_NAME, PR_STD, BIV_QTY, BIV_UP,
    BIV_UNT, BIV_MEMO,
    Count
};
inline constexpr std::array<const char*, Count> kColumns{
    "BIV_ID", "BIV_TYEAR", "BIV_SAUP", "BIV_HACT", "BIV_CTCODE", "PR_BCODE", "PR_CODE", "PR_NAME", "PR_STD",
    "BIV_QTY", "BIV_UP", "BIV_UNT", "BIV_MEMO"};
}  // namespace BivRow

// A fixed number of texts addressed by index.
template <int N>
struct TextRow {
    std::array<QString, N> e{};

    QString& operator[](int i) { return e[static_cast<size_t>(i)]; }
    const QString& operator[](int i) const { return e[static_cast<size_t>(i)]; }
    void clear() { e.fill(QString()); }
    static constexpr int size() { return N; }
    bool operator==(const TextRow&) const = default;
};

// The header of a voucher or order document: elements 0..26.
using PE_HEAD_ARR = TextRow<PeHead::Count>;
// One line of a document: elements 0..22.
using PS_LINE = TextRow<PsLine::Count>;
// The terms of an order document: elements 0..9.
using mPM_TERM_ARR = TextRow<MpmTerm::Count>;
// One opening-stock row: elements 0..12.
using BIV_ROW = TextRow<BivRow::Count>;

// Rows numbered 0..upperBound(); row 0 is never used, the document's rows are 1..upperBound().
template <typename Row>
class RowArray {
public:
    explicit RowArray(int upperBound = 0) { redim(upperBound); }

    // Rows 0..upperBound, every element empty.
    void redim(int upperBound) { rows_.assign(static_cast<size_t>(upperBound < 0 ? 0 : upperBound) + 1, Row{}); }
    // Keeps the rows there are and adds empty ones (or drops the last ones).
    void redimPreserve(int upperBound) { rows_.resize(static_cast<size_t>(upperBound < 0 ? 0 : upperBound) + 1); }
    int upperBound() const { return static_cast<int>(rows_.size()) - 1; }

    Row& operator[](int row) { return rows_[static_cast<size_t>(row)]; }
    const Row& operator[](int row) const { return rows_[static_cast<size_t>(row)]; }
    QString& operator()(int row, int col) { return rows_[static_cast<size_t>(row)][col]; }
    const QString& operator()(int row, int col) const { return rows_[static_cast<size_t>(row)][col]; }
    bool operator==(const RowArray&) const = default;

private:
    std::vector<Row> rows_;
};

// The lines of a voucher or order document (and the components of a production voucher).
using PS_LINE_ARR = RowArray<PS_LINE>;
// The rows of the bulk opening-stock writer.
using BIV_ROWS = RowArray<BIV_ROW>;
