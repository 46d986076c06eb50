#pragma once
// The report window of a banded report: one page at a time, painted when it is shown (the
// report keeps its planned pages, not pictures of them), paging, zoom, printing through the
// print dialog and saving as PDF. Each layout has one window at a time: filling a layout
// whose window is open refills that window; closing it releases the report and its data.
#include "preview/BandedReport.h"
#include "preview/ReportPrint.h"
#include "widgets/WidgetForwards.h"

#include <QString>
#include <QWidget>

namespace preview {

class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(BandedReport report, QWidget* parent = nullptr);
    ~ReportViewer() override;

    // Shows the report in its layout's window (made, or refilled when open); modal windows
    // block the other windows while they are open.
    static ReportViewer* showReport(BandedReport report, bool modal = false);
    // Shows a started print in its layout's window, or says why there is nothing to show (its
    // notice); null then.
    static ReportViewer* showPrint(ReportPrint&& print, QWidget* parent = nullptr, bool modal = false);
    // The open window of a layout, or null.
    static ReportViewer* openWindow(const QString& layout);
    // Prints every page on the printer chosen in the print dialog (no window), or into the PDF
    // file chosen there; false when the dialog was cancelled or the printer failed (the failure
    // is shown).
    static bool printWithDialog(const BandedReport& report, QWidget* parent = nullptr);
    // Writes the report as a PDF file; a failure is shown and gives false.
    static bool printToPdf(const BandedReport& report, const QString& path, QWidget* parent = nullptr);

    void refill(BandedReport report);
    const BandedReport& report() const { return report_; }

    int page() const { return page_; }
    int pageCount() const { return pages_; }
    void showPage(int page);
    int zoom() const { return zoom_; }
    void setZoom(int percent);

    void printPages();  // the print dialog, then the chosen pages
    void savePdf();     // a file dialog, then the file

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class PageView;
    void updatePageState();

    BandedReport report_;
    int page_ = 1;
    int pages_ = 1;
    int zoom_ = 100;
    PageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
};

}  // namespace preview
