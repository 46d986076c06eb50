/*
 * Reads settings rows of BAS, the own company's CT row and keys of the settings store, and writes
 * them into members of hv::session(). Most BAS values go through tables that pair a row code and
 * column with a session member. take() converts each value by the member's type, and applySetting
 * handles the rows that need several columns or a rule of their own. Rows are read in BAS_CODE
 * order with row indexes counted from 1, so a later row with the same trimmed code overwrites an
 * earlier one. LOAD_GRID_COLUMNS always rewrites its members. Elsewhere a member whose row is
 * absent keeps its value unless LOAD_BAS_SETTINGS resets or defaults it.
 */
#include "common/Loaders.h"

#include "data/DataArray.h"
#include "data/Session.h"
#include "data/VornDBPro.h"
#include "common/DbRead.h"
#include "platform/Settings.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <variant>

namespace {

// Columns of the settings queries below.
enum BasCol { kCode = 0, kName1, kName2, kM1, kM2, kM3, kM4 };

// Every query below appends its WHERE and ORDER BY to this text, so the column order must match
// BasCol: kCode is column 0 and kM4 is column 6. The trailing space keeps the appended WHERE
// apart.
const QString kBasColumns = QStringLiteral("SELECT BAS_CODE, BS_NAME1, BS_NAME2, BS_M1, BS_M2, BS_M3, BS_M4 FROM BAS ");

// The text of a number value as the settings hold flags and counts ("0", "1", "1.5").
QString numberText(const QString& text)
{
    // Format 'g' with precision 15 drops trailing zeros, so "1.50" becomes "1.5" and "2.0" becomes
    // "2".
    return QString::number(hv::numberValue(text), 'g', 15);
}

int offsetFromStore(const QString& key)
{
    // The key is read from the section "양식" with an empty default and turned into a whole number;
    // it is only used for the layout rows Z201..Z203.
    return hv::wholeValue(hv::Settings::get(QStringLiteral("양식"), key, QString()));
}

// Two-digit serial of a settings code ("PP03" -> 3), -1 when it holds no number.
int serialOf(const QString& code)
{
    // Characters 3 and 4. A code shorter than three characters gives an empty text and -1, and
    // only the first of the two characters is tested for a digit.
    const QString serial = code.mid(2, 2);
    if (serial.isEmpty() || !serial.at(0).isDigit())
        return -1;
    return hv::wholeValue(serial);
}

void applyPrintFont(int index, const QString& name, const QString& size)
{
    // Indexes outside the font list are dropped: PP01 is index 0, and a PP code with no serial
    // gives -2.
    if (index < 0 || index >= static_cast<int>(hv::session().gPrintFontName.size()))
        return;
    const auto i = static_cast<size_t>(index);
    const QString trimmedName = name.trimmed();
    // A blank name falls back to "굴림체".
    hv::session().gPrintFontName[i] = trimmedName.isEmpty() ? QStringLiteral("굴림체") : trimmedName;
    int pt = hv::wholeValue(size);
    // A size that is not above zero falls back to 18 points for index 0, 14 for index 1 and 10 for
    // the rest, so PP02 with an empty size gets 14.
    if (pt <= 0)
        pt = index == 0 ? 18 : index == 1 ? 14 : 10;
    hv::session().gPrintFontSize[i] = pt;
}

// How a settings value is taken into its member of the session.
enum class Take {
    Text,        // as it stands
    Trimmed,     // without surrounding blanks
    NumberText,  // the text of its number value ("1", "1.5")
    Whole,       // its number rounded to a whole number (int fields)
};

// One value of a settings row: the row's code, the column that holds it and the member of the
// value it goes to. A code may set several values; a value whose row is missing keeps what it
// held.
struct SettingField {
    const char* code;
    BasCol column;
    // The alternative held here decides the conversion in take(), not the Take value.
    std::variant<QString hv::Session::*, int hv::Session::*> field;
    Take take;
};

// Each row read is checked against every entry, so all entries of one code are applied, in table
// order.
const SettingField kSettingFields[] = {
    {"ZY01", kM1, &hv::Session::gCTCodeMode, Take::Text},
    {"ZY01", kM2, &hv::Session::gCTCodeLen, Take::Whole},
    {"ZY02", kM1, &hv::Session::gPRCodeMode, Take::Text},
    {"ZY02", kM2, &hv::Session::gPRCodeLen, Take::Whole},
    {"ZY02", kM3, &hv::Session::gPRBarcodeAuto, Take::Whole},
    {"ZY02", kM4, &hv::Session::gPRNewLock, Take::Text},
    {"Z401", kM2, &hv::Session::gQtyDigits, Take::Whole},
    {"Z401", kM3, &hv::Session::gQtyDecimals, Take::Whole},
    {"Z401", kM4, &hv::Session::gQtyRoundMode, Take::Whole},
    {"Z402", kM2, &hv::Session::gPriceDigits, Take::Whole},
    {"Z402", kM3, &hv::Session::gPriceDecimals, Take::Whole},
    {"Z402", kM4, &hv::Session::gPriceRoundMode, Take::Whole},
    {"Z403", kM3, &hv::Session::gAmtDecimals, Take::Whole},
    {"Z403", kM4, &hv::Session::gAmtRoundMode, Take::Whole},
    {"Z404", kM3, &hv::Session::gVATDecimals, Take::Whole},
    {"Z404", kM4, &hv::Session::gVATRoundMode, Take::Whole},
    {"TMS", kM4, &hv::Session::gTMItemName, Take::Text},
    {"ZZ01", kM1, &hv::Session::gFormBackColor, Take::Text},
    {"ZZ03", kM1, &hv::Session::gGridFontSize, Take::Whole},
    {"ZZ04", kM1, &hv::Session::gGridForeColorSel, Take::Text},
    {"ZZ05", kM1, &hv::Session::gGridBackColorSel, Take::Text},
    {"ZZ06", kM1, &hv::Session::gTotalRowColor, Take::Text},
    {"ZZ50", kM1, &hv::Session::gGridHeadHeight, Take::Whole},
    {"ZZ51", kM1, &hv::Session::gGridRowHeightMin, Take::Whole},
    {"ZZ52", kM2, &hv::Session::gGridWallPaper, Take::Text},
    {"Z201", kM1, &hv::Session::gStmtFormNo, Take::Trimmed},
    {"Z202", kM1, &hv::Session::gTaxFormNo, Take::Trimmed},
    {"Z203", kM1, &hv::Session::gAcctFormNo, Take::Trimmed},
    {"M501", kM1, &hv::Session::gLotPrefix, Take::Trimmed},
    {"M503", kM1, &hv::Session::gLotAsSerial, Take::Trimmed},
    {"ZA01", kM1, &hv::Session::gStmtSumLines, Take::NumberText},
    {"ZA03", kM1, &hv::Session::gStmtMemoLine, Take::Whole},
    {"ZA04", kM1, &hv::Session::gStockShortMsg, Take::Whole},
    {"ZA04", kM2, &hv::Session::gStockShowQty, Take::Whole},
    {"ZA04", kM3, &hv::Session::gBoxStockLink, Take::Whole},
    {"ZA06", kM1, &hv::Session::gStmtListTotal, Take::Whole},
    {"ZA07", kM1, &hv::Session::gStmtSupplierPrinted, Take::Whole},
    {"ZA08", kM1, &hv::Session::gTaxSupplierPrinted, Take::Whole},
    {"ZA09", kM1, &hv::Session::gBillPeriodOnly, Take::Whole},
    {"ZA09", kM2, &hv::Session::gBalanceAllKinds, Take::Whole},
    {"ZA09", kM3, &hv::Session::gBillSpecAsMemo, Take::Whole},
    {"ZA10", kM1, &hv::Session::gStmtStockUnit, Take::Whole},
    {"ZA11", kM1, &hv::Session::gZeroAsBlank, Take::Whole},
    {"ZA12", kM1, &hv::Session::gHideBalance, Take::Whole},
    {"ZA13", kM1, &hv::Session::gStmtCustMemo, Take::Whole},
    {"ZA14", kM1, &hv::Session::gTaxNoDate, Take::Whole},
    {"ZA30", kM1, &hv::Session::gHelpRightAlign, Take::NumberText},
    {"ZA50", kM1, &hv::Session::gCallerIdOn, Take::Whole},
    {"ZA60", kM1, &hv::Session::gReceiptNeedsVoucher, Take::Whole},
    {"U503", kM4, &hv::Session::gStockUnitRule, Take::Trimmed},
    {"BO01", kM1, &hv::Session::gStmtTitle, Take::Text},
    {"BO01", kM2, &hv::Session::gStmtAcctMemo, Take::Text},
    {"PR01", kM1, &hv::Session::gPRExtraInfo, Take::Text},
};

void take(const SettingField& f, const QString& value)
{
    hv::Session& session = hv::session();
    // An int member always gets hv::wholeValue of the text, whatever take says; Take only chooses
    // among the text forms below.
    if (const auto* number = std::get_if<int hv::Session::*>(&f.field)) {
        session.*(*number) = hv::wholeValue(value);
        return;
    }
    QString& text = session.*std::get<QString hv::Session::*>(f.field);
    switch (f.take) {
    case Take::Trimmed:
        text = value.trimmed();
        break;
    case Take::NumberText:
        text = numberText(value);
        break;
    // Take::Text, and any other value on a text member, copies the text as it stands.
    default:
        text = value;
        break;
    }
}

// The option values of the group Z1, copied as text.
const SettingField kOptionFields[] = {
    {"Z101", kM2, &hv::Session::gFiscalTerm, Take::Text},
    {"Z101", kM3, &hv::Session::gFiscalFrom, Take::Text},
    {"Z101", kM4, &hv::Session::gFiscalTo, Take::Text},
    {"Z102", kM4, &hv::Session::gPayTypeSales, Take::Text},
    {"Z102", kM3, &hv::Session::gPayTypePurchase, Take::Text},
    {"Z103", kM2, &hv::Session::gVATRate, Take::Text},
    {"Z103", kM4, &hv::Session::gVATCalcMode, Take::Text},
    {"Z110", kM1, &hv::Session::gFirstCarryYear, Take::Text},
    {"Z110", kM2, &hv::Session::gSmsId, Take::Text},
    {"Z121", kM1, &hv::Session::gLineMemoUse, Take::Text},
    {"Z122", kM1, &hv::Session::gLotMode, Take::Text},
    {"Z123", kM1, &hv::Session::gCreditLimitMode, Take::Text},
};

// The print offsets of the layout rows Z201..Z203, kept in the settings store rather than in BAS.
struct LayoutOffsets {
    const char* code;
    const char* keyX;
    const char* keyY;
    int hv::Session::*x;
    int hv::Session::*y;
};

// The row's own columns are not read for these offsets. The row only has to exist, so without a
// Z201 row gStmtOffsetX and gStmtOffsetY keep what they held.
const LayoutOffsets kLayoutOffsets[] = {
    {"Z201", "거래명세서X", "거래명세서Y", &hv::Session::gStmtOffsetX, &hv::Session::gStmtOffsetY},
    {"Z202", "세금계산서X", "세금계산서Y", &hv::Session::gTaxOffsetX, &hv::Session::gTaxOffsetY},
    {"Z203", "회계전표X", "회계전표Y", &hv::Session::gAcctOffsetX, &hv::Session::gAcctOffsetY},
};

// One settings row of LOAD_BAS_SETTINGS: the values of the table above, then the rows whose
// values need more than one column or a rule of their own. Returns true for the lot row M501.
bool applySetting(const QString& code, const DataArray& a, int r)
{
    for (const SettingField& f : kSettingFields) {
        if (code == QLatin1String(f.code))
            take(f, a.at(r, f.column));
    }
    for (const LayoutOffsets& o : kLayoutOffsets) {
        if (code == QLatin1String(o.code)) {
            hv::session().*o.x = offsetFromStore(QString::fromUtf8(o.keyX));
            hv::session().*o.y = offsetFromStore(QString::fromUtf8(o.keyY));
        }
    }

    // BS_M1 is read once here for the single-column rules below.
    const QString m1 = a.at(r, kM1);
    // M501 has already passed through the table (gLotPrefix from BS_M1). Returning here keeps it
    // out of the rules below and tells the caller that the lot row was read.
    if (code == QLatin1String("M501")) {
        const QString m2 = a.at(r, kM2).trimmed();
        const QString m3 = a.at(r, kM3).trimmed();
        hv::session().gLotRowCode = code;
        // A BS_M2 of "사용" turns lot use on ("Y"), and any other text, blank included, gives "N". A
        // blank BS_M3 gives the lot date "N".
        hv::session().gLotUse = m2.toUpper() == QStringLiteral("사용") ? QStringLiteral("Y") : QStringLiteral("N");
        hv::session().gLotDate = m3.isEmpty() ? QStringLiteral("N") : m3;
        return true;
    }
    if (code == QLatin1String("ZA02")) {
        // Example: "3" gives 2 extra copies, "1" gives 0 and "0" gives -1, which becomes 1. Only a
        // negative result is replaced.
        const int copies = hv::roundHalfEven(hv::numberValue(m1) - 1.0);
        hv::session().gStmtExtraCopies = copies < 0 ? 1 : copies;
    } else if (code == QLatin1String("ZA05")) {
        // The count is at least 100: "50" gives 100, while "250" stays 250.
        hv::session().gGridRows = std::max(hv::wholeValue(m1), 100);
    } else if (code.startsWith(QLatin1String("PP"))) {
        // PP03 sets font index 2 from BS_M1 (name) and BS_M2 (size).
        applyPrintFont(serialOf(code) - 1, m1, a.at(r, kM2));
    }
    return false;
}

}  // namespace

