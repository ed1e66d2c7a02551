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

// What a user typed for a value, as the literal written in place of old (the value's literal
// as it stands in the script, of the given kind), or why it cannot be written, in the language
// in use (key names the setting in that message). A number is written as typed (a typed hex
// number in old's way of writing hex), a string's text is quoted and escaped (an unchanged
// text keeps old, its quotes and escapes), true and false only for a true/false value,
// anything else is the literal itself; what is written must be one value (isOneValue).
struct TypedLiteral {
    QString literal; // empty when refused
    QString refusal; // empty when written
};
TypedLiteral literalForTyped(const QString& key, Assignment::Kind kind, Assignment::Form form,
                             const QString& old, const QString& typed);
// The same check for a literal written as it is (no quoting): refused unless it is one value.
QString refusalOfLiteral(const QString& key, Assignment::Form form, const QString& literal);

} // namespace orv
