#pragma once

#include <QStringList>
#include <QTextStream>

namespace orv {

// Exit statuses of the apply command.
enum ApplyExit : int {
    ApplyDone = 0,       // every target was written or had nothing to do
    ApplyFailed = 1,     // a target could not be read or written
    ApplyUsageError = 2, // the arguments, or the original or edited script, were unusable
};

// "orvandel apply ORIGINAL EDITED TARGET... [--dry-run]": derives the steps from ORIGINAL to
// EDITED and applies them to each TARGET, written in its own format. arguments are the whole
// command line (program name first, then "apply"). Prints one line per target, per skipped
// step and per value step applied over a value the target had set otherwise ("적용: … (70 →
// 65)") to out; with --dry-run prints each target's differences instead of writing.
int runApply(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace orv
