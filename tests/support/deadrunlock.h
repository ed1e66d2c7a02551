#pragma once

// What a run that had this very process id leaves behind when it dies: Windows gives a dead
// process's id out again soon, so a new run may carry its crashed predecessor's.
#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QString>

namespace orv::test {

// Writes at lockPath a lock as this process writes one (its id, its program's name, this
// machine's name) but holds none: a lock file naming this process that it never took.
inline bool leaveLockNamingThisProcess(const QString& lockPath) {
    QByteArray text;
    {
        const QString madePath = lockPath + QStringLiteral(".made");
        QLockFile made(madePath);
        if (!made.tryLock(0))
            return false;
        QFile madeFile(madePath);
        if (!madeFile.open(QIODevice::ReadOnly))
            return false;
        text = madeFile.readAll();
    } // unlocked and removed
    QFile lock(lockPath);
    return !text.isEmpty() && lock.open(QIODevice::WriteOnly) && lock.write(text) == text.size();
}

} // namespace orv::test
