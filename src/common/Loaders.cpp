#include "common/Loaders.h"

#include "data/DataArray.h"
#include "data/Globals.h"
#include "data/VornDBPro.h"
#include "common/DbRead.h"
#include "platform/Settings.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <variant>

namespace {

// Columns of the settings queries below.
enum BasCol { kCode = 0, kName1, kName2, kM1, kM2, kM3, kM4 };

const QString kBasColumns = QStringLiteral("SELECT BAS_CODE, BS_NAME1, BS_NAME2, BS_M1, BS_M2, BS_M3, BS_M4 FROM BAS ");

// The text of a number value as the settings hold flags and counts ("0", "1", "1.5").
QString numberText(const QString& text)
{
    return QString::number(hv::numberValue(text), 'g', 15);
}

int offsetFromStore(const QString& key)
{
    return hv::wholeValue(hv::Settings::get(QStringLiteral("양식"), key, QString()));
}

// Two-digit serial of a settings code ("PP03" -> 3), -1 when it holds no number.
int serialOf(const QString& code)
{
    const QString serial = code.mid(2, 2);
    if (serial.isEmpty() || !serial.at(0).isDigit())
        return -1;
    return hv::wholeValue(serial);
}

void applyPrintFont(int index, const QString& name, const QString& size)
{
    if (index < 0 || index >= static_cast<int>(gPrintFontName.size()))
        return;
    const auto i = static_cast<size_t>(index);
    const QString trimmedName = name.trimmed();
    gPrintFontName[i] = trimmedName.isEmpty() ? QStringLiteral("굴림체") : trimmedName;
    int pt = hv::wholeValue(size);
    if (pt <= 0)
        pt = index == 0 ? 18 : index == 1 ? 14 : 10;
    gPrintFontSize[i] = pt;
}

// How a settings value is taken into its process-wide value.
enum class Take {
    Text,        // as it stands
    Trimmed,     // without surrounding blanks
    NumberText,  // the text of its number value ("1", "1.5")
    Whole,       // its number rounded to a whole number (int fields)
};

// One value of a settings row: the row's code, the column that holds it and the process-wide
// value it goes to. A code may set several values; a value whose row is missing keeps what it
// held.
struct SettingField {
    const char* code;
    BasCol column;
    std::variant<QString*, int*> field;
    Take take;
};

const SettingField kSettingFields[] = {
    {"ZY01", kM1, &gCTCodeMode, Take::Text},
    {"ZY01", kM2, &gCTCodeLen, Take::Whole},
    {"ZY02", kM1, &gPRCodeMode, Take::Text},
    {"ZY02", kM2, &gPRCodeLen, Take::Whole},
    {"ZY02", kM3, &gPRBarcodeAuto, Take::Whole},
    {"ZY02", kM4, &gPRNewLock, Take::Text},
    {"Z401", kM2, &gQtyDigits, Take::Whole},
    {"Z401", kM3, &gQtyDecimals, Take::Whole},
    {"Z401", kM4, &gQtyRoundMode, Take::Whole},
    {"Z402", kM2, &gPriceDigits, Take::Whole},
    {"Z402", kM3, &gPriceDecimals, Take::Whole},
    {"Z402", kM4, &gPriceRoundMode, Take::Whole},
    {"Z403", kM3, &gAmtDecimals, Take::Whole},
    {"Z403", kM4, &gAmtRoundMode, Take::Whole},
    {"Z404", kM3, &gVATDecimals, Take::Whole},
    {"Z404", kM4, &gVATRoundMode, Take::Whole},
    {"TMS", kM4, &gTMItemName, Take::Text},
    {"ZZ01", kM1, &gFormBackColor, Take::Text},
    {"ZZ03", kM1, &gGridFontSize, Take::Whole},
    {"ZZ04", kM1, &gGridForeColorSel, Take::Text},
    {"ZZ05", kM1, &gGridBackColorSel, Take::Text},
    {"ZZ06", kM1, &gTotalRowColor, Take::Text},
    {"ZZ50", kM1, &gGridHeadHeight, Take::Whole},
    {"ZZ51", kM1, &gGridRowHeightMin, Take::Whole},
    {"ZZ52", kM2, &gGridWallPaper, Take::Text},
    {"Z201", kM1, &gStmtFormNo, Take::Trimmed},
    {"Z202", kM1, &gTaxFormNo, Take::Trimmed},
    {"Z203", kM1, &gAcctFormNo, Take::Trimmed},
    {"M501", kM1, &gLotPrefix, Take::Trimmed},
    {"M503", kM1, &gLotAsSerial, Take::Trimmed},
    {"ZA01", kM1, &gStmtSumLines, Take::NumberText},
    {"ZA03", kM1, &gStmtMemoLine, Take::Whole},
    {"ZA04", kM1, &gStockShortMsg, Take::Whole},
    {"ZA04", kM2, &gStockShowQty, Take::Whole},
    {"ZA04", kM3, &gBoxStockLink, Take::Whole},
    {"ZA06", kM1, &gStmtListTotal, Take::Whole},
    {"ZA07", kM1, &gStmtSupplierPrinted, Take::Whole},
    {"ZA08", kM1, &gTaxSupplierPrinted, Take::Whole},
    {"ZA09", kM1, &gBillPeriodOnly, Take::Whole},
    {"ZA09", kM2, &gBalanceAllKinds, Take::Whole},
    {"ZA09", kM3, &gBillSpecAsMemo, Take::Whole},
    {"ZA10", kM1, &gStmtStockUnit, Take::Whole},
    {"ZA11", kM1, &gZeroAsBlank, Take::Whole},
    {"ZA12", kM1, &gHideBalance, Take::Whole},
    {"ZA13", kM1, &gStmtCustMemo, Take::Whole},
    {"ZA14", kM1, &gTaxNoDate, Take::Whole},
    {"ZA30", kM1, &gHelpRightAlign, Take::NumberText},
    {"ZA50", kM1, &gCallerIdOn, Take::Whole},
    {"ZA60", kM1, &gReceiptNeedsVoucher, Take::Whole},
    {"U503", kM4, &gStockUnitRule, Take::Trimmed},
    {"BO01", kM1, &gStmtTitle, Take::Text},
    {"BO01", kM2, &gStmtAcctMemo, Take::Text},
    {"PR01", kM1, &gPRExtraInfo, Take::Text},
};

void take(const SettingField& f, const QString& value)
{
    if (int* const* number = std::get_if<int*>(&f.field)) {
        **number = hv::wholeValue(value);
        return;
    }
    QString& text = *std::get<QString*>(f.field);
    switch (f.take) {
    case Take::Trimmed:
        text = value.trimmed();
        break;
    case Take::NumberText:
        text = numberText(value);
        break;
    default:
        text = value;
        break;
    }
}

// The option values of the group Z1, copied as text.
const SettingField kOptionFields[] = {
    {"Z101", kM2, &gFiscalTerm, Take::Text},
    {"Z101", kM3, &gFiscalFrom, Take::Text},
    {"Z101", kM4, &gFiscalTo, Take::Text},
    {"Z102", kM4, &gPayTypeSales, Take::Text},
    {"Z102", kM3, &gPayTypePurchase, Take::Text},
    {"Z103", kM2, &gVATRate, Take::Text},
    {"Z103", kM4, &gVATCalcMode, Take::Text},
    {"Z110", kM1, &gFirstCarryYear, Take::Text},
    {"Z110", kM2, &gSmsId, Take::Text},
    {"Z121", kM1, &gLineMemoUse, Take::Text},
    {"Z122", kM1, &gLotMode, Take::Text},
    {"Z123", kM1, &gCreditLimitMode, Take::Text},
};

// The print offsets of the layout rows Z201..Z203, kept in the settings store rather than in BAS.
struct LayoutOffsets {
    const char* code;
    const char* keyX;
    const char* keyY;
    int* x;
    int* y;
};

const LayoutOffsets kLayoutOffsets[] = {
    {"Z201", "거래명세서X", "거래명세서Y", &gStmtOffsetX, &gStmtOffsetY},
    {"Z202", "세금계산서X", "세금계산서Y", &gTaxOffsetX, &gTaxOffsetY},
    {"Z203", "회계전표X", "회계전표Y", &gAcctOffsetX, &gAcctOffsetY},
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
            *o.x = offsetFromStore(QString::fromUtf8(o.keyX));
            *o.y = offsetFromStore(QString::fromUtf8(o.keyY));
        }
    }

    const QString m1 = a.at(r, kM1);
    if (code == QLatin1String("M501")) {
        const QString m2 = a.at(r, kM2).trimmed();
        const QString m3 = a.at(r, kM3).trimmed();
        gLotRowCode = code;
        gLotUse = m2.toUpper() == QStringLiteral("사용") ? QStringLiteral("Y") : QStringLiteral("N");
        gLotDate = m3.isEmpty() ? QStringLiteral("N") : m3;
        return true;
    }
    if (code == QLatin1String("ZA02")) {
        const int copies = hv::roundHalfEven(hv::numberValue(m1) - 1.0);
        gStmtExtraCopies = copies < 0 ? 1 : copies;
    } else if (code == QLatin1String("ZA05")) {
        gGridRows = std::max(hv::wholeValue(m1), 100);
    } else if (code.startsWith(QLatin1String("PP"))) {
        applyPrintFont(serialOf(code) - 1, m1, a.at(r, kM2));
    }
    return false;
}

}  // namespace

