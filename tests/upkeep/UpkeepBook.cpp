/*
 * Sets up the shared upkeep fixture company and gives the tests ways to post sales, snapshot a
 * database file and close or reopen the company database. SetUpCompany inserts master and business
 * rows straight into many tables, then posts three two-line sale vouchers through writeDoc on
 * gDBPro and checks its status after each one. everyRow opens any database file read-only on its
 * own uniquely named SQLite connection and flattens every row of every table into sorted text, so
 * two files can be compared as lists. release drops gDBPro so the company file can be worked on
 * from outside, and reopen opens a fresh VornDBPro on that file again.
 */
#include "UpkeepBook.h"

#include "data/DocumentArrays.h"
#include "data/VornDBPro.h"
#include "support/PostedDocument.h"
#include "support/TestSession.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

// Fills only these header fields, with fixed values apart from id, date, customer and depot; both
// dates take the same date.
PE_HEAD_ARR saleHead(const QString& id, const QString& date, const QString& customer = QStringLiteral("C001"),
                     const QString& depot = QStringLiteral("H001"))
{
    PE_HEAD_ARR h;
    h[PeHead::PE_ID] = id;
    h[PeHead::PE_GU] = QStringLiteral("13");
    h[PeHead::PE_JR] = QStringLiteral("J");
    h[PeHead::PE_CK] = QStringLiteral("1");
    h[PeHead::PE_PDATE] = date;
    h[PeHead::PE_SDATE] = date;
    h[PeHead::PE_NO] = QStringLiteral("1");
    h[PeHead::PE_RCTCODE] = depot;
    h[PeHead::PE_CTCODE] = customer;
    h[PeHead::PE_CTNAME] = QStringLiteral("가나상사");
    h[PeHead::PE_EC] = QStringLiteral("10000");
    h[PeHead::PE_UCODE] = QStringLiteral("ADM");
    h[PeHead::PE_UNAME] = QStringLiteral("관리자");
    return h;
}

}  // namespace

void UpkeepTest::SetUpCompany()
{
    // One statement per table; the doubled quote in '오''닐 상회' is SQL's escape, so customer C002's
    // name holds an apostrophe.
    run({"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('C001', '가나상사', 'A002'), ('C002', '오''닐 상회', 'A002'), "
         "('H001', '본사창고', 'A001')",
         "INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_CK) VALUES ('P001', '볼펜', '0.5mm', 'EA', '1', '1'), "
         "('P002', '공책', 'A4', '권', '1', '1')",
         "INSERT INTO PT (PR_CODE, PT_PRCODE) VALUES ('P001', 'P002')",
         "INSERT INTO UP (UP_PRCODE) VALUES ('P001')",
         "INSERT INTO CTB (CTB_CODE) VALUES ('B1')",
         "INSERT INTO CTM (CT_CODE) VALUES ('C001')",
         "INSERT INTO BF (BF_KEY) VALUES ('2026C001')",
         "INSERT INTO DL (DL_ID, DL_NO) VALUES ('D1', '1')",
         "INSERT INTO DREPORT (COL0, COL1, COL2, COL3) VALUES ('2026-12-01', 'a', 'b', 'c')"});
    for (int i = 1; i <= 3; ++i) {
        // The counter is zero-padded to four digits, e.g. i = 1 gives "20261201130001ADM".
        const QString id = QStringLiteral("2026120113%1ADM").arg(i, 4, 10, QLatin1Char('0'));
        // Each voucher has two lines at depot H001: 3 of P001 at 1,000 and 2 of P002 at 2,500.
        PostedDoc d{DocForm::Trade, saleHead(id, QStringLiteral("2026-12-01")),
                    docLines(id, {{QStringLiteral("P001"), QStringLiteral("3"), 1000.0, QStringLiteral("H001"), 1, QString()},
                                  {QStringLiteral("P002"), QStringLiteral("2"), 2500.0, QStringLiteral("H001"), 2, QString()}})};
        writeDoc(d, false);
        // Status 1 is treated as success; the first failing voucher stops the setup and prints
        // gDBPro's description.
        ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    }
}

void UpkeepTest::postSale(const QString& id, const QString& customer, const QString& product, const QString& depot)
{
    writeDoc({DocForm::Trade, saleHead(id, QStringLiteral("2026-12-01"), customer, depot),
              docLines(id, {{product, QStringLiteral("2"), 1500.0, depot, 1, QString()}})},
             false);
}

QStringList UpkeepTest::everyRow(const QString& file)
{
    // A fresh UUID name keeps this connection apart from any other open connection, including
    // those from earlier calls.
    const QString name = QUuid::createUuid().toString();
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            // The sqlite_master table lists the tables; each one is then read in full below.
            QSqlQuery tables(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), db);
            QStringList names;
            while (tables.next())
                names << tables.value(0).toString();
            for (const QString& t : names) {
                QSqlQuery q(QStringLiteral("SELECT * FROM \"%1\"").arg(t), db);
                while (q.next()) {
                    QString row = t;
                    for (int i = 0; i < q.record().count(); ++i)
                        row += QLatin1Char('|') + q.record().fieldName(i) + QLatin1Char('=') + q.value(i).toString();
                    rows << row;
                }
            }
        } else {
            // A file that cannot be opened gives one telling row rather than an empty list, which
            // could match another empty list.
            rows << QStringLiteral("cannot open ") + file;
        }
    }
    QSqlDatabase::removeDatabase(name);
    // Sorting makes the list independent of table and row order, so equal contents compare equal.
    rows.sort();
    return rows;
}

void UpkeepTest::release()
{
    // Destroys the VornDBPro; gDBPro stays null until reopen.
    session->gDBPro.reset();
}

void UpkeepTest::reopen()
{
    session->gDBPro = std::make_unique<VornDBPro>();
    ASSERT_TRUE(session->gDBPro->DBOpen(company.file())) << session->gDBPro->Description().toStdString();
}
