// The number boxes of the masters, the opening balances and stock, the options and the
// settlements, through the rules their windows call: a number typed as the program shows it
// ("10,000,000") is stored as that number, and a text that is no number is refused with a
// message naming the field, nothing stored.
#include "basecodes/OpeningBalances.h"
#include "basecodes/OpeningStockEntry.h"
#include "data/Clock.h"
#include "masters/BillOfMaterials.h"
#include "masters/CustomerRecord.h"
#include "masters/CustomerSubRecords.h"
#include "masters/ProductRecord.h"
#include "masters/ProductTable.h"
#include "options/OptionSaves.h"
#include "platform/NumberText.h"
#include "settlement/SettlementEntry.h"
#include "support/CompanyTest.h"
#include "support/TestSession.h"

#include <functional>
#include <optional>

namespace {

// What a write ended with: the refusal shown, or nothing when it was stored. A write that failed
// otherwise comes back as a refusal with the reason, so the test shows it.
using Refusal = std::optional<QString>;

// Any notice becomes a refusal, since an optional built from a QString always holds a value, even
// an empty text.
Refusal refusalOf(const hv::Notice& n)
{
    return n.text;
}

// The constructor fixes the clock. SetUpCompany then sets the session's company, user and code
// settings and seeds the rows that the cases refer to. TearDown puts the saved settings back.
class NumberBoxesTest : public CompanyTest {
protected:
    // The fixed day, 2024-03-05, is the date that settlementAmount enters. The year "2024 년" that
    // the opening writes use is the same year.
    NumberBoxesTest() { session->clockFixedAt = QDateTime(QDate(2024, 3, 5), QTime(9, 0)); }

    void SetUpCompany() override
    {
        // The order of this list is the order in which TearDown reads saved_[0] to saved_[6].
        // Changing one means changing the other.
        saved_ = {session->gWorkLevel, session->gComCode, session->gCTCodeMode, session->gPRCodeMode, session->gUserCode, session->gUserName, session->gPRNewLock};
        // These three ints are restored in TearDown as savedLengths_[0] to [2], in this order.
        savedLengths_ = {session->gCTCodeLen, session->gPRCodeLen, session->gPRBarcodeAuto};
        session->gWorkLevel = QStringLiteral("0");
        session->gComCode = QStringLiteral("1000");
        session->gCTCodeMode = QStringLiteral("수동");
        // Customer codes are four characters long, like the codes "2001" and "2002" that the
        // customer cases type.
        session->gCTCodeLen = 4;
        session->gPRCodeMode = QStringLiteral("자동");
        session->gPRCodeLen = 5;
        session->gPRBarcodeAuto = 0;
        session->gPRNewLock.clear();
        session->gUserCode = QStringLiteral("ADM");
        session->gUserName = QStringLiteral("관리자");
        session->gFirstCarryYear.clear();
        // C001, P1 and P2 are the customer and products that the contract, BOM, stock, receivables
        // and settlement cases name. BF and BIV are emptied so that their stored-value queries
        // find only what a case writes.
        run({"INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE) VALUES ('C001', '가나상사', 'A002')",
             "INSERT INTO PR (PR_CODE, PR_NAME, KIND_CODE) VALUES ('P1', '볼트', 'B001'), ('P2', '너트', 'B001')",
             "DELETE FROM BF", "DELETE FROM BIV"});
    }
    void TearDown() override
    {
        session->gWorkLevel = saved_[0];
        session->gComCode = saved_[1];
        session->gCTCodeMode = saved_[2];
        session->gPRCodeMode = saved_[3];
        session->gUserCode = saved_[4];
        session->gUserName = saved_[5];
        session->gPRNewLock = saved_[6];
        session->gCTCodeLen = savedLengths_[0];
        session->gPRCodeLen = savedLengths_[1];
        session->gPRBarcodeAuto = savedLengths_[2];
    }

    // The record passes CheckRecord first, and a check refusal returns its notice text. Only a
    // record that passes is saved, and the save's error becomes the refusal. The Window and Quick
    // scopes are tested as two separate cases.
    static Refusal customer(const QString& code, const QString& limit, masters::Scope scope)
    {
        masters::Record rec;
        rec[masters::CT_CODE] = code;
        rec[masters::CT_NAME] = QStringLiteral("신규상사");
        rec[masters::GP_CODE] = QStringLiteral("A002");
        rec[masters::CT_CL] = limit;
        if (const auto refusal = masters::CheckRecord(rec, QString()))
            return refusalOf(refusal->notice);
        const masters::SaveResult r = masters::Save(rec, QString(), scope);
        return r.ok ? Refusal() : Refusal(r.error);
    }

