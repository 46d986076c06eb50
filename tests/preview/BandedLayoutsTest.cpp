// Every layout filled with a few made-up rows and printed to the recording printer, against
// its reference file.
#include "support/ReferenceFile.h"
#include "support/QStringPrint.h"
#include "preview/BandedLayouts.h"
#include "platform/CodePage.h"
#include "platform/RecordingPrinter.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

#include <gtest/gtest.h>

using namespace hv;
using namespace preview;

namespace {

// The fields each level of a layout prints, numbers apart from texts.
struct LevelFields {
    // Fields printed as plain text, each filled with its own name and a record number.
    QStringList texts;
    // Sum controls and fields with a format, each filled with a number.
    QStringList numbers;
};

// Walks the Field and Sum controls of every band, sorting each name by its level into one of three
// lists. A name counts once per level, whatever its case, and keeps the spelling met first. An
// unformatted Field goes to texts; a Sum, or a Field with a format, to numbers.
std::vector<LevelFields> fieldsOf(const ReportLayout& l)
{
    std::vector<LevelFields> levels(3);
    QSet<QString> seen;
    for (const ReportBand& b : l.bands) {
        for (const ReportControl& c : b.controls) {
            if (c.kind != ControlKind::Field && c.kind != ControlKind::Sum)
                continue;
            // Level and upper-cased name, e.g. level 1 and "sAmt" give "1SAMT", so one field in a
            // header and again in a footer, or spelled in another case, is listed once.
            const QString key = QString::number(c.level) + c.field.toUpper();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            LevelFields& f = levels[static_cast<size_t>(c.level)];
            (c.format.isEmpty() && c.kind == ControlKind::Field ? f.texts : f.numbers) << c.field;
        }
    }
    return levels;
}

// Fills record n with a value for every field of its level: text "sName" with n = 3 gives
// "sName3", and the k-th number, counting from 1, gives n * 1000 + k * 37, so the second number of
// record 3 is 3074. Each value in the printout thus points back to one record and field.
ReportRecord made(const LevelFields& f, int n)
{
    ReportRecord r;
    for (const QString& t : f.texts)
        r.set(t, QStringLiteral("%1%2").arg(t).arg(n));
    int k = 1;
    for (const QString& num : f.numbers)
        r.set(num, n * 1000 + k++ * 37);
    return r;
}

// Two parents of two children each (and their children), or four flat rows.
std::vector<ReportRecord> sampleRows(const ReportLayout& l)
{
    const std::vector<LevelFields> f = fieldsOf(l);
    const int groups = l.groupLevels();
    std::vector<ReportRecord> top;
    // n runs on across levels in build order, so with two group levels the numbers go depth-first:
    // parent 1, child 2, grandchildren 3 and 4, child 5, and so on.
    int n = 1;
    // A grouped layout gets two top records; a flat one four, with no children.
    for (int i = 0; i < (groups ? 2 : 4); ++i) {
        ReportRecord p = made(f[0], n++);
        // Children are built only when the layout has a group level, and grandchildren only when
        // it has two, each from its own level's fields.
        for (int j = 0; groups > 0 && j < 2; ++j) {
            ReportRecord c = made(f[1], n++);
            for (int k = 0; groups > 1 && k < 2; ++k)
                c.children.push_back(made(f[2], n++));
            p.children.push_back(std::move(c));
        }
        top.push_back(std::move(p));
    }
    return top;
}

class BandedLayoutsTest : public ::testing::TestWithParam<QString> {};

}  // namespace

TEST_P(BandedLayoutsTest, PrintsAsItsReference)
{
    auto layout = FindReportLayout(GetParam());
    ASSERT_TRUE(layout);
    BandedReport report(*layout);
    report.setRecords(sampleRows(*layout));
    report.title = QStringLiteral("제목");
    // A fixed title and print time keep the printout the same on every run, so it can match the
    // stored reference.
    report.printedAt = QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5));
    // Labels that windows fill show their names, so that the reference shows where they stand.
    for (const ReportBand& b : layout->bands) {
        for (const ReportControl& c : b.controls) {
            // A label with a name and no caption is given its own name as caption.
            if (c.kind == ControlKind::Label && !c.name.isEmpty() && c.caption.isEmpty())
                report.setCaption(b.name, c.name, c.name);
        }
    }
    // setCaption reports false for a label its band lacks; here the result goes unchecked, so
    // layouts without these labels are still printed and compared.
    report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblDate"), QStringLiteral("( 기간 : 2026-03-01 ~ 2026-03-31 )"));
    report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGID : ") + layout->name);
    report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), QStringLiteral("(주)할베인상사"));
    RecordingPrinter p;
    ASSERT_TRUE(report.print(p));
    // The reference file is named after the layout, one per catalogue entry.
    expectMatchesReference(layout->name + QStringLiteral(".txt"), p.text());
}

