#pragma once

#include <QByteArray>
#include <QString>

namespace orv::test {

// The path of a file in tests/fixtures.
QString fixturePath(const QString& name);
// The bytes of a fixture file.
QByteArray fixtureBytes(const QString& name);

// A file's bytes; empty when it cannot be read.
QByteArray readBytes(const QString& path);
// Writes bytes as a file's whole content; false when that fails.
bool writeBytes(const QString& path, const QByteArray& bytes);

} // namespace orv::test
