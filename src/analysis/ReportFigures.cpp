/*
 * Implements the shared report helpers: copying a read into plain cells, averages at the settings'
 * price precision, the upper period bound, splitting combo items, and building print records from
 * parallel lists.
 */
#include "analysis/ReportFigures.h"

#include "common/DbRead.h"
#include "data/Session.h"

namespace analysis {

Decimal ReadFigures::number(int row, int col) const
{
    return Decimal::fromText(at(row, col));
}

ReadFigures readFigures(const Sql& sql)
{
    ReadFigures f;
    const hv::ReadRows r = hv::readRows(sql);
    f.ok = r.ok;
    f.error = r.error;
    if (!r.ok)
        return f;
    f.rows = r.rows;
    f.cells.reserve(static_cast<size_t>(r.rows));
    // The read's rows start at 1 and the copy's at 0, so at(0, c) is the read's row 1.
    for (int i = 1; i <= r.rows; ++i) {
        QStringList row;
        row.reserve(r.cols);
        for (int c = 0; c < r.cols; ++c)
            row << r.at(i, c);
        f.cells.push_back(std::move(row));
    }
    return f;
}

QString averageText(Decimal amount, Decimal quantity)
{
    const hv::Session& s = hv::session();
    const std::optional<Decimal> a = amount.dividedBy(quantity, s.gPriceDecimals, s.gPriceRoundMode);
    return hv::optionalText(a);
}

QString until(const QString& dayOrMonth)
{
    // '~' comes after digits, blanks and colons in character-code order, so every stored text that
    // begins with the day or month sorts below the bound.
    return dayOrMonth + QLatin1Char('~');
}

QString itemCode(const QString& itemText)
{
    const qsizetype tab = itemText.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : itemText.mid(tab + 1).trimmed();
}

QString itemName(const QString& itemText)
{
    return itemText.section(QLatin1Char('\t'), 0, 0).trimmed();
}

preview::ReportRecord recordOf(const QStringList& names, const QList<QVariant>& values)
{
    preview::ReportRecord r;
    // Pairing stops at the shorter list, so surplus names or values are dropped.
    for (qsizetype i = 0; i < names.size() && i < values.size(); ++i)
        r.set(names[i], values[i]);
    return r;
}

}  // namespace analysis
