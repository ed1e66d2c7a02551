#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace orv {

// Earlier versions of the scripts the program overwrites, kept in the user's data folder
// (never beside the script: the bot reads its own folder). Per file, the newest kLimit
// versions with the time they were kept and the file's full path; a version equal to the
// newest one kept is not kept twice.
class VersionStore {
public:
    static constexpr int kLimit = 30;

    struct Version {
        QDateTime time;   // when it was kept (the moment before the file was overwritten)
        qint64 size = 0;  // bytes
        QString location; // the stored copy
    };

    // Keeps its versions under root; an empty root is the user's data folder.
    explicit VersionStore(const QString& root = {});

    // The store every save goes through, in the user's data folder.
    static VersionStore& standard();

    const QString& root() const { return m_root; }
    // Keeps bytes as the newest version of path. False, with a message, when they could not
    // be kept (a read-only data folder, a full disk); the file itself is never touched.
    bool keep(const QString& path, const QByteArray& bytes, QString* error) const;
    // Keeps path's present bytes, when the file exists; true when there is nothing to keep.
    bool keepCurrent(const QString& path, QString* error) const;
    // path's versions, newest first.
    QList<Version> versions(const QString& path) const;
    static bool read(const Version& version, QByteArray* bytes, QString* error);

private:
    QString folderFor(const QString& path) const;

    QString m_root;
};

} // namespace orv
