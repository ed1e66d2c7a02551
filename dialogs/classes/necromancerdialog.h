#pragma once

#include "dialogs/classes/classdialog.h"

namespace orv {

// The Necromancer: dodge, curses and summons.
class NecromancerDialog : public ClassDialog {
    Q_OBJECT
public:
    NecromancerDialog(ScriptDocument& document, PlatformServices& services);
    ~NecromancerDialog() override = default;
};

} // namespace orv
