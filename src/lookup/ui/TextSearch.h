#pragma once
// Searches that turn what was typed into a text box into a customer, product, staff member or
// bank account. Each runs one read on the box's text: exactly one hit fills the box at once;
// otherwise the matching look-up window opens modally, with the hits as candidates or with the
// text in its search box, and the box is filled from the pick. Closed without a pick (Esc or its
// close box), the box keeps its text and tag as they were and the search answers false (or "").
// A read that fails is shown to the user; the box is then left as it was and the search
// answers false (or "").
// A customer text beginning with "/" searches phone numbers with the rest of the text, a
// product text beginning with "/" specifications; the windows opened afterwards receive the
// whole text.
#include "widgets/WidgetForwards.h"

#include <QString>

namespace lookup {

// The box's tag (the code kept behind a name): the widget property "Tag".
QString BoxTag(const QLineEdit* box);
void SetBoxTag(QLineEdit* box, const QString& tag);

// Customers whose name contains the text or whose code equals it. The box becomes
// "code name". True when the box holds a text afterwards.
bool HELP_CT_SEARCH(QLineEdit* box);

// Customers whose name contains the text (the code is not compared). The box's text becomes
// the name and its tag the code. Several hits open the look-up like none. True when both are set.
bool HELP_CT_BY_NAME(QLineEdit* box);

// Staff whose name contains the text or whose code equals it: text the name, tag the code.
// Several hits open the look-up like none. True when both are set.
bool HELP_ST_FIND(QLineEdit* box);

// The customer's bank accounts (card accounts included) whose code or number contains the
// text. The box becomes the account code; the result is the account number ("" when none).
QString HELP_CTB_FIND(QLineEdit* box, const QString& ctCode);

// Products whose name contains the text or whose code, barcode or part number equals it.
// One hit: "code name" without tax mark; a pick in the look-up: its code with the tax mark
// ("-" taxable, "*" exempt, "@" VAT included; a blank, trimmed away, for a taxable product of
// the window's own search), a blank and the name. True when the box holds a text afterwards.
bool HELP_PR_SEARCH(QLineEdit* box);

// The text without a leading tax mark "*", "-" or "@".
QString StripTaxMark(const QString& text);

// The getters of the same family (CTB_EXISTS, GET_ST_NAME, GET_BAS_NAME) are in PubGetFind.h.

}  // namespace lookup
