/*
 * A preview window that holds one PreviewPages. Every tool-strip button goes through command(),
 * which moves current_ and hands the page to PageView. PageView fetches that page's drawing steps
 * from PreviewPages and paints them scaled from twips to screen pixels. Page 1 is shown only once
 * the window has been shown (activated_), so pages set before show() are displayed by showEvent,
 * while pages set later are shown at once. Printing does not reuse what is on the screen: it
 * reruns the report on the device chosen in the print dialog.
 */
#include "preview/ui/FrmPreview.h"

#include "data/Clock.h"
#include "preview/ui/PagePainter.h"
#include "widgets/FormInit.h"
#include "platform/Grid.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/QtPrinterDevice.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace preview {

// The page on the screen: painted from the steps of the current page, which it
// keeps for that page only.
class PageView : public QWidget {
public:
    explicit PageView(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

    // Fetching the steps reruns the report up to this page, so it happens only when the page
    // changes, never on a repaint; a null pages clears the steps and leaves the size as it was.
    void setPage(const PreviewPages* pages, int page)
    {
        pages_ = pages;
        page_ = page;
        steps_ = pages != nullptr ? pages->page(page) : std::vector<PageStep>();
        resizeToPage();
        update();
    }

    void setZoom(double zoom)
    {
        zoom_ = zoom;
        resizeToPage();
        update();
    }

    // Pixels per twip: at 75% zoom on a 96-dpi screen, 0.75 × 96 / 1440 = 0.05, so 1440 twips of
    // page become 72 pixels.
    double scale() const { return zoom_ * logicalDpiX() / 1440.0; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
        // With no pages, or a page with no steps, only the grey surround is painted.
        if (pages_ == nullptr || steps_.empty())
            return;
        const QRectF sheet(kGap, kGap, pages_->pageWidth() * scale(), pages_->pageHeight() * scale());
        painter.fillRect(sheet, Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Translating before scaling keeps the gap in pixels while the steps are drawn in twips
        // from the sheet's corner.
        painter.translate(sheet.topLeft());
        painter.scale(scale(), scale());
        paintPage(painter, steps_);
    }

private:
    static constexpr int kGap = 12;

    // The fixed size is what lets the scroll area scroll a page larger than the window; the gap is
    // added on both sides.
    void resizeToPage()
    {
        if (pages_ == nullptr)
            return;
        setFixedSize(static_cast<int>(pages_->pageWidth() * scale()) + 2 * kGap,
                     static_cast<int>(pages_->pageHeight() * scale()) + 2 * kGap);
    }

    const PreviewPages* pages_ = nullptr;
    int page_ = 0;
    double zoom_ = 1.0;
    std::vector<PageStep> steps_;
};

namespace {

const QString kNoPage = QStringLiteral("표시될 정보가 없습니다");

// The leading number of a text, as the page box reads it; 0 when it has none.
double leadingNumber(const QString& text)
{
    // Only a number at the start counts, after optional blanks: "12abc" gives 12, " -3.5" gives
    // -3.5 and "abc" gives 0.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

}  // namespace

FrmPreview::FrmPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MN_PREVIEW_FORM"));
    setWindowTitle(QStringLiteral("미리보기"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1100, 760);

    auto* strip = new QHBoxLayout;
    // Tips and captions share one index, and that index is what command() receives, whatever place
    // the button takes in the strip below.
    const char* tips[] = {"인쇄", "이전페이지", "다음페이지", "닫기", "페이지이동", "첫페이지", "마지막페이지"};
    const char* captions[] = {"인쇄", "◀", "▶", "닫기", "이동", "|◀", "▶|"};
    QPushButton* buttons[7] = {};
    for (int i = 0; i < 7; ++i) {
        buttons[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        buttons[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        buttons[i]->setToolTip(QString::fromUtf8(tips[i]));
        connect(buttons[i], &QPushButton::clicked, this, [this, i] { command(i); });
    }
    text1_ = new QLineEdit(QStringLiteral("1"), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(3);
    text1_->setFixedWidth(48);
    text1_->setAlignment(Qt::AlignCenter);
    text1_->installEventFilter(this);
    connect(text1_, &QLineEdit::returnPressed, this, [this] { command(4); });
    lblPage_ = new QLabel(kNoPage, this);
    lblPage_->setObjectName(QStringLiteral("LBL_PAGE"));
    label3_ = new QLabel(QStringLiteral(" "), this);
    label3_->setObjectName(QStringLiteral("label3"));
    zoom_ = new QComboBox(this);
    zoom_->setObjectName(QStringLiteral("zoom"));
    for (int percent : {50, 75, 100, 125, 150, 200})
        zoom_->addItem(QStringLiteral("%1%").arg(percent), percent);
    // The index is set before the connect below, so no change signal reaches setZoom while view_
    // is still null; the view gets the matching 0.75 separately.
    zoom_->setCurrentIndex(1);
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this](int) { setZoom(zoom_->currentData().toInt()); });

    // The strip order (print, first, previous, next, last, then close at the far end) differs from
    // the button indices.
    strip->addWidget(buttons[0]);
    strip->addWidget(buttons[5]);
    strip->addWidget(buttons[1]);
    strip->addWidget(buttons[2]);
    strip->addWidget(buttons[6]);
    strip->addSpacing(12);
    strip->addWidget(new QLabel(QStringLiteral("현재페이지"), this));
    strip->addWidget(lblPage_);
    strip->addWidget(label3_);
    strip->addSpacing(12);
    strip->addWidget(text1_);
    strip->addWidget(buttons[4]);
    strip->addSpacing(12);
    strip->addWidget(zoom_);
    strip->addStretch();
    strip->addWidget(buttons[3]);

    view_ = new PageView(this);
    view_->setZoom(0.75);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("PIC1"));
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setWidget(view_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(strip);
    layout->addWidget(scroll_, 1);

    FORM_INIT(this, 3);  // centred on the screen, in the form colour and with the program icon
}

FrmPreview::~FrmPreview() = default;

void FrmPreview::previewPrint(const QStringList& head, const hv::Grid& grid)
{
    setPages(std::make_unique<PreviewPages>(PreviewHead(head), GridCopy::of(grid), PreviewContext::fromSession()));
}

void FrmPreview::previewPrint01(const QStringList& head, const hv::Grid& lines, const hv::Grid& history)
{
    FORM_INIT(this, 2, true);  // the order history's preview opens maximised
    setPages(std::make_unique<PreviewPages>(PreviewHead(head), GridCopy::of(lines), GridCopy::of(history),
                                            PreviewContext::fromSession()));
}

// pages must not be null, since its head is read straight away; the total shown after the slash
// comes from the first counting run, made only when the key has a layout.
void FrmPreview::setPages(std::unique_ptr<PreviewPages> pages)
{
    pages_ = std::move(pages);
    setWindowTitle(pages_->head().title().isEmpty() ? QStringLiteral("미리보기") : pages_->head().title());
    label3_->setText(pages_->hasLayout() ? QStringLiteral(" / %1").arg(pages_->pageCount()) : QStringLiteral(" "));
    // Before the first show, the page is left for showEvent to display.
    if (activated_)
        showFirstPage();
}

int FrmPreview::pageCount() const { return pages_ ? pages_->pageCount() : 0; }

void FrmPreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show displays page 1; a later show after a hide keeps the current page.
    if (!activated_) {
        activated_ = true;
        showFirstPage();
    }
}

// A zero-time timer lets the line edit finish handling the focus event before the selection is
// made; the event itself is never consumed.
bool FrmPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The page box selects its whole text when it gets the focus.
    if (watched == text1_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, text1_, &QLineEdit::selectAll);
    return QWidget::eventFilter(watched, event);
}

void FrmPreview::showFirstPage()
{
    // The label and page box are reset even when pages exist, so a refilled preview starts again
    // at page 1.
    lblPage_->setText(kNoPage);
    text1_->setText(QStringLiteral("1"));
    current_ = 1;
    if (pageCount() == 0) {
        view_->setPage(nullptr, 0);
        return;
    }
    showPage(1);
}

void FrmPreview::showPage(int page)
{
    current_ = page;
    lblPage_->setText(QString::number(page));
    view_->setPage(pages_.get(), page);
}

void FrmPreview::command(int index)
{
    // Navigation does nothing while there are no pages, and otherwise keeps current_ within 1..n.
    const int n = pageCount();
    switch (index) {
    case 0: print(); break;
    case 1:
        if (n > 0 && current_ > 1)
            showPage(current_ - 1);
        break;
    case 2:
        if (n > 0 && current_ < n)
            showPage(current_ + 1);
        break;
    case 3: close(); break;
    case 4: goTo(); break;
    case 5:
        if (n > 0)
            showPage(1);
        break;
    case 6:
        if (n > 0)
            showPage(n);
        break;
    default: break;
    }
}

void FrmPreview::goTo()
{
    const int n = pageCount();
    if (n == 0)
        return;
    // A number outside 1..n, or text with no leading number, goes to page 1: with 5 pages, "7" and
    // "x" both show page 1, and "2.6" shows page 3.
    const double x = leadingNumber(text1_->text());
    // Halves go to the even page, as the page box always rounded.
    const int page = x >= 1 && x <= n ? static_cast<int>(std::nearbyint(x)) : 1;
    showPage(std::clamp(page, 1, n));
}

void FrmPreview::setZoom(int percent)
{
    view_->setZoom(std::clamp(percent, 10, 400) / 100.0);
}

void FrmPreview::print()
{
    if (!pages_ || !pages_->hasLayout())
        return;
    P_OPT = 1;
    // The QPrinter only carries the dialog's choice; drawing goes through a QtPrinterDevice built
    // from the chosen printer name or file name.
    QPrinter chosen(QPrinter::HighResolution);
    QPrintDialog dialog(&chosen, this);
    dialog.setWindowTitle(QStringLiteral("인쇄"));
    if (hv::MessageService::execDialog(&dialog) != QDialog::Accepted)
        return;
    // Choosing PDF output in the dialog writes the chosen file instead of going to a printer.
    const bool pdf = chosen.outputFormat() == QPrinter::PdfFormat;
    hv::QtPrinterDevice printer(pdf ? hv::QtPrinterDevice::Target::PdfFile : hv::QtPrinterDevice::Target::SystemPrinter,
                            pdf ? chosen.outputFileName() : chosen.printerName());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pages_->setPrintedAt(hv::clock::now());  // the paper shows when it was printed
    const RunResult result = pages_->print(printer);
    // The cursor is restored before any error message, so the message box does not show a wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!result.ok) {
        hv::MessageService::show(QStringLiteral("인쇄하지 못했습니다.\n") + result.error, QStringLiteral("인쇄정보"),
                             hv::MsgIcon::Critical);
    }
}

}  // namespace preview
