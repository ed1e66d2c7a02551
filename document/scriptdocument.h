#pragma once

#include "text/editstep.h"
#include "text/textcodec.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUndoStack>

namespace orv {

class VersionStore;

// The one text the program works on: a bot script as plain text with CR LF line ends, plus
// the file format it came from so that saving writes it back the same way. Dialogs read and
// replace the whole text; the document knows nothing of widgets.
class ScriptDocument : public QObject {
    Q_OBJECT
public:
    explicit ScriptDocument(QObject* parent = nullptr);
    ~ScriptDocument() override = default;

    QString plainText() const { return m_text; }
    // The RTF source of the same content: a file loaded as RTF and not edited since keeps its
    // own source, anything else is rendered from the plain text.
    QString rtfText() const;

    // The content becomes text, taken as plain text even if it looks like RTF, with no
    // recorded edit: for a document no user edits (a target script being written with
    // applied steps, tests, benchmarks). Windows edit through applyEdit, files come through load.
    void setTextUnrecorded(const QString& text) { setText(text); }
    // Clears the text and the history.
    void clear();

    // A window's change: the content becomes newText, recorded as one undoable edit made of
    // steps. A change that alters no character records nothing.
    void applyEdit(const QList<EditStep>& steps, const QString& newText);
    void applyEdit(const EditStep& step, const QString& newText) {
        applyEdit(QList{step}, newText);
    }

    // While an EditGroup lives, every applyEdit joins one recorded edit (a window's closing
    // write-back of all its fields is one step for the user).
    class EditGroup {
    public:
        explicit EditGroup(ScriptDocument& document);
        ~EditGroup();
        EditGroup(const EditGroup&) = delete;
        EditGroup& operator=(const EditGroup&) = delete;

    private:
        ScriptDocument& m_document;
    };

    // The recorded edits, for undo and redo. Opening, resetting and clearing empty it.
    QUndoStack* history() { return &m_history; }
    // The steps of the edits that are in effect (undone ones excluded), oldest first.
    QList<EditStep> recordedSteps() const;
    // What undo would take back and redo would do again, described in the language in use
    // (the history's own texts stay in the language they were recorded in); empty when there
    // is nothing to take back or do again.
    QString undoDescription() const;
    QString redoDescription() const;
    // The text as it was opened or last saved, and whether the document differs from it.
    const QString& savedText() const { return m_savedText; }
    bool isModified() const { return m_modified; }
    // The file the document was last loaded from or saved to; empty when there is none.
    const QString& filePath() const { return m_filePath; }
    // That file's bytes as last read or written.
    const QByteArray& fileBytes() const { return m_fileBytes; }
    // True when that file's bytes are no longer those the document read or wrote last (another
    // program changed it since); false when they are, or when there is no such file.
    bool fileChangedOnDisk() const;

    // The plain text a file of that name holding bytes reads as (what load would make of it).
    static QString textOfFile(const QString& path, const QByteArray& bytes);

    // A name whose last four characters are exactly ".rtf" is an RTF file.
    static bool isRtfFileName(const QString& path);

    // Reads a file. On failure returns false with a message in error and leaves the document
    // as it was.
    bool load(const QString& path, QString* error);
    // Takes bytes as the content of path, as load does once it has read them. False (and the
    // document as it was) when a ".rtf" name holds no RTF.
    bool loadBytes(const QString& path, QByteArray bytes, QString* error = nullptr);
    // Writes the document to a file through a temporary file in the same folder, so a failed
    // save leaves the old file whole. An unedited document writes its file's bytes unchanged.
    // A successful save makes the saved text the document's baseline (no unsaved changes).
    // Before an existing file is overwritten, its bytes are kept as an earlier version.
    bool save(const QString& path, QString* error);
    // Empty when the last successful save kept the overwritten file's earlier version (or
    // there was none); otherwise why it could not be kept. The save itself went through.
    const QString& versionNotKept() const { return m_versionNotKept; }
    // Where earlier versions are kept (the user's data folder unless a test says otherwise).
    void setVersionStore(const VersionStore* store) { m_versions = store; }
    const VersionStore& versionStore() const;

Q_SIGNALS:
    void changed();
    // An undo or redo replaced the text: every view shows the document as it now is.
    void restored();
    void modifiedChanged(bool modified);

private:
    friend class TextEditCommand;
    // Every change of the content but undo and redo goes through here.
    void setText(const QString& text);
    QByteArray bytesFor(bool asRtf, QString* error, bool* ok) const;
    // Puts replacement in place of length characters at position (undo and redo).
    void restoreSpan(qsizetype position, qsizetype length, const QString& replacement);
    void setSaved(const QString& path, const QByteArray& bytes);
    void updateModified();
    void resetHistory();
    // The recorded edit at index of the history, described in the language in use.
    QString describeEdit(int index) const;

    QString m_text;
    TextFileFormat m_format;
    // The bytes the document was loaded from, while its text is still what they decode to.
    QByteArray m_loadedBytes;
    bool m_loadedAsRtf = false;
    bool m_unedited = false;
    // The text the loaded bytes decode to: undoing back to it restores the exact bytes.
    QString m_loadedText;

    QUndoStack m_history;
    int m_groupDepth = 0;
    QString m_groupStartText;
    QList<EditStep> m_groupSteps;
    QString m_savedText;
    bool m_modified = false;
    QString m_filePath;
    QByteArray m_fileBytes;                   // as last read from or written to m_filePath
    const VersionStore* m_versions = nullptr; // null: the standard store
    QString m_versionNotKept;
};

} // namespace orv
