// halvane-gendata <folder> [customers products vouchers]: a company database full of generated trade data
// (10,000 vouchers a year with their orders, settlements, stock moves and tax invoices, the last
// year 2025; the opening balances and stock in the book's first year only).
#include "DataGenerator.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList a = app.arguments();
    GeneratorSizes s;
    bool ok = a.size() == 2 || a.size() == 5;
    if (a.size() == 5) {
        bool customers = false, products = false, vouchers = false;
        s.customers = a.at(2).toInt(&customers);
        s.products = a.at(3).toInt(&products);
        s.vouchers = a.at(4).toInt(&vouchers);
        ok = customers && products && vouchers && s.valid();
    }
    // Sizes the generator cannot make are refused before the company is created.
    if (!ok) {
        err << "사용법: halvane-gendata <폴더> [거래처수 품목수 전표수]\n"
            << QStringLiteral("  거래처 %1~%2곳(앞의 %3곳은 창고), 품목 %4~%5개, 전표 0~%6장\n")
                   .arg(GeneratorSizes::minCustomers)
                   .arg(GeneratorSizes::maxCustomers)
                   .arg(GeneratorSizes::depots)
                   .arg(GeneratorSizes::minProducts)
                   .arg(GeneratorSizes::maxProducts)
                   .arg(GeneratorSizes().maxVouchers());
        return 2;
    }
    QString error;
    if (!GenerateCompany(a.at(1), s, &error)) {
        err << error << "\n";
        return 1;
    }
    err << "생성 완료: " << a.at(1) << "\n";
    return 0;
}