// One test per name in the catalogue; the name generator turns each layout name into the test's
// suffix, so a failure names its layout.
INSTANTIATE_TEST_SUITE_P(Layouts, BandedLayoutsTest, ::testing::ValuesIn(ReportLayoutNames().toVector()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

TEST(BandedLayoutsCatalogueTest, FindsByNameInAnyCase)
{
    // A lower-case name finds its layout; an unknown name gives nothing.
    EXPECT_TRUE(FindReportLayout(QStringLiteral("dr_ct0")));
    EXPECT_FALSE(FindReportLayout(QStringLiteral("DR_NONE")));
    auto l = FindReportLayout(QStringLiteral("DR_REP_PE_31"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->width, 15600);
    EXPECT_EQ(l->groupLevels(), 2);
    EXPECT_TRUE(l->landscape);
    EXPECT_FALSE(FindReportLayout(QStringLiteral("DR_REP_PE_03_01"))->landscape);
    // Every control a window re-captions is on the band it names.
    BandedReport r(*FindReportLayout(QStringLiteral("DR_REP_PE_01")));
    // setCaption reports whether the band holds the named control; both labels sit on Section2.
    EXPECT_TRUE(r.setCaption(QStringLiteral("Section2"), QStringLiteral("Label5"), QStringLiteral("입고금액")));
    EXPECT_TRUE(r.setCaption(QStringLiteral("Section2"), QStringLiteral("Label14"), QStringLiteral("입고금액")));
    // The bill takes the fonts of its issuer block from the print-font settings.
    BandedReport bill(*FindReportLayout(QStringLiteral("DR_REP_PE_22")));
    EXPECT_TRUE(bill.setFont(QStringLiteral("Section4"), QStringLiteral("lblRctName"), QStringLiteral("바탕"), 12));
    // A size of 0 is accepted along with the font name.
    EXPECT_TRUE(bill.setFont(QStringLiteral("Section4"), QStringLiteral("lblTitle"), QStringLiteral("궁서"), 0));
    BandedReport card(*FindReportLayout(QStringLiteral("DR_CT2")));
    for (const char* name : {"lblCTNO", "lblCEO", "lblST", "lblKD", "lblZIP", "lblAddr1", "lblAddr2", "lblPhone1",
                             "lblPhone2", "lblFax", "lblCTTMAN", "lblCTTPHONE", "lblCTTMAIL", "lblCTWEB"})
        EXPECT_TRUE(card.setCaption(QStringLiteral("Section2"), QString::fromUtf8(name), QStringLiteral("x"))) << name;
}

TEST(BandedLayoutsCatalogueTest, MonthDiscountPrintsWithoutSeparatorsAndItsTotalWith)
{
    BandedReport r(*FindReportLayout(QStringLiteral("DR_REP_PE_02")));
    ReportRecord row;
    row.set(QStringLiteral("sCOL8"), 12345);
    r.setRecords({row});
    RecordingPrinter p;
    ASSERT_TRUE(r.print(p));
    // The same 12345 prints once without separators and once with them, each exactly once.
    EXPECT_TRUE(p.lines().filter(QStringLiteral("'12345'")).size() == 1);
    EXPECT_TRUE(p.lines().filter(QStringLiteral("'12,345'")).size() == 1);
}

TEST(BandedLayoutsCatalogueTest, TwoCopiesOfTheInvoiceOnOneSheet)
{
    BandedReport r(*FindReportLayout(QStringLiteral("DR_TM0")));
    EXPECT_TRUE(r.setCaption(QStringLiteral("Section2"), QStringLiteral("lblTM_AMT_11_0"), QStringLiteral("1")));
    EXPECT_TRUE(r.setCaption(QStringLiteral("Section5"), QStringLiteral("lblTM_AMT_11_1"), QStringLiteral("1")));
    EXPECT_TRUE(r.setCaption(QStringLiteral("Section5"), QStringLiteral("lblTM_TAX4_1"), QStringLiteral("1")));
    // Section2 holds lblTM_AMT_11_0 but no lblTM_TAX_11_0, so this caption is refused.
    EXPECT_FALSE(r.setCaption(QStringLiteral("Section2"), QStringLiteral("lblTM_TAX_11_0"), QStringLiteral("1")));
    EXPECT_TRUE(r.setVisible(QStringLiteral("Section2"), QStringLiteral("Image1"), false));
    EXPECT_TRUE(r.setVisible(QStringLiteral("Section5"), QStringLiteral("Image2"), false));
    r.setRecords({ReportRecord{}});
    RecordingPrinter p;
    ASSERT_TRUE(r.print(p));
    // Both copies stand on one sheet: the printer records no page break.
    EXPECT_EQ(p.lines().filter(QStringLiteral("NEWPAGE")).size(), 0);
    EXPECT_EQ(p.lines().filter(QStringLiteral("BOX")).size(), 0);  // the form pictures hidden
}

TEST(BandedLayoutsCatalogueTest, StockSummaryHoldsThirtyFiveLinesAPage)
{
    BandedReport r(*FindReportLayout(QStringLiteral("DR_FRM_IV_07")));
    // Seventy empty records fill two pages of 35 lines; a 71st spills onto a third.
    std::vector<ReportRecord> rows(70);
    r.setRecords(rows);
    RecordingPrinter p;
    // The device is set up first, since pageCount works from the printer's scale height.
    BandedReport::setUpDevice(r, p);
    EXPECT_EQ(r.pageCount(p.scaleHeight()), 2);
    rows.resize(71);
    r.setRecords(rows);
    EXPECT_EQ(r.pageCount(p.scaleHeight()), 3);
}

TEST(BandedLayoutsCatalogueTest, SummaryHeadingsAndYearlyFilterLineStandWhereTheirWindowsSetThem)
{
    // "분류" over the group rows is Label2, "품목" over the detail rows Label1: the customer tabs
    // re-caption them as "거래처" and "품목분류" / "품목명".
    BandedReport summary(*FindReportLayout(QStringLiteral("DR_REP_PE_03_01")));
    EXPECT_EQ(summary.captionOf(QStringLiteral("Section2"), QStringLiteral("Label2")), QStringLiteral("분류"));
    EXPECT_EQ(summary.captionOf(QStringLiteral("Section2"), QStringLiteral("Label1")), QStringLiteral("품목"));
    // The by-day print is flat: no group band.
    EXPECT_EQ(FindReportLayout(QStringLiteral("DR_REP_PE_03_03"))->groupLevels(), 0);
    BandedReport byProduct(*FindReportLayout(QStringLiteral("DR_REP_PE_YEAR_02")));
    EXPECT_TRUE(byProduct.setCaption(QStringLiteral("Section2"), QStringLiteral("lblCT"), QStringLiteral("품목분류 : 전체")));
}

// Headings of neighbouring columns keep a gap where a right-aligned heading meets a left-aligned
// one, which used to print as one word ("금액비고").
TEST(BandedLayoutsCatalogueTest, NeighbouringHeadingsKeepAGap)
{
    const struct {
        const char* layout;
        const char* left;
        const char* right;
    } cases[] = {{"DR_REP_PE_21_01", "금액", "비고"},
                 {"DR_FRM_IV_01", "부족재고", "하치장"},
                 {"DR_FRM_IV_02", "부족재고", "주발주처"}};
    // The recording printer logs a FONT line with a size and TEXT lines with x, y and the quoted
    // text; the latest FONT size applies to the texts after it.
    const QRegularExpression font(QStringLiteral("^FONT \\S+ ([\\d.]+)"));
    const QRegularExpression text(QStringLiteral("^TEXT (\\d+),(\\d+) '(.*)'$"));
    for (const auto& c : cases) {
        BandedReport r(*FindReportLayout(QString::fromUtf8(c.layout)));
        r.setRecords({ReportRecord{}});
        RecordingPrinter p;
        ASSERT_TRUE(r.print(p));
        // Each heading's left and right edge, as the recording printer measures texts.
        int edges[2][3] = {};  // [left, right heading][x, end, y]
        double size = 0;
        for (const QString& l : p.lines()) {
            if (const auto m = font.match(l); m.hasMatch())
                size = m.captured(1).toDouble();
            const auto m = text.match(l);
            for (int h = 0; h < 2 && m.hasMatch(); ++h) {
                // Only a heading's first appearance counts: a non-zero end marks it found.
                if (m.captured(3) != QString::fromUtf8(h ? c.right : c.left) || edges[h][1])
                    continue;
                const int x = m.captured(1).toInt();
                edges[h][0] = x;
                // The end is the text's length in code-page bytes times the font size times 10,
                // e.g. 4 bytes at size 9 end 360 units right of x.
                edges[h][1] = x + static_cast<int>(std::lround(CodePage::byteLength(m.captured(3)) * size * 10));
                edges[h][2] = m.captured(2).toInt();
            }
        }
        // Both headings must be found before their gap can be measured.
        ASSERT_TRUE(edges[0][1] && edges[1][1]) << c.layout;
        // Both headings print on the same line.
        EXPECT_EQ(edges[0][2], edges[1][2]) << c.layout;
        // At least a blank's width of the headings' size between them.
        EXPECT_GE(edges[1][0] - edges[0][1], 100) << c.layout;
    }
}
