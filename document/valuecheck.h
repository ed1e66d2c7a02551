#pragma once

#include "text/assignmentreader.h"

#include <QString>

namespace orv {

// Whether literal can stand alone as the value of an assignment (form Set) or a push's value
// (form Push), as the bot's JavaScript reads it: one value, nothing after it. The value of
// `KEY = VALUE;` is one expression without a comma outside brackets (of
// `Config.Traps = 271, 276;` the bot sets only 271); a value that swallows the rest of its line
// (an open comment or string) or ends its statement early (`1; Scripts.Baal = true`) is none.
// Read by the syntax check's engine; where the engine is missing, only a literal of a known
// kind, or an expression without ';', passes.
bool isOneValue(const QString& literal, Assignment::Form form);

} // namespace orv
