/*
 * Converts between bytes and text in a numbered Windows code page, accepting a result only when
 * converting it back gives the exact input. The constructor picks a converter once: Qt's
 * "windows-N" codec when both directions are valid, else on Windows the system's own, else none,
 * which makes every call return nullopt. decode and encode convert one way, then back, and
 * compare. After an error the Qt decoder or encoder is replaced, so even failed calls change the
 * object.
 */
#include "text/codepage.h"

#include <climits>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace orv {

namespace {

#if defined(Q_OS_WIN)
// Zero and negative numbers fail before the system is asked.
bool systemHasCodePage(int number) {
    return number > 0 && IsValidCodePage(static_cast<UINT>(number));
}

std::optional<QString> systemDecode(int number, QByteArrayView bytes) {
    if (bytes.isEmpty())
        return QString();
    // The system calls take int lengths; longer input fails rather than being cut short.
    if (bytes.size() > INT_MAX)
        return std::nullopt;
    const auto page = static_cast<UINT>(number);
    const int size = static_cast<int>(bytes.size());
    // MB_ERR_INVALID_CHARS: undefined bytes fail the call instead of becoming U+FFFD or '?'.
    const int needed =
        MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    // The first call only measures: with no buffer it returns the UTF-16 length needed, or 0 on
    // failure.
    if (needed <= 0)
        return std::nullopt;
    QString text(needed, Qt::Uninitialized);
    const int written = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, bytes.data(), size,
                                            reinterpret_cast<wchar_t*>(text.data()), needed);
    // The second call must fill exactly the room the first one measured.
    if (written != needed)
        return std::nullopt;
    return text;
}

std::optional<QByteArray> systemEncode(int number, QStringView text) {
    if (text.isEmpty())
        return QByteArray();
    if (text.size() > INT_MAX)
        return std::nullopt;
    const auto page = static_cast<UINT>(number);
    const int size = static_cast<int>(text.size());
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    // WC_NO_BEST_FIT_CHARS: no look-alikes; what remains unencodable sets usedDefault.
    BOOL usedDefault = FALSE;
    const int needed = WideCharToMultiByte(page, WC_NO_BEST_FIT_CHARS, wide, size, nullptr, 0,
                                           nullptr, &usedDefault);
    // A set usedDefault means some character has no encoding in this page, even though a byte
    // count came back.
    if (needed <= 0 || usedDefault)
        return std::nullopt;
    QByteArray bytes(needed, Qt::Uninitialized);
    const int written = WideCharToMultiByte(page, WC_NO_BEST_FIT_CHARS, wide, size, bytes.data(),
                                            needed, nullptr, &usedDefault);
    if (written != needed || usedDefault)
        return std::nullopt;
    return bytes;
}
#endif

} // namespace

CodePage::CodePage(int number)
    : m_number(number), m_qtName("windows-" + QByteArray::number(number)) {
    // Stateless: each call converts its input alone, carrying no partial sequence over to the next
    // call.
    m_decoder = QStringDecoder(m_qtName.constData(), QStringConverter::Flag::Stateless);
    m_encoder = QStringEncoder(m_qtName.constData(), QStringConverter::Flag::Stateless);
    // Both directions are needed, since decode and encode each check their result with the other
    // one.
    if (number > 0 && m_decoder.isValid() && m_encoder.isValid()) {
        m_converter = Converter::Qt;
        return;
    }
#if defined(Q_OS_WIN)
    // Fallback for pages Qt lacks; outside Windows the converter stays None.
    if (systemHasCodePage(number))
        m_converter = Converter::System;
#endif
}

std::optional<QString> CodePage::convertToText(QByteArrayView bytes) {
    switch (m_converter) {
    case Converter::Qt: {
        QString text = m_decoder.decode(bytes);
        if (!m_decoder.hasError())
            return text;
        // A Qt converter keeps reporting an error once it met one: start a fresh one.
        m_decoder = QStringDecoder(m_qtName.constData(), QStringConverter::Flag::Stateless);
        return std::nullopt;
    }
    // Outside Windows the constructor never sets System, so this case falls through to nullopt.
    case Converter::System:
#if defined(Q_OS_WIN)
        return systemDecode(m_number, bytes);
#endif
    case Converter::None:
        break;
    }
    return std::nullopt;
}

std::optional<QByteArray> CodePage::convertToBytes(QStringView text) {
    switch (m_converter) {
    case Converter::Qt: {
        QByteArray bytes = m_encoder.encode(text);
        if (!m_encoder.hasError())
            return bytes;
        // Same reset as for the decoder above.
        m_encoder = QStringEncoder(m_qtName.constData(), QStringConverter::Flag::Stateless);
        return std::nullopt;
    }
    case Converter::System:
#if defined(Q_OS_WIN)
        return systemEncode(m_number, text);
#endif
    case Converter::None:
        break;
    }
    return std::nullopt;
}

// Converters substitute what they do not know, not always saying so (ICU's writes '?' for an
// emoji and U+FFFD for an undefined pair): only an exact way back counts.
std::optional<QString> CodePage::decode(QByteArrayView bytes) {
    std::optional<QString> text = convertToText(bytes);
    // Example: if an undefined byte came out as U+FFFD, encoding U+FFFD does not give that byte
    // back, so the comparison fails.
    if (!text || convertToBytes(*text) != bytes)
        return std::nullopt;
    return text;
}

std::optional<QByteArray> CodePage::encode(QStringView text) {
    std::optional<QByteArray> bytes = convertToBytes(text);
    // Example: an emoji written as '?' decodes to '?', not to the emoji, so the text differs and
    // nullopt is returned.
    if (!bytes || convertToText(*bytes) != text)
        return std::nullopt;
    return bytes;
}

} // namespace orv
