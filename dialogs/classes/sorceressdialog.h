#pragma once

#include "dialogs/classes/classdialog.h"

namespace orv {

// The Sorceress: dodge only.
class SorceressDialog : public ClassDialog {
    Q_OBJECT
public:
    SorceressDialog(ScriptDocument& document, PlatformServices& services);
    ~SorceressDialog() override = default;
};

} // namespace orv
