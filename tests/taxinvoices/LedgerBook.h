#pragma once
// A small book for the uninvoiced-line report and the invoicing ledgers, its vouchers stored
// through the posting engine: sales of 가나상사 (C001) with two look-alike lines, an invoiced
// line and a line whose invoice mark is one blank; a voucher still in editing; a return of
// 다라상회 (C002); a sale after the period; purchases, one line invoiced; and the tax invoices
// of the own company "1000" (one of them to a person known by resident number) beside one of
// another company and one before the period.
#include "common/ReportGrid.h"
#include "support/StoredVouchers.h"
#include "support/TestSession.h"

#include <QStringList>
#include <utility>

class LedgerBookTest : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        session->gComCode = QStringLiteral("1000");
        session->gComName = QStringLiteral("우리회사");
        session->gCTCodeLen = 4;
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('C002', '다라상회', 'A003'), ('C003', '홍길동', 'A003')")));
        const auto line = [](const char* product, const char* name, const char* amt, const char* tax,
                             const char* tmId = "") {
            StoredLine l(QString::fromLatin1(product), QString::fromUtf8(name), QStringLiteral("10*20"),
                         QStringLiteral("2"), QString::number(QString::fromLatin1(amt).toInt() / 2),
                         QString::fromLatin1(amt), QString::fromLatin1(tax));
            l.tmId = QString::fromLatin1(tmId);
            return l;
        };
        std::vector<StoredVoucher> vouchers(7);
        vouchers[0].id = QStringLiteral("20261201130001ADM");
        vouchers[0].lines = {line("P001", "볼펜", "1000", "100"), line("P001", "볼펜", "1000", "100"),
                             line("P002", "공책", "5000", "500", "20261205130001ADM1"),
                             line("P003", "지우개", "2000", "200", " ")};
        vouchers[1].id = QStringLiteral("20261202130001ADM");
        vouchers[1].date = QStringLiteral("2026-12-02");
        vouchers[1].ck = QStringLiteral("0");
        vouchers[1].lines = {line("P001", "볼펜", "9000", "900")};
        vouchers[2].id = QStringLiteral("20261203130001ADM");
        vouchers[2].date = QStringLiteral("2026-12-03");
        vouchers[2].jr = QStringLiteral("R");
        vouchers[2].payGu = QStringLiteral("0");
        vouchers[2].customer = QStringLiteral("C002");
        vouchers[2].customerName = QStringLiteral("다라상회");
        vouchers[2].lines = {line("P004", "자", "3000", "300")};
        vouchers[3].id = QStringLiteral("20261210130001ADM");
        vouchers[3].date = QStringLiteral("2026-12-10");
        vouchers[3].lines = {line("P005", "풀", "700", "70")};
        vouchers[4].id = QStringLiteral("20261201230001ADM");
        vouchers[4].gu = QStringLiteral("23");
        vouchers[4].lines = {line("P006", "복사지", "4000", "400"),
                             line("P006", "복사지", "8000", "800", "20261205230001ADM1")};
        vouchers[5].id = QStringLiteral("20261202130002ADM");
        vouchers[5].date = QStringLiteral("2026-12-02");
        vouchers[5].payGu = QStringLiteral("2");
        vouchers[5].lines = {line("P002", "공책", "2500", "250")};
        vouchers[6].id = QStringLiteral("20261204130001ADM");
        vouchers[6].date = QStringLiteral("2026-12-04");
        vouchers[6].lines = {line("P003", "지우개", "600", "60"), line("P001", "볼펜", "400", "40")};
        for (const StoredVoucher& v : vouchers) {
            QString error;
            ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
        }
        ASSERT_TRUE(company.exec(QStringLiteral(
            "INSERT INTO TM (TM_ID, TM_KIND, TM_GU, TM_PDATE, TM_SDATE, TM_AMT, TM_TAX, TM_TOT, TM_RCTCODE, TM_CTCODE, "
            "TMA_NAME, TMA_M1, TMB_NO, TMB_NAME) VALUES "
            "('20261205130001ADM1', 'TMS', '13', '2026-12-05', '2026-12-05', 5000, 500, 5500, '1000', 'C001', '우리회사', ' ', "
            "'222-33-34445', '가나상사'),"
            "('20261205130002ADM1', 'TMT', '13', '2026-12-04', '2026-12-05', 10000, 1000, 11000, '1000', 'C003', '우리회사', "
            "'900101-1234567', '000-00-00000', '홍길동'),"
            "('20261205130003ADM1', 'TMT', '13', '2026-12-05', '2026-12-05', 300, 30, 330, '1000', 'C003', '우리회사', ' ', "
            "'8001012345678', '김개인'),"
            "('20261205130004ADM1', 'TMT', '13', '2026-12-05', '2026-12-05', 1, 0, 1, '9999', 'C001', '남의회사', ' ', "
            "'222-33-34445', '가나상사'),"
            "('20261130130001ADM1', 'TMT', '13', '2026-11-30', '2026-11-30', 2, 0, 2, '1000', 'C001', '우리회사', ' ', "
            "'222-33-34445', '가나상사'),"
            "('20261205230001ADM1', 'TMS', '23', '2026-12-05', '2026-12-05', 8000, 800, 8800, '1000', 'C001', '우리회사', ' ', "
            "'222-33-34445', '가나상사')")))
            << company.lastError().toStdString();
    }
    void TearDown() override
    {
        session->gComCode.clear();
        session->gComName.clear();
        session->gCTCodeLen = 0;
    }

    static QString text(const std::vector<QStringList>& rows)
    {
        QString out;
        for (const QStringList& r : rows)
            out += r.join(QStringLiteral(" | ")) + QLatin1Char('\n');
        return out;
    }

    // Each view's grid under its heading ("== " and the heading, then its rows), as the
    // reference files hold them.
    template <typename Filter, size_t N, typename Read>
    static void appendViews(QString& out, const std::pair<QString, Filter> (&views)[N], Read read)
    {
        for (const auto& [heading, f] : views) {
            const hv::ReportGrid g = read(f);
            ASSERT_TRUE(g.ok) << heading.toStdString();
            out += QStringLiteral("== ") + heading + QLatin1Char('\n') + text(g.rows);
        }
    }
};
