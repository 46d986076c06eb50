#pragma once
// The sizes of a small generated book: a few vouchers a year to keep a test quick, the company
// founded in the book's first year so that no earlier year is drawn.
#include "DataGenerator.h"

#include "common/DbRead.h"
#include "common/Loaders.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "data/VornDBPro.h"

#include <QDateTime>
#include <memory>
#include <optional>

inline GeneratorSizes SmallBookSizes(int customers, int products, int vouchers, int vouchersPerYear)
{
    GeneratorSizes s;
    s.customers = customers;
    s.products = products;
    s.vouchers = vouchers;
    s.vouchersPerYear = vouchersPerYear;
    s.foundedYear = s.firstYear();
    return s;
}

// Generates a book of the sizes in folder and opens it as the program's start-up does: the
// book's settings, options and own company read, its administrator at work on 2026-01-05.
// "" when it is open, else what failed.
inline QString OpenGeneratedBook(const QString& folder, const GeneratorSizes& sizes)
{
    QString error;
    if (!GenerateCompany(folder, sizes, &error))
        return error;
    hv::Session& s = hv::session();
    s.clockFixedAt = QDateTime(QDate(2026, 1, 5), QTime(10, 0));
    s.gDBPro = std::make_unique<VornDBPro>();
    if (!s.gDBPro->DBOpen(MainDbFile(folder)))
        return s.gDBPro->Description();
    LOAD_BAS_SETTINGS();
    LOAD_OPTION_VALUES();
    if (const std::optional<hv::Notice> noOwnCompany = LOAD_OWN_COMPANY())
        return noOwnCompany->text;
    s.gUserCode = hv::firstValue(Sql(QStringLiteral("SELECT ST_ID FROM ST")));
    s.gUserName = QStringLiteral("관리자");
    return QString();
}
