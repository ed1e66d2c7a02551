/*
 * Checks that writeEventLogError prints "source: message" on standard error and, on Windows, adds
 * an error entry to the Application event log. The first test points descriptor 2 at a temporary
 * file around the call and searches the captured bytes. The second tags its message with a fresh
 * UUID so its entry is told apart from entries of earlier runs, then reads the log newest first.
 */
#include "platform/eventlog.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cstdio>
#include <vector>

#if defined(Q_OS_WIN)
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <fcntl.h>

using namespace orv;

namespace {

// Runs work with the process's standard error going to a file; returns what was written.
template <typename Work> QByteArray captureStandardError(const QString& file, Work work) {
    // Flushing before descriptor 2 is swapped keeps text buffered by earlier writes out of the
    // captured file; the flush after work pushes the entry's own buffered bytes into the file
    // before the original descriptor returns.
    std::fflush(stderr);
    const QByteArray name = QFile::encodeName(file);
#if defined(Q_OS_WIN)
    const int target = _open(name.constData(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, 0600);
    // The duplicate keeps the original standard error alive so it can be put back on descriptor 2
    // once work is done.
    const int saved = _dup(2);
    _dup2(target, 2);
    work();
    std::fflush(stderr);
    _dup2(saved, 2);
    _close(saved);
    _close(target);
#else
    const int target = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The duplicate keeps the original standard error alive so it can be put back on descriptor 2
    // once work is done.
    const int saved = ::dup(2);
    ::dup2(target, 2);
    work();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(target);
#endif
    QFile written(file);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

#if defined(Q_OS_WIN)
// Only Wine's ntdll exports wine_get_version, so finding it tells Wine from Windows.
bool runningUnderWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Whether one of the newest entries of the Application log comes from source "Orvandel" and
// carries text.
bool applicationLogHas(const QString& text) {
    HANDLE log = OpenEventLogW(nullptr, L"Application");
    if (!log)
        return false;
    // A backwards sequential read fills the buffer with as many of the newest records as fit in
    // 256 KiB; only those are searched.
    std::vector<BYTE> buffer(256 * 1024);
    DWORD read = 0;
    DWORD needed = 0;
    bool found = false;
    if (ReadEventLogW(log, EVENTLOG_SEQUENTIAL_READ | EVENTLOG_BACKWARDS_READ, 0, buffer.data(),
                      DWORD(buffer.size()), &read, &needed)) {
        for (DWORD offset = 0; !found && offset < read;) {
            const auto* record = reinterpret_cast<const EVENTLOGRECORD*>(buffer.data() + offset);
            // The source name follows the fixed EVENTLOGRECORD header directly, while the strings
            // start StringOffset bytes from the record's start.
            const auto* source = reinterpret_cast<const wchar_t*>(record + 1);
            const auto* first =
                reinterpret_cast<const wchar_t*>(buffer.data() + offset + record->StringOffset);
            found = QString::fromWCharArray(source) == QStringLiteral("Orvandel") &&
                    record->EventType == EVENTLOG_ERROR_TYPE && record->NumStrings >= 1 &&
                    QString::fromWCharArray(first).contains(text);
            // Each record's Length covers its header, strings and padding, so adding it lands on
            // the next record.
            offset += record->Length;
        }
    }
    CloseEventLog(log);
    return found;
}
#endif

} // namespace

class TestEventLog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entryIsAlsoOnStandardError();
    void entryReachesApplicationLog();
};

void TestEventLog::entryIsAlsoOnStandardError() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    bool accepted = false;
    const QByteArray written =
        captureStandardError(dir.filePath(QStringLiteral("stderr.txt")), [&] {
            accepted = writeEventLogError(QStringLiteral("CandyButton"),
                                          QStringLiteral("설정을 읽을 수 없습니다 (12)"));
        });
    QVERIFY(accepted);
    // The expected line is the source, a colon and a space, then the message, compared as UTF-8
    // bytes so the non-ASCII text must come through intact.
    QVERIFY2(written.contains(QStringLiteral("CandyButton: 설정을 읽을 수 없습니다 (12)").toUtf8()),
             written.constData());
}

void TestEventLog::entryReachesApplicationLog() {
#if !defined(Q_OS_WIN)
    QSKIP("the Application event log is Windows' own; elsewhere entries go to syslog");
#else
    if (runningUnderWine())
        QSKIP("Wine's event log keeps no entries to read back");
    const QString marker = QUuid::createUuid().toString();
    QVERIFY(writeEventLogError(QStringLiteral("TestEventLog"), QStringLiteral("시험 ") + marker));
    QVERIFY(applicationLogHas(marker));
#endif
}

QTEST_GUILESS_MAIN(TestEventLog)
#include "tst_eventlog.moc"
