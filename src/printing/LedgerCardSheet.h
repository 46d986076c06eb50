#pragma once
// A customer's ledger card: A5 card stock fed in portrait, 25 lines on the front under a header
// with the customer's particulars and the card number, 30 on the back. Each run continues below
// the last line printed before and stops after line 25 (the user turns the card) or line 55 (the
// card is full; the next run starts a new card).
//
// The run is planned first (PlanCard: which rows go on which line, where the card stands
// afterwards), then drawn once per copy from that one plan, so that several copies print the
// same lines and count a filled card once. Marking the printed lines and storing the position
// is the caller's, after the printer took the whole job.
#include "printing/PrintOutcome.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace hv {
class PrinterDevice;
}

namespace printing {

inline constexpr int kCardFrontLines = 25;
inline constexpr int kCardLines = 55;

// One row of the card grid, as the window shows it.
struct CardLine {
    QString tick;  // a number other than 0: already printed
    QString date, name, qty, price, total, payment, balance;
    QString id;    // voucher or settlement id; kind "13" in characters 9 and 10: a voucher line
    QString lineNo;

    bool isVoucherLine() const { return id.mid(8, 2) == QLatin1String("13"); }
};

struct CardRun {
    QStringList head;                // CARD_HEAD_ARR: seven texts
    std::vector<CardLine> rows;      // the brought-forward row first, then the card lines
    int left = 0;                    // margins in twips
    int top = 0;
    int startLine = 0;               // 0: continue after the stored last line
    int copies = 0;
    int storedLastLine = 0;          // CARD_LASTLINE
    int cardsFilled = 0;             // CARD_PAGE
    QString qtyFormat = QStringLiteral("###,##0");
    QString priceFormat = QStringLiteral("###,##0");
    QString amtFormat = QStringLiteral("###,##0");
};

struct CardPlan {
    QString refusal;                          // not empty: nothing is printed
    bool header = false;
    int cardNumber = 1;                       // printed in the header
    std::vector<std::pair<int, int>> placed;  // (card line, row index), row 0 the brought-forward row
    int lastLine = 0;                         // where the card stands after the run
    int cardsFilled = 0;
    bool moved = false;                       // the stored position changes
    int nextStart = 1;                        // the start line the window offers next
};

// The run's plan; a start line outside 1 to 55 (0 continues after the stored line) is refused.
CardPlan PlanCard(const CardRun& run);

// The texts of the seven cells of a row (date, name, quantity, unit price, total, payment,
// balance); a settlement line and the brought-forward row have no quantity and unit price.
QStringList CardLineCells(const CardLine& line, bool voucherLine, const CardRun& run);

// Draws the plan's copies. Separate: every copy a document of its own; OneDocument: the copies
// follow each other. A printer failure throws the document away and ends the print.
PrintOutcome Print_CTCard(hv::PrinterDevice& printer, const CardRun& run, const CardPlan& plan, CopyJobs jobs);

}  // namespace printing
