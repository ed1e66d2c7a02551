/*
 * Reads and writes whole files and turns each failure into a message: the native path on one line,
 * a translated reason on the next. Writes replace a regular file through QSaveFile, which writes a
 * temporary file and then renames it over the target. An existing file that is not regular is
 * written in place. The reason is narrowed where possible: on Windows, another program holding the
 * file; otherwise a read-only file, or a folder that refuses new files, found by creating a probe
 * file.
 */
#include "platform/filestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <QUuid>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif
#if defined(Q_OS_WIN)
#include <string>
#include <windows.h>
#endif

namespace orv {

namespace {

QString failure(const QString& path, const QString& reason) {
    // The path comes first, so the reason can be shown on its own line beneath it.
    return QStringLiteral("%1\r\n%2").arg(QDir::toNativeSeparators(path), reason);
}

#if defined(Q_OS_WIN)
// Whether another program holds the file open in a way that forbids access (GENERIC_READ to
// read it, DELETE to replace it by renaming): Windows then refuses with a sharing violation.
// Most programs open files without delete sharing, so a script that the bot or another editor
// has open cannot be replaced until that program lets go of it.
bool heldOpenElsewhere(const QString& path, DWORD access) {
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    // The probe itself shares everything, so only the other holder's sharing mode can refuse it.
    HANDLE file =
        CreateFileW(native.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}
#endif

QString readFailureReason(const QString& path, const QString& systemReason) {
#if defined(Q_OS_WIN)
    // Only a sharing violation replaces the system's reason; every other case keeps the error
    // string from QFile.
    if (heldOpenElsewhere(path, GENERIC_READ))
        return QCoreApplication::translate(
            "orv::FileStore", "파일을 읽을 수 없습니다: 다른 프로그램이 이 파일을 쓰고 있습니다. "
                              "그 프로그램을 닫은 뒤 다시 여십시오.");
#else
    Q_UNUSED(path);
#endif
    return QCoreApplication::translate("orv::FileStore", "파일을 읽을 수 없습니다: %1")
        .arg(systemReason);
}

QString saveFailureReason(const QString& path, const QString& systemReason) {
    // Added to each specific reason below, since a failed QSaveFile leaves the original file as it
    // was.
    const QString kept =
        QCoreApplication::translate("orv::FileStore", " 원래 파일은 그대로 있습니다.");
#if defined(Q_OS_WIN)
    // DELETE access is tested because the new content replaces the file by renaming over it.
    if (heldOpenElsewhere(path, DELETE))
        return QCoreApplication::translate(
                   "orv::FileStore",
                   "파일을 저장할 수 없습니다: 다른 프로그램이 이 파일을 열어 두고 "
                   "있습니다. 그 프로그램을 닫은 뒤 다시 저장하십시오.") +
               kept;
#endif
    const QFileInfo info(path);
    // isFile() keeps a file that does not exist yet, for which isWritable() is false, from being
    // called read-only.
    if (info.isFile() && !info.isWritable())
        return QCoreApplication::translate("orv::FileStore",
                                           "파일을 저장할 수 없습니다: 읽기 전용 파일입니다.") +
               kept;
    // The new content is written beside the file first: a folder that cannot be written
    // refuses the save, whatever the file's own rights.
    if (folderCannotBeWritten(info.absolutePath()))
        return QCoreApplication::translate("orv::FileStore",
                                           "파일을 저장할 수 없습니다: 이 폴더는 읽기 전용이라 "
                                           "쓸 수 없습니다.") +
               kept;
    // Used when no narrower cause is found.
    return QCoreApplication::translate("orv::FileStore", "파일을 저장할 수 없습니다: %1")
        .arg(systemReason);
}

} // namespace

bool readWholeFile(const QString& path, QByteArray* bytes, QString* error) {
    const QFileInfo info(path);
    // An empty path is refused outright, with the same message as a missing file.
    if (path.isEmpty() || !info.exists()) {
        if (error)
            *error =
                failure(path, QCoreApplication::translate("orv::FileStore", "파일이 없습니다."));
        return false;
    }
    if (info.isDir()) {
        if (error)
            *error = failure(
                path, QCoreApplication::translate("orv::FileStore", "폴더는 열 수 없습니다."));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = failure(path, readFailureReason(path, file.errorString()));
        return false;
    }
    QByteArray data = file.readAll();
    // readAll() does not report a failure itself, so the file's error state is checked after it.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = failure(
                path, QCoreApplication::translate("orv::FileStore", "파일을 읽을 수 없습니다: %1")
                          .arg(file.errorString()));
        return false;
    }
    *bytes = std::move(data);
    return true;
}

bool writeWholeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir()) {
        if (error)
            *error = failure(path, QCoreApplication::translate("orv::FileStore",
                                                               "폴더에는 저장할 수 없습니다."));
        return false;
    }
    // Something that exists but is not a regular file, such as a device.
    if (info.exists() && !info.isFile()) {
        // A device (such as a terminal or /dev/full) cannot be replaced by renaming.
        QFile device(path);
        // A short write or a failed flush counts as a failure.
        if (!device.open(QIODevice::WriteOnly) || device.write(bytes) != bytes.size() ||
            !device.flush()) {
            if (error)
                *error = failure(path, QCoreApplication::translate("orv::FileStore",
                                                                   "파일을 저장할 수 없습니다: %1")
                                           .arg(device.errorString()));
            return false;
        }
        return true;
    }
    QSaveFile file(path);
    // Without the fallback, a temporary file that cannot be created beside the target fails the
    // save, instead of writing straight into the file.
    file.setDirectWriteFallback(false);
    // commit() renames the temporary file over the target; until then the original is unchanged.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        if (error)
            *error = failure(path, saveFailureReason(path, reason));
        return false;
    }
    return true;
}

bool folderCannotBeWritten(const QString& folder) {
    // The random 12-character suffix keeps the probe from meeting an existing name. CREATE_NEW and
    // O_EXCL also refuse a name that exists.
    const QString probe = folder + QStringLiteral("/.orvandel-") +
                          QUuid::createUuid().toString(QUuid::Id128).left(12);
#if defined(Q_OS_WIN)
    const std::wstring native = QDir::toNativeSeparators(probe).toStdWString();
    // Delete-on-close removes the probe as soon as its handle is closed.
    HANDLE file = CreateFileW(native.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    const DWORD why = GetLastError();
    // Only access denied and write protection count; any other error gives false, leaving the
    // system's reason to the caller.
    return why == ERROR_ACCESS_DENIED || why == ERROR_WRITE_PROTECT;
#elif defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(probe);
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file >= 0) {
        ::close(file);
        ::unlink(name.constData());
        return false;
    }
    // Permission, operation-not-permitted and read-only-filesystem errors count; anything else
    // gives false.
    return errno == EACCES || errno == EPERM || errno == EROFS;
#else
    Q_UNUSED(probe);
    // On other platforms a folder is never reported as unwritable.
    return false;
#endif
}

bool filePermissionsAreIgnored() {
#if defined(Q_OS_UNIX)
    // An effective user id of 0 is root, whom permission bits do not stop from writing.
    return ::geteuid() == 0;
#else
    return false;
#endif
}

} // namespace orv
