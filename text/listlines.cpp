#include "text/listlines.h"

namespace orv {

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
    return line.startsWith(lineKey) && line.endsWith(lineEnd) &&
           line.count(lineEnd, Qt::CaseSensitive) == 1 &&
           line.size() >= lineKey.size() + lineEnd.size();
}

bool isActiveItem(const QString& item, const QString& lineKey) {
    qsizetype at = 0;
    while (at < item.size() && (item[at] == u' ' || item[at] == u'\t'))
        ++at;
    return !lineKey.isEmpty() && QStringView(item).mid(at).startsWith(lineKey);
}

} // namespace orv
