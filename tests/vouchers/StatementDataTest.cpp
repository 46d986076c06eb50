// The statement data handed to the statement printers: rows, parties, balance and number texts,
// and the printer that the layout code chooses.
#include "support/TestSession.h"
#include "vouchers/StatementData.h"

#include "data/VornDBPro.h"
#include "support/StoredVouchers.h"

#include <gtest/gtest.h>

namespace {

// The undashed stored key; PE_PRINT_STATEMENT accepts both this form and the dashed one, as the
// print test shows.
const QString kId = QStringLiteral("20261201130001ADM");

// PE_PRINT_STATEMENT takes no options, so it reads the layout code and the balance settings from
// the session; SetUp puts each of them back to a default because TearDown resets none of them and
// the print test changes them.
class StatementDataTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        if (HasFatalFailure())
            return;
        session->gStmtFormNo.clear();
        session->gStmtSumLines = QStringLiteral("0");
        session->gStmtStockUnit = 0;
        session->gGridColWidth.assign(15, 900);
        session->gGridColWidth[14] = 0;
        session->gHideBalance = 0;
        session->gBalanceAllKinds = 0;
        session->gAmtFormat = QStringLiteral("###,##0");
    }
    void TearDown() override
    {
        // These are printers the tests register, each with a lambda that holds references to its
        // test's locals; an empty callback unplugs it. Print_PE_1998 is not in the list, so its
        // test unplugs it itself.
        for (const char* p : {"Print_PE_Default", "Print_PE_1001", "Print_PE_1997"})
            vouchers::setStatementPrinter(QString::fromLatin1(p), {});
        session->gGridColWidth.clear();
    }

    // A cash sale of 20,000 + 2,000 VAT with a discount of 500: three lines, the first and the
    // third alike but for their memo in the last test, alike in everything otherwise.
    void storeSale(const QString& thirdMemo = QString(), const QString& ck = QStringLiteral("1"))
    {
        StoredVoucher v;
        v.id = kId;
        v.ck = ck;
        v.payGu = QStringLiteral("0");
        v.dc = QStringLiteral("500");
        v.person = QStringLiteral("김과장");
        v.memo = QStringLiteral("오전 배송");
        v.lines = {
            {"P001", "볼펜", "0.7mm", "2", "1500", "3000", "300", "", "L-01", "EA"},
            {"P002", "공책", "A4", "10", "1400", "14000", "1400", "급함", "L-02", "권"},
            {"P003", "볼펜", "0.7mm", "2", "1500", "3000", "300", thirdMemo, "L-03", "EA"},
        };
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }

};

TEST_F(StatementDataTest, OneRowPerLineCarriesTheStoredValues)
{
    storeSale();
    vouchers::StatementOptions o;
    o.sumLines = QStringLiteral("0");
    vouchers::PE_PRINT_ROWS rows;
    // With sumLines "0" each stored line is its own row; rows are 1-based, so three lines give
    // upperBound 3 and a blank row 0.
    ASSERT_EQ(vouchers::PE_STATEMENT_ROWS(kId, o, rows), vouchers::StatementRead::Read);
    ASSERT_EQ(rows.upperBound(), 3);
    ASSERT_EQ(rows.columns(), 19);
    EXPECT_EQ(RowOf(rows, 0), QStringList(19, QString()));
    // Column 9 is the voucher's total and column 15 its cash part (total less discount) on every line.
    EXPECT_EQ(RowOf(rows, 1), QStringList({"볼펜", "0.7mm", "2", "1500", "3000", "300", "2026-12-01", "김과장", "500",
                                           "22000", "0", "오전 배송", "1000", "C001", "", "21500", "오전 배송", "", ""}));
    // Column 16 repeats the voucher memo on every row, while column 14 carries the line's own
    // memo.
    EXPECT_EQ(RowOf(rows, 2), QStringList({"공책", "A4", "10", "1400", "14000", "1400", "2026-12-01", "김과장", "500",
                                           "22000", "0", "오전 배송", "1000", "C001", "급함", "21500", "오전 배송", "",
                                           ""}));
    // The third line mirrors the first, yet unsummed it stays a row of its own.
    EXPECT_EQ(rows(3, vouchers::StmtCol::ITEM_NAME), "볼펜");
}

