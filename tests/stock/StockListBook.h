#pragma once
// The small book of the stock list tests: two depots (one with a two-character code) and a
// stock row of a depot without a customer row, two years of opening stock, a purchase, sales, a
// sales return, a transfer, an adjustment, a fractional quantity, a purchase after the listed
// day and a product kept out of the lists ("X"). Today is 2026-03-05.
//
//   product       2026 opening          movements of 2026                         stock (IVA)
//   P1 볼펜 B091   W1 8 @90, W002 2 @90  03-02 buy 10 @120; 03-05 sell 4, return 1,  W1 17, W002 5
//                                        move 3 W1 -> W002; 03-10 buy 5 @130
//   P2 복사지 B092  W1 3.5 @20000         03-03 adjust +1 into Z9; 03-05 sell 0.25      W1 3.25, Z9 1
//   P4 지우개 B091  W1 0 @50              03-03 adjust +2                               W1 2
//   P3 (X)        W1 1
// The 2025 opening stock: P1 W1 5 @80, P2 W1 3 @18000.
#include "support/CompanyTest.h"
#include "support/TestSession.h"

class StockListBookTest : public CompanyTest {
protected:
    StockListBookTest()
    {
        session->clockFixedAt = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
        // Quantities of two decimals, as the stock view keeps them.
        session->gQtyDecimals = 2;
        session->gQtyFormat = QStringLiteral("###,###.#0");
    }

    void SetUpCompany() override
    {
        run({"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('W1', '본창고', 'A001'), ('W002', '외부창고', 'A001')",
             "INSERT INTO BAS (BAS_CODE, BS_NAME1) VALUES ('B091', '문구'), ('B092', '용지')",
             "INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE, PR_STD, PR_UNT, PR_MIN, PR_OP0, PR_OP1, PR_OP2, PR_BCODE, "
             "PR_PTNO, PR_DATE, PR_VM) VALUES "
             "('P1', '볼펜', 'B091', '0.5mm', 'EA', 10, 100, 150, 130, 'M-1', 'PT-1', '2025-01-10', NULL),"
             "('P2', '복사지', 'B092', 'A4', 'BOX', NULL, 20000, 25000, 22000, 'M-2', 'PT-2', '2025-02-01', ''),"
             "('P3', '감춤', 'B091', '', 'EA', 1, 1, 1, 1, '', '', '', 'X'),"
             "('P4', '지우개', 'B091', '', 'EA', 1, NULL, NULL, NULL, '', '', '', NULL)",
             "INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_HACT, PR_CODE, BIV_QTY, BIV_UP) VALUES "
             "('B25-1', '2025', 'W1', 'P1', 5, 80), ('B25-2', '2025', 'W1', 'P2', 3, 18000),"
             "('B26-1', '2026', 'W1', 'P1', 8, 90), ('B26-2', '2026', 'W002', 'P1', 2, 90),"
             "('B26-3', '2026', 'W1', 'P2', 3.5, 20000), ('B26-4', '2026', 'W1', 'P3', 1, 10),"
             "('B26-5', '2026', 'W1', 'P4', 0, 50)",
             "INSERT INTO IV (PE_ID, PS_NO, IV_GU, IV_JR, IV_DATE, IV_PRCODE, IV_HCTCODE, IV_INQTY, IV_INUP, IV_INAMT, "
             "IV_OTQTY, IV_IO) VALUES "
             "('V1', 1, '23', 'J', '2026-03-02', 'P1', 'W1', 10, 120, 1200, 0, '1'),"
             "('V2', 1, '13', 'J', '2026-03-05', 'P1', 'W1', 0, 0, 0, 4, '2'),"
             "('V3', 1, '13', 'R', '2026-03-05', 'P1', 'W1', 1, 0, 0, 0, '1'),"
             "('V4', 1, '81', 'J', '2026-03-05', 'P1', 'W1', 0, 0, 0, 3, '2'),"
             "('V4', 1, '81', 'J', '2026-03-05', 'P1', 'W002', 3, 0, 0, 0, '1'),"
             "('V5', 1, '13', 'J', '2026-03-05', 'P2', 'W1', 0, 0, 0, 0.25, '2'),"
             "('V6', 1, '23', 'J', '2026-03-10', 'P1', 'W1', 5, 130, 650, 0, '1'),"
             "('V7', 1, '82', 'J', '2026-03-03', 'P2', 'Z9', 1, 0, 0, 0, '1'),"
             "('V8', 1, '82', 'J', '2026-03-03', 'P4', 'W1', 2, 0, 0, 0, '1')"});
    }

    // A purchase of the year before the latest opening stock.
    void addPurchaseOf2025()
    {
        run({"INSERT INTO IV (PE_ID, PS_NO, IV_GU, IV_JR, IV_DATE, IV_PRCODE, IV_HCTCODE, IV_INQTY, IV_INUP, IV_INAMT, "
             "IV_OTQTY, IV_IO) VALUES ('V0', 1, '23', 'J', '2025-06-01', 'P1', 'W1', 10, 100, 1000, 0, '1')"});
    }
};
