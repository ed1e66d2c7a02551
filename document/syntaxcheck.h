#pragma once

#include <QString>

#include <optional>

namespace orv {

struct SyntaxError {
    int line; // 1-based in the script
    QString lineText;
    QString message; // the JavaScript engine's own words
};

// Parses scriptText as JavaScript, as the body of a function, without running any of it.
// nullopt when it parses. Otherwise the first error the engine finds: its line counted as
// JavaScript counts lines (CR LF, and also a lone LF or CR, ends a line), and that line's text.
// A '}' that closes the function early is the error. An error the engine finds only at the end
// of the text (a brace or a comment left open) is given at the last line that is not blank.
// The engine (QuickJS) does not count a U+2028 or U+2029 inside a comment, a string or a
// template as a line end: each one there before the error makes the line one smaller.
std::optional<SyntaxError> checkScriptSyntax(const QString& scriptText);

// The engine is loaded on the first check. Where it cannot be (its module is missing), every
// check gives nullopt, with a warning in the log; this says whether the checks are real.
bool isSyntaxCheckAvailable();

} // namespace orv
