#include "support/PostedDocument.h"

#include "data/Globals.h"
#include "data/VornDBPro.h"

void writeDoc(const PostedDoc& d, bool replace)
{
    switch (d.form) {
    case DocForm::Trade:
        replace ? gDBPro->PE_UPT(d.head, d.lines) : gDBPro->PE_INS(d.head, d.lines);
        break;
    case DocForm::Move:
        replace ? gDBPro->PE_UPT80(d.head, d.lines) : gDBPro->PE_INS80(d.head, d.lines);
        break;
    case DocForm::ProductionA:
        replace ? gDBPro->PE_UPT33(d.head, d.lines, PS_LINE_ARR()) : gDBPro->PE_INS33(d.head, d.lines, PS_LINE_ARR());
        break;
    case DocForm::ProductionB:
        replace ? gDBPro->PE_UPT33_TypeB(d.head, d.lines) : gDBPro->PE_INS33_TypeB(d.head, d.lines);
        break;
    case DocForm::Order: {
        mPM_TERM_ARR t;
        t[MpmTerm::PE_ID] = d.head[PeHead::PE_ID];
        replace ? gDBPro->mPE_UPT(d.head, t, d.lines) : gDBPro->mPE_INS(d.head, t, d.lines);
        break;
    }
    }
}

void unconfirmDoc(const PostedDoc& d)
{
    const QString id = d.head[PeHead::PE_ID];
    switch (d.form) {
    case DocForm::Trade:
        gDBPro->PE_CNL(d.head, d.lines, id);
        break;
    case DocForm::Move:
        gDBPro->PE_CNL80(d.head, id);
        break;
    case DocForm::ProductionA:
        gDBPro->PE_CNL33(d.head);
        break;
    case DocForm::ProductionB:
        gDBPro->PE_CNL33_TypeB(d.head);
        break;
    case DocForm::Order:
        break;
    }
}
