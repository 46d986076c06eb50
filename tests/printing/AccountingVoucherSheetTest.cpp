// Accounting vouchers on A5 paper: pages of seven lines against a reference printout, totals that
// are exact beyond 32 bits and at the amounts' decimals, and the kind names.
#include "printing/AccountingVoucherSheet.h"

#include "platform/RecordingPrinter.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

using namespace printing;

namespace {

AccountingVoucherLine acLine(const QString& id, int no, const QString& side, const QString& amount,
                           const QString& kind = QStringLiteral("73"))
{
    AccountingVoucherLine l;
    l.id = id;
    l.date = QStringLiteral("2026-12-12");
    l.kind = kind;
    l.user = no % 2 ? QStringLiteral("관리자") : QStringLiteral("경리");
    l.lineNo = QString::number(no);
    l.account = QStringLiteral("보통예금");
    l.customer = QStringLiteral("가나상회");
    l.remark1 = no == 1 ? QString() : QStringLiteral("이체");
    l.remark2 = QStringLiteral("비고");
    l.side = side;
    l.amount = hv::Decimal::value(amount);
    return l;
}

AccountingVoucherSettings acSettings()
{
    AccountingVoucherSettings s;
    s.companyName = QStringLiteral("할바네상사");
    return s;
}

}  // namespace

TEST(AccountingVoucherSheetTest, AVoucherOfEightLinesAndAShortOneAsTheReferenceShows)
{
    std::vector<AccountingVoucherLine> lines;
    const QString first = QStringLiteral("20261212730001ADM");
    for (int no = 1; no <= 8; ++no)
        lines.push_back(acLine(first, no, no <= 4 ? QStringLiteral("D") : QStringLiteral("C"), no == 3 ? "0" : "1500"));
    const QString second = QStringLiteral("20261212150001ADM");
    lines.push_back(acLine(second, 1, QStringLiteral("C"), QStringLiteral("2500"), QStringLiteral("15")));
    AccountingVoucherSettings s = acSettings();
    // Non-zero offsets in both directions go into the recorded printout compared below.
    s.offsetX = 100;
    s.offsetY = -50;
    hv::RecordingPrinter p;
    const PrintOutcome out = Print_AC_Form(p, lines, s);
    EXPECT_TRUE(out.ok) << out.error.toStdString();
    // Two pages for the long voucher, one for the short; no blank sheet after the last.
    EXPECT_EQ(p.lines().count(QStringLiteral("NEWPAGE")), 2);
    EXPECT_EQ(p.lines().last(), QStringLiteral("ENDDOC"));
    expectMatchesReference(QStringLiteral("accounting_vouchers.txt"), p.text());
}

TEST(AccountingVoucherSheetTest, TotalsAreExactAtTheAmountsDecimals)
{
    const QString id = QStringLiteral("20261212730001ADM");
    // amounts, format, debit total text, credit total text
    const struct {
        std::vector<const char*> debits;
        const char* format;
        const char* debit;
        const char* credit;
    } cases[] = {
        {{"1500", "2500"}, "###,##0", "          4,000", ""},
        {{"1500000000", "1500000000"}, "###,##0", "  3,000,000,000", ""},
        {{"0.5", "0.25", "1.25"}, "###,###.#0", "           2.00", ""},
        {{}, "###,##0", "", ""},
    };
    for (const auto& c : cases) {
        std::vector<AccountingVoucherLine> voucher;
        int no = 0;
        for (const char* amount : c.debits)
            voucher.push_back(acLine(id, ++no, QStringLiteral("D"), QString::fromLatin1(amount)));
        // Each voucher ends with a single zero credit line, and every case expects an empty credit
        // total.
        voucher.push_back(acLine(id, ++no, QStringLiteral("C"), QStringLiteral("0")));
        AccountingVoucherSettings s = acSettings();
        s.amtFormat = QString::fromLatin1(c.format);
        // Cells 6 and 7 hold the debit and credit totals, padded to fifteen characters and bold.
        // With the second argument false, the debit total cell stays empty.
        const StmtCells cells = AccountingVoucherCells(voucher, true, s);
        SCOPED_TRACE(c.debit);
        EXPECT_EQ(cells.at(6).text, QString::fromLatin1(c.debit));
        EXPECT_EQ(cells.at(7).text, QString::fromLatin1(c.credit));
        EXPECT_TRUE(cells.at(6).bold);
        EXPECT_TRUE(AccountingVoucherCells(voucher, false, s).at(6).text.isEmpty());
    }
}

TEST(AccountingVoucherSheetTest, KindNames)
{
    const struct {
        const char* kind;
        const char* name;
    } cases[] = {{"15", "수금"}, {"25", "지불"}, {"71", "입금"}, {"72", "출금"}, {"73", "대체"}, {"74", "미분류"}, {"13", ""}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(AccountingKindName(QString::fromLatin1(c.kind)), QString::fromUtf8(c.name)) << c.kind;
}
