/*
 * Reads the order register of one kind and period as one joined read of documents, terms and
 * lines, then turns it into grid rows, a total row and a banded print. readOrderRegister starts a
 * document row whenever the id changes, so it depends on the order registerQuery gives the read.
 * orderRegisterPrint reads the register again and regroups its rows into document records with
 * their lines as children, so the grid and the print show the same documents and lines.
 */
#include "analysis/OrderRegister.h"

#include "analysis/ReportFigures.h"
#include "common/DbRead.h"
#include "data/Session.h"
#include "lookup/LookupQueries.h"


namespace analysis {

using hv::Decimal;

namespace {

// The fields of one record: the document, then its line.
enum Field {
    // Positions in the select list: the first eleven are document columns, repeated on each of its
    // lines; the rest belong to the line.
    FDate, FNo, FId, FCtName, FAmt, FTax, FTot, FCond, FDue, FState, FMemo1,
    FLineNo, FLineId, FPrName, FPrStd, FQty, FUp, FLineAmt, FLineTax, FLineMemo
};

Sql registerQuery(const OrderRegisterFilter& f)
{
    // The inner joins leave out a document without its mPM terms row or without any mPS line, and
    // the period compares the stored date text with from and until(to).
    QString sql = QStringLiteral(
        "SELECT SUBSTR(mPE.PE_PDATE,1,10), mPE.PE_NO, mPE.PE_ID, mPE.PE_CTNAME, mPE.PE_AMT, mPE.PE_TAX, mPE.PE_TOT, "
        "mPM.mPM_COND, mPM.mPM_CSDAY, mPE.PE_CK, mPM.mPM_MEMO1, "
        "mPS.PS_NO, mPS.PE_ID, mPS.PR_NAME, mPS.PR_STD, mPS.PS_SQTY, mPS.PS_UP, mPS.PS_AMT, mPS.PS_TAX, mPS.PS_MEMO "
        "FROM mPE INNER JOIN mPM ON mPE.PE_ID = mPM.PE_ID INNER JOIN mPS ON mPE.PE_ID = mPS.PE_ID "
        "WHERE mPE.PE_PDATE >= ? AND mPE.PE_PDATE < ? AND mPE.PE_GU = ? ");
    // The parameters follow the placeholders' order: the two period bounds, the kind, then each
    // optional filter as it is appended.
    QVariantList params = {f.from, until(f.to), f.kind};
    if (!f.customerCode.isEmpty()) {
        sql += QStringLiteral("AND mPE.PE_CTCODE = ? ");
        params << f.customerCode;
    }
    const struct {
        const QString& text;
        const char* column;
    } likes[] = {{f.memo, "mPM.mPM_MEMO1"}, {f.place, "mPM.mPM_CSCT"}, {f.form, "mPM.mPM_TYPE"}};
    for (const auto& l : likes) {
        // A filter holding only blanks is skipped, but any other is passed untrimmed to
        // likeContains, so its blanks take part in the match.
        if (l.text.trimmed().isEmpty())
            continue;
        sql += QStringLiteral("AND ") + QLatin1String(l.column) + QStringLiteral(" LIKE ? ESCAPE '\\' ");
        params << lookup::LookupQueries::likeContains(l.text);
    }
    // Sorting by date, then id, then line number keeps each document's lines next to each other
    // and in line order, as readOrderRegister needs.
    sql += QStringLiteral("ORDER BY SUBSTR(mPE.PE_PDATE,1,10), mPE.PE_ID, mPS.PS_NO");
    return Sql(sql, params);
}

QString number(const QString& stored)
{
    return Decimal::fromText(stored).toText();
}

}  // namespace

QString orderStateText(const QString& kind, const QString& state)
{
    static const QHash<QString, QStringList> texts = {
        {QStringLiteral("11"), {QStringLiteral("견적"), QStringLiteral("수주"), QStringLiteral("매출")}},
        {QStringLiteral("12"), {QStringLiteral("수주"), QStringLiteral("매출"), QStringLiteral("매출")}},
        {QStringLiteral("21"), {QStringLiteral("의뢰"), QStringLiteral("발주"), QStringLiteral("매입")}},
        {QStringLiteral("22"), {QStringLiteral("발주"), QStringLiteral("매입"), QStringLiteral("매입")}}};
    const QStringList t = texts.value(kind);
    if (t.isEmpty())
        return QString();
    const QString s = state.trimmed();
    // "0" gives the first text, "1" the second, and any other state, blank included, the third.
    // For kind "12", the state " 1 " trims to "1" and gives "매출".
    return s == QLatin1String("0") ? t[0] : s == QLatin1String("1") ? t[1] : t[2];
}

OrderRegister readOrderRegister(const OrderRegisterFilter& f)
{
    OrderRegister out;
    const hv::ReadRows r = hv::readRows(registerQuery(f));
    if (!r.ok) {
        out.error = r.error;
        return out;
    }
    out.ok = true;
    QString previous;
    for (int i = 1; i <= r.rows; ++i) {
        const QString id = r.at(i, FId);
        // The check i == 1 starts the first document even when its id is empty and so equals the
        // empty previous id.
        if (i == 1 || id != previous) {
            out.rows.push_back({true, {QString(), r.at(i, FDate), r.at(i, FNo), id, r.at(i, FCtName), r.at(i, FCond),
                                       r.at(i, FDue), number(r.at(i, FAmt)), number(r.at(i, FTax)), number(r.at(i, FTot)),
                                       orderStateText(f.kind, r.at(i, FState)), r.at(i, FMemo1)}});
            // PE_AMT is added once per document, because only the first line of each document
            // reaches this point.
            out.supplyTotal += Decimal::fromText(r.at(i, FAmt));
            ++out.documents;
            previous = id;
        }
        // A line's total is computed as amount plus tax. Its cells are: 2 line number, 3 document
        // id, 4 "name / specification", 5 quantity, 6 unit price, 7 to 9 amount, VAT and total, 11
        // memo.
        const Decimal amt = Decimal::fromText(r.at(i, FLineAmt)), tax = Decimal::fromText(r.at(i, FLineTax));
        out.rows.push_back({false, {QString(), QString(), r.at(i, FLineNo), r.at(i, FLineId),
                                    r.at(i, FPrName) + QStringLiteral(" / ") + r.at(i, FPrStd), number(r.at(i, FQty)),
                                    number(r.at(i, FUp)), amt.toText(), tax.toText(), (amt + tax).toText(), QString(),
                                    r.at(i, FLineMemo)}});
    }
    return out;
}

QStringList orderRegisterTotalRow(const OrderRegister& r)
{
    // Twelve cells match the grid, and the sum sits under the documents' supply values in column
    // 7. For example, three documents give "*3 건*".
    QStringList row(12);
    row[1] = QStringLiteral("[합계]");
    row[2] = QStringLiteral("*") + QString::number(r.documents) + QStringLiteral(" 건*");
    row[7] = r.supplyTotal.toText();
    return row;
}

preview::ReportPrint orderRegisterPrint(const OrderRegisterFilter& f, const QString& caption, const QString& customerText)
{
    preview::ReportPrint p = preview::StartReportPrint(QStringLiteral("DR_REP_PE_11"), caption, caption);
    if (!p.missingLayout.isEmpty())
        return p;
    const OrderRegister reg = readOrderRegister(f);
    if (!reg.ok) {
        p.error = reg.error;
        return p;
    }
    std::vector<preview::ReportRecord> recs;
    for (const OrderRegisterRow& row : reg.rows) {
        preview::ReportRecord rec;
        if (row.document) {
            // The document's cells in the layout's field order.
            const int cols[] = {1, 2, 3, 4, 7, 8, 9, 5, 6, 10, 11};
            for (int c = 0; c < 11; ++c)
                rec.set(QStringLiteral("COL") + QString::number(c), row.cells[cols[c]]);
            recs.push_back(std::move(rec));
            continue;
        }
        const QString name = row.cells[4];
        // Cell 4 was built as name + " / " + specification, so the text splits at its last " / ":
        // "A / B" gives "A" in COL14 and "B" in COL21.
        const qsizetype cut = name.lastIndexOf(QStringLiteral(" / "));
        rec.set(QStringLiteral("COL12"), row.cells[2]);
        rec.set(QStringLiteral("COL13"), row.cells[3]);
        rec.set(QStringLiteral("COL14"), name.left(cut));
        rec.set(QStringLiteral("COL21"), name.mid(cut + 3));
        rec.set(QStringLiteral("COL15"), row.cells[5]);
        rec.set(QStringLiteral("COL16"), row.cells[6]);
        rec.set(QStringLiteral("COL17"), row.cells[7]);
        rec.set(QStringLiteral("COL18"), row.cells[8]);
        rec.set(QStringLiteral("COL19"), row.cells[9]);
        rec.set(QStringLiteral("COL20"), row.cells[11]);
        // Every line row follows its document row in the register, so recs.back() is that
        // document's record.
        recs.back().children.push_back(std::move(rec));
    }
    p.empty = recs.empty();
    p.report.setRecords(std::move(recs));
    p.report.landscape = true;
    const QString ct = customerText.trimmed();
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblDate"),
                        QStringLiteral("(기간:") + f.from + QStringLiteral(" ~ ") + f.to + QStringLiteral(")"));
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblCT"), ct.isEmpty() ? QStringLiteral("전체보기") : ct);
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblMEMO"), f.memo);
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPlace"), f.place);
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblGubun"), f.form);
    p.report.setCaption(QStringLiteral("Section2"), QStringLiteral("lblPGID"), QStringLiteral("PGID : REP_PE_11"));
    p.report.setCaption(QStringLiteral("Section3"), QStringLiteral("lblRctname"), hv::session().gComName);
    p.report.setCaption(QStringLiteral("Section5"), QStringLiteral("lblTotal"),
                        QStringLiteral("*") + QString::number(reg.documents) + QStringLiteral(" 건* "));
    return p;
}

}  // namespace analysis
