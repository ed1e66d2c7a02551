/*
 * Holds one target script's text in a ScriptDocument, works out the steps' result against that
 * text on preview, and saves the result only on write. load clears the last result, so write after
 * a fresh load returns NothingToDo until preview runs again. write also refuses when the file's
 * bytes changed since they were read.
 */
#include "document/targetscript.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orv {

TargetScript::TargetScript() : m_document(std::make_unique<ScriptDocument>()) {}
TargetScript::~TargetScript() = default;
TargetScript::TargetScript(TargetScript&&) noexcept = default;
TargetScript& TargetScript::operator=(TargetScript&&) noexcept = default;

bool TargetScript::load(const QString& path, QString* error) {
    m_path = path;
    m_result = {};
    m_loaded = m_document->load(path, error);
    return m_loaded;
}

QString TargetScript::text() const {
    return m_document->plainText();
}

const ApplyResult& TargetScript::preview(const QList<EditStep>& steps, const KnownSettings& known) {
    // An unloaded script yields an empty result, whose changed() is false, so write() then does
    // nothing.
    m_result = m_loaded ? applySteps(m_document->plainText(), steps, known) : ApplyResult{};
    return m_result;
}

TargetScript::WriteResult TargetScript::write(QString* error) {
    if (!m_loaded || !m_result.changed())
        return WriteResult::NothingToDo;
    if (m_document->fileChangedOnDisk()) {
        if (error)
            *error = QCoreApplication::translate(
                "orv::TargetScript",
                "미리보기 뒤에 파일이 바뀌었습니다. 다시 추가해서 확인하세요.");
        return WriteResult::ChangedOnDisk;
    }
    const QString before = m_document->plainText();
    // save() is given only the path, so the result is first put into the document. On failure the
    // text as read is put back, so text() still returns what the file holds.
    m_document->setTextUnrecorded(m_result.text);
    if (!m_document->save(m_path, error)) {
        m_document->setTextUnrecorded(before);
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

bool isSameFile(const QString& a, const QString& b) {
    // canonicalFilePath() is empty for a path that does not exist, so a missing file never matches
    // anything, not even itself.
    const QString left = QFileInfo(a).canonicalFilePath();
    return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}

} // namespace orv
