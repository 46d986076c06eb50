// The layouts as tables. Most are column reports: one row per column gives its heading,
// its place and the field it prints in each band; the frame (title with its double rule,
// period line, filter line, program id, heading rules, page footer, totals) is the same for
// all and is added by one builder. What a layout has beyond that stands in its table of
// placed controls.
//
// A field is written "NAME", "NAME|format" (the column's format replaced; "NAME|" none) or
// with "@C", "@R", "@L" at the end for an alignment other than the column's.
#include "preview/BandedLayouts.h"

#include <algorithm>
#include <array>
#include <vector>

namespace preview {
namespace {

// Single-letter aliases that keep the table rows short. L is also the default alignment of a
// placed control and of the builder's label(), so most rows never name it.
constexpr Align L = Align::Left;
constexpr Align C = Align::Centre;
constexpr Align R = Align::Right;
// Aliases for the Extra rows. Lbl, Fld and Sm become labels, fields and sums in extraControl; Ln,
// Bx and Fl reach its default branch and become plain shapes drawn with the row's `fill` colour.
constexpr ControlKind Lbl = ControlKind::Label;
constexpr ControlKind Fld = ControlKind::Field;
constexpr ControlKind Sm = ControlKind::Sum;
constexpr ControlKind Ln = ControlKind::Line;
constexpr ControlKind Bx = ControlKind::Box;
constexpr ControlKind Fl = ControlKind::Fill;

// The grouped number format most number columns and sums use. A single field can replace it by
// writing "NAME|format" in its column slot, and "NAME|" prints that field with no format at all.
const char* const N = "#,##0";
// The grand totals of the statements: the won sign before the figure, as the old formats write it.
const char* const W = "\\#,##0";

// One column of a column report. Its left edge, width and alignment serve the heading, the field
// in each band and any sum placed under it. A "" slot prints nothing for the column at that level,
// so a column may show only in the group header, only in the detail, or in both with different
// fields.
struct Col {
    // Heading text in the page header. "" creates no heading label at all, as for the third column
    // of DR_REP_PE_03_01, so a headingName given with it never exists.
    const char* heading;
    int left;   // -1: right after the previous column
    // Width in twips. Each field is drawn 30 in from both edges (width - 60). An unruled heading
    // is drawn kHeadingMargin in from both edges; a ruled heading fills the column.
    int width;
    // Alignment of the heading and the default for every field of the column. A field ending in
    // "@C", "@R" or "@L" overrides it for that field only. Sums under the column are always
    // right-aligned, whatever this says.
    Align align;
    const char* g0;      // field of the outer group header
    const char* g1;      // field of the inner group header
    const char* detail;  // field of the detail band
    // Default format of the column's group and detail fields. The text after '|' in a field spec
    // replaces it; sums carry their own format and never read this one.
    const char* format;
    // Becomes the name of the heading label. "" leaves the heading unnamed, so nothing can address
    // it by name.
    const char* headingName;  // heading labels that windows re-caption
};

// A total in the report footer, placed at the left edge and width of column `col` with the same
// 30-twip inset as the fields. It is always bold and right-aligned.
struct Sum {
    // The record field added up. It can differ from what the column's detail prints: DR_FRM_IV_01
    // sums COL3, the field of its group header, under the column whose detail shows COL4.
    const char* field;
    // Handed to the sum control unchanged as the level it adds up. Every table here gives 0.
    int level;
    // Zero-based index into cols. frameTotals reads lefts and cols at this index without a bounds
    // check, so it must name an existing column.
    int col;
    const char* caption;  // printed right before the sum; "" none
    // Format of the figure. The column's own format is not consulted for sums.
    const char* format;
};

// A placed control. `text` is the caption of a label and the field of a field or sum.
struct Extra {
    // The section name, such as "Section2", matched case-insensitively against the names
    // parseSections builds from the sections string. A row whose section the layout lacks is
    // dropped by placeExtras.
    const char* band;
    // Decides what extraControl builds. Label, Field and Sum become text controls; every other
    // kind becomes a shape built by rule() with `fill` as its colour.
    ControlKind kind;
    // Control name. If the frame already placed a control with this name in the same band,
    // placeControl puts this one in its place. "" never matches, so an unnamed control is always
    // added.
    const char* name;
    const char* text;
    // Position and size in twips, relative to the band. They apply to the first copy when `repeat`
    // is above 1; later copies move by `step` and `stepX`.
    int left;
    int top;
    int width;
    // A horizontal line has height 0 and a vertical one width 0. rule() stores the values exactly
    // as given.
    int height;
    // The members from here on have defaults, so a row may stop after `height` or after any later
    // member, provided the ones it does give come in this order.
    Align align = L;
    const char* format = "";
    // For a field, extraControl overrides this in a detail or group header band, so it matters
    // only for sums and for fields in other bands. DR_REP_PE_11 gives 1 to fields in Section1,
    // which is its detail, so they print at the detail's level anyway.
    int level = 0;
    // Point size. Labels pass it to label(); fields and sums set it as fontSize after field() has
    // built them.
    double size = 9.75;
    bool bold = false;
    int repeat = 1;  // rows of equal controls, `step` twips apart; in a repeated name "%n"
    int step = 0;    // stands for 1, 2, ... and "%m" for 0, 1, ...
    // Colour as 0xRRGGBB for lines, boxes and fills. Labels, fields and sums ignore it.
    unsigned fill = 0xC0C0C0;
    // DR_TM0 uses -385, so its digit labels step leftwards from the given left. DR_REP_DAY_01 uses
    // 1866, the width of one table column, to repeat a label or rule in each column.
    int stepX = 0;  // rows of controls run across by this much
    const char* font = "";  // "" the layout's font
};

// A caption over a run of adjacent columns, with a rule under it. If any span exists,
// framePageHeader lifts the heading rules 720 instead of 390 above the band's bottom to make room
// for the extra row.
struct Span {
    const char* caption;
    // firstCol and lastCol are zero-based and inclusive. Both are used as indices without checks,
    // and lastCol must not lie left of firstCol, or the caption's width comes out negative.
    int firstCol;
    int lastCol;
    // Name of the span's caption label. "" leaves it unnamed.
    const char* name;
};

// Bits of LayoutTable::flags, combined with '|'. Each bit is tested by one builder step. Every bit
// except SecondCopy belongs to the frame, so it has no effect when NoFrame is also set.
enum Flag : unsigned {
    NoFrame = 1,           // the layout draws everything itself (cards, forms)
    HeadingsOnly = 2,      // the page header holds only the column headings
    NoCompany = 4,         // no company name in the page footer
    DetailRule = 8,        // a rule under each detail line
    ShadeGroup = 16,       // the outer group header on a shaded band
    ShadeFooter = 32,      // the report footer on a light grey band
    GroupRuleTop = 64,     // the outer group header starts with a rule
    GroupRuleBottom = 128, // a rule under the outer group header
    GreyHeadings = 256,    // headings on a grey band with rules between the columns
    VerticalRules = 512,   // detail lines ruled as table cells
    FramedTotal = 1024,    // the totals in a framed box
    TotalRules = 2048,     // the report footer between two rules
    // A rule 15 above the report footer's bottom, the same rule TotalRules also draws. Like the
    // other footer flags, it does nothing unless the table has sums or a total caption, because
    // frameTotals returns early otherwise.
    FooterRuleBottom = 4096,
    ShadeGroupGrey = 8192, // the outer group header on light grey (E0E0E0)
    SecondCopy = 16384,    // the page header's controls named "..._0" again in the report
                           // footer, named "..._1" (two copies of one form on a sheet)
};

// One layout, which build turns into a ReportLayout. Tables give their members in order, so
// detailRuleFrom and margins may be left off. Only DR_FRM_IV_07, the order documents and the two
// sales profit tables give them.
struct LayoutTable {
    // The key for FindReportLayout, compared case-insensitively. If two tables shared a name, the
    // first in layoutTables would win.
    const char* name;
    // Report width in twips. The frame's rules span all of it, and the title's double rule and the
    // page count are centred on it.
    int width;
    bool landscape;
    // The letters are R report header, P page header, G group header, D detail, g group footer and
    // F page footer; parseSections treats any other letter (T here) as the report footer. The
    // number after the letter names the band "Section<n>", which is how Extra rows address it.
    const char* sections;  // "P2:1740 D1:255 F3:510": kind letter, section number, height
    // The string becomes the label's name, not its text. The label starts with no caption, and its
    // name is what lets something else give it one.
    const char* filter;    // the filter label at the left of the page header; "" none
    // A fixed caption printed in front of the filter label. When present it takes the first 1000
    // twips and pushes the filter label to the right by that much.
    const char* filterLead;
    const char* pgid;      // fixed caption of lblPGID
    std::vector<Col> cols;
    // Bold, centred caption at the left of the totals line; "" for none. A caption alone, with no
    // sums, is enough for frameTotals to draw the footer's rules and shading.
    const char* totalCaption;
    std::vector<Sum> sums;
    unsigned flags;
    // Placed after the frame. A named row here replaces the frame control with that name in its
    // band instead of adding a second one.
    std::vector<Extra> extras;
    std::vector<Span> spans;
    // An x position in twips, written as text. The detail band gets a rule from it to the right
    // edge, 15 above the band's bottom. With DetailRule, "" converts to 0, so the rule spans the
    // full width.
    const char* detailRuleFrom = "";
    // Copied into the layout's four margins in build. The order documents give {200, 500, 700,
    // 760}, and DR_FRM_IV_07 gives 400 on every side.
    std::array<int, 4> margins = {400, 400, 500, 760};  // left, right, top, bottom
};

// The order documents end every page alike: four numbered memo lines between two rules,
// then the print date and the page count. The forms differ only in where the block sits,
// where its memo lines start and a few twips of the first memo and the page count.
struct MemoFooter {
    int top;        // the upper rule; the rest of the frame hangs from it
    int rowsTop;    // the first memo line; the others follow 405, 780 and 1155 below
    // Left edge of the first memo line only. The other three are fixed at 1500, 1500 and 1515.
    int memo1Left;
    // Left edge of the page count. The print date always starts at 125, so only the count moves
    // between forms.
    int pageCountLeft;
};

// The layout's placed controls: `head`, the memo footer in Section3, then `tail`.
std::vector<Extra> withMemoFooter(std::vector<Extra> head, const MemoFooter& m,
                                  const std::vector<Extra>& tail)
{
    // The gaps between lines are 405, 375 and 375. For DR_REP_mPE_01, with rowsTop 270, the lines
    // stand at 270, 675, 1050 and 1425.
    const int rows[] = {m.rowsTop, m.rowsTop + 405, m.rowsTop + 780, m.rowsTop + 1155};
    const int memoLefts[] = {m.memo1Left, 1500, 1500, 1515};
    // The four arrays run in step: index i gives memo line i its row, its left edge, the name of
    // its number label and the name of its memo label.
    const char* const numberNames[] = {"Label37", "Label38", "Label39", "Label40"};
    const char* const numbers[] = {"1.", "2.", "3.", "4."};
    const char* const memoNames[] = {"lblMemo1", "lblMemo2", "lblMemo3", "lblMemo4"};
    // The upper rule is a black fill 15 twips high and 10920 long, not a line control, so its
    // thickness is fixed by its height.
    head.push_back({"Section3", Fl, "Shape7", "", 0, m.top, 10920, 15, L, "", 0, 9.75, false, 1, 0, 0x000000});
    for (int i = 0; i < 4; ++i) {
        // The number label sits at x 1215, 255 wide, so the memo label beginning at 1500 or 1515
        // does not overlap it.
        head.push_back({"Section3", Lbl, numberNames[i], numbers[i], 1215, rows[i], 255, 240, L, "", 0, 9.75, false});
        // Each memo label has no caption; only its position comes from `m`. Its 9015 width runs it
        // to about 10515, inside the 10920 rules.
        head.push_back({"Section3", Lbl, memoNames[i], "", memoLefts[i], rows[i], 9015, 240, L, "", 0, 9.75, false});
    }
    // The "메모" caption hangs 675 below the upper rule. For DR_REP_mPE_01 (top 105) that is 780,
    // between the second and third memo lines at 675 and 1050.
    head.push_back({"Section3", Lbl, "Label36", "메모", 465, m.top + 675, 525, 240, C, "", 0, 9.75, false});
    // The lower rule is always 1740 below the upper one; for top 105 it lands at 1845, below the
    // fourth memo line at 1425.
    head.push_back({"Section3", Fl, "Shape8", "", 0, m.top + 1740, 10920, 15, L, "", 0, 9.75, false, 1, 0, 0x000000});
    // The print date and page count hang 1850 and 1872 below the upper rule, under the lower rule.
    // They use Arial, not the layout's font, at 8.25 and 9 points; for top 105 they land at 1955
    // and 1977.
    head.push_back({"Section3", Lbl, "lblPrintDate", "PRINT DATE : %d %t", 125, m.top + 1850, 2880, 240, L, "", 0,
                    8.25, false, 1, 0, 0xC0C0C0, 0, "Arial"});
    head.push_back({"Section3", Lbl, "lblPageCount", " - %p / %P -", m.pageCountLeft, m.top + 1872, 963, 240, L, "",
                    0, 9, false, 1, 0, 0xC0C0C0, 0, "Arial"});
    // `tail` goes after the footer, so DR_REP_mPE_02's totals and each form's closing line come
    // last in the control list.
    head.insert(head.end(), tail.begin(), tail.end());
    // `head` was taken by value, so the caller's list is moved or copied in, extended and
    // returned. Nothing outside is changed.
    return head;
}

// ---------------------------------------------------------------------------------------
// The tables.

// The daily sales summary and the pop-up menu's daily summary print share one drawing: the
// report header names the period, the customer and the program, the detail prints the rows of
// WORK, the report footer the sixteen figures of the summary panel. The pop-up print's twin
// differs only in the headings of its number columns.
struct DailySummaryHeadings {
    const char* first;    // COL7
    const char* second;   // COL8
    const char* receipt;  // COL9
    const char* balance;  // COL10
};

// Both summary prints come from here, so a change to the panel or the columns changes
// DR_REP_DAY_02 and DR_DAY0 alike. Only the four number headings come from `h`.
LayoutTable dailySummaryTable(const char* name, const DailySummaryHeadings& h)
{
    // Format of the four number columns only; the rest of the file uses N or its own strings.
    const char* const E = "#,###";
    // Section4 is the report header (R4) and Section5 the report footer (T5) in the sections
    // string returned below. The title's rules start at 4428 and run 5200, which centres them on
    // the width: (14055 - 5200) / 2 = 4427.5.
    std::vector<Extra> extras = {
        {"Section4", Lbl, "lblTitle", "%i", 0, 60, 14055, 400, C, "", 0, 14.25, true},
        {"Section4", Ln, "", "", 4428, 520, 5200, 0},
        {"Section4", Ln, "", "", 4428, 560, 5200, 0},
        {"Section4", Lbl, "lblDate", "", 0, 640, 14055, 270, C},
        {"Section4", Lbl, "lblCT", "", 0, 960, 7000, 270},
        {"Section4", Lbl, "lblPGID", "", 7055, 960, 7000, 270, R},
        // The summary panel: the count, the sales and purchases of the day, the month and the
        // whole range by the two classes, then the receipts of the day and the two balances.
        {"Section5", Ln, "", "", 0, 30, 14055, 0},
        {"Section5", Lbl, "", "[판매처]", 0, 120, 1800, 270, C, "", 0, 9.75, true},
        {"Section5", Lbl, "lbl1", "", 0, 450, 1800, 300, C, "", 0, 12, true},
        {"Section5", Lbl, "", "금일 판매액", 2000, 120, 1300, 270},
        {"Section5", Lbl, "", "당월 판매액", 2000, 450, 1300, 270},
        {"Section5", Lbl, "", "총    판매액", 2000, 780, 1300, 270},
        {"Section5", Lbl, "", "금일 매입액", 6800, 120, 1300, 270},
        {"Section5", Lbl, "", "당월 매입액", 6800, 450, 1300, 270},
        {"Section5", Lbl, "", "총    매입액", 6800, 780, 1300, 270},
        {"Section5", Lbl, "", "금일 입금액", 11600, 120, 1200, 270},
        {"Section5", Lbl, "", "외상 매출금", 11600, 450, 1200, 270},
        {"Section5", Lbl, "", "외상 매입금", 11600, 780, 1200, 270},
    };
    // lbl2..lbl7 the sales, lbl8..lbl13 the purchases: B001 and B002 of the day, month and range.
    const char* const names[] = {"lbl2", "lbl3", "lbl4", "lbl5", "lbl6", "lbl7",
                                 "lbl8", "lbl9", "lbl10", "lbl11", "lbl12", "lbl13"};
    // Twelve figure labels in two blocks of six: frame 0 is the sales block starting at x 3300,
    // frame 1 the purchases block at 8100. Inside a block, `row` picks day, month or range and
    // `col` picks B001 or B002, matching the caption rows at 120, 450 and 780.
    for (int i = 0; i < 12; ++i) {
        const int frame = i / 6;
        const int row = (i % 6) / 2;
        const int col = i % 2;
        // Worked: i = 7 (lbl9) gives frame 1, row 0, col 1, so x = 3300 + 4800 + 1700 = 9800 at y
        // 120; i = 4 (lbl6) gives frame 0, row 2, col 0, so x 3300 at y 780. Each label is 1650
        // wide, right-aligned.
        extras.push_back({"Section5", Lbl, names[i], "", 3300 + frame * 4800 + col * 1700, 120 + row * 330, 1650, 270, R});
    }
    // The three right-hand figures stand beside the receipt and two balance captions at 11600, on
    // the same rows 120, 450 and 780. Their width runs them to 14055, the page's right edge.
    extras.push_back({"Section5", Lbl, "lbl14", "", 12800, 120, 1255, 270, R});
    extras.push_back({"Section5", Lbl, "lbl15", "", 12800, 450, 1255, 270, R});
    extras.push_back({"Section5", Lbl, "lbl16", "", 12800, 780, 1255, 270, R});
    // No sums and no total caption, so frameTotals draws nothing and the report footer holds only
    // the panel above. HeadingsOnly keeps the frame's title out of the 390-twip page header. The
    // column widths add up to exactly 14055. An empty heading, as DR_DAY0 passes for COL8, creates
    // no label, so Label5 then does not exist.
    return {name, 14055, true, "R4:1290 P2:390 D1:300 F3:510 T5:1140", "", "", "",
            {{"판매일자", -1, 1665, C, "", "", "COL0", "", "Label3"},
             {"거래처", -1, 3195, L, "", "", "COL1", "", "Label1"},
             {"제품명", -1, 3315, L, "", "", "COL2", "", "Label2"},
             {h.first, -1, 1455, R, "", "", "COL7", E, "Label4"},
             {h.second, -1, 1455, R, "", "", "COL8", E, "Label5"},
             {h.receipt, -1, 1455, R, "", "", "COL9", E, "Label6"},
             {h.balance, -1, 1515, R, "", "", "COL10", E, "Label7"}},
            "", {}, HeadingsOnly, std::move(extras), {}};
}

const std::vector<LayoutTable>& layoutTables()
{
    // A function-local static, built once on the first call; every later call returns the same
    // vector. The order here is the order of ReportLayoutNames and the order FindReportLayout
    // searches in.
    static const std::vector<LayoutTable> kTables = {
        // Customer and product lists (pop-up menu prints).
        {"DR_CT0", 11000, false, "P2:1740 D1:255 F3:510", "lblCT", "", "PGM_ID : DR_CT0",
         {{"거래처명", -1, 2300, L, "", "", "CT_NAME", "", ""},
          {"사업자번호", -1, 1300, C, "", "", "CT_NO", "", ""},
          {"대표자", -1, 1000, L, "", "", "CT_CEO", "", ""},
          {"전화", -1, 1400, L, "", "", "CT_PHONE", "", ""},
          {"팩스", -1, 1400, L, "", "", "CT_FAX", "", ""},
          {"주소", -1, 3600, L, "", "", "CT_ADDR1", "", ""}},
         "", {}, 0, {}, {}},
        {"DR_CT1", 10500, false, "P2:1770 D1:300 F3:510", "", "", "PG_ID : DR_CT1",
         {{"거래처", -1, 2600, L, "", "", "COL0", "", ""},
          {"품목", -1, 2600, L, "", "", "COL1", "", ""},
          {"계약등급", -1, 1200, L, "", "", "COL2", "", ""},
          {"고정단가", -1, 1400, R, "", "", "COL3", N, ""},
          {"계약시작일", -1, 1350, C, "", "", "COL4", "", ""},
          {"계약종료일", -1, 1350, C, "", "", "COL5", "", ""}},
         "", {}, 0, {}, {}},
        {"DR_CT2", 10680, false, "R4:0 P2:5145 D1:0 F3:0 T5:9945", "", "", "", {}, "", {}, NoFrame,
         {
             {"Section2", Bx, "", "", 0, 0, 10680, 620},
             {"Section2", Lbl, "lblTitle", "%i", 0, 120, 10680, 400, C, "", 0, 14.25, true},
             {"Section2", Bx, "", "", 0, 900, 10680, 4140},
             {"Section2", Fl, "", "", 0, 900, 1500, 4140, L, "", 0, 9.75, false, 1, 0, 0xE0E0E0},
             {"Section2", Fl, "", "", 5340, 900, 1500, 920, L, "", 0, 9.75, false, 1, 0, 0xE0E0E0},
             // Row rules; 주소 and 실담당자 span two rows, whose rule leaves their caption cell.
             {"Section2", Ln, "", "", 0, 1360, 10680, 0, L, "", 0, 9.75, false, 2, 460},
             {"Section2", Ln, "", "", 1500, 2280, 9180, 0},
             {"Section2", Ln, "", "", 0, 2740, 10680, 0, L, "", 0, 9.75, false, 3, 460},
             {"Section2", Ln, "", "", 1500, 4120, 9180, 0},
             {"Section2", Ln, "", "", 0, 4580, 10680, 0},
             {"Section2", Ln, "", "", 1500, 900, 0, 4140},
             {"Section2", Ln, "", "", 5340, 900, 0, 920},
             {"Section2", Ln, "", "", 6840, 900, 0, 920},
             {"Section2", Lbl, "", "사 업 자", 0, 1010, 1500, 300, C},
             {"Section2", Lbl, "", "대표이사", 5340, 1010, 1500, 300, C},
             {"Section2", Lbl, "", "업    태", 0, 1470, 1500, 300, C},
             {"Section2", Lbl, "", "종    목", 5340, 1470, 1500, 300, C},
             {"Section2", Lbl, "", "주    소", 0, 2160, 1500, 300, C},
             {"Section2", Lbl, "", "전    화", 0, 2850, 1500, 300, C},
             {"Section2", Lbl, "", "팩    스", 0, 3310, 1500, 300, C},
             {"Section2", Lbl, "", "실담당자", 0, 3990, 1500, 300, C},
             {"Section2", Lbl, "", "홈페이지", 0, 4690, 1500, 300, C},
             {"Section2", Lbl, "lblCTNO", "", 1620, 1010, 3600, 300},
             {"Section2", Lbl, "lblCEO", "", 6960, 1010, 3600, 300},
             {"Section2", Lbl, "lblST", "", 1620, 1470, 3600, 300},
             {"Section2", Lbl, "lblKD", "", 6960, 1470, 3600, 300},
             {"Section2", Lbl, "lblZIP", "", 1620, 1930, 1400, 300},
             {"Section2", Lbl, "lblAddr1", "", 3060, 1930, 7500, 300},
             {"Section2", Lbl, "lblAddr2", "", 1620, 2390, 8940, 300},
             {"Section2", Lbl, "lblPhone1", "", 1620, 2850, 3600, 300},
             {"Section2", Lbl, "lblPhone2", "", 5340, 2850, 5220, 300},
             {"Section2", Lbl, "lblFax", "", 1620, 3310, 8940, 300},
             {"Section2", Lbl, "lblCTTMAN", "", 1620, 3770, 3600, 300},
             {"Section2", Lbl, "lblCTTPHONE", "", 5340, 3770, 5220, 300},
             {"Section2", Lbl, "lblCTTMAIL", "", 1620, 4230, 8940, 300},
             {"Section2", Lbl, "lblCTWEB", "", 1620, 4690, 8940, 300},
             {"Section5", Bx, "", "", 0, 300, 10680, 9500},
             {"Section5", Lbl, "", "◆", 4140, 420, 400, 300, C, "", 0, 12, true},
             {"Section5", Lbl, "", "MEMO", 4540, 420, 1600, 300, C, "", 0, 12, true},
             {"Section5", Lbl, "", "◆", 6140, 420, 400, 300, C, "", 0, 12, true},
             {"Section5", Ln, "", "", 150, 1100, 10380, 0, L, "", 0, 9.75, false, 19, 460},
         },
         {}},
        {"DR_PR0", 10890, false, "P2:1740 D1:300 F3:569", "lblpr", "", "",
         {{"코드", -1, 1100, L, "", "", "COL0", "", ""},
          {"품목명", -1, 2700, L, "", "", "COL1", "", ""},
          {"규격", -1, 1500, L, "", "", "COL2", "", ""},
          {"입고가", -1, 1100, R, "", "", "COL3", N, ""},
          {"소비자가", -1, 1100, R, "", "", "COL4", N, ""},
          {"출고가", -1, 1100, R, "", "", "COL5", N, ""},
          {"과세구분", -1, 1095, C, "", "", "COL6", "", ""},
          {"재고구분", -1, 1195, C, "", "", "COL7", "", ""}},
         "", {}, 0, {}, {}},

        // Stock windows.
        {"DR_FRM_IV_01", 15525, true, "R4:0 P2:1785 G6:315 D1:240 g7:30 F3:975 T5:945", "lblPR", "", "",
         {{"품목코드", -1, 1400, L, "COL0", "", "", "", ""},
          {"품명", -1, 3000, L, "COL1", "", "", "", ""},
          {"규격", -1, 1825, L, "COL2", "", "", "", ""},
          {"재고량", -1, 1400, R, "COL3|#,##0.00", "", "COL4|", "", ""},
          {"단위", -1, 700, C, "", "", "COL5", "", ""},
          {"적정재고", -1, 1300, R, "", "", "COL6", N, ""},
          {"부족재고", -1, 1300, R, "", "", "COL7", N, ""},
          {"하치장", -1, 2400, L, "", "", "COL8", "", ""},
          {"재고금액(입고가)", -1, 2200, R, "COL20", "", "COL9", N, ""}},
         "", {{"COL3", 0, 3, "전체재고: ", N}, {"COL20", 0, 8, "전체금액: ", N}}, 0, {}, {}},
        {"DR_FRM_IV_02", 15615, true, "P2:1830 D1:315 F3:360", "lblPR", "", "",
         {{"품목코드", -1, 1500, C, "", "", "COL0", "", ""},
          {"품명", -1, 3300, L, "", "", "COL1", "", ""},
          {"규격", -1, 2000, L, "", "", "COL2", "", ""},
          {"재고량", -1, 1300, R, "", "", "COL3", N, ""},
          {"단위", -1, 800, C, "", "", "COL4", "", ""},
          {"적정재고", -1, 1300, R, "", "", "COL5", N, ""},
          {"부족재고", -1, 1300, R, "", "", "COL6", N, ""},
          {"주발주처", -1, 2300, L, "", "", "COL7", "", ""},
          {"비고", -1, 1815, L, "", "", "COL8", "", "lblRemark"}},
         "", {}, 0, {}, {}},
        {"DR_FRM_IV_03", 15500, true, "R4:0 P2:1845 G6:315 D1:270 g7:15 F3:345 T5:0", "lblPR", "", "",
         {{"품목코드", -1, 1500, C, "COL0", "", "", "", ""},
          {"품명", -1, 3300, L, "COL1", "", "", "", ""},
          {"규격", -1, 2000, L, "COL2", "", "", "", ""},
          {"하치장", -1, 2200, L, "", "", "COL3", "", ""},
          {"재고량", -1, 1400, R, "", "", "COL4", N, ""},
          {"단위", -1, 800, C, "", "", "COL5", "", ""},
          {"적정재고", -1, 1400, R, "", "", "COL6", N, ""},
          {"부족재고", -1, 1400, R, "", "", "COL7", N, ""},
          {"비고", -1, 1500, L, "", "", "COL8", "", "lblRemark"}},
         "", {}, 0, {}, {}},
        {"DR_IV_04", 15420, true, "P2:1950 D1:300 F3:525", "lblHCTNAME", "", "",
         {{"품목번호", -1, 1500, C, "", "", "COL0", "", ""},
          {"품목명", -1, 3800, L, "", "", "COL1", "", ""},
          {"규격", -1, 2400, L, "", "", "COL2", "", ""},
          {"단위", -1, 900, C, "", "", "PR_UNT", "", ""},
          {"매입", -1, 1300, R, "", "", "sCOL1", N, ""},
          {"기타", -1, 1300, R, "", "", "sCOL2", N, ""},
          {"매출", -1, 1300, R, "", "", "sCOL3", N, ""},
          {"기타", -1, 1300, R, "", "", "sCOL4", N, ""},
          {"현재고", -1, 1620, R, "", "", "sCOL5", N, ""}},
         "", {}, VerticalRules, {}, {{"입고", 4, 5, ""}, {"출고", 6, 7, ""}}},
        {"DR_IV_05", 15420, true, "P2:1743 D1:315 F3:555", "lblHCTNAME", "", "",
         {{"품목코드", -1, 1400, C, "", "", "COL0", "", ""},
          {"관리번호", -1, 1500, L, "", "", "COL1", "", ""},
          {"파트번호", -1, 1500, L, "", "", "COL2", "", ""},
          {"품목명", -1, 3500, L, "", "", "COL3", "", ""},
          {"규격", -1, 2400, L, "", "", "COL4", "", ""},
          {"단위", -1, 900, L, "", "", "COL5", "", ""},
          {"재고량", -1, 1500, R, "", "", "COL6", N, ""},
          {"비고", -1, 2720, R, "", "", "COL7", "", "lblRemark"}},
         "", {}, VerticalRules, {}, {}},
        {"DR_REP_IV_01", 10965, false, "P2:1770 D1:330 F3:540", "lblCtname", "", "",
         {{"품목번호", -1, 1300, C, "", "", "COL0", "", ""},
          {"품목명", -1, 3000, L, "", "", "PR_NAME", "", ""},
          {"규격", -1, 1800, L, "", "", "PR_STD", "", ""},
          {"단위", -1, 800, L, "", "", "PR_UNT", "", ""},
          {"수주량", -1, 1300, R, "", "", "sCOL1", "", ""},
          {"현재고량", -1, 1300, R, "", "", "sCOL2", "", ""},
          {"부족재고량", -1, 1465, R, "", "", "sCOL3", "", ""}},
         "", {}, 0, {}, {}},
        {"DR_REP_UP_01", 10935, false, "R4:2925 P2:495 D1:330 F3:480 T5:0", "", "", "",
         {{"일자", -1, 1300, C, "", "", "COL0", "", ""},
          {"거래처", -1, 3200, L, "", "", "COL1", "", ""},
          {"품목", -1, 3000, L, "", "", "COL2", "", ""},
          {"규격", -1, 1800, L, "", "", "COL3", "", ""},
          {"단가", -1, 1635, R, "", "", "COL4", N, ""}},
         "", {}, HeadingsOnly,
         {
             {"Section4", Lbl, "lblTitle", "%i", 0, 100, 10935, 400, C, "", 0, 14.25, true},
             {"Section4", Ln, "", "", 2967, 560, 5000, 0},
             {"Section4", Ln, "", "", 2967, 600, 5000, 0},
             {"Section4", Fl, "", "", 0, 900, 10935, 1800, L, "", 0, 9.75, false, 1, 0, 0xE0E0E0},
             {"Section4", Bx, "", "", 0, 900, 10935, 1800},
             {"Section4", Lbl, "", "거래처", 150, 1050, 900, 300},
             {"Section4", Lbl, "", "품  명", 150, 1550, 900, 300},
             {"Section4", Lbl, "", "규  격", 150, 2050, 900, 300},
             {"Section4", Lbl, "lblCT", "", 1100, 1050, 4200, 300},
             {"Section4", Lbl, "lblPR", "", 1100, 1550, 4200, 300},
             {"Section4", Lbl, "lblSTD", "", 1100, 2050, 4200, 300},
             {"Section4", Lbl, "", "소비자가", 5600, 1050, 1200, 300},
             {"Section4", Lbl, "", "출고가", 5600, 1400, 1200, 300},
             {"Section4", Lbl, "", "입고가", 5600, 1750, 1200, 300},
             {"Section4", Lbl, "", "최근입고가", 5600, 2100, 1200, 300},
             {"Section4", Lbl, "lblAMT1", "", 6900, 1050, 3800, 300, R},
             {"Section4", Lbl, "lblAMT2", "", 6900, 1400, 3800, 300, R},
             {"Section4", Lbl, "lblAMT3", "", 6900, 1750, 3800, 300, R},
             {"Section4", Lbl, "lblAMT4", "", 6900, 2100, 3800, 300, R},
         },
         {}},

        // Settlement list and settlement reports.
        {"DR_FRM_PY", 10860, false, "R4:0 P2:1845 D1:330 F3:432 T5:423", "", "", "",
         {{"일자", -1, 1300, C, "", "", "COL0", "", ""},
          {"전표번호", -1, 1900, C, "", "", "COL1", "", ""},
          {"거래처", -1, 2800, L, "", "", "COL2", "", ""},
          {"담당자", -1, 1200, L, "", "", "COL3", "", ""},
          {"금액", -1, 1600, R, "", "", "COL4", N, ""},
          {"비고", -1, 2060, L, "", "", "COL5", "", ""}},
         "", {{"COL4", 0, 4, "합   계: ", N}}, FramedTotal, {}, {}},
        {"DR_REP_AC_01", 15495, true, "R4:0 P2:1845 G6:330 D1:285 g7:0 F3:465 T5:510", "lblCT", "", "",
         {{"일자", 45, 1110, C, "DATE01", "", "", "", ""},
          {"거래처", 1170, 2880, L, "AC_CTNAME", "", "", "", ""},
          {"담당자", 4065, 975, C, "AC_CTMAN", "", "", "", ""},
          {"정산구분", 5205, 1800, C, "", "", "COL9", "", ""},
          {"적요", 7140, 3120, L, "", "", "COL4", "", ""},
          {"관리번호", 10260, 1140, L, "", "", "COL5", "", ""},
          {"금액", 11445, 1410, R, "AC_AMT01", "", "COL6", N, ""},
          {"만기일자", 12870, 1110, C, "", "", "COL7", "", ""},
          {"지급장소", 13995, 1470, L, "", "", "COL8", "", ""}},
         "", {{"AC_AMT01", 0, 6, "전체합계: ", W}}, GroupRuleTop | FramedTotal, {}, {}},
        {"DR_REP_AC_02", 15495, true, "R4:0 P2:1845 G6:330 D1:285 g7:0 F3:465 T5:510", "lblCT", "", "",
         {{"정산구분", 45, 1800, C, "FN_NAME", "", "", "", ""},
          {"일자", 1875, 1110, C, "", "", "COL0", "", ""},
          {"거래처", 3015, 3015, L, "", "", "COL1", "", ""},
          {"담당자", 6060, 1065, C, "", "", "COL2@L", "", ""},
          {"적요", 7140, 3120, L, "", "", "COL3", "", ""},
          {"관리번호", 10290, 1140, L, "", "", "COL4", "", ""},
          {"금액", 11445, 1410, R, "pCOL2", "", "COL5", N, ""},
          {"만기일자", 12870, 1110, C, "", "", "COL6", "", ""},
          {"지급장소", 13995, 1470, L, "", "", "COL7", "", ""}},
         "", {{"pCOL2", 0, 6, "전체합계: ", W}}, GroupRuleTop | FramedTotal,
         {
             {"Section6", Lbl, "", "[ ", 1875, 45, 300, 270},
             {"Section6", Fld, "", "pCOL1", 2175, 45, 600, 270, C},
             {"Section6", Lbl, "", "]건", 2775, 45, 500, 270},
         },
         {}},
        {"DR_REP_AC_10", 15935, true, "R4:0 P2:1845 D1:285 F3:465 T5:510", "lblBILL", "", "",
         {{"일자", 0, 1110, C, "", "", "COL0", "", ""},
          {"전표번호", 1140, 2115, C, "", "", "COL1", "", ""},
          {"어음번호", 3270, 1140, C, "", "", "COL2@L", "", ""},
          {"어음종류", 4425, 1710, L, "", "", "COL3", "", ""},
          {"차변", 6135, 1120, R, "", "", "COL4", N, ""},
          {"대변", 7290, 1120, R, "", "", "COL5", N, ""},
          {"만기일자", 8445, 1110, C, "", "", "COL6", "", ""},
          {"발행일자", 9585, 1110, C, "", "", "COL7", "", ""},
          {"발행인", 10725, 855, L, "", "", "COL8", "", ""},
          {"지급은행", 11610, 1065, L, "", "", "COL9", "", ""},
          {"거래처", 12705, 1890, L, "", "", "COL10", "", ""},
          {"적요", 14625, 1275, L, "", "", "COL11", "", ""}},
         "전체합계: ", {{"COL4", 0, 4, "", N}, {"COL5", 0, 5, "", N}}, TotalRules, {}, {}},

        // Tax invoices.
        {"DR_TM1", 15315, true, "R4:0 P2:1785 D1:285 F3:554 T5:526", "lblCTName1", "거래처 :", "",
         {{"일자", -1, 1300, C, "", "", "COL0", "", ""},
          {"구분", -1, 1200, L, "", "", "COL1", "", ""},
          {"사용자", -1, 1200, L, "", "", "COL2", "", ""},
          {"거래처", -1, 4300, L, "", "", "", "", ""},
          {"공급가액", -1, 1700, R, "", "", "COL5", N, ""},
          {"부가세액", -1, 1500, R, "", "", "COL6", N, ""},
          {"합계", -1, 1700, R, "", "", "COL7", N, ""},
          // Set off from the right-aligned total, so that the two never run together.
          {"비고", 13100, 2215, L, "", "", "COL8", "", ""}},
         "", {{"COL7", 0, 6, "전체합계: ", W}}, 0,
         {
             {"Section1", Fld, "", "COL3", 3700, 30, 1500, 255},
             {"Section1", Fld, "", "COL4", 5250, 30, 2750, 255},
         },
         {}},
        {"DR_TM2", 15405, true, "R4:0 P2:1800 D1:315 F3:540 T5:570", "lblCTName1", "거래처 :", "",
         {{"일자", -1, 1300, C, "", "", "COL0", "", ""},
          {"전표번호", -1, 2000, C, "", "", "COL1", "", ""},
          {"거래처", -1, 3000, L, "", "", "COL2", "", ""},
          {"담당자", -1, 1200, C, "", "", "COL3", "", ""},
          {"결제구분", -1, 1300, C, "", "", "COL4", "", ""},
          {"결제예정일", -1, 1400, C, "", "", "COL5", "", ""},
          {"공급가액", -1, 1800, R, "", "", "COL6", N, ""},
          {"부가세액", -1, 1600, R, "", "", "COL7", N, ""},
          {"합계", -1, 1805, R, "", "", "COL8", N, ""}},
         "전체합계", {{"COL6", 0, 6, "", N}, {"COL7", 0, 7, "", N}, {"COL8", 0, 8, "", N}}, TotalRules,
         {}, {}},

        // The purchase tax invoice: two copies of the statutory form's data on one sheet of
        // pre-printed stationery; the picture of the form (a frame here) only while designing.
        {"DR_TM0", 11320, false, "R4:675 P2:7260 D1:0 F3:0 T5:7630", "", "", "", {}, "", {}, NoFrame | SecondCopy,
         {
             {"Section2", Bx, "Image1", "", 0, 0, 11320, 7200},
             {"Section2", Lbl, "lblTMA_No_0", "", 1500, 1080, 3600, 300, C, "", 0, 11, true},
             {"Section2", Lbl, "lblTMA_Name_0", "", 1500, 1500, 2100, 300},
             {"Section2", Lbl, "lblTMA_Ceo_0", "", 4200, 1500, 1300, 300},
             {"Section2", Lbl, "lblTMA_Addr_0", "", 1500, 1920, 4000, 300, L, "", 0, 8},
             {"Section2", Lbl, "lblTMA_ST_0", "", 1500, 2340, 1600, 300, L, "", 0, 8},
             {"Section2", Lbl, "lblTMA_KD_0", "", 3800, 2340, 1700, 300, L, "", 0, 8},
             {"Section2", Lbl, "lblTMB_No_0", "", 7100, 1080, 3600, 300, C, "", 0, 11, true},
             {"Section2", Lbl, "lblTMB_Name_0", "", 7100, 1500, 2100, 300},
             {"Section2", Lbl, "lblTMB_Ceo_0", "", 9800, 1500, 1300, 300},
             {"Section2", Lbl, "lblTMB_Addr_0", "", 7100, 1920, 4000, 300, L, "", 0, 8},
             {"Section2", Lbl, "lblTMB_ST_0", "", 7100, 2340, 1600, 300, L, "", 0, 8},
             {"Section2", Lbl, "lblTMB_KD_0", "", 9400, 2340, 1700, 300, L, "", 0, 8},
             {"Section2", Lbl, "lblTM_PDateY_0", "", 100, 3060, 600, 300, C},
             {"Section2", Lbl, "lblTM_PDateM_0", "", 700, 3060, 350, 300, C},
             {"Section2", Lbl, "lblTM_PDateD_0", "", 1050, 3060, 350, 300, C},
             {"Section2", Lbl, "lblTM_Blank_0", "", 1400, 3060, 500, 300, C},
             {"Section2", Lbl, "lblTM_AMT_%n_0", "", 6140, 3060, 380, 300, C, "", 0, 9.75, false, 11, 0, 0, -385},
             {"Section2", Lbl, "lblTM_TAX_%n_0", "", 10600, 3060, 380, 300, C, "", 0, 9.75, false, 10, 0, 0, -385},
             {"Section2", Lbl, "", "", 100, 3900, 350, 300, C, "", 0, 9.75, false, 4, 420},
             {"Section2", Lbl, "", "", 450, 3900, 350, 300, C, "", 0, 9.75, false, 4, 420},
             {"Section2", Lbl, "lblTM_CM%n_0", "", 850, 3900, 2600, 300, L, "", 0, 9.75, false, 4, 420},
             {"Section2", Lbl, "lblTM_STD%n_0", "", 3500, 3900, 1100, 300, L, "", 0, 9.75, false, 4, 420},
             {"Section2", Lbl, "lblTM_QTY%n_0", "", 4650, 3900, 900, 300, R, "", 0, 9.75, false, 4, 420},
             {"Section2", Lbl, "lblTM_DAN%n_0", "", 5600, 3900, 1200, 300, R, "", 0, 9.75, false, 4, 420},
             {"Section2", Lbl, "lblTM_AMT%n_0", "", 6850, 3900, 1900, 300, R, "", 0, 9.75, false, 4, 420},
             {"Section2", Lbl, "lblTM_TAX%n_0", "", 8800, 3900, 1500, 300, R, "", 0, 9.75, false, 4, 420},
             {"Section2", Lbl, "lblTM_Total_0", "", 100, 5940, 1900, 300, R},
             {"Section2", Lbl, "lblTM_Cash_0", "", 2050, 5940, 1600, 300, R},
             {"Section2", Lbl, "lblTM_Check_0", "", 3700, 5940, 1600, 300, R},
             {"Section2", Lbl, "lblTM_Bill_0", "", 5350, 5940, 1600, 300, R},
             {"Section2", Lbl, "lblTM_Misu_0", "", 7000, 5940, 1600, 300, R},
             {"Section2", Lbl, "lblTM_DMCK_0", "", 9600, 5940, 700, 300, C},
             {"Section2", Lbl, "lblTM_Mark_0", "", 8700, 5940, 800, 300, C},
             {"Section2", Lbl, "", "", 7700, 240, 400, 250, C, "", 0, 8, false, 8, 0, 0, 430},
         },
         {}},

        // The daily report sheet: every figure a label that the daily report fills.
        {"DR_REP_DAY_01", 10830, false, "R4:360 P2:8115 D1:0 F3:0 T5:6785", "", "", "", {}, "", {}, NoFrame,
         {
             {"Section2", Bx, "", "", 3400, 0, 4030, 600},
             {"Section2", Lbl, "lblTitle", "%i", 3400, 110, 4030, 400, C, "", 0, 16, true},
             {"Section2", Lbl, "lblDate", "", 0, 800, 5000, 300},
             {"Section2", Lbl, "lblPGID", "", 5830, 800, 5000, 300, R},
             // Day and month totals.
             {"Section2", Bx, "", "", 0, 1200, 10830, 990},
             {"Section2", Fl, "", "", 0, 1200, 10830, 330, L, "", 0, 9.75, false, 1, 0, 0xE0E0E0},
             {"Section2", Ln, "", "", 0, 1530, 10830, 0, L, "", 0, 9.75, false, 2, 330},
             {"Section2", Ln, "", "", 1500, 1200, 0, 990, L, "", 0, 9.75, false, 5, 0, 0, 1866},
             {"Section2", Lbl, "", "구분", 0, 1230, 1500, 300, C, "", 0, 9.75, true},
             {"Section2", Lbl, "", "매출", 1500, 1230, 1866, 300, C, "", 0, 9.75, true},
             {"Section2", Lbl, "", "매입", 3366, 1230, 1866, 300, C, "", 0, 9.75, true},
             {"Section2", Lbl, "", "수금", 5232, 1230, 1866, 300, C, "", 0, 9.75, true},
             {"Section2", Lbl, "", "지불", 7098, 1230, 1866, 300, C, "", 0, 9.75, true},
             {"Section2", Lbl, "", "일반경비", 8964, 1230, 1866, 300, C, "", 0, 9.75, true},
             {"Section2", Lbl, "", "월계", 0, 1560, 1500, 300, C},
             {"Section2", Lbl, "", "일계", 0, 1890, 1500, 300, C},
             {"Section2", Lbl, "laMM%m", "", 1560, 1560, 1746, 300, R, "", 0, 9.75, false, 4, 0, 0, 1866},
             // The month's expenses are ① of the operating profit below: the marker stands before them.
             {"Section2", Lbl, "", "①", 8984, 1560, 300, 300},
             {"Section2", Lbl, "laMM4", "", 9284, 1560, 1486, 300, R},
             {"Section2", Lbl, "laDD%m", "", 1560, 1890, 1746, 300, R, "", 0, 9.75, false, 5, 0, 0, 1866},
             // Balances.
             {"Section2", Bx, "", "", 0, 2500, 10830, 2970},
             {"Section2", Fl, "", "", 0, 2500, 10830, 330, L, "", 0, 9.75, false, 1, 0, 0xE0E0E0},
             {"Section2", Ln, "", "", 0, 2830, 10830, 0, L, "", 0, 9.75, false, 8, 330},
             {"Section2", Ln, "", "", 1500, 2500, 0, 2970, L, "", 0, 9.75, false, 5, 0, 0, 1866},
             {"Section2", Lbl, "", "구분", 0, 2530, 1500, 300, C, "", 0, 9.75, true},
             {"Section2", Lbl, "", "전일", 1500, 2530, 1866, 300, C, "", 0, 9.75, true},
             {"Section2", Lbl, "", "증가", 3366, 2530, 1866, 300, C, "", 0, 9.75, true},
             {"Section2", Lbl, "", "감소", 5232, 2530, 1866, 300, C, "", 0, 9.75, true},
             {"Section2", Lbl, "", "당일현재", 7098, 2530, 1866, 300, C, "", 0, 9.75, true},
             {"Section2", Lbl, "", "확인", 8964, 2530, 1866, 300, C, "", 0, 9.75, true},
             {"Section2", Lbl, "", "현    금", 0, 2860, 1500, 300, C},
             {"Section2", Lbl, "", "예    금", 0, 3190, 1500, 300, C},
             {"Section2", Lbl, "", "받을어음", 0, 3520, 1500, 300, C},
             {"Section2", Lbl, "", "지급어음", 0, 3850, 1500, 300, C},
             {"Section2", Lbl, "", "신용매출", 0, 4180, 1500, 300, C},
             {"Section2", Lbl, "", "외상매출", 0, 4510, 1500, 300, C},
             {"Section2", Lbl, "", "외상매입", 0, 4840, 1500, 300, C},
             {"Section2", Lbl, "", "매출이익", 0, 5170, 1500, 300, C},
             {"Section2", Lbl, "laLine%n_0", "", 1560, 2860, 1746, 300, R, "", 0, 9.75, false, 8, 330},
             {"Section2", Lbl, "laLine%n_1", "", 3426, 2860, 1746, 300, R, "", 0, 9.75, false, 8, 330},
             {"Section2", Lbl, "laLine%n_2", "", 5292, 2860, 1746, 300, R, "", 0, 9.75, false, 8, 330},
             {"Section2", Lbl, "laLine%n_3", "", 7158, 2860, 1746, 300, R, "", 0, 9.75, false, 7, 330},
             {"Section2", Lbl, "laLine%n_4", "", 9024, 2860, 1746, 300, C, "", 0, 9.75, false, 7, 330},
             // The profit line: ② the sales profit after the day, then ②-① the operating profit
             // (② less the month's expenses ①), each marker just before its figure.
             {"Section2", Lbl, "", "②", 7118, 5170, 300, 300},
             {"Section2", Lbl, "laLine8_3", "", 7418, 5170, 1486, 300, R},
             {"Section2", Lbl, "", "②-①", 8984, 5170, 600, 300},
             {"Section2", Lbl, "laLine8_4", "", 9584, 5170, 1186, 300, R},
             {"Section2", Lbl, "", "(영업이익:②-①)", 8964, 5550, 1806, 300, R, "", 0, 9},
             {"Section5", Bx, "", "", 0, 0, 10830, 6200},
             {"Section5", Ln, "", "", 1500, 0, 0, 6200},
             {"Section5", Ln, "", "", 0, 3100, 10830, 0},
             {"Section5", Lbl, "", "당일   메모", 0, 1400, 1500, 300, C, "", 0, 9.75, true},
             {"Section5", Lbl, "", "익일  메모", 0, 4500, 1500, 300, C, "", 0, 9.75, true},
             {"Section5", Lbl, "laMEMO1", "", 1600, 100, 9130, 2900},
             {"Section5", Lbl, "laMEMO2", "", 1600, 3200, 9130, 2900},
             {"Section5", Lbl, "lblPrintDate", "", 5830, 6350, 5000, 300, R},
         },
         {}},

        // The order documents: placed controls only; the print fills every empty label.
        {"DR_REP_mPE_01", 10935, false, "R4:0 P2:4500 D1:345 F3:2295 T5:465", "", "", "", {}, "", {}, NoFrame,
         withMemoFooter(
         {
             {"Section2", Fl, "Shape4", "", 0, 4065, 10935, 345, L, "", 0, 9.75, false, 1, 0, 0xC0C0C0},
             {"Section2", Lbl, "lblTitle", "%i", 3660, 0, 3615, 420, C, "", 0, 18, true},
             {"Section2", Lbl, "lblDocNo", "", 0, 420, 2835, 240, L, "", 0, 9, false, 1, 0, 0xC0C0C0, 0, "Arial"},
             {"Section2", Fl, "Shape1", "", 0, 705, 10920, 25, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section2", Lbl, "lblCTName", "", 90, 990, 4230, 330, L, "", 0, 14.25, true},
             {"Section2", Lbl, "lblRctName", "", 5865, 990, 4380, 345, L, "", 0, 14.25, true},
             {"Section2", Lbl, "lblTRctCEO", "대 표 이 사:", 5925, 1455, 1455, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblRctCEO", "", 7410, 1455, 1350, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label3", "견적일자:", 405, 1590, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblDate0", "", 1455, 1590, 1185, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTCTNO", "사업자 번호:", 5925, 1815, 1455, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblCTNO", "", 7395, 1815, 2460, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label5", "유 효 일:", 405, 1950, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblDate1", "", 1455, 1950, 1200, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTRctAddr", "주       소:", 5925, 2190, 1455, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblRctAddr1", "", 7410, 2190, 3465, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label2", "결제조건:", 405, 2295, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblTxBox3", "", 1455, 2295, 3495, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblRctAddr2", "", 7410, 2445, 3465, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label6", "참    조:", 405, 2700, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblTxBox6", "", 1455, 2700, 3570, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTRctPhone", "전       화:", 5925, 2820, 1455, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblRctPhone", "", 7410, 2820, 3480, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTRctFMan", "담   당  자:", 5925, 3210, 1560, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblRctFMan", "", 7425, 3210, 1365, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblContents", "아래와 같이 견적합니다.", 240, 3285, 3030, 240, L, "", 0, 12, true},
             {"Section2", Lbl, "lblRctFManPhone1", "", 7440, 3495, 1470, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label26", "일금 : ", 645, 3720, 840, 240, L, "", 0, 12, true},
             {"Section2", Lbl, "lblTot", "", 1515, 3720, 7290, 240, L, "", 0, 12, true},
             {"Section2", Lbl, "lblVat", "", 9135, 3750, 1710, 225, R, "", 0, 9.75, true},
             {"Section2", Fl, "Shape3", "", 0, 4020, 10920, 7, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section2", Fl, "Shape6", "", 0, 4060, 10920, 15, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section2", Lbl, "Label9", "NO.", 45, 4155, 405, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label29", "품명", 495, 4155, 2445, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label30", "규격", 2970, 4155, 1650, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label31", "수량", 4635, 4155, 840, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label32", "단위", 5505, 4155, 535, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label33", "단가", 6060, 4155, 1050, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label34", "공급가액", 7125, 4155, 1350, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label1", "부가세액", 8505, 4155, 1305, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label35", "비고", 9825, 4155, 1035, 210, C, "", 0, 9.75, true},
             {"Section2", Fl, "Shape5", "", 0, 4420, 10920, 15, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section1", Fld, "", "COL10", 15, 30, 425, 270, L, ""},
             {"Section1", Fld, "", "COL0", 495, 30, 2445, 270, L, ""},
             {"Section1", Fld, "", "COL1", 2970, 30, 1650, 270, L, ""},
             {"Section1", Fld, "", "COL2", 4635, 30, 840, 270, R, ""},
             {"Section1", Fld, "", "COL3", 5505, 30, 535, 270, L, ""},
             {"Section1", Fld, "", "COL4", 6060, 30, 1050, 270, R, "#,##0"},
             {"Section1", Fld, "", "COL5", 7125, 30, 1350, 270, R, "#,##0"},
             {"Section1", Fld, "", "COL6", 8505, 30, 1290, 270, R, "#,##0"},
             {"Section1", Fld, "", "COL7", 9825, 30, 1050, 270, L, ""},
             {"Section1", Ln, "", "", 0, 315, 10920, 0},
         },
         MemoFooter{105, 270, 1515, 4986},
         {
             {"Section5", Lbl, "Label45", "- 이    하    여     백 -", 3712, 90, 3510, 240, C, "", 0, 9.75, false},
         }),
         {}, "", {200, 500, 700, 760}},
        {"DR_REP_mPE_02", 10935, false, "R4:0 P2:4500 D1:375 F3:2295 T5:585", "", "", "", {}, "", {}, NoFrame,
         withMemoFooter(
         {
             {"Section2", Fl, "Shape4", "", 0, 4080, 10935, 345, L, "", 0, 9.75, false, 1, 0, 0xC0C0C0},
             {"Section2", Fl, "Shape2", "", 0, 4080, 10935, 375, L, "", 0, 9.75, false, 1, 0, 0xC0C0C0},
             {"Section2", Lbl, "lblTitle", "%i", 3435, 0, 4065, 420, C, "", 0, 18, true},
             {"Section2", Lbl, "lblDocNo", "", 0, 420, 2640, 225, L, "", 0, 9, false, 1, 0, 0xC0C0C0, 0, "Arial"},
             {"Section2", Fl, "Shape1", "", 0, 720, 10920, 25, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section2", Lbl, "lblRctName", "", 105, 1005, 4230, 330, L, "", 0, 14.25, true},
             {"Section2", Lbl, "lblCTName", "", 5910, 1005, 3165, 300, L, "", 0, 14.25, true},
             {"Section2", Lbl, "Label3", "수주일자:", 300, 1500, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblDate0", "", 1305, 1500, 1140, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTCTCEO", "대표이사:", 6150, 1515, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblCTCEO", "", 7320, 1515, 1350, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label4", "납 기 일:", 300, 1815, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblDate1", "", 1305, 1815, 1125, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTCTAddr", "주    소:", 6135, 1905, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblCTAddr1", "", 7305, 1905, 3525, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label8", "납품형태:", 300, 2100, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblTxBox5", "", 1305, 2100, 1215, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblCTAddr2", "", 7320, 2220, 3525, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label5", "납품장소:", 300, 2385, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblTxBox4", "", 1305, 2385, 3555, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTCTPhone", "전    화:", 6135, 2550, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblCTPhone", "", 7305, 2550, 3495, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label14", "담 당 자:", 300, 2685, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblRctFMan", "", 1290, 2685, 1365, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblRctFManPhone1", "", 1305, 2970, 1470, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTTxBox6", "참    조:", 6120, 3090, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblTxBox6", "", 7290, 3105, 3570, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblContents", "아래와 같이 수주합니다.", 240, 3300, 3030, 240, L, "", 0, 12, true},
             {"Section2", Lbl, "Label26", "일금 : ", 645, 3735, 840, 240, L, "", 0, 12, true},
             {"Section2", Lbl, "lblTot", "", 1515, 3735, 7290, 240, L, "", 0, 12, true},
             {"Section2", Lbl, "lblVAT", "", 9135, 3735, 1710, 240, R, "", 0, 9.75, true},
             {"Section2", Fl, "Shape3", "", 0, 4035, 10920, 7, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section2", Fl, "Shape6", "", 0, 4075, 10920, 15, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section2", Lbl, "Label9", "NO.", 60, 4170, 405, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label29", "품명", 510, 4170, 2445, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label30", "규격", 2970, 4170, 1650, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label31", "수량", 4635, 4170, 840, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label32", "단위", 5508, 4170, 535, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label33", "단가", 6060, 4170, 1050, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label34", "공급가액", 7125, 4170, 1350, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label2", "부가세액", 8520, 4170, 1260, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label35", "비고", 9825, 4170, 1035, 210, L, "", 0, 9.75, true},
             {"Section2", Fl, "Shape5", "", 0, 4435, 10920, 15, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section1", Fld, "", "COL10", 30, 30, 420, 270, L, ""},
             {"Section1", Fld, "", "COL0", 510, 30, 2445, 270, L, ""},
             {"Section1", Fld, "", "COL1", 2970, 30, 1650, 270, L, ""},
             {"Section1", Fld, "", "COL2", 4635, 30, 840, 270, R, ""},
             {"Section1", Fld, "", "COL3", 5508, 30, 535, 270, L, ""},
             {"Section1", Fld, "", "COL4", 6060, 30, 1050, 270, R, "#,##0"},
             {"Section1", Fld, "", "COL5", 7125, 30, 1350, 270, R, "#,##0"},
             {"Section1", Fld, "", "COL6", 8520, 30, 1245, 270, R, "#,##0"},
             {"Section1", Fld, "", "COL7", 9825, 30, 1035, 270, L, ""},
             {"Section1", Ln, "", "", 0, 330, 10920, 0},
         },
         MemoFooter{120, 270, 1500, 4986},
         {
             {"Section5", Lbl, "Label1", "합계(Total)", 555, 30, 1620, 195, L, "", 0, 9, true, 1, 0, 0xC0C0C0, 0, "Arial"},
             {"Section5", Sm, "", "COL2", 3825, 15, 1650, 240, R, "#,##0", 0, 9, true, 1, 0, 0xC0C0C0, 0, "Arial"},
             {"Section5", Sm, "", "COL5", 6765, 0, 1710, 240, R, "#,##0", 0, 9, true, 1, 0, 0xC0C0C0, 0, "Arial"},
             {"Section5", Sm, "", "COL6", 8520, 0, 1245, 240, R, "#,##0", 0, 9, true, 1, 0, 0xC0C0C0, 0, "Arial"},
             {"Section5", Ln, "", "", 0, 270, 10890, 0},
             {"Section5", Lbl, "Label45", "- 이    하    여     백 -", 3705, 315, 3510, 240, C, "", 0, 9.75, false},
         }),
         {}, "", {200, 500, 700, 760}},
        {"DR_REP_mPE_03", 10950, false, "R4:0 P2:4500 D1:375 F3:2295 T5:480", "", "", "", {}, "", {}, NoFrame,
         withMemoFooter(
         {
             {"Section2", Fl, "Shape4", "", 0, 4080, 10935, 345, L, "", 0, 9.75, false, 1, 0, 0xC0C0C0},
             {"Section2", Lbl, "lblTitle", "%i", 3360, 15, 4230, 420, C, "", 0, 18, true},
             {"Section2", Lbl, "lblDocNo", "", 0, 435, 2640, 240, L, "", 0, 9, false, 1, 0, 0xC0C0C0, 0, "Arial"},
             {"Section2", Fl, "Shape1", "", 0, 720, 10920, 25, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section2", Lbl, "lblCTName", "", 90, 1005, 4230, 330, L, "", 0, 14.25, true},
             {"Section2", Lbl, "lblRctName", "", 5865, 1005, 4380, 345, L, "", 0, 14.25, true},
             {"Section2", Lbl, "lblTRctCEO", "대표이사:", 5940, 1455, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblRctCEO", "", 7110, 1455, 1350, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label3", "의뢰일자:", 405, 1590, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblDate0", "", 1455, 1590, 1140, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label7", "유 효 일:", 405, 2325, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblDate1", "", 1470, 2325, 1185, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTRctAddr", "주    소:", 5925, 1845, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblRctAddr1", "", 7095, 1845, 3825, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label2", "결제조건:", 405, 1950, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblTxBox3", "", 1455, 1950, 3495, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblRctAddr2", "", 7095, 2130, 3825, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label6", "참    조:", 405, 2700, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblTxBox6", "", 1455, 2700, 3570, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTRctPhone", "전    화:", 5925, 2490, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblRctPhone", "", 7095, 2490, 3825, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTRctFMan", "담 당 자:", 5925, 2910, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblRctFMan", "", 7095, 2910, 1365, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblContents", "아래와 같이 구매의뢰 합니다.", 240, 3300, 3705, 240, L, "", 0, 12, true},
             {"Section2", Lbl, "lblRctFManPhone1", "", 7110, 3195, 1470, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label26", "일금 : ", 645, 3735, 840, 240, L, "", 0, 12, true},
             {"Section2", Lbl, "lblTot", "", 1515, 3735, 7290, 240, L, "", 0, 12, true},
             {"Section2", Lbl, "lblVat", "", 9135, 3735, 1710, 240, R, "", 0, 9.75, true},
             {"Section2", Fl, "Shape3", "", 0, 4035, 10920, 7, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section2", Fl, "Shape6", "", 0, 4075, 10920, 15, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section2", Lbl, "Label9", "NO.", 45, 4170, 405, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label29", "품명", 495, 4170, 2775, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label30", "규격", 3330, 4170, 1905, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label31", "수량", 5310, 4170, 915, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label32", "단위", 6285, 4170, 640, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label33", "단가", 6990, 4170, 1095, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label34", "금액", 8130, 4170, 1350, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label35", "비고", 9600, 4170, 1305, 210, L, "", 0, 9.75, true},
             {"Section2", Fl, "Shape5", "", 0, 4435, 10920, 15, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section1", Fld, "", "COL10", 15, 30, 425, 270, L, ""},
             {"Section1", Fld, "", "COL0", 495, 30, 2775, 270, L, ""},
             {"Section1", Fld, "", "COL1", 3330, 30, 1905, 270, L, ""},
             {"Section1", Fld, "", "COL2", 5325, 30, 915, 270, R, ""},
             {"Section1", Fld, "", "COL3", 6300, 30, 640, 270, L, ""},
             {"Section1", Fld, "", "COL4", 7005, 30, 1095, 270, R, "#,##0"},
             {"Section1", Fld, "", "COL5", 8145, 30, 1350, 270, R, "#,##0"},
             {"Section1", Fld, "", "COL7", 9615, 30, 1320, 270, L, ""},
             {"Section1", Ln, "", "", 0, 330, 10920, 0},
         },
         MemoFooter{120, 285, 1515, 4994},
         {
             {"Section5", Lbl, "Label45", "- 이    하    여     백 -", 3720, 105, 3510, 240, C, "", 0, 9.75, false},
         }),
         {}, "", {200, 500, 700, 760}},
        {"DR_REP_mPE_04", 10950, false, "R4:0 P2:4500 D1:375 F3:2280 T5:465", "", "", "", {}, "", {}, NoFrame,
         withMemoFooter(
         {
             {"Section2", Fl, "Shape4", "", 15, 4095, 10935, 345, L, "", 0, 9.75, false, 1, 0, 0xC0C0C0},
             {"Section2", Lbl, "lblTitle", "%i", 3379, 0, 4192, 420, C, "", 0, 18, true},
             {"Section2", Lbl, "lblDocNo", "", 15, 435, 2640, 225, L, "", 0, 9, false, 1, 0, 0xC0C0C0, 0, "Arial"},
             {"Section2", Fl, "Shape1", "", 15, 735, 10920, 25, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section2", Lbl, "lblRctName", "", 120, 1020, 4230, 330, L, "", 0, 14.25, true},
             {"Section2", Lbl, "lblCTName", "", 5925, 1020, 3165, 300, L, "", 0, 14.25, true},
             {"Section2", Lbl, "Label3", "발주일자:", 310, 1515, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblDate0", "", 1320, 1515, 1140, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTCTCEO", "대표이사:", 6165, 1530, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblCTCEO", "", 7335, 1530, 1350, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label4", "납 기 일:", 310, 1830, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblDate1", "", 1320, 1830, 1125, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTCTAddr", "주    소:", 6150, 1920, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblCTAddr1", "", 7320, 1920, 3525, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label8", "납품형태:", 310, 2115, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblTxBox5", "", 1320, 2115, 1215, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblCTAddr2", "", 7335, 2235, 3525, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label5", "납품장소:", 310, 2400, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblTxBox4", "", 1320, 2400, 3555, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTCTPhone", "전    화:", 6150, 2565, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblCTPhone", "", 7320, 2565, 3495, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "Label14", "담 당 자:", 310, 2700, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblRctFMan", "", 1305, 2700, 1365, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblRctFManPhone1", "", 1320, 2985, 1470, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblTTxBox6", "참    조:", 6135, 3105, 1095, 240, L, "", 0, 9.75, true},
             {"Section2", Lbl, "lblTxBox6", "", 7305, 3120, 3570, 240, L, "", 0, 9.75, false},
             {"Section2", Lbl, "lblContents", "아래와 같이 발주합니다.", 255, 3315, 3030, 240, L, "", 0, 12, true},
             {"Section2", Lbl, "Label26", "일금 : ", 660, 3750, 840, 240, L, "", 0, 12, true},
             {"Section2", Lbl, "lblTot", "", 1530, 3750, 7290, 240, L, "", 0, 12, true},
             {"Section2", Lbl, "lblVAT", "", 9150, 3750, 1710, 240, R, "", 0, 9.75, true},
             {"Section2", Fl, "Shape3", "", 15, 4050, 10920, 7, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section2", Fl, "Shape6", "", 15, 4090, 10920, 15, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section2", Lbl, "Label9", "NO.", 45, 4185, 405, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label29", "품명", 495, 4185, 2775, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label30", "규격", 3330, 4185, 1905, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label31", "수량", 5325, 4185, 915, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label32", "단위", 6300, 4185, 640, 210, L, "", 0, 9.75, true},
             {"Section2", Lbl, "Label33", "단가", 7005, 4185, 1095, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label34", "금액", 8145, 4185, 1350, 210, R, "", 0, 9.75, true},
             {"Section2", Lbl, "Label35", "비고", 9615, 4185, 1305, 210, L, "", 0, 9.75, true},
             {"Section2", Fl, "Shape5", "", 0, 4440, 10920, 15, L, "", 0, 9.75, false, 1, 0, 0x000000},
             {"Section1", Fld, "", "COL10", 15, 30, 425, 270, L, ""},
             {"Section1", Fld, "", "COL0", 495, 30, 2775, 270, L, ""},
             {"Section1", Fld, "", "COL1", 3330, 30, 1905, 270, L, ""},
             {"Section1", Fld, "", "COL2", 5325, 30, 915, 270, R, ""},
             {"Section1", Fld, "", "COL3", 6300, 30, 640, 270, L, ""},
             {"Section1", Fld, "", "COL4", 7005, 30, 1095, 270, R, "#,##0"},
             {"Section1", Fld, "", "COL5", 8145, 30, 1350, 270, R, "#,##0"},
             {"Section1", Fld, "", "COL7", 9615, 30, 1320, 270, L, ""},
             {"Section1", Ln, "", "", 0, 345, 10920, 0},
         },
         MemoFooter{135, 285, 1500, 4994},
         {
             {"Section5", Lbl, "Label45", "- 이    하    여     백 -", 3720, 120, 3510, 240, C, "", 0, 9.75, false},
         }),
         {}, "", {200, 500, 700, 760}},

        // Without a user.
        {"DR_PR_UP", 15705, true, "P2:1770 D1:280 F3:510", "lblPRGP", "품목분류 :", "",
         {{"품목코드", -1, 1300, L, "", "", "COL0", "", ""},
          {"품목명", -1, 2600, L, "", "", "COL1", "", ""},
          {"출고가", -1, 1073, R, "", "", "COL2", N, ""},
          {"소비자가", -1, 1073, R, "", "", "COL3", N, ""},
          {"기준입고", -1, 1073, R, "", "", "COL4", N, ""},
          {"최근입고", -1, 1073, R, "", "", "COL5", N, ""},
          {"도매1", -1, 1073, R, "", "", "COL6", N, ""},
          {"도매2", -1, 1073, R, "", "", "COL7", N, ""},
          {"도매3", -1, 1073, R, "", "", "COL8", N, ""},
          {"도매4", -1, 1073, R, "", "", "COL9", N, ""},
          {"도매5", -1, 1073, R, "", "", "COL10", N, ""},
          {"도매6", -1, 1073, R, "", "", "COL11", N, ""},
          {"도매7", -1, 1073, R, "", "", "COL12", N, ""}},
         "", {}, 0, {}, {}},
        {"DR_REP_mPE_12", 10900, false, "P2:1755 D1:330 F3:480", "lblCtname", "", "",
         {{"품목번호", -1, 1300, C, "", "", "COL0", "", ""},
          {"품목명", -1, 3000, L, "", "", "COL1", "", ""},
          {"규격", -1, 1700, L, "", "", "COL2", "", ""},
          {"수량", -1, 1000, R, "", "", "COL3", "", ""},
          {"단위", -1, 700, L, "", "", "COL4", "", ""},
          {"공급가액", -1, 1100, R, "", "", "COL5", N, ""},
          {"부가세액", -1, 1000, R, "", "", "COL6", N, ""},
          {"합계", -1, 1100, R, "", "", "COL7", N, ""}},
         "", {}, 0, {}, {}},
        // The requirement of a product's bill of materials against stock (product window):
        // the product above the list, its components with requirement, stock and cost.
        {"DR_PT_REQ", 11000, false, "P2:2280 D1:270 F3:510", "", "", "",
         {{"품목코드", -1, 1300, C, "", "", "COL0", "", ""},
          {"파트번호", -1, 1300, L, "", "", "COL1", "", ""},
          {"품명", -1, 2300, L, "", "", "COL2", "", ""},
          {"규격", -1, 1600, L, "", "", "COL3", "", ""},
          {"소요량", -1, 1050, R, "", "", "COL4", "#,##0.####", ""},
          {"재고량", -1, 1050, R, "", "", "COL5", "#,##0.####", ""},
          {"재고-소요", -1, 1150, R, "", "", "COL6", "#,##0.####", ""},
          {"원가", -1, 1250, R, "", "", "COL7", N, ""}},
         "", {}, 0,
         {
             {"Section2", Lbl, "", "품      목 :", 0, 960, 1100, 270},
             {"Section2", Lbl, "Label4", "", 1100, 960, 4400, 270},
             {"Section2", Lbl, "", "규      격 :", 0, 1230, 1100, 270},
             {"Section2", Lbl, "Label5", "", 1100, 1230, 4400, 270},
             {"Section2", Lbl, "", "파트번호 :", 0, 1500, 1100, 270},
             {"Section2", Lbl, "Label3", "", 1100, 1500, 4400, 270},
             {"Section2", Lbl, "", "기준수량 :", 5500, 1230, 1100, 270},
             {"Section2", Lbl, "Label7", "", 6600, 1230, 4400, 270},
         },
         {}},

        // Stock summary and balances of the month: ruled tables.
        {"DR_FRM_IV_07", 11025, false, "R4:0 P2:1800 D1:390 F3:465 T5:0", "lblPR", "", "",
         {{"NO.", 0, 330, C, "", "", "COL1", "", ""},
          {"품명", 330, 1935, L, "", "", "COL2", "", ""},
          {"수량", 2265, 735, R, "", "", "COL3", N, ""},
          {"하치장", 3000, 1560, L, "", "", "COL4", "", ""},
          {"재고금액", 4560, 1110, R, "", "", "COL5", N, ""},
          {"품명", 5670, 1935, L, "", "", "COL6", "", ""},
          {"수량", 7605, 735, R, "", "", "COL7", N, ""},
          {"하치장", 8340, 1605, L, "", "", "COL8", "", ""},
          {"재고금액", 9945, 1050, R, "", "", "COL9", N, ""}},
         "", {}, GreyHeadings | VerticalRules, {}, {}, "",
         {400, 400, 400, 400}},  // margins that hold the 35 lines a page of its caller
        {"DR_REP_PE_52", 11025, false, "R4:0 P2:1800 D1:315 F3:465 T5:400", "lblPR", "", "",
         {{"거래처", 0, 2505, L, "", "", "COL0", "", ""},
          {"이월", 2505, 1425, R, "", "", "COL1", N, ""},
          {"매출", 3930, 1410, R, "", "", "COL2", N, ""},
          {"수금", 5340, 1410, R, "", "", "COL3", N, ""},
          {"매입", 6750, 1410, R, "", "", "COL4", N, ""},
          {"지불", 8160, 1410, R, "", "", "COL5", N, ""},
          {"잔액", 9570, 1425, R, "", "", "COL6", N, ""}},
         "Total : ",
         {{"COL1", 0, 1, "", N}, {"COL2", 0, 2, "", N}, {"COL3", 0, 3, "", N},
          {"COL4", 0, 4, "", N}, {"COL5", 0, 5, "", N}, {"COL6", 0, 6, "", N}},
         GreyHeadings | VerticalRules | FooterRuleBottom, {}, {}},

        // Monthly totals.
        {"DR_REP_PE_01", 15845, true, "R4:0 P2:2115 D1:315 F3:480 T5:375", "lblCTG", "", "",
         {{"거래처", -1, 2200, L, "", "", "COL12", "", ""},
          {"담당자", -1, 1005, C, "", "", "COL13", "", ""},
          {"판매금액", -1, 1264, R, "", "", "COL14", N, "Label5"},
          {"할인액", -1, 1264, R, "", "", "COL15", N, ""},
          {"공급가액", -1, 1264, R, "", "", "COL16", N, ""},
          {"부가세액", -1, 1264, R, "", "", "COL17", N, ""},
          {"합계 ", -1, 1264, R, "", "", "COL18", N, ""},
          {"판매금액", -1, 1264, R, "", "", "COL19", N, "Label14"},
          {"할인액", -1, 1264, R, "", "", "COL20", N, ""},
          {"공급가액", -1, 1264, R, "", "", "COL21", N, ""},
          {"부가세액", -1, 1264, R, "", "", "COL22", N, ""},
          {"합계 ", -1, 1264, R, "", "", "COL23", N, ""}},
         "전체합계",
         {{"COL14", 0, 2, "", N}, {"COL15", 0, 3, "", N}, {"COL16", 0, 4, "", N},
          {"COL17", 0, 5, "", N}, {"COL18", 0, 6, "", N}, {"COL19", 0, 7, "", N},
          {"COL20", 0, 8, "", N}, {"COL21", 0, 9, "", N}, {"COL22", 0, 10, "", N},
          {"COL23", 0, 11, "", N}},
         TotalRules, {}, {{"누계", 2, 6, ""}, {"당월", 7, 11, ""}}},
        {"DR_REP_PE_02", 15765, true, "R4:0 P2:2085 D1:315 F3:480 T5:375", "lblPRG", "", "",
         {{"품목명", -1, 2200, L, "", "", "sCOL0", "", ""},
          {"규격", -1, 925, L, "", "", "sCOL1", "", ""},
          {"판매금액", -1, 1264, R, "", "", "sCOL2", N, "Label5"},
          {"할인액", -1, 1264, R, "", "", "sCOL3", N, ""},
          {"공급가액", -1, 1264, R, "", "", "sCOL4", N, ""},
          {"부가세액", -1, 1264, R, "", "", "sCOL5", N, ""},
          {"합계 ", -1, 1264, R, "", "", "sCOL6", N, ""},
          {"판매금액", -1, 1264, R, "", "", "sCOL7", N, "Label14"},
          {"할인액", -1, 1264, R, "", "", "sCOL8|0", N, ""},
          {"공급가액", -1, 1264, R, "", "", "sCOL9", N, ""},
          {"부가세액", -1, 1264, R, "", "", "sCOL10", N, ""},
          {"합계 ", -1, 1264, R, "", "", "sCOL11", N, ""}},
         "전체합계",
         {{"sCOL2", 0, 2, "", N}, {"sCOL3", 0, 3, "", N}, {"sCOL4", 0, 4, "", N},
          {"sCOL5", 0, 5, "", N}, {"sCOL6", 0, 6, "", N}, {"sCOL7", 0, 7, "", N},
          {"sCOL8", 0, 8, "", N}, {"sCOL9", 0, 9, "", N}, {"sCOL10", 0, 10, "", N},
          {"sCOL11", 0, 11, "", N}},
         TotalRules, {}, {{"누계", 2, 6, ""}, {"당월", 7, 11, ""}}},

        // Six-way summary (portrait).
        {"DR_REP_PE_03_01", 10995, false, "R4:0 P2:1995 G6:390 D1:330 g7:0 F3:417 T5:531", "lblKind", "", "",
         {{"분류", -1, 2500, L, "pCOL1", "", "", "", "Label2"},
          {"품목", -1, 2600, L, "", "", "COL1", "", "Label1"},
          {"", -1, 1800, L, "", "", "COL5", "", ""},
          {"수량", -1, 1200, R, "pCOL2", "", "COL2", N, ""},
          {"금액", -1, 1500, R, "pCOL3", "", "COL3", N, ""},
          {"평균단가", -1, 1395, R, "", "", "COL4", N, ""}},
         "[ 합      계]", {{"pCOL2", 0, 3, "", N}, {"pCOL3", 0, 4, "", N}},
         DetailRule | ShadeGroup | ShadeFooter, {}, {}},
        {"DR_REP_PE_03_02", 11010, false, "R4:0 P2:2040 D1:405 F3:450 T5:450", "lblKind", "", "",
         {{"담당자", -1, 3010, L, "", "", "COL0", "", ""},
          {"수량", -1, 1600, R, "", "", "COL1", N, ""},
          {"공급가액", -1, 2100, R, "", "", "COL2", N, ""},
          {"부가세액", -1, 2100, R, "", "", "COL3", N, ""},
          {"합계", -1, 2200, R, "", "", "COL4", N, ""}},
         "[ 합      계]",
         {{"COL1", 0, 1, "", N}, {"COL2", 0, 2, "", N}, {"COL3", 0, 3, "", N}, {"COL4", 0, 4, "", N}},
         DetailRule | ShadeFooter, {}, {}},
        {"DR_REP_PE_03_03", 10995, false, "R4:0 P2:1995 D1:330 F3:417 T5:531", "lblKind", "", "",
         {{"일자", 165, 1740, L, "", "", "COL0", "", "Label2"},
          {"전표건수", 2010, 1800, R, "", "", "COL1", N, "Label3"},
          {"공급가액", 5685, 1735, R, "", "", "COL2", N, ""},
          {"부가세액", 7470, 1670, R, "", "", "COL3", N, ""},
          {"합계금액", 9180, 1700, R, "", "", "COL4", N, ""}},
         "[ 합      계]",
         {{"COL1", 0, 1, "", N}, {"COL2", 0, 2, "", N}, {"COL3", 0, 3, "", N}, {"COL4", 0, 4, "", N}},
         DetailRule | ShadeFooter, {}, {}},

        // Order-document registers and open orders.
        {"DR_REP_PE_11", 15525, true, "R4:0 P2:2310 G6:330 D1:270 g7:15 F3:420 T5:405", "", "", "",
         {{"일자", 0, 1335, C, "COL0", "", "", "", ""},
          {"순번", 1380, 570, C, "COL1", "", "COL12", "", ""},
          {"거래처", 1980, 2385, L, "COL3", "", "", "", ""},
          {"결제조건 / 수    량", 4395, 2280, L, "COL7", "", "", "", ""},
          {"납기일/단가", 6705, 1290, R, "COL8@C", "", "COL16", N, ""},
          {"공급가액", 8040, 1410, R, "COL4", "", "COL17", N, ""},
          {"부가세액", 9480, 1410, R, "COL5", "", "COL18", N, ""},
          {"합계", 10920, 1410, R, "COL6", "", "COL19", N, ""},
          {"문서상태", 12405, 945, L, "COL9@C", "", "", "", ""},
          {"비고", 13410, 2010, L, "COL10", "", "COL20", "", ""}},
         "", {{"COL4", 0, 5, "", N}, {"COL5", 0, 6, "", N}, {"COL6", 0, 7, "", N}},
         GroupRuleBottom | FooterRuleBottom,
         {
             {"Section2", Lbl, "", "거 래 처:", 0, 1060, 900, 270},
             {"Section2", Lbl, "lblCT", "", 900, 1060, 3400, 270},
             {"Section2", Lbl, "", "참    조:", 4400, 1060, 900, 270},
             {"Section2", Lbl, "lblMEMO", "", 5300, 1060, 3400, 270},
             {"Section2", Lbl, "", "납품장소:", 0, 1360, 900, 270},
             {"Section2", Lbl, "lblPlace", "", 900, 1360, 3400, 270},
             {"Section2", Lbl, "", "납품형태:", 4400, 1360, 900, 270},
             {"Section2", Lbl, "lblGubun", "", 5300, 1360, 3400, 270},
             {"Section2", Lbl, "lblPGID", "", 10000, 1360, 5525, 270, R},
             {"Section1", Fld, "", "COL14", 1980, 0, 1845, 270, L, "", 1},
             {"Section1", Fld, "", "COL21", 3885, 0, 1665, 270, L, "", 1},
             {"Section1", Fld, "", "COL15", 5595, 0, 1080, 270, C, N, 1},
             {"Section5", Lbl, "", "합     계 :", 1380, 60, 2400, 270, C, "", 0, 9.75, true},
             {"Section5", Lbl, "lblTotal", "", 4395, 60, 2280, 270, C, "", 0, 9.75, true},
         },
         {}},
        {"DR_REP_PE_12_01", 15960, true, "R4:0 P2:1830 D1:285 F3:450 T5:360", "lblCtname", "", "",
         {{"품목번호", -1, 1500, C, "", "", "COL0", "", ""},
          {"품목명", -1, 3200, L, "", "", "COL1", "", ""},
          {"규격", -1, 2000, L, "", "", "COL2", "", ""},
          {"수주량", -1, 1200, R, "", "", "COL3", N, ""},
          {"납품량", -1, 1200, R, "", "", "COL4", N, ""},
          {"잔량", -1, 1200, R, "", "", "COL5", N, ""},
          {"단위", -1, 800, C, "", "", "COL6", "", ""},
          {"공급가액", -1, 1700, R, "", "", "COL7", N, ""},
          {"부가세액", -1, 1500, R, "", "", "COL8", N, ""},
          {"합계", -1, 1660, R, "", "", "COL9", N, ""}},
         "[ 합    계 ]", {{"COL3", 0, 3, "", N}, {"COL4", 0, 4, "", N}, {"COL5", 0, 5, "", N}},
         TotalRules, {}, {}},
        {"DR_REP_PE_12_02", 15975, true, "R6:0 P2:1935 G4:285 D1:270 g5:30 F3:405 T7:375", "lblCtname", "", "",
         {{"전표번호 / 품목번호", -1, 1700, C, "COL10", "", "COL0", "", ""},
          {"일자 / 품목명", -1, 3200, L, "COL11@C", "", "COL1", "", ""},
          {"거래처 / 규격", -1, 2000, L, "COL12", "", "COL2", "", ""},
          {"수주량", -1, 1200, R, "COL13", "", "COL3", N, ""},
          {"납품량", -1, 1200, R, "COL14", "", "COL4", N, ""},
          {"잔량", -1, 1200, R, "COL15", "", "COL5", N, ""},
          {"단위", -1, 800, C, "", "", "COL6", "", ""},
          {"공급가액", -1, 1650, R, "", "", "COL7", N, ""},
          {"부가세액", -1, 1500, R, "", "", "COL8", N, ""},
          {"합계", -1, 1525, R, "", "", "COL9", N, ""}},
         "[ 합    계 ]", {{"COL13", 0, 3, "", N}, {"COL14", 0, 4, "", N}, {"COL15", 0, 5, "", N}},
         TotalRules, {}, {}},

        // Payment due dates (portrait).
        {"DR_REP_PE_21_01", 11085, false, "R4:0 P2:1845 G6:285 D1:255 g7:135 F3:435 T5:375", "lblCT", "", "",
         {{"거래처", -1, 3000, L, "COL0", "", "", "", ""},
          {"전화", -1, 1600, L, "COL4", "", "", "", ""},
          {"결제예정일", -1, 1400, C, "", "", "COL2", "", ""},
          {"담당자", -1, 1200, L, "", "", "COL3", "", ""},
          {"금액", -1, 1800, R, "COL1", "", "COL5", N, ""},
          {"비고", -1, 2085, L, "", "", "COL7", "", ""}},
         "", {{"COL1", 0, 4, "전체합계: ", N}}, FramedTotal, {}, {}},
        {"DR_REP_PE_21_02", 11100, false, "R4:0 P2:1845 G6:300 D1:255 g7:45 F3:402 T5:393", "lblCT", "", "",
         {{"결제예정일", -1, 1500, C, "PE_ACCK", "", "", "", ""},
          {"거래처", -1, 3000, L, "", "", "PE_CTNAME", "", ""},
          {"금액", -1, 1800, R, "COL1", "", "COL5", N, ""},
          {"담당자", -1, 1200, L, "", "", "PE_CTMAN", "", ""},
          {"전화", -1, 1600, L, "", "", "CT_PHONE", "", ""},
          {"비고", -1, 2000, L, "", "", "PE_MEMO", "", ""}},
         "", {{"COL1", 0, 2, "전체합계: ", N}}, 0, {}, {}},

        // Customer bills (portrait, modal).
        {"DR_REP_PE_22", 11070, false, "R4:6615 P2:465 D1:315 F3:465 T5:195", "", "", "",
         {{"일자", -1, 1200, C, "", "", "COL0", "", ""},
          {"품명", -1, 2800, L, "", "", "COL1", "", ""},
          {"규격", -1, 1500, L, "", "", "COL2", "", "Label39"},
          {"수량", -1, 900, R, "", "", "COL3", "", ""},
          {"단가", -1, 1100, R, "", "", "COL4", "", ""},
          {"공급가액", -1, 1300, R, "", "", "COL5", "", ""},
          {"세액", -1, 1100, R, "", "", "COL6", "", ""},
          {"합계금액", -1, 1170, R, "", "", "COL7", "", ""}},
         "", {}, HeadingsOnly | NoCompany,
         {
             {"Section4", Lbl, "lblTitle", "%i", 0, 100, 11070, 420, C, "", 0, 20, true},
             {"Section4", Lbl, "lblDATE", "", 0, 620, 11070, 270, C},
             {"Section4", Lbl, "lblCTName", "", 0, 1000, 5400, 300, L, "", 0, 12, true},
             {"Section4", Lbl, "lblContents", "", 0, 1400, 5400, 270},
             {"Section4", Lbl, "", "청구금액", 0, 1800, 1200, 300, L, "", 0, 11, true},
             {"Section4", Lbl, "lblAMT", "", 1200, 1800, 3000, 300, R, "", 0, 11, true},
             {"Section4", Lbl, "", "원", 4250, 1800, 400, 300, L, "", 0, 11, true},
             {"Section4", Lbl, "lblRctName", "", 5700, 1000, 5370, 300, L, "", 0, 11, true},
             {"Section4", Lbl, "lblTCTNO", "사업자 번호:", 5700, 1350, 1300, 270},
             {"Section4", Lbl, "lblCTNO", "", 7000, 1350, 4070, 270},
             {"Section4", Lbl, "lblTRctPhone", "전       화:", 5700, 1650, 1300, 270},
             {"Section4", Lbl, "lblRctPhone", "", 7000, 1650, 4070, 270},
             {"Section4", Lbl, "lblTRctCEO", "대 표 이 사:", 5700, 1950, 1300, 270},
             {"Section4", Lbl, "lblRctCEO", "", 7000, 1950, 4070, 270},
             {"Section4", Lbl, "lblTRctADDR", "주       소:", 5700, 2250, 1300, 270},
             {"Section4", Lbl, "lblRctADDR", "", 7000, 2250, 4070, 540},
             {"Section4", Bx, "", "", 0, 2900, 11070, 3300},
             {"Section4", Ln, "", "", 0, 3230, 11070, 0, L, "", 0, 9.75, false, 9, 330},
             {"Section4", Lbl, "", "전  기  이  월", 100, 2960, 2000, 270},
             {"Section4", Lbl, "", "기 간 매 출 액", 100, 3290, 2000, 270},
             {"Section4", Lbl, "", "기 간 입 금 액", 100, 3620, 2000, 270},
             {"Section4", Lbl, "", "기 간 매 입 액", 100, 3950, 2000, 270},
             {"Section4", Lbl, "", "기 간 지 급 액", 100, 4280, 2000, 270},
             {"Section4", Lbl, "", "기간이후매출액", 100, 4610, 2000, 270},
             {"Section4", Lbl, "", "기간이후입금액", 100, 4940, 2000, 270},
             {"Section4", Lbl, "", "기간이후매입액", 100, 5270, 2000, 270},
             {"Section4", Lbl, "", "기간이후지급액", 100, 5600, 2000, 270},
             {"Section4", Lbl, "", "현  재  잔  액", 100, 5930, 2000, 270},
             {"Section4", Lbl, "lblDate01", "", 2300, 2960, 5000, 270},
             {"Section4", Lbl, "lblDate02", "", 2300, 3290, 5000, 270},
             {"Section4", Lbl, "lblDate03", "", 2300, 3620, 5000, 270},
             {"Section4", Lbl, "lblDate04", "", 2300, 3950, 5000, 270},
             {"Section4", Lbl, "lblDate05", "", 2300, 4280, 5000, 270},
             {"Section4", Lbl, "lblDate06", "", 2300, 4610, 5000, 270},
             {"Section4", Lbl, "lblDate07", "", 2300, 4940, 5000, 270},
             {"Section4", Lbl, "lblDate08", "", 2300, 5270, 5000, 270},
             {"Section4", Lbl, "lblDate09", "", 2300, 5600, 5000, 270},
             {"Section4", Lbl, "lblDate10", "", 2300, 5930, 5000, 270},
             {"Section4", Lbl, "lblAMT01", "", 7500, 2960, 3400, 270, R},
             {"Section4", Lbl, "lblAMT02", "", 7500, 3290, 3400, 270, R},
             {"Section4", Lbl, "lblAMT03", "", 7500, 3620, 3400, 270, R},
             {"Section4", Lbl, "lblAMT04", "", 7500, 3950, 3400, 270, R},
             {"Section4", Lbl, "lblAMT05", "", 7500, 4280, 3400, 270, R},
             {"Section4", Lbl, "lblAMT06", "", 7500, 4610, 3400, 270, R},
             {"Section4", Lbl, "lblAMT07", "", 7500, 4940, 3400, 270, R},
             {"Section4", Lbl, "lblAMT08", "", 7500, 5270, 3400, 270, R},
             {"Section4", Lbl, "lblAMT09", "", 7500, 5600, 3400, 270, R},
             {"Section4", Lbl, "lblAMT10", "", 7500, 5930, 3400, 270, R},
             {"Section4", Lbl, "", "[ 매출명세 ]", 0, 6300, 3000, 270, L, "", 0, 9.75, true},
         },
         {}},
        {"DR_REP_PE_22_02", 11190, false, "R4:3480 P2:480 D1:315 F3:462 T5:813", "", "", "",
         {{"일자", -1, 1200, C, "", "", "COL0", "", ""},
          {"품명", -1, 2900, L, "", "", "COL1", "", ""},
          {"규격", -1, 1500, L, "", "", "COL2", "", "Label39"},
          {"수량", -1, 900, R, "", "", "COL3", "", ""},
          {"단가", -1, 1100, R, "", "", "COL4", "", ""},
          {"공급가액", -1, 1300, R, "", "", "COL5", "", ""},
          {"세액", -1, 1100, R, "", "", "COL6", "", ""},
          {"합계금액", -1, 1190, R, "", "", "COL7", "", ""}},
         "", {}, HeadingsOnly | NoCompany,
         {
             {"Section4", Lbl, "lblTitle", "%i", 0, 100, 11190, 420, C, "", 0, 20, true},
             {"Section4", Lbl, "lblDATE", "", 0, 620, 11190, 270, C},
             {"Section4", Lbl, "lblCTName", "", 0, 1000, 5400, 300, L, "", 0, 12, true},
             {"Section4", Lbl, "lblContents", "", 0, 1400, 5400, 270},
             {"Section4", Lbl, "", "청구금액", 0, 1800, 1200, 300, L, "", 0, 11, true},
             {"Section4", Lbl, "lblAMT", "", 1200, 1800, 3000, 300, R, "", 0, 11, true},
             {"Section4", Lbl, "", "원", 4250, 1800, 400, 300, L, "", 0, 11, true},
             {"Section4", Lbl, "lblRctName", "", 5700, 1000, 5490, 300, L, "", 0, 11, true},
             {"Section4", Lbl, "lblTCTNO", "사업자 번호:", 5700, 1350, 1300, 270},
             {"Section4", Lbl, "lblCTNO", "", 7000, 1350, 4190, 270},
             {"Section4", Lbl, "lblTRctPhone", "전       화:", 5700, 1650, 1300, 270},
             {"Section4", Lbl, "lblRctPhone", "", 7000, 1650, 4190, 270},
             {"Section4", Lbl, "lblTRctCEO", "대 표 이 사:", 5700, 1950, 1300, 270},
             {"Section4", Lbl, "lblRctCEO", "", 7000, 1950, 4190, 270},
             {"Section4", Lbl, "lblTRctADDR", "주       소:", 5700, 2250, 1300, 270},
             {"Section4", Lbl, "lblRctADDR", "", 7000, 2250, 4190, 540},
             {"Section4", Lbl, "", "[ 매출명세 ]", 0, 3150, 3000, 270, L, "", 0, 9.75, true},
             {"Section5", Ln, "", "", 0, 30, 11190, 0},
             {"Section5", Lbl, "", "기간합계", 5600, 120, 1200, 270, L, "", 0, 9.75, true},
             {"Section5", Lbl, "lblTOT", "", 6800, 120, 4390, 270, R, "", 0, 9.75, true},
             {"Section5", Lbl, "", "이월금액", 5600, 450, 1200, 270, L, "", 0, 9.75, true},
             {"Section5", Lbl, "lblIWAMT", "", 6800, 450, 4390, 270, R, "", 0, 9.75, true},
         },
         {}},

        // Sales profit: class, then product (or customer), then the sales lines.
        {"DR_REP_PE_31", 15600, true, "R4:0 P2:1845 G6:345 G8:315 D1:315 g9:0 g7:0 F3:405 T5:390", "lblsTitle", "", "",
         {{"대분류", 0, 1575, L, "", "", "", "", ""},
          {"품목코드", 1635, 1080, C, "", "p2COL0", "", "", ""},
          {"품명", 2760, 2235, L, "", "p2COL1", "", "", ""},
          {"일자", 5040, 1230, C, "", "", "cCOL0", "", ""},
          {"거래처", 6315, 2070, L, "", "", "cCOL1", "", ""},
          {"규격", 8415, 1575, L, "", "", "cCOL2", "", ""},
          {"수량", 10035, 930, R, "p1COL1", "p2COL2", "cCOL4", N, ""},
          {"입고단가", 11040, 1400, R, "", "", "cCOL3", N, ""},
          {"출고단가", 12480, 1395, R, "", "", "cCOL5", N, ""},
          {"이익", 13935, 1565, R, "p1COL2", "p2COL3", "cCOL6", N, ""}},
         "전체합계", {{"p1COL1", 0, 6, "", N}, {"p1COL2", 0, 9, "", N}}, ShadeGroupGrey | TotalRules,
         {
             {"Section6", Fld, "", "p1COL0", 60, 45, 3885, 270},
             {"Section8", Ln, "", "", 1470, 0, 14130, 0},
         },
         {}, "5040"},
        {"DR_REP_PE_32", 15615, true, "R4:0 P2:1845 G6:345 G8:315 D1:315 g9:0 g7:0 F3:465 T5:510", "lblsTitle", "", "",
         {{"대분류", 0, 1575, L, "", "", "", "", ""},
          {"거래처", 1635, 2280, L, "", "", "", "", ""},
          {"일자", 3960, 1230, C, "", "", "cCOL0", "", ""},
          {"품목코드", 5235, 1080, C, "", "", "cCOL1", "", ""},
          {"품명", 6360, 2025, L, "", "", "cCOL2", "", ""},
          {"규격", 8415, 1575, L, "", "", "cCOL3", "", ""},
          {"수량", 10035, 930, R, "p1COL1", "p2COL1", "cCOL5", N, ""},
          {"입고단가", 11040, 1400, R, "", "", "cCOL4", N, ""},
          {"출고단가", 12480, 1395, R, "", "", "cCOL6", N, ""},
          {"이익", 13935, 1565, R, "p1COL2", "p2COL2", "cCOL7", N, ""}},
         "전체합계", {{"p1COL1", 0, 6, "", N}, {"p1COL2", 0, 9, "", N}}, ShadeGroupGrey | TotalRules,
         {
             {"Section6", Fld, "", "p1COL0", 60, 45, 3885, 270},
             {"Section8", Ln, "", "", 1470, 0, 14145, 0},
             {"Section8", Fld, "", "p2COL0", 1635, 30, 3420, 270, L, "", 1},
         },
         {}, "3945"},

        // Yearly totals: two rows a line, January to June above July to December.
        {"DR_REP_PE_YEAR_01", 15585, true, "R4:0 P2:1785 D1:600 F3:405 T5:975", "lblCT", "[월별]", "",
         {{"거래처", -1, 3000, L, "", "", "", "", ""},
          {"1/7월", -1, 1750, R, "", "", "RCOL1", N, ""},
          {"2/8월", -1, 1750, R, "", "", "RCOL2", N, ""},
          {"3/9월", -1, 1750, R, "", "", "RCOL3", N, ""},
          {"4/10월", -1, 1750, R, "", "", "RCOL4", N, ""},
          {"5/11월", -1, 1750, R, "", "", "RCOL5", N, ""},
          {"6/12월", -1, 1750, R, "", "", "RCOL6", N, ""},
          {"합계", -1, 2085, R, "", "", "", N, ""}},
         "[ 합계 ]",
         {{"RCOL1", 0, 1, "", N}, {"RCOL2", 0, 2, "", N}, {"RCOL3", 0, 3, "", N},
          {"RCOL4", 0, 4, "", N}, {"RCOL5", 0, 5, "", N}, {"RCOL6", 0, 6, "", N}},
         TotalRules | DetailRule,
         {
             {"Section1", Fld, "", "RCOL0", 0, 165, 3000, 270},
             {"Section1", Fld, "", "RCOL13", 13500, 165, 2085, 270, R, N},
             {"Section1", Fld, "", "RCOL7", 3000, 315, 1750, 270, R, N},
             {"Section1", Fld, "", "RCOL8", 4750, 315, 1750, 270, R, N},
             {"Section1", Fld, "", "RCOL9", 6500, 315, 1750, 270, R, N},
             {"Section1", Fld, "", "RCOL10", 8250, 315, 1750, 270, R, N},
             {"Section1", Fld, "", "RCOL11", 10000, 315, 1750, 270, R, N},
             {"Section1", Fld, "", "RCOL12", 11750, 315, 1750, 270, R, N},
             {"Section5", Sm, "", "RCOL13", 13500, 300, 2085, 270, R, N, 0, 9.75, true},
             {"Section5", Sm, "", "RCOL7", 3000, 420, 1750, 270, R, N, 0, 9.75, true},
             {"Section5", Sm, "", "RCOL8", 4750, 420, 1750, 270, R, N, 0, 9.75, true},
             {"Section5", Sm, "", "RCOL9", 6500, 420, 1750, 270, R, N, 0, 9.75, true},
             {"Section5", Sm, "", "RCOL10", 8250, 420, 1750, 270, R, N, 0, 9.75, true},
             {"Section5", Sm, "", "RCOL11", 10000, 420, 1750, 270, R, N, 0, 9.75, true},
             {"Section5", Sm, "", "RCOL12", 11750, 420, 1750, 270, R, N, 0, 9.75, true},
         },
         {}},
        {"DR_REP_PE_YEAR_02", 15585, true, "R4:0 P2:1785 D1:645 F3:435 T5:915", "lblCT", "[월별]", "",
         {{"품명 / 규격", -1, 3000, L, "", "", "RCOL0", "", ""},
          {"1/7월", -1, 1750, R, "", "", "RCOL1", N, ""},
          {"2/8월", -1, 1750, R, "", "", "RCOL2", N, ""},
          {"3/9월", -1, 1750, R, "", "", "RCOL3", N, ""},
          {"4/10월", -1, 1750, R, "", "", "RCOL4", N, ""},
          {"5/11월", -1, 1750, R, "", "", "RCOL5", N, ""},
          {"6/12월", -1, 1750, R, "", "", "RCOL6", N, ""},
          {"합계", -1, 2085, R, "", "", "", N, ""}},
         "[ 합계 ]",
         {{"RCOL1", 0, 1, "", N}, {"RCOL2", 0, 2, "", N}, {"RCOL3", 0, 3, "", N},
          {"RCOL4", 0, 4, "", N}, {"RCOL5", 0, 5, "", N}, {"RCOL6", 0, 6, "", N}},
         TotalRules | DetailRule,
         {
             {"Section1", Fld, "", "RCOL14", 0, 330, 3000, 270},
             {"Section1", Fld, "", "RCOL13", 13500, 180, 2085, 270, R, N},
             {"Section1", Fld, "", "RCOL7", 3000, 330, 1750, 270, R, N},
             {"Section1", Fld, "", "RCOL8", 4750, 330, 1750, 270, R, N},
             {"Section1", Fld, "", "RCOL9", 6500, 330, 1750, 270, R, N},
             {"Section1", Fld, "", "RCOL10", 8250, 330, 1750, 270, R, N},
             {"Section1", Fld, "", "RCOL11", 10000, 330, 1750, 270, R, N},
             {"Section1", Fld, "", "RCOL12", 11750, 330, 1750, 270, R, N},
             {"Section5", Sm, "", "RCOL13", 13500, 300, 2085, 270, R, N, 0, 9.75, true},
             {"Section5", Sm, "", "RCOL7", 3000, 420, 1750, 270, R, N, 0, 9.75, true},
             {"Section5", Sm, "", "RCOL8", 4750, 420, 1750, 270, R, N, 0, 9.75, true},
             {"Section5", Sm, "", "RCOL9", 6500, 420, 1750, 270, R, N, 0, 9.75, true},
             {"Section5", Sm, "", "RCOL10", 8250, 420, 1750, 270, R, N, 0, 9.75, true},
             {"Section5", Sm, "", "RCOL11", 10000, 420, 1750, 270, R, N, 0, 9.75, true},
             {"Section5", Sm, "", "RCOL12", 11750, 420, 1750, 270, R, N, 0, 9.75, true},
         },
         {}},

        // The daily sales summary and its twin of the pop-up menu.
        dailySummaryTable("DR_REP_DAY_02", {"B001 매출", "B002 매출", "입금액", "매출잔액"}),
        dailySummaryTable("DR_DAY0", {"매출액", "", "수금액", "잔액"}),
    };
    return kTables;
}

// ---------------------------------------------------------------------------------------
// The builder.

QString u(const char* s) { return QString::fromUtf8(s); }

// A field spec split into its parts, with the column's format and alignment kept where the spec
// does not override them.
struct FieldText {
    QString field;
    QString format;
    Align align;
};

// Worked: "COL3|#,##0.00" gives COL3 with that format; "COL4|" gives COL4 with an empty format;
// "COL8@C" gives COL8 centred with the column's format. Only group and detail slots pass through
// here; Extra fields and sums take their text as is.
FieldText parseField(const char* text, const Col& col)
{
    QString s = u(text);
    // Start from the column's defaults. Each suffix found below overrides exactly one part.
    FieldText f{QString(), u(col.format), col.align};
    const qsizetype at = s.lastIndexOf(QLatin1Char('@'));
    // The '@' counts only as the second-to-last character with something before it. "COL11@C"
    // (size 7, '@' at 5) qualifies; an '@' at index 0, or further from the end, stays part of the
    // name.
    if (at > 0 && at == s.size() - 2) {
        const QChar a = s.at(at + 1);
        // Any letter other than C or R gives left, so "@L" and an unknown letter both give L.
        f.align = a == QLatin1Char('C') ? C : a == QLatin1Char('R') ? R : L;
        // The suffix is cut before the '|' search, so "X|0@R" gives the format "0", right-aligned,
        // instead of a format ending in "@R".
        s.truncate(at);
    }
    // indexOf finds the first '|', so everything after it, further bars included, becomes the
    // format.
    const qsizetype bar = s.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        // A bar at the end gives mid() an empty remainder, which clears the column's format for
        // this field only.
        f.format = s.mid(bar + 1);
        s.truncate(bar);
    }
    f.field = s;
    return f;
}

ReportControl label(const QString& name, const QString& caption, int left, int top, int width, int height,
                    Align align = L, double size = 9.75, bool bold = false)
{
    return LabelControl(name, caption, left, top, width, height, align, size, bold);
}

// Builds a line, box or fill, whichever kind it is given. Only kind, position, size and colour are
// set; name, caption and field keep ReportControl's defaults.
ReportControl rule(ControlKind kind, int left, int top, int width, int height, unsigned fill = 0xC0C0C0)
{
    ReportControl c;
    c.kind = kind;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    // QColor::fromRgb takes 0xRRGGBB and makes the colour fully opaque, so 0x000000 is solid
    // black, not transparent.
    c.fill = QColor::fromRgb(fill);
    return c;
}

// Builds both fields and sums; `kind` tells which. Font name and size keep ReportControl's
// defaults here, and extraControl sets them afterwards for placed controls.
ReportControl field(ControlKind kind, const QString& name, int level, int left, int top, int width, int height,
                    Align align, const QString& format, bool bold = false)
{
    ReportControl c;
    c.kind = kind;
    c.field = name;
    c.level = level;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.align = align;
    c.format = format;
    c.bold = bold;
    return c;
}

// Returns the first band whose section name matches case-insensitively, or null. Extra rows and
// addSecondCopy address bands this way.
ReportBand* findBand(ReportLayout& l, const QString& name)
{
    for (ReportBand& b : l.bands) {
        if (b.name.compare(name, Qt::CaseInsensitive) == 0)
            return &b;
    }
    return nullptr;
}

// Returns the first band of the kind. The level must match only for group headers and footers; for
// every other kind it is ignored. Null when no band matches.
ReportBand* bandOf(ReportLayout& l, BandKind kind, int level = 0)
{
    for (ReportBand& b : l.bands) {
        const bool grouped = kind == BandKind::GroupHeader || kind == BandKind::GroupFooter;
        if (b.kind == kind && (!grouped || b.level == level))
            return &b;
    }
    return nullptr;
}

// Turns the sections string into bands in the listed order. Worked for DR_REP_PE_31 ("... G6:345
// G8:315 D1:315 g9:0 g7:0 ..."): Section6 is group header 0 and Section8 group header 1; the
// footer count is 2, so g9 gets level 1 and g7 level 0.
std::vector<ReportBand> parseSections(const QString& text)
{
    std::vector<ReportBand> bands;
    // Headers take levels 0, 1, ... in listed order, so the outer group header must come first in
    // the string.
    int headers = 0;
    int footers = 0;
    // SkipEmptyParts drops doubled spaces, so every item has at least one character for at(0)
    // below.
    const QStringList items = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Group footers are listed innermost first; count them to give the outer one level 0.
    int footerCount = 0;
    // The first pass only counts footers, because a footer's level depends on how many follow it
    // in the string.
    for (const QString& item : items)
        footerCount += item.startsWith(QLatin1Char('g')) ? 1 : 0;
    for (const QString& item : items) {
        ReportBand b;
        const QChar k = item.at(0);
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        // The text between the kind letter and the colon: "G6:315" gives "Section6".
        b.name = QStringLiteral("Section") + item.mid(1, colon - 1);
        // toInt gives 0 for text that is not a number, so such a band gets height 0.
        b.height = item.mid(colon + 1).toInt();
        switch (k.toLatin1()) {
        case 'R': b.kind = BandKind::ReportHeader; break;
        case 'P': b.kind = BandKind::PageHeader; break;
        case 'G': b.kind = BandKind::GroupHeader; b.level = headers++; break;
        case 'D': b.kind = BandKind::Detail; break;
        // footers is post-incremented, so the first footer listed gets footerCount - 1 and the
        // last gets 0.
        case 'g': b.kind = BandKind::GroupFooter; b.level = footerCount - 1 - footers++; break;
        case 'F': b.kind = BandKind::PageFooter; break;
        // T and any other letter not matched above give a report footer.
        default: b.kind = BandKind::ReportFooter; break;
        }
        bands.push_back(std::move(b));
    }
    return bands;
}

// Half the least gap between two column headings.
constexpr int kHeadingMargin = 60;

// Where each column starts: where the table says, or right after the column before.
std::vector<int> columnLefts(const LayoutTable& s)
{
    // Worked for DR_TM1: 0, 1300, 2500, 3700, 8000, 9700, 11200, then 13100 as given, 200 past the
    // end of the total column at 12900.
    std::vector<int> lefts;
    int x = 0;
    for (const Col& c : s.cols) {
        // A given left only affects this column and the ones after it; the next -1 column starts
        // where this one ends.
        const int left = c.left >= 0 ? c.left : x;
        lefts.push_back(left);
        x = left + c.width;
    }
    return lefts;
}

// The title, its double rule, the date, the filter and the program id above the headings.
void addTitle(std::vector<ReportControl>& pc, const LayoutTable& s, int ruleTop)
{
    const int W = s.width;
    pc.push_back(label(QStringLiteral("lblTitle"), QStringLiteral("%i"), 0, 60, W, 400, C, 14.25, true));
    // Two rules 40 apart, each 5200 long and centred; for W = 11000 they run from 2900 to 8100.
    pc.push_back(rule(Ln, W / 2 - 2600, 520, 5200, 0));
    pc.push_back(rule(Ln, W / 2 - 2600, 560, 5200, 0));
    // lblDate always exists in a framed header and has no caption of its own.
    pc.push_back(label(QStringLiteral("lblDate"), QString(), 0, 640, W, 270, C));
    // The line with the filter, lead and program id sits 330 above the headings' top rule. For
    // DR_CT0 (header 1740, no spans), ruleTop is 1350, so this line is at 1020.
    const int fy = ruleTop - 330;
    int fx = 0;
    if (*s.filterLead) {
        // The lead is an unnamed label, 1000 wide at the left.
        pc.push_back(label(QString(), u(s.filterLead), 0, fy, 1000, 270));
        fx = 1000;
    }
    // The filter label fills the left half, less the lead's 1000 when there is one, and it
    // overlaps neither the lead nor lblPGID.
    if (*s.filter)
        pc.push_back(label(u(s.filter), QString(), fx, fy, W / 2 - fx, 270));
    // lblPGID always exists in the right half, right-aligned. Its caption is the table's pgid, or
    // blank for "".
    pc.push_back(label(QStringLiteral("lblPGID"), u(s.pgid), W / 2, fy, W / 2, 270, R));
}

// The column headings between two rules, with the captions spanning several columns above them.
void addHeadings(ReportBand& ph, const LayoutTable& s, const std::vector<int>& lefts, int headTop, int ruleTop)
{
    const int W = s.width;
    const int H = ph.height;
    auto& pc = ph.controls;
    // The grey band runs from the top rule down to the lower rule at H - 30, so it sits behind the
    // headings and the spans.
    if (s.flags & GreyHeadings)
        pc.push_back(rule(Fl, 0, ruleTop, W, H - 30 - ruleTop));
    // The headings stand between this rule and one 30 above the band's bottom, whatever the
    // heading height.
    pc.push_back(rule(Ln, 0, ruleTop, W, 0));
    pc.push_back(rule(Ln, 0, H - 30, W, 0));
    // Each span caption stands 45 below the top rule, with its own rule 345 below it. For DR_IV_04
    // (header 1950), ruleTop is 1230, the caption is at 1275, its rule at 1575, and the headings
    // at 1650.
    for (const Span& sp : s.spans) {
        const int left = lefts[static_cast<size_t>(sp.firstCol)];
        const int right = lefts[static_cast<size_t>(sp.lastCol)] + s.cols[static_cast<size_t>(sp.lastCol)].width;
        // The caption covers the joined columns: 입고 in DR_IV_04 spans columns 4 and 5 (lefts 8600
        // and 9900, width 1300), so it starts at 8600 and is 2600 wide.
        pc.push_back(label(u(sp.name), u(sp.caption), left, ruleTop + 45, right - left, 270, C, 9.75, true));
        pc.push_back(rule(Ln, left, ruleTop + 345, right - left, 0));
    }
    // Neighbouring headings never run together (a right-aligned one beside a left-aligned
    // one would read as one word): a rule stands between them, or each stands in its
    // column less a margin on either side; one too wide for that prints smaller, as every
    // text fits its control.
    const bool ruled = s.flags & (GreyHeadings | VerticalRules);
    // Worked: in an unruled table a 1300-wide column at 2300 gets its heading from 2360, 1180
    // wide, so 120 separates it from its neighbour's text.
    const int margin = ruled ? 0 : kHeadingMargin;
    for (size_t i = 0; i < s.cols.size(); ++i) {
        const Col& c = s.cols[i];
        // An empty heading makes no label, so a headingName given with it names nothing.
        if (*c.heading)
            pc.push_back(label(u(c.headingName), u(c.heading), lefts[i] + margin, headTop, c.width - 2 * margin, 270,
                               c.align, 9.75, true));
    }
    // One vertical rule at each column's left edge and one at W, spanning only the heading rows.
    // The detail gets its own in frameLevel.
    if (ruled) {
        for (size_t i = 0; i < s.cols.size(); ++i)
            pc.push_back(rule(Ln, lefts[i], ruleTop, 0, H - 30 - ruleTop));
        pc.push_back(rule(Ln, W, ruleTop, 0, H - 30 - ruleTop));
    }
}

// Adds the headings and, unless HeadingsOnly, the title block above them. A layout without a page
// header gets neither.
void framePageHeader(ReportLayout& l, const LayoutTable& s, const std::vector<int>& lefts)
{
    ReportBand* ph = bandOf(l, BandKind::PageHeader);
    if (!ph)
        return;
    const int H = ph->height;
    const bool spans = !s.spans.empty();
    // With HeadingsOnly the headings sit 90 from the top under a rule at 15. Otherwise they sit
    // 300 above the band's bottom, with the top rule 390 above it, or 720 when spans need the
    // extra row.
    const int headTop = (s.flags & HeadingsOnly) ? 90 : H - 300;
    const int ruleTop = (s.flags & HeadingsOnly) ? 15 : H - (spans ? 720 : 390);
    // The title block needs room above ruleTop: title and double rule to 560, date to 910, and the
    // filter line at ruleTop - 330. A short page header would overlap them.
    if (!(s.flags & HeadingsOnly))
        addTitle(ph->controls, s, ruleTop);
    addHeadings(*ph, s, lefts, headTop, ruleTop);
}

// The fields of one group header (level below `groups`) or of the detail (level `groups`), with
// the shading and rules the table asks for.
void frameLevel(ReportBand& b, const LayoutTable& s, const std::vector<int>& lefts, int level, int groups)
{
    const int W = s.width;
    // A band of 300 or more places its fields 30 down; a shorter one places them at its top.
    const int top = b.height >= 300 ? 30 : 0;
    // Only the outermost group header takes the group flags, and only when there is a group. In a
    // layout without groups, level 0 is the detail and never gets them.
    const bool outerGroup = level == 0 && level < groups;
    if (outerGroup && (s.flags & (ShadeGroup | ShadeGroupGrey)))
        b.controls.push_back(rule(Fl, 0, 0, W, b.height, (s.flags & ShadeGroup) ? 0xF0F0F0 : 0xE0E0E0));
    if (outerGroup && (s.flags & GroupRuleTop))
        b.controls.push_back(rule(Ln, 0, 0, W, 0));
    if (outerGroup && (s.flags & GroupRuleBottom))
        b.controls.push_back(rule(Ln, 0, b.height - 15, W, 0));
    for (size_t i = 0; i < s.cols.size(); ++i) {
        const Col& c = s.cols[i];
        // With groups, level 0 reads g0, every deeper group level g1, and level == groups the
        // detail slot. Without groups, level 0 is the detail.
        const char* f = level == groups ? c.detail : level == 0 ? c.g0 : c.g1;
        if (!*f)
            continue;
        // Group and detail slots both go through parseField, so "@" and "|" suffixes work at every
        // level.
        const FieldText fs = parseField(f, c);
        // Each field is inset 30 on both sides of its column and is 270 high, whatever the band's
        // height.
        b.controls.push_back(field(Fld, fs.field, level, lefts[i] + 30, top, c.width - 60, 270, fs.align, fs.format));
    }
    if (level == groups && (s.flags & DetailRule)) {
        // "" converts to 0, so the rule spans the full width, as in DR_REP_PE_03_01 and
        // DR_REP_PE_YEAR_01.
        const int from = QString::fromUtf8(s.detailRuleFrom).toInt();
        b.controls.push_back(rule(Ln, from, b.height - 15, W - from, 0));
    }
    // Cell rules: one at each column's left edge, one at W, and a bottom rule at the band's full
    // height.
    if (level == groups && (s.flags & VerticalRules)) {
        for (size_t i = 0; i < s.cols.size(); ++i)
            b.controls.push_back(rule(Ln, lefts[i], 0, 0, b.height));
        b.controls.push_back(rule(Ln, W, 0, 0, b.height));
        b.controls.push_back(rule(Ln, 0, b.height, W, 0));
    }
}

// Group headers, detail and group footers.
void frameLevels(ReportLayout& l, const LayoutTable& s, const std::vector<int>& lefts)
{
    const int W = s.width;
    const int groups = l.groupLevels();
    for (int level = 0; level <= groups; ++level) {
        // Levels below groups are looked up as group headers of that level, and level groups as
        // the detail. A band that is missing is skipped, not created.
        ReportBand* b = level < groups ? bandOf(l, BandKind::GroupHeader, level) : bandOf(l, BandKind::Detail);
        if (b)
            frameLevel(*b, s, lefts, level, groups);
    }
    // Draws the rule without the flag: from 5040 in DR_REP_PE_31 and from 3945 in DR_REP_PE_32,
    // near where their detail columns start. With DetailRule, frameLevel has already drawn it,
    // hence the check.
    if (*s.detailRuleFrom && !(s.flags & DetailRule)) {
        if (ReportBand* d = bandOf(l, BandKind::Detail)) {
            const int from = QString::fromUtf8(s.detailRuleFrom).toInt();
            d->controls.push_back(rule(Ln, from, d->height - 15, W - from, 0));
        }
    }
    // Each group footer of nonzero height gets a rule along its top. The zero-height footers that
    // most grouped tables declare get none.
    for (int level = 0; level < groups; ++level) {
        ReportBand* f = bandOf(l, BandKind::GroupFooter, level);
        if (f && f->height > 0)
            f->controls.push_back(rule(Ln, 0, 0, W, 0));
    }
}

void framePageFooter(ReportLayout& l, const LayoutTable& s)
{
    const int W = s.width;
    ReportBand* pf = bandOf(l, BandKind::PageFooter);
    // A missing or zero-height page footer gets nothing, so the form layouts with F3:0 keep it
    // empty.
    if (!pf || pf->height <= 0)
        return;
    pf->controls.push_back(rule(Ln, 0, 30, W, 0));
    pf->controls.push_back(label(QString(), QStringLiteral("PRINT DATE : %d %t"), 0, 120, 4000, 270));
    pf->controls.push_back(label(QString(), QStringLiteral(" - %p / %P -"), W / 2 - 1500, 120, 3000, 270, C));
    if (!(s.flags & NoCompany))
        pf->controls.push_back(label(QStringLiteral("lblRctname"), QString(), W - 5000, 120, 5000, 270, R));
}

// The report footer: the totals under their columns, each with its caption and frame.
void frameTotals(ReportLayout& l, const LayoutTable& s, const std::vector<int>& lefts)
{
    const int W = s.width;
    ReportBand* rf = bandOf(l, BandKind::ReportFooter);
    // Nothing is drawn without sums or a total caption, so ShadeFooter, TotalRules and
    // FooterRuleBottom depend on one of the two.
    if (!rf || (s.sums.empty() && !*s.totalCaption))
        return;
    auto& fc = rf->controls;
    // The shading covers the whole footer and is pushed first, ahead of the rules and text.
    if (s.flags & ShadeFooter)
        fc.push_back(rule(Fl, 0, 0, W, rf->height, 0xE0E0E0));
    if (s.flags & TotalRules)
        fc.push_back(rule(Ln, 0, 15, W, 0));
    if (s.flags & (TotalRules | FooterRuleBottom))
        fc.push_back(rule(Ln, 0, rf->height - 15, W, 0));
    // Caption and sums share this line, 60 below the footer's top.
    const int top = 60;
    if (*s.totalCaption) {
        // The caption reaches to the second column's left edge but is at least 1500 wide; with a
        // single column it is 2400. Worked: DR_REP_PE_52 gives 2505; DR_REP_AC_10, with its second
        // column at 1140, gives 1500.
        const int capWidth = s.cols.empty() ? 2400 : std::max(1500, lefts.size() > 1 ? lefts[1] : 2400);
        fc.push_back(label(QString(), u(s.totalCaption), 0, top, capWidth, 270, C, 9.75, true));
    }
    for (const Sum& sm : s.sums) {
        const size_t i = static_cast<size_t>(sm.col);
        const Col& c = s.cols[i];
        // Built first but pushed last, after its caption and frame.
        const ReportControl sc = field(Sm, u(sm.field), sm.level, lefts[i] + 30, top, c.width - 60, 270, R, u(sm.format), true);
        if (*sm.caption) {
            // The caption ends where the column starts: 1600 wide, right-aligned against the
            // figure.
            fc.push_back(label(QString(), u(sm.caption), lefts[i] - 1600, top, 1600, 270, R, 9.75, true));
            // Only a sum that has a caption gets a frame, and the frame encloses the caption too.
            if (s.flags & FramedTotal) {
                // Worked for DR_FRM_PY (column at 7200, 1600 wide, footer 423): the box runs from
                // 5500, 3330 wide, from 15 to 378. A 30-high grey strip starts at 378, 30 to the
                // right; a 30-wide one stands at 8830 from 45, making a shadow.
                fc.push_back(rule(Bx, lefts[i] - 1700, 15, c.width + 1730, rf->height - 60));
                fc.push_back(rule(Fl, lefts[i] - 1670, rf->height - 45, c.width + 1730, 30, 0x808080));
                fc.push_back(rule(Fl, lefts[i] + c.width + 30, 45, 30, rf->height - 75, 0x808080));
            }
        }
        fc.push_back(sc);
    }
}

// The k-th copy of a control of the table in band `b`.
ReportControl extraControl(const Extra& e, const ReportBand& b, int k, int groups)
{
    // Copy k moves by k steps in both directions, so a row may repeat down, across, or both.
    const int top = e.top + k * e.step;
    const int left = e.left + k * e.stepX;
    QString name = u(e.name);
    // %n counts from 1 and %m from 0. DR_TM0's lblTM_AMT_%n_0 (repeat 11, stepX -385) gives
    // lblTM_AMT_1_0 at 6140 through lblTM_AMT_11_0 at 2290. DR_REP_DAY_01's laMM%m gives laMM0 to
    // laMM3, and laMM4 is placed on its own.
    name.replace(QStringLiteral("%n"), QString::number(k + 1)).replace(QStringLiteral("%m"), QString::number(k));
    ReportControl c;
    switch (e.kind) {
    case ControlKind::Label:
        c = label(name, u(e.text), left, top, e.width, e.height, e.align, e.size, e.bold);
        // An empty font name keeps the layout's font. The order footers use this to print the date
        // and count in Arial.
        c.fontName = u(e.font);
        break;
    case ControlKind::Field:
    case ControlKind::Sum: {
        // A field prints the record of its band's level; a sum names the level it adds up.
        int level = e.level;
        // A field in the detail prints at the detail's level, and one in a group header at that
        // header's level, whatever the row says. Fields in other bands and every sum keep the
        // row's level.
        if (e.kind == ControlKind::Field && b.kind == BandKind::Detail)
            level = groups;
        else if (e.kind == ControlKind::Field && b.kind == BandKind::GroupHeader)
            level = b.level;
        c = field(e.kind, u(e.text), level, left, top, e.width, e.height, e.align, u(e.format), e.bold);
        c.fontName = u(e.font);
        // Size is set after field(), which takes no size, so fields and sums honour `size` as
        // labels do.
        c.fontSize = e.size;
        break;
    }
    default:
        // Lines, boxes and fills keep their name, which placeControl and addSecondCopy match on.
        c = rule(e.kind, left, top, e.width, e.height, e.fill);
        c.name = name;
        break;
    }
    return c;
}

// A named control of the frame that the table places again stands where the table says.
void placeControl(ReportBand& b, ReportControl c)
{
    // Case-insensitive name match. An unnamed control never matches and is appended.
    auto same = std::find_if(b.controls.begin(), b.controls.end(), [&](const ReportControl& x) {
        return !c.name.isEmpty() && x.name.compare(c.name, Qt::CaseInsensitive) == 0;
    });
    if (same != b.controls.end()) {
        // The placed control takes the frame control's spot in the list, but inherits its caption
        // when it has none; a placed lblPGID without a caption keeps the table's pgid text.
        c.caption = c.caption.isEmpty() ? same->caption : c.caption;
        *same = c;
    } else {
        b.controls.push_back(c);
    }
}

// The layout's own controls.
void placeExtras(ReportLayout& l, const LayoutTable& s)
{
    // Read once, after parseSections, to give fields their level in extraControl.
    const int groups = l.groupLevels();
    for (const Extra& e : s.extras) {
        // Rows for bands the sections string lacks are dropped without notice.
        ReportBand* b = findBand(l, u(e.band));
        if (!b)
            continue;
        // Each copy goes through placeControl, so copies sharing a name would replace one another;
        // %n or %m in the name keeps them apart. Unnamed copies are all kept.
        for (int k = 0; k < e.repeat; ++k)
            placeControl(*b, extraControl(e, *b, k, groups));
    }
}

// A form printed twice on one sheet: the numbered fields and the picture of the first copy again
// in the second, as far down as that copy stands.
void addSecondCopy(ReportLayout& l)
{
    ReportBand* first = findBand(l, QStringLiteral("Section2"));
    ReportBand* second = findBand(l, QStringLiteral("Section5"));
    // Both Section2 and Section5 must exist; in DR_TM0 they are the page header and the report
    // footer.
    if (!first || !second)
        return;
    // The loop takes each control by value, so the first copy stays as it is while the renamed
    // duplicate goes into the other band.
    for (ReportControl c : first->controls) {
        // Unnamed controls are not copied, such as DR_TM0's repeated blank labels at 7700 and its
        // two unnamed columns of line labels.
        if (!c.name.endsWith(QStringLiteral("_0")) && !c.name.startsWith(QStringLiteral("Image")))
            continue;
        // Any name starting with "Image" becomes "Image2". Others have their final "0" replaced by
        // "1", so lblTM_AMT_3_0 becomes lblTM_AMT_3_1.
        c.name = c.name.startsWith(QStringLiteral("Image")) ? QStringLiteral("Image2")
                                                            : c.name.left(c.name.size() - 1) + QLatin1Char('1');
        // Worked for DR_TM0: Section5 is 7630 high and Section2 is 7260, so each copy stands 370
        // lower; lblTMA_No_1 is at 1450 where lblTMA_No_0 is at 1080.
        c.top += second->height - first->height;
        second->controls.push_back(c);
    }
}

// The frame comes first, then the placed controls so they can replace frame controls by name, then
// the second copy so it includes the placed controls.
ReportLayout build(const LayoutTable& s)
{
    ReportLayout l;
    l.name = u(s.name);
    l.width = s.width;
    l.landscape = s.landscape;
    l.marginLeft = s.margins[0];
    l.marginRight = s.margins[1];
    l.marginTop = s.margins[2];
    l.marginBottom = s.margins[3];
    // Every later step finds its bands in this list; a band not in the sections string is never
    // created.
    l.bands = parseSections(u(s.sections));
    // NoFrame layouts skip all four frame steps. Their placed controls and SecondCopy still apply.
    if (!(s.flags & NoFrame)) {
        const std::vector<int> lefts = columnLefts(s);
        framePageHeader(l, s, lefts);
        frameLevels(l, s, lefts);
        framePageFooter(l, s);
        frameTotals(l, s, lefts);
    }
    placeExtras(l, s);
    // Runs after placeExtras, because the controls it copies are all placed ones.
    if (s.flags & SecondCopy)
        addSecondCopy(l);
    return l;
}

}  // namespace

// Case-insensitive. Each call builds a new ReportLayout from the table, so no result is cached or
// shared. An unknown name gives nullopt.
std::optional<ReportLayout> FindReportLayout(const QString& name)
{
    for (const LayoutTable& s : layoutTables()) {
        if (name.compare(u(s.name), Qt::CaseInsensitive) == 0)
            return build(s);
    }
    return std::nullopt;
}

// Every table's name, as written, in table order, including both daily summary twins. Nothing is
// built, so no layout is assembled here.
QStringList ReportLayoutNames()
{
    QStringList names;
    for (const LayoutTable& s : layoutTables())
        names << u(s.name);
    return names;
}

}  // namespace preview
