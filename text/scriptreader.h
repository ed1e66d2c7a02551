#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace orv {

// A value a window reads from the script: what cutValue(text, key, terminator) gives.
struct ValueKey {
    QString key;
    QString terminator;
};

// What one reading of a script found, in the order the reader was given its keys: for each
// value key what cutValue gives, for each presence string what contains gives.
struct ScriptReading {
    std::vector<std::optional<QString>> values;
    std::vector<bool> present;
};

// Reads every value and presence test a window needs in one pass over the script, instead of
// one search through the whole text per key. All keys are searched for at once: a window as
// long as the shortest key slides along the text, and the last few characters under it tell
// how far it may jump without passing any key's beginning, so most characters are never
// looked at; where no jump is allowed, the keys that may begin there are compared. A key's
// occurrences are taken from the left without overlapping, as repeated searches find them,
// and only those are looked up in the script's comments, which are read once and only as far
// as needed. The results are exactly those of the single value cuts and presence tests.
class ScriptReader {
public:
    ScriptReader() = default;
    ScriptReader(std::vector<ValueKey> values, std::vector<QString> presence);

    ScriptReading read(const QString& text) const;

    const std::vector<ValueKey>& values() const { return m_values; }
    const std::vector<QString>& presence() const { return m_presence; }

private:
    void buildJumps();

    std::vector<ValueKey> m_values;
    std::vector<QString> m_presence;

    // The distinct non-empty keys and presence strings, and which of them are value keys
    // (only those need to know whether an occurrence is commented out).
    std::vector<QString> m_patterns;
    std::vector<bool> m_isValueKey;
    std::vector<int> m_valuePattern;    // per value key, its pattern or -1 for an empty key
    std::vector<int> m_presencePattern; // per presence string, its pattern or -1 when empty

    // The sliding window is m_window characters long (the shortest pattern); its last
    // m_gram characters (two or three) are hashed (into 4096 values). m_jump[hash] is how far the
    // window may move on; where it is 0, the patterns whose first m_window characters end in such
    // characters are m_candidates[m_candidateStart[hash] ... m_candidateStart[hash + 1]).
    qsizetype m_window = 0;
    int m_gram = 0;
    std::vector<quint16> m_jump;
    std::vector<int> m_candidateStart;
    std::vector<int> m_candidates;
};

} // namespace orv
