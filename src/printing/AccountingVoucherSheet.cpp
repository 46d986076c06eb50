/*
 * Lays out accounting vouchers as texts at fixed twip positions and prints them through the
 * printer device. Print_AC_Form splits the lines into vouchers by runs of equal id and puts up to
 * seven lines a page into the slot rows. Print_FormCells adds the header and totals built by
 * AccountingVoucherCells. Every position is shifted by the settings' offsets, and the printer is
 * checked after each page so a failure aborts the whole document.
 */
#include "printing/AccountingVoucherSheet.h"

#include "data/Session.h"
#include "platform/PrinterDevice.h"

#include <algorithm>

namespace printing {
namespace {

const QString kFont = QStringLiteral("굴림체");
constexpr int kAmountWidth = 15;
constexpr int kSlots = 7;
// The y of each of the seven line slots, top to bottom; slot s of page p holds line p*7+s of a
// voucher.
constexpr int kSlotY[kSlots] = {3000, 3550, 4150, 4700, 5300, 5850, 6400};
constexpr int kNoX = 1400, kNameX = 1800, kRightX = 4700, kDebitX = 7300, kCreditX = 9000;

// A zero amount prints nothing.
QString amountText(const hv::Decimal& v, const QString& format)
{
    // Right-justified to 15 characters so amounts printed from the same x line up on their right
    // edge.
    return v.isZero() ? QString() : v.format(format).rightJustified(kAmountWidth);
}

void printLine(hv::PrinterDevice& printer, const AccountingVoucherLine& line, int slotY,
               const AccountingVoucherSettings& st)
{
    // Takes month and day from a "YYYY-MM-DD" date, giving "MM/DD", two blanks and the first
    // remark.
    const QString dated = (line.date.mid(5, 2) + QLatin1Char('/') + line.date.mid(8, 2) + QStringLiteral("  ") +
                           line.remark1.trimmed());
    const struct {
        int x;
        int dy;
        QString text;
    } items[] = {
        {kNoX, 0, line.lineNo},
        {kNameX, -150, line.account.trimmed()},
        {kRightX, -150, line.customer.trimmed()},
        {kNameX, 150, dated.trimmed()},
        {kRightX, 150, line.remark2.trimmed()},
        {kDebitX, 0, line.side == QLatin1String("D") ? amountText(line.amount, st.amtFormat) : QString()},
        {kCreditX, 0, line.side == QLatin1String("C") ? amountText(line.amount, st.amtFormat) : QString()},
    };
    // Items sit 150 twips above, on or below the slot's y; empty texts are skipped, so a line
    // prints its amount only in its own side's column, and a side other than "D" or "C" prints
    // none.
    for (const auto& item : items) {
        if (item.text.isEmpty())
            continue;
        // The font is set before every text so each prints in 10-point regular type whatever state
        // the printer was left in.
        printer.setFontName(kFont);
        printer.setFontSize(10);
        printer.setFontBold(false);
        printer.setCurrentX(item.x + st.offsetX);
        printer.setCurrentY(slotY + item.dy + st.offsetY);
        printer.print(item.text);
    }
}

}  // namespace

AccountingVoucherSettings AccountingVoucherSettings::current()
{
    const hv::Session& s = hv::session();
    AccountingVoucherSettings a;
    a.offsetX = s.gAcctOffsetX;
    a.offsetY = s.gAcctOffsetY;
    a.companyName = s.gComName;
    a.amtFormat = s.gAmtFormat;
    return a;
}

QString AccountingKindName(const QString& kind)
{
    static const struct {
        const char* kind;
        const char* name;
    } kNames[] = {{"15", "수금"}, {"25", "지불"}, {"71", "입금"}, {"72", "출금"}, {"73", "대체"}, {"74", "미분류"}};
    for (const auto& k : kNames) {
        if (kind == QLatin1String(k.kind))
            return QString::fromUtf8(k.name);
    }
    return QString();
}

StmtCells AccountingVoucherCells(const std::vector<AccountingVoucherLine>& voucher, bool withTotals,
                                 const AccountingVoucherSettings& st)
{
    // Cells are numbered from 1, so index 0 stays blank; an empty voucher gives eight blank cells.
    StmtCells cells(8);
    if (voucher.empty())
        return cells;
    hv::Decimal debit, credit;
    for (const AccountingVoucherLine& line : voucher) {
        if (line.side == QLatin1String("D"))
            debit += line.amount;
        else if (line.side == QLatin1String("C"))
            credit += line.amount;
    }
    // The header comes from the voucher's last line.
    const AccountingVoucherLine& last = voucher.back();
    const struct {
        int x;
        int y;
        double size;
        QString text;
    } kCells[] = {
        {3000, 900, 12, AccountingKindName(last.kind)},
        {1930, 1500, 10, last.id},
        {kRightX, 1500, 10, last.user},
        {1930, 1750, 10, last.date},
        {kRightX, 1750, 10, st.companyName},
        {kDebitX, 6950, 10, withTotals ? amountText(debit, st.amtFormat) : QString()},
        {kCreditX, 6950, 10, withTotals ? amountText(credit, st.amtFormat) : QString()},
    };
    for (int c = 1; c <= 7; ++c) {
        const auto& spec = kCells[c - 1];
        StmtCell& cell = cells[static_cast<size_t>(c)];
        cell.font = kFont;
        cell.size = spec.size;
        cell.x = spec.x;
        cell.y = spec.y;
        cell.text = spec.text;
        cell.bold = true;
    }
    return cells;
}

PrintOutcome Print_AC_Form(hv::PrinterDevice& printer, const std::vector<AccountingVoucherLine>& lines,
                           const AccountingVoucherSettings& st)
{
    PrintOutcome out;
    // With no lines nothing is sent to the printer, endDoc included.
    if (lines.empty())
        return out;
    printer.setPaperSize(hv::PaperSize::A5);
    printer.setOrientation(hv::PageOrientation::Landscape);
    bool firstPage = true;
    for (size_t begin = 0; begin < lines.size();) {
        size_t end = begin;
        // A voucher is a run of consecutive lines with the same id; the same id met again after
        // another id starts a separate voucher.
        while (end < lines.size() && lines[end].id == lines[begin].id)
            ++end;
        const std::vector<AccountingVoucherLine> voucher(lines.begin() + static_cast<long>(begin),
                                                         lines.begin() + static_cast<long>(end));
        const int count = static_cast<int>(voucher.size());
        const int pages = (count + kSlots - 1) / kSlots;
        // A voucher of more than seven lines carries its totals from its second page on.
        const StmtCells withTotals = AccountingVoucherCells(voucher, true, st);
        const StmtCells withoutTotals = AccountingVoucherCells(voucher, false, st);
        for (int page = 0; page < pages; ++page) {
            // Every page but the very first of the document starts with newPage, so each voucher
            // begins on a fresh page.
            if (!firstPage)
                printer.newPage();
            firstPage = false;
            for (int s = 0; s < kSlots; ++s) {
                const int i = page * kSlots + s;
                if (i < count)
                    printLine(printer, voucher[static_cast<size_t>(i)], kSlotY[s], st);
            }
            // Only the first page of a multi-page voucher leaves the totals empty; a single-page
            // voucher shows them.
            Print_FormCells(printer, pages > 1 && page == 0 ? withoutTotals : withTotals, st.offsetX, st.offsetY);
            // Checked once a page; on failure the document is killed and endDoc is never reached.
            if (!printer.ok()) {
                out.ok = false;
                out.error = printer.errorText();
                printer.killDoc();
                return out;
            }
        }
        begin = end;
    }
    if (!printer.endDoc()) {
        out.ok = false;
        out.error = printer.errorText();
    }
    return out;
}

}  // namespace printing
