#pragma once

#include "text/editstep.h"
#include "text/knownsettings.h"

#include <QList>
#include <QString>

// The steps between two versions of one script: what a user changed in an edited copy,
// as steps that can be applied to other scripts. Pure, on plain text (CR LF lines).
namespace orv {

// A changed line that no known setting explains: it is listed, never applied.
struct UnknownChange {
    bool added = false; // a line of the edited script (true) or of the original (false)
    QString line;

    // "알려진 설정이 아님: + Config.Foo = 1;"
    QString description() const;
    bool operator==(const UnknownChange&) const = default;
};

struct DerivedSteps {
    QList<EditStep> steps;
    QList<UnknownChange> unknown;
};

// Derives the steps from original to edited:
// - a known value key whose value (the value cut, as the windows cut it) differs -> a value
//   step from the original's value to the edited one;
// - a known switch whose state differs (see switchState) -> a switch step to the edited state;
// - a line of a known list (one holding the list's line key) that is in the edited section and
//   not in the original's -> an added line (an active item as its clean line, as the list
//   editor would add it), and the reverse -> a removed line (the whole line as it stands).
// - a line of its own holding a live `NAME.push(VALUE);` (a comment may follow it) that is in
//   the edited script and not in the original -> a line added to the push list NAME, and the
//   reverse -> a line removed from it; a commented-out push is no line of the list. A known
//   value read from a push list's first line (`NAME.push(`) gives a value step only when the
//   list has as many lines in both scripts.
// - any other `key = value;` that each script sets to one value, differing between them, and
//   whose lines no known setting explains -> an assignment step from the one to the other.
// Every other line that is in one script and not the other is an unknown change.
// Steps come in the order their lines stand in the edited script.
DerivedSteps deriveSteps(const QString& original, const QString& edited,
                         const KnownSettings& known);

} // namespace orv
