#pragma once

#include "dialogs/classes/classdialog.h"

namespace orv {

struct KnownSettings;

// The Sorceress: dodge only.
class SorceressDialog : public ClassDialog {
    Q_OBJECT
public:
    SorceressDialog(ScriptDocument& document, PlatformServices& services);
    ~SorceressDialog() override = default;
};

// Adds the settings this window edits, from its own tables.
void addSorceressSettings(KnownSettings& known);

} // namespace orv
