#pragma once

#include "dialogs/common/settingsdialog.h"

namespace orv {

class Form6 : public SettingsDialog {
    Q_OBJECT
public:
    Form6(ScriptDocument& document, PlatformServices& services);
    ~Form6() override = default;
};

} // namespace orv
