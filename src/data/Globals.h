#pragma once
// Process-wide values: filled by the log-in and the start-up loaders, read
// everywhere. Texts are QString, whole numbers int. Defaults are those the
// program has before any loader ran.
#include "data/Sql.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// --- database folder and the statement buffers ---
inline QString gDBPath;        // the database folder
inline Sql gSQL;               // the query a window hands to GET_DATA / GET_RS / GET_GRID
inline StatementList gSQLBatch;  // the statement list a window hands to PUT_DATA

// --- the logged-in user ---
inline QString gUserCode;    // ST_ID, at most 4 characters: the tail of every document id
inline QString gUserName;
inline QString gWorkLevel;   // "0" (all rights) .. "9"
inline QString gMenuRights;  // "0"/"1" per top menu
inline QString gToolRights;  // "0"/"1" per tool button

// --- the own company (CT row with CT_FIX = '1') ---
inline QString gComCode, gComName, gComRegNo, gComPhone, gComFax;

// --- code lengths and modes (ZY01, ZY02) ---
inline int gCTCodeLen = 0;
inline QString gCTCodeMode;
inline int gPRCodeLen = 0;
inline QString gPRCodeMode;
inline int gPRBarcodeAuto = 0;
inline QString gPRNewLock;
inline QString gPRExtraInfo;  // PR01 BS_M1

// --- display formats ---
inline QString gQtyFormat = QStringLiteral("###,##0");
inline QString gPriceFormat = QStringLiteral("###,##0");
inline QString gAmtFormat = QStringLiteral("###,##0");
inline QString gVATFormat = QStringLiteral("###,##0");
inline const QString gIntFormat = QStringLiteral("###,##0");
inline const QString gNumReadFormat = QStringLiteral("######.####");
inline const QString gDateFormat = QStringLiteral("YYYY-MM-DD");
inline const QString gKindQty = QStringLiteral("수량");
inline const QString gKindPrice = QStringLiteral("단가");
inline const QString gKindAmt = QStringLiteral("금액");

// --- decimals and rounding (Z401..Z404); rounding 1 up, 2 cut, 3 half up ---
inline int gQtyDigits = 0, gQtyDecimals = 0, gQtyRoundMode = 3;
inline int gPriceDigits = 0, gPriceDecimals = 0, gPriceRoundMode = 3;
inline int gAmtDecimals = 0, gAmtRoundMode = 3;
inline int gVATDecimals = 0, gVATRoundMode = 3;

// --- options (Z1 rows, LOAD_OPTION_VALUES) ---
inline QString gFiscalTerm, gFiscalFrom, gFiscalTo;    // Z101
inline QString gPayTypeSales, gPayTypePurchase;        // Z102
inline QString gVATRate, gVATCalcMode;                 // Z103
inline QString gFirstCarryYear, gSmsId;                // Z110
inline QString gLineMemoUse, gLotMode, gCreditLimitMode;  // Z121..Z123

// --- print layouts and offsets (Z201..Z203, registry section 양식) ---
inline QString gStmtFormNo, gTaxFormNo, gAcctFormNo;
inline int gStmtOffsetX = 0, gStmtOffsetY = 0, gTaxOffsetX = 0, gTaxOffsetY = 0, gAcctOffsetX = 0, gAcctOffsetY = 0;

// --- statement options (ZA rows) ---
inline QString gStmtSumLines;      // ZA01 BS_M1 as the text of its number value
inline int gStmtExtraCopies = 0;   // ZA02
inline int gStmtMemoLine = 0;      // ZA03
inline int gStockShortMsg = 0, gStockShowQty = 0, gBoxStockLink = 0;  // ZA04
inline int gGridRows = 100;        // ZA05, at least 100
inline int gStmtListTotal = 0, gStmtSupplierPrinted = 0, gTaxSupplierPrinted = 0;  // ZA06..ZA08
inline int gBillPeriodOnly = 0, gBalanceAllKinds = 0, gBillSpecAsMemo = 0;         // ZA09
inline int gStmtStockUnit = 0, gZeroAsBlank = 0, gHideBalance = 0, gStmtCustMemo = 0, gTaxNoDate = 0;  // ZA10..ZA14
inline QString gHelpRightAlign;    // ZA30
inline int gCallerIdOn = 0;        // ZA50
inline int gReceiptNeedsVoucher = 0;  // ZA60

// --- lots and barcodes (M501, M503), stock unit rule (U503) ---
inline QString gLotRowCode;
inline QString gLotPrefix = QStringLiteral("QM");
inline QString gLotUse = QStringLiteral("Y");
inline QString gLotDate = QStringLiteral("YYMMDD");
inline QString gLotAsSerial;
inline QString gStockUnitRule;

// --- statement title (BO01), tax invoice item name (TMS) ---
inline QString gStmtTitle;
inline QString gStmtAcctMemo;
inline QString gTMItemName;

// --- print fonts (PP01..PP08), index 0..7 ---
inline std::array<QString, 8> gPrintFontName{};
inline std::array<int, 8> gPrintFontSize{};

// --- grid style (ZZ rows) ---
inline QString gFormBackColor, gGridForeColorSel, gGridBackColorSel, gTotalRowColor;
inline int gGridFontSize = 0, gGridHeadHeight = 0, gGridRowHeightMin = 0;
inline QString gGridWallPaper;

// --- voucher grid (ZF rows, registry 명세서/포커스) ---
inline std::vector<int> gGridColWidth;  // element n from ZFnn; sized from the rows read
inline int gGridColCount = 0;
inline int gGridMinusKey = 0;
inline int gGridFocusNext = 0;

// --- hand-over buffers ---
inline QStringList gTMLineKeys;                        // "PEID" then line keys
inline std::array<std::array<QString, 6>, 4> gTMItemRows{};  // four invoice item rows
