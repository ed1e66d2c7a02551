/*
 * Form6 passes its document, services, object name and caption straight to SettingsDialog.
 */
#include "dialogs/classes/form6.h"

namespace orv {

Form6::Form6(ScriptDocument& document, PlatformServices& services)
    : SettingsDialog(document, services, QStringLiteral("Form6"), QStringLiteral("소서리스")) {}

} // namespace orv
