// The save of a tax invoice: ids, running counts, the marking of voucher lines in the same
// transaction, the guard against double invoicing, and updates of a saved invoice.
#include "support/TestSession.h"
#include "taxinvoices/TaxInvoiceSave.h"

#include "taxinvoices/TaxInvoiceForm.h"

#include "TaxInvoiceFixture.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

using namespace taxinvoices;

namespace {

const QString kVoucher = QStringLiteral("20261201130001ADM");
const QString kOther = QStringLiteral("20261201130002ADM");

class TaxInvoiceSaveTest : public TaxInvoiceFixture {
protected:
    // A checked new invoice of the kind for C001, its totals as given.
    Record checked(const QString& gu, const QString& making, const QString& amt = QStringLiteral("6000"),
                   const QString& tax = QStringLiteral("600"))
    {
        Record r = PrepareNew({gu, making, QStringLiteral("C001"), amt, tax, QStringLiteral("1")});
        TaxInvoiceForm f(gu == kSales);
        f.display(r);
        const CheckResult c = f.check(r);
        EXPECT_TRUE(c.ok) << c.notice.text.toStdString();
        return r;
    }

    SaveOutcome save(const Record& r, const QStringList& keys = {}, const QString& savedId = {})
    {
        return SaveInvoice({r, savedId, keys, session->gUserCode, r[TM_GU] == kSales});
    }

