#pragma once
// A small book for the balance reports, with its figures worked out by hand in the tests: an
// opening receivable and an opening payable of 2025, sales with a discount, a return, a voucher
// still being edited, receipts in cash, by bill and on an account that has no row in FN, a
// supplier's purchases and payments, a customer whose two sides cancel out, and movements after
// the dates the tests ask for.
//   C001 가나상사   staff S0000001, limit 1,000: opening 100, sales, a return, receipts 600 in the
//                   aging months (one by bill), 1,000 received in April 2026
//   C002 다라무역   a supplier: opening payable 500, a purchase of 300, a payment of 200
//   C003 오'닐 상회 staff S0000002, limit 100: sales 1,000 on 2026-02-28, a receipt of 300 on an
//                   account without a row, a purchase, a payment, 70 received on 2026-03-25
//   C004 마바상사   limit 500: only a receipt of 80
//   C005 사아상사   no limit: a sale of 400
//   C006 자차상사   a sale and a purchase of 100 each
#include "support/CompanyTest.h"

class BalanceReportBook : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        run({"INSERT INTO CT (CT_CODE, CT_NAME, CT_PHONE, CT_CL, CT_FMAN) VALUES "
             "('C001', '가나상사', '02-111', 1000, 'S0000001'), ('C002', '다라무역', '02-222', 0, ''), "
             "('C003', '오''닐 상회', '02-333', 100, 'S0000002'), ('C004', '마바상사', '', 500, NULL), "
             "('C005', '사아상사', '', 0, 'S0000001'), ('C006', '자차상사', '', 0, NULL)",
             "INSERT INTO BF (BF_KEY, BF_YYYY, BF_FN1, BF_GUBUN, BF_AMT, BF_CUSTCODE) VALUES "
             "('2025-1', '2025', '111050', 'D', 100, 'C001'), ('2025-2', '2025', '211010', 'C', 500, 'C002')",
             "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_TOT, PE_DC) VALUES "
             "('20250510130001ADM', '13', 'J', '1', '2025-05-10', 'C001', 200, 0), "
             "('20250915130001ADM', '13', 'J', '2', '2025-09-15', 'C001', 330, 30), "
             "('20251205130001ADM', '13', 'J', '1', '2025-12-05', 'C001', 500, 0), "
             "('20260110130001ADM', '13', 'R', '1', '2026-01-10', 'C001', -100, 0), "
             "('20260305130001ADM', '13', 'J', '1', '2026-03-05', 'C001', 200, 0), "
             "('20260306130001ADM', '13', 'J', '0', '2026-03-06', 'C001', 999, 0), "
             "('20260210230001ADM', '23', 'J', '1', '2026-02-10', 'C002', 300, 0), "
             "('20260228130001ADM', '13', 'J', '1', '2026-02-28', 'C003', 1100, 100), "
             "('20260315230001ADM', '23', 'J', '1', '2026-03-15', 'C003', 200, 0), "
             "('20260301130001ADM', '13', 'J', '1', '2026-03-01', 'C005', 400, 0), "
             "('20260302130001ADM', '13', 'J', '1', '2026-03-02', 'C006', 100, 0), "
             "('20260303230001ADM', '23', 'J', '1', '2026-03-03', 'C006', 100, 0)",
             "INSERT INTO AC (AC_ID, AC_NO, AC_CK, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, AC_FNCD1, AC_FNCD2, AC_AMT) VALUES "
             "('20250601150001ADM', 1, '1', '15', 'D', '2025-06-01', 'C001', '111010', '00', 50), "
             "('20251001150001ADM', 1, '1', '15', 'D', '2025-10-01', 'C001', '111010', '00', 450), "
             "('20260325150001ADM', 1, '1', '15', 'D', '2026-03-25', 'C001', '111060', '00', 150), "
             "('20260402150001ADM', 1, '1', '15', 'D', '2026-04-02', 'C001', '111010', '00', 1000), "
             "('20260305250001ADM', 1, '1', '25', 'C', '2026-03-05', 'C002', '111010', '00', 200), "
             "('20260310150001ADM', 1, '1', '15', 'D', '2026-03-10', 'C003', '999999', '00', 300), "
             "('20260318250001ADM', 1, '1', '25', 'C', '2026-03-18', 'C003', '111010', '00', 50), "
             "('20260325150002ADM', 1, '1', '15', 'D', '2026-03-25', 'C003', '111010', '00', 70), "
             "('20260115150001ADM', 1, '1', '15', 'D', '2026-01-15', 'C004', '111010', '00', 80)"});
    }

    static QStringList customerCodes()
    {
        return {QStringLiteral("C001"), QStringLiteral("C002"), QStringLiteral("C003"),
                QStringLiteral("C004"), QStringLiteral("C005"), QStringLiteral("C006")};
    }
};
