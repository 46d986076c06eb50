#pragma once
// One upload tab of the product window ("엑셀업로드(품목)" or "엑셀업로드(분류명)"): the four
// steps "1. 구조내리기" (the template with the grid's rows), "2. 자료가져오기" (a workbook read
// into the grid), "3. 자료검증" (problem cells turn red, the problems are listed) and
// "4. 업로드" (every row in one transaction, with a progress dialog for long sheets).
#include "masters/ProductUpload.h"
#include "widgets/WidgetForwards.h"

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

namespace hv {
}

namespace masters {

class ProductUploadPage : public QWidget {
    Q_OBJECT
public:
    ProductUploadPage(UploadKind kind, hv::GridView* grid, QWidget* parent = nullptr);

    // File choosers (a test sets them); "" when cancelled.
    std::function<QString()> chooseOpen;
    std::function<QString()> chooseSave;
    // Runs after a successful group upload (the window refills its group list).
    std::function<void()> afterUpload;

    QLineEdit* pathBox() const { return path_; }
    QPushButton* step(int i) const { return steps_.at(static_cast<size_t>(i)); }

    void download();
    void read(const QString& path);
    void check();
    void upload();

private:
    std::vector<QStringList> gridRows() const;
    void showRows(const std::vector<QStringList>& rows);

    UploadKind kind_;
    hv::GridView* view_;
    QLineEdit* path_ = nullptr;
    std::array<QPushButton*, 4> steps_{};
    std::vector<int> sheetRows_;
};

}  // namespace masters
