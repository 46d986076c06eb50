// A small generated book is one the program could have made: its codes have the lengths it sets,
// so the windows find its customers and depots; its credit vouchers fall due; its editing
// vouchers confirm; and its bills stand in the columns the settlement window writes them to.
#include "DataGenerator.h"
#include "SmallBook.h"

#include "common/VoucherGridLayout.h"
#include "lookup/DocumentLoaders.h"
#include "platform/Grid.h"
#include "settlement/SettlementReports.h"
#include "support/TestSession.h"
#include "vouchers/LineListings.h"
#include "vouchers/TradeVoucher.h"
#include "vouchers/VoucherChecks.h"
#include "widgets/VoucherGrid.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The smallest book: the depots and a single customer to trade with, two years of 60 vouchers.
class GeneratedBookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString opened =
            OpenGeneratedBook(dir.filePath(QStringLiteral("book")), SmallBookSizes(GeneratorSizes::minCustomers, 20, 120, 60));
        ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();
    }
    void TearDown() override { session->gDBPro.reset(); }

    static int count(const QString& sql, const QVariantList& params = {})
    {
        return hv::firstValue(Sql(sql, params)).toInt();
    }

    QTemporaryDir dir;
};

bool isDate(const QString& text)
{
    return QDate::fromString(text, Qt::ISODate).isValid();
}

}  // namespace

// 거래처별 매출: the customer picked as the picker puts it in the box ("code name") lists every
// line of that customer's confirmed sales of the month.
TEST_F(GeneratedBookTest, ACustomerPickedListsItsSales)
{
    const hv::ReadRows sale = hv::readRows(
        Sql(QStringLiteral("SELECT PE.PE_CTCODE, CT.CT_NAME, SUBSTR(PE.PE_PDATE, 1, 7) FROM PE JOIN CT ON CT.CT_CODE = PE.PE_CTCODE "
                           "WHERE PE.PE_GU = '13' AND PE.PE_CK = '1' ORDER BY PE.PE_ID LIMIT 1")));
    ASSERT_EQ(sale.rows, 1) << "a confirmed sale";
    // Every customer's (the depots' too) and product's code has the length the book sets.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CT WHERE LENGTH(CT_CODE) <> ?"), {session->gCTCodeLen}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PR WHERE LENGTH(PR_CODE) <> ?"), {session->gPRCodeLen}), 0);
    const QDate month = QDate::fromString(sale.at(1, 2) + QStringLiteral("-01"), Qt::ISODate);

    vouchers::LineListingFilter f;
    f.from = month;
    f.to = month.addMonths(1).addDays(-1);
    f.peGu = QStringLiteral("13");
    f.box = sale.at(1, 0) + QLatin1Char(' ') + sale.at(1, 1);
    f.codeLength = session->gCTCodeLen;
    const vouchers::ListingResult listed = vouchers::CustomerLineListing(f);
    ASSERT_TRUE(listed.ok) << listed.error.toStdString();
    // The line rows: those whose voucher number is a voucher's (it begins with its year), not a
    // subtotal's key.
    int lines = 0;
    for (size_t r = 0; r < listed.rows.size(); ++r)
        lines += listed.rows[r][vouchers::CustomerListingCol::PE_ID].startsWith(sale.at(1, 2).left(2)) ? 1 : 0;
    EXPECT_EQ(lines, count(QStringLiteral("SELECT COUNT(*) FROM PS JOIN PE ON PE.PE_ID = PS.PE_ID WHERE PE.PE_GU = '13' "
                                          "AND PE.PE_CK > '0' AND PE.PE_CTCODE = ? AND SUBSTR(PS.PS_DATE, 1, 7) = ?"),
                           {sale.at(1, 0), sale.at(1, 2)}));
    EXPECT_GT(lines, 0);
}

// Every credit voucher falls due after its customer's term, a date of its own; a cash voucher
// has none, as the voucher window saves them.
TEST_F(GeneratedBookTest, CreditVouchersFallDueAfterTheirDate)
{
    const QString trade = QStringLiteral("SELECT COUNT(*) FROM PE WHERE PE_GU IN ('13', '23') AND PE_PAYGU = ? ");
    EXPECT_GT(count(trade, {QStringLiteral("1")}), 0);
    EXPECT_EQ(count(trade + QStringLiteral("AND COALESCE(PE_ACCK, '') <= SUBSTR(PE_PDATE, 1, 10)"), {QStringLiteral("1")}), 0);
    EXPECT_EQ(count(trade + QStringLiteral("AND COALESCE(PE_ACCK, '') <> ''"), {QStringLiteral("0")}), 0);
}

