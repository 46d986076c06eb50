/*
 * Reads a stored voucher's header and lines for the tax-invoice window and writes the session
 * lists gTMLineKeys and gTMItemRows. PE_TAX_INVOICE_HANDOFF checks the stored state first, then
 * calls PE_TM_LINE_KEYS, which rewrites gTMLineKeys as a side effect and counts the lines that
 * already carry PS_TMID; the result is Ready only when no line is invoiced. The item rows are
 * built in a separate call, PE_TM_ITEM_ROWS after the item-name question, from the same PS lines
 * in PS_NO order. UNCONFIRM_ALLOWED_BY_INVOICES reuses the key read, so it rewrites gTMLineKeys
 * too.
 */
#include "vouchers/TaxInvoiceHandOff.h"

#include "common/DbRead.h"
#include "common/TMItemRows.h"
#include "data/Session.h"
#include "platform/Decimal.h"
#include "platform/Grid.h"

namespace vouchers {

namespace {

const QString kFailTitle = QStringLiteral("처리오류");

// A number as the voucher grid shows it; an empty value stays empty.
QString shown(const QString& value, const QString& format)
{
    // Keeps an empty stored figure blank instead of letting the format turn it into a zero.
    return value.isEmpty() ? QString() : hv::formatNumber(value, format);
}

// Positions inside a TMItemRow; they also match the column order of the PS query in
// TM_ITEM_ROWS_OF.
enum ItemField : int { I_NAME, I_STD, I_QTY, I_UP, I_AMT, I_TAX };

}  // namespace

TMLineKeys PE_TM_LINE_KEYS(const QString& peId)
{
    TMLineKeys out;
    // Makes sure element 0 exists before the list is cut back to it, so the index 0 writes below
    // are always in range.
    if (hv::session().gTMLineKeys.isEmpty())
        hv::session().gTMLineKeys << QString();
    hv::session().gTMLineKeys = hv::session().gTMLineKeys.mid(0, 1);

    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral("SELECT PE_ID, PS_NO, PS_TMID FROM PS WHERE PE_ID = ? ORDER BY PS_NO"), {peId}));
    if (!read.ok) {
        out.error = read.error;
        out.keys = hv::session().gTMLineKeys;
        return out;
    }
    out.ok = true;
    if (read.rows > 0) {
        // Element 0 turns into "PEID" only when at least one line was read; with no line, it keeps
        // whatever it held before.
        hv::session().gTMLineKeys[0] = QStringLiteral("PEID");
        for (int r = 1; r <= read.rows; ++r) {
            // A key is PE_ID followed by PS_NO, the same concatenation that LineFromGridRow stores
            // as IV_ID. Example: PE_ID "X" and PS_NO "3" give "X3".
            hv::session().gTMLineKeys << read.at(r, 0) + read.at(r, 1);
            if (!read.at(r, 2).trimmed().isEmpty())
                ++out.invoiced;
        }
    }
    out.keys = hv::session().gTMLineKeys;
    return out;
}

TMItemRowArray TM_ITEM_ROWS_FROM(const std::vector<TMItemRow>& stored)
{
    // Name and specification pass through unchanged; each figure gets its session display format,
    // and an empty figure stays empty.
    const auto asShown = [](const TMItemRow& l) {
        return TMItemRow{l[I_NAME],
                         l[I_STD],
                         shown(l[I_QTY], hv::session().gQtyFormat),
                         shown(l[I_UP], hv::session().gPriceFormat),
                         shown(l[I_AMT], hv::session().gAmtFormat),
                         shown(l[I_TAX], hv::session().gVATFormat)};
    };

    TMItemRowArray out{};
    for (size_t r = 0; r < 3 && r < stored.size(); ++r)
        out[r] = asShown(stored[r]);

    int count = 0;
    hv::Decimal amt, tax;
    for (size_t r = 3; r < stored.size(); ++r) {
        if (stored[r][I_NAME].trimmed().isEmpty())
            continue;
        if (++count == 1)
            out[3] = asShown(stored[r]);
        amt += hv::Decimal::fromText(stored[r][I_AMT]);
        tax += hv::Decimal::fromText(stored[r][I_TAX]);
    }
    if (count > 1) {
        // With exactly one named later line, row 4 is that line as shown, with no suffix and no
        // summing.
        out[3][I_NAME] += QStringLiteral(" 외 ") + QString::number(count - 1) + QStringLiteral("건 ***");
        out[3][I_AMT] = amt.toText();
        out[3][I_TAX] = tax.toText();
    }
    return out;
}

