#pragma once
// The print preview window (MN_PREVIEW_FORM, and the order history's
// MN_PREVIEW_FORM_01): shows the pages of a report one at a time, painted when
// shown, with page navigation and zoom, and prints them through a print dialog
// to a system printer or a PDF file.
//
// A report window creates one, calls previewPrint() with its header lines and
// its grid, and shows it; the preview copies both at once, so closing or
// re-querying the report window changes nothing in it.
#include "preview/PreviewPages.h"
#include "widgets/WidgetForwards.h"

#include <QWidget>

#include <memory>

namespace preview {

class PageView;

class FrmPreview : public QWidget {
    Q_OBJECT
public:
    explicit FrmPreview(QWidget* parent = nullptr);
    ~FrmPreview() override;

    // Callers set these; the window reads neither (each layout sets its own orientation).
    int P_ORIENT = 2;
    int P_OPT = 0;

    // Preview_Print: keeps copies of the header and the grid's cells and lays the pages out
    // by the report key (header line 1).
    void previewPrint(const QStringList& head, const hv::Grid& grid);
    // Preview_Print_01: the order history's two grids ("CLK_UNIT_12").
    void previewPrint01(const QStringList& head, const hv::Grid& lines, const hv::Grid& history);
    // The same with grids already copied (benchmarks and tests).
    void setPages(std::unique_ptr<PreviewPages> pages);

    int pageCount() const;
    int currentPage() const { return current_; }
    // The tool-strip buttons by index: 0 print, 1 previous, 2 next, 3 close, 4 go to, 5 first, 6 last.
    void command(int index);
    // Zoom in per cent of the page's size on paper.
    void setZoom(int percent);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPage(int page);
    void showFirstPage();
    void goTo();
    void print();

    std::unique_ptr<PreviewPages> pages_;
    int current_ = 1;
    bool activated_ = false;
    PageView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLabel* lblPage_ = nullptr;
    QLabel* label3_ = nullptr;
    QComboBox* zoom_ = nullptr;
};

}  // namespace preview