    QString tmidOf(const QString& key) { return company.scalar("SELECT PS_TMID FROM PS WHERE IV_ID = ?", {key}); }
};

// Three lines of kVoucher are handed over and the two lines of kOther are not, so exactly three PS
// rows may carry the new id afterwards.
TEST_F(TaxInvoiceSaveTest, LinkedInvoiceMarksExactlyItsLines)
{
    storeVoucher(kVoucher, 3);
    storeVoucher(kOther, 2);
    // HandedLineKeys drops the leading "PEID" mark, as the hand-over test further down shows, and
    // leaves the three IV_ID keys in their order.
    const QStringList keys = HandedLineKeys({"PEID", kVoucher + "1", kVoucher + "2", kVoucher + "3"});
    const SaveOutcome out = save(checked(kSales, kLinked), keys);
    ASSERT_EQ(out.result, SaveOutcome::Result::Saved) << out.error.toStdString();
    // The comparison is exact, so the trailing spaces padded onto the notice text are part of what
    // is checked.
    EXPECT_EQ(out.notice.text, QStringLiteral("저장이 완료되었습니다.") + QString(15, ' '));
    EXPECT_EQ(out.notice.title, "처리완료");
    const QString id = out.record[TM_ID];
    // The id of the save day is built from the date of the save, the kind code, a four-digit
    // running number for the day and then the user code, e.g. 20261205 + 13 + 0001 + ADM1.
    EXPECT_EQ(id, "20261205130001ADM1");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(tmidOf(kVoucher + QString::number(i)), id);
    // This count covers kOther's lines too, so a save that marked any line beyond the three handed
    // ones would fail here.
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PS WHERE PS_TMID IS NOT NULL"), "3");
    // The TM columns are joined into one string so that the kind, the count of 1 (the first
    // invoice of the month for C001), the tax class and the entry date are checked in one step.
    EXPECT_EQ(company.scalar("SELECT TM_KIND || TM_GU || TM_CTCOUNT || TM_CHK || TM_SDATE FROM TM"),
              "TMS131TMS2026-12-05");
}

TEST_F(TaxInvoiceSaveTest, SecondInvoiceOfTheSameLinesIsRefusedInBothWindows)
{
    for (const QString& gu : {kSales, kPurchase}) {
        SCOPED_TRACE(gu.toStdString());
        // The voucher id is built for each kind, e.g. 2026120 + 1 + kSales + 0001ADM for the sales
        // pass, so the two passes use different vouchers in the same database.
        const QString voucher = QStringLiteral("2026120") + (gu == kSales ? "1" : "2") + gu + "0001ADM";
        storeVoucher(voucher, 2, gu);
        const QStringList keys{voucher + "1", voucher + "2"};
        ASSERT_EQ(save(checked(gu, kLinked), keys).result, SaveOutcome::Result::Saved);
        // This snapshot is taken after the first save, so the refused second save must leave TM
        // and PS row for row as they were: it writes no second TM row and does not re-mark any
        // line.
        const QStringList before = TableRows({"TM", "PS"});
        const SaveOutcome again = save(checked(gu, kLinked), keys);
        EXPECT_EQ(again.result, SaveOutcome::Result::Refused);
        EXPECT_EQ(again.notice.text, QStringLiteral("현재 다른사용자에의해 계산서가처리 되었습니다.") + QString(9, ' '));
        EXPECT_EQ(again.notice.title, "처리오류");
        EXPECT_EQ(TableRows({"TM", "PS"}), before);
    }
}

// A line marked with a blank counts as uninvoiced: the invoice takes it.
TEST_F(TaxInvoiceSaveTest, BlankMarkCountsAsUninvoiced)
{
    storeVoucher(kVoucher, 2);
    // A single space in PS_TMID is written straight into one line so that it looks marked without
    // holding an id.
    ASSERT_TRUE(company.exec("UPDATE PS SET PS_TMID = ' ' WHERE IV_ID = ?", {kVoucher + "1"}));
    const QStringList keys{kVoucher + "1", kVoucher + "2"};
    EXPECT_EQ(CountInvoiced(keys), 0);
    ASSERT_EQ(save(checked(kSales, kLinked), keys).result, SaveOutcome::Result::Saved);
    // Both lines are counted after the save, so the line that held a space was taken over and
    // given the new id.
    EXPECT_EQ(CountInvoiced(keys), 2);
}

// A handed-over line that is gone (the voucher changed meanwhile): nothing is written.
TEST_F(TaxInvoiceSaveTest, FewerMarkedLinesThanKeysRollsEverythingBack)
{
    storeVoucher(kVoucher, 2);
    const QStringList before = TableRows({"TM", "PS"});
    // The key kVoucher + "9" matches no stored line, so fewer lines are marked than there are
    // keys, and the already-inserted invoice is rolled back with the marks.
    const SaveOutcome out = save(checked(kSales, kLinked), {kVoucher + "1", kVoucher + "2", kVoucher + "9"});
    EXPECT_EQ(out.result, SaveOutcome::Result::Refused);
    EXPECT_EQ(out.notice.title, "처리오류");
    // The returned record keeps a blank TM_ID, so the window is not left holding an id that was
    // never stored.
    EXPECT_TRUE(out.record[TM_ID].trimmed().isEmpty());
    EXPECT_EQ(TableRows({"TM", "PS"}), before);
}

// Every handed line must be one the invoice may hold, as stored when it is saved (another user
// may have unconfirmed or changed the voucher since the window listed its lines).
TEST_F(TaxInvoiceSaveTest, ALineTheInvoiceMayNotHoldRefusesTheSaveNamingIt)
{
    storeVoucher(kVoucher, 2);
    // Each case names the one change that makes the stored voucher break one rule, and the exact
    // notice that the refusal must give.
    const struct {
        const char* name;
        // An empty change leaves the voucher valid, and the mismatch then comes from the invoice
        // side, its kind or its tax class.
        const char* change;  // binds the voucher id
        QString gu;
        QString taxClass;
        const char* reason;
        // This is the PS line number that the notice names, the first line that breaks the rule,
        // e.g. 2 for the exempt case, where only PS_NO 2 gets '*'.
        int line;
    } cases[] = {
        {"unconfirmed voucher", "UPDATE PE SET PE_CK = '0' WHERE PE_ID = ?", kSales, kTaxable,
         "확정되지 않은 전표의 품목은 계산서로 처리할 수 없습니다.", 1},
        {"purchase lines on a sales invoice", "UPDATE PE SET PE_GU = '23' WHERE PE_ID = ?", kSales, kTaxable,
         "매출계산서에는 매출전표의 품목만 처리할 수 있습니다.", 1},
        {"sales lines on a purchase invoice", "", kPurchase, kTaxable,
         "매입계산서에는 매입전표의 품목만 처리할 수 있습니다.", 1},
        {"another customer's lines", "UPDATE PE SET PE_CTCODE = '1000' WHERE PE_ID = ?", kSales, kTaxable,
         "계산서의 거래처와 다른 거래처의 품목은 처리할 수 없습니다.", 1},
        {"an exempt line on a taxable invoice", "UPDATE PS SET PS_taxgu = '*' WHERE PE_ID = ? AND PS_NO = 2", kSales,
         kZeroRated, "영세계산서에는 과세 품목만 처리할 수 있습니다.", 2},
        {"taxable lines on an exempt invoice", "", kSales, kExempt, "면세계산서에는 면세 품목만 처리할 수 있습니다.", 1},
    };
    const QStringList keys{kVoucher + "1", kVoucher + "2"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a valid voucher (confirmed, PE_GU '13', customer C001) with
        // taxable lines, so that only the case's own change can cause the refusal.
        ASSERT_TRUE(company.exec("UPDATE PE SET PE_CK = '1', PE_GU = '13', PE_CTCODE = 'C001'"));
        ASSERT_TRUE(company.exec("UPDATE PS SET PS_taxgu = '-'"));
        if (*c.change) {
            ASSERT_TRUE(company.exec(QString::fromUtf8(c.change), {kVoucher}));
        }
        Record r = checked(c.gu, kLinked);
        // The tax class is set after checked() has run, so only SaveInvoice judges the class under
        // test.
        r[TM_CHK] = c.taxClass;
        const QStringList before = TableRows({"TM", "PS"});
        const SaveOutcome out = save(r, keys);
        EXPECT_EQ(out.result, SaveOutcome::Result::Refused);
        // The notice is built from the reason, two \r breaks, the voucher id and line number, then
        // a closing line saying nothing was saved.
        EXPECT_EQ(out.notice.text, QString::fromUtf8(c.reason) + QStringLiteral("\r\r전표번호: ") + kVoucher +
                                       QStringLiteral("  순번: %1\r저장하지 않았습니다.").arg(c.line));
        EXPECT_EQ(out.notice.title, "처리오류");
        EXPECT_EQ(TableRows({"TM", "PS"}), before);
    }
    // The same lines as they should be go on the invoice.
    ASSERT_TRUE(company.exec("UPDATE PE SET PE_CK = '1', PE_GU = '13', PE_CTCODE = 'C001'"));
    // Here every line is '*' and the invoice is exempt, which is the passing counterpart of the
    // last refused case.
    ASSERT_TRUE(company.exec("UPDATE PS SET PS_taxgu = '*'"));
    Record exempt = checked(kSales, kLinked);
    exempt[TM_CHK] = kExempt;
    EXPECT_EQ(save(exempt, keys).result, SaveOutcome::Result::Saved);
}

TEST_F(TaxInvoiceSaveTest, SavedInvoiceIsUpdatedNotInsertedAgain)
{
    storeVoucher(kVoucher, 1);
    const SaveOutcome first = save(checked(kSales, kLinked, "1000", "100"), {kVoucher + "1"});
    ASSERT_EQ(first.result, SaveOutcome::Result::Saved);
    Record changed = first.record;
    // Passing the first save's id as savedId turns the second save into an update of that row.
    changed[TMA_M1] = QStringLiteral("수정");
    changed[TM_CTCODE] = QStringLiteral("1000");
    // The stored TM_CHK stays TMS after the update, and TM_CTCOUNT stays 1 although the customer
    // code changed.
    changed[TM_CHK] = kExempt;  // never updated
    const SaveOutcome second = save(changed, {kVoucher + "1"}, first.record[TM_ID]);
    ASSERT_EQ(second.result, SaveOutcome::Result::Saved) << second.error.toStdString();
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM TM"), "1");
    EXPECT_EQ(company.scalar("SELECT TMA_M1 || TM_CHK || TM_CTCOUNT FROM TM"), "수정TMS1");
    // The line still carries the first id, so the update neither issues a new id nor re-marks the
    // line with another one.
    EXPECT_EQ(tmidOf(kVoucher + "1"), first.record[TM_ID]);
}

TEST_F(TaxInvoiceSaveTest, DailySequenceIsSharedAndCountsRunPerCustomerKindAndMonth)
{
    // The running number 0001, 0002, 0003 is shared by sales and purchase on the same day.
    // TM_CTCOUNT counts per customer, kind and month, so b is 1 as the first purchase and c is 2
    // as the second sale.
    const QString a = save(checked(kSales, kGeneral)).record[TM_ID];
    const QString b = save(checked(kPurchase, kGeneral)).record[TM_ID];
    const QString c = save(checked(kSales, kGeneral)).record[TM_ID];
    EXPECT_EQ(a, "20261205130001ADM1");
    EXPECT_EQ(b, "20261205230002ADM1");
    EXPECT_EQ(c, "20261205130003ADM1");
    for (const auto& [id, count] : {std::pair{a, "1"}, std::pair{b, "1"}, std::pair{c, "2"}})
        EXPECT_EQ(company.scalar("SELECT TM_CTCOUNT FROM TM WHERE TM_ID = ?", {id}), count) << id.toStdString();
    // The next month starts again at 1; the id and the entry date are those of the day of the save.
    session->clockFixedAt = QDateTime(QDate(2027, 1, 2), QTime(9, 0));
    const SaveOutcome next = save(checked(kSales, kGeneral));
    EXPECT_EQ(next.record[TM_ID], "20270102130001ADM1");
    EXPECT_EQ(next.record[TM_SDATE], "2027-01-02");
    EXPECT_EQ(next.record[TM_CTCOUNT], "1");
}

TEST_F(TaxInvoiceSaveTest, UserCodeOfOtherThanFourCharactersIsRefused)
{
    // A three-character code would make a 17-character id, as ProvisionalId shows below, and the
    // save refuses it before anything is written to TM.
    session->gUserCode = QStringLiteral("ADM");
    const SaveOutcome out = save(checked(kSales, kGeneral));
    EXPECT_EQ(out.result, SaveOutcome::Result::Refused);
    EXPECT_EQ(out.notice.title, "키생성");
    // The message says what is wrong: the log-in id ends every invoice number.
    EXPECT_EQ(out.notice.text, QStringLiteral("계산서번호 생성오류.") + QString(12, ' ') +
                                   QStringLiteral("\r\r계산서를 발행하려면 로그인 아이디가 4자리여야 합니다. "
                                                  "(현재 아이디: ADM, 3자리)"));
    // The save shows exactly the notice that IdNotice builds from the user code, so the window and
    // the save give the same text.
    EXPECT_EQ(out.notice.text, TaxInvoiceForm::IdNotice(session->gUserCode).text);
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM TM"), "0");
    EXPECT_EQ(ProvisionalId(kSales, session->gUserCode).size(), 17);
    // A four-character id that still makes no id (a day of 9,999 invoices) keeps the short text.
    EXPECT_EQ(TaxInvoiceForm::IdNotice(QStringLiteral("ADM1")).text, QStringLiteral("계산서번호 생성오류.") + QString(12, ' '));
}

// The id is shown as it was typed, whatever marks it holds.
TEST_F(TaxInvoiceSaveTest, IdNoticeShowsTheIdAsTyped)
{
    // These codes hold %n markers that a chained QString::arg would substitute. They must come out
    // verbatim, with their length counted as typed, e.g. "%1%2%3" ends with ", 6자리)".
    for (const char* id : {"%3", "A%1", "%2%", "%%1", "%1%2%3"}) {
        SCOPED_TRACE(id);
        const QString code = QString::fromUtf8(id);
        EXPECT_TRUE(TaxInvoiceForm::IdNotice(code).text.endsWith(
            QStringLiteral("(현재 아이디: ") + code + QStringLiteral(", ") + QString::number(code.size()) +
            QStringLiteral("자리)")));
    }
}

TEST_F(TaxInvoiceSaveTest, HandOverListsWithoutTheMarkGiveNoKeys)
{
    // A list that is empty or does not start with "PEID" gives no keys, and repeated keys after
    // the mark are kept once, in their first order.
    EXPECT_TRUE(HandedLineKeys({}).isEmpty());
    EXPECT_TRUE(HandedLineKeys({"", "X1"}).isEmpty());
    EXPECT_EQ(HandedLineKeys({"PEID", "X1", "X1", "X2"}), QStringList({"X1", "X2"}));
}

TEST_F(TaxInvoiceSaveTest, StoredValuesAreBlanksAndPlainNumbers)
{
    const SaveOutcome out = save(checked(kSales, kGeneral));
    ASSERT_EQ(out.result, SaveOutcome::Result::Saved);
    Record stored;
    ASSERT_TRUE(LoadRecord(out.record[TM_ID], stored));
    // A blank memo is stored as a single space, a quantity that was never set (the column two past
    // TM_QTY1) is stored as "0", and the total is 6000 + 600 = 6600.
    EXPECT_EQ(stored[TMB_M1], " ");
    EXPECT_EQ(stored[TM_QTY1 + 2], "0");
    EXPECT_EQ(stored[TM_AMT], "6000");
    EXPECT_EQ(stored[TM_TOT], "6600");
}

}  // namespace
