#include "stock/ui/StockGridParts.h"

#include "lookup/ui/ProductPictureViewer.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/MessageService.h"
#include "widgets/GridExport.h"

#include <QComboBox>

namespace stock {

void InstallStockGridKeys(hv::GridView* view, int codeCol)
{
    ExportOnF12(view);
    QObject::connect(view, &hv::GridView::keyPressed, view, [view, codeCol](int key, Qt::KeyboardModifiers) {
        const hv::Grid& g = *view->grid();
        if (key != Qt::Key_F3 || g.row() < g.fixedRows())
            return;
        lookup::ProductPictureViewer viewer(view);
        viewer.PRCODE = g.text(g.row(), codeCol).trimmed();
        viewer.showModal();
    });
}

bool OpenProductLedger(const hv::Grid& grid, int row, int codeCol, LedgerHandOver handOver)
{
    if (row < grid.fixedRows() || row >= grid.rows() || !stockOpeners().productLedger)
        return false;
    handOver.rPRCODE = grid.text(row, codeCol).trimmed();
    if (handOver.rPRCODE.isEmpty())
        return false;
    stockOpeners().productLedger(handOver);
    return true;
}

void FillRemarkCombo(QComboBox* combo, const RemarkItems& items)
{
    combo->clear();
    combo->addItems(RemarkItemTexts(items));
    combo->setCurrentIndex(-1);
}

void ShowReadError(const QString& error, QWidget* parent)
{
    hv::MessageService::show(hv::Notice{QStringLiteral("자료를 읽지 못했습니다.\r\r") + error, QStringLiteral("확인"),
                              hv::MsgIcon::Critical},
                             parent);
}

QString FoundRowsText(int rows)
{
    return QString::number(rows) + QStringLiteral(" 개의 자료를 찾았습니다.");
}

}  // namespace stock
