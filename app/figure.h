#pragma once

#include <QPixmap>

namespace orv {

// The main window's decorative picture: a cartoon figure waving hello, 300 x 300 pixels.
QPixmap wavingFigure();

} // namespace orv
