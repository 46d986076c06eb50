// The stock-move rules on a company database: the arrays built from the grid and posted for
// every kind (with the stock rows each writes and takes back), the checks before a save, the
// list and its delete guard, the searches and the statement job.
#include "stockmoves/StockMoveKinds.h"
#include "stockmoves/StockMoveList.h"
#include "stockmoves/StockMoveStatement.h"
#include "stockmoves/StockMoveVoucher.h"

#include "common/DbRead.h"
#include "common/VoucherGridLayout.h"
#include "data/VornDBPro.h"
#include "platform/RecordingPrinter.h"
#include "printing/DrawnStatement.h"
#include "platform/Grid.h"
#include "support/CompanyTest.h"
#include "support/TableRows.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

using MoveCol = MoveGrid::Col;
using Direction = stockmoves::MoveHeadInput::Direction;

namespace {

// The fixture stores the session globals in SetUpCompany and puts them back in TearDown. It fixes
// user ADM, company 1000, four grid rows, lot prefix QM and a clock at 2026-03-02 09:30. It adds
// customer C001, depots D001 and D002 (group A001) and products P001 to P003, then lays out and
// clears the move grid.
class StockMoveRules : public CompanyTest {
protected:
    void SetUpCompany() override
    {
        // TearDown reads these lists back by position, so the order here and there must match.
        saved = {session->gUserCode, session->gUserName, session->gComCode, session->gComName, session->gLotPrefix, session->gLotMode, session->gStmtFormNo};
        savedInts = {session->gCTCodeLen, session->gGridRows, session->gStmtStockUnit};
        session->gUserCode = QStringLiteral("ADM");
        session->gUserName = QStringLiteral("관리자");
        session->gComCode = QStringLiteral("1000");
        session->gComName = company.scalar(QStringLiteral("SELECT CT_NAME FROM CT WHERE CT_CODE = '1000'"));
        session->gCTCodeLen = 4;
        session->gGridRows = 4;
        session->gLotPrefix = QStringLiteral("QM");
        session->gLotMode = QString();
        session->gStmtFormNo = QString();
        session->gStmtStockUnit = 0;
        // The fixed clock supplies the 20260302 in voucher ids and PE_SDATE. The input's own date,
        // 2026-03-01 15:00, becomes PE_PDATE instead.
        session->clockFixedAt = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
        run({"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CK, CT_PHONE, CT_NO, CT_FAX) VALUES "
             "('C001', '가나상사', 'A002', '1', '02-111-2222', '123-45-67890', '02-999'), "
             "('D001', '제2창고', 'A001', '1', '031-555-1234', NULL, NULL), "
             "('D002', '제3창고', 'A001', '1', NULL, NULL, NULL)",
             "INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_PTNO, PR_BCODE, PR_CK) VALUES "
             "('P001', '사과', '10kg', 'BOX', '0', 'AP-1', '8801', '1'), "
             "('P002', '배', '5kg', 'EA', '0', 'PE-1', '8802', '1'), "
             "('P003', 'QM사과즙', '1L', 'EA', '0', 'QJ-1', '8803', '1')"});
        stockmoves::SetUpMoveGrid(grid);
        stockmoves::CLS_FLEX(grid);
    }
    void TearDown() override
    {
        session->gUserCode = saved[0];
        session->gUserName = saved[1];
        session->gComCode = saved[2];
        session->gComName = saved[3];
        session->gLotPrefix = saved[4];
        session->gLotMode = saved[5];
        session->gStmtFormNo = saved[6];
        session->gCTCodeLen = savedInts[0];
        session->gGridRows = savedInts[1];
        session->gStmtStockUnit = savedInts[2];
    }

    // One grid row is filled the way a user would fill it. The amount is built with
    // LineAmountText, so it matches the voucher's own arithmetic. The depot text may be empty,
    // "name code" or "name\tcode".
    void line(int row, const QString& code, const QString& qty, const QString& price, const QString& depot,
              const QString& memo = QString())
    {
        grid.setText(row, MoveCol::Code, code);
        grid.setText(row, MoveCol::Name, QStringLiteral("품목") + QString::number(row));
        grid.setText(row, MoveCol::Unit, QStringLiteral("BOX"));
        grid.setText(row, MoveCol::Qty, qty);
        grid.setText(row, MoveCol::Price, price);
        grid.setText(row, MoveCol::Amt, stockmoves::LineAmountText(qty, price));
        grid.setText(row, MoveCol::Depot, depot);
        grid.setText(row, MoveCol::Memo, memo);
    }

    // The state defaults to "1", and the date is fixed so that PE_PDATE stays predictable.
    stockmoves::MoveHeadInput input(const QString& kind, Direction dir, const QString& code, const QString& name,
                               const QString& state = QStringLiteral("1"))
    {
        stockmoves::MoveHeadInput in;
        in.kind = kind;
        in.direction = dir;
        in.state = state;
        in.date = QDateTime(QDate(2026, 3, 1), QTime(15, 0));
        in.counterpartCode = code;
        in.counterpartName = name;
        in.person = QStringLiteral("홍길동");
        in.memo = QStringLiteral("메모");
        return in;
    }

