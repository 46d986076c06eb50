#pragma once
// One small book for the sales and purchase analysis reports: customers of two groups (two of
// them with the same name and staff member, one without staff), products of two classes, one of
// a class missing from the code book, and vouchers around March 2026: a sale dated with a time of
// day, a return, a sale in state "2", one in state "0" (never counted), one of the December
// before, one of a customer missing from the customer table with a line of no product code, a line of no quantity and a
// purchase.
#include "analysis/ReportFigures.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

class AnalysisBook : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        run({"INSERT INTO ST (ST_CODE, ST_NAME) VALUES ('S01', '김영업'), ('S02', '이구매')",
             "INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_FMAN) VALUES "
             "('C001', '가나상사', 'A002', 'S01'), ('C002', '다라유통', 'A003', 'S02'), "
             "('C003', '가나상사', 'A002', 'S01'), ('C004', '마바%상회', 'A002', '')",
             "INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, KIND_CODE) VALUES "
             "('P001', '볼펜', '0.5mm', 'B001'), ('P002', '복사지', 'A4', 'B002'), ('P003', '노트', '', 'B009')",
             "INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_CTCODE, PE_CTNAME, PE_AMT, PE_TAX, PE_TOT, PE_DC) "
             "VALUES "
             "('20260110130001ADM', '13', 'J', '1', '2026-01-10', 'C001', '가나상사', 10000, 1000, 11000, 500),"
             "('20260305130001ADM', '13', 'J', '2', '2026-03-05 10:30:00', 'C001', '가나상사', 5000, 500, 5500, 0),"
             "('20260320130001ADM', '13', 'R', '1', '2026-03-20', 'C003', '가나상사', -2000, -200, -2200, 0),"
             "('20260306130001ADM', '13', 'J', '0', '2026-03-06', 'C002', '다라유통', 9000, 900, 9900, 0),"
             "('20251231130001ADM', '13', 'J', '1', '2025-12-31', 'C001', '가나상사', 7000, 700, 7700, 0),"
             "('20260307130001ADM', '13', 'J', '1', '2026-03-07', 'C999', '없는거래처', 1000, 100, 1100, 0),"
             "('20260308130001ADM', '13', 'J', '1', '2026-03-08', 'C004', '마바%상회', 4000, 400, 4400, 0),"
             "('20260302230001ADM', '23', 'J', '1', '2026-03-02', 'C002', '다라유통', 20000, 2000, 22000, 2000)",
             "INSERT INTO PS (PE_ID, PS_NO, PS_DATE, PR_CODE, PR_NAME, PR_STD, PS_SQTY, PS_AMT, PS_TAX) VALUES "
             "('20260110130001ADM', 1, '2026-01-10', 'P001', '볼펜', '0.5mm', 10, 10000, 1000),"
             "('20260305130001ADM', 1, '2026-03-05', 'P002', '복사지', 'A4', 2, 3000, 300),"
             "('20260305130001ADM', 2, '2026-03-05', 'P003', '노트', '', 1, 2000, 200),"
             "('20260320130001ADM', 1, '2026-03-20', 'P001', '볼펜', '0.5mm', 2, -2000, -200),"
             "('20260306130001ADM', 1, '2026-03-06', 'P001', '볼펜', '0.5mm', 9, 9000, 900),"
             "('20251231130001ADM', 1, '2025-12-31', 'P001', '볼펜', '0.5mm', 7, 7000, 700),"
             "('20260307130001ADM', 1, '2026-03-07', NULL, '단종품', '', 1, 1000, 100),"
             "('20260308130001ADM', 1, '2026-03-08', 'P003', '노트', '', 0, 4000, 400),"
             "('20260302230001ADM', 1, '2026-03-02', 'P002', '복사지', 'A4', 10, 20000, 2000)"});
    }
};

// A report grid as comma-separated lines after its headings, a cell quoted where it needs it.
inline QString csvOf(const analysis::ReportGrid& grid, const QStringList& headings)
{
    const auto line = [](const QStringList& cells) {
        QStringList out;
        for (QString c : cells) {
            if (c.contains(QLatin1Char(',')) || c.contains(QLatin1Char('"')))
                c = QLatin1Char('"') + c.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
            out << c;
        }
        return out.join(QLatin1Char(',')) + QLatin1Char('\n');
    };
    QString text = line(headings);
    for (const QStringList& row : grid.rows)
        text += line(row);
    return text;
}
