/*
 * Implements the save checks and list-item helpers declared with ProductCheck. Each check stops at
 * its first failing rule and returns a ProductCheck made by refuse, which holds a Critical notice
 * and the box to focus. A default ProductCheck means the value passed. CHECK_PR_CODE reads PR for
 * a product that already has the code. CHECK_RECORD checks values by their PrColumn indexes in a
 * fixed order: name, group, lowest code, then the number boxes.
 */
#include "masters/ProductRecord.h"

#include "common/DbRead.h"
#include "data/Session.h"
#include "masters/ProductTable.h"
#include "platform/NumberText.h"

namespace masters {

namespace {

ProductCheck refuse(const QString& text, const QString& title, ProductFocus focus)
{
    ProductCheck out;
    out.refused = true;
    out.notice = hv::Notice{text, title, hv::MsgIcon::Critical};
    out.focus = focus;
    return out;
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

}  // namespace

ProductCheck CHECK_PR_CODE(const QString& code)
{
    // Blank means empty after trimming, but the length test below measures the untrimmed code, so
    // surrounding spaces count toward the length.
    if (code.trimmed().isEmpty())
        return refuse(QStringLiteral("품목코드는 필수입력입니다.") + blanks(13), QStringLiteral("코드오류"),
                      ProductFocus::Code);
    if (code.size() != hv::session().gPRCodeLen)
        return refuse(QStringLiteral("품목코드의 기본자릿수가 맞지않습니다.") + blanks(12),
                      QStringLiteral("길이오류"), ProductFocus::Code);
    const hv::ReadRows found =
        hv::readRows(Sql(QStringLiteral("SELECT PR_CODE, PR_NAME FROM PR WHERE PR_CODE = ?"), {code}));
    // A failed read (found.ok false) lets the code pass as unused.
    if (found.ok && found.rows > 0) {
        ProductCheck out = refuse(QStringLiteral("[") + found.at(1, 0) + QStringLiteral("] 코드는 이미 [")
                                      + found.at(1, 1) + QStringLiteral("] 에서 사용중입니다.") + blanks(6),
                                  QStringLiteral("중복오류"), ProductFocus::Code);
        // Only the duplicate case asks the caller to empty the code box.
        out.clearCode = true;
        return out;
    }
    return {};
}

ProductCheck CHECK_RECORD(const QStringList& values)
{
    if (values.value(kPrName).isEmpty())
        return refuse(QStringLiteral("품목명은 필수입력코드입니다.") + blanks(9), QStringLiteral("품목명"),
                      ProductFocus::Name);
    // An empty group uses the same title and Name focus as an empty name.
    if (values.value(kKindCode).isEmpty())
        return refuse(QStringLiteral("품목그룹은 필수입력코드입니다.") + blanks(7), QStringLiteral("품목명"),
                      ProductFocus::Name);
    const QString code = values.value(kPrCode);
    // Codes starting with "*" skip this test. With a code length of 5 the lowest code is "10000",
    // so "09999" (9999) is refused and "10000" passes.
    if (!code.startsWith(QLatin1Char('*')) && hv::numberValue(code) < hv::numberValue(PrLowestCode()))
        return refuse(QStringLiteral("품목코드는 [") + PrLowestCode() + QStringLiteral("] 보다 큰 코드로 생성되어야 합니다.")
                          + blanks(2),
                      QStringLiteral("거래처코드"), ProductFocus::Code);
    const struct {
        int column;
        const char* field;
    } kNumberBoxes[] = {{kPrMin, "적정재고"}, {kPrOp0, "입고가"},     {kPrOp1, "소비자가"},
                        {kPrOp2, "출고가"},   {kPrUprqty, "단품수량"}, {kPrMarjin, "마진율"}};
    for (const auto& box : kNumberBoxes) {
        // A box past the end of the list is skipped rather than refused. The first box in this
        // table order that holds no number is reported, with its column set so the caller can
        // focus it.
        if (box.column < values.size() && !IsBoxNumber(values.at(box.column))) {
            const hv::Notice n = hv::notANumberNotice(QString::fromUtf8(box.field));
            ProductCheck out = refuse(n.text, n.title, ProductFocus::Number);
            out.column = box.column;
            return out;
        }
    }
    return {};
}

QString SupplierCode(const QString& boxText)
{
    return boxText.left(hv::session().gCTCodeLen);
}

QString ItemCodeTail(const QString& itemText, int n)
{
    // right(n) takes the tail before trimming, so blanks inside the last n characters are dropped.
    return itemText.right(n).trimmed();
}

QString ItemUnit(const QString& itemText)
{
    return itemText.left(5).trimmed();
}

bool IsBoxUnit(const QString& unit)
{
    // The first three characters are upper-cased before comparing, so "box" and "Boxes" also
    // count.
    return unit.left(3).toUpper() == QStringLiteral("BOX");
}

}  // namespace masters
