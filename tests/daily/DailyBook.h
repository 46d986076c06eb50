#pragma once
// One small book for the calendar, the due list and the daily summary. By hand:
//   customers C1 가나상사 (opening receivable 300 in 2023, 1000 in 2024), C2 나라상사;
//   products P1 볼펜 (B001), P2 복사지 (B002), P3 노트 (B009, in no class column);
//   2023-12-31 C1 credit sale P1 100                      due 2024-01-31
//   2024-01-31 C1 credit sale P1 1100, P2 550 = 1650      due 2024-02-29
//   2024-02-01 C1 credit sale P1 2200                     due 2024-03-01
//   2024-02-01 C2 credit sale P2 330, P3 110 = 440        due 2024-02-29
//   2024-02-01 C2 sale still being edited 999             due 2024-02-29 (never counted)
//   2024-03-05 C1 cash sale 777                           due 2024-02-29 (not on credit)
//   2024-02-01 C2 purchase P1 440; 2024-02-01 C1 receipt 500 in cash.
#include "support/CompanyTest.h"
#include "support/TestSession.h"

class DailyBook : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        run({"DELETE FROM BF",
             "INSERT INTO BF (BF_KEY, BF_YYYY, BF_FNKEY, BF_FN1, BF_GUBUN, BF_AMT, BF_CUSTCODE) VALUES "
             "('202311105001C1', '2023', '11105001', '111050', 'D', 300, 'C1'),"
             "('202411105001C1', '2024', '11105001', '111050', 'D', 1000, 'C1')",
             "INSERT INTO CT (CT_CODE, CT_NAME) VALUES ('C1', '가나상사'), ('C2', '나라상사')",
             "INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE) VALUES "
             "('P1', '볼펜', 'B001'), ('P2', '복사지', 'B002'), ('P3', '노트', 'B009')",
             "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PAYGU, PE_PDATE, PE_ACCK, PE_CTCODE, PE_CTNAME, PE_CTMAN, "
             "PE_TOT, PE_DC, PE_MISU) VALUES "
             "('S0', '13', 'J', '1', '1', '2023-12-31', '2024-01-31', 'C1', '가나상사', '김', 100, 0, 100),"
             "('S1', '13', 'J', '1', '1', '2024-01-31', '2024-02-29', 'C1', '가나상사', '김', 1650, 0, 1650),"
             "('S2', '13', 'J', '2', '1', '2024-02-01', '2024-03-01', 'C1', '가나상사', '김', 2200, 0, 2200),"
             "('S3', '13', 'J', '1', '1', '2024-02-01', '2024-02-29', 'C2', '나라상사', '이', 440, 0, 440),"
             "('S4', '13', 'J', '0', '1', '2024-02-01', '2024-02-29', 'C2', '나라상사', '이', 999, 0, 999),"
             "('S5', '13', 'J', '1', '0', '2024-03-05', '2024-02-29', 'C1', '가나상사', '김', 777, 0, 777),"
             "('B1', '23', 'J', '1', '1', '2024-02-01', '', 'C2', '나라상사', '이', 440, 0, 440)",
             "INSERT INTO PS (PE_ID, PS_NO, PS_DATE, PR_CODE, PR_NAME, PS_AMT, PS_TAX) VALUES "
             "('S0', 1, '2023-12-31', 'P1', '볼펜', 100, 0),"
             "('S1', 1, '2024-01-31', 'P1', '볼펜', 1000, 100),"
             "('S1', 2, '2024-01-31', 'P2', '복사지', 500, 50),"
             "('S2', 1, '2024-02-01', 'P1', '볼펜', 2000, 200),"
             "('S3', 1, '2024-02-01', 'P2', '복사지', 300, 30),"
             "('S3', 2, '2024-02-01', 'P3', '노트', 100, 10),"
             "('B1', 1, '2024-02-01', 'P1', '볼펜', 400, 40)",
             "INSERT INTO AC (AC_ID, AC_NO, AC_GU, AC_DC, AC_PDATE, AC_CTCODE, AC_FNCD1, AC_FNCD2, AC_AMT) VALUES "
             "('R1', 1, '15', 'D', '2024-02-01', 'C1', '111010', '00', 500)"});
    }
};
