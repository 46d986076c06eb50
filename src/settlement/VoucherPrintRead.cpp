/*
 * Reads the settlement lines of the given ids for the accounting-voucher print with one
 * parameterized query. The query joins each AC line to its FN account on both code parts, so a
 * line without a matching account drops out. Results are ordered by id and line number. A failed
 * read returns ok false with the database error and no lines, and an id list with nothing in it
 * returns an ok, empty result without querying.
 */
#include "settlement/VoucherPrintRead.h"

#include "common/DbRead.h"
#include "common/IdList.h"

namespace settlement {

VoucherPrintRead ReadVouchersForPrint(const QStringList& ids)
{
    VoucherPrintRead out;
    const hv::IdList list = hv::IdList::of(ids);
    if (list.isEmpty())
        return out;
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT AC_ID, AC_PDATE, AC_GU, AC_UNAME, AC_NO, FN_NAME, AC_CTNAME, AC_REM1, AC_REM2, "
                           "AC_DC, AC_AMT FROM AC INNER JOIN FN ON AC.AC_FNCD1 = FN.FN_CD1 AND AC.AC_FNCD2 = FN.FN_CD2 "
                           "WHERE AC_ID IN (") +
                list.placeholders + QStringLiteral(") ORDER BY AC_ID, AC_NO"),
            list.values));
    if (!r.ok) {
        out.ok = false;
        out.error = r.error;
        return out;
    }
    // Rows of the read are numbered from 1, and the column indexes follow the SELECT list, from 0
    // for AC_ID to 10 for AC_AMT.
    for (int row = 1; row <= r.rows; ++row) {
        printing::AccountingVoucherLine line;
        line.id = r.at(row, 0);
        line.date = r.at(row, 1).left(10);
        line.kind = r.at(row, 2);
        line.user = r.at(row, 3);
        line.lineNo = hv::Decimal::fromText(r.at(row, 4)).toText();
        line.account = r.at(row, 5);
        line.customer = r.at(row, 6);
        line.remark1 = r.at(row, 7);
        line.remark2 = r.at(row, 8);
        // The side is trimmed because AC_DC may come back padded.
        line.side = r.at(row, 9).trimmed();
        line.amount = hv::Decimal::fromText(r.at(row, 10));
        out.lines.push_back(std::move(line));
    }
    return out;
}

}  // namespace settlement