void LOAD_BAS_SETTINGS()
{
    const hv::ReadRows read = hv::readRows(kBasColumns + QStringLiteral(
                                  "WHERE SUBSTR(BAS_CODE, 1, 2) IN "
                                  "('ZY','Z4','TM','ZZ','Z2','M5','ZA','PP','U5','BO','GD','PR') "
                                  "ORDER BY BAS_CODE"));
    const int rows = read.rows;
    const DataArray& a = read.arr;
    if (rows <= 0)
        return;

    gQtyDecimals = gPriceDecimals = gAmtDecimals = gVATDecimals = 0;
    gQtyRoundMode = gPriceRoundMode = gAmtRoundMode = gVATRoundMode = 3;
    gStmtExtraCopies = 1;

    bool lotRowRead = false;
    for (int r = 1; r <= rows; ++r) {
        if (applySetting(a.at(r, kCode).trimmed(), a, r))
            lotRowRead = true;
    }

    gGridFocusNext = hv::wholeValue(hv::Settings::get(QStringLiteral("명세서"), QStringLiteral("포커스"), QString()));
    if (!lotRowRead) {
        gLotRowCode.clear();
        gLotPrefix = QStringLiteral("QM");
        gLotUse = QStringLiteral("Y");
        gLotDate = QStringLiteral("YYMMDD");
    }
    if (gStmtTitle.trimmed().isEmpty())
        gStmtTitle = kStmtTitleDefault;
}

