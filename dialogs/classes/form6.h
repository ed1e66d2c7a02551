#pragma once

#include "dialogs/classes/classdialog.h"

namespace orv {

// The Sorceress: dodge only.
class Form6 : public ClassDialog {
    Q_OBJECT
public:
    Form6(ScriptDocument& document, PlatformServices& services);
    ~Form6() override = default;
};

} // namespace orv
