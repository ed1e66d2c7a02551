#pragma once

#include "dialogs/classes/classdialog.h"

namespace orv {

// The Necromancer: dodge, curses and summons.
class Form4 : public ClassDialog {
    Q_OBJECT
public:
    Form4(ScriptDocument& document, PlatformServices& services);
    ~Form4() override = default;
};

} // namespace orv