void LOAD_OPTION_VALUES()
{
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

    int lastIndex = rows;  // element gGridColCount is read by the grid set-up
    for (int r = 1; r <= rows; ++r)
        lastIndex = std::max(lastIndex, serialOf(a.at(r, kCode).trimmed()));

    std::vector<int> widths(static_cast<size_t>(lastIndex) + 1, 0);
    for (int r = 1; r <= rows; ++r) {
        const int n = serialOf(a.at(r, kCode).trimmed());
        if (n < 0)
            continue;
        widths[static_cast<size_t>(n)] =
            a.at(r, kM1).trimmed() == QLatin1String("Y") ? hv::wholeValue(a.at(r, kM2)) : 0;
    }
    gGridColWidth = std::move(widths);
    gGridColCount = rows;
    gGridMinusKey = (rows >= 5 && a.at(5, kM3).trimmed() == QLatin1String("-")) ? 45 : 0;
}

std::optional<hv::Notice> LOAD_OWN_COMPANY()
{
    const hv::ReadRows read = hv::readRows(QStringLiteral("SELECT CT_CODE, CT_NAME, CT_NO, CT_PHONE, CT_FAX FROM CT WHERE CT_FIX = '1' "
                                "ORDER BY CT_CODE"));
    const int rows = read.rows;
    const DataArray& a = read.arr;
    if (rows <= 0)
        return hv::Notice{kOwnCompanyMissing, QStringLiteral("기본사용자오류"), hv::MsgIcon::Question};
    gComCode = a.at(1, 0);
    gComName = a.at(1, 1);
    gComRegNo = a.at(1, 2);
    gComPhone = a.at(1, 3);
    gComFax = a.at(1, 4);
    return std::nullopt;
}
