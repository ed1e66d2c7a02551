#pragma once

#include <QStringList>
#include <QTextStream>

namespace orv {

class VersionStore;

// "orvandel versions PATH": lists the earlier versions kept of PATH, numbered from 1 for the
// newest, with the time each was kept and its size. arguments are the whole command line
// (program name first, then "versions"). 0 when listed (also when there are none) and for
// --help, which prints the command's help; 2 for usage errors.
int runVersions(const QStringList& arguments, const VersionStore& store, QTextStream& out,
                QTextStream& err);

// "orvandel restore PATH N": writes version N back to PATH, keeping PATH's present bytes as a
// version first. 0 when written and for --help, 1 when it could not be, 2 for usage errors (no
// such version).
int runRestore(const QStringList& arguments, const VersionStore& store, QTextStream& out,
               QTextStream& err);

} // namespace orv
