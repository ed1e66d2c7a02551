#pragma once

#include "dialogs/common/bindings.h"
#include "dialogs/common/settingsdialog.h"

#include <cstddef>
#include <vector>

namespace orv {

// The character window: thresholds, inventory rows, gold, gambling, belt, uber options,
// attack skills and the pick-it file as value fields, written back when the window closes
// and the user agrees; its switches and gamble items rewrite their lines at once.
class CharacterDialog : public SettingsDialog {
    Q_OBJECT
public:
    CharacterDialog(ScriptDocument& document, PlatformServices& services);
    ~CharacterDialog() override = default;

    // Fills every field from the script as it now stands (the fields' old values are taken
    // again) and sets the switches and gamble items.
    void refreshFromScript() override;
    // The Barbarian has no second skill or aura: disables Text42 and Text43 for good.
    void disableSecondSkills();

protected:
    // Asks whether to save; on Yes writes every value field back. The window always closes.
    void closeEvent(QCloseEvent* event) override;

private:
    // Places every box in its frame; a layout table that names a box the window does not
    // have, or puts one where its row does not say, stops the program.
    void buildLayout();

    ValueFieldSet m_fields;
    SwitchSet m_switches;
    // The value fields in the order the window fills them, before and after the switches
    // (indices of the window's field table).
    std::vector<std::size_t> m_fillBeforeSwitches;
    std::vector<std::size_t> m_fillAfterSwitches;
};

} // namespace orv
