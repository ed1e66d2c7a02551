/*
 * Constructs the Form7 settings window, passing its form name and caption to SettingsDialog.
 */
#include "dialogs/cubing/form7.h"

namespace orv {

Form7::Form7(ScriptDocument& document, PlatformServices& services)
    : SettingsDialog(document, services, QStringLiteral("Form7"), QStringLiteral("큐빙설정")) {}

void Form7::loadFromScript() {}
} // namespace orv
