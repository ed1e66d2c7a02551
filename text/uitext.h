#pragma once

#include <QCoreApplication>
#include <QString>

namespace orv {

// A text the user sees: the part of the program it belongs to (its translation context: one
// per window or topic) and its Korean source text, which is what the program shows in Korean.
// shown() gives it in the language in use.
struct UiText {
    const char* context = nullptr;
    const char* source = nullptr;

    QString shown() const {
        return source ? QCoreApplication::translate(context, source) : QString();
    }
    QString korean() const { return QString::fromUtf8(source); }
    bool isEmpty() const { return source == nullptr || *source == '\0'; }
};

} // namespace orv

// A text of the program written where it is used, its context being orv:: and the class that
// shows it: ORV_TEXT("orv::HuntingDialog", "사냥터 설정"), the hunting window's title. The
// translation tools read ORV_TEXT as Qt's QT_TRANSLATE_NOOP, so every text written with it is
// listed for the translators (`cmake --build build --target update_translations`).
#define ORV_TEXT(context, source) (::orv::UiText{context, source})
