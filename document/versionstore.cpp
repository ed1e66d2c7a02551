/*
 * Keeps earlier bytes of a file in one folder per file under a root. Each folder is named by the
 * SHA-1 of the file's full path, and each copy by a zero-padded millisecond stamp, so sorting by
 * name is sorting by time. keep skips bytes equal to the newest copy, records the path in
 * path.txt, writes the copy atomically through the file store, then removes the oldest copies
 * beyond kLimit. versions lists the copies newest first, and read returns one copy's bytes.
 */
#include "document/versionstore.h"

#include "platform/filestore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv {

namespace {

const QString kSuffix = QStringLiteral(".ver");
// Every stamp is padded to this width, so names compare as numbers do: 42 becomes
// "000000000000042.ver".
constexpr int kStampDigits = 15;

// The name a version is stored under: the time it was kept, in milliseconds, so that names
// sort as the versions were kept.
QString stampName(qint64 msecs) {
    return QStringLiteral("%1").arg(msecs, kStampDigits, 10, QLatin1Char('0')) + kSuffix;
}

// The stored copies in a folder, oldest first.
QStringList storedNames(const QDir& folder) {
    // Only ".ver" files are listed, so path.txt is never taken for a version.
    return folder.entryList({QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
}

QString fullPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // A file that does not exist yet has no canonical path, so its absolute path still gives it a
    // folder.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

VersionStore::VersionStore(const QString& root) : m_root(root) {
    // An empty root becomes a "versions" folder in the application's local data location.
    if (m_root.isEmpty())
        m_root = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                 QStringLiteral("/versions");
}

VersionStore& VersionStore::standard() {
    // Built on first use with the default, empty root.
    static VersionStore store;
    return store;
}

QString VersionStore::folderFor(const QString& path) const {
    QString key = fullPath(path);
#if defined(Q_OS_WIN)
    key = key.toLower(); // one file, however its name is written
#endif
    // The hex digest gives a 40-character folder name, whatever characters the path holds.
    const QByteArray hash =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return m_root + QLatin1Char('/') + QString::fromLatin1(hash);
}

bool VersionStore::keep(const QString& path, const QByteArray& bytes, QString* error) const {
    const QString folderPath = folderFor(path);
    QDir folder(folderPath);
    // mkpath also creates any missing parent folders.
    if (!folder.exists() && !QDir().mkpath(folderPath)) {
        if (error)
            *error = QDir::toNativeSeparators(folderPath) + QStringLiteral("\r\n") +
                     QCoreApplication::translate("orv::VersionStore", "폴더를 만들 수 없습니다.");
        return false;
    }
    const QStringList names = storedNames(folder);
    if (!names.isEmpty()) {
        QByteArray newest;
        // A newest copy that cannot be read does not stop the keep; the bytes are simply kept
        // again.
        if (readWholeFile(folder.filePath(names.last()), &newest, nullptr) && newest == bytes)
            return true; // already the newest kept version
    }
    // The file's full path, so that a person looking into the folder knows whose versions
    // these are.
    const QString nameFile = folder.filePath(QStringLiteral("path.txt"));
    const QByteArray pathBytes = QDir::toNativeSeparators(fullPath(path)).toUtf8();
    QByteArray storedPath;
    // path.txt is written only when it is missing or names another path.
    if ((!readWholeFile(nameFile, &storedPath, nullptr) || storedPath != pathBytes) &&
        !writeWholeFileAtomically(nameFile, pathBytes, error))
        return false;

    qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    // The stamp is at least one past the newest name, so a clock set back, or two keeps in one
    // millisecond, still sort later. With newest 000000000000042 and a clock reading 40, the stamp
    // is 43.
    if (!names.isEmpty())
        stamp = std::max(stamp, names.last().left(kStampDigits).toLongLong() + 1);
    if (!writeWholeFileAtomically(folder.filePath(stampName(stamp)), bytes, error))
        return false;
    const QStringList kept = storedNames(folder);
    // Removes from the oldest while more than kLimit remain: with 31 copies, only index 0 goes.
    for (qsizetype i = 0; i + kLimit < kept.size(); ++i)
        QFile::remove(folder.filePath(kept[i]));
    return true;
}

bool VersionStore::keepCurrent(const QString& path, QString* error) const {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return true;
    QByteArray bytes;
    return readWholeFile(path, &bytes, error) && keep(path, bytes, error);
}

QList<VersionStore::Version> VersionStore::versions(const QString& path) const {
    QList<Version> out;
    const QDir folder(folderFor(path));
    const QStringList names = storedNames(folder);
    // newest first: the stored names sort by their time stamp
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        const QString& name = *it;
        const QFileInfo info(folder.filePath(name));
        bool ok = false;
        const qint64 msecs = name.left(kStampDigits).toLongLong(&ok);
        // A name whose first kStampDigits characters are not a number is left out of the list.
        if (!ok)
            continue;
        out.append({QDateTime::fromMSecsSinceEpoch(msecs), info.size(), info.filePath()});
    }
    return out;
}

bool VersionStore::read(const Version& version, QByteArray* bytes, QString* error) {
    return readWholeFile(version.location, bytes, error);
}

} // namespace orv
