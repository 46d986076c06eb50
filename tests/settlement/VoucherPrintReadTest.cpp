// The settlement lines a voucher print list names: by id and line number whatever the order of
// the list, bound ids, lines of unknown accounts left out, and a failed read told apart.
#include "settlement/VoucherPrintRead.h"

#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

namespace {

class VoucherPrintReadTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        run({"INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, AC_CTNAME, AC_FNCD1, AC_FNCD2, "
             "AC_AMT, AC_REM1, AC_REM2, AC_UNAME) VALUES "
             "('20260303150002ADM', 2, '1', '15', 'C', '2026-03-03', 'C002', '오닐 상회', '111010', '00', 2500000000, '', '', '경리'),"
             "('20260303150002ADM', 1, '1', '15', 'D', '2026-03-03', 'C002', '오닐 상회', '111010', '00', 2500000000.5, '입금', '비고', '경리'),"
             "('20260303150002ADM', 3, '1', '15', 'D', '2026-03-03', 'C002', '오닐 상회', '999999', '00', 40, '계정없음', '', '경리'),"
             "('20260302150001ADM', 1, '1', '15', 'D', '2026-03-02', 'C001', '가나상사', '111010', '00', 100000, '현금', '', '관리자')"});
    }
};

TEST_F(VoucherPrintReadTest, LinesComeByIdAndLineNumber)
{
    // The list is out of order and has a repeated id, an empty id and a text carrying quotes. The
    // expected result holds each voucher once, sorted by id and then line number. The quoted text
    // adds no rows, as a bound id would.
    const settlement::VoucherPrintRead read = settlement::ReadVouchersForPrint(
        {"20260303150002ADM", "", "20260302150001ADM", "20260303150002ADM", "x') OR ('1'='1"});
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    QStringList got;
    for (const printing::AccountingVoucherLine& l : read.lines)
        got << QStringList{l.id, l.lineNo, l.date, l.kind, l.user, l.account, l.customer, l.remark1, l.side,
                           l.amount.toText()}
                   .join('|');
    EXPECT_EQ(got, QStringList({"20260302150001ADM|1|2026-03-02|15|관리자|현금|가나상사|현금|D|100000",
                                "20260303150002ADM|1|2026-03-03|15|경리|현금|오닐 상회|입금|D|2500000000.5",
                                "20260303150002ADM|2|2026-03-03|15|경리|현금|오닐 상회||C|2500000000"}));
}

TEST_F(VoucherPrintReadTest, NoMatchReadsNothingAndAFailedReadIsAFailure)
{
    // Three inputs that match nothing: an empty list, a lone empty id, and an id with no lines.
    // Each one reads as ok with no lines, so finding nothing is not a failure.
    for (const QStringList& ids : {QStringList(), QStringList{QString()}, QStringList{"20990101150001ADM"}}) {
        const settlement::VoucherPrintRead none = settlement::ReadVouchersForPrint(ids);
        EXPECT_TRUE(none.ok);
        EXPECT_TRUE(none.lines.empty());
    }
    // With FN gone the read must fail, and ok being false is what tells this apart from the empty
    // results above.
    ASSERT_TRUE(company.exec("DROP TABLE FN"));
    const settlement::VoucherPrintRead failed = settlement::ReadVouchersForPrint({"20260302150001ADM"});
    EXPECT_FALSE(failed.ok);
}

}  // namespace
