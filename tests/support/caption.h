#pragma once

#include <QDir>
#include <QWidget>

namespace orv::test {

// The caption a window shows: its title with Qt's "[*]" placeholder resolved ("*" while the
// window is marked modified, nothing otherwise).
inline QString shownCaption(const QWidget* window) {
    QString title = window->windowTitle();
    return title.replace(QStringLiteral("[*]"),
                         window->isWindowModified() ? QStringLiteral("*") : QString());
}

// A path as the program shows it to a user: with the system's separators.
inline QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace orv::test
