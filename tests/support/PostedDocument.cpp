/*
 * Builds document lines from short specs and routes a document to the posting member of its form,
 * to insert it, replace it or unconfirm it.
 */
#include "support/PostedDocument.h"

#include "data/VornDBPro.h"
#include "support/TestSession.h"

PS_LINE_ARR docLines(const QString& id, const std::vector<DocLineSpec>& specs, const QString& date)
{
    // Slots 1..n carry the lines; slot 0 stays default.
    PS_LINE_ARR a(static_cast<int>(specs.size()) + 1);
    for (size_t i = 0; i < specs.size(); ++i) {
        PS_LINE& l = a[static_cast<int>(i) + 1];
        const QString no = QString::number(specs[i].no);
        l[PsLine::IV_ID] = id + no;
        l[PsLine::PE_ID] = id;
        l[PsLine::PS_NO] = no;
        l[PsLine::PS_DATE] = date;
        l[PsLine::PR_CODE] = specs[i].product;
        l[PsLine::PR_NAME] = specs[i].product;
        l[PsLine::PS_SQTY] = specs[i].qty;
        l[PsLine::PS_EQTY] = QStringLiteral("0");
        l[PsLine::PS_UP] = QString::number(specs[i].up);
        // Thousands separators are stripped before multiplying: qty "1,200" at price 500 gives
        // "600000", rounded to no decimals.
        l[PsLine::PS_AMT] = QString::number(QString(specs[i].qty).remove(QLatin1Char(',')).toDouble() * specs[i].up, 'f', 0);
        l[PsLine::PS_HCTCODE] = specs[i].depot;
        l[PsLine::PS_TYPEA] = specs[i].typeA;
    }
    return a;
}

void writeDoc(const PostedDoc& d, bool replace)
{
    // Each form has its own insert and update pair; `replace` picks the update.
    switch (d.form) {
    case DocForm::Trade:
        replace ? session->gDBPro->PE_UPT(d.head, d.lines) : session->gDBPro->PE_INS(d.head, d.lines);
        break;
    case DocForm::Move:
        replace ? session->gDBPro->PE_UPT80(d.head, d.lines) : session->gDBPro->PE_INS80(d.head, d.lines);
        break;
    case DocForm::ProductionA:
        // The production form takes a separate component array; an empty one is passed.
        replace ? session->gDBPro->PE_UPT33(d.head, d.lines, PS_LINE_ARR()) : session->gDBPro->PE_INS33(d.head, d.lines, PS_LINE_ARR());
        break;
    case DocForm::ProductionB:
        replace ? session->gDBPro->PE_UPT33_TypeB(d.head, d.lines) : session->gDBPro->PE_INS33_TypeB(d.head, d.lines);
        break;
    case DocForm::Order: {
        // The order members take a term array; only its PE_ID is filled, copied from the head.
        mPM_TERM_ARR t;
        t[MpmTerm::PE_ID] = d.head[PeHead::PE_ID];
        replace ? session->gDBPro->mPE_UPT(d.head, t, d.lines) : session->gDBPro->mPE_INS(d.head, t, d.lines);
        break;
    }
    }
}

void unconfirmDoc(const PostedDoc& d)
{
    const QString id = d.head[PeHead::PE_ID];
    switch (d.form) {
    case DocForm::Trade:
        session->gDBPro->PE_CNL(d.head, d.lines, id);
        break;
    case DocForm::Move:
        session->gDBPro->PE_CNL80(d.head, id);
        break;
    case DocForm::ProductionA:
        session->gDBPro->PE_CNL33(d.head);
        break;
    case DocForm::ProductionB:
        session->gDBPro->PE_CNL33_TypeB(d.head);
        break;
    // Orders have no unconfirm step here; the call does nothing.
    case DocForm::Order:
        break;
    }
}
