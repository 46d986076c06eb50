#pragma once
// A customer box holds "code name": the code is read up to the first blank, never at a fixed
// width, so a code of any length reads whole; the name is what follows it.
#include <QString>

namespace receivables {

// The code at the front of the box; "" for an empty box.
QString CodeOfBox(const QString& boxText);
// The name after the code and its blank, blanks around it dropped.
QString NameOfBox(const QString& boxText);

}  // namespace receivables
