#pragma once

#include "text/knownsettings.h"
#include "text/u8.h"

namespace orv::test {

// The stock layout's settings for the text-layer tests: a few values and switches of the
// windows, and their two lists (the windows' own table is tested with the windows).
inline KnownSettings stockSettings() {
    KnownSettings known;
    known.addValue({QStringLiteral("Config.HealHP = "), QStringLiteral(";")});
    known.addValue({QStringLiteral("Config.GambleGoldStart = "), QStringLiteral(";")});
    known.addValue({QStringLiteral("muleProfile: "), QStringLiteral(",")});
    known.addSwitch({u8("바알 사냥"), QStringLiteral("Scripts.Baal = false;"),
                     QStringLiteral("Scripts.Baal = true;")});
    known.addSwitch({u8("메피스토 사냥"), QStringLiteral("Scripts.Mephisto = false;"),
                     QStringLiteral("Scripts.Mephisto = true;")});
    known.addSwitch({u8("도박"), QStringLiteral("Config.Gamble = false;"),
                     QStringLiteral("Config.Gamble = true;")});
    known.addSwitch({u8("써클렛"), QStringLiteral("//Config.GambleItems.push(\"Circlet\");"),
                     QStringLiteral("Config.GambleItems.push(\"Circlet\");")});
    known.addList({u8("큐빙"), QStringLiteral("//newcubing"), QStringLiteral("\t/* Runeword"),
                   QStringLiteral("Config.Recipes.push"), QStringLiteral("]);")});
    known.addList({u8("룬워드"), QStringLiteral("//newruneword"),
                   QStringLiteral("\t// Public game options"),
                   QStringLiteral("Config.Runewords.push"), QStringLiteral("]);")});
    return known;
}

} // namespace orv::test
