/*
 * Builds one upload tab around a grid whose row 0 holds the column titles of the upload kind and
 * whose later rows hold data. Four step buttons call download, read, check and upload. read fills
 * the grid and keeps sheetRows_, which check and upload pass on together with the grid rows. Every
 * step reads the grid afresh through gridRows, so edits made in the grid between steps are carried
 * along. The file choosers are replaceable function members, and an empty path from either one
 * ends its step.
 */
#include "masters/ui/ProductUploadPage.h"

#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/BusyCursor.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace masters {

namespace {

// The background that check gives to each cell it marks.
const QColor kMark(255, 0, 0);

}  // namespace

ProductUploadPage::ProductUploadPage(UploadKind kind, hv::GridView* grid, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , view_(grid)
{
    // Decides the chooser's title and the object names of the buttons and the path box, so the two
    // upload tabs can be told apart.
    const bool products = kind == UploadKind::Products;
    chooseOpen = [this, products] {
        return QFileDialog::getOpenFileName(
            this, products ? QStringLiteral("품목 업로드 엑셀파일 선택") : QStringLiteral("대분류 업로드 엑셀파일 선택"),
            QString(), QStringLiteral("엑셀 파일 (*.xls *.xlsx)"));
    };
    chooseSave = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("구조내리기"), QString(),
                                            QStringLiteral("엑셀 파일 (*.xlsx)"));
    };

    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    const char* captions[4] = {"1. 구조내리기", "2. 자료가져오기", "3. 자료검증", "4. 업로드"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        // Object names come out as Command3_0 to Command3_3 for products and Command4_0 to
        // Command4_3 for groups.
        b->setObjectName(QStringLiteral("%1_%2").arg(products ? "Command3" : "Command4").arg(i));
        steps_[static_cast<size_t>(i)] = b;
        top->addWidget(b);
    }
    path_ = new QLineEdit(this);
    path_->setObjectName(products ? QStringLiteral("Text2") : QStringLiteral("Text4"));
    path_->setReadOnly(true);
    top->addWidget(path_, 1);
    v->addLayout(top);
    // The grid comes from the caller, so it is reparented to this page before it is laid out.
    view_->setParent(this);
    view_->show();
    v->addWidget(view_, 1);

    hv::Grid& g = *view_->grid();
    const QStringList& titles = UploadTitles(kind);
    g.setCols(static_cast<int>(titles.size()));
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setRows(1);
    for (int c = 0; c < titles.size(); ++c) {
        g.setText(0, c, titles[c]);
        // Every column starts at width 1300, whatever its title.
        g.setColWidth(c, 1300);
    }
    // A fresh tab shows the titles and one sample row, and download writes that row into the
    // template until a sheet has been read.
    showRows({UploadSampleRow(kind)});

    connect(step(0), &QPushButton::clicked, this, [this] { download(); });
    connect(step(1), &QPushButton::clicked, this, [this] {
        const QString file = chooseOpen ? chooseOpen() : QString();
        if (!file.isEmpty())
            read(file);
    });
    connect(step(2), &QPushButton::clicked, this, [this] { check(); });
    connect(step(3), &QPushButton::clicked, this, [this] { upload(); });
}

std::vector<QStringList> ProductUploadPage::gridRows() const
{
    const hv::Grid& g = *view_->grid();
    std::vector<QStringList> rows;
    // Starts at 1 to skip the title row, so a grid holding only titles gives an empty vector.
    for (int r = 1; r < g.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < g.cols(); ++c)
            row << g.text(r, c);
        rows.push_back(row);
    }
    return rows;
}

void ProductUploadPage::showRows(const std::vector<QStringList>& rows)
{
    hv::Grid& g = *view_->grid();
    g.setRedraw(false);
    // setRows(1) drops every data row but keeps the titles, so each call replaces the rows rather
    // than appending. Redraw stays off meanwhile so the grid paints once.
    g.setRows(1);
    for (const QStringList& row : rows)
        g.addRow(std::vector<QString>(row.begin(), row.end()));
    g.setRedraw(true);
}

void ProductUploadPage::download()
{
    const QString file = chooseSave ? chooseSave() : QString();
    if (file.isEmpty())
        return;
    BusyCursor busy;
    QString error;
    // The template carries whatever rows the grid holds at this moment, including the sample row
    // or rows read earlier.
    if (!WriteUploadTemplate(kind_, file, gridRows(), &error))
        hv::MessageService::show(error, QString(), hv::MsgIcon::Critical, hv::MsgButtons::Ok, this);
}

void ProductUploadPage::read(const QString& file)
{
    // The path box shows the chosen text even when it is blank and nothing is read.
    path_->setText(file);
    if (file.trimmed().isEmpty())
        return;
    UploadRead result;
    {
        // The busy cursor covers only the read, so the messages below appear with the normal
        // cursor.
        BusyCursor busy;
        result = ReadUploadSheet(kind_, file);
    }
    // Rows are shown and sheetRows_ is replaced even when the read failed, so check and upload
    // then work on whatever came back.
    showRows(result.rows);
    sheetRows_ = result.sheetRows;
    if (!result.ok) {
        hv::MessageService::show(result.notice, this);
        return;
    }
    // A good read with skipped rows still shows the rows it read, plus a warning that lists the
    // skipped ones.
    if (!result.skipped.isEmpty())
        hv::MessageService::show(SkippedRowsText(result), QStringLiteral("자료가져오기"),
                                 hv::MsgIcon::Exclamation, hv::MsgButtons::Ok, this);
}

void ProductUploadPage::check()
{
    std::vector<QStringList> rows = gridRows();
    const UploadCheck result = CheckUploadRows(kind_, rows, sheetRows_);
    hv::Grid& g = *view_->grid();
    g.setRedraw(false);
    // Data index r goes to grid row r + 1 because row 0 holds the titles, and the marks below use
    // the same offset.
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c)
            g.setText(static_cast<int>(r) + 1, c, rows[r][c]);
    }
    for (const auto& [r, c] : result.marks)
        g.setCellBackColor(r + 1, c, kMark);
    g.setRedraw(true);
    // At most 20 problems are listed. For example, 35 problems show only the first 20 lines, while
    // every marked cell is still red.
    if (!result.clean())
        hv::MessageService::show(result.problems.mid(0, 20).join(QLatin1Char('\n')), QStringLiteral("자료검증"),
                                 hv::MsgIcon::Exclamation, hv::MsgButtons::Ok, this);
}

void ProductUploadPage::upload()
{
    const std::vector<QStringList> rows = gridRows();
    // The range starts at the row count and is reset from the callback's total. The 500 ms minimum
    // keeps the dialog hidden for short uploads.
    QProgressDialog progress(QStringLiteral("업로드 중..."), QString(), 0, static_cast<int>(rows.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    UploadResult result;
    {
        BusyCursor busy;
        result = UploadRows(kind_, rows, sheetRows_, [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            // User input is excluded so the dialog can repaint without a click starting another
            // step in the middle of the upload.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }
    progress.reset();
    hv::MessageService::show(result.notice, this);
    // Only a successful group upload calls back, so the window can refill its group list.
    if (result.ok && kind_ == UploadKind::Groups && afterUpload)
        afterUpload();
}

}  // namespace masters
