/*
 * Tests the document loaders, which read a voucher or order header, an order's terms and its lines
 * from the database into fixed arrays and into a voucher grid. Each test stores rows through the
 * fixture's insert helpers or through PE_INS and mPE_INS, then calls a loader and compares the
 * arrays element by element and the grid cell by cell as text. Before loading, every data cell
 * holds a marker, so a cell a loader did not write can be told from one it cleared. Loaders answer
 * Loaded, NotFound or Failed. SetUp changes session-wide formats, the memo setting and the row
 * count, and TearDown restores them.
 */
#include "lookup/DocumentLoaders.h"

#include "data/VornDBPro.h"
#include "platform/Grid.h"
#include "support/TestSession.h"
#include "widgets/VoucherGrid.h"
#include "support/TestCompany.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A cell that still holds this text after a load was not written by the loader.
const QString kNotWritten = QStringLiteral("(kept)");

// A company with three products and a depot, display formats without decimals, and a
// trade-voucher style grid of gGridRows line rows and 15 columns.
class DocLoadersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(company.ok()) << company.error().toStdString();
        // These session values are process-wide, so they are saved here and restored in TearDown;
        // without that, later tests would inherit the formats and the memo setting set below.
        saved = {session->gQtyFormat, session->gPriceFormat, session->gAmtFormat, session->gVATFormat, session->gLineMemoUse};
        savedRows = session->gGridRows;
        // Formats without decimals give round cells below: 2.5 shows as "3", 700.4 as "700" and
        // 8404.8 as "8,405".
        session->gQtyFormat = session->gPriceFormat = session->gAmtFormat = session->gVATFormat = QStringLiteral("###,##0");
        session->gLineMemoUse.clear();
        // LongDocumentLoadsWhole stores lines for all five products.
        for (const char* code : {"P1", "P2", "P3", "P4", "P5"})
            ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME) VALUES (?, ?)"),
                                     {QString::fromLatin1(code), QStringLiteral("품목") + QString::fromLatin1(code)}))
                << company.lastError().toStdString();
    }

    void TearDown() override
    {
        session->gQtyFormat = saved[0];
        session->gPriceFormat = saved[1];
        session->gAmtFormat = saved[2];
        session->gVATFormat = saved[3];
        session->gLineMemoUse = saved[4];
        session->gGridRows = savedRows;
    }

    // Inserts the elements of a row into the named columns of a table.
    template <size_t N, int M>
    void insert(const QString& table, const std::array<const char*, N>& names, const TextRow<M>& row, int count = M)
    {
        QStringList cols, marks;
        QVariantList values;
        // Only the first count elements are written, so one line array can fill a table with fewer
        // columns than PsLine defines.
        for (int i = 0; i < count; ++i) {
            cols << QString::fromLatin1(names[static_cast<size_t>(i)]);
            marks << QStringLiteral("?");
            // A null element is bound as SQL NULL, and an empty non-null one as empty text.
            values << (row[i].isNull() ? QVariant() : QVariant(row[i]));
        }
        ASSERT_TRUE(company.exec(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(','), marks.join(',')), values))
            << company.lastError().toStdString();
    }

    // Only the id and the kind vary; the other elements are fixed text, in PeHead::kColumns order,
    // and the round-trip tests compare them.
    static PE_HEAD_ARR header(const QString& id, const QString& kind)
    {
        PE_HEAD_ARR h;
        const QStringList values = {id,       kind,        "J",    "1",           "2024-03-05 10:20:30",
                                    "2024-03-05", "7",     "",     "1000",        "우리회사",
                                    "C1",     "가나상사",  "1000000", "100000",   "1100000",
                                    "1099999.5", "0",      "0.5",  "1",           "2024-04-30",
                                    "0",      "",          "김담당", "메모 '따옴표'", "ADM",
                                    "관리자", "LINKID"};
        // values must hold at least PeHead::Count entries; it holds one per header element.
        for (int i = 0; i < PeHead::Count; ++i)
            h[i] = values[i];
        return h;
    }

    // A line as the posting members store it; the numbers as plain decimal text.
    static PS_LINE line(const QString& peId, int no, const QString& mark, const QString& product, const QString& sqty,
                        const QString& eqty, const QString& up, const QString& amt, const QString& tax,
                        const QString& tmid = QString(), const QString& memo = QString())
    {
        PS_LINE l;
        // The line id is the voucher id plus the line number, so ids stay unique across the
        // vouchers of a test.
        l[PsLine::IV_ID] = peId + QString::number(no);
        l[PsLine::PE_ID] = peId;
        l[PsLine::PS_NO] = QString::number(no);
        l[PsLine::PS_DATE] = QStringLiteral("2024-03-05");
        // The move grid shows this part number in its second column.
        l[PsLine::PS_PRPTNO] = QStringLiteral("PT-") + product;
        l[PsLine::PS_taxgu] = mark;
        l[PsLine::PR_CODE] = product;
        l[PsLine::PR_NAME] = QStringLiteral("품목") + product;
        l[PsLine::PR_STD] = QStringLiteral("10x20");
        l[PsLine::PR_UNT] = QStringLiteral("EA");
        l[PsLine::PS_SQTY] = sqty;
        l[PsLine::PS_EQTY] = eqty;
        l[PsLine::PS_UP] = up;
        l[PsLine::PS_AMT] = amt;
        l[PsLine::PS_TAX] = tax;
        l[PsLine::PS_HCTCODE] = QStringLiteral("2001");
        l[PsLine::PS_HCTNAME] = QStringLiteral("창고A");
        l[PsLine::PS_MEMO] = memo;
        l[PsLine::PS_UCODE] = QStringLiteral("ADM");
        l[PsLine::PS_UNAME] = QStringLiteral("관리자");
        l[PsLine::PS_TMID] = tmid;
        l[PsLine::PS_LOTNO] = QStringLiteral("LOT") + QString::number(no);
        return l;
    }

    void insertLine(const QString& table, const PS_LINE& l)
    {
        // PS rows take every element up to the lot number; other line tables stop at PS_TMID, so
        // order lines are stored without lot numbers.
        insert(table, PsLine::kColumns, l, table == QLatin1String("PS") ? PsLine::PS_LOTNO + 1 : PsLine::PS_TMID + 1);
    }

    // A grid set up as the voucher window does it, every data cell marked as not written.
    static void prepareGrid(hv::Grid& grid)
    {
        // Columns are set before SET_VOUCHER_GRID, and after it the grid has one row more than
        // gGridRows, as NotFoundAndFailureLeaveEverythingAsItWas checks.
        grid.setCols(15);
        SET_VOUCHER_GRID(grid);
        // Row 0 and column 0 hold headings and row numbers, so the loop skips them.
        for (int r = 1; r < grid.rows(); ++r)
            for (int c = 1; c < grid.cols(); ++c)
                grid.setText(r, c, kNotWritten);
    }

    TestCompany company;
    std::array<QString, 5> saved;
    int savedRows = 100;
};

