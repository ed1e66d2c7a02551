#pragma once

#include "dialogs/common/listeditor.h"

namespace orv {

// The runeword window: the runeword switch, the runeword line builder and the lines of the
// script's runeword section.
class Form8 : public LineListDialog {
    Q_OBJECT
public:
    Form8(ScriptDocument& document, PlatformServices& services);
    ~Form8() override = default;
};

} // namespace orv
