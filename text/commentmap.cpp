#include "text/commentmap.h"

#include "text/findany.h"

namespace orv {

bool CommentMap::inComment(qsizetype pos) {
    const QStringView text = m_text;
    if (pos < 0 || pos >= text.size())
        return false;
    if (pos < m_runStart)
        m_runStart = m_read = 0;
    // A far position is reached without reading every run on the way when its line is seen to
    // begin in code.
    if (m_read < pos) {
        const qsizetype lineStart = pos == 0 ? 0 : text.lastIndexOf(u'\n', pos - 1) + 1;
        if (lineStart > m_read && lineBeginsInCode(lineStart))
            m_runStart = m_read = lineStart;
    }
    // Runs are read in one loop on local copies: a script holds a run every few dozen
    // characters, so the cost of each matters.
    qsizetype start = m_runStart;
    qsizetype read = m_read;
    bool comment = m_runIsComment;
    while (read <= pos) {
        start = read;
        const char16_t c = text[start].unicode();
        const char16_t following = start + 1 < text.size() ? text[start + 1].unicode() : 0;
        comment = c == u'/' && (following == u'/' || following == u'*');
        if (comment && following == u'/')
            read = findAny(text, start + 2, u'\r', u'\n', u'\r', u'\n');
        else if (comment)
            read = blockCommentEnd(start + 2); // the "*" of "/*" cannot also close it
        else if (c == u'\'' || c == u'"' || c == u'`')
            read = stringEnd(start + 1, c);
        else // code up to the next character that may open a comment or a string
            read = findAny(text, start + 1, u'/', u'\'', u'"', u'`');
    }
    m_runStart = start;
    m_read = read;
    m_runIsComment = comment;
    return comment;
}

// Whether nothing is open at lineStart, the start of a line after m_read, by a look at only
// the characters that can keep something open across a line end. Where nothing is open at
// m_read (the end of a run): a // comment and a ' or " string end at their line end, unless a
// backslash escapes the line feed; a template string may run on, so any ` gives up; a block
// comment is open only when the last "/*" or "*/" before the line is an opening one (one that
// is really a closing "*/" is always taken as closing: inside a comment it closes it).
// "false" only means "not seen": the runs are then read one by one.
bool CommentMap::lineBeginsInCode(qsizetype lineStart) const {
    const QStringView text = m_text;
    if (lineStart >= 2 && text[lineStart - 2] == u'\\')
        return false;
    const QStringView unread = text.sliced(m_read, lineStart - m_read);
    if (findAny(unread, 0, u'`', u'`', u'`', u'`') < unread.size())
        return false;
    // The nearest "/*" or "*/" before the line decides; looked for backwards, so usually only
    // a few characters are read.
    for (qsizetype at = unread.lastIndexOf(u'*'); at >= 0;
         at = at == 0 ? -1 : unread.lastIndexOf(u'*', at - 1)) {
        const qsizetype star = m_read + at;
        if (star > 0 && text[star - 1] == u'/')
            return false;
        if (text[star + 1] == u'/')
            return true;
    }
    return true;
}

// After the first "*/" at or after from, or the text's end.
qsizetype CommentMap::blockCommentEnd(qsizetype from) const {
    for (qsizetype star = findAny(m_text, from, u'*', u'*', u'*', u'*'); star < m_text.size();
         star = findAny(m_text, star + 1, u'*', u'*', u'*', u'*')) {
        if (star + 1 < m_text.size() && m_text[star + 1] == u'/')
            return star + 2;
    }
    return m_text.size();
}

// A quoted string ends after its closing quote; one in ' or " does not run past its line.
qsizetype CommentMap::stringEnd(qsizetype from, char16_t quote) const {
    const bool oneLine = quote != u'`';
    const char16_t lineEnd = oneLine ? u'\r' : quote;
    const char16_t lineFeed = oneLine ? u'\n' : quote;
    for (qsizetype i = findAny(m_text, from, quote, u'\\', lineEnd, lineFeed); i < m_text.size();
         i = findAny(m_text, i, quote, u'\\', lineEnd, lineFeed)) {
        const char16_t c = m_text[i].unicode();
        if (c == u'\\')
            i += 2; // the escaped character, whatever it is
        else if (c == quote)
            return i + 1;
        else
            return i; // the line end
    }
    return m_text.size();
}

} // namespace orv
