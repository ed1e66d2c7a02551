#pragma once

#include "catalog/charactertable.h"
#include "document/targetscript.h"
#include "text/assignmentreader.h"

#include <QStringList>
#include <QTextStream>

#include <optional>
#include <vector>

namespace orv {

// Exit statuses of the compare and set commands.
enum SideBySideExit : int {
    SideBySideDone = 0,       // every script was read (compare) or written, already so or
                              // without the key (set)
    SideBySideFailed = 1,     // a script could not be read or written, or a value was refused
    SideBySideUsageError = 2, // the arguments were unusable
};

// A script a command was given, or found in a folder it was given, in that order.
struct NamedScript {
    QString path;  // as named on the command line, or the folder's path and its name
    QString error; // a folder without scripts; empty otherwise
};

// The scripts of paths: a file as it is; a folder's every *.js file (not its subfolders'), in
// name order, a folder without one being an error of its own. A file named twice (also through
// its folder) is taken once.
std::vector<NamedScript> namedScripts(const QStringList& paths);

// One of them read.
struct CharacterScript {
    QString path;
    TargetScript script;
    Assignments read;                     // every assignment of its text
    QString error;                        // why it could not be read; empty when it was
    std::optional<NotACharacter> leftOut; // why it is no character's script
};
CharacterScript readCharacterScript(const NamedScript& file);

// What the columns of the scripts are called: each file's name, or where two share a name, the
// path as given.
QStringList columnNames(const QStringList& paths);

// "orvandel compare FILE...|FOLDER [--differs] [--csv]": every character's settings side by
// side, as aligned text or as CSV, on out; each script left out or unreadable named on err.
// arguments are the whole command line (program name first, then "compare").
int runCompare(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace orv
