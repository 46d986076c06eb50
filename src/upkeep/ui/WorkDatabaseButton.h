#pragma once
// The options window's button "임시파일생성(WORK)": asks first, then makes the work database of
// the folder anew and empty. A failure shows the "Code Gen Error" box, whose Retry tries again;
// success shows nothing.
#include <QString>

class QWidget;

namespace upkeep {

void RecreateWorkDatabase(const QString& folder, QWidget* parent);

}  // namespace upkeep