// The figures of a row are the stored values typed, read once; a value that is not stored
// stays blank rather than turning into 0.
TEST_F(StatementDataTest, RowsCarryTheStoredFiguresTyped)
{
    storeSale();
    // Blanking the stored discount on every line shows that an absent value stays absent in the
    // typed row instead of becoming 0.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE PE SET PE_DC = NULL")));
    vouchers::StatementOptions o;
    o.sumLines = QStringLiteral("0");
    vouchers::PE_PRINT_ROWS rows;
    ASSERT_EQ(vouchers::PE_STATEMENT_ROWS(kId, o, rows), vouchers::StatementRead::Read);
    // row() gives the typed figures behind the texts that operator() returns for the same row.
    const printing::StatementRow& line = rows.row(2);
    const auto amount = [](const char* text) { return hv::Decimal::fromText(QString::fromLatin1(text)); };
    EXPECT_EQ(line.qty, amount("10"));
    EXPECT_EQ(line.unitPrice, amount("1400"));
    EXPECT_EQ(line.supply, amount("14000"));
    EXPECT_EQ(line.vat, amount("1400"));
    EXPECT_EQ(line.total, amount("22000"));
    EXPECT_EQ(line.cash, amount("22000"));  // paid in cash, nothing to take off
    EXPECT_FALSE(line.discount.has_value());
    EXPECT_EQ(rows(2, vouchers::StmtCol::DISCOUNT), "");
    // The drawn statement takes the same rows.
    vouchers::StatementPrintJob job;
    job.rows = rows;
    // The drawn input's lines are 0-based while rows are 1-based: lines[1] is row 2, the line of
    // quantity 10.
    EXPECT_EQ(vouchers::DrawnStatementInput(job).lines.size(), 3u);
    EXPECT_EQ(vouchers::DrawnStatementInput(job).lines[1].qty, amount("10"));
}

TEST_F(StatementDataTest, SettingsChooseLotUnitAndBarcodeColumns)
{
    storeSale();
    // The options fill positionally (layout code, sum setting, stock-unit flag, lot flag), as the
    // cases' labels show.
    struct Case {
        const char* label;
        vouchers::StatementOptions options;
        QString lineMemo, unit, barcode;
    } cases[] = {
        {"plain", {"", "0", 0, false}, "급함", "", ""},
        {"lot column in use", {"", "0", 0, true}, "L-02", "", ""},
        {"stock unit", {"", "0", 1, false}, "급함", "권", ""},
        {"barcode layout", {"1-B98", "0", 0, false}, "급함", "", "880000P002"},
        {"barcode layout, sum setting neither 0 nor 1", {"1-B98", "2", 0, false}, "급함", "", "880000P002"},
        {"lower case is another layout", {"1-b98", "0", 0, false}, "급함", "", ""},
    };
    for (const Case& c : cases) {
        vouchers::PE_PRINT_ROWS rows;
        ASSERT_EQ(vouchers::PE_STATEMENT_ROWS(kId, c.options, rows), vouchers::StatementRead::Read) << c.label;
        EXPECT_EQ(rows(2, vouchers::StmtCol::LINE_MEMO), c.lineMemo) << c.label;
        EXPECT_EQ(rows(2, vouchers::StmtCol::UNIT), c.unit) << c.label;
        EXPECT_EQ(rows(2, vouchers::StmtCol::BARCODE), c.barcode) << c.label;
    }
}

