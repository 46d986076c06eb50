/*
 * Fills a report grid from a ReportGrid read and builds the message for a failed read. Redraw is
 * off while rows go in and is switched back on before any message box, so a failed read never
 * leaves the grid frozen behind the dialog.
 */
#include "analysis/ui/ReportGridFill.h"

#include "data/Session.h"
#include "platform/Grid.h"
#include "platform/ui/MessageService.h"
#include "widgets/ColorNumber.h"

namespace analysis {

QString readFailedText(const QString& reason)
{
    return QStringLiteral("자료를 읽지 못했습니다.\r\r") + reason;
}

bool fillReportGrid(hv::Grid& grid, const ReportGrid& rows, QWidget* window)
{
    grid.setRedraw(false);
    grid.clearData();
    if (!rows.ok) {
        grid.setRedraw(true);
        hv::MessageService::show(readFailedText(rows.error), QStringLiteral("조회"), hv::MsgIcon::Critical,
                                 hv::MsgButtons::Ok, window);
        return false;
    }
    const QColor total = colorFromNumber(hv::session().gTotalRowColor);
    for (size_t i = 0; i < rows.rows.size(); ++i) {
        const QStringList& r = rows.rows[i];
        grid.addRow(std::vector<QString>(r.begin(), r.end()));
        // The row just added is the last one, so rows() - 1 targets it. When the session colour is
        // not a valid colour, total rows stay unpainted.
        if (rows.totalRow[i] && total.isValid())
            grid.setRowBackColor(grid.rows() - 1, total);
    }
    grid.setRedraw(true);
    return true;
}

}  // namespace analysis
