// The tax invoice window as a person uses it: made from a confirmed voucher, entered freely,
// saved twice, refused on lines invoiced already, and the purchase invoice printed to a file.
#include "support/TestSession.h"
#include "taxinvoices/ui/TaxInvoiceWindow.h"

#include "lookup/ui/WindowOpeners.h"
#include "platform/ui/MessageService.h"
#include "support/KeyInput.h"
#include "support/MouseInput.h"
#include "support/PrintDialogAnswer.h"
#include "taxinvoices/TaxInvoiceFixture.h"
#include "vouchers/TaxInvoiceHandOff.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include "support/PdfText.h"

#include <gtest/gtest.h>

using namespace taxinvoices;
using hv::MessageService;

namespace {

const QString kVoucher = QStringLiteral("20261201130001ADM");

class TaxInvoiceWindowTest : public TaxInvoiceFixture {
protected:
    void SetUp() override
    {
        TaxInvoiceFixture::SetUp();
        MessageService::clearShown();
    }
    void TearDown() override
    {
        MessageService::clearDialogHandler();
        TaxInvoiceFixture::TearDown();
    }

    QString lastMessage() const
    {
        return MessageService::shown().empty() ? QString() : MessageService::shown().back().text;
    }

    // Types a text into a box and presses Enter, as a person fills the form.
    static void enter(TaxInvoiceWindow& w, int box, const QString& text)
    {
        QLineEdit* e = w.Text1(box);
        e->setFocus();
        e->selectAll();
        pressKey(e, Qt::Key_Delete);
        typeText(e, text);
        pressKey(e, Qt::Key_Return);
    }
};

TEST_F(TaxInvoiceWindowTest, InvoiceFromAConfirmedVoucherMarksExactlyItsLines)
{
    storeVoucher(kVoucher, 3);
    storeVoucher(QStringLiteral("20261201130002ADM"), 1);
    const vouchers::TaxInvoiceHandOff handOff = vouchers::PE_TAX_INVOICE_HANDOFF(kVoucher);
    ASSERT_EQ(handOff.result, vouchers::TaxInvoiceHandOff::Result::Ready);

    TaxInvoiceWindow w(handOff.salesWindow);
    w.TMCY = handOff.TMCY;
    w.CTCODE = handOff.CTCODE;
    w.TMAMT = handOff.TMAMT;
    w.TMTAX = handOff.TMTAX;
    w.TMGU = handOff.TMGU;
    w.show();
    EXPECT_EQ(w.windowTitle(), "매출세금계산서 - 영업");
    EXPECT_EQ(w.modeLabel()->text(), "영업연계");
    EXPECT_FALSE(w.lookupButton()->isVisible());
    EXPECT_EQ(w.Text1(B_OWN)->text(), "123-45-67890");
    EXPECT_EQ(w.Text1(B_OTHER + 1)->text(), "가나상사");
    EXPECT_EQ(w.Text1(B_ROW1)->text(), "상품대금");
    EXPECT_EQ(w.Text1(B_AMT)->text(), "6,000");
    EXPECT_EQ(w.Text1(B_TOTAL)->text(), "6,600");
    EXPECT_EQ(w.Text1(B_CLAIM)->text(), "청구");
    EXPECT_TRUE(w.Text1(B_AMT)->isReadOnly());
    EXPECT_FALSE(w.Text1(B_REMARK)->isReadOnly());
    // The keys are the window's now; the hand-over list is empty.
    EXPECT_EQ(w.lineKeys(), QStringList({kVoucher + "1", kVoucher + "2", kVoucher + "3"}));
    EXPECT_TRUE(session->gTMLineKeys.isEmpty());

    w.saveButton()->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("저장이 완료되었습니다.") + QString(15, ' '));
    const QString id = w.LBL_TMID()->text();
    EXPECT_EQ(id, "20261205130001ADM1");
    EXPECT_EQ(w.LBL_CTCOUNT()->text(), "1");
    EXPECT_EQ(company.scalar("SELECT GROUP_CONCAT(IV_ID) FROM (SELECT IV_ID FROM PS WHERE PS_TMID = ? ORDER BY IV_ID)",
                             {id}),
              kVoucher + "1," + kVoucher + "2," + kVoucher + "3");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PS WHERE PS_TMID IS NULL"), "1");