void LOAD_BAS_SETTINGS()
{
    // SUBSTR compares only the first two characters of the code, so "TM" covers the row TMS and
    // "PP" covers every print-font row.
    const hv::ReadRows read = hv::readRows(kBasColumns + QStringLiteral(
                                  "WHERE SUBSTR(BAS_CODE, 1, 2) IN "
                                  "('ZY','Z4','TM','ZZ','Z2','M5','ZA','PP','U5','BO','GD','PR') "
                                  "ORDER BY BAS_CODE"));
    const int rows = read.rows;
    const DataArray& a = read.arr;
    // Returning before the resets keeps every earlier value when the read fails or finds nothing.
    if (rows <= 0)
        return;

    // The resets come before the loop so that a missing Z401..Z404 row leaves 0 decimals and
    // rounding mode 3, not the values of an earlier load.
    hv::session().gQtyDecimals = hv::session().gPriceDecimals = hv::session().gAmtDecimals = hv::session().gVATDecimals = 0;
    hv::session().gQtyRoundMode = hv::session().gPriceRoundMode = hv::session().gAmtRoundMode = hv::session().gVATRoundMode = 3;
    hv::session().gStmtExtraCopies = 1;

    bool lotRowRead = false;
    // DataArray rows are counted from 1.
    for (int r = 1; r <= rows; ++r) {
        if (applySetting(a.at(r, kCode).trimmed(), a, r))
            lotRowRead = true;
    }

    // This is read from the store on every load that found rows, whether or not a BAS row asks for
    // it.
    hv::session().gGridFocusNext = hv::wholeValue(hv::Settings::get(QStringLiteral("명세서"), QStringLiteral("포커스"), QString()));
    // The lot defaults apply only when no M501 row was read, and gLotAsSerial is not among them.
    if (!lotRowRead) {
        hv::session().gLotRowCode.clear();
        hv::session().gLotPrefix = QStringLiteral("QM");
        hv::session().gLotUse = QStringLiteral("Y");
        hv::session().gLotDate = QStringLiteral("YYMMDD");
    }
    // A title made only of blanks counts as missing.
    if (hv::session().gStmtTitle.trimmed().isEmpty())
        hv::session().gStmtTitle = kStmtTitleDefault;
}

