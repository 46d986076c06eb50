/*
 * Free helpers for a stock grid and its window: F3 and F12 on the view, handing a row's product
 * code to the product ledger, the bottom line with the remark combo, the filter combos, and the
 * texts for a failed read and a row count. Each works only on the widgets passed in and keeps no
 * state of its own.
 */
#include "stock/ui/StockGridParts.h"

#include "lookup/ui/CodeCombos.h"
#include "lookup/ui/ProductPictureViewer.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "stock/ComboCodes.h"
#include "widgets/GridExport.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

namespace stock {

void InstallStockGridKeys(hv::GridView* view, int codeCol)
{
    ExportOnF12(view);
    QObject::connect(view, &hv::GridView::keyPressed, view, [view, codeCol](int key, Qt::KeyboardModifiers) {
        const hv::Grid& g = *view->grid();
        // F3 does nothing on a caption row.
        if (key != Qt::Key_F3 || g.row() < g.fixedRows())
            return;
        lookup::ProductPictureViewer viewer(view);
        viewer.PRCODE = g.text(g.row(), codeCol).trimmed();
        viewer.showModal();
    });
}

bool OpenProductLedger(const hv::Grid& grid, int row, int codeCol, LedgerHandOver handOver)
{
    // Nothing is handed over for a caption row, a row past the end, or when no ledger opener is
    // registered.
    if (row < grid.fixedRows() || row >= grid.rows() || !stockOpeners().productLedger)
        return false;
    // The hand-over is taken by value, so setting its code here leaves the caller's copy
    // unchanged.
    handOver.rPRCODE = grid.text(row, codeCol).trimmed();
    if (handOver.rPRCODE.isEmpty())
        return false;
    stockOpeners().productLedger(handOver);
    return true;
}

QComboBox* AddRemarkLine(QBoxLayout* root, QLabel* status, std::initializer_list<QWidget*> middle,
                         const RemarkItems& items)
{
    auto* line = new QHBoxLayout;
    line->addWidget(status, 1);
    for (QWidget* w : middle)
        line->addWidget(w);
    line->addSpacing(24);
    line->addWidget(new QLabel(QStringLiteral("비고정의"), status->parentWidget()));
    // The label and the combo take the status label's parent, so status must already belong to the
    // window.
    auto* combo = new QComboBox(status->parentWidget());
    combo->setMinimumWidth(220);
    combo->addItems(RemarkItemTexts(items));
    // No item is chosen at first, so currentIndex() stays -1 until the user picks one.
    combo->setCurrentIndex(-1);
    line->addWidget(combo);
    root->addLayout(line);
    return combo;
}

void FillFilterCombos(QComboBox* classes, QComboBox* depots)
{
    lookup::GET_BASCODE_COMBO(classes, QStringLiteral("B0"), QStringLiteral("BS_CODE"), kAllItems);
    lookup::GET_DEPOT_COMBO(depots, kAllItems);
}

void ShowReadError(const QString& error, QWidget* parent)
{
    hv::MessageService::show(hv::Notice{QStringLiteral("자료를 읽지 못했습니다.\r\r") + error, QStringLiteral("확인"),
                              hv::MsgIcon::Critical},
                             parent);
}

QString FoundRowsText(int rows)
{
    // For 12 rows this gives "12 개의 자료를 찾았습니다.".
    return QString::number(rows) + QStringLiteral(" 개의 자료를 찾았습니다.");
}

}  // namespace stock