    // The stock rows of a voucher: depot:product:in:out, by depot and product.
    QString stockRows(const QString& peId)
    {
        // Each token also ends with the amount IV_INAMT + IV_OTAMT as an integer. COALESCE makes a
        // voucher with no stock rows give an empty string.
        return company.scalar(
            QStringLiteral("SELECT COALESCE(GROUP_CONCAT(R, ' '), '') FROM (SELECT IV_HCTCODE || ':' || IV_PRCODE || ':' "
                           "|| CAST(IV_INQTY AS INTEGER) || ':' || CAST(IV_OTQTY AS INTEGER) || ':' || "
                           "CAST(IV_INAMT + IV_OTAMT AS INTEGER) AS R FROM IV WHERE PE_ID = ? "
                           "ORDER BY IV_HCTCODE, IV_PRCODE)"),
            {peId});
    }

    hv::Grid grid;
    PE_HEAD_ARR head;
    PS_LINE_ARR lines;
    QStringList saved;
    std::vector<int> savedInts;
};

TEST_F(StockMoveRules, EveryKindPostsItsStockRowsAndTakesThemBackOnUnconfirm)
{
    // Two lines: 3 x 1,000 at the own company and 2 x 500 at the third depot.
    struct Case {
        const char* kind;
        Direction dir;
        const char* counterpart;
        const char* name;
        const char* rows;  // depot:product:in:out:amount
    } cases[] = {
        {"81", Direction::Out, "D001", "제2창고", "1000:P001:0:3:3000 D001:P001:3:0:3000 D001:P002:2:0:1000 D002:P002:0:2:1000"},
        {"81", Direction::In, "D001", "제2창고", "1000:P001:3:0:3000 D001:P001:0:3:3000 D001:P002:0:2:1000 D002:P002:2:0:1000"},
        {"82", Direction::In, "", "", "1000:P001:3:0:3000 D002:P002:2:0:1000"},
        {"82", Direction::Out, "", "", "1000:P001:0:3:3000 D002:P002:0:2:1000"},
        {"83", Direction::In, "C001", "가나상사", "1000:P001:3:0:3000 D002:P002:2:0:1000"},
        {"83", Direction::Out, "C001", "가나상사", "1000:P001:0:3:3000 D002:P002:0:2:1000"},
        {"84", Direction::In, "C001", "가나상사", "1000:P001:3:0:3000 D002:P002:2:0:1000"},
        {"84", Direction::Out, "C001", "가나상사", "1000:P001:0:3:3000 D002:P002:0:2:1000"},
        {"85", Direction::In, "C001", "가나상사", "1000:P001:3:0:3000 D002:P002:2:0:1000"},
        {"85", Direction::Out, "C001", "가나상사", "1000:P001:0:3:3000 D002:P002:0:2:1000"},
        {"86", Direction::In, "C001", "가나상사", "1000:P001:3:0:3000 D002:P002:2:0:1000"},
        {"86", Direction::Out, "", "", "1000:P001:0:3:3000 D002:P002:0:2:1000"},
    };
    line(1, QStringLiteral("P001"), QStringLiteral("3"), QStringLiteral("1,000"), QString());
    line(2, QStringLiteral("P002"), QStringLiteral("2"), QStringLiteral("500"), QStringLiteral("제3창고 D002"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.dir == Direction::In ? " I" : " O"));
        const QString kind = QString::fromLatin1(c.kind);
        // The head is reset for every case, so no field of the previous voucher leaks in.
        stockmoves::InitMoveHead(head, kind, true);
        const stockmoves::MoveFillOutcome out =
            stockmoves::MAKE_MV_HEAD(input(kind, c.dir, QString::fromUtf8(c.counterpart), QString::fromUtf8(c.name)), grid,
                                head, lines);
        ASSERT_TRUE(out.ok) << out.notice.text.toStdString();
        // Status() 1 means the post succeeded; otherwise Description() carries the reason.
        session->gDBPro->PE_INS80(head, lines);
        ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
        const QString id = head[PeHead::PE_ID];
        EXPECT_EQ(stockRows(id), QString::fromUtf8(c.rows));
        // The header holds PE_AMT = PE_TOT = 3 × 1,000 + 2 × 500 = 4000, the direction letter, and
        // the counterpart, or 1000 when none was given.
        EXPECT_EQ(company.scalar(QStringLiteral("SELECT CAST(PE_AMT AS INTEGER) || '/' || CAST(PE_TOT AS INTEGER) || '/' || PE_JR || '/' || PE_CTCODE "
                                                "FROM PE WHERE PE_ID = ?"),
                                 {id}),
                  QStringLiteral("4000/4000/") + (c.dir == Direction::In ? "I" : "O") + QLatin1Char('/') +
                      (QString::fromUtf8(c.counterpart).isEmpty() ? QStringLiteral("1000")
                                                                  : QString::fromUtf8(c.counterpart)));

        // Unconfirming removes every stock row of the voucher but keeps its header, with PE_CK set
        // back to "0".
        session->gDBPro->PE_CNL80(head, id);
        ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
        EXPECT_EQ(stockRows(id), QString());
        EXPECT_EQ(company.scalar(QStringLiteral("SELECT PE_CK FROM PE WHERE PE_ID = ?"), {id}), QStringLiteral("0"));
    }
    // Each kind numbers its own vouchers of the day.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT GROUP_CONCAT(PE_ID, ' ') FROM (SELECT PE_ID FROM PE "
                                            "WHERE PE_GU = '81' ORDER BY PE_ID)")),
              QStringLiteral("20260302810001ADM 20260302810002ADM"));
}

