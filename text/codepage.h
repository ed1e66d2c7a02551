#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>

#include <optional>

namespace orv {

// Text in one Windows ANSI code page (949 the Korean one, 1252 the Western one), both ways,
// exactly or not at all: bytes the code page does not define, and text it cannot hold, give
// nullopt; nothing is replaced by a default character or a look-alike.
//
// Qt converts a code page when it is built with ICU ("windows-949"). A Qt without ICU has no
// such converter; on Windows the system's own code page tables then do the work
// (MultiByteToWideChar / WideCharToMultiByte), so the Korean code page works there either way.
class CodePage {
public:
    enum class Converter { None, Qt, System };

    explicit CodePage(int number);

    int number() const { return m_number; }
    Converter converter() const { return m_converter; }
    bool isAvailable() const { return m_converter != Converter::None; }

    std::optional<QString> decode(QByteArrayView bytes);
    std::optional<QByteArray> encode(QStringView text);

private:
    std::optional<QString> convertToText(QByteArrayView bytes);
    std::optional<QByteArray> convertToBytes(QStringView text);

    int m_number;
    QByteArray m_qtName;
    Converter m_converter = Converter::None;
    QStringDecoder m_decoder;
    QStringEncoder m_encoder;
};

} // namespace orv
