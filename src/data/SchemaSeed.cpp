// The rows a brand-new company database starts with: the settings rows and
// business code groups of the code book BAS, the chart of accounts FN and the
// own company's customer row. The windows only UPDATE most settings rows, so
// every one of them must exist from the start with the default the options
// window shows.
#include "data/Clock.h"
#include "data/Schema.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace {

// One code-book row, in the column order of BAS.
struct BasSeed {
    const char* code;
    const char* name1;
    const char* name2;
    const char* m1;
    const char* m2;
    const char* m3;
    const char* m4;
};

// --- settings rows -------------------------------------------------------------------------

// Z1: fiscal period, payment types, VAT, memo column, lots, credit limit.
// Z101 and Z110 carry the current year and are added in seedRows().
constexpr BasSeed kOptionRows[] = {
    {"Z102", "기본결제방법", "기본결제방법", "", "", "1", "1"},  // M4 sales, M3 purchases: "1" credit
    // M2 rate in %; M4 the VAT switch the options window shows: "1" rounds, in step with Z404's
    // half-up mode "3" below ("0" would cut).
    {"Z103", "부가세율", "부가세율", "", "10", "", "1"},
    {"Z121", "비고란활용", "비고란활용", "수주잔량", "", "", ""},
    {"Z122", "LOT관리", "LOT관리", "", "", "", ""},              // "LOTNO" turns lot tracking on
    {"Z123", "여신한도MSG", "여신한도MSG", "표기-처리", "", "", ""},
};

// Z2: pre-printed form numbers and offsets. An empty statement number prints the statement
// drawn on plain A4; the offsets themselves live in the per-user settings.
constexpr BasSeed kFormRows[] = {
    {"Z201", "거래명세서", "거래명세서", "", "0", "0", ""},
    {"Z202", "세금계산서", "세금계산서", "", "0", "0", ""},
    {"Z203", "회계  전표", "회계  전표", "", "0", "0", ""},
};

// Z4: significant digits (shown only), decimals and rounding ("1" up, "2" cut, "3" half up)
// of quantities, unit prices, amounts and VAT.
constexpr BasSeed kDecimalRows[] = {
    {"Z401", "수/중량", "수/중량", "", "12", "0", "3"},
    {"Z402", "단가", "단가", "", "12", "0", "3"},
    {"Z403", "금액", "금액", "", "0", "0", "3"},
    {"Z404", "부가세", "부가세", "", "0", "0", "3"},
};

// ZA: statement, stock and look-up options; check boxes hold "0" or "1".
constexpr BasSeed kStatementRows[] = {
    {"ZA01", "명세서옵션1", "명세서옵션2", "0", " ", " ", ""},
    {"ZA02", "명세서발행매수", "명세서발행매수", "2", "", "", ""},  // copies printed
    {"ZA03", "명세서메모", "명세서메모", "0", " ", " ", ""},
    {"ZA04", "부족재고메세지", "재고량표기", "0", "0", "0", ""},
    {"ZA05", "명세서라인수", "명세서라인수", "100", "", "", ""},   // voucher line capacity
    {"ZA06", "공급가액에합계금액", "공급가액에합계금액", "0", " ", " ", ""},
    {"ZA07", "공급자인쇄폼지", "공급자인쇄폼지명세", "0", " ", " ", ""},
    {"ZA08", "공급자인쇄폼지", "공급자인쇄폼지계산", "0", " ", " ", ""},
    {"ZA09", "청구서수금옵션", "청구서수금옵션", "0", "0", "0", ""},
    {"ZA10", "명세서재고단위표기", "명세서재고단위표기", "0", " ", " ", ""},
    {"ZA11", "명세서금액[0]->공백", "명세서금액[0]->공백", "0", " ", " ", ""},
    {"ZA12", "명세서잔액표기안함", "명세서잔액표기안함", "0", " ", " ", ""},
    {"ZA13", "명세서업체메모출력", "명세서업체메모출력", "0", " ", " ", ""},
    {"ZA14", "계산서일자미인쇄", "계산서일자미인쇄", "0", " ", " ", ""},
    {"ZA30", "우측도움창", "우측도움창", "0", " ", " ", ""},
    {"ZA50", "발신자표기", "발신자표기", "0", " ", " ", ""},
    {"ZA60", "수금시매출전표지정", "수금시매출전표지정", "0", "", "", ""},
};

