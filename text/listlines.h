#pragma once

#include "text/assignmentreader.h"

#include <QList>
#include <QString>

#include <optional>

// Checks on the lines of a list section (cubing recipes, runewords) and of a list built by
// `NAME.push(VALUE);` lines: pure, no widgets.
namespace orv {

// The clean line of a listed item: the line key, the text between the item's first line key
// and the next line end (the rest when none follows) and the line end. nullopt for an item
// without the line key.
std::optional<QString> cleanLine(const QString& item, const QString& lineKey,
                                 const QString& lineEnd);

// A complete line begins with the line key and ends with the line end, which occurs in it
// only once; it has no line break.
bool isCompleteLine(const QString& line, const QString& lineKey, const QString& lineEnd);

// An item is active when, after its leading spaces and tabs, it begins with the line key
// (a commented-out line is not).
bool isActiveItem(const QString& item, const QString& lineKey);

// The statement a line of a push list is written as: "NAME.push(VALUE);".
QString pushStatement(const QString& name, const QString& value);

// A line that holds one live push of a list, `NAME.push(VALUE);`, and besides it only blanks and
// a comment after it.
struct PushLine {
    QString name;        // NAME, "Config.PickitFiles"
    QString value;       // VALUE as written, "\"kolton.nip\""
    qsizetype start = 0; // the line's first character
    qsizetype end = 0;   // its line end (the CR or LF), or the text's end
};

// Every line of the text read that holds one live push alone, in text order. A push written over
// several lines, or beside other code, is none.
QList<PushLine> pushLinesOf(const Assignments& read);

// After the ')' (and ';') that close a push whose value ends at valueEnd, as readAssignments read
// it (blanks, line ends and comments may stand before the ')').
qsizetype pushStatementEnd(QStringView text, qsizetype valueEnd);

} // namespace orv
