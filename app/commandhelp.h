#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

class QCommandLineParser;

namespace orv {

// The help of one of the command line's commands (apply, check, versions, restore): Qt's help
// text of parser, whose usage line names the program as it is typed, whatever path started it,
// and the command after it: "Usage: orvandel apply [options] ORIGINAL EDITED TARGET...". The
// parser lists the command's own arguments only, not the command's name.
QString commandHelp(const QCommandLineParser& parser, const QString& command);

// A file's error names the file on its first line, as a message box shows it; a command's line
// names it once, before the reason: the reason alone, on one line.
QString reasonOf(const QString& path, const QString& error);

// Reads a command's arguments with parser, which holds the command's own options (the help
// option is added here, last). Gives the status the command ends with when they are a mistake
// (the parser's error printed, 2) or ask for the help (printed, 0); else nothing, and
// positional holds the command's name and the arguments after it.
std::optional<int> readCommandOptions(QCommandLineParser& parser, const QString& command,
                                      const QStringList& arguments, QTextStream& out,
                                      QTextStream& err, QStringList* positional);

} // namespace orv
