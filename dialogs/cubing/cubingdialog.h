#pragma once

#include "dialogs/common/linelistdialog.h"

namespace orv {

struct KnownSettings;

// The cubing window: the cubing switch, the recipe builder and the recipe lines of the
// script's cubing section.
class CubingDialog : public LineListDialog {
    Q_OBJECT
public:
    CubingDialog(ScriptDocument& document, PlatformServices& services);
    ~CubingDialog() override = default;
};

// Adds the settings this window edits, from its own tables.
void addCubingSettings(KnownSettings& known);

} // namespace orv
