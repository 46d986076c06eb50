/*
 * Turns the rows of a customer's ledger card grid into printed card lines. PlanCard runs first and
 * decides which unticked rows land on which card line, where the card stands afterwards and
 * whether a header is due. Print_CTCard then draws that one plan once per copy, through
 * CardLineCells, which formats each row's seven cells. lineY maps a card line to its height on the
 * front or the back.
 */
#include "printing/LedgerCardSheet.h"

#include "platform/CodePage.h"
#include "platform/Decimal.h"
#include "platform/PrinterDevice.h"

#include <QDate>

namespace printing {
namespace {

const QString kFont = QStringLiteral("굴림체");
constexpr int kCellX[7] = {130, 850, 1850, 2600, 3280, 4500, 5720};
constexpr int kFrontTopY = 2850;
constexpr int kBackTopY = 1100;
constexpr int kLineStep = 340;

int lineY(int line)
{
    return line <= kCardFrontLines ? kFrontTopY + (line - 1) * kLineStep
                                   : kBackTopY + (line - kCardFrontLines - 1) * kLineStep;
}

// A figure of the grid in its display format; a text that is no number stays as it is.
QString figure(const QString& text, const QString& format, int width)
{
    // A blank figure prints nothing. Text that does not parse as a decimal is still
    // right-justified to `width`.
    if (text.trimmed().isEmpty())
        return QString();
    const std::optional<hv::Decimal> v = hv::Decimal::parse(text);
    return (v ? v->format(format) : text).rightJustified(width);
}

bool ticked(const QString& tick)
{
    return !hv::Decimal::value(tick).isZero();
}

void printAt(hv::PrinterDevice& printer, int x, int y, const QString& text)
{
    printer.setCurrentX(x);
    printer.setCurrentY(y);
    printer.print(text);
}

void printHead(hv::PrinterDevice& printer, const CardRun& run, int cardNumber)
{
    printer.setFontName(kFont);
    printer.setFontSize(10);
    printer.setFontBold(true);
    // A missing head entry prints as an empty text, so a head with fewer than seven texts is
    // accepted.
    const auto head = [&](int i) { return i < run.head.size() ? run.head.at(i) : QString(); };
    // The card number and the staff member stand where the card has them, whatever the margins.
    printAt(printer, 7000, 300, QStringLiteral(" ") + QString::number(cardNumber));
    printAt(printer, 6000, 800, QStringLiteral("담당자:") + head(6));
    const struct {
        int index;
        int x;
        int y;
    } kHead[] = {{0, 800, 1250}, {1, 4850, 1250}, {2, 800, 1560}, {3, 4850, 1560}, {5, 4850, 1850}};
    for (const auto& h : kHead)
        printAt(printer, h.x + run.left, h.y + run.top, head(h.index));
    // The address takes 18 characters on its own line. The trimmed rest goes one line lower, and
    // only if it is not empty.
    const QString address = head(4);
    printAt(printer, 800 + run.left, 1850 + run.top, address.left(18));
    const QString rest = address.mid(18).trimmed();
    if (!rest.isEmpty())
        printAt(printer, 800 + run.left, 2080 + run.top, rest);
}

}  // namespace

CardPlan PlanCard(const CardRun& run)
{
    CardPlan plan;
    // A start line N puts the first row on N, since each placement pre-increments. A start line of
    // 0 continues after the stored last line.
    int line = run.startLine > 0 ? run.startLine - 1 : run.storedLastLine;
    if (run.startLine < 0 || run.startLine > kCardLines || line < 0 || line >= kCardLines) {
        plan.refusal = QStringLiteral("출력줄은 1부터 55까지 입력할 수 있습니다.");
        return plan;
    }
    plan.header = run.storedLastLine == 0 || run.startLine == 1;
    plan.cardNumber = run.cardsFilled + 1;
    plan.cardsFilled = run.cardsFilled;
    // The brought-forward line opens the customer's first card only.
    if (run.startLine == 1 && run.cardsFilled == 0 && !run.rows.empty())
        plan.placed.emplace_back(++line, 0);
    for (int r = 1; r < static_cast<int>(run.rows.size()); ++r) {
        if (ticked(run.rows[static_cast<size_t>(r)].tick))
            continue;
        plan.placed.emplace_back(++line, r);
        if (line == kCardFrontLines)
            break;
        // A full card counts once in the plan and resets the position to 0, so the next run starts
        // a new card.
        if (line == kCardLines) {
            line = 0;
            ++plan.cardsFilled;
            break;
        }
    }
    plan.lastLine = line;
    plan.nextStart = line + 1;
    // Restarting at the line after the stored one, with nothing placed, leaves the stored position
    // unchanged.
    plan.moved = plan.cardsFilled != run.cardsFilled ||
                 (line != run.storedLastLine && line + 1 != run.startLine);
    return plan;
}

QStringList CardLineCells(const CardLine& line, bool voucherLine, const CardRun& run)
{
    const QDate date = QDate::fromString(line.date, QStringLiteral("yyyy-MM-dd"));
    QString name = line.name;
    name.remove(QLatin1Char(' '));
    return {date.isValid() ? date.toString(QStringLiteral("yyMMdd")) : line.date,
            hv::HMid(name, 1, voucherLine ? 12 : 26),
            voucherLine ? figure(line.qty, run.qtyFormat, 7) : QString(),
            voucherLine ? figure(line.price, run.priceFormat, 7) : QString(),
            figure(line.total, run.amtFormat, 13),
            figure(line.payment, run.amtFormat, 13),
            figure(line.balance, run.amtFormat, 13)};
}

PrintOutcome Print_CTCard(hv::PrinterDevice& printer, const CardRun& run, const CardPlan& plan, CopyJobs jobs)
{
    PrintOutcome out;
    const auto failed = [&] {
        out.ok = false;
        out.error = printer.errorText();
        printer.killDoc();
        return out;
    };
    // A refused plan prints nothing but still reports ok. The refusal text is left for the caller
    // to show.
    if (!plan.refusal.isEmpty())
        return out;
    for (int copy = 1; copy <= run.copies; ++copy) {
        if (copy > 1 && jobs == CopyJobs::OneDocument)
            printer.newPage();
        // Paper and orientation are set again for every copy, so each separate document starts on
        // A5 portrait.
        printer.setPaperSize(hv::PaperSize::A5);
        printer.setOrientation(hv::PageOrientation::Portrait);
        if (plan.header)
            printHead(printer, run, plan.cardNumber);
        printer.setFontName(kFont);
        printer.setFontSize(9);
        printer.setFontBold(false);
        for (const auto& [line, row] : plan.placed) {
            const CardLine& l = run.rows[static_cast<size_t>(row)];
            // Row 0 never counts as a voucher line, so it gets no quantity or price.
            const QStringList cells = CardLineCells(l, row > 0 && l.isVoucherLine(), run);
            for (int c = 0; c < cells.size(); ++c) {
                if (!cells[c].isEmpty())
                    printAt(printer, kCellX[c] + run.left, lineY(line) + run.top, cells[c]);
            }
        }
        // A drawing failure discards the document. A failed endDoc only reports the error, because
        // by then the document has already been handed over.
        if (!printer.ok())
            return failed();
        if ((jobs == CopyJobs::Separate || copy == run.copies) && !printer.endDoc()) {
            out.ok = false;
            out.error = printer.errorText();
            return out;
        }
    }
    return out;
}

}  // namespace printing
