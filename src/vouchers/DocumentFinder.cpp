/*
 * Decides what the document finder searches, builds its query, names each kind and copies a found
 * document as a new one. FinderSearchesOrders picks the order-document tables over the voucher
 * tables, and FinderQuery turns the finder's choices into parameterised SQL. COPY_DOCUMENT reads
 * the source's kind, draws today's next number and writes the head, terms and lines inside one
 * Transaction on the session's gDBPro connection.
 */
#include "vouchers/DocumentFinder.h"

#include "common/NextNumbers.h"
#include "data/Clock.h"
#include "data/Session.h"
#include "data/Transaction.h"
#include "data/VornDBPro.h"
#include "platform/Grid.h"

#include <QStringList>

namespace vouchers {

namespace {

// The four kinds kept in the order-document tables; FinderSearchesOrders adds the L13 and L23
// variants.
bool isOrderKind(const QString& gu)
{
    return gu == QLatin1String("11") || gu == QLatin1String("12") || gu == QLatin1String("21") ||
           gu == QLatin1String("22");
}

// The columns a copy takes over as they are, in both header tables.
const QString kHeadKept = QStringLiteral(
    "PE_GU, PE_JR, PRJ_ID, PE_RCTCODE, PE_RCTNAME, PE_CTCODE, PE_CTNAME, PE_AMT, PE_TAX, PE_TOT, PE_DC, "
    "PE_CTMAN, PE_MEMO, PE_LINK");
// Each list serves as both the insert's column list and the select's column list, so every column
// lands in the same column of the copy.
const QString kLineKept = QStringLiteral(
    "PS_NO, PS_PRPTNO, PS_taxgu, PR_CODE, PR_NAME, PR_STD, PR_UNT, PS_SQTY, PS_UP, PS_AMT, PS_TAX, PS_HCTCODE, "
    "PS_HCTNAME, PS_MEMO");

// Every refusal or failure of a copy becomes a critical notice titled 오류.
hv::Notice failure(const QString& text)
{
    return {text, QStringLiteral("오류"), hv::MsgIcon::Critical};
}

}  // namespace

const std::vector<VoucherListColumn>& FinderColumns()
{
    using hv::GridAlign;
    // Built once on the first call and shared afterwards; its eight entries follow FinderCol's
    // order.
    static const std::vector<VoucherListColumn> columns{
        {"Seq", 650, GridAlign::Center},
        {"전표번호", 2000, GridAlign::Center},
        {"전표일자", 1500, GridAlign::General},
        {"거래처", 2200, GridAlign::Left},
        {"담당자", 900, GridAlign::Center},
        {"공급가액", 1150, GridAlign::Right},
        {"부가세액", 1050, GridAlign::Right},
        {"합계금액", 1150, GridAlign::Right},
    };
    return columns;
}

bool FinderSearchesOrders(const QString& iPEGU)
{
    return isOrderKind(iPEGU) || iPEGU == QLatin1String("L13") || iPEGU == QLatin1String("L23");
}

QString FinderKindWord(const QString& peGu)
{
    if (peGu == QLatin1String("11"))
        return QStringLiteral("견적");
    if (peGu == QLatin1String("12"))
        return QStringLiteral("수주");
    if (peGu == QLatin1String("13"))
        return QStringLiteral("매출");
    if (peGu == QLatin1String("21"))
        return QStringLiteral("의뢰");
    if (peGu == QLatin1String("22"))
        return QStringLiteral("발주");
    return QStringLiteral("매입");
}

Sql FinderQuery(const QString& iPEGU, const QString& iPEJR, bool includeCarried, const QString& customerBox,
                int codeLength)
{
    const bool orders = FinderSearchesOrders(iPEGU);
    // Example: "L13" becomes the kinds 11 and 12, "L23" becomes 21 and 22, and any other value is
    // searched as itself, so "13" reads kind 13 from PE.
    QStringList kinds{iPEGU};
    if (iPEGU == QLatin1String("L13"))
        kinds = {QStringLiteral("11"), QStringLiteral("12")};
    else if (iPEGU == QLatin1String("L23"))
        kinds = {QStringLiteral("21"), QStringLiteral("22")};

    // The CASE repeats FinderKindWord's mapping in SQL, so the two must change together; the eight
    // selected columns follow FinderCol's order.
    QString text = QStringLiteral(
        "SELECT CASE PE_GU WHEN '11' THEN '견적' WHEN '12' THEN '수주' WHEN '13' THEN '매출' "
        "WHEN '21' THEN '의뢰' WHEN '22' THEN '발주' ELSE '매입' END, "
        "PE_ID, PE_PDATE, PE_CTNAME, PE_CTMAN, PE_AMT, PE_TAX, PE_TOT FROM ");
    text += orders ? QStringLiteral("mPE") : QStringLiteral("PE");
    QVariantList params;
    QStringList marks;
    for (const QString& k : kinds) {
        marks << QStringLiteral("?");
        params << k;
    }
    text += QStringLiteral(" WHERE PE_GU IN (") + marks.join(QLatin1Char(',')) + QStringLiteral(") AND PE_JR = ?");
    params << iPEJR;
    // Only order documents get the state filter; vouchers of every state are offered.
    if (orders && !includeCarried)
        text += QStringLiteral(" AND PE_CK = '0'");
    if (iPEGU == QLatin1String("L13") || iPEGU == QLatin1String("L23"))
        text += QStringLiteral(" AND COALESCE(PE_END, 'N') <> 'Y'");
    if (!customerBox.trimmed().isEmpty()) {
        text += QStringLiteral(" AND PE_CTCODE = ?");
        // Example: with codeLength 4 and the box reading "C001 Sample", the filter compares
        // PE_CTCODE with "C001".
        params << customerBox.left(codeLength);
    }
    text += QStringLiteral(" ORDER BY PE_PDATE, PE_ID");
    return Sql(text, params);
}

DocumentCopyOutcome COPY_DOCUMENT(const QString& sourceId, bool orderDocument)
{
    DocumentCopyOutcome out;
    // With no connection, or a closed one, the copy is refused before any statement runs.
    if (!hv::session().gDBPro || !hv::session().gDBPro->isOpen()) {
        out.notice = failure(QStringLiteral("데이터베이스가 열려 있지 않습니다."));
        return out;
    }
    const QString head = orderDocument ? QStringLiteral("mPE") : QStringLiteral("PE");
    const QString lines = orderDocument ? QStringLiteral("mPS") : QStringLiteral("PS");

    Transaction tx(*hv::session().gDBPro);
    std::vector<QVariantList> found;
    tx.query(Sql(QStringLiteral("SELECT PE_GU, PE_TOT, PE_DC, PE_PAYGU FROM ") + head + QStringLiteral(" WHERE PE_ID = ?"),
                 {sourceId}),
             &found);
    if (!tx.ok()) {
        out.notice = failure(tx.errorText());
        return out;
    }
    // A source id with no head row refuses the copy, naming the id.
    if (found.empty()) {
        out.notice = failure(QStringLiteral("[") + sourceId + QStringLiteral("] 자료가 없습니다."));
        return out;
    }
    const QString kind = found.front().value(0).toString();

    // Today's number of the kind, read inside the writer's transaction so that no other copy
    // or save takes the same number in between.
    const QDateTime now = hv::clock::now();
    const QString today = now.toString(QStringLiteral("yyyy-MM-dd"));
    bool numbered = true;
    const int no = orderDocument ? NEXT_MPE_NO(today, kind, hv::session().gUserCode, &numbered)
                                 : NEXT_PE_NO(today, kind, hv::session().gUserCode, &numbered);
    // Both a failed read and a number below 1 stop the copy before anything is written.
    if (!numbered || no < 1) {
        out.notice = failure(QStringLiteral("전표번호를 읽지 못하여 문서를 복사하지 않았습니다."));
        return out;
    }
    // The new head id and every new line id come from this one value, built from the time, kind,
    // number and user.
    const QString newId = DocumentId(now, kind, no, hv::session().gUserCode);
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));

    // A copied voucher is an editing voucher on credit, as the voucher window makes it; an
    // order document keeps its payment type and opens again.
    if (orderDocument) {
        // The copy restarts in state '0' with the new stamp, today's date, the new number and the
        // present user, with PE_SLST zeroed; PE_MISU, PE_EC and PE_PAYGU come from the source.
        tx.exec(Sql(QStringLiteral("INSERT INTO mPE (PE_ID, PE_CK, PE_PDATE, PE_SDATE, PE_NO, PE_MISU, PE_EC, "
                                   "PE_PAYGU, PE_SLST, PE_UCODE, PE_UNAME, ") +
                        kHeadKept +
                        QStringLiteral(") SELECT ?, '0', ?, ?, ?, PE_MISU, PE_EC, PE_PAYGU, 0, ?, ?, ") + kHeadKept +
                        QStringLiteral(" FROM mPE WHERE PE_ID = ?"),
                    {newId, stamp, today, no, hv::session().gUserCode, hv::session().gUserName, sourceId}));
        // The terms rows of the source are copied unchanged under the new id.
        tx.exec(Sql(QStringLiteral("INSERT INTO mPM (PE_ID, ST_CODE, mPM_COND, mPM_GRDAY, mPM_CSDAY, mPM_CSCT, "
                                   "mPM_TYPE, mPM_MEMO1, mPM_MEMO2, mPM_MEMO3) SELECT ?, ST_CODE, mPM_COND, "
                                   "mPM_GRDAY, mPM_CSDAY, mPM_CSCT, mPM_TYPE, mPM_MEMO1, mPM_MEMO2, mPM_MEMO3 "
                                   "FROM mPM WHERE PE_ID = ?"),
                    {newId, sourceId}));
    } else {
        // For a voucher the outstanding amount is recomputed with nulls read as 0: PE_TOT 11000
        // and PE_DC 1000 give PE_MISU 10000, with PE_EC 0.
        tx.exec(Sql(QStringLiteral("INSERT INTO PE (PE_ID, PE_CK, PE_PDATE, PE_SDATE, PE_NO, PE_MISU, PE_EC, "
                                   "PE_PAYGU, PE_SLST, PE_UCODE, PE_UNAME, ") +
                        kHeadKept +
                        QStringLiteral(") SELECT ?, '0', ?, ?, ?, COALESCE(PE_TOT, 0) - COALESCE(PE_DC, 0), 0, '1', "
                                       "0, ?, ?, ") +
                        kHeadKept + QStringLiteral(" FROM PE WHERE PE_ID = ?"),
                    {newId, stamp, today, no, hv::session().gUserCode, hv::session().gUserName, sourceId}));
    }
    // The lot number belongs to the voucher line alone.
    const QString kept = orderDocument ? kLineKept : kLineKept + QStringLiteral(", PS_LOTNO");
    // Each line id is the new document id followed by PS_NO (id X with PS_NO 3 gives X3), PS_EQTY
    // starts at 0, and ORDER BY PS_NO inserts the lines in line order.
    tx.exec(Sql(QStringLiteral("INSERT INTO ") + lines +
                    QStringLiteral(" (IV_ID, PE_ID, PS_DATE, PS_EQTY, PS_UCODE, PS_UNAME, ") + kept +
                    QStringLiteral(") SELECT ? || PS_NO, ?, ?, 0, ?, ?, ") + kept + QStringLiteral(" FROM ") +
                    lines + QStringLiteral(" WHERE PE_ID = ? ORDER BY PS_NO"),
                {newId, newId, stamp, hv::session().gUserCode, hv::session().gUserName, sourceId}));
    // Commit is tried only when no step has failed; a failed step or a failed commit puts the
    // transaction's error text into the notice.
    if (tx.ok() && tx.commit()) {
        out.ok = true;
        out.newId = newId;
        return out;
    }
    out.notice = failure(QStringLiteral("문서복사가 실패하였습니다.") + QLatin1Char('\r') + QStringLiteral(" MSG: ") +
                         tx.errorText());
    return out;
}

}  // namespace vouchers
