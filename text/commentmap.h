#pragma once

#include <QString>

namespace orv {

// Which parts of a JavaScript source are // or /* */ comments. String literals in ' " or `
// are skipped (a backslash escapes the next character; ' and " strings end at their line end),
// so "//" inside quotes is no comment; a line comment runs up to, not including, its CR or LF;
// a block comment ends after the first "*/" that does not share its "*" with the "/*".
//
// The text is read lazily from its start in runs (code, a comment, a quoted string) and only
// as far as a question needs, so asking about an early position costs little on a long text.
// Positions are best asked in increasing order; an earlier one makes the reading start again
// from the top. The text must outlive the map and stay unchanged while it is in use.
class CommentMap {
public:
    explicit CommentMap(const QString& text) : m_text(text) {}

    // True when position pos lies inside a comment; false outside the text.
    bool inComment(qsizetype pos);

private:
    bool lineBeginsInCode(qsizetype lineStart) const;
    qsizetype blockCommentEnd(qsizetype from) const;
    qsizetype stringEnd(qsizetype from, char16_t quote) const;

    QStringView m_text;
    qsizetype m_runStart = 0; // the last run read, [m_runStart, m_read)
    qsizetype m_read = 0;
    bool m_runIsComment = false;
};

} // namespace orv
