/*
 * Handles list lines in script text: it cleans and checks an item's line against its line key and
 * end, builds and measures `NAME.push(VALUE);` statements, and picks from the read assignments the
 * pushes that stand alone on their own line. pushLinesOf finds where each push ends with
 * pushStatementEnd, allows only a comment after it with afterBlanksAndComment, and finds line ends
 * with findAny.
 */
#include "text/listlines.h"

#include "text/findany.h"

namespace orv {

// Keeps the text from the first lineKey up to the first lineEnd after it, then puts lineEnd back,
// so anything before the key is dropped. With key "X.push(" and end ");", the item "// X.push(a);
// // b" gives "X.push(a);". When lineEnd is not found, everything after the key is kept and
// lineEnd is appended.
std::optional<QString> cleanLine(const QString& item, const QString& lineKey,
                                 const QString& lineEnd) {
    if (lineKey.isEmpty())
        return std::nullopt;
    const qsizetype at = item.indexOf(lineKey, 0, Qt::CaseSensitive);
    if (at < 0)
        return std::nullopt;
    QStringView rest = QStringView(item).mid(at + lineKey.size());
    const qsizetype stop = lineEnd.isEmpty() ? -1 : rest.indexOf(lineEnd, 0, Qt::CaseSensitive);
    if (stop >= 0)
        rest = rest.left(stop);
    return lineKey + rest.toString() + lineEnd;
}

bool isCompleteLine(const QString& line, const QString& lineKey, const QString& lineEnd) {
    if (lineKey.isEmpty() || lineEnd.isEmpty())
        return false;
    if (line.contains(u'\r') || line.contains(u'\n'))
        return false;
    // The size check stops key and end from sharing characters: with key "ab" and end "b", the
    // line "ab" starts and ends right but is 2 long, fewer than 3.
    return line.startsWith(lineKey) && line.endsWith(lineEnd) &&
           line.count(lineEnd, Qt::CaseSensitive) == 1 &&
           line.size() >= lineKey.size() + lineEnd.size();
}

bool isActiveItem(const QString& item, const QString& lineKey) {
    qsizetype at = 0;
    // Only spaces and tabs are skipped, so a line with "//" before its key is not active.
    while (at < item.size() && (item[at] == u' ' || item[at] == u'\t'))
        ++at;
    return !lineKey.isEmpty() && QStringView(item).mid(at).startsWith(lineKey);
}

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

// After the blanks from `at`, and a comment there that ends on its line.
qsizetype afterBlanksAndComment(QStringView text, qsizetype at) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
    if (at + 1 < text.size() && text[at] == u'/' && text[at + 1] == u'/')
        return findAny(text, at + 2, u'\r', u'\n', u'\r', u'\n');
    if (at + 1 < text.size() && text[at] == u'/' && text[at + 1] == u'*') {
        const qsizetype close = text.indexOf(u"*/", at + 2);
        if (close >= 0 && findAny(text.first(close), at + 2, u'\r', u'\n', u'\r', u'\n') == close) {
            at = close + 2;
            while (at < text.size() && isBlank(text[at]))
                ++at;
        }
    }
    return at;
}

} // namespace

QString pushStatement(const QString& name, const QString& value) {
    return name + QStringLiteral(".push(") + value + QStringLiteral(");");
}

// Starting from the value's end, it skips blanks, line breaks and comments, then one ')' and then
// blanks before a ';'. It returns the position after the ';', or after the ')' when no ';'
// follows. An unclosed block comment runs to the end of the text.
qsizetype pushStatementEnd(QStringView text, qsizetype valueEnd) {
    qsizetype at = valueEnd;
    for (;;) {
        while (at < text.size() && (isBlank(text[at]) || text[at] == u'\r' || text[at] == u'\n'))
            ++at;
        if (at + 1 < text.size() && text[at] == u'/' && text[at + 1] == u'/') {
            at = findAny(text, at + 2, u'\r', u'\n', u'\r', u'\n');
        } else if (at + 1 < text.size() && text[at] == u'/' && text[at + 1] == u'*') {
            const qsizetype close = text.indexOf(u"*/", at + 2);
            at = close < 0 ? text.size() : close + 2;
        } else {
            break;
        }
    }
    if (at < text.size() && text[at] == u')')
        ++at;
    qsizetype semicolon = at;
    while (semicolon < text.size() && isBlank(text[semicolon]))
        ++semicolon;
    return semicolon < text.size() && text[semicolon] == u';' ? semicolon + 1 : at;
}

QList<PushLine> pushLinesOf(const Assignments& read) {
    const QStringView text(read.text());
    QList<PushLine> lines;
    for (const Assignment& each : read) {
        if (each.form != Assignment::Form::Push)
            continue;
        const qsizetype keyAt = read.keyPosition(each);
        qsizetype start = keyAt;
        // Walking back over blanks makes start the line's first character, indentation included.
        // Any other character before the key disqualifies the push.
        while (start > 0 && isBlank(text[start - 1]))
            --start;
        if (start > 0 && text[start - 1] != u'\n' && text[start - 1] != u'\r')
            continue; // code stands before it on its line
        const qsizetype valueEnd = each.valueStart + each.valueLength;
        const qsizetype statementEnd = pushStatementEnd(text, valueEnd);
        const qsizetype end = afterBlanksAndComment(text, statementEnd);
        // A statement ending past this line end spans lines and is skipped. So is one followed by
        // anything but blanks or a comment that closes on its line.
        const qsizetype lineEnd = findAny(text, keyAt, u'\r', u'\n', u'\r', u'\n');
        // On one line, and nothing after it but a comment.
        if (lineEnd < statementEnd || end != lineEnd)
            continue;
        // The value is kept as written, and the span runs from the line start to just before its
        // CR or LF.
        lines.append({each.key.toString(),
                      text.sliced(each.valueStart, each.valueLength).toString(), start, lineEnd});
    }
    return lines;
}

} // namespace orv
