#pragma once

#include <QString>

#include <vector>

namespace orv {

// One mistake found in a script: where, how bad, and what it is, in the language in use.
struct ScriptFinding {
    enum class Level { Error, Warning };
    Level level = Level::Error;
    int line = 0; // 1-based, counted in LF
    QString message;
    // The setting it is about, as 모든 설정 shows it ("Config.HealHP", "Config.Recipes.push()"),
    // and which of that key's assignments (0 for the first): the row a finding leads to.
    QString key;
    int occurrence = 0;
};

// The mistakes a player would regret that the script's syntax does not show, read from its
// live assignments with what the catalog knows:
// - error: `True`, `False`, `TRUE` and the like as a value: a name the script never defines,
//   so the bot stops with a reference error;
// - error: a value of the wrong kind for a known setting (a quoted text where the bot wants a
//   number or true/false, a number or true/false where it wants a name or a list), or a number
//   outside the setting's range (a percent above 100);
// - warning: a key set twice, with different values, in the same block of statements (the
//   later one wins): both lines are named. Settings in other blocks or under a condition
//   (`if (...) Config.X = 2;`, a `case` between them) are what players do on purpose;
// - warning: a key the catalog does not know, one edit away from one it knows (a letter
//   missing, added, swapped or changed, or only the letter case different), and the same for
//   a push to a list; a difference in a digit (another index) is no mistake.
// Expressions (`NPC.Anya`, `sdk.areas.X`), commented-out lines and keys that resemble nothing
// known give nothing. Findings come in the order of their lines.
std::vector<ScriptFinding> checkSettings(const QString& text);

// "PATH:LINE: error: message" (or "warning"), in the language in use.
QString findingLine(const QString& path, const ScriptFinding& finding);

} // namespace orv
