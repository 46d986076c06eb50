#pragma once
// The sample voucher of the statement printing tests.
#include "printing/DrawnStatement.h"

namespace printing {

// A figure of the sample rows.
inline StatementFigure figure(const char* text)
{
    return hv::Decimal::fromText(QString::fromLatin1(text));
}

// n lines of 2 x 5,000 + 10% VAT; voucher total 11,000 x n on every line, paid on credit.
inline StatementInput voucher(int n)
{
    StatementInput in;
    for (int i = 1; i <= n; ++i) {
        StatementRow l;
        l.itemName = QStringLiteral(" 볼펜%1 ").arg(i);
        l.spec = QStringLiteral("0.5mm");
        l.qty = figure("2");
        l.unitPrice = figure("5000");
        l.supply = figure("10000");
        l.vat = figure("1000");
        l.date = QStringLiteral("2026-12-01");
        l.person = QStringLiteral("김담당");
        l.discount = figure("0");
        l.total = hv::Decimal::fromText(QString::number(11000 * n));
        l.printStatus = QStringLiteral("1");
        l.memo = QStringLiteral("오전 배송");
        l.cash = figure("0");
        in.lines.push_back(l);
    }
    in.supplier = QStringList{"", "한빛상사", "123-45-67890", "이대표", "서울시 중구 세종대로 1", "도소매", "문구",
                              "02-123-4567", "", "", "", "", ""};
    in.receiver = QStringList{"", "푸른문구", "234-56-78901", "박사장", "부산시 해운대구 1", "소매", "문구", "",
                              "", "", "", "", ""};
    in.balance = hv::Decimal::fromText(QStringLiteral("250000"));
    in.numberText = QStringLiteral("[ 20261201-13-0001-ADM ]");
    return in;
}

}  // namespace printing
