#pragma once

#include "text/editstep.h"
#include "text/knownsettings.h"

#include <QList>
#include <QString>

#include <optional>

// Applying recorded edit steps to another script: pure, on the plain text (CR LF lines).
namespace orv {

// What one step did to a script.
struct StepOutcome {
    enum class Status {
        Applied,   // the text changed
        AlreadySo, // the script already holds what the step sets
        Skipped,   // the step does not fit this script; reason says why
    };
    enum class Reason {
        None,
        SwitchLinesMissing, // neither of the switch's lines is in the script
        KeyMissing,         // the value's key is not in the script
        ValueEmpty,         // the step's new value is empty
        ValueInvalid,       // the new value holds its key, its terminator or a line break
        ValueUnterminated,  // the script's value has no terminator, so it cannot be replaced
        ListUnknown,        // the step's list is none the windows know
        ListMarkerMissing,  // the list's marker line is not in the script
        ListLineAlreadyThere,
        ListLineIncomplete,
        ListLineMissing,      // the line to remove is not in the script
        WholeTextOnly,        // the whole text of one script (a restored version) fits no other
        KeySetTwiceDiffering, // the script sets the key more than once, to different values
        PushListMissing,      // the script has no live push line of the step's list
        KeyCountDiffers,      // the key is set several times, another number of times here
        ValueOtherForm,       // the script writes the value otherwise (`Config.Traps = x;`)
        SwitchValueOther,     // the script sets the switch's key to neither of its values
    };

    StepOutcome() = default;
    StepOutcome(Status status, Reason reason) : status(status), reason(reason) {}

    Status status = Status::Applied;
    Reason reason = Reason::None;
    // Set only when a value or assignment step applied to a script whose own value was not
    // the step's old value (the script had been set otherwise): what the script held and
    // what the step wrote over it ("70", "65"). Empty when the script held the step's old value.
    QString ownOldValue;
    QString writtenValue;
    // Set when an added push went after the list's last live push because the script has no
    // push of the value it followed in the edited list (that value).
    QString anchorMissing;

    // The outcome in the language in use: "적용", "적용 (70 → 65)" where the script's own
    // value differed, "이미 같음", or the reason of a skip ("건너뜀: …").
    QString text() const;
    static QString reasonText(Reason reason);

    bool operator==(const StepOutcome&) const = default;
};

struct ApplyResult {
    QString text;                // the script after the steps
    QList<StepOutcome> outcomes; // one per step, in step order

    int count(StepOutcome::Status status) const;
    bool changed() const { return count(StepOutcome::Status::Applied) > 0; }
};

// Applies steps in order, each to the text the ones before it left, by the windows' rules.
// A setting is found by its key, whatever the spacing of its line, and only its value's
// characters are written. Where a step names which of several assignments of its key it
// changed, the script must set the key as many times, and the same one is written; otherwise
// every live assignment of the key is written when they agree, and none when they differ.
// - a switch step whose lines set one key (`Scripts.Baal = false;` / `... = true;`) writes the
//   step's state's value (skipped when the script sets the key to another value); other
//   switches (an item line and its commented-out copy) turn every false line into the true
//   line, or the reverse (a line that is part of the other state's line is left alone);
// - a value step writes the step's new value in place of the script's own value for its key
//   (a key prefix and terminator that name no assignment: every key & value & terminator);
// - an added list line goes below the list's marker, refused as the list editor refuses it
//   (already in the section, or a clean copy of an active item; incomplete; no marker);
// - a removed list line removes every whole line equal to it;
// - a line added to a push list (`NAME.push(VALUE);` lines) goes on a line of its own after the
//   line where the script's live push of the step's anchor ends (before its first live push when
//   the step's line came first, after its last one when the anchor is missing), indented as that
//   push's line (skipped
//   when the script has no live push of NAME, or has one with this value); a removed one
//   removes every line that holds a live push of NAME with its value alone (a comment may
//   follow it);
// - an assignment step writes its new value in place of the value of the live `key = value;`
//   of the script (skipped when there is none); on a list's value (inList), in place of every
//   live push of the list holding the old value.
// Lists are looked up by marker in known, for their terminator, line key and line end.
ApplyResult applySteps(const QString& text, const QList<EditStep>& steps,
                       const KnownSettings& known);

// What the apply window and `orvandel apply` call a step: its description, where a step
// recorded without a label (the table of every setting records its steps by key) names a
// setting a window shows by that window's label, as the window's own step would ("포탈 치킨
// 설정 HP (Config.HealHP): 50 → 65", "바알 사냥: 꺼짐 → 켜짐").
QString stepName(const EditStep& step, const KnownSettings& known);

// A step, named name, and what it did in a script, as both list it in the language in use:
// "적용: NAME", "적용: NAME (70 → 65)" where the script's own value differed, "이미 같음: NAME",
// "건너뜀: NAME (REASON)", and for a push added at the list's end "NAME: 적용 (…)".
QString outcomeLine(const QString& name, const StepOutcome& outcome);

// The state a script gives a switch: on when its true line occurs and its false line does not,
// off for the reverse, nullopt when both or neither occur. A line counts only where it is not
// part of the other line (a true line inside its commented-out copy is off).
std::optional<bool> switchState(const QString& text, const QString& falseLine,
                                const QString& trueLine);

// One step applied to text (text is changed in place when the step applies).
StepOutcome applyStep(QString& text, const EditStep& step, const KnownSettings& known);

} // namespace orv
