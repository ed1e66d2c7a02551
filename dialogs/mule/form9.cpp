/*
 * Builds the Form9 settings window from its name and caption alone.
 */
#include "dialogs/mule/form9.h"

namespace orv {

Form9::Form9(ScriptDocument& document, PlatformServices& services)
    : SettingsDialog(document, services, QStringLiteral("Form9"), QStringLiteral("창고지기설정")) {}

} // namespace orv
