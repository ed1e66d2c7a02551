/*
 * Text operations the dialogs run on a script held with CR LF line ends: exact, case-sensitive
 * search and replace, switch toggling, reading and writing the value after a key, splitting lines,
 * and reading, trimming and extending the lines of a marked section. It also walks braces while
 * passing over comments and strings. Each function takes the text and returns a new text, a value
 * or views into it, and keeps no state between calls. Only cutValue and isInComment consult
 * CommentMap to tell commented occurrences from live ones.
 */
#include "text/textprocedures.h"

#include "text/commentmap.h"

#include <algorithm>

namespace orv {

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
    // Reserves the text's size, plus a little room when the replacement is longer than the search;
    // past that the string grows on its own.
    out.reserve(text.size() + (replacement.size() > search.size() ? 64 : 0));
    qsizetype from = 0;
    // Each search starts after the previous match, so matches never overlap and inserted text is
    // not searched again: replacing "aa" by "a" in "aaaa" gives "aa".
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
    // Unchecked before means the text holds the false line now, so that is the line replaced, and
    // the other way round.
    return checkedBefore ? replaceAll(text, trueLine, falseLine)
                         : replaceAll(text, falseLine, trueLine);
}

QList<QStringView> splitLines(const QString& text) {
    const QStringView all(text);
    QList<QStringView> lines;
    qsizetype from = 0;
    // CR LF, a lone CR and a lone LF each end one line: "a\r\nb\rc\n" gives a, b, c and an empty
    // last line.
    for (qsizetype at = 0; at < all.size(); ++at) {
        if (all[at] != u'\r' && all[at] != u'\n')
            continue;
        lines.append(all.sliced(from, at - from));
        if (all[at] == u'\r' && at + 1 < all.size() && all[at + 1] == u'\n')
            ++at;
        from = at + 1;
    }
    lines.append(all.sliced(from));
    return lines;
}

bool isInComment(const QString& text, qsizetype pos) {
    // A CommentMap of the whole text is built anew for every call.
    return CommentMap(text).inComment(pos);
}

std::optional<QString> cutValue(const QString& text, const QString& key,
                                const QString& terminator) {
    if (key.isEmpty())
        return std::nullopt;
    const qsizetype first = text.indexOf(key, 0, Qt::CaseSensitive);
    if (first < 0)
        return std::nullopt;
    // The comments are read only as far as the occurrences looked at.
    qsizetype chosen = first;
    CommentMap comments(text);
    // Walks the occurrences of key from the first and takes the first one outside a comment; when
    // all are commented, chosen stays at the first.
    for (qsizetype at = first; at >= 0; at = text.indexOf(key, at + key.size())) {
        if (!comments.inComment(at)) {
            chosen = at;
            break;
        }
    }
    const qsizetype start = chosen + key.size();
    // The value ends at the next occurrence of key after the chosen one, even a commented one.
    // Example: with key "Config.A = " and terminator ";", the text "// Config.A = 1;\r\nConfig.A =
    // 2;" yields "2".
    qsizetype end = text.indexOf(key, start, Qt::CaseSensitive);
    if (end < 0)
        end = text.size();
    const QStringView piece = QStringView(text).mid(start, end - start);
    // An empty terminator keeps the piece whole, up to the next key or the end of the text.
    const qsizetype stop = terminator.isEmpty() ? -1 : piece.indexOf(terminator);
    return (stop < 0 ? piece : piece.left(stop)).toString();
}

QString writeBackValue(const QString& text, const QString& key, const QString& oldValue,
                       const QString& newValue, const QString& terminator) {
    // Key, old value and terminator must match together, so a value that merely contains oldValue
    // is left alone; matching text inside comments is replaced as well.
    return replaceAll(text, key + oldValue + terminator, key + newValue + terminator);
}

QString insertBelowMarker(const QString& text, const QString& marker, const QString& newLine) {
    // Every occurrence of marker gets its own copy of newLine below it, on a line started with CR
    // LF.
    return replaceAll(text, marker, marker + QStringLiteral("\r\n") + newLine);
}

} // namespace orv

