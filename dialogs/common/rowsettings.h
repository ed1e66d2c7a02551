#pragma once

#include "dialogs/common/bindings.h"
#include "dialogs/common/listeditor.h"
#include "text/knownsettings.h"

namespace orv {

// What the windows' tables become as settings that applying steps to other scripts and
// deriving steps from two files may touch. Each topic adds its own tables' rows with these
// (in its add...Settings function, beside the tables); the program gathers every topic's.
void addSwitchRow(KnownSettings& known, const SwitchRow& row);
void addFieldRow(KnownSettings& known, const FieldRow& row);
void addListTexts(KnownSettings& known, const ListEditorTexts& texts);

} // namespace orv
