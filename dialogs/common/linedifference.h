#pragma once

#include <QColor>
#include <QString>

class QPlainTextEdit;

namespace orv {

// A line difference as every window that shows one shows it: unified, with two lines of
// context, the line numbers of both sides, removed lines on red and added lines on green.

// Writes the difference from before to after into view; when no line differs, the view says
// so (noDifferenceText()) and the result is false.
bool writeLineDifference(QPlainTextEdit* view, const QString& before, const QString& after);
// What a view shows when no line differs, in the language in use.
QString noDifferenceText();

// The background of removed and added lines.
QColor removedLineBackground();
QColor addedLineBackground();

} // namespace orv
