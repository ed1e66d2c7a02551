#pragma once

#include "dialogs/common/settingsdialog.h"

namespace orv {

class Form8 : public SettingsDialog {
    Q_OBJECT
public:
    Form8(ScriptDocument& document, PlatformServices& services);
    ~Form8() override = default;

    void loadFromScript();
};

} // namespace orv
