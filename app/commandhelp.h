#pragma once

#include <QString>

class QCommandLineParser;

namespace orv {

// The help of one of the command line's commands (apply, check, versions, restore): Qt's help
// text of parser, whose usage line names the program as it is typed, whatever path started it,
// and the command after it: "Usage: orvandel apply [options] ORIGINAL EDITED TARGET...". The
// parser lists the command's own arguments only, not the command's name.
QString commandHelp(const QCommandLineParser& parser, const QString& command);

} // namespace orv