namespace orv {

QStringList sectionLines(const QString& text, const QString& marker, const QString& terminator) {
    if (marker.isEmpty())
        return {};
    const qsizetype at = text.indexOf(marker, 0, Qt::CaseSensitive);
    if (at < 0)
        return {};
    // As in cutValue, the section runs to the next occurrence of marker and is then cut at its
    // first terminator.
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
    // Split at CR LF only. The first piece is the rest of the marker's line, and a section ending
    // in CR LF yields an empty last line.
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
    if (line.isEmpty() || line.contains(u'\r') || line.contains(u'\n'))
        return text;
    const QStringView all(text);
    // Each occurrence of line that fills a whole line goes with its line end; the text between
    // them is copied in blocks.
    QString out;
    bool removed = false;
    qsizetype copiedUpTo = 0;
    // Each occurrence counts only if it starts the text or follows a CR LF, and ends the text or
    // is followed by one; "ab" inside "xab" is not removed.
    for (qsizetype at = all.indexOf(line); at >= 0; at = all.indexOf(line, at + 1)) {
        const qsizetype end = at + line.size();
        const bool startsLine = at == 0 || all.mid(at - lineEnd.size(), lineEnd.size()) == lineEnd;
        const bool endsLine = end == all.size() || all.mid(end, lineEnd.size()) == lineEnd;
        if (!startsLine || !endsLine)
            continue;
        if (!removed)
            out.reserve(text.size());
        removed = true;
        out.append(all.mid(copiedUpTo, at - copiedUpTo));
        if (end == all.size()) {
            // The last line has no line end of its own: it goes with the one before it.
            if (out.endsWith(lineEnd))
                out.chop(lineEnd.size());
            // Nothing follows the last line, so nothing more is copied. Example: removing "b" from
            // "a\r\nb" leaves "a".
            return out;
        }
        copiedUpTo = end + lineEnd.size();
        at = copiedUpTo - 1; // the next search starts after the removed line end
    }
    // With nothing removed, the original text is returned without a copy.
    if (!removed)
        return text;
    out.append(all.mid(copiedUpTo));
    return out;
}

namespace {

// The spaces and tabs a line starts with.
QStringView indentationOf(QStringView line) {
    qsizetype length = 0;
    while (length < line.size() && (line[length] == u' ' || line[length] == u'\t'))
        ++length;
    return line.left(length);
}

} // namespace

QString insertIntoList(const QString& text, const QString& marker, const QString& terminator,
                       const QString& lineKey, const QString& newLine) {
    if (marker.isEmpty())
        return text;
    const qsizetype at = text.indexOf(marker, 0, Qt::CaseSensitive);
    if (at < 0)
        return text;
    const QStringView all(text);
    const QStringView lineEnd = u"\r\n";
    // Line starts and ends are found by CR LF alone; lineEndOf gives the text's size on the last
    // line.
    const auto lineStartOf = [&all, &lineEnd](qsizetype position) {
        const qsizetype before = all.left(position).lastIndexOf(lineEnd);
        return before < 0 ? qsizetype(0) : before + lineEnd.size();
    };
    const auto lineEndOf = [&all, &lineEnd](qsizetype position) {
        const qsizetype found = all.indexOf(lineEnd, position);
        return found < 0 ? all.size() : found;
    };
    // The section as sectionLines reads it: up to the next marker or the terminator.
    const qsizetype start = at + marker.size();
    qsizetype end = all.indexOf(marker, start);
    if (end < 0)
        end = all.size();
    if (!terminator.isEmpty()) {
        const qsizetype stop = all.mid(start, end - start).indexOf(terminator);
        if (stop >= 0)
            end = start + stop;
    }
    // Where the new line goes after, and the line it takes its indentation from.
    qsizetype after = lineEndOf(at);
    QStringView indentation = indentationOf(all.mid(lineStartOf(at)));
    // Starts on the line after the marker's line and stops at the section's end; a line cut by
    // that end is read only up to it. Each line that begins with lineKey after its indentation
    // moves the insertion point to its line end, so the last such line wins and blank lines after
    // it stay below. Once lineEndOf reaches the text's end, the next start passes the size and the
    // loop stops.
    for (qsizetype line = lineEndOf(start) + lineEnd.size(); line < end && line <= all.size();
         line = lineEndOf(line) + lineEnd.size()) {
        const QStringView shown = all.mid(line, std::min(lineEndOf(line), end) - line);
        const QStringView indent = indentationOf(shown);
        if (!lineKey.isEmpty() && shown.mid(indent.size()).startsWith(lineKey)) {
            after = lineEndOf(line);
            indentation = indent;
        }
    }
    QString out = text;
    // The insertion goes before the chosen line's CR LF, which then ends the new line. Example:
    // after "  'b'," the text gains "\r\n  " followed by newLine.
    out.insert(after, lineEnd.toString() + indentation.toString() + newLine);
    return out;
}

void forEachBrace(QStringView text, qsizetype from,
                  const std::function<bool(qsizetype pos, bool opens)>& brace) {
    const qsizetype size = text.size();
    for (qsizetype i = from; i < size; ++i) {
        const QChar c = text[i];
        // A line comment is skipped up to its line end; the loop's increment then steps onto that
        // CR or LF.
        if (c == u'/' && i + 1 < size && text[i + 1] == u'/') {
            while (i + 1 < size && text[i + 1] != u'\n' && text[i + 1] != u'\r')
                ++i;
        } else if (c == u'/' && i + 1 < size && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(u"*/", i + 2);
            if (end < 0)
                return;
            i = end + 1;
        } else if (c == u'"' || c == u'\'' || c == u'`') {
            // Inside a string, a backslash skips the next character. A ' or " string that reaches
            // a line end stops there, while a ` string may run over lines.
            for (++i; i < size && text[i] != c; ++i) {
                if (text[i] == u'\\')
                    ++i;
                else if (c != u'`' && (text[i] == u'\n' || text[i] == u'\r'))
                    break;
            }
        } else if ((c == u'{' || c == u'}') && !brace(i, c == u'{')) {
            // brace returning false stops the walk at once.
            return;
        }
    }
}

} // namespace orv
