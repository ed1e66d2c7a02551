#pragma once

// A file held open the way another program would hold it, for as long as the object lives.
// On Windows the handle's sharing mode decides what everyone else may do with the file
// meanwhile, and the check is made per handle, so a handle in the test process stands for
// another program's. Unix has no such modes: the file stays open and stops nobody.
#include <QDir>
#include <QFile>
#include <QString>

#include <string>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace orv::test {

class HeldOpenFile {
public:
    enum class Sharing {
        None,      // a program writing the file that lets nobody else in
        ReadWrite, // how most programs open a file: others may read and write, not replace it
    };

    HeldOpenFile(const QString& path, Sharing sharing) {
#if defined(Q_OS_WIN)
        const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
        const DWORD share = sharing == Sharing::None ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
        m_handle = CreateFileW(native.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
#else
        Q_UNUSED(sharing);
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
#endif
    }
    ~HeldOpenFile() {
#if defined(Q_OS_WIN)
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
#else
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }
    HeldOpenFile(const HeldOpenFile&) = delete;
    HeldOpenFile& operator=(const HeldOpenFile&) = delete;

    bool isOpen() const {
#if defined(Q_OS_WIN)
        return m_handle != INVALID_HANDLE_VALUE;
#else
        return m_fd >= 0;
#endif
    }

private:
#if defined(Q_OS_WIN)
    HANDLE m_handle = INVALID_HANDLE_VALUE;
#else
    int m_fd = -1;
#endif
};

} // namespace orv::test
