/*
 * Shows banded reports in at most one window per layout name, found case-insensitively through a
 * static table of guarded pointers. showReport refills an open window for the same layout instead
 * of opening a second one, and each window's destructor drops its own entry. The page view keeps
 * no picture: each paint sets up a screen device from the report and draws the current page anew
 * at the current zoom. Printing, from the tool bar or the static helpers, sends the report to a
 * system printer or a PDF file through a printer device, and a failure is shown in a message box.
 */
#include "preview/ui/ReportViewer.h"

#include "platform/ui/MessageService.h"
#include "platform/ui/QtPrinterDevice.h"
#include "preview/ui/ScreenPage.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace preview {
namespace {

QHash<QString, QPointer<ReportViewer>>& openWindows()
{
    // QPointer entries turn null when their window is destroyed, so a lookup never hands back a
    // dead window.
    static QHash<QString, QPointer<ReportViewer>> windows;
    return windows;
}

// Upper-casing makes "sales" and "SALES" share one window.
QString windowKey(const QString& layout) { return layout.toUpper(); }

const int kZooms[] = {50, 75, 100, 125, 150, 200};

void showPrintFailure(const QString& error, QWidget* parent)
{
    QString text = QStringLiteral("인쇄하지 못했습니다.");
    if (!error.isEmpty())
        text += QStringLiteral("\r\r") + error;
    hv::MessageService::show(text, QStringLiteral("오류"), hv::MsgIcon::Critical, hv::MsgButtons::Ok, parent);
}

// On failure, the user is told before false is returned, with the device's error text when it has
// any.
bool printOn(const BandedReport& report, hv::QtPrinterDevice& device, int from, int to, QWidget* parent)
{
    if (report.print(device, from, to))
        return true;
    showPrintFailure(device.errorText(), parent);
    return false;
}

}  // namespace

// One page, painted from the report whenever it is shown.
class ReportViewer::PageView : public QWidget {
public:
    explicit PageView(ReportViewer* owner) : QWidget(owner), owner_(owner)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Pixels per twip: at 100%, one inch of paper becomes logicalDpiX pixels.
    double scale() const { return owner_->zoom_ / 100.0 * logicalDpiX() / hv::PrinterDevice::kTwipsPerInch; }

    QSize pageSize() const
    {
        // A ScreenPage made without a painter serves only to read the paper size that setUpDevice
        // gives it.
        ScreenPage probe;
        BandedReport::setUpDevice(owner_->report_, probe);
        return QSize(static_cast<int>(std::lround(probe.paperWidth() * scale())),
                     static_cast<int>(std::lround(probe.paperHeight() * scale())));
    }

    void relayout()
    {
        const QSize s = pageSize();
        setFixedSize(s.width() + 2 * kGap, s.height() + 2 * kGap);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        const QSize s = pageSize();
        painter.fillRect(QRect(kGap, kGap, s.width(), s.height()), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(kGap, kGap);
        painter.scale(scale(), scale());
        ScreenPage device(&painter);
        BandedReport::setUpDevice(owner_->report_, device);
        // The report draws from inside the margin, so the origin moves by the margin in twips
        // after the scale.
        painter.translate(device.margin(), device.margin());
        owner_->report_.drawPage(device, owner_->page_);
        // The device is ended on each paint, since a new one is made for the next paint.
        device.killDoc();
    }

private:
    static constexpr int kGap = 12;
    ReportViewer* owner_;
};

ReportViewer::ReportViewer(BandedReport report, QWidget* parent) : QWidget(parent, Qt::Window)
{
    auto* bar = new QToolBar(this);
    bar->addAction(QStringLiteral("처음"), this, [this] { showPage(1); });
    bar->addAction(QStringLiteral("이전"), this, [this] { showPage(page_ - 1); });
    pageLabel_ = new QLabel(bar);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    pageLabel_->setMinimumWidth(70);
    pageLabel_->setAlignment(Qt::AlignCenter);
    bar->addWidget(pageLabel_);
    bar->addAction(QStringLiteral("다음"), this, [this] { showPage(page_ + 1); });
    bar->addAction(QStringLiteral("마지막"), this, [this] { showPage(pages_); });
    bar->addSeparator();
    zoomBox_ = new QComboBox(bar);
    for (int z : kZooms)
        zoomBox_->addItem(QStringLiteral("%1%").arg(z), z);
    zoomBox_->setCurrentIndex(2);
    // activated fires only on user choices, so setZoom's own setCurrentIndex does not loop back
    // into it.
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) { setZoom(zoomBox_->itemData(i).toInt()); });
    bar->addWidget(zoomBox_);
    bar->addSeparator();
    bar->addAction(QStringLiteral("인쇄"), this, [this] { printPages(); });
    bar->addAction(QStringLiteral("PDF 저장"), this, [this] { savePdf(); });
    bar->addAction(QStringLiteral("닫기"), this, [this] { close(); });

    view_ = new PageView(this);
    scroll_ = new QScrollArea(this);
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(bar);
    box->addWidget(scroll_);
    resize(1000, 760);
    // refill needs view_ and pageLabel_ already built, so it comes last.
    refill(std::move(report));
}

ReportViewer::~ReportViewer()
{
    // The close releases the layout's one instance with its data.
    auto& windows = openWindows();
    const QString key = windowKey(report_.name());
    // The entry is removed only if it still names this window or an already destroyed one, so a
    // newer window for the same layout keeps its entry.
    if (windows.value(key) == this || windows.value(key).isNull())
        windows.remove(key);
}

