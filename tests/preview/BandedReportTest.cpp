/*
 * Builds banded report layouts in code, feeds them records and checks the text that a recording
 * printer captures, page by page. The text and band helpers make controls and bands of fixed size.
 * groupedLayout stacks page, group, detail and report bands, and fixture attaches child records to
 * parents through GroupChildren. pagesOf splits the recorder's lines at each NEWPAGE and keeps the
 * quoted text of each TEXT line, so every test compares exactly what was drawn on each page. The
 * tests cover page breaks and totals, drawing one page alone, value formatting, copying a planned
 * report and shrinking text to fit.
 */
#include "preview/BandedLayouts.h"
#include "preview/BandedReport.h"
#include "platform/RecordingPrinter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace hv;
using namespace preview;

namespace {

// Label controls take the string as their caption and every other kind takes it as a field name;
// every control is 3000 by 270, so tests that need other geometry change left, top or width
// afterwards.
ReportControl text(ControlKind kind, const QString& what, int level = 0, const QString& format = QString())
{
    ReportControl c;
    c.kind = kind;
    if (kind == ControlKind::Label)
        c.caption = what;
    else
        c.field = what;
    c.level = level;
    c.width = 3000;
    c.height = 270;
    c.format = format;
    return c;
}

// The level defaults to 0, the same default that text gives its controls.
ReportBand band(BandKind kind, const QString& name, int height, std::vector<ReportControl> controls, int level = 0)
{
    ReportBand b;
    b.kind = kind;
    b.name = name;
    b.height = height;
    b.level = level;
    b.controls = std::move(controls);
    return b;
}

// Parents with a parent-level figure PAMT, children with AMT; detail lines 3000 twips high,
// so that an A4 page holds five of them.
ReportLayout groupedLayout()
{
    ReportLayout l;
    l.name = QStringLiteral("TEST");
    l.width = 5000;
    l.marginLeft = l.marginRight = l.marginTop = l.marginBottom = 400;
    // The tests expect the report title where this "%i" label stands: it is the first text on
    // pages 1 and 3, and nothing is printed for it when the title is empty.
    l.bands.push_back(band(BandKind::PageHeader, QStringLiteral("Section2"), 500, {text(ControlKind::Label, QStringLiteral("%i"))}));
    l.bands.push_back(band(BandKind::GroupHeader, QStringLiteral("Section6"), 300, {text(ControlKind::Field, QStringLiteral("NAME"))}));
    // Level 1 fields read from the child records; each line's height of 3000 decides where the
    // pages break.
    l.bands.push_back(band(BandKind::Detail, QStringLiteral("Section1"), 3000,
                           {text(ControlKind::Field, QStringLiteral("AMT"), 1, QStringLiteral("#,##0"))}));
    // The group footer sums the parent's own children: A gives 100+200+300+400 = 1,000, B gives
    // 1000 through 8000 = 36,000, and C gives 0.
    l.bands.push_back(band(BandKind::GroupFooter, QStringLiteral("Section7"), 300,
                           {text(ControlKind::Sum, QStringLiteral("AMT"), 1, QStringLiteral("#,##0"))}));
    // "%p / %P" prints the page number and the page count; the second, empty label at left 3000 is
    // named so that setCaption can fill it.
    l.bands.push_back(band(BandKind::PageFooter, QStringLiteral("Section3"), 300,
                           {text(ControlKind::Label, QStringLiteral(" - %p / %P -")),
                            [] {
                                ReportControl c = text(ControlKind::Label, QString());
                                c.name = QStringLiteral("lblRctname");
                                c.left = 3000;
                                return c;
                            }()}));
    // The grand totals are AMT over all grouped children (1,000 + 36,000 = 37,000, without the
    // orphan), PAMT over the parents (5+7+11 = 23), and QTY over children whose values mix the
    // text "0.1" with the number 0.2 (4×0.1 + 8×0.2 = 2.00).
    l.bands.push_back(band(BandKind::ReportFooter, QStringLiteral("Section5"), 300,
                           {text(ControlKind::Sum, QStringLiteral("AMT"), 1, QStringLiteral("#,##0")),
                            text(ControlKind::Sum, QStringLiteral("PAMT"), 0, QStringLiteral("#,##0")),
                            text(ControlKind::Sum, QStringLiteral("QTY"), 1, QStringLiteral("#,##0.00"))}));
    return l;
}

// Names are converted from UTF-8; values are stored unchanged as QVariants.
ReportRecord row(std::initializer_list<std::pair<const char*, QVariant>> fields)
{
    ReportRecord r;
    for (const auto& [name, value] : fields)
        r.set(QString::fromUtf8(name), value);
    return r;
}

// The parents A (four lines), B (eight) and C (none), fed as two queries grouped here.
std::vector<ReportRecord> fixture()
{
    std::vector<ReportRecord> parents = {row({{"KEY", 1}, {"NAME", QStringLiteral("가나상사")}, {"PAMT", 5}}),
                                         row({{"KEY", 2}, {"NAME", QStringLiteral("다라상회")}, {"PAMT", 7}}),
                                         row({{"KEY", 3}, {"NAME", QStringLiteral("빈거래처")}, {"PAMT", 11}})};
    std::vector<ReportRecord> children;
    for (int i = 1; i <= 4; ++i)
        children.push_back(row({{"PKEY", 1}, {"AMT", i * 100}, {"QTY", QStringLiteral("0.1")}}));
    for (int i = 1; i <= 8; ++i)
        children.push_back(row({{"PKEY", 2}, {"AMT", i * 1000}, {"QTY", 0.2}}));
    children.push_back(row({{"PKEY", 9}, {"AMT", 999999}}));  // no parent: left out
    // Children whose PKEY equals a parent's KEY go under that parent; the expected totals show
    // that the row with PKEY 9 appears nowhere.
    GroupChildren(parents, std::move(children), QStringLiteral("KEY"), QStringLiteral("PKEY"));
    return parents;
}

// The texts drawn, page by page.
std::vector<QStringList> pagesOf(const RecordingPrinter& p)
{
    // Captures only the quoted text and drops the coordinates, so page contents compare as plain
    // strings.
    static const QRegularExpression textLine(QStringLiteral("^TEXT \\d+,\\d+ '(.*)'$"));
    // Starts with one page, so that text drawn before the first NEWPAGE counts as page 1.
    std::vector<QStringList> pages(1);
    for (const QString& line : p.lines()) {
        // A NEWPAGE line never matches textLine, so after opening the new list it adds no text.
        if (line == QStringLiteral("NEWPAGE"))
            pages.emplace_back();
        const auto m = textLine.match(line);
        if (m.hasMatch())
            pages.back() << m.captured(1);
    }
    return pages;
}

}  // namespace