TEST_F(DocLoadersTest, HeadersRoundTrip)
{
    struct Case {
        const char* table;
        std::function<lookup::DocLoadResult(const QString&, PE_HEAD_ARR&)> load;
    };
    const Case cases[] = {{"PE", lookup::GET_PE_HEAD}, {"mPE", lookup::GET_MPE_HEAD}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const PE_HEAD_ARR stored = header(QStringLiteral("20240305130001ADM"), QStringLiteral("13"));
        insert(QString::fromLatin1(c.table), PeHead::kColumns, stored);
        PE_HEAD_ARR loaded;
        // Starting every element at "old" makes each one, including the empty ones, prove it was
        // overwritten.
        for (int i = 0; i < PeHead::Count; ++i)
            loaded[i] = QStringLiteral("old");
        EXPECT_EQ(c.load(stored[PeHead::PE_ID], loaded), lookup::DocLoadResult::Loaded);
        for (int i = 0; i < PeHead::Count; ++i)
            EXPECT_EQ(loaded[i], stored[i]) << PeHead::kColumns[static_cast<size_t>(i)];
    }
}

TEST_F(DocLoadersTest, TermsRoundTrip)
{
    insert(QStringLiteral("mPE"), PeHead::kColumns, header(QStringLiteral("M1"), QStringLiteral("11")));
    mPM_TERM_ARR stored;
    const QStringList values = {"M1", "S001", "현금", "2024-04-01", "30", "택배", "1", "메모1", "", "메모3"};
    for (int i = 0; i < MpmTerm::Count; ++i)
        stored[i] = values[i];
    insert(QStringLiteral("mPM"), MpmTerm::kColumns, stored);

    mPM_TERM_ARR loaded;
    // The stored value for this element is empty, so the equality below shows that an empty column
    // replaces the old text.
    loaded[MpmTerm::mPM_MEMO2] = QStringLiteral("old");
    EXPECT_EQ(lookup::GET_MPM_TERMS(QStringLiteral("M1"), loaded), lookup::DocLoadResult::Loaded);
    EXPECT_EQ(loaded, stored);
}

