#pragma once

#include <QString>

namespace orv {

// Writes one error entry to the system's application event log (syslog here). The entry is
// also printed on standard error, so it is not lost where no log daemon runs.
void writeEventLogError(const QString& source, const QString& message);

} // namespace orv
