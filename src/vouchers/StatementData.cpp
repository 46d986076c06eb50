/*
 * Reads a stored voucher into statement rows and parties, chooses the printer function for the
 * layout setting, and builds the full statement print. StatementRow fields are reached by column
 * number through a table of member pointers, which PE_PRINT_ROWS::at/set and the row builders
 * share. PE_STATEMENT_ROWS reads the lines once, then either keeps them one per line or merges
 * equal lines. PE_PRINT_STATEMENT drives StatementJobBuilder with the session's options and
 * PE_PARTY_ROW as party reader, then hands it the printer looked up by name.
 */
#include "vouchers/StatementData.h"
#include "lookup/LookupQueries.h"
#include "vouchers/StatementJobBuilder.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "platform/Decimal.h"
#include "platform/Grid.h"
#include "printing/DrawnStatement.h"

#include <map>

namespace vouchers {

namespace {

const QString kPrintTitle = QStringLiteral("인쇄정보");

// Layouts with a non-empty variant share a printer with another code and pass the variant on to
// the job.
struct LayoutPrinter {
    const char* code;
    const char* printer;
    const char* variant;
};

// The statement layouts and their printers; a code outside the table prints through the default.
const LayoutPrinter kLayouts[] = {
    {"1-001", "Print_PE_1001", ""},      {"1-002", "Print_PE_1002", ""}, {"1-003", "Print_PE_1003", ""},
    {"1-004", "Print_PE_1001", "1-004"}, {"1-998", "Print_PE_1998", ""}, {"1-B98", "Print_PE_1B98", ""},
    {"1-999", "Print_PE_1999", ""},      {"1-997", "Print_PE_1997", ""}, {"1-996", "Print_PE_1996", ""},
    {"1-995", "Print_PE_1995", ""},      {"1-994", "Print_PE_1994", ""}, {"1-993", "Print_PE_1993", ""},
    {"1-992", "Print_PE_1997", "1-004"}, {"1-005", "Print_PE_1005", ""},
};
const char* const kDefaultPrinter = "Print_PE_Default";
const QString kBarcodeLayout = QStringLiteral("1-B98");

// A function-local static, built on first use, so plug-ins can register before or after other
// static objects are initialised.
NamedPrinters<StatementPrinterFn>& printers()
{
    static NamedPrinters<StatementPrinterFn> table;
    return table;
}

// Columns of the line read, in select order.
enum LineField : int {
    // Positions 0 to 14 line up with the statement columns ITEM_NAME to LINE_MEMO, which
    // PE_STATEMENT_ROWS relies on when it copies select column c into column c. PAYGU, UNIT and
    // BARCODE come after them.
    F_NAME, F_STD, F_QTY, F_UP, F_AMT, F_TAX, F_PDATE, F_CTMAN, F_DC, F_TOT, F_SLST, F_MEMO, F_RCTCODE, F_CTCODE,
    F_LINEMEMO, F_PAYGU, F_UNIT, F_BARCODE
};

QString failure(const hv::ReadRows& read)
{
    return read.error;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

using printing::StatementFigure;
using printing::StatementRow;

// The field of each statement column: a text or a figure.
struct Field {
    // Exactly one of the two pointers is set for each column. Text fields keep the stored string,
    // and figure fields keep a parsed optional decimal.
    QString StatementRow::*text;
    StatementFigure StatementRow::*figure;
};
// Indexed by statement column number, so the entries must follow the StmtCol order.
constexpr Field kFields[StmtCol::PerLineCount] = {
    {&StatementRow::itemName, nullptr},     {&StatementRow::spec, nullptr},
    {nullptr, &StatementRow::qty},          {nullptr, &StatementRow::unitPrice},
    {nullptr, &StatementRow::supply},       {nullptr, &StatementRow::vat},
    {&StatementRow::date, nullptr},         {&StatementRow::person, nullptr},
    {nullptr, &StatementRow::discount},     {nullptr, &StatementRow::total},
    {&StatementRow::printStatus, nullptr},  {&StatementRow::memo, nullptr},
    {&StatementRow::ownCode, nullptr},      {&StatementRow::customerCode, nullptr},
    {&StatementRow::lineMemo, nullptr},     {nullptr, &StatementRow::cash},
    {&StatementRow::voucherMemo, nullptr},  {&StatementRow::unit, nullptr},
    {&StatementRow::barcode, nullptr},
};

const Field* fieldOf(int col)
{
    // Returns null outside 0 to PerLineCount-1, which makes both element functions do nothing for
    // an unknown column.
    return col >= 0 && col < StmtCol::PerLineCount ? &kFields[col] : nullptr;
}

}  // namespace

QString statementElement(const StatementRow& row, int col)
{
    const Field* f = fieldOf(col);
    if (!f)
        return QString();
    if (f->text)
        return row.*(f->text);
    return hv::optionalText(row.*(f->figure));
}

void setStatementElement(StatementRow& row, int col, const QString& stored)
{
    const Field* f = fieldOf(col);
    if (!f)
        return;
    if (f->text)
        row.*(f->text) = stored;
    else  // a column without a stored value (NULL) stays blank rather than 0
        row.*(f->figure) = stored.isEmpty() ? StatementFigure() : StatementFigure(hv::Decimal::fromText(stored));
}

QString PE_PRINT_ROWS::at(int line, int col) const
{
    // Lines are 1-based. A line out of range, or a column at or past the rows' column count, reads
    // as empty and is ignored by set.
    return line < 1 || line > upperBound() || col < 0 || col >= cols_ ? QString() : statementElement(row(line), col);
}

void PE_PRINT_ROWS::set(int line, int col, const QString& stored)
{
    if (line >= 1 && line <= upperBound() && col >= 0 && col < cols_)
        setStatementElement(row(line), col, stored);
}

StatementRead PE_PARTY_ROW(const QString& customerCode, PARTY_ARR& party, QString* error)
{
    // Cleared first, so both NotFound and Failed leave an empty party.
    party.clear();
    // The LEFT JOIN keeps a customer that has no CTMEMO row. The subselect joins the ST_NAME and
    // ST_CP of the staff member in CT_FMAN with a space.
    const hv::ReadRows read = hv::readRows(Sql(
        QStringLiteral("SELECT CT.CT_CODE, CT.CT_NAME, CT.CT_NO, CT.CT_CEO, ") +
        lookup::LookupQueries::joinedAddressSql(QStringLiteral("CT.CT_ADDR1"), QStringLiteral("CT.CT_ADDR2")) +
        QStringLiteral(", CT.CT_ST, CT.CT_KD, CT.CT_PHONE, "
                       "CTMEMO.CT_MEMO1, CT.CT_FAX, "
                       "(SELECT COALESCE(ST.ST_NAME, '') || ' ' || COALESCE(ST.ST_CP, '') FROM ST "
                       "WHERE ST.ST_CODE = CT.CT_FMAN), "
                       "CT.CT_TMAN, CT.CT_TPHONE "
                       "FROM CT LEFT JOIN CTMEMO ON CT.CT_CODE = CTMEMO.CT_CODE WHERE CT.CT_CODE = ?"),
        {customerCode}));
    if (!read.ok) {
        setError(error, failure(read));
        return StatementRead::Failed;
    }
    if (read.rows < 1)
        return StatementRead::NotFound;
    // Party index i reads select column i, because CT_CODE fills position 0 and Party starts at
    // NAME.
    for (int i = Party::NAME; i < Party::Count; ++i)
        party[i] = read.at(1, i);
    return StatementRead::Read;
}

StatementOptions CurrentStatementOptions()
{
    StatementOptions o;
    o.layoutCode = hv::session().gStmtFormNo.trimmed();
    o.sumLines = hv::session().gStmtSumLines.trimmed();
    o.stockUnit = hv::session().gStmtStockUnit;
    // The line memo reads the lot number instead when the grid width setting has an entry at index
    // 14 that is not 0.
    o.lotColumn = hv::session().gGridColWidth.size() > 14 && hv::session().gGridColWidth[14] != 0;
    return o;
}

namespace {

// The voucher's lines with its header's values on each, and the barcode where the layout prints one.
hv::ReadRows readStatementLines(const QString& peId, const StatementOptions& options)
{
    // Only the barcode layout joins PR for the barcode. Otherwise a constant '' keeps the select
    // the same width, so F_BARCODE stays a valid position.
    const bool barcode = options.layoutCode == kBarcodeLayout;
    const QString memoColumn = options.lotColumn ? QStringLiteral("PS.PS_LOTNO") : QStringLiteral("PS.PS_MEMO");
    // %3 follows a space and ends in one, so the join sits cleanly between the FROM and WHERE
    // parts either way.
    return hv::readRows(Sql(
        QStringLiteral("SELECT PS.PR_NAME, PS.PR_STD, PS.PS_SQTY, PS.PS_UP, PS.PS_AMT, PS.PS_TAX, PE.PE_PDATE, "
                       "PE.PE_CTMAN, PE.PE_DC, PE.PE_TOT, PE.PE_SLST, PE.PE_MEMO, PE.PE_RCTCODE, PE.PE_CTCODE, %1, "
                       "PE.PE_PAYGU, PS.PR_UNT, %2 "
                       "FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID %3"
                       "WHERE PE.PE_ID = ? ORDER BY PS.PS_NO")
            .arg(memoColumn, barcode ? QStringLiteral("PR.PR_BCODE") : QStringLiteral("''"),
                 barcode ? QStringLiteral("LEFT JOIN PR ON PS.PR_CODE = PR.PR_CODE ") : QString()),
        {peId}));
}

// Each line as it is: the voucher's cash on every line, with the memo, unit and barcode columns.
void fillLineColumns(PE_PRINT_ROWS& lines, const hv::ReadRows& read, const StatementOptions& options,
                     const hv::Decimal& voucherCash)
{
    const bool barcode = options.layoutCode == kBarcodeLayout;
    for (int r = 1; r <= read.rows; ++r) {
        // Cash is assigned straight to the row rather than through set, so it is stored whatever
        // the rows' column count.
        lines.row(r).cash = voucherCash;
        lines.set(r, StmtCol::VOUCHER_MEMO_2, read.at(r, F_MEMO));
        // The unit is filled only when gStmtStockUnit is 1, and the barcode only on the barcode
        // layout; otherwise both are blank.
        lines.set(r, StmtCol::UNIT, options.stockUnit == 1 ? read.at(r, F_UNIT) : QString());
        lines.set(r, StmtCol::BARCODE, barcode ? read.at(r, F_BARCODE) : QString());
    }
}

// Equal lines merge: the product code plays no part, only what the statement shows. A merged
// row carries sums, which are always figures.
std::vector<StatementRow> mergedLines(const PE_PRINT_ROWS& lines, int count)
{
    // Blank figures count as 0 here, so merged quantities, supply values and VAT are never empty.
    const auto figure = [](const StatementFigure& f) { return f.value_or(hv::Decimal()); };
    std::vector<StatementRow> groups;
    std::map<QStringList, size_t> byKey;
    for (int r = 1; r <= count; ++r) {
        const StatementRow& line = lines.row(r);
        // Lines that agree in name, spec, unit-price text and line memo merge. Every other field
        // of a group is that of its first line, which also fixes the group's position.
        const QStringList key{line.itemName, line.spec, statementElement(line, StmtCol::UNIT_PRICE), line.lineMemo};
        const auto [it, added] = byKey.emplace(key, groups.size());
        if (added) {
            groups.push_back(line);
            groups.back().qty = figure(line.qty);
            groups.back().supply = figure(line.supply);
            groups.back().vat = figure(line.vat);
            continue;
        }
        // Later equal lines add to the group's sums. Example: (A, qty 2, supply 100, VAT 10) and
        // (A, qty 3, supply 150, VAT 15) give qty 5, supply 250, VAT 25. The group's figures were
        // set on creation, so dereferencing them is defined.
        StatementRow& g = groups[it->second];
        *g.qty += figure(line.qty);
        *g.supply += figure(line.supply);
        *g.vat += figure(line.vat);
    }
    return groups;
}

// The merged rows with their totals; on a cash voucher each row is paid its total, the first less
// what the voucher's cash falls short of them all (its discount).
void putMergedRows(PE_PRINT_ROWS& rows, std::vector<StatementRow> groups, bool cash, const hv::Decimal& voucherCash)
{
    // Resized to one row per group with SummedCount columns; at() reads nothing beyond those
    // columns.
    rows.redim(static_cast<int>(groups.size()), StmtCol::SummedCount);
    hv::Decimal grossSum;
    for (StatementRow& g : groups) {
        // Each group's total is recomputed as supply plus VAT, not taken from the header.
        g.total = *g.supply + *g.vat;
        grossSum += *g.total;
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        StatementRow& g = groups[i];
        hv::Decimal share;
        if (cash)
            share = i == 0 ? *g.total - (grossSum - voucherCash) : *g.total;
        g.cash = share;
        rows.row(static_cast<int>(i) + 1) = std::move(g);
    }
}

}  // namespace

StatementRead PE_STATEMENT_ROWS(const QString& peId, const StatementOptions& options, PE_PRINT_ROWS& rows,
                                QString* error)
{
    const hv::ReadRows read = readStatementLines(peId, options);
    if (!read.ok) {
        setError(error, failure(read));
        return StatementRead::Failed;
    }
    // With no lines the rows are emptied, so the caller is not left holding an earlier voucher's
    // rows.
    if (read.rows < 1) {
        rows.redim(0, 0);
        return StatementRead::NotFound;
    }

    // One row per line, every stored value converted once; the header's values are the same
    // on every line.
    PE_PRINT_ROWS lines;
    lines.redim(read.rows, options.columns);
    for (int r = 1; r <= read.rows; ++r) {
        // Select column c feeds statement column c up to LINE_MEMO. The columns after it are
        // filled from other fields below.
        for (int c = StmtCol::ITEM_NAME; c <= StmtCol::LINE_MEMO; ++c)
            lines.set(r, c, read.at(r, c));
    }
    const StatementRow& head = lines.row(1);
    const bool cash = read.at(1, F_PAYGU).trimmed() == QLatin1String("0");
    const hv::Decimal voucherCash = cash ? head.total.value_or(hv::Decimal()) - head.discount.value_or(hv::Decimal())
                                         : hv::Decimal();
    // Only a sumLines of "1" merges; any other value, including an empty one, keeps one row per
    // line.
    if (options.sumLines != QLatin1String("1")) {
        fillLineColumns(lines, read, options, voucherCash);
        rows = std::move(lines);
    } else {
        putMergedRows(rows, mergedLines(lines, read.rows), cash, voucherCash);
    }
    return StatementRead::Read;
}

// Matches the code exactly, without trimming, against the table; CurrentStatementOptions passes
// the trimmed setting. An unknown code gets Print_PE_Default with no variant.
StatementPrinterChoice STATEMENT_PRINTER_FOR(const QString& layoutCode)
{
    for (const LayoutPrinter& l : kLayouts) {
        if (layoutCode == QLatin1String(l.code))
            return {QString::fromLatin1(l.printer), QString::fromLatin1(l.variant)};
    }
    return {QString::fromLatin1(kDefaultPrinter), QString()};
}

QString STATEMENT_VOUCHER_NUMBER(const QString& peId)
{
    // Splits the id 8-2-4-4. Example: "AAAAAAAABBCCCCDDDD" becomes "[ AAAAAAAA-BB-CCCC-DDDD ]". A
    // shorter id yields empty pieces from mid rather than an error.
    return QStringLiteral("[ ") + peId.mid(0, 8) + QLatin1Char('-') + peId.mid(8, 2) + QLatin1Char('-') +
           peId.mid(10, 4) + QLatin1Char('-') + peId.mid(14, 4) + QStringLiteral(" ]");
}

void setStatementPrinter(const QString& printer, StatementPrinterFn fn)
{
    printers().set(printer, std::move(fn));
}

StatementPrinterFn statementPrinter(const QString& printer)
{
    return printers().get(printer);
}

hv::Notice StatementReadFailedNotice(const QString& why)
{
    return {QStringLiteral("거래명세서 자료를 읽지 못했습니다.") + QStringLiteral("\r\r") + why, kPrintTitle,
            hv::MsgIcon::Critical};
}

hv::Notice StatementPrinterMissingNotice(const QString& layoutCode, bool defaultLayout)
{
    // With defaultLayout the notice names the default layout instead of giving the code in
    // brackets.
    const QString layout =
        defaultLayout ? QStringLiteral("기본양식") : QStringLiteral("양식 [") + layoutCode + QLatin1Char(']');
    return {QStringLiteral("거래명세서 ") + layout + QStringLiteral(" 의 인쇄기능이 아직 준비되지 않았습니다."),
            kPrintTitle, hv::MsgIcon::Information};
}

printing::StatementInput DrawnStatementInput(const StatementPrintJob& job)
{
    printing::StatementInput in = StatementJobBuilder::drawnInput(job);
    in.numberText = job.numberText;
    in.maskText = job.maskText;
    // A balance text that holds the mask and no figure (a stock move's) masks both balances.
    in.balanceMasked = !job.balance && job.balanceText == QLatin1String(printing::kMaskedFigure);
    return in;
}

StatementPrintOutcome PE_PRINT_STATEMENT(const QString& shownVoucherNumber, const QDate& voucherDate,
                                         const QString& peGu)
{
    StatementJobBuilder builder;
    builder.rows = CurrentStatementOptions();
    builder.refuseEditing = true;
    // The balance is not read when gHideBalance is 1. When gBalanceAllKinds is 1, the side is
    // empty instead of the voucher's kind.
    builder.readBalance = hv::session().gHideBalance != 1;
    builder.balanceDate = voucherDate;
    builder.balanceSide = hv::session().gBalanceAllKinds == 1 ? QString() : peGu;

    StatementPrintOutcome out;
    const QString peId = StatementJobBuilder::voucherId(shownVoucherNumber);
    if (!builder.read(peId, out, &PE_PARTY_ROW))
        return out;
    StatementPrintJob& job = out.job;
    job.numberText = STATEMENT_VOUCHER_NUMBER(peId);
    const StatementPrinterChoice choice = STATEMENT_PRINTER_FOR(builder.rows.layoutCode);
    job.printer = choice.printer;
    job.variant = choice.variant;
    // The last argument is true when the table gave no match and the default printer was chosen.
    return StatementJobBuilder::print(std::move(out), statementPrinter(choice.printer), builder.rows.layoutCode,
                                      choice.printer == QLatin1String(kDefaultPrinter));
}

}  // namespace vouchers
