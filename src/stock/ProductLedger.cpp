/*
 * Builds a product's stock ledger: the quantity brought forward to the start day, then each
 * movement of the period with a running stock, and a month row and a cumulative row after each
 * month. QuantityBroughtForward sums three things: the base year's opening stock, the kept monthly
 * totals before the start's month, and the movements from that month's first day up to the start.
 * ListProductLedger reads the period's movements and hands them, with that quantity, to
 * LedgerRows, which lays out the rows. The grid columns, the special-row labels, the kind texts,
 * the drill target of a row's key and the preview heading are defined here as well.
 */
#include "stock/ProductLedger.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "stock/YearMovements.h"

namespace stock {

using hv::Decimal;
using hv::GridAlign;

namespace {

constexpr const char* kDateForm = "yyyy-MM-dd";

// Every date is bound as yyyy-MM-dd text and compared as a string against IV_DATE.
QString dateText(const QDate& d)
{
    return d.toString(QString::fromLatin1(kDateForm));
}

// One empty text per ledger column, so a special row sets only the cells it shows.
std::vector<QString> emptyCells()
{
    return std::vector<QString>(LedgerCol::Count);
}

// The month and cumulative rows that close a month.
void closeMonth(std::vector<LedgerRow>& rows, Decimal monthIn, Decimal monthOut, Decimal cumIn, Decimal cumOut,
                Decimal broughtForward)
{
    // The month row's stock is the month's net change, while the cumulative row's stock is the
    // brought-forward quantity plus everything in less everything out so far. For example, brought
    // forward 5 with a month of 10 in and 3 out gives a month stock of 7 and a cumulative stock of
    // 12.
    LedgerRow month{LedgerRowType::Month, emptyCells()};
    month.cells[LedgerCol::DATE] = MonthLabel();
    month.cells[LedgerCol::IN_QTY] = monthIn.toText();
    month.cells[LedgerCol::OUT_QTY] = monthOut.toText();
    month.cells[LedgerCol::STOCK] = (monthIn - monthOut).toText();
    rows.push_back(std::move(month));
    LedgerRow cumulative{LedgerRowType::Cumulative, emptyCells()};
    cumulative.cells[LedgerCol::DATE] = CumulativeLabel();
    cumulative.cells[LedgerCol::IN_QTY] = cumIn.toText();
    cumulative.cells[LedgerCol::OUT_QTY] = cumOut.toText();
    cumulative.cells[LedgerCol::STOCK] = (broughtForward + cumIn - cumOut).toText();
    rows.push_back(std::move(cumulative));
}

// "AND <column> = ?" with the depot bound, when a depot is chosen.
QString depotCondition(const QString& column, const QString& depot, QVariantList& params)
{
    // No depot means no condition and no parameter, which keeps the parameters in step with the
    // placeholders.
    if (depot.isEmpty())
        return QString();
    params << depot;
    return QStringLiteral(" AND %1 = ?").arg(column);
}

}  // namespace

const std::array<LedgerColumn, LedgerCol::Count>& LedgerColumns()
{
    // The entries are in LedgerCol order, since rows index their cells by it.
    static const std::array<LedgerColumn, LedgerCol::Count> columns{{
        {"일자", 1095, GridAlign::Center},
        {"구분", 945, GridAlign::Center},
        {"입고수량", 1140, GridAlign::Right},
        {"입고단가", 1305, GridAlign::Right},
        {"입고금액", 1305, GridAlign::Right},
        {"출고수량", 1140, GridAlign::Right},
        {"출고단가", 1305, GridAlign::Right},
        {"출고금액", 1305, GridAlign::Right},
        {"재고", 1110, GridAlign::Right},
        {"거래처", 2430, GridAlign::Left},
        {"증빙번호", 900, GridAlign::Center},
    }};
    return columns;
}

QString OpeningLabel()
{
    return QStringLiteral("[이월]");
}

QString MonthLabel()
{
    return QStringLiteral("[월계]");
}

QString CumulativeLabel()
{
    return QStringLiteral("[누계]");
}

QString MoveKindText(const QString& ivGu)
{
    static const struct {
        const char* kind;
        const char* text;
    } kTexts[] = {{"13", "매    출"}, {"23", "매    입"}, {"33", "생    산"}, {"81", "재고이동"}, {"82", "재고조정"},
                  {"83", "A/S 입출"}, {"84", "차용반제"}, {"85", "대여회수"}, {"86", "샘플입출"}};
    // A kind not in the table, an empty one included, reads 그    외.
    for (const auto& t : kTexts) {
        if (ivGu == QLatin1String(t.kind))
            return QString::fromUtf8(t.text);
    }
    return QStringLiteral("그    외");
}

std::vector<LedgerRow> LedgerRows(const std::optional<Decimal>& broughtForward, const std::vector<LedgerMovement>& movements)
{
    std::vector<LedgerRow> rows;
    // The reserve covers the opening row, one row per movement and the last month's closing pair.
    // The closing pairs of earlier months can still grow the vector.
    rows.reserve(movements.size() + 3);
    LedgerRow opening{LedgerRowType::Opening, emptyCells()};
    opening.cells[LedgerCol::DATE] = OpeningLabel();
    // A missing brought-forward quantity counts as zero, both in the opening row and in the
    // running stock.
    const Decimal b = broughtForward.value_or(Decimal());
    opening.cells[LedgerCol::STOCK] = b.toText();
    rows.push_back(std::move(opening));

    Decimal running = b, monthIn, monthOut, cumIn, cumOut;
    QString month;
    for (const LedgerMovement& m : movements) {
        const QString thisMonth = m.date.left(7);
        // month is null only before the first movement, so the first movement never closes a
        // month. A change of month closes the previous month before the new movement is added. The
        // month is the yyyy-MM prefix of the date.
        if (!month.isNull() && thisMonth != month) {
            // The month's totals join the cumulative ones before closeMonth runs, so the
            // cumulative row includes the month it closes.
            cumIn += monthIn;
            cumOut += monthOut;
            closeMonth(rows, monthIn, monthOut, cumIn, cumOut, b);
            monthIn = monthOut = Decimal();
        }
        month = thisMonth;
        monthIn += m.inQty;
        monthOut += m.outQty;
        running += m.inQty - m.outQty;
        rows.push_back({LedgerRowType::Movement,
                        {m.date, MoveKindText(m.kind), m.inQty.toText(), m.inUp.toText(), m.inAmt.toText(),
                         m.outQty.toText(), m.outUp.toText(), m.outAmt.toText(), running.toText(), m.customer, m.key}});
    }
    // The last month is always closed. With no movements, the ledger is the opening row followed
    // by a zero month row and a cumulative row whose stock equals the brought-forward quantity.
    cumIn += monthIn;
    cumOut += monthOut;
    closeMonth(rows, monthIn, monthOut, cumIn, cumOut, b);
    return rows;
}

BroughtForward QuantityBroughtForward(const LedgerFilter& filter)
{
    BroughtForward out;
    bool yearOk = false;
    // BIV_BASE_YEAR's text for the start day is cut to its first four characters. A failed read of
    // it ends the call with its own message before any query runs.
    const QString year = BIV_BASE_YEAR(dateText(filter.from), &yearOk).left(4);
    if (!yearOk) {
        out.error = QStringLiteral("기초재고 연도를 읽지 못했습니다.");
        return out;
    }
    // From the base year's first day (every day when there is no base year) up to the day before
    // the start: a start on that first day counts nothing of the year before. The months before
    // the start's month are the kept months' (in whole kept units), its days the movements'.
    const QString month = dateText(filter.from).left(7);
    // The query has three branches, bound in this order. The base year's opening stock fills
    // column 0, the movements from the start month's first day up to the start fill columns 0 and
    // 1, and one row of the kept months' exact sum fills column 2.
    QVariantList params{year, filter.product};
    QString text = QStringLiteral("SELECT BIV_QTY, 0, NULL FROM BIV WHERE BIV_TYEAR = ? AND PR_CODE = ?") +
                   depotCondition(QStringLiteral("BIV_HACT"), filter.depot, params);
    text += QStringLiteral(" UNION ALL SELECT IV_INQTY, IV_OTQTY, NULL FROM IV WHERE IV_PRCODE = ? AND IV_DATE >= ? "
                           "AND IV_DATE < ?");
    params << filter.product << month + QStringLiteral("-01") << dateText(filter.from);
    text += depotCondition(QStringLiteral("IV_HCTCODE"), filter.depot, params);
    const Sql kept = KeptMonthsRows(year, month, filter.depot, filter.product);
    // HAVING COUNT(*) > 0 drops the kept branch when no kept month row exists, so no row with a
    // null sum is returned.
    text += QStringLiteral(" UNION ALL SELECT NULL, NULL, %1 FROM (%2) HAVING COUNT(*) > 0")
                .arg(ExactSum(QStringLiteral("M_IN - M_OUT"), kQtyScale), kept.text);
    params += kept.params;
    const hv::ReadRows r = hv::readRows(Sql(text, params));
    if (!r.ok) {
        out.error = r.error;
        return out;
    }
    out.ok = true;
    // No rows at all is a successful read with the default quantity.
    if (r.rows == 0)
        return out;
    Decimal sum;
    for (int i = 1; i <= r.rows; ++i) {
        // A row with a kept sum in column 2 adds that exact sum, and any other row adds column 0
        // less column 1. For example, an opening of 100, kept months of +20 and one movement of 5
        // out give 115.
        if (!r.at(i, 2).isEmpty())
            sum += ExactSumValue(r.at(i, 2), kQtyScale);
        else
            sum += Decimal::fromText(r.at(i, 0)) - Decimal::fromText(r.at(i, 1));
    }
    out.qty = sum;
    return out;
}

LedgerListing ListProductLedger(const LedgerFilter& filter)
{
    LedgerListing out;
    const BroughtForward b = QuantityBroughtForward(filter);
    if (!b.ok) {
        out.error = b.error;
        return out;
    }
    // The end is bound as the day after `to`, and IV_DATE must be below it, so anything stored
    // later on the last day still counts.
    QVariantList params{filter.product, dateText(filter.from), dateText(filter.to.addDays(1))};
    const QString depot = depotCondition(QStringLiteral("IV_HCTCODE"), filter.depot, params);
    // The last column joins PE_ID and IV_JR (or nothing), forming the key that DrillTargetOf
    // splits back apart.
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT SUBSTR(IV_DATE, 1, 10), IV_GU, IV_INQTY, IV_INUP, IV_INAMT, IV_OTQTY, IV_OTUP, "
                           "IV_OTAMT, IV_CTNAME, PE_ID || IFNULL(IV_JR, '') FROM IV "
                           "WHERE IV_PRCODE = ? AND IV_DATE >= ? AND IV_DATE < ?%1 "
                           "ORDER BY IV_DATE, PE_ID, PS_NO, IV_HCTCODE")
                .arg(depot),
            params));
    if (!r.ok) {
        out.error = r.error;
        return out;
    }
    std::vector<LedgerMovement> movements;
    movements.reserve(static_cast<size_t>(r.rows));
    for (int i = 1; i <= r.rows; ++i) {
        movements.push_back({r.at(i, 0), r.at(i, 1), Decimal::fromText(r.at(i, 2)), Decimal::fromText(r.at(i, 3)),
                             Decimal::fromText(r.at(i, 4)), Decimal::fromText(r.at(i, 5)),
                             Decimal::fromText(r.at(i, 6)), Decimal::fromText(r.at(i, 7)), r.at(i, 8), r.at(i, 9)});
    }
    out.ok = true;
    out.rows = LedgerRows(b.qty, movements);
    return out;
}