// ZF: the columns of the voucher-entry grid: M1 "Y" shown / "N" hidden, M2 the width in
// twips. The KEY column holds nothing and stays hidden; the lot column is shown once lot
// numbers are used.
constexpr BasSeed kGridColumnRows[] = {
    {"ZF01", "Seq", "Seq", "Y", "405", "", ""},
    {"ZF02", "코드", "품목코드", "Y", "975", "", ""},
    {"ZF03", "품목명", "품목명", "Y", "2520", "", ""},
    {"ZF04", "규격", "규격", "Y", "1875", "", ""},
    {"ZF05", "수량", "수량", "Y", "900", "", ""},  // M3 "-" would let the minus key into number cells
    {"ZF06", "단위", "단위", "Y", "600", "", ""},
    {"ZF07", "단가", "단가", "Y", "1050", "", ""},
    {"ZF08", "공급가액", "공급가액", "Y", "1245", "", ""},
    {"ZF09", "부가세", "부가세", "Y", "1095", "", ""},
    {"ZF10", "합계금액", "합계금액", "Y", "1245", "", ""},
    {"ZF11", "하치장", "하치장", "Y", "1500", "", ""},
    {"ZF12", "비고", "비고", "Y", "1500", "", ""},
    {"ZF13", "KEY", "KEY", "N", "900", "", ""},
    {"ZF14", "LOTNO", "LOTNO", "N", "1200", "", ""},
};

// ZY: customer and product codes: M1 mode "자동" / "수동", M2 length; ZY02 M3 barcode from
// the code ("1"), M4 "NO" forbids new products outside the product window. Four-character
// customer codes make the own company "1000", the first automatic code.
constexpr BasSeed kCodeRows[] = {
    {"ZY01", "거래처코드", "거래처코드", "자동", "4", "", ""},
    {"ZY02", "품목코드", "품목코드", "자동", "8", "0", ""},
};

// ZZ: window and grid style; colours are Windows colour numbers (blue * 65536 + green * 256
// + red), heights in twips.
constexpr BasSeed kStyleRows[] = {
    {"ZZ01", "폼색상", "폼색상", "15790320", "", "", ""},          // light grey
    {"ZZ02", "셀색상", "셀색상", "16777215", "", "", ""},          // white
    {"ZZ03", "셀폰트사이즈", "셀폰트사이즈", "9", "", "", ""},
    {"ZZ04", "선택셀글자색상", "선택셀글자색상", "16777215", "", "", ""},  // white
    {"ZZ05", "선택셀배경색상", "선택셀배경색상", "8388608", "", "", ""},   // navy
    {"ZZ06", "합계색상", "합계색상", "12648447", "", "", ""},       // light yellow
    {"ZZ50", "고정셀높이", "고정셀높이", "300", "", "", ""},
    {"ZZ51", "일반셀높이", "일반셀높이", "270", "", "", ""},
    {"ZZ52", "아이콘표기유무", "아이콘표기유무", "", "N", "", ""},  // M2 "Y": grid wallpaper
};

