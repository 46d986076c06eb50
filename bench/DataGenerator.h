#pragma once
// Fills a company database with trade data for measurements, as a company of one shape enters it
// over the years: the same customers (the first five are the depots) and products in every book,
// each customer buying mostly from its own set of products; sales and purchase vouchers of 1-30
// lines, dated and entered in date order at a steady number a year (confirmed ones with their
// stock rows), settlements some days later, contract prices, the opening stock of the first year
// and the customers' opening balances carried into every year. Books of different voucher counts
// differ only in the years they cover. No statistics are gathered: the program gathers none.
#include <QString>

struct GeneratorSizes {
    int customers = 2000;
    int products = 10000;
    int vouchers = 100000;
    int vouchersPerYear = 10000;
    int lastYear = 2025;  // the book covers the years up to this one
    unsigned seed = 12345;

    int years() const { return (vouchers + vouchersPerYear - 1) / vouchersPerYear; }
    int firstYear() const { return lastYear - years() + 1; }
};

// Creates a new company database in folder (admin "ADM"/"admin") and fills it.
// False with the reason in *error.
bool GenerateCompany(const QString& folder, const GeneratorSizes& sizes, QString* error);

// The folder of a generated company of these sizes, made on first use and kept for later runs
// and the other benchmark programs (under $HV_BENCH_BOOKS, else the temporary folder), so a
// run generates each book once. A change of the schema or of the generator gives new books.
// "" with *error on failure. The benchmarks only read these books (or copies of them).
QString GeneratedBook(const GeneratorSizes& sizes, QString* error);

// The main database file of the generated book of this voucher count (the other sizes at their
// defaults); a benchmark set-up that cannot have it stops the program.
QString GeneratedBookFile(int vouchers);

// The codes the generator gives: customer i (the first five are the depots) and product i.
QString GeneratedCustomer(int i);
QString GeneratedProduct(int i);
// Product k of customer i's own set of products, which most of its lines name.
QString GeneratedBasketProduct(int customer, int k, const GeneratorSizes& sizes = GeneratorSizes());
