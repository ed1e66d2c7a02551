#pragma once

#include <QStringList>
#include <QTextStream>

#include "catalog/scriptcheck.h"

#include <vector>

namespace orv {

// Everything the check finds in a script's text: the syntax check's error first (when the
// engine is there), then the settings' mistakes.
std::vector<ScriptFinding> findingsOf(const QString& text);

// Exit statuses of the check command.
enum CheckExit : int {
    CheckClean = 0,      // no script has a finding
    CheckFound = 1,      // some script has one, or could not be read
    CheckUsageError = 2, // no script was named, or an unknown option was given
};

// "orvandel check SCRIPT...": prints one line per mistake found in each script,
// "PATH:LINE: level: message" in the language in use: the syntax check's error, then what
// checkSettings finds. A script that cannot be read is named on err, and the others are still
// checked. arguments are the whole command line (program name first, then "check").
int runCheck(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace orv
