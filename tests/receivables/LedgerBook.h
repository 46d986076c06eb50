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

        store("20261105130001ADM", "13", "J", "2026-11-05", "0", {{"P001", "볼펜", "", "10", "1000", "10000", "1000"}});
        store("20261203130001ADM", "13", "J", "2026-12-03", "500.5",
              {{"P001", "볼펜", "흑색", "2", "5000", "10000", "1000", "급송"}, {"P002", "공책", "", "1", "3000", "3000", "300"}});
        store("20261204230001ADM", "23", "J", "2026-12-04", "200", {{"P003", "가위", "", "4", "2000", "8000", "800"}});
        store("20261210130001ADM", "13", "R", "2026-12-10", "0", {{"P001", "볼펜", "", "1", "5000", "-5000", "-500"}});
        store("20261215130001ADM", "13", "J", "2026-12-15", "0", {{"P002", "공책", "", "1", "900", "900", "90"}}, "C001", "0");
        store("20270105130001ADM", "13", "J", "2027-01-05", "1000", {{"P002", "공책", "", "5", "4000", "20000", "2000"}});
        store("20261208130001ADM", "13", "J", "2026-12-08", "0", {{"P001", "볼펜", "", "1", "1000", "1000", "100"}}, "C003");

        settle("20261206150001ADM", "2026-12-06", "15", "D", "111010", "6000", "C001");  // cash received
        settle("20261220150001ADM", "2026-12-20", "15", "D", "111060", "4000", "C001");  // a bill received
        settle("20261222150001ADM", "2026-12-22", "15", "D", "119999", "1000", "C001");  // no such account
        settle("20261225250001ADM", "2026-12-25", "25", "C", "111010", "3000", "C001");  // cash paid
        settle("20261226150001ADM", "2026-12-26", "15", "D", "211010", "700", "C001");   // both sides
        settle("20261206150002ADM", "2026-12-06", "15", "D", "111010", "2000", "C002");
        settle("20261209150001ADM", "2026-12-09", "15", "D", "111010", "1100", "C003");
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

    void store(const QString& id, const QString& gu, const QString& jr, const QString& date, const QString& dc,
               const std::vector<StoredLine>& lines, const QString& customer = QStringLiteral("C001"),
               const QString& ck = QStringLiteral("1"))
    {
        StoredVoucher v;
        v.id = id;
        v.gu = gu;
        v.jr = jr;
        v.ck = ck;
        v.date = date;
        v.dc = dc;
        v.customer = customer;
        v.lines = lines;
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }

    void settle(const QString& id, const QString& date, const QString& gu, const QString& dc, const QString& account,
                const QString& amount, const QString& customer)
    {
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_SDATE, "
                                                "AC_CTCODE, AC_FNCD1, AC_FNCD2, AC_AMT, AC_REM1) "
                                                "VALUES (?, 1, '1', ?, ?, ?, ?, ?, ?, '00', ?, '')"),
                                 {id, gu, dc, date, date, customer, account, amount}))
            << company.lastError().toStdString();
    }

    static QStringList customers() { return {QStringLiteral("C001"), QStringLiteral("C002"), QStringLiteral("C003")}; }
};
