#pragma once
// A company with business rows in most tables the upkeep jobs touch: customers, products,
// posted sales vouchers with lines and stock, settlements, opening balances, prices, daily reports.
#include "support/CompanyTest.h"

#include <QStringList>

class UpkeepTest : public CompanyTest {
protected:
    void SetUpCompany() override;

    // Posts a confirmed sale of one line (2 of the product at 1,500) on gDBPro; the outcome is in
    // gDBPro's status.
    static void postSale(const QString& id, const QString& customer, const QString& product, const QString& depot);
    // Every row of every table of the company database, sorted ("table|col=value|...").
    static QStringList everyRow(const QString& file);
    // Closes gDBPro (as Halvane does before the backup window) / opens it again.
    void release();
    void reopen();
};
