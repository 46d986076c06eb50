/*
 * Reads a stored document by its PE_ID, either as one header row into a fixed text array or as its
 * ordered lines into the shared line array and the window's grid. readRows builds the SELECT and
 * sorts the outcome into Loaded, NotFound or Failed. loadRow copies a single row. loadLines
 * resizes the array and the grid, copies each line and hands it to a per-grid row writer. The
 * three writers share the number formatting of shown, depotCell and totalCell, and read the
 * display formats from the session.
 */
#include "lookup/DocumentLoaders.h"

#include "data/DataArray.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "platform/Decimal.h"
#include "platform/Grid.h"
#include "common/DbRead.h"
#include "common/VoucherGridLayout.h"

#include <QStringList>
#include <functional>

namespace lookup {

namespace {

// PS carries the lot number as element 21; mPS ends with PS_TMID (element 20).
constexpr int kPsColumns = PsLine::PS_LOTNO + 1;
// These are the column counts for the generated SELECTs, taken from the PsLine element indices.
constexpr int kMpsColumns = PsLine::PS_TMID + 1;

// This is the gLineMemoUse setting that turns the memo column of a pulled order line into its open
// quantity.
const QString kOpenQtyMemo = QStringLiteral("수주잔량");

// The rows of `table` whose PE_ID is the id: the given columns, ordered by `orderBy` when set.
DocLoadResult readRows(const QString& table, const QStringList& columns, const QString& peId, const QString& orderBy,
                       DataArray& arr, int& rows)
{
    QString text = QStringLiteral("SELECT %1 FROM %2 WHERE PE_ID = ?").arg(columns.join(QLatin1Char(',')), table);
    if (!orderBy.isEmpty())
        text += QStringLiteral(" ORDER BY ") + orderBy;
    // The id is bound rather than spliced into the text. rows and arr are set even when the read
    // failed, so callers look at the result before using them.
    hv::ReadRows read = hv::readRows(Sql(text, {peId}));
    rows = read.rows;
    arr = std::move(read.arr);
    if (!read.ok)
        return DocLoadResult::Failed;
    return rows > 0 ? DocLoadResult::Loaded : DocLoadResult::NotFound;
}

QStringList columnList(const char* const* names, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString::fromLatin1(names[i]);
    return out;
}

// A number cell: the value in the display format, an empty value stays empty.
QString shown(const QString& value, const QString& format)
{
    return value.isEmpty() ? QString() : hv::formatNumber(value, format);
}

QString depotCell(const PS_LINE& line)
{
    return line[PsLine::PS_HCTNAME] + QLatin1Char(' ') + line[PsLine::PS_HCTCODE];
}

QString totalCell(const PS_LINE& line)
{
    // Both texts go through Decimal before adding, so "1000" and "100" show as 1100 in gAmtFormat
    // rather than being joined as text.
    const hv::Decimal total = hv::Decimal::fromText(line[PsLine::PS_AMT]) + hv::Decimal::fromText(line[PsLine::PS_TAX]);
    return total.format(hv::session().gAmtFormat);
}

// Header-like documents: one row copied element by element.
template <int N>
DocLoadResult loadRow(const QString& table, const std::array<const char*, static_cast<size_t>(N)>& names,
                      const QString& peId, TextRow<N>& out)
{
    DataArray arr;
    int rows = 0;
    // Only row 1 of the result is copied, so when several rows share the id, the first one
    // returned wins.
    const DocLoadResult result = readRows(table, columnList(names.data(), N), peId, QString(), arr, rows);
    if (result != DocLoadResult::Loaded)
        return result;
    for (int j = 0; j < N; ++j)
        out[j] = arr.at(1, j);
    return DocLoadResult::Loaded;
}

// Gives the grid rows up to lastLine; a new row is numbered in column 0 and coloured like
// the last row the grid had, as the window's grid set-up left it.
void growGrid(hv::Grid& grid, int lastLine)
{
    // Example: a grid of 5 rows (the caption plus 4) asked for 7 lines grows to 8 rows. Row 4 is
    // the model: when its Seq cell reads "4", rows 5 to 7 get "5" to "7", and every valid back
    // colour of row 4 is copied to them.
    const int before = grid.rows();
    if (before > lastLine)
        return;
    grid.setRows(lastLine + 1);
    const int model = before - 1;
    // When only fixed or caption rows existed before, there is no data row to copy, so the new
    // rows stay blank.
    if (model < grid.fixedRows() || model < 1)
        return;
    const bool numbered = grid.text(model, TradeGrid::Seq) == QString::number(model);
    for (int r = before; r <= lastLine; ++r) {
        if (numbered)
            grid.setText(r, TradeGrid::Seq, QString::number(r));
        for (int c = 0; c < grid.cols(); ++c) {
            const QColor back = grid.cellBackColor(model, c);
            if (back.isValid())
                grid.setCellBackColor(r, c, back);
        }
    }
}

using RowWriter = std::function<void(hv::Grid&, int, const PS_LINE&)>;

// The common steps of the line loaders: read the lines, make room for all of them, copy
// columns 0..columns-1 of each into its line, let `writeRow` fill its grid row, and note
// whether any line is on a tax invoice.
DocLoadResult loadLines(const QString& table, int columns, const QString& peId, PS_LINE_ARR& lines, bool& invoiced,
                        hv::Grid& grid, const RowWriter& writeRow)
{
    invoiced = false;
    DataArray arr;
    int rows = 0;
    const DocLoadResult result =
        readRows(table, columnList(PsLine::kColumns.data(), columns), peId, QStringLiteral("PS_NO"), arr, rows);
    if (result != DocLoadResult::Loaded)
        return result;

    // Redraw is off while the rows are written and is then restored to its earlier value, not
    // forced on.
    const bool redraw = grid.redraw();
    grid.setRedraw(false);
    // The array grows with its contents kept and never shrinks, so elements past the loaded lines
    // keep their old values.
    if (lines.upperBound() < rows)
        lines.redimPreserve(rows);
    growGrid(grid, rows);
    for (int i = 1; i <= rows; ++i) {
        PS_LINE& line = lines[i];
        // Only the first `columns` elements are overwritten; for mPS this leaves element 21, the
        // lot number, as it was.
        for (int j = 0; j < columns; ++j)
            line[j] = arr.at(i, j);
        writeRow(grid, i, line);
        // The flag is cleared before the read, so a NotFound or Failed load also leaves it false;
        // any loaded line with a non-blank PS_TMID sets it.
        if (!line[PsLine::PS_TMID].trimmed().isEmpty())
            invoiced = true;
    }
    grid.setRedraw(redraw);
    return DocLoadResult::Loaded;
}

// Columns 1 to 10 of the trade voucher grid, which the order grid shares.
void writeVoucherColumns(hv::Grid& grid, int r, const PS_LINE& line)
{
    using namespace TradeGrid;
    grid.setText(r, Code, line[PsLine::PS_taxgu] + line[PsLine::PR_CODE]);
    grid.setText(r, Name, line[PsLine::PR_NAME]);
    grid.setText(r, Std, line[PsLine::PR_STD]);
    grid.setText(r, Qty, shown(line[PsLine::PS_SQTY], hv::session().gQtyFormat));
    grid.setText(r, Unit, line[PsLine::PR_UNT]);
    grid.setText(r, Price, shown(line[PsLine::PS_UP], hv::session().gPriceFormat));
    grid.setText(r, Amt, shown(line[PsLine::PS_AMT], hv::session().gAmtFormat));
    grid.setText(r, Vat, shown(line[PsLine::PS_TAX], hv::session().gVATFormat));
    grid.setText(r, Total, totalCell(line));
    grid.setText(r, Depot, depotCell(line));
}

void writeVoucherRow(hv::Grid& grid, int r, const PS_LINE& line)
{
    writeVoucherColumns(grid, r, line);
    grid.setText(r, TradeGrid::Memo, line[PsLine::PS_MEMO]);
    grid.setText(r, TradeGrid::Lot, line[PsLine::PS_LOTNO]);
}

void writeMoveRow(hv::Grid& grid, int r, const PS_LINE& line)
{
    using namespace MoveGrid;
    grid.setText(r, Code, line[PsLine::PR_CODE]);
    grid.setText(r, PartNo, line[PsLine::PS_PRPTNO]);
    grid.setText(r, Name, line[PsLine::PR_NAME]);
    grid.setText(r, Std, line[PsLine::PR_STD]);
    grid.setText(r, Qty, shown(line[PsLine::PS_SQTY], hv::session().gQtyFormat));
    grid.setText(r, DoneQty, shown(line[PsLine::PS_EQTY], hv::session().gQtyFormat));
    grid.setText(r, Unit, line[PsLine::PR_UNT]);
    grid.setText(r, Price, shown(line[PsLine::PS_UP], hv::session().gPriceFormat));
    grid.setText(r, Amt, shown(line[PsLine::PS_AMT], hv::session().gVATFormat));
    grid.setText(r, Depot, depotCell(line));
    grid.setText(r, Memo, line[PsLine::PS_MEMO]);
}

// voucherPull: a sales or purchase voucher pulls the order's lines.
void writeOrderRow(hv::Grid& grid, int r, const PS_LINE& line, bool voucherPull, bool showDelivered)
{
    writeVoucherColumns(grid, r, line);
    if (showDelivered)
        grid.setText(r, TradeGrid::kDeliveredQty, shown(line[PsLine::PS_EQTY], hv::session().gQtyFormat));
    // Outside a voucher pull the memo is copied as it is. Inside one, it is written only under the
    // open-quantity setting; otherwise the cell keeps what it held.
    if (!voucherPull) {
        grid.setText(r, TradeGrid::Memo, line[PsLine::PS_MEMO]);
    } else if (hv::session().gLineMemoUse == kOpenQtyMemo) {
        // Example: PS_SQTY "10" and PS_EQTY "4" with memo "A" give "(Qty:", then 6 in the quantity
        // format, then ")" and "A".
        const hv::Decimal open =
            hv::Decimal::fromText(line[PsLine::PS_SQTY]) - hv::Decimal::fromText(line[PsLine::PS_EQTY]);
        grid.setText(r, TradeGrid::Memo,
                     QStringLiteral("(Qty:") + open.format(hv::session().gQtyFormat) + QLatin1Char(')') +
                         line[PsLine::PS_MEMO]);
    }
}

}  // namespace

DocLoadResult GET_PE_HEAD(const QString& peId, PE_HEAD_ARR& head)
{
    return loadRow(QStringLiteral("PE"), PeHead::kColumns, peId, head);
}

DocLoadResult GET_MPE_HEAD(const QString& peId, PE_HEAD_ARR& head)
{
    return loadRow(QStringLiteral("mPE"), PeHead::kColumns, peId, head);
}

DocLoadResult GET_MPM_TERMS(const QString& peId, mPM_TERM_ARR& terms)
{
    return loadRow(QStringLiteral("mPM"), MpmTerm::kColumns, peId, terms);
}

DocLoadResult GET_PS_LINES(const QString& peId, PS_LINE_ARR& lines, bool& invoiced, hv::Grid& grid)
{
    return loadLines(QStringLiteral("PS"), kPsColumns, peId, lines, invoiced, grid, writeVoucherRow);
}

DocLoadResult GET_PS_LINES_MV(const QString& peId, PS_LINE_ARR& lines, bool& invoiced, hv::Grid& grid)
{
    return loadLines(QStringLiteral("PS"), kPsColumns, peId, lines, invoiced, grid, writeMoveRow);
}

DocLoadResult GET_MPS_LINES(const QString& peId, PS_LINE_ARR& lines, bool& invoiced, hv::Grid& grid,
                            const QString& callerKind, int deliveredSwitch)
{
    // Only caller kinds "13" and "23" count as a voucher pulling the order's lines.
    const bool voucherPull = callerKind == QLatin1String("13") || callerKind == QLatin1String("23");
    const bool showDelivered = deliveredSwitch == kShowDeliveredQty;
    return loadLines(QStringLiteral("mPS"), kMpsColumns, peId, lines, invoiced, grid,
                     [=](hv::Grid& g, int r, const PS_LINE& line) {
                         writeOrderRow(g, r, line, voucherPull, showDelivered);
                     });
}

}  // namespace lookup