    // A second "저장" updates the invoice just saved.
    enter(w, B_REMARK, QStringLiteral("12월분"));
    w.saveButton()->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("저장이 완료되었습니다.") + QString(15, ' '));
    EXPECT_EQ(company.scalar("SELECT COUNT(*) || TMA_M1 FROM TM"), "112월분");
    EXPECT_EQ(w.LBL_TMID()->text(), id);

    // The sales invoice prints through the tax-invoice printer, with the id shown.
    QStringList printed;
    lookup::windowOpeners().printTM = [&](const QStringList& ids) { printed = ids; };
    w.printButton()->click();
    lookup::windowOpeners() = {};
    EXPECT_EQ(printed, QStringList({id}));

    // The voucher cannot be handed over again, and a stale hand-over is refused at the save.
    EXPECT_EQ(vouchers::PE_TAX_INVOICE_HANDOFF(kVoucher).result, vouchers::TaxInvoiceHandOff::Result::Refused);
    session->gTMLineKeys = QStringList{"PEID", kVoucher + "2"};
    TaxInvoiceWindow again(true);
    again.CTCODE = QStringLiteral("C001");
    again.TMAMT = QStringLiteral("2,000 ");
    again.TMTAX = QStringLiteral("200 ");
    again.TMGU = kLinked;
    again.show();
    again.saveButton()->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("현재 다른사용자에의해 계산서가처리 되었습니다.") + QString(9, ' '));
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM TM"), "1");
}

// A saved linked invoice opened again (as the issue ledger opens it) is updated and never refused,
// whatever a hand-over list still holds.
TEST_F(TaxInvoiceWindowTest, ReopenedLinkedInvoiceIsSavedAgainWithoutTheGuard)
{
    storeVoucher(kVoucher, 2);
    ASSERT_EQ(vouchers::PE_TAX_INVOICE_HANDOFF(kVoucher).result, vouchers::TaxInvoiceHandOff::Result::Ready);
    QString id;
    {
        TaxInvoiceWindow w(true);
        w.CTCODE = QStringLiteral("C001");
        w.TMAMT = QStringLiteral("3,000 ");
        w.TMTAX = QStringLiteral("300 ");
        w.TMGU = kLinked;
        w.show();
        w.saveButton()->click();
        id = w.LBL_TMID()->text();
    }
    ASSERT_FALSE(id.isEmpty());
    session->gTMLineKeys = QStringList{"PEID", kVoucher + "1"};  // left from some other hand-over

    TaxInvoiceWindow w(true);
    w.FID = id;
    w.TMGU = kLinked;
    w.show();
    EXPECT_EQ(w.LBL_TMID()->text(), id);
    EXPECT_EQ(w.LBL_CTCOUNT()->text(), "1");
    EXPECT_FALSE(w.Combo1()->isEnabled());
    EXPECT_EQ(w.Text1(B_TOTAL)->text(), "3,300");
    EXPECT_EQ(w.Text1(RowBox(1, R_QTY))->text(), "0");  // an empty row as stored
    enter(w, B_REMARK, QStringLiteral("재발행"));
    w.saveButton()->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("저장이 완료되었습니다.") + QString(15, ' '));
    EXPECT_EQ(company.scalar("SELECT COUNT(*) || TM_ID || TM_KIND || TM_CTCOUNT || TMA_M1 FROM TM"),
              "1" + id + "TMS1재발행");
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM PS WHERE PS_TMID = ?", {id}), "2");
}

