#pragma once

#include "dialogs/common/bindings.h"
#include "dialogs/common/listeditor.h"
#include "text/knownsettings.h"

namespace orv {

// What the windows' tables become as settings that applying steps to other scripts and
// deriving steps from two files may touch. Each topic adds its own tables' rows with these
// (in its add...Settings function, beside the tables); the program gathers every topic's.
// context is the translation context of the row's caption, the field's label or the list's
// step label, so that steps derived from two files name them in the language in use; label is
// what the window shows beside a field's box (nullptr when it shows none).
void addSwitchRow(KnownSettings& known, const SwitchRow& row, const char* context = nullptr);
void addFieldRow(KnownSettings& known, const FieldRow& row, const char* label = nullptr,
                 const char* context = nullptr);
void addListTexts(KnownSettings& known, const ListEditorTexts& texts,
                  const char* context = nullptr);

} // namespace orv
