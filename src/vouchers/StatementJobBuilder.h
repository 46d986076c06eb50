#pragma once
// The one flow of a statement print, shared by the voucher window's statement and the reduced
// window's short one: the stored voucher's rows, its two parties, the customer's balance, and
// the call of the layout's printer. What differs between the two is an option of the builder
// (which rows, whether an edited voucher is refused, which balance) and the job's party array.
#include "vouchers/StatementData.h"

#include <QDate>
#include <QString>
#include <optional>

namespace vouchers {

class StatementJobBuilder {
public:
    StatementOptions rows;
    bool refuseEditing = false;  // a voucher still in the editing state is refused
    bool readBalance = true;     // false: the balance is hidden, not read at all
    QDate balanceDate;
    QString balanceSide;  // the kind of the balance ("13" receivable); "" both sides

    // The stored voucher's id from the number a window shows (every "-" removed).
    static QString voucherId(const QString& shownVoucherNumber);

    // Fills the job of the stored voucher `peId`: its rows, both parties (read by `readParty`
    // from the codes of line 1; a code without its customer row leaves its party empty) and the
    // balance. False when the outcome is already final: nothing to print, refused, or a read
    // that failed (its result and notice are set).
    template <typename Outcome, typename Party>
    bool read(const QString& peId, Outcome& out, StatementRead (*readParty)(const QString&, Party&, QString*)) const
    {
        auto& job = out.job;
        Stop stop = readRows(peId, job.rows);
        if (!stop.result) {
            QString error;
            const printing::StatementRow& first = job.rows.row(1);
            if (readParty(first.ownCode, job.supplier, &error) == StatementRead::Failed ||
                readParty(first.customerCode, job.receiver, &error) == StatementRead::Failed)
                stop = failed(error);
            else
                stop = readBalanceOf(first.customerCode, job.balance, job.balanceText);
        }
        if (!stop.result)
            return true;
        out.result = *stop.result;
        out.notice = stop.notice;
        return false;
    }

    // Hands the complete job to the layout's printer, or says that the printer is missing. A
    // printer that prints nothing whole is NotPrinted; it has shown why itself.
    template <typename Outcome, typename PrinterFn>
    static Outcome print(Outcome out, const PrinterFn& printer, const QString& layoutCode, bool defaultLayout)
    {
        if (!printer) {
            out.result = StatementPrintOutcome::Result::PrinterMissing;
            out.notice = StatementPrinterMissingNotice(layoutCode, defaultLayout);
            return out;
        }
        out.result = printer(out.job) ? StatementPrintOutcome::Result::Printed
                                      : StatementPrintOutcome::Result::NotPrinted;
        return out;
    }

    // The rows, the parties (elements 0..N-1) and the balance of a job as the statements drawn on
    // blank paper take them.
    template <typename Job>
    static printing::StatementInput drawnInput(const Job& job)
    {
        printing::StatementInput in;
        in.lines = job.rows.rows();
        for (int i = 0; i < job.supplier.size(); ++i) {
            in.supplier << job.supplier[i];
            in.receiver << job.receiver[i];
        }
        in.balance = job.balance;
        return in;
    }

private:
    // A step that ends the flow carries its result; none: go on.
    struct Stop {
        std::optional<StatementPrintOutcome::Result> result;
        hv::Notice notice;
    };
    static Stop failed(const QString& why);
    Stop readRows(const QString& peId, PE_PRINT_ROWS& out) const;
    Stop readBalanceOf(const QString& customerCode, std::optional<hv::Decimal>& balance, QString& text) const;
};

}  // namespace vouchers