// Tax invoices, lot numbers, statement memo and title, print fonts, product window.
constexpr BasSeed kPrintRows[] = {
    {"TMS", "계산서통합품명", "계산서통합품명", "", "", "", "상품대금"},  // M4 item name of combined invoices
    {"M501", "A+B+C+D", "A+B+C+D", "QM", "사용", "YYMMDD", "0000"},      // initials, producer part, date part
    {"M503", "시리얼전환", "시리얼전환", "0", "", "", ""},
    {"BO01", "명세서메모", "명세서메모", "거 래 명 세 표", "", " ", ""},  // M1 title, M2 account memo
    // Print fonts of the order documents: M1 font name, M2 size.
    {"PP01", "제목", "제목", "굴림체", "18", "", ""},
    {"PP02", "상호", "상호", "굴림체", "14", "", ""},
    {"PP03", "대표자", "대표자", "굴림체", "10", "", ""},
    {"PP04", "등록번호", "등록번호", "굴림체", "10", "", ""},
    {"PP05", "주소", "주소", "굴림체", "10", "", ""},
    {"PP06", "전화번호", "전화번호", "굴림체", "10", "", ""},
    {"PP07", "담당자", "담당자", "굴림체", "10", "", ""},
    {"PP08", "담당자연락처", "담당자연락처", "굴림체", "10", "", ""},
    // Product window: a non-blank M1 shows the button for an extra-information window.
    {"AAPR", "품목추가창", "품목추가창", "", "", "", ""},
    {"PR01", "품목추가창", "품목추가창", "", "", "", ""},
};

// Footer lines of estimates (P1), sales orders (P2), purchase requests (P3) and purchase
// orders (P4): four lines each in M1, edited on the options window.
constexpr BasSeed kFooterRows[] = {
    {"P101", "견적서문구", "견적서문구", "", "", "", ""},
    {"P102", "견적서문구", "견적서문구", "", "", "", ""},
    {"P103", "견적서문구", "견적서문구", "", "", "", ""},
    {"P104", "견적서문구", "견적서문구", "", "", "", ""},
    {"P201", "수주서문구", "수주서문구", "", "", "", ""},
    {"P202", "수주서문구", "수주서문구", "", "", "", ""},
    {"P203", "수주서문구", "수주서문구", "", "", "", ""},
    {"P204", "수주서문구", "수주서문구", "", "", "", ""},
    {"P301", "의뢰서문구", "의뢰서문구", "", "", "", ""},
    {"P302", "의뢰서문구", "의뢰서문구", "", "", "", ""},
    {"P303", "의뢰서문구", "의뢰서문구", "", "", "", ""},
    {"P304", "의뢰서문구", "의뢰서문구", "", "", "", ""},
    {"P401", "발주서문구", "발주서문구", "", "", "", ""},
    {"P402", "발주서문구", "발주서문구", "", "", "", ""},
    {"P403", "발주서문구", "발주서문구", "", "", "", ""},
    {"P404", "발주서문구", "발주서문구", "", "", "", ""},
};

// --- business code groups ------------------------------------------------------------------
// Each group has its header row "AA" + prefix (name in both names, captions of the memo
// columns in M1..M4), so the code book window shows it.

