#pragma once
// A company with the own company "1000" (123-45-67890) and the customer C001 가나상사
// (222-33-34445), products and stored vouchers, the user "ADM1", VAT 10 % rounded half up and
// the clock fixed at 2026-12-05.
#include "support/StoredVouchers.h"
#include "support/TestSession.h"

#include <QDateTime>

class TaxInvoiceFixture : public StoredVoucherTest {
protected:
    void SetUp() override
    {
        StoredVoucherTest::SetUp();
        if (HasFatalFailure())
            return;
        session->clockFixedAt = QDateTime(QDate(2026, 12, 5), QTime(10, 0));
        ASSERT_TRUE(company.exec("UPDATE CT SET CT_NO = '123-45-67890' WHERE CT_CODE = '1000'"));
        ASSERT_TRUE(company.exec("UPDATE CT SET CT_NO = '222-33-34445' WHERE CT_CODE = 'C001'"));
        session->gComCode = QStringLiteral("1000");
        session->gUserCode = QStringLiteral("ADM1");
        session->gQtyFormat = session->gPriceFormat = session->gAmtFormat = session->gVATFormat = QStringLiteral("###,##0");
        session->gVATRate = QStringLiteral("10");
        session->gAmtDecimals = session->gVATDecimals = session->gPriceDecimals = 0;
        session->gAmtRoundMode = session->gVATRoundMode = session->gPriceRoundMode = 3;
        session->gTMItemName = QStringLiteral("상품대금");
        session->gTMLineKeys.clear();
        for (auto& row : session->gTMItemRows)
            row.fill(QString());
    }
    void TearDown() override
    {
        session->gTMLineKeys.clear();
        StoredVoucherTest::TearDown();
    }

    // A confirmed voucher of n lines of kind gu; line i: i units of 1,000 (VAT 10 %).
    void storeVoucher(const QString& id, int n, const QString& gu = QStringLiteral("13"))
    {
        StoredVoucher v;
        v.id = id;
        v.gu = gu;
        for (int i = 1; i <= n; ++i) {
            StoredLine l;
            l.product = QStringLiteral("P00%1").arg(i);
            l.name = QStringLiteral("품목%1").arg(i);
            l.qty = QString::number(i);
            l.up = QStringLiteral("1000");
            l.amt = QString::number(i * 1000);
            l.tax = QString::number(i * 100);
            v.lines.push_back(l);
        }
        QString error;
        ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
    }
};
