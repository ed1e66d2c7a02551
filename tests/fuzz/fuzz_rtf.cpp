// The RTF reader and writer. Any bytes, read as RTF, give text without crashing or hanging, and
// never more characters than there were bytes. Any text written as RTF reads back as exactly
// that text: the first input byte picks how the rest becomes text (Latin-1, UTF-8 or raw UTF-16
// code units, lone surrogates included).
#include "text/rtf.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& in) {
    std::fprintf(stderr, "RTF property broken: %s (input %lld bytes: %s)\n", what,
                 static_cast<long long>(in.size()), in.toHex().constData());
    std::abort();
}

QString textFrom(const uint8_t* data, size_t size) {
    if (size == 0)
        return {};
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const auto n = static_cast<qsizetype>(size - 1);
    switch (data[0] % 3) {
    case 0:
        return QString::fromLatin1(rest, n);
    case 1:
        return QString::fromUtf8(rest, n);
    default: {
        std::vector<char16_t> units(size_t(n) / 2);
        if (!units.empty())
            std::memcpy(units.data(), rest, units.size() * sizeof(char16_t));
        return QString::fromUtf16(units.data(), qsizetype(units.size()));
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QString read = orv::rtfToPlainText(bytes);
    if (read.size() > bytes.size())
        fail("the reader made more characters than it was given bytes", bytes);

    const QString text = textFrom(data, size);
    const QByteArray rtf = orv::plainTextToRtf(text);
    if (!orv::looksLikeRtf(rtf))
        fail("the writer's output does not start like RTF", bytes);
    for (char c : rtf)
        if (static_cast<unsigned char>(c) >= 0x80)
            fail("the writer left a byte outside ASCII", bytes);
    if (orv::rtfToPlainText(rtf) != text)
        fail("reading what the writer wrote does not give the text back", bytes);
    return 0;
}
