#pragma once

#include "text/textcodec.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace orv {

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

    // The content becomes text, taken as plain text even if it looks like RTF.
    void replaceContent(const QString& text);
    void clear();

    // A name whose last four characters are exactly ".rtf" is an RTF file.
    static bool isRtfFileName(const QString& path);

    // Reads a file. On failure returns false with a message in error and leaves the document
    // as it was.
    bool load(const QString& path, QString* error);
    // Writes the document to a file through a temporary file in the same folder, so a failed
    // save leaves the old file whole. An unedited document writes its file's bytes unchanged.
    bool save(const QString& path, QString* error) const;

Q_SIGNALS:
    void changed();

private:
    QByteArray bytesFor(bool asRtf, QString* error, bool* ok) const;

    QString m_text;
    TextFileFormat m_format;
    // The bytes the document was loaded from, while its text is still what they decode to.
    QByteArray m_loadedBytes;
    bool m_loadedAsRtf = false;
    bool m_unedited = false;
};

} // namespace orv
