#pragma once
// The texts of the stored views of a company database. Two families: the views
// the maintenance rebuild drops and creates again, and the views a company
// database is created with and that nothing replaces afterwards. The balance
// routines reuse the daily-movement and opening texts so that a balance
// computed inline and one read through the views always agree.
#include "data/Sql.h"

#include <QString>
#include <QStringList>

namespace SchemaViews {

// The views the rebuild drops and creates, in the order of their creation statements.
QStringList rebuiltViewNames();

// The views a new company database is created with and the rebuild leaves alone.
QStringList shippedViewNames();

// The CREATE VIEW statement of a view (name compared without regard to case); "" for an
// unknown name. IVA takes the current quantity format and leaves zero totals out.
QString createStatement(const QString& name);

// The select of a yearly totals view (YYCT13, YYCT23, YYPR13A, YYPR13B) over the vouchers
// dated in a range of two placeholders (from, before): one year's rows of the view, read
// through the voucher date index instead of grouping every year. "" for another name.
QString yearTotalsSelect(const QString& name);

// The test of a voucher line (table PS under its own name) that is on no tax invoice: PS_TMID
// NULL or blank. The uninvoiced totals below and every list of uninvoiced lines use this text.
QString uninvoicedLine();

// The select of the uninvoiced totals TMS13 / TMS23 (kind "13" sales, "23" purchases): one row
// per customer with confirmed voucher lines of the kind on no tax invoice, TMS_CTCODE and TOT
// (supply value plus VAT). A database made before the blank test keeps its older view; readers
// take this select instead of the view, so that they all answer alike.
QString uninvoicedTotalsSelect(const QString& kind);

// The statement that removes a view when it exists.
QString dropStatement(const QString& name);

// The condition that a movement (its date in `dateColumn`, text "YYYY-MM-DD...") counts in the
// stock: dated on or after 1 January of the latest opening-stock year; every movement counts
// while there is no opening stock. Every stock figure of the program (the views, the kept stock)
// applies it.
QString countedMovements(const QString& dateColumn);

// The stock view IVA: per product and depot the movements of IV summed and rounded to the
// decimals of the quantity format, plus the opening stock of the latest year. With
// listZeroTotals false a product and depot whose stock totals 0 has no row.
QString ivaStatement(bool listZeroTotals, const QString& qtyFormat);

// Whether a stored IVA, by the text it was created with, lists its zero totals.
bool ivaListsZeroTotals(const QString& createText);

// The quantity format ("0", "0.00") whose decimals a stored IVA, by the text it was created with,
// rounds to: the settings may not be loaded where a view is made again.
QString ivaQtyFormat(const QString& createText);

// A narrowing of the rows of IVA to a few products or depots. It is applied to the movements
// and the opening stock before they are summed: a filter on the view itself comes only after
// every product has been summed.
struct IvaFilter {
    bool byDepot = false;  // the codes are depots (IVA_HCTCODE), not products (IVA_PRCODE)
    QStringList codes;     // the rows of these codes; none narrows nothing
    QString depot;         // when not empty, only the rows of this depot
    bool kept = false;     // the movements' sums read from the kept stock IVK, not summed from IV
};

// The select of IVA (IVA_PRCODE, IVA_HCTCODE, IVA_QTY) that the view is made of, unordered;
// with a filter, the same rows narrowed to it, the codes and the depot as bound values.
Sql ivaSelect(bool listZeroTotals, const QString& qtyFormat, const IvaFilter& filter = {});

// Decimals shown by a numeric display format: "###,##0" 0, "###,###.#0" 2.
int formatDecimals(const QString& format);

// Daily balance movements, one row per confirmed voucher and per settlement row of the
// side, not yet grouped: IW_DATE ("YYYY-MM-DD"), IW_PDATE (the stored date, for a range that
// the date indexes serve), IW_CTCODE, IW_TOT. Side "13" receivable
// (sales less receipts), "23" payable (purchases less payments), any other text both sides
// (receivable less payable). toPEAC13, toPEAC23 and toPEAC group exactly these rows.
QString dailyMovementSelect(const QString& side);

// The rows of one side ("13" receivable, "23" payable) by which dailyMovementSelect moves its
// balance, read from `pe` and `ac` instead of the tables PE and AC (a trigger's row under the
// tables' column names, say), each with a customer and a date: CT, MM (the month, the first seven
// characters of the stored date) and AMT, signed as the side's balance moves. Two selects: the
// vouchers' and the settlements'.
QStringList sideMovementSelects(const QString& side, const QString& pe, const QString& ac);

// Opening balances of customers from BF, one row per opening row of the side, not yet
// grouped: IW_YYYY, IW_CTCODE, IW_AMT. Sides as for dailyMovementSelect; IW13, IW23
// and IW group exactly these rows.
QString openingSelect(const QString& side);

// The rows of openingSelect(QString()) (both sides) in one select over BF: a year's or a
// customer's opening rows are read in one pass instead of once a side.
QString bothSidesOpeningRows();

}  // namespace SchemaViews
