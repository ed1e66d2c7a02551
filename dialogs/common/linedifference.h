#pragma once

#include <QColor>
#include <QString>

class QPlainTextEdit;

namespace orv {

// A line difference as every window that shows one shows it: unified, with two lines of
// context, the line numbers of both sides, removed lines on red and added lines on green.

// Writes the difference from before to after into view.
void writeLineDifference(QPlainTextEdit* view, const QString& before, const QString& after);

// The background of removed and added lines.
QColor removedLineBackground();
QColor addedLineBackground();

} // namespace orv
