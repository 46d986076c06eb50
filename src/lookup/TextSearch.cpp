/*
 * Search helpers for line edits: each reads the rows matching the box's text through
 * LookupQueries, fills the box straight from a single hit, and otherwise opens a modal pick
 * window, seeded with the hits or, when there are none, with the typed text, whose outputs then
 * fill the box. Some searches keep the picked code in the box's "Tag" property beside the name
 * shown. A failed read is reported and leaves the box unchanged.
 */
#include "lookup/TextSearch.h"

#include "lookup/HelpBpr.h"
#include "lookup/HelpCt.h"
#include "lookup/HelpCtb.h"
#include "lookup/HelpSt.h"
#include "lookup/LookupQueries.h"

#include <QLineEdit>
#include <QStringList>

namespace {

// Dynamic property holding the code behind the box's text; a box that never got one reads as an
// empty tag.
const char* const kTagProperty = "Tag";
const QString kTab = QStringLiteral("\t");

// Candidate rows for the pick windows are tab-separated cells.
QString joined(std::initializer_list<QString> cells)
{
    return QStringList(cells).join(kTab);
}

// A failed read is reported; the caller leaves the box as it was.
bool readOk(const LookupRows& rows)
{
    if (!rows.ok)
        LookupQueries::reportFailure(rows.error);
    return rows.ok;
}

// The searches that put a name into the box and its code into the box's tag: a single hit
// fills both; otherwise the pick list opens with the typed text and its pick fills them.
template <typename Help>
bool findNameAndTag(QLineEdit* box, const LookupRows& rows, QString Help::*code, QString Help::*name)
{
    if (!readOk(rows))
        return false;
    if (rows.count() == 1) {
        box->setText(rows.at(0, 1));
        SetBoxTag(box, rows.at(0, 0));
    } else {
        Help w(box->window());
        w.text1()->setText(box->text());
        w.showModal();
        box->setText(w.*name);
        SetBoxTag(box, w.*code);
    }
    // Success needs both a name in the box and a code in its tag.
    return !box->text().isEmpty() && !BoxTag(box).isEmpty();
}

}  // namespace

QString BoxTag(const QLineEdit* box)
{
    return box ? box->property(kTagProperty).toString() : QString();
}

void SetBoxTag(QLineEdit* box, const QString& tag)
{
    if (box)
        box->setProperty(kTagProperty, tag);
}

bool HELP_CT_SEARCH(QLineEdit* box)
{
    const QString t = box->text();
    const LookupRows rows = LookupQueries::customersByText(t);
    if (!readOk(rows))
        return false;
    if (rows.count() == 1) {
        // One hit gives the code, a blank and the name, and no window opens.
        box->setText(rows.at(0, 0) + QLatin1Char(' ') + rows.at(0, 1));
        return !box->text().isEmpty();
    }
    HelpCt w(box->window());
    if (rows.count() > 1) {
        // Each hit becomes a candidate row whose fourth cell stays empty.
        for (int r = 0; r < rows.count(); ++r)
            w.addCandidate(joined({rows.at(r, 0), rows.at(r, 1), rows.at(r, 2), QString(), rows.at(r, 3),
                                   rows.at(r, 4)}));
    } else {
        w.text1()->setText(t);
    }
    w.showModal();
    // Trimmed, so that empty outputs leave an empty box and the call returns false.
    box->setText((w.CTCODE + QLatin1Char(' ') + w.CTNAME).trimmed());
    return !box->text().isEmpty();
}

bool HELP_CT_BY_NAME(QLineEdit* box)
{
    return findNameAndTag<HelpCt>(box, LookupQueries::customersByName(box->text()), &HelpCt::CTCODE, &HelpCt::CTNAME);
}

bool HELP_ST_FIND(QLineEdit* box)
{
    return findNameAndTag<HelpSt>(box, LookupQueries::staffByText(box->text()), &HelpSt::KeyCode, &HelpSt::KEYNAME);
}

QString HELP_CTB_FIND(QLineEdit* box, const QString& ctCode)
{
    const QString t = box->text();
    // The box gets the hit's first cell and the call returns its second, as the window's KeyCode
    // and KEYNAME do; "" when the read fails.
    const LookupRows rows = LookupQueries::accountsOfOwner(ctCode, t);
    if (!readOk(rows))
        return QString();
    if (rows.count() == 1) {
        box->setText(rows.at(0, 0));
        return rows.at(0, 1);
    }
    HelpCtb w(box->window());
    // The window lists only this owner's accounts.
    w.HCTCODE = ctCode;
    if (rows.count() > 1) {
        for (int r = 0; r < rows.count(); ++r)
            w.addCandidate(joined({rows.at(r, 0), rows.at(r, 1), rows.at(r, 2)}));
    } else {
        w.text1()->setText(t);
    }
    w.showModal();
    box->setText(w.KeyCode);
    return w.KEYNAME;
}

bool HELP_PR_SEARCH(QLineEdit* box)
{
    const QString t = box->text();
    const LookupRows rows = LookupQueries::productsByText(t);
    if (!readOk(rows))
        return false;
    if (rows.count() == 1) {
        box->setText(rows.at(0, 0) + QLatin1Char(' ') + rows.at(0, 1));
        return !box->text().isEmpty();
    }
    HelpBpr w(box->window());
    if (rows.count() > 1) {
        for (int r = 0; r < rows.count(); ++r)
            w.addCandidate(joined({rows.at(r, 5), LookupQueries::taxMark(rows.at(r, 4), QStringLiteral("-")) + rows.at(r, 0),
                                   rows.at(r, 1), rows.at(r, 2), rows.at(r, 3)}));
    } else {
        w.text1()->setText(t);
    }
    w.showModal();
    box->setText((w.PRCODE + QLatin1Char(' ') + w.PRNAME).trimmed());
    return !box->text().isEmpty();
}

QString StripTaxMark(const QString& text)
{
    // Drops one leading '*', '-' or '@'; an empty text or any other first character returns the
    // text unchanged.
    if (!text.isEmpty() && QStringLiteral("*-@").contains(text.at(0)))
        return text.mid(1);
    return text;
}