// An invoice holds one tax class: from a voucher of taxable and exempt lines the window takes the
// lines of the class its box shows (it starts on the first line's class), shows their totals and
// item rows, and says how many others stay uninvoiced.
TEST_F(TaxInvoiceWindowTest, AHandOverOfBothTaxClassesTakesTheLinesOfTheChosenClass)
{
    const struct {
        const char* name;
        const char* exemptLines;  // PS_NO of the exempt lines
        bool itemRows;            // the hand-over brings item rows (else one combined row)
        const char* firstBox;     // the class the box starts on
        const char* firstKeys;    // the line numbers taken
        const char* otherKeys;    // after the other class is chosen
    } cases[] = {
        {"taxable first, combined row", "2", false, "일반계산서", "13", "2"},
        {"exempt first, item rows", "1,3", true, "면세계산서", "13", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* t : {"PE", "IV", "TM"})
            ASSERT_TRUE(company.exec(QStringLiteral("DELETE FROM ") + QLatin1String(t)));
        MessageService::clearShown();
        storeVoucher(kVoucher, 3);
        ASSERT_TRUE(company.exec(QStringLiteral("UPDATE PS SET PS_taxgu = '*', PS_TAX = 0 WHERE PS_NO IN (%1)")
                                     .arg(QLatin1String(c.exemptLines))));
        const vouchers::TaxInvoiceHandOff handOff = vouchers::PE_TAX_INVOICE_HANDOFF(kVoucher);
        ASSERT_EQ(handOff.result, vouchers::TaxInvoiceHandOff::Result::Ready);
        if (c.itemRows) {
            ASSERT_TRUE(vouchers::PE_TM_ITEM_ROWS(kVoucher));
        }
        const auto keysOf = [](const char* numbers) {
            QStringList keys;
            for (const QChar n : QString::fromLatin1(numbers))
                keys << kVoucher + n;
            return keys;
        };
        // Each line i is i units of 1,000: the sums of the taken lines, and their VAT when taxable.
        const auto sums = [&](const char* numbers, bool exempt) {
            int amt = 0;
            for (const QChar n : QString::fromLatin1(numbers))
                amt += n.digitValue() * 1000;
            return QStringList{QLocale(QLocale::English).toString(amt),
                               exempt ? QStringLiteral("0") : QLocale(QLocale::English).toString(amt / 10)};
        };

        TaxInvoiceWindow w(true);
        w.CTCODE = handOff.CTCODE;
        w.TMAMT = handOff.TMAMT;
        w.TMTAX = handOff.TMTAX;
        w.TMGU = handOff.TMGU;
        w.show();
        const bool exemptFirst = QLatin1String(c.firstBox) == QLatin1String("면세계산서");
        EXPECT_EQ(w.Combo1()->currentText().section(QLatin1Char(' '), 0, 0), QString::fromUtf8(c.firstBox));
        EXPECT_EQ(w.lineKeys(), keysOf(c.firstKeys));
        EXPECT_EQ(QStringList({w.Text1(B_AMT)->text(), w.Text1(B_TAX)->text()}), sums(c.firstKeys, exemptFirst));
        EXPECT_EQ(w.Text1(B_ROW1)->text(), c.itemRows ? QStringLiteral("품목1") : QStringLiteral("상품대금"));
        if (c.itemRows) {
            EXPECT_EQ(w.Text1(RowBox(1, R_NAME))->text(), QStringLiteral("품목3"));
        }
        ASSERT_EQ(MessageService::shown().size(), 1u);
        EXPECT_EQ(MessageService::shown().back().text,
                  exemptFirst ? QStringLiteral("이 계산서에는 면세 품목만 처리합니다.\r\r과세 품목 1건은 계산서에서 빠지고 "
                                               "미발행으로 남습니다. 일반계산서로 따로 처리하세요.")
                              : QStringLiteral("이 계산서에는 과세 품목만 처리합니다.\r\r면세 품목 1건은 계산서에서 빠지고 "
                                               "미발행으로 남습니다. 면세계산서로 따로 처리하세요."));

        // The other class takes the other lines.
        enter(w, B_REMARK, QStringLiteral("12월분"));
        w.Combo1()->setCurrentIndex(exemptFirst ? 0 : 2);
        EXPECT_EQ(w.lineKeys(), keysOf(c.otherKeys));
        EXPECT_EQ(QStringList({w.Text1(B_AMT)->text(), w.Text1(B_TAX)->text()}), sums(c.otherKeys, !exemptFirst));
        EXPECT_EQ(w.Text1(B_REMARK)->text(), QStringLiteral("12월분"));
        EXPECT_EQ(MessageService::shown().size(), 2u);

        w.saveButton()->click();
        ASSERT_FALSE(w.LBL_TMID()->text().isEmpty()) << lastMessage().toStdString();
        EXPECT_EQ(company.scalar("SELECT GROUP_CONCAT(PS_NO) FROM (SELECT PS_NO FROM PS WHERE PS_TMID IS NOT NULL "
                                 "ORDER BY PS_NO)"),
                  QStringList(keysOf(c.otherKeys)).replaceInStrings(kVoucher, QString()).join(QLatin1Char(',')));
        EXPECT_EQ(company.scalar("SELECT TM_CHK || CAST(TM_AMT AS INTEGER) FROM TM"),
                  (exemptFirst ? QStringLiteral("TMS") : QStringLiteral("TMX")) +
                      sums(c.otherKeys, false)[0].remove(QLatin1Char(',')));
    }
}

