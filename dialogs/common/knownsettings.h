#pragma once

#include "dialogs/common/bindings.h"
#include "dialogs/common/listeditor.h"
#include "text/knownsettings.h"

#include <span>

namespace orv {

// Every setting the windows edit, gathered once from their own tables: applying steps to
// other scripts and deriving steps from two files touch these and nothing else.
const KnownSettings& knownSettings();

// Each topic adds the settings of its own tables (defined next to the tables).
void addHuntingSettings(KnownSettings& known);
void addCharacterSettings(KnownSettings& known);
void addNecromancerSettings(KnownSettings& known);
void addAssassinSettings(KnownSettings& known);
void addSorceressSettings(KnownSettings& known);
void addCubingSettings(KnownSettings& known);
void addRunewordSettings(KnownSettings& known);
void addMuleSettings(KnownSettings& known);

// What the topics' tables become.
void addSwitchRow(KnownSettings& known, const SwitchRow& row);
void addFieldRow(KnownSettings& known, const FieldRow& row);
void addListTexts(KnownSettings& known, const ListEditorTexts& texts);

} // namespace orv
