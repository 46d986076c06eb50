#include "vouchers/LineListings.h"

#include "common/DbRead.h"
#include "platform/Decimal.h"
#include "platform/Grid.h"

#include <array>
#include <functional>

namespace vouchers {

namespace {

constexpr hv::GridAlign kRight = hv::GridAlign::Right;
constexpr hv::GridAlign kLeft = hv::GridAlign::Left;
constexpr hv::GridAlign kCenter = hv::GridAlign::Center;
constexpr hv::GridAlign kGeneral = hv::GridAlign::General;

// The last column of a detail row: the voucher's direction and memo for stock moves, else
// the line memo (by customer) or the voucher memo (by product).
QString memoExpression(const QString& peGu, const QString& otherwise)
{
    static const struct {
        const char* gu;
        const char* in;
        const char* out;
    } kMoves[] = {
        {"81", "[이동입고]", "[이동출고]"}, {"82", "[증가]", "[감소]"}, {"83", "[입고]", "[출고]"},
        {"84", "[차용]", "[반제]"},         {"85", "[회수]", "[대여]"}, {"86", "[입고]", "[출고]"},
    };
    for (const auto& m : kMoves) {
        if (peGu == QLatin1String(m.gu))
            return QStringLiteral("CASE WHEN PE_JR = 'I' THEN '%1' ELSE '%2' END || ' ' || COALESCE(PE_MEMO, '')")
                .arg(QString::fromUtf8(m.in), QString::fromUtf8(m.out));
    }
    return otherwise;
}

// The common condition of both listings, with its bound values.
QString filterText(const LineListingFilter& f, const QString& codeColumn, const QString& code, QVariantList& params)
{
    // A line date may carry a time of day; the range keeps to the date index.
    QString text = QStringLiteral(" WHERE PS.PS_DATE >= ? AND PS.PS_DATE < ? AND PE.PE_GU = ? AND PE.PE_CK > '0'");
    params << f.from.toString(QStringLiteral("yyyy-MM-dd")) << f.to.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('~')
           << f.peGu;
    if (!f.box.isEmpty()) {
        text += QStringLiteral(" AND ") + codeColumn + QStringLiteral(" = ?");
        params << code;
    }
    if (f.returnsOnly)
        text += QStringLiteral(" AND PE.PE_JR = 'R'");
    return text;
}

const QString kSignedQty = QStringLiteral("CASE WHEN PE.PE_JR = 'R' THEN -PS.PS_SQTY ELSE PS.PS_SQTY END");

// Exact sums of a run of rows over some columns.
class Sums {
public:
    explicit Sums(std::vector<int> cols) : cols_(std::move(cols)), sums_(cols_.size()) {}
    void add(const hv::CellTable& t, int row)
    {
        for (size_t i = 0; i < cols_.size(); ++i)
            sums_[i] += t.decimal(row, cols_[i]);
    }
    void writeInto(hv::CellTable& t, int row) const
    {
        for (size_t i = 0; i < cols_.size(); ++i)
            t.setDecimal(row, cols_[i], sums_[i]);
    }
    void clear() { sums_.assign(cols_.size(), hv::Decimal()); }

private:
    std::vector<int> cols_;
    std::vector<hv::Decimal> sums_;
};

// A subtotal row placed at `at` for the line at `line`: its first two cells copied from the line,
// a label, and 0 as its unit price.
void putSubtotalRow(hv::CellTable& t, int at, int line, int first, int second, int labelCol, const QString& label,
                    int zeroCol)
{
    t.insertRows(at, 1);
    t.copyCell(at, first, line, first);
    t.copyCell(at, second, line, second);
    t.setText(at, labelCol, label);
    t.setInteger(at, zeroCol, 0);
}

// The lines of a listing in its order, handed one by one to `placeLine` as they join the
// listing's rows (the subtotal rows of the groups a line closes go before it, so the rows are
// made in their order at once). The database gives the lines as its date index finds them, each
// with its line number after the listing's columns; they are sorted here by the listing's keys,
// as an ORDER BY of the same keys would sort them: the database's sorter would hold a second copy
// of every line of a long period beside the rows, and spill years of them to disk.
bool readListing(const Sql& sql, const std::vector<hv::CellTable::SortKey>& order, ListingRows& rows,
                 const std::function<void(int row)>& placeLine)
{
    hv::CellTable lines(rows.cols() + 1);
    if (!hv::readCells(sql, lines).ok)
        return false;
    lines.sortRows(order);
    rows.appendRows(std::move(lines), placeLine);
    return true;
}

// Where the line number stands in the lines read, after the listing's columns.
constexpr int kLineNoCol = CustomerListingCol::Count;
static_assert(kLineNoCol == ProductListingCol::Count);

}  // namespace

const std::vector<VoucherListColumn>& CustomerListingColumns()
{
    static const std::vector<VoucherListColumn> columns{
        {"거래처", 1995, kLeft},   {"일자", 1125, kCenter},    {"품목명", 2490, kLeft}, {"규격", 735, kLeft},
        {"수량", 660, kRight},     {"단위", 750, kLeft},       {"단가", 900, kRight},   {"공급가액", 1200, kRight},
        {"부가세액", 900, kRight}, {"합계", 1200, kRight},     {"전표번호", 1920, kCenter}, {"비고", 1500, kLeft},
    };
    return columns;
}

const std::vector<VoucherListColumn>& ProductListingColumns()
{
    static const std::vector<VoucherListColumn> columns{
        {"품목명", 2280, kLeft},     {"일자", 1125, kCenter},   {"규격", 735, kLeft},     {"수량", 735, kRight},
        {"단위", 660, kLeft},        {"단가", 900, kRight},     {"공급가액", 1200, kRight}, {"부가세액", 900, kRight},
        {"합계", 1200, kRight},      {"거래처", 1995, kLeft},   {"전표번호", 1920, kCenter}, {"비고", 1500, kGeneral},
    };
    return columns;
}

QString DayTotalLabel() { return QStringLiteral("[일계]"); }
QString GrandTotalLabel() { return QStringLiteral("총합계"); }
QString CustomerTotalLabel() { return QStringLiteral(" 【소계】"); }
QString VoucherTotalLabel(const QString& peId) { return QStringLiteral("[전표계:") + peId + QLatin1Char(']'); }
QString DayKey() { return QString(18, QLatin1Char('8')); }
QString CustomerKey() { return QString(18, QLatin1Char('9')); }

Sql CustomerLinesQuery(const LineListingFilter& f)
{
    QVariantList params;
    const QString where = filterText(f, QStringLiteral("PE.PE_CTCODE"), f.box.left(f.codeLength), params);
    QString text = QStringLiteral("SELECT COALESCE(PE.PE_CTNAME, ''), SUBSTR(PS.PS_DATE, 1, 10), ' ' || COALESCE(PS.PR_NAME, ''), "
                                  "PS.PR_STD, ") +
                   kSignedQty +
                   QStringLiteral(", PS.PR_UNT, PS.PS_UP, PS.PS_AMT, PS.PS_TAX, PS.PS_AMT + PS.PS_TAX, PE.PE_ID, ") +
                   memoExpression(f.peGu, QStringLiteral("PS.PS_MEMO")) +
                   QStringLiteral(", PS.PS_NO FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID") + where;
    return Sql(text, params);
}

Sql ProductLinesQuery(const LineListingFilter& f)
{
    QVariantList params;
    const QString where = filterText(f, QStringLiteral("PS.PR_CODE"), f.box.left(f.codeLength).trimmed(), params);
    const QString text =
        QStringLiteral("SELECT COALESCE(PS.PR_NAME, ''), SUBSTR(PS.PS_DATE, 1, 10), ' ' || COALESCE(PS.PR_STD, ''), ") +
        kSignedQty +
        QStringLiteral(", PS.PR_UNT, PS.PS_UP, PS.PS_AMT, PS.PS_TAX, PS.PS_AMT + PS.PS_TAX, PE.PE_CTNAME, PE.PE_ID, ") +
        memoExpression(f.peGu, QStringLiteral("PE.PE_MEMO")) +
        QStringLiteral(", PS.PS_NO FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID") + where;
    return Sql(text, params);
}

ListingResult CustomerLineListing(const LineListingFilter& f)
{
    using namespace CustomerListingCol;
    ListingResult out;
    ListingRows& t = out.rows;
    t = ListingRows(Count);
    const std::vector<int> summed{QTY, AMT, TAX, TOT};
    Sums customerSums(summed), daySums(summed), voucherSums(summed), grand(summed);
    int last = -1;         // the row of the line read before
    int customerRow = -1;  // the customer's subtotal row (with voucher totals), filled when the customer ends

    // The rows that close the groups of the line at `line` that end, placed from row `at` on;
    // the row after them.
    const auto closeGroups = [&](int line, int at, bool customerEnds, bool dayEnds, bool voucherEnds) {
        if (f.voucherTotals && voucherEnds) {
            putSubtotalRow(t, at, line, CUSTOMER, DATE, PRODUCT, VoucherTotalLabel(t.text(line, PE_ID)), UP);
            t.copyCell(at, PE_ID, line, PE_ID);
            voucherSums.writeInto(t, at++);
        }
        if (voucherEnds)
            voucherSums.clear();
        if (dayEnds) {
            putSubtotalRow(t, at, line, CUSTOMER, DATE, PRODUCT, DayTotalLabel(), UP);
            if (f.voucherTotals)
                t.setText(at, PE_ID, DayKey());
            daySums.writeInto(t, at++);
            daySums.clear();
        }
        if (customerEnds && f.voucherTotals) {
            t.copyCell(customerRow, CUSTOMER, line, CUSTOMER);
            t.setText(customerRow, DATE, CustomerTotalLabel());
            t.setInteger(customerRow, UP, 0);
            t.setText(customerRow, PE_ID, CustomerKey());
            customerSums.writeInto(t, customerRow);
        }
        return at;
    };
    const auto placeLine = [&](int row) {
        bool newCustomer = last < 0;
        if (last >= 0) {
            const bool customerEnds = !t.sameText(row, CUSTOMER, last, CUSTOMER);
            const bool dayEnds = customerEnds || !t.sameText(row, DATE, last, DATE);
            const bool voucherEnds = dayEnds || !t.sameText(row, PE_ID, last, PE_ID);
            row = closeGroups(last, row, customerEnds, dayEnds, voucherEnds);
            newCustomer = customerEnds;
        }
        // With voucher totals every customer's block opens with its subtotal row.
        if (newCustomer && f.voucherTotals) {
            t.insertRows(row, 1);
            customerRow = row++;
            customerSums.clear();
        }
        customerSums.add(t, row);
        daySums.add(t, row);
        voucherSums.add(t, row);
        grand.add(t, row);
        last = row;
    };
    using Key = hv::CellTable::SortKey;
    const std::vector<Key> order = f.voucherTotals
        ? std::vector<Key>{{CUSTOMER}, {DATE}, {PE_ID}, {PRODUCT}, {kLineNoCol, false}}
        : std::vector<Key>{{CUSTOMER}, {DATE}, {PRODUCT}, {PE_ID}, {kLineNoCol, false}};
    out.ok = readListing(CustomerLinesQuery(f), order, t, placeLine);
    if (t.empty())
        return out;
    closeGroups(last, t.rows(), true, true, true);
    const int total = t.appendRow();
    t.setText(total, PRODUCT, GrandTotalLabel());
    grand.writeInto(t, total);
    return out;
}

ListingResult ProductLineListing(const LineListingFilter& f)
{
    using namespace ProductListingCol;
    ListingResult out;
    ListingRows& t = out.rows;
    t = ListingRows(Count);
    const std::vector<int> summed{QTY, AMT, TAX, TOT};
    Sums daySums(summed), grand(summed);
    int last = -1;  // the row of the line read before

    // The day row of the line at `line`, placed at row `at`; the row after it.
    const auto closeDay = [&](int line, int at) {
        putSubtotalRow(t, at, line, PRODUCT, DATE, STD, DayTotalLabel(), UP);
        daySums.writeInto(t, at);
        daySums.clear();
        return at + 1;
    };
    const auto placeLine = [&](int row) {
        if (last >= 0 && (!t.sameText(row, PRODUCT, last, PRODUCT) || !t.sameText(row, DATE, last, DATE)))
            row = closeDay(last, row);
        daySums.add(t, row);
        grand.add(t, row);
        last = row;
    };
    out.ok = readListing(ProductLinesQuery(f), {{PRODUCT}, {DATE}, {STD}, {PE_ID}, {kLineNoCol, false}}, t, placeLine);
    if (t.empty())
        return out;
    closeDay(last, t.rows());
    const int total = t.appendRow();
    t.setText(total, STD, GrandTotalLabel());
    grand.writeInto(t, total);
    return out;
}

QStringList LineListingPreviewHead(bool byCustomer, const QString& caption, const QDate& from, const QDate& to,
                                   const QString& box)
{
    const QString f = QStringLiteral("yyyy-MM-dd");
    return {caption,
            byCustomer ? QStringLiteral("FRM_PE_01") : QStringLiteral("FRM_PE_02"),
            QStringLiteral("(발행일자 : ") + from.toString(f) + QStringLiteral(" ~ ") + to.toString(f) +
                QLatin1Char(')'),
            (byCustomer ? QStringLiteral("거래처 : ") : QStringLiteral("품목별 : ")) +
                (box.isEmpty() ? QStringLiteral("전체") : box),
            byCustomer ? QStringLiteral("PGID : PREVIEW_01") : QStringLiteral("PGID : PREVIEW_02")};
}

QString NothingToPrintText() { return QStringLiteral("인쇄할 내용이 없습니다."); }
QString NothingToPrintTitle() { return QStringLiteral("인쇄정보"); }

QString Print_NumRight(const QString& strText, int iLen)
{
    if (iLen <= 0)
        return QString();
    const QString formatted = hv::formatNumber(strText, QStringLiteral("#,##0"));
    return (QString(iLen, QLatin1Char(' ')) + formatted).right(iLen);
}

QStringList StockMoveItems()
{
    return {QStringLiteral("1. 하치장이동"), QStringLiteral("2. 재고자산증감"), QStringLiteral("3. A/S입출"),
            QStringLiteral("4. 차용반제"),   QStringLiteral("5. 대여회수"),     QStringLiteral("6. 샘플입출")};
}

QString StockMoveKind(const QString& item)
{
    return QStringLiteral("8") + item.left(1);
}

}  // namespace vouchers
