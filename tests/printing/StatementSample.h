#pragma once
// The sample voucher of the statement printing tests.
#include "printing/DrawnStatement.h"

namespace hv::printing {

// n lines of 2 x 5,000 + 10% VAT; voucher total 11,000 x n on every line, paid on credit.
inline StatementInput voucher(int n)
{
    StatementInput in;
    for (int i = 1; i <= n; ++i) {
        QStringList l(19);
        l[StmtRow::ITEM_NAME] = QStringLiteral(" 볼펜%1 ").arg(i);
        l[StmtRow::SPEC] = QStringLiteral("0.5mm");
        l[StmtRow::QTY] = QStringLiteral("2");
        l[StmtRow::UNIT_PRICE] = QStringLiteral("5000");
        l[StmtRow::SUPPLY] = QStringLiteral("10000");
        l[StmtRow::VAT] = QStringLiteral("1000");
        l[StmtRow::DATE] = QStringLiteral("2026-12-01");
        l[StmtRow::PERSON] = QStringLiteral("김담당");
        l[StmtRow::DISCOUNT] = QStringLiteral("0");
        l[StmtRow::TOTAL] = QString::number(11000 * n);
        l[StmtRow::PRINT_STATUS] = QStringLiteral("1");
        l[StmtRow::MEMO] = QStringLiteral("오전 배송");
        l[StmtRow::CASH] = QStringLiteral("0");
        in.lines.push_back(l);
    }
    in.supplier = QStringList{"", "한빛상사", "123-45-67890", "이대표", "서울시 중구 세종대로 1", "도소매", "문구",
                              "02-123-4567", "", "", "", "", ""};
    in.receiver = QStringList{"", "푸른문구", "234-56-78901", "박사장", "부산시 해운대구 1", "소매", "문구", "",
                              "", "", "", "", ""};
    in.balanceText = QStringLiteral("250,000");
    in.numberText = QStringLiteral("[ 20261201-13-0001-ADM ]");
    return in;
}

}  // namespace hv::printing
