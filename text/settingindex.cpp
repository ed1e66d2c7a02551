/*
 * Finds and rewrites settings in script text read by readAssignments. Keys are compared in
 * normalized form, with every blank removed; values are compared with blanks removed outside
 * quotes. A SettingKey is derived from a field's key prefix and terminator by reading a probe
 * statement, and a SwitchKey from two single-statement lines whose values differ. SettingIndex
 * reads the text once and maps each normalized key to the indices of its set and push entries, in
 * read order. Lookups take the last set or the first push, and withValue splices a new value into
 * that entry's range of the same text.
 */
#include "text/settingindex.h"

#include <algorithm>

namespace orv {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Returns a narrowed view with no copy, trimming only these four blank characters.
QStringView trimmedBlanks(QStringView text) {
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// The one statement a line holds, when it holds nothing else: its key, form and value.
struct OneStatement {
    QString name;
    SettingKey::Form form;
    QString value;
};

// Returns nullopt unless the line reads as exactly one assignment with only blanks before its key.
// The value is the raw text readAssignments marked, not normalized.
std::optional<OneStatement> oneStatement(const QString& line) {
    const Assignments read = readAssignments(line);
    if (read.size() != 1)
        return std::nullopt;
    const Assignment& entry = read.front();
    // Nothing but blanks before the key.
    if (!trimmedBlanks(QStringView(line).left(read.keyPosition(entry))).isEmpty())
        return std::nullopt;
    // Any form other than Set maps to Push.
    return OneStatement{normalizedKey(entry.key),
                        entry.form == Assignment::Form::Set ? SettingKey::Form::Set
                                                            : SettingKey::Form::Push,
                        line.mid(entry.valueStart, entry.valueLength)};
}

} // namespace

// Removes blanks anywhere, not just at the ends: "Config . Foo" becomes "Config.Foo".
QString normalizedKey(QStringView key) {
    QString out;
    out.reserve(key.size());
    for (QChar c : key)
        if (!isBlank(c))
            out.append(c);
    return out;
}

// Trims, then drops blanks outside quotes only: ` [1, "a b"] ` becomes `[1,"a b"]`. Inside quotes,
// a backslash keeps the next character from closing them, and an unclosed quote keeps everything
// after it.
QString normalizedValue(QStringView value) {
    value = trimmedBlanks(value);
    QString out;
    out.reserve(value.size());
    QChar quote;
    bool escaped = false;
    for (QChar c : value) {
        if (!quote.isNull()) {
            out.append(c);
            if (escaped)
                escaped = false;
            else if (c == u'\\')
                escaped = true;
            else if (c == quote)
                quote = QChar();
            continue;
        }
        // The opening quote itself is appended by the blank test below; the characters after it
        // take the branch above.
        if (c == u'"' || c == u'\'' || c == u'`')
            quote = c;
        if (!isBlank(c))
            out.append(c);
    }
    return out;
}

std::optional<SettingKey> SettingKey::ofField(QStringView keyPrefix, QStringView terminator) {
    const QStringView end = trimmedBlanks(terminator);
    // Only terminators that end with ';' qualify.
    if (!end.endsWith(u';'))
        return std::nullopt;
    // The key prefix and terminator around a plain value read as one statement.
    const QString probe = keyPrefix.toString() + QStringLiteral("0") + terminator.toString();
    const std::optional<OneStatement> statement = oneStatement(probe);
    if (!statement)
        return std::nullopt;
    SettingKey key;
    key.name = statement->name;
    key.form = statement->form;
    // A push needs the value directly inside "( ... );". Its valuePrefix and valueSuffix are left
    // as default-constructed.
    if (key.form == Form::Push) {
        if (end != u");" || !keyPrefix.endsWith(u"("))
            return std::nullopt;
        return key;
    }
    // The value prefix is the trimmed text after the last '=', which is "[" in the example. The
    // suffix is the terminator without its ';', which is "]".
    const qsizetype equals = keyPrefix.lastIndexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    key.valuePrefix = trimmedBlanks(keyPrefix.sliced(equals + 1)).toString();
    key.valueSuffix = trimmedBlanks(end.chopped(1)).toString();
    // The key is rejected unless prefix, "0" and suffix together are exactly the value
    // readAssignments read, so that shownValue can strip them later.
    if (statement->value != key.valuePrefix + u'0' + key.valueSuffix)
        return std::nullopt;
    return key;
}

std::optional<SwitchKey> SwitchKey::ofLines(QStringView falseLine, QStringView trueLine) {
    const std::optional<OneStatement> off = oneStatement(falseLine.toString());
    const std::optional<OneStatement> on = oneStatement(trueLine.toString());
    if (!off || !on || off->form != SettingKey::Form::Set || on->form != SettingKey::Form::Set ||
        off->name != on->name)
        return std::nullopt;
    // Each line is the statement alone, with its ';'.
    if (!trimmedBlanks(falseLine).endsWith(u';') || !trimmedBlanks(trueLine).endsWith(u';'))
        return std::nullopt;
    // Lines whose values differ only by blanks outside quotes could not tell on from off.
    if (normalizedValue(off->value) == normalizedValue(on->value))
        return std::nullopt;
    return SwitchKey{off->name, off->value, on->value};
}

// Indexes every assignment by its normalized key. Each key's list holds indices into m_read in
// read order, with sets and pushes kept apart.
SettingIndex::SettingIndex(const QString& text) : m_read(readAssignments(text)) {
    for (size_t i = 0; i < m_read.size(); ++i) {
        const Assignment& entry = m_read[i];
        auto& byKey = entry.form == Assignment::Form::Set ? m_sets : m_pushes;
        byKey[normalizedKey(entry.key)].push_back(int(i));
    }
}

SettingIndex::SettingIndex(const QString& text, const QList<QString>& wanted)
    : m_read(readAssignments(text, Sections::Skip)) {
    QHash<QStringView, qsizetype> names;
    names.reserve(wanted.size());
    for (qsizetype i = 0; i < wanted.size(); ++i)
        names.insert(QStringView(wanted[i]), i);
    for (size_t i = 0; i < m_read.size(); ++i) {
        const Assignment& entry = m_read[i];
        // A key as written is its normalized key unless a blank stands in it.
        const bool plain = std::none_of(entry.key.begin(), entry.key.end(), isBlank);
        const QString spaced = plain ? QString() : normalizedKey(entry.key);
        const auto found = names.constFind(plain ? entry.key : QStringView(spaced));
        if (found == names.constEnd())
            continue;
        auto& byKey = entry.form == Assignment::Form::Set ? m_sets : m_pushes;
        // The entry is stored under the wanted string itself, so later lookups use the name
        // exactly as the caller gave it.
        byKey[wanted[*found]].push_back(int(i));
    }
}

// Returns pointers into m_read, valid while this index lives; the result is empty when the key has
// no entry of that form.
std::vector<const Assignment*> SettingIndex::occurrences(const QString& name,
                                                         SettingKey::Form form) const {
    const auto& byKey = form == SettingKey::Form::Set ? m_sets : m_pushes;
    std::vector<const Assignment*> found;
    const auto it = byKey.constFind(name);
    if (it == byKey.constEnd())
        return found;
    found.reserve(it->size());
    for (int i : *it)
        found.push_back(&m_read[size_t(i)]);
    return found;
}

int SettingIndex::count(const QString& name, SettingKey::Form form) const {
    const auto& byKey = form == SettingKey::Form::Set ? m_sets : m_pushes;
    const auto it = byKey.constFind(name);
    return it == byKey.constEnd() ? 0 : int(it->size());
}

const Assignment* SettingIndex::shown(const SettingKey& key) const {
    const auto& byKey = key.form == SettingKey::Form::Set ? m_sets : m_pushes;
    const auto it = byKey.constFind(key.name);
    if (it == byKey.constEnd() || it->empty())
        return nullptr;
    // For a set, the last entry read is taken; for a push, the first.
    return &m_read[size_t(key.form == SettingKey::Form::Set ? it->back() : it->front())];
}

std::optional<QString> SettingIndex::shownValue(const SettingKey& key,
                                                const Assignment& entry) const {
    const QStringView value = valueOf(entry);
    // The size check stops prefix and suffix from overlapping. With both equal to a double quote,
    // a value that is one double quote matches each but is one character long, so the result is
    // nullopt. With "[" and "]", "[5]" gives "5".
    if (!value.startsWith(key.valuePrefix) || !value.endsWith(key.valueSuffix) ||
        value.size() < key.valuePrefix.size() + key.valueSuffix.size())
        return std::nullopt;
    return value
        .sliced(key.valuePrefix.size(),
                value.size() - key.valuePrefix.size() - key.valueSuffix.size())
        .toString();
}

std::optional<QString> SettingIndex::shownValue(const SettingKey& key) const {
    const Assignment* entry = shown(key);
    if (!entry)
        return std::nullopt;
    return shownValue(key, *entry);
}

std::optional<QString> SettingIndex::switchValue(const SwitchKey& key) const {
    const auto it = m_sets.constFind(key.name);
    if (it == m_sets.constEnd() || it->empty())
        return std::nullopt;
    // Returns the last set's value in normalized form; it may match neither of the key's two
    // values.
    return normalizedValue(valueOf(m_read[size_t(it->back())]));
}

// The entry's offsets must come from reading this same text; everything outside the value range is
// kept as it was.
QString withValue(const QString& text, const Assignment& entry, QStringView value) {
    QString out;
    out.reserve(text.size() - entry.valueLength + value.size());
    out.append(QStringView(text).left(entry.valueStart));
    out.append(value);
    out.append(QStringView(text).sliced(entry.valueStart + entry.valueLength));
    return out;
}

QString withShownValue(const QString& text, const SettingKey& key, const Assignment& entry,
                       QStringView value) {
    // Wraps the value in the key's prefix and suffix: "7" with "[" and "]" is written as "[7]".
    return withValue(text, entry, key.valuePrefix + value.toString() + key.valueSuffix);
}

} // namespace orv
