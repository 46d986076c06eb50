#include "vouchers/StatementData.h"
#include "lookup/LookupQueries.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "platform/Grid.h"
#include "platform/ExactAmount.h"

#include <map>

namespace {

const QString kStateTitle = QStringLiteral("상태오류");
const QString kPrintTitle = QStringLiteral("인쇄정보");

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

NamedPrinters<StatementPrinterFn>& printers()
{
    static NamedPrinters<StatementPrinterFn> table;
    return table;
}

// Columns of the line read, in select order.
enum LineField : int {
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

}  // namespace

StatementRead PE_PARTY_ROW(const QString& customerCode, PARTY_ARR& party, QString* error)
{
    party.clear();
    const hv::ReadRows read = hv::readRows(Sql(
        QStringLiteral("SELECT CT.CT_CODE, CT.CT_NAME, CT.CT_NO, CT.CT_CEO, ") +
        LookupQueries::joinedAddressSql(QStringLiteral("CT.CT_ADDR1"), QStringLiteral("CT.CT_ADDR2")) +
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
    o.lotColumn = hv::session().gGridColWidth.size() > 14 && hv::session().gGridColWidth[14] != 0;
    return o;
}

StatementRead PE_STATEMENT_ROWS(const QString& peId, const StatementOptions& options, PE_PRINT_ROWS& rows,
                                QString* error)
{
    const bool barcode = options.layoutCode == kBarcodeLayout;
    const QString memoColumn = options.lotColumn ? QStringLiteral("PS.PS_LOTNO") : QStringLiteral("PS.PS_MEMO");
    const hv::ReadRows read = hv::readRows(Sql(
        QStringLiteral("SELECT PS.PR_NAME, PS.PR_STD, PS.PS_SQTY, PS.PS_UP, PS.PS_AMT, PS.PS_TAX, PE.PE_PDATE, "
                       "PE.PE_CTMAN, PE.PE_DC, PE.PE_TOT, PE.PE_SLST, PE.PE_MEMO, PE.PE_RCTCODE, PE.PE_CTCODE, %1, "
                       "PE.PE_PAYGU, PS.PR_UNT, %2 "
                       "FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID %3"
                       "WHERE PE.PE_ID = ? ORDER BY PS.PS_NO")
            .arg(memoColumn, barcode ? QStringLiteral("PR.PR_BCODE") : QStringLiteral("''"),
                 barcode ? QStringLiteral("LEFT JOIN PR ON PS.PR_CODE = PR.PR_CODE ") : QString()),
        {peId}));
    if (!read.ok) {
        setError(error, failure(read));
        return StatementRead::Failed;
    }
    if (read.rows < 1) {
        rows.redim(0, 0);
        return StatementRead::NotFound;
    }

    // The header's values are the same on every line.
    const bool cash = read.at(1, F_PAYGU).trimmed() == QLatin1String("0");
    const ExactAmount voucherCash =
        cash ? ExactAmount::fromText(read.at(1, F_TOT)) - ExactAmount::fromText(read.at(1, F_DC)) : ExactAmount();
    const QString voucherCashText = voucherCash.toString();

    if (options.sumLines != QLatin1String("1")) {
        rows.redim(read.rows, StmtCol::PerLineCount);
        for (int r = 1; r <= read.rows; ++r) {
            for (int c = StmtCol::ITEM_NAME; c <= StmtCol::LINE_MEMO; ++c)
                rows(r, c) = read.at(r, c);
            rows(r, StmtCol::CASH) = voucherCashText;
            rows(r, StmtCol::VOUCHER_MEMO_2) = read.at(r, F_MEMO);
            rows(r, StmtCol::UNIT) = options.stockUnit == 1 ? read.at(r, F_UNIT) : QString();
            rows(r, StmtCol::BARCODE) = barcode ? read.at(r, F_BARCODE) : QString();
        }
        return StatementRead::Read;
    }

    // Equal lines merge: the product code plays no part, only what the statement shows.
    struct Group {
        int firstLine;
        ExactAmount qty, amt, tax;
    };
    std::vector<Group> groups;
    std::map<QStringList, size_t> byKey;
    for (int r = 1; r <= read.rows; ++r) {
        const QStringList key{read.at(r, F_NAME), read.at(r, F_STD), read.at(r, F_UP), read.at(r, F_LINEMEMO)};
        auto it = byKey.find(key);
        if (it == byKey.end()) {
            it = byKey.emplace(key, groups.size()).first;
            groups.push_back({r, {}, {}, {}});
        }
        Group& g = groups[it->second];
        g.qty += ExactAmount::fromText(read.at(r, F_QTY));
        g.amt += ExactAmount::fromText(read.at(r, F_AMT));
        g.tax += ExactAmount::fromText(read.at(r, F_TAX));
    }

    rows.redim(static_cast<int>(groups.size()), StmtCol::SummedCount);
    ExactAmount grossSum;
    for (const Group& g : groups)
        grossSum += g.amt + g.tax;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        const int line = static_cast<int>(i) + 1;
        for (int c = StmtCol::ITEM_NAME; c <= StmtCol::LINE_MEMO; ++c)
            rows(line, c) = read.at(g.firstLine, c);
        const ExactAmount gross = g.amt + g.tax;
        rows(line, StmtCol::QTY) = g.qty.toString();
        rows(line, StmtCol::SUPPLY) = g.amt.toString();
        rows(line, StmtCol::VAT) = g.tax.toString();
        rows(line, StmtCol::TOTAL) = gross.toString();
        ExactAmount share;
        if (cash)
            share = i == 0 ? gross - (grossSum - voucherCash) : gross;
        rows(line, StmtCol::CASH) = share.toString();
    }
    return StatementRead::Read;
}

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
    const QString layout =
        defaultLayout ? QStringLiteral("기본양식") : QStringLiteral("양식 [") + layoutCode + QLatin1Char(']');
    return {QStringLiteral("거래명세서 ") + layout + QStringLiteral(" 의 인쇄기능이 아직 준비되지 않았습니다."),
            kPrintTitle, hv::MsgIcon::Information};
}

StatementPrintOutcome PE_PRINT_STATEMENT(const QString& shownVoucherNumber, const QDate& voucherDate,
                                         const QString& peGu)
{
    using Result = StatementPrintOutcome::Result;
    StatementPrintOutcome out;
    const QString peId = QString(shownVoucherNumber).remove(QLatin1Char('-')).trimmed();
    const auto failed = [&out](const QString& why) {
        out.result = Result::Failed;
        out.notice = StatementReadFailedNotice(why);
        return out;
    };

    // Only a stored voucher that is no longer being edited is printed.
    const hv::ReadRows state = hv::readRows(Sql(QStringLiteral("SELECT PE_CK FROM PE WHERE PE_ID = ?"), {peId}));
    if (!state.ok)
        return failed(state.error);
    if (state.rows < 1)
        return out;
    if (state.at(1, 0).trimmed() == QLatin1String("0")) {
        out.result = Result::Refused;
        out.notice = {QStringLiteral("확정상태에서만 거래명세서 인쇄가능합니다"), kStateTitle, hv::MsgIcon::Critical};
        return out;
    }

    const StatementOptions options = CurrentStatementOptions();
    StatementPrintJob& job = out.job;
    QString error;
    switch (PE_STATEMENT_ROWS(peId, options, job.rows, &error)) {
    case StatementRead::Failed:
        return failed(error);
    case StatementRead::NotFound:
        return out;
    case StatementRead::Read:
        break;
    }

    // A party without its customer row prints empty.
    if (PE_PARTY_ROW(job.rows(1, StmtCol::OWN_CODE), job.supplier, &error) == StatementRead::Failed ||
        PE_PARTY_ROW(job.rows(1, StmtCol::CUSTOMER_CODE), job.receiver, &error) == StatementRead::Failed)
        return failed(error);

    if (hv::session().gHideBalance != 1) {
        bool ok = true;
        const QString side = hv::session().gBalanceAllKinds == 1 ? QString() : peGu;
        const QString balance = CT_BALANCE_AT(voucherDate.toString(QStringLiteral("yyyy-MM-dd")),
                                              job.rows(1, StmtCol::CUSTOMER_CODE), side, &ok);
        // A balance that could not be read must not print as if it were one.
        if (!ok)
            return failed(hv::session().gDBPro ? hv::session().gDBPro->Description() : QString());
        job.balanceText = hv::formatNumber(balance.isEmpty() ? QStringLiteral("0") : balance, hv::session().gAmtFormat);
    }
    job.numberText = STATEMENT_VOUCHER_NUMBER(peId);

    const StatementPrinterChoice choice = STATEMENT_PRINTER_FOR(options.layoutCode);
    job.printer = choice.printer;
    job.variant = choice.variant;
    const StatementPrinterFn print = statementPrinter(choice.printer);
    if (!print) {
        out.result = Result::PrinterMissing;
        out.notice = StatementPrinterMissingNotice(options.layoutCode, choice.printer == QLatin1String(kDefaultPrinter));
        return out;
    }
    print(job);
    out.result = Result::Printed;
    return out;
}
