// The payment due dates over one small book of credit sales with decimal amounts: the rows of
// each arrangement in their order, the subtotals and the total as exact sums, the vouchers left
// out, the customer filter read up to the first blank, a failed read, and both prints.
#include "receivables/PaymentDueDates.h"
#include "receivables/CustomerBox.h"

#include "support/CompanyTest.h"
#include "support/TestSession.h"

using namespace receivables;

namespace {

// Ten sales and purchase vouchers for two customers with rows and one code without. Every due list
// and print is read from them.
class PaymentDueDatesTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        // Only five vouchers are listed: credit sales of kind 13, including the return and the one
        // in state 2, that are due within the period.
        run({"INSERT INTO CT (CT_CODE, CT_NAME, CT_PHONE) VALUES ('C001', '가나상사', '02-111'), "
             "('C002', '다라상회', '02-222')",
             "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_CTNAME, PE_CTMAN, PE_MEMO, "
             "PE_PAYGU, PE_ACCK, PE_MISU) VALUES "
             // Two vouchers of one customer due the same day: the voucher id orders them.
             "('20260401130002ADM', '13', 'J', '1', '2026-04-01', 'C001', '가나상사', '김', '둘째', '1', '2026-05-01', 1000.5),"
             "('20260401130001ADM', '13', 'J', '2', '2026-04-01', 'C001', '가나상사', '김', '첫째', '1', '2026-05-01', 0.5),"
             "('20260402130001ADM', '13', 'J', '1', '2026-04-02', 'C002', '다라상회', '박', '', '1', '2026-05-01', 2000.25),"
             "('20260403130001ADM', '13', 'R', '1', '2026-04-03', 'C001', '가나상사', '', '', '1', '2026-05-03', 0.25),"
             // A second customer of the same name, without a customer row.
             "('20260403130002ADM', '13', 'J', '1', '2026-04-03', 'C003', '가나상사', '', '', '1', '2026-05-03', 300),"
             // Never listed: a cash sale, an unconfirmed voucher, a purchase, no due date, due after the period.
             "('20260404130001ADM', '13', 'J', '1', '2026-04-04', 'C001', '가나상사', '', '', '2', '2026-05-02', 7),"
             "('20260404130002ADM', '13', 'J', '0', '2026-04-04', 'C001', '가나상사', '', '', '1', '2026-05-02', 7),"
             "('20260404230001ADM', '23', 'J', '1', '2026-04-04', 'C001', '가나상사', '', '', '1', '2026-05-02', 7),"
             "('20260404130003ADM', '13', 'J', '1', '2026-04-04', 'C001', '가나상사', '', '', '1', NULL, 7),"
             "('20260404130004ADM', '13', 'J', '1', '2026-04-04', 'C001', '가나상사', '', '', '1', '2026-05-04', 7)"});
    }

    // The filter is from, to and customer code. An empty code takes every customer.
    static DueFilter may(const QString& code = QString())
    {
        return {QStringLiteral("2026-05-01"), QStringLiteral("2026-05-03"), code};
    }

    // A subtotal is shown only on the last row of its group. Only the voucher id's last seven
    // characters are kept, which is enough to tell the two same-day vouchers apart.
    static QStringList text(const DueList& list)
    {
        QStringList out;
        for (const DueRow& r : list.rows)
            out << QStringList{r.due,     r.customerCode, r.customerName, r.phone, r.amount.toText(),
                               r.lastOfGroup ? r.groupSum.toText() : QString(), r.voucherId.right(7), r.memo}
                       .join(QLatin1Char('|'));
        return out;
    }
};

