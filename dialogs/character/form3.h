#pragma once

#include "dialogs/common/settingsdialog.h"

namespace orv {

class Form3 : public SettingsDialog {
    Q_OBJECT
public:
    Form3(ScriptDocument& document, PlatformServices& services);
    ~Form3() override = default;

    void fillFromScript();
    // The Barbarian has no second skill or aura: disables Text42 and Text43 for good.
    void disableSecondSkills();
};

} // namespace orv