    // This writes a contract price for C001 and P1 from 2024-01-01. The case's query looks for its
    // row by CTP_ID 'C001P1'.
    static Refusal contract(const QString& price)
    {
        masters::Contract c;
        c.ctCode = QStringLiteral("C001");
        c.prCode = QStringLiteral("P1");
        c.grade = QStringLiteral("1");
        c.price = price;
        c.begin = QStringLiteral("2024-01-01");
        if (const auto refusal = masters::CheckContract(c))
            return refusalOf(refusal->notice);
        const masters::WriteResult r = masters::SaveContract(c, QString());
        return r.ok ? Refusal() : Refusal(r.error);
    }

    // The row starts as kPrColumnCount empty strings. It gets the placeholder code "*****", a
    // name, a kind and the typed text in the one column under test. It is checked with
    // CHECK_RECORD and inserted only if the check does not refuse it.
    static Refusal product(int column, const QString& typed)
    {
        QStringList v(masters::kPrColumnCount);
        v[masters::kPrCode] = QStringLiteral("*****");
        v[masters::kPrName] = QStringLiteral("숫자품목");
        v[masters::kKindCode] = QStringLiteral("B001");
        v[column] = typed;
        const masters::ProductCheck check = masters::CHECK_RECORD(v);
        if (check.refused)
            return refusalOf(check.notice);
        const masters::ProductWrite w = masters::InsertProduct(v);
        return w.ok ? Refusal() : Refusal(w.description);
    }

    // BomQtyRefusal judges the quantity before anything is written. Only a quantity it accepts
    // goes into a BOM line of P2 under P1.
    static Refusal bomLine(const QString& qty)
    {
        if (const auto refusal = masters::BomQtyRefusal(qty))
            return refusalOf(*refusal);
        const masters::BomWrite w = masters::InsertBomLine({QStringLiteral("P1"), QString(), QStringLiteral("P2"), QStringLiteral("너트"),
                                          QString(), QString(), qty});
        return w.ok ? Refusal() : Refusal(w.description);
    }

    // A written result means nothing was refused. A refusal gives its notice text, and any other
    // failure gives its description, so the test shows the reason.
    static Refusal written(const basecodes::WriteResult& r)
    {
        if (r.written())
            return {};
        return r.outcome == basecodes::WriteResult::Outcome::Refused ? r.notice.text : r.description;
    }

    static Refusal openingBalance(const QString& amount)
    {
        basecodes::BalanceEntry e;
        e.yearText = QStringLiteral("2024 년");
        e.account = QStringLiteral("11110001");
        e.accountName = QStringLiteral("현금");
        e.amount = amount;
        return written(basecodes::saveEntry(e, QString()).result);
    }

    static Refusal openingStock(const QString& qty)
    {
        return written(basecodes::saveStockLine(QStringLiteral("2024 년"), QStringLiteral("1000"),
                                              {QStringLiteral("P1"), QStringLiteral("볼트"), QString(), qty,
                                               QStringLiteral("EA"), QStringLiteral("1"), QString(), QString()}));
    }

    static Refusal options(const options::SaveOutcome& out)
    {
        return out.ok ? Refusal() : Refusal(out.notice.text);
    }

    // buildLine checks the input and fills rec. Only a line that passes is saved. "숫자수금" in the
    // third box is the text that the case's query matches in AC_REM1.
    static Refusal settlementAmount(const QString& amount)
    {
        settlement::LineInput in;
        in.kind = settlement::kReceipt;
        in.pdate = QStringLiteral("2024-03-05");
        in.ctcode = QStringLiteral("C001");
        in.ctname = QStringLiteral("가나상사");
        in.boxes = {amount, QString(), QStringLiteral("숫자수금")};
        settlement::AcLine rec;
        const settlement::LineCheck c = settlement::buildLine(in, &rec);
        if (!c.ok)
            return refusalOf(c.notice);
        const settlement::WriteOutcome out = settlement::saveLine(rec, 0);
        // The description and the notice text are joined, so whichever of them holds the reason
        // appears in the refusal.
        return out.ok ? Refusal() : Refusal(out.description + out.notice.text);
    }