TEST(BandedReportTest, GroupsTotalsAndPageNumbers)
{
    BandedReport report(groupedLayout());
    report.setRecords(fixture());
    report.title = QStringLiteral("시험 보고서");
    // Band and control names are matched regardless of case, and the call returns true; an unknown
    // control name returns false.
    EXPECT_TRUE(report.setCaption(QStringLiteral("section3"), QStringLiteral("lblRCTNAME"), QStringLiteral("(주)할베인")));
    EXPECT_FALSE(report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblNone"), QStringLiteral("x")));

    RecordingPrinter p;
    ASSERT_TRUE(report.print(p));
    const std::vector<QStringList> pages = pagesOf(p);
    // Page 1 ends after B's header because none of B's 3000-high lines fits below it. Page 2 takes
    // five of B's lines and page 3 takes the other three.
    ASSERT_EQ(pages.size(), 3u);
    // The page count computed from the printer's scale height must agree with the pages actually
    // printed.
    EXPECT_EQ(report.pageCount(p.scaleHeight()), 3);

    // Page 1: A with its four lines and its total, then B's header; B's lines run over two pages.
    EXPECT_EQ(pages[0], (QStringList{QStringLiteral("시험 보고서"), QStringLiteral("가나상사"), QStringLiteral("100"),
                                     QStringLiteral("200"), QStringLiteral("300"), QStringLiteral("400"),
                                     QStringLiteral("1,000"), QStringLiteral("다라상회"), QStringLiteral(" - 1 / 3 -"),
                                     QStringLiteral("(주)할베인")}));
    // This counts the title, five of B's lines (1,000 to 5,000) and the two footer texts.
    EXPECT_EQ(pages[1].size(), 1 + 5 + 2);
    // Index 6 is the first footer text, after the title at 0 and the lines at 1 to 5.
    EXPECT_EQ(pages[1].at(6), QStringLiteral(" - 2 / 3 -"));
    // Page 3: B's last lines and total, C's header alone with a zero total, the grand totals:
    // every line once, every parent figure once, quantities exact.
    EXPECT_EQ(pages[2], (QStringList{QStringLiteral("시험 보고서"), QStringLiteral("6,000"), QStringLiteral("7,000"),
                                     QStringLiteral("8,000"), QStringLiteral("36,000"), QStringLiteral("빈거래처"),
                                     QStringLiteral("0"), QStringLiteral("37,000"), QStringLiteral("23"),
                                     QStringLiteral("2.00"), QStringLiteral(" - 3 / 3 -"), QStringLiteral("(주)할베인")}));
}

TEST(BandedReportTest, DrawsOnePageAlone)
{
    BandedReport report(groupedLayout());
    report.setRecords(fixture());
    RecordingPrinter p;
    // drawPage is called without print, so the report plans its pages itself; it still knows there
    // are three pages.
    report.drawPage(p, 2);
    // endDoc closes the recording so that its lines can be read.
    p.endDoc();
    const std::vector<QStringList> pages = pagesOf(p);
    ASSERT_EQ(pages.size(), 1u);
    // B's first line, 1000 formatted as "1,000", opens page 2 because no title was set.
    EXPECT_EQ(pages[0].first(), QStringLiteral("1,000"));  // the empty title prints nothing
    // The five detail lines take indexes 0 to 4, so the page footer is at index 5.
    EXPECT_EQ(pages[0].at(5), QStringLiteral(" - 2 / 3 -"));
}

TEST(BandedReportTest, OneRecordIsPageOneOfOne)
{
    // FindReportLayout looks up a layout known by name; the test stops if it returns nothing.
    auto layout = FindReportLayout(QStringLiteral("DR_CT0"));
    ASSERT_TRUE(layout);
    BandedReport report(*layout);
    report.setRecords({row({{"CT_NAME", QStringLiteral("가나상사")}})});
    RecordingPrinter p;
    ASSERT_TRUE(report.print(p));
    ASSERT_EQ(pagesOf(p).size(), 1u);
    // With a single record the footer must read page 1 of 1.
    EXPECT_TRUE(pagesOf(p)[0].contains(QStringLiteral(" - 1 / 1 -")));
}

TEST(BandedReportTest, FormatsValues)
{
    struct Case {
        QVariant value;
        const char* format;
        const char* expected;
    };
    // The cases cover grouping, a format without grouping, numeric text padded to two decimals, a
    // null value that prints empty, text printed unchanged under an empty format, and a minus sign
    // kept in front of the grouping.
    const Case cases[] = {
        {QVariant(1234567), "#,##0", "1,234,567"}, {QVariant(12345), "0", "12345"},
        {QVariant(QStringLiteral("12.5")), "#,##0.00", "12.50"}, {QVariant(), "#,##0", ""},
        {QVariant(QStringLiteral("2026-01-05")), "", "2026-01-05"}, {QVariant(-1500), "#,##0", "-1,500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatReportValue(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected)) << c.format;
}

TEST(BandedReportTest, ACopyPlansItsOwnPages)
{
    // The original is held on the heap so that reset can destroy it before the copy prints; any
    // page plan the copy shared with it would then be gone.
    auto original = std::make_unique<BandedReport>(groupedLayout());
    original->setRecords(fixture());
    RecordingPrinter first;
    ASSERT_TRUE(original->print(first));
    const BandedReport copy = *original;  // taken after the original planned its pages
    original.reset();
    RecordingPrinter second;
    ASSERT_TRUE(copy.print(second));
    // The copy's recording must match the original's line for line.
    EXPECT_EQ(second.text(), first.text());
}

// A text wider than its control prints whole in a smaller size that fits; only below the
// smallest size that still reads is it cut, and then with an ellipsis that shows it.
TEST(BandedReportTest, ATextWiderThanItsControlPrintsSmallerNotCut)
{
    struct Case {
        const char* text;
        int width;
        const char* font;     // the FONT line before the text
        const char* printed;  // the TEXT line
    };
    // The field is right-aligned, so a short text ends flush right (x 1847). As the text grows,
    // the expected size steps from 9.75 down to 6 and the y moves down from 100 to 145. Only at
    // size 6 is the last text cut, with an ellipsis.
    const Case cases[] = {
        {"B-1", 1140, "FONT 굴림체 9.75", "TEXT 1847,100 'B-1'"},
        {"자가1234567", 1140, "FONT 굴림체 9.75", "TEXT 1067,100 '자가1234567'"},
        {"자가12345678", 1140, "FONT 굴림체 9.5", "TEXT 1000,103 '자가12345678'"},
        {"국민은행 종로지점", 1470, "FONT 굴림체 8.5", "TEXT 1025,115 '국민은행 종로지점'"},
        {"1,234,567,890,123", 1140, "FONT 굴림체 6.5", "TEXT 1035,139 '1,234,567,890,123'"},
        {"가나다라마바사아자차카타파하가나다라마바사", 700, "FONT 굴림체 6", "TEXT 1100,145 '가나다라…'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case uses a fresh one-band layout with no margins, so the recorded coordinates are
        // the control's own.
        ReportControl field = text(ControlKind::Field, QStringLiteral("V"));
        field.left = 1000;
        field.top = 100;
        field.width = c.width;
        field.align = Align::Right;
        ReportLayout l;
        l.name = QStringLiteral("FIT");
        l.width = 5000;
        l.marginLeft = l.marginRight = l.marginTop = l.marginBottom = 0;
        l.bands.push_back(band(BandKind::Detail, QStringLiteral("Section1"), 500, {field}));
        BandedReport report(l);
        report.setRecords({row({{"V", QString::fromUtf8(c.text)}})});
        RecordingPrinter p;
        ASSERT_TRUE(report.print(p));
        // The lookup needs the exact TEXT line, so position, size choice and any cutting are all
        // checked at once.
        const qsizetype at = p.lines().indexOf(QString::fromUtf8(c.printed));
        // Requiring an index above 0 also makes sure a line exists before it to hold the FONT; on
        // failure the whole recording is printed.
        ASSERT_GT(at, 0) << p.text().toStdString();
        EXPECT_EQ(p.lines().at(at - 1), QString::fromUtf8(c.font));
    }
}
