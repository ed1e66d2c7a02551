#pragma once

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace orv::text {

// Which parts of a JavaScript source are // or /* */ comments. String literals in ' " or `
// are skipped (a backslash escapes the next character; ' and " strings end at their line end),
// so "//" inside quotes is no comment; a line comment runs up to, not including, its CR or LF;
// a block comment ends after the first "*/" that does not share its "*" with the "/*".
//
// The map is read lazily from the start of the text and only as far as a question needs, so
// asking about an early position costs little on a long text; positions may be asked in any
// order. The text must outlive the map and stay unchanged while it is in use.
class CommentMap {
public:
    explicit CommentMap(const QString& text);

    // True when position pos lies inside a comment; false outside the text.
    bool inComment(qsizetype pos);

private:
    void readNextRun();
    qsizetype next(QChar c, qsizetype from);
    qsizetype stringEnd(qsizetype from, QChar quote) const;

    QStringView m_text;
    qsizetype m_read = 0; // everything before this position has been read
    std::vector<std::pair<qsizetype, qsizetype>> m_comments; // [begin, end) in text order
    // The characters that can start or end a run, and where each next occurs at or after the
    // last position asked for it (or the text's end): each is searched with a fast one-character
    // search, and the text is walked at most once per character.
    static constexpr std::array<char16_t, 6> kMarks = {u'/', u'\'', u'"', u'`', u'\r', u'\n'};
    std::array<qsizetype, kMarks.size()> m_nextMark{};
};

} // namespace orv::text