TEST_F(PaymentDueDatesTest, ByDueDateGroupsEachDayWithExactSubtotals)
{
    // Within a day, rows run by customer code and then voucher id. The subtotals are 0.5 + 1000.5
    // + 2000.25 = 3001.25 and 0.25 + 300 = 300.25.
    const DueList list = ReadDueList(may(), DueBy::Date);
    ASSERT_TRUE(list.ok) << list.error.toStdString();
    EXPECT_EQ(text(list), (QStringList{
                              "2026-05-01|C001|가나상사|02-111|0.5||0001ADM|첫째",
                              "2026-05-01|C001|가나상사|02-111|1000.5||0002ADM|둘째",
                              "2026-05-01|C002|다라상회|02-222|2000.25|3001.25|0001ADM|",
                              "2026-05-03|C001|가나상사|02-111|0.25||0001ADM|",
                              "2026-05-03|C003|가나상사||300|300.25|0002ADM|",
                          }));
    EXPECT_EQ(list.total.toText(), "3301.5");
}

TEST_F(PaymentDueDatesTest, ByCustomerGroupsEachCodeApartFromItsName)
{
    // C003 shares the name of C001 but has its own group of 300, with an empty phone because it
    // has no customer row. C001 sums 0.5 + 1000.5 + 0.25 = 1001.25.
    const DueList list = ReadDueList(may(), DueBy::Customer);
    ASSERT_TRUE(list.ok);
    EXPECT_EQ(text(list), (QStringList{
                              "2026-05-01|C001|가나상사|02-111|0.5||0001ADM|첫째",
                              "2026-05-01|C001|가나상사|02-111|1000.5||0002ADM|둘째",
                              "2026-05-03|C001|가나상사|02-111|0.25|1001.25|0001ADM|",
                              "2026-05-03|C003|가나상사||300|300|0002ADM|",
                              "2026-05-01|C002|다라상회|02-222|2000.25|2000.25|0001ADM|",
                          }));
    EXPECT_EQ(list.total.toText(), "3301.5");
}

TEST_F(PaymentDueDatesTest, CustomerFilterTakesTheCodeUpToTheFirstBlank)
{
    // Each case gives the box text, the code and name expected from it, and how many rows its code
    // lists.
    const struct {
        const char* box;
        const char* code;
        const char* name;
        int rows;
    } cases[] = {{"C001 가나상사", "C001", "가나상사", 3},
                 {"C002   다라 상회 ", "C002", "다라 상회", 1},
                 {"C00 가나", "C00", "가나", 0},
                 {"", "", "", 5}};
    // Trailing blanks leave the name, inner blanks stay ("다라 상회"), "C00" matches no customer, and
    // an empty box lists all five rows.
    for (const auto& c : cases) {
        const QString box = QString::fromUtf8(c.box);
        EXPECT_EQ(CodeOfBox(box), QString::fromUtf8(c.code)) << c.box;
        EXPECT_EQ(NameOfBox(box), QString::fromUtf8(c.name)) << c.box;
        EXPECT_EQ(ReadDueList(may(CodeOfBox(box)), DueBy::Date).rows.size(), size_t(c.rows)) << c.box;
    }
    // A code holding a quote is a bound value like any other.
    const DueList quoted = ReadDueList(may(QStringLiteral("C' OR '1'='1")), DueBy::Date);
    EXPECT_TRUE(quoted.ok);
    EXPECT_TRUE(quoted.rows.empty());
}

TEST_F(PaymentDueDatesTest, AFailedReadGivesItsErrorAndNoRows)
{
    // Renaming CT breaks the read that joins the customer rows.
    run({"ALTER TABLE CT RENAME TO CT_GONE"});
    const DueList list = ReadDueList(may(), DueBy::Date);
    EXPECT_FALSE(list.ok);
    EXPECT_FALSE(list.error.isEmpty());
    EXPECT_TRUE(list.rows.empty());
    EXPECT_TRUE(list.total.isZero());
    const preview::ReportPrint p = DuePrint(may(), DueBy::Date, QStringLiteral("결제예정일 현황"), QString());
    EXPECT_FALSE(p.ready());
    EXPECT_EQ(p.notice().icon, hv::MsgIcon::Critical);
}

