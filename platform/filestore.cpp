#include "platform/filestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace orv {

namespace {

QString failure(const QString& path, const QString& reason) {
    return QStringLiteral("%1\r\n%2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

bool readWholeFile(const QString& path, QByteArray* bytes, QString* error) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        if (error)
            *error = failure(path, QStringLiteral("파일이 없습니다."));
        return false;
    }
    if (info.isDir()) {
        if (error)
            *error = failure(path, QStringLiteral("폴더는 열 수 없습니다."));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = failure(path,
                             QStringLiteral("파일을 읽을 수 없습니다: %1").arg(file.errorString()));
        return false;
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = failure(path,
                             QStringLiteral("파일을 읽을 수 없습니다: %1").arg(file.errorString()));
        return false;
    }
    *bytes = std::move(data);
    return true;
}

bool writeWholeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir()) {
        if (error)
            *error = failure(path, QStringLiteral("폴더에는 저장할 수 없습니다."));
        return false;
    }
    if (info.exists() && !info.isFile()) {
        // A device (such as a terminal or /dev/full) cannot be replaced by renaming.
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly) || device.write(bytes) != bytes.size() ||
            !device.flush()) {
            if (error)
                *error = failure(
                    path,
                    QStringLiteral("파일을 저장할 수 없습니다: %1").arg(device.errorString()));
            return false;
        }
        return true;
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = failure(
                path, QStringLiteral("파일을 저장할 수 없습니다: %1").arg(file.errorString()));
        file.cancelWriting();
        return false;
    }
    return true;
}

bool filePermissionsAreIgnored() {
#if defined(Q_OS_UNIX)
    return ::geteuid() == 0;
#else
    return false;
#endif
}

} // namespace orv
