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
    if (a.size() < 2) {
        err << "사용법: halvane-gendata <폴더> [거래처수 품목수 전표수]\n";
        return 2;
    }
    GeneratorSizes s;
    if (a.size() > 4) {
        s.customers = a.at(2).toInt();
        s.products = a.at(3).toInt();
        s.vouchers = a.at(4).toInt();
    }
    QString error;
    if (!GenerateCompany(a.at(1), s, &error)) {
        err << error << "\n";
        return 1;
    }
    err << "생성 완료: " << a.at(1) << "\n";
    return 0;
}
