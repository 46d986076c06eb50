/*
 * CHECK_REG_NO reduces a number to its digits and picks a weighted check-digit test by kind.
 * FormatRegNo calls it with an empty kind, so it accepts business numbers only, and then inserts
 * the dashes.
 */
#include "common/RegNo.h"

#include <array>

namespace {

bool residentNumberOk(const QString& d)
{
    if (d.size() != 13)
        return false;
    static constexpr std::array<int, 12> weights{2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += d.at(i).digitValue() * weights[static_cast<size_t>(i)];
    // Example: a weighted sum of 100 leaves 1, so the check digit must be (11 - 1) % 10 = 0.
    const int check = (11 - sum % 11) % 10;  // 10 counts as 0, 11 as 1
    return check == d.at(12).digitValue();
}

bool businessNumberOk(const QString& d)
{
    if (d.size() != 10)
        return false;
    if (d == QLatin1String("9999999999"))
        return true;
    static constexpr std::array<int, 9> weights{1, 3, 7, 1, 3, 7, 1, 3, 5};
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += d.at(i).digitValue() * weights[static_cast<size_t>(i)];
    // The ninth digit also adds its product with 5 divided by 10, so a 7 adds 3 more.
    sum += d.at(8).digitValue() * 5 / 10;
    const int check = (10 - sum % 10) % 10;
    return check == d.at(9).digitValue();
}

}  // namespace

bool CHECK_REG_NO(QString& number, const QString& kind)
{
    QString digits;
    digits.reserve(number.size());
    for (QChar c : number)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    number = digits;
    return kind == kRegKindResident ? residentNumberOk(digits) : businessNumberOk(digits);
}

std::optional<QString> FormatRegNo(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return QString();
    QString digits = typed;
    if (!CHECK_REG_NO(digits, QString()))
        return std::nullopt;
    // The dashes go after the third and fifth digits, so ten digits are grouped 3-2-5.
    return digits.left(3) + QLatin1Char('-') + digits.mid(3, 2) + QLatin1Char('-') + digits.mid(5);
}

hv::Notice RegNoInvalidNotice()
{
    return {QStringLiteral("사업자등록번호가 올바르지 않습니다."), QStringLiteral("등록번호오류"), hv::MsgIcon::Critical};
}
