/*
 * Reads, checks and saves the twelve profile columns of one CT row chosen by its CT_CODE. kColumns
 * maps each box index to its column, so the SELECT and the read-back share the box order. The
 * UPDATE instead walks kUpdateOrder and pairs each SET clause with its box value in the same loop.
 * A save runs the check first, because the check rewrites the business number in place.
 */
#include "basecodes/CompanyProfile.h"

#include "common/DbRead.h"
#include "common/RegNo.h"
#include "data/Session.h"
#include "data/VornDBPro.h"

#include <QStringList>

namespace basecodes {

namespace {

// In the order of the boxes; the update writes them in the order of kUpdateOrder.
const char* const kColumns[CompanyBoxCount] = {"CT_NAME", "CT_NO",    "CT_CEO",   "CT_ZIP",
                                               "CT_ADDR1", "CT_ADDR2", "CT_ST",    "CT_KD",
                                               "CT_PHONE", "CT_FAX",   "CT_WEB",   "CT_MAIL"};

// Each entry is a box index into kColumns. Every box must appear once, since both the SET clauses
// and their bound values come from this array.
const int kUpdateOrder[CompanyBoxCount] = {CoName,    CoRegNo,   CoCeo,   CoMail,  CoZip, CoAddr1,
                                           CoAddr2,   CoBizType, CoBizItem, CoPhone, CoFax, CoWeb};

}  // namespace

const char* companyColumn(int box)
{
    // An index outside 0 to CompanyBoxCount-1 gives an empty name rather than reading past the
    // table.
    return box >= 0 && box < CompanyBoxCount ? kColumns[box] : "";
}

std::optional<CompanyProfile> readCompanyProfile(const QString& comCode)
{
    QStringList columns;
    for (const char* c : kColumns)
        columns << QString::fromLatin1(c);
    const hv::ReadRows read = hv::readRows(
        Sql(QStringLiteral(" SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM CT WHERE CT_CODE = ? "),
            {comCode}));
    if (!read.ok || read.rows < 1)
        return std::nullopt;
    CompanyProfile profile;
    for (int b = 0; b < CompanyBoxCount; ++b)
        profile[static_cast<size_t>(b)] = read.at(1, b);
    return profile;
}

std::optional<hv::Notice> checkCompanyProfile(CompanyProfile& profile)
{
    const std::optional<QString> regNo = FormatRegNo(profile[CoRegNo]);
    if (!regNo)
        return RegNoInvalidNotice();
    profile[CoRegNo] = *regNo;
    return std::nullopt;
}

WriteOutcome saveCompanyProfile(CompanyProfile profile, const QString& comCode)
{
    // The profile is taken by value, so the formatted number written by the check reaches the
    // statement but not the caller's array.
    if (const std::optional<hv::Notice> refused = checkCompanyProfile(profile))
        return {false, refused->text};
    QStringList sets;
    QVariantList values;
    for (const int b : kUpdateOrder) {
        sets << QString::fromLatin1(kColumns[b]) + QStringLiteral(" = ?");
        values << profile[static_cast<size_t>(b)];
    }
    // The code is bound last because the WHERE placeholder follows all twelve SET placeholders.
    values << comCode;
    StatementList list;
    list.add(QStringLiteral(" UPDATE CT SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE CT_CODE = ? "),
             values);
    hv::session().gDBPro->PUT_DATA(list);
    if (hv::session().gDBPro->Status() == 0)
        return {false, hv::session().gDBPro->Description()};
    return {true, QString()};
}

QString companySaveFailure(const QString& description)
{
    return QStringLiteral("저장이 실패하였습니다.") + QLatin1Char('\r') + QStringLiteral(" MSG: ") + description;
}

}  // namespace basecodes
