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

// Applies steps in order, each to the text the ones before it left, by the windows' rules:
// - a switch step sets the script's switch to the step's state: every false line becomes the
//   true line, or the reverse (a line that is part of the other state's line, as a line is
//   part of its commented-out copy, is left alone);
// - a value step cuts the script's own value for its key and writes the step's new value in
//   its place (every key & value & terminator);
// - an added list line goes below the list's marker, refused as the list editor refuses it
//   (already in the section, or a clean copy of an active item; incomplete; no marker);
// - a removed list line removes every whole line equal to it;
// - a line added to a push list (`NAME.push(VALUE);` lines) goes on a line of its own after the
//   line where the script's last live push of NAME ends, indented as that push's line (skipped
//   when the script has no live push of NAME, or has one with this value); a removed one
//   removes every line that holds a live push of NAME with its value alone (a comment may
//   follow it);
// - an assignment step writes its new value in place of the value of every live
//   `key = value;` of the script (skipped when there is none, or when they disagree).
// Lists are looked up by marker in known, for their terminator, line key and line end.
ApplyResult applySteps(const QString& text, const QList<EditStep>& steps,
                       const KnownSettings& known);

// The state a script gives a switch: on when its true line occurs and its false line does not,
// off for the reverse, nullopt when both or neither occur. A line counts only where it is not
// part of the other line (a true line inside its commented-out copy is off).
std::optional<bool> switchState(const QString& text, const QString& falseLine,
                                const QString& trueLine);

// One step applied to text (text is changed in place when the step applies).
StepOutcome applyStep(QString& text, const EditStep& step, const KnownSettings& known);

} // namespace orv
