// A generated book issues tax invoices as it is: its administrator, its own company and its
// customers carry what the invoice's rules ask of them.
#include "DataGenerator.h"
#include "SmallBook.h"

#include "common/RegNo.h"
#include "support/TestSession.h"
#include "taxinvoices/InvoiceLines.h"
#include "taxinvoices/TaxInvoiceForm.h"
#include "taxinvoices/TaxInvoiceSave.h"
#include "vouchers/TaxInvoiceHandOff.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace taxinvoices;

namespace {

// A confirmed normal voucher of the kind none of whose lines is on an invoice yet; "" for none.
QString uninvoicedVoucher(const QString& gu)
{
    return hv::firstValue(Sql(QStringLiteral("SELECT PE_ID FROM PE WHERE PE_GU = ? AND PE_JR = 'J' AND PE_CK = '1' AND NOT EXISTS "
                                             "(SELECT 1 FROM PS WHERE PS.PE_ID = PE.PE_ID AND TRIM(COALESCE(PS_TMID, '')) <> '') "
                                             "ORDER BY PE_ID LIMIT 1"),
                              {gu}));
}

}  // namespace

// The voucher window's "계산서" hands a generated voucher to the invoice window, whose save runs
// the form's check and the save itself, as the book's administrator after the program's start-up
// has read the book's settings and own company.
TEST(GeneratedBookInvoiceTest, AGeneratedVoucherIsInvoicedAsTheWindowSavesIt)
{
    // The smallest book: a single customer to trade with, whose vouchers are invoiced monthly
    // but for some that wait for their invoice.
    const GeneratorSizes sizes = SmallBookSizes(GeneratorSizes::minCustomers, 20, 120, 60);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString opened = OpenGeneratedBook(dir.filePath(QStringLiteral("book")), sizes);
    ASSERT_TRUE(opened.isEmpty()) << opened.toStdString();

    // Every business number, the own company's too, is valid and in the form a clerk's typing
    // is stored in.
    const hv::ReadRows numbers = hv::readRows(Sql(QStringLiteral("SELECT CT_CODE, CT_NO FROM CT")));
    ASSERT_TRUE(numbers.ok) << numbers.error.toStdString();
    ASSERT_EQ(numbers.rows, sizes.customers + 1);
    for (int i = 1; i <= numbers.rows; ++i)
        EXPECT_EQ(FormatRegNo(numbers.at(i, 1)), std::optional<QString>(numbers.at(i, 1))) << numbers.at(i, 0).toStdString();

    int issued = 0;
    for (const QString& gu : {kSales, kPurchase}) {
        SCOPED_TRACE(gu.toStdString());
        const QString voucher = uninvoicedVoucher(gu);
        ASSERT_FALSE(voucher.isEmpty()) << "the book has an uninvoiced voucher of the kind";
        const vouchers::TaxInvoiceHandOff handOff = vouchers::PE_TAX_INVOICE_HANDOFF(voucher);
        ASSERT_EQ(handOff.result, vouchers::TaxInvoiceHandOff::Result::Ready) << handOff.notice.text.toStdString();

        // The invoice window's new invoice on the class of its first line, taking the lines of
        // that class when the voucher has both, and its save.
        const bool itemRows = !session->gTMItemRows[0][0].trimmed().isEmpty();
        Record r = PrepareNew({gu, handOff.TMGU, handOff.CTCODE, handOff.TMAMT, handOff.TMTAX, handOff.TMCY});
        QStringList keys = HandedLineKeys(session->gTMLineKeys);
        ASSERT_FALSE(keys.isEmpty());
        const HandedLines handed = ReadHandedLines(keys);
        r[TM_CHK] = handed.firstClass();
        if (handed.mixed()) {
            const ClassSelection taken = SelectClass(handed, r[TM_CHK]);
            keys = taken.keys;
            TakeSelection(r, taken, itemRows);
        }
        EXPECT_EQ(ProvisionalId(gu, session->gUserCode).size(), kIdLength)
            << TaxInvoiceForm::IdNotice(session->gUserCode).text.toStdString();
        TaxInvoiceForm form(handOff.salesWindow);
        form.taxClass = r[TM_CHK];
        form.display(r);
        const CheckResult check = form.check(r);
        ASSERT_TRUE(check.ok) << check.notice.text.toStdString();
        const SaveOutcome out = SaveInvoice({r, QString(), keys, session->gUserCode, handOff.salesWindow});
        ASSERT_EQ(out.result, SaveOutcome::Result::Saved) << out.notice.text.toStdString() << out.error.toStdString();

        // The day's invoices of both kinds are numbered in one sequence.
        EXPECT_EQ(out.record[TM_ID], QStringLiteral("20260105%1%2").arg(gu).arg(++issued, 4, 10, QLatin1Char('0')) +
                                         session->gUserCode);
        EXPECT_EQ(hv::firstValue(Sql(QStringLiteral("SELECT COUNT(*) FROM PS WHERE PE_ID = ? AND PS_TMID = ?"),
                                     {voucher, out.record[TM_ID]})),
                  QString::number(keys.size()))
            << "every line taken is on the invoice";
    }
    // The window stores no field empty (a text as one blank, a number as 0): neither does the
    // generator, so the generated invoices read as the window's own.
    for (const QString& column : ColumnNames())
        EXPECT_EQ(hv::firstValue(Sql(QStringLiteral("SELECT COUNT(*) FROM TM WHERE \"%1\" IS NULL").arg(column))),
                  QStringLiteral("0"))
            << column.toStdString();
    session->gDBPro.reset();
}
