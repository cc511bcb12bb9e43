// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace pinwright {

// The models measure in twips, 1440 to the logical inch of the screen.
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
QPoint TwipsToPixels(int left, int top);
QRect TwipsToPixels(int left, int top, int width, int height);

// Places a widget by a rectangle in twips within its parent.
void PlaceInTwips(QWidget* widget, int left, int top, int width, int height);

} // namespace pinwright
