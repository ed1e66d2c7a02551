/*
 * Reads one character's script, computes its upgraded text and bytes, and writes them. load keeps
 * the file's bytes and format. preview fills m_result and m_resultBytes, and write writes whatever
 * preview last produced. Before writing, write compares the file on disk with the kept bytes.
 */
#include "document/characterupgrade.h"

#include "document/scriptdocument.h"
#include "document/versionstore.h"
#include "platform/filestore.h"
#include "text/rtf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orv {

// The earlier result and UTF-8 flag are cleared before reading, so a failed load leaves no old
// preview; m_path is set even then.
bool CharacterUpgrade::load(const QString& path, QString* error) {
    m_path = path;
    m_result = {};
    m_resultBytes.clear();
    m_needsUtf8 = false;
    ScriptDocument document;
    if (!document.load(path, error))
        return false;
    m_text = document.plainText();
    m_bytes = document.fileBytes();
    m_rtf = ScriptDocument::isRtfFileName(path);
    // RTF keeps a default format, because preview turns the text into RTF bytes with
    // plainTextToRtf.
    m_format = m_rtf ? TextFileFormat{} : decodeTextFile(m_bytes).format;
    return true;
}

const UpgradeResult& CharacterUpgrade::preview(const QString& oldStock, const QString& newStock,
                                               const KnownSettings& known) {
    m_result = upgradeScript(oldStock, newStock, m_text, known);
    m_needsUtf8 = false;
    if (m_rtf) {
        m_resultBytes = plainTextToRtf(m_result.text);
        return m_result;
    }
    QString ignored;
    if (!encodeTextFile(m_result.text, m_format, &m_resultBytes, &ignored)) {
        // The new stock holds characters the file's encoding has no form for.
        m_needsUtf8 = true;
        TextFileFormat utf8;
        utf8.encoding = TextFileFormat::Encoding::Utf8;
        utf8.byteOrderMark = true;
        // Only the encoding and byte-order mark change; the file's line-end choice is kept.
        utf8.bareLf = m_format.bareLf;
        encodeTextFile(m_result.text, utf8, &m_resultBytes, &ignored);
    }
    return m_result;
}

QString CharacterUpgrade::encoding() const {
    return m_rtf ? QStringLiteral("RTF") : encodingName(m_format.encoding);
}

// With no folder the file is its own destination; otherwise "out" and "a/b.js" give "out/b.js".
QString CharacterUpgrade::destination(const QString& outFolder) const {
    if (outFolder.isEmpty())
        return m_path;
    return QDir(outFolder).filePath(QFileInfo(m_path).fileName());
}

CharacterUpgrade::WriteResult
CharacterUpgrade::write(const QString& outFolder, const VersionStore& versions, QString* error) {
    const QString target = destination(outFolder);
    const bool overItself = outFolder.isEmpty() || QFileInfo(target) == QFileInfo(m_path);
    QByteArray now;
    QString readError;
    // A failed read also counts as a change, so a file removed after its preview is not written.
    if (!readWholeFile(m_path, &now, &readError) || now != m_bytes) {
        if (error)
            *error = QCoreApplication::translate(
                "orv::CharacterUpgrade",
                "미리보기 뒤에 파일이 바뀌었습니다. 다시 추가해서 확인하세요.");
        return WriteResult::ChangedOnDisk;
    }
    if (overItself && m_resultBytes == m_bytes)
        return WriteResult::NothingToDo;
    if (!outFolder.isEmpty() && !QDir().mkpath(outFolder)) {
        if (error)
            *error =
                QDir::toNativeSeparators(outFolder) + QStringLiteral("\r\n") +
                QCoreApplication::translate("orv::CharacterUpgrade", "폴더를 만들 수 없습니다.");
        return WriteResult::Failed;
    }
    // The bytes about to be replaced are kept first, as every save keeps them; the write is
    // not refused when they cannot be.
    QString notKept;
    versions.keepCurrent(target, &notKept);
    if (!writeWholeFileAtomically(target, m_resultBytes, error))
        return WriteResult::Failed;
    // Only a write in place updates m_bytes, so the next write compares against the new file and
    // gives NothingToDo.
    if (overItself)
        m_bytes = m_resultBytes;
    return WriteResult::Written;
}

} // namespace orv
