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

    // Writes content atomically over this editor's recovery file.
    bool write(const Content& content, QString* error);
    // Removes this editor's recovery file, if there is one.
    void remove();

    // The files under root left by runs that did not end, each now locked by this editor until
    // it is discarded or this object goes. A file another running editor holds is not listed.
    QList<Orphan> takeOrphans();
    // Deletes an orphan taken by takeOrphans (recovered or declined).
    void discard(const Orphan& orphan);

    static QByteArray encode(const Content& content);
    static bool decode(const QByteArray& bytes, Content* content);

private:
    bool ensureOwnLock();

    QString m_root;
    QString m_location;
    std::unique_ptr<QLockFile> m_lock;
    QList<std::shared_ptr<QLockFile>> m_orphanLocks;
};

} // namespace orv
