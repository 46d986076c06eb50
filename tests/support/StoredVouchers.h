#pragma once
// Trade vouchers stored through the posting engine for the tests of the voucher list, the
// statement data and the tax-invoice hand-off: a customer "C001" 가나상사 with its staff member
// and memo beside the own company "1000", products P001..P006, and vouchers built from a few
// texts per line.
#include "support/TableRows.h"
#include "support/TestCompany.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

struct StoredLine {
    StoredLine(QString product = QStringLiteral("P001"), QString name = QStringLiteral("볼펜"), QString spec = {},
               QString qty = QStringLiteral("1"), QString up = QStringLiteral("1000"),
               QString amt = QStringLiteral("1000"), QString tax = QStringLiteral("100"), QString memo = {},
               QString lot = {}, QString unit = QStringLiteral("EA"))
        : product(std::move(product)), name(std::move(name)), spec(std::move(spec)), qty(std::move(qty)),
          up(std::move(up)), amt(std::move(amt)), tax(std::move(tax)), memo(std::move(memo)), lot(std::move(lot)),
          unit(std::move(unit))
    {
    }
    QString product, name, spec, qty, up, amt, tax, memo, lot, unit;
    QString tmId;  // written after the posting: the line is on a tax invoice
};

struct StoredVoucher {
    QString id;  // "YYYYMMDD" + kind + "NNNN" + user
    QString gu = QStringLiteral("13");
    QString jr = QStringLiteral("J");
    QString ck = QStringLiteral("1");
    QString date = QStringLiteral("2026-12-01");
    QString customer = QStringLiteral("C001");
    QString customerName = QStringLiteral("가나상사");
    QString payGu = QStringLiteral("1");
    QString amt, tax, tot;  // "" = the sums of the lines
    QString dc = QStringLiteral("0");
    QString person;
    QString memo;
    QString link;
    std::vector<StoredLine> lines;
};

// One line of statement rows (every column) and one party (every element), as lists to compare.
template <typename Rows>
QStringList RowOf(const Rows& rows, int line)
{
    QStringList out;
    for (int c = 0; c < rows.columns(); ++c)
        out << rows(line, c);
    return out;
}
template <typename Party>
QStringList PartyOf(const Party& p)
{
    QStringList out;
    for (int i = 0; i < Party::size(); ++i)
        out << p[i];
    return out;
}

// The customer, its staff member, memo and the products; false with the reason in *error.
bool SeedVoucherParties(TestCompany& company, QString* error);

// Posts the voucher with PE_INS (then marks invoiced lines); false with the reason in *error.
bool StoreVoucher(const StoredVoucher& v, QString* error);

// A new company with the customer, staff member and products of SeedVoucherParties.
class StoredVoucherTest : public ::testing::Test {
protected:
    void SetUp() override;

    TestCompany company;
};