// Lines stored in the order 1, 3, 2 load sorted; every element comes back as stored.
TEST_F(DocLoadersTest, VoucherLinesFillArrayAndGrid)
{
    insert(QStringLiteral("PE"), PeHead::kColumns, header(QStringLiteral("V1"), QStringLiteral("13")));
    const PS_LINE l1 = line("V1", 1, "-", "P1", "10", "0", "1000", "10000", "1000");
    const PS_LINE l2 = line("V1", 2, "*", "P2", "2.5", "0", "493827", "1234567", "0", "TM01", "둘째");
    const PS_LINE l3 = line("V1", 3, "@", "P3", "", "0", "", "", "");
    // The lines are stored in the order 1, 3, 2, so only a sorted load puts each one in its own
    // row.
    for (const PS_LINE& l : {l1, l3, l2})
        insertLine(QStringLiteral("PS"), l);

    PS_LINE_ARR lines(session->gGridRows);
    hv::Grid grid;
    prepareGrid(grid);
    bool invoiced = false;
    ASSERT_EQ(lookup::GET_PS_LINES(QStringLiteral("V1"), lines, invoiced, grid), lookup::DocLoadResult::Loaded);

    EXPECT_TRUE(invoiced);
    EXPECT_EQ(lines[1], l1);
    EXPECT_EQ(lines[2], l2);
    EXPECT_EQ(lines[3], l3);
    // Row 4 had no line, so it stays default-constructed.
    EXPECT_EQ(lines[4], PS_LINE{});

    // Column 1 is the mark followed by the code, and column 9 is amount plus tax (10,000 + 1,000 =
    // 11,000). Column 12 is never written.
    const QStringList row1 = {"-P1", "품목P1", "10x20", "10", "EA", "1,000", "10,000", "1,000", "11,000",
                              "창고A 2001", "", kNotWritten, "LOT1"};
    const QStringList row2 = {"*P2", "품목P2", "10x20", "3", "EA", "493,827", "1,234,567", "0", "1,234,567",
                              "창고A 2001", "둘째", kNotWritten, "LOT2"};
    const QStringList row3 = {"@P3", "품목P3", "10x20", "", "EA", "", "", "", "0",
                              "창고A 2001", "", kNotWritten, "LOT3"};
    const QStringList* expected[] = {&row1, &row2, &row3};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(grid.text(r, 0), QString::number(r));
        for (int c = 1; c <= 13; ++c)
            EXPECT_EQ(grid.text(r, c), expected[r - 1]->at(c - 1)) << "row " << r << " col " << c;
    }
    EXPECT_EQ(grid.text(4, 1), kNotWritten);
}