void LOAD_OPTION_VALUES()
{
    // Nothing is reset first: a Z1 row that is absent leaves its members as they were, and an
    // empty read changes nothing.
    const hv::ReadRows read = hv::readRows(kBasColumns + QStringLiteral("WHERE SUBSTR(BAS_CODE, 1, 2) = 'Z1' ORDER BY BAS_CODE"));
    for (int r = 1; r <= read.rows; ++r) {
        const QString code = read.at(r, kCode).trimmed();
        for (const SettingField& f : kOptionFields) {
            if (code == QLatin1String(f.code))
                take(f, read.at(r, f.column));
        }
    }
}

void LOAD_GRID_COLUMNS()
{
    const hv::ReadRows read = hv::readRows(kBasColumns + QStringLiteral("WHERE SUBSTR(BAS_CODE, 1, 2) = 'ZF' ORDER BY BAS_CODE"));
    const int rows = read.rows;
    const DataArray& a = read.arr;

    // Starting at rows keeps the list at least rows + 1 long, even when every serial is lower.
    int lastIndex = rows;  // element gGridColCount is read by the grid set-up
    for (int r = 1; r <= rows; ++r)
        lastIndex = std::max(lastIndex, serialOf(a.at(r, kCode).trimmed()));

    // Example: the rows ZF01, ZF02 and ZF10 give lastIndex 10 and 11 elements, set elements 1, 2
    // and 10, leave the rest at 0 and set gGridColCount to 3. With no rows the list is a single 0
    // and the count is 0.
    std::vector<int> widths(static_cast<size_t>(lastIndex) + 1, 0);
    for (int r = 1; r <= rows; ++r) {
        const int n = serialOf(a.at(r, kCode).trimmed());
        // A code without a serial sets no width but still counts toward gGridColCount.
        if (n < 0)
            continue;
        widths[static_cast<size_t>(n)] =
            a.at(r, kM1).trimmed() == QLatin1String("Y") ? hv::wholeValue(a.at(r, kM2)) : 0;
    }
    hv::session().gGridColWidth = std::move(widths);
    hv::session().gGridColCount = rows;
    // Row 5 is the fifth ZF row in code order, not necessarily ZF05. Fewer than five rows give 0.
    hv::session().gGridMinusKey = (rows >= 5 && a.at(5, kM3).trimmed() == QLatin1String("-")) ? 45 : 0;
}

std::optional<hv::Notice> LOAD_OWN_COMPANY()
{
    // When several rows have CT_FIX = '1', the first by CT_CODE is taken.
    const hv::ReadRows read = hv::readRows(QStringLiteral("SELECT CT_CODE, CT_NAME, CT_NO, CT_PHONE, CT_FAX FROM CT WHERE CT_FIX = '1' "
                                "ORDER BY CT_CODE"));
    const int rows = read.rows;
    const DataArray& a = read.arr;
    if (rows <= 0)
        return hv::Notice{kOwnCompanyMissing, QStringLiteral("기본사용자오류"), hv::MsgIcon::Question};
    // The column numbers follow the SELECT list: code, name, number, phone, fax.
    hv::session().gComCode = a.at(1, 0);
    hv::session().gComName = a.at(1, 1);
    hv::session().gComRegNo = a.at(1, 2);
    hv::session().gComPhone = a.at(1, 3);
    hv::session().gComFax = a.at(1, 4);
    return std::nullopt;
}