// 확정 of a generated voucher in editing: loaded into the window's grid as the window loads it,
// its credit limit checked, its arrays filled as the confirm fills them, and stored confirmed
// with its due date.
TEST_F(GeneratedBookTest, AnEditingVoucherConfirms)
{
    const hv::ReadRows editing =
        hv::readRows(Sql(QStringLiteral("SELECT PE_ID FROM PE WHERE PE_GU IN ('13', '23') AND PE_CK = '0' ORDER BY PE_ID")));
    ASSERT_GT(editing.rows, 0) << "a voucher in editing";
    for (int v = 1; v <= editing.rows; ++v) {
        const QString id = editing.at(v, 0);
        SCOPED_TRACE(id.toStdString());
        PE_HEAD_ARR head;
        PS_LINE_ARR lines;
        hv::Grid grid;
        SET_TRADE_GRID_LAYOUT(grid);
        SET_VOUCHER_GRID(grid);
        bool invoiced = false;
        ASSERT_EQ(lookup::GET_PE_HEAD(id, head), lookup::DocLoadResult::Loaded);
        ASSERT_EQ(lookup::GET_PS_LINES(id, lines, invoiced, grid), lookup::DocLoadResult::Loaded);

        head[PeHead::PE_CK] = QStringLiteral("1");
        vouchers::HeadInput in;
        in.kind = head[PeHead::PE_GU];
        in.variant = head[PeHead::PE_JR];
        in.isNew = false;
        in.voucherDate = vouchers::StoredDateTime(head[PeHead::PE_PDATE]);
        in.dueDate = head[PeHead::PE_ACCK].isEmpty() ? in.voucherDate : vouchers::StoredDateTime(head[PeHead::PE_ACCK]);
        in.customerCode = head[PeHead::PE_CTCODE];
        in.customerName = head[PeHead::PE_CTNAME];
        in.person = head[PeHead::PE_CTMAN];
        in.memo = head[PeHead::PE_MEMO];
        in.discountText = head[PeHead::PE_DC];
        in.payType = head[PeHead::PE_PAYGU];
        const QString due = head[PeHead::PE_ACCK];
        // The credit limit may warn but, as the book sets it, never stops the confirm.
        const hv::CreditCheck credit =
            vouchers::ConfirmCreditCheck({in.kind, in.variant, false}, in.payType, in.customerCode,
                                         in.voucherDate.toString(QStringLiteral("yyyy-MM-dd")), vouchers::SumLines(grid).total());
        EXPECT_FALSE(credit.stop) << credit.notice.text.toStdString();
        const vouchers::FillOutcome out = vouchers::FILL_HEAD_ARR(in, grid, head, lines);
        ASSERT_TRUE(out.ok) << out.notice.text.toStdString();
        QString failure;
        ASSERT_TRUE(vouchers::SaveVoucher(head, lines, false, &failure)) << failure.toStdString();
        EXPECT_EQ(hv::firstValue(Sql(QStringLiteral("SELECT PE_CK || '/' || COALESCE(PE_ACCK, '') FROM PE WHERE PE_ID = ?"), {id})),
                  QStringLiteral("1/") + due);
    }
}

// 어음별 기입장 (received and paid bills) reads each bill's number, kind, due and issue dates,
// issuer and paying bank in their columns, as the settlement window stores its bill tab.
TEST_F(GeneratedBookTest, TheBillRegisterReadsEachBoxInItsColumn)
{
    const QRegularExpression billNumber(QStringLiteral("^가\\d+$"));
    for (const QString& account : {QStringLiteral("111060"), QStringLiteral("211020")}) {
        SCOPED_TRACE(account.toStdString());
        settlement::ReportFilter f;
        f.from = QStringLiteral("2024-01-01");
        f.to = QStringLiteral("2025-12-31");
        f.account = account;
        const hv::ReportGrid rows = settlement::billRegister(f);
        ASSERT_TRUE(rows.ok) << rows.error.toStdString();
        ASSERT_GT(rows.dataRows, 0) << "the book has bills";
        for (size_t r = 0; r < rows.rows.size(); ++r) {
            if (rows.totalRow[r])
                continue;
            // 어음번호, 어음종류, 만기일자, 발행일자, 발행인, 지급은행, 거래처
            const QStringList& row = rows.rows[r];
            EXPECT_TRUE(billNumber.match(row[2]).hasMatch()) << row[2].toStdString();
            EXPECT_EQ(row[3], QStringLiteral("약속어음"));
            EXPECT_TRUE(isDate(row[6]) && isDate(row[7]) && row[6] > row[7]) << row[6].toStdString() << row[7].toStdString();
            EXPECT_EQ(row[8], account == QLatin1String("111060") ? row[10] : session->gComName);
            EXPECT_TRUE(row[9].endsWith(QStringLiteral("지점")) || row[9].endsWith(QStringLiteral("본점"))) << row[9].toStdString();
        }
    }
    // The statement by voucher shows a bill's due date and paying bank under 만기일자 and 지급장소.
    settlement::ReportFilter f;
    f.kind = QStringLiteral("15");
    f.from = QStringLiteral("2024-01-01");
    f.to = QStringLiteral("2025-12-31");
    const hv::ReportGrid statement = settlement::statementByVoucher(f);
    ASSERT_TRUE(statement.ok) << statement.error.toStdString();
    int bills = 0;
    for (const QStringList& row : statement.rows) {
        if (row[6].startsWith(QStringLiteral("가"))) {
            ++bills;
            EXPECT_TRUE(isDate(row[8])) << row[8].toStdString();
            EXPECT_FALSE(isDate(row[9])) << row[9].toStdString();
        }
    }
    EXPECT_GT(bills, 0);
}
