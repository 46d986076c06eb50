// The prints of the four order documents, compared with reference output, and the print of
// what is missing: no stored line, no party or staff row, more footer rows than are printed.
#include "OrderTestCompany.h"

#include "orders/OrderPrint.h"
#include "platform/RecordingPrinter.h"
#include "support/ReferenceFile.h"

namespace {

class OrderPrintTest : public OrderTest {
protected:
    // The base company is set up first. Then footer rows P101, P103 and P201 get texts, so the
    // prints carry footer lines.
    void SetUp() override
    {
        OrderTest::SetUp();
        ASSERT_TRUE(company.exec(QStringLiteral("UPDATE BAS SET BS_M1 = '납기는 협의 후 확정합니다.' WHERE BAS_CODE = 'P101'")));
        ASSERT_TRUE(company.exec(QStringLiteral("UPDATE BAS SET BS_M1 = '부가세 별도' WHERE BAS_CODE = 'P103'")));
        ASSERT_TRUE(company.exec(QStringLiteral("UPDATE BAS SET BS_M1 = '운송비 포함' WHERE BAS_CODE = 'P201'")));
    }

    // Every box gets a fixed value. Dates go through PrintDateText, as the window's texts would,
    // and the total keeps a trailing blank.
    static orders::OrderPrintInput printInput(const QString& kind, const QString& id)
    {
        orders::OrderPrintInput in;
        in.kind = kind;
        in.id = id;
        in.staffBox = QStringLiteral("S0000001 이영업");
        in.payTerms = QStringLiteral("월말 현금");
        in.place = QStringLiteral("부산 본사");
        in.form = QStringLiteral("택배");
        in.reference = QStringLiteral("구매팀");
        in.documentDate = orders::PrintDateText(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
        in.validDate = orders::PrintDateText(QDateTime(QDate(2026, 3, 31), QTime(0, 0)));
        in.deliveryDate = orders::PrintDateText(QDateTime(QDate(2026, 3, 20), QTime(0, 0)));
        in.totalText = QStringLiteral("1,250,000 ");
        return in;
    }

    // printedAt is fixed, so the recorded text stays the same from run to run and can match the
    // reference file.
    static QString recorded(preview::BandedReport& report)
    {
        report.printedAt = QDateTime(QDate(2026, 3, 2), QTime(11, 0, 5));
        hv::RecordingPrinter p;
        EXPECT_TRUE(report.print(p));
        return p.text();
    }
};

TEST_F(OrderPrintTest, EachKindPrintsItsLayout)
{
    // Each kind is saved with a thousands-separated quantity, a fractional quantity and a line
    // memo, then compared with order_<kind>.txt.
    for (const char* kind : {"11", "12", "21", "22"}) {
        const QString k = QString::fromLatin1(kind);
        const QString id = saveNew(k, {{QStringLiteral("-P001"), QStringLiteral("품목P001"), QStringLiteral("1,000"),
                                        QStringLiteral("1,000"), QStringLiteral("첫 줄")},
                                       {QStringLiteral("*P002"), QStringLiteral("품목P002"), QStringLiteral("2.5"),
                                        QStringLiteral("100,000")}});
        ASSERT_FALSE(id.isEmpty());
        preview::ReportPrint p = orders::BuildOrderPrint(printInput(k, id));
        ASSERT_FALSE(p.empty) << kind;
        expectMatchesReference(QStringLiteral("order_") + k + QStringLiteral(".txt"), recorded(p.report));
    }
}

TEST_F(OrderPrintTest, TitleWordsDatesAndFooterFollowTheirRules)
{
    const QString id = saveNew(QStringLiteral("11"), {{QStringLiteral("-P001"), QStringLiteral("품목P001"),
                                                       QStringLiteral("1"), QStringLiteral("1000")}});
    orders::OrderPrintInput in = printInput(QStringLiteral("11"), id);
    // hideDates prints an empty date mask in both date captions.
    in.hideDates = true;
    // A negative fractional total is written in words for −1234 only. The typed text is kept
    // inside the ₩ brackets.
    in.totalText = QStringLiteral("-1,234.5");
    // Seven rows in the group: the first's BS_M2 and BS_M4 become the title and contents line;
    // rows past the fourth are not printed.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE BAS SET BS_M2 = '견 적 서(안)', BS_M4 = '검토 바랍니다.' WHERE BAS_CODE = 'P101'")));
    // P105 to P107 bring the group to seven rows. The checks below show the fourth memo printing
    // empty.
    for (const char* code : {"P105", "P106", "P107"})
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO BAS (BAS_CODE, BS_M1) VALUES (?, '넘치는 줄')"),
                                 {QString::fromLatin1(code)}));
    preview::ReportPrint p = orders::BuildOrderPrint(in);
    ASSERT_FALSE(p.empty);
    const preview::BandedReport& r = p.report;
    EXPECT_EQ(r.title, QStringLiteral("견 적 서(안)"));
    // The tag keeps the spaced kind word even when BS_M2 replaces the title.
    EXPECT_EQ(r.tag, QStringLiteral("견   적   서"));
    EXPECT_EQ(r.captionOf("Section2", "lblContents"), QStringLiteral("검토 바랍니다."));
    EXPECT_EQ(r.captionOf("Section2", "lblDate0"), QStringLiteral("    -  -  "));
    EXPECT_EQ(r.captionOf("Section2", "lblDate1"), QStringLiteral("    -  -  "));
    EXPECT_EQ(r.captionOf("Section2", "lblTot"), QStringLiteral("-일천이백삼십사원정(\u20a9-1,234.5)"));
    EXPECT_EQ(r.captionOf("Section2", "lblDocNo"), QStringLiteral("No:") + id);
    EXPECT_EQ(r.captionOf("Section3", "lblMemo1"), QStringLiteral("납기는 협의 후 확정합니다."));
    EXPECT_EQ(r.captionOf("Section3", "lblMemo4"), QString());

