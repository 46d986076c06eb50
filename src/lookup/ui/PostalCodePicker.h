#pragma once
// The postal-code look-up "우편번호 도움창". Enter or "찾기" lists the postal codes whose
// district (DONG) begins with the typed text, in table order. Outputs: ZIPCODE and ZIPADDR
// (the address without the lot number); both "" when closed without a pick. The table starts
// empty in a new company; the postal-code window fills it.
#include "lookup/ui/PickListWindow.h"

namespace lookup {

class PostalCodePicker : public PickListWindow {
    Q_OBJECT
public:
    explicit PostalCodePicker(QWidget* parent = nullptr);

    // Outputs.
    QString ZIPCODE;
    QString ZIPADDR;

protected:
    void runSearch() override;
    void activated() override;
};
// Its form name, kept so that a search for it lands here.
using HelpZip = PostalCodePicker;

}  // namespace lookup
