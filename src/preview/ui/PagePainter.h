#pragma once
// Paints the drawing steps of one preview page with a QPainter whose unit is
// the twip, in the faces the printer uses, frame code points as strokes.
#include "preview/PageRecorder.h"

#include <vector>

class QPainter;

namespace preview {

void paintPage(QPainter& painter, const std::vector<PageStep>& steps);

}  // namespace preview
