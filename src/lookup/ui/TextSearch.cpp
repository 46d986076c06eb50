#include "lookup/ui/TextSearch.h"

#include "lookup/ui/ProductPicker.h"
#include "lookup/ui/CustomerPicker.h"
#include "lookup/ui/BankAccountPicker.h"
#include "lookup/ui/StaffPicker.h"
#include "lookup/LookupQueries.h"
#include "lookup/ui/LookupRead.h"

#include <QLineEdit>
#include <QStringList>
#include <functional>

namespace lookup {

namespace {

const char* const kTagProperty = "Tag";

// No hit or several: the window opens with the hits as candidates (`cells` gives a hit's
// cells in the grid's column order), or with the typed text in its search box when there
// are none.
void offerHits(PickListWindow& w, const LookupRows& rows, const QString& typed,
               const std::function<QStringList(int hit)>& cells)
{
    if (rows.count() > 1) {
        for (int r = 0; r < rows.count(); ++r)
            w.addCandidate(cells(r).join(QLatin1Char('\t')));
    } else {
        w.text1()->setText(typed);
    }
    w.showModal();
}

// The searches that put "code name" into the box: a single hit at once (its fields 0 and 1),
// otherwise the pick of the window offered the hits.
template <typename Help>
bool findCodeAndName(QLineEdit* box, const LookupRows& rows, const std::function<QStringList(int hit)>& cells,
                     QString Help::*code, QString Help::*name)
{
    if (!LookupQueries::readOk(rows))
        return false;
    if (rows.count() == 1) {
        box->setText(rows.at(0, 0) + QLatin1Char(' ') + rows.at(0, 1));
    } else {
        Help w(box->window());
        offerHits(w, rows, box->text(), cells);
        const QString picked = (w.*code + QLatin1Char(' ') + w.*name).trimmed();
        if (picked.isEmpty())
            return false;
        box->setText(picked);
    }
    return !box->text().isEmpty();
}

// The searches that put a name into the box and its code into the box's tag: a single hit
// fills both; otherwise the pick list opens with the typed text and its pick fills them.
template <typename Help>
bool findNameAndTag(QLineEdit* box, const LookupRows& rows, QString Help::*code, QString Help::*name)
{
    if (!LookupQueries::readOk(rows))
        return false;
    if (rows.count() == 1) {
        box->setText(rows.at(0, 1));
        SetBoxTag(box, rows.at(0, 0));
    } else {
        Help w(box->window());
        w.text1()->setText(box->text());
        w.showModal();
        if ((w.*name).isEmpty() && (w.*code).isEmpty())
            return false;
        box->setText(w.*name);
        SetBoxTag(box, w.*code);
    }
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
    const LookupRows rows = LookupQueries::customersByText(box->text());
    const auto cells = [&rows](int r) {
        return QStringList{rows.at(r, 0), rows.at(r, 1), rows.at(r, 2), QString(), rows.at(r, 3), rows.at(r, 4)};
    };
    return findCodeAndName<CustomerPicker>(box, rows, cells, &CustomerPicker::CTCODE, &CustomerPicker::CTNAME);
}

bool HELP_CT_BY_NAME(QLineEdit* box)
{
    return findNameAndTag<CustomerPicker>(box, LookupQueries::customersByName(box->text()), &CustomerPicker::CTCODE, &CustomerPicker::CTNAME);
}

bool HELP_ST_FIND(QLineEdit* box)
{
    return findNameAndTag<StaffPicker>(box, LookupQueries::staffByText(box->text()), &StaffPicker::KeyCode, &StaffPicker::KEYNAME);
}

QString HELP_CTB_FIND(QLineEdit* box, const QString& ctCode)
{
    const QString t = box->text();
    const LookupRows rows = LookupQueries::accountsOfOwner(ctCode, t);
    if (!LookupQueries::readOk(rows))
        return QString();
    if (rows.count() == 1) {
        box->setText(rows.at(0, 0));
        return rows.at(0, 1);
    }
    BankAccountPicker w(box->window());
    w.HCTCODE = ctCode;
    offerHits(w, rows, t, [&rows](int r) { return QStringList{rows.at(r, 0), rows.at(r, 1), rows.at(r, 2)}; });
    if (w.KeyCode.isEmpty())
        return QString();
    box->setText(w.KeyCode);
    return w.KEYNAME;
}

bool HELP_PR_SEARCH(QLineEdit* box)
{
    const LookupRows rows = LookupQueries::productsByText(box->text());
    const auto cells = [&rows](int r) {
        return QStringList{rows.at(r, 5), LookupQueries::taxMark(rows.at(r, 4), QStringLiteral("-")) + rows.at(r, 0),
                           rows.at(r, 1), rows.at(r, 2), rows.at(r, 3)};
    };
    return findCodeAndName<ProductPicker>(box, rows, cells, &ProductPicker::PRCODE, &ProductPicker::PRNAME);
}

QString StripTaxMark(const QString& text)
{
    if (!text.isEmpty() && QStringLiteral("*-@").contains(text.at(0)))
        return text.mid(1);
    return text;
}

}  // namespace lookup