TEST_F(TaxInvoiceWindowTest, AUserWhoseIdIsNotFourCharactersIsToldSo)
{
    session->gUserCode = QStringLiteral("ADM");
    TaxInvoiceWindow w(true);
    w.CTCODE = QStringLiteral("C001");
    w.TMAMT = QStringLiteral("1,000 ");
    w.TMTAX = QStringLiteral("100 ");
    w.show();
    w.saveButton()->click();
    EXPECT_EQ(MessageService::shown().back().title, "키생성");
    EXPECT_EQ(lastMessage(), QStringLiteral("계산서번호 생성오류.") + QString(12, ' ') +
                                 QStringLiteral("\r\r계산서를 발행하려면 로그인 아이디가 4자리여야 합니다. "
                                                "(현재 아이디: ADM, 3자리)"));
    EXPECT_EQ(company.scalar("SELECT COUNT(*) FROM TM"), "0");
}

TEST_F(TaxInvoiceWindowTest, FreeEntryWithFourItemRowsAndTheTotalsCheck)
{
    TaxInvoiceWindow w(false);
    w.CTCODE = QStringLiteral("C001");
    w.show();
    EXPECT_EQ(w.windowTitle(), "매입세금계산서 - 영업");
    EXPECT_EQ(w.modeLabel()->text(), "일반등록");
    EXPECT_TRUE(w.Combo1()->isEnabled());
    for (int row = 0; row < 4; ++row) {
        enter(w, RowBox(row, R_NAME), QStringLiteral("품목%1").arg(row + 1));
        enter(w, RowBox(row, R_QTY), QString::number(row + 1));
        enter(w, RowBox(row, R_DAN), QStringLiteral("2500"));
    }
    EXPECT_EQ(w.Text1(RowBox(3, R_AMT))->text(), "10,000");
    EXPECT_EQ(w.Text1(RowBox(3, R_TAX))->text(), "1,000");
    EXPECT_EQ(w.Text1(B_AMT)->text(), "25,000");
    EXPECT_EQ(w.Text1(B_TAX)->text(), "2,500");
    EXPECT_EQ(w.Text1(B_TOTAL)->text(), "27,500");

    // A grand total typed over the sum is refused; the row total puts it right.
    enter(w, B_TOTAL, QStringLiteral("27000"));
    w.saveButton()->click();
    EXPECT_EQ(MessageService::shown().back().title, "금액오류");
    EXPECT_TRUE(w.LBL_TMID()->text().isEmpty());
    enter(w, RowBox(0, R_QTY), QStringLiteral("2"));
    EXPECT_EQ(w.Text1(B_TOTAL)->text(), "30,250");
    w.saveButton()->click();
    EXPECT_EQ(lastMessage(), "저장이 완료되었습니다.");
    EXPECT_EQ(company.scalar("SELECT TM_KIND || TM_GU || CAST(TM_TOT AS INTEGER) || TM_CM4 || TMB_NAME FROM TM"), "TMT2330250품목4가나상사");
    EXPECT_FALSE(w.Combo1()->isEnabled());
}

TEST_F(TaxInvoiceWindowTest, KeysMoveFocusAddDateDashesAndSplitTheTotal)
{
    TaxInvoiceWindow w(true);
    w.CTCODE = QStringLiteral("C001");
    w.show();
    QLineEdit* date = w.Text1(B_DATE);
    date->setFocus();
    date->selectAll();
    pressKey(date, Qt::Key_Delete);
    typeText(date, QStringLiteral("20261207"));
    EXPECT_EQ(date->text(), "2026-12-07");

    QLineEdit* total = w.Text1(B_TOTAL);
    total->setFocus();
    total->selectAll();
    typeText(total, QStringLiteral("1100000/"));
    EXPECT_EQ(total->text(), "1,100,000");
    EXPECT_EQ(w.Text1(RowBox(0, R_DAN))->text(), "1,000,000");
    EXPECT_EQ(w.Text1(B_TAX)->text(), "100,000");

    enter(w, B_REMARK, QStringLiteral("8001011234560"));
    EXPECT_EQ(w.Text1(B_REMARK)->text(), "800101-1234560");
    EXPECT_EQ(w.focusWidget(), w.Text1(B_ROW1));

    w.toggleClaim();
    EXPECT_EQ(w.Text1(B_CLAIM)->text(), "영수");
}

