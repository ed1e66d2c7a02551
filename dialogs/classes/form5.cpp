/*
 * Form5 hands its document, services, object name and caption to SettingsDialog.
 */
#include "dialogs/classes/form5.h"

namespace orv {

Form5::Form5(ScriptDocument& document, PlatformServices& services)
    : SettingsDialog(document, services, QStringLiteral("Form5"), QStringLiteral("어쌔신")) {}

} // namespace orv
