#pragma once

#include "dialogs/classes/classdialog.h"

namespace orv {

// The Assassin: dodge and the trap skills.
class Form5 : public ClassDialog {
    Q_OBJECT
public:
    Form5(ScriptDocument& document, PlatformServices& services);
    ~Form5() override = default;
};

} // namespace orv