TEST_F(DocLoadersTest, InvoicedFlagIsFalseWithoutInvoicedLines)
{
    insert(QStringLiteral("PE"), PeHead::kColumns, header(QStringLiteral("V1"), QStringLiteral("13")));
    insert(QStringLiteral("PE"), PeHead::kColumns, header(QStringLiteral("V2"), QStringLiteral("13")));
    insertLine(QStringLiteral("PS"), line("V1", 1, "-", "P1", "1", "0", "1", "1", "0"));
    // A mark of one blank is no invoice either.
    insertLine(QStringLiteral("PS"), line("V1", 2, "-", "P1", "1", "0", "1", "1", "0", QStringLiteral(" ")));

    PS_LINE_ARR lines(session->gGridRows);
    hv::Grid grid;
    prepareGrid(grid);
    // invoiced starts as true, so the false result shows the loader cleared it.
    bool invoiced = true;
    EXPECT_EQ(lookup::GET_PS_LINES(QStringLiteral("V1"), lines, invoiced, grid), lookup::DocLoadResult::Loaded);
    EXPECT_FALSE(invoiced);
    // A blank mark is no invoice.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE PS SET PS_TMID = ' ' WHERE PE_ID = 'V1'")));
    EXPECT_EQ(lookup::GET_PS_LINES(QStringLiteral("V1"), lines, invoiced, grid), lookup::DocLoadResult::Loaded);
    EXPECT_FALSE(invoiced);
    invoiced = true;
    // V2 has a header but no lines, which gives NotFound and still clears the flag.
    EXPECT_EQ(lookup::GET_PS_LINES(QStringLiteral("V2"), lines, invoiced, grid), lookup::DocLoadResult::NotFound);
    EXPECT_FALSE(invoiced);
}

TEST_F(DocLoadersTest, MoveLinesFillTheStockMoveGrid)
{
    insert(QStringLiteral("PE"), PeHead::kColumns, header(QStringLiteral("T1"), QStringLiteral("81")));
    // The move grid has no mark prefix and shows the part number, and its third column is the
    // second quantity. With the whole-number format, 700.4 shows as "700" and 8404.8 as "8,405".
    const PS_LINE l1 = line("T1", 1, "", "P1", "1500", "12", "700.4", "8404.8", "0", QString(), "이동");
    insertLine(QStringLiteral("PS"), l1);

    PS_LINE_ARR lines(session->gGridRows);
    hv::Grid grid;
    prepareGrid(grid);
    bool invoiced = true;
    ASSERT_EQ(lookup::GET_PS_LINES_MV(QStringLiteral("T1"), lines, invoiced, grid), lookup::DocLoadResult::Loaded);
    EXPECT_FALSE(invoiced);
    EXPECT_EQ(lines[1], l1);
    // Columns 12 to 14 are not written for moves.
    const QStringList row = {"P1", "PT-P1", "품목P1", "10x20", "1,500", "12", "EA", "700", "8,405", "창고A 2001",
                             "이동", kNotWritten, kNotWritten, kNotWritten};
    for (int c = 1; c <= 14; ++c)
        EXPECT_EQ(grid.text(1, c), row.at(c - 1)) << "col " << c;
}

// Column 11 of an order line by the caller's kind and the memo setting; column 14 by the switch.
TEST_F(DocLoadersTest, OrderLinesByCallerKindAndSwitch)
{
    insert(QStringLiteral("mPE"), PeHead::kColumns, header(QStringLiteral("M1"), QStringLiteral("11")));
    const PS_LINE l1 = line("M1", 1, "-", "P1", "10", "4", "100", "1000", "100", QString(), "급송");
    const PS_LINE l2 = line("M1", 2, "-", "P2", "", "4", "100", "", "", QString(), "빈수량");
    insertLine(QStringLiteral("mPS"), l1);
    insertLine(QStringLiteral("mPS"), l2);

    struct Case {
        const char* kind;
        const char* memoSetting;
        int deliveredSwitch;
        QString memo1, memo2, delivered1;
    };
    const Case cases[] = {
        {"", "", lookup::kShowDeliveredQty, "급송", "빈수량", "4"},
        {"", "수주잔량", 0, "급송", "빈수량", kNotWritten},
        {"13", "수주잔량", 0, "(Qty:6)급송", "(Qty:-4)빈수량", kNotWritten},
        {"23", "수주잔량", 0, "(Qty:6)급송", "(Qty:-4)빈수량", kNotWritten},
        {"13", "", 0, kNotWritten, kNotWritten, kNotWritten},
        {"11", "수주잔량", 0, "급송", "빈수량", kNotWritten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.memoSetting + "/" + std::to_string(c.deliveredSwitch));
        session->gLineMemoUse = QString::fromUtf8(c.memoSetting);
        PS_LINE_ARR lines(session->gGridRows);
        // The order lines were stored without lot numbers, and this value must survive, so the
        // loader leaves the lot element alone.
        lines(1, PsLine::PS_LOTNO) = QStringLiteral("LOT-KEPT");
        hv::Grid grid;
        prepareGrid(grid);
        bool invoiced = true;
        ASSERT_EQ(lookup::GET_MPS_LINES(QStringLiteral("M1"), lines, invoiced, grid, QString::fromLatin1(c.kind),
                                c.deliveredSwitch),
                  lookup::DocLoadResult::Loaded);
        EXPECT_FALSE(invoiced);
        EXPECT_EQ(grid.text(1, 11), c.memo1);
        EXPECT_EQ(grid.text(2, 11), c.memo2);
        EXPECT_EQ(grid.text(1, 14), c.delivered1);
        EXPECT_EQ(grid.text(1, 1), QStringLiteral("-P1"));
        // Column 9 is amount plus tax: 1,000 + 100.
        EXPECT_EQ(grid.text(1, 9), QStringLiteral("1,100"));
        // An empty stored quantity gives an empty cell.
        EXPECT_EQ(grid.text(2, 4), QString());
        EXPECT_EQ(grid.text(1, 13), kNotWritten);
        EXPECT_EQ(grid.text(1, 12), kNotWritten);
        PS_LINE expected = l1;
        expected[PsLine::PS_LOTNO] = QStringLiteral("LOT-KEPT");
        EXPECT_EQ(lines[1], expected);
        EXPECT_EQ(lines(2, PsLine::PS_LOTNO), QString());
    }
}

