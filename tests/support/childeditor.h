#pragma once

// What tests/support/childeditor writes, shared with the tests that check what it left.
#include <QByteArray>

namespace orv::test {

// The two texts the saving child writes in turn: 1 MiB each, different on every line, so that
// a file made of parts of both is told from either.
inline QByteArray childTornText(int which) {
    const QByteArray line = which == 0 ? QByteArrayLiteral("Config.HealHP = 50; // first\r\n")
                                       : QByteArrayLiteral("Config.HealHP = 65; // other\r\n");
    QByteArray text;
    text.reserve(1 << 20);
    while (text.size() + line.size() <= (1 << 20))
        text += line;
    return text;
}

// What the editing child adds to its script.
inline QByteArray childEditAddition() {
    return QByteArrayLiteral("Config.ManaChicken = 7;\r\n");
}

} // namespace orv::test
