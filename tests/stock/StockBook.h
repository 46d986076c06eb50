#pragma once
// A small stock book for the stock lists: two depots, quantities with fractions (the stock view
// rebuilt to two decimals), opening stock, a product without any stock and one marked "X".
//   P1 볼트  class B0K1, mg 02, "10*2000", proper 10, list purchase price 100, supplier S01:
//            본사창고 247.2, 부산창고 3.5 in less 1 out = 2.5
//   P2 너트  class B0K2, "10", no proper stock, price 50.5: 본사창고 6.18, 부산창고 opening 4
//   P3 와셔  proper 5, supplier S99 (no customer row), no stock at all
//   P4 폐기품 marked PR_VM "X": 본사창고 5
#include "data/SchemaViews.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

class StockBookTest : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        session->gQtyFormat = QStringLiteral("###,##0.00");
        ASSERT_TRUE(company.exec(QStringLiteral("DROP VIEW IVA")));
        ASSERT_TRUE(company.exec(SchemaViews::createStatement(QStringLiteral("IVA"))))
            << company.lastError().toStdString();
        run({"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('H01', '본사창고', 'A001'), ('H02', '부산창고', 'A001'), "
             "('S01', '대한상사', 'A002')",
             "INSERT INTO BAS (BAS_CODE, BS_NAME1) VALUES ('B0K1', '볼트류'), ('B0K2', '너트류')",
             "INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE, PR_STD, PR_UNT, PR_MIN, PR_OP0, PR_MG, PR_CTCODE, PR_VM, "
             "PR_BCODE) VALUES "
             "('P1', '볼트', 'B0K1', '10*2000', 'EA', 10, 100, '02', 'S01', NULL, 'M-1'), "
             "('P2', '너트', 'B0K2', '10', 'KG', NULL, 50.5, '01', '', '', 'M-2'), "
             "('P3', '와셔', 'B0K1', '', 'EA', 5, 10, '01', 'S99', '', 'M-3'), "
             "('P4', '폐기품', 'B0K1', '', 'EA', NULL, 1, '01', '', 'X', 'M-4')",
             "INSERT INTO IV (PE_ID, PS_NO, IV_HCTCODE, IV_PRCODE, IV_DATE, IV_INQTY, IV_OTQTY) VALUES "
             "('V1', 1, 'H01', 'P1', '2026-03-02', 247.2, 0), ('V1', 2, 'H02', 'P1', '2026-03-02', 3.5, 0), "
             "('V2', 1, 'H02', 'P1', '2026-03-03', 0, 1), ('V1', 3, 'H01', 'P2', '2026-03-02', 6.18, 0), "
             "('V1', 4, 'H01', 'P4', '2026-03-02', 5, 0)",
             "INSERT INTO BIV (BIV_ID, BIV_TYEAR, BIV_HACT, PR_CODE, BIV_QTY, BIV_UP) VALUES "
             "('B1', '2026', 'H02', 'P2', 4, 50)"});
    }
};
