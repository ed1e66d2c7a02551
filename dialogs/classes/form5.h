#pragma once

#include "dialogs/common/settingsdialog.h"

namespace orv {

class Form5 : public SettingsDialog {
    Q_OBJECT
public:
    Form5(ScriptDocument& document, PlatformServices& services);
    ~Form5() override = default;
};

} // namespace orv
