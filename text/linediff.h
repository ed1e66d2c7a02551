#pragma once

#include <QList>
#include <QString>

// The line difference between two versions of a script, for showing a person what changed.
namespace orv {

struct DiffLine {
    enum class Kind { Context, Removed, Added };
    Kind kind;
    // 1-based line numbers; 0 on the side where the line is absent.
    int oldNumber;
    int newNumber;
    QString text;
};

// One unified-diff hunk. A side with no lines in the hunk (count 0) has as start the number of
// the line before the hunk on that side, 0 at the start of the text.
struct DiffHunk {
    int oldStart;
    int oldCount;
    int newStart;
    int newCount;
    QList<DiffLine> lines;
};

// The changed lines of after against before, each run with context unchanged lines around
// it; runs whose context would meet or overlap share one hunk. Within a run the removed lines
// come before the added ones.
//
// Lines are split at CR LF, the document's line end, and at a lone LF or CR (a file may mix
// them). The text after the last line end is the last line, even when empty (as an editor shows
// it), so a text that gained or lost its final line end differs in an empty last line; an empty
// last line both texts have is left out. Identical texts give no hunks.
QList<DiffHunk> lineDiff(const QString& before, const QString& after, int context = 2);

// The hunks as unified-diff text: an "@@ -a,b +c,d @@" line per hunk, then its lines marked
// " ", "-" or "+", every line ended by LF. Empty for no hunks.
QString unifiedDiffText(const QList<DiffHunk>& hunks);

} // namespace orv
