#include "text/scriptreader.h"

#include "text/commentmap.h"

#include <QHash>

#include <algorithm>

namespace orv {

namespace {

constexpr int kHashSize = 4096;

// The hash of the gram characters that end before end (at most three).
inline int gramHash(const char16_t* end, int gram) {
    unsigned hash = end[-1];
    if (gram > 1)
        hash ^= unsigned(end[-2]) << 5;
    if (gram > 2)
        hash ^= unsigned(end[-3]) << 10;
    return int(hash % kHashSize);
}

// The first window start at or after at, for a window of the given length, where the gram
// characters at the window's end allow no jump; size when the window runs out of text. Kept
// apart, and made for each gram length, so the loop keeps everything in registers.
template <int Gram>
qsizetype nextStop(const char16_t* chars, qsizetype size, qsizetype at, qsizetype window,
                   const quint16* jumps) {
    while (at + window <= size) {
        const quint16 jump = jumps[gramHash(chars + at + window, Gram)];
        if (jump == 0)
            return at;
        at += jump;
    }
    return size;
}

} // namespace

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
    buildJumps();
}

// For every hash of m_gram characters: the least distance from where such characters end to
// the end of some pattern's first m_window characters (how far the window may move on), and
// the patterns whose first m_window characters end in them.
void ScriptReader::buildJumps() {
    if (m_patterns.empty())
        return;
    m_window =
        std::min_element(m_patterns.begin(), m_patterns.end(),
                         [](const QString& a, const QString& b) { return a.size() < b.size(); })
            ->size();
    // A short window jumps little, so its jumps are decided by fewer characters: more of them
    // allow the longest jump.
    m_gram = int(std::min<qsizetype>(m_window, m_window >= 10 ? 3 : 2));
    const auto mostJump = quint16(std::min<qsizetype>(m_window - m_gram + 1, 0xffff));
    m_jump.assign(kHashSize, mostJump);
    std::vector<int> lastGram(m_patterns.size());
    m_candidateStart.assign(kHashSize + 1, 0);
    for (size_t p = 0; p < m_patterns.size(); ++p) {
        const char16_t* chars = QStringView(m_patterns[p]).utf16();
        for (qsizetype end = m_gram; end <= m_window; ++end) {
            quint16& jump = m_jump[size_t(gramHash(chars + end, m_gram))];
            jump = std::min(jump, quint16(std::min<qsizetype>(m_window - end, mostJump)));
        }
        lastGram[p] = gramHash(chars + m_window, m_gram);
        ++m_candidateStart[size_t(lastGram[p]) + 1];
    }
    // Counted per hash, then placed: the candidates of a hash stand together, in pattern order.
    for (size_t h = 1; h < m_candidateStart.size(); ++h)
        m_candidateStart[h] += m_candidateStart[h - 1];
    m_candidates.resize(m_patterns.size());
    std::vector<int> placed(m_candidateStart.begin(), m_candidateStart.end() - 1);
    for (size_t p = 0; p < m_patterns.size(); ++p)
        m_candidates[size_t(placed[size_t(lastGram[p])]++)] = int(p);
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
    std::vector<Occurrences> occurrences(m_patterns.size());
    CommentMap comments(text);
    const auto found = [&](size_t p, qsizetype at) {
        Occurrences& o = occurrences[p];
        if (at < o.nextFrom)
            return;
        o.nextFrom = at + m_patterns[p].size();
        if (o.first < 0)
            o.first = at;
        else if (o.second < 0)
            o.second = at;
        if (!m_isValueKey[p])
            return;
        if (o.firstLive < 0) {
            if (!comments.inComment(at))
                o.firstLive = at;
        } else if (o.afterLive < 0) {
            o.afterLive = at;
        }
    };
    const char16_t* chars = QStringView(text).utf16();
    const qsizetype size = text.size();
    const auto nextStopFor = m_gram == 3 ? nextStop<3> : m_gram == 2 ? nextStop<2> : nextStop<1>;
    for (qsizetype at = 0; !m_patterns.empty();) {
        at = nextStopFor(chars, size, at, m_window, m_jump.data());
        if (at + m_window > size)
            break;
        const int hash = gramHash(chars + at + m_window, m_gram);
        for (int c = m_candidateStart[size_t(hash)]; c < m_candidateStart[size_t(hash) + 1]; ++c) {
            const auto p = size_t(m_candidates[size_t(c)]);
            const QStringView pattern = m_patterns[p];
            if (chars[at] == pattern.front() && at + pattern.size() <= size &&
                std::equal(pattern.begin(), pattern.end(), chars + at))
                found(p, at);
        }
        ++at;
    }

    ScriptReading reading;
    reading.values.reserve(m_values.size());
    for (size_t v = 0; v < m_values.size(); ++v) {
        const int p = m_valuePattern[v];
        const Occurrences* o = p < 0 ? nullptr : &occurrences[size_t(p)];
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
                                        : occurrences[size_t(p)].first >= 0);
    }
    return reading;
}

} // namespace orv
