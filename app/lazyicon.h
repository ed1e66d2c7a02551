#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace orv {

// An icon drawn at several sizes, one picture file per size, each decoded the first time a
// pixmap of about its size is asked for. The program sets its icon at start-up, long before
// (and on some platforms without ever) a window system asks for one; QIcon::addFile decodes
// every size at once.
struct IconFile {
    int size; // square, in pixels
    QString path;
};

QIcon lazyIcon(const QList<IconFile>& files);

} // namespace orv
