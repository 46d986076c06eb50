#pragma once
// The product picture viewer "상품이미지": the picture of one product (the file named in its
// PR_PIC) with its name and specification. Input PRCODE, a product code without tax mark, set
// before showModal(), which reads the product and shows the window. An unknown code leaves the
// captions "상품명" and "규    격" and an empty frame; a picture that cannot be loaded leaves
// the frame empty; neither is reported. A failed read is reported.
// "고정" stretches the picture into the fixed frame, "실제" shows it in its own size.
#include "widgets/WidgetForwards.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

namespace lookup {

class ProductPictureViewer : public QDialog {
    Q_OBJECT
public:
    explicit ProductPictureViewer(QWidget* parent = nullptr);

    // Input.
    QString PRCODE;

    // Reads the product (once) and shows the window modally through the message service.
    int showModal();
    // The read of the product; showModal() runs it. False when the read failed.
    bool loadProduct();

    QLabel* label1() const { return label1_; }
    QLabel* label2() const { return label2_; }
    QLabel* image1() const { return image1_; }
    QRadioButton* optionFixed() const { return fixed_; }    // SSOption1(0) "고정"
    QRadioButton* optionActual() const { return actual_; }  // SSOption1(1) "실제"
    bool hasPicture() const { return !picture_.isNull(); }

private:
    void applyOption();

    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* image1_ = nullptr;
    QScrollArea* frame_ = nullptr;
    QRadioButton* fixed_ = nullptr;
    QRadioButton* actual_ = nullptr;
    QPixmap picture_;
    bool loaded_ = false;
};
// Its form name, kept so that a search for it lands here.
using BoxPrPic = ProductPictureViewer;

// The picture of the product in column `codeCol` of the grid's current row, over `parent`;
// nothing on a caption row.
void showRowPicture(const hv::Grid& grid, int codeCol, QWidget* parent);
// F3 on the view shows the picture of the current row's product.
void showPictureOnF3(hv::GridView* view, int codeCol);

}  // namespace lookup