// The date box takes a whole date typed as digits, with or without dashes, whatever it had
// selected; the digits of one part typed over that part replace it.
TEST_F(TaxInvoiceWindowTest, DateBoxTakesTheTypedDateWhateverItHadSelected)
{
    TaxInvoiceWindow w(true);
    w.CTCODE = QStringLiteral("C001");
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(w.isActiveWindow());
    QLineEdit* date = w.Text1(B_DATE);

    // Entered (by Enter or a window: nothing selected yet), by Tab (all selected), clicked into
    // the part (nothing selected), clicked and Ctrl+A (all), double-clicked on the part (it).
    enum class Way { Entered, Tab, Click, CtrlA, DoubleClick };
    const char* const ways[] = {"entered", "tab", "click", "ctrl+a", "double-click"};
    const struct {
        Way way;
        int at;  // the character clicked: 1 in the year, 6 in the month, 9 in the day
        const char* typed;
        const char* date;
        const char* start = "2026-03-02";  // the box's text before
    } cases[] = {
        {Way::Entered, 0, "2026-11-30", "2026-11-30"}, {Way::Entered, 0, "20261130", "2026-11-30"},
        {Way::Entered, 0, "2026/11/30", "2026-11-30"}, {Way::Tab, 0, "20261130", "2026-11-30"},
        {Way::Click, 6, "2026-11-30", "2026-11-30"},   {Way::Click, 9, "20261130", "2026-11-30"},
        {Way::Click, 1, "20261130", "2026-11-30"},     {Way::CtrlA, 9, "2026-11-30", "2026-11-30"},
        {Way::DoubleClick, 9, "20261130", "2026-11-30"}, {Way::DoubleClick, 6, "2026/11/30", "2026-11-30"},
        {Way::Click, 9, "31", "2026-03-31"},           {Way::Click, 6, "11", "2026-11-02"},
        {Way::DoubleClick, 9, "31", "2026-03-31"},     {Way::DoubleClick, 6, "05", "2026-05-02"},
        // A key that makes a date that can no longer be one is refused: the text stays as it was.
        {Way::CtrlA, 9, "20261131", "2026-11-3"},      {Way::Tab, 0, "2026-13", "2026-1"},
        {Way::DoubleClick, 9, "31", "2026-11-3", "2026-11-15"},
        {Way::DoubleClick, 6, "02", "2026-0-31", "2026-03-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " at " + std::to_string(c.at) + " " + ways[static_cast<int>(c.way)]);
        w.Text1(B_REMARK)->setFocus();
        date->selectAll();
        date->insert(QString::fromLatin1(c.start));  // as edited, so that the form has it too
        ASSERT_EQ(w.form().text(B_DATE), date->text());
        switch (c.way) {
        case Way::Entered: date->setFocus(); break;
        case Way::Tab:
            date->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ASSERT_EQ(date->selectedText(), date->text());
            break;
        case Way::Click:
        case Way::CtrlA:
        case Way::DoubleClick:
            date->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();  // the whole text selected on entering, then the click
            if (c.way == Way::DoubleClick) {
                doubleClickAt(date, c.at);
                ASSERT_EQ(date->selectedText().size(), c.at < 5 ? 4 : 2);
            } else {
                clickAt(date, c.at);
            }
            if (c.way == Way::CtrlA)
                pressKey(date, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
            if (c.way == Way::Click) {
                ASSERT_FALSE(date->hasSelectedText());
            }
            break;
        }
        typeText(date, QString::fromLatin1(c.typed));
        EXPECT_EQ(date->text(), QString::fromLatin1(c.date));
    }
}

TEST_F(TaxInvoiceWindowTest, PurchaseInvoicePrintsToAFileOnceSaved)
{
    TaxInvoiceWindow w(false);
    w.CTCODE = QStringLiteral("C001");
    w.TMAMT = QStringLiteral("1,234,000 ");
    w.TMTAX = QStringLiteral("123,400 ");
    w.show();
    w.printButton()->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("저장후 인쇄하세요.") + QString(15, ' '));

    w.saveButton()->click();
    ASSERT_FALSE(w.LBL_TMID()->text().isEmpty()) << lastMessage().toStdString();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("invoice.pdf"));
    answerPrintDialogsWithFile(pdf);
    w.printButton()->click();
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].count(QStringLiteral("1,357,400")), 2) << pages[0].toStdString();
}

}  // namespace