constexpr BasSeed kBusinessRows[] = {
    // Customer groups; A001 holds the depots, the own company among them.
    {"AAA0", "거래처그룹", "거래처그룹", "", "", "", ""},
    {"A001", "하치장", "하치장(창고)", "", "", "", ""},
    {"A002", "매출처", "매출처", "", "", "", ""},
    {"A003", "매입처", "매입처", "", "", "", ""},
    {"A004", "기타거래처", "기타거래처", "", "", "", ""},
    // Customer status: the serial's number is the status ("1" normal, "2" bad debtor,
    // "3" closed).
    {"AAA5", "거래상태", "거래상태", "", "", "", ""},
    {"A501", "정상", "정상", "", "", "", ""},
    {"A502", "악성", "악성", "", "", "", ""},
    {"A503", "종결", "종결", "", "", "", ""},
    // Product classes; the daily sales summary splits sales by B001 and B002.
    {"AAB0", "품목분류", "품목분류", "", "", "", ""},
    {"B001", "상품", "상품", "", "", "", ""},
    {"B002", "제품", "제품", "", "", "", ""},
    // Tax kinds: "C1" + the product's tax type.
    {"AAC1", "과세구분", "과세구분", "", "", "", ""},
    {"C10", "과세", "과세", "", "", "", ""},
    {"C11", "면세", "면세", "", "", "", ""},
    {"C12", "포함", "부가세포함", "", "", "", ""},
    // Units (the product keeps the name).
    {"AAC3", "단위", "단위", "", "", "", ""},
    {"C301", "EA", "EA", "", "", "", ""},
    {"C302", "BOX", "BOX", "", "", "", ""},
    {"C303", "SET", "SET", "", "", "", ""},
    {"C304", "KG", "KG", "", "", "", ""},
    {"C305", "M", "M", "", "", "", ""},
    {"C306", "L", "L", "", "", "", ""},
    // Product kinds: "C4" + the product's kind letter.
    {"AAC4", "품목구분", "품목구분", "", "", "", ""},
    {"C4B", "반제품", "반제품", "", "", "", ""},
    {"C4J", "제품", "제품", "", "", "", ""},
    {"C4S", "상품", "상품", "", "", "", ""},
    {"C4W", "원자재", "원자재", "", "", "", ""},
    {"C4Y", "용역", "용역", "", "", "", ""},
    // Departments of the staff.
    {"AAC5", "부서", "부서", "", "", "", ""},
    {"C501", "영업부", "영업부", "", "", "", ""},
    {"C502", "관리부", "관리부", "", "", "", ""},
    {"C503", "구매부", "구매부", "", "", "", ""},
    {"C504", "생산부", "생산부", "", "", "", ""},
    // Stock valuation: "X" leaves a product out of the stock inquiries.
    {"AAC6", "재고평가", "재고평가", "", "", "", ""},
    {"C6M", "이동평균법", "이동평균법", "", "", "", ""},
    {"C6T", "총평균법", "총평균법", "", "", "", ""},
    {"C6X", "재고제외", "재고제외", "", "", "", ""},
    // Handling: "Y" handled, "N" discontinued (the quick product dialog picks the second).
    {"AAC7", "취급유무", "취급유무", "", "", "", ""},
    {"C7N", "단종", "단종", "", "", "", ""},
    {"C7Y", "취급", "취급", "", "", "", ""},
    // Price types of a customer; M2 is the type number the unit-price rules know.
    {"AAD0", "단가형태", "단가형태", "", "형태번호", "", ""},
    {"D001", "최근거래가", "최근거래가", "", "0", "", ""},
    {"D002", "계약단가", "계약단가", "", "1", "", ""},
    {"D003", "최근거래가(계약단가)", "최근거래가(계약단가)", "", "2", "", ""},
    {"D004", "계약단가(최근거래가)", "계약단가(최근거래가)", "", "3", "", ""},
    {"D005", "출고가변경후거래가", "출고가변경후거래가", "", "4", "", ""},
    // Price grades; M2 is the grade number: 0 consumer price, 1 sales price, 2.. the
    // wholesale prices DP1.. of the product's graded-price row.
    {"AAD1", "단가등급", "단가등급", "", "등급번호", "", ""},
    {"D101", "소비자가", "소비자가", "", "0", "", ""},
    {"D102", "출고가", "출고가", "", "1", "", ""},
    {"D103", "도매1", "도매1", "", "2", "", ""},
    {"D104", "도매2", "도매2", "", "3", "", ""},
    {"D105", "도매3", "도매3", "", "4", "", ""},
    {"D106", "도매4", "도매4", "", "5", "", ""},
    {"D107", "도매5", "도매5", "", "6", "", ""},
    {"D108", "도매6", "도매6", "", "7", "", ""},
    {"D109", "도매7", "도매7", "", "8", "", ""},
    // Bill kinds: a one-character serial, kept on the settlement line; "Z" marks a bill
    // received and passed on in a payment.
    {"AAF5", "어음종류", "어음종류", "", "", "", ""},
    {"F51", "약속어음", "약속어음", "", "", "", ""},
    {"F52", "전자어음", "전자어음", "", "", "", ""},
    {"F53", "당좌수표", "당좌수표", "", "", "", ""},
    {"F54", "가계수표", "가계수표", "", "", "", ""},
    {"F5Z", "배서양도", "배서양도", "", "", "", ""},
    // Management classes of products; "01" is the plain class.
    {"AAMG", "관리구분", "관리구분", "", "", "", ""},
    {"MG01", "일반", "일반", "", "", "", ""},
    // Unit conversion modules of products; U503's M4 also says whether stock counts in the
    // base unit.
    {"AAU5", "단위환산", "단위환산", "", "", "", "재고단위규칙"},
    {"U501", "기본단위", "기본단위", "", "", "", ""},
    {"U503", "환산단위", "환산단위", "", "", "", "재고:기본단위적용"},
    // Linked-management kinds of accounts (the account's FN_MA is the serial).
    {"AAWR", "연계관리", "연계관리", "", "", "", ""},
    {"WR01", "계좌관리", "계좌관리", "", "", "", ""},
    {"WR02", "어음관리", "어음관리", "", "", "", ""},
    {"WR03", "유가증권", "유가증권", "", "", "", ""},
    {"WR04", "고정자산", "고정자산", "", "", "", ""},
    // Regions of customers.
    {"AAZN", "지역구분", "지역구분", "", "", "", ""},
    {"ZN01", "서울", "서울특별시", "", "", "", ""},
    {"ZN02", "부산", "부산광역시", "", "", "", ""},
    {"ZN03", "대구", "대구광역시", "", "", "", ""},
    {"ZN04", "인천", "인천광역시", "", "", "", ""},
    {"ZN05", "광주", "광주광역시", "", "", "", ""},
    {"ZN06", "대전", "대전광역시", "", "", "", ""},
    {"ZN07", "울산", "울산광역시", "", "", "", ""},
    {"ZN08", "세종", "세종특별자치시", "", "", "", ""},
    {"ZN09", "경기", "경기도", "", "", "", ""},
    {"ZN10", "강원", "강원도", "", "", "", ""},
    {"ZN11", "충북", "충청북도", "", "", "", ""},
    {"ZN12", "충남", "충청남도", "", "", "", ""},
    {"ZN13", "전북", "전라북도", "", "", "", ""},
    {"ZN14", "전남", "전라남도", "", "", "", ""},
    {"ZN15", "경북", "경상북도", "", "", "", ""},
    {"ZN16", "경남", "경상남도", "", "", "", ""},
    {"ZN17", "제주", "제주특별자치도", "", "", "", ""},
};