TEST_F(StockMoveRules, HeaderAndLinesAsStored)
{
    // "1,234" × "10" is stored without separators: quantity 1234 and amount 12340.
    line(1, QStringLiteral("P001"), QStringLiteral("1,234"), QStringLiteral("10"), QStringLiteral("제3창고 D002"),
         QStringLiteral("qm-77"));
    // Row 2 is left empty to make a gap, and row 3's depot is the tab-separated form of the own
    // company.
    line(3, QStringLiteral("P002"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("우리회사\t1000"));
    stockmoves::InitMoveHead(head, QStringLiteral("83"), true);
    ASSERT_TRUE(stockmoves::MAKE_MV_HEAD(input(QStringLiteral("83"), Direction::Out, QStringLiteral("C001"),
                                          QStringLiteral("가나상사"), QStringLiteral("0")),
                                    grid, head, lines)
                    .ok);
    // The id takes kind 83 and the first number of the day. IV_ID is the id followed by the line
    // number.
    EXPECT_EQ(head[PeHead::PE_ID], QStringLiteral("20260302830001ADM"));
    EXPECT_EQ(head[PeHead::PE_PDATE], QStringLiteral("2026-03-01 15:00:00"));
    EXPECT_EQ(head[PeHead::PE_SDATE], QStringLiteral("2026-03-02"));
    // The state "0" passed in the input becomes PE_CK.
    EXPECT_EQ(head[PeHead::PE_CK], QStringLiteral("0"));
    EXPECT_EQ(head[PeHead::PE_AMT], QStringLiteral("12340"));
    EXPECT_EQ(head[PeHead::PE_PAYGU], QStringLiteral("0"));
    EXPECT_EQ(head[PeHead::PE_SLST], QStringLiteral("0"));
    const PS_LINE& a = lines[1];
    EXPECT_EQ(a[PsLine::IV_ID], QStringLiteral("20260302830001ADM1"));
    EXPECT_EQ(a[PsLine::PS_SQTY], QStringLiteral("1234"));
    EXPECT_EQ(a[PsLine::PS_AMT], QStringLiteral("12340"));
    EXPECT_EQ(a[PsLine::PS_taxgu], QStringLiteral("-"));
    // "제3창고 D002" is split into code D002 and name 제3창고.
    EXPECT_EQ(a[PsLine::PS_HCTCODE] + '/' + a[PsLine::PS_HCTNAME], QStringLiteral("D002/제3창고"));
    // A memo that begins with the lot prefix (any letter case) is the line's lot number too.
    EXPECT_EQ(a[PsLine::PS_LOTNO], QStringLiteral("qm-77"));
    // The line below a gap becomes line 2; the tab-separated own company is cut as well.
    const PS_LINE& b = lines[2];
    EXPECT_EQ(b[PsLine::PS_NO], QStringLiteral("2"));
    EXPECT_EQ(b[PsLine::PS_HCTCODE] + '/' + b[PsLine::PS_HCTNAME], QStringLiteral("1000/우리회사"));
    EXPECT_EQ(b[PsLine::PS_LOTNO], QString());
    // Only two rows were filled, so the third line slot carries no product code.
    EXPECT_EQ(lines[3][PsLine::PR_CODE], QString());
}

TEST_F(StockMoveRules, AnEmptyLotPrefixMakesNoMemoALotAndSearchesNormally)
{
    // With no lot prefix, the memo "7" does not become a lot number, and IsLotMemo refuses every
    // text.
    session->gLotPrefix = QString();
    line(1, QStringLiteral("P001"), QStringLiteral("1"), QStringLiteral("1"), QString(), QStringLiteral("7"));
    stockmoves::InitMoveHead(head, QStringLiteral("82"), true);
    ASSERT_TRUE(stockmoves::MAKE_MV_HEAD(input(QStringLiteral("82"), Direction::In, session->gComCode, session->gComName), grid, head, lines).ok);
    EXPECT_EQ(lines[1][PsLine::PS_LOTNO], QString());
    EXPECT_FALSE(stockmoves::IsLotMemo(QStringLiteral("anything")));

    // The name search finds "사과" (two products contain it), not products of a batch "사과".
    vouchers::ProductSearch found = stockmoves::SearchMoveProducts(QStringLiteral("사과"));
    ASSERT_TRUE(found.ok);
    ASSERT_EQ(found.hits.size(), 2u);
    EXPECT_EQ(found.hits[0].code, QStringLiteral("P001"));
    // A name hit carries no lot text.
    EXPECT_EQ(found.hits[0].lotText, QString());
    // The same in the trade voucher's search.
    EXPECT_EQ(vouchers::SearchLineProducts(QStringLiteral("배")).hits.size(), 1u);
}

TEST_F(StockMoveRules, SearchesByPrefixAndBatch)
{
    // This stock row ties batch QM001 (40 received) to P002, which the batch searches below rely
    // on.
    run({"INSERT INTO IV (IV_ID, PE_ID, PS_NO, IV_GU, IV_PRCODE, IV_HCTCODE, IV_INQTY, IV_OTQTY, IV_LOTNO, IV_IO) "
         "VALUES ('X1', 'X', 1, '33', 'P002', '1000', 40, 0, 'QM001', '1')"});
    struct Case {
        const char* text;
        const char* codes;
    } cases[] = {
        {"/5k", "P002"},     // specification contains
        {".AP", "P001"},     // part number begins with
        {"8803", "P003"},    // barcode equal
        {"QM001", "P002"},   // a batch with a production receipt
        {"qm001", ""},       // the batch number itself is compared exactly
        {"QM사과", ""},       // a lot-prefixed text is no name search
    };
    for (const Case& c : cases) {
        // The first character chooses the field ("/" specification, "." part number), digits
        // compare the barcode, and lot-prefixed text is treated as a batch number.
        const vouchers::ProductSearch found = stockmoves::SearchMoveProducts(QString::fromUtf8(c.text));
        ASSERT_TRUE(found.ok) << c.text;
        QStringList codes;
        for (const auto& h : found.hits)
            codes << h.code;
        EXPECT_EQ(codes.join(' '), QString::fromUtf8(c.codes)) << c.text;
    }
    // In lot mode "lotno", a batch hit also carries the batch's received quantity (40, from
    // IV_INQTY) and the flag "Y".
    session->gLotMode = QStringLiteral("lotno");
    const vouchers::ProductSearch batch = stockmoves::SearchMoveProducts(QStringLiteral("QM001"));
    ASSERT_EQ(batch.hits.size(), 1u);
    EXPECT_EQ(batch.hits[0].lotQty, QStringLiteral("40"));
    EXPECT_EQ(batch.hits[0].flag, QStringLiteral("Y"));
}

TEST_F(StockMoveRules, CounterpartSearchOfATransferFindsDepotsOnly)
{
    // The codes are sorted, so the order of the hits does not matter.
    auto codes = [](const vouchers::CustomerSearch& s) {
        QStringList out;
        for (const auto& h : s.hits)
            out << h.code;
        out.sort();
        return out.join(' ');
    };
    // For kind 81, only depots are offered: "/111" matches only C001's phone, which kind 83 finds
    // but kind 81 does not, and "창고" finds both depots.
    EXPECT_EQ(codes(stockmoves::SearchMoveCounterparts(QStringLiteral("/555"), QStringLiteral("81"))), "D001");
    EXPECT_EQ(codes(stockmoves::SearchMoveCounterparts(QStringLiteral("/111"), QStringLiteral("81"))), "");
    EXPECT_EQ(codes(stockmoves::SearchMoveCounterparts(QStringLiteral("/111"), QStringLiteral("83"))), "C001");
    EXPECT_EQ(codes(stockmoves::SearchMoveCounterparts(QStringLiteral("창고"), QStringLiteral("81"))), "D001 D002");
}

TEST_F(StockMoveRules, RefusalsBeforeASave)
{
    // The only line sits at D001, so a transfer whose counterpart is D001 is refused as a move
    // within one depot.
    line(1, QStringLiteral("P001"), QStringLiteral("3"), QStringLiteral("1,000"), QStringLiteral("제2창고 D001"));
    using Focus = stockmoves::MoveFillOutcome::Focus;
    struct Case {
        const char* what;
        const char* kind;
        Direction dir;
        const char* code;
        const char* name;
        bool emptyGrid;
        hv::Notice notice;
        Focus focus;
    } cases[] = {
        {"no direction", "83", Direction::None, "C001", "가나상사", false, stockmoves::DirectionMissingNotice(), Focus::None},
        {"name typed without a pick", "83", Direction::Out, "", "가나", false, stockmoves::CounterpartNotice(),
         Focus::Counterpart},
        {"name changed after a pick", "83", Direction::Out, "C001", "가나상사2", false, stockmoves::CounterpartNotice(),
         Focus::Counterpart},
        {"transfer to its own depot", "81", Direction::Out, "D001", "제2창고", false, stockmoves::SameDepotNotice(),
         Focus::Counterpart},
        {"transfer in from its own depot", "81", Direction::In, "D001", "제2창고", false, stockmoves::SameDepotNotice(),
         Focus::Counterpart},
        {"transfer to a customer", "81", Direction::Out, "C001", "가나상사", false, stockmoves::CounterpartNotice(),
         Focus::Counterpart},
        {"no line", "84", Direction::In, "C001", "가나상사", true, stockmoves::NoLinesNotice(), Focus::Grid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The empty-grid case comes last because clearing the grid would take the line away from
        // every later case.
        if (c.emptyGrid)
            stockmoves::CLS_FLEX(grid);
        const QString kind = QString::fromLatin1(c.kind);
        stockmoves::InitMoveHead(head, kind, true);
        const stockmoves::MoveFillOutcome out =
            stockmoves::MAKE_MV_HEAD(input(kind, c.dir, QString::fromUtf8(c.code), QString::fromUtf8(c.name)), grid, head,
                                lines);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.notice.text, c.notice.text);
        EXPECT_EQ(out.notice.title, c.notice.title);
        // A missing direction moves the focus nowhere, counterpart errors move it to the
        // counterpart, and a voucher without lines moves it to the grid.
        EXPECT_EQ(out.focus, c.focus);
    }
    // The texts of the checks, exactly.
    EXPECT_EQ(stockmoves::CounterpartNotice().text, QStringLiteral("거래처입력오류 확인바랍니다.             "));
    EXPECT_EQ(stockmoves::NoLinesNotice().text, QStringLiteral("전표순번자료가 없습니다.                    "));
    EXPECT_EQ(stockmoves::DirectionMissingNotice().text, QStringLiteral("처리유형 선택은 필수입력 사항입니다.              "));
    // No voucher header exists after any of the refusals.
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT COUNT(*) FROM PE")), QStringLiteral("0"));
}

TEST_F(StockMoveRules, LineArithmetic)
{
    // An amount needs a quantity above zero and a price that can be read. Otherwise the text stays
    // empty, as with "0" or "abc".
    EXPECT_EQ(stockmoves::LineAmountText(QStringLiteral("3"), QStringLiteral("1,000")), QStringLiteral("3,000"));
    EXPECT_EQ(stockmoves::LineAmountText(QStringLiteral("0"), QStringLiteral("1,000")), QString());
    EXPECT_EQ(stockmoves::LineAmountText(QString(), QStringLiteral("abc")), QString());
    struct Case {
        const char* memo;
        bool incoming;
        const char* result;
    } rests[] = {{"10", false, "잔량:7"}, {"10", true, "잔량:13"}, {"잔량:7", false, "잔량:7"}, {"", false, ""},
                 {"메모", true, "메모"}};
    for (const auto& r : rests)
        EXPECT_EQ(stockmoves::TransferRestMemo(QString::fromUtf8(r.memo), QStringLiteral("3"), r.incoming),
                  QString::fromUtf8(r.result))
            << r.memo;
    // For kind 81 the price kind follows the direction (in 13, out 23), while kind 83 incoming
    // gives 23.
    EXPECT_EQ(stockmoves::MovePriceKind(QStringLiteral("81"), true), QStringLiteral("13"));
    EXPECT_EQ(stockmoves::MovePriceKind(QStringLiteral("81"), false), QStringLiteral("23"));
    EXPECT_EQ(stockmoves::MovePriceKind(QStringLiteral("83"), true), QStringLiteral("23"));
    EXPECT_EQ(stockmoves::PlainNumber(1234.5), QStringLiteral("1234.5"));
    line(1, QStringLiteral("P001"), QStringLiteral("3"), QStringLiteral("1,000"), QString());
    line(2, QStringLiteral("P002"), QStringLiteral("2"), QStringLiteral("500"), QString());
    // The grid's amounts add up to 3,000 + 1,000, returned with separators.
    EXPECT_EQ(stockmoves::SumMoveAmounts(grid), QStringLiteral("4,000"));
    // The masked id puts dashes after the date, the kind and the four-digit number.
    EXPECT_EQ(vouchers::MaskedVoucherId(QStringLiteral("20260302810001ADM")), QStringLiteral("20260302-81-0001-ADM"));
}

TEST_F(StockMoveRules, GridResetNumbersAndShades)
{
    grid.setText(2, MoveCol::Name, QStringLiteral("x"));
    stockmoves::CLS_FLEX(grid);
    // Clearing leaves gGridRows rows below the heading (4 + 1), empties their texts, numbers the
    // Seq column, shades the Std column grey, hides DoneQty and puts the cursor on row 1 at Code.
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.text(2, MoveCol::Name), QString());
    EXPECT_EQ(grid.text(4, MoveCol::Seq), QStringLiteral("4"));
    EXPECT_EQ(grid.cellBackColor(3, MoveCol::Std), QColor(224, 224, 224));
    EXPECT_FALSE(grid.cellBackColor(3, MoveCol::Qty).isValid());
    EXPECT_EQ(grid.text(0, MoveCol::Qty), QStringLiteral("재고량"));
    EXPECT_TRUE(grid.colHidden(MoveCol::DoneQty));
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), int(MoveCol::Code));
}