TEST_F(StatementDataTest, SummedRowsMergeEqualLinesAndAddUpToTheVoucher)
{
    storeSale();
    vouchers::StatementOptions o;
    o.sumLines = QStringLiteral("1");
    o.layoutCode = QStringLiteral("1-B98");
    o.stockUnit = 1;
    vouchers::PE_PRINT_ROWS rows;
    ASSERT_EQ(vouchers::PE_STATEMENT_ROWS(kId, o, rows), vouchers::StatementRead::Read);
    ASSERT_EQ(rows.upperBound(), 2);
    ASSERT_EQ(rows.columns(), 21);
    // Lines 1 and 3 merge (the product code plays no part); the cash part of the voucher,
    // 22,000 less 500, is spread so that the rows add up to it; columns 16 to 20 stay empty.
    EXPECT_EQ(RowOf(rows, 1), QStringList({"볼펜", "0.7mm", "4", "1500", "6000", "600", "2026-12-01", "김과장", "500",
                                           "6600", "0", "오전 배송", "1000", "C001", "", "6100", "", "", "", "", ""}));
    // The whole discount of 500 comes off the first row: 6,600 - 500 = 6,100, and 6,100 + 15,400 =
    // 21,500. Column 9 now holds each row's own total, not the voucher's.
    EXPECT_EQ(RowOf(rows, 2), QStringList({"공책", "A4", "10", "1400", "14000", "1400", "2026-12-01", "김과장", "500",
                                           "15400", "0", "오전 배송", "1000", "C001", "급함", "15400", "", "", "", "",
                                           ""}));
}

TEST_F(StatementDataTest, LinesThatDifferInTheirMemoStayApartWhenSummed)
{
    // With a memo on the third line it no longer equals the first, so summing keeps all three
    // rows.
    storeSale(QStringLiteral("반품불가"));
    vouchers::StatementOptions o;
    o.sumLines = QStringLiteral("1");
    vouchers::PE_PRINT_ROWS rows;
    ASSERT_EQ(vouchers::PE_STATEMENT_ROWS(kId, o, rows), vouchers::StatementRead::Read);
    EXPECT_EQ(rows.upperBound(), 3);
}

TEST_F(StatementDataTest, CreditVoucherCarriesNoCashPart)
{
    // The default StoredVoucher with two empty lines is the credit case, and in both sum modes
    // every row's cash column reads "0".
    StoredVoucher v;
    v.id = kId;
    v.lines = {{}, {}};
    QString error;
    ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    for (const char* sum : {"0", "1"}) {
        vouchers::StatementOptions o;
        o.sumLines = QString::fromLatin1(sum);
        vouchers::PE_PRINT_ROWS rows;
        ASSERT_EQ(vouchers::PE_STATEMENT_ROWS(kId, o, rows), vouchers::StatementRead::Read);
        for (int r = 1; r <= rows.upperBound(); ++r)
            EXPECT_EQ(rows(r, vouchers::StmtCol::CASH), "0") << sum;
    }
}

TEST_F(StatementDataTest, PartiesComeFromTheCustomerRows)
{
    vouchers::PARTY_ARR receiver;
    // Party arrays hold 13 elements with element 0 blank; the own company, code 1000, leaves the
    // values it lacks as empty strings in their places.
    ASSERT_EQ(vouchers::PE_PARTY_ROW(QStringLiteral("C001"), receiver), vouchers::StatementRead::Read);
    EXPECT_EQ(PartyOf(receiver),
              QStringList({"", "가나상사", "2223334445", "박사장", "부산시 해운대 2", "제조", "사무용품", "051-222-3333",
                           "월말 결제", "051-222-4444", "이영업 010-1234-5678", "최담당", "010-9999-8888"}));
    vouchers::PARTY_ARR supplier;
    ASSERT_EQ(vouchers::PE_PARTY_ROW(QStringLiteral("1000"), supplier), vouchers::StatementRead::Read);
    EXPECT_EQ(PartyOf(supplier), QStringList({"", "우리회사", "1234567890", "김대표", "서울시 중구 1", "도소매", "문구",
                                              "02-111-2222", "", "02-111-3333", "", "", ""}));
    vouchers::PARTY_ARR missing;
    // The name set beforehand is cleared on NotFound, so a failed read never leaves an earlier
    // party behind.
    missing[vouchers::Party::NAME] = QStringLiteral("old");
    EXPECT_EQ(vouchers::PE_PARTY_ROW(QStringLiteral("NONE"), missing), vouchers::StatementRead::NotFound);
    EXPECT_EQ(PartyOf(missing), QStringList(13, QString()));
}

