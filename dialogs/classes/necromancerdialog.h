#pragma once

#include "dialogs/classes/classdialog.h"

namespace orv {

struct KnownSettings;

// The Necromancer: dodge, curses and summons.
class NecromancerDialog : public ClassDialog {
    Q_OBJECT
public:
    NecromancerDialog(ScriptDocument& document, PlatformServices& services);
    ~NecromancerDialog() override = default;
};

// Adds the settings this window edits, from its own tables.
void addNecromancerSettings(KnownSettings& known);

} // namespace orv
