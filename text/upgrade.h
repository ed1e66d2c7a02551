#pragma once

#include "text/applysteps.h"
#include "text/editstep.h"
#include "text/knownsettings.h"

#include <QList>
#include <QString>

// Carrying a character's settings into a new stock script: pure, on plain text (CR LF lines).
namespace orv {

// One thing the move did, or could not do, with one setting of a character's script.
struct UpgradeItem {
    enum class Kind {
        Carried,       // the character's value written over the new stock's
        BothChanged,   // the character and the new stock both changed it: the character's won
        NotInNewStock, // the character changed it, the new stock has it no more: not written
        Added,         // the player's own line, which the old stock never had: inserted
        Undecided,     // cannot be paired without guessing: left at the new stock's value
    };

    Kind kind = Kind::Carried;
    // The change as a step (Carried, BothChanged, NotInNewStock where it was one); for the
    // others only its key.
    EditStep step;
    QString key;
    // BothChanged: the old stock's, the new stock's and the character's value.
    QString oldValue;
    QString newValue;
    QString mineValue;
    // NotInNewStock, Added: the character's line, trimmed.
    QString line;
    // Undecided: why, in Korean with its context (shown in the language in use).
    const char* reason = nullptr;
    // Undecided because the new stock's text does not fit the step: why (without reason).
    StepOutcome::Reason notFitting = StepOutcome::Reason::None;
    int oldCount = 0;
    int mineCount = 0;
    int newCount = 0;

    // In the language in use: "옮김: 포탈 치킨 설정 HP (Config.HealHP): 50 → 65",
    // "둘 다 바뀜: Config.HealHP (이전 기본 50, 새 기본 60, 내 값 65)", "새 기본 스크립트에 없음:
    // …", "추가: …", "정하지 못함: … (…)".
    QString text(const KnownSettings& known) const;
};

struct UpgradeResult {
    QString text; // the new stock script with the character's settings in it
    QList<UpgradeItem> items;
    // The character's settings left as the old stock has them (nothing to carry).
    int unchanged = 0;
    // The character's lines that the old stock does not have and that hold no setting it
    // carried, added or left undecided: they differ in form alone (spacing, comments, blank
    // lines), and the result has the new stock's form.
    int otherLines = 0;

    int count(UpgradeItem::Kind kind) const;
    // "옮김 3, 둘 다 바뀜 1, 새 기본 스크립트에 없음 1, 추가 2, 정하지 못함 0, 기본값 그대로 120"
    QString summary() const;
};

// The new stock script with every setting the character changed from the old stock carried
// into it, and what was done with each:
// - the steps from oldStock to mine (deriveSteps) are applied to newStock: values, switches,
//   list lines and pushes; only the carried values' characters (and the pushed lines) differ
//   from newStock. Where newStock's own value differed from oldStock's the character's value
//   wins (BothChanged); where newStock lacks the setting nothing is written (NotInNewStock).
// - a setting the old stock never set (the player's own): written in place where newStock sets
//   it as often, else its lines are inserted after the line of the nearest setting before it
//   in mine that the result has, with that line's indentation (Added).
// - a key set another number of times, a list whose values were reordered, a step the new
//   stock's text does not fit: Undecided, the new stock's text kept.
// Upgrading the result again with the same stock scripts gives the same text.
UpgradeResult upgradeScript(const QString& oldStock, const QString& newStock, const QString& mine,
                            const KnownSettings& known);

} // namespace orv
