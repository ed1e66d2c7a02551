/*
 * Holds the script's text, its undo history and the bytes it was loaded from, and turns window
 * edits, undo and redo into changes of that text. Edits enter through applyEdit, alone or gathered
 * by an EditGroup, and each recorded one becomes a TextEditCommand that keeps only the changed
 * span; its undo and redo call back into restoreSpan. setText and restoreSpan both recheck the
 * modified flag against the saved text and emit changed. Loading keeps the file's bytes so that an
 * unedited document saves them back unchanged, and saving first asks the version store to keep the
 * file about to be overwritten.
 */
#include "document/scriptdocument.h"
#include "document/versionstore.h"

#include "platform/filestore.h"
#include "text/rtf.h"

#include <QCoreApplication>
#include <QDir>
#include <QUndoCommand>

namespace orv {

// One recorded edit, kept as the inverse edit: the span that changed and its text before and
// after, so undo brings back the exact text without a copy of the whole script.
class TextEditCommand : public QUndoCommand {
public:
    TextEditCommand(ScriptDocument& document, const QString& before, const QString& after,
                    QList<EditStep> steps)
        : m_document(document), m_steps(std::move(steps)) {
        // Finds the changed span by trimming the common head and tail: before "abcXYdef" and after
        // "abcZdef" give head 3 and tail 3, so "XY" is removed and "Z" inserted at 3.
        const qsizetype shorter = std::min(before.size(), after.size());
        qsizetype head = 0;
        while (head < shorter && before[head] == after[head])
            ++head;
        qsizetype tail = 0;
        // The tail is capped at shorter minus head so head and tail never overlap: before "aa" and
        // after "aaa" give head 2 and tail 0, inserting "a" at 2.
        while (tail < shorter - head &&
               before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        m_position = head;
        m_removed = before.mid(head, before.size() - head - tail);
        m_inserted = after.mid(head, after.size() - head - tail);
        setText(describeSteps(m_steps));
    }

    // Replaces the inserted span with the removed text; redo does the reverse, so both rely on the
    // text being exactly what the other left.
    void undo() override { m_document.restoreSpan(m_position, m_inserted.size(), m_removed); }
    void redo() override {
        // The text already is what the edit made when the command is first pushed.
        if (m_pushed)
            m_document.restoreSpan(m_position, m_removed.size(), m_inserted);
        // QUndoStack::push calls redo once, and that first call must not apply the edit a second
        // time.
        m_pushed = true;
    }

    const QList<EditStep>& steps() const { return m_steps; }

private:
    ScriptDocument& m_document;
    QList<EditStep> m_steps;
    qsizetype m_position = 0;
    QString m_removed;
    QString m_inserted;
    bool m_pushed = false;
};

ScriptDocument::ScriptDocument(QObject* parent) : QObject(parent) {}

void ScriptDocument::applyEdit(const QList<EditStep>& steps, const QString& newText) {
    // Inside a group, nothing is pushed here; the outermost EditGroup's destructor records one
    // command for all the steps gathered.
    if (m_groupDepth > 0) {
        if (newText != m_text) {
            m_groupSteps += steps;
            setText(newText);
        }
        return;
    }
    // An edit that leaves the text as it was records nothing.
    if (newText == m_text)
        return;
    // The old text is copied first because setText overwrites m_text.
    const QString before = m_text;
    setText(newText);
    m_history.push(new TextEditCommand(*this, before, m_text, steps));
}

ScriptDocument::EditGroup::EditGroup(ScriptDocument& document) : m_document(document) {
    // Only the outermost group records the start text; nested groups only raise the depth.
    if (m_document.m_groupDepth++ == 0) {
        m_document.m_groupStartText = m_document.m_text;
        m_document.m_groupSteps.clear();
    }
}

ScriptDocument::EditGroup::~EditGroup() {
    // Inner groups end here; the outermost one compares against the start text, so a group whose
    // edits cancel out records nothing and drops its steps.
    if (--m_document.m_groupDepth > 0)
        return;
    const QString before = std::exchange(m_document.m_groupStartText, QString());
    const QList<EditStep> steps = std::exchange(m_document.m_groupSteps, {});
    if (before != m_document.m_text)
        m_document.m_history.push(
            new TextEditCommand(m_document, before, m_document.m_text, steps));
}

QList<EditStep> ScriptDocument::recordedSteps() const {
    QList<EditStep> steps;
    // Commands below the history's index are in effect; those from the index on have been undone.
    for (int i = 0; i < m_history.index(); ++i)
        if (const auto* edit = dynamic_cast<const TextEditCommand*>(m_history.command(i)))
            steps += edit->steps();
    return steps;
}

QString ScriptDocument::undoDescription() const {
    return describeEdit(m_history.index() - 1);
}

QString ScriptDocument::redoDescription() const {
    return describeEdit(m_history.index());
}

QString ScriptDocument::describeEdit(int index) const {
    if (index < 0 || index >= m_history.count())
        return {};
    const QUndoCommand* command = m_history.command(index);
    const auto* edit = dynamic_cast<const TextEditCommand*>(command);
    // Falls back to the command's stored text when it carries no steps or is not a text edit.
    return edit && !edit->steps().isEmpty() ? describeSteps(edit->steps()) : command->text();
}

void ScriptDocument::restoreSpan(qsizetype position, qsizetype length, const QString& replacement) {
    m_text.replace(position, length, replacement);
    // Undoing back to exactly the loaded text makes the document unedited again, so saving writes
    // the original bytes; an empty loaded file never qualifies.
    m_unedited = !m_loadedBytes.isEmpty() && m_text == m_loadedText;
    updateModified();
    Q_EMIT changed();
    Q_EMIT restored();
}

void ScriptDocument::updateModified() {
    // Compares the whole text with the saved text, so undoing back to it clears the flag; the
    // signal fires only when the flag flips.
    const bool modified = m_text != m_savedText;
    if (modified == m_modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

void ScriptDocument::resetHistory() {
    m_history.clear();
    m_groupSteps.clear();
    // Clearing the history makes the current text the baseline, so the document is unmodified
    // afterwards.
    m_savedText = m_text;
    updateModified();
}

void ScriptDocument::setSaved(const QString& path, const QByteArray& bytes) {
    m_filePath = path;
    m_fileBytes = bytes;
    m_savedText = m_text;
    updateModified();
}

bool ScriptDocument::fileChangedOnDisk() const {
    if (m_filePath.isEmpty())
        return false;
    QByteArray now;
    QString ignored;
    if (!readWholeFile(m_filePath, &now, &ignored))
        return true; // gone or unreadable: not what we read
    return now != m_fileBytes;
}

QString ScriptDocument::rtfText() const {
    // An RTF file loaded and not edited since gives back its own source.
    if (m_unedited && m_loadedAsRtf)
        return QString::fromLatin1(m_loadedBytes);
    return QString::fromLatin1(plainTextToRtf(m_text));
}

void ScriptDocument::setText(const QString& text) {
    // The file's own bytes stand for the text only while it is what they decode to.
    if (text != m_text)
        m_unedited = false;
    m_text = text;
    updateModified();
    Q_EMIT changed();
}

void ScriptDocument::clear() {
    m_text.clear();
    m_unedited = false;
    m_loadedBytes.clear();
    m_format = {};
    m_loadedText.clear();
    m_filePath.clear();
    m_fileBytes.clear();
    resetHistory();
    Q_EMIT changed();
}

bool ScriptDocument::isRtfFileName(const QString& path) {
    return path.endsWith(QStringLiteral(".rtf"));
}

const VersionStore& ScriptDocument::versionStore() const {
    return m_versions ? *m_versions : VersionStore::standard();
}

QString ScriptDocument::textOfFile(const QString& path, const QByteArray& bytes) {
    if (isRtfFileName(path))
        return rtfToPlainText(bytes);
    return decodeTextFile(bytes).text;
}

bool ScriptDocument::load(const QString& path, QString* error) {
    QByteArray bytes;
    if (!readWholeFile(path, &bytes, error))
        return false;
    return loadBytes(path, std::move(bytes), error);
}

bool ScriptDocument::loadBytes(const QString& path, QByteArray bytes, QString* error) {
    const bool asRtf = isRtfFileName(path);
    // The RTF check comes before any member changes, so a rejected file leaves the document
    // untouched.
    if (asRtf) {
        if (!looksLikeRtf(bytes)) {
            if (error)
                *error = QDir::toNativeSeparators(path) + QStringLiteral("\r\n") +
                         QCoreApplication::translate("orv::ScriptDocument",
                                                     "RTF 형식의 파일이 아닙니다.");
            return false;
        }
        m_text = rtfToPlainText(bytes);
        m_format = {};
    } else {
        DecodedText decoded = decodeTextFile(bytes);
        m_text = std::move(decoded.text);
        m_format = decoded.format;
    }
    m_loadedBytes = std::move(bytes);
    m_loadedAsRtf = asRtf;
    m_unedited = true;
    m_loadedText = m_text;
    m_filePath = path;
    m_fileBytes = m_loadedBytes;
    // resetHistory makes the loaded text the saved text, so a fresh load is never modified.
    resetHistory();
    Q_EMIT changed();
    return true;
}

QByteArray ScriptDocument::bytesFor(bool asRtf, QString* error, bool* ok) const {
    *ok = true;
    // The original bytes are reused only for the format they came in; a text file saved under an
    // ".rtf" name is rendered from the plain text.
    if (m_unedited && asRtf == m_loadedAsRtf)
        return m_loadedBytes;
    if (asRtf)
        return plainTextToRtf(m_text);
    QByteArray out;
    *ok = encodeTextFile(m_text, m_format, &out, error);
    return out;
}

bool ScriptDocument::save(const QString& path, QString* error) {
    bool ok = false;
    const QByteArray bytes = bytesFor(isRtfFileName(path), error, &ok);
    if (!ok) {
        if (error)
            *error = QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + *error;
        return false;
    }
    // The bytes about to be replaced are kept first; a save is not refused when they cannot
    // be (a read-only data folder): the caller says so.
    QString notKept;
    // A failure with no message still gets "?", so versionNotKept is non-empty whenever the
    // earlier version was not kept.
    if (!versionStore().keepCurrent(path, &notKept) && notKept.isEmpty())
        notKept = QStringLiteral("?");
    if (!writeWholeFileAtomically(path, bytes, error))
        return false;
    // Set only once the write succeeded; a failed save leaves the previous value.
    m_versionNotKept = notKept;
    setSaved(path, bytes);
    return true;
}

} // namespace orv
