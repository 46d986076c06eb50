#pragma once
// The print table WORK as the daily summaries fill it from their grid: every row deleted, then
// one row per grid row under the caption, numbered from 1 in COL11, every value bound (a text
// holding a quote goes in as typed). Columns 0 to 2 give COL0 to COL2; which grid column feeds
// which number column differs between the prints, so the caller names them.
#include <QString>
#include <vector>

namespace hv {
class Grid;
}

namespace lookup {

struct WorkNumberColumn {
    const char* workColumn;  // "COL7" ... "COL10"
    int gridColumn;
};

// The summary window's map: grid columns 3 to 6 into COL7 to COL10.
const std::vector<WorkNumberColumn>& DailySummaryWorkColumns();
// The pop-up menu's map: grid columns 3, 4 and 5 into COL7, COL9 and COL10 (COL8 stays empty).
const std::vector<WorkNumberColumn>& PopupSummaryWorkColumns();

// Replaces the rows of WORK in one transaction; false with the database's text in *error when
// the table refuses them (the earlier rows then stay). A number cell reads as it is shown
// ("1,234" is 1234, an empty cell 0).
bool FillDailySummaryWork(const hv::Grid& grid, const std::vector<WorkNumberColumn>& numbers, QString* error = nullptr);

}  // namespace lookup
