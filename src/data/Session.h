#pragma once
// The session: every value the log-in and the start-up loaders fill (the database folder and the
// open database, the user, the own company, code lengths, formats, VAT and rounding settings,
// options, statement settings, print offsets, grid style) and the clock, in one object that
// start-up fills and rules read through hv::session(). A test installs a fresh session of its own
// and overrides values by name. Texts are QString, whole numbers int; every default is the value
// the program has before any loader ran.
#include "data/Sql.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class VornDBPro;

namespace hv {

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // --- the clock: the moment it is fixed at; invalid while it runs with the system clock ---
    QDateTime clockFixedAt;

    // --- database folder, the open database and the statement buffers ---
    QString gDBPath;                     // the database folder
    std::unique_ptr<VornDBPro> gDBPro;   // the open main database: opened by the log-in, closed with the main window
    Sql gSQL;                            // the query a window hands to GET_DATA / GET_RS / GET_GRID
    StatementList gSQLBatch;             // the statement list a window hands to PUT_DATA
    // The program's main window, for the routines that place windows relative to it: set when it
    // is created, null before that and after it is gone.
    QPointer<QObject> gMainForm;

    // --- the logged-in user ---
    QString gUserCode;    // ST_ID, at most 4 characters: the tail of every document id
    QString gUserName;
    QString gWorkLevel;   // "0" (all rights) .. "9"
    QString gMenuRights;  // "0"/"1" per top menu
    QString gToolRights;  // "0"/"1" per tool button

    // --- the own company (CT row with CT_FIX = '1') ---
    QString gComCode, gComName, gComRegNo, gComPhone, gComFax;

    // --- code lengths and modes (ZY01, ZY02) ---
    int gCTCodeLen = 0;
    QString gCTCodeMode;
    int gPRCodeLen = 0;
    QString gPRCodeMode;
    int gPRBarcodeAuto = 0;
    QString gPRNewLock;
    QString gPRExtraInfo;  // PR01 BS_M1

    // --- display formats ---
    QString gQtyFormat = QStringLiteral("###,##0");
    QString gPriceFormat = QStringLiteral("###,##0");
    QString gAmtFormat = QStringLiteral("###,##0");
    QString gVATFormat = QStringLiteral("###,##0");
    static inline const QString gIntFormat = QStringLiteral("###,##0");
    static inline const QString gNumReadFormat = QStringLiteral("######.####");
    static inline const QString gDateFormat = QStringLiteral("YYYY-MM-DD");
    static inline const QString gKindQty = QStringLiteral("수량");
    static inline const QString gKindPrice = QStringLiteral("단가");
    static inline const QString gKindAmt = QStringLiteral("금액");

    // --- decimals and rounding (Z401..Z404); rounding 1 up, 2 cut, 3 half up ---
    int gQtyDigits = 0, gQtyDecimals = 0, gQtyRoundMode = 3;
    int gPriceDigits = 0, gPriceDecimals = 0, gPriceRoundMode = 3;
    int gAmtDecimals = 0, gAmtRoundMode = 3;
    int gVATDecimals = 0, gVATRoundMode = 3;

    // --- options (Z1 rows, LOAD_OPTION_VALUES) ---
    QString gFiscalTerm, gFiscalFrom, gFiscalTo;       // Z101
    QString gPayTypeSales, gPayTypePurchase;           // Z102
    QString gVATRate, gVATCalcMode;                    // Z103
    QString gFirstCarryYear, gSmsId;                   // Z110
    QString gLineMemoUse, gLotMode, gCreditLimitMode;  // Z121..Z123

    // --- print layouts and offsets (Z201..Z203, registry section 양식) ---
    QString gStmtFormNo, gTaxFormNo, gAcctFormNo;
    int gStmtOffsetX = 0, gStmtOffsetY = 0, gTaxOffsetX = 0, gTaxOffsetY = 0, gAcctOffsetX = 0, gAcctOffsetY = 0;

    // --- statement options (ZA rows) ---
    QString gStmtSumLines;      // ZA01 BS_M1 as the text of its number value
    int gStmtExtraCopies = 0;   // ZA02
    int gStmtMemoLine = 0;      // ZA03
    int gStockShortMsg = 0, gStockShowQty = 0, gBoxStockLink = 0;  // ZA04
    int gGridRows = 100;        // ZA05, at least 100
    int gStmtListTotal = 0, gStmtSupplierPrinted = 0, gTaxSupplierPrinted = 0;  // ZA06..ZA08
    int gBillPeriodOnly = 0, gBalanceAllKinds = 0, gBillSpecAsMemo = 0;         // ZA09
    int gStmtStockUnit = 0, gZeroAsBlank = 0, gHideBalance = 0, gStmtCustMemo = 0, gTaxNoDate = 0;  // ZA10..ZA14
    QString gHelpRightAlign;    // ZA30
    int gCallerIdOn = 0;        // ZA50
    int gReceiptNeedsVoucher = 0;  // ZA60

    // --- lots and barcodes (M501, M503), stock unit rule (U503) ---
    QString gLotRowCode;
    QString gLotPrefix = QStringLiteral("QM");
    QString gLotUse = QStringLiteral("Y");
    QString gLotDate = QStringLiteral("YYMMDD");
    QString gLotAsSerial;
    QString gStockUnitRule;

    // --- statement title (BO01), tax invoice item name (TMS) ---
    QString gStmtTitle;
    QString gStmtAcctMemo;
    QString gTMItemName;

    // --- print fonts (PP01..PP08), index 0..7 ---
    std::array<QString, 8> gPrintFontName{};
    std::array<int, 8> gPrintFontSize{};

    // --- grid style (ZZ rows) ---
    QString gFormBackColor, gGridForeColorSel, gGridBackColorSel, gTotalRowColor;
    int gGridFontSize = 0, gGridHeadHeight = 0, gGridRowHeightMin = 0;
    QString gGridWallPaper;

    // --- voucher grid (ZF rows, registry 명세서/포커스) ---
    std::vector<int> gGridColWidth;  // element n from ZFnn; sized from the rows read
    int gGridColCount = 0;
    int gGridMinusKey = 0;
    int gGridFocusNext = 0;

    // --- hand-over buffers ---
    QStringList gTMLineKeys;                        // "PEID" then line keys
    std::array<std::array<QString, 6>, 4> gTMItemRows{};  // four invoice item rows
};

// The current session: the program's own until another is installed.
Session& session();

// Makes `next` the current session and returns the one it replaces; nullptr gives the program's
// own session back. The caller keeps `next` alive while it is current.
Session* installSession(Session* next);

}  // namespace hv