// The three line loaders and the places they read from.
struct LineLoader {
    const char* name;
    const char* headTable;
    const char* lineTable;
    // One signature lets the same loop drive all three loaders.
    std::function<lookup::DocLoadResult(const QString&, PS_LINE_ARR&, bool&, hv::Grid&)> load;
};

// GET_MPS_LINES is wrapped with an empty kind and switch 0 so that it fits the shared signature.
const LineLoader kLineLoaders[] = {
    {"GET_PS_LINES", "PE", "PS", lookup::GET_PS_LINES},
    {"GET_PS_LINES_MV", "PE", "PS", lookup::GET_PS_LINES_MV},
    {"GET_MPS_LINES", "mPE", "mPS",
     [](const QString& id, PS_LINE_ARR& l, bool& f, hv::Grid& g) { return lookup::GET_MPS_LINES(id, l, f, g, QString(), 0); }},
};

// A document with more lines than the line-count setting loads whole: the array and the grid grow,
// the new rows numbered and shaded like the others.
TEST_F(DocLoadersTest, LongDocumentLoadsWhole)
{
    // Arrays and grids start with room for 3 lines, but each document has 5.
    session->gGridRows = 3;
    for (const LineLoader& loader : kLineLoaders) {
        SCOPED_TRACE(loader.name);
        const QString id = QStringLiteral("L_") + QString::fromLatin1(loader.name);
        insert(QString::fromLatin1(loader.headTable), PeHead::kColumns, header(id, QStringLiteral("13")));
        // Only the fifth line is invoiced, so invoiced becomes true only if the loader reads past
        // the starting capacity.
        for (int no = 1; no <= 5; ++no)
            insertLine(QString::fromLatin1(loader.lineTable), line(id, no, "-", QStringLiteral("P%1").arg(no), "1", "0",
                                                                   "10", "10", "1", no == 5 ? "TM5" : ""));

        PS_LINE_ARR lines(session->gGridRows);
        hv::Grid grid;
        prepareGrid(grid);
        bool invoiced = false;
        ASSERT_EQ(loader.load(id, lines, invoiced, grid), lookup::DocLoadResult::Loaded);
        EXPECT_TRUE(invoiced) << "the invoiced line is the fifth";
        EXPECT_EQ(lines.upperBound(), 5);
        // Six rows: the heading row and the five lines.
        EXPECT_EQ(grid.rows(), 6);
        for (int no = 1; no <= 5; ++no) {
            EXPECT_EQ(lines(no, PsLine::PR_CODE), QStringLiteral("P%1").arg(no));
            EXPECT_EQ(grid.text(no, 0), QString::number(no));
            // New rows must get the same shading as row 1.
            EXPECT_EQ(grid.cellBackColor(no, 1), grid.cellBackColor(1, 1));
            EXPECT_TRUE(grid.text(no, 1).endsWith(QStringLiteral("P%1").arg(no)));
        }
    }
}

