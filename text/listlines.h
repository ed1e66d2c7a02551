#pragma once

#include <QString>

#include <optional>

// Checks on the lines of a list section (cubing recipes, runewords): pure, no widgets.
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

} // namespace orv
