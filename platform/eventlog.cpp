#include "platform/eventlog.h"

#include <QByteArray>

#if defined(Q_OS_WIN)
#include <cstdio>
#else
#include <syslog.h>
#endif

namespace orv {

void writeEventLogError(const QString& source, const QString& message) {
    const QByteArray line = (source + QStringLiteral(": ") + message).toUtf8();
#if defined(Q_OS_WIN)
    std::fprintf(stderr, "orvandel: %s\n", line.constData());
#else
    openlog("orvandel", LOG_PERROR | LOG_PID, LOG_USER);
    syslog(LOG_ERR, "%s", line.constData());
    closelog();
#endif
}

} // namespace orv