ReportViewer* ReportViewer::showReport(BandedReport report, bool modal)
{
    auto& windows = openWindows();
    const QString key = windowKey(report.name());
    ReportViewer* w = windows.value(key);
    if (w) {
        // Reuse replaces the report in place and restarts at page 1; the window keeps its size and
        // zoom.
        w->refill(std::move(report));
    } else {
        w = new ReportViewer(std::move(report));
        w->setAttribute(Qt::WA_DeleteOnClose);
        windows.insert(key, w);
    }
    if (modal)
        w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

ReportViewer* ReportViewer::showPrint(ReportPrint&& print, QWidget* parent, bool modal)
{
    if (!print.ready()) {
        // A notice with no text, such as a cleared whenEmpty, shows nothing; any print that is not
        // ready returns no window.
        if (const hv::Notice notice = print.notice(); !notice.text.isEmpty())
            hv::MessageService::show(notice, parent);
        return nullptr;
    }
    return showReport(std::move(print.report), modal);
}

ReportViewer* ReportViewer::openWindow(const QString& layout) { return openWindows().value(windowKey(layout)); }

void ReportViewer::refill(BandedReport report)
{
    report_ = std::move(report);
    setWindowTitle(report_.caption.isEmpty() ? QStringLiteral("TRVK - %1 (DataReport)").arg(report_.name())
                                             : report_.caption);
    ScreenPage probe;
    BandedReport::setUpDevice(report_, probe);
    // At least one page, even for an empty report, keeps showPage's clamp range of 1..pages_
    // valid.
    pages_ = std::max(1, report_.pageCount(probe.scaleHeight()));
    page_ = 1;
    view_->relayout();
    updatePageState();
}

void ReportViewer::showPage(int page)
{
    // Requests out of range stop at the ends: on a 3-page report, next on page 3 stays on page 3,
    // and previous on page 1 stays on page 1.
    page_ = std::clamp(page, 1, pages_);
    updatePageState();
    view_->update();
}

void ReportViewer::setZoom(int percent)
{
    zoom_ = std::clamp(percent, 10, 400);
    // A zoom that is not one of the listed steps, such as 90, leaves the box showing its last
    // choice.
    const int i = zoomBox_->findData(zoom_);
    if (i >= 0)
        zoomBox_->setCurrentIndex(i);
    view_->relayout();
}

void ReportViewer::updatePageState() { pageLabel_->setText(QStringLiteral("%1 / %2").arg(page_).arg(pages_)); }

void ReportViewer::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: showPage(page_ + 1); break;
    case Qt::Key_PageUp: showPage(page_ - 1); break;
    case Qt::Key_Home:
        // Home and End move only with Ctrl held; without it they do nothing here and are not
        // passed on.
        if (event->modifiers() & Qt::ControlModifier)
            showPage(1);
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier)
            showPage(pages_);
        break;
    default: QWidget::keyPressEvent(event); return;
    }
}

bool ReportViewer::printWithDialog(const BandedReport& report, QWidget* parent)
{
    QPrinter chosen;
    QPrintDialog dialog(&chosen, parent);
    // The dialog offers no page range, so the whole report is printed with from 1 and to 0.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (hv::MessageService::execDialog(&dialog) != QDialog::Accepted)
        return false;
    // "Print to file" in the dialog writes a PDF file rather than going to a printer.
    if (!chosen.outputFileName().isEmpty())
        return printToPdf(report, chosen.outputFileName(), parent);
    hv::QtPrinterDevice device(hv::QtPrinterDevice::Target::SystemPrinter, chosen.printerName());
    return printOn(report, device, 1, 0, parent);
}

bool ReportViewer::printToPdf(const BandedReport& report, const QString& path, QWidget* parent)
{
    hv::QtPrinterDevice device(hv::QtPrinterDevice::Target::PdfFile, path);
    return printOn(report, device, 1, 0, parent);
}

void ReportViewer::printPages()
{
    QPrinter chosen;
    // The dialog opens with every page selected and limits page ranges to 1..pages_.
    chosen.setFromTo(1, pages_);
    QPrintDialog dialog(&chosen, this);
    dialog.setMinMax(1, pages_);
    if (hv::MessageService::execDialog(&dialog) != QDialog::Accepted)
        return;
    int from = 1;
    int to = 0;
    // All pages keeps from 1 and to 0; a page range, or the current page, narrows both.
    if (chosen.printRange() == QPrinter::PageRange) {
        from = chosen.fromPage();
        to = chosen.toPage();
    } else if (chosen.printRange() == QPrinter::CurrentPage) {
        from = to = page_;
    }
    // Only PDF output with a file name writes a file; any other choice goes to the named system
    // printer.
    if (chosen.outputFormat() == QPrinter::PdfFormat && !chosen.outputFileName().isEmpty()) {
        hv::QtPrinterDevice device(hv::QtPrinterDevice::Target::PdfFile, chosen.outputFileName());
        printOn(report_, device, from, to, this);
        return;
    }
    hv::QtPrinterDevice device(hv::QtPrinterDevice::Target::SystemPrinter, chosen.printerName());
    printOn(report_, device, from, to, this);
}

void ReportViewer::savePdf()
{
    QFileDialog dialog(this, QStringLiteral("PDF 저장"), report_.name() + QStringLiteral(".pdf"),
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // A cancelled dialog, or one with no file chosen, saves nothing.
    if (hv::MessageService::execDialog(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    printToPdf(report_, dialog.selectedFiles().first(), this);
}

}  // namespace preview
