#pragma once

#include "dialogs/common/bindings.h"
#include "dialogs/common/settingsdialog.h"

namespace orv {

// The hunting-ground window: one switch per boss or area run, grouped by act. Every change of
// a box rewrites its line at once; there is nothing to save on closing.
class HuntingDialog : public SettingsDialog {
    Q_OBJECT
public:
    HuntingDialog(ScriptDocument& document, PlatformServices& services);
    ~HuntingDialog() override = default;

    // Ticks every box whose true line is in the script, in box order; never unticks.
    void refreshFromScript() override;

private:
    SwitchSet m_switches;
};

} // namespace orv
