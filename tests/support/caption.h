#pragma once

#include <QWidget>

namespace orv::test {

// The caption a window shows: its title with Qt's "[*]" placeholder resolved ("*" while the
// window is marked modified, nothing otherwise).
inline QString shownCaption(const QWidget* window) {
    QString title = window->windowTitle();
    return title.replace(QStringLiteral("[*]"),
                         window->isWindowModified() ? QStringLiteral("*") : QString());
}

} // namespace orv::test
