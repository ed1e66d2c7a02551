#pragma once

#include "dialogs/classes/classdialog.h"

namespace orv {

struct KnownSettings;

// The Assassin: dodge and the trap skills.
class AssassinDialog : public ClassDialog {
    Q_OBJECT
public:
    AssassinDialog(ScriptDocument& document, PlatformServices& services);
    ~AssassinDialog() override = default;
};

// Adds the settings this window edits, from its own tables.
void addAssassinSettings(KnownSettings& known);

} // namespace orv
