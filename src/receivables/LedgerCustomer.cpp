/*
 * Reads a customer's display block from CT by code, and takes the code from the front of a "code
 * name" text.
 */
#include "receivables/LedgerCustomer.h"

#include "common/DbRead.h"

namespace receivables {

LedgerCustomer LedgerCustomer::load(const QString& code, bool* ok)
{
    LedgerCustomer c;
    const hv::ReadRows r = hv::readRows(
        Sql(QStringLiteral("SELECT CT_NAME, CT_CEO, CT_PHONE, CT_FAX, CT_ZIP, CT_ADDR1, CT_ADDR2 FROM CT WHERE CT_CODE = ?"),
            {code}));
    hv::setFlag(ok, r.ok);
    if (!r.ok || r.rows < 1)
        return c;
    c.found = true;
    // Row 1 is the first data row; the columns follow the SELECT order.
    c.name = r.at(1, 0);
    c.ceo = r.at(1, 1);
    c.phone = r.at(1, 2);
    c.fax = r.at(1, 3);
    // For example, postal code Z with lines A and B gives "Z)AB".
    c.address = r.at(1, 4) + QLatin1Char(')') + r.at(1, 5) + r.at(1, 6);
    return c;
}

QString LedgerCustomer::codeOf(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    // A text without a blank is all code.
    return blank < 0 ? t : t.left(blank);
}

}  // namespace receivables
