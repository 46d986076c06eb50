#pragma once
// A company for the order tests: the own company "1000", the customer C001 가나상사 with its staff
// member S0000001 이영업 and the products P001..P006 (support/StoredVouchers.h), the globals the
// order rules read, a fixed clock, and order documents written through the rules as the window
// writes them.
#include "common/VoucherGridLayout.h"
#include "data/DocumentArrays.h"
#include "orders/OrderDocument.h"
#include "platform/Grid.h"
#include "support/StoredVouchers.h"
#include "support/TestCompany.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

struct OrderLineSpec {
    QString code;   // with its tax mark, "-P001"
    QString name;
    QString qty;
    QString price;
    QString memo = {};
};

class OrderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A grid of the order layout (the trade voucher columns and the delivered quantity) with the
    // lines, their amounts worked out as the window shows them.
    static void fillGrid(hv::Grid& grid, const std::vector<OrderLineSpec>& lines);
    static void makeGrid(hv::Grid& grid);

    // The window's entries of a document of the kind for C001 and S0000001.
    static orders::OrderInput input(const QString& kind, bool isNew = true);

    // Writes a new document of the kind through the rules; its id ("" on failure).
    QString saveNew(const QString& kind, const std::vector<OrderLineSpec>& lines, const QString& link = {});

    // Posts a confirmed sale (or a sales return) delivering from the order.
    void deliver(const QString& voucherId, const QString& orderId, const std::vector<std::pair<QString, int>>& lines,
                 bool isReturn = false, const QString& gu = QStringLiteral("13"));

    TestCompany company;

private:
    std::vector<QString> saved_;
    std::vector<int> savedInts_;
};

// ---- definitions (the header is shared by the rules and the window tests) ----

#include "data/VornDBPro.h"
#include "lookup/DocumentLoaders.h"
#include "support/TestSession.h"
#include "vouchers/TradeVoucher.h"
#include "vouchers/VoucherMath.h"

using TG = TradeGrid::Col;

inline void OrderTest::SetUp()
{
    EnsureTestApplication();
    ASSERT_TRUE(company.ok()) << company.error().toStdString();
    QString error;
    ASSERT_TRUE(SeedVoucherParties(company, &error)) << error.toStdString();
    saved_ = {session->gUserCode, session->gUserName, session->gComCode, session->gComName, session->gVATRate};
    savedInts_ = {session->gCTCodeLen, session->gGridRows};
    session->gUserCode = QStringLiteral("ADM");
    session->gUserName = QStringLiteral("관리자");
    session->gComCode = QStringLiteral("1000");
    session->gComName = company.scalar(QStringLiteral("SELECT CT_NAME FROM CT WHERE CT_CODE = '1000'"));
    session->gCTCodeLen = 4;
    session->gGridRows = 20;
    session->gVATRate = QStringLiteral("10");
    session->clockFixedAt = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
}

inline void OrderTest::TearDown()
{
    session->gUserCode = saved_[0];
    session->gUserName = saved_[1];
    session->gComCode = saved_[2];
    session->gComName = saved_[3];
    session->gVATRate = saved_[4];
    session->gCTCodeLen = savedInts_[0];
    session->gGridRows = savedInts_[1];
}

inline void OrderTest::makeGrid(hv::Grid& grid)
{
    grid.setFixedRows(1);
    grid.setCols(TradeGrid::kDeliveredQty + 1);
    grid.setRows(session->gGridRows + 1);
}

inline void OrderTest::fillGrid(hv::Grid& grid, const std::vector<OrderLineSpec>& lines)
{
    makeGrid(grid);
    int r = 0;
    for (const OrderLineSpec& l : lines) {
        ++r;
        grid.setText(r, TG::Code, l.code);
        grid.setText(r, TG::Name, l.name);
        grid.setText(r, TG::Unit, QStringLiteral("EA"));
        grid.setText(r, TG::Qty, l.qty);
        grid.setText(r, TG::Price, l.price);
        grid.setText(r, TG::Depot, session->gComName + QLatin1Char('\t') + session->gComCode);
        grid.setText(r, TG::Memo, l.memo);
        vouchers::ComputeLine(grid, r, hv::CurrentVatSettings());
    }
}

inline orders::OrderInput OrderTest::input(const QString& kind, bool isNew)
{
    orders::OrderInput in;
    in.kind = kind;
    in.variant = QStringLiteral("J");
    in.isNew = isNew;
    in.now = vouchers::Now();
    in.documentDate = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
    in.validDate = QDateTime(QDate(2026, 3, 31), QTime(0, 0));
    in.deliveryDate = QDateTime(QDate(2026, 3, 20), QTime(0, 0));
    in.customerCode = QStringLiteral("C001");
    in.customerName = QStringLiteral("가나상사");
    in.staffBox = QStringLiteral("S0000001 이영업");
    in.payTerms = QStringLiteral("월말 현금");
    in.place = QStringLiteral("부산 본사");
    in.form = QStringLiteral("택배");
    in.reference = QStringLiteral("구매팀");
    return in;
}

inline QString OrderTest::saveNew(const QString& kind, const std::vector<OrderLineSpec>& lines, const QString& link)
{
    hv::Grid grid;
    fillGrid(grid, lines);
    PE_HEAD_ARR head;
    mPM_TERM_ARR terms;
    PS_LINE_ARR arr;
    orders::InitNewDocument(head, terms, kind, QStringLiteral("J"), vouchers::Now());
    head[PeHead::PE_LINK] = link;
    const orders::OrderFill fill = orders::FillOrderArrays(input(kind), grid, head, terms, arr);
    EXPECT_TRUE(fill.ok) << fill.notice.text.toStdString();
    QString description;
    const bool ok = fill.ok && orders::SaveOrder(head, terms, arr, true, &description);
    EXPECT_TRUE(ok) << description.toStdString();
    return ok ? head[PeHead::PE_ID] : QString();
}

inline void OrderTest::deliver(const QString& voucherId, const QString& orderId,
                        const std::vector<std::pair<QString, int>>& lines, bool isReturn, const QString& gu)
{
    StoredVoucher v;
    v.id = voucherId;
    v.gu = gu;
    v.jr = isReturn ? QStringLiteral("R") : QStringLiteral("J");
    v.date = QStringLiteral("2026-03-05");
    v.link = orderId;
    for (const auto& [product, qty] : lines) {
        const int price = isReturn ? -1000 : 1000;
        v.lines.emplace_back(product, QStringLiteral("품목") + product, QString(), QString::number(qty),
                             QString::number(price), QString::number(qty * price), QString::number(qty * price / 10));
    }
    QString error;
    ASSERT_TRUE(StoreVoucher(v, &error)) << error.toStdString();
}