// --- chart of accounts ---------------------------------------------------------------------

enum class FnKind { Heading, Account };

// One account: head FN_CD1, sub-account FN_CD2 ("00" the head itself), name, the person it
// takes (FN_CUST: "1" customer, "5" staff, "" none) and its linked-management kind (FN_MA,
// a WR serial: "01" bank accounts, "02" bills, "03" securities, "04" fixed assets).
struct FnSeed {
    FnKind kind;
    const char* cd1;
    const char* cd2;
    const char* name;
    const char* cust;
    const char* ma;
};

constexpr FnKind H = FnKind::Heading;
constexpr FnKind A = FnKind::Account;

// Headings (FN_UP = 1) group the accounts below them; the account item FN_FIND of an account
// is the name of the heading above it. The settlement means use 111010/00 cash, 111030/01
// deposits, 111055/00 card, 111060/00 bills receivable, 211020/01 bills payable, 404990/00
// miscellaneous gain and 405990/00 miscellaneous loss; 111050 and 211060 are the receivable
// side, 211010 and 113010 the payable side of the customer balances.
constexpr FnSeed kAccounts[] = {
    {H, "100000", "00", "자산", "", ""},
    {H, "110000", "00", "유동자산", "", ""},
    {H, "111000", "00", "당좌자산", "", ""},
    {A, "111010", "00", "현금", "", ""},
    {A, "111020", "00", "당좌예금", "", "01"},
    {A, "111030", "00", "예금", "", "01"},
    {A, "111030", "01", "보통예금", "", "01"},
    {A, "111040", "00", "단기매매증권", "", "03"},
    {A, "111050", "00", "외상매출금", "1", ""},
    {A, "111050", "01", "내수", "1", ""},
    {A, "111050", "02", "수출", "1", ""},
    {A, "111055", "00", "카드매출금", "", ""},
    {A, "111060", "00", "받을어음", "1", "02"},
    {A, "111070", "00", "단기대여금", "1", ""},
    {A, "111080", "00", "미수금", "1", ""},
    {A, "111090", "00", "미수수익", "", ""},
    {A, "111100", "00", "선급비용", "", ""},
    {A, "111110", "00", "가지급금", "5", ""},
    {A, "111120", "00", "부가세대급금", "", ""},
    {H, "112000", "00", "재고자산", "", ""},
    {A, "112010", "00", "상품", "", ""},
    {A, "112020", "00", "제품", "", ""},
    {A, "112030", "00", "원재료", "", ""},
    {A, "112040", "00", "재공품", "", ""},
    {A, "112050", "00", "저장품", "", ""},
    {H, "113000", "00", "기타유동자산", "", ""},
    {A, "113010", "00", "선급금", "1", ""},
    {A, "113020", "00", "선납세금", "", ""},
    {H, "120000", "00", "비유동자산", "", ""},
    {H, "121000", "00", "투자자산", "", ""},
    {A, "121010", "00", "장기금융상품", "", "01"},
    {A, "121020", "00", "투자유가증권", "", "03"},
    {A, "121030", "00", "장기대여금", "1", ""},
    {H, "122000", "00", "유형자산", "", ""},
    {A, "122010", "00", "토지", "", "04"},
    {A, "122020", "00", "건물", "", "04"},
    {A, "122030", "00", "기계장치", "", "04"},
    {A, "122040", "00", "차량운반구", "", "04"},
    {A, "122050", "00", "비품", "", "04"},
    {A, "122090", "00", "감가상각누계액", "", ""},
    {H, "130000", "00", "무형및기타비유동자산", "", ""},
    {H, "131000", "00", "무형자산", "", ""},
    {A, "131010", "00", "영업권", "", ""},
    {A, "131020", "00", "산업재산권", "", ""},
    {A, "131030", "00", "소프트웨어", "", ""},
    {H, "132000", "00", "기타비유동자산", "", ""},
    {A, "132010", "00", "임차보증금", "1", ""},
    {A, "132020", "00", "장기미수금", "1", ""},
    {H, "141000", "00", "이연자산", "", ""},
    {A, "141010", "00", "개발비", "", ""},
    {H, "200000", "00", "부채", "", ""},
    {H, "211000", "00", "유동부채", "", ""},
    {A, "211010", "00", "외상매입금", "1", ""},
    {A, "211010", "01", "원재료및상품", "1", ""},
    {A, "211020", "00", "지급어음", "1", "02"},
    {A, "211020", "01", "지급어음", "1", "02"},
    {A, "211030", "00", "미지급비용", "", ""},
    {A, "211040", "00", "예수금", "", ""},
    {A, "211050", "00", "미지급금", "1", ""},
    {A, "211050", "01", "미지급금(카드)", "", "01"},
    {A, "211060", "00", "선수금", "1", ""},
    {A, "211070", "00", "부가세예수금", "", ""},
    {A, "211080", "00", "단기차입금", "", "01"},
    {A, "211090", "00", "가수금", "5", ""},
    {A, "211100", "00", "미지급법인세", "", ""},
    {H, "221000", "00", "비유동부채", "", ""},
    {A, "221010", "00", "장기차입금", "", "01"},
    {A, "221020", "00", "퇴직급여충당부채", "", ""},
    {A, "221030", "00", "임대보증금", "1", ""},
    {H, "300000", "00", "자본", "", ""},
    {H, "311000", "00", "자본금", "", ""},
    {A, "311010", "00", "자본금", "", ""},
    {H, "320000", "00", "잉여금", "", ""},
    {H, "321000", "00", "자본잉여금", "", ""},
    {A, "321010", "00", "주식발행초과금", "", ""},
    {H, "322000", "00", "이익잉여금", "", ""},
    {A, "322010", "00", "이익준비금", "", ""},
    {H, "331000", "00", "자본조정", "", ""},
    {A, "331010", "00", "자기주식", "", ""},
    {H, "341000", "00", "기타포괄손익누계액", "", ""},
    {A, "341010", "00", "매도가능증권평가손익", "", ""},
    {H, "351000", "00", "임의적립금", "", ""},
    {A, "351010", "00", "임의적립금", "", ""},
    {H, "361000", "00", "미처분이익잉여금", "", ""},
    {A, "361010", "00", "이월이익잉여금", "", ""},
    {H, "401000", "00", "매출액", "", ""},
    {A, "401010", "00", "상품매출", "", ""},
    {A, "401020", "00", "제품매출", "", ""},
    {A, "401030", "00", "매출환입및에누리", "", ""},
    {A, "401040", "00", "매출할인", "", ""},
    {H, "402000", "00", "매출원가", "", ""},
    {A, "402010", "00", "상품매출원가", "", ""},
    {A, "402020", "00", "제품매출원가", "", ""},
    {H, "403000", "00", "판매비와관리비", "", ""},
    {A, "403010", "00", "급여", "5", ""},
    {A, "403020", "00", "상여금", "5", ""},
    {A, "403030", "00", "퇴직급여", "5", ""},
    {A, "403040", "00", "복리후생비", "", ""},
    {A, "403050", "00", "여비교통비", "", ""},
    {A, "403060", "00", "접대비", "", ""},
    {A, "403070", "00", "통신비", "", ""},
    {A, "403080", "00", "수도광열비", "", ""},
    {A, "403090", "00", "세금과공과", "", ""},
    {A, "403100", "00", "감가상각비", "", ""},
    {A, "403110", "00", "지급임차료", "", ""},
    {A, "403120", "00", "수선비", "", ""},
    {A, "403130", "00", "보험료", "", ""},
    {A, "403140", "00", "차량유지비", "", ""},
    {A, "403150", "00", "운반비", "", ""},
    {A, "403160", "00", "교육훈련비", "", ""},
    {A, "403170", "00", "도서인쇄비", "", ""},
    {A, "403180", "00", "소모품비", "", ""},
    {A, "403190", "00", "지급수수료", "", ""},
    {A, "403200", "00", "광고선전비", "", ""},
    {A, "403210", "00", "대손상각비", "", ""},
    {A, "403990", "00", "잡비", "", ""},
    {H, "404000", "00", "영업외수익", "", ""},
    {A, "404010", "00", "이자수익", "", ""},
    {A, "404020", "00", "배당금수익", "", ""},
    {A, "404030", "00", "임대료", "", ""},
    {A, "404040", "00", "외환차익", "", ""},
    {A, "404050", "00", "유형자산처분이익", "", ""},
    {A, "404990", "00", "잡이익", "", ""},
    {H, "405000", "00", "영업외비용", "", ""},
    {A, "405010", "00", "이자비용", "", ""},
    {A, "405020", "00", "외환차손", "", ""},
    {A, "405030", "00", "기부금", "", ""},
    {A, "405040", "00", "유형자산처분손실", "", ""},
    {A, "405050", "00", "재고자산감모손실", "", ""},
    {A, "405990", "00", "잡손실", "", ""},
    {H, "406000", "00", "특별이익", "", ""},
    {A, "406010", "00", "자산수증이익", "", ""},
    {A, "406020", "00", "채무면제이익", "", ""},
    {A, "406030", "00", "보험차익", "", ""},
    {H, "407000", "00", "특별손실", "", ""},
    {A, "407010", "00", "재해손실", "", ""},
    {H, "408000", "00", "법인세비용", "", ""},
    {A, "408010", "00", "법인세등", "", ""},
    {H, "409000", "00", "당기순손익", "", ""},
};

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

