#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace orv {

// The languages the program speaks. Korean is the language its texts are written in; English
// comes from the translation compiled into the program.
enum class Language { Korean, English };

// "ko" and "en", as the command line's --lang and the stored choice spell them.
std::optional<Language> languageFromCode(const QString& code);
QString codeOf(Language language);

// Before the user has chosen: English when the system's preferred languages (most wanted
// first, as QLocale::uiLanguages() lists them) name English before Korean, Korean otherwise.
Language languageForSystem(const QStringList& uiLanguages);

// The user's choice, remembered between runs; without one, the system's language.
Language chosenLanguage();
void rememberLanguage(Language language);

// Shows the program in `language` from now on: its own texts, and Qt's (the buttons of message
// boxes, the file dialog, the command line's help and its errors), which are Korean in Korean
// and Qt's English in English. Every open window shows its texts again at once. Replaces what
// an earlier call installed; false when a translation could not be loaded.
bool useLanguage(QCoreApplication& application, Language language);
Language languageInUse();

} // namespace orv
