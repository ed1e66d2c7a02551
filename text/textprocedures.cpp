#include "text/textprocedures.h"

namespace orv::text {

namespace {

// Walks a JavaScript source from its start in runs (code, a comment, a quoted string) and
// tells, for increasing positions, whether the character there belongs to a comment.
// Resumable, so a search for the first live occurrence only scans as far as that occurrence;
// runs are found with indexOf, so a scan costs little more than a plain search.
class CommentScanner {
public:
    explicit CommentScanner(const QString& text) : m_text(text) {}

    bool inComment(qsizetype target) {
        while (target >= m_runEnd && m_runEnd < m_text.size())
            nextRun();
        return target < m_runEnd && target >= 0 && m_runIsComment;
    }

private:
    void nextRun() {
        const qsizetype start = m_runEnd;
        const QStringView text(m_text);
        const QChar c = text[start];
        const QChar next = start + 1 < text.size() ? text[start + 1] : QChar();
        m_runIsComment = false;
        if (c == u'/' && next == u'/') {
            m_runIsComment = true;
            m_runEnd = lineEnd(start + 2);
        } else if (c == u'/' && next == u'*') {
            m_runIsComment = true;
            // The "*" of "/*" cannot also close it.
            const qsizetype close = text.indexOf(u"*/", start + 2);
            m_runEnd = close < 0 ? text.size() : close + 2;
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            m_runEnd = stringEnd(start + 1, c);
        } else {
            // Code up to the next character that may open a comment or a string.
            qsizetype i = start + 1;
            while (i < text.size()) {
                const QChar d = text[i];
                if (d == u'/' || d == u'\'' || d == u'"' || d == u'`')
                    break;
                ++i;
            }
            m_runEnd = i;
        }
    }

    // A line comment runs up to, not including, the line end.
    qsizetype lineEnd(qsizetype from) const {
        for (qsizetype i = from; i < m_text.size(); ++i)
            if (m_text[i] == u'\r' || m_text[i] == u'\n')
                return i;
        return m_text.size();
    }

    // A quoted string ends after its closing quote; one in ' or " does not run past its line.
    qsizetype stringEnd(qsizetype from, QChar quote) const {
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

    const QString& m_text;
    qsizetype m_runEnd = 0;
    bool m_runIsComment = false;
};

} // namespace

bool contains(const QString& text, const QString& literal) {
    return text.contains(literal, Qt::CaseSensitive);
}

QString replaceAll(const QString& text, const QString& search, const QString& replacement) {
    if (search.isEmpty())
        return text;
    qsizetype found = text.indexOf(search, 0, Qt::CaseSensitive);
    if (found < 0)
        return text;
    QString out;
    out.reserve(text.size() + (replacement.size() > search.size() ? 64 : 0));
    qsizetype from = 0;
    while (found >= 0) {
        out.append(QStringView(text).mid(from, found - from));
        out.append(replacement);
        from = found + search.size();
        found = text.indexOf(search, from, Qt::CaseSensitive);
    }
    out.append(QStringView(text).mid(from));
    return out;
}

QString toggleSwitch(const QString& text, bool checkedBefore, const QString& falseLine,
                     const QString& trueLine) {
    return checkedBefore ? replaceAll(text, trueLine, falseLine)
                         : replaceAll(text, falseLine, trueLine);
}

bool isInComment(const QString& text, qsizetype pos) {
    CommentScanner scanner(text);
    return scanner.inComment(pos);
}

std::optional<QString> cutValue(const QString& text, const QString& key,
                                const QString& terminator) {
    if (key.isEmpty())
        return std::nullopt;
    const qsizetype first = text.indexOf(key, 0, Qt::CaseSensitive);
    if (first < 0)
        return std::nullopt;
    qsizetype chosen = first;
    CommentScanner scanner(text);
    for (qsizetype at = first; at >= 0; at = text.indexOf(key, at + key.size())) {
        if (!scanner.inComment(at)) {
            chosen = at;
            break;
        }
    }
    const qsizetype start = chosen + key.size();
    qsizetype end = text.indexOf(key, start, Qt::CaseSensitive);
    if (end < 0)
        end = text.size();
    const QStringView piece = QStringView(text).mid(start, end - start);
    const qsizetype stop = terminator.isEmpty() ? -1 : piece.indexOf(terminator);
    return (stop < 0 ? piece : piece.left(stop)).toString();
}

QString writeBackValue(const QString& text, const QString& key, const QString& oldValue,
                       const QString& newValue, const QString& terminator) {
    return replaceAll(text, key + oldValue + terminator, key + newValue + terminator);
}

QString insertBelowMarker(const QString& text, const QString& marker, const QString& newLine) {
    return replaceAll(text, marker, marker + QStringLiteral("\r\n") + newLine);
}

} // namespace orv::text

namespace orv::text {

QStringList sectionLines(const QString& text, const QString& marker, const QString& terminator) {
    if (marker.isEmpty())
        return {};
    const qsizetype at = text.indexOf(marker, 0, Qt::CaseSensitive);
    if (at < 0)
        return {};
    const qsizetype start = at + marker.size();
    qsizetype end = text.indexOf(marker, start, Qt::CaseSensitive);
    if (end < 0)
        end = text.size();
    QStringView section = QStringView(text).mid(start, end - start);
    if (!terminator.isEmpty()) {
        const qsizetype stop = section.indexOf(terminator, 0, Qt::CaseSensitive);
        if (stop >= 0)
            section = section.left(stop);
    }
    QStringList lines;
    const QStringView lineEnd = u"\r\n";
    qsizetype from = 0;
    for (qsizetype found = section.indexOf(lineEnd); found >= 0;
         found = section.indexOf(lineEnd, from)) {
        lines.append(section.mid(from, found - from).toString());
        from = found + lineEnd.size();
    }
    lines.append(section.mid(from).toString());
    return lines;
}

QString removeWholeLines(const QString& text, const QString& line) {
    const QStringView lineEnd = u"\r\n";
    if (line.isEmpty() || line.contains(u'\r') || line.contains(u'\n') ||
        !text.contains(line, Qt::CaseSensitive))
        return text;
    const QStringView all(text);
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = all.indexOf(lineEnd, start);
        const QStringView content = end < 0 ? all.mid(start) : all.mid(start, end - start);
        if (content == line) {
            // The last line has no line end of its own: it goes with the one before it.
            if (end < 0) {
                if (out.endsWith(lineEnd))
                    out.chop(lineEnd.size());
                break;
            }
        } else {
            out.append(end < 0 ? content : all.mid(start, end + lineEnd.size() - start));
            if (end < 0)
                break;
        }
        start = end + lineEnd.size();
    }
    return out;
}

} // namespace orv::text
