/*
 * Builds one KnownSettings on the first call by letting each settings window's add function append
 * its entries, then hands back that same object on every later call.
 */
#include "app/allsettings.h"

#include "dialogs/character/characterdialog.h"
#include "dialogs/classes/assassindialog.h"
#include "dialogs/classes/necromancerdialog.h"
#include "dialogs/classes/sorceressdialog.h"
#include "dialogs/cubing/cubingdialog.h"
#include "dialogs/hunting/huntingdialog.h"
#include "dialogs/mule/muledialog.h"
#include "dialogs/runewords/runeworddialog.h"

namespace orv {

const KnownSettings& allKnownSettings() {
    // The lambda runs only at the first call, so the windows' tables are gathered once and later
    // callers share one object.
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

} // namespace orv
