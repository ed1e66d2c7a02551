#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace orv::text {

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
// one search through the whole text per key. All keys are searched for at once (a
// keyword automaton that reads each character of the text once); a key's occurrences are
// taken from the left without overlapping, as repeated searches would find them, and only
// those are looked up in the script's comments, which are read once and only as far as
// needed. The results are exactly those of the single value cuts and presence tests.
class ScriptReader {
public:
    ScriptReader() = default;
    ScriptReader(std::vector<ValueKey> values, std::vector<QString> presence);

    ScriptReading read(const QString& text) const;

    const std::vector<ValueKey>& values() const { return m_values; }
    const std::vector<QString>& presence() const { return m_presence; }

private:
    int addPattern(const QString& pattern);
    void buildAutomaton();
    int classOf(char16_t c) const;

    std::vector<ValueKey> m_values;
    std::vector<QString> m_presence;

    // The distinct non-empty keys and presence strings, and which of them are value keys
    // (only those need to know whether an occurrence is commented out).
    std::vector<QString> m_patterns;
    std::vector<bool> m_isValueKey;
    std::vector<int> m_valuePattern;    // per value key, its pattern or -1 for an empty key
    std::vector<int> m_presencePattern; // per presence string, its pattern or -1 when empty

    // The automaton: characters that occur in some pattern are numbered from 1 (0 for every
    // other character); m_next[state * m_classCount + class] is the state after reading a
    // character; the patterns that end in a state are m_ending[m_endingStart[state] ...
    // m_endingStart[state + 1]).
    std::vector<char16_t> m_patternChars; // sorted
    int m_asciiClass[128] = {};
    int m_classCount = 1;
    std::vector<int> m_next;
    std::vector<int> m_endingStart;
    std::vector<int> m_ending;
};

} // namespace orv::text
