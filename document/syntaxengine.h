#pragma once

#include <QString>

// The one function of the JavaScript engine module (orvandel_syntaxengine), which the syntax
// check loads with QLibrary the first time it is needed, so that nothing of the engine is
// loaded, relocated or initialised when the editor starts.
//
// True when text parses as the body of a function. Otherwise false, with the line of the first
// error as the engine counts lines (the text's first line being 1; it may lie past the text's
// end when the error is found there) and the engine's message.
extern "C" {
using OrvandelParseScript = bool (*)(const QString& text, int* line, QString* message);
}

#define ORVANDEL_PARSE_SCRIPT "orvandelParseScript"
