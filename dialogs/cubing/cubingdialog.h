#pragma once

#include "dialogs/common/linelistdialog.h"

namespace orv {

// The cubing window: the cubing switch, the recipe builder and the recipe lines of the
// script's cubing section.
class CubingDialog : public LineListDialog {
    Q_OBJECT
public:
    CubingDialog(ScriptDocument& document, PlatformServices& services);
    ~CubingDialog() override = default;
};

} // namespace orv
