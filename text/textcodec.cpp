/*
 * Turns script file bytes into document text and back, keeping track of how the file was stored.
 * decodeTextFile tries the BOM-marked Unicode encodings first, then plain UTF-8, the Korean code
 * page and finally one character per byte. It records the encoding, the BOM and the line-end style
 * in a TextFileFormat. encodeTextFile uses that format to restore bare LFs and the BOM. For the
 * UTF encodings, both directions are checked by a round trip, so such a format is chosen, or a
 * text saved in it, only when the bytes come back exactly.
 */
#include "text/textcodec.h"

#include "text/codepage.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace orv {

namespace {

// The Windows code page number handed to CodePage for TextFileFormat::Encoding::Windows949.
constexpr int kKoreanCodePage = 949;

// Decodes with a Qt codec and accepts the result only if it encodes back to the same bytes.
std::optional<QString> exactDecode(const QByteArray& bytes, QStringDecoder decoder,
                                   QStringEncoder encoder) {
    if (!decoder.isValid() || !encoder.isValid())
        return std::nullopt;
    // Decoding alone would accept bytes a codec reads loosely; re-encoding and comparing byte for
    // byte rejects any input whose text would not be written back identically.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    const QByteArray again = encoder.encode(text);
    if (encoder.hasError() || again != bytes)
        return std::nullopt;
    return text;
}

std::optional<QString> decodeAs(const QByteArray& bytes, TextFileFormat::Encoding encoding) {
    using E = TextFileFormat::Encoding;
    // ConvertInitialBom keeps a leading byte order mark as a U+FEFF character instead of dropping
    // it, and Stateless treats each call on its own; with both, decoding and encoding are exact
    // inverses, which exactDecode relies on. decodeTextFile cuts off a file's own BOM before
    // calling this.
    const auto keepBom =
        QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;
    switch (encoding) {
    case E::Utf8:
        return exactDecode(bytes, QStringDecoder(QStringConverter::Utf8, keepBom),
                           QStringEncoder(QStringConverter::Utf8, keepBom));
    case E::Utf16LE:
        return exactDecode(bytes, QStringDecoder(QStringConverter::Utf16LE, keepBom),
                           QStringEncoder(QStringConverter::Utf16LE, keepBom));
    case E::Utf16BE:
        return exactDecode(bytes, QStringDecoder(QStringConverter::Utf16BE, keepBom),
                           QStringEncoder(QStringConverter::Utf16BE, keepBom));
    case E::Windows949:
        return CodePage(kKoreanCodePage).decode(bytes);
    // Latin-1 maps each byte to the character of the same number, so this case never fails and
    // serves as the last fallback of decodeTextFile.
    case E::Bytes:
        return QString::fromLatin1(bytes);
    }
    return std::nullopt;
}

// The marks checked for on reading and written when the format has byteOrderMark; the other
// encodings get none.
QByteArray bomFor(TextFileFormat::Encoding encoding) {
    using E = TextFileFormat::Encoding;
    switch (encoding) {
    case E::Utf8:
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case E::Utf16LE:
        return QByteArrayLiteral("\xFF\xFE");
    case E::Utf16BE:
        return QByteArrayLiteral("\xFE\xFF");
    default:
        return {};
    }
}

// A file counts as LF-only when bare LFs outnumber CR LF pairs; its bare LFs become CR LF.
QString normaliseLineEnds(const QString& text, bool* bareLf) {
    // Counts LFs preceded by CR apart from bare LFs. For "a\nb\r\nc\n", lf is 2 and crlf is 1, so
    // the file is marked bareLf and becomes "a\r\nb\r\nc\r\n". On a tie, the text is returned as
    // it is.
    qsizetype crlf = 0;
    qsizetype lf = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            if (i > 0 && text[i - 1] == u'\r')
                ++crlf;
            else
                ++lf;
        }
    }
    *bareLf = lf > crlf;
    if (!*bareLf)
        return text;
    QString out;
    // Each bare LF gains one CR, so lf extra characters are enough.
    out.reserve(text.size() + lf);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            out += u'\r';
        out += text[i];
    }
    return out;
}

