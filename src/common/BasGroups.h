#pragma once
// Memo values of code-book groups, as the order documents print them in their footers.
#include <QString>
#include <QStringList>

// The BAS rows whose first two characters are one of the prefixes, in code order: element i - 1
// of the list becomes BS_M1 of row i, and the list has exactly as many elements as rows were read.
// The prefixes come joined by "','" ("P1','P2','P3','P4"). With no row, or a failed read, the
// list is left as it was.
void GET_BAS_GROUPS(const QString& prefixes, QStringList& values);

// The BAS rows of one group (such as "P1") in code order: element i - 1 becomes BS_M1 of row i,
// then element 4 BS_M2 and element 5 BS_M4 of the first row. The list has max(rows, 6) elements.
// With no row, or a failed read, the list is left as it was.
void GET_BAS_GROUP(const QString& prefix, QStringList& values);