// ---- the list ----

class StockMoveListRules : public StockMoveRules {
protected:
    // One header with counterpart D001 and amount 1500 is stored, with PE_SDATE as the date part
    // of pdate, plus one line whose IV_ID is the id followed by "1".
    void store(const char* id, const char* kind, const char* ck, const char* pdate, int no, const char* jr)
    {
        ASSERT_TRUE(company.exec(
            QStringLiteral("INSERT INTO PE (PE_ID, PE_GU, PE_JR, PE_CK, PE_PDATE, PE_SDATE, PE_NO, PE_CTCODE, "
                           "PE_CTNAME, PE_AMT, PE_CTMAN, PE_MEMO) VALUES (?, ?, ?, ?, ?, ?, ?, 'D001', '제2창고', 1500, "
                           "'홍', 'm')"),
            {QString::fromLatin1(id), QString::fromLatin1(kind), QString::fromLatin1(jr), QString::fromLatin1(ck),
             QString::fromLatin1(pdate), QString::fromLatin1(pdate).left(10), no}))
            << company.lastError().toStdString();
        ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PS (IV_ID, PE_ID, PS_NO, PR_CODE, PS_SQTY) VALUES (?, ?, 1, "
                                                "'P001', 1)"),
                                 {QString::fromLatin1(id) + "1", QString::fromLatin1(id)}));
    }
};

