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

// The folder of a generated company of these sizes, made on first use and kept for later runs
// and the other benchmark programs (under $HV_BENCH_BOOKS, else the temporary folder), so a
// run generates each book once. A change of the schema gives new books. "" with *error on failure.
// The benchmarks only read these books.
QString GeneratedBook(const GeneratorSizes& sizes, QString* error);

// The main database file of the generated book of these customer and voucher counts (the
// other sizes at their defaults); a benchmark set-up that cannot have it stops the program.
QString GeneratedBookFile(int customers, int vouchers);