Sql basInsert(const QString& code, const QString& name1, const QString& name2, const QString& m1,
              const QString& m2, const QString& m3, const QString& m4)
{
    return Sql(QStringLiteral("INSERT INTO BAS (BAS_CODE, BS_NAME1, BS_NAME2, BS_M1, BS_M2, BS_M3, BS_M4) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {code, name1, name2, m1, m2, m3, m4});
}

template <size_t N>
void addBasRows(std::vector<Sql>& out, const BasSeed (&rows)[N])
{
    for (const BasSeed& r : rows)
        out.push_back(basInsert(text(r.code), text(r.name1), text(r.name2), text(r.m1), text(r.m2), text(r.m3),
                                text(r.m4)));
}

// The class name of an account key's first digit, the account item of the top headings.
QString className(const QString& cd1)
{
    switch (cd1.at(0).toLatin1()) {
    case '1':
        return QStringLiteral("자산");
    case '2':
        return QStringLiteral("부채");
    case '3':
        return QStringLiteral("자본");
    default:
        return QStringLiteral("손익");
    }
}

void addAccounts(std::vector<Sql>& out)
{
    const QString insert = QStringLiteral(
        "INSERT INTO FN (FN_KEY, FN_CD1, FN_CD2, FN_NAME, FN_FIND, FN_SNAME, FN_SA, FN_SB, FN_SC, FN_SD, FN_SE, "
        "FN_MA, FN_CUST, FN_UP, FN_LINK) VALUES (?, ?, ?, ?, ?, ?, ?, '', '', '', '', ?, ?, ?, '')");
    QString heading;
    for (const FnSeed& a : kAccounts) {
        const QString cd1 = text(a.cd1);
        const QString cd2 = text(a.cd2);
        const QString name = text(a.name);
        const bool isHeading = a.kind == FnKind::Heading;
        // Headings are found by their item only; the search name answers for accounts
        // (a search on FN_SNAME needs FN_SA not null).
        const QVariant searchable = isHeading ? QVariant() : QVariant(QString());
        const QString item = isHeading ? className(cd1) : heading;
        out.push_back(Sql(insert, {cd1 + cd2, cd1, cd2, name, item, QString(name).remove(QLatin1Char(' ')),
                                   searchable, text(a.ma), text(a.cust), isHeading ? 1 : 0}));
        if (isHeading)
            heading = name;
    }
}

}  // namespace

QStringList Schema::headingAccounts()
{
    QStringList keys;
    for (const FnSeed& a : kAccounts) {
        if (a.kind == FnKind::Heading)
            keys << text(a.cd1) + text(a.cd2);
    }
    return keys;
}

std::vector<Sql> Schema::seedRows()
{
    std::vector<Sql> rows;
    const int year = hv::clock::today().year();
    const QString yyyy = QString::number(year);

    // Fiscal period: the calendar year, first period. First carried-forward year: this year,
    // the fallback of the opening-balance and opening-stock look-ups. M2 of Z110 is the SMS id.
    rows.push_back(basInsert(QStringLiteral("Z101"), QStringLiteral("결산회기"), QStringLiteral("결산회기"),
                             QString(), QStringLiteral("1"), yyyy + QStringLiteral("-01-01"),
                             yyyy + QStringLiteral("-12-31")));
    addBasRows(rows, kOptionRows);
    rows.push_back(basInsert(QStringLiteral("Z110"), QStringLiteral("최초이월년도"), QStringLiteral("최초이월년도"),
                             yyyy, QString(), QString(), QString()));
    addBasRows(rows, kFormRows);
    addBasRows(rows, kDecimalRows);
    addBasRows(rows, kStatementRows);
    addBasRows(rows, kGridColumnRows);
    addBasRows(rows, kCodeRows);
    addBasRows(rows, kStyleRows);
    addBasRows(rows, kPrintRows);
    addBasRows(rows, kFooterRows);
    addBasRows(rows, kBusinessRows);

    addAccounts(rows);

    // The own company: the first automatic customer code, a depot (group A001), normal
    // status, price type and grade 0. Its name and registration data are entered in the
    // company profile window.
    rows.push_back(Sql(QStringLiteral("INSERT INTO CT (CT_CODE, CT_NAME, GP_CODE, CT_CL, CT_DANCK, CT_DANLE, CT_CK, "
                                      "CT_DATE, CT_FIX) VALUES (?, ?, ?, 0, '0', '0', '1', ?, '1')"),
                       {QStringLiteral("1000"), QStringLiteral("우리회사"), QStringLiteral("A001"),
                        hv::clock::today().toString(QStringLiteral("yyyy-MM-dd"))}));
    return rows;
}
