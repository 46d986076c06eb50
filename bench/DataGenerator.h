#pragma once
// Fills a company database with realistic trade data for measurements:
// customers, products with prices, sales and purchase vouchers of 1-30 lines
// (confirmed ones with their stock rows), settlements and opening balances.
#include <QString>

struct GeneratorSizes {
    int customers = 2000;
    int products = 10000;
    int vouchers = 100000;
    int firstYear = 2022;
    int years = 4;
    unsigned seed = 12345;
};

// Creates a new company database in folder (admin "ADM"/"admin") and fills it.
// False with the reason in *error.
bool GenerateCompany(const QString& folder, const GeneratorSizes& sizes, QString* error);
