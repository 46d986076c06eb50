#pragma once
// Fills a company database with trade data for measurements, as one small trading company enters
// it over the years: the same customers (the first five are the depots) and products (in classes)
// in every book, each customer buying mostly from its own set of products. Every year holds the
// same mix of documents (the proportions are stated in bench/RESULTS-notes.md): sales and
// purchase vouchers of 1-30 lines with returns, discounts, cash and credit payments and due
// dates; receipts and payments some days later (some by bill); order documents of the four kinds
// with the vouchers that deliver them; stock moves of each kind; monthly tax invoices over the
// vouchers' lines. Each document writes the rows its posting or save writes.
//
// The company starts in GeneratorSizes::foundedYear; a book starts in its first year with the
// opening balances and opening stock of that year only (as the program keeps them), carried from
// the years before it, which are drawn but not written. So books of different voucher counts
// hold the same rows in the years they share. No statistics are gathered: the program gathers none.
#include <QString>

// The administrator of a generated book. Its id has four characters like every administrator's:
// each tax invoice number ends with the issuing user's id.
inline const QString kGeneratedAdminId = QStringLiteral("ADMN");
inline const QString kGeneratedAdminPassword = QStringLiteral("admin");

struct GeneratorSizes {
    int customers = 2000;
    int products = 10000;
    int vouchers = 100000;
    int vouchersPerYear = 10000;
    int lastYear = 2025;     // the book covers the years up to this one
    int foundedYear = 2016;  // the company's first year, before or at the book's first year
    unsigned seed = 12345;

    // The first customers are the depots: a book has one more to trade with, and a product. The
    // generated codes keep the widths the book sets (see GeneratedCustomer): four-digit customer
    // codes after the own company's 1000 go up to 9999. The first year drawn is the year 1 at
    // the earliest.
    static constexpr int depots = 5;
    static constexpr int minCustomers = depots + 1;
    static constexpr int maxCustomers = 8999;
    static constexpr int minProducts = 1;
    static constexpr int maxProducts = 89999999;
    long long maxVouchers() const { return static_cast<long long>(lastYear) * vouchersPerYear; }
    bool valid() const
    {
        return customers >= minCustomers && customers <= maxCustomers && products >= minProducts && products <= maxProducts &&
               vouchersPerYear > 0 && vouchers >= 0 && vouchers <= maxVouchers() && foundedYear >= 1;
    }

    int years() const { return vouchers / vouchersPerYear + (vouchers % vouchersPerYear != 0 ? 1 : 0); }
    int firstYear() const { return lastYear - years() + 1; }
};

// Creates a new company database in folder (administrator kGeneratedAdminId) and fills it.
// False with the reason in *error; sizes that are not valid() make nothing.
bool GenerateCompany(const QString& folder, const GeneratorSizes& sizes, QString* error);

// The folder of a generated company of these sizes, made on first use and kept for later runs
// and the other benchmark programs (under $HV_BENCH_BOOKS, else the temporary folder), so a
// run generates each book once. A change of the schema or of the generator gives new books.
// "" with *error on failure. The benchmarks only read these books (or copies of them).
QString GeneratedBook(const GeneratorSizes& sizes, QString* error);

// The main database file of the generated book of this voucher count (the other sizes at their
// defaults); a benchmark set-up that cannot have it stops the program.
QString GeneratedBookFile(int vouchers);

// The codes the generator gives: customer i (the first five are the depots) and product i, of the
// lengths the new book sets, numbered as the customer and product windows number automatic codes.
QString GeneratedCustomer(int i);
QString GeneratedProduct(int i);
// Product k of customer i's own set of products, which most of its lines name.
QString GeneratedBasketProduct(int customer, int k, const GeneratorSizes& sizes = GeneratorSizes());