TEST_F(PaymentDueDatesTest, PrintsGroupTheSameRowsUnderTheirSubtotals)
{
    session->gComName = QStringLiteral("우리회사");
    // Lists each parent record's fields, then its children's fields indented by two blanks, so the
    // grouping shows in the text.
    auto dump = [](const preview::ReportPrint& p, const QStringList& parentFields, const QStringList& childFields) {
        QStringList out;
        for (const preview::ReportRecord& r : p.report.records()) {
            QStringList line;
            for (const QString& f : parentFields)
                line << r.value(f).toString();
            out << line.join(QLatin1Char('|'));
            for (const preview::ReportRecord& c : r.children) {
                QStringList child;
                for (const QString& f : childFields)
                    child << c.value(f).toString();
                out << QStringLiteral("  ") + child.join(QLatin1Char('|'));
            }
        }
        return out;
    };
    const preview::ReportPrint byDate = DuePrint(may(), DueBy::Date, QStringLiteral("결제예정일 현황"), QString());
    ASSERT_TRUE(byDate.ready()) << byDate.error.toStdString();
    EXPECT_EQ(byDate.report.name(), "DR_REP_PE_21_02");
    EXPECT_EQ(byDate.report.title, "결제예정일 현황(일자별)");
    // Date parents carry the due date and the day's subtotal in COL1, with one child per voucher.
    EXPECT_EQ(dump(byDate, {"PE_ACCK", "COL1"}, {"PE_CTNAME", "PE_CTMAN", "CT_PHONE", "COL5", "PE_MEMO"}),
              (QStringList{"2026-05-01|3001.25", "  가나상사|김|02-111|0.5|첫째", "  가나상사|김|02-111|1000.5|둘째",
                           "  다라상회|박|02-222|2000.25|", "2026-05-03|300.25", "  가나상사||02-111|0.25|",
                           "  가나상사|||300|"}));
    EXPECT_EQ(byDate.report.captionOf("Section2", "lblDate"), "(기간:2026-05-01 ~ 2026-05-03)");
    EXPECT_EQ(byDate.report.captionOf("Section2", "lblCT"), "거래처 : 전체보기");
    EXPECT_EQ(byDate.report.captionOf("Section2", "lblPGID"), "PGID:REP_PE_21");
    EXPECT_EQ(byDate.report.captionOf("Section3", "lblRctname"), "우리회사");

    // The box text only shapes the lblCT caption. The filter has no code, so C003 and C002 still
    // print.
    const preview::ReportPrint byCustomer =
        DuePrint(may(), DueBy::Customer, QStringLiteral("결제예정일 현황"), QStringLiteral("C001 가나상사"));
    ASSERT_TRUE(byCustomer.ready());
    EXPECT_EQ(byCustomer.report.name(), "DR_REP_PE_21_01");
    EXPECT_EQ(byCustomer.report.title, "결제예정일 현황(거래처별)");
    // Customer parents carry the code, the name in COL0, the subtotal in COL1 and the phone in
    // COL4. Children carry the due date, the contact, the amount and the memo.
    EXPECT_EQ(dump(byCustomer, {"PE_CTCODE", "COL0", "COL1", "COL4"}, {"COL2", "COL3", "COL5", "COL7"}),
              (QStringList{"C001|가나상사|1001.25|02-111", "  2026-05-01|김|0.5|첫째", "  2026-05-01|김|1000.5|둘째",
                           "  2026-05-03||0.25|", "C003|가나상사|300|", "  2026-05-03||300|",
                           "C002|다라상회|2000.25|02-222", "  2026-05-01|박|2000.25|"}));
    EXPECT_EQ(byCustomer.report.captionOf("Section2", "lblCT"), "거래처 : C001 가나상사");

    DueFilter june = may();
    // Nothing falls due on 2026-06-01, so the print is empty and gives the nothing-to-print
    // notice.
    june.from = june.to = QStringLiteral("2026-06-01");
    const preview::ReportPrint none = DuePrint(june, DueBy::Date, QStringLiteral("결제예정일 현황"), QString());
    EXPECT_TRUE(none.empty);
    EXPECT_EQ(none.notice().text, preview::kNothingToPrint);
}

}  // namespace
