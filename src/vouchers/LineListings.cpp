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
    void add(const std::vector<QString>& row)
    {
        for (size_t i = 0; i < cols_.size(); ++i)
            sums_[i] += hv::Decimal::fromText(row[static_cast<size_t>(cols_[i])]);
    }
    void writeInto(std::vector<QString>& row) const
    {
        for (size_t i = 0; i < cols_.size(); ++i)
            row[static_cast<size_t>(cols_[i])] = sums_[i].toText();
    }
    void clear() { sums_.assign(cols_.size(), hv::Decimal()); }

private:
    std::vector<int> cols_;
    std::vector<hv::Decimal> sums_;
};

std::vector<QString> subtotalRow(int cols, int first, int second, int label, const QString& a, const QString& b,
                                 const QString& text, int zeroCol)
{
    std::vector<QString> row(static_cast<size_t>(cols));
    row[static_cast<size_t>(first)] = a;
    row[static_cast<size_t>(second)] = b;
    row[static_cast<size_t>(label)] = text;
    row[static_cast<size_t>(zeroCol)] = QStringLiteral("0");
    return row;
}

ListingResult readLines(const Sql& sql, int cols)
{
    ListingResult out;
    const hv::ReadRows read = hv::readRows(sql);
    if (!read.ok)
        return out;
    out.ok = true;
    out.rows.reserve(static_cast<size_t>(read.rows));
    for (int r = 1; r <= read.rows; ++r) {
        std::vector<QString> row(static_cast<size_t>(cols));
        for (int c = 0; c < cols && c < read.cols; ++c)
            row[static_cast<size_t>(c)] = read.at(r, c);
        out.rows.push_back(std::move(row));
    }
    return out;
}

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
                   QStringLiteral(" FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID") + where +
                   QStringLiteral(" ORDER BY 1, 2, ") +
                   (f.voucherTotals ? QStringLiteral("PE.PE_ID, 3, PS.PS_NO") : QStringLiteral("3, PE.PE_ID, PS.PS_NO"));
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
        memoExpression(f.peGu, QStringLiteral("PE.PE_MEMO")) + QStringLiteral(" FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID") +
        where + QStringLiteral(" ORDER BY 1, 2, 3, PE.PE_ID, PS.PS_NO");
    return Sql(text, params);
}

ListingResult CustomerLineListing(const LineListingFilter& f)
{
    using namespace CustomerListingCol;
    const ListingResult lines = readLines(CustomerLinesQuery(f), Count);
    ListingResult out;
    out.ok = lines.ok;
    if (lines.rows.empty())
        return out;

    const std::vector<int> summed{QTY, AMT, TAX, TOT};
    Sums customerSums(summed), daySums(summed), voucherSums(summed), grand(summed);
    size_t customerStart = 0;  // where the customer's block (and its subtotal row) begins

    const ListingRows& rows = lines.rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<QString>& row = rows[i];
        const bool newCustomer = i == 0 || rows[i - 1][CUSTOMER] != row[CUSTOMER];
        if (newCustomer && f.voucherTotals) {
            customerStart = out.rows.size();
            customerSums.clear();
        }
        out.rows.push_back(row);
        customerSums.add(row);
        daySums.add(row);
        voucherSums.add(row);
        grand.add(row);

        const bool last = i + 1 == rows.size();
        const bool customerEnds = last || rows[i + 1][CUSTOMER] != row[CUSTOMER];
        const bool dayEnds = customerEnds || rows[i + 1][DATE] != row[DATE];
        const bool voucherEnds = dayEnds || rows[i + 1][PE_ID] != row[PE_ID];
        if (f.voucherTotals && voucherEnds) {
            std::vector<QString> v = subtotalRow(Count, CUSTOMER, DATE, PRODUCT, row[CUSTOMER], row[DATE],
                                                 VoucherTotalLabel(row[PE_ID]), UP);
            v[PE_ID] = row[PE_ID];
            voucherSums.writeInto(v);
            out.rows.push_back(std::move(v));
        }
        if (voucherEnds)
            voucherSums.clear();
        if (dayEnds) {
            std::vector<QString> d =
                subtotalRow(Count, CUSTOMER, DATE, PRODUCT, row[CUSTOMER], row[DATE], DayTotalLabel(), UP);
            if (f.voucherTotals)
                d[PE_ID] = DayKey();
            daySums.writeInto(d);
            out.rows.push_back(std::move(d));
            daySums.clear();
        }
        if (customerEnds && f.voucherTotals) {
            std::vector<QString> c =
                subtotalRow(Count, CUSTOMER, DATE, PRODUCT, row[CUSTOMER], CustomerTotalLabel(), QString(), UP);
            c[PE_ID] = CustomerKey();
            customerSums.writeInto(c);
            out.rows.insert(out.rows.begin() + static_cast<std::ptrdiff_t>(customerStart), std::move(c));
        }
    }
    std::vector<QString> total(Count);
    total[PRODUCT] = GrandTotalLabel();
    grand.writeInto(total);
    out.rows.push_back(std::move(total));
    return out;
}

ListingResult ProductLineListing(const LineListingFilter& f)
{
    using namespace ProductListingCol;
    const ListingResult lines = readLines(ProductLinesQuery(f), Count);
    ListingResult out;
    out.ok = lines.ok;
    if (lines.rows.empty())
        return out;

    const std::vector<int> summed{QTY, AMT, TAX, TOT};
    Sums daySums(summed), grand(summed);
    const ListingRows& rows = lines.rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<QString>& row = rows[i];
        out.rows.push_back(row);
        daySums.add(row);
        grand.add(row);
        const bool dayEnds =
            i + 1 == rows.size() || rows[i + 1][PRODUCT] != row[PRODUCT] || rows[i + 1][DATE] != row[DATE];
        if (dayEnds) {
            std::vector<QString> d = subtotalRow(Count, PRODUCT, DATE, STD, row[PRODUCT], row[DATE], DayTotalLabel(), UP);
            daySums.writeInto(d);
            out.rows.push_back(std::move(d));
            daySums.clear();
        }
    }
    std::vector<QString> total(Count);
    total[STD] = GrandTotalLabel();
    grand.writeInto(total);
    out.rows.push_back(std::move(total));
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
