/*
 * Turns the outcome of a FIFO cost run into one message. A read error gives a critical failure and
 * success gives an information notice. Otherwise the message lists the failed products and the
 * uncovered issue lines. It is critical when any product failed and only an exclamation when
 * issues went uncovered.
 */
#include "stock/FifoOutcome.h"

namespace stock {

namespace {

// Names at most this many items of a list and counts the rest.
constexpr int kListed = 20;

// For example, 23 items show the first 20, one per line, then "외 3개".
QString listed(const QStringList& items)
{
    QString out = items.mid(0, kListed).join(QLatin1Char('\n'));
    if (items.size() > kListed)
        out += QStringLiteral("\n외 %1개").arg(items.size() - kListed);
    return out;
}

}  // namespace

hv::Notice FifoOutcome::notice(const QString& caption) const
{
    if (!readError.isEmpty())
        return {caption + QStringLiteral(" 실패       \n\n") + readError, QStringLiteral("오류"), hv::MsgIcon::Critical};
    if (succeeded())
        return {caption + QStringLiteral(" 성공       "), QStringLiteral("완료"), hv::MsgIcon::Information};
    QStringList parts;
    if (!failedProducts.isEmpty())
        parts << QStringLiteral("저장하지 못한 품목 %1개:\n").arg(failedProducts.size()) + listed(failedProducts);
    if (!uncoveredLines.isEmpty())
        parts << QStringLiteral("입고(기초재고)가 모자라 평가하지 못한 출고 %1건 (원가 0):\n").arg(uncoveredLines.size()) +
                     listed(uncoveredLines);
    // Failed products outrank uncovered lines in setting the title, the heading and the icon.
    const bool failed = !failedProducts.isEmpty();
    return {caption + (failed ? QStringLiteral(" 실패       ") : QStringLiteral(" 일부 미평가       ")) +
                QStringLiteral("\n\n") + parts.join(QStringLiteral("\n\n")),
            failed ? QStringLiteral("오류") : QStringLiteral("확인"),
            failed ? hv::MsgIcon::Critical : hv::MsgIcon::Exclamation};
}

}  // namespace stock
