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

} // namespace orv::test
