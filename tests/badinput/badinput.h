#pragma once

// Helpers of the bad-input tests: file bytes in and out, and file access as an ordinary user
// so that permissions mean the same when the tests run as root.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::test {

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Root reads and writes every file whatever its mode. While this object lives, the calling
// thread checks file access as the ordinary user "nobody" (its file-system user and group),
// which also drops root's power to override file modes; as a non-root user it does nothing.
// Files and folders a test means to be the user's own are handed to that user with own().
class OrdinaryUserFileAccess {
public:
    static constexpr uid_t kUser = 65534;
    static constexpr gid_t kGroup = 65534;

    OrdinaryUserFileAccess() : m_root(::geteuid() == 0) {
        if (!m_root)
            return;
        ::setfsgid(kGroup);
        ::setfsuid(kUser);
        m_active = ::setfsuid(static_cast<uid_t>(-1)) == kUser &&
                   ::setfsgid(static_cast<gid_t>(-1)) == kGroup;
    }
    ~OrdinaryUserFileAccess() {
        if (m_root) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    OrdinaryUserFileAccess(const OrdinaryUserFileAccess&) = delete;
    OrdinaryUserFileAccess& operator=(const OrdinaryUserFileAccess&) = delete;

    // False when running as root and the switch did not take.
    bool active() const { return !m_root || m_active; }

    // Makes path belong to the ordinary user (needs root; as that user it already does).
    static bool own(const QString& path) {
        if (::geteuid() != 0)
            return true;
        return ::chown(QFile::encodeName(path).constData(), kUser, kGroup) == 0;
    }
    // Sets a mode on path, as the owner would with chmod.
    static bool setMode(const QString& path, mode_t mode) {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    }

private:
    bool m_root;
    bool m_active = false;
};

} // namespace orv::test
