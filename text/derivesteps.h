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
// - any other `key = value;` that each script sets to one value, differing between them, and
//   whose lines no known setting explains -> an assignment step from the one to the other.
// Every other line that is in one script and not the other is an unknown change.
// Steps come in the order their lines stand in the edited script.
DerivedSteps deriveSteps(const QString& original, const QString& edited,
                         const KnownSettings& known);

} // namespace orv
