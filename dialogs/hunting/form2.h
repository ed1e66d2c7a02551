/*
 * Declares Form2, a SettingsDialog window built from a document and the platform services.
 */
#pragma once

#include "dialogs/common/settingsdialog.h"

namespace orv {

class Form2 : public SettingsDialog {
    Q_OBJECT
public:
    Form2(ScriptDocument& document, PlatformServices& services);
    ~Form2() override = default;

    void tickFromScript();
};

} // namespace orv
