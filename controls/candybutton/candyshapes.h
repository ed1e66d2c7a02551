#pragma once

#include "controls/candybutton/candylook.h"

#include <QRegion>

#include <cmath>

namespace orv {

// Rounds to the nearest integer, halves to even, as every colour channel and rounded
// measure of the button is formed.
inline int roundHalfEven(double value) {
    return int(std::nearbyint(value));
}

// The rounded-rectangle test: keeps a pixel whose offsets from left and top are at least 1
// and below width and height (offset 0 counts as outside), and which, inside a
// radius-by-radius corner square, lies inside the quarter circle centred at the square's
// inner corner.
bool insideRoundRect(int x, int y, int left, int top, int width, int height, int radius);

// The rounded outline as a region: the rectangle (left, top, left + width, top + height)
// less every pixel that fails the test above. radius is taken as at least 1.
QRegion roundRectOutline(int left, int top, int width, int height, int radius);

// The corner radius a style gives a button of w by h pixels; 0 for the rectangular styles
// (classic, flat and numbers outside the styles).
int cornerRadiusFor(ButtonStyle style, int w, int h);

} // namespace orv
