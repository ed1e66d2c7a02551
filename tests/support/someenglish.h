#pragma once

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>
#include <QTranslator>

namespace orv::test {

// English for the few texts a test reads, by translation context and Korean source; every
// other text stays as it is written. Installed with QCoreApplication::installTranslator, it
// makes the language change as the program's own translation does, without the compiled file.
class SomeEnglish : public QTranslator {
public:
    using Words = QHash<QPair<QByteArray, QString>, QString>;

    explicit SomeEnglish(Words words) : m_words(std::move(words)) {}

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        return m_words.value({QByteArray(context), QString::fromUtf8(source)});
    }
    bool isEmpty() const override { return false; }

private:
    Words m_words;
};

} // namespace orv::test
