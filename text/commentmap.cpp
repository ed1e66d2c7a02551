#include "text/commentmap.h"

#include <algorithm>

namespace orv::text {

CommentMap::CommentMap(const QString& text) : m_text(text) {
    m_nextMark.fill(-1); // not searched yet
}

bool CommentMap::inComment(qsizetype pos) {
    if (pos < 0 || pos >= m_text.size())
        return false;
    while (m_read <= pos)
        readNextRun();
    // The last comment that begins at or before pos.
    const auto after = std::upper_bound(
        m_comments.begin(), m_comments.end(), pos,
        [](qsizetype p, const std::pair<qsizetype, qsizetype>& c) { return p < c.first; });
    return after != m_comments.begin() && pos < std::prev(after)->second;
}

// The next occurrence of c at or after from, or the text's end. The answer of the last search
// is kept while it still lies ahead, so every mark is searched for once along the text.
qsizetype CommentMap::next(QChar c, qsizetype from) {
    const auto slot = size_t(std::find(kMarks.begin(), kMarks.end(), c.unicode()) - kMarks.begin());
    qsizetype& found = m_nextMark[slot];
    if (found < from) {
        found = m_text.indexOf(c, from);
        if (found < 0)
            found = m_text.size();
    }
    return found;
}

// Reads one run from m_read: code, a comment or a quoted string.
void CommentMap::readNextRun() {
    const qsizetype start = m_read;
    const QChar c = m_text[start];
    const QChar following = start + 1 < m_text.size() ? m_text[start + 1] : QChar();
    if (c == u'/' && following == u'/') {
        m_read = std::min(next(u'\r', start + 2), next(u'\n', start + 2));
        m_comments.emplace_back(start, m_read);
    } else if (c == u'/' && following == u'*') {
        // The "*" of "/*" cannot also close it.
        const qsizetype close = m_text.indexOf(u"*/", start + 2);
        m_read = close < 0 ? m_text.size() : close + 2;
        m_comments.emplace_back(start, m_read);
    } else if (c == u'\'' || c == u'"' || c == u'`') {
        m_read = stringEnd(start + 1, c);
    } else {
        // Code up to the next character that may open a comment or a string.
        m_read = std::min({next(u'/', start + 1), next(u'\'', start + 1), next(u'"', start + 1),
                           next(u'`', start + 1)});
    }
}

// A quoted string ends after its closing quote; one in ' or " does not run past its line.
qsizetype CommentMap::stringEnd(qsizetype from, QChar quote) const {
    for (qsizetype i = from; i < m_text.size(); ++i) {
        const QChar c = m_text[i];
        if (c == u'\\')
            ++i;
        else if (c == quote)
            return i + 1;
        else if (quote != u'`' && (c == u'\r' || c == u'\n'))
            return i;
    }
    return m_text.size();
}

} // namespace orv::text
