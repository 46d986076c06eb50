/*
 * Runs the two database steps that StatementJobBuilder::read performs before it reads the parties:
 * first the stored state check and the statement rows, then the customer's balance. Each step
 * returns an empty Stop to let the flow go on, or a Stop carrying the final result and its notice,
 * which read copies into the outcome.
 */
#include "vouchers/StatementJobBuilder.h"

#include "common/Balances.h"
#include "common/DbRead.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "platform/Grid.h"

namespace vouchers {

namespace {

const QString kStateTitle = QStringLiteral("상태오류");

}  // namespace

QString StatementJobBuilder::voucherId(const QString& shownVoucherNumber)
{
    // Example: "ABCDEFGH-12-3456-USR" becomes "ABCDEFGH123456USR"; blanks are trimmed only after
    // the dashes are gone.
    return QString(shownVoucherNumber).remove(QLatin1Char('-')).trimmed();
}

StatementJobBuilder::Stop StatementJobBuilder::failed(const QString& why)
{
    return {StatementPrintOutcome::Result::Failed, StatementReadFailedNotice(why)};
}

StatementJobBuilder::Stop StatementJobBuilder::readRows(const QString& peId, PE_PRINT_ROWS& out) const
{
    using Result = StatementPrintOutcome::Result;
    // PE_CK is read only when the builder refuses edited vouchers: a voucher with no PE row then
    // ends as NothingToPrint before its rows are read, and state "0" is refused.
    if (refuseEditing) {
        // Only a stored voucher that is no longer being edited is printed.
        const hv::ReadRows state =
            hv::readRows(Sql(QStringLiteral("SELECT PE_CK FROM PE WHERE PE_ID = ?"), {peId}));
        if (!state.ok)
            return failed(state.error);
        if (state.rows < 1)
            return {Result::NothingToPrint, {}};
        if (state.at(1, 0).trimmed() == QLatin1String("0"))
            return {Result::Refused,
                    {QStringLiteral("확정상태에서만 거래명세서 인쇄가능합니다"), kStateTitle, hv::MsgIcon::Critical}};
    }
    QString error;
    // The rows are built with the builder's own row options; a voucher without stored lines ends
    // as NothingToPrint with an empty notice, so the window shows nothing.
    switch (PE_STATEMENT_ROWS(peId, rows, out, &error)) {
    case StatementRead::Failed:
        return failed(error);
    case StatementRead::NotFound:
        return {Result::NothingToPrint, {}};
    case StatementRead::Read:
        break;
    }
    return {};
}

StatementJobBuilder::Stop StatementJobBuilder::readBalanceOf(const QString& customerCode,
                                                             std::optional<hv::Decimal>& balance,
                                                             QString& text) const
{
    // With the balance hidden, job.balance stays empty and the text is left as it was.
    if (!readBalance)
        return {};
    bool ok = true;
    const QString read =
        CT_BALANCE_AT(balanceDate.toString(QStringLiteral("yyyy-MM-dd")), customerCode, balanceSide, &ok);
    // A balance that could not be read must not print as if it were one.
    if (!ok)
        return failed(hv::session().gDBPro ? hv::session().gDBPro->Description() : QString());
    balance = hv::Decimal::fromText(read);  // no opening row and no movement: 0
    // balance keeps the plain figure for the drawn statements; only the text carries the amount
    // format.
    text = hv::formatNumber(balance->toText(), hv::session().gAmtFormat);
    return {};
}

}  // namespace vouchers
