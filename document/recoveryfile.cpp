#include "document/recoveryfile.h"

#include "platform/filestore.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUuid>

namespace orv {

namespace {

const QString kSuffix = QStringLiteral(".recovery");
constexpr quint32 kMagic = 0x4f52564e; // "ORVN"
constexpr quint32 kFormat = 2;         // the run's token before the content
constexpr quint32 kFormatWithoutToken = 1;

// The locks this process holds, its own and the dead runs' it has taken up, by every
// RecoveryFile of the process: the process id alone cannot tell them from a dead run's.
struct HeldLocks {
    QMutex mutex;
    QSet<QString> paths;
};
HeldLocks& heldLocks() {
    static HeldLocks locks;
    return locks;
}

QString lockKey(const QString& lockPath) {
    return QDir::cleanPath(QFileInfo(lockPath).absoluteFilePath());
}

void holdLock(const QString& lockPath) {
    HeldLocks& held = heldLocks();
    const QMutexLocker locker(&held.mutex);
    held.paths.insert(lockKey(lockPath));
}

void releaseLock(const QString& lockPath) {
    HeldLocks& held = heldLocks();
    const QMutexLocker locker(&held.mutex);
    held.paths.remove(lockKey(lockPath));
}

bool heldByThisProcess(const QString& lockPath) {
    HeldLocks& held = heldLocks();
    const QMutexLocker locker(&held.mutex);
    return held.paths.contains(lockKey(lockPath));
}

// The machine's name as QLockFile writes it into a lock.
QString machineName() {
#if defined(Q_OS_WIN)
    return qEnvironmentVariable("COMPUTERNAME");
#else
    return QSysInfo::machineHostName();
#endif
}

// True when the lock file names this process on this machine.
bool namesThisProcess(const QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return false;
    return pid == QCoreApplication::applicationPid() && (host.isEmpty() || host == machineName());
}

} // namespace

RecoveryFile::RecoveryFile(const QString& root) : m_root(root) {
    if (m_root.isEmpty())
        m_root = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                 QStringLiteral("/recovery");
}

RecoveryFile::~RecoveryFile() {
    if (m_lock)
        releaseLock(m_lock->fileName());
    for (const std::shared_ptr<QLockFile>& lock : m_orphanLocks)
        releaseLock(lock->fileName());
}

QString RecoveryFile::lockLocation(const QString& recoveryLocation) {
    return recoveryLocation.chopped(kSuffix.size()) + QStringLiteral(".lock");
}

const QByteArray& RecoveryFile::thisRunsToken() {
    static const QByteArray token = QUuid::createUuid().toByteArray(QUuid::Id128);
    return token;
}

QByteArray RecoveryFile::encode(const Content& content, const QByteArray& runToken) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kFormat << runToken << content.path << content.fileBytes << content.text;
    return bytes;
}

bool RecoveryFile::decode(const QByteArray& bytes, Content* content, QByteArray* runToken) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 format = 0;
    in >> magic >> format;
    if (magic != kMagic || (format != kFormat && format != kFormatWithoutToken))
        return false;
    QByteArray token;
    if (format == kFormat)
        in >> token;
    Content read;
    in >> read.path >> read.fileBytes >> read.text;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    *content = std::move(read);
    if (runToken)
        *runToken = std::move(token);
    return true;
}

bool RecoveryFile::ensureOwnLock() {
    if (m_lock)
        return true;
    if (!QDir().mkpath(m_root))
        return false;
    // A name no other editor can pick, running now or later.
    const QString id = QStringLiteral("%1-%2")
                           .arg(QCoreApplication::applicationPid())
                           .arg(QUuid::createUuid().toString(QUuid::Id128));
    const QString location = m_root + QLatin1Char('/') + id + kSuffix;
    auto lock = std::make_unique<QLockFile>(lockLocation(location));
    lock->setStaleLockTime(0); // only a lock whose process is gone is stale
    if (!lock->tryLock(0))
        return false;
    holdLock(lock->fileName());
    m_lock = std::move(lock);
    m_location = location;
    return true;
}

bool RecoveryFile::write(const Content& content, QString* error) {
    if (!ensureOwnLock()) {
        if (error)
            *error = QDir::toNativeSeparators(m_root) + QStringLiteral("\r\n") +
                     QCoreApplication::translate("orv::RecoveryFile",
                                                 "복구 파일을 둘 폴더를 쓸 수 없습니다.");
        return false;
    }
    return writeWholeFileAtomically(m_location, encode(content, m_runToken), error);
}

void RecoveryFile::remove() {
    if (!m_location.isEmpty())
        QFile::remove(m_location);
}

bool RecoveryFile::writtenByThisRun(const QString& location) const {
    QByteArray bytes;
    Content content;
    QByteArray token;
    // This run writes its token into every file: one without it (of the earlier format, or
    // torn) is not this run's.
    return readWholeFile(location, &bytes, nullptr) && decode(bytes, &content, &token) &&
           !token.isEmpty() && token == m_runToken;
}

QList<RecoveryFile::Orphan> RecoveryFile::takeOrphans() {
    QList<Orphan> orphans;
    const QDir folder(m_root);
    const QStringList names =
        folder.entryList({QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QString& name : names) {
        const QString location = folder.filePath(name);
        if (location == m_location)
            continue;
        const QString lockPath = lockLocation(location);
        // This run's own work, or work of a dead run it has taken up already.
        if (heldByThisProcess(lockPath))
            continue;
        auto lock = std::make_shared<QLockFile>(lockPath);
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            // A lock naming a running process is that process's, as far as the lock can tell.
            // But a lock naming this process that this run does not hold was left by a dead run
            // that had this run's process id; its file, unless it holds this run's token, is
            // that dead run's work. Breaking the lock fails while anyone still holds it.
            if (!namesThisProcess(*lock) || writtenByThisRun(location) ||
                !lock->removeStaleLockFile() || !lock->tryLock(0))
                continue; // another editor that is still running: its work is its own
        }
        QByteArray bytes;
        Orphan orphan{location, {}};
        if (!readWholeFile(location, &bytes, nullptr) || !decode(bytes, &orphan.content)) {
            // Torn or foreign: nothing in it can be trusted, and it would be offered forever.
            QFile::remove(location);
            lock->unlock();
            continue;
        }
        holdLock(lock->fileName());
        m_orphanLocks.append(lock);
        orphans.append(orphan);
    }
    return orphans;
}

void RecoveryFile::discard(const Orphan& orphan) {
    QFile::remove(orphan.location);
    const QString lockPath = lockLocation(orphan.location);
    for (qsizetype i = 0; i < m_orphanLocks.size(); ++i) {
        if (m_orphanLocks[i]->fileName() == lockPath) {
            releaseLock(lockPath);
            m_orphanLocks[i]->unlock();
            m_orphanLocks.removeAt(i);
            break;
        }
    }
}

} // namespace orv
