#pragma once
// The sizes of a small generated book: a few vouchers a year to keep a test quick, the company
// founded in the book's first year so that no earlier year is drawn.
#include "DataGenerator.h"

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
