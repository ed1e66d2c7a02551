#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// The text work every dialog does on a script. Pure functions on the plain text (lines
// separated by CR LF); searches are exact and case-sensitive.
namespace orv {

// True when literal occurs anywhere in text, comments and longer lines included.
bool contains(const QString& text, const QString& literal);

// Replaces every occurrence of search by replacement, scanning from the left; occurrences do
// not overlap and the inserted text is not searched again. An empty search changes nothing.
QString replaceAll(const QString& text, const QString& search, const QString& replacement);

// A switch is a pair of lines that differ only in their value. Unchecked before the user's
// change: every false line becomes the true line; checked: every true line the false line.
QString toggleSwitch(const QString& text, bool checkedBefore, const QString& falseLine,
                     const QString& trueLine);

// The value written after key: what follows the chosen occurrence of key up to the next
// occurrence of key (or the end), cut before the first terminator (or kept whole). The
// chosen occurrence is the first one in live code; an occurrence inside a // or /* */
// comment counts only when every occurrence is commented. nullopt when key does not occur.
std::optional<QString> cutValue(const QString& text, const QString& key, const QString& terminator);

// Replaces every key & oldValue & terminator by key & newValue & terminator.
QString writeBackValue(const QString& text, const QString& key, const QString& oldValue,
                       const QString& newValue, const QString& terminator);

// Puts newLine on its own line below every occurrence of marker.
QString insertBelowMarker(const QString& text, const QString& marker, const QString& newLine);

// The lines of text, each without its line end: a file may mix CR LF with lines ended by LF or
// CR alone, and each ends a line. The text after the last line end is the last line, even when
// empty. The views point into text.
QList<QStringView> splitLines(const QString& text);

// True when position pos of text lies inside a // or /* */ comment of the JavaScript source
// (string literals are skipped, so "//" inside quotes is no comment).
bool isInComment(const QString& text, qsizetype pos);

} // namespace orv

namespace orv {

// The lines of the section that follows the first occurrence of marker: the text after the
// marker up to the next occurrence of marker or the first terminator (or the end of the
// text), split at CR LF, empty lines included. The first line is the rest of the marker's
// own line. Empty when marker (or the text) does not contain it.
QStringList sectionLines(const QString& text, const QString& marker, const QString& terminator);

// Deletes every line whose whole text equals line, together with its CR LF; a last line
// without a line end takes the CR LF before it. Nothing else changes. An empty line, or one
// that holds a line break, changes nothing.
QString removeWholeLines(const QString& text, const QString& line);

// Adds newLine to the list of the section that follows the first occurrence of marker (as
// sectionLines reads it): on a line of its own right after the section's last live line (one
// that begins with lineKey after its indentation), indented as that line, so that it stands
// before the blank lines that end the list. A section without a live line takes it right
// below the marker's line, indented as that line. The text is unchanged when marker does not
// occur.
QString insertIntoList(const QString& text, const QString& marker, const QString& terminator,
                       const QString& lineKey, const QString& newLine);

// Calls brace(pos, opens) for each '{' and '}' of text from position `from` on, in order,
// passing over // and /* */ comments and ' " ` strings (a backslash escapes the next
// character; ' and " strings end at their line end); stops when brace returns false.
void forEachBrace(QStringView text, qsizetype from,
                  const std::function<bool(qsizetype pos, bool opens)>& brace);

} // namespace orv
