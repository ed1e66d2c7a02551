#pragma once

#include "dialogs/classes/classdialog.h"

namespace orv {

// The Assassin: dodge and the trap skills.
class AssassinDialog : public ClassDialog {
    Q_OBJECT
public:
    AssassinDialog(ScriptDocument& document, PlatformServices& services);
    ~AssassinDialog() override = default;
};

} // namespace orv
