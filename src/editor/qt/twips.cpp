// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace pinwright {

namespace {

// Converts between twips and pixels at the primary screen's logical vertical resolution, which
// serves for both axes. At 96 dpi a pixel is 15 twips, so 100 twips round to 7 pixels, and 7
// pixels give back 105: a round trip need not restore the value.
constexpr double kTwipsPerInch = 1440.0;

double LogicalDpi() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const double dpi = screen->logicalDotsPerInchY();
        if (dpi > 0)
            return dpi;
    }
    // Used when there is no screen or it reports no resolution, so PixelsToTwips never divides by
    // zero.
    return 96.0;
}

} // namespace

int TwipsToPixels(int twips) {
    return static_cast<int>(std::lround(twips * LogicalDpi() / kTwipsPerInch));
}

int PixelsToTwips(int pixels) {
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / LogicalDpi()));
}

QPoint TwipsToPixels(int left, int top) {
    return {TwipsToPixels(left), TwipsToPixels(top)};
}

QRect TwipsToPixels(int left, int top, int width, int height) {
    // Each value is rounded by itself: at 96 dpi a left and a width of 7 twips both give 0 pixels,
    // though their sum of 14 would give 1.
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

void PlaceInTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsToPixels(left, top, width, height));
}

} // namespace pinwright
