/*
 * Fills a grid from a SELECT through the session's database object and can give its number columns
 * display formats chosen by caption. GET_GRID and GET_GRID_SIMPLE both run fill; they differ only
 * in the caption set formatForCaption uses and in how redrawing is handled.
 * FORMAT_GRID_BY_CAPTIONS applies the full caption set to a grid filled some other way. The
 * formats are read from session fields at each call.
 */
#include "widgets/GridFill.h"

#include "data/Session.h"
#include "data/VornDBPro.h"
#include "platform/CellTable.h"
#include "platform/Grid.h"
#include "widgets/BusyCursor.h"

#include <vector>

namespace {

// Full uses the caption lists below; Simple compares only with the session's gKindQty, gKindPrice
// and gKindAmt captions.
enum class Captions { Full, Simple };

QString formatForCaption(const QString& caption, Captions set)
{
    if (set == Captions::Simple) {
        if (caption == hv::session().gKindQty)
            return hv::session().gQtyFormat;
        if (caption == hv::session().gKindPrice)
            return hv::session().gPriceFormat;
        if (caption == hv::session().gKindAmt)
            return hv::session().gAmtFormat;
        return QStringLiteral("#,###");
    }
    static const QStringList kQty = {QStringLiteral("수량"),     QStringLiteral("재고량"),   QStringLiteral("적정재고"),
                                     QStringLiteral("부족재고"), QStringLiteral("수주량"),   QStringLiteral("현재고량"),
                                     QStringLiteral("부족재고량"), QStringLiteral("투입량"), QStringLiteral("소요량")};
    if (kQty.contains(caption))
        return hv::session().gQtyFormat;
    if (caption == QStringLiteral("단가") || caption == QStringLiteral("원가"))
        return hv::session().gPriceFormat;
    // Three characters, 도매 plus a digit 1 to 9, e.g. 도매3; "도매10" fails the size test and ends at
    // "#,###".
    if (caption.size() == 3 && caption.startsWith(QStringLiteral("도매")) && caption.at(2) >= QLatin1Char('1') &&
        caption.at(2) <= QLatin1Char('9'))
        return hv::session().gPriceFormat;
    if (caption == QStringLiteral("금액"))
        return hv::session().gAmtFormat;
    return QStringLiteral("#,###");
}

void fill(const Sql& sql, hv::Grid& grid, bool autoSize, bool format, Captions captions, bool redrawOffWhileFilling,
          bool redrawAtEnd)
{
    BusyCursor busy;
    grid.clearData();
    // On this return and on a failed query, redrawing is left untouched and the grid stays
    // cleared.
    if (!hv::session().gDBPro)
        return;
    // The records are read straight into typed cells, which the grid then takes over.
    hv::CellTable rows(grid.cols());
    std::vector<bool> numericField;
    if (!hv::session().gDBPro->GET_CELLS(sql, rows, &numericField))
        return;
    // The query may give fewer fields than the grid has columns; a column past the last field
    // counts as non-numeric.
    const int fields = static_cast<int>(numericField.size());

    if (redrawOffWhileFilling)
        grid.setRedraw(false);
    grid.appendRows(std::move(rows));

    for (int c = 0; c < grid.cols(); ++c) {
        if (format) {
            const hv::GridAlign align = grid.colAlignment(c);
            const bool numericData = c < fields && numericField[static_cast<size_t>(c)];
            // align keeps the value read before the change, so a General column just set to Right
            // still gets its format below.
            if (align == hv::GridAlign::General && numericData)
                grid.setColAlignment(c, hv::GridAlign::Right);
            if (align == hv::GridAlign::Right || (align == hv::GridAlign::General && numericData))
                grid.setColFormat(c, formatForCaption(grid.text(0, c), captions));
        }
        if (autoSize)
            grid.autoSizeCol(c, 10);
    }
    // Runs whether or not redrawing was turned off, so GET_GRID_SIMPLE with noRedraw true leaves
    // the grid not redrawing.
    grid.setRedraw(redrawAtEnd);
}

}  // namespace

// The redraw argument is ignored: redrawing is always off while filling and on at the end.
void GET_GRID(const Sql& sql, hv::Grid& grid, bool autoSize, bool format, bool /*redraw*/)
{
    fill(sql, grid, autoSize, format, Captions::Full, true, true);
}

void GET_GRID_SIMPLE(const Sql& sql, hv::Grid& grid, bool autoSize, bool format, bool noRedraw)
{
    fill(sql, grid, autoSize, format, Captions::Simple, false, !noRedraw);
}

void FORMAT_GRID_BY_CAPTIONS(hv::Grid& grid)
{
    for (int c = 0; c < grid.cols(); ++c) {
        if (grid.colAlignment(c) == hv::GridAlign::Right)
            grid.setColFormat(c, formatForCaption(grid.text(0, c), Captions::Full));
    }
}
