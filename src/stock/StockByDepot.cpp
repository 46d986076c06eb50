/*
 * Reads each product's stock per depot from the stock view, joined with the products and the depot
 * names. Each row becomes the cells that the list and the print share. DepotStockRows applies the
 * class, depot and header narrowing, and orders the rows so that one product's depots are
 * adjacent. DepotStockPrint relies on that order to group them under one parent record per
 * product.
 */
#include "stock/StockByDepot.h"

#include "common/DbRead.h"
#include "data/SchemaViews.h"
#include "data/Session.h"
#include "lookup/LookupQueries.h"
#include "stock/YearMovements.h"

namespace stock {

const RemarkItems& DepotRemarkItems()
{
    static const RemarkItems kItems = {{"관리번호", 18, "PR_BCODE"}, {"파트넘버", 18, "PR_PTNO"},
                                       {"등록일자", 18, "PR_DATE"},  {"소비자가", 18, "PR_OP1"},
                                       {"출 고 가", 19, "PR_OP2"},   {"입 고 가", 19, "PR_OP0"}};
    return kItems;
}

// Example: a proper stock of 10 with a stock of 4 gives 6. With a stock of 12 it gives -2, or 0
// when floored.
std::optional<hv::Decimal> DepotStockRow::shortage(bool floored) const
{
    if (!proper)
        return std::nullopt;
    const hv::Decimal s = *proper - qty;
    return floored && s.isNegative() ? hv::Decimal() : s;
}

namespace {

// The places of the select's columns in DepotStockRows, in its order, with the remark last.
enum Col { CCode, CName, CSpec, CDepot, CDepotName, CQty, CUnit, CProper, CRemark };

// The places of DepotStockRow::cells().
enum Cell { KCode, KName, KSpec, KDepot, KQty, KUnit, KProper, KShortage, KRemark };

}  // namespace

std::vector<QString> DepotStockRow::cells() const
{
    // The shortage is always floored here, so neither the list nor the print shows a negative one.
    return {code, name, spec, depotText, qty.toText(), unit, hv::optionalText(proper), hv::optionalText(shortage(true)), remark};
}

namespace {

// Builds a record from name and text pairs, set in the order given.
preview::ReportRecord record(std::initializer_list<std::pair<const char*, QString>> fields)
{
    preview::ReportRecord r;
    for (const auto& f : fields)
        r.set(QString::fromLatin1(f.first), f.second);
    return r;
}

}  // namespace

bool DepotStockRows(const DepotStockFilter& f, std::vector<DepotStockRow>* rows, QString* error)
{
    rows->clear();
    // The depot narrowing goes into the stock view itself, so the outer query adds no depot
    // condition.
    SchemaViews::IvaFilter narrowing;
    narrowing.depot = f.depot;
    narrowing.kept = true;
    const Sql iva = SchemaViews::ivaSelect(false, hv::session().gQtyFormat, narrowing);
    const RemarkItem* item = RemarkItemAt(DepotRemarkItems(), f.remark);
    // With no item the select still gets a literal '', so the remark stays at column 8.
    const QString remark = item ? QStringLiteral("PR.") + QString::fromUtf8(item->key) : QStringLiteral("''");
    QString text = QStringLiteral(
                       "SELECT PR.PR_CODE, PR.PR_NAME, PR.PR_STD, IVA.IVA_HCTCODE, COALESCE(CT.CT_NAME, ''), "
                       "IVA.IVA_QTY, PR.PR_UNT, PR.PR_MIN, %1 "
                       "FROM PR INNER JOIN (%2) AS IVA ON PR.PR_CODE = IVA.IVA_PRCODE "
                       "LEFT JOIN CT ON IVA.IVA_HCTCODE = CT.CT_CODE WHERE ")
                       .arg(remark, iva.text) +
                   ListedProduct(QStringLiteral("PR"));
    QVariantList values = iva.params;
    if (!f.klass.isEmpty()) {
        text += QStringLiteral(" AND PR.KIND_CODE = ?");
        values << f.klass;
    }
    // This table is indexed by the HeaderColumn value, so its order must follow the enum: None,
    // Code, Name, Standard. The None slot is never used because of the check below.
    static const char* const kHeaderColumns[] = {"", "PR.PR_CODE", "PR.PR_NAME", "PR.PR_STD"};
    if (f.headerColumn != HeaderColumn::None) {
        text += QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'")
                    .arg(QString::fromLatin1(kHeaderColumns[static_cast<int>(f.headerColumn)]));
        // The searched text is bound as a parameter; only the fixed column name is spliced into
        // the text.
        values << lookup::LookupQueries::likeContains(f.headerText);
    }
    // Ordering by product name and then code keeps every depot row of a product adjacent, which
    // the print's grouping needs.
    text += QStringLiteral(" ORDER BY PR.PR_NAME, PR.PR_CODE, COALESCE(CT.CT_NAME, ''), IVA.IVA_HCTCODE");
    const hv::ReadRows r = hv::readRows(Sql(text, values));
    if (!r.ok) {
        if (error)
            *error = r.error;
        return false;
    }
    for (int i = 1; i <= r.rows; ++i) {
        DepotStockRow row;
        row.code = r.at(i, CCode);
        row.name = r.at(i, CName);
        row.spec = r.at(i, CSpec);
        row.depotCode = r.at(i, CDepot);
        // A depot without a CT row gets the empty name, so its text is the code followed by a
        // trailing blank.
        row.depotText = row.depotCode + QLatin1Char(' ') + r.at(i, CDepotName);
        row.qty = hv::Decimal::fromText(r.at(i, CQty));
        row.unit = r.at(i, CUnit);
        // An empty PR_MIN leaves proper unset, so the row shows no proper stock and no shortage.
        if (!r.at(i, CProper).isEmpty())
            row.proper = hv::Decimal::fromText(r.at(i, CProper));
        row.remark = r.at(i, CRemark);
        rows->push_back(std::move(row));
    }
    return true;
}


preview::ReportPrint DepotStockPrint(DepotStockFilter filter, const QString& caption, const QString& classText,
                                     const QString& depotText)
{
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_FRM_IV_03"), caption, caption);
    // The filter is taken by value, so dropping the header filter here leaves the caller's filter
    // unchanged.
    filter.headerColumn = HeaderColumn::None;
    std::vector<DepotStockRow> rows;
    if (!p.missingLayout.isEmpty() || !DepotStockRows(filter, &rows, &p.error))
        return p;
    std::vector<preview::ReportRecord> products;
    for (const DepotStockRow& row : rows) {
        const std::vector<QString> c = row.cells();
        // A new parent record starts whenever the code differs from the last parent's COL0. Each
        // child carries the code again in COL9.
        if (products.empty() || products.back().value(QStringLiteral("COL0")).toString() != row.code)
            products.push_back(record({{"COL0", c[KCode]}, {"COL1", c[KName]}, {"COL2", c[KSpec]}}));
        products.back().children.push_back(record({{"COL9", c[KCode]},
                                                   {"COL3", c[KDepot]},
                                                   {"COL4", c[KQty]},
                                                   {"COL5", c[KUnit]},
                                                   {"COL6", c[KProper]},
                                                   {"COL7", c[KShortage]},
                                                   {"COL8", c[KRemark]}}));
    }
    p.empty = products.empty();
    p.report.setRecords(std::move(products));
    p.report.landscape = true;
    const RemarkItem* item = RemarkItemAt(DepotRemarkItems(), filter.remark);
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPR"),
                        QStringLiteral("품목분류 : ") + ClassNameOfItem(classText) + QStringLiteral("   하치장 : ") +
                            depotText);
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGID : DR_FRM_IV_03"));
    // Without a chosen item the remark heading falls back to 비고.
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblRemark"),
                        item ? RemarkCaption(*item) : QStringLiteral("비고"));
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    return p;
}

}  // namespace stock
