/*
 * Builds Form8 as a plain settings window; reading the script does nothing.
 */
#include "dialogs/runewords/form8.h"

namespace orv {

Form8::Form8(ScriptDocument& document, PlatformServices& services)
    : SettingsDialog(document, services, QStringLiteral("Form8"), QStringLiteral("룬워드설정")) {}

void Form8::loadFromScript() {}
} // namespace orv
