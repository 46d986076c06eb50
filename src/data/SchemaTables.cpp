// The tables of a company database, their keys, relations and indexes.
//
// Column order is the order in which the writers name the columns (some insert by
// position), so a table's columns must not be reordered. Text columns hold codes, names
// and state flags; dates are "YYYY-MM-DD" text (date and time "YYYY-MM-DD HH:MM:SS");
// amounts, quantities and prices are REAL, counters and sequence numbers INTEGER. Column
// and table names are matched without regard to case (CT_fax, mPm_CSCT and MPE name the
// same things as CT_FAX, mPM_CSCT and mPE). Tables come before the tables that refer to
// them.
#include "data/Schema.h"
#include "data/KeptBalances.h"
#include "data/KeptFigures.h"
#include "data/KeptStockMonths.h"

namespace {

// One CREATE TABLE, followed by the indexes of that table.
const char* const kStatements[] = {
    // Code book and settings rows: a two-character group prefix and a serial; "AA" + group is
    // the group's header row. Some writers insert by position, so the order of the columns is fixed.
    R"sql(CREATE TABLE IF NOT EXISTS BAS (
    BAS_CODE TEXT NOT NULL PRIMARY KEY,
    BS_NAME1 TEXT,
    BS_NAME2 TEXT,
    BS_M1    TEXT,
    BS_M2    TEXT,
    BS_M3    TEXT,
    BS_M4    TEXT
))sql",

    // Chart of accounts: FN_KEY = FN_CD1 (six-digit head) & FN_CD2 (two-digit sub-account).
    // FN_UP 1 marks a heading account.
    R"sql(CREATE TABLE IF NOT EXISTS FN (
    FN_KEY   TEXT NOT NULL PRIMARY KEY,
    FN_CD1   TEXT,
    FN_CD2   TEXT,
    FN_NAME  TEXT,
    FN_FIND  TEXT,
    FN_SNAME TEXT,
    FN_SA    TEXT,
    FN_SB    TEXT,
    FN_SC    TEXT,
    FN_SD    TEXT,
    FN_SE    TEXT,
    FN_MA    TEXT,
    FN_CUST  TEXT,
    FN_UP    INTEGER,
    FN_LINK  TEXT
))sql",

    // Opening balances of the start year by account, person and linked code. BF_KEY is
    // BF_YYYY & BF_FNKEY & BF_CUSTCODE & BF_MA; a second row with the same key is refused.
    R"sql(CREATE TABLE IF NOT EXISTS BF (
    BF_YYYY     TEXT,
    BF_FNKEY    TEXT,
    BF_FNNAME   TEXT,
    BF_GUBUN    TEXT,
    BF_AMT      REAL,
    BF_SA       TEXT,
    BF_SB       TEXT,
    BF_SC       TEXT,
    BF_SD       TEXT,
    BF_SE       TEXT,
    BF_CUSTCODE TEXT,
    BF_CUSTNAME TEXT,
    BF_MA       TEXT,
    BF_KEY      TEXT NOT NULL PRIMARY KEY,
    BF_FN1      TEXT
))sql",
    "CREATE INDEX IF NOT EXISTS IX_BF_YEAR_PERSON ON BF (BF_YYYY, BF_CUSTCODE)",
    "CREATE INDEX IF NOT EXISTS IX_BF_FNKEY ON BF (BF_FNKEY)",

    // Staff and users. ST_ID (log-in id) is deliberately not unique: the log-in itself reports
    // two rows with one id. ST_SECT is the calendar of the birth date, "1" solar or "2" lunar,
    // kept as text although the update writes it as a bare number.
    R"sql(CREATE TABLE IF NOT EXISTS ST (
    ST_CODE   TEXT NOT NULL PRIMARY KEY,
    ST_NAME   TEXT,
    ST_ID     TEXT,
    ST_PWD    TEXT,
    ST_HANJA  TEXT,
    ST_NO     TEXT,
    ST_INDATE TEXT,
    ST_OTDATE TEXT,
    ST_POST   TEXT,
    ST_DUTY   TEXT,
    ST_ZIP    TEXT,
    ST_ADDR1  TEXT,
    ST_ADDR2  TEXT,
    ST_PHONE  TEXT,
    ST_CP     TEXT,
    ST_BIRTH  TEXT,
    ST_SECT   TEXT,
    ST_LVL    TEXT,
    ST_MENU   TEXT,
    ST_TOOL   TEXT
))sql",
    "CREATE INDEX IF NOT EXISTS IX_ST_ID ON ST (ST_ID)",

    // Customers and suppliers, the depots (group A001) and the own company (CT_FIX '1').
    // The credit limit is a number, although some readers take it as text.
    R"sql(CREATE TABLE IF NOT EXISTS CT (
    CT_CODE     TEXT NOT NULL PRIMARY KEY,
    CT_NAME     TEXT,
    GP_CODE     TEXT,
    CT_NO       TEXT,
    CT_JN       TEXT,
    CT_CEO      TEXT,
    CT_CEOPHONE TEXT,
    CT_MAIL     TEXT,
    CT_ZIP      TEXT,
    CT_ADDR1    TEXT,
    CT_ADDR2    TEXT,
    CT_ST       TEXT,
    CT_KD       TEXT,
    CT_PHONE    TEXT,
    CT_FAX      TEXT,
    CT_WEB      TEXT,
    CT_CL       REAL,
    CT_FMAN     TEXT,
    CT_TMAN     TEXT,
    CT_TPHONE   TEXT,
    CT_TMAIL    TEXT,
    CT_DANCK    TEXT,
    CT_DANLE    TEXT,
    CT_DMZIP    TEXT,
    CT_DMADDR1  TEXT,
    CT_DMADDR2  TEXT,
    CT_CK       TEXT,
    CT_MSG      TEXT,
    CT_LINK     TEXT,
    CT_HCT      TEXT,
    CT_ZONE     TEXT,
    CT_DATE     TEXT,
    CT_FIX      TEXT
))sql",
    "CREATE INDEX IF NOT EXISTS IX_CT_GROUP ON CT (GP_CODE)",
    "CREATE INDEX IF NOT EXISTS IX_CT_NAME ON CT (CT_NAME)",

    // Bank and card accounts of a customer (the own company's among them); CTB_CODE is unique
    // over the whole table. Deleting a customer leaves its accounts in place.
    R"sql(CREATE TABLE IF NOT EXISTS CTB (
    CT_CODE  TEXT,
    CTB_CODE TEXT NOT NULL PRIMARY KEY,
    CTB_NAME TEXT,
    CTB_BANK TEXT,
    CTB_CK   TEXT,
    CTB_MSG  TEXT
))sql",
    "CREATE INDEX IF NOT EXISTS IX_CTB_CUSTOMER ON CTB (CT_CODE)",

    // Contract prices: one per customer and product (CTP_ID = customer code & product code),
    // a fixed price or a price grade (CTP_GU, at most two characters) over a validity period.
    R"sql(CREATE TABLE IF NOT EXISTS CTP (
    CT_CODE    TEXT,
    CTP_ID     TEXT NOT NULL PRIMARY KEY,
    CTP_PRCODE TEXT,
    CTP_GU     TEXT,
    CTP_UP     REAL,
    CTP_BEGIN  TEXT,
    CTP_END    TEXT,
    CTP_MEMO   TEXT
))sql",
    "CREATE INDEX IF NOT EXISTS IX_CTP_CUSTOMER_PRODUCT ON CTP (CT_CODE, CTP_PRCODE)",

    // Customer memo, at most one row per customer: the statement memo and a free note.
    R"sql(CREATE TABLE IF NOT EXISTS CTMEMO (
    CT_CODE  TEXT NOT NULL PRIMARY KEY,
    CT_MEMO1 TEXT,
    CT_MEMO2 TEXT
))sql",

    // Callers' names and telephone numbers of a customer.
    R"sql(CREATE TABLE IF NOT EXISTS CTCALL (
    CALLNO   INTEGER PRIMARY KEY,
    CT_CODE  TEXT,
    CT_PNAME TEXT,
    CT_PNO   TEXT
))sql",
    "CREATE INDEX IF NOT EXISTS IX_CTCALL_CUSTOMER ON CTCALL (CT_CODE)",

    // Former customer side table. Nothing writes or reads it any more; it is kept so that the
    // deletion of all base data, which still empties it, finds it.
    R"sql(CREATE TABLE IF NOT EXISTS CTM (
    CT_CODE TEXT
))sql",

    // Position of each customer's ledger card: last line printed (0 after a full card),
    // cards filled, date of the last run.
    R"sql(CREATE TABLE IF NOT EXISTS CTCARD (
    CARD_CTCODE   TEXT NOT NULL PRIMARY KEY,
    CARD_LASTLINE INTEGER,
    CARD_PAGE     INTEGER,
    CARD_PDATE    TEXT
))sql",

    // Postal codes and address ranges; SEQ is numbered by the inserting statement.
    R"sql(CREATE TABLE IF NOT EXISTS ZIP (
    SEQ     INTEGER PRIMARY KEY,
    ZIPCODE TEXT,
    SIDO    TEXT,
    GUGUN   TEXT,
    DONG    TEXT,
    RI      TEXT,
    BUNJI   TEXT
))sql",
    "CREATE INDEX IF NOT EXISTS IX_ZIP_DONG ON ZIP (DONG)",
    "CREATE INDEX IF NOT EXISTS IX_ZIP_SIDO ON ZIP (SIDO)",

    // Products. Columns PR_UPRCODE to PR_LINK (the box link, picture path, unit conversion,
    // management class, margin and link key) are left out by the quick dialog and the upload
    // and take these defaults; PR_DATEOP1 is the time of the last change of PR_OP2.
    R"sql(CREATE TABLE IF NOT EXISTS PR (
    PR_CODE    TEXT NOT NULL PRIMARY KEY,
    PR_NAME    TEXT,
    KIND_CODE  TEXT,
    PR_GU      TEXT,
    PR_PTNO    TEXT,
    PR_DATE    TEXT,
    PR_BCODE   TEXT,
    PR_STD     TEXT,
    PR_UNT     TEXT,
    PR_MIN     REAL,
    PR_CK      TEXT,
    PR_TAX     TEXT,
    PR_VM      TEXT,
    PR_CTCODE  TEXT,
    PR_OP0     REAL,
    PR_OP1     REAL,
    PR_OP2     REAL,
    PR_UPRCODE TEXT,
    PR_UPRQTY  REAL DEFAULT 0,
    PR_PIC     TEXT,
    PR_CHANG   TEXT,
    PR_MG      TEXT,
    PR_MARJIN  REAL DEFAULT 0,
    PR_LINK    TEXT,
    PR_DATEOP1 TEXT,
    PR_COLOR   TEXT,
    PR_SIZE    TEXT,
    PR_TOPPR   TEXT,
    PR_ORGPR   TEXT,
    PR_ORIGIN  TEXT
))sql",
    "CREATE INDEX IF NOT EXISTS IX_PR_KIND ON PR (KIND_CODE)",
    "CREATE INDEX IF NOT EXISTS IX_PR_BARCODE ON PR (PR_BCODE)",
    "CREATE INDEX IF NOT EXISTS IX_PR_NAME ON PR (PR_NAME)",
    "CREATE INDEX IF NOT EXISTS IX_PR_UPRCODE ON PR (PR_UPRCODE)",

    // Bill of materials: the components of a finished product, one line per component.
    // No relation to PR: a product is deleted before its lines.
    R"sql(CREATE TABLE IF NOT EXISTS PT (
    PR_CODE   TEXT NOT NULL,
    PT_PRPTNO TEXT,
    PT_PRCODE TEXT NOT NULL,
    PT_PRNAME TEXT,
    PT_PRSTD  TEXT,
    PT_PRUNT  TEXT,
    PT_QTY    REAL,
    PRIMARY KEY (PR_CODE, PT_PRCODE)
))sql",

    // Graded prices of a product: DP1 is the price of grade 2, DP2 of grade 3 and so on to DP9
    // (grade 10); DP0 is the last purchase price, written on DP_DATE.
    R"sql(CREATE TABLE IF NOT EXISTS UP (
    UP_PRCODE TEXT NOT NULL PRIMARY KEY,
    DP0       REAL,
    DP1       REAL,
    DP2       REAL,
    DP3       REAL,
    DP4       REAL,
    DP5       REAL,
    DP6       REAL,
    DP7       REAL,
    DP8       REAL,
    DP9       REAL,
    DP_DATE   TEXT
))sql",

    // Voucher headers of trade, production and stock moves. PE_PDATE may carry a time of day
    // after the date. PE_CK is the state ("0", "1", "2"), text also where a writer sets it to a
    // bare 0.
    R"sql(CREATE TABLE IF NOT EXISTS PE (
    PE_ID      TEXT NOT NULL PRIMARY KEY,
    PE_GU      TEXT,
    PE_JR      TEXT,
    PE_CK      TEXT,
    PE_PDATE   TEXT,
    PE_SDATE   TEXT,
    PE_NO      INTEGER,
    PRJ_ID     TEXT,
    PE_RCTCODE TEXT,
    PE_RCTNAME TEXT,
    PE_CTCODE  TEXT,
    PE_CTNAME  TEXT,
    PE_AMT     REAL,
    PE_TAX     REAL,
    PE_TOT     REAL,
    PE_MISU    REAL,
    PE_EC      REAL,
    PE_DC      REAL,
    PE_PAYGU   TEXT,
    PE_ACCK    TEXT,
    PE_SLST    INTEGER,
    PE_TMID    TEXT,
    PE_CTMAN   TEXT,
    PE_MEMO    TEXT,
    PE_UCODE   TEXT,
    PE_UNAME   TEXT,
    PE_LINK    TEXT
))sql",
    "CREATE INDEX IF NOT EXISTS IX_PE_SDATE ON PE (PE_SDATE, PE_GU)",
    "CREATE INDEX IF NOT EXISTS IX_PE_PDATE ON PE (PE_PDATE)",
    // A customer's vouchers of one kind, newest first: balances and the customer's last prices.
    "CREATE INDEX IF NOT EXISTS IX_PE_CUSTOMER ON PE (PE_CTCODE, PE_GU, PE_PDATE, PE_ID, PE_JR)",
    "CREATE INDEX IF NOT EXISTS IX_PE_LINK ON PE (PE_LINK)",

    // Voucher lines. Deleting a header deletes its lines; a product that lines name cannot be
    // deleted. PS_TMID is NULL while the line is on no tax invoice; PS_CARDCK "Y" once the line
    // is on its customer's ledger card.
    R"sql(CREATE TABLE IF NOT EXISTS PS (
    IV_ID      TEXT,
    PE_ID      TEXT NOT NULL REFERENCES PE (PE_ID) ON DELETE CASCADE,
    PS_NO      INTEGER NOT NULL,
    PS_DATE    TEXT,
    PS_PRPTNO  TEXT,
    PS_taxgu   TEXT,
    PR_CODE    TEXT REFERENCES PR (PR_CODE),
    PR_NAME    TEXT,
    PR_STD     TEXT,
    PR_UNT     TEXT,
    PS_SQTY    REAL,
    PS_EQTY    REAL,
    PS_UP      REAL,
    PS_AMT     REAL,
    PS_TAX     REAL,
    PS_HCTCODE TEXT,
    PS_HCTNAME TEXT,
    PS_MEMO    TEXT,
    PS_UCODE   TEXT,
    PS_UNAME   TEXT,
    PS_TMID    TEXT,
    PS_LOTNO   TEXT,
    PS_TYPEA   TEXT,
    PS_CARDCK  TEXT,
    PRIMARY KEY (PE_ID, PS_NO)
))sql",
    "CREATE INDEX IF NOT EXISTS IX_PS_IVID ON PS (IV_ID)",
    // No index of the lines by product: it cost a posting a page per line. A voucher's own lines
    // are read by the key, which starts with the voucher; a product's newest lines are kept in
    // LPK, which also answers most of the check that a product to be deleted is on no line.
    // The lines of a tax invoice; a line on none (NULL) is not in it, so posting writes nothing here.
    "CREATE INDEX IF NOT EXISTS IX_PS_TMID ON PS (PS_TMID) WHERE PS_TMID IS NOT NULL",
    "CREATE INDEX IF NOT EXISTS IX_PS_DATE ON PS (PS_DATE)",

    // Stock movements, one per confirmed line and depot (a transfer writes two rows with one
    // IV_ID). Not related to PE: unconfirming and the data deletion remove these rows
    // themselves, and replacing a voucher that still has movements must fail on this key.
    // The key is the table's own primary key, so the view rebuild need not recreate it.
    R"sql(CREATE TABLE IF NOT EXISTS IV (
    IV_ID      TEXT,
    PE_ID      TEXT NOT NULL,
    PS_NO      INTEGER NOT NULL,
    IV_GU      TEXT,
    IV_JR      TEXT,
    IV_DATE    TEXT,
    IV_PRCODE  TEXT,
    IV_PRNAME  TEXT,
    IV_PRSTD   TEXT,
    IV_RCTCODE TEXT,
    IV_RCTNAME TEXT,
    IV_CTCODE  TEXT,
    IV_CTNAME  TEXT,
    IV_HCTCODE TEXT NOT NULL,
    IV_HCTNAME TEXT,
    IV_INQTY   REAL,
    IV_INUP    REAL,
    IV_INAMT   REAL,
    IV_OTQTY   REAL,
    IV_OTUP    REAL,
    IV_OTAMT   REAL,
    IV_SLQTY   REAL,
    IV_SLUP    REAL,
    IV_SLAMT   REAL,
    IV_CK      TEXT,
    IV_IO      TEXT,
    IV_UCODE   TEXT,
    IV_UNAME   TEXT,
    IV_LOTNO   TEXT,
    IV_TYPEA   TEXT,
    IV_TYPEB   TEXT,
    PRIMARY KEY (PE_ID, PS_NO, IV_HCTCODE)
))sql",
    "CREATE INDEX IF NOT EXISTS IV_IDX_IV_GU ON IV (IV_GU)",
    "CREATE INDEX IF NOT EXISTS IX_IV_DATE ON IV (IV_DATE)",
    // The normal purchase receipts by product and date, for the latest receipt price before a
    // day. Partial: a sale or a stock move writes nothing into it.
    "CREATE INDEX IF NOT EXISTS IX_IV_RECEIPT ON IV (IV_PRCODE, IV_DATE) "
    "WHERE IV_GU = '23' AND IV_JR = 'J' AND IV_IO = '1'",
    // No index by product or depot: the stock of a product or depot is read from the kept
    // stock (IMK below), and each such index would cost a posting a page per line.

    // Order-document headers (estimates, orders, purchase requests and orders) in the layout of
    // PE; PE_END "Y" closes an order.
    R"sql(CREATE TABLE IF NOT EXISTS mPE (
    PE_ID      TEXT NOT NULL PRIMARY KEY,
    PE_GU      TEXT,
    PE_JR      TEXT,
    PE_CK      TEXT,
    PE_PDATE   TEXT,
    PE_SDATE   TEXT,
    PE_NO      INTEGER,
    PRJ_ID     TEXT,
    PE_RCTCODE TEXT,
    PE_RCTNAME TEXT,
    PE_CTCODE  TEXT,
    PE_CTNAME  TEXT,
    PE_AMT     REAL,
    PE_TAX     REAL,
    PE_TOT     REAL,
    PE_MISU    REAL,
    PE_EC      REAL,
    PE_DC      REAL,
    PE_PAYGU   TEXT,
    PE_ACCK    TEXT,
    PE_SLST    INTEGER,
    PE_TMID    TEXT,
    PE_CTMAN   TEXT,
    PE_MEMO    TEXT,
    PE_UCODE   TEXT,
    PE_UNAME   TEXT,
    PE_LINK    TEXT,
    PE_END     TEXT
))sql",
    "CREATE INDEX IF NOT EXISTS IX_MPE_SDATE ON mPE (PE_SDATE, PE_GU)",
    "CREATE INDEX IF NOT EXISTS IX_MPE_PDATE ON mPE (PE_PDATE)",
    "CREATE INDEX IF NOT EXISTS IX_MPE_CTCODE ON mPE (PE_CTCODE)",

    // Order-document lines: the columns of PS up to PS_TMID; PS_EQTY is the quantity delivered
    // or received against the line. Deleted with their header.
    R"sql(CREATE TABLE IF NOT EXISTS mPS (
    IV_ID      TEXT,
    PE_ID      TEXT NOT NULL REFERENCES mPE (PE_ID) ON DELETE CASCADE,
    PS_NO      INTEGER NOT NULL,
    PS_DATE    TEXT,
    PS_PRPTNO  TEXT,
    PS_taxgu   TEXT,
    PR_CODE    TEXT REFERENCES PR (PR_CODE),
    PR_NAME    TEXT,
    PR_STD     TEXT,
    PR_UNT     TEXT,
    PS_SQTY    REAL,
    PS_EQTY    REAL,
    PS_UP      REAL,
    PS_AMT     REAL,
    PS_TAX     REAL,
    PS_HCTCODE TEXT,
    PS_HCTNAME TEXT,
    PS_MEMO    TEXT,
    PS_UCODE   TEXT,
    PS_UNAME   TEXT,
    PS_TMID    TEXT,
    PRIMARY KEY (PE_ID, PS_NO)
))sql",
    "CREATE INDEX IF NOT EXISTS IX_MPS_IVID ON mPS (IV_ID)",
    "CREATE INDEX IF NOT EXISTS IX_MPS_PRCODE ON mPS (PR_CODE)",

    // Terms of an order document, one row per document; deleted with their header.
    R"sql(CREATE TABLE IF NOT EXISTS mPM (
    PE_ID     TEXT NOT NULL PRIMARY KEY REFERENCES mPE (PE_ID) ON DELETE CASCADE,
    ST_CODE   TEXT,
    mPM_COND  TEXT,
    mPM_GRDAY TEXT,
    mPM_CSDAY TEXT,
    mPM_CSCT  TEXT,
    mPM_TYPE  TEXT,
    mPM_MEMO1 TEXT,
    mPM_MEMO2 TEXT,
    mPM_MEMO3 TEXT
))sql",
    "CREATE INDEX IF NOT EXISTS IX_MPM_STAFF ON mPM (ST_CODE)",
    "CREATE INDEX IF NOT EXISTS IX_MPM_DUE ON mPM (mPM_CSDAY)",

    // Opening stock by year, own company, depot and product, keyed by those codes run together.
    R"sql(CREATE TABLE IF NOT EXISTS BIV (
    BIV_ID     TEXT NOT NULL PRIMARY KEY,
    BIV_TYEAR  TEXT,
    BIV_SAUP   TEXT,
    BIV_HACT   TEXT,
    BIV_CTCODE TEXT,
    PR_BCODE   TEXT,
    PR_CODE    TEXT,
    PR_NAME    TEXT,
    PR_STD     TEXT,
    BIV_QTY    REAL,
    BIV_UP     REAL,
    BIV_UNT    TEXT,
    BIV_MEMO   TEXT,
    UP_DATE    TEXT,
    UP_UCODE   TEXT,
    UP_UNAME   TEXT
))sql",
    // The latest year's opening stock of a depot in product code order, and of a product.
    "CREATE INDEX IF NOT EXISTS IX_BIV_YEAR ON BIV (BIV_TYEAR, BIV_HACT, PR_CODE)",
    "CREATE INDEX IF NOT EXISTS IX_BIV_PRCODE ON BIV (PR_CODE, BIV_HACT, BIV_TYEAR, BIV_QTY)",

    // Figures kept beside the history so that a window's per-line look-up reads one row however
    // long the book is. Stored in their keys' order (WITHOUT ROWID): a posting writes each row
    // in one tree, not in a table and its key. Triggers (data/KeptFigures.h,
    // data/KeptStockMonths.h) keep them inside the transaction of every write of the movements
    // and the vouchers, whoever writes; the view rebuild recomputes them.
    // The stock movements kept per product, month ("YYYY-MM"; "0000-00" for a movement without a
    // date) and depot (data/KeptStockMonths.h): how many movements, the stock they moved (received
    // less issued) and the purchase receipts' quantity and amount, each as whole units and the
    // fraction beyond them (..DEC: millionths of a quantity, ten-thousandths of an amount, of the
    // figure's sign); beside them the same summed over the product and
    // depot's months up to this one (IMK_C...), so that the movements between any two months are
    // two rows apart, and the kept stock (the view IVK) is the latest month's less the last
    // month's before the latest opening-stock year. A product and depot has a month's row while
    // it has movements in that month. A product's months lie together, a month's depots side by
    // side: a movement posted in the latest month writes its one row where the product's other
    // depots of that month are.
    R"sql(CREATE TABLE IF NOT EXISTS IMK (
    IMK_PRCODE   TEXT NOT NULL,
    IMK_YYYYMM   TEXT NOT NULL,
    IMK_HCTCODE  TEXT NOT NULL,
    IMK_ROWS     INTEGER NOT NULL,
    IMK_NET      INTEGER NOT NULL,
    IMK_NETDEC   INTEGER NOT NULL,
    IMK_RQ       INTEGER NOT NULL,
    IMK_RQDEC    INTEGER NOT NULL,
    IMK_RA       INTEGER NOT NULL,
    IMK_RADEC    INTEGER NOT NULL,
    IMK_CROWS    INTEGER NOT NULL,
    IMK_CNET     INTEGER NOT NULL,
    IMK_CNETDEC  INTEGER NOT NULL,
    IMK_CRQ      INTEGER NOT NULL,
    IMK_CRQDEC   INTEGER NOT NULL,
    IMK_CRA      INTEGER NOT NULL,
    IMK_CRADEC   INTEGER NOT NULL,
    PRIMARY KEY (IMK_PRCODE, IMK_YYYYMM, IMK_HCTCODE)
) WITHOUT ROWID)sql",
    // The products and depots with kept months, written only when a product first comes into a
    // depot or its last month there goes; by depot, the products of a depot in code order.
    R"sql(CREATE TABLE IF NOT EXISTS IMP (
    IMP_PRCODE  TEXT NOT NULL,
    IMP_HCTCODE TEXT NOT NULL,
    PRIMARY KEY (IMP_PRCODE, IMP_HCTCODE)
) WITHOUT ROWID)sql",
    "CREATE INDEX IF NOT EXISTS IX_IMP_DEPOT ON IMP (IMP_HCTCODE, IMP_PRCODE)",
    // The newest normal ("J") voucher line of a kind, customer and product (LPK_ANY 0), of a kind
    // and product on vouchers of no customer (LPK_ANY 2, LPK_CTCODE '') and of a kind and product
    // over every customer (LPK_ANY 1, LPK_CTCODE ''): newest by PE_PDATE, then PE_ID, then PS_NO.
    // The price is read from the line itself. The product leads the key: a line's rows of its
    // customer and of every customer lie together, a line that goes finds the rows it stands in
    // among its product's, and the row of every customer is the newest of the product's others.
    R"sql(CREATE TABLE IF NOT EXISTS LPK (
    LPK_ANY    INTEGER NOT NULL,
    LPK_GU     TEXT NOT NULL,
    LPK_CTCODE TEXT NOT NULL,
    LPK_PRCODE TEXT NOT NULL,
    LPK_PDATE  TEXT,
    LPK_PEID   TEXT,
    LPK_PSNO   INTEGER,
    PRIMARY KEY (LPK_PRCODE, LPK_ANY, LPK_GU, LPK_CTCODE)
) WITHOUT ROWID)sql",

    // Settlement lines: receipts "15" and payments "25", each line one means of payment on its
    // account; also the automatic cash entry of a confirmed voucher (AC_LINK = AC_PEID = PE_ID).
    // AC_CARDCK "Y" once the line is on its customer's ledger card.
    R"sql(CREATE TABLE IF NOT EXISTS AC (
    AC_ID        TEXT NOT NULL,
    AC_NO        INTEGER NOT NULL,
    AC_CK        TEXT,
    AC_GU        TEXT,
    AC_DC        TEXT,
    AC_PDATE     TEXT,
    AC_SDATE     TEXT,
    AC_RCTCODE   TEXT,
    AC_CTCODE    TEXT,
    AC_CTNAME    TEXT,
    AC_CTMAN     TEXT,
    AC_FNCD1     TEXT,
    AC_FNCD2     TEXT,
    AC_AMT       REAL,
    AC_REM1      TEXT,
    AC_REM2      TEXT,
    AC_REM3      TEXT,
    AC_REM4      TEXT,
    AC_REM5      TEXT,
    AC_LINK      TEXT,
    AC_BILLSRC   TEXT,
    AC_BILLSPC   TEXT,
    AC_BILLENDGU TEXT,
    AC_BILLENDCT TEXT,
    AC_BILLBAL   TEXT,
    AC_UCODE     TEXT,
    AC_UNAME     TEXT,
    AC_PEID      TEXT,
    AC_CARDCK    TEXT,
    AC_ELINK     TEXT,
    PRIMARY KEY (AC_ID, AC_NO)
))sql",
    "CREATE INDEX IF NOT EXISTS IX_AC_PDATE ON AC (AC_PDATE)",
    "CREATE INDEX IF NOT EXISTS IX_AC_SDATE ON AC (AC_SDATE, AC_GU)",
    // A customer's settlements by date: balances read the days from the base year on.
    "CREATE INDEX IF NOT EXISTS IX_AC_CTCODE ON AC (AC_CTCODE, AC_PDATE)",
    "CREATE INDEX IF NOT EXISTS IX_AC_LINK ON AC (AC_LINK)",
    "CREATE INDEX IF NOT EXISTS IX_AC_PEID ON AC (AC_PEID)",
    "CREATE INDEX IF NOT EXISTS IX_AC_ACCOUNT ON AC (AC_FNCD1, AC_FNCD2)",

    // The customers' balances kept by month (data/KeptBalances.h): per customer, side ("13"
    // receivable, "23" payable) and month ("YYYY-MM") the sum by which the confirmed vouchers and
    // the settlement rows moved the side, how many rows that is and the side's running total
    // through the month as whole units and the ten-thousandths beyond them. A balance reads the
    // opening balance, the months before its date's month and that month's own rows.
    R"sql(CREATE TABLE IF NOT EXISTS CBK (
    CBK_CTCODE TEXT NOT NULL,
    CBK_SIDE   TEXT NOT NULL,
    CBK_YYYYMM TEXT NOT NULL,
    CBK_AMT    REAL NOT NULL,
    CBK_ROWS   INTEGER NOT NULL,
    CBK_CUM    INTEGER NOT NULL DEFAULT 0,
    CBK_CUMDEC INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (CBK_CTCODE, CBK_SIDE, CBK_YYYYMM)
) WITHOUT ROWID)sql",

    // The customers' months summed per side (data/KeptBalances.h): what all the receivables or
    // all the payables moved in the month, and how many rows that is.
    R"sql(CREATE TABLE IF NOT EXISTS SBK (
    SBK_SIDE   TEXT NOT NULL,
    SBK_YYYYMM TEXT NOT NULL,
    SBK_AMT    REAL NOT NULL,
    SBK_ROWS   INTEGER NOT NULL,
    PRIMARY KEY (SBK_SIDE, SBK_YYYYMM)
) WITHOUT ROWID)sql",

    // The accounts' months kept beside the settlement rows (data/KeptBalances.h): per head,
    // sub-account ("" for none) and month, the debits less the credits, the same for the rows
    // of the cash kinds, and how many rows that is.
    R"sql(CREATE TABLE IF NOT EXISTS FBK (
    FBK_FNCD1  TEXT NOT NULL,
    FBK_FNCD2  TEXT NOT NULL,
    FBK_YYYYMM TEXT NOT NULL,
    FBK_AMT    REAL NOT NULL,
    FBK_CASH   REAL NOT NULL,
    FBK_ROWS   INTEGER NOT NULL,
    PRIMARY KEY (FBK_FNCD1, FBK_FNCD2, FBK_YYYYMM)
) WITHOUT ROWID)sql",

    // Tax invoices, sales "13" and purchases "23": the own company's block TMA_*, the
    // counterparty's block TMB_*, four item rows and the totals. A NULL TM_CHK reads as "TMS".
    R"sql(CREATE TABLE IF NOT EXISTS TM (
    TM_ID      TEXT NOT NULL PRIMARY KEY,
    TM_KIND    TEXT,
    TM_GU      TEXT,
    TM_DMCK    TEXT,
    TM_PDATE   TEXT,
    TM_SDATE   TEXT,
    TM_AMT     REAL,
    TM_TAX     REAL,
    TM_TOT     REAL,
    SINGO_Y    TEXT,
    SINGO_Q    TEXT,
    SINGO_N    REAL,
    TM_RCTCODE TEXT,
    TM_CTCODE  TEXT,
    TMA_NO     TEXT,
    TMA_NAME   TEXT,
    TMA_CEO    TEXT,
    TMA_ADDR   TEXT,
    TMA_ST     TEXT,
    TMA_KD     TEXT,
    TMA_M1     TEXT,
    TMA_M2     TEXT,
    TMA_M3     TEXT,
    TMB_NO     TEXT,
    TMB_NAME   TEXT,
    TMB_CEO    TEXT,
    TMB_ADDR   TEXT,
    TMB_ST     TEXT,
    TMB_KD     TEXT,
    TMB_M1     TEXT,
    TMB_M2     TEXT,
    TMB_M3     TEXT,
    TM_CM1     TEXT,
    TM_CM2     TEXT,
    TM_CM3     TEXT,
    TM_CM4     TEXT,
    TM_STD1    TEXT,
    TM_STD2    TEXT,
    TM_STD3    TEXT,
    TM_STD4    TEXT,
    TM_QTY1    REAL,
    TM_QTY2    REAL,
    TM_QTY3    REAL,
    TM_QTY4    REAL,
    TM_DAN1    REAL,
    TM_DAN2    REAL,
    TM_DAN3    REAL,
    TM_DAN4    REAL,
    TM_AMT1    REAL,
    TM_AMT2    REAL,
    TM_AMT3    REAL,
    TM_AMT4    REAL,
    TM_TAX1    REAL,
    TM_TAX2    REAL,
    TM_TAX3    REAL,
    TM_TAX4    REAL,
    TM_CTCOUNT INTEGER,
    TM_CHK     TEXT
))sql",
    "CREATE INDEX IF NOT EXISTS IX_TM_SDATE ON TM (TM_SDATE)",
    "CREATE INDEX IF NOT EXISTS IX_TM_PDATE ON TM (TM_PDATE)",
    "CREATE INDEX IF NOT EXISTS IX_TM_CTCODE ON TM (TM_CTCODE, TM_GU)",

    // Schedule entries, one per day and user by the editor's own rule (no key).
    R"sql(CREATE TABLE IF NOT EXISTS DAY (
    DAY_DATE  TEXT NOT NULL,
    DAY_UCODE TEXT NOT NULL,
    DAY_UNAME TEXT,
    DAY_MEMO1 TEXT,
    DAY_MEMO2 TEXT,
    DAY_MEMO3 TEXT,
    DAY_MEMO4 TEXT,
    DAY_MEMO5 TEXT
))sql",

    // Stored daily report sheets, inserted by position: COL0 sheet date, COL1 save time (the
    // reopen key, not unique), COL2/COL3 user, COL4/COL5 memos, COL11 to COL20 the month and day
    // totals, COL21 to COL60 the eight balance lines, all as displayed text. No key.
    R"sql(CREATE TABLE IF NOT EXISTS DREPORT (
    COL0  TEXT NOT NULL, COL1  TEXT NOT NULL, COL2  TEXT NOT NULL, COL3  TEXT NOT NULL,
    COL4  TEXT, COL5  TEXT, COL6  TEXT, COL7  TEXT, COL8  TEXT, COL9  TEXT, COL10 TEXT,
    COL11 TEXT, COL12 TEXT, COL13 TEXT, COL14 TEXT, COL15 TEXT,
    COL16 TEXT, COL17 TEXT, COL18 TEXT, COL19 TEXT, COL20 TEXT,
    COL21 TEXT, COL22 TEXT, COL23 TEXT, COL24 TEXT, COL25 TEXT,
    COL26 TEXT, COL27 TEXT, COL28 TEXT, COL29 TEXT, COL30 TEXT,
    COL31 TEXT, COL32 TEXT, COL33 TEXT, COL34 TEXT, COL35 TEXT,
    COL36 TEXT, COL37 TEXT, COL38 TEXT, COL39 TEXT, COL40 TEXT,
    COL41 TEXT, COL42 TEXT, COL43 TEXT, COL44 TEXT, COL45 TEXT,
    COL46 TEXT, COL47 TEXT, COL48 TEXT, COL49 TEXT, COL50 TEXT,
    COL51 TEXT, COL52 TEXT, COL53 TEXT, COL54 TEXT, COL55 TEXT,
    COL56 TEXT, COL57 TEXT, COL58 TEXT, COL59 TEXT, COL60 TEXT
))sql",

    // Daily journal (일계표) by voucher and line number; no window writes its rows.
    R"sql(CREATE TABLE IF NOT EXISTS DL (
    DL_ID      TEXT NOT NULL,
    DL_NO      TEXT NOT NULL,
    DL_DATE    TEXT,
    DL_FNKEY   TEXT,
    DL_RCTCODE TEXT,
    DL_TCTCODE TEXT,
    DL_TCTNAME TEXT,
    DL_DAMT    INTEGER,
    DL_CAMT    INTEGER,
    DL_REM1    TEXT,
    DL_REM2    TEXT,
    DL_REM3    TEXT,
    DL_REM4    TEXT,
    DL_REM5    TEXT,
    DL_LINK    TEXT,
    DL_TMAN    TEXT,
    DL_SDATE   TEXT,
    DL_GUBUN   TEXT,
    PRIMARY KEY (DL_ID, DL_NO)
))sql",

    // Print scratch rows of the daily sales summary, numbered in COL11 (no key).
    R"sql(CREATE TABLE IF NOT EXISTS WORK (
    COL0  TEXT,
    COL1  TEXT,
    COL2  TEXT,
    COL3  TEXT,
    COL4  TEXT,
    COL5  TEXT,
    COL6  TEXT,
    COL7  REAL,
    COL8  REAL,
    COL9  REAL,
    COL10 REAL,
    COL11 REAL,
    COL12 REAL,
    COL13 REAL
))sql",
};

}  // namespace

QStringList Schema::tableStatements()
{
    QStringList list;
    for (const char* s : kStatements)
        list << QString::fromUtf8(s);
    list << KeptStockMonths::viewStatement();
    list << KeptFigures::triggerStatements();
    list << KeptBalances::triggerStatements();
    list << KeptStockMonths::triggerStatements();
    return list;
}

QStringList Schema::createStatements(const QString& table)
{
    const QString create = QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (").arg(table);
    const QString index = QStringLiteral(" ON %1 (").arg(table);
    QStringList list;
    for (const char* s : kStatements) {
        const QString text = QString::fromUtf8(s);
        if (text.startsWith(create, Qt::CaseInsensitive) ||
            (text.startsWith(QLatin1String("CREATE ")) && text.contains(index, Qt::CaseInsensitive)))
            list << text;
    }
    return list;
}

QString Schema::NewerBookText(int version)
{
    return QStringLiteral("이 데이터베이스는 이 프로그램보다 새 버전의 프로그램에서 만들어졌습니다 "
                          "(구조 버전 %1, 이 프로그램은 %2까지).\r\n프로그램을 먼저 업데이트하세요.")
        .arg(version)
        .arg(kVersion);
}
