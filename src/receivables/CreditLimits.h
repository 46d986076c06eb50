#pragma once
// Receivables against credit limits ("채권대비 여신한도"): at the end of a chosen month, every
// customer with a credit limit other than 0 whose receivable balance is above 0, with the balance,
// the limit and what is left of it; optionally only the customers of one member of staff. The
// balance is the opening receivable of the base year plus the daily movements through the
// month's last day, the same sum as the customer's CT_BALANCE_AT on side "13".
#include "common/ReportGrid.h"
#include "platform/Decimal.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace receivables {

struct CreditLimitRow {
    QString name;             // [0] CT_NAME
    hv::Decimal balance;      // [1] the receivable at the month's end
    hv::Decimal limit;        // [2] CT_CL
    QString phone;            // [4] CT_PHONE, printed as the remark
    QString code;             // [5] CT_CODE

    hv::Decimal remaining() const { return limit - balance; }  // [3], negative above the limit
};

enum CreditColumn { CreditName = 0, CreditBalance = 1, CreditLimit = 2, CreditRemaining = 3, CreditPhone = 4,
                    CreditCode = 5, CreditColumns = 6 };

// The customers at the end of the month of `date` (any day of it), by name and then code;
// `staffCode` "" all customers. False with the reason in *error when a read fails (no row then).
bool creditLimits(const QString& date, const QString& staffCode, std::vector<CreditLimitRow>* rows,
                  QString* error = nullptr);

// The cells of a row, amounts as plain decimal text.
QStringList creditLimitCells(const CreditLimitRow& row);

// The rows of the list as the grid shows them (no total row); a failed read gives its reason.
hv::ReportGrid creditLimitsGrid(const QString& date, const QString& staffCode);

// The five header lines of the print preview: title, the report key "REP_PE_55", the month, the
// staff filter (the box as typed, "전체" when empty) and the program id.
QStringList creditPreviewHead(const QString& caption, const QString& date, const QString& staffBox);

}  // namespace receivables
