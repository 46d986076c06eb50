#pragma once
// A report's rows as the rules hand them to a window: the rows from the first data row on, total
// and subtotal rows included, and which of them are total rows. A failed read gives no row and
// carries its reason.
#include <QString>
#include <QStringList>
#include <vector>

namespace hv {

struct ReportGrid {
    bool ok = false;
    QString error;                // the reason of a failed read
    std::vector<QStringList> rows;
    std::vector<bool> totalRow;   // one flag per row
    qint64 dataRows = 0;          // rows that are neither total nor subtotal rows

    void addData(QStringList cells);
    void addTotal(QStringList cells);
    void insertTotal(size_t at, QStringList cells);
};

}  // namespace hv