    // A zero total prints no words before 원정. The trailing blank is dropped inside the brackets.
    in.totalText = QStringLiteral("0 ");
    p = orders::BuildOrderPrint(in);
    EXPECT_EQ(p.report.captionOf("Section2", "lblTot"), QStringLiteral("원정(\u20a90)"));
}

TEST_F(OrderPrintTest, MissingPartiesAndStaffPrintBlank)
{
    const QString id = saveNew(QStringLiteral("12"), {{QStringLiteral("-P001"), QStringLiteral("품목P001"),
                                                       QStringLiteral("1"), QStringLiteral("1000")}});
    // The customer code points at no row and the receiving code is empty, so both parties'
    // captions must print blank.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE mPE SET PE_CTCODE = 'C999', PE_RCTCODE = '' WHERE PE_ID = ?"), {id}));
    orders::OrderPrintInput in = printInput(QStringLiteral("12"), id);
    in.staffBox = QStringLiteral(" ");
    preview::ReportPrint p = orders::BuildOrderPrint(in);
    ASSERT_FALSE(p.empty);
    for (const char* label : {"lblRctName", "lblCTName", "lblCTCEO", "lblCTAddr1", "lblRctFMan", "lblRctFManPhone1"})
        EXPECT_EQ(p.report.captionOf("Section2", QString::fromLatin1(label)), QString()) << label;
    // The phone caption keeps its fixed separator text with both values empty.
    EXPECT_EQ(p.report.captionOf("Section2", "lblCTPhone"), QStringLiteral(" / F)"));
    hv::RecordingPrinter printer;
    // A report with blank parties and staff still prints.
    EXPECT_TRUE(p.report.print(printer));
}

TEST_F(OrderPrintTest, OnlyAStoredDocumentOfTheKindPrints)
{
    const QString id = saveNew(QStringLiteral("21"), {{QStringLiteral("-P001"), QStringLiteral("품목P001"),
                                                       QStringLiteral("1"), QStringLiteral("1000")}});
    // An empty id, a document of another kind and the unknown kind "13" each give an empty print.
    // Only kind "21" with its own id prints.
    EXPECT_TRUE(orders::BuildOrderPrint(printInput(QStringLiteral("21"), QString())).empty);
    EXPECT_TRUE(orders::BuildOrderPrint(printInput(QStringLiteral("22"), id)).empty);
    EXPECT_TRUE(orders::BuildOrderPrint(printInput(QStringLiteral("13"), id)).empty);
    EXPECT_FALSE(orders::BuildOrderPrint(printInput(QStringLiteral("21"), id)).empty);

    // The stored document's own texts: its dates, terms, staff and total.
    orders::OrderPrintInput stored;
    // StoredPrintInput rebuilds the print texts from the saved document alone.
    ASSERT_TRUE(orders::StoredPrintInput(QStringLiteral("21"), id, &stored));
    EXPECT_EQ(stored.documentDate, QStringLiteral("2026-03-02"));
    EXPECT_EQ(stored.validDate, QStringLiteral("2026-03-31"));
    EXPECT_EQ(stored.deliveryDate, QStringLiteral("2026-03-20"));
    EXPECT_EQ(stored.staffBox.left(8), QStringLiteral("S0000001"));
    EXPECT_EQ(stored.payTerms, QStringLiteral("월말 현금"));
    EXPECT_EQ(stored.reference, QStringLiteral("구매팀"));
    // The stored total is 1 × 1000 plus 10% VAT, shown as "1,100".
    EXPECT_EQ(stored.totalText, QStringLiteral("1,100"));
    // Asking for the id under kind "22" fails, as BuildOrderPrint does above.
    EXPECT_FALSE(orders::StoredPrintInput(QStringLiteral("22"), id, &stored));
}

}  // namespace
