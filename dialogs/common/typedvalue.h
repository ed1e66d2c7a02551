#pragma once

#include "catalog/settingentry.h"

#include <QString>

#include <optional>

namespace orv {

// What a box's text becomes in the script for a setting of a kind: one value of that kind, or
// a refusal saying why, in the language in use.
struct TypedValue {
    std::optional<QString> literal;
    QString refusal;
};

// typed is what the box holds. A number takes digits only (an optional '-' and decimal digits,
// or 0x and hex digits); a name (a text) is written as a quoted string, a bare name quoted for
// the user with '"' and '\' escaped, a typed string literal kept as it was typed; a number or
// a name takes either; a list is one [ ] literal, of numbers only where the limits say so.
// insideBrackets: the box shows a list without its brackets (the script's `[` and `]` stay
// around what is written). Nothing typed ever becomes a second statement: what is written
// must read back as the whole value of one statement.
TypedValue typedValue(SettingKind kind, const SettingLimits& limits, const QString& typed,
                      bool insideBrackets);

} // namespace orv