TEST_F(StatementDataTest, LayoutCodesChooseTheirPrinter)
{
    // Two codes borrow another layout's printer and name a variant: 1-004 prints on the 1-001
    // printer and 1-992 on the 1-997 printer, both as variant "1-004". Lower case, empty and
    // unknown codes fall to the default printer with no variant.
    const struct {
        const char* code;
        const char* printer;
        const char* variant;
    } cases[] = {
        {"1-001", "Print_PE_1001", ""},      {"1-002", "Print_PE_1002", ""},
        {"1-003", "Print_PE_1003", ""},      {"1-004", "Print_PE_1001", "1-004"},
        {"1-998", "Print_PE_1998", ""},      {"1-B98", "Print_PE_1B98", ""},
        {"1-999", "Print_PE_1999", ""},      {"1-997", "Print_PE_1997", ""},
        {"1-996", "Print_PE_1996", ""},      {"1-995", "Print_PE_1995", ""},
        {"1-994", "Print_PE_1994", ""},      {"1-993", "Print_PE_1993", ""},
        {"1-992", "Print_PE_1997", "1-004"}, {"1-005", "Print_PE_1005", ""},
        {"1-b98", "Print_PE_Default", ""},   {"", "Print_PE_Default", ""},
        {"9-999", "Print_PE_Default", ""},
    };
    for (const auto& c : cases) {
        const vouchers::StatementPrinterChoice choice = vouchers::STATEMENT_PRINTER_FOR(QString::fromLatin1(c.code));
        EXPECT_EQ(choice.printer, QString::fromLatin1(c.printer)) << c.code;
        EXPECT_EQ(choice.variant, QString::fromLatin1(c.variant)) << c.code;
    }
}

TEST_F(StatementDataTest, VoucherNumberTextGroupsTheId)
{
    // The key is split after its first eight, then two, then four characters; the rest is kept
    // whole whatever its length, and the result is wrapped in "[ " and " ]".
    EXPECT_EQ(vouchers::STATEMENT_VOUCHER_NUMBER(kId), "[ 20261201-13-0001-ADM ]");
    EXPECT_EQ(vouchers::STATEMENT_VOUCHER_NUMBER(QStringLiteral("20261201130012USR1")), "[ 20261201-13-0012-USR1 ]");
    EXPECT_EQ(vouchers::STATEMENT_VOUCHER_NUMBER(QStringLiteral("20261201130012A")), "[ 20261201-13-0012-A ]");
}

TEST_F(StatementDataTest, PrintHandsTheWholeJobToTheLayoutsPrinter)
{
    storeSale();
    // A purchase from the same customer counts only when the balance takes both sides.
    StoredVoucher purchase;
    purchase.id = QStringLiteral("20261201230001ADM");
    purchase.gu = QStringLiteral("23");
    purchase.lines = {{"P004", "종이", "", "1", "2000", "2000", "200"}};
    QString error;
    ASSERT_TRUE(StoreVoucher(purchase, &error)) << error.toStdString();

    // 1-992 resolves to Print_PE_1997 with variant 1-004, as the layout table lists.
    session->gStmtFormNo = QStringLiteral("1-992");
    std::vector<vouchers::StatementPrintJob> printed;
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_1997"), [&](const vouchers::StatementPrintJob& j) {
        printed.push_back(j);
        return true;
    });

    // The cash sale of 22,000 less the 500 discount was paid in cash: the receivable is 0.
    vouchers::StatementPrintOutcome out =
        vouchers::PE_PRINT_STATEMENT(QStringLiteral("20261201-13-0001-ADM"), QDate(2026, 12, 1), QStringLiteral("13"));
    ASSERT_EQ(out.result, vouchers::StatementPrintOutcome::Result::Printed);
    ASSERT_EQ(printed.size(), 1u);
    const vouchers::StatementPrintJob& j = printed.front();
    EXPECT_EQ(j.printer, "Print_PE_1997");
    EXPECT_EQ(j.variant, "1-004");
    EXPECT_EQ(j.supplier[vouchers::Party::NAME], "우리회사");
    EXPECT_EQ(j.receiver[vouchers::Party::NAME], "가나상사");
    EXPECT_EQ(j.rows.upperBound(), 3);
    EXPECT_EQ(j.numberText, "[ 20261201-13-0001-ADM ]");
    EXPECT_EQ(j.maskText, "");
    EXPECT_EQ(j.balanceText, "0");

    session->gBalanceAllKinds = 1;
    out = vouchers::PE_PRINT_STATEMENT(kId, QDate(2026, 12, 1), QStringLiteral("13"));
    // With both sides counted, the sale's receivable of 0 less the 2,200 purchase gives -2,200.
    EXPECT_EQ(out.job.balanceText, "-2,200");

    session->gHideBalance = 1;
    out = vouchers::PE_PRINT_STATEMENT(kId, QDate(2026, 12, 1), QStringLiteral("13"));
    EXPECT_EQ(out.job.balanceText, "");
    // A hidden balance only blanks the text; the job is still printed, three times in all.
    EXPECT_EQ(printed.size(), 3u);
}

