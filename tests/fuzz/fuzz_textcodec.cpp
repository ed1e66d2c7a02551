// The text file codec on arbitrary file bytes: decoding never fails, and the decoded text
// encodes back to the very bytes it came from. The one documented exception is a file whose
// line ends are mixed with bare LF in the majority: it is written back with LF throughout.
#include "text/textcodec.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& in) {
    std::fprintf(stderr, "codec property broken: %s (input %lld bytes: %s)\n", what,
                 static_cast<long long>(in.size()), in.toHex().constData());
    std::abort();
}

// The file's bytes with every CR LF written as LF, in the file's own code units.
QByteArray withLfLineEnds(const QByteArray& bytes, const orv::TextFileFormat& format) {
    using E = orv::TextFileFormat::Encoding;
    if (format.encoding != E::Utf16LE && format.encoding != E::Utf16BE) {
        QByteArray out = bytes;
        return out.replace("\r\n", "\n");
    }
    const bool le = format.encoding == E::Utf16LE;
    const auto unit = [&](qsizetype i) {
        const auto lo = static_cast<unsigned char>(bytes[le ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(bytes[le ? i + 1 : i]);
        return char16_t(lo | hi << 8);
    };
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        if (i + 1 >= bytes.size()) {
            out += bytes[i];
            break;
        }
        if (unit(i) == u'\r' && i + 3 < bytes.size() && unit(i + 2) == u'\n')
            continue; // the CR of a CR LF pair
        out += bytes.mid(i, 2);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const orv::DecodedText decoded = orv::decodeTextFile(bytes);

    // Inside the document every line ends in CR LF.
    if (decoded.format.bareLf) {
        for (qsizetype i = 0; i < decoded.text.size(); ++i)
            if (decoded.text[i] == u'\n' && (i == 0 || decoded.text[i - 1] != u'\r'))
                fail("bare LF left in the document text", bytes);
    }

    QByteArray again;
    QString error;
    if (!orv::encodeTextFile(decoded.text, decoded.format, &again, &error))
        fail("an unedited decode cannot be encoded in its own format", bytes);

    const QByteArray expected =
        decoded.format.bareLf ? withLfLineEnds(bytes, decoded.format) : bytes;
    if (again != expected)
        fail("an unedited decode does not encode back to the same bytes", bytes);

    return 0;
}
