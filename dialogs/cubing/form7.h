#pragma once

#include "dialogs/common/settingsdialog.h"

namespace orv {

class Form7 : public SettingsDialog {
    Q_OBJECT
public:
    Form7(ScriptDocument& document, PlatformServices& services);
    ~Form7() override = default;

    void loadFromScript();
};

} // namespace orv
