#include "platform/eventlog.h"

#include <QByteArray>

#include <cstdio>
#include <string>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <syslog.h>
#endif

namespace orv {

bool writeEventLogError(const QString& source, const QString& message) {
    const QString line = source + QStringLiteral(": ") + message;
#if defined(Q_OS_WIN)
    // A GUI program has no console; standard error reaches a file or pipe only when the
    // caller gave it one (as the tests under Wine do).
    std::fprintf(stderr, "orvandel: %s\n", line.toUtf8().constData());
    // An unregistered source still writes: the viewer then shows the text as the entry's
    // insertion string beside a note that the source has no message file.
    HANDLE log = RegisterEventSourceW(nullptr, L"Orvandel");
    if (!log)
        return false;
    const std::wstring text = line.toStdWString();
    LPCWSTR strings[] = {text.c_str()};
    const BOOL written =
        ReportEventW(log, EVENTLOG_ERROR_TYPE, 0, 0, nullptr, 1, 0, strings, nullptr);
    DeregisterEventSource(log);
    return written != FALSE;
#else
    const QByteArray bytes = line.toUtf8();
    openlog("orvandel", LOG_PERROR | LOG_PID, LOG_USER);
    syslog(LOG_ERR, "%s", bytes.constData());
    closelog();
    return true;
#endif
}

} // namespace orv
