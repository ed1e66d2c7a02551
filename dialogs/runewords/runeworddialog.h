#pragma once

#include "dialogs/common/linelistdialog.h"

namespace orv {

// The runeword window: the runeword switch, the runeword line builder and the lines of the
// script's runeword section.
class RunewordDialog : public LineListDialog {
    Q_OBJECT
public:
    RunewordDialog(ScriptDocument& document, PlatformServices& services);
    ~RunewordDialog() override = default;
};

} // namespace orv