    QStringList saved_;
    std::vector<int> savedLengths_;
};

TEST_F(NumberBoxesTest, NumbersAsShownAreStoredAndOtherTextIsRefusedByName)
{
    using options::DecimalsPage;
    using options::FormPage;
    using options::GeneralPage;
    struct Case {
        const char* field;                            // the field the refusal names
        std::function<Refusal(const QString&)> write;  // types the text into the box and saves
        const char* stored;                           // the stored value, "" while nothing is stored
    };
    // Each query returns empty while nothing is stored. The "<> 0", "<> '10'" and "<> '12'"
    // conditions make a row that still holds its earlier value read as empty, so only the typed
    // 10,000,000 can make it return a value.
    const Case cases[] = {
        {"여신한도", [](const QString& t) { return customer(QStringLiteral("2001"), t, masters::Scope::Window); },
         "SELECT CT_CL FROM CT WHERE CT_CODE = '2001'"},
        {"여신한도", [](const QString& t) { return customer(QStringLiteral("2002"), t, masters::Scope::Quick); },
         "SELECT CT_CL FROM CT WHERE CT_CODE = '2002'"},
        {"고정단가", contract, "SELECT CTP_UP FROM CTP WHERE CTP_ID = 'C001P1'"},
        {"출고가", [](const QString& t) { return product(masters::kPrOp2, t); },
         "SELECT PR_OP2 FROM PR WHERE PR_NAME = '숫자품목' AND PR_OP2 <> 0"},
        {"적정재고", [](const QString& t) { return product(masters::kPrMin, t); },
         "SELECT PR_MIN FROM PR WHERE PR_NAME = '숫자품목' AND PR_MIN <> 0"},
        {"구성수량", bomLine, "SELECT PT_QTY FROM PT WHERE PR_CODE = 'P1'"},
        {"이월잔액", openingBalance, "SELECT BF_AMT FROM BF WHERE BF_FNKEY = '11110001'"},
        {"가나상사 잔액",
         [](const QString& t) {
             // This is a receivables cell for C001 in 2024. The case's query finds the stored
             // amount under BF_FNKEY '11105001'.
             return written(basecodes::bulkCellWrite(basecodes::kReceivables, QStringLiteral("2024 년"),
                                                   QStringLiteral("C001"), QStringLiteral("가나상사"), QString(), t));
         },
         "SELECT BF_AMT FROM BF WHERE BF_FNKEY = '11105001'"},
        {"볼트 수량", openingStock, "SELECT BIV_QTY FROM BIV WHERE PR_CODE = 'P1'"},
        {"부가세율",
         [](const QString& t) {
             options::GeneralPage p;
             p.vatRate = t;
             // The rounding switch is given an accepted value, so the VAT rate alone decides
             // whether the save is refused.
             p.vatSwitch = QStringLiteral("1 반올림");
             return options(options::SaveGeneral(p));
         },
         "SELECT BS_M2 FROM BAS WHERE BAS_CODE = 'Z103' AND BS_M2 <> '10'"},
        {"세금계산서 상단마진",
         [](const QString& t) {
             options::FormPage p;
             // The typed text goes into the fourth offset, which the refusal must name as 세금계산서
             // 상단마진.
             p.offsets[3] = t;
             return options(options::SaveForms(p, false));
         },
         "SELECT BS_M3 FROM BAS WHERE BAS_CODE = 'Z202' AND BS_M3 <> '0'"},
        {"단가 유효자리수",
         [](const QString& t) {
             options::DecimalsPage p;
             p.priceDigits = t;
             // All four rounding modes get an accepted value, so only the price digits can cause a
             // refusal.
             p.qtyMode = p.priceMode = p.amtMode = p.vatMode = QStringLiteral("3 반올림");
             return options(options::SaveDecimals(p));
         },
         "SELECT BS_M2 FROM BAS WHERE BAS_CODE = 'Z402' AND BS_M2 <> '12'"},
        {"금액", settlementAmount, "SELECT AC_AMT FROM AC WHERE AC_REM1 = '숫자수금'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const QString stored = QString::fromUtf8(c.stored);
        // The bad texts are tried before the good one: a unit suffix, letters, two dots and a
        // trailing comma. If the good value were stored first, the stored-value query would no
        // longer read empty.
        for (const char* bad : {"12개", "abc", "1.2.3", "10,000,"}) {
            const Refusal r = c.write(QString::fromUtf8(bad));
            ASSERT_TRUE(r.has_value()) << bad;
            EXPECT_TRUE(r->startsWith(QStringLiteral("[") + QString::fromUtf8(c.field) + QStringLiteral("] 숫자입력오류")))
                << bad << ": " << r->toStdString();
            // After each refusal, nothing may be stored. This also frees codes such as "2001" for
            // the later good write.
            EXPECT_EQ(company.scalar(stored), QString()) << bad;
        }
        const Refusal r = c.write(QStringLiteral("10,000,000"));
        EXPECT_FALSE(r.has_value()) << r.value_or(QString()).toStdString();
        // numberValue turns whatever text is stored into a number. The shown form "10,000,000"
        // must come back as 10000000.0.
        EXPECT_EQ(hv::numberValue(company.scalar(stored)), 10000000.0) << company.scalar(stored).toStdString();
    }
}

}  // namespace
