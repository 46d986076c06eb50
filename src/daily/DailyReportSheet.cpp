#include "daily/DailyReportSheet.h"

namespace daily {

void DailyReportSheet::clear()
{
    month.fill(QString());
    day.fill(QString());
    for (auto& line : lines)
        line.fill(QString());
}

bool DailyReportSheet::toggleMark(int line, int cell)
{
    // isMarkCell lets negative lines through, so the line range is checked first.
    if (line < 0 || line >= kLines || !isMarkCell(line, cell))
        return false;
    QString& mark = lines[static_cast<size_t>(line)][kMarkCell];
    mark = mark.isEmpty() ? QStringLiteral("OK") : QString();
    return true;
}

}  // namespace daily