// An id without a row and a failed query both leave the arrays and the grid as they were, and are
// told apart by the result.
TEST_F(DocLoadersTest, NotFoundAndFailureLeaveEverythingAsItWas)
{
    insert(QStringLiteral("PE"), PeHead::kColumns, header(QStringLiteral("V1"), QStringLiteral("13")));
    insertLine(QStringLiteral("PS"), line("V1", 1, "-", "P1", "1", "0", "1", "1", "0", "TM1"));

    PE_HEAD_ARR head;
    ASSERT_EQ(lookup::GET_PE_HEAD(QStringLiteral("V1"), head), lookup::DocLoadResult::Loaded);
    PS_LINE_ARR lines(session->gGridRows);
    hv::Grid grid;
    prepareGrid(grid);
    bool invoiced = false;
    ASSERT_EQ(lookup::GET_PS_LINES(QStringLiteral("V1"), lines, invoiced, grid), lookup::DocLoadResult::Loaded);
    mPM_TERM_ARR terms;
    // The terms get a marker id so that the check can see any overwrite.
    terms[MpmTerm::PE_ID] = QStringLiteral("M0");

    const PE_HEAD_ARR headBefore = head;
    const PS_LINE_ARR linesBefore = lines;
    const mPM_TERM_ARR termsBefore = terms;
    const QString cellBefore = grid.text(1, 1);

    // Every loader starts with invoiced true and must clear it even when it loads nothing. The
    // arrays, the first cell and the row count must then equal the snapshots.
    auto checkAll = [&](const QString& id, lookup::DocLoadResult want) {
        EXPECT_EQ(lookup::GET_PE_HEAD(id, head), want);
        EXPECT_EQ(lookup::GET_MPE_HEAD(id, head), want);
        EXPECT_EQ(lookup::GET_MPM_TERMS(id, terms), want);
        for (const LineLoader& loader : kLineLoaders) {
            invoiced = true;
            EXPECT_EQ(loader.load(id, lines, invoiced, grid), want) << loader.name;
            EXPECT_FALSE(invoiced) << loader.name;
        }
        EXPECT_EQ(head, headBefore);
        EXPECT_EQ(lines, linesBefore);
        EXPECT_EQ(terms, termsBefore);
        EXPECT_EQ(grid.text(1, 1), cellBefore);
        EXPECT_EQ(grid.rows(), session->gGridRows + 1);
    };
    {
        SCOPED_TRACE("no such id");
        checkAll(QStringLiteral("NOPE"), lookup::DocLoadResult::NotFound);
    }
    {
        SCOPED_TRACE("database closed");
        // Closing the connection makes every query fail, so the loaders must answer Failed rather
        // than NotFound, and the connection keeps an error description.
        session->gDBPro->DBClose();
        checkAll(QStringLiteral("V1"), lookup::DocLoadResult::Failed);
        EXPECT_FALSE(session->gDBPro->Description().isEmpty());
    }
}

// A confirmed sale posted by the posting member comes back as it was posted.
TEST_F(DocLoadersTest, PostedVoucherRoundTrip)
{
    PE_HEAD_ARR head = header(QStringLiteral("20240305130007ADM"), QStringLiteral("13"));
    // The loaded header is compared with this one, so it is posted with an empty link.
    head[PeHead::PE_LINK].clear();
    PS_LINE_ARR posted(session->gGridRows);
    posted[1] = line(head[PeHead::PE_ID], 1, "-", "P1", "10", "0", "100000", "1000000", "100000");
    posted[2] = line(head[PeHead::PE_ID], 2, "@", "P2", "3", "0", "33000", "90000", "9000", QString(), "포장");
    session->gDBPro->PE_INS(head, posted);
    // A Status of 1 is what these tests take as a successful post.
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();

    PE_HEAD_ARR loadedHead;
    ASSERT_EQ(lookup::GET_PE_HEAD(head[PeHead::PE_ID], loadedHead), lookup::DocLoadResult::Loaded);
    EXPECT_EQ(loadedHead, head);

    PS_LINE_ARR lines(session->gGridRows);
    hv::Grid grid;
    prepareGrid(grid);
    bool invoiced = true;
    ASSERT_EQ(lookup::GET_PS_LINES(head[PeHead::PE_ID], lines, invoiced, grid), lookup::DocLoadResult::Loaded);
    EXPECT_FALSE(invoiced);
    // The loaded lines equal the posted array, lot numbers included.
    EXPECT_EQ(lines, posted);
    EXPECT_EQ(grid.text(1, 7), QStringLiteral("1,000,000"));
    // Column 9 is amount plus tax: 1,000,000 + 100,000.
    EXPECT_EQ(grid.text(1, 9), QStringLiteral("1,100,000"));
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("@P2"));
    EXPECT_EQ(grid.text(2, 11), QStringLiteral("포장"));
    // The voucher has two lines, so row 3 keeps the marker.
    EXPECT_EQ(grid.text(3, 1), kNotWritten);
}

