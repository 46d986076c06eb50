#pragma once
// Bills of materials (table PT): one line per component of a finished product, addressed by
// the line key PR_CODE || PT_PRCODE. A bill never contains its own product, directly or
// through a component's bill: an insert or a copy that would close such a circle is refused.
#include "data/Sql.h"
#include "platform/Notice.h"

#include <QString>
#include <optional>

namespace masters {

struct BomLine {
    QString prCode;     // the finished product
    QString ptno;       // component's part number, copied when entered
    QString component;  // component's product code
    QString name;
    QString std;
    QString unit;
    QString qty;        // box text; read as the number-reading format reads it
};

struct BomWrite {
    bool ok = false;
    int count = 0;        // lines written (the copy)
    QString description;  // the reason of a failure
};

// The list of a product's lines: key, part number, name, specification, unit, quantity, by name.
Sql BomListSql(const QString& prCode);
// One line by its key: product, part number, component, name, specification, unit, quantity.
Sql BomLineSql(const QString& lineKey);
// The products a typed component text finds: by a part number that contains it, or by a name
// that begins with it (the text matched literally); code, name, specification, unit, tax class,
// part number.
Sql BomComponentSearchSql(const QString& text, bool byPartNumber);
// The requirement print of a product's bill: per component its stock over all depots and what
// is left after one unit (COL0 to COL7, the product's specification, unit and "code name").
Sql BomRequirementSql(const QString& prCode);

// True when `component` is `product` or holds `product` somewhere in its bill of materials.
bool BomWouldContainItself(const QString& product, const QString& component);

// Why a typed component quantity is refused: no number (naming the field), or not above 0.
std::optional<hv::Notice> BomQtyRefusal(const QString& qty);

BomWrite InsertBomLine(const BomLine& line);
BomWrite UpdateBomQty(const QString& lineKey, const QString& qty);
BomWrite DeleteBomLine(const QString& lineKey);
BomWrite DeleteAllBomLines(const QString& prCode);
// Copies the lines of `source` onto `target`, refused when one of them would hold `target`.
// count 0 with ok false and an empty description: the source has no lines.
BomWrite CopyBomLines(const QString& target, const QString& source);

// The text the product window and the line editor show for a refused circle.
QString BomCircleText();

}  // namespace masters