TEST_F(StockMoveListRules, ListsOneKindOfAPeriod)
{
    store("E2", "81", "1", "2026-03-02 10:00:00", 1, "I");
    store("E1", "81", "0", "2026-03-01 23:59:59", 2, "O");
    store("E3", "82", "0", "2026-03-01 09:00:00", 1, "O");
    store("E4", "81", "0", "2026-03-03 00:00:00", 1, "O");
    // From 3-1 to 3-2 for kind 81, only E1 (3-01 23:59:59) and E2 (3-02 10:00) are listed. E4 at
    // 3-03 00:00 is past the end, and E3 is kind 82. Rows are read from 1.
    const hv::ReadRows r = hv::readRows(stockmoves::MoveListQuery(QDate(2026, 3, 1), QDate(2026, 3, 2), QStringLiteral("81"),
                                                      QString()));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.rows, 2);
    QStringList row;
    for (int c = 0; c < stockmoves::MoveListCol::Count; ++c)
        row << r.at(1, c);
    // PE_CK "0" shows as "편집" and O as "출고"; E2 on row 2 shows "완료" and "입고".
    EXPECT_EQ(row.join('|'), QStringLiteral("E1|2026-03-01|2|편집|출고|제2창고|홍|1500|m"));
    EXPECT_EQ(r.at(2, stockmoves::MoveListCol::STATE) + r.at(2, stockmoves::MoveListCol::DIRECTION), QStringLiteral("완료입고"));
    // Every stored voucher has counterpart D001, so the C001 filter lists nothing.
    EXPECT_EQ(hv::readRows(stockmoves::MoveListQuery(QDate(2026, 3, 1), QDate(2026, 3, 2), QStringLiteral("81"),
                                         QStringLiteral("C001")))
                  .rows,
              0);
    EXPECT_EQ(stockmoves::MoveDirectionCaption(QStringLiteral("81")), QStringLiteral("기준 하치장"));
    EXPECT_EQ(stockmoves::MoveDirectionCaption(QStringLiteral("84")), QStringLiteral("구분"));
}

