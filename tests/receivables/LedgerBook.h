#pragma once
// A small book for the customer ledgers and the receivable status, with figures worked out by
// hand in the tests: opening balances of 2026 on both sides, sales with a decimal discount, a
// return, purchases with a discount, receipts in cash and by bill, a settlement booked to an
// account the chart of accounts does not hold, a payment, and a settlement row that belongs to
// both sides; a voucher still being edited that nothing counts.
//   C001 가나상사: receivable 100,000 and payable 30,000 brought into 2026
//   C002 다라상회: receivable 5,000 brought in, 2,000 received in December
//   C003 마바상사: a December sale received in full (balance 0)
#include "support/StoredVouchers.h"
#include "support/TestSession.h"

#include <QStringList>

class LedgerBookTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        if (HasFatalFailure())
            return;
        session->gCTCodeLen = 4;
        session->gAmtFormat = QStringLiteral("###,##0");
        exec("INSERT INTO CT (CT_CODE, CT_NAME, CT_PHONE) VALUES ('C002', '다라상회', '02-333-4444')");
        exec("INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C003', '마바상사')");
        opening("K1", "C001", "111050", "D", "100000");
        opening("K2", "C001", "211010", "C", "30000");
        opening("K3", "C002", "111050", "D", "5000");

        const auto line = [](const char* product, const char* name, const char* qty, const char* up, const char* amt,
                             const char* tax, const char* spec = "", const char* memo = "") {
            return StoredLine(product, QString::fromUtf8(name), QString::fromUtf8(spec), qty, up, amt, tax,
                              QString::fromUtf8(memo));
        };
        // Id, kind, variant, state, date, discount, customer, lines.
        const struct {
            const char *id, *gu, *jr, *ck, *date, *dc, *customer;
            std::vector<StoredLine> lines;
        } vouchers[] = {
            {"20261105130001ADM", "13", "J", "1", "2026-11-05", "0", "C001", {line("P001", "볼펜", "10", "1000", "10000", "1000")}},
            {"20261203130001ADM", "13", "J", "1", "2026-12-03", "500.5", "C001",
             {line("P001", "볼펜", "2", "5000", "10000", "1000", "흑색", "급송"), line("P002", "공책", "1", "3000", "3000", "300")}},
            {"20261204230001ADM", "23", "J", "1", "2026-12-04", "200", "C001", {line("P003", "가위", "4", "2000", "8000", "800")}},
            {"20261210130001ADM", "13", "R", "1", "2026-12-10", "0", "C001", {line("P001", "볼펜", "1", "5000", "-5000", "-500")}},
            {"20261215130001ADM", "13", "J", "0", "2026-12-15", "0", "C001", {line("P002", "공책", "1", "900", "900", "90")}},
            {"20270105130001ADM", "13", "J", "1", "2027-01-05", "1000", "C001", {line("P002", "공책", "5", "4000", "20000", "2000")}},
            {"20261208130001ADM", "13", "J", "1", "2026-12-08", "0", "C003", {line("P001", "볼펜", "1", "1000", "1000", "100")}},
        };
        for (const auto& row : vouchers) {
            StoredVoucher v;
            v.id = QString::fromLatin1(row.id);
            v.gu = QString::fromLatin1(row.gu);
            v.jr = QString::fromLatin1(row.jr);
            v.ck = QString::fromLatin1(row.ck);
            v.date = QString::fromLatin1(row.date);
            v.dc = QString::fromLatin1(row.dc);
            v.customer = QString::fromLatin1(row.customer);
            v.lines = row.lines;
            QString error;
            ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
        }

        // Id, date, kind, debit or credit, account, amount, customer.
        const char* const settlements[][7] = {
            {"20261206150001ADM", "2026-12-06", "15", "D", "111010", "6000", "C001"},  // cash received
            {"20261220150001ADM", "2026-12-20", "15", "D", "111060", "4000", "C001"},  // a bill received
            {"20261222150001ADM", "2026-12-22", "15", "D", "119999", "1000", "C001"},  // no such account
            {"20261225250001ADM", "2026-12-25", "25", "C", "111010", "3000", "C001"},  // cash paid
            {"20261226150001ADM", "2026-12-26", "15", "D", "211010", "700", "C001"},   // both sides
            {"20261206150002ADM", "2026-12-06", "15", "D", "111010", "2000", "C002"},
            {"20261209150001ADM", "2026-12-09", "15", "D", "111010", "1100", "C003"},
        };
        for (const auto& a : settlements) {
            ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_PDATE, AC_SDATE, AC_GU, AC_DC, "
                                                    "AC_FNCD1, AC_FNCD2, AC_AMT, AC_CTCODE, AC_REM1) "
                                                    "VALUES (?, 1, '1', ?, ?, ?, ?, ?, '00', ?, ?, '')"),
                                     {a[0], a[1], a[1], a[2], a[3], a[4], a[5], a[6]}))
                << company.lastError().toStdString();
        }
    }

    void exec(const char* sql)
    {
        ASSERT_TRUE(company.exec(QString::fromUtf8(sql))) << company.lastError().toStdString();
    }

    void opening(const QString& key, const QString& customer, const QString& account, const QString& side,
                 const QString& amount)
    {
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO BF (BF_KEY, BF_YYYY, BF_CUSTCODE, BF_FN1, BF_GUBUN, BF_AMT) "
                                                "VALUES (?, '2026', ?, ?, ?, ?)"),
                                 {key, customer, account, side, amount}))
            << company.lastError().toStdString();
    }

    static QStringList customers() { return {QStringLiteral("C001"), QStringLiteral("C002"), QStringLiteral("C003")}; }
};
