#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

// Reads a whole file. On failure returns false with a message naming the file and reason.
bool readWholeFile(const QString& path, QByteArray* bytes, QString* error);

// Replaces a file's content through a temporary file in the same folder that is renamed into
// place, so a failed write never leaves a truncated file. A path that names a device or other
// non-regular file is written directly.
bool writeWholeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// True when this process may not make a file in folder: its rights do not let it write there,
// or the folder is on a read-only disk. Found by trying, so it holds whoever the process runs
// as; false when the folder is missing or the attempt fails for another reason (a full disk).
bool folderCannotBeWritten(const QString& folder);

// True when this process's rights ignore file permissions (root on Unix): such a user can
// read any file and write into a read-only folder.
bool filePermissionsAreIgnored();

} // namespace orv
