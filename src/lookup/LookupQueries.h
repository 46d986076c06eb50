#pragma once
// The reads behind the look-up windows and the text-box searches. Each function runs one
// SELECT through gDBPro and hands back its rows as text; typed text reaches the statement
// only as a bound value, and LIKE fragments have their wildcards escaped, so "%", "_",
// "'" and "\" are searched for as the characters they are.
// A failed read is not an empty result: LookupRows::ok is false and error holds the reason.
#include "platform/Notice.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace lookup {

struct LookupRows {
    bool ok = true;
    QString error;                              // Description of the failed read
    std::vector<std::vector<QString>> rows;     // fields in select order, NULL as ""

    int count() const { return static_cast<int>(rows.size()); }
    // Field of a row; "" outside the result.
    QString at(int row, int field) const;
};

namespace LookupQueries {

// --- LIKE patterns (used with "LIKE ? ESCAPE '\'") ---
QString escapeLike(const QString& text);     // "\" before every "\", "%" and "_"
QString likeContains(const QString& text);   // "%" text "%"
QString likeStartsWith(const QString& text); // text "%"

// --- addresses ---
// The two address lines as one text, a blank put between them where neither brings one (and
// neither is empty): line 1 typed as "세종대로 110" and line 2 "3층" must not print as
// "세종대로 1103층"; a line 1 filled by the postal look-up ends with its own blank and is joined as
// before. The SQL form is an expression over two column names of the program's own (never typed
// text).
QString joinAddress(const QString& line1, const QString& line2);
QString joinedAddressSql(const QString& line1Column, const QString& line2Column);

// --- name tabs of the customer and product look-ups ---
// Tabs "가" .. "하" (0..13) take the names whose first character is a Hangul syllable beginning
// with the tab's consonant or with its tense twin (ㄲ under "가", ㄸ "다", ㅃ "바", ㅆ "사", ㅉ "자");
// "하" runs to the end of the block ("힣"). Tab 14 "기타" takes every other name: empty, Latin,
// digits, loose jamo, hanja.
constexpr int kNameTabCount = 15;
QStringList nameTabCaptions();

// --- tax mark of a product code: "*" exempt (PR_TAX '1'), "@" VAT included ('2') ---
// The look-up's own rows mark a taxable product with a blank, the product search with "-".
QString taxMark(const QString& prTax, const QString& taxableMark);

// --- customer look-up (columns: code, name, representative, "staff-code staff-name", phone,
// "address1 address2") ---
// Names containing the text, ordered by name; group: only GP_CODE = group when not empty;
// hideStatus3: leave out customers of status '3'.
LookupRows customerSearch(const QString& text, const QString& group, bool hideStatus3);
// The same columns for a name tab: names containing the text within the tab's range.
LookupRows customerTab(const QString& text, const QString& group, int tab);

// --- code-book look-up (columns: BAS_CODE, BS_NAME1) ---
// The codes of the two-letter group in the given order column. The order is a BAS column name
// (BAS_CODE, BS_NAME1, BS_NAME2, BS_M1 .. BS_M4, any case); any other text orders by BAS_CODE.
LookupRows basCodes(const QString& group, const QString& order);
// The same narrowed to names containing the text.
LookupRows basCodes(const QString& group, const QString& order, const QString& nameText);

// --- postal-code look-up (columns: ZIPCODE, full address, address without the lot number) ---
// Districts (DONG) beginning with the text, in SEQ order.
LookupRows zipCodes(const QString& dongText);

// --- bank-account look-up (columns: CTB_CODE, CTB_NAME, CTB_BANK) ---
// The owner's accounts whose number or code contains the text, card accounts ("카드" memo)
// only with cards, else only the others; ordered by CTB_CODE.
LookupRows bankAccounts(const QString& owner, const QString& text, bool cards);

// --- account look-up (columns: FN_KEY, FN_FIND, FN_NAME) ---
// Accounts whose search name contains the text (accounts with FN_SA set) or whose item contains
// it; keyPrefix, when not empty, keeps only the accounts whose key begins with it. By FN_KEY.
LookupRows accounts(const QString& text, const QString& keyPrefix);

// --- staff look-up (columns: ST_CODE, ST_NAME, ST_CP) ---
// Names containing the text, ordered by name.
LookupRows staff(const QString& text);

// --- product look-up (columns: PR_PTNO, tax mark (blank for taxable) and PR_CODE, PR_NAME,
// PR_STD, PR_UNT, PR_BCODE, PR_CHANG, PR_MG, PR_CK) ---
// A text beginning with "/" takes the specifications containing the rest; any other text the
// names containing it and the barcodes and part numbers equal to it. No sort order.
LookupRows products(const QString& text);
// The same columns for a name tab: names containing the whole text within the tab's range.
LookupRows productTab(const QString& text, int tab);
// PR_PIC, PR_NAME, PR_STD, PR_CODE of one product.
LookupRows productPicture(const QString& code);

// --- the text-box searches ---
// Customers: "/" + digits: phones containing them; else names containing the text or the
// code equal to it. Columns: code, name, representative, phone, address1 address2 joined
// without a blank. No sort order, no group or status filter.
LookupRows customersByText(const QString& text);
// Customers by name only (or phone with "/"). Columns: code, name, phone, address1, address2.
LookupRows customersByName(const QString& text);
// Staff whose name contains the text or whose code equals it. Columns: code, name, phone.
LookupRows staffByText(const QString& text);
// The owner's accounts whose code or number contains the text, card accounts included.
// Columns: code, number, bank.
LookupRows accountsOfOwner(const QString& owner, const QString& text);
// Products: "/" + text: specifications containing the rest; else names containing the text
// or code, barcode or part number equal to it. Columns: code, name, std, unit, tax, part no.
LookupRows productsByText(const QString& text);

// --- the combo fillers ---
// BAS_CODE, BS_NAME1, BS_M2 of a code-book group, by BAS_CODE or (byName) by BS_NAME1, BAS_CODE.
LookupRows basComboRows(const QString& group, bool byName);
// CT_CODE, CT_NAME of the depots (customers of group A001), by CT_NAME, CT_CODE.
LookupRows depotRows();
// BAS_CODE, BS_NAME2 of the product groups (code-book group B0), by BAS_CODE.
LookupRows productGroupRows();

// The message of a failed read (title kFailureTitle, its reason under kFailureText).
hv::Notice failureNotice(const LookupRows& rows);
extern const QString kFailureText;   // "자료 조회가 실패하였습니다."
extern const QString kFailureTitle;  // "조회오류"

}  // namespace LookupQueries

}  // namespace lookup
