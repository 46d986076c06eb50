/*
 * Shows one product's picture with its name and specification in a modal dialog. The constructor
 * builds two caption labels, the "고정"/"실제" pair and a fixed-size scroll area around the picture
 * label, all sized from twip constants. showModal runs loadProduct before handing the dialog to
 * the message service. loadProduct fills the picture and captions from the first row read, and
 * applyOption sizes the picture label by the checked option. showRowPicture and showPictureOnF3
 * open the dialog from the current row of a grid.
 */
#include "lookup/ui/ProductPictureViewer.h"

#include "lookup/LookupQueries.h"
#include "lookup/ui/LookupRead.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/FormInit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lookup {

namespace {

using hv::kTwipsPerPixel;
// Twips to pixels by integer division, so any fraction of a pixel is dropped; this is the picture
// area shared by both options.
const QSize kFrame(9645 / kTwipsPerPixel, 7185 / kTwipsPerPixel);
const QSize kDesign(9930 / kTwipsPerPixel, 8445 / kTwipsPerPixel);

}  // namespace

ProductPictureViewer::ProductPictureViewer(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("BOX_PRPIC"));
    setWindowTitle(QStringLiteral("상품이미지"));
    setModal(true);

    QFont captionFont = font();
    captionFont.setPointSizeF(14.25);
    captionFont.setBold(true);
    label1_ = new QLabel(QStringLiteral("상품명"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(captionFont);
    label2_ = new QLabel(QStringLiteral("규    격"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setFont(captionFont);
    fixed_ = new QRadioButton(QStringLiteral("고정"), this);
    fixed_->setObjectName(QStringLiteral("SSOption1_0"));
    fixed_->setChecked(true);
    actual_ = new QRadioButton(QStringLiteral("실제"), this);
    actual_->setObjectName(QStringLiteral("SSOption1_1"));

    // Created without a parent; setWidget below gives it to the scroll area.
    image1_ = new QLabel;
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setScaledContents(true);
    image1_->setFixedSize(kFrame);
    frame_ = new QScrollArea(this);
    frame_->setFrameShape(QFrame::Box);
    frame_->setWidget(image1_);
    // Off, so the label keeps the size applyOption gives it and a large picture in "실제" scrolls.
    frame_->setWidgetResizable(false);
    // The border is counted on both sides of each axis so a picture at kFrame fits without scroll
    // bars.
    frame_->setFixedSize(kFrame + QSize(2 * frame_->frameWidth(), 2 * frame_->frameWidth()));

    auto* top = new QHBoxLayout;
    auto* captions = new QVBoxLayout;
    captions->addWidget(label1_);
    captions->addWidget(label2_);
    top->addLayout(captions, 1);
    top->addWidget(fixed_);
    top->addWidget(actual_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame_);

    // clicked fires only on a user click, not when the check changes from code.
    connect(fixed_, &QRadioButton::clicked, this, &ProductPictureViewer::applyOption);
    connect(actual_, &QRadioButton::clicked, this, &ProductPictureViewer::applyOption);

    resize(kDesign);
}

int ProductPictureViewer::showModal()
{
    loadProduct();
    return hv::MessageService::execDialog(this);
}

bool ProductPictureViewer::loadProduct()
{
    // loaded_ is set before the read, so a second call answers true without reading, even after a
    // failed read.
    if (loaded_)
        return true;
    loaded_ = true;
    FORM_INIT(this, 3, true);
    const LookupRows rows = LookupQueries::productPicture(PRCODE);
    if (!LookupQueries::readOk(rows))
        return false;
    // No row leaves the default captions and an empty frame.
    if (rows.count() == 0)
        return true;
    // Each part on its own: a picture that does not load leaves the frame empty.
    const QString path = rows.at(0, 0);
    // An empty path skips the load; picture_ stays null and the pixmap set below shows nothing.
    if (!path.isEmpty())
        picture_.load(path);
    image1_->setPixmap(picture_);
    label1_->setText(rows.at(0, 1));
    label2_->setText(rows.at(0, 2));
    // Run after the picture is known, since "실제" sizes the label from it.
    applyOption();
    return true;
}

void ProductPictureViewer::applyOption()
{
    if (fixed_->isChecked()) {
        image1_->setScaledContents(true);
        image1_->setFixedSize(kFrame);
    } else {
        image1_->setScaledContents(false);
        // With no picture, "실제" falls back to the frame size.
        image1_->setFixedSize(picture_.isNull() ? kFrame : picture_.size());
    }
    image1_->update();
}

void showRowPicture(const hv::Grid& grid, int codeCol, QWidget* parent)
{
    const int row = grid.row();
    // Only rows from fixedRows up to rows - 1 count: with one fixed row, row 0 and -1 do nothing.
    if (row < grid.fixedRows() || row >= grid.rows())
        return;
    ProductPictureViewer viewer(parent);
    // The cell is only trimmed, not stripped of a tax mark, so the column must hold the bare code.
    viewer.PRCODE = grid.text(row, codeCol).trimmed();
    viewer.showModal();
}

void showPictureOnF3(hv::GridView* view, int codeCol)
{
    // The view is the context object, so the connection ends with the view; modifiers are ignored,
    // so Shift+F3 works too.
    QObject::connect(view, &hv::GridView::keyPressed, view, [view, codeCol](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3)
            showRowPicture(*view->grid(), codeCol, view);
    });
}

}  // namespace lookup
