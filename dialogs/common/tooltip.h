#pragma once

#include <QString>

namespace orv {

// The tooltip that shows a cell's or a list line's text whole, as it stands. A tooltip takes
// text that looks like markup ("// <b>keep</b>" in a script line) for markup; such text is
// escaped, so it still reads as written, tabs and spaces included.
QString wholeTextToolTip(const QString& text);

} // namespace orv
