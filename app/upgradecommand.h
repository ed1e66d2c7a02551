#pragma once

#include <QStringList>
#include <QTextStream>

namespace orv {

class VersionStore;

// Exit statuses of the upgrade command.
enum UpgradeExit : int {
    UpgradeDone = 0,       // every character was written or had nothing to do
    UpgradeFailed = 1,     // a character could not be read or written (the others were)
    UpgradeUsageError = 2, // the arguments, or a stock script, were unusable
};

// "orvandel upgrade OLD_STOCK NEW_STOCK MINE... [--dry-run] [--out DIR]": carries every
// setting each character script MINE changed from OLD_STOCK into NEW_STOCK, and writes the
// result over MINE (its earlier version kept in versions) or into DIR under MINE's name.
// arguments are the whole command line (program name first, then "upgrade"). Prints per
// character one line with its counts and one per item of its report; --dry-run writes nothing.
int runUpgrade(const QStringList& arguments, const VersionStore& versions, QTextStream& out,
               QTextStream& err);

} // namespace orv
