#pragma once
// The white strip across the top of the upkeep and maintenance dialogs with its bold caption (굴림 12).
#include "widgets/WidgetForwards.h"

#include <QString>

// Puts the strip `Picture1` (the window's width, heightTwips high) on the window and the caption
// `Label2` on it at the given place in twips; returns the caption.
QLabel* AddHeaderStrip(QWidget* window, const QString& caption, int heightTwips, int leftTwips, int topTwips);
