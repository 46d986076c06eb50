// halvane-gendata <folder> [customers products vouchers]: a company database full of generated trade data
// (10,000 vouchers a year with their orders, settlements, stock moves and tax invoices, the last
// year 2025; the opening balances and stock in the book's first year only). The vouchers come in
// whole years, so a count is rounded up to the next 10,000.
#include "DataGenerator.h"

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList a = app.arguments();
    const GeneratorSizes defaults;
    const QString usage =
        QStringLiteral("사용법: halvane-gendata <폴더> [거래처수 품목수 전표수]\n") +
        QStringLiteral("  거래처 %1~%2곳(앞의 %3곳은 창고), 품목 %4~%5개, 전표 0~%6장\n")
            .arg(GeneratorSizes::minCustomers)
            .arg(GeneratorSizes::maxCustomers)
            .arg(GeneratorSizes::depots)
            .arg(GeneratorSizes::minProducts)
            .arg(GeneratorSizes::maxProducts)
            .arg(defaults.maxVouchers()) +
        QStringLiteral("  전표는 한 해 %1장씩 해 단위로 만듭니다: 전표수는 %1장 단위로 올립니다(1~%1장은 %1장). "
                       "0장이면 거래처와 품목만 만듭니다.\n")
            .arg(defaults.vouchersPerYear);
    // "--help" or "-h" asks for the usage; any other argument beginning with "-" is a mistyped
    // option, never a folder to fill (a folder named so is given as "./-name").
    if (a.size() >= 2 && (a.at(1) == QLatin1String("--help") || a.at(1) == QLatin1String("-h"))) {
        QTextStream(stdout) << usage;
        return 0;
    }
    const bool option = std::any_of(a.begin() + 1, a.end(), [](const QString& arg) { return arg.startsWith(QLatin1Char('-')); });
    GeneratorSizes s;
    bool ok = !option && (a.size() == 2 || a.size() == 5);
    if (ok && a.size() == 5) {
        bool customers = false, products = false, vouchers = false;
        s.customers = a.at(2).toInt(&customers);
        s.products = a.at(3).toInt(&products);
        s.vouchers = a.at(4).toInt(&vouchers);
        ok = customers && products && vouchers && s.valid();
    }
    // Sizes the generator cannot make are refused before the company is created.
    if (!ok) {
        err << usage;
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
