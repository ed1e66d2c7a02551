/*
 * Creates a SettingsDialog with the object name Form3 and its window caption.
 */
#include "dialogs/character/form3.h"

namespace orv {

Form3::Form3(ScriptDocument& document, PlatformServices& services)
    : SettingsDialog(document, services, QStringLiteral("Form3"), QStringLiteral("캐릭터설정")) {}

void Form3::fillFromScript() {}

void Form3::disableSecondSkills() {}
} // namespace orv
