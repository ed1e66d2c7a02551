#include "text/scriptreader.h"

#include "text/commentmap.h"

#include <QHash>

#include <algorithm>
#include <deque>

namespace orv::text {

ScriptReader::ScriptReader(std::vector<ValueKey> values, std::vector<QString> presence)
    : m_values(std::move(values)), m_presence(std::move(presence)) {
    QHash<QString, int> known;
    const auto patternOf = [&](const QString& s, bool isValueKey) {
        if (s.isEmpty())
            return -1;
        auto found = known.find(s);
        if (found == known.end()) {
            found = known.insert(s, int(m_patterns.size()));
            m_patterns.push_back(s);
            m_isValueKey.push_back(false);
        }
        if (isValueKey)
            m_isValueKey[size_t(*found)] = true;
        return *found;
    };
    for (const ValueKey& v : m_values)
        m_valuePattern.push_back(patternOf(v.key, true));
    for (const QString& p : m_presence)
        m_presencePattern.push_back(patternOf(p, false));
    buildAutomaton();
}

int ScriptReader::classOf(char16_t c) const {
    if (c < 128)
        return m_asciiClass[c];
    const auto at = std::lower_bound(m_patternChars.begin(), m_patternChars.end(), c);
    return at != m_patternChars.end() && *at == c ? int(at - m_patternChars.begin()) + 1 : 0;
}

// The classic keyword automaton: a tree of the patterns' prefixes, completed so that every
// state has a next state for every character (the longest pattern prefix that ends there).
void ScriptReader::buildAutomaton() {
    for (const QString& p : m_patterns)
        for (QChar c : p)
            m_patternChars.push_back(c.unicode());
    std::sort(m_patternChars.begin(), m_patternChars.end());
    m_patternChars.erase(std::unique(m_patternChars.begin(), m_patternChars.end()),
                         m_patternChars.end());
    m_classCount = int(m_patternChars.size()) + 1;
    for (size_t i = 0; i < m_patternChars.size() && m_patternChars[i] < 128; ++i)
        m_asciiClass[m_patternChars[i]] = int(i) + 1;

    // The tree; -1 where no prefix continues.
    const int classes = m_classCount;
    m_next.assign(size_t(classes), -1);
    std::vector<std::vector<int>> ending(1);
    for (size_t p = 0; p < m_patterns.size(); ++p) {
        int state = 0;
        for (QChar c : m_patterns[p]) {
            int& child = m_next[size_t(state * classes + classOf(c.unicode()))];
            if (child < 0) {
                child = int(ending.size());
                ending.emplace_back();
                m_next.resize(m_next.size() + size_t(classes), -1);
            }
            state = m_next[size_t(state * classes + classOf(c.unicode()))];
        }
        ending[size_t(state)].push_back(int(p));
    }

    // Breadth first: each state falls back to the longest proper suffix of its prefix that is
    // also a prefix, and ends every pattern that suffix ends.
    std::vector<int> fallback(ending.size(), 0);
    std::deque<int> queue;
    for (int c = 0; c < classes; ++c) {
        int& child = m_next[size_t(c)];
        if (child < 0)
            child = 0;
        else
            queue.push_back(child);
    }
    while (!queue.empty()) {
        const int state = queue.front();
        queue.pop_front();
        const std::vector<int>& inherited = ending[size_t(fallback[size_t(state)])];
        ending[size_t(state)].insert(ending[size_t(state)].end(), inherited.begin(),
                                     inherited.end());
        for (int c = 0; c < classes; ++c) {
            int& child = m_next[size_t(state * classes + c)];
            const int viaFallback = m_next[size_t(fallback[size_t(state)] * classes + c)];
            if (child < 0) {
                child = viaFallback;
            } else {
                fallback[size_t(child)] = viaFallback;
                queue.push_back(child);
            }
        }
    }

    m_endingStart.clear();
    m_ending.clear();
    for (const std::vector<int>& patterns : ending) {
        m_endingStart.push_back(int(m_ending.size()));
        m_ending.insert(m_ending.end(), patterns.begin(), patterns.end());
    }
    m_endingStart.push_back(int(m_ending.size()));
}

namespace {

// Where a pattern was found. Its occurrences are taken as repeated searches from the left
// find them: the first, then the first that begins after the previous one ends.
struct Occurrences {
    qsizetype nextFrom = 0; // an occurrence that begins earlier overlaps the previous one
    qsizetype first = -1;
    qsizetype second = -1;
    qsizetype firstLive = -1; // the first that is not inside a comment
    qsizetype afterLive = -1; // the one after it
};

} // namespace

ScriptReading ScriptReader::read(const QString& text) const {
    std::vector<Occurrences> found(m_patterns.size());
    CommentMap comments(text);
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    int state = 0;
    for (qsizetype i = 0; i < size; ++i) {
        state = m_next[size_t(state * m_classCount + classOf(chars[i]))];
        for (int e = m_endingStart[size_t(state)]; e < m_endingStart[size_t(state) + 1]; ++e) {
            const auto p = size_t(m_ending[size_t(e)]);
            const qsizetype length = m_patterns[p].size();
            const qsizetype at = i + 1 - length;
            Occurrences& o = found[p];
            if (at < o.nextFrom)
                continue;
            o.nextFrom = at + length;
            if (o.first < 0)
                o.first = at;
            else if (o.second < 0)
                o.second = at;
            if (!m_isValueKey[p])
                continue;
            if (o.firstLive < 0) {
                if (!comments.inComment(at))
                    o.firstLive = at;
            } else if (o.afterLive < 0) {
                o.afterLive = at;
            }
        }
    }

    ScriptReading reading;
    reading.values.reserve(m_values.size());
    for (size_t v = 0; v < m_values.size(); ++v) {
        const int p = m_valuePattern[v];
        const Occurrences* o = p < 0 ? nullptr : &found[size_t(p)];
        if (!o || o->first < 0) {
            reading.values.emplace_back();
            continue;
        }
        // The first live occurrence, or the very first when every one is commented; the value
        // runs up to the next occurrence or the end, and stops before its terminator.
        const bool live = o->firstLive >= 0;
        const qsizetype start = (live ? o->firstLive : o->first) + m_values[v].key.size();
        const qsizetype next = live ? o->afterLive : o->second;
        const QStringView piece = QStringView(text).mid(start, (next < 0 ? size : next) - start);
        const QString& terminator = m_values[v].terminator;
        const qsizetype stop = terminator.isEmpty() ? -1 : piece.indexOf(terminator);
        reading.values.emplace_back((stop < 0 ? piece : piece.left(stop)).toString());
    }
    reading.present.reserve(m_presence.size());
    for (size_t t = 0; t < m_presence.size(); ++t) {
        const int p = m_presencePattern[t];
        reading.present.push_back(p < 0 ? text.contains(m_presence[t])
                                        : found[size_t(p)].first >= 0);
    }
    return reading;
}

} // namespace orv::text
