#pragma once

#include <QByteArray>
#include <QString>

namespace orv::test {

// The path of a file in tests/fixtures.
QString fixturePath(const QString& name);
// The bytes of a fixture file.
QByteArray fixtureBytes(const QString& name);

} // namespace orv::test
