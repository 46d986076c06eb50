// The data generator at its smallest sizes: a sound book of every size it takes, and the sizes
// and options it does not take refused before the company is created.
#include "DataGenerator.h"
#include "SmallBook.h"
#include "data/Schema.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The rows of each table of the company database in folder; -1 for a table it cannot count.
std::vector<int> rowCounts(const QString& folder, const QStringList& tables)
{
    std::vector<int> counts;
    const QString name = QStringLiteral("generated book");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(MainDbFile(folder));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        const bool open = db.open();
        for (const QString& table : tables) {
            QSqlQuery q(db);
            counts.push_back(open && q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && q.next() ? q.value(0).toInt() : -1);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return counts;
}

// A book of the generated customers (no more: the range ends one past the last) and products,
// with the contract prices of its customers.
void expectCatalogues(const QString& folder, int customers, int products)
{
    const std::vector<int> rows = rowCounts(
        folder, {QStringLiteral("CT WHERE CT_CODE BETWEEN '%1' AND '%2'").arg(GeneratedCustomer(0), GeneratedCustomer(customers)),
                 QStringLiteral("PR"), QStringLiteral("CTP")});
    EXPECT_EQ(rows.at(0), customers);
    EXPECT_EQ(rows.at(1), products);
    EXPECT_GE(rows.at(2), customers - GeneratorSizes::depots) << "a contract price of each customer";
}

// The program run as a user runs it, in the working folder given (else this program's): how it
// ended and what it wrote.
struct ProgramRun {
    bool finished = false, normalExit = false;
    int exitCode = -1;
    QString out, err;
};

ProgramRun runGenerator(const QStringList& arguments, const QString& workingFolder = QString())
{
    QProcess p;
    p.setWorkingDirectory(workingFolder);
    p.start(QStringLiteral(HV_GENDATA_PROGRAM), arguments);
    ProgramRun run;
    run.finished = p.waitForFinished(120000);
    run.normalExit = p.exitStatus() == QProcess::NormalExit;
    run.exitCode = p.exitCode();
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

}  // namespace

// As a user runs the program: sizes below the depots and one customer to trade with, more
// customers than four-digit codes hold, below one product, negative or not numbers get the usage
// line and make nothing.
TEST(DataGeneratorTest, TheProgramMakesTheSizesItTakesAndRefusesTheOthers)
{
    struct Case {
        QStringList sizes;
        bool made;
    };
    const Case cases[] = {
        {{"3", "3", "6"}, false}, {{"0", "0", "0"}, false}, {{"5", "6", "0"}, false}, {{"6", "0", "0"}, false},
        {{"6", "6", "-1"}, false}, {{"6", "x", "0"}, false}, {{"6", "1"}, false},     {{"9000", "1", "0"}, false},
        {{"6", "1", "0"}, true},   {{"6", "3", "0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizes.join(QLatin1Char(' ')).toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("book"));
        const ProgramRun p = runGenerator(QStringList{folder} + c.sizes);
        ASSERT_TRUE(p.finished);
        const QString& err = p.err;
        EXPECT_TRUE(p.normalExit) << err.toStdString();
        EXPECT_EQ(p.exitCode, c.made ? 0 : 2) << err.toStdString();
        if (!c.made) {
            EXPECT_TRUE(err.startsWith(QStringLiteral("사용법: halvane-gendata"))) << err.toStdString();
            EXPECT_TRUE(err.contains(QStringLiteral("거래처 %1~").arg(GeneratorSizes::minCustomers))) << err.toStdString();
            EXPECT_FALSE(QFileInfo::exists(folder)) << "nothing is made";
            continue;
        }
        expectCatalogues(folder, c.sizes.at(0).toInt(), c.sizes.at(1).toInt());
    }
}

// "--help" (or "-h") prints the usage, with the rounding of the vouchers to whole years, and
// makes nothing; any other argument beginning with "-" is refused with it, never taken for the
// folder or a size ("-0" reads as the number 0).
TEST(DataGeneratorTest, TheProgramTakesNoArgumentBeginningWithADashForAFolder)
{
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    const Case cases[] = {
        {{"--help"}, 0}, {{"-h"}, 0}, {{"-x"}, 2}, {{"-x", "6", "1", "0"}, 2}, {{"book", "6", "1", "-0"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const ProgramRun p = runGenerator(c.arguments, dir.path());
        ASSERT_TRUE(p.finished);
        EXPECT_TRUE(p.normalExit) << p.err.toStdString();
        EXPECT_EQ(p.exitCode, c.exitCode) << p.err.toStdString();
        // Help asked for goes to the standard output, a refusal to the error output.
        const bool help = c.exitCode == 0;
        const QString& usage = help ? p.out : p.err;
        EXPECT_TRUE(usage.startsWith(QStringLiteral("사용법: halvane-gendata"))) << usage.toStdString();
        EXPECT_TRUE(usage.contains(QStringLiteral("전표는 한 해 %1장씩 해 단위로").arg(GeneratorSizes().vouchersPerYear)))
            << usage.toStdString();
        EXPECT_TRUE((help ? p.err : p.out).isEmpty());
        EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) << "nothing is made";
    }
}

// Two years of trade over the smallest catalogues, a few vouchers a year to keep it quick; the
// depots alone are refused before the company is created.
TEST(DataGeneratorTest, TheSmallestCataloguesTradeTheirVouchers)
{
    struct Case {
        int customers, products;
        bool made;
    };
    const Case cases[] = {{6, 1, true}, {7, 3, true}, {5, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.customers << " customers, " << c.products << " products");
        const GeneratorSizes s = SmallBookSizes(c.customers, c.products, 12, 6);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("book"));
        QString error;
        ASSERT_EQ(GenerateCompany(folder, s, &error), c.made) << error.toStdString();
        if (!c.made) {
            EXPECT_FALSE(QFileInfo::exists(folder)) << "nothing is made";
            continue;
        }
        expectCatalogues(folder, c.customers, c.products);
        const std::vector<int> counts = rowCounts(folder, {QStringLiteral("PE"), QStringLiteral("PS")});
        EXPECT_GE(counts.at(0), s.vouchers) << "the vouchers with their stock moves";
        EXPECT_GE(counts.at(1), counts.at(0)) << "every document has its lines";
    }
}

// Every bill the generator writes, received or paid, has a number no other bill has, so that
// 어음번호 finds that bill alone: a book of a few customers and many bills a day.
TEST(DataGeneratorTest, EveryBillHasANumberOfItsOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("book"));
    QString error;
    ASSERT_TRUE(GenerateCompany(folder, SmallBookSizes(GeneratorSizes::minCustomers, 20, 300, 300), &error))
        << error.toStdString();
    const QString bills = QStringLiteral("AC WHERE AC_FNCD1 IN ('111060', '211020')");
    const std::vector<int> counts = rowCounts(folder, {bills, QStringLiteral("(SELECT DISTINCT AC_LINK FROM ") + bills + ')'});
    EXPECT_GT(counts.at(0), 25) << "a book with many bills";
    EXPECT_EQ(counts.at(1), counts.at(0)) << "as many numbers as bills";
}
