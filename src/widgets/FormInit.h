#pragma once
// Placing and styling a window when it loads.
#include "widgets/WidgetForwards.h"

#include <QString>

// Places the window by its placement code, then styles it. Measures of the codes are
// in twips (15 to a pixel); "screen" is the available area of the window's screen, for
// an MDI child the MDI area, so that it opens inside the main window; "main window" is gMainForm.
//   0  normal state
//   1  minimised
//   2  maximised (an MDI child fills its MDI area)
//   3  normal, centred on the screen
//   4  normal, centred vertically on the screen, left edge at the main window's left edge
//   5, 6  normal, top = tool-bar height + main window's top + 750, left and width those of
//      the main window, height = main window's height - 1350 - status-bar height
//   7  normal, top = main window's top, left 0, width = screen width - main window's width,
//      height = screen height
//   8  normal, top-left corner of the screen
//   9  maximised; restored, it has the geometry of codes 5 and 6 (centred on the screen
//      when there is no main window)
//   10 normal, top 0, right edge on the screen's right edge, height = screen height - 500
//   other codes leave the placement alone.
// With placementOnly, codes 3, 8, 9 and 10 stop after placing. Otherwise the window then
// gets the form colour gFormBackColor as its back colour, the program icon, and every
// GridView in it the grid-style settings: caption-row height gGridHeadHeight, font size
// gGridFontSize, minimum row height gGridRowHeightMin, selection colours gGridBackColorSel
// and gGridForeColorSel and, when gGridWallPaper is "Y", the wallpaper of the grid's tag
// drawn in the bottom-right corner. A step that cannot be done (no main window, a setting
// that is not a colour, a missing picture) is passed over.
// The code is also kept on the window: a window that runs FORM_INIT while it is being built has
// no MDI frame yet, and is placed again by placeInFrame once it has one.
void FORM_INIT(QWidget* window, int code, bool placementOnly = false);

// Places the MDI frame of `window` by the code its FORM_INIT kept; false (nothing done) when the
// window has no frame or ran no FORM_INIT.
bool placeInFrame(QWidget* window);