bool TM_ITEM_ROWS_OF(const QString& peId, TMItemRowArray& rows, QString* error)
{
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral("SELECT PR_NAME, PR_STD, PS_SQTY, PS_UP, PS_AMT, PS_TAX FROM PS WHERE PE_ID = ? "
                           "ORDER BY PS_NO"),
            {peId}));
    if (!read.ok) {
        if (error)
            *error = read.error;
        return false;
    }
    std::vector<TMItemRow> stored;
    for (int r = 1; r <= read.rows; ++r)
        stored.push_back({read.at(r, I_NAME), read.at(r, I_STD), read.at(r, I_QTY), read.at(r, I_UP),
                          read.at(r, I_AMT), read.at(r, I_TAX)});
    // rows is assigned only after a successful read, so on failure the caller's array keeps its
    // contents.
    rows = TM_ITEM_ROWS_FROM(stored);
    return true;
}

bool PE_TM_ITEM_ROWS(const QString& peId, QString* error)
{
    // gTMItemRows is emptied before the read, so a failed read leaves it empty rather than holding
    // the rows of an earlier voucher.
    CLEAR_TM_ITEM_ROWS();
    TMItemRowArray rows;
    if (!TM_ITEM_ROWS_OF(peId, rows, error))
        return false;
    hv::session().gTMItemRows = rows;
    return true;
}

hv::Notice InvoicedLinesNotice()
{
    return {QStringLiteral("이미계산서처리된 순번이 있습니다.") + QString(10, QLatin1Char(' ')), kFailTitle,
            hv::MsgIcon::Critical};
}

hv::Notice InvoicedLinesCheckFailedNotice(const QString& error)
{
    return {QStringLiteral("계산서 처리여부를 확인하지 못했습니다.") + QStringLiteral("\r\r") + error, kFailTitle,
            hv::MsgIcon::Critical};
}

hv::Notice ItemNameQuestion()
{
    return {QStringLiteral("세금계산서에 계산서통합품명으로 처리하시겠습니까?") + QString(10, QLatin1Char(' ')),
            QStringLiteral("처리방법"), hv::MsgIcon::Critical};
}

bool UNCONFIRM_ALLOWED_BY_INVOICES(const QString& peId, hv::Notice* refusal)
{
    const TMLineKeys keys = PE_TM_LINE_KEYS(peId);
    // Allowed only when the check was read and found no invoiced line; a failed read refuses with
    // its reason.
    if (keys.ok && keys.invoiced == 0)
        return true;
    if (refusal)
        *refusal = keys.ok ? InvoicedLinesNotice() : InvoicedLinesCheckFailedNotice(keys.error);
    return false;
}

TaxInvoiceHandOff PE_TAX_INVOICE_HANDOFF(const QString& peId)
{
    using Result = TaxInvoiceHandOff::Result;
    TaxInvoiceHandOff out;
    const hv::ReadRows head = hv::readRows(
        Sql(QStringLiteral("SELECT PE_GU, PE_CK, PE_PAYGU, PE_CTCODE, PE_AMT, PE_TAX FROM PE WHERE PE_ID = ?"),
            {peId}));
    // A failed header read leaves result at its default, Failed.
    if (!head.ok) {
        out.notice = InvoicedLinesCheckFailedNotice(head.error);
        return out;
    }
    // A voucher that is not stored, or stored in the editing state, is not handed over.
    if (head.rows < 1 || head.at(1, 1).trimmed() == QLatin1String("0")) {
        out.result = Result::Refused;
        out.notice = {QStringLiteral("확정상태에서만 거래명세서 인쇄가능합니다"), QStringLiteral("상태오류"),
                      hv::MsgIcon::Critical};
        return out;
    }
    // From this point on, gTMLineKeys has been rewritten even when the hand-off is refused below.
    const TMLineKeys keys = PE_TM_LINE_KEYS(peId);
    if (!keys.ok) {
        out.notice = InvoicedLinesCheckFailedNotice(keys.error);
        return out;
    }
    if (keys.invoiced != 0) {
        out.result = Result::Refused;
        out.notice = InvoicedLinesNotice();
        return out;
    }
    out.result = Result::Ready;
    // Column 0 is PE_GU; kind "13" chooses the sales window, and any other kind chooses the other
    // one.
    out.salesWindow = head.at(1, 0) == QLatin1String("13");
    // Only the first character of PE_PAYGU is passed as TMCY.
    out.TMCY = head.at(1, 2).left(1);
    out.CTCODE = head.at(1, 3);
    // An empty stored total is formatted as "0"; the invoice window gets the total followed by one
    // blank.
    out.TMAMT = hv::formatNumber(head.at(1, 4).isEmpty() ? QStringLiteral("0") : head.at(1, 4), hv::session().gAmtFormat) +
                QLatin1Char(' ');
    out.TMTAX = hv::formatNumber(head.at(1, 5).isEmpty() ? QStringLiteral("0") : head.at(1, 5), hv::session().gVATFormat) +
                QLatin1Char(' ');
    return out;
}

}  // namespace vouchers
