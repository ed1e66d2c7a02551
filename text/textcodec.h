#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

// How a plain-text script file was stored, so that it can be written back the same way.
struct TextFileFormat {
    enum class Encoding {
        Utf8,
        Utf16LE,
        Utf16BE,
        Windows949, // the Korean legacy code page
        Bytes,      // anything else: one character per byte, U+0000..U+00FF
    };
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
    bool bareLf = false; // lines end in LF alone; inside the document they end in CR LF

    bool operator==(const TextFileFormat&) const = default;
};

struct DecodedText {
    QString text; // lines separated by CR LF
    TextFileFormat format;
};

// Decodes file bytes. Never fails: bytes that are neither UTF-8 nor the Korean code page
// (decoding and re-encoding to the same bytes) are mapped one character per byte.
DecodedText decodeTextFile(const QByteArray& bytes);

// Encodes document text in the given format. Refuses (false, with a message in error) text
// that the encoding cannot hold; nothing is ever replaced silently.
bool encodeTextFile(const QString& text, const TextFileFormat& format, QByteArray* out,
                    QString* error);

QString encodingName(TextFileFormat::Encoding encoding);

} // namespace orv
