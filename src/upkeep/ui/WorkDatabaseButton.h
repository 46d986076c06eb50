#pragma once
// The options window's button "임시파일생성(WORK)": asks first, then makes the work database of
// the folder anew and empty. A failure shows the "Code Gen Error" box with the file it could not
// make, whose Retry tries again; success says which file was made.
#include "widgets/WidgetForwards.h"

#include <QString>

namespace upkeep {

inline const QString kWorkDbCreated = QStringLiteral("작업파일을 새로 만들었습니다.");
inline const QString kWorkDbNotCreated = QStringLiteral("작업파일을 만들지 못했습니다.");

void RecreateWorkDatabase(const QString& folder, QWidget* parent);

}  // namespace upkeep
