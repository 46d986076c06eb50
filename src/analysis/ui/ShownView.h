#pragma once
// What a report's grid shows: the filter of its last view, a text kept with it (the customer's
// text, the sales or purchase choice) as it stood then, and whether that view's read failed.
// "인쇄" prints that view, not what the filter boxes hold by now, and nothing of a view whose
// read failed.
#include "platform/ui/MessageService.h"
#include "preview/ReportPrint.h"
#include "preview/ui/ReportViewer.h"
#include "widgets/BusyCursor.h"
#include "widgets/ReportRows.h"

#include <QString>
#include <optional>

namespace analysis {

template <class Filter>
struct ShownView {
    std::optional<Filter> filter;  // none while the grid shows no view
    QString text;
    bool failed = false;
    QString error;

    // Keeps the view of `f` and the outcome of its read; `ok` back.
    bool record(const Filter& f, bool ok, const QString& readError, const QString& kept = {})
    {
        filter = f;
        text = kept;
        failed = !ok;
        error = ok ? QString() : readError;
        return ok;
    }

    // The filter a print takes: the view's, or `current` (the pickers) while nothing was viewed.
    Filter printed(const Filter& current) const { return filter ? *filter : current; }
    QString printedText(const QString& current) const { return filter ? text : current; }

    // The read failure of the last view told again over `parent`; true when there was one (then
    // nothing is printed).
    bool refusedAfterFailure(QWidget* parent) const
    {
        if (!filter || !failed)
            return false;
        hv::MessageService::show(hv::readFailedText(error), preview::kPrintInfoTitle, hv::MsgIcon::Critical,
                                 hv::MsgButtons::Ok, parent);
        return true;
    }

    // The print `makePrint(filter, text)` of the view, or the word that nothing is shown.
    template <class MakePrint>
    void print(QWidget* parent, const MakePrint& makePrint) const
    {
        if (!filter || failed) {
            hv::MessageService::show(preview::kNothingToPrint, preview::kPrintInfoTitle, hv::MsgIcon::Information);
            return;
        }
        BusyCursor busy;
        preview::ReportViewer::showPrint(makePrint(*filter, text), parent);
    }
};

}  // namespace analysis
