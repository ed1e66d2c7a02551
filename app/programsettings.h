#pragma once

#include <QSettings>

namespace orv {

// The program's own settings (the recent files, the language chosen): one INI file in the
// user's settings folder, the same on every system.
inline QSettings programSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvandel"),
                     QStringLiteral("Orvandel"));
}

} // namespace orv
