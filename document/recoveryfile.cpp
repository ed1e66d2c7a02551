#include "document/recoveryfile.h"

#include "platform/filestore.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

namespace orv {

namespace {

const QString kSuffix = QStringLiteral(".recovery");
constexpr quint32 kMagic = 0x4f52564e; // "ORVN"
constexpr quint32 kFormat = 1;

QString lockPathFor(const QString& recoveryPath) {
    return recoveryPath.chopped(kSuffix.size()) + QStringLiteral(".lock");
}

} // namespace

RecoveryFile::RecoveryFile(const QString& root) : m_root(root) {
    if (m_root.isEmpty())
        m_root = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                 QStringLiteral("/recovery");
}

RecoveryFile::~RecoveryFile() = default;

QByteArray RecoveryFile::encode(const Content& content) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kFormat << content.path << content.fileBytes << content.text;
    return bytes;
}

bool RecoveryFile::decode(const QByteArray& bytes, Content* content) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 format = 0;
    in >> magic >> format;
    if (magic != kMagic || format != kFormat)
        return false;
    Content read;
    in >> read.path >> read.fileBytes >> read.text;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    *content = std::move(read);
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
    auto lock = std::make_unique<QLockFile>(lockPathFor(location));
    lock->setStaleLockTime(0); // only a lock whose process is gone is stale
    if (!lock->tryLock(0))
        return false;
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
    return writeWholeFileAtomically(m_location, encode(content), error);
}

void RecoveryFile::remove() {
    if (!m_location.isEmpty())
        QFile::remove(m_location);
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
        // Another editor that is still running holds its lock: its work is its own.
        auto lock = std::make_shared<QLockFile>(lockPathFor(location));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        QByteArray bytes;
        Orphan orphan{location, {}};
        if (!readWholeFile(location, &bytes, nullptr) || !decode(bytes, &orphan.content)) {
            // Torn or foreign: nothing in it can be trusted, and it would be offered forever.
            QFile::remove(location);
            lock->unlock();
            continue;
        }
        m_orphanLocks.append(lock);
        orphans.append(orphan);
    }
    return orphans;
}

void RecoveryFile::discard(const Orphan& orphan) {
    QFile::remove(orphan.location);
    const QString lockPath = lockPathFor(orphan.location);
    for (qsizetype i = 0; i < m_orphanLocks.size(); ++i) {
        if (m_orphanLocks[i]->fileName() == lockPath) {
            m_orphanLocks[i]->unlock();
            m_orphanLocks.removeAt(i);
            break;
        }
    }
}

} // namespace orv