// An order posted with its terms comes back in the order window and pulled into a sale.
TEST_F(DocLoadersTest, PostedOrderRoundTrip)
{
    PE_HEAD_ARR head = header(QStringLiteral("20240305110001ADM"), QStringLiteral("11"));
    head[PeHead::PE_LINK].clear();
    mPM_TERM_ARR terms;
    terms[MpmTerm::PE_ID] = head[PeHead::PE_ID];
    terms[MpmTerm::mPM_COND] = QStringLiteral("현금");
    terms[MpmTerm::mPM_MEMO3] = QStringLiteral("끝");
    PS_LINE_ARR posted(session->gGridRows);
    posted[1] = line(head[PeHead::PE_ID], 1, "-", "P1", "10", "4", "100", "1000", "100", QString(), "급송");
    // The lot is cleared so that the posted array matches lines loaded from a table without lot
    // numbers.
    posted[1][PsLine::PS_LOTNO].clear();  // order lines carry no lot number
    session->gDBPro->mPE_INS(head, terms, posted);
    ASSERT_EQ(session->gDBPro->Status(), 1) << session->gDBPro->Description().toStdString();
    // A new order has delivered nothing; the 4 are what a delivery posted against it leaves.
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE mPS SET PS_EQTY = 4 WHERE PE_ID = ?"), {head[PeHead::PE_ID]}))
        << company.lastError().toStdString();

    PE_HEAD_ARR loadedHead;
    mPM_TERM_ARR loadedTerms;
    ASSERT_EQ(lookup::GET_MPE_HEAD(head[PeHead::PE_ID], loadedHead), lookup::DocLoadResult::Loaded);
    ASSERT_EQ(lookup::GET_MPM_TERMS(head[PeHead::PE_ID], loadedTerms), lookup::DocLoadResult::Loaded);
    EXPECT_EQ(loadedHead, head);
    EXPECT_EQ(loadedTerms, terms);

    PS_LINE_ARR lines(session->gGridRows);
    hv::Grid grid;
    prepareGrid(grid);
    bool invoiced = true;
    ASSERT_EQ(lookup::GET_MPS_LINES(head[PeHead::PE_ID], lines, invoiced, grid, QString(), lookup::kShowDeliveredQty),
              lookup::DocLoadResult::Loaded);
    EXPECT_EQ(lines, posted);
    EXPECT_EQ(grid.text(1, 11), QStringLiteral("급송"));
    // The switch shows the delivered 4 stored by the update above.
    EXPECT_EQ(grid.text(1, 14), QStringLiteral("4"));

    // With the memo setting and the sale kind 13, the memo gets the remaining 10 − 4 = 6 in front.
    session->gLineMemoUse = QStringLiteral("수주잔량");
    hv::Grid saleGrid;
    prepareGrid(saleGrid);
    PS_LINE_ARR saleLines(session->gGridRows);
    ASSERT_EQ(lookup::GET_MPS_LINES(head[PeHead::PE_ID], saleLines, invoiced, saleGrid, QStringLiteral("13"), 0),
              lookup::DocLoadResult::Loaded);
    EXPECT_EQ(saleGrid.text(1, 11), QStringLiteral("(Qty:6)급송"));
    // Without the switch, the delivered-quantity column stays unwritten.
    EXPECT_EQ(saleGrid.text(1, 14), kNotWritten);
}

}  // namespace
