#pragma once
// The order history "CLK_UNIT_12": one sales order ("12") or purchase order ("22") with its
// terms, its lines with the ordered, delivered (received) and open quantity, and every voucher
// line made from it; the closing of the order (PE_END 'Y'); the header of its two-grid print.
#include <QString>
#include <QStringList>
#include <vector>

namespace orders {

// The rows of the upper grid, eleven columns: customer name, order date "YYYY-MM-DD", product
// code, name, specification, ordered, delivered and open quantity (plain numbers), unit, memo,
// PE_END. The rows of the lower grid, seven columns: voucher date, product code, name,
// specification, quantity, voucher id, memo. Each grid's total row, when it has rows, is
// "[합계]" in column 0 and the sums in gQtyFormat (columns 5, 6, 7 above; column 4 below).
struct OrderHistory {
    bool ok = true;           // false: a read failed (error says why)
    QString error;
    std::vector<QStringList> lines;
    QStringList linesTotal;   // empty without lines
    bool hasTerms = false;    // the terms row was found (the labels below are set only then)
    bool closed = false;      // PE_END 'Y' on the first line
    QString customer, orderDate, staff, payTerms, place, form, reference, deliveryDate;
    std::vector<QStringList> deliveries;
    QStringList deliveriesTotal;  // empty without delivery lines
};

OrderHistory LoadOrderHistory(const QString& id);

enum class CloseResult { Closed, NotFound, Failed };
// Closes the order: PE_END 'Y' on the mPE row of that id when it is a sales or purchase order.
// NotFound when no row changed (no such order, or another kind); Failed when the write failed
// (the reason in *error).
CloseResult CloseOrder(const QString& id, QString* error = nullptr);

// The thirteen header lines of the two-grid print: the title by side, the report key
// "CLK_UNIT_12", the number line, the captioned customer, staff, payment terms, delivery place,
// delivery form and reference, the order date after its caption, the delivery date, the
// heading of the second grid and the program id.
struct HistoryHeadInput {
    QString kind;            // rPEGU: "12" sales captions, any other purchase captions
    QString number;          // the text of the number box
    QString customer, staff, payTerms, place, form, reference, orderDate, deliveryDate;
};
QStringList OrderHistoryPrintHead(const HistoryHeadInput& in);

// The captions that follow the side.
QString HistoryNumberCaption(const QString& kind);    // "수주번호" / "발주번호"
QString HistoryDateCaption(const QString& kind);      // "수 주 일 :" / "발 주 일 :"
QString HistoryDeliveredCaption(const QString& kind); // "*납품현황*" / "*입고현황*"

}  // namespace orders
