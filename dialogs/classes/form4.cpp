/*
 * Form4 passes its document, services, object name and caption to SettingsDialog.
 */
#include "dialogs/classes/form4.h"

namespace orv {

Form4::Form4(ScriptDocument& document, PlatformServices& services)
    : SettingsDialog(document, services, QStringLiteral("Form4"), QStringLiteral("네크로맨서")) {}

} // namespace orv
