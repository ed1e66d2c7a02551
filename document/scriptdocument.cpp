#include "document/scriptdocument.h"

#include "platform/filestore.h"
#include "text/rtf.h"

#include <QDir>

namespace orv {

ScriptDocument::ScriptDocument(QObject* parent) : QObject(parent) {}

QString ScriptDocument::rtfText() const {
    if (m_unedited && m_loadedAsRtf)
        return QString::fromLatin1(m_loadedBytes);
    return QString::fromLatin1(plainTextToRtf(m_text));
}

void ScriptDocument::replaceContent(const QString& text) {
    if (!(m_unedited && text == m_text))
        m_unedited = false;
    m_text = text;
    Q_EMIT changed();
}

void ScriptDocument::clear() {
    m_text.clear();
    m_unedited = false;
    m_loadedBytes.clear();
    m_format = {};
    Q_EMIT changed();
}

bool ScriptDocument::isRtfFileName(const QString& path) {
    return path.endsWith(QStringLiteral(".rtf"));
}

bool ScriptDocument::load(const QString& path, QString* error) {
    QByteArray bytes;
    if (!readWholeFile(path, &bytes, error))
        return false;
    const bool asRtf = isRtfFileName(path);
    if (asRtf) {
        if (!looksLikeRtf(bytes)) {
            if (error)
                *error = QDir::toNativeSeparators(path) +
                         QStringLiteral("\r\nRTF 형식의 파일이 아닙니다.");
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
    Q_EMIT changed();
    return true;
}

QByteArray ScriptDocument::bytesFor(bool asRtf, QString* error, bool* ok) const {
    *ok = true;
    if (m_unedited && asRtf == m_loadedAsRtf)
        return m_loadedBytes;
    if (asRtf)
        return plainTextToRtf(m_text);
    QByteArray out;
    *ok = encodeTextFile(m_text, m_format, &out, error);
    return out;
}

bool ScriptDocument::save(const QString& path, QString* error) const {
    bool ok = false;
    const QByteArray bytes = bytesFor(isRtfFileName(path), error, &ok);
    if (!ok) {
        if (error)
            *error = QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + *error;
        return false;
    }
    return writeWholeFileAtomically(path, bytes, error);
}

} // namespace orv
