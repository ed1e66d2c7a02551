/*
 * Declares a settings window that adds only a constructor to its base.
 */
#pragma once

#include "dialogs/common/settingsdialog.h"

namespace orv {

class Form9 : public SettingsDialog {
    Q_OBJECT
public:
    Form9(ScriptDocument& document, PlatformServices& services);
    ~Form9() override = default;
};

} // namespace orv
