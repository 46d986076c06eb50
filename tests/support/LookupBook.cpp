#include "support/LookupBook.h"

#include "lookup/LookupQueries.h"
#include "platform/ui/MessageService.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QWidget>

void LookupBook::SetUpCompany()
{
    // These lists are cleared here and again in TearDown, so no test sees what an earlier one left
    // in them.
    session->gHelpRightAlign.clear();
    session->gPRNewLock.clear();

    // Customers (the own company "1000" and its depot group A001 come with the new company).
    ASSERT_TRUE(customer("C001", "가나상사", "A002", "1", "02-111-2222", "S001"));
    ASSERT_TRUE(customer("C002", "가람유통", "A002", "3", "031-555-0101"));
    // C003 passes null QVariants, so its status and phone are stored as NULL rather than as empty
    // text.
    ASSERT_TRUE(customer("C003", "나라식품", "A003", QVariant(), QVariant()));
    ASSERT_TRUE(customer("C004", "100%할인마트", "A002", "1", "010-100-1000"));
    ASSERT_TRUE(customer("C005", "A_B상회", "A002", "1", ""));
    ASSERT_TRUE(customer("C006", "O'Brien 무역", "A003", "1", ""));
    ASSERT_TRUE(customer("C007", "희망상사", "A002", "1", ""));
    ASSERT_TRUE(customer("C008", "Zeta Trading", "A002", "1", ""));
    ASSERT_TRUE(customer("C009", "C001무역", "A002", "1", ""));
    ASSERT_TRUE(customer("C010", "AxB상회", "A002", "1", ""));
    // The C++ escape leaves a single backslash in the stored name.
    ASSERT_TRUE(customer("C011", "역슬래시\\상사", "A002", "1", ""));
    ASSERT_TRUE(customer("D001", "제2창고", "A001", "1", ""));
    ASSERT_TRUE(company.exec(QStringLiteral("UPDATE CT SET CT_CEO = '김대표', CT_ADDR1 = '서울 강남구', "
                                            "CT_ADDR2 = '역삼동 1' WHERE CT_CODE = 'C001'")));

    // Staff (the administrator "ADM" comes with the new company).
    ASSERT_TRUE(company.exec(QStringLiteral("INSERT INTO ST (ST_CODE, ST_NAME, ST_CP) VALUES "
                                            "('S001', '김영업', '010-1234-5678'), ('S002', '김관리', NULL), "
                                            "('S003', '박_사원', '010-9')")));

    // Bank and card accounts of the own company and of one customer.
    ASSERT_TRUE(company.exec(QStringLiteral(
        "INSERT INTO CTB (CT_CODE, CTB_CODE, CTB_NAME, CTB_BANK, CTB_MSG) VALUES "
        "('1000', 'B01', '123-45-678', '국민은행', NULL), ('1000', 'B02', '9400-1111', '신한카드', '카드'), "
        "('1000', 'B03', '555_1%', '우리은행', ''), ('C001', 'B10', '123-99', '농협', NULL)")));

    // Products.
    ASSERT_TRUE(product("P001", "사과", "10kg/box", "0", "PT-1", "8801"));
    ASSERT_TRUE(product("P002", "사과즙", "1L", "1", "PT-2", "8802"));
    ASSERT_TRUE(product("P003", "배", "A4 박스", "2", "PT-3", "8803"));
    ASSERT_TRUE(product("P004", "50%세일상품", "", "0", "", ""));
    ASSERT_TRUE(product("P005", "희귀과일", "", "0", "", ""));

    // Postal codes (the table starts empty).
    ASSERT_TRUE(company.exec(QStringLiteral(
        "INSERT INTO ZIP (SEQ, ZIPCODE, SIDO, GUGUN, DONG, RI, BUNJI) VALUES "
        "(1, '135-080', '서울', '강남구', '역삼동', '', '1-10'), (2, '135-081', '서울', '강남구', '역삼2동', NULL, '20'), "
        "(3, '463-010', '경기', '성남시', '산성동', '', ''), (4, '445-100', '경기', '화성시', '남산동', '', '')")));
}

void LookupBook::TearDown()
{
    // Removes the dialog handler a test installed, so it cannot answer dialogs of a later test.
    hv::MessageService::clearDialogHandler();
    session->gHelpRightAlign.clear();
    session->gPRNewLock.clear();
}

bool LookupBook::customer(const QString& code, const QString& name, const QString& group, const QVariant& status,
                          const QVariant& phone, const QString& staff)
{
    return company.exec(QStringLiteral("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CK, CT_PHONE, CT_FMAN) "
                                       "VALUES (?, ?, ?, ?, ?, ?)"),
                        {code, name, group, status, phone, staff.isEmpty() ? QVariant() : QVariant(staff)});
}

bool LookupBook::product(const QString& code, const QString& name, const QString& std, const QString& tax,
                         const QString& ptno, const QString& bcode, const QString& pic)
{
    return company.exec(QStringLiteral("INSERT INTO PR (PR_CODE, PR_NAME, PR_STD, PR_UNT, PR_TAX, PR_PTNO, "
                                       "PR_BCODE, PR_CK, PR_PIC) VALUES (?, ?, ?, 'EA', ?, ?, ?, '1', ?)"),
                        {code, name, std, tax, ptno, bcode, pic});
}

QStringList firstColumn(const lookup::LookupRows& rows)
{
    QStringList out;
    // The read order is kept, so a comparison with this list also checks the order the query
    // returned.
    for (int r = 0; r < rows.count(); ++r)
        out << rows.at(r, 0);
    return out;
}

QStringList sortedFirstColumn(const lookup::LookupRows& rows)
{
    QStringList out = firstColumn(rows);
    // QStringList::sort is case-sensitive and compares UTF-16 code units, so "C001" comes before
    // "D001".
    out.sort();
    return out;
}

void pressKey(QWidget* target, int key)
{
    // The events carry no text and no modifiers: only the key code reaches the target.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}
