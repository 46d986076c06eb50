#include "vouchers/LineListings.h"

#include "common/DbRead.h"
#include "platform/Decimal.h"
#include "platform/Grid.h"

#include <array>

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

// Where the line number stands in the lines read, after the listing's columns.
constexpr int kLineNoCol = CustomerListingCol::Count;
static_assert(kLineNoCol == ProductListingCol::Count);

// The rows of a listing made where its lines were read. The database gives the lines as its date
// index finds them, each with its line number after the listing's columns; their order (as an
// ORDER BY of the listing's keys would give it) is worked out here, the subtotal rows are added
// after the lines and the rows put in the order they are shown at the end, so that a listing of
// years stands in memory once: no sorted copy in the database's sorter (nor its spill to disk),
// no second table for the subtotal rows.
class ListingRowsMaker {
public:
    explicit ListingRowsMaker(ListingRows& rows) : rows_(rows) {}

    // Reads the lines; false when they could not be read (the rows then empty).
    bool read(const Sql& sql, const std::vector<hv::CellTable::SortKey>& keys, QString* error)
    {
        rows_ = ListingRows(kLineNoCol + 1);
        if (const hv::ReadOutcome r = hv::readCells(sql, rows_); !r.ok) {
            *error = r.error;
            rows_ = ListingRows(kLineNoCol);
            return false;
        }
        lines_ = rows_.sortedOrder(keys);
        shown_.reserve(lines_.size() * 2);
        return true;
    }
    // The rows of the lines in the listing's order.
    const std::vector<int>& lines() const { return lines_; }

    // The line comes next in the listing.
    void showLine(int row) { shown_.push_back(row); }
    // A new row comes next, empty.
    int addRow()
    {
        const int row = rows_.appendRow();
        shown_.push_back(row);
        return row;
    }
    // A subtotal row comes next: its first two cells copied from the line at `line`, a label and
    // 0 as its unit price.
    int addSubtotal(int line, int first, int second, int labelCol, const QString& label, int zeroCol)
    {
        const int row = addRow();
        rows_.copyCell(row, first, line, first);
        rows_.copyCell(row, second, line, second);
        rows_.setText(row, labelCol, label);
        rows_.setInteger(row, zeroCol, 0);
        return row;
    }
    // The rows in the order shown, without the line numbers.
    void finish()
    {
        rows_.reorderRows(shown_);
        rows_.setCols(kLineNoCol);
    }

private:
    ListingRows& rows_;
    std::vector<int> lines_;
    std::vector<int> shown_;
};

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
    using Key = hv::CellTable::SortKey;
    ListingResult out;
    ListingRows& t = out.rows;
    ListingRowsMaker make(t);
    out.ok = make.read(CustomerLinesQuery(f), f.voucherTotals
                                                  ? std::vector<Key>{{CUSTOMER}, {DATE}, {PE_ID}, {PRODUCT}, {kLineNoCol, false}}
                                                  : std::vector<Key>{{CUSTOMER}, {DATE}, {PRODUCT}, {PE_ID}, {kLineNoCol, false}},
                       &out.error);
    if (make.lines().empty()) {
        t = ListingRows(Count);
        return out;
    }
    const std::vector<int> summed{QTY, AMT, TAX, TOT};
    Sums customerSums(summed), daySums(summed), voucherSums(summed), grand(summed);
    int customerRow = -1;  // the customer's subtotal row (with voucher totals), filled when the customer ends

    // The rows that close the groups of the line at `line` that end.
    const auto closeGroups = [&](int line, bool customerEnds, bool dayEnds, bool voucherEnds) {
        if (f.voucherTotals && voucherEnds) {
            const int v = make.addSubtotal(line, CUSTOMER, DATE, PRODUCT, VoucherTotalLabel(t.text(line, PE_ID)), UP);
            t.copyCell(v, PE_ID, line, PE_ID);
            voucherSums.writeInto(t, v);
        }
        if (voucherEnds)
            voucherSums.clear();
        if (dayEnds) {
            const int d = make.addSubtotal(line, CUSTOMER, DATE, PRODUCT, DayTotalLabel(), UP);
            if (f.voucherTotals)
                t.setText(d, PE_ID, DayKey());
            daySums.writeInto(t, d);
            daySums.clear();
        }
        if (customerEnds && f.voucherTotals) {
            t.copyCell(customerRow, CUSTOMER, line, CUSTOMER);
            t.setText(customerRow, DATE, CustomerTotalLabel());
            t.setInteger(customerRow, UP, 0);
            t.setText(customerRow, PE_ID, CustomerKey());
            customerSums.writeInto(t, customerRow);
        }
    };
    int last = -1;  // the line before
    for (const int row : make.lines()) {
        bool newCustomer = last < 0;
        if (last >= 0) {
            const bool customerEnds = !t.sameText(row, CUSTOMER, last, CUSTOMER);
            const bool dayEnds = customerEnds || !t.sameText(row, DATE, last, DATE);
            const bool voucherEnds = dayEnds || !t.sameText(row, PE_ID, last, PE_ID);
            closeGroups(last, customerEnds, dayEnds, voucherEnds);
            newCustomer = customerEnds;
        }
        // With voucher totals every customer's block opens with its subtotal row.
        if (newCustomer && f.voucherTotals) {
            customerRow = make.addRow();
            customerSums.clear();
        }
        make.showLine(row);
        customerSums.add(t, row);
        daySums.add(t, row);
        voucherSums.add(t, row);
        grand.add(t, row);
        last = row;
    }
    closeGroups(last, true, true, true);
    const int total = make.addRow();
    t.setText(total, PRODUCT, GrandTotalLabel());
    grand.writeInto(t, total);
    make.finish();
    return out;
}

ListingResult ProductLineListing(const LineListingFilter& f)
{
    using namespace ProductListingCol;
    ListingResult out;
    ListingRows& t = out.rows;
    ListingRowsMaker make(t);
    out.ok = make.read(ProductLinesQuery(f), {{PRODUCT}, {DATE}, {STD}, {PE_ID}, {kLineNoCol, false}}, &out.error);
    if (make.lines().empty()) {
        t = ListingRows(Count);
        return out;
    }
    const std::vector<int> summed{QTY, AMT, TAX, TOT};
    Sums daySums(summed), grand(summed);
    const auto closeDay = [&](int line) {
        daySums.writeInto(t, make.addSubtotal(line, PRODUCT, DATE, STD, DayTotalLabel(), UP));
        daySums.clear();
    };
    int last = -1;  // the line before
    for (const int row : make.lines()) {
        if (last >= 0 && (!t.sameText(row, PRODUCT, last, PRODUCT) || !t.sameText(row, DATE, last, DATE)))
            closeDay(last);
        make.showLine(row);
        daySums.add(t, row);
        grand.add(t, row);
        last = row;
    }
    closeDay(last);
    const int total = make.addRow();
    t.setText(total, STD, GrandTotalLabel());
    grand.writeInto(t, total);
    make.finish();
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