TEST_F(StatementDataTest, LayoutWithoutItsPrinterIsReportedNotPrinted)
{
    storeSale();
    session->gStmtFormNo = QStringLiteral("1-998");
    int runs = 0;
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_1998"), [&](const vouchers::StatementPrintJob&) {
        ++runs;
        return true;
    });
    const vouchers::StatementPrintOutcome out = vouchers::PE_PRINT_STATEMENT(kId, QDate(2026, 12, 1), QStringLiteral("13"));
    // TearDown does not unplug Print_PE_1998, so the test does it right after the call.
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_1998"), {});
    EXPECT_EQ(out.result, vouchers::StatementPrintOutcome::Result::Printed);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(out.job.printer, "Print_PE_1998");
    EXPECT_EQ(out.job.rows.upperBound(), 3);
    EXPECT_TRUE(out.notice.text.isEmpty());

    session->gStmtFormNo.clear();
    // With the code cleared the default printer is chosen, and nothing is registered under it, so
    // the notice comes back.
    EXPECT_EQ(vouchers::PE_PRINT_STATEMENT(kId, QDate(2026, 12, 1), QStringLiteral("13")).notice.text,
              "거래명세서 기본양식 의 인쇄기능이 아직 준비되지 않았습니다.");
}

TEST_F(StatementDataTest, NothingIsPrintedOfAnEditingOrMissingVoucher)
{
    bool ran = false;
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_Default"), [&](const vouchers::StatementPrintJob&) {
        ran = true;
        return true;
    });
    // Nothing is stored yet, so this is the missing voucher: NothingToPrint and no notice.
    vouchers::StatementPrintOutcome out = vouchers::PE_PRINT_STATEMENT(kId, QDate(2026, 12, 1), QStringLiteral("13"));
    EXPECT_EQ(out.result, vouchers::StatementPrintOutcome::Result::NothingToPrint);
    EXPECT_TRUE(out.notice.text.isEmpty());

    // ck "0" stores the voucher in the editing state, which is refused with a state notice before
    // any printer is called.
    storeSale(QString(), QStringLiteral("0"));
    out = vouchers::PE_PRINT_STATEMENT(kId, QDate(2026, 12, 1), QStringLiteral("13"));
    EXPECT_EQ(out.result, vouchers::StatementPrintOutcome::Result::Refused);
    EXPECT_EQ(out.notice.text, "확정상태에서만 거래명세서 인쇄가능합니다");
    EXPECT_EQ(out.notice.title, "상태오류");
    EXPECT_FALSE(ran);
}

TEST_F(StatementDataTest, FailedReadIsReportedAndPrintsNothing)
{
    storeSale();
    bool ran = false;
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_Default"), [&](const vouchers::StatementPrintJob&) {
        ran = true;
        return true;
    });
    // Renaming a table the read depends on makes it fail; only the fixed first sentence of the
    // notice is checked, so any text after it is left free.
    ASSERT_TRUE(company.exec(QStringLiteral("ALTER TABLE CTMEMO RENAME TO CTMEMO_GONE")));
    const vouchers::StatementPrintOutcome out = vouchers::PE_PRINT_STATEMENT(kId, QDate(2026, 12, 1), QStringLiteral("13"));
    EXPECT_EQ(out.result, vouchers::StatementPrintOutcome::Result::Failed);
    EXPECT_TRUE(out.notice.text.startsWith(QStringLiteral("거래명세서 자료를 읽지 못했습니다."))) << out.notice.text.toStdString();
    EXPECT_FALSE(ran);
}

}  // namespace
