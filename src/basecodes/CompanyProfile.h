#pragma once
// The own company: the one customer row whose CT_FIX is '1', read at start-up into gComCode,
// gComName, gComRegNo, gComPhone and gComFax (LOAD_OWN_COMPANY). The profile window changes
// twelve of its columns; the row itself comes with the database and is never created here.
// The business number is checked and stored as the customer window stores it ("000-00-00000"),
// since the tax invoice finds its parties by that form; every other value is stored as typed.
#include "basecodes/CodeBook.h"
#include "platform/Notice.h"

#include <QString>
#include <array>
#include <optional>

namespace basecodes {

// The twelve boxes of the profile window (Txbox index) and the columns they show.
enum CompanyBox {
    CoName = 0,  // CT_NAME
    CoRegNo,     // CT_NO, at most 13 characters
    CoCeo,       // CT_CEO
    CoZip,       // CT_ZIP, at most 7 characters; filled by the postal look-up only
    CoAddr1,     // CT_ADDR1, typed or filled by the postal look-up
    CoAddr2,     // CT_ADDR2
    CoBizType,   // CT_ST
    CoBizItem,   // CT_KD
    CoPhone,     // CT_PHONE
    CoFax,       // CT_FAX
    CoWeb,       // CT_WEB
    CoMail,      // CT_MAIL
    CompanyBoxCount
};

using CompanyProfile = std::array<QString, CompanyBoxCount>;

// The column each box shows.
const char* companyColumn(int box);

// The row of `comCode`; nothing when there is none (or it cannot be read).
std::optional<CompanyProfile> readCompanyProfile(const QString& comCode);

// The check before a save: the business number written in its stored form, or the notice that
// refuses it (the number box is the one to correct). An empty number passes.
std::optional<hv::Notice> checkCompanyProfile(CompanyProfile& profile);

// Writes all twelve columns of the row `comCode` in one statement, also the empty ones, after
// the check (refused with the check's text). A code that names no row writes nothing and is no
// failure: the reload that follows reports the missing own company.
WriteOutcome saveCompanyProfile(CompanyProfile profile, const QString& comCode);

// The status-line text of a failed save: "저장이 실패하였습니다.", a carriage return, " MSG: "
// and the database's reason.
QString companySaveFailure(const QString& description);

}  // namespace basecodes
