#pragma once
// The frame every preview page layout shares: the drawing target of the two
// modes, the page set-up, the page pieces (page heads, heading blocks, page
// feet) and the page turn. A layout adds only its lines and its page breaks.
//
// Lines advance by a fixed pitch of 20 twips a point (180 twips for the 9-point
// line font), on the screen and on paper alike, so that a page holds the same
// lines wherever it is drawn and the lines never run into the page foot.
#include "preview/GridCopy.h"
#include "preview/PreviewHead.h"

#include <QString>

namespace hv {
class PrinterDevice;
}

namespace preview {

enum class PageShape { Landscape, Portrait };
enum class PageHeadKind { Keyed, Company, Wide, Plain, Report, Order };
enum class HeadingKind { None, ColHeads, BalanceHeads, CreditHeads, AccountHeads, OrderLines, OrderHistory };
enum class PageFootKind { Standard, Credit, Portrait };

// The size of a page picture in twips.
int pageWidthOf(PageShape shape);
int pageHeightOf(PageShape shape);

// The outcome of one run.
struct RunResult {
    int pages = 0;  // 0: the key has no layout and nothing was drawn
    bool ok = true;
    QString error;  // the printer's failure when !ok
};

// Which pieces a layout uses.
struct Furniture {
    PageShape shape = PageShape::Landscape;
    PageHeadKind head = PageHeadKind::Report;
    HeadingKind heading = HeadingKind::ColHeads;
    PageFootKind foot = PageFootKind::Standard;
};

// Frame code points (one column each) as the layouts write them.
namespace glyph {
inline constexpr QChar TopLeft{0x01}, TopRight{0x02}, BottomLeft{0x03}, BottomRight{0x04}, Bar{0x05}, Dash{0x06},
    Cross{0x10}, BottomTee{0x15}, TopTee{0x16}, RightTee{0x17}, LeftTee{0x19};
}

// The page face and the run of n characters.
inline const QString kFace = QStringLiteral("굴림체");
inline const QString kVerticalFace = QStringLiteral("@굴림체");
inline QString run(QChar c, int n) { return QString(n, c); }
inline QString blanks(int n) { return QString(std::max(0, n), QLatin1Char(' ')); }
inline const QChar kHeavy{0x2501};  // ━
inline const QChar kLight{0x2500};  // ─

class PageFrame {
public:
    // pageTotal: the pages of this run, printed in the page feet ("k / m").
    PageFrame(hv::PrinterDevice& out, PreviewMode mode, const Furniture& furniture, const PreviewHead& head,
              const PreviewContext& ctx, int pageTotal);

    // Sets up page 1 and draws its head and heading block, then the line font.
    void begin();
    // Closes the page in progress: the font name back to the face, the page foot.
    void closePage();
    // Begins the next page with its head and heading block and the line font.
    void turnPage();
    // Ends the run: the document ends, or is thrown away when an output step
    // failed. False with errorText() when the output failed.
    bool end();
    QString errorText() const { return error_; }
    // end(), with the pages of the run.
    RunResult finish();

    int page() const { return page_; }
    // True when the run should draw no more: the screen page wanted is finished,
    // or the printer failed.
    bool stopped() const;

    hv::PrinterDevice& dev() { return out_; }
    const PreviewHead& head() const { return head_; }
    const PreviewContext& ctx() const { return ctx_; }
    const QString& key() const { return key_; }
    void setHeading(HeadingKind heading) { furniture_.heading = heading; }

    // Drawing helpers in the fixed pitch.
    void print(const QString& text);
    // OBJAlignedText: 0 left edge, 1 right-aligned 280 twips inside, 2 centred, else where the position is.
    void aligned(const QString& text, int alignment);
    void font(const QString& name, double size, bool bold);
    void setFontName(const QString& name);
    void setFontSize(double size);
    void lineFont();  // 9-point face, neither bold nor italic
    void emptyLine(double size);
    int lineHeight() const;
    int currentY() const;
    void setCurrentY(int y);
    void setCurrentX(int x);

    // The pieces, also for layouts that call them at places of their own.
    void pageHead();
    void headingBlock();
    void pageFoot();

private:
    void setUpPage();
    void titleBlock(int underline, double emptySize);
    void pageHeadCompany();
    void printColHeads();
    void printBalanceHeads();
    void printCreditHeads();
    void printAccountHeads();
    void printPageHeadOrder();
    void printGridHeads(bool history);
    void printFoot(int height, int indent, int ruleLength);

    hv::PrinterDevice& out_;
    PreviewMode mode_;
    Furniture furniture_;
    const PreviewHead& head_;
    const PreviewContext& ctx_;
    QString key_;
    int pageTotal_;
    int page_ = 1;
    QString error_;
};

}  // namespace preview
