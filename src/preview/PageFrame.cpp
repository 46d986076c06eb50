/*
 * Draws the pieces that every preview page shares on an hv::PrinterDevice: the page set-up, page
 * heads, heading blocks and page feet, each picked by the Furniture a layout passes in and by the
 * report key taken from the head. begin() must come first: it sets up page 1, draws its head and
 * heading block, and switches to the line font. After that, layouts print lines through print(),
 * which moves the pen down 20 twips per point of the current font size. closePage() draws the
 * foot, and turnPage() starts the next page with the same pieces; setHeading() only changes which
 * block the next headingBlock() draws. finish() ends or kills the document and reports the pages
 * begun, while stopped() lets a layout quit early.
 */
#include "preview/PageFrame.h"

#include "preview/PageRecorder.h"
#include "platform/PrinterDevice.h"

#include <QHash>
#include <QStringList>

#include <cmath>

namespace preview {
namespace {

// The page pictures of the screen: a landscape page 16000 twips wide on the
// A4 height, a portrait one 11456 x 16440.
constexpr int kLandscapeWidth = 16000;
constexpr int kLandscapeHeight = 11907;
constexpr int kPortraitWidth = 11456;
constexpr int kPortraitHeight = 16440;
// Every page head starts its first line at this y, 700 twips below the top of the sheet.
constexpr int kHeadTop = 700;

// The heading rows of Print_ColHeads and Print_AccountHeads by report key
// ("REP_AC_05 daily" is the daily variant of REP_AC_05).
const QHash<QString, QString>& headingTexts()
{
    // Built once on first use; each value is one heading row, which printColHeads or
    // printAccountHeads prints after three blanks between two heavy rules.
    static const QHash<QString, QString> texts = {
        {QStringLiteral("FRM_PE_01"), QStringLiteral("거래처              일자    품목명                       규격                             수량 단위              단가      공급가액      부가세액          합계    비고  ")},
        {QStringLiteral("FRM_PE_02"), QStringLiteral("품목명                        일자    규격                            수량 단위              단가        급가액      부가세액          합계  거래처                비고      ")},
        {QStringLiteral("FRM_PE_03"), QStringLiteral("일자       거래처           품목명                       규격                             수량 단위              단가      공급가액      부가세액          합계    비고  ")},
        {QStringLiteral("FRM_PE_04"), QStringLiteral("일자       거래처           품목명                       규격                             수량 단위              단가      공급가액      부가세액          합계    비고  ")},
        {QStringLiteral("REP_PE_51"), QStringLiteral("   일자      구분   품목명                    규격/비고                수량            단가            금액            세액        합계금액        결제금액            잔액  ")},
        {QStringLiteral("REP_PE_53"), QStringLiteral("   일자      구분   품목명                    규격/비고                수량            단가            금액            세액        매출/지불       매입/수금           잔액  ")},
        {QStringLiteral("REP_PE_54"), QStringLiteral("거래처                 여신한도 회전월      현대출채권             M            M-1           M -2            M-3            M-4            M-5            M-6     210일 이상 ")},
        {QStringLiteral("REP_PR_01"), QStringLiteral("   일자      구분       입고수량        입고단가        입고금액     출고수량        출고단가        출고금액       재고량  거래처                            증빙번호  ")},
        {QStringLiteral("REP_PE_31"), QStringLiteral("대분류           품목코드  품명                             일자   거래처                   규격                   수량       입고단가        출고단가        매출이익  ")},
        {QStringLiteral("REP_PE_32"), QStringLiteral("대분류           거래처                     일자     품목코드  품명                           규격                   수량       입고단가        출고단가        매출이익  ")},
        {QStringLiteral("REP_AC_03"), QStringLiteral("    일자     적요                                        증  가            감  소              잔액  상대계정           ")},
        {QStringLiteral("REP_AC_04"), QStringLiteral("    일자     적요                                        증  가            감  소              잔액  상대계정           ")},
        {QStringLiteral("REP_AC_07"), QStringLiteral("    일자     적요                                        증  가            감  소              잔액  상대계정           ")},
        {QStringLiteral("REP_AC_12"), QStringLiteral("    일자     적요                                        사용액            결제액        미지급잔액  상대계정           ")},
        {QStringLiteral("REP_AC_08"), QStringLiteral("   일자    사원명          계정과목      적요(ⓐ)                     적요(ⓑ)           적요(ⓒ)                   금액")},
        {QStringLiteral("REP_AC_06"), QStringLiteral("         년-월-일                                 차변                       대변                     잔액 ")},
        {QStringLiteral("REP_AC_05 daily"), QStringLiteral("         당일            전일                                  계정과목                        전일             당일 ")},
        {QStringLiteral("REP_AC_05"), QStringLiteral("         당월            전월                                  계정과목                        전월             당월 ")},
        {QStringLiteral("REP_AC_06_VIEW"), QStringLiteral("                     차변                       계정과목                               대변             ")},
    };
    return texts;
}

// The three frame lines of the credit heading block, printed only for REP_PE_55, each after two
// blanks.
const QStringList& creditHeadLines()
{
    static const QStringList lines = {
        QStringLiteral("┏━━━━━━━━━━━━━━━━━┳━━━━━━━━┳━━━━━━━━┳━━━━━━━━┳━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┓"),
        QStringLiteral("┃              거래처              ┃    채권잔액    ┃    여신한도    ┃    잔여한도    ┃                           비                            고                     ┃"),
        QStringLiteral("┣━━━━━━━━━━━━━━━━━╋━━━━━━━━╋━━━━━━━━╋━━━━━━━━╋━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┫"),
    };
    return lines;
}

// Order lines and history, sales and purchase wording.
const QString& gridHeadLine(bool history, bool sales)
{
    static const QString lines[4] = {
        QStringLiteral("   코드      품명                         규격                        수주량        납품량          잔량  단위  비고       "),
        QStringLiteral("   코드      품명                         규격                        발주량        입고량          잔량  단위  비고       "),
        QStringLiteral("   일자       코드    품명                         규격                        납품량     전표번호       비고              "),
        QStringLiteral("   일자       코드    품명                         규격                        입고량     전표번호       비고              "),
    };
    // Index = (history ? 2 : 0) + (sales ? 0 : 1); for example the history grid with purchase
    // wording gives 2 + 1 = 3, the last row.
    return lines[(history ? 2 : 0) + (sales ? 0 : 1)];
}

// Captions printed over the empty cells of the balance heading block: x, and y on
// page 1 and on later pages.
struct Caption {
    const char* text;
    // Left edge of the caption in twips.
    int x;
    // y used while page_ is 1; yLater on every later page.
    int yFirst;
    int yLater;
};

// REP_PE_50's captions sit 170 twips higher after page 1 (2100 against 1930); REP_PE_52's stay at
// 2100 on every page.
const Caption kCaptions50[] = {{"거래처", 1300, 2100, 1930}, {"전화", 3600, 2100, 1930},
                               {"잔액", 12700, 2100, 1930}, {"비고", 14200, 2100, 1930}};
const Caption kCaptions52[] = {{"거래처", 1100, 2100, 2100}, {"전화", 2700, 2100, 2100}, {"잔액", 14800, 2100, 2100}};

// A frame line of the balance heading block: runs of dashes or blanks between
// joints, written as {joint, length of the run after it}.
QString frameLine(std::initializer_list<std::pair<QChar, int>> parts, QChar fill, QChar last)
{
    QString line;
    // Each part adds its joint and then the run, so {{TopLeft, 2}, {TopTee, 1}} with fill Dash and
    // last TopRight gives six characters: TopLeft, two dashes, TopTee, one dash, TopRight.
    for (const auto& [joint, length] : parts)
        line += joint + run(fill, length);
    return line + last;
}

QString balanceLine50(int n, bool sales)
{
    using namespace glyph;
    const QChar b = Bar;
    switch (n) {
    case 1: return frameLine({{TopLeft, 30}, {TopTee, 15}, {TopTee, 41}, {TopTee, 41}, {TopTee, 13}, {TopTee, 26}}, Dash, TopRight);
    case 2:
        // Counting each two-syllable word as four columns, 19 + 4 + 18 fills the 41 columns of
        // each span.
        return b + blanks(30) + b + blanks(15) + b + blanks(19) + QStringLiteral("전월") + blanks(18) + b + blanks(18) +
               QStringLiteral("당월") + blanks(19) + b + blanks(13) + b + blanks(26) + b;
    case 3: {
        QString line = b + blanks(30) + b + blanks(15) + LeftTee;
        // The Cross sits between the two spans; the RightTee closes the sixth 13-wide column, and
        // the seventh column is left open below it.
        const QChar joints[] = {TopTee, TopTee, Cross, TopTee, TopTee, RightTee};
        for (QChar j : joints)
            line += run(Dash, 13) + j;
        return line + blanks(13) + b + blanks(26) + b;
    }
    case 4: {
        const QStringList words = sales ? QStringList{"이월", "매출", "수금", "이월", "매출", "수금"}
                                        : QStringList{"이월", "매입", "지불", "이월", "매입", "지불"};
        QString line = b + blanks(30) + b + blanks(15) + b;
        for (const QString& w : words)
            line += blanks(4) + w + blanks(5) + b;
        return line + blanks(13) + b + blanks(26) + b;
    }
    default: {
        QString line = LeftTee + run(Dash, 30) + Cross + run(Dash, 15) + Cross;
        for (int i = 0; i < 7; ++i)
            line += run(Dash, 13) + Cross;
        // The separator closes with RightTee and a blank, the same ending that balanceRule gives
        // the row separators.
        return line + run(Dash, 26) + RightTee + QLatin1Char(' ');
    }
    }
}

QString balanceLine52(int n)
{
    using namespace glyph;
    const QChar b = Bar;
    switch (n) {
    case 1: return frameLine({{TopLeft, 21}, {TopTee, 13}, {TopTee, 59}, {TopTee, 59}, {TopTee, 12}}, Dash, TopRight);
    case 2:
        return b + blanks(21) + b + blanks(13) + b + blanks(28) + QStringLiteral("전월") + blanks(27) + b + blanks(28) +
               QStringLiteral("당월") + blanks(27) + b + blanks(12) + b;
    case 3: {
        QString line = b + blanks(21) + b + blanks(13) + LeftTee;
        for (int i = 0; i < 10; ++i)
            line += run(Dash, 11) + (i == 4 ? Cross : i == 9 ? RightTee : TopTee);
        return line + blanks(12) + b;
    }
    case 4: {
        const QStringList words = {"이월", "매출", "수금", "매입", "지불", "이월", "매출", "수금", "매입", "지불"};
        QString line = b + blanks(21) + b + blanks(13) + b;
        for (int i = 0; i < words.size(); ++i)
            line += (i < 8 ? blanks(4) + words[i] + blanks(3) : blanks(3) + words[i] + blanks(4)) + b;
        return line + blanks(12) + b;
    }
    default: {
        QString line = LeftTee + run(Dash, 21) + Cross + run(Dash, 13) + Cross;
        for (int i = 0; i < 10; ++i)
            line += run(Dash, 11) + Cross;
        return line + run(Dash, 12) + RightTee + QLatin1Char(' ');
    }
    }
}

}  // namespace

int pageWidthOf(PageShape shape) { return shape == PageShape::Portrait ? kPortraitWidth : kLandscapeWidth; }
int pageHeightOf(PageShape shape) { return shape == PageShape::Portrait ? kPortraitHeight : kLandscapeHeight; }

PageFrame::PageFrame(hv::PrinterDevice& out, PreviewMode mode, const Furniture& furniture, const PreviewHead& head,
                     const PreviewContext& ctx, int pageTotal)
    : out_(out), mode_(mode), furniture_(furniture), head_(head), ctx_(ctx), key_(head.key()), pageTotal_(pageTotal)
{
}

void PageFrame::setUpPage()
{
    const bool portrait = furniture_.shape == PageShape::Portrait;
    // On screen the picture is always a portrait-oriented custom sheet with no margin, so a
    // landscape page is drawn as a sheet 16000 twips wide and 11907 tall; on paper only the
    // orientation is set, and margins and paper size stay as the device has them.
    if (mode_ == PreviewMode::Screen) {
        // A page picture: the whole sheet is the drawing area.
        out_.setMargin(0);
        out_.setOrientation(hv::PageOrientation::Portrait);
        out_.setCustomPaperSize(pageWidthOf(furniture_.shape), pageHeightOf(furniture_.shape));
    } else {
        out_.setOrientation(portrait ? hv::PageOrientation::Portrait : hv::PageOrientation::Landscape);
    }
}

void PageFrame::begin()
{
    // Set-up comes before any drawing, and lineFont comes last, so the first row is printed in the
    // 9-point line font.
    page_ = 1;
    setUpPage();
    font(kFace, 10, false);
    out_.setCurrentX(0);
    out_.setCurrentY(0);
    pageHead();
    headingBlock();
    lineFont();
}

void PageFrame::closePage()
{
    // Rules may have left another face, such as the vertical face, set; the foot is always drawn
    // in the page face.
    setFontName(kFace);
    pageFoot();
}

void PageFrame::turnPage()
{
    out_.newPage();
    // Counted before the head is drawn, so the head and the balance captions already see the new
    // page number.
    ++page_;
    pageHead();
    headingBlock();
    lineFont();
}

bool PageFrame::end()
{
    // A failed printer ends the job at once: what it holds is thrown away rather
    // than handed out half printed.
    if (!out_.ok()) {
        // The error text is read before killDoc, so the reason for the failure survives the
        // discarded document.
        error_ = out_.errorText();
        out_.killDoc();
        return false;
    }
    // A device that was still ok can fail on endDoc; the error is kept, and the document is not
    // killed.
    if (!out_.endDoc()) {
        error_ = out_.errorText();
        return false;
    }
    return true;
}

RunResult PageFrame::finish()
{
    RunResult result;
    // page_ counts the pages begun, read before end() runs; an empty run still reports 1, because
    // begin() always draws page 1.
    result.pages = page_;
    result.ok = end();
    result.error = error_;
    return result;
}

bool PageFrame::stopped() const
{
    if (!out_.ok())
        return true;
    // Only a PageRecorder device can end a run before its last row; any other device stops only
    // when it fails.
    const auto* recorder = dynamic_cast<const PageRecorder*>(&out_);
    return recorder != nullptr && recorder->keptPageDone();
}

// 20 twips per point, rounded: 9 points gives 180, 8 gives 160, 4 gives 80.
int PageFrame::lineHeight() const { return static_cast<int>(std::lround(out_.fontSize() * 20.0)); }
int PageFrame::currentY() const { return out_.currentY(); }
void PageFrame::setCurrentY(int y) { out_.setCurrentY(y); }
void PageFrame::setCurrentX(int x) { out_.setCurrentX(x); }

void PageFrame::print(const QString& text)
{
    // The advance comes from the size in force at the call, not from what the device does with its
    // pen, so every line moves by exactly lineHeight(). To print two texts side by side on one
    // row, save y, print, and set y back.
    const int y = out_.currentY();
    out_.print(text);
    out_.setCurrentY(y + lineHeight());
}

void PageFrame::aligned(const QString& text, int alignment)
{
    switch (alignment) {
    case 0: out_.setCurrentX(0); break;
    // textWidth measures in the current font, so the size and weight must be set before the call.
    case 1: out_.setCurrentX(out_.scaleWidth() - out_.textWidth(text) - 280); break;
    case 2: out_.setCurrentX((out_.scaleWidth() - out_.textWidth(text)) / 2); break;
    // Any other alignment keeps the current x, as in pageHead's Wide case.
    default: break;
    }
    print(text);
}

void PageFrame::font(const QString& name, double size, bool bold)
{
    out_.setFontName(name);
    out_.setFontSize(size);
    out_.setFontBold(bold);
}

void PageFrame::setFontName(const QString& name) { out_.setFontName(name); }
void PageFrame::setFontSize(double size) { out_.setFontSize(size); }

void PageFrame::lineFont()
{
    out_.setFontSize(9);
    out_.setFontName(kFace);
    out_.setFontItalic(false);
    out_.setFontBold(false);
}

void PageFrame::emptyLine(double size)
{
    // Leaves the device at this size; callers set the next size themselves. emptyLine(4) moves the
    // pen down 80 twips.
    out_.setFontSize(size);
    print(QString());
}

// ---- page heads

void PageFrame::titleBlock(int underline, double emptySize)
{
    // The head always restarts at kHeadTop, even when pageHeadCompany has already drawn lines
    // there.
    out_.setCurrentY(kHeadTop);
    font(kFace, 14, true);
    aligned(head_.line(0), 2);
    out_.setFontSize(9);
    out_.setFontBold(false);
    const QString rule = run(glyph::Dash, underline);
    aligned(rule, 2);
    // The first rule moved the pen down 180 twips, so stepping back 150 puts the second rule 30
    // twips below the first, making a double underline.
    out_.setCurrentY(out_.currentY() - 150);
    aligned(rule, 2);
    aligned(head_.line(2), 2);
    emptyLine(emptySize);
}

void PageFrame::pageHead()
{
    switch (furniture_.head) {
    case PageHeadKind::Keyed: {  // Print_PageHead
        titleBlock(32, 10);
        font(kFace, 9, false);
        const int y = out_.currentY();
        print(blanks(3) + head_.line(3));
        const int next = out_.currentY();
        out_.setCurrentY(y);
        out_.setFontSize(8);
        out_.setFontBold(true);
        aligned(head_.line(4), 1);
        out_.setCurrentY(next);
        break;
    }
    case PageHeadKind::Report: {  // Print_PageHead_Report
        // The underline is 38 dashes for REP_PE_54, 50 for REP_PE_31 and REP_PE_32, and 30 for any
        // other key.
        const int underline = key_ == QLatin1String("REP_PE_54")                                     ? 38
                              : key_ == QLatin1String("REP_PE_31") || key_ == QLatin1String("REP_PE_32") ? 50
                                                                                                         : 30;
        titleBlock(underline, 9);
        font(kFace, 9, false);
        const int y = out_.currentY();
        print(blanks(key_ == QLatin1String("REP_PE_55") ? 4 : 3) + head_.line(3));
        const int next = out_.currentY();
        out_.setCurrentY(y);
        out_.setFontSize(8);
        aligned(head_.line(4), 1);
        out_.setCurrentY(next);
        break;
    }
    case PageHeadKind::Wide:  // Print_PageHead_Wide
        titleBlock(26, 9);
        font(kFace, 8, false);
        out_.setCurrentX(14000);
        print(head_.line(3));
        break;
    case PageHeadKind::Plain:  // Print_PageHead_Plain
        titleBlock(26, 9);
        font(kFace, 9, false);
        aligned(head_.line(3), 0);
        out_.setFontSize(8);
        aligned(head_.line(4), 1);
        break;
    case PageHeadKind::Company: pageHeadCompany(); break;
    case PageHeadKind::Order: printPageHeadOrder(); break;
    }
}

void PageFrame::pageHeadCompany()
{
    out_.setCurrentY(kHeadTop);
    font(kFace, 14, true);
    // The company name and the phone and fax line sit at the left edge; titleBlock then returns to
    // kHeadTop, so the centred title shares their band.
    aligned(blanks(2) + ctx_.comName, 0);
    aligned(blanks(2) + QStringLiteral("☏:") + ctx_.comPhone + QStringLiteral(" fax:") + ctx_.comFax, 0);
    titleBlock(32, 10);
    font(kFace, 9, false);
    int y = out_.currentY();
    print(blanks(3) + head_.line(3));
    out_.setCurrentY(y);
    print(blanks(40) + head_.line(4));
    emptyLine(4);
    y = out_.currentY();
    out_.setFontSize(9);
    print(blanks(3) + head_.line(5));
    out_.setCurrentY(y);
    print(blanks(40) + head_.line(6));
    out_.setCurrentY(y);
    print(blanks(70) + head_.line(7));
    const int next = out_.currentY();
    out_.setFontSize(10);
    out_.setFontBold(true);
    out_.setCurrentY(y);
    aligned(head_.line(8), 1);
    out_.setCurrentY(std::max(next, out_.currentY()));
}

void PageFrame::printPageHeadOrder()
{
    out_.setCurrentY(kHeadTop);
    font(kFace, 14, true);
    aligned(head_.line(0), 2);
    font(kFace, 9, false);
    aligned(run(glyph::Dash, 30), 2);
    out_.setCurrentY(out_.currentY() - 150);
    aligned(run(glyph::Dash, 30), 2);
    emptyLine(10);
    font(QStringLiteral("Arial"), 9, true);
    print(blanks(6) + head_.line(2));
    emptyLine(8);
    const struct {
        int left;
        int right;
    } rows[] = {{3, 6}, {4, 7}, {5, 8}};
    int y = 0;
    for (size_t i = 0; i < std::size(rows); ++i) {
        if (i > 0)
            emptyLine(4);
        font(kFace, 9, false);
        y = out_.currentY();
        print(blanks(3) + head_.line(rows[i].left));
        out_.setCurrentY(y);
        print(blanks(45) + head_.line(rows[i].right));
    }
    // y is the top of the last pair, so the caption row begins 500 twips below it, which is 320
    // twips below that pair's bottom.
    y += 500;
    out_.setCurrentY(y);
    print(blanks(3) + (head_.title().startsWith(QStringLiteral("수주")) ? QStringLiteral("[ 수주현황 ] ")
                                                                        : QStringLiteral("[ 발주현황 ] ")));
    out_.setCurrentY(y);
    print(blanks(75) + head_.line(9));
    out_.setCurrentY(y);
    print(blanks(102) + head_.line(10));
}

// ---- heading blocks

void PageFrame::headingBlock()
{
    switch (furniture_.heading) {
    // Nothing is drawn, and the pen stays where the head left it.
    case HeadingKind::None: break;
    case HeadingKind::ColHeads: printColHeads(); break;
    case HeadingKind::BalanceHeads: printBalanceHeads(); break;
    case HeadingKind::CreditHeads: printCreditHeads(); break;
    case HeadingKind::AccountHeads: printAccountHeads(); break;
    case HeadingKind::OrderLines: printGridHeads(false); break;
    case HeadingKind::OrderHistory: printGridHeads(true); break;
    }
}

void PageFrame::printColHeads()
{
    // The font is set before the check, so a key without a heading still leaves the 9-point face
    // in force.
    font(kFace, 9, false);
    const auto it = headingTexts().constFind(key_);
    // A key that is missing from the table, or any REP_AC_ key, gets no block here; those keys go
    // through printAccountHeads.
    if (it == headingTexts().constEnd() || key_.startsWith(QLatin1String("REP_AC_")))
        return;
    // 87 heavy characters for REP_PE_54 and 86 for the other landscape reports, the same lengths
    // their page feet use.
    const QString rule = blanks(3) + run(kHeavy, key_ == QLatin1String("REP_PE_54") ? 87 : 86);
    print(rule);
    print(blanks(3) + it.value());
    print(rule);
}

void PageFrame::printAccountHeads()
{
    font(kFace, 9, false);
    QString key = key_;
    // REP_AC_05 with a title that begins with that syllable uses the daily row; the prefix check
    // below still tests key_, not the substituted key.
    if (key == QLatin1String("REP_AC_05") && head_.title().startsWith(QStringLiteral("일")))
        key = QStringLiteral("REP_AC_05 daily");
    const auto it = headingTexts().constFind(key);
    if (it == headingTexts().constEnd() || !key_.startsWith(QLatin1String("REP_AC_")))
        return;
    // 61 characters, the rule length of the portrait page foot.
    const QString rule = blanks(3) + run(kHeavy, 61);
    print(rule);
    print(blanks(3) + it.value());
    print(rule);
}

void PageFrame::printCreditHeads()
{
    if (key_ != QLatin1String("REP_PE_55"))
        return;
    font(kFace, 9, false);
    for (const QString& line : creditHeadLines()) {
        setFontName(kFace);
        // Two blanks, the same indent as the "  ┃" prefix of the credit rows, so the frame lines
        // meet.
        print(blanks(2) + line);
    }
}

void PageFrame::printBalanceHeads()
{
    const bool is50 = key_ == QLatin1String("REP_PE_50");
    // Only REP_PE_50 and REP_PE_52 have a balance block; for any other key the font is left
    // unchanged.
    if (!is50 && key_ != QLatin1String("REP_PE_52"))
        return;
    out_.setFontSize(9);
    const bool sales = head_.title().startsWith(QStringLiteral("매출"));
    for (int n = 1; n <= 5; ++n) {
        // Odd lines (1, 3 and 5, the frame lines) are drawn in the vertical face, and even lines
        // (2 and 4, the words) in the page face.
        setFontName(n % 2 == 1 ? kVerticalFace : kFace);
        print(blanks(3) + (is50 ? balanceLine50(n, sales) : balanceLine52(n)));
    }
    // The captions of the columns that span both text lines.
    const int y = out_.currentY();
    // Captions are printed with the device directly, so each one leaves the pen where it was set;
    // y is restored afterwards, and the rows begin under the block.
    font(kFace, 9, false);
    const auto place = [&](const Caption* begin, const Caption* end) {
        for (const Caption* c = begin; c != end; ++c) {
            out_.setCurrentX(c->x);
            out_.setCurrentY(page_ == 1 ? c->yFirst : c->yLater);
            out_.print(QString::fromUtf8(c->text));
        }
    };
    if (is50)
        place(std::begin(kCaptions50), std::end(kCaptions50));
    else
        place(std::begin(kCaptions52), std::end(kCaptions52));
    out_.setCurrentY(y);
}

void PageFrame::printGridHeads(bool history)
{
    if (key_ != QLatin1String("CLK_UNIT_12"))
        return;
    font(kFace, 9, false);
    const QString rule = blanks(3) + run(kHeavy, 61);
    print(rule);
    // The sales wording is used only when the title equals that exact text; any other title gets
    // the purchase wording.
    print(blanks(3) + gridHeadLine(history, head_.title() == QStringLiteral("수주서 이력조회")));
    print(rule);
}

// ---- page feet

void PageFrame::pageFoot()
{
    switch (furniture_.foot) {
    // Landscape feet start at y 10800; the portrait foot starts at 15400, the same y that the
    // order-history layout keeps its rows above.
    case PageFootKind::Standard: printFoot(10800, 3, 86); break;
    case PageFootKind::Credit: printFoot(10800, 2, 87); break;
    case PageFootKind::Portrait: printFoot(15400, 3, 61); break;
    }
}

void PageFrame::printFoot(int height, int indent, int ruleLength)
{
    // The heavy rule is drawn at the fixed height, whatever y the page reached.
    out_.setCurrentY(height);
    print(blanks(indent) + run(kHeavy, ruleLength));
    const int y = out_.currentY();
    out_.setFontSize(8);
    out_.setFontBold(false);
    print(blanks(indent) + QStringLiteral(" PRINTDATE : ") +
          ctx_.printedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + blanks(10));
    out_.setCurrentY(y);
    // Centred on the same 8-point row as the print date, for example "2 / 5" followed by two
    // blanks; the total is the constructor's pageTotal, not counted here.
    aligned(QStringLiteral("%1 / %2").arg(page_).arg(pageTotal_) + blanks(2), 2);
    out_.setCurrentY(y);
    aligned(ctx_.comName, 1);
}

}  // namespace preview
