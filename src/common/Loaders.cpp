#include "common/Loaders.h"

#include "data/DataArray.h"
#include "data/Globals.h"
#include "data/VornDBPro.h"
#include "common/DbRead.h"
#include "platform/Settings.h"
#include "platform/NumberText.h"

#include <algorithm>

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

// One settings row of LOAD_BAS_SETTINGS. Returns true for the lot row M501.
bool applySetting(const QString& code, const DataArray& a, int r)
{
    const QString m1 = a.at(r, kM1);
    const QString m2 = a.at(r, kM2);
    const QString m3 = a.at(r, kM3);
    const QString m4 = a.at(r, kM4);
    auto whole = [](const QString& t) { return hv::wholeValue(t); };

    if (code == QLatin1String("ZY01")) {
        gCTCodeMode = m1;
        gCTCodeLen = whole(m2);
    } else if (code == QLatin1String("ZY02")) {
        gPRCodeMode = m1;
        gPRCodeLen = whole(m2);
        gPRBarcodeAuto = whole(m3);
        gPRNewLock = m4;
    } else if (code == QLatin1String("Z401")) {
        gQtyDigits = whole(m2);
        gQtyDecimals = whole(m3);
        gQtyRoundMode = whole(m4);
    } else if (code == QLatin1String("Z402")) {
        gPriceDigits = whole(m2);
        gPriceDecimals = whole(m3);
        gPriceRoundMode = whole(m4);
    } else if (code == QLatin1String("Z403")) {
        gAmtDecimals = whole(m3);
        gAmtRoundMode = whole(m4);
    } else if (code == QLatin1String("Z404")) {
        gVATDecimals = whole(m3);
        gVATRoundMode = whole(m4);
    } else if (code == QLatin1String("TMS")) {
        gTMItemName = m4;
    } else if (code == QLatin1String("ZZ01")) {
        gFormBackColor = m1;
    } else if (code == QLatin1String("ZZ03")) {
        gGridFontSize = whole(m1);
    } else if (code == QLatin1String("ZZ04")) {
        gGridForeColorSel = m1;
    } else if (code == QLatin1String("ZZ05")) {
        gGridBackColorSel = m1;
    } else if (code == QLatin1String("ZZ06")) {
        gTotalRowColor = m1;
    } else if (code == QLatin1String("ZZ50")) {
        gGridHeadHeight = whole(m1);
    } else if (code == QLatin1String("ZZ51")) {
        gGridRowHeightMin = whole(m1);
    } else if (code == QLatin1String("ZZ52")) {
        gGridWallPaper = m2;
    } else if (code == QLatin1String("Z201")) {
        gStmtFormNo = m1.trimmed();
        gStmtOffsetX = offsetFromStore(QStringLiteral("거래명세서X"));
        gStmtOffsetY = offsetFromStore(QStringLiteral("거래명세서Y"));
    } else if (code == QLatin1String("Z202")) {
        gTaxFormNo = m1.trimmed();
        gTaxOffsetX = offsetFromStore(QStringLiteral("세금계산서X"));
        gTaxOffsetY = offsetFromStore(QStringLiteral("세금계산서Y"));
    } else if (code == QLatin1String("Z203")) {
        gAcctFormNo = m1.trimmed();
        gAcctOffsetX = offsetFromStore(QStringLiteral("회계전표X"));
        gAcctOffsetY = offsetFromStore(QStringLiteral("회계전표Y"));
    } else if (code == QLatin1String("M501")) {
        gLotRowCode = code;
        gLotPrefix = m1.trimmed();
        gLotUse = m2.trimmed().toUpper() == QStringLiteral("사용") ? QStringLiteral("Y") : QStringLiteral("N");
        gLotDate = m3.trimmed().isEmpty() ? QStringLiteral("N") : m3.trimmed();
        return true;
    } else if (code == QLatin1String("M503")) {
        gLotAsSerial = m1.trimmed();
    } else if (code == QLatin1String("ZA01")) {
        gStmtSumLines = numberText(m1);
    } else if (code == QLatin1String("ZA02")) {
        const int copies = hv::roundHalfEven(hv::numberValue(m1) - 1.0);
        gStmtExtraCopies = copies < 0 ? 1 : copies;
    } else if (code == QLatin1String("ZA03")) {
        gStmtMemoLine = whole(m1);
    } else if (code == QLatin1String("ZA04")) {
        gStockShortMsg = whole(m1);
        gStockShowQty = whole(m2);
        gBoxStockLink = whole(m3);
    } else if (code == QLatin1String("ZA05")) {
        gGridRows = std::max(whole(m1), 100);
    } else if (code == QLatin1String("ZA06")) {
        gStmtListTotal = whole(m1);
    } else if (code == QLatin1String("ZA07")) {
        gStmtSupplierPrinted = whole(m1);
    } else if (code == QLatin1String("ZA08")) {
        gTaxSupplierPrinted = whole(m1);
    } else if (code == QLatin1String("ZA09")) {
        gBillPeriodOnly = whole(m1);
        gBalanceAllKinds = whole(m2);
        gBillSpecAsMemo = whole(m3);
    } else if (code == QLatin1String("ZA10")) {
        gStmtStockUnit = whole(m1);
    } else if (code == QLatin1String("ZA11")) {
        gZeroAsBlank = whole(m1);
    } else if (code == QLatin1String("ZA12")) {
        gHideBalance = whole(m1);
    } else if (code == QLatin1String("ZA13")) {
        gStmtCustMemo = whole(m1);
    } else if (code == QLatin1String("ZA14")) {
        gTaxNoDate = whole(m1);
    } else if (code == QLatin1String("ZA30")) {
        gHelpRightAlign = numberText(m1);
    } else if (code == QLatin1String("ZA50")) {
        gCallerIdOn = whole(m1);
    } else if (code == QLatin1String("ZA60")) {
        gReceiptNeedsVoucher = whole(m1);
    } else if (code.startsWith(QLatin1String("PP"))) {
        applyPrintFont(serialOf(code) - 1, m1, m2);
    } else if (code == QLatin1String("U503")) {
        gStockUnitRule = m4.trimmed();
    } else if (code == QLatin1String("BO01")) {
        gStmtTitle = m1;
        gStmtAcctMemo = m2;
    } else if (code == QLatin1String("PR01")) {
        gPRExtraInfo = m1;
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
    const int rows = read.rows;
    const DataArray& a = read.arr;
    for (int r = 1; r <= rows; ++r) {
        const QString code = a.at(r, kCode).trimmed();
        const QString m1 = a.at(r, kM1);
        const QString m2 = a.at(r, kM2);
        const QString m3 = a.at(r, kM3);
        const QString m4 = a.at(r, kM4);
        if (code == QLatin1String("Z101")) {
            gFiscalTerm = m2;
            gFiscalFrom = m3;
            gFiscalTo = m4;
        } else if (code == QLatin1String("Z102")) {
            gPayTypeSales = m4;
            gPayTypePurchase = m3;
        } else if (code == QLatin1String("Z103")) {
            gVATRate = m2;
            gVATCalcMode = m4;
        } else if (code == QLatin1String("Z110")) {
            gFirstCarryYear = m1;
            gSmsId = m2;
        } else if (code == QLatin1String("Z121")) {
            gLineMemoUse = m1;
        } else if (code == QLatin1String("Z122")) {
            gLotMode = m1;
        } else if (code == QLatin1String("Z123")) {
            gCreditLimitMode = m1;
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
