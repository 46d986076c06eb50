-- A company database made by the release whose schema is version 1, as SQL text: the
-- release's own data generator filled it (12 customers, 20 products and a dozen vouchers of
-- 2022 to 2025 with what they wrote). The restore tests make a backup of it.
BEGIN TRANSACTION;
CREATE TABLE AC (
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
);
INSERT INTO "AC" VALUES('202405162500011',1,'1','25','D','2024-05-16','2024-05-16','1000','200010','',NULL,'111010','00',2142800.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL,NULL,NULL);
INSERT INTO "AC" VALUES('202307291500022',1,'1','15','C','2023-07-29','2023-07-29','1000','200005','',NULL,'111010','00',19013676.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL,NULL,NULL);
INSERT INTO "AC" VALUES('202410121500033',1,'1','15','C','2024-10-12','2024-10-12','1000','200007','',NULL,'111010','00',23351328.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL,NULL,NULL);
INSERT INTO "AC" VALUES('202211041500077',1,'1','15','C','2022-11-04','2022-11-04','1000','200010','',NULL,'111010','00',15093672.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL,NULL,NULL);
CREATE TABLE BAS (
    BAS_CODE TEXT NOT NULL PRIMARY KEY,
    BS_NAME1 TEXT,
    BS_NAME2 TEXT,
    BS_M1    TEXT,
    BS_M2    TEXT,
    BS_M3    TEXT,
    BS_M4    TEXT
);
INSERT INTO "BAS" VALUES('Z101','결산회기','결산회기','','1','2026-01-01','2026-12-31');
INSERT INTO "BAS" VALUES('Z102','기본결제방법','기본결제방법','','','1','1');
INSERT INTO "BAS" VALUES('Z103','부가세율','부가세율','','10','','0');
INSERT INTO "BAS" VALUES('Z121','비고란활용','비고란활용','수주잔량','','','');
INSERT INTO "BAS" VALUES('Z122','LOT관리','LOT관리','','','','');
INSERT INTO "BAS" VALUES('Z123','여신한도MSG','여신한도MSG','표기-처리','','','');
INSERT INTO "BAS" VALUES('Z110','최초이월년도','최초이월년도','2026','','','');
INSERT INTO "BAS" VALUES('Z201','거래명세서','거래명세서','','0','0','');
INSERT INTO "BAS" VALUES('Z202','세금계산서','세금계산서','','0','0','');
INSERT INTO "BAS" VALUES('Z203','회계  전표','회계  전표','','0','0','');
INSERT INTO "BAS" VALUES('Z401','수/중량','수/중량','','12','0','3');
INSERT INTO "BAS" VALUES('Z402','단가','단가','','12','0','3');
INSERT INTO "BAS" VALUES('Z403','금액','금액','','0','0','3');
INSERT INTO "BAS" VALUES('Z404','부가세','부가세','','0','0','3');
INSERT INTO "BAS" VALUES('ZA01','명세서옵션1','명세서옵션2','0',' ',' ','');
INSERT INTO "BAS" VALUES('ZA02','명세서발행매수','명세서발행매수','2','','','');
INSERT INTO "BAS" VALUES('ZA03','명세서메모','명세서메모','0',' ',' ','');
INSERT INTO "BAS" VALUES('ZA04','부족재고메세지','재고량표기','0','0','0','');
INSERT INTO "BAS" VALUES('ZA05','명세서라인수','명세서라인수','100','','','');
INSERT INTO "BAS" VALUES('ZA06','공급가액에합계금액','공급가액에합계금액','0',' ',' ','');
INSERT INTO "BAS" VALUES('ZA07','공급자인쇄폼지','공급자인쇄폼지명세','0',' ',' ','');
INSERT INTO "BAS" VALUES('ZA08','공급자인쇄폼지','공급자인쇄폼지계산','0',' ',' ','');
INSERT INTO "BAS" VALUES('ZA09','청구서수금옵션','청구서수금옵션','0','0','0','');
INSERT INTO "BAS" VALUES('ZA10','명세서재고단위표기','명세서재고단위표기','0',' ',' ','');
INSERT INTO "BAS" VALUES('ZA11','명세서금액[0]->공백','명세서금액[0]->공백','0',' ',' ','');
INSERT INTO "BAS" VALUES('ZA12','명세서잔액표기안함','명세서잔액표기안함','0',' ',' ','');
INSERT INTO "BAS" VALUES('ZA13','명세서업체메모출력','명세서업체메모출력','0',' ',' ','');
INSERT INTO "BAS" VALUES('ZA14','계산서일자미인쇄','계산서일자미인쇄','0',' ',' ','');
INSERT INTO "BAS" VALUES('ZA30','우측도움창','우측도움창','0',' ',' ','');
INSERT INTO "BAS" VALUES('ZA50','발신자표기','발신자표기','0',' ',' ','');
INSERT INTO "BAS" VALUES('ZA60','수금시매출전표지정','수금시매출전표지정','0','','','');
INSERT INTO "BAS" VALUES('ZF01','Seq','Seq','Y','405','','');
INSERT INTO "BAS" VALUES('ZF02','코드','품목코드','Y','975','','');
INSERT INTO "BAS" VALUES('ZF03','품목명','품목명','Y','2520','','');
INSERT INTO "BAS" VALUES('ZF04','규격','규격','Y','1875','','');
INSERT INTO "BAS" VALUES('ZF05','수량','수량','Y','900','','');
INSERT INTO "BAS" VALUES('ZF06','단위','단위','Y','600','','');
INSERT INTO "BAS" VALUES('ZF07','단가','단가','Y','1050','','');
INSERT INTO "BAS" VALUES('ZF08','공급가액','공급가액','Y','1245','','');
INSERT INTO "BAS" VALUES('ZF09','부가세','부가세','Y','1095','','');
INSERT INTO "BAS" VALUES('ZF10','합계금액','합계금액','Y','1245','','');
INSERT INTO "BAS" VALUES('ZF11','하치장','하치장','Y','1500','','');
INSERT INTO "BAS" VALUES('ZF12','비고','비고','Y','1500','','');
INSERT INTO "BAS" VALUES('ZF13','KEY','KEY','N','900','','');
INSERT INTO "BAS" VALUES('ZF14','LOTNO','LOTNO','N','1200','','');
INSERT INTO "BAS" VALUES('ZY01','거래처코드','거래처코드','자동','4','','');
INSERT INTO "BAS" VALUES('ZY02','품목코드','품목코드','자동','8','0','');
INSERT INTO "BAS" VALUES('ZZ01','폼색상','폼색상','15790320','','','');
INSERT INTO "BAS" VALUES('ZZ02','셀색상','셀색상','16777215','','','');
INSERT INTO "BAS" VALUES('ZZ03','셀폰트사이즈','셀폰트사이즈','9','','','');
INSERT INTO "BAS" VALUES('ZZ04','선택셀글자색상','선택셀글자색상','16777215','','','');
INSERT INTO "BAS" VALUES('ZZ05','선택셀배경색상','선택셀배경색상','8388608','','','');
INSERT INTO "BAS" VALUES('ZZ06','합계색상','합계색상','12648447','','','');
INSERT INTO "BAS" VALUES('ZZ50','고정셀높이','고정셀높이','300','','','');
INSERT INTO "BAS" VALUES('ZZ51','일반셀높이','일반셀높이','270','','','');
INSERT INTO "BAS" VALUES('ZZ52','아이콘표기유무','아이콘표기유무','','N','','');
INSERT INTO "BAS" VALUES('TMS','계산서통합품명','계산서통합품명','','','','상품대금');
INSERT INTO "BAS" VALUES('M501','A+B+C+D','A+B+C+D','QM','사용','YYMMDD','0000');
INSERT INTO "BAS" VALUES('M503','시리얼전환','시리얼전환','0','','','');
INSERT INTO "BAS" VALUES('BO01','명세서메모','명세서메모','거 래 명 세 표','',' ','');
INSERT INTO "BAS" VALUES('PP01','제목','제목','굴림체','18','','');
INSERT INTO "BAS" VALUES('PP02','상호','상호','굴림체','14','','');
INSERT INTO "BAS" VALUES('PP03','대표자','대표자','굴림체','10','','');
INSERT INTO "BAS" VALUES('PP04','등록번호','등록번호','굴림체','10','','');
INSERT INTO "BAS" VALUES('PP05','주소','주소','굴림체','10','','');
INSERT INTO "BAS" VALUES('PP06','전화번호','전화번호','굴림체','10','','');
INSERT INTO "BAS" VALUES('PP07','담당자','담당자','굴림체','10','','');
INSERT INTO "BAS" VALUES('PP08','담당자연락처','담당자연락처','굴림체','10','','');
INSERT INTO "BAS" VALUES('AAPR','품목추가창','품목추가창','','','','');
INSERT INTO "BAS" VALUES('PR01','품목추가창','품목추가창','','','','');
INSERT INTO "BAS" VALUES('P101','견적서문구','견적서문구','','','','');
INSERT INTO "BAS" VALUES('P102','견적서문구','견적서문구','','','','');
INSERT INTO "BAS" VALUES('P103','견적서문구','견적서문구','','','','');
INSERT INTO "BAS" VALUES('P104','견적서문구','견적서문구','','','','');
INSERT INTO "BAS" VALUES('P201','수주서문구','수주서문구','','','','');
INSERT INTO "BAS" VALUES('P202','수주서문구','수주서문구','','','','');
INSERT INTO "BAS" VALUES('P203','수주서문구','수주서문구','','','','');
INSERT INTO "BAS" VALUES('P204','수주서문구','수주서문구','','','','');
INSERT INTO "BAS" VALUES('P301','의뢰서문구','의뢰서문구','','','','');
INSERT INTO "BAS" VALUES('P302','의뢰서문구','의뢰서문구','','','','');
INSERT INTO "BAS" VALUES('P303','의뢰서문구','의뢰서문구','','','','');
INSERT INTO "BAS" VALUES('P304','의뢰서문구','의뢰서문구','','','','');
INSERT INTO "BAS" VALUES('P401','발주서문구','발주서문구','','','','');
INSERT INTO "BAS" VALUES('P402','발주서문구','발주서문구','','','','');
INSERT INTO "BAS" VALUES('P403','발주서문구','발주서문구','','','','');
INSERT INTO "BAS" VALUES('P404','발주서문구','발주서문구','','','','');
INSERT INTO "BAS" VALUES('AAA0','거래처그룹','거래처그룹','','','','');
INSERT INTO "BAS" VALUES('A001','하치장','하치장(창고)','','','','');
INSERT INTO "BAS" VALUES('A002','매출처','매출처','','','','');
INSERT INTO "BAS" VALUES('A003','매입처','매입처','','','','');
INSERT INTO "BAS" VALUES('A004','기타거래처','기타거래처','','','','');
INSERT INTO "BAS" VALUES('AAA5','거래상태','거래상태','','','','');
INSERT INTO "BAS" VALUES('A501','정상','정상','','','','');
INSERT INTO "BAS" VALUES('A502','악성','악성','','','','');
INSERT INTO "BAS" VALUES('A503','종결','종결','','','','');
INSERT INTO "BAS" VALUES('AAB0','품목분류','품목분류','','','','');
INSERT INTO "BAS" VALUES('B001','상품','상품','','','','');
INSERT INTO "BAS" VALUES('B002','제품','제품','','','','');
INSERT INTO "BAS" VALUES('AAC1','과세구분','과세구분','','','','');
INSERT INTO "BAS" VALUES('C10','과세','과세','','','','');
INSERT INTO "BAS" VALUES('C11','면세','면세','','','','');
INSERT INTO "BAS" VALUES('C12','포함','부가세포함','','','','');
INSERT INTO "BAS" VALUES('AAC3','단위','단위','','','','');
INSERT INTO "BAS" VALUES('C301','EA','EA','','','','');
INSERT INTO "BAS" VALUES('C302','BOX','BOX','','','','');
INSERT INTO "BAS" VALUES('C303','SET','SET','','','','');
INSERT INTO "BAS" VALUES('C304','KG','KG','','','','');
INSERT INTO "BAS" VALUES('C305','M','M','','','','');
INSERT INTO "BAS" VALUES('C306','L','L','','','','');
INSERT INTO "BAS" VALUES('AAC4','품목구분','품목구분','','','','');
INSERT INTO "BAS" VALUES('C4B','반제품','반제품','','','','');
INSERT INTO "BAS" VALUES('C4J','제품','제품','','','','');
INSERT INTO "BAS" VALUES('C4S','상품','상품','','','','');
INSERT INTO "BAS" VALUES('C4W','원자재','원자재','','','','');
INSERT INTO "BAS" VALUES('C4Y','용역','용역','','','','');
INSERT INTO "BAS" VALUES('AAC5','부서','부서','','','','');
INSERT INTO "BAS" VALUES('C501','영업부','영업부','','','','');
INSERT INTO "BAS" VALUES('C502','관리부','관리부','','','','');
INSERT INTO "BAS" VALUES('C503','구매부','구매부','','','','');
INSERT INTO "BAS" VALUES('C504','생산부','생산부','','','','');
INSERT INTO "BAS" VALUES('AAC6','재고평가','재고평가','','','','');
INSERT INTO "BAS" VALUES('C6M','이동평균법','이동평균법','','','','');
INSERT INTO "BAS" VALUES('C6T','총평균법','총평균법','','','','');
INSERT INTO "BAS" VALUES('C6X','재고제외','재고제외','','','','');
INSERT INTO "BAS" VALUES('AAC7','취급유무','취급유무','','','','');
INSERT INTO "BAS" VALUES('C7N','단종','단종','','','','');
INSERT INTO "BAS" VALUES('C7Y','취급','취급','','','','');
INSERT INTO "BAS" VALUES('AAD0','단가형태','단가형태','','형태번호','','');
INSERT INTO "BAS" VALUES('D001','최근거래가','최근거래가','','0','','');
INSERT INTO "BAS" VALUES('D002','계약단가','계약단가','','1','','');
INSERT INTO "BAS" VALUES('D003','최근거래가(계약단가)','최근거래가(계약단가)','','2','','');
INSERT INTO "BAS" VALUES('D004','계약단가(최근거래가)','계약단가(최근거래가)','','3','','');
INSERT INTO "BAS" VALUES('D005','출고가변경후거래가','출고가변경후거래가','','4','','');
INSERT INTO "BAS" VALUES('AAD1','단가등급','단가등급','','등급번호','','');
INSERT INTO "BAS" VALUES('D101','소비자가','소비자가','','0','','');
INSERT INTO "BAS" VALUES('D102','출고가','출고가','','1','','');
INSERT INTO "BAS" VALUES('D103','도매1','도매1','','2','','');
INSERT INTO "BAS" VALUES('D104','도매2','도매2','','3','','');
INSERT INTO "BAS" VALUES('D105','도매3','도매3','','4','','');
INSERT INTO "BAS" VALUES('D106','도매4','도매4','','5','','');
INSERT INTO "BAS" VALUES('D107','도매5','도매5','','6','','');
INSERT INTO "BAS" VALUES('D108','도매6','도매6','','7','','');
INSERT INTO "BAS" VALUES('D109','도매7','도매7','','8','','');
INSERT INTO "BAS" VALUES('AAF5','어음종류','어음종류','','','','');
INSERT INTO "BAS" VALUES('F51','약속어음','약속어음','','','','');
INSERT INTO "BAS" VALUES('F52','전자어음','전자어음','','','','');
INSERT INTO "BAS" VALUES('F53','당좌수표','당좌수표','','','','');
INSERT INTO "BAS" VALUES('F54','가계수표','가계수표','','','','');
INSERT INTO "BAS" VALUES('F5Z','배서양도','배서양도','','','','');
INSERT INTO "BAS" VALUES('AAMG','관리구분','관리구분','','','','');
INSERT INTO "BAS" VALUES('MG01','일반','일반','','','','');
INSERT INTO "BAS" VALUES('AAU5','단위환산','단위환산','','','','재고단위규칙');
INSERT INTO "BAS" VALUES('U501','기본단위','기본단위','','','','');
INSERT INTO "BAS" VALUES('U503','환산단위','환산단위','','','','재고:기본단위적용');
INSERT INTO "BAS" VALUES('AAWR','연계관리','연계관리','','','','');
INSERT INTO "BAS" VALUES('WR01','계좌관리','계좌관리','','','','');
INSERT INTO "BAS" VALUES('WR02','어음관리','어음관리','','','','');
INSERT INTO "BAS" VALUES('WR03','유가증권','유가증권','','','','');
INSERT INTO "BAS" VALUES('WR04','고정자산','고정자산','','','','');
INSERT INTO "BAS" VALUES('AAZN','지역구분','지역구분','','','','');
INSERT INTO "BAS" VALUES('ZN01','서울','서울특별시','','','','');
INSERT INTO "BAS" VALUES('ZN02','부산','부산광역시','','','','');
INSERT INTO "BAS" VALUES('ZN03','대구','대구광역시','','','','');
INSERT INTO "BAS" VALUES('ZN04','인천','인천광역시','','','','');
INSERT INTO "BAS" VALUES('ZN05','광주','광주광역시','','','','');
INSERT INTO "BAS" VALUES('ZN06','대전','대전광역시','','','','');
INSERT INTO "BAS" VALUES('ZN07','울산','울산광역시','','','','');
INSERT INTO "BAS" VALUES('ZN08','세종','세종특별자치시','','','','');
INSERT INTO "BAS" VALUES('ZN09','경기','경기도','','','','');
INSERT INTO "BAS" VALUES('ZN10','강원','강원도','','','','');
INSERT INTO "BAS" VALUES('ZN11','충북','충청북도','','','','');
INSERT INTO "BAS" VALUES('ZN12','충남','충청남도','','','','');
INSERT INTO "BAS" VALUES('ZN13','전북','전라북도','','','','');
INSERT INTO "BAS" VALUES('ZN14','전남','전라남도','','','','');
INSERT INTO "BAS" VALUES('ZN15','경북','경상북도','','','','');
INSERT INTO "BAS" VALUES('ZN16','경남','경상남도','','','','');
INSERT INTO "BAS" VALUES('ZN17','제주','제주특별자치도','','','','');
CREATE TABLE BF (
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
);
CREATE TABLE BIV (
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
);
CREATE TABLE CT (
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
);
INSERT INTO "CT" VALUES('1000','우리회사','A001',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,'0','0',NULL,NULL,NULL,'1',NULL,NULL,NULL,NULL,'2026-12-14','1');
INSERT INTO "CT" VALUES('200000','한빛상사0','A001','1000000000',NULL,'김대표',NULL,NULL,NULL,'서울시 중구',NULL,NULL,NULL,'02-553-5284',NULL,NULL,40000000.0,NULL,NULL,NULL,NULL,'0','0',NULL,NULL,NULL,'1',NULL,NULL,NULL,NULL,'2022-01-01','0');
INSERT INTO "CT" VALUES('200001','신성상사1','A001','1000000001',NULL,'조대표',NULL,NULL,NULL,'서울시 중구',NULL,NULL,NULL,'02-650-1021',NULL,NULL,28000000.0,NULL,NULL,NULL,NULL,'0','0',NULL,NULL,NULL,'1',NULL,NULL,NULL,NULL,'2022-01-01','0');
INSERT INTO "CT" VALUES('200002','미래식품2','A001','1000000002',NULL,'박대표',NULL,NULL,NULL,'서울시 중구',NULL,NULL,NULL,'02-566-2513',NULL,NULL,39000000.0,NULL,NULL,NULL,NULL,'0','0',NULL,NULL,NULL,'1',NULL,NULL,NULL,NULL,'2022-01-01','0');
INSERT INTO "CT" VALUES('200003','부산화학3','A001','1000000003',NULL,'한대표',NULL,NULL,NULL,'서울시 중구',NULL,NULL,NULL,'02-922-5001',NULL,NULL,5000000.0,NULL,NULL,NULL,NULL,'0','0',NULL,NULL,NULL,'1',NULL,NULL,NULL,NULL,'2022-01-01','0');
INSERT INTO "CT" VALUES('200004','태양화학4','A001','1000000004',NULL,'조대표',NULL,NULL,NULL,'서울시 중구',NULL,NULL,NULL,'02-794-9662',NULL,NULL,45000000.0,NULL,NULL,NULL,NULL,'0','0',NULL,NULL,NULL,'1',NULL,NULL,NULL,NULL,'2022-01-01','0');
INSERT INTO "CT" VALUES('200005','푸른물산5','A002','1000000005',NULL,'장대표',NULL,NULL,NULL,'서울시 중구',NULL,NULL,NULL,'02-741-6032',NULL,NULL,42000000.0,NULL,NULL,NULL,NULL,'0','0',NULL,NULL,NULL,'1',NULL,NULL,NULL,NULL,'2022-01-01','0');
INSERT INTO "CT" VALUES('200006','미래전자6','A003','1000000006',NULL,'서대표',NULL,NULL,NULL,'서울시 중구',NULL,NULL,NULL,'02-323-2519',NULL,NULL,39000000.0,NULL,NULL,NULL,NULL,'0','0',NULL,NULL,NULL,'1',NULL,NULL,NULL,NULL,'2022-01-01','0');
INSERT INTO "CT" VALUES('200007','청솔기계7','A002','1000000007',NULL,'강대표',NULL,NULL,NULL,'서울시 중구',NULL,NULL,NULL,'02-964-1548',NULL,NULL,15000000.0,NULL,NULL,NULL,NULL,'0','0',NULL,NULL,NULL,'1',NULL,NULL,NULL,NULL,'2022-01-01','0');
INSERT INTO "CT" VALUES('200008','푸른물산8','A003','1000000008',NULL,'조대표',NULL,NULL,NULL,'서울시 중구',NULL,NULL,NULL,'02-246-3147',NULL,NULL,42000000.0,NULL,NULL,NULL,NULL,'0','0',NULL,NULL,NULL,'1',NULL,NULL,NULL,NULL,'2022-01-01','0');
INSERT INTO "CT" VALUES('200009','한결무역9','A002','1000000009',NULL,'정대표',NULL,NULL,NULL,'서울시 중구',NULL,NULL,NULL,'02-701-5155',NULL,NULL,12000000.0,NULL,NULL,NULL,NULL,'0','0',NULL,NULL,NULL,'1',NULL,NULL,NULL,NULL,'2022-01-01','0');
INSERT INTO "CT" VALUES('200010','신성유통10','A003','1000000010',NULL,'박대표',NULL,NULL,NULL,'서울시 중구',NULL,NULL,NULL,'02-269-2747',NULL,NULL,2000000.0,NULL,NULL,NULL,NULL,'0','0',NULL,NULL,NULL,'1',NULL,NULL,NULL,NULL,'2022-01-01','0');
INSERT INTO "CT" VALUES('200011','제일상사11','A002','1000000011',NULL,'오대표',NULL,NULL,NULL,'서울시 중구',NULL,NULL,NULL,'02-504-7731',NULL,NULL,0.0,NULL,NULL,NULL,NULL,'0','0',NULL,NULL,NULL,'1',NULL,NULL,NULL,NULL,'2022-01-01','0');
CREATE TABLE CTB (
    CT_CODE  TEXT,
    CTB_CODE TEXT NOT NULL PRIMARY KEY,
    CTB_NAME TEXT,
    CTB_BANK TEXT,
    CTB_CK   TEXT,
    CTB_MSG  TEXT
);
CREATE TABLE CTCALL (
    CALLNO   INTEGER PRIMARY KEY,
    CT_CODE  TEXT,
    CT_PNAME TEXT,
    CT_PNO   TEXT
);
CREATE TABLE CTCARD (
    CARD_CTCODE   TEXT NOT NULL PRIMARY KEY,
    CARD_LASTLINE INTEGER,
    CARD_PAGE     INTEGER,
    CARD_PDATE    TEXT
);
CREATE TABLE CTM (
    CT_CODE TEXT
);
CREATE TABLE CTMEMO (
    CT_CODE  TEXT NOT NULL PRIMARY KEY,
    CT_MEMO1 TEXT,
    CT_MEMO2 TEXT
);
CREATE TABLE CTP (
    CT_CODE    TEXT,
    CTP_ID     TEXT NOT NULL PRIMARY KEY,
    CTP_PRCODE TEXT,
    CTP_GU     TEXT,
    CTP_UP     REAL,
    CTP_BEGIN  TEXT,
    CTP_END    TEXT,
    CTP_MEMO   TEXT
);
CREATE TABLE DAY (
    DAY_DATE  TEXT NOT NULL,
    DAY_UCODE TEXT NOT NULL,
    DAY_UNAME TEXT,
    DAY_MEMO1 TEXT,
    DAY_MEMO2 TEXT,
    DAY_MEMO3 TEXT,
    DAY_MEMO4 TEXT,
    DAY_MEMO5 TEXT
);
CREATE TABLE DL (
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
);
CREATE TABLE DREPORT (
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
);
CREATE TABLE FN (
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
);
INSERT INTO "FN" VALUES('10000000','100000','00','자산','자산','자산',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('11000000','110000','00','유동자산','자산','유동자산',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('11100000','111000','00','당좌자산','자산','당좌자산',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('11101000','111010','00','현금','당좌자산','현금','','','','','','','',0,'');
INSERT INTO "FN" VALUES('11102000','111020','00','당좌예금','당좌자산','당좌예금','','','','','','01','',0,'');
INSERT INTO "FN" VALUES('11103000','111030','00','예금','당좌자산','예금','','','','','','01','',0,'');
INSERT INTO "FN" VALUES('11103001','111030','01','보통예금','당좌자산','보통예금','','','','','','01','',0,'');
INSERT INTO "FN" VALUES('11104000','111040','00','단기매매증권','당좌자산','단기매매증권','','','','','','03','',0,'');
INSERT INTO "FN" VALUES('11105000','111050','00','외상매출금','당좌자산','외상매출금','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('11105001','111050','01','내수','당좌자산','내수','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('11105002','111050','02','수출','당좌자산','수출','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('11105500','111055','00','카드매출금','당좌자산','카드매출금','','','','','','','',0,'');
INSERT INTO "FN" VALUES('11106000','111060','00','받을어음','당좌자산','받을어음','','','','','','02','1',0,'');
INSERT INTO "FN" VALUES('11107000','111070','00','단기대여금','당좌자산','단기대여금','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('11108000','111080','00','미수금','당좌자산','미수금','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('11109000','111090','00','미수수익','당좌자산','미수수익','','','','','','','',0,'');
INSERT INTO "FN" VALUES('11110000','111100','00','선급비용','당좌자산','선급비용','','','','','','','',0,'');
INSERT INTO "FN" VALUES('11111000','111110','00','가지급금','당좌자산','가지급금','','','','','','','5',0,'');
INSERT INTO "FN" VALUES('11112000','111120','00','부가세대급금','당좌자산','부가세대급금','','','','','','','',0,'');
INSERT INTO "FN" VALUES('11200000','112000','00','재고자산','자산','재고자산',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('11201000','112010','00','상품','재고자산','상품','','','','','','','',0,'');
INSERT INTO "FN" VALUES('11202000','112020','00','제품','재고자산','제품','','','','','','','',0,'');
INSERT INTO "FN" VALUES('11203000','112030','00','원재료','재고자산','원재료','','','','','','','',0,'');
INSERT INTO "FN" VALUES('11204000','112040','00','재공품','재고자산','재공품','','','','','','','',0,'');
INSERT INTO "FN" VALUES('11205000','112050','00','저장품','재고자산','저장품','','','','','','','',0,'');
INSERT INTO "FN" VALUES('11300000','113000','00','기타유동자산','자산','기타유동자산',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('11301000','113010','00','선급금','기타유동자산','선급금','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('11302000','113020','00','선납세금','기타유동자산','선납세금','','','','','','','',0,'');
INSERT INTO "FN" VALUES('12000000','120000','00','비유동자산','자산','비유동자산',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('12100000','121000','00','투자자산','자산','투자자산',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('12101000','121010','00','장기금융상품','투자자산','장기금융상품','','','','','','01','',0,'');
INSERT INTO "FN" VALUES('12102000','121020','00','투자유가증권','투자자산','투자유가증권','','','','','','03','',0,'');
INSERT INTO "FN" VALUES('12103000','121030','00','장기대여금','투자자산','장기대여금','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('12200000','122000','00','유형자산','자산','유형자산',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('12201000','122010','00','토지','유형자산','토지','','','','','','04','',0,'');
INSERT INTO "FN" VALUES('12202000','122020','00','건물','유형자산','건물','','','','','','04','',0,'');
INSERT INTO "FN" VALUES('12203000','122030','00','기계장치','유형자산','기계장치','','','','','','04','',0,'');
INSERT INTO "FN" VALUES('12204000','122040','00','차량운반구','유형자산','차량운반구','','','','','','04','',0,'');
INSERT INTO "FN" VALUES('12205000','122050','00','비품','유형자산','비품','','','','','','04','',0,'');
INSERT INTO "FN" VALUES('12209000','122090','00','감가상각누계액','유형자산','감가상각누계액','','','','','','','',0,'');
INSERT INTO "FN" VALUES('13000000','130000','00','무형및기타비유동자산','자산','무형및기타비유동자산',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('13100000','131000','00','무형자산','자산','무형자산',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('13101000','131010','00','영업권','무형자산','영업권','','','','','','','',0,'');
INSERT INTO "FN" VALUES('13102000','131020','00','산업재산권','무형자산','산업재산권','','','','','','','',0,'');
INSERT INTO "FN" VALUES('13103000','131030','00','소프트웨어','무형자산','소프트웨어','','','','','','','',0,'');
INSERT INTO "FN" VALUES('13200000','132000','00','기타비유동자산','자산','기타비유동자산',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('13201000','132010','00','임차보증금','기타비유동자산','임차보증금','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('13202000','132020','00','장기미수금','기타비유동자산','장기미수금','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('14100000','141000','00','이연자산','자산','이연자산',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('14101000','141010','00','개발비','이연자산','개발비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('20000000','200000','00','부채','부채','부채',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('21100000','211000','00','유동부채','부채','유동부채',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('21101000','211010','00','외상매입금','유동부채','외상매입금','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('21101001','211010','01','원재료및상품','유동부채','원재료및상품','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('21102000','211020','00','지급어음','유동부채','지급어음','','','','','','02','1',0,'');
INSERT INTO "FN" VALUES('21102001','211020','01','지급어음','유동부채','지급어음','','','','','','02','1',0,'');
INSERT INTO "FN" VALUES('21103000','211030','00','미지급비용','유동부채','미지급비용','','','','','','','',0,'');
INSERT INTO "FN" VALUES('21104000','211040','00','예수금','유동부채','예수금','','','','','','','',0,'');
INSERT INTO "FN" VALUES('21105000','211050','00','미지급금','유동부채','미지급금','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('21105001','211050','01','미지급금(카드)','유동부채','미지급금(카드)','','','','','','01','',0,'');
INSERT INTO "FN" VALUES('21106000','211060','00','선수금','유동부채','선수금','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('21107000','211070','00','부가세예수금','유동부채','부가세예수금','','','','','','','',0,'');
INSERT INTO "FN" VALUES('21108000','211080','00','단기차입금','유동부채','단기차입금','','','','','','01','',0,'');
INSERT INTO "FN" VALUES('21109000','211090','00','가수금','유동부채','가수금','','','','','','','5',0,'');
INSERT INTO "FN" VALUES('21110000','211100','00','미지급법인세','유동부채','미지급법인세','','','','','','','',0,'');
INSERT INTO "FN" VALUES('22100000','221000','00','비유동부채','부채','비유동부채',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('22101000','221010','00','장기차입금','비유동부채','장기차입금','','','','','','01','',0,'');
INSERT INTO "FN" VALUES('22102000','221020','00','퇴직급여충당부채','비유동부채','퇴직급여충당부채','','','','','','','',0,'');
INSERT INTO "FN" VALUES('22103000','221030','00','임대보증금','비유동부채','임대보증금','','','','','','','1',0,'');
INSERT INTO "FN" VALUES('30000000','300000','00','자본','자본','자본',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('31100000','311000','00','자본금','자본','자본금',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('31101000','311010','00','자본금','자본금','자본금','','','','','','','',0,'');
INSERT INTO "FN" VALUES('32000000','320000','00','잉여금','자본','잉여금',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('32100000','321000','00','자본잉여금','자본','자본잉여금',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('32101000','321010','00','주식발행초과금','자본잉여금','주식발행초과금','','','','','','','',0,'');
INSERT INTO "FN" VALUES('32200000','322000','00','이익잉여금','자본','이익잉여금',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('32201000','322010','00','이익준비금','이익잉여금','이익준비금','','','','','','','',0,'');
INSERT INTO "FN" VALUES('33100000','331000','00','자본조정','자본','자본조정',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('33101000','331010','00','자기주식','자본조정','자기주식','','','','','','','',0,'');
INSERT INTO "FN" VALUES('34100000','341000','00','기타포괄손익누계액','자본','기타포괄손익누계액',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('34101000','341010','00','매도가능증권평가손익','기타포괄손익누계액','매도가능증권평가손익','','','','','','','',0,'');
INSERT INTO "FN" VALUES('35100000','351000','00','임의적립금','자본','임의적립금',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('35101000','351010','00','임의적립금','임의적립금','임의적립금','','','','','','','',0,'');
INSERT INTO "FN" VALUES('36100000','361000','00','미처분이익잉여금','자본','미처분이익잉여금',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('36101000','361010','00','이월이익잉여금','미처분이익잉여금','이월이익잉여금','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40100000','401000','00','매출액','손익','매출액',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('40101000','401010','00','상품매출','매출액','상품매출','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40102000','401020','00','제품매출','매출액','제품매출','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40103000','401030','00','매출환입및에누리','매출액','매출환입및에누리','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40104000','401040','00','매출할인','매출액','매출할인','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40200000','402000','00','매출원가','손익','매출원가',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('40201000','402010','00','상품매출원가','매출원가','상품매출원가','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40202000','402020','00','제품매출원가','매출원가','제품매출원가','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40300000','403000','00','판매비와관리비','손익','판매비와관리비',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('40301000','403010','00','급여','판매비와관리비','급여','','','','','','','5',0,'');
INSERT INTO "FN" VALUES('40302000','403020','00','상여금','판매비와관리비','상여금','','','','','','','5',0,'');
INSERT INTO "FN" VALUES('40303000','403030','00','퇴직급여','판매비와관리비','퇴직급여','','','','','','','5',0,'');
INSERT INTO "FN" VALUES('40304000','403040','00','복리후생비','판매비와관리비','복리후생비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40305000','403050','00','여비교통비','판매비와관리비','여비교통비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40306000','403060','00','접대비','판매비와관리비','접대비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40307000','403070','00','통신비','판매비와관리비','통신비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40308000','403080','00','수도광열비','판매비와관리비','수도광열비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40309000','403090','00','세금과공과','판매비와관리비','세금과공과','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40310000','403100','00','감가상각비','판매비와관리비','감가상각비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40311000','403110','00','지급임차료','판매비와관리비','지급임차료','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40312000','403120','00','수선비','판매비와관리비','수선비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40313000','403130','00','보험료','판매비와관리비','보험료','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40314000','403140','00','차량유지비','판매비와관리비','차량유지비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40315000','403150','00','운반비','판매비와관리비','운반비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40316000','403160','00','교육훈련비','판매비와관리비','교육훈련비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40317000','403170','00','도서인쇄비','판매비와관리비','도서인쇄비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40318000','403180','00','소모품비','판매비와관리비','소모품비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40319000','403190','00','지급수수료','판매비와관리비','지급수수료','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40320000','403200','00','광고선전비','판매비와관리비','광고선전비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40321000','403210','00','대손상각비','판매비와관리비','대손상각비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40399000','403990','00','잡비','판매비와관리비','잡비','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40400000','404000','00','영업외수익','손익','영업외수익',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('40401000','404010','00','이자수익','영업외수익','이자수익','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40402000','404020','00','배당금수익','영업외수익','배당금수익','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40403000','404030','00','임대료','영업외수익','임대료','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40404000','404040','00','외환차익','영업외수익','외환차익','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40405000','404050','00','유형자산처분이익','영업외수익','유형자산처분이익','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40499000','404990','00','잡이익','영업외수익','잡이익','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40500000','405000','00','영업외비용','손익','영업외비용',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('40501000','405010','00','이자비용','영업외비용','이자비용','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40502000','405020','00','외환차손','영업외비용','외환차손','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40503000','405030','00','기부금','영업외비용','기부금','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40504000','405040','00','유형자산처분손실','영업외비용','유형자산처분손실','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40505000','405050','00','재고자산감모손실','영업외비용','재고자산감모손실','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40599000','405990','00','잡손실','영업외비용','잡손실','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40600000','406000','00','특별이익','손익','특별이익',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('40601000','406010','00','자산수증이익','특별이익','자산수증이익','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40602000','406020','00','채무면제이익','특별이익','채무면제이익','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40603000','406030','00','보험차익','특별이익','보험차익','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40700000','407000','00','특별손실','손익','특별손실',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('40701000','407010','00','재해손실','특별손실','재해손실','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40800000','408000','00','법인세비용','손익','법인세비용',NULL,'','','','','','',1,'');
INSERT INTO "FN" VALUES('40801000','408010','00','법인세등','법인세비용','법인세등','','','','','','','',0,'');
INSERT INTO "FN" VALUES('40900000','409000','00','당기순손익','손익','당기순손익',NULL,'','','','','','',1,'');
CREATE TABLE IV (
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
);
INSERT INTO "IV" VALUES('20220321130001ADM1','20220321130001ADM',1,'13','J','2022-03-21','10000016','품목',NULL,NULL,NULL,'200008',NULL,'200002',NULL,0.0,0.0,0.0,46.0,23160.0,1065360.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM2','20220321130001ADM',2,'13','J','2022-03-21','10000012','품목',NULL,NULL,NULL,'200008',NULL,'200000',NULL,0.0,0.0,0.0,46.0,22920.0,1054320.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM3','20220321130001ADM',3,'13','J','2022-03-21','10000006','품목',NULL,NULL,NULL,'200008',NULL,'200002',NULL,0.0,0.0,0.0,1.0,46920.0,46920.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM4','20220321130001ADM',4,'13','J','2022-03-21','10000004','품목',NULL,NULL,NULL,'200008',NULL,'200003',NULL,0.0,0.0,0.0,39.0,47760.0,1862640.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM5','20220321130001ADM',5,'13','J','2022-03-21','10000015','품목',NULL,NULL,NULL,'200008',NULL,'200003',NULL,0.0,0.0,0.0,22.0,23280.0,512160.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM6','20220321130001ADM',6,'13','J','2022-03-21','10000004','품목',NULL,NULL,NULL,'200008',NULL,'200000',NULL,0.0,0.0,0.0,12.0,47760.0,573120.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM7','20220321130001ADM',7,'13','J','2022-03-21','10000002','품목',NULL,NULL,NULL,'200008',NULL,'200004',NULL,0.0,0.0,0.0,2.0,43440.0,86880.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM8','20220321130001ADM',8,'13','J','2022-03-21','10000001','품목',NULL,NULL,NULL,'200008',NULL,'200002',NULL,0.0,0.0,0.0,3.0,14520.0,43560.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM9','20220321130001ADM',9,'13','J','2022-03-21','10000000','품목',NULL,NULL,NULL,'200008',NULL,'200001',NULL,0.0,0.0,0.0,17.0,600.0,10200.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM10','20220321130001ADM',10,'13','J','2022-03-21','10000013','품목',NULL,NULL,NULL,'200008',NULL,'200001',NULL,0.0,0.0,0.0,38.0,18000.0,684000.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM11','20220321130001ADM',11,'13','J','2022-03-21','10000000','품목',NULL,NULL,NULL,'200008',NULL,'200004',NULL,0.0,0.0,0.0,23.0,600.0,13800.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM12','20220321130001ADM',12,'13','J','2022-03-21','10000004','품목',NULL,NULL,NULL,'200008',NULL,'200004',NULL,0.0,0.0,0.0,10.0,47760.0,477600.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM13','20220321130001ADM',13,'13','J','2022-03-21','10000009','품목',NULL,NULL,NULL,'200008',NULL,'200003',NULL,0.0,0.0,0.0,19.0,39240.0,745560.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM14','20220321130001ADM',14,'13','J','2022-03-21','10000014','품목',NULL,NULL,NULL,'200008',NULL,'200001',NULL,0.0,0.0,0.0,13.0,22680.0,294840.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM15','20220321130001ADM',15,'13','J','2022-03-21','10000010','품목',NULL,NULL,NULL,'200008',NULL,'200001',NULL,0.0,0.0,0.0,45.0,12480.0,561600.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM16','20220321130001ADM',16,'13','J','2022-03-21','10000009','품목',NULL,NULL,NULL,'200008',NULL,'200002',NULL,0.0,0.0,0.0,50.0,39240.0,1962000.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM17','20220321130001ADM',17,'13','J','2022-03-21','10000000','품목',NULL,NULL,NULL,'200008',NULL,'200002',NULL,0.0,0.0,0.0,47.0,600.0,28200.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM18','20220321130001ADM',18,'13','J','2022-03-21','10000005','품목',NULL,NULL,NULL,'200008',NULL,'200001',NULL,0.0,0.0,0.0,35.0,20760.0,726600.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM19','20220321130001ADM',19,'13','J','2022-03-21','10000001','품목',NULL,NULL,NULL,'200008',NULL,'200003',NULL,0.0,0.0,0.0,49.0,14520.0,711480.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220321130001ADM20','20220321130001ADM',20,'13','J','2022-03-21','10000018','품목',NULL,NULL,NULL,'200008',NULL,'200002',NULL,0.0,0.0,0.0,15.0,59880.0,898200.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240402230001ADM1','20240402230001ADM',1,'23','J','2024-04-02','10000017','품목',NULL,NULL,NULL,'200010',NULL,'200003',NULL,46.0,35500.0,1633000.0,0.0,0.0,0.0,NULL,NULL,NULL,'1','1','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240402230001ADM2','20240402230001ADM',2,'23','J','2024-04-02','10000013','품목',NULL,NULL,NULL,'200010',NULL,'200004',NULL,21.0,15000.0,315000.0,0.0,0.0,0.0,NULL,NULL,NULL,'1','1','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM1','20230623130001ADM',1,'13','J','2023-06-23','10000005','품목',NULL,NULL,NULL,'200005',NULL,'200000',NULL,0.0,0.0,0.0,12.0,20760.0,249120.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM2','20230623130001ADM',2,'13','J','2023-06-23','10000015','품목',NULL,NULL,NULL,'200005',NULL,'200000',NULL,0.0,0.0,0.0,5.0,23280.0,116400.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM3','20230623130001ADM',3,'13','J','2023-06-23','10000005','품목',NULL,NULL,NULL,'200005',NULL,'200002',NULL,0.0,0.0,0.0,31.0,20760.0,643560.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM4','20230623130001ADM',4,'13','J','2023-06-23','10000009','품목',NULL,NULL,NULL,'200005',NULL,'200002',NULL,0.0,0.0,0.0,47.0,39240.0,1844280.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM5','20230623130001ADM',5,'13','J','2023-06-23','10000005','품목',NULL,NULL,NULL,'200005',NULL,'200001',NULL,0.0,0.0,0.0,1.0,20760.0,20760.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM6','20230623130001ADM',6,'13','J','2023-06-23','10000019','품목',NULL,NULL,NULL,'200005',NULL,'200001',NULL,0.0,0.0,0.0,28.0,44280.0,1239840.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM7','20230623130001ADM',7,'13','J','2023-06-23','10000017','품목',NULL,NULL,NULL,'200005',NULL,'200001',NULL,0.0,0.0,0.0,33.0,42600.0,1405800.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM8','20230623130001ADM',8,'13','J','2023-06-23','10000014','품목',NULL,NULL,NULL,'200005',NULL,'200003',NULL,0.0,0.0,0.0,37.0,22680.0,839160.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM9','20230623130001ADM',9,'13','J','2023-06-23','10000014','품목',NULL,NULL,NULL,'200005',NULL,'200001',NULL,0.0,0.0,0.0,37.0,22680.0,839160.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM10','20230623130001ADM',10,'13','J','2023-06-23','10000004','품목',NULL,NULL,NULL,'200005',NULL,'200001',NULL,0.0,0.0,0.0,21.0,47760.0,1002960.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM11','20230623130001ADM',11,'13','J','2023-06-23','10000017','품목',NULL,NULL,NULL,'200005',NULL,'200000',NULL,0.0,0.0,0.0,3.0,42600.0,127800.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM12','20230623130001ADM',12,'13','J','2023-06-23','10000012','품목',NULL,NULL,NULL,'200005',NULL,'200003',NULL,0.0,0.0,0.0,8.0,22920.0,183360.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM13','20230623130001ADM',13,'13','J','2023-06-23','10000008','품목',NULL,NULL,NULL,'200005',NULL,'200002',NULL,0.0,0.0,0.0,30.0,20280.0,608400.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM14','20230623130001ADM',14,'13','J','2023-06-23','10000017','품목',NULL,NULL,NULL,'200005',NULL,'200002',NULL,0.0,0.0,0.0,28.0,42600.0,1192800.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM15','20230623130001ADM',15,'13','J','2023-06-23','10000001','품목',NULL,NULL,NULL,'200005',NULL,'200003',NULL,0.0,0.0,0.0,26.0,14520.0,377520.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM16','20230623130001ADM',16,'13','J','2023-06-23','10000011','품목',NULL,NULL,NULL,'200005',NULL,'200004',NULL,0.0,0.0,0.0,20.0,9720.0,194400.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM17','20230623130001ADM',17,'13','J','2023-06-23','10000008','품목',NULL,NULL,NULL,'200005',NULL,'200003',NULL,0.0,0.0,0.0,16.0,20280.0,324480.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM18','20230623130001ADM',18,'13','J','2023-06-23','10000012','품목',NULL,NULL,NULL,'200005',NULL,'200001',NULL,0.0,0.0,0.0,27.0,22920.0,618840.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM19','20230623130001ADM',19,'13','J','2023-06-23','10000018','품목',NULL,NULL,NULL,'200005',NULL,'200000',NULL,0.0,0.0,0.0,28.0,59880.0,1676640.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM20','20230623130001ADM',20,'13','J','2023-06-23','10000009','품목',NULL,NULL,NULL,'200005',NULL,'200001',NULL,0.0,0.0,0.0,13.0,39240.0,510120.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM21','20230623130001ADM',21,'13','J','2023-06-23','10000017','품목',NULL,NULL,NULL,'200005',NULL,'200002',NULL,0.0,0.0,0.0,7.0,42600.0,298200.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM22','20230623130001ADM',22,'13','J','2023-06-23','10000012','품목',NULL,NULL,NULL,'200005',NULL,'200001',NULL,0.0,0.0,0.0,12.0,22920.0,275040.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM23','20230623130001ADM',23,'13','J','2023-06-23','10000018','품목',NULL,NULL,NULL,'200005',NULL,'200003',NULL,0.0,0.0,0.0,25.0,59880.0,1497000.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM24','20230623130001ADM',24,'13','J','2023-06-23','10000001','품목',NULL,NULL,NULL,'200005',NULL,'200003',NULL,0.0,0.0,0.0,34.0,14520.0,493680.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM25','20230623130001ADM',25,'13','J','2023-06-23','10000013','품목',NULL,NULL,NULL,'200005',NULL,'200001',NULL,0.0,0.0,0.0,34.0,18000.0,612000.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230623130001ADM26','20230623130001ADM',26,'13','J','2023-06-23','10000006','품목',NULL,NULL,NULL,'200005',NULL,'200001',NULL,0.0,0.0,0.0,2.0,46920.0,93840.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM1','20240831130001ADM',1,'13','J','2024-08-31','10000012','품목',NULL,NULL,NULL,'200007',NULL,'200002',NULL,0.0,0.0,0.0,30.0,22920.0,687600.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM2','20240831130001ADM',2,'13','J','2024-08-31','10000006','품목',NULL,NULL,NULL,'200007',NULL,'200003',NULL,0.0,0.0,0.0,24.0,46920.0,1126080.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM3','20240831130001ADM',3,'13','J','2024-08-31','10000009','품목',NULL,NULL,NULL,'200007',NULL,'200003',NULL,0.0,0.0,0.0,45.0,39240.0,1765800.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM4','20240831130001ADM',4,'13','J','2024-08-31','10000005','품목',NULL,NULL,NULL,'200007',NULL,'200003',NULL,0.0,0.0,0.0,6.0,20760.0,124560.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM5','20240831130001ADM',5,'13','J','2024-08-31','10000008','품목',NULL,NULL,NULL,'200007',NULL,'200001',NULL,0.0,0.0,0.0,18.0,20280.0,365040.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM6','20240831130001ADM',6,'13','J','2024-08-31','10000014','품목',NULL,NULL,NULL,'200007',NULL,'200000',NULL,0.0,0.0,0.0,19.0,22680.0,430920.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM7','20240831130001ADM',7,'13','J','2024-08-31','10000000','품목',NULL,NULL,NULL,'200007',NULL,'200000',NULL,0.0,0.0,0.0,12.0,600.0,7200.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM8','20240831130001ADM',8,'13','J','2024-08-31','10000013','품목',NULL,NULL,NULL,'200007',NULL,'200003',NULL,0.0,0.0,0.0,13.0,18000.0,234000.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM9','20240831130001ADM',9,'13','J','2024-08-31','10000003','품목',NULL,NULL,NULL,'200007',NULL,'200001',NULL,0.0,0.0,0.0,18.0,57960.0,1043280.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM10','20240831130001ADM',10,'13','J','2024-08-31','10000015','품목',NULL,NULL,NULL,'200007',NULL,'200000',NULL,0.0,0.0,0.0,12.0,23280.0,279360.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM11','20240831130001ADM',11,'13','J','2024-08-31','10000003','품목',NULL,NULL,NULL,'200007',NULL,'200002',NULL,0.0,0.0,0.0,32.0,57960.0,1854720.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM12','20240831130001ADM',12,'13','J','2024-08-31','10000011','품목',NULL,NULL,NULL,'200007',NULL,'200002',NULL,0.0,0.0,0.0,13.0,9720.0,126360.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM13','20240831130001ADM',13,'13','J','2024-08-31','10000018','품목',NULL,NULL,NULL,'200007',NULL,'200001',NULL,0.0,0.0,0.0,19.0,59880.0,1137720.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM14','20240831130001ADM',14,'13','J','2024-08-31','10000005','품목',NULL,NULL,NULL,'200007',NULL,'200000',NULL,0.0,0.0,0.0,42.0,20760.0,871920.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM15','20240831130001ADM',15,'13','J','2024-08-31','10000006','품목',NULL,NULL,NULL,'200007',NULL,'200001',NULL,0.0,0.0,0.0,36.0,46920.0,1689120.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM16','20240831130001ADM',16,'13','J','2024-08-31','10000017','품목',NULL,NULL,NULL,'200007',NULL,'200001',NULL,0.0,0.0,0.0,35.0,42600.0,1491000.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM17','20240831130001ADM',17,'13','J','2024-08-31','10000003','품목',NULL,NULL,NULL,'200007',NULL,'200002',NULL,0.0,0.0,0.0,2.0,57960.0,115920.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM18','20240831130001ADM',18,'13','J','2024-08-31','10000018','품목',NULL,NULL,NULL,'200007',NULL,'200003',NULL,0.0,0.0,0.0,45.0,59880.0,2694600.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM19','20240831130001ADM',19,'13','J','2024-08-31','10000007','품목',NULL,NULL,NULL,'200007',NULL,'200002',NULL,0.0,0.0,0.0,37.0,33960.0,1256520.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM20','20240831130001ADM',20,'13','J','2024-08-31','10000012','품목',NULL,NULL,NULL,'200007',NULL,'200000',NULL,0.0,0.0,0.0,35.0,22920.0,802200.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM21','20240831130001ADM',21,'13','J','2024-08-31','10000000','품목',NULL,NULL,NULL,'200007',NULL,'200001',NULL,0.0,0.0,0.0,35.0,600.0,21000.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM22','20240831130001ADM',22,'13','J','2024-08-31','10000002','품목',NULL,NULL,NULL,'200007',NULL,'200004',NULL,0.0,0.0,0.0,27.0,43440.0,1172880.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM23','20240831130001ADM',23,'13','J','2024-08-31','10000019','품목',NULL,NULL,NULL,'200007',NULL,'200003',NULL,0.0,0.0,0.0,22.0,44280.0,974160.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM24','20240831130001ADM',24,'13','J','2024-08-31','10000001','품목',NULL,NULL,NULL,'200007',NULL,'200001',NULL,0.0,0.0,0.0,43.0,14520.0,624360.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20240831130001ADM25','20240831130001ADM',25,'13','J','2024-08-31','10000005','품목',NULL,NULL,NULL,'200007',NULL,'200000',NULL,0.0,0.0,0.0,16.0,20760.0,332160.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20250807230001ADM1','20250807230001ADM',1,'23','J','2025-08-07','10000017','품목',NULL,NULL,NULL,'200011',NULL,'200000',NULL,8.0,35500.0,284000.0,0.0,0.0,0.0,NULL,NULL,NULL,'1','1','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20250807230001ADM2','20250807230001ADM',2,'23','J','2025-08-07','10000004','품목',NULL,NULL,NULL,'200011',NULL,'200002',NULL,46.0,39800.0,1830800.0,0.0,0.0,0.0,NULL,NULL,NULL,'1','1','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20250807230001ADM3','20250807230001ADM',3,'23','J','2025-08-07','10000011','품목',NULL,NULL,NULL,'200011',NULL,'200003',NULL,31.0,8100.0,251100.0,0.0,0.0,0.0,NULL,NULL,NULL,'1','1','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM1','20220921130001ADM',1,'13','J','2022-09-21','10000017','품목',NULL,NULL,NULL,'200010',NULL,'200000',NULL,0.0,0.0,0.0,27.0,42600.0,1150200.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM2','20220921130001ADM',2,'13','J','2022-09-21','10000007','품목',NULL,NULL,NULL,'200010',NULL,'200001',NULL,0.0,0.0,0.0,22.0,33960.0,747120.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM3','20220921130001ADM',3,'13','J','2022-09-21','10000011','품목',NULL,NULL,NULL,'200010',NULL,'200000',NULL,0.0,0.0,0.0,15.0,9720.0,145800.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM4','20220921130001ADM',4,'13','J','2022-09-21','10000012','품목',NULL,NULL,NULL,'200010',NULL,'200001',NULL,0.0,0.0,0.0,20.0,22920.0,458400.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM5','20220921130001ADM',5,'13','J','2022-09-21','10000000','품목',NULL,NULL,NULL,'200010',NULL,'200002',NULL,0.0,0.0,0.0,18.0,600.0,10800.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM6','20220921130001ADM',6,'13','J','2022-09-21','10000005','품목',NULL,NULL,NULL,'200010',NULL,'200004',NULL,0.0,0.0,0.0,2.0,20760.0,41520.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM7','20220921130001ADM',7,'13','J','2022-09-21','10000010','품목',NULL,NULL,NULL,'200010',NULL,'200004',NULL,0.0,0.0,0.0,8.0,12480.0,99840.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM8','20220921130001ADM',8,'13','J','2022-09-21','10000007','품목',NULL,NULL,NULL,'200010',NULL,'200002',NULL,0.0,0.0,0.0,9.0,33960.0,305640.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM9','20220921130001ADM',9,'13','J','2022-09-21','10000007','품목',NULL,NULL,NULL,'200010',NULL,'200004',NULL,0.0,0.0,0.0,8.0,33960.0,271680.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM10','20220921130001ADM',10,'13','J','2022-09-21','10000007','품목',NULL,NULL,NULL,'200010',NULL,'200000',NULL,0.0,0.0,0.0,42.0,33960.0,1426320.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM11','20220921130001ADM',11,'13','J','2022-09-21','10000014','품목',NULL,NULL,NULL,'200010',NULL,'200004',NULL,0.0,0.0,0.0,23.0,22680.0,521640.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM12','20220921130001ADM',12,'13','J','2022-09-21','10000004','품목',NULL,NULL,NULL,'200010',NULL,'200001',NULL,0.0,0.0,0.0,23.0,47760.0,1098480.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM13','20220921130001ADM',13,'13','J','2022-09-21','10000013','품목',NULL,NULL,NULL,'200010',NULL,'200003',NULL,0.0,0.0,0.0,3.0,18000.0,54000.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM14','20220921130001ADM',14,'13','J','2022-09-21','10000017','품목',NULL,NULL,NULL,'200010',NULL,'200002',NULL,0.0,0.0,0.0,32.0,42600.0,1363200.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM15','20220921130001ADM',15,'13','J','2022-09-21','10000003','품목',NULL,NULL,NULL,'200010',NULL,'200002',NULL,0.0,0.0,0.0,4.0,57960.0,231840.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM16','20220921130001ADM',16,'13','J','2022-09-21','10000006','품목',NULL,NULL,NULL,'200010',NULL,'200002',NULL,0.0,0.0,0.0,8.0,46920.0,375360.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM17','20220921130001ADM',17,'13','J','2022-09-21','10000006','품목',NULL,NULL,NULL,'200010',NULL,'200004',NULL,0.0,0.0,0.0,36.0,46920.0,1689120.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM18','20220921130001ADM',18,'13','J','2022-09-21','10000003','품목',NULL,NULL,NULL,'200010',NULL,'200001',NULL,0.0,0.0,0.0,36.0,57960.0,2086560.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM19','20220921130001ADM',19,'13','J','2022-09-21','10000005','품목',NULL,NULL,NULL,'200010',NULL,'200003',NULL,0.0,0.0,0.0,9.0,20760.0,186840.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM20','20220921130001ADM',20,'13','J','2022-09-21','10000016','품목',NULL,NULL,NULL,'200010',NULL,'200000',NULL,0.0,0.0,0.0,5.0,23160.0,115800.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM21','20220921130001ADM',21,'13','J','2022-09-21','10000012','품목',NULL,NULL,NULL,'200010',NULL,'200001',NULL,0.0,0.0,0.0,45.0,22920.0,1031400.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220921130001ADM22','20220921130001ADM',22,'13','J','2022-09-21','10000019','품목',NULL,NULL,NULL,'200010',NULL,'200002',NULL,0.0,0.0,0.0,7.0,44280.0,309960.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM1','20241122130001ADM',1,'13','J','2024-11-22','10000010','품목',NULL,NULL,NULL,'200007',NULL,'200004',NULL,0.0,0.0,0.0,26.0,12480.0,324480.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM2','20241122130001ADM',2,'13','J','2024-11-22','10000003','품목',NULL,NULL,NULL,'200007',NULL,'200000',NULL,0.0,0.0,0.0,28.0,57960.0,1622880.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM3','20241122130001ADM',3,'13','J','2024-11-22','10000001','품목',NULL,NULL,NULL,'200007',NULL,'200003',NULL,0.0,0.0,0.0,10.0,14520.0,145200.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM4','20241122130001ADM',4,'13','J','2024-11-22','10000003','품목',NULL,NULL,NULL,'200007',NULL,'200000',NULL,0.0,0.0,0.0,20.0,57960.0,1159200.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM5','20241122130001ADM',5,'13','J','2024-11-22','10000006','품목',NULL,NULL,NULL,'200007',NULL,'200002',NULL,0.0,0.0,0.0,23.0,46920.0,1079160.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM6','20241122130001ADM',6,'13','J','2024-11-22','10000000','품목',NULL,NULL,NULL,'200007',NULL,'200000',NULL,0.0,0.0,0.0,24.0,600.0,14400.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM7','20241122130001ADM',7,'13','J','2024-11-22','10000006','품목',NULL,NULL,NULL,'200007',NULL,'200003',NULL,0.0,0.0,0.0,34.0,46920.0,1595280.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM8','20241122130001ADM',8,'13','J','2024-11-22','10000010','품목',NULL,NULL,NULL,'200007',NULL,'200004',NULL,0.0,0.0,0.0,26.0,12480.0,324480.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM9','20241122130001ADM',9,'13','J','2024-11-22','10000014','품목',NULL,NULL,NULL,'200007',NULL,'200004',NULL,0.0,0.0,0.0,2.0,22680.0,45360.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM10','20241122130001ADM',10,'13','J','2024-11-22','10000017','품목',NULL,NULL,NULL,'200007',NULL,'200001',NULL,0.0,0.0,0.0,16.0,42600.0,681600.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM11','20241122130001ADM',11,'13','J','2024-11-22','10000014','품목',NULL,NULL,NULL,'200007',NULL,'200001',NULL,0.0,0.0,0.0,45.0,22680.0,1020600.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM12','20241122130001ADM',12,'13','J','2024-11-22','10000018','품목',NULL,NULL,NULL,'200007',NULL,'200001',NULL,0.0,0.0,0.0,35.0,59880.0,2095800.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM13','20241122130001ADM',13,'13','J','2024-11-22','10000009','품목',NULL,NULL,NULL,'200007',NULL,'200004',NULL,0.0,0.0,0.0,49.0,39240.0,1922760.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM14','20241122130001ADM',14,'13','J','2024-11-22','10000016','품목',NULL,NULL,NULL,'200007',NULL,'200003',NULL,0.0,0.0,0.0,45.0,23160.0,1042200.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM15','20241122130001ADM',15,'13','J','2024-11-22','10000013','품목',NULL,NULL,NULL,'200007',NULL,'200004',NULL,0.0,0.0,0.0,9.0,18000.0,162000.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM16','20241122130001ADM',16,'13','J','2024-11-22','10000011','품목',NULL,NULL,NULL,'200007',NULL,'200002',NULL,0.0,0.0,0.0,15.0,9720.0,145800.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM17','20241122130001ADM',17,'13','J','2024-11-22','10000009','품목',NULL,NULL,NULL,'200007',NULL,'200004',NULL,0.0,0.0,0.0,33.0,39240.0,1294920.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM18','20241122130001ADM',18,'13','J','2024-11-22','10000015','품목',NULL,NULL,NULL,'200007',NULL,'200002',NULL,0.0,0.0,0.0,5.0,23280.0,116400.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM19','20241122130001ADM',19,'13','J','2024-11-22','10000006','품목',NULL,NULL,NULL,'200007',NULL,'200000',NULL,0.0,0.0,0.0,46.0,46920.0,2158320.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM20','20241122130001ADM',20,'13','J','2024-11-22','10000007','품목',NULL,NULL,NULL,'200007',NULL,'200000',NULL,0.0,0.0,0.0,41.0,33960.0,1392360.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM21','20241122130001ADM',21,'13','J','2024-11-22','10000001','품목',NULL,NULL,NULL,'200007',NULL,'200000',NULL,0.0,0.0,0.0,20.0,14520.0,290400.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20241122130001ADM22','20241122130001ADM',22,'13','J','2024-11-22','10000007','품목',NULL,NULL,NULL,'200007',NULL,'200000',NULL,0.0,0.0,0.0,23.0,33960.0,781080.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220110230001ADM1','20220110230001ADM',1,'23','J','2022-01-10','10000004','품목',NULL,NULL,NULL,'200006',NULL,'200001',NULL,46.0,39800.0,1830800.0,0.0,0.0,0.0,NULL,NULL,NULL,'1','1','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220110230001ADM2','20220110230001ADM',2,'23','J','2022-01-10','10000012','품목',NULL,NULL,NULL,'200006',NULL,'200004',NULL,31.0,19100.0,592100.0,0.0,0.0,0.0,NULL,NULL,NULL,'1','1','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220110230001ADM3','20220110230001ADM',3,'23','J','2022-01-10','10000002','품목',NULL,NULL,NULL,'200006',NULL,'200003',NULL,13.0,36200.0,470600.0,0.0,0.0,0.0,NULL,NULL,NULL,'1','1','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220110230001ADM4','20220110230001ADM',4,'23','J','2022-01-10','10000018','품목',NULL,NULL,NULL,'200006',NULL,'200001',NULL,23.0,49900.0,1147700.0,0.0,0.0,0.0,NULL,NULL,NULL,'1','1','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220110230001ADM5','20220110230001ADM',5,'23','J','2022-01-10','10000012','품목',NULL,NULL,NULL,'200006',NULL,'200001',NULL,9.0,19100.0,171900.0,0.0,0.0,0.0,NULL,NULL,NULL,'1','1','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220110230001ADM6','20220110230001ADM',6,'23','J','2022-01-10','10000015','품목',NULL,NULL,NULL,'200006',NULL,'200002',NULL,31.0,19400.0,601400.0,0.0,0.0,0.0,NULL,NULL,NULL,'1','1','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20220110230001ADM7','20220110230001ADM',7,'23','J','2022-01-10','10000001','품목',NULL,NULL,NULL,'200006',NULL,'200004',NULL,13.0,12100.0,157300.0,0.0,0.0,0.0,NULL,NULL,NULL,'1','1','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230911130001ADM1','20230911130001ADM',1,'13','J','2023-09-11','10000018','품목',NULL,NULL,NULL,'200006',NULL,'200002',NULL,0.0,0.0,0.0,40.0,59880.0,2395200.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230911130001ADM2','20230911130001ADM',2,'13','J','2023-09-11','10000001','품목',NULL,NULL,NULL,'200006',NULL,'200000',NULL,0.0,0.0,0.0,12.0,14520.0,174240.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230220130001ADM1','20230220130001ADM',1,'13','J','2023-02-20','10000017','품목',NULL,NULL,NULL,'200006',NULL,'200001',NULL,0.0,0.0,0.0,14.0,42600.0,596400.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230220130001ADM2','20230220130001ADM',2,'13','J','2023-02-20','10000004','품목',NULL,NULL,NULL,'200006',NULL,'200000',NULL,0.0,0.0,0.0,41.0,47760.0,1958160.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230220130001ADM3','20230220130001ADM',3,'13','J','2023-02-20','10000004','품목',NULL,NULL,NULL,'200006',NULL,'200002',NULL,0.0,0.0,0.0,19.0,47760.0,907440.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230220130001ADM4','20230220130001ADM',4,'13','J','2023-02-20','10000007','품목',NULL,NULL,NULL,'200006',NULL,'200003',NULL,0.0,0.0,0.0,23.0,33960.0,781080.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230220130001ADM5','20230220130001ADM',5,'13','J','2023-02-20','10000016','품목',NULL,NULL,NULL,'200006',NULL,'200003',NULL,0.0,0.0,0.0,50.0,23160.0,1158000.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230220130001ADM6','20230220130001ADM',6,'13','J','2023-02-20','10000014','품목',NULL,NULL,NULL,'200006',NULL,'200002',NULL,0.0,0.0,0.0,29.0,22680.0,657720.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230220130001ADM7','20230220130001ADM',7,'13','J','2023-02-20','10000016','품목',NULL,NULL,NULL,'200006',NULL,'200003',NULL,0.0,0.0,0.0,32.0,23160.0,741120.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
INSERT INTO "IV" VALUES('20230220130001ADM8','20230220130001ADM',8,'13','J','2023-02-20','10000005','품목',NULL,NULL,NULL,'200006',NULL,'200000',NULL,0.0,0.0,0.0,21.0,20760.0,435960.0,NULL,NULL,NULL,'1','0','ADM','관리자',NULL,NULL,NULL);
CREATE TABLE PE (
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
);
INSERT INTO "PE" VALUES('20220321130001ADM','13','J','1','2022-03-21','2022-03-21',1,NULL,'1000','우리회사','200008','거래처',12359040.0,1235904.0,13594944.0,0.0,0.0,0.0,'1',NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL);
INSERT INTO "PE" VALUES('20240402230001ADM','23','J','1','2024-04-02','2024-04-02',1,NULL,'1000','우리회사','200010','거래처',1948000.0,194800.0,2142800.0,0.0,0.0,0.0,'1',NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL);
INSERT INTO "PE" VALUES('20230623130001ADM','13','J','1','2023-06-23','2023-06-23',1,NULL,'1000','우리회사','200005','거래처',17285160.0,1728516.0,19013676.0,0.0,0.0,0.0,'1',NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL);
INSERT INTO "PE" VALUES('20240831130001ADM','13','J','1','2024-08-31','2024-08-31',1,NULL,'1000','우리회사','200007','거래처',21228480.0,2122848.0,23351328.0,0.0,0.0,0.0,'1',NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL);
INSERT INTO "PE" VALUES('20220207230001ADM','23','J','0','2022-02-07','2022-02-07',1,NULL,'1000','우리회사','200008','거래처',3983900.0,398390.0,4382290.0,0.0,0.0,0.0,'1',NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL);
INSERT INTO "PE" VALUES('20220505130001ADM','13','J','0','2022-05-05','2022-05-05',1,NULL,'1000','우리회사','200009','거래처',23366280.0,2336628.0,25702908.0,0.0,0.0,0.0,'1',NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL);
INSERT INTO "PE" VALUES('20250807230001ADM','23','J','1','2025-08-07','2025-08-07',1,NULL,'1000','우리회사','200011','거래처',2365900.0,236590.0,2602490.0,0.0,0.0,0.0,'1',NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL);
INSERT INTO "PE" VALUES('20220921130001ADM','13','J','1','2022-09-21','2022-09-21',1,NULL,'1000','우리회사','200010','거래처',13721520.0,1372152.0,15093672.0,0.0,0.0,0.0,'1',NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL);
INSERT INTO "PE" VALUES('20241122130001ADM','13','J','1','2024-11-22','2024-11-22',1,NULL,'1000','우리회사','200007','거래처',19414680.0,1941468.0,21356148.0,0.0,0.0,0.0,'1',NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL);
INSERT INTO "PE" VALUES('20220110230001ADM','23','J','1','2022-01-10','2022-01-10',1,NULL,'1000','우리회사','200006','거래처',4971800.0,497180.0,5468980.0,0.0,0.0,0.0,'1',NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL);
INSERT INTO "PE" VALUES('20230911130001ADM','13','J','1','2023-09-11','2023-09-11',1,NULL,'1000','우리회사','200006','거래처',2569440.0,256944.0,2826384.0,0.0,0.0,0.0,'1',NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL);
INSERT INTO "PE" VALUES('20230220130001ADM','13','J','1','2023-02-20','2023-02-20',1,NULL,'1000','우리회사','200006','거래처',7235880.0,723588.0,7959468.0,0.0,0.0,0.0,'1',NULL,NULL,NULL,NULL,NULL,'ADM','관리자',NULL);
CREATE TABLE PR (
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
);
INSERT INTO "PR" VALUES('10000000','케이블0',NULL,NULL,NULL,'2022-01-01',NULL,'148mm','EA',NULL,'1','0',NULL,NULL,650.0,600.0,550.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000001','모터1',NULL,NULL,NULL,'2022-01-01',NULL,'61mm','SET',NULL,'1','0',NULL,NULL,15730.0,14520.0,1.33100000000000018188e+04,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000002','와셔2',NULL,NULL,NULL,'2022-01-01',NULL,'11mm','BOX',NULL,'1','0',NULL,NULL,47060.0,43440.0,39820.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000003','장갑3',NULL,NULL,NULL,'2022-01-01',NULL,'112mm','M',NULL,'1','0',NULL,NULL,62790.0,57960.0,5.31300000000000072772e+04,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000004','렌치4',NULL,NULL,NULL,'2022-01-01',NULL,'92mm','SET',NULL,'1','0',NULL,NULL,51740.0,47760.0,43780.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000005','페인트5',NULL,NULL,NULL,'2022-01-01',NULL,'63mm','KG',NULL,'1','0',NULL,NULL,22490.0,20760.0,19030.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000006','베어링6',NULL,NULL,NULL,'2022-01-01',NULL,'25mm','EA',NULL,'1','0',NULL,NULL,50830.0,46920.0,43010.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000007','장갑7',NULL,NULL,NULL,'2022-01-01',NULL,'10mm','BOX',NULL,'1','0',NULL,NULL,36790.0,33960.0,3.11300000000000036382e+04,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000008','스위치8',NULL,NULL,NULL,'2022-01-01',NULL,'33mm','SET',NULL,'1','0',NULL,NULL,21970.0,20280.0,18590.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000009','너트9',NULL,NULL,NULL,'2022-01-01',NULL,'42mm','BOX',NULL,'1','0',NULL,NULL,42510.0,39240.0,35970.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000010','케이블10',NULL,NULL,NULL,'2022-01-01',NULL,'91mm','EA',NULL,'1','0',NULL,NULL,13520.0,12480.0,1.14400000000000018189e+04,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000011','램프11',NULL,NULL,NULL,'2022-01-01',NULL,'2mm','SET',NULL,'1','0',NULL,NULL,10530.0,9720.0,8910.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000012','접착제12',NULL,NULL,NULL,'2022-01-01',NULL,'177mm','EA',NULL,'1','1',NULL,NULL,24830.0,22920.0,21010.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000013','접착제13',NULL,NULL,NULL,'2022-01-01',NULL,'7mm','EA',NULL,'1','0',NULL,NULL,19500.0,18000.0,16500.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000014','커넥터14',NULL,NULL,NULL,'2022-01-01',NULL,'79mm','SET',NULL,'1','0',NULL,NULL,24570.0,22680.0,20790.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000015','베어링15',NULL,NULL,NULL,'2022-01-01',NULL,'102mm','SET',NULL,'1','0',NULL,NULL,25220.0,23280.0,21340.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000016','호스16',NULL,NULL,NULL,'2022-01-01',NULL,'75mm','EA',NULL,'1','0',NULL,NULL,25090.0,23160.0,21230.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000017','호스17',NULL,NULL,NULL,'2022-01-01',NULL,'149mm','BOX',NULL,'1','0',NULL,NULL,46150.0,42600.0,39050.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000018','스위치18',NULL,NULL,NULL,'2022-01-01',NULL,'44mm','EA',NULL,'1','0',NULL,NULL,64870.0,59880.0,5.48900000000000072748e+04,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
INSERT INTO "PR" VALUES('10000019','램프19',NULL,NULL,NULL,'2022-01-01',NULL,'141mm','M',NULL,'1','0',NULL,NULL,47970.0,44280.0,40590.0,NULL,0.0,NULL,NULL,NULL,0.0,NULL,NULL,NULL,NULL,NULL,NULL,NULL);
CREATE TABLE PS (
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
);
INSERT INTO "PS" VALUES('20220321130001ADM1','20220321130001ADM',1,'2022-03-21',NULL,'0','10000016','품목','','EA',46.0,0.0,23160.0,1065360.0,106536.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM2','20220321130001ADM',2,'2022-03-21',NULL,'0','10000012','품목','','EA',46.0,0.0,22920.0,1054320.0,105432.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM3','20220321130001ADM',3,'2022-03-21',NULL,'0','10000006','품목','','EA',1.0,0.0,46920.0,46920.0,4692.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM4','20220321130001ADM',4,'2022-03-21',NULL,'0','10000004','품목','','EA',39.0,0.0,47760.0,1862640.0,186264.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM5','20220321130001ADM',5,'2022-03-21',NULL,'0','10000015','품목','','EA',22.0,0.0,23280.0,512160.0,51216.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM6','20220321130001ADM',6,'2022-03-21',NULL,'0','10000004','품목','','EA',12.0,0.0,47760.0,573120.0,57312.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM7','20220321130001ADM',7,'2022-03-21',NULL,'0','10000002','품목','','EA',2.0,0.0,43440.0,86880.0,8688.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM8','20220321130001ADM',8,'2022-03-21',NULL,'0','10000001','품목','','EA',3.0,0.0,14520.0,43560.0,4356.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM9','20220321130001ADM',9,'2022-03-21',NULL,'0','10000000','품목','','EA',17.0,0.0,600.0,10200.0,1020.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM10','20220321130001ADM',10,'2022-03-21',NULL,'0','10000013','품목','','EA',38.0,0.0,18000.0,684000.0,68400.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM11','20220321130001ADM',11,'2022-03-21',NULL,'0','10000000','품목','','EA',23.0,0.0,600.0,13800.0,1380.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM12','20220321130001ADM',12,'2022-03-21',NULL,'0','10000004','품목','','EA',10.0,0.0,47760.0,477600.0,47760.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM13','20220321130001ADM',13,'2022-03-21',NULL,'0','10000009','품목','','EA',19.0,0.0,39240.0,745560.0,74556.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM14','20220321130001ADM',14,'2022-03-21',NULL,'0','10000014','품목','','EA',13.0,0.0,22680.0,294840.0,29484.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM15','20220321130001ADM',15,'2022-03-21',NULL,'0','10000010','품목','','EA',45.0,0.0,12480.0,561600.0,56160.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM16','20220321130001ADM',16,'2022-03-21',NULL,'0','10000009','품목','','EA',50.0,0.0,39240.0,1962000.0,196200.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM17','20220321130001ADM',17,'2022-03-21',NULL,'0','10000000','품목','','EA',47.0,0.0,600.0,28200.0,2820.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM18','20220321130001ADM',18,'2022-03-21',NULL,'0','10000005','품목','','EA',35.0,0.0,20760.0,726600.0,72660.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM19','20220321130001ADM',19,'2022-03-21',NULL,'0','10000001','품목','','EA',49.0,0.0,14520.0,711480.0,71148.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220321130001ADM20','20220321130001ADM',20,'2022-03-21',NULL,'0','10000018','품목','','EA',15.0,0.0,59880.0,898200.0,89820.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240402230001ADM1','20240402230001ADM',1,'2024-04-02',NULL,'0','10000017','품목','','EA',46.0,0.0,35500.0,1633000.0,163300.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240402230001ADM2','20240402230001ADM',2,'2024-04-02',NULL,'0','10000013','품목','','EA',21.0,0.0,15000.0,315000.0,31500.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM1','20230623130001ADM',1,'2023-06-23',NULL,'0','10000005','품목','','EA',12.0,0.0,20760.0,249120.0,24912.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM2','20230623130001ADM',2,'2023-06-23',NULL,'0','10000015','품목','','EA',5.0,0.0,23280.0,116400.0,11640.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM3','20230623130001ADM',3,'2023-06-23',NULL,'0','10000005','품목','','EA',31.0,0.0,20760.0,643560.0,64356.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM4','20230623130001ADM',4,'2023-06-23',NULL,'0','10000009','품목','','EA',47.0,0.0,39240.0,1844280.0,184428.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM5','20230623130001ADM',5,'2023-06-23',NULL,'0','10000005','품목','','EA',1.0,0.0,20760.0,20760.0,2076.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM6','20230623130001ADM',6,'2023-06-23',NULL,'0','10000019','품목','','EA',28.0,0.0,44280.0,1239840.0,123984.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM7','20230623130001ADM',7,'2023-06-23',NULL,'0','10000017','품목','','EA',33.0,0.0,42600.0,1405800.0,140580.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM8','20230623130001ADM',8,'2023-06-23',NULL,'0','10000014','품목','','EA',37.0,0.0,22680.0,839160.0,83916.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM9','20230623130001ADM',9,'2023-06-23',NULL,'0','10000014','품목','','EA',37.0,0.0,22680.0,839160.0,83916.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM10','20230623130001ADM',10,'2023-06-23',NULL,'0','10000004','품목','','EA',21.0,0.0,47760.0,1002960.0,100296.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM11','20230623130001ADM',11,'2023-06-23',NULL,'0','10000017','품목','','EA',3.0,0.0,42600.0,127800.0,12780.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM12','20230623130001ADM',12,'2023-06-23',NULL,'0','10000012','품목','','EA',8.0,0.0,22920.0,183360.0,18336.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM13','20230623130001ADM',13,'2023-06-23',NULL,'0','10000008','품목','','EA',30.0,0.0,20280.0,608400.0,60840.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM14','20230623130001ADM',14,'2023-06-23',NULL,'0','10000017','품목','','EA',28.0,0.0,42600.0,1192800.0,119280.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM15','20230623130001ADM',15,'2023-06-23',NULL,'0','10000001','품목','','EA',26.0,0.0,14520.0,377520.0,37752.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM16','20230623130001ADM',16,'2023-06-23',NULL,'0','10000011','품목','','EA',20.0,0.0,9720.0,194400.0,19440.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM17','20230623130001ADM',17,'2023-06-23',NULL,'0','10000008','품목','','EA',16.0,0.0,20280.0,324480.0,32448.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM18','20230623130001ADM',18,'2023-06-23',NULL,'0','10000012','품목','','EA',27.0,0.0,22920.0,618840.0,61884.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM19','20230623130001ADM',19,'2023-06-23',NULL,'0','10000018','품목','','EA',28.0,0.0,59880.0,1676640.0,167664.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM20','20230623130001ADM',20,'2023-06-23',NULL,'0','10000009','품목','','EA',13.0,0.0,39240.0,510120.0,51012.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM21','20230623130001ADM',21,'2023-06-23',NULL,'0','10000017','품목','','EA',7.0,0.0,42600.0,298200.0,29820.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM22','20230623130001ADM',22,'2023-06-23',NULL,'0','10000012','품목','','EA',12.0,0.0,22920.0,275040.0,27504.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM23','20230623130001ADM',23,'2023-06-23',NULL,'0','10000018','품목','','EA',25.0,0.0,59880.0,1497000.0,149700.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM24','20230623130001ADM',24,'2023-06-23',NULL,'0','10000001','품목','','EA',34.0,0.0,14520.0,493680.0,49368.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM25','20230623130001ADM',25,'2023-06-23',NULL,'0','10000013','품목','','EA',34.0,0.0,18000.0,612000.0,61200.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230623130001ADM26','20230623130001ADM',26,'2023-06-23',NULL,'0','10000006','품목','','EA',2.0,0.0,46920.0,93840.0,9384.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM1','20240831130001ADM',1,'2024-08-31',NULL,'0','10000012','품목','','EA',30.0,0.0,22920.0,687600.0,68760.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM2','20240831130001ADM',2,'2024-08-31',NULL,'0','10000006','품목','','EA',24.0,0.0,46920.0,1126080.0,112608.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM3','20240831130001ADM',3,'2024-08-31',NULL,'0','10000009','품목','','EA',45.0,0.0,39240.0,1765800.0,176580.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM4','20240831130001ADM',4,'2024-08-31',NULL,'0','10000005','품목','','EA',6.0,0.0,20760.0,124560.0,12456.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM5','20240831130001ADM',5,'2024-08-31',NULL,'0','10000008','품목','','EA',18.0,0.0,20280.0,365040.0,36504.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM6','20240831130001ADM',6,'2024-08-31',NULL,'0','10000014','품목','','EA',19.0,0.0,22680.0,430920.0,43092.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM7','20240831130001ADM',7,'2024-08-31',NULL,'0','10000000','품목','','EA',12.0,0.0,600.0,7200.0,720.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM8','20240831130001ADM',8,'2024-08-31',NULL,'0','10000013','품목','','EA',13.0,0.0,18000.0,234000.0,23400.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM9','20240831130001ADM',9,'2024-08-31',NULL,'0','10000003','품목','','EA',18.0,0.0,57960.0,1043280.0,104328.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM10','20240831130001ADM',10,'2024-08-31',NULL,'0','10000015','품목','','EA',12.0,0.0,23280.0,279360.0,27936.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM11','20240831130001ADM',11,'2024-08-31',NULL,'0','10000003','품목','','EA',32.0,0.0,57960.0,1854720.0,185472.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM12','20240831130001ADM',12,'2024-08-31',NULL,'0','10000011','품목','','EA',13.0,0.0,9720.0,126360.0,12636.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM13','20240831130001ADM',13,'2024-08-31',NULL,'0','10000018','품목','','EA',19.0,0.0,59880.0,1137720.0,113772.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM14','20240831130001ADM',14,'2024-08-31',NULL,'0','10000005','품목','','EA',42.0,0.0,20760.0,871920.0,87192.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM15','20240831130001ADM',15,'2024-08-31',NULL,'0','10000006','품목','','EA',36.0,0.0,46920.0,1689120.0,168912.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM16','20240831130001ADM',16,'2024-08-31',NULL,'0','10000017','품목','','EA',35.0,0.0,42600.0,1491000.0,149100.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM17','20240831130001ADM',17,'2024-08-31',NULL,'0','10000003','품목','','EA',2.0,0.0,57960.0,115920.0,11592.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM18','20240831130001ADM',18,'2024-08-31',NULL,'0','10000018','품목','','EA',45.0,0.0,59880.0,2694600.0,269460.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM19','20240831130001ADM',19,'2024-08-31',NULL,'0','10000007','품목','','EA',37.0,0.0,33960.0,1256520.0,125652.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM20','20240831130001ADM',20,'2024-08-31',NULL,'0','10000012','품목','','EA',35.0,0.0,22920.0,802200.0,80220.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM21','20240831130001ADM',21,'2024-08-31',NULL,'0','10000000','품목','','EA',35.0,0.0,600.0,21000.0,2100.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM22','20240831130001ADM',22,'2024-08-31',NULL,'0','10000002','품목','','EA',27.0,0.0,43440.0,1172880.0,117288.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM23','20240831130001ADM',23,'2024-08-31',NULL,'0','10000019','품목','','EA',22.0,0.0,44280.0,974160.0,97416.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM24','20240831130001ADM',24,'2024-08-31',NULL,'0','10000001','품목','','EA',43.0,0.0,14520.0,624360.0,62436.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20240831130001ADM25','20240831130001ADM',25,'2024-08-31',NULL,'0','10000005','품목','','EA',16.0,0.0,20760.0,332160.0,33216.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220207230001ADM1','20220207230001ADM',1,'2022-02-07',NULL,'0','10000015','품목','','EA',24.0,0.0,19400.0,465600.0,46560.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220207230001ADM2','20220207230001ADM',2,'2022-02-07',NULL,'0','10000015','품목','','EA',28.0,0.0,19400.0,543200.0,54320.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220207230001ADM3','20220207230001ADM',3,'2022-02-07',NULL,'0','10000010','품목','','EA',31.0,0.0,10400.0,322400.0,32240.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220207230001ADM4','20220207230001ADM',4,'2022-02-07',NULL,'0','10000008','품목','','EA',20.0,0.0,16900.0,338000.0,33800.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220207230001ADM5','20220207230001ADM',5,'2022-02-07',NULL,'0','10000011','품목','','EA',28.0,0.0,8100.0,226800.0,22680.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220207230001ADM6','20220207230001ADM',6,'2022-02-07',NULL,'0','10000013','품목','','EA',9.0,0.0,15000.0,135000.0,13500.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220207230001ADM7','20220207230001ADM',7,'2022-02-07',NULL,'0','10000004','품목','','EA',41.0,0.0,39800.0,1631800.0,163180.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220207230001ADM8','20220207230001ADM',8,'2022-02-07',NULL,'0','10000008','품목','','EA',19.0,0.0,16900.0,321100.0,32110.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM1','20220505130001ADM',1,'2022-05-05',NULL,'0','10000014','품목','','EA',44.0,0.0,22680.0,997920.0,99792.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM2','20220505130001ADM',2,'2022-05-05',NULL,'0','10000018','품목','','EA',17.0,0.0,59880.0,1017960.0,101796.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM3','20220505130001ADM',3,'2022-05-05',NULL,'0','10000018','품목','','EA',15.0,0.0,59880.0,898200.0,89820.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM4','20220505130001ADM',4,'2022-05-05',NULL,'0','10000002','품목','','EA',30.0,0.0,43440.0,1303200.0,130320.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM5','20220505130001ADM',5,'2022-05-05',NULL,'0','10000016','품목','','EA',18.0,0.0,23160.0,416880.0,41688.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM6','20220505130001ADM',6,'2022-05-05',NULL,'0','10000016','품목','','EA',48.0,0.0,23160.0,1111680.0,111168.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM7','20220505130001ADM',7,'2022-05-05',NULL,'0','10000004','품목','','EA',12.0,0.0,47760.0,573120.0,57312.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM8','20220505130001ADM',8,'2022-05-05',NULL,'0','10000000','품목','','EA',10.0,0.0,600.0,6000.0,600.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM9','20220505130001ADM',9,'2022-05-05',NULL,'0','10000008','품목','','EA',12.0,0.0,20280.0,243360.0,24336.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM10','20220505130001ADM',10,'2022-05-05',NULL,'0','10000011','품목','','EA',36.0,0.0,9720.0,349920.0,34992.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM11','20220505130001ADM',11,'2022-05-05',NULL,'0','10000005','품목','','EA',5.0,0.0,20760.0,103800.0,10380.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM12','20220505130001ADM',12,'2022-05-05',NULL,'0','10000010','품목','','EA',21.0,0.0,12480.0,262080.0,26208.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM13','20220505130001ADM',13,'2022-05-05',NULL,'0','10000010','품목','','EA',45.0,0.0,12480.0,561600.0,56160.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM14','20220505130001ADM',14,'2022-05-05',NULL,'0','10000015','품목','','EA',9.0,0.0,23280.0,209520.0,20952.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM15','20220505130001ADM',15,'2022-05-05',NULL,'0','10000018','품목','','EA',43.0,0.0,59880.0,2574840.0,257484.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM16','20220505130001ADM',16,'2022-05-05',NULL,'0','10000006','품목','','EA',19.0,0.0,46920.0,891480.0,89148.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM17','20220505130001ADM',17,'2022-05-05',NULL,'0','10000008','품목','','EA',31.0,0.0,20280.0,628680.0,62868.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM18','20220505130001ADM',18,'2022-05-05',NULL,'0','10000003','품목','','EA',46.0,0.0,57960.0,2666160.0,266616.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM19','20220505130001ADM',19,'2022-05-05',NULL,'0','10000004','품목','','EA',23.0,0.0,47760.0,1098480.0,109848.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM20','20220505130001ADM',20,'2022-05-05',NULL,'0','10000014','품목','','EA',21.0,0.0,22680.0,476280.0,47628.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM21','20220505130001ADM',21,'2022-05-05',NULL,'0','10000004','품목','','EA',34.0,0.0,47760.0,1623840.0,162384.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM22','20220505130001ADM',22,'2022-05-05',NULL,'0','10000003','품목','','EA',43.0,0.0,57960.0,2492280.0,249228.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM23','20220505130001ADM',23,'2022-05-05',NULL,'0','10000014','품목','','EA',22.0,0.0,22680.0,498960.0,49896.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM24','20220505130001ADM',24,'2022-05-05',NULL,'0','10000012','품목','','EA',19.0,0.0,22920.0,435480.0,43548.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM25','20220505130001ADM',25,'2022-05-05',NULL,'0','10000008','품목','','EA',44.0,0.0,20280.0,892320.0,89232.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220505130001ADM26','20220505130001ADM',26,'2022-05-05',NULL,'0','10000006','품목','','EA',22.0,0.0,46920.0,1032240.0,103224.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20250807230001ADM1','20250807230001ADM',1,'2025-08-07',NULL,'0','10000017','품목','','EA',8.0,0.0,35500.0,284000.0,28400.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20250807230001ADM2','20250807230001ADM',2,'2025-08-07',NULL,'0','10000004','품목','','EA',46.0,0.0,39800.0,1830800.0,183080.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20250807230001ADM3','20250807230001ADM',3,'2025-08-07',NULL,'0','10000011','품목','','EA',31.0,0.0,8100.0,251100.0,25110.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM1','20220921130001ADM',1,'2022-09-21',NULL,'0','10000017','품목','','EA',27.0,0.0,42600.0,1150200.0,115020.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM2','20220921130001ADM',2,'2022-09-21',NULL,'0','10000007','품목','','EA',22.0,0.0,33960.0,747120.0,74712.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM3','20220921130001ADM',3,'2022-09-21',NULL,'0','10000011','품목','','EA',15.0,0.0,9720.0,145800.0,14580.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM4','20220921130001ADM',4,'2022-09-21',NULL,'0','10000012','품목','','EA',20.0,0.0,22920.0,458400.0,45840.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM5','20220921130001ADM',5,'2022-09-21',NULL,'0','10000000','품목','','EA',18.0,0.0,600.0,10800.0,1080.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM6','20220921130001ADM',6,'2022-09-21',NULL,'0','10000005','품목','','EA',2.0,0.0,20760.0,41520.0,4152.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM7','20220921130001ADM',7,'2022-09-21',NULL,'0','10000010','품목','','EA',8.0,0.0,12480.0,99840.0,9984.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM8','20220921130001ADM',8,'2022-09-21',NULL,'0','10000007','품목','','EA',9.0,0.0,33960.0,305640.0,30564.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM9','20220921130001ADM',9,'2022-09-21',NULL,'0','10000007','품목','','EA',8.0,0.0,33960.0,271680.0,27168.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM10','20220921130001ADM',10,'2022-09-21',NULL,'0','10000007','품목','','EA',42.0,0.0,33960.0,1426320.0,142632.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM11','20220921130001ADM',11,'2022-09-21',NULL,'0','10000014','품목','','EA',23.0,0.0,22680.0,521640.0,52164.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM12','20220921130001ADM',12,'2022-09-21',NULL,'0','10000004','품목','','EA',23.0,0.0,47760.0,1098480.0,109848.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM13','20220921130001ADM',13,'2022-09-21',NULL,'0','10000013','품목','','EA',3.0,0.0,18000.0,54000.0,5400.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM14','20220921130001ADM',14,'2022-09-21',NULL,'0','10000017','품목','','EA',32.0,0.0,42600.0,1363200.0,136320.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM15','20220921130001ADM',15,'2022-09-21',NULL,'0','10000003','품목','','EA',4.0,0.0,57960.0,231840.0,23184.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM16','20220921130001ADM',16,'2022-09-21',NULL,'0','10000006','품목','','EA',8.0,0.0,46920.0,375360.0,37536.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM17','20220921130001ADM',17,'2022-09-21',NULL,'0','10000006','품목','','EA',36.0,0.0,46920.0,1689120.0,168912.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM18','20220921130001ADM',18,'2022-09-21',NULL,'0','10000003','품목','','EA',36.0,0.0,57960.0,2086560.0,208656.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM19','20220921130001ADM',19,'2022-09-21',NULL,'0','10000005','품목','','EA',9.0,0.0,20760.0,186840.0,18684.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM20','20220921130001ADM',20,'2022-09-21',NULL,'0','10000016','품목','','EA',5.0,0.0,23160.0,115800.0,11580.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM21','20220921130001ADM',21,'2022-09-21',NULL,'0','10000012','품목','','EA',45.0,0.0,22920.0,1031400.0,103140.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220921130001ADM22','20220921130001ADM',22,'2022-09-21',NULL,'0','10000019','품목','','EA',7.0,0.0,44280.0,309960.0,30996.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM1','20241122130001ADM',1,'2024-11-22',NULL,'0','10000010','품목','','EA',26.0,0.0,12480.0,324480.0,32448.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM2','20241122130001ADM',2,'2024-11-22',NULL,'0','10000003','품목','','EA',28.0,0.0,57960.0,1622880.0,162288.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM3','20241122130001ADM',3,'2024-11-22',NULL,'0','10000001','품목','','EA',10.0,0.0,14520.0,145200.0,14520.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM4','20241122130001ADM',4,'2024-11-22',NULL,'0','10000003','품목','','EA',20.0,0.0,57960.0,1159200.0,115920.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM5','20241122130001ADM',5,'2024-11-22',NULL,'0','10000006','품목','','EA',23.0,0.0,46920.0,1079160.0,107916.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM6','20241122130001ADM',6,'2024-11-22',NULL,'0','10000000','품목','','EA',24.0,0.0,600.0,14400.0,1440.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM7','20241122130001ADM',7,'2024-11-22',NULL,'0','10000006','품목','','EA',34.0,0.0,46920.0,1595280.0,159528.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM8','20241122130001ADM',8,'2024-11-22',NULL,'0','10000010','품목','','EA',26.0,0.0,12480.0,324480.0,32448.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM9','20241122130001ADM',9,'2024-11-22',NULL,'0','10000014','품목','','EA',2.0,0.0,22680.0,45360.0,4536.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM10','20241122130001ADM',10,'2024-11-22',NULL,'0','10000017','품목','','EA',16.0,0.0,42600.0,681600.0,68160.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM11','20241122130001ADM',11,'2024-11-22',NULL,'0','10000014','품목','','EA',45.0,0.0,22680.0,1020600.0,102060.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM12','20241122130001ADM',12,'2024-11-22',NULL,'0','10000018','품목','','EA',35.0,0.0,59880.0,2095800.0,209580.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM13','20241122130001ADM',13,'2024-11-22',NULL,'0','10000009','품목','','EA',49.0,0.0,39240.0,1922760.0,192276.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM14','20241122130001ADM',14,'2024-11-22',NULL,'0','10000016','품목','','EA',45.0,0.0,23160.0,1042200.0,104220.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM15','20241122130001ADM',15,'2024-11-22',NULL,'0','10000013','품목','','EA',9.0,0.0,18000.0,162000.0,16200.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM16','20241122130001ADM',16,'2024-11-22',NULL,'0','10000011','품목','','EA',15.0,0.0,9720.0,145800.0,14580.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM17','20241122130001ADM',17,'2024-11-22',NULL,'0','10000009','품목','','EA',33.0,0.0,39240.0,1294920.0,129492.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM18','20241122130001ADM',18,'2024-11-22',NULL,'0','10000015','품목','','EA',5.0,0.0,23280.0,116400.0,11640.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM19','20241122130001ADM',19,'2024-11-22',NULL,'0','10000006','품목','','EA',46.0,0.0,46920.0,2158320.0,215832.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM20','20241122130001ADM',20,'2024-11-22',NULL,'0','10000007','품목','','EA',41.0,0.0,33960.0,1392360.0,139236.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM21','20241122130001ADM',21,'2024-11-22',NULL,'0','10000001','품목','','EA',20.0,0.0,14520.0,290400.0,29040.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20241122130001ADM22','20241122130001ADM',22,'2024-11-22',NULL,'0','10000007','품목','','EA',23.0,0.0,33960.0,781080.0,78108.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220110230001ADM1','20220110230001ADM',1,'2022-01-10',NULL,'0','10000004','품목','','EA',46.0,0.0,39800.0,1830800.0,183080.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220110230001ADM2','20220110230001ADM',2,'2022-01-10',NULL,'0','10000012','품목','','EA',31.0,0.0,19100.0,592100.0,59210.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220110230001ADM3','20220110230001ADM',3,'2022-01-10',NULL,'0','10000002','품목','','EA',13.0,0.0,36200.0,470600.0,47060.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220110230001ADM4','20220110230001ADM',4,'2022-01-10',NULL,'0','10000018','품목','','EA',23.0,0.0,49900.0,1147700.0,114770.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220110230001ADM5','20220110230001ADM',5,'2022-01-10',NULL,'0','10000012','품목','','EA',9.0,0.0,19100.0,171900.0,17190.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220110230001ADM6','20220110230001ADM',6,'2022-01-10',NULL,'0','10000015','품목','','EA',31.0,0.0,19400.0,601400.0,60140.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20220110230001ADM7','20220110230001ADM',7,'2022-01-10',NULL,'0','10000001','품목','','EA',13.0,0.0,12100.0,157300.0,15730.0,'200004','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230911130001ADM1','20230911130001ADM',1,'2023-09-11',NULL,'0','10000018','품목','','EA',40.0,0.0,59880.0,2395200.0,239520.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230911130001ADM2','20230911130001ADM',2,'2023-09-11',NULL,'0','10000001','품목','','EA',12.0,0.0,14520.0,174240.0,17424.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230220130001ADM1','20230220130001ADM',1,'2023-02-20',NULL,'0','10000017','품목','','EA',14.0,0.0,42600.0,596400.0,59640.0,'200001','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230220130001ADM2','20230220130001ADM',2,'2023-02-20',NULL,'0','10000004','품목','','EA',41.0,0.0,47760.0,1958160.0,195816.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230220130001ADM3','20230220130001ADM',3,'2023-02-20',NULL,'0','10000004','품목','','EA',19.0,0.0,47760.0,907440.0,90744.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230220130001ADM4','20230220130001ADM',4,'2023-02-20',NULL,'0','10000007','품목','','EA',23.0,0.0,33960.0,781080.0,78108.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230220130001ADM5','20230220130001ADM',5,'2023-02-20',NULL,'0','10000016','품목','','EA',50.0,0.0,23160.0,1158000.0,115800.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230220130001ADM6','20230220130001ADM',6,'2023-02-20',NULL,'0','10000014','품목','','EA',29.0,0.0,22680.0,657720.0,65772.0,'200002','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230220130001ADM7','20230220130001ADM',7,'2023-02-20',NULL,'0','10000016','품목','','EA',32.0,0.0,23160.0,741120.0,74112.0,'200003','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
INSERT INTO "PS" VALUES('20230220130001ADM8','20230220130001ADM',8,'2023-02-20',NULL,'0','10000005','품목','','EA',21.0,0.0,20760.0,435960.0,43596.0,'200000','',NULL,'ADM','관리자',NULL,NULL,NULL,NULL);
CREATE TABLE PT (
    PR_CODE   TEXT NOT NULL,
    PT_PRPTNO TEXT,
    PT_PRCODE TEXT NOT NULL,
    PT_PRNAME TEXT,
    PT_PRSTD  TEXT,
    PT_PRUNT  TEXT,
    PT_QTY    REAL,
    PRIMARY KEY (PR_CODE, PT_PRCODE)
);
CREATE TABLE ST (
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
);
INSERT INTO "ST" VALUES('00000001','관리자','ADM','pbkdf2$120000$2dfc448eb9fb9ac3094717d603fbbf21$8577d42d25480bb1ee4cd9483d260c94e581cc4632f6dca4c4dd0f5f68a3f5c6',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'0','1111111111','1111111111');
CREATE TABLE TM (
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
);
CREATE TABLE UP (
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
);
INSERT INTO "UP" VALUES('10000000',500.0,600.0,575.0,550.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000001',12100.0,14520.0,1.39149999999999981809e+04,1.33100000000000018188e+04,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000002',36200.0,43440.0,41630.0,39820.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000003',48300.0,57960.0,5.55449999999999927255e+04,5.31300000000000072772e+04,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000004',39800.0,47760.0,45770.0,43780.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000005',17300.0,20760.0,19895.0,19030.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000006',39100.0,46920.0,44965.0,43010.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000007',28300.0,33960.0,3.25449999999999963623e+04,3.11300000000000036382e+04,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000008',16900.0,20280.0,19435.0,18590.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000009',32700.0,39240.0,37605.0,35970.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000010',10400.0,12480.0,1.19599999999999981813e+04,1.14400000000000018189e+04,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000011',8100.0,9720.0,9315.0,8910.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000012',19100.0,22920.0,21965.0,21010.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000013',15000.0,18000.0,17250.0,16500.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000014',18900.0,22680.0,21735.0,20790.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000015',19400.0,23280.0,22310.0,21340.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000016',19300.0,23160.0,22195.0,21230.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000017',35500.0,42600.0,40825.0,39050.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000018',49900.0,59880.0,5.73849999999999927247e+04,5.48900000000000072748e+04,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
INSERT INTO "UP" VALUES('10000019',36900.0,44280.0,42435.0,40590.0,NULL,NULL,NULL,NULL,NULL,NULL,'2022-01-01');
CREATE TABLE WORK (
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
);
CREATE TABLE ZIP (
    SEQ     INTEGER PRIMARY KEY,
    ZIPCODE TEXT,
    SIDO    TEXT,
    GUGUN   TEXT,
    DONG    TEXT,
    RI      TEXT,
    BUNJI   TEXT
);
CREATE TABLE mPE (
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
);
CREATE TABLE mPM (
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
);
CREATE TABLE mPS (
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
);
ANALYZE "sqlite_master";
INSERT INTO "sqlite_stat1" VALUES('PS','IX_PS_DATE','171 15');
INSERT INTO "sqlite_stat1" VALUES('PS','IX_PS_TMID','171 171');
INSERT INTO "sqlite_stat1" VALUES('PS','IX_PS_VOUCHER_PRODUCT','171 15 2 1 1');
INSERT INTO "sqlite_stat1" VALUES('PS','IX_PS_PRCODE','171 9');
INSERT INTO "sqlite_stat1" VALUES('PS','IX_PS_IVID','171 1');
INSERT INTO "sqlite_stat1" VALUES('PS','sqlite_autoindex_PS_1','171 15 1');
INSERT INTO "sqlite_stat1" VALUES('CT','IX_CT_NAME','13 1');
INSERT INTO "sqlite_stat1" VALUES('CT','IX_CT_GROUP','13 5');
INSERT INTO "sqlite_stat1" VALUES('CT','sqlite_autoindex_CT_1','13 1');
INSERT INTO "sqlite_stat1" VALUES('FN','sqlite_autoindex_FN_1','139 1');
INSERT INTO "sqlite_stat1" VALUES('AC','IX_AC_ACCOUNT','4 4 4');
INSERT INTO "sqlite_stat1" VALUES('AC','IX_AC_PEID','4 4');
INSERT INTO "sqlite_stat1" VALUES('AC','IX_AC_LINK','4 4');
INSERT INTO "sqlite_stat1" VALUES('AC','IX_AC_CTCODE','4 2');
INSERT INTO "sqlite_stat1" VALUES('AC','IX_AC_SDATE','4 1 1');
INSERT INTO "sqlite_stat1" VALUES('AC','IX_AC_PDATE','4 1');
INSERT INTO "sqlite_stat1" VALUES('AC','sqlite_autoindex_AC_1','4 1 1');
INSERT INTO "sqlite_stat1" VALUES('BAS','sqlite_autoindex_BAS_1','177 1');
INSERT INTO "sqlite_stat1" VALUES('IV','IX_IV_IVID','137 1');
INSERT INTO "sqlite_stat1" VALUES('IV','IX_IV_HCTCODE','137 28');
INSERT INTO "sqlite_stat1" VALUES('IV','IX_IV_PRCODE','137 7 2');
INSERT INTO "sqlite_stat1" VALUES('IV','IX_IV_DATE','137 14');
INSERT INTO "sqlite_stat1" VALUES('IV','IV_IDX_IV_GU','137 69');
INSERT INTO "sqlite_stat1" VALUES('IV','sqlite_autoindex_IV_1','137 14 1 1');
INSERT INTO "sqlite_stat1" VALUES('ST','IX_ST_ID','1 1');
INSERT INTO "sqlite_stat1" VALUES('ST','sqlite_autoindex_ST_1','1 1');
INSERT INTO "sqlite_stat1" VALUES('PE','IX_PE_LINK','12 12');
INSERT INTO "sqlite_stat1" VALUES('PE','IX_PE_CUSTOMER','12 2 2 1 1 1');
INSERT INTO "sqlite_stat1" VALUES('PE','IX_PE_PDATE','12 1');
INSERT INTO "sqlite_stat1" VALUES('PE','IX_PE_SDATE','12 1 1');
INSERT INTO "sqlite_stat1" VALUES('PE','sqlite_autoindex_PE_1','12 1');
INSERT INTO "sqlite_stat1" VALUES('UP','sqlite_autoindex_UP_1','20 1');
INSERT INTO "sqlite_stat1" VALUES('PR','IX_PR_UPRCODE','20 20');
INSERT INTO "sqlite_stat1" VALUES('PR','IX_PR_NAME','20 1');
INSERT INTO "sqlite_stat1" VALUES('PR','IX_PR_BARCODE','20 20');
INSERT INTO "sqlite_stat1" VALUES('PR','IX_PR_KIND','20 20');
INSERT INTO "sqlite_stat1" VALUES('PR','sqlite_autoindex_PR_1','20 1');
CREATE INDEX IX_BF_YEAR_PERSON ON BF (BF_YYYY, BF_CUSTCODE);
CREATE INDEX IX_BF_FNKEY ON BF (BF_FNKEY);
CREATE INDEX IX_ST_ID ON ST (ST_ID);
CREATE INDEX IX_CT_GROUP ON CT (GP_CODE);
CREATE INDEX IX_CT_NAME ON CT (CT_NAME);
CREATE INDEX IX_CTB_CUSTOMER ON CTB (CT_CODE);
CREATE INDEX IX_CTP_CUSTOMER_PRODUCT ON CTP (CT_CODE, CTP_PRCODE);
CREATE INDEX IX_CTCALL_CUSTOMER ON CTCALL (CT_CODE);
CREATE INDEX IX_ZIP_DONG ON ZIP (DONG);
CREATE INDEX IX_ZIP_SIDO ON ZIP (SIDO);
CREATE INDEX IX_PR_KIND ON PR (KIND_CODE);
CREATE INDEX IX_PR_BARCODE ON PR (PR_BCODE);
CREATE INDEX IX_PR_NAME ON PR (PR_NAME);
CREATE INDEX IX_PR_UPRCODE ON PR (PR_UPRCODE);
CREATE INDEX IX_PE_SDATE ON PE (PE_SDATE, PE_GU);
CREATE INDEX IX_PE_PDATE ON PE (PE_PDATE);
CREATE INDEX IX_PE_CUSTOMER ON PE (PE_CTCODE, PE_GU, PE_PDATE, PE_ID, PE_JR);
CREATE INDEX IX_PE_LINK ON PE (PE_LINK);
CREATE INDEX IX_PS_IVID ON PS (IV_ID);
CREATE INDEX IX_PS_PRCODE ON PS (PR_CODE);
CREATE INDEX IX_PS_VOUCHER_PRODUCT ON PS (PE_ID, PR_CODE, PS_NO, PS_UP);
CREATE INDEX IX_PS_TMID ON PS (PS_TMID);
CREATE INDEX IX_PS_DATE ON PS (PS_DATE);
CREATE INDEX IV_IDX_IV_GU ON IV (IV_GU);
CREATE INDEX IX_IV_DATE ON IV (IV_DATE);
CREATE INDEX IX_IV_PRCODE ON IV (IV_PRCODE, IV_HCTCODE);
CREATE INDEX IX_IV_HCTCODE ON IV (IV_HCTCODE);
CREATE INDEX IX_IV_IVID ON IV (IV_ID);
CREATE INDEX IX_MPE_SDATE ON mPE (PE_SDATE, PE_GU);
CREATE INDEX IX_MPE_PDATE ON mPE (PE_PDATE);
CREATE INDEX IX_MPE_CTCODE ON mPE (PE_CTCODE);
CREATE INDEX IX_MPS_IVID ON mPS (IV_ID);
CREATE INDEX IX_MPS_PRCODE ON mPS (PR_CODE);
CREATE INDEX IX_MPM_STAFF ON mPM (ST_CODE);
CREATE INDEX IX_BIV_YEAR ON BIV (BIV_TYEAR, BIV_HACT);
CREATE INDEX IX_BIV_PRCODE ON BIV (PR_CODE);
CREATE INDEX IX_AC_PDATE ON AC (AC_PDATE);
CREATE INDEX IX_AC_SDATE ON AC (AC_SDATE, AC_GU);
CREATE INDEX IX_AC_CTCODE ON AC (AC_CTCODE);
CREATE INDEX IX_AC_LINK ON AC (AC_LINK);
CREATE INDEX IX_AC_PEID ON AC (AC_PEID);
CREATE INDEX IX_AC_ACCOUNT ON AC (AC_FNCD1, AC_FNCD2);
CREATE INDEX IX_TM_SDATE ON TM (TM_SDATE);
CREATE INDEX IX_TM_PDATE ON TM (TM_PDATE);
CREATE INDEX IX_TM_CTCODE ON TM (TM_CTCODE, TM_GU);
CREATE VIEW PEAC_LIST AS SELECT COL0, COL1, COL2, COL3, COL4, COL5, COL6, COL7, COL8, COL9, COL10, COL11, COL12, COL13, COL14 FROM (SELECT PS.PS_DATE AS COL0, CASE WHEN PE.PE_GU = '13' THEN (CASE WHEN PE.PE_JR = 'J' THEN '매    출' ELSE '매출반품' END) ELSE (CASE WHEN PE.PE_JR = 'J' THEN '매    입' ELSE '매입반품' END) END AS COL1, PS.PR_NAME AS COL2, PS.PR_STD AS COL3, PS.PS_SQTY AS COL4, PS.PS_UP AS COL5, PS.PS_AMT AS COL6, PS.PS_TAX AS COL7, CASE WHEN PE.PE_GU = '13' THEN PS.PS_AMT + PS.PS_TAX ELSE 0 END AS COL8, CASE WHEN PE.PE_GU = '23' THEN PS.PS_AMT + PS.PS_TAX ELSE 0 END AS COL9, 0 AS COL10, PE.PE_CTCODE AS COL11, PE.PE_ID AS COL12, PE.PE_DC AS COL13, PS.PS_NO AS COL14 FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID WHERE PE.PE_GU IN ('13','23') AND PE.PE_CK > '0' UNION ALL SELECT AC_PDATE AS COL0, CASE WHEN AC_GU = '15' THEN '매출정산' WHEN AC_GU = '25' THEN '매입정산' ELSE '대체입출' END AS COL1, FN.FN_NAME AS COL2, AC_REM1 AS COL3, 0 AS COL4, 0 AS COL5, 0 AS COL6, 0 AS COL7, CASE WHEN AC_DC = 'C' THEN (CASE WHEN AC_FNCD1 IN ('111050','211060') OR AC_GU = '15' THEN 0 WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT * -1 ELSE AC_AMT END) ELSE (CASE WHEN AC_FNCD1 IN ('111050','211060') OR AC_GU = '15' THEN 0 WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT ELSE AC_AMT * -1 END) END AS COL8, CASE WHEN AC_DC = 'D' THEN (CASE WHEN AC_FNCD1 IN ('211010','113010') OR AC_GU = '25' THEN 0 WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT * -1 ELSE AC_AMT END) ELSE (CASE WHEN AC_FNCD1 IN ('211010','113010') OR AC_GU = '25' THEN 0 WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT ELSE AC_AMT * -1 END) END AS COL9, 0 AS COL10, AC_CTCODE AS COL11, AC_ID AS COL12, 0 AS COL13, AC_NO AS COL14 FROM AC INNER JOIN FN ON AC.AC_FNCD1 || AC.AC_FNCD2 = FN.FN_CD1 || FN.FN_CD2 WHERE (AC_FNCD1 IN ('111050','211060','211010','113010') OR AC_GU IN ('15','25'))) AS L ORDER BY COL0;
CREATE VIEW PeAC_List13 AS SELECT COL0, COL1, COL2, COL3, COL4, COL5, COL6, COL7, COL8, COL9, COL10, COL11, COL12, COL13, COL14 FROM (SELECT PS.PS_DATE AS COL0, CASE WHEN PE.PE_JR = 'J' THEN '매    출' ELSE '반    품' END AS COL1, PS.PR_NAME AS COL2, PS.PR_STD AS COL3, PS.PS_SQTY AS COL4, PS.PS_UP AS COL5, PS.PS_AMT AS COL6, PS.PS_TAX AS COL7, PS.PS_AMT + PS.PS_TAX AS COL8, 0 AS COL9, 0 AS COL10, PE.PE_CTCODE AS COL11, PE.PE_ID AS COL12, PE.PE_DC AS COL13, PS.PS_NO AS COL14 FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID WHERE PE.PE_GU = '13' AND PE.PE_CK > '0' UNION ALL SELECT AC_PDATE AS COL0, CASE WHEN AC_GU = '15' THEN '매출정산' ELSE '대체입금' END AS COL1, FN.FN_NAME AS COL2, AC_REM1 AS COL3, 0 AS COL4, 0 AS COL5, 0 AS COL6, 0 AS COL7, 0 AS COL8, CASE WHEN AC_DC = 'D' THEN (CASE WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT * -1 ELSE AC_AMT END) ELSE (CASE WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT ELSE AC_AMT * -1 END) END AS COL9, 0 AS COL10, AC_CTCODE AS COL11, AC_ID AS COL12, 0 AS COL13, AC_NO AS COL14 FROM AC INNER JOIN FN ON AC.AC_FNCD1 || AC.AC_FNCD2 = FN.FN_CD1 || FN.FN_CD2 WHERE (AC_FNCD1 IN ('111050','211060') OR AC_GU = '15')) AS L ORDER BY COL0;
CREATE VIEW PeAC_List23 AS SELECT COL0, COL1, COL2, COL3, COL4, COL5, COL6, COL7, COL8, COL9, COL10, COL11, COL12, COL13, COL14 FROM (SELECT PS.PS_DATE AS COL0, CASE WHEN PE.PE_JR = 'J' THEN '매    입' ELSE '반    품' END AS COL1, PS.PR_NAME AS COL2, PS.PR_STD AS COL3, PS.PS_SQTY AS COL4, PS.PS_UP AS COL5, PS.PS_AMT AS COL6, PS.PS_TAX AS COL7, PS.PS_AMT + PS.PS_TAX AS COL8, 0 AS COL9, 0 AS COL10, PE.PE_CTCODE AS COL11, PE.PE_ID AS COL12, PE.PE_DC AS COL13, PS.PS_NO AS COL14 FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID WHERE PE.PE_GU = '23' AND PE.PE_CK > '0' UNION ALL SELECT AC_PDATE AS COL0, CASE WHEN AC_GU = '25' THEN '매입정산' ELSE '대체출금' END AS COL1, FN.FN_NAME AS COL2, AC_REM1 AS COL3, 0 AS COL4, 0 AS COL5, 0 AS COL6, 0 AS COL7, 0 AS COL8, CASE WHEN AC_DC = 'C' THEN (CASE WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT * -1 ELSE AC_AMT END) ELSE (CASE WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT ELSE AC_AMT * -1 END) END AS COL9, 0 AS COL10, AC_CTCODE AS COL11, AC_ID AS COL12, 0 AS COL13, AC_NO AS COL14 FROM AC INNER JOIN FN ON AC.AC_FNCD1 || AC.AC_FNCD2 = FN.FN_CD1 || FN.FN_CD2 WHERE (AC_FNCD1 IN ('211010','113010') OR AC_GU = '25')) AS L ORDER BY COL0;
CREATE VIEW toAC AS SELECT SUBSTR(AC_PDATE, 1, 10) AS IW_DATE, AC_CTCODE AS IW_CTCODE, SUM(CASE WHEN AC_DC = 'D' THEN (CASE WHEN AC_FNCD1 IN ('111050','211060','211010','113010') THEN AC_AMT * -1 ELSE AC_AMT END) ELSE (CASE WHEN AC_FNCD1 IN ('111050','211060','211010','113010') THEN AC_AMT ELSE AC_AMT * -1 END) END) AS IW_AMT FROM AC WHERE (AC_FNCD1 IN ('111050','211060','211010','113010') OR AC_GU IN ('15','25')) GROUP BY SUBSTR(AC_PDATE, 1, 10), AC_CTCODE;
CREATE VIEW toAC15 AS SELECT SUBSTR(AC_PDATE, 1, 10) AS IW_DATE, AC_CTCODE AS IW_CTCODE, SUM(CASE WHEN AC_DC = 'D' THEN (CASE WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT * -1 ELSE AC_AMT END) ELSE (CASE WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT ELSE AC_AMT * -1 END) END) AS IW_AMT FROM AC WHERE (AC_FNCD1 IN ('111050','211060') OR AC_GU = '15') GROUP BY SUBSTR(AC_PDATE, 1, 10), AC_CTCODE;
CREATE VIEW toAC25 AS SELECT SUBSTR(AC_PDATE, 1, 10) AS IW_DATE, AC_CTCODE AS IW_CTCODE, SUM(CASE WHEN AC_DC = 'C' THEN (CASE WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT * -1 ELSE AC_AMT END) ELSE (CASE WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT ELSE AC_AMT * -1 END) END) AS IW_AMT FROM AC WHERE (AC_FNCD1 IN ('211010','113010') OR AC_GU = '25') GROUP BY SUBSTR(AC_PDATE, 1, 10), AC_CTCODE;
CREATE VIEW sumAC15 AS SELECT SUBSTR(AC_PDATE, 1, 7) AS AC_YYYYMM, AC_CTCODE, SUM(CASE WHEN AC_DC = 'D' THEN (CASE WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT * -1 ELSE AC_AMT END) ELSE (CASE WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT ELSE AC_AMT * -1 END) END) AS AC_TOTAMT FROM AC WHERE (AC_FNCD1 IN ('111050','211060') OR AC_GU = '15') GROUP BY SUBSTR(AC_PDATE, 1, 7), AC_CTCODE;
CREATE VIEW sumAC25 AS SELECT SUBSTR(AC_PDATE, 1, 7) AS AC_YYYYMM, AC_CTCODE, SUM(CASE WHEN AC_DC = 'C' THEN (CASE WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT * -1 ELSE AC_AMT END) ELSE (CASE WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT ELSE AC_AMT * -1 END) END) AS AC_TOTAMT FROM AC WHERE (AC_FNCD1 IN ('211010','113010') OR AC_GU = '25') GROUP BY SUBSTR(AC_PDATE, 1, 7), AC_CTCODE;
CREATE VIEW toPE AS SELECT SUBSTR(PE_PDATE, 1, 10) AS IW_DATE, PE_CTCODE AS IW_CTCODE, SUM(CASE WHEN PE_GU = '13' THEN PE_TOT - PE_DC ELSE (PE_TOT - PE_DC) * -1 END) AS IW_AMT FROM PE WHERE PE_GU IN ('13','23') AND PE_CK > '0' GROUP BY SUBSTR(PE_PDATE, 1, 10), PE_CTCODE;
CREATE VIEW LOT_IVA AS SELECT COL0 AS IVA_PRCODE, COL1 AS IVA_HCTCODE, COL3 AS IVA_LOTNO, SUM(COL2) AS IVA_QTY FROM (SELECT IV_PRCODE AS COL0, IV_HCTCODE AS COL1, SUM(IV_INQTY - IV_OTQTY) AS COL2, COALESCE(IV_LOTNO, '') AS COL3 FROM IV GROUP BY IV_PRCODE, IV_HCTCODE, IV_LOTNO UNION ALL SELECT PR_CODE AS COL0, BIV_HACT AS COL1, SUM(BIV_QTY) AS COL2, '' AS COL3 FROM BIV WHERE BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV) GROUP BY PR_CODE, BIV_HACT) AS S GROUP BY COL0, COL1, COL3 HAVING SUM(COL2) <> 0;
CREATE VIEW PeAC_List13_SUM AS SELECT COL0, COL1, COL2, COL3, COL4, COL5, COL6, COL7, COL8, COL9, COL10 FROM (SELECT PS.PS_DATE AS COL0, '매    출' AS COL1, PS.PR_NAME AS COL2, CASE WHEN PR.KIND_CODE = 'B001' THEN PS.PS_AMT + PS.PS_TAX ELSE 0 END AS COL3, CASE WHEN PR.KIND_CODE = 'B002' THEN PS.PS_AMT + PS.PS_TAX ELSE 0 END AS COL4, 0 AS COL5, 0 AS COL6, PE.PE_CTCODE AS COL7, PE.PE_ID AS COL8, PE.PE_DC AS COL9, PR.KIND_CODE AS COL10 FROM (PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID) INNER JOIN PR ON PS.PR_CODE = PR.PR_CODE WHERE PE.PE_GU = '13' AND PE.PE_CK > '0' UNION ALL SELECT AC_PDATE AS COL0, CASE WHEN AC_GU = '15' THEN '매출정산' ELSE '대체입금' END AS COL1, FN.FN_NAME AS COL2, 0 AS COL3, 0 AS COL4, CASE WHEN AC_DC = 'D' THEN AC_AMT WHEN AC_FNCD1 = '111050' THEN AC_AMT ELSE AC_AMT * -1 END AS COL5, 0 AS COL6, AC_CTCODE AS COL7, AC_ID AS COL8, 0 AS COL9, '' AS COL10 FROM AC INNER JOIN FN ON AC.AC_FNCD1 || AC.AC_FNCD2 = FN.FN_CD1 || FN.FN_CD2 WHERE (AC_FNCD1 IN ('111050','211060') OR AC_GU = '15')) AS L ORDER BY COL0;
CREATE VIEW IVASTD AS SELECT COL0 AS IVA_PRCODE, COL1 AS IVA_STD, COL2 AS IVA_HCTCODE, SUM(COL3) AS IVA_QTY FROM (SELECT IV_PRCODE AS COL0, IV_PRSTD AS COL1, IV_HCTCODE AS COL2, SUM(IV_INQTY - IV_OTQTY) AS COL3 FROM IV GROUP BY IV_PRCODE, IV_PRSTD, IV_HCTCODE UNION ALL SELECT PR_CODE AS COL0, PR_STD AS COL1, BIV_HACT AS COL2, SUM(BIV_QTY) AS COL3 FROM BIV WHERE BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV) GROUP BY PR_CODE, BIV_HACT, PR_STD) AS S GROUP BY COL0, COL1, COL2 HAVING SUM(COL3) <> 0;
CREATE VIEW TINUP AS SELECT IV_DATE, IV_PRCODE, IV_INUP FROM IV WHERE IV_GU = '23' ORDER BY IV_DATE DESC;
CREATE VIEW IVIN AS SELECT * FROM (SELECT SUBSTR(IV_DATE, 1, 10) AS COL0, IV_PRCODE AS COL1, IV_HCTCODE AS COL2, IV_INQTY AS COL3, IV_INUP AS COL4 FROM IV WHERE IV_IO = '1' AND IV_GU IN ('23','82','33') UNION ALL SELECT '0000-00-00' AS COL0, PR_CODE AS COL1, BIV_HACT AS COL2, BIV_QTY AS COL3, BIV_UP AS COL4 FROM BIV WHERE BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV)) AS R ORDER BY COL0;
CREATE VIEW IVIN23 AS SELECT * FROM (SELECT SUBSTR(IV_DATE, 1, 10) AS COL0, IV_PRCODE AS COL1, IV_HCTCODE AS COL2, IV_INQTY AS COL3, IV_INAMT AS COL4 FROM IV WHERE IV_IO = '1' AND IV_GU IN ('23') UNION ALL SELECT '0000-00-00' AS COL0, PR_CODE AS COL1, BIV_HACT AS COL2, BIV_QTY AS COL3, BIV_QTY * BIV_UP AS COL4 FROM BIV WHERE BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV)) AS R ORDER BY COL0;
CREATE VIEW YYCT23 AS SELECT PE_CTCODE AS CTCODE, SUBSTR(PE_PDATE, 1, 4) AS COL0, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '01' THEN PE_TOT ELSE 0 END) AS COL1, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '02' THEN PE_TOT ELSE 0 END) AS COL2, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '03' THEN PE_TOT ELSE 0 END) AS COL3, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '04' THEN PE_TOT ELSE 0 END) AS COL4, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '05' THEN PE_TOT ELSE 0 END) AS COL5, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '06' THEN PE_TOT ELSE 0 END) AS COL6, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '07' THEN PE_TOT ELSE 0 END) AS COL7, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '08' THEN PE_TOT ELSE 0 END) AS COL8, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '09' THEN PE_TOT ELSE 0 END) AS COL9, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '10' THEN PE_TOT ELSE 0 END) AS COL10, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '11' THEN PE_TOT ELSE 0 END) AS COL11, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '12' THEN PE_TOT ELSE 0 END) AS COL12, SUM(PE_TOT) AS COL13 FROM PE WHERE PE_GU = '23' AND PE_CK > '0' GROUP BY PE_CTCODE, SUBSTR(PE_PDATE, 1, 4);
CREATE VIEW IVA AS SELECT COL0 AS IVA_PRCODE, COL1 AS IVA_HCTCODE, SUM(COL2) AS IVA_QTY FROM (SELECT IV_PRCODE AS COL0, IV_HCTCODE AS COL1, ROUND(CAST(SUM(IV_INQTY - IV_OTQTY) AS NUMERIC), 0) AS COL2 FROM IV GROUP BY IV_PRCODE, IV_HCTCODE UNION ALL SELECT PR_CODE AS COL0, BIV_HACT AS COL1, SUM(BIV_QTY) AS COL2 FROM BIV WHERE BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV) GROUP BY PR_CODE, BIV_HACT) AS S GROUP BY COL0, COL1 HAVING SUM(COL2) <> 0;
CREATE VIEW ZIPD AS SELECT DISTINCT SUBSTR(ZIPCODE, 1, 3) AS COL0, SIDO AS COL1, GUGUN AS COL2 FROM ZIP;
CREATE VIEW YYPR13B AS SELECT PS.PR_CODE AS PRCODE, PS.PR_NAME AS PRNAME, SUBSTR(PE.PE_PDATE, 1, 4) AS COL0, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '01' THEN (CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END) ELSE 0 END) AS COL1, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '02' THEN (CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END) ELSE 0 END) AS COL2, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '03' THEN (CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END) ELSE 0 END) AS COL3, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '04' THEN (CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END) ELSE 0 END) AS COL4, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '05' THEN (CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END) ELSE 0 END) AS COL5, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '06' THEN (CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END) ELSE 0 END) AS COL6, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '07' THEN (CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END) ELSE 0 END) AS COL7, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '08' THEN (CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END) ELSE 0 END) AS COL8, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '09' THEN (CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END) ELSE 0 END) AS COL9, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '10' THEN (CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END) ELSE 0 END) AS COL10, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '11' THEN (CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END) ELSE 0 END) AS COL11, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '12' THEN (CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END) ELSE 0 END) AS COL12, SUM((CASE WHEN PE.PE_JR = 'J' THEN PS.PS_SQTY ELSE PS.PS_SQTY * -1 END)) AS COL13 FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID WHERE PE.PE_GU = '13' AND PE.PE_CK > '0' GROUP BY PS.PR_CODE, PS.PR_NAME, SUBSTR(PE.PE_PDATE, 1, 4);
CREATE VIEW IW13 AS SELECT IW_YYYY, IW_CTCODE, SUM(IW_AMT) AS IW_AMT FROM (SELECT BF_YYYY AS IW_YYYY, BF_CUSTCODE AS IW_CTCODE, CASE WHEN BF_GUBUN = 'D' THEN BF_AMT ELSE BF_AMT * -1 END AS IW_AMT FROM BF WHERE BF_FN1 IN ('111050','211060')) AS O GROUP BY IW_YYYY, IW_CTCODE;
CREATE VIEW IW23 AS SELECT IW_YYYY, IW_CTCODE, SUM(IW_AMT) AS IW_AMT FROM (SELECT BF_YYYY AS IW_YYYY, BF_CUSTCODE AS IW_CTCODE, CASE WHEN BF_GUBUN = 'C' THEN BF_AMT ELSE BF_AMT * -1 END AS IW_AMT FROM BF WHERE BF_FN1 IN ('211010','113010')) AS O GROUP BY IW_YYYY, IW_CTCODE;
CREATE VIEW IW AS SELECT IW_YYYY, IW_CTCODE, SUM(IW_AMT) AS IW_AMT FROM (SELECT BF_YYYY AS IW_YYYY, BF_CUSTCODE AS IW_CTCODE, CASE WHEN BF_GUBUN = 'D' THEN BF_AMT ELSE BF_AMT * -1 END AS IW_AMT FROM BF WHERE BF_FN1 IN ('111050','211060') UNION ALL SELECT BF_YYYY AS IW_YYYY, BF_CUSTCODE AS IW_CTCODE, CASE WHEN BF_GUBUN = 'C' THEN BF_AMT * -1 ELSE BF_AMT END AS IW_AMT FROM BF WHERE BF_FN1 IN ('211010','113010')) AS O GROUP BY IW_YYYY, IW_CTCODE;
CREATE VIEW toPEAC13 AS SELECT IW_DATE, IW_CTCODE, SUM(IW_TOT) AS IW_TOT FROM (SELECT SUBSTR(PE_PDATE, 1, 10) AS IW_DATE, PE_CTCODE AS IW_CTCODE, (COALESCE(PE_TOT, 0) - COALESCE(PE_DC, 0)) AS IW_TOT FROM PE WHERE PE_GU = '13' AND PE_CK > '0' UNION ALL SELECT SUBSTR(AC_PDATE, 1, 10) AS IW_DATE, AC_CTCODE AS IW_CTCODE, (CASE WHEN AC_DC = 'D' THEN (CASE WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT * -1 ELSE AC_AMT END) ELSE (CASE WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT ELSE AC_AMT * -1 END) END) * -1 AS IW_TOT FROM AC WHERE (AC_FNCD1 IN ('111050','211060') OR AC_GU = '15')) AS M GROUP BY IW_DATE, IW_CTCODE;
CREATE VIEW toPEAC23 AS SELECT IW_DATE, IW_CTCODE, SUM(IW_TOT) AS IW_TOT FROM (SELECT SUBSTR(PE_PDATE, 1, 10) AS IW_DATE, PE_CTCODE AS IW_CTCODE, (COALESCE(PE_TOT, 0) - COALESCE(PE_DC, 0)) AS IW_TOT FROM PE WHERE PE_GU = '23' AND PE_CK > '0' UNION ALL SELECT SUBSTR(AC_PDATE, 1, 10) AS IW_DATE, AC_CTCODE AS IW_CTCODE, (CASE WHEN AC_DC = 'C' THEN (CASE WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT * -1 ELSE AC_AMT END) ELSE (CASE WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT ELSE AC_AMT * -1 END) END) * -1 AS IW_TOT FROM AC WHERE (AC_FNCD1 IN ('211010','113010') OR AC_GU = '25')) AS M GROUP BY IW_DATE, IW_CTCODE;
CREATE VIEW toPEAC AS SELECT IW_DATE, IW_CTCODE, SUM(IW_TOT) AS IW_TOT FROM (SELECT SUBSTR(PE_PDATE, 1, 10) AS IW_DATE, PE_CTCODE AS IW_CTCODE, (COALESCE(PE_TOT, 0) - COALESCE(PE_DC, 0)) AS IW_TOT FROM PE WHERE PE_GU = '13' AND PE_CK > '0' UNION ALL SELECT SUBSTR(AC_PDATE, 1, 10) AS IW_DATE, AC_CTCODE AS IW_CTCODE, (CASE WHEN AC_DC = 'D' THEN (CASE WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT * -1 ELSE AC_AMT END) ELSE (CASE WHEN AC_FNCD1 IN ('111050','211060') THEN AC_AMT ELSE AC_AMT * -1 END) END) * -1 AS IW_TOT FROM AC WHERE (AC_FNCD1 IN ('111050','211060') OR AC_GU = '15') UNION ALL SELECT SUBSTR(PE_PDATE, 1, 10) AS IW_DATE, PE_CTCODE AS IW_CTCODE, (COALESCE(PE_TOT, 0) - COALESCE(PE_DC, 0)) * -1 AS IW_TOT FROM PE WHERE PE_GU = '23' AND PE_CK > '0' UNION ALL SELECT SUBSTR(AC_PDATE, 1, 10) AS IW_DATE, AC_CTCODE AS IW_CTCODE, (CASE WHEN AC_DC = 'C' THEN (CASE WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT * -1 ELSE AC_AMT END) ELSE (CASE WHEN AC_FNCD1 IN ('211010','113010') THEN AC_AMT ELSE AC_AMT * -1 END) END) AS IW_TOT FROM AC WHERE (AC_FNCD1 IN ('211010','113010') OR AC_GU = '25')) AS M GROUP BY IW_DATE, IW_CTCODE;
CREATE VIEW sumPE13 AS SELECT SUBSTR(PE_PDATE, 1, 7) AS PE_YYYYMM, PE_CTCODE, SUM((COALESCE(PE_TOT, 0) - COALESCE(PE_DC, 0))) AS PE_TOTAMT FROM PE WHERE PE_GU = '13' AND PE_CK > '0' GROUP BY SUBSTR(PE_PDATE, 1, 7), PE_CTCODE;
CREATE VIEW sumPE23 AS SELECT SUBSTR(PE_PDATE, 1, 7) AS PE_YYYYMM, PE_CTCODE, SUM((COALESCE(PE_TOT, 0) - COALESCE(PE_DC, 0))) AS PE_TOTAMT FROM PE WHERE PE_GU = '23' AND PE_CK > '0' GROUP BY SUBSTR(PE_PDATE, 1, 7), PE_CTCODE;
CREATE VIEW YYCT13 AS SELECT PE_CTCODE AS CTCODE, SUBSTR(PE_PDATE, 1, 4) AS COL0, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '01' THEN PE_TOT ELSE 0 END) AS COL1, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '02' THEN PE_TOT ELSE 0 END) AS COL2, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '03' THEN PE_TOT ELSE 0 END) AS COL3, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '04' THEN PE_TOT ELSE 0 END) AS COL4, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '05' THEN PE_TOT ELSE 0 END) AS COL5, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '06' THEN PE_TOT ELSE 0 END) AS COL6, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '07' THEN PE_TOT ELSE 0 END) AS COL7, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '08' THEN PE_TOT ELSE 0 END) AS COL8, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '09' THEN PE_TOT ELSE 0 END) AS COL9, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '10' THEN PE_TOT ELSE 0 END) AS COL10, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '11' THEN PE_TOT ELSE 0 END) AS COL11, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '12' THEN PE_TOT ELSE 0 END) AS COL12, SUM(PE_TOT) AS COL13 FROM PE WHERE PE_GU = '13' AND PE_CK > '0' GROUP BY PE_CTCODE, SUBSTR(PE_PDATE, 1, 4);
CREATE VIEW YYPR13A AS SELECT PS.PR_CODE AS PRCODE, PS.PR_NAME AS PRNAME, SUBSTR(PE.PE_PDATE, 1, 4) AS COL0, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '01' THEN (PS.PS_AMT + PS.PS_TAX) ELSE 0 END) AS COL1, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '02' THEN (PS.PS_AMT + PS.PS_TAX) ELSE 0 END) AS COL2, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '03' THEN (PS.PS_AMT + PS.PS_TAX) ELSE 0 END) AS COL3, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '04' THEN (PS.PS_AMT + PS.PS_TAX) ELSE 0 END) AS COL4, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '05' THEN (PS.PS_AMT + PS.PS_TAX) ELSE 0 END) AS COL5, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '06' THEN (PS.PS_AMT + PS.PS_TAX) ELSE 0 END) AS COL6, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '07' THEN (PS.PS_AMT + PS.PS_TAX) ELSE 0 END) AS COL7, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '08' THEN (PS.PS_AMT + PS.PS_TAX) ELSE 0 END) AS COL8, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '09' THEN (PS.PS_AMT + PS.PS_TAX) ELSE 0 END) AS COL9, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '10' THEN (PS.PS_AMT + PS.PS_TAX) ELSE 0 END) AS COL10, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '11' THEN (PS.PS_AMT + PS.PS_TAX) ELSE 0 END) AS COL11, SUM(CASE WHEN SUBSTR(PE_PDATE, 6, 2) = '12' THEN (PS.PS_AMT + PS.PS_TAX) ELSE 0 END) AS COL12, SUM((PS.PS_AMT + PS.PS_TAX)) AS COL13 FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID WHERE PE.PE_GU = '13' AND PE.PE_CK > '0' GROUP BY PS.PR_CODE, PS.PR_NAME, SUBSTR(PE.PE_PDATE, 1, 4);
CREATE VIEW IVD AS SELECT IV_PRCODE AS IVD_PRCODE, IV_HCTCODE AS IVD_HACT, IV_GU AS IVD_GU, SUBSTR(IV_DATE, 1, 10) AS IVD_DATE, IV_INQTY AS IVD_INQTY, IV_OTQTY AS IVD_OTQTY FROM IV UNION ALL SELECT PR_CODE AS IVD_PRCODE, BIV_HACT AS IVD_HACT, '00' AS IVD_GU, '0000-00-00' AS IVD_DATE, BIV_QTY AS IVD_INQTY, 0 AS IVD_OTQTY FROM BIV WHERE BIV_TYEAR = (SELECT MAX(BIV_TYEAR) FROM BIV);
CREATE VIEW TMS13 AS SELECT PE.PE_CTCODE AS TMS_CTCODE, SUM(PS.PS_AMT + PS.PS_TAX) AS TOT FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID WHERE PE.PE_GU = '13' AND PE.PE_CK > '0' AND PS.PS_TMID IS NULL GROUP BY PE.PE_CTCODE;
CREATE VIEW TMS23 AS SELECT PE.PE_CTCODE AS TMS_CTCODE, SUM(PS.PS_AMT + PS.PS_TAX) AS TOT FROM PE INNER JOIN PS ON PE.PE_ID = PS.PE_ID WHERE PE.PE_GU = '23' AND PE.PE_CK > '0' AND PS.PS_TMID IS NULL GROUP BY PE.PE_CTCODE;
COMMIT;
PRAGMA user_version = 1;
