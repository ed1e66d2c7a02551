/*
 * Keeps recently used script paths as one string list under a single program-settings key; add
 * goes through list, so both cut the list to kLimit.
 */
#include "app/recentfiles.h"

#include "app/programsettings.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

namespace {

const QString kKey = QStringLiteral("recentFiles");

} // namespace

QStringList RecentFiles::list() const {
    return programSettings().value(kKey).toStringList().mid(0, kLimit);
}

void RecentFiles::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = list();
    // Removing the path first keeps each path in the list once.
    files.removeAll(absolute);
    files.prepend(absolute);
    programSettings().setValue(kKey, files.mid(0, kLimit));
}

} // namespace orv
