/*
 * Resolves fixture names under the ORVANDEL_FIXTURES folder and reads or writes whole files.
 * fixtureBytes aborts on a missing fixture, while readBytes returns empty bytes.
 */
#include "tests/support/fixtures.h"

#include <QFile>

namespace orv::test {

QString fixturePath(const QString& name) {
    return QStringLiteral(ORVANDEL_FIXTURES) + QLatin1Char('/') + name;
}

QByteArray fixtureBytes(const QString& name) {
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // The flush must succeed too, so a false result also covers bytes that never left the buffer.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace orv::test
