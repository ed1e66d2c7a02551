#pragma once

#include "text/editstep.h"
#include "text/knownsettings.h"

#include <QList>
#include <QString>

// The steps between two versions of one script: what a user changed in an edited copy,
// as steps that can be applied to other scripts. Pure, on plain text (CR LF lines).
namespace orv {

// A changed setting that cannot be carried to other scripts as a step: it is listed with its
// reason and counted as skipped for every target, never applied.
struct SkippedChange {
    enum class Why {
        CountDiffers,   // the key is set another number of times in the edited script
        OnlyInEdited,   // a setting the original does not set (a line added)
        OnlyInOriginal, // a setting the edited script no longer sets (a line removed)
    };
    QString key; // as written in the script
    Why why = Why::CountDiffers;
    int originalCount = 0;
    int editedCount = 0;

    // In the language in use: "Config.AttackSkill[1]: 여러 번 정하는 키인데 …".
    QString description() const;
    bool operator==(const SkippedChange&) const = default;
};

struct DerivedSteps {
    QList<EditStep> steps;
    QList<SkippedChange> skipped;
    // The lines that differ and hold no setting (comments, blank lines, a line break, other
    // code): listed once, never written.
    int otherLines = 0;

    // "설정이 아닌 줄 3개가 다릅니다 …" in the language in use; empty when there is none.
    QString otherLinesText() const;
};

// Derives the steps from original to edited. Settings are found by their keys, whatever the
// spacing of their lines; a key set several times is paired occurrence by occurrence (the Nth in
// the original with the Nth in the edited script) where both set it as many times, and is a
// skipped change otherwise.
// - a known value whose value (what its window shows) differs -> a value step from the
//   original's value to the edited one;
// - a known switch whose key's value went from one of its values to the other -> a switch step
//   (a switch of other lines, such as a commented-out item line, by its lines: switchState);
// - a line of a known list (one holding the list's line key) that is in the edited section and
//   not in the original's -> an added line (an active item as its clean line, as the list
//   editor would add it), and the reverse -> a removed line (the whole line as it stands).
// - the live pushes of a list `NAME.push(VALUE);` are compared as sequences: a value changed in
//   place -> a value step (the first push of a list a window shows as a value: that value's
//   step), a push gained -> a line added after the push before it in the edited list (its
//   anchor), a push lost -> a line removed; a commented-out copy of such a line goes with it.
// - any other `key = value;` whose value differs -> an assignment step from the one to the
//   other.
// Every other line that is in one script and not the other (a comment, a blank line, a line
// break, code that sets nothing, a setting's line whose value stayed) is counted in otherLines.
// Steps come in the order their lines stand in the edited script.
DerivedSteps deriveSteps(const QString& original, const QString& edited,
                         const KnownSettings& known);

} // namespace orv
