/*
 * Constructs the Form2 settings window, giving SettingsDialog its form name and caption.
 */
#include "dialogs/hunting/form2.h"

namespace orv {

Form2::Form2(ScriptDocument& document, PlatformServices& services)
    : SettingsDialog(document, services, QStringLiteral("Form2"), QStringLiteral("사냥터설정")) {}

void Form2::tickFromScript() {}
} // namespace orv
