#pragma once

#include <QStringList>
#include <QTextStream>

namespace orv {

// "orvandel set KEY VALUE FILE...|FOLDER [--dry-run]": sets one setting in many scripts. KEY is
// found whatever its spacing; VALUE is taken as typed in the table of every setting, against
// each script's own value (a number as typed, a text quoted, true or false only for a
// true/false value) and refused where it would not read as one value. In a script that sets the
// key several times, the one the bot ends up with (the last) is written. Each script is written
// in its own format, its earlier version kept; one line per script on out (written, already so,
// without the key, left out, refused, failed), and with --dry-run the difference instead of
// writing. Exit statuses as compare's (SideBySideExit): 1 when any script could not be read or
// written or refused the value. arguments are the whole command line (program name first, then
// "set").
int runSet(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace orv
