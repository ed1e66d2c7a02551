#include "app/recentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace orv {

namespace {

const QString kKey = QStringLiteral("recentFiles");

QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvandel"),
                     QStringLiteral("Orvandel"));
}

} // namespace

QStringList RecentFiles::list() const {
    return settings().value(kKey).toStringList().mid(0, kLimit);
}

void RecentFiles::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = list();
    files.removeAll(absolute);
    files.prepend(absolute);
    settings().setValue(kKey, files.mid(0, kLimit));
}

} // namespace orv
