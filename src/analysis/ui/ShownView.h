#pragma once
// What an order report shows: the filter of the rows on screen and the customer's text as it
// stood then (none while the grid shows no view). "인쇄" prints that view, not what the filter
// boxes hold by now.
#include "platform/ui/MessageService.h"
#include "preview/ReportPrint.h"
#include "preview/ui/ReportViewer.h"
#include "widgets/BusyCursor.h"

#include <QString>
#include <optional>

namespace analysis {

template <class Filter>
struct ShownView {
    std::optional<Filter> filter;
    QString customer;

    // The print `makePrint(filter, customer)` of the view, or the word that nothing is shown.
    template <class MakePrint>
    void print(QWidget* parent, const MakePrint& makePrint) const
    {
        if (!filter) {
            hv::MessageService::show(preview::kNothingToPrint, preview::kPrintInfoTitle, hv::MsgIcon::Information);
            return;
        }
        BusyCursor busy;
        preview::ReportViewer::showPrint(makePrint(*filter, customer), parent);
    }
};

}  // namespace analysis