TEST_F(StockMoveListRules, DeletesOnlyAnEditingVoucherOfItsKind)
{
    // E1 is being edited and E2 is completed. A delete needs a non-empty id, the listed kind and
    // an editing voucher, and it removes both the PE and the PS rows.
    store("E1", "81", "0", "2026-03-01 10:00:00", 1, "O");
    store("E2", "81", "1", "2026-03-01 10:00:00", 2, "O");
    using Result = vouchers::VoucherDeleteOutcome::Result;
    struct Case {
        const char* id;
        const char* kind;
        Result result;
    } cases[] = {
        {"E2", "81", Result::NothingDeleted},  // completed meanwhile
        {"E1", "82", Result::NothingDeleted},  // the list has moved on to another kind
        {"", "81", Result::NothingDeleted},    // nothing selected any more
        {"E1", "81", Result::Deleted},
        {"E1", "81", Result::NothingDeleted},  // gone already
    };
    for (const Case& c : cases) {
        const vouchers::VoucherDeleteOutcome out = stockmoves::DELETE_EDITING_MOVE(QString::fromLatin1(c.id), QString::fromLatin1(c.kind));
        EXPECT_EQ(out.result, c.result) << c.id << " " << c.kind;
    }
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT GROUP_CONCAT(PE_ID) FROM PE")), QStringLiteral("E2"));
    EXPECT_EQ(company.scalar(QStringLiteral("SELECT GROUP_CONCAT(PE_ID) FROM PS")), QStringLiteral("E2"));
}

// ---- the statement ----

