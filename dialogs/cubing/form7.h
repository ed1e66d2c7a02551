#pragma once

#include "dialogs/common/listeditor.h"

namespace orv {

// The cubing window: the cubing switch, the recipe builder and the recipe lines of the
// script's cubing section.
class Form7 : public LineListDialog {
    Q_OBJECT
public:
    Form7(ScriptDocument& document, PlatformServices& services);
    ~Form7() override = default;
};

} // namespace orv
