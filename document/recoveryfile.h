#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QLockFile;

namespace orv {

// Unsaved work, kept in the user's data folder while the program runs, so that it survives a
// crash, a power cut or a forced shutdown. Each running editor writes its own recovery file
// and holds a lock beside it for as long as it runs; a file whose lock nobody holds was left
// by a run that did not end, and the next start offers it.
//
// A lock names its process by id, and Windows gives a dead process's id out again soon: a new
// run may have the very id its crashed predecessor had. So each run also has a random token,
// kept in memory and written into every recovery file it writes, and remembers which locks it
// holds; a lock naming this process that this run does not hold, over a file without this
// run's token, is a dead run's.
class RecoveryFile {
public:
    struct Content {
        QString path;         // the script the work belongs to
        QByteArray fileBytes; // the script's bytes when it was opened (or last saved)
        QString text;         // the document's text
    };
    // A recovery file left by a run that did not end, locked for the one editor handling it.
    struct Orphan {
        QString location;
        Content content;
    };

    // Keeps its files under root; an empty root is the user's data folder.
    explicit RecoveryFile(const QString& root = {});
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    const QString& root() const { return m_root; }
    // Moves this editor's recovery files under root (before the first write: a file written
    // already stays where it is, and is removed as usual).
    void setRoot(const QString& root) { m_root = root; }
    // This editor's own recovery file (made on the first write).
    const QString& location() const { return m_location; }
    // The lock beside a recovery file.
    static QString lockLocation(const QString& recoveryLocation);

    // The token this run writes into its recovery files: random, made once per process.
    static const QByteArray& thisRunsToken();
    const QByteArray& runToken() const { return m_runToken; }
    // Writes another token from now on: a test stands in for another run with it.
    void setRunToken(const QByteArray& token) { m_runToken = token; }

    // Writes content atomically over this editor's recovery file.
    bool write(const Content& content, QString* error);
    // Removes this editor's recovery file, if there is one.
    void remove();

    // The files under root left by runs that did not end, each now locked by this editor until
    // it is discarded or this object goes. A file another running editor holds is not listed.
    QList<Orphan> takeOrphans();
    // Deletes an orphan taken by takeOrphans (recovered or declined).
    void discard(const Orphan& orphan);

    // The file's bytes, with the token of the run that writes them.
    static QByteArray encode(const Content& content, const QByteArray& runToken = {});
    // Reads a file of this format or of the earlier one, which had no token (*runToken empty).
    static bool decode(const QByteArray& bytes, Content* content, QByteArray* runToken = nullptr);

private:
    bool ensureOwnLock();
    // True when location holds this run's token: work of this run, never offered to it.
    bool writtenByThisRun(const QString& location) const;

    QString m_root;
    QString m_location;
    QByteArray m_runToken = thisRunsToken();
    std::unique_ptr<QLockFile> m_lock;
    QList<std::shared_ptr<QLockFile>> m_orphanLocks;
};

} // namespace orv