TEST_F(StockMoveRules, StatementDispatchTable)
{
    struct Case {
        const char* code;
        const char* printer;
    } cases[] = {{"1-001", "Print_PE_1001"}, {"1-002", "Print_PE_1002"}, {"1-003", "Print_PE_1003"},
                 {"1-998", "Print_PE_1998"}, {"1-B98", "Print_PE_1B98"}, {"1-999", "Print_PE_1999"},
                 {"1-004", "Print_PE_Default"}, {"1-005", "Print_PE_Default"}, {"1-992", "Print_PE_Default"},
                 {"1-993", "Print_PE_Default"}, {"1-997", "Print_PE_Default"}, {"", "Print_PE_Default"}};
    for (const Case& c : cases)
        EXPECT_EQ(stockmoves::MOVE_STATEMENT_PRINTER_FOR(QString::fromLatin1(c.code)), QString::fromLatin1(c.printer)) << c.code;
    // The heading is the move's name with its direction and a trailing space. Kind 13 is not a
    // move and gets none.
    EXPECT_EQ(stockmoves::MoveStatementHeading(QStringLiteral("81"), QStringLiteral("O")), QStringLiteral("하치장이동 (출고) "));
    EXPECT_EQ(stockmoves::MoveStatementHeading(QStringLiteral("86"), QStringLiteral("I")), QStringLiteral("샘플입출 (입고) "));
    EXPECT_EQ(stockmoves::MoveStatementHeading(QStringLiteral("13"), QStringLiteral("I")), QString());
}

TEST_F(StockMoveRules, StatementJobOfATransfer)
{
    line(1, QStringLiteral("P001"), QStringLiteral("3"), QStringLiteral("1,000"), QString(), QStringLiteral("잔량:7"));
    stockmoves::InitMoveHead(head, QStringLiteral("81"), true);
    ASSERT_TRUE(stockmoves::MAKE_MV_HEAD(input(QStringLiteral("81"), Direction::Out, QStringLiteral("D001"),
                                          QStringLiteral("제2창고")),
                                    grid, head, lines)
                    .ok);
    session->gDBPro->PE_INS80(head, lines);
    ASSERT_EQ(session->gDBPro->Status(), 1);

    vouchers::StatementPrintJob printed;
    int runs = 0;
    // Form 1-B98 picks Print_PE_1B98, which is registered here as a recorder and unregistered with
    // nullptr right after the call, so it cannot reach later statements.
    session->gStmtFormNo = QStringLiteral("1-B98");
    session->gStmtStockUnit = 1;
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_1B98"), [&](const vouchers::StatementPrintJob& job) {
        printed = job;
        ++runs;
        return true;
    });
    const vouchers::StatementPrintOutcome out =
        stockmoves::PRINT_MV_STATEMENT(vouchers::MaskedVoucherId(head[PeHead::PE_ID]), QStringLiteral("81"), QStringLiteral("O"));
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_1B98"), nullptr);
    ASSERT_EQ(out.result, vouchers::StatementPrintOutcome::Result::Printed);
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(printed.maskText, QStringLiteral("하치장이동 (출고) "));
    // For a move, the balance is masked with asterisks, and the number is the masked id in
    // brackets.
    EXPECT_EQ(printed.balanceText, QStringLiteral("*************"));
    EXPECT_EQ(printed.numberText, QStringLiteral("[ 20260302-81-0001-ADM ]"));
    ASSERT_EQ(printed.rows.upperBound(), 1);
    EXPECT_EQ(printed.rows.at(1, vouchers::StmtCol::QTY), QStringLiteral("3"));
    EXPECT_EQ(printed.rows.at(1, vouchers::StmtCol::LINE_MEMO), QStringLiteral("잔량:7"));
    EXPECT_EQ(printed.rows.at(1, vouchers::StmtCol::UNIT), QStringLiteral("BOX"));
    EXPECT_EQ(printed.rows.at(1, vouchers::StmtCol::BARCODE), QStringLiteral("8801"));
    // The cash column is 3 × 1,000, with no separators.
    EXPECT_EQ(printed.rows.at(1, vouchers::StmtCol::CASH), QStringLiteral("3000"));
    EXPECT_EQ(printed.receiver[vouchers::Party::NAME], QStringLiteral("제2창고"));
    EXPECT_EQ(printed.receiver[vouchers::Party::PHONE], QStringLiteral("031-555-1234"));
    // The supplier is always the own company, and the receiver is the counterpart depot D001 with
    // its phone.
    EXPECT_EQ(printed.supplier[vouchers::Party::NAME], session->gComName);
    {
        // Drawn in layout B: the heading masks the moved figures, the masked balance both
        // balances (never a previous balance worked out from nothing); the barcode is drawn.
        hv::RecordingPrinter recorder;
        printing::StatementSettings s;
        s.clock = [] { return QDateTime(QDate(2026, 3, 2), QTime(9, 0)); };
        ASSERT_TRUE(printing::printDrawnStatement(recorder, printing::StatementLayoutBBarcode(),
                                                  vouchers::DrawnStatementInput(printed), s)
                        .ok);
        const QString masked = QStringLiteral("  *************");
        // Every one of the five y positions must carry the masked balance at x 9800 in the
        // recorder's "TEXT x,y 'text'" lines.
        for (int y : {1650, 1990, 2360, 2720, 3090})
            EXPECT_TRUE(recorder.lines().contains(QStringLiteral("TEXT 9800,%1 '%2'").arg(y).arg(masked))) << y;
        // Any fill starting at 800,3700 counts as the drawn barcode.
        EXPECT_FALSE(recorder.lines().filter(QStringLiteral("FILL 800,3700-")).isEmpty());
    }

    // A receiver with a fax prints none; a layout without its printer says so.
    session->gStmtFormNo = QStringLiteral("1-001");
    const vouchers::StatementPrintOutcome missing =
        stockmoves::PRINT_MV_STATEMENT(vouchers::MaskedVoucherId(head[PeHead::PE_ID]), QStringLiteral("81"), QStringLiteral("O"));
    // No printer is registered under Print_PE_1001, so the outcome names the one it looked for.
    EXPECT_EQ(missing.result, vouchers::StatementPrintOutcome::Result::PrinterMissing);
    EXPECT_EQ(missing.job.printer, QStringLiteral("Print_PE_1001"));
    // A printer that printed nothing whole (cancelled or failed) leaves the statement unprinted.
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_1001"), [](const vouchers::StatementPrintJob&) { return false; });
    EXPECT_EQ(stockmoves::PRINT_MV_STATEMENT(vouchers::MaskedVoucherId(head[PeHead::PE_ID]), QStringLiteral("81"),
                                             QStringLiteral("O"))
                  .result,
              vouchers::StatementPrintOutcome::Result::NotPrinted);
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_1001"), nullptr);
    // No voucher: nothing.
    EXPECT_EQ(stockmoves::PRINT_MV_STATEMENT(QStringLiteral("2026"), QStringLiteral("81"), QStringLiteral("O")).result,
              vouchers::StatementPrintOutcome::Result::NothingToPrint);
    // A counterpart without its customer row: nothing printed, nothing to say.
    session->gStmtFormNo = QString();
    int defaultRuns = 0;
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_Default"), [&](const vouchers::StatementPrintJob&) {
        ++defaultRuns;
        return true;
    });
    // The counterpart points to a code with no CT row. The default printer counts its calls to
    // prove the statement never reaches it, and no notice is raised either.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE PE SET PE_CTCODE = 'ZZ99' WHERE PE_ID = ?"), {head[PeHead::PE_ID]}));
    const vouchers::StatementPrintOutcome orphan =
        stockmoves::PRINT_MV_STATEMENT(vouchers::MaskedVoucherId(head[PeHead::PE_ID]), QStringLiteral("81"), QStringLiteral("O"));
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_Default"), nullptr);
    EXPECT_EQ(orphan.result, vouchers::StatementPrintOutcome::Result::NothingToPrint);
    EXPECT_TRUE(orphan.notice.text.isEmpty());
    EXPECT_EQ(defaultRuns, 0);
}

