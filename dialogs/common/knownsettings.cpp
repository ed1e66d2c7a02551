/*
 * Gathers every topic's settings into one table, built on the first call and shared by all later
 * calls; the add…Row helpers turn a topic's switch rows, field rows and list texts into entries of
 * that table.
 */
#include "dialogs/common/knownsettings.h"

#include "text/u8.h"

namespace orv {

const KnownSettings& knownSettings() {
    // A function-local static: the lambda runs once, on first use, and C++ makes that first
    // initialisation thread-safe.
    static const KnownSettings known = [] {
        KnownSettings all;
        addHuntingSettings(all);
        addCharacterSettings(all);
        addNecromancerSettings(all);
        addAssassinSettings(all);
        addSorceressSettings(all);
        addCubingSettings(all);
        addRunewordSettings(all);
        addMuleSettings(all);
        return all;
    }();
    return known;
}

void addSwitchRow(KnownSettings& known, const SwitchRow& row) {
    // A switch is recorded by its caption together with the line it writes when off and the line
    // it writes when on.
    known.addSwitch({u8(row.caption), u8(row.falseLine), u8(row.trueLine)});
}

void addFieldRow(KnownSettings& known, const FieldRow& row) {
    known.addValue({u8(row.key), u8(row.terminator)});
}

void addListTexts(KnownSettings& known, const ListEditorTexts& texts) {
    known.addList({u8(texts.stepLabel), u8(texts.marker), u8(texts.terminator), u8(texts.lineKey),
                   u8(texts.lineEnd)});
}

} // namespace orv