std::optional<QByteArray> encodeBody(const QString& text, TextFileFormat::Encoding encoding) {
    using E = TextFileFormat::Encoding;
    // One byte per character holds only U+0000..U+00FF; a larger character refuses the whole text
    // instead of being replaced.
    if (encoding == E::Bytes) {
        for (QChar c : text)
            if (c.unicode() > 0xFF)
                return std::nullopt;
        return text.toLatin1();
    }
    if (encoding == E::Windows949)
        return CodePage(kKoreanCodePage).encode(text);
    const auto flags =
        QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;
    QStringEncoder encoder = [&] {
        switch (encoding) {
        case E::Utf16LE:
            return QStringEncoder(QStringConverter::Utf16LE, flags);
        case E::Utf16BE:
            return QStringEncoder(QStringConverter::Utf16BE, flags);
        default:
            return QStringEncoder(QStringConverter::Utf8, flags);
        }
    }();
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    // Codecs substitute what they cannot hold; only an exact way back counts.
    const std::optional<QString> back = decodeAs(bytes, encoding);
    if (!back || *back != text)
        return std::nullopt;
    return bytes;
}

} // namespace

QString encodingName(TextFileFormat::Encoding encoding) {
    using E = TextFileFormat::Encoding;
    switch (encoding) {
    case E::Utf8:
        return QStringLiteral("UTF-8");
    case E::Utf16LE:
        return QStringLiteral("UTF-16LE");
    case E::Utf16BE:
        return QStringLiteral("UTF-16BE");
    case E::Windows949:
        return QStringLiteral("CP949");
    case E::Bytes:
        return QStringLiteral("8-bit");
    }
    return {};
}

DecodedText decodeTextFile(const QByteArray& bytes) {
    using E = TextFileFormat::Encoding;
    DecodedText result;
    std::optional<QString> text;

    // A file that starts with a BOM is decoded without it, and the format keeps byteOrderMark set.
    // If the rest does not decode exactly, the whole file, BOM bytes included, falls through to
    // the plain tries below.
    for (E withBom : {E::Utf8, E::Utf16LE, E::Utf16BE}) {
        const QByteArray bom = bomFor(withBom);
        if (!text && bytes.startsWith(bom)) {
            text = decodeAs(bytes.mid(bom.size()), withBom);
            if (text)
                result.format = {withBom, true, false};
        }
    }
    // Plain tries in order: UTF-8, then the Korean code page, then Bytes, which always succeeds,
    // so text holds a value before its line ends are read.
    for (E plain : {E::Utf8, E::Windows949, E::Bytes}) {
        if (!text) {
            text = decodeAs(bytes, plain);
            if (text)
                result.format = {plain, false, false};
        }
    }
    // bareLf is filled in here; the format was set above with it false.
    result.text = normaliseLineEnds(*text, &result.format.bareLf);
    return result;
}

bool encodeTextFile(const QString& text, const TextFileFormat& format, QByteArray* out,
                    QString* error) {
    QString body = text;
    // For a bareLf file, the document's CR LF pairs become LF again before encoding.
    if (format.bareLf)
        body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const std::optional<QByteArray> bytes = encodeBody(body, format.encoding);
    if (!bytes) {
        if (error) {
            *error =
                QCoreApplication::translate(
                    "orv::TextCodec", "스크립트에 이 파일의 인코딩(%1)으로 저장할 수 없는 문자가 "
                                      "있습니다.")
                    .arg(encodingName(format.encoding));
        }
        return false;
    }
    *out = (format.byteOrderMark ? bomFor(format.encoding) : QByteArray()) + *bytes;
    return true;
}

} // namespace orv
