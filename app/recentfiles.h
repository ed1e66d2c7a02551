#pragma once

#include <QString>
#include <QStringList>

namespace orv {

// The scripts last opened or saved, newest first, kept in the user's settings.
class RecentFiles {
public:
    static constexpr int kLimit = 8;

    QStringList list() const;
    // Puts path first (once), keeping at most kLimit entries.
    void add(const QString& path);
};

} // namespace orv
