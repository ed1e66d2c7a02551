#pragma once

#include <QString>

// The one function of the JavaScript engine module (orvandel_syntaxengine), which the syntax
// check loads with QLibrary the first time it is needed: the engine (Qt Qml, with Qt Network
// under it) would otherwise be loaded, relocated and initialised at every start of the editor.
//
// True when text parses as the body of a function. Otherwise false, with the line of the first
// error as the engine counts lines (the text's first line being 1; it may lie past the text's
// end when the error is found there) and the engine's message.
extern "C" {
using OrvandelParseScript = bool (*)(const QString& text, int* line, QString* message);
}

#define ORVANDEL_PARSE_SCRIPT "orvandelParseScript"