TEST_F(StockMoveRules, StatementPartiesCarryNoFaxOrStaff)
{
    line(1, QStringLiteral("P001"), QStringLiteral("1"), QStringLiteral("1"), QString());
    stockmoves::InitMoveHead(head, QStringLiteral("83"), true);
    ASSERT_TRUE(stockmoves::MAKE_MV_HEAD(input(QStringLiteral("83"), Direction::In, QStringLiteral("C001"),
                                          QStringLiteral("가나상사")),
                                    grid, head, lines)
                    .ok);
    session->gDBPro->PE_INS80(head, lines);
    vouchers::StatementPrintJob printed;
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_Default"), [&](const vouchers::StatementPrintJob& job) {
        printed = job;
        return true;
    });
    const auto out = stockmoves::PRINT_MV_STATEMENT(vouchers::MaskedVoucherId(head[PeHead::PE_ID]), QStringLiteral("83"),
                                        QStringLiteral("I"));
    vouchers::setStatementPrinter(QStringLiteral("Print_PE_Default"), nullptr);
    ASSERT_EQ(out.result, vouchers::StatementPrintOutcome::Result::Printed);
    // The receiver takes its registration number from CT_NO, but the fax stays empty even though
    // C001 has one.
    EXPECT_EQ(printed.receiver[vouchers::Party::REG_NO], QStringLiteral("123-45-67890"));
    EXPECT_EQ(printed.receiver[vouchers::Party::FAX], QString());
    EXPECT_EQ(printed.rows.at(1, vouchers::StmtCol::UNIT), QString());
    EXPECT_EQ(printed.rows.at(1, vouchers::StmtCol::BARCODE), QString());
    // Kind 83 incoming gets its own heading, again with a trailing space.
    EXPECT_EQ(printed.maskText, QStringLiteral("A/S입출 (입고) "));
}

}  // namespace
