#pragma once

#include "dialogs/common/settingsdialog.h"

namespace orv {

class Form4 : public SettingsDialog {
    Q_OBJECT
public:
    Form4(ScriptDocument& document, PlatformServices& services);
    ~Form4() override = default;
};

} // namespace orv