DrillTarget DrillTargetOf(const QString& key)
{
    DrillTarget t;
    if (key.size() < 2)
        return t;
    // The key's last character is the variant and the rest is the voucher id. The id's characters
    // from index 8, two long, are the kind.
    const QString id = key.chopped(1);
    const QString variant = key.right(1);
    const QString kind = id.mid(8, 2);
    static const struct {
        const char* kind;
        const char* variant;  // "" any
        const char* caption;
    } kTargets[] = {
        {"81", "", "하치장이동 관리"},          {"82", "", "재고자산 증감"},
        {"83", "", "A/S입출 관리"},             {"84", "", "차용반제 관리"},
        {"85", "", "대여회수 관리"},            {"86", "", "샘플입출고 관리"},
        {"13", "J", "매출명세서 ( 일반 )"},     {"13", "R", "매출명세서 ( 반품 ) "},
        {"23", "J", "매입명세서 ( 일반 )"},     {"23", "R", "매입명세서 ( 반품 )"},
    };
    for (const auto& k : kTargets) {
        // An empty variant in the table matches any last character and picks the stock-move window
        // with no variant. Kinds 13 and 23 need J or R and pick the trade window. A key matching
        // no entry returns the default target.
        const bool anyVariant = *k.variant == '\0';
        if (kind != QLatin1String(k.kind) || (!anyVariant && variant != QLatin1String(k.variant)))
            continue;
        t.window = anyVariant ? VoucherWindowKind::StockMove : VoucherWindowKind::Trade;
        t.caption = QString::fromUtf8(k.caption);
        t.peGu = kind;
        t.peJr = anyVariant ? QString() : variant;
        t.peId = id;
        return t;
    }
    return t;
}

QStringList LedgerPreviewHead(const QString& caption, const QDate& from, const QDate& to, const QString& depotText,
                              const QString& productText)
{
    // The heading lines, in order: caption, program code, period, depot and product, and preview
    // id.
    return {caption, QStringLiteral("REP_PR_01"),
            QStringLiteral("(기간 : ") + dateText(from) + QStringLiteral(" ~ ") + dateText(to) + QStringLiteral(") "),
            QStringLiteral("하치장 : ") + depotText + QStringLiteral("   품명 : ") + productText,
            QStringLiteral("PGID : PREVIEW_11")};
}

}  // namespace stock
