/*
 * Seeds a test company with a customer, its staff member, memo and products, and posts trade
 * vouchers through PE_INS. Header totals and the payment split are derived from the voucher's
 * lines, and invoiced lines are then marked by a direct update. Both functions stop at the first
 * failed step and report its reason; earlier steps are not undone by this code.
 */
#include "support/StoredVouchers.h"

#include "data/DocumentArrays.h"
#include "data/VornDBPro.h"
#include "support/TestSession.h"

#include <QRegularExpression>

namespace {

QString plain(double v)
{
    // Four decimals with trailing zeros and a bare point removed: 1500 gives "1500", 12.5 gives
    // "12.5", 0 gives "0".
    return QString::number(v, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

}  // namespace

bool SeedVoucherParties(TestCompany& company, QString* error)
{
    const struct {
        const char* sql;
        QVariantList params;
    } steps[] = {
        {"UPDATE CT SET CT_NO = '1234567890', CT_CEO = '김대표', CT_ADDR1 = '서울시 ', CT_ADDR2 = '중구 1', "
         "CT_ST = '도소매', CT_KD = '문구', CT_PHONE = '02-111-2222', CT_FAX = '02-111-3333' WHERE CT_CODE = '1000'",
         {}},
        {"INSERT INTO ST (ST_CODE, ST_NAME, ST_CP) VALUES ('S0000001', '이영업', '010-1234-5678')", {}},
        {"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CK, CT_NO, CT_CEO, CT_ADDR1, CT_ADDR2, CT_ST, CT_KD, "
         "CT_PHONE, CT_FAX, CT_FMAN, CT_TMAN, CT_TPHONE) VALUES ('C001', '가나상사', 'A002', '1', '2223334445', "
         "'박사장', '부산시 ', '해운대 2', '제조', '사무용품', '051-222-3333', '051-222-4444', 'S0000001', "
         "'최담당', '010-9999-8888')",
         {}},
        {"INSERT INTO CTMEMO (CT_CODE, CT_MEMO1) VALUES ('C001', '월말 결제')", {}},
    };
    // Steps run in the listed order; the first failure stops the seeding with the company's last
    // error.
    for (const auto& s : steps) {
        if (!company.exec(QString::fromUtf8(s.sql), s.params)) {
            *error = company.lastError();
            return false;
        }
    }
    for (int i = 1; i <= 6; ++i) {
        // Codes P001..P006; the single-digit loop keeps them four characters, and each gets a name
        // and barcode built from the code.
        const QString code = QStringLiteral("P00%1").arg(i);
        if (!company.exec(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME, PR_BCODE, PR_UNT) VALUES (?, ?, ?, 'EA')"),
                          {code, QStringLiteral("품목") + code, QStringLiteral("880000") + code})) {
            *error = company.lastError();
            return false;
        }
    }
    return true;
}

bool StoreVoucher(const StoredVoucher& v, QString* error)
{
    PE_HEAD_ARR h;
    double amt = 0, tax = 0;
    // Line amounts and taxes are summed as numbers; text that does not parse counts as 0.
    for (const StoredLine& l : v.lines) {
        amt += l.amt.toDouble();
        tax += l.tax.toDouble();
    }
    h[PeHead::PE_ID] = v.id;
    h[PeHead::PE_GU] = v.gu;
    h[PeHead::PE_JR] = v.jr;
    h[PeHead::PE_CK] = v.ck;
    h[PeHead::PE_PDATE] = v.date;
    h[PeHead::PE_SDATE] = v.date;
    // Characters 10..13 of the id as a plain number: "20261201130007ADM" gives "7".
    h[PeHead::PE_NO] = QString::number(v.id.mid(10, 4).toInt());
    h[PeHead::PE_RCTCODE] = QStringLiteral("1000");
    h[PeHead::PE_RCTNAME] = QStringLiteral("우리회사");
    h[PeHead::PE_CTCODE] = v.customer;
    h[PeHead::PE_CTNAME] = v.customerName;
    h[PeHead::PE_AMT] = v.amt.isEmpty() ? plain(amt) : v.amt;
    h[PeHead::PE_TAX] = v.tax.isEmpty() ? plain(tax) : v.tax;
    h[PeHead::PE_TOT] = v.tot.isEmpty() ? plain(amt + tax) : v.tot;
    // Net is the total less the discount. With payGu "1" all of it goes to PE_MISU and PE_EC is 0;
    // otherwise it is the reverse. A total of 1100 with a discount of 100 gives 1000.
    const double net = h[PeHead::PE_TOT].toDouble() - v.dc.toDouble();
    h[PeHead::PE_MISU] = v.payGu == QLatin1String("1") ? plain(net) : QStringLiteral("0");
    h[PeHead::PE_EC] = v.payGu == QLatin1String("1") ? QStringLiteral("0") : plain(net);
    h[PeHead::PE_DC] = v.dc;
    h[PeHead::PE_PAYGU] = v.payGu;
    h[PeHead::PE_SLST] = QStringLiteral("0");
    h[PeHead::PE_CTMAN] = v.person;
    h[PeHead::PE_MEMO] = v.memo;
    h[PeHead::PE_UCODE] = QStringLiteral("ADM");
    h[PeHead::PE_UNAME] = QStringLiteral("관리자");
    h[PeHead::PE_LINK] = v.link;

    PS_LINE_ARR lines(static_cast<int>(v.lines.size()));
    for (size_t i = 0; i < v.lines.size(); ++i) {
        const StoredLine& s = v.lines[i];
        PS_LINE& l = lines[static_cast<int>(i) + 1];
        // Line numbers start at 1, matching the PS_NO used by the later update.
        const QString no = QString::number(i + 1);
        l[PsLine::IV_ID] = v.id + no;
        l[PsLine::PE_ID] = v.id;
        l[PsLine::PS_NO] = no;
        l[PsLine::PS_DATE] = v.date;
        l[PsLine::PS_taxgu] = QStringLiteral("-");
        l[PsLine::PR_CODE] = s.product;
        l[PsLine::PR_NAME] = s.name;
        l[PsLine::PR_STD] = s.spec;
        l[PsLine::PR_UNT] = s.unit;
        l[PsLine::PS_SQTY] = s.qty;
        l[PsLine::PS_EQTY] = QStringLiteral("0");
        l[PsLine::PS_UP] = s.up;
        l[PsLine::PS_AMT] = s.amt;
        l[PsLine::PS_TAX] = s.tax;
        l[PsLine::PS_HCTCODE] = QStringLiteral("1000");
        l[PsLine::PS_HCTNAME] = QStringLiteral("우리회사");
        l[PsLine::PS_MEMO] = s.memo;
        l[PsLine::PS_UCODE] = QStringLiteral("ADM");
        l[PsLine::PS_UNAME] = QStringLiteral("관리자");
        l[PsLine::PS_LOTNO] = s.lot;
    }
    // Status 1 means success; anything else returns the engine's description.
    session->gDBPro->PE_INS(h, lines);
    if (session->gDBPro->Status() != 1) {
        *error = session->gDBPro->Description();
        return false;
    }
    // Only lines with a tmId are touched, each by its own statement after the voucher exists,
    // keyed by voucher id and line number.
    for (size_t i = 0; i < v.lines.size(); ++i) {
        if (v.lines[i].tmId.isEmpty())
            continue;
        StatementList list;
        list.add(Sql(QStringLiteral("UPDATE PS SET PS_TMID = ? WHERE PE_ID = ? AND PS_NO = ?"),
                     {v.lines[i].tmId, v.id, static_cast<int>(i) + 1}));
        session->gDBPro->PUT_DATA(list);
        if (session->gDBPro->Status() != 1) {
            *error = session->gDBPro->Description();
            return false;
        }
    }
    return true;
}

void StoredVoucherTest::SetUp()
{
    // An ASSERT in SetUp ends the test before its body when making or seeding the company failed.
    ASSERT_TRUE(company.ok()) << company.error().toStdString();
    QString error;
    ASSERT_TRUE(SeedVoucherParties(company, &error)) << error.toStdString();
}
