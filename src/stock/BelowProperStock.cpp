/*
 * Lists stock rows whose quantity is below the product's proper stock PR_MIN and offers them as a
 * ShortageList, as grid rows or as a banded print. ReadBelowProperStock left-joins the stock rows
 * and suppliers to the products, so a product with no stock row reads as stock 0. It builds the
 * conditions from the header, class and depot filters and reads nine columns in a fixed order. The
 * leading columns feed ReadProduct and the rest are read by the Field indexes. The grid and the
 * print set their nine values in the same order.
 */
#include "stock/BelowProperStock.h"

#include "data/Session.h"
#include "stock/ComboCodes.h"

namespace stock {

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// The fields after the leading ones of ReadProduct.
enum Field { FMin = 5, FSupplier, FSupplierName, FRemark };

// Any index outside 0 to size-1, such as -1, means no remark column.
bool validItem(int item) { return item >= 0 && item < static_cast<int>(ShortageRemarkItems().size()); }

}  // namespace

const std::vector<RemarkItem>& ShortageRemarkItems()
{
    // Built once: every stock remark item but the last, then the depot item, whose key is the
    // stock row's depot code.
    static const std::vector<RemarkItem> kItems = [] {
        std::vector<RemarkItem> items(StockRemarkItems().begin(), StockRemarkItems().end() - 1);
        items.push_back({"하 치 장", 19, "IVA.IVA_HCTCODE"});
        return items;
    }();
    return kItems;
}

ShortageList ReadBelowProperStock(const QString& classItem, const QString& depotItem, int remarkItem,
                                  const HeaderFilter& header)
{
    ShortageList out;
    if (validItem(remarkItem))
        out.remarkHeading = ShortageRemarkItems()[remarkItem].heading();
    Conditions c;
    // A product without any stock row has stock 0: it is short by its whole proper stock.
    c.add(s("PR.PR_MIN > COALESCE(IVA.IVA_QTY, 0)"));
    AddHeaderCondition(c, header);
    AddClassAndDepot(c, classItem, depotItem);
    // A valid item puts its key, a column expression, into the select; otherwise the literal ''
    // keeps nine columns, so FRemark stays index 8 after FMin 5, FSupplier 6 and FSupplierName 7.
    const QString remark = validItem(remarkItem) ? QString::fromLatin1(ShortageRemarkItems()[remarkItem].key) : s("''");
    const Sql source = StockRowsSource();
    const Sql sql(s("SELECT PR.PR_CODE, PR.PR_NAME, PR.PR_STD, COALESCE(IVA.IVA_QTY, 0), PR.PR_UNT, PR.PR_MIN, "
                    "COALESCE(PR.PR_CTCODE, ''), COALESCE(CT.CT_NAME, ''), ") +
                      remark + s(" FROM PR LEFT JOIN ") + source.text +
                      s(" ON PR.PR_CODE = IVA.IVA_PRCODE "
                        "LEFT JOIN CT ON PR.PR_CTCODE = CT.CT_CODE ") +
                      c.where() + s("ORDER BY PR.PR_NAME, PR.PR_CODE, IVA.IVA_HCTCODE"),
                  source.params + c.values);
    hv::ReadRows r;
    out.ok = ReadStockQuery(sql, &r, &out.error);
    // Rows are counted from 1.
    for (int i = 1; i <= r.rows; ++i) {
        ShortageRow row;
        ReadProduct(r, i, &row);
        row.proper = hv::Decimal::fromText(r.at(i, FMin));
        // Proper stock 10 with quantity 3 gives a shortage of 7; the PR_MIN condition keeps it
        // above 0.
        row.shortage = row.proper - row.qty;
        row.supplierCode = r.at(i, FSupplier);
        row.supplierName = r.at(i, FSupplierName);
        row.remark = r.at(i, FRemark);
        out.rows.push_back(std::move(row));
    }
    return out;
}

QString PrintFilterLine(const QString& classItem, const QString& depotItem)
{
    const QString klass = ClassOfItem(classItem);
    // The class name: the item without its tab and code.
    const QString name = klass.isEmpty() ? kAllItems : classItem.section(QLatin1Char('\t'), 0, 0).trimmed();
    return s("품목분류 : ") + name + s("   하치장 : ") + depotItem;
}

hv::ReportGrid BelowProperStockGrid(const ShortageList& list)
{
    hv::ReportGrid g;
    g.ok = list.ok;
    g.error = list.error;
    for (const ShortageRow& r : list.rows)
        g.addData({r.code, r.name, r.standard, r.qty.toText(), r.unit, r.proper.toText(), r.shortage.toText(),
                   r.supplierText(), r.remark});
    return g;
}

preview::ReportPrint BelowProperStockPrint(const QString& classItem, const QString& depotItem, int remarkItem)
{
    const QString layout = s("DR_FRM_IV_02");
    preview::ReportPrint p = preview::StartReportPrint(layout, s("적정재고 부족재고현황"));
    // A missing layout returns before any read, and a failed read returns with its reason and no
    // records.
    if (!p.missingLayout.isEmpty())
        return p;
    // No header filter is passed, so the print never follows the window's header filter.
    const ShortageList list = ReadBelowProperStock(classItem, depotItem, remarkItem);
    if (!list.ok) {
        p.error = list.error;
        return p;
    }
    std::vector<preview::ReportRecord> recs;
    for (const ShortageRow& row : list.rows) {
        preview::ReportRecord rec;
        rec.set(s("COL0"), row.code);
        rec.set(s("COL1"), row.name);
        rec.set(s("COL2"), row.standard);
        rec.set(s("COL3"), row.qty.toText());
        rec.set(s("COL4"), row.unit);
        rec.set(s("COL5"), row.proper.toText());
        rec.set(s("COL6"), row.shortage.toText());
        rec.set(s("COL7"), row.supplierText());
        rec.set(s("COL8"), row.remark);
        recs.push_back(std::move(rec));
    }
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    p.report.landscape = true;
    p.report.setCaption(s("Section2"), s("lblPR"), PrintFilterLine(classItem, depotItem));
    p.report.setCaption(s("Section2"), s("lblPGID"), s("PGID : ") + layout);
    // The remark caption is the chosen item's text, or "비고" when none is chosen.
    p.report.setCaption(s("Section2"), s("lblRemark"),
                        validItem(remarkItem) ? ShortageRemarkItems()[remarkItem].text() : s("비고"));
    p.report.setCaption(s("Section3"), s("lblRctname"), hv::session().gComName);
    return p;
}

}  // namespace stock
