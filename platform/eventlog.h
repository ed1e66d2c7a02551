#pragma once

#include <QString>

namespace orv {

// Writes one error entry to the system's application event log: on Windows through
// ReportEventW under the event source "Orvandel", elsewhere through syslog. The entry is also
// printed on standard error, so it is not lost where no log daemon runs. Returns false when
// the system refused the entry.
bool writeEventLogError(const QString& source, const QString& message);

} // namespace orv
