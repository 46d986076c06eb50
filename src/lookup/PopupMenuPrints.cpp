/*
 * Builds the reports behind the customer, product and daily-summary pop-up menu items. Each
 * builder runs its query through readReportRows into the report's recordset, then sets the layout,
 * title and section labels. A failed read or an empty result becomes a message-only MnuPopPrint
 * instead. An index outside a builder's cases, or a missing grid, gives an empty MnuPopPrint with
 * neither report nor message. The daily summary alone writes data first: the grid is copied into
 * the WORK table, and the report then reads WORK.
 */
#include "lookup/PopupMenuPrints.h"

#include "data/Session.h"
#include "data/VornDBPro.h"
#include "lookup/DailySummaryWork.h"

namespace lookup {

namespace {

const QString kSection2 = QStringLiteral("Section2");
const QString kSection3 = QStringLiteral("Section3");
const QString kSection4 = QStringLiteral("Section4");

const QString kCardSql = QStringLiteral(
    "SELECT CT_CODE,CT_NAME,CT_NO,CT_CEO,CT_ST,CT_KD,CT_ZIP,CT_ADDR1,CT_ADDR2,CT_PHONE,CT_CEOPHONE,CT_FAX,"
    "CT_TMAN,CT_TPHONE,CT_TMAIL,CT_WEB FROM CT WHERE CT_CODE = ? ");

// The inner joins drop any contract whose CTP_GU has no BAS row under a code beginning with D1, so
// such contracts are not printed.
const QString kContractSql = QStringLiteral(
    "SELECT CT.CT_NAME AS COL0, PR.PR_NAME AS COL1, BAS.BS_NAME2 AS COL2, CTP.CTP_UP AS COL3, "
    "CTP.CTP_BEGIN AS COL4, CTP.CTP_END AS COL5 "
    "FROM CT INNER JOIN CTP ON CT.CT_CODE = CTP.CT_CODE "
    "INNER JOIN PR ON CTP.CTP_PRCODE = PR.PR_CODE "
    "INNER JOIN BAS ON CTP.CTP_GU = BAS.BS_M2 "
    "WHERE SUBSTR(BAS.BAS_CODE, 1, 2) = 'D1' "
    "ORDER BY CT.CT_NAME, PR.PR_NAME");

// Tax and kind names are looked up by prefixing PR_TAX with C1 and PR_GU with C4. A product with
// no matching BAS row gets '' rather than NULL. The text ends in a space so that a WHERE can be
// appended directly.
const QString kProductSql = QStringLiteral(
    "SELECT PR_CODE AS COL0, PR_NAME AS COL1, PR_STD AS COL2, PR_OP0 AS COL3, PR_OP1 AS COL4, PR_OP2 AS COL5, "
    "COALESCE((SELECT BS_NAME2 FROM BAS WHERE BAS_CODE = 'C1' || PR.PR_TAX), '') AS COL6, "
    "COALESCE((SELECT BS_NAME2 FROM BAS WHERE BAS_CODE = 'C4' || PR.PR_GU), '') AS COL7 "
    "FROM PR ");

// The card's labels of "Section2" and the fields they show.
const char* const kCardLabels[][2] = {
    {"lblCTNO", "CT_NO"},       {"lblCEO", "CT_CEO"},        {"lblST", "CT_ST"},         {"lblKD", "CT_KD"},
    {"lblZIP", "CT_ZIP"},       {"lblAddr1", "CT_ADDR1"},    {"lblAddr2", "CT_ADDR2"},   {"lblPhone1", "CT_PHONE"},
    {"lblPhone2", "CT_CEOPHONE"}, {"lblFax", "CT_FAX"},      {"lblCTTMAN", "CT_TMAN"},   {"lblCTTPHONE", "CT_TPHONE"},
    {"lblCTTMAIL", "CT_TMAIL"}, {"lblCTWEB", "CT_WEB"},
};

// Wraps a text in a print that has no report, so the holder shows only the message.
MnuPopPrint message(const QString& text, const QString& title, hv::MsgIcon icon)
{
    MnuPopPrint p;
    p.message = text;
    p.title = title;
    p.icon = icon;
    return p;
}

// Opens the rows of a print as the report's data source (the viewer reads its fields by
// name, so a recordset rather than a text array). A failed read gives the message to show
// instead of printing nothing; a good one gives nothing.
std::optional<MnuPopPrint> readReportRows(const Sql& sql, Recordset& rs)
{
    // The recordset is assigned even when the read fails. Success needs both a status of 1 and an
    // open recordset; the failure text appends the database's own description after two line
    // breaks.
    rs = hv::session().gDBPro->GET_RS(sql);
    if (hv::session().gDBPro->Status() == 1 && rs.isOpen())
        return std::nullopt;
    return message(QStringLiteral("인쇄할 자료를 읽지 못했습니다.") + QStringLiteral("\r\r") + hv::session().gDBPro->Description(),
                   QStringLiteral("오류"), hv::MsgIcon::Critical);
}

MnuPopPrint withReport(MnuPopReport&& report)
{
    MnuPopPrint p;
    p.report = std::move(report);
    return p;
}

}  // namespace

// Cases 0 and 1 share one path and differ only in the GP_CODE filter and the group heading. Any
// index other than 0 to 3 returns an empty print.
MnuPopPrint BuildCustomerPrint(int index, const QString& groupCode, const QString& groupTitle,
                               const QString& customerCode)
{
    MnuPopReport r;
    switch (index) {
    case 0:
    case 1: {
        const Sql sql = index == 0 ? Sql(QStringLiteral("SELECT * FROM CT ORDER BY GP_CODE,CT_NAME "))
                                   : Sql(QStringLiteral("SELECT * FROM CT WHERE GP_CODE = ? ORDER BY CT_NAME"),
                                         {groupCode});
        if (auto failure = readReportRows(sql, r.data))
            return *failure;
        r.layout = QStringLiteral("DR_CT0");
        r.title = QStringLiteral("거래처 현황");
        r.setLabel(kSection3, QStringLiteral("lblRctname"), hv::session().gComName);
        if (index == 1)
            r.setLabel(kSection2, QStringLiteral("lblCT"), QStringLiteral("그룹명:") + groupTitle);
        return withReport(std::move(r));
    }
    case 2:
        if (auto failure = readReportRows(Sql(kContractSql), r.data))
            return *failure;
        r.layout = QStringLiteral("DR_CT1");
        r.title = QStringLiteral("거래처계약현황");
        r.setLabel(kSection3, QStringLiteral("lblRctname"), hv::session().gComName);
        return withReport(std::move(r));
    case 3:
        if (auto failure = readReportRows(Sql(kCardSql, {customerCode}), r.data))
            return *failure;
        // An empty customerCode, or one with no CT row, reads no rows, so the user is asked to
        // choose a customer instead of being shown a blank card.
        if (r.data.RecordCount() == 0)
            return message(QStringLiteral("거래처를 선택하세요.     "), QString(), hv::MsgIcon::Information);
        r.layout = QStringLiteral("DR_CT2");
        // The title and every card label are read from the current row, so the cursor is moved to
        // the first row before them.
        r.data.MoveFirst();
        r.title = r.data.text(QStringLiteral("CT_NAME"));
        for (const auto& l : kCardLabels)
            r.setLabel(kSection2, QString::fromUtf8(l[0]), r.data.text(QString::fromUtf8(l[1])));
        return withReport(std::move(r));
    default:
        // An empty print, with no report and no message, so the menu item does nothing.
        return {};
    }
}

MnuPopPrint BuildProductPrint(int index, const QString& kindCode, const QString& classTitle)
{
    // Any other index does nothing, and no query is run.
    if (index != 0 && index != 1)
        return {};
    const QString order = QStringLiteral(" ORDER BY KIND_CODE, PR_NAME");
    // Index 0 binds kindCode into its single placeholder. Index 1 has no parameter and lists every
    // product, still ordered by kind and then by name.
    const Sql sql = index == 0 ? Sql(kProductSql + QStringLiteral("WHERE KIND_CODE = ?") + order, {kindCode})
                               : Sql(kProductSql + order);
    MnuPopReport r;
    if (auto failure = readReportRows(sql, r.data))
        return *failure;
    r.layout = QStringLiteral("DR_PR0");
    r.title = QStringLiteral("품목 정보");
    r.setLabel(kSection3, QStringLiteral("lblRctname"), hv::session().gComName);
    // This reads r.layout, so it must stay after the layout is assigned; here the label shows
    // PGM_ID : DR_PR0.
    r.setLabel(kSection2, QStringLiteral("lblPGID"), QStringLiteral("PGM_ID : ") + r.layout);
    r.setLabel(kSection2, QStringLiteral("lblpr"), QStringLiteral("분류명:") + classTitle);
    return withReport(std::move(r));
}

MnuPopPrint BuildDailySummaryPrint(const DailySummarySource& source)
{
    if (!source.grid)
        return {};
    // WORK is filled from the grid before the query below reads it; if filling fails, no report is
    // attempted.
    if (!FillDailySummaryWork(*source.grid, PopupSummaryWorkColumns()))
        return message(QStringLiteral("임시파일생성에 실패해습니다."), QStringLiteral("오류"), hv::MsgIcon::Critical);

    // The report reads seven WORK columns in COL11 order.
    const Sql workRows(QStringLiteral(" SELECT COL0,COL1,COL2,COL7,COL8,COL9,COL10 FROM WORK ORDER BY COL11 "));
    MnuPopReport r;
    if (auto failure = readReportRows(workRows, r.data))
        return *failure;
    if (r.data.RecordCount() == 0)
        return message(QStringLiteral("인쇄할 내용이 없습니다.          "), QStringLiteral("확인"),
                       hv::MsgIcon::Information);

    // Tab 0 selects the sales wording for the title and the column captions; every other tab value
    // gets the purchase wording.
    const bool sales = source.tab == 0;
    r.layout = QStringLiteral("DR_DAY0");
    r.hiddenSections << QStringLiteral("Section5");
    r.title = sales ? QStringLiteral("일일 판매내역 집계") : QStringLiteral("일일 입고내역 집계");
    // Setting caption replaces the layout's own window caption with the title.
    r.caption = r.title;
    r.setLabel(kSection2, QStringLiteral("Label3"), sales ? QStringLiteral("판매일자") : QStringLiteral("입고일자"));
    r.setLabel(kSection2, QStringLiteral("Label4"), sales ? QStringLiteral("매출액") : QStringLiteral("매입액"));
    r.setLabel(kSection2, QStringLiteral("Label6"), sales ? QStringLiteral("수금액") : QStringLiteral("지불액"));
    r.landscape = true;
    r.setLabel(kSection4, QStringLiteral("lblDate"),
               QStringLiteral("일자 : ") + source.fromDate + QStringLiteral(" ~ ") + source.toDate);
    r.setLabel(kSection4, QStringLiteral("lblCT"), QStringLiteral("거래처:") + source.customer);
    // Also reads r.layout, so it must stay after the layout is assigned.
    r.setLabel(kSection4, QStringLiteral("lblPGID"), QStringLiteral("PGID:") + r.layout);
    r.setLabel(kSection3, QStringLiteral("lblRctname"), hv::session().gComName);
    return withReport(std::move(r));
}

}  // namespace lookup
