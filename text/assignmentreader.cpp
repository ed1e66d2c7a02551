#include "text/assignmentreader.h"

#include "text/findany.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace orv {

namespace {

constexpr bool isIdentifierStart(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'$';
}
constexpr bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
constexpr bool isHexDigit(char16_t c) {
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
constexpr int hexValue(char16_t c) {
    return isDigit(c) ? c - u'0' : (c >= u'a' && c <= u'f') ? c - u'a' + 10 : c - u'A' + 10;
}
// ' ', \t, \v and \f as bits of the characters up to ' '.
constexpr std::uint64_t kBlankBits = (std::uint64_t(1) << u' ') | (std::uint64_t(1) << u'\t') |
                                     (std::uint64_t(1) << u'\v') | (std::uint64_t(1) << u'\f');
constexpr bool isBlank(char16_t c) {
    return c <= u' ' && ((kBlankBits >> c) & 1) != 0;
}
constexpr bool isLineEnd(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// Whether s is exactly `word`: one comparison of memory, without a call into Qt.
template <size_t N> bool isWord(QStringView s, const char16_t (&word)[N]) {
    return s.size() == qsizetype(N - 1) &&
           std::memcmp(s.utf16(), word, (N - 1) * sizeof(char16_t)) == 0;
}

// QStringView::trimmed without a call into Qt for the usual ASCII ends.
inline QStringView trimmedView(QStringView s) {
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s[from].isSpace())
        ++from;
    while (to > from && s[to - 1].isSpace())
        --to;
    return s.sliced(from, to - from);
}

// An operator character that makes a following '=' one of another operator (==, !=, <=, >=,
// +=, -=, and the like).
constexpr bool joinsEquals(char16_t c) {
    switch (c) {
    case u'=':
    case u'!':
    case u'<':
    case u'>':
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'%':
    case u'&':
    case u'|':
    case u'^':
    case u'?':
    case u'~':
        return true;
    default:
        return false;
    }
}

constexpr std::array<bool, 128> kIdentifierChars = [] {
    std::array<bool, 128> table{};
    for (char16_t c = 0; c < 128; ++c)
        table[c] = isIdentifierStart(c) || isDigit(c);
    return table;
}();
inline bool isIdentifierChar(char16_t c) {
    return c < 128 && kIdentifierChars[c];
}

// The first position in [from, to) holding something other than a blank or a line end, or `to`;
// *lineFeeds and *lineBreaks count the LFs and the line breaks (LF, CR LF or a CR alone)
// before it. A gap between statements is mostly a line end and an indent.
inline qsizetype gapEnd(const char16_t* c, qsizetype n, qsizetype from, qsizetype to,
                        int* lineFeeds, int* lineBreaks) {
    int feeds = 0;
    int breaks = 0;
    qsizetype s = from;
    for (; s < to; ++s) {
        const char16_t k = c[s];
        if (k > u' ')
            break; // what ends a gap is mostly code
        if (isBlank(k))
            continue;
        if (k == u'\n') {
            ++feeds;
            ++breaks;
        } else if (k == u'\r') {
            breaks += !(s + 1 < n && c[s + 1] == u'\n');
        } else {
            break;
        }
    }
    *lineFeeds += feeds;
    *lineBreaks += breaks;
    return s;
}

// A character after which a line break does not end a statement: an operator or a comma
// still waits for what follows it (x++ and x-- do not; see scanValue).
constexpr bool waitsForMore(char16_t c) {
    switch (c) {
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'%':
    case u'&':
    case u'|':
    case u'^':
    case u'!':
    case u'~':
    case u'<':
    case u'>':
    case u'=':
    case u'?':
    case u':':
    case u',':
        return true;
    default:
        return false;
    }
}

// A character after which a '/' opens a regular expression rather than dividing.
constexpr bool regexMayFollow(char16_t c) {
    switch (c) {
    case u'(':
    case u',':
    case u'=':
    case u':':
    case u'[':
    case u'!':
    case u'&':
    case u'|':
    case u'?':
    case u'{':
    case u'}':
    case u';':
    case u'+':
    case u'-':
    case u'*':
    case u'%':
    case u'<':
    case u'>':
    case u'~':
    case u'^':
    case u'/':
        return true;
    default:
        return false;
    }
}

// What a character means inside a value.
enum CharClass : std::uint8_t { Plain, Blank, LineEnd, Slash, Quote, Backtick, Open, Close, Semi };

constexpr std::array<std::uint8_t, 128> kClasses = [] {
    std::array<std::uint8_t, 128> table{};
    for (char16_t c = 0; c < 128; ++c) {
        CharClass k = Plain;
        if (isBlank(c))
            k = Blank;
        else if (isLineEnd(c))
            k = LineEnd;
        else if (c == u'/')
            k = Slash;
        else if (c == u'\'' || c == u'"')
            k = Quote;
        else if (c == u'`')
            k = Backtick;
        else if (c == u'(' || c == u'[' || c == u'{')
            k = Open;
        else if (c == u')' || c == u']' || c == u'}')
            k = Close;
        else if (c == u';')
            k = Semi;
        table[c] = k;
    }
    return table;
}();
inline CharClass classOf(char16_t c) {
    return c < 128 ? CharClass(kClasses[c]) : Plain;
}

// Sixteen characters from c as bytes: a character above 255 becomes 0 or 255, so a search for
// characters from 1 to 254 can look at sixteen at a time.
#ifdef __SSE2__
inline __m128i sixteenBytes(const char16_t* c) {
    return _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(c)),
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + 8)));
}
#endif

#ifdef __SSE2__
// Of sixteen characters, as bits: those that may stand in a dotted name (letters, digits, '_',
// '$' and '.'), the dots and the digits.
struct NameBits {
    unsigned name;
    unsigned dot;
    unsigned digit;
};

inline NameBits nameBits(const char16_t* c) {
    const __m128i bytes = sixteenBytes(c);
    // lo <= byte < lo + count, as unsigned bytes
    const auto inRange = [](__m128i x, char lo, char count) {
        return _mm_cmpeq_epi8(
            _mm_subs_epu8(_mm_sub_epi8(x, _mm_set1_epi8(lo)), _mm_set1_epi8(char(count - 1))),
            _mm_setzero_si128());
    };
    // A letter of either case is a lower-case letter with the 0x20 bit set.
    const __m128i letter = inRange(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), 'a', 26);
    const __m128i digit = inRange(bytes, '0', 10);
    const __m128i dot = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'));
    const __m128i sign = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('_')),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('$')));
    return {unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_or_si128(letter, digit), _mm_or_si128(dot, sign)))),
            unsigned(_mm_movemask_epi8(dot)), unsigned(_mm_movemask_epi8(digit))};
}
#endif

// The first position at or after from holding '=', '(', '/' or a quote: between statements
// nothing else needs a look, so sixteen characters are compared at a time.
qsizetype nextCodeEvent(const char16_t* c, qsizetype from, qsizetype n) {
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i equals = _mm_set1_epi8(char(u'='));
    const __m128i paren = _mm_set1_epi8(char(u'('));
    const __m128i slash = _mm_set1_epi8(char(u'/'));
    const __m128i apostrophe = _mm_set1_epi8(char(u'\''));
    const __m128i quote = _mm_set1_epi8(char(u'"'));
    const __m128i backtick = _mm_set1_epi8(char(u'`'));
    for (; i + 16 <= n; i += 16) {
        const __m128i sixteen = sixteenBytes(c + i);
        const __m128i hit = _mm_or_si128(
            _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(sixteen, equals), _mm_cmpeq_epi8(sixteen, paren)),
                _mm_or_si128(_mm_cmpeq_epi8(sixteen, slash), _mm_cmpeq_epi8(sixteen, apostrophe))),
            _mm_or_si128(_mm_cmpeq_epi8(sixteen, quote), _mm_cmpeq_epi8(sixteen, backtick)));
        if (const int mask = _mm_movemask_epi8(hit))
            return i + __builtin_ctz(unsigned(mask));
    }
#endif
    for (; i < n; ++i) {
        const char16_t k = c[i];
        if (k == u'=' || k == u'(' || k == u'/' || k == u'\'' || k == u'"' || k == u'`')
            return i;
    }
    return n;
}

// The LF characters in [from, to), a stretch of at most 16 * 254 characters (each byte lane
// counts up to 255). Sixteen characters a step, and the rest in one more step taken whole,
// without the characters past `to`: the stretches between two statements are short, and a loop
// for the odd characters at the end would cost about as much as the rest.
qsizetype countLineFeedsIn(const char16_t* c, qsizetype n, qsizetype from, qsizetype to) {
    qsizetype i = from;
    qsizetype count = 0;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8(char(u'\n'));
    __m128i lanes = _mm_setzero_si128();
    for (; i + 16 <= to; i += 16)
        lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(sixteenBytes(c + i), lf));
    if (i < to && i + 16 <= n) {
        const __m128i before =
            _mm_cmpgt_epi8(_mm_set1_epi8(char(to - i)),
                           _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
        lanes = _mm_sub_epi8(lanes, _mm_and_si128(_mm_cmpeq_epi8(sixteenBytes(c + i), lf), before));
        i = to;
    }
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128()); // two 64-bit sums
    count = _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
#endif
    for (; i < to; ++i)
        count += c[i] == u'\n';
    return count;
}

// The LF characters in [from, to).
qsizetype countLineFeeds(const char16_t* c, qsizetype n, qsizetype from, qsizetype to) {
    constexpr qsizetype kStretch = 16 * 254;
    qsizetype count = 0;
    for (; to - from > kStretch; from += kStretch)
        count += countLineFeedsIn(c, n, from, from + kStretch);
    return count + countLineFeedsIn(c, n, from, to);
}

qsizetype lineEndFrom(const char16_t* c, qsizetype n, qsizetype from) {
    return findAny(QStringView(c, n), from, u'\r', u'\n', u'\r', u'\n');
}

// After the "*/" that closes a block comment whose text begins at from, or -1 when it never
// closes.
qsizetype blockCommentEnd(const char16_t* c, qsizetype n, qsizetype from) {
    const QStringView text(c, n);
    for (qsizetype star = findAny(text, from, u'*', u'*', u'*', u'*'); star + 1 < n;
         star = findAny(text, star + 1, u'*', u'*', u'*', u'*')) {
        if (c[star + 1] == u'/')
            return star + 2;
    }
    return -1;
}

// The end of the ' or " string opening at `at`: after its closing quote, or, when its line or
// the text ends first, the position of that end with *closed false. A backslash escapes the
// next character (a CR LF after it continues the string). *escaped and *continued, when given,
// are set when the string holds a backslash, and when one carries it over a line end.
qsizetype quotedEnd(const char16_t* c, qsizetype n, qsizetype at, bool* closed,
                    bool* escaped = nullptr, bool* continued = nullptr) {
    const char16_t quote = c[at];
    const QStringView text(c, n);
    qsizetype i = findAny(text, at + 1, quote, u'\\', u'\r', u'\n');
    while (i < n) {
        const char16_t k = c[i];
        if (k == quote) {
            *closed = true;
            return i + 1;
        }
        if (k != u'\\')
            break; // the line ends inside the string
        if (escaped)
            *escaped = true;
        if (continued && i + 1 < n && isLineEnd(c[i + 1]))
            *continued = true;
        i += (i + 2 < n && c[i + 1] == u'\r' && c[i + 2] == u'\n') ? 3 : 2;
        i = findAny(text, i, quote, u'\\', u'\r', u'\n');
    }
    *closed = false;
    return std::min(i, n);
}

// After the ` that closes the template string opening at `at`, or the text's end.
qsizetype templateEnd(const char16_t* c, qsizetype n, qsizetype at, bool* closed) {
    const QStringView text(c, n);
    for (qsizetype i = findAny(text, at + 1, u'`', u'\\', u'`', u'`'); i < n;
         i = findAny(text, i + 2, u'`', u'\\', u'`', u'`')) {
        if (c[i] == u'`') {
            *closed = true;
            return i + 1;
        }
    }
    *closed = false;
    return n;
}

// After the regular expression opening at `at` (and its flags), or -1 when its line ends
// first.
qsizetype regexEnd(const char16_t* c, qsizetype n, qsizetype at) {
    bool inClass = false;
    for (qsizetype i = at + 1; i < n; ++i) {
        const char16_t k = c[i];
        if (isLineEnd(k))
            return -1;
        if (k == u'\\') {
            if (i + 1 < n && isLineEnd(c[i + 1]))
                return -1;
            ++i;
        } else if (k == u'[') {
            inClass = true;
        } else if (k == u']') {
            inClass = false;
        } else if (k == u'/' && !inClass) {
            ++i;
            while (i < n && isIdentifierChar(c[i]))
                ++i;
            return i;
        }
    }
    return -1;
}

// Whether the line after the line end at `at` goes on with the expression before it: it
// begins with an operator, a '.', a '(' or a '['.
bool nextLineContinues(const char16_t* c, qsizetype n, qsizetype at) {
    qsizetype k = at + ((c[at] == u'\r' && at + 1 < n && c[at + 1] == u'\n') ? 2 : 1);
    while (k < n && isBlank(c[k]))
        ++k;
    if (k >= n)
        return false;
    switch (c[k]) {
    case u'/':
        return !(k + 1 < n && (c[k + 1] == u'/' || c[k + 1] == u'*'));
    case u'.':
    case u'?':
    case u':':
    case u'+':
    case u'-':
    case u'*':
    case u'%':
    case u'&':
    case u'|':
    case u'^':
    case u'<':
    case u'>':
    case u'=':
    case u',':
    case u'(':
    case u'[':
        return true;
    default:
        return false;
    }
}

enum class ValueMode {
    Set,     // up to ';' (or a line end, a closing '}', the text's end)
    Push,    // up to the ')' that closes the call, and its ';'
    Bracket, // from an opening bracket to the one that closes it
};

struct ValueScan {
    bool ok = false;
    qsizetype first = -1;    // the value's first character
    qsizetype last = -1;     // after its last character
    qsizetype resume = 0;    // where reading goes on
    qsizetype after = -1;    // where a comment describing the statement may begin
    qsizetype trailing = -1; // a comment right after a value that ended at its line end
    qsizetype groupEnd = -1; // after the first bracket closed at the value's own level
    // The kind of a value seen on the way to be digits alone, true or false, or a string
    // without escapes; Expression when none of these was seen.
    Assignment::Kind kind = Assignment::Kind::Expression;
    // Whether no line end stands between the '=' (or '(') and `resume`: known for the simple
    // values alone, false for the others.
    bool oneLine = false;
};

// No script nests brackets this deep; deeper is taken for junk.
constexpr qsizetype kMaxNesting = 1000;

// Most values are one word, number or ' " string followed by ';' (for a push by ')' and ';'):
// those are read here without the machinery of scanValue, which gives them the same reading,
// and the kind of the commonest (digits, true, false, a string without escapes) is seen on
// the way. False for any other value, which scanValue then reads from the start.
bool simpleValue(const char16_t* c, qsizetype n, qsizetype from, ValueMode mode, ValueScan* r) {
    qsizetype i = from;
    while (i < n && isBlank(c[i]))
        ++i;
    if (i >= n)
        return false;
    const qsizetype first = i;
    Assignment::Kind kind = Assignment::Kind::Expression;
    bool oneLine = true;
    switch (classOf(c[i])) {
    case Plain: {
        bool digits = isDigit(c[i]);
        while (++i < n && classOf(c[i]) == Plain)
            digits = digits && isDigit(c[i]);
        const char16_t last = c[i - 1];
        if (waitsForMore(last) &&
            !(i - first >= 2 && (last == u'+' || last == u'-') && c[i - 2] == last))
            return false;
        const QStringView word(c + first, i - first);
        if (digits)
            kind = Assignment::Kind::Number;
        else if (isWord(word, u"true") || isWord(word, u"false"))
            kind = Assignment::Kind::Boolean;
        break;
    }
    case Quote: {
        bool closed = false;
        bool escaped = false;
        bool continued = false;
        i = quotedEnd(c, n, i, &closed, &escaped, &continued);
        if (!closed)
            return false;
        oneLine = !continued;
        // Without escapes a closed ' or " string is one string literal (it holds no line end).
        if (!escaped)
            kind = Assignment::Kind::String;
        break;
    }
    default:
        return false;
    }
    const qsizetype last = i;
    while (i < n && isBlank(c[i]))
        ++i;
    if (mode == ValueMode::Push) {
        if (i >= n || c[i] != u')')
            return false;
        ++i;
        while (i < n && isBlank(c[i]))
            ++i;
    }
    if (i >= n || c[i] != u';')
        return false;
    r->ok = true;
    r->first = first;
    r->last = last;
    r->resume = i + 1;
    r->after = i + 1;
    r->kind = kind;
    r->oneLine = oneLine;
    return true;
}

// Reads a value from `from` in one pass. The brackets are matched by kind; strings, comments
// and regular expressions are skipped whole. Used both for the statements of a script and for
// a value alone (kindOfValue), so both read a value alike.
ValueScan scanValue(const char16_t* c, qsizetype n, qsizetype from, ValueMode mode) {
    ValueScan r;
    QVarLengthArray<char16_t, 32> open;
    qsizetype braces = 0;
    char16_t lastCode = mode == ValueMode::Push ? u'(' : u'=';
    // Whether the value so far ends with an operator. Such a value cannot end: a line break
    // after it goes on, and a ';' or '}' after it is broken code. So where a value ends never
    // depends on its own last character, and writing another value in its place leaves the
    // rest of the script read as before.
    bool waiting = true;
    bool lineEndSinceCode = false;
    qsizetype trailing = -1;
    const auto fail = [&r](qsizetype resume) {
        r.ok = false;
        r.resume = resume;
        return r;
    };
    const auto code = [&](qsizetype at, qsizetype end, char16_t lastChar) {
        waiting = waitsForMore(lastChar);
        if (r.first < 0)
            r.first = at;
        r.last = end;
        lastCode = lastChar;
        trailing = -1;
        lineEndSinceCode = false;
    };
    const auto endsHere = [&](qsizetype resume, qsizetype after) {
        r.ok = true;
        r.resume = resume;
        r.after = after;
        return r;
    };

    qsizetype i = from;
    for (;;) {
        if (i >= n) {
            if (mode == ValueMode::Set && open.isEmpty() && r.first >= 0 && !waiting) {
                r.trailing = trailing;
                return endsHere(n, -1);
            }
            return fail(n);
        }
        const char16_t ch = c[i];
        switch (classOf(ch)) {
        case Plain: {
            const qsizetype start = i;
            while (++i < n && classOf(c[i]) == Plain) {
            }
            code(start, i, c[i - 1]);
            if (i - start >= 2 && (c[i - 1] == u'+' || c[i - 1] == u'-') && c[i - 2] == c[i - 1])
                waiting = false; // x++ or x--
            continue;
        }
        case Blank:
            ++i;
            continue;
        case LineEnd:
            if (mode == ValueMode::Set && open.isEmpty() && r.first >= 0 && !waiting &&
                !nextLineContinues(c, n, i)) {
                r.trailing = trailing;
                return endsHere(i, -1);
            }
            lineEndSinceCode = true;
            ++i;
            continue;
        case Slash:
            if (i + 1 < n && (c[i + 1] == u'/' || c[i + 1] == u'*')) {
                const qsizetype end =
                    c[i + 1] == u'/' ? lineEndFrom(c, n, i + 2) : blockCommentEnd(c, n, i + 2);
                if (end < 0)
                    return fail(n);
                if (r.first >= 0 && trailing < 0 && !lineEndSinceCode)
                    trailing = i;
                i = end;
                continue;
            }
            if (regexMayFollow(lastCode)) {
                const qsizetype end = regexEnd(c, n, i);
                if (end < 0)
                    return fail(lineEndFrom(c, n, i));
                code(i, end, u'a');
                i = end;
                continue;
            }
            code(i, i + 1, u'/');
            ++i;
            continue;
        case Quote:
        case Backtick: {
            bool closed = false;
            const qsizetype end =
                ch == u'`' ? templateEnd(c, n, i, &closed) : quotedEnd(c, n, i, &closed);
            if (!closed)
                return fail(end);
            code(i, end, u'"');
            i = end;
            continue;
        }
        case Open:
            if (open.size() >= kMaxNesting)
                return fail(i + 1);
            open.append(ch);
            braces += ch == u'{';
            code(i, i + 1, ch);
            ++i;
            continue;
        case Close:
            if (open.isEmpty()) {
                if (mode == ValueMode::Push && ch == u')') {
                    if (r.first < 0)
                        return fail(i + 1);
                    // The call may stand alone on its line without ';'.
                    qsizetype k = i + 1;
                    while (k < n && isBlank(c[k]))
                        ++k;
                    if (k < n && c[k] == u';')
                        return endsHere(k + 1, k + 1);
                    if (k >= n || isLineEnd(c[k]) || c[k] == u'}' ||
                        (c[k] == u'/' && k + 1 < n && (c[k + 1] == u'/' || c[k + 1] == u'*')))
                        return endsHere(i + 1, i + 1);
                    return fail(i + 1);
                }
                if (mode == ValueMode::Set && ch == u'}' && r.first >= 0 && !waiting)
                    return endsHere(i, -1);
                return fail(i);
            }
            if (open.back() != (ch == u')' ? u'(' : ch == u']' ? u'[' : u'{'))
                return fail(i);
            braces -= ch == u'}';
            open.removeLast();
            if (open.isEmpty() && r.groupEnd < 0)
                r.groupEnd = i + 1;
            code(i, i + 1, ch);
            ++i;
            if (mode == ValueMode::Bracket && open.isEmpty())
                return endsHere(i, -1);
            continue;
        case Semi:
            if (open.isEmpty()) {
                if (mode == ValueMode::Set && r.first >= 0 && !waiting)
                    return endsHere(i + 1, i + 1);
                return fail(i + 1);
            }
            if (braces == 0)
                return fail(i + 1); // a ';' inside [ ] or ( ): the value is broken
            code(i, i + 1, u';');
            ++i;
            continue;
        }
    }
}

// The text of the comment starting at `at` (whose end is known to be in the text), trimmed,
// and where it ends.
struct Comment {
    QStringView text;
    qsizetype end = -1;
    bool block = false; // a /* */ comment (which may hold line ends)
};

Comment commentAt(const char16_t* c, qsizetype n, qsizetype at) {
    if (c[at + 1] == u'/') {
        const qsizetype end = lineEndFrom(c, n, at + 2);
        return {trimmedView(QStringView(c + at + 2, end - at - 2)), end};
    }
    const qsizetype end = blockCommentEnd(c, n, at + 2);
    if (end < 0)
        return {};
    return {trimmedView(QStringView(c + at + 2, end - at - 4)), end, true};
}

// A comment after `from` with only blanks before it on its line, if one begins there.
Comment commentAfter(const char16_t* c, qsizetype n, qsizetype from) {
    qsizetype k = from;
    while (k < n && isBlank(c[k]))
        ++k;
    if (k + 1 < n && c[k] == u'/' && (c[k + 1] == u'/' || c[k + 1] == u'*'))
        return commentAt(c, n, k);
    return {};
}

// Whether the text of a comment line is commented-out code rather than words: it starts with
// a dotted name followed by an assignment or a call, or it ends with ';'.
bool looksLikeCode(QStringView t) {
    if (t.endsWith(u';'))
        return true;
    const qsizetype n = t.size();
    if (n == 0 || !isIdentifierStart(t[0].unicode()))
        return false;
    qsizetype i = 1;
    int joins = 0;
    while (i < n && isIdentifierChar(t[i].unicode()))
        ++i;
    for (;;) {
        if (i + 1 < n && t[i] == u'.' && isIdentifierStart(t[i + 1].unicode())) {
            i += 2;
            while (i < n && isIdentifierChar(t[i].unicode()))
                ++i;
        } else if (i < n && t[i] == u'[') {
            const qsizetype close = t.indexOf(u']', i + 1);
            if (close < 0)
                break;
            i = close + 1;
        } else {
            break;
        }
        ++joins;
    }
    if (joins == 0)
        return false;
    while (i < n && isBlank(t[i].unicode()))
        ++i;
    if (i >= n)
        return false;
    const char16_t k = t[i].unicode();
    if (k == u'(')
        return true;
    if (k == u'=')
        return !(i + 1 < n && (t[i + 1] == u'=' || t[i + 1] == u'>'));
    // a compound assignment, ++ or --
    qsizetype j = i;
    while (j < n && j - i < 3 && t[j] != u'=' && joinsEquals(t[j].unicode()))
        ++j;
    return j > i && ((j < n && t[j] == u'=' && !(j + 1 < n && t[j + 1] == u'=')) ||
                     QStringView(t.mid(i, 2)) == u"++" || QStringView(t.mid(i, 2)) == u"--");
}

Assignment::Kind kindOfSpan(QStringView v, bool* hex, std::optional<qsizetype> groupEnd);

class Reader {
public:
    Reader(QStringView text, std::vector<Assignment>& out, std::vector<QString>& headings,
           bool readSections)
        : m_c(text.utf16()), m_n(text.size()), m_out(out), m_headings(headings),
          m_readSections(readSections) {
        // A script holds about one assignment per 70 characters, a dense one more; a huge text
        // of anything else reserves no more than a script of 12 MiB characters would.
        m_out.reserve(size_t(std::min<qsizetype>(m_n / 48, 1 << 18) + 8));
    }

    void read();

private:
    qsizetype atNextStart(qsizetype from);
    qsizetype atEquals(qsizetype at);
    qsizetype atParen(qsizetype at);
    qsizetype atSlash(qsizetype at);
    qsizetype targetStart(qsizetype end, qsizetype floor, bool* joined) const;
    qsizetype statement(qsizetype keyStart, qsizetype keyEnd, qsizetype valueFrom,
                        Assignment::Form form);
    void wholeLineComment(qsizetype start, qsizetype end, bool block);
    void headingBefore(qsizetype keyStart);
    bool codeInGap(qsizetype to, int* lineBreaks);
    void closeRun();
    int lineOf(qsizetype pos);

    const char16_t* m_c;
    qsizetype m_n;
    std::vector<Assignment>& m_out;
    std::vector<QString>& m_headings;
    bool m_readSections; // else comments are only passed over, and no heading is made
    // No key reaches back before m_floor: the end of the last statement, comment, '=' or '('.
    qsizetype m_floor = 0;

    // Headings. m_gapStart: the end of the last whole-line comment or statement; what stands
    // between it and the next one decides whether a run of comment lines goes on, ends or is
    // cancelled by code (m_gapHasCode, once seen).
    qsizetype m_gapStart = 0;
    bool m_gapHasCode = false;
    int m_gapBreaks = 0; // line breaks already counted in the gap before m_gapStart
    bool m_runOpen = false;
    std::vector<QStringView> m_run;     // the heading lines of the run being read
    std::vector<QStringView> m_pending; // the last finished run with heading lines
    QStringView m_section;              // in m_headings

    qsizetype m_linePos = 0; // m_line is the line of m_linePos
    int m_line = 1;
};

void Reader::read() {
    qsizetype i = 0;
    for (;;) {
        // A script goes statement by statement, line by line: what follows the last one is
        // mostly the next one, read at once without a search for it.
        if (const qsizetype resume = atNextStart(i); resume >= 0) {
            i = resume;
            continue;
        }
        i = nextCodeEvent(m_c, i, m_n);
        if (i >= m_n)
            break;
        bool closed = false;
        switch (m_c[i]) {
        case u'=':
            i = atEquals(i);
            break;
        case u'(':
            i = atParen(i);
            break;
        case u'/':
            i = atSlash(i);
            break;
        case u'`':
            i = templateEnd(m_c, m_n, i, &closed);
            break;
        default:
            i = quotedEnd(m_c, m_n, i, &closed);
            break;
        }
    }
}

// The start of the dotted or indexed name that ends at `end`, or -1; *joined tells whether a
// '.name' or '[...]' follows its first name. Read backwards, never before floor.
qsizetype Reader::targetStart(qsizetype end, qsizetype floor, bool* joined) const {
    const char16_t* c = m_c;
    *joined = false;
    qsizetype j = end;
    for (;;) {
        if (j <= floor)
            return -1;
        const char16_t k = c[j - 1];
        if (k == u']') { // an index: [digits] or ["text"] or ['text']
            qsizetype i = j - 2;
            if (i < floor)
                return -1;
            if (isDigit(c[i])) {
                while (i >= floor && isDigit(c[i]))
                    --i;
            } else if (c[i] == u'"' || c[i] == u'\'') {
                const char16_t quote = c[i];
                for (--i; i >= floor && c[i] != quote; --i) {
                    if (c[i] == u'\\' || isLineEnd(c[i]))
                        return -1;
                }
                --i; // before the opening quote
            } else {
                return -1;
            }
            if (i < floor || c[i] != u'[')
                return -1;
            j = i;
            *joined = true;
            continue; // a name or another index stands before it
        }
        if (!isIdentifierChar(k))
            return -1;
        qsizetype i = j - 1;
        while (i > floor && isIdentifierChar(c[i - 1]))
            --i;
        if (!isIdentifierStart(c[i]))
            return -1;
        if (i > floor && c[i - 1] == u'.') {
            j = i - 1;
            *joined = true;
            continue;
        }
        if (i > 0 && (isIdentifierChar(c[i - 1]) || c[i - 1] == u'.'))
            return -1; // the name goes on before floor
        return i;
    }
}

// Reads the dotted name that begins at `start` (an identifier start): *end is after its last
// name, *lastDot the position of its last '.' (or -1). False when a '.' in it is not followed
// by a name (a number, another '.', nothing): no statement starts there.
bool dottedNameAt(const char16_t* c, qsizetype n, qsizetype start, qsizetype* end,
                  qsizetype* lastDot) {
#ifdef __SSE2__
    // A name with its dots is one run of name characters: up to 64 of them are looked at
    // together, sixteen a step, and its dots checked on the bits.
    std::uint64_t name = 0;
    std::uint64_t dots = 0;
    std::uint64_t digits = 0;
    for (int block = 0; block < 4 && start + 16 * (block + 1) <= n; ++block) {
        const NameBits bits = nameBits(c + start + 16 * block);
        name |= std::uint64_t(bits.name) << (16 * block);
        dots |= std::uint64_t(bits.dot) << (16 * block);
        digits |= std::uint64_t(bits.digit) << (16 * block);
        if (bits.name != 0xFFFFu) {
            const int length = __builtin_ctzll(~name);
            const std::uint64_t run = (std::uint64_t(1) << length) - 1;
            dots &= run;
            const std::uint64_t nameStarts = name & ~dots & ~digits & run;
            if ((dots & ~(nameStarts >> 1)) != 0)
                return false;
            *end = start + length;
            *lastDot = dots != 0 ? start + 63 - __builtin_clzll(dots) : -1;
            return true;
        }
    }
#endif
    qsizetype k = start + 1;
    *lastDot = -1;
    for (;;) {
        while (k < n && isIdentifierChar(c[k]))
            ++k;
        if (k < n && c[k] == u'.') {
            if (!(k + 1 < n && isIdentifierStart(c[k + 1])))
                return false;
            *lastDot = k;
            k += 2;
            continue;
        }
        *end = k;
        return true;
    }
}

// When the code that follows `from` (after blanks and line ends) starts with a comment, a
// `NAME = ` or a `NAME.push(`, where NAME is a dotted name, reads it as the search for the next
// event would find and read it, and returns where reading goes on; -1 for anything else. Such a
// name is read forwards, so its start need not be looked for backwards.
qsizetype Reader::atNextStart(qsizetype from) {
    const char16_t* c = m_c;
    const qsizetype n = m_n;
    int lineFeeds = 0;
    int lineBreaks = 0;
    const qsizetype s = gapEnd(c, n, from, n, &lineFeeds, &lineBreaks);
    // What was just passed over is known: a gap before a heading or a statement need not be
    // looked at again, nor its lines counted again.
    if (m_gapStart == from && !m_gapHasCode) {
        m_gapStart = s;
        m_gapBreaks += lineBreaks;
    }
    if (m_linePos == from) {
        m_line += lineFeeds;
        m_linePos = s;
    }
    if (s + 1 >= n)
        return -1;
    if (c[s] == u'/')
        return c[s + 1] == u'/' || c[s + 1] == u'*' ? atSlash(s) : -1;
    // Where the search would have found this name's '=' or '(', it would have read the name
    // backwards to this same start: the character before it must end any name.
    if (!isIdentifierStart(c[s]) || (s > 0 && (isIdentifierChar(c[s - 1]) || c[s - 1] == u'.')))
        return -1;
    qsizetype k = -1;
    qsizetype lastDot = -1;
    if (!dottedNameAt(c, n, s, &k, &lastDot))
        return -1;
    qsizetype at = k;
    while (at < n && isBlank(c[at]))
        ++at;
    if (at + 1 >= n)
        return -1;
    if (c[at] == u'=') {
        // ==, => and a name without a dot are the search's to pass over.
        if (lastDot < 0 || c[at + 1] == u'=' || c[at + 1] == u'>')
            return -1;
        m_floor = at + 1;
        return statement(s, k, at + 1, Assignment::Form::Set);
    }
    if (c[at] == u'(' && lastDot == k - 5 && isWord(QStringView(c + k - 5, 5), u".push")) {
        // The list's own name needs a dot too.
        qsizetype dot = k - 6;
        while (dot > s && c[dot] != u'.')
            --dot;
        if (dot <= s)
            return -1;
        m_floor = at + 1;
        return statement(s, k - 5, at + 1, Assignment::Form::Push);
    }
    return -1;
}

qsizetype Reader::atEquals(qsizetype at) {
    const char16_t* c = m_c;
    const qsizetype floor = m_floor;
    m_floor = at + 1;
    // ==, ===, => and the compound assignments (+= and the like) are no statements to edit.
    if (at + 1 < m_n && (c[at + 1] == u'=' || c[at + 1] == u'>'))
        return at + 1;
    if (at > 0 && joinsEquals(c[at - 1]))
        return at + 1;
    qsizetype end = at;
    while (end > floor && isBlank(c[end - 1]))
        --end;
    bool joined = false;
    const qsizetype start = targetStart(end, floor, &joined);
    if (start < 0 || !joined)
        return at + 1;
    return statement(start, end, at + 1, Assignment::Form::Set);
}

qsizetype Reader::atParen(qsizetype at) {
    const char16_t* c = m_c;
    const qsizetype floor = m_floor;
    m_floor = at + 1;
    qsizetype end = at;
    while (end > floor && isBlank(c[end - 1]))
        --end;
    if (end - 5 < floor || !isWord(QStringView(c + end - 5, 5), u".push"))
        return at + 1;
    bool joined = false;
    const qsizetype start = targetStart(end - 5, floor, &joined);
    if (start < 0 || !joined)
        return at + 1;
    return statement(start, end - 5, at + 1, Assignment::Form::Push);
}

qsizetype Reader::atSlash(qsizetype at) {
    const char16_t* c = m_c;
    if (at + 1 >= m_n || (c[at + 1] != u'/' && c[at + 1] != u'*'))
        return at + 1;
    const bool block = c[at + 1] == u'*';
    const qsizetype end = block ? blockCommentEnd(c, m_n, at + 2) : lineEndFrom(c, m_n, at + 2);
    if (end < 0)
        return m_n; // the rest of the text is comment
    m_floor = end;
    if (m_linePos == at) { // counted up to here: count the comment's lines while it is at hand
        if (block)
            m_line += int(countLineFeeds(c, m_n, at, end));
        m_linePos = end;
    }
    if (!m_readSections)
        return end;
    // Only blanks before it on its line (and, for a block comment, after it).
    qsizetype k = at;
    while (k > 0 && isBlank(c[k - 1]))
        --k;
    bool wholeLine = k == 0 || isLineEnd(c[k - 1]);
    if (wholeLine && block) {
        k = end;
        while (k < m_n && isBlank(c[k]))
            ++k;
        wholeLine = k >= m_n || isLineEnd(c[k]);
    }
    if (wholeLine)
        wholeLineComment(at, end, block);
    return end;
}

qsizetype Reader::statement(qsizetype keyStart, qsizetype keyEnd, qsizetype valueFrom,
                            Assignment::Form form) {
    const bool push = form == Assignment::Form::Push;
    const ValueMode mode = push ? ValueMode::Push : ValueMode::Set;
    ValueScan v;
    if (!simpleValue(m_c, m_n, valueFrom, mode, &v))
        v = scanValue(m_c, m_n, valueFrom, mode);
    m_floor = v.resume;
    if (!v.ok)
        return v.resume;
    if (m_readSections)
        headingBefore(keyStart);

    qsizetype end = v.resume;
    Comment note;
    if (v.after >= 0) {
        note = commentAfter(m_c, m_n, v.after);
        if (note.end >= 0)
            end = note.end;
    } else if (v.trailing >= 0) {
        note = commentAt(m_c, m_n, v.trailing);
    }
    bool hex = false;
    const Assignment::Kind kind =
        v.kind != Assignment::Kind::Expression
            ? v.kind
            : kindOfSpan(QStringView(m_c + v.first, v.last - v.first), &hex,
                         v.groupEnd >= 0 ? std::optional(v.groupEnd - v.first) : std::nullopt);
    // Made in the vector's own room, field by field: an entry cleared first and then filled
    // costs more than its reading, and one made aside and copied in is read back before its
    // parts are written (a stall of the store buffer). A compiler without parenthesized
    // aggregate initialization (clang before 16) copies one in.
    const int line = lineOf(keyStart);
#if defined(__cpp_aggregate_paren_init)
    m_out.emplace_back(QStringView(m_c + keyStart, keyEnd - keyStart), form, v.first,
                       v.last - v.first, kind, hex, note.text, m_section, line);
#else
    m_out.push_back({.key = QStringView(m_c + keyStart, keyEnd - keyStart),
                     .form = form,
                     .valueStart = v.first,
                     .valueLength = v.last - v.first,
                     .kind = kind,
                     .hexNumber = hex,
                     .description = note.text,
                     .section = m_section,
                     .line = line});
#endif
    // A statement on one line: the line of its end is known too.
    if (v.oneLine && !note.block)
        m_linePos = end;

    m_floor = end;
    m_gapStart = end;
    m_gapHasCode = false;
    m_gapBreaks = 0;
    m_run.clear();
    m_runOpen = false;
    return end;
}

// Whether something other than blanks and line breaks stands between m_gapStart and `to`;
// if not, *lineBreaks counts the line breaks there.
bool Reader::codeInGap(qsizetype to, int* lineBreaks) {
    if (m_gapHasCode)
        return true;
    if (m_gapStart < to) {
        int lineFeeds = 0;
        int breaks = 0;
        const qsizetype code = gapEnd(m_c, m_n, m_gapStart, to, &lineFeeds, &breaks);
        m_gapStart = code; // so that no later look reads the blanks again
        if (code < to) {
            m_gapHasCode = true;
            return true;
        }
        m_gapBreaks += breaks;
    }
    if (lineBreaks)
        *lineBreaks += m_gapBreaks;
    return false;
}

void Reader::closeRun() {
    if (!m_run.empty())
        m_pending.swap(m_run);
    m_run.clear();
    m_runOpen = false;
}

void Reader::wholeLineComment(qsizetype start, qsizetype end, bool block) {
    int lineBreaks = 0;
    if (codeInGap(start, m_runOpen ? &lineBreaks : nullptr)) {
        m_run.clear();
        m_pending.clear();
    } else if (!(m_runOpen && lineBreaks == 1)) {
        closeRun();
    }
    m_runOpen = true;
    const auto addLine = [this](QStringView line, bool inBlock) {
        QStringView t = trimmedView(line);
        if (inBlock && t.startsWith(u'*'))
            t = trimmedView(t.sliced(1));
        if (!t.isEmpty() && !looksLikeCode(t))
            m_run.push_back(t);
    };
    if (!block) {
        addLine(QStringView(m_c + start + 2, end - start - 2), false);
    } else {
        const QStringView inner(m_c + start + 2, end - start - 4);
        qsizetype from = 0;
        for (;;) {
            const qsizetype lineEnd = findAny(inner, from, u'\r', u'\n', u'\r', u'\n');
            addLine(inner.sliced(from, lineEnd - from), true);
            if (lineEnd >= inner.size())
                break;
            from = lineEnd + 1;
        }
    }
    m_gapStart = end;
    m_gapHasCode = false;
    m_gapBreaks = 0;
}

void Reader::headingBefore(qsizetype keyStart) {
    if (codeInGap(keyStart, nullptr)) {
        m_run.clear();
        m_pending.clear();
        m_runOpen = false;
        return;
    }
    closeRun();
    if (m_pending.empty())
        return;
    if (m_pending.size() == 1) {
        m_section = m_pending.front(); // one line of the text, as it stands there
        m_pending.clear();
        return;
    }
    qsizetype size = -1;
    for (QStringView line : m_pending)
        size += line.size() + 1;
    // Headings of more lines are stored one after the other in a few strings of room kept in
    // advance, so that adding one never moves the ones before (their entries view them).
    if (m_headings.empty() || m_headings.back().capacity() - m_headings.back().size() < size) {
        m_headings.emplace_back();
        m_headings.back().reserve(std::max<qsizetype>(size, 2048));
    }
    QString& store = m_headings.back();
    const qsizetype start = store.size();
    store.resize(start + size); // within its room: the characters stay where they are
    char16_t* at = reinterpret_cast<char16_t*>(store.data()) + start;
    for (QStringView line : m_pending) {
        if (at != reinterpret_cast<char16_t*>(store.data()) + start)
            *at++ = u'\n';
        at = std::copy(line.utf16(), line.utf16() + line.size(), at);
    }
    m_section = QStringView(store).sliced(start, size);
    m_pending.clear();
}

int Reader::lineOf(qsizetype pos) {
    Q_ASSERT(pos >= m_linePos);
    if (pos == m_linePos)
        return m_line;
    m_line += int(countLineFeeds(m_c, m_n, m_linePos, pos));
    m_linePos = pos;
    return m_line;
}

// Whether `literal` is one complete string literal, its text given to `out` one UTF-16 unit
// at a time.
template <typename Out> bool decodeLiteral(QStringView s, Out&& out) {
    const qsizetype n = s.size();
    if (n < 2)
        return false;
    const char16_t quote = s[0].unicode();
    if ((quote != u'"' && quote != u'\'' && quote != u'`') || s[n - 1] != quote)
        return false;
    const bool isTemplate = quote == u'`';
    const qsizetype end = n - 1;
    qsizetype i = 1;
    const auto hexDigits = [&](qsizetype count, char32_t* value) {
        if (end - i < count)
            return false;
        char32_t v = 0;
        for (qsizetype k = 0; k < count; ++k) {
            const char16_t h = s[i + k].unicode();
            if (!isHexDigit(h))
                return false;
            v = v * 16 + char32_t(hexValue(h));
        }
        i += count;
        *value = v;
        return true;
    };
    const auto codePoint = [&](char32_t v) {
        if (v >= 0x10000) {
            out(char16_t(0xD800 + ((v - 0x10000) >> 10)));
            out(char16_t(0xDC00 + ((v - 0x10000) & 0x3FF)));
        } else {
            out(char16_t(v));
        }
    };
    while (i < end) {
        const char16_t k = s[i].unicode();
        if (k == quote)
            return false; // the literal closes before its end
        if (k == u'\\') {
            if (i + 1 >= end)
                return false; // the closing quote is escaped
            const char16_t e = s[i + 1].unicode();
            i += 2;
            char32_t v = 0;
            switch (e) {
            case u'n':
                out(u'\n');
                break;
            case u'r':
                out(u'\r');
                break;
            case u't':
                out(u'\t');
                break;
            case u'b':
                out(u'\b');
                break;
            case u'f':
                out(u'\f');
                break;
            case u'v':
                out(u'\v');
                break;
            case u'0':
                if (i < end && isDigit(s[i].unicode()))
                    return false;
                out(u'\0');
                break;
            case u'1':
            case u'2':
            case u'3':
            case u'4':
            case u'5':
            case u'6':
            case u'7':
            case u'8':
            case u'9':
                return false;
            case u'x':
                if (!hexDigits(2, &v))
                    return false;
                out(char16_t(v));
                break;
            case u'u':
                if (i < end && s[i] == u'{') {
                    ++i;
                    const qsizetype digitsStart = i;
                    while (i < end && isHexDigit(s[i].unicode())) {
                        v = v * 16 + char32_t(hexValue(s[i].unicode()));
                        if (v > 0x10FFFF)
                            return false;
                        ++i;
                    }
                    if (i == digitsStart || i >= end || s[i] != u'}')
                        return false;
                    ++i;
                } else if (!hexDigits(4, &v)) {
                    return false;
                }
                codePoint(v);
                break;
            case u'\r':
                if (i < end && s[i] == u'\n')
                    ++i;
                break; // a line continuation stands for nothing
            case u'\n':
            case u'\x2028':
            case u'\x2029':
                break;
            default:
                out(e);
            }
            continue;
        }
        if (isTemplate) {
            if (k == u'$' && i + 1 < end && s[i + 1] == u'{')
                return false;
            if (k == u'\r') {
                out(u'\n');
                i += (i + 1 < end && s[i + 1] == u'\n') ? 2 : 1;
                continue;
            }
        } else if (isLineEnd(k)) {
            return false;
        }
        out(k);
        ++i;
    }
    return true;
}

// Whether v is an optional '-' and a decimal or hex number literal; *hex tells which.
bool isNumberLiteral(QStringView v, bool* hex) {
    qsizetype i = v.startsWith(u'-') ? 1 : 0;
    const qsizetype n = v.size();
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && isDigit(v[i].unicode()))
            ++i;
        return i - from;
    };
    if (n - i > 2 && v[i] == u'0' && (v[i + 1] == u'x' || v[i + 1] == u'X')) {
        for (i += 2; i < n; ++i) {
            if (!isHexDigit(v[i].unicode()))
                return false;
        }
        *hex = true;
        return true;
    }
    *hex = false;
    qsizetype count = digits();
    if (i < n && v[i] == u'.') {
        ++i;
        count += digits();
    }
    if (count == 0)
        return false;
    if (i < n && (v[i] == u'e' || v[i] == u'E')) {
        ++i;
        if (i < n && (v[i] == u'+' || v[i] == u'-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == n;
}

// The kind of a value without blanks at its ends (see kindOfValue). groupEnd, when the reading
// of the value has found it, is where the bracket that opens it closes (see ValueScan): an
// array or object need not be read again.
Assignment::Kind kindOfSpan(QStringView v, bool* hex, std::optional<qsizetype> groupEnd) {
    bool isHex = false;
    Assignment::Kind kind = Assignment::Kind::Expression;
    if (!v.isEmpty()) {
        const char16_t first = v[0].unicode();
        if (isWord(v, u"true") || isWord(v, u"false")) {
            kind = Assignment::Kind::Boolean;
        } else if (first == u'-' || first == u'.' || isDigit(first)) {
            if (isNumberLiteral(v, &isHex))
                kind = Assignment::Kind::Number;
        } else if (first == u'"' || first == u'\'' || first == u'`') {
            if (decodeLiteral(v, [](char16_t) {}))
                kind = Assignment::Kind::String;
        } else if (first == u'[' || first == u'{') {
            if (!groupEnd) {
                const ValueScan scan = scanValue(v.utf16(), v.size(), 0, ValueMode::Bracket);
                groupEnd = scan.ok ? scan.resume : -1;
            }
            if (*groupEnd == v.size())
                kind = first == u'[' ? Assignment::Kind::Array : Assignment::Kind::Object;
        }
    }
    if (hex)
        *hex = kind == Assignment::Kind::Number && isHex;
    return kind;
}

} // namespace

Assignments readAssignments(const QString& text, Sections sections) {
    Assignments read;
    read.m_text = text; // shared, not copied: the views below point into both alike
    Reader(read.m_text, read.m_entries, read.m_headings, sections == Sections::Read).read();
    return read;
}

Assignment::Kind kindOfValue(QStringView value, bool* hex) {
    // Only the blanks the reader leaves out of a value's span, so that a value and its span
    // are of one kind.
    qsizetype from = 0;
    qsizetype to = value.size();
    while (from < to && (isBlank(value[from].unicode()) || isLineEnd(value[from].unicode())))
        ++from;
    while (to > from && (isBlank(value[to - 1].unicode()) || isLineEnd(value[to - 1].unicode())))
        --to;
    return kindOfSpan(value.sliced(from, to - from), hex, std::nullopt);
}

std::optional<QString> decodeStringLiteral(QStringView literal) {
    QString text;
    text.reserve(literal.size());
    if (!decodeLiteral(literal, [&text](char16_t k) { text += QChar(k); }))
        return std::nullopt;
    return text;
}

QString encodeStringLiteral(QStringView text) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    QString literal;
    literal.reserve(text.size() + 2);
    literal += u'"';
    for (const QChar q : text) {
        const char16_t k = q.unicode();
        switch (k) {
        case u'\\':
            literal += u"\\\\";
            break;
        case u'"':
            literal += u"\\\"";
            break;
        case u'\n':
            literal += u"\\n";
            break;
        case u'\r':
            literal += u"\\r";
            break;
        case u'\t':
            literal += u"\\t";
            break;
        default:
            // Other control characters, and the two line separators an older engine takes
            // for line ends.
            if (k < 0x20 || k == 0x7F || k == 0x2028 || k == 0x2029) {
                literal += u"\\u";
                for (int shift = 12; shift >= 0; shift -= 4)
                    literal += QChar(kHex[(k >> shift) & 0xF]);
            } else {
                literal += q;
            }
        }
    }
    literal += u'"';
    return literal;
}

std::optional<QString> numberInFormOf(QStringView original, QStringView typed) {
    const QStringView t = typed.trimmed();
    const bool negative = t.startsWith(u'-');
    const QStringView body = t.sliced(negative ? 1 : 0);
    const bool typedHex =
        body.size() > 2 && body[0] == u'0' && (body[1] == u'x' || body[1] == u'X') &&
        std::all_of(body.begin() + 2, body.end(), [](QChar q) { return isHexDigit(q.unicode()); });
    qsizetype point = -1;
    bool typedDecimal = !body.isEmpty();
    for (qsizetype i = 0; i < body.size() && typedDecimal; ++i) {
        if (body[i] == u'.' && point < 0 && i > 0 && i + 1 < body.size())
            point = i;
        else if (!isDigit(body[i].unicode()))
            typedDecimal = false;
    }
    if (!typedHex && !typedDecimal)
        return std::nullopt;

    QStringView o = original.trimmed();
    if (o.startsWith(u'-'))
        o = o.sliced(1);
    const bool originalHex = o.size() > 2 && o[0] == u'0' && (o[1] == u'x' || o[1] == u'X');
    if (!originalHex || (typedDecimal && point >= 0))
        return t.toString();

    // The hex digits of what was typed.
    QString digits;
    if (typedHex) {
        digits = body.sliced(2).toString();
    } else {
        // Decimal to hex by long division, so that no length overflows.
        std::vector<int> decimal;
        for (const QChar q : body)
            decimal.push_back(q.unicode() - u'0');
        while (!decimal.empty()) {
            std::vector<int> quotient;
            int rest = 0;
            for (const int d : decimal) {
                const int current = rest * 10 + d;
                if (!quotient.empty() || current / 16 != 0)
                    quotient.push_back(current / 16);
                rest = current % 16;
            }
            digits.prepend(QChar(u"0123456789abcdef"[rest]));
            decimal.swap(quotient);
        }
    }
    bool upper = o[1] == u'X';
    const QStringView originalDigits = o.sliced(2);
    if (std::any_of(originalDigits.begin(), originalDigits.end(),
                    [](QChar q) { return q >= u'a' && q <= u'f'; }))
        upper = false;
    else if (std::any_of(originalDigits.begin(), originalDigits.end(),
                         [](QChar q) { return q >= u'A' && q <= u'F'; }))
        upper = true;
    digits = upper ? digits.toUpper() : digits.toLower();
    return (negative ? QStringLiteral("-0") : QStringLiteral("0")) + o[1] + digits;
}

QString keyAsShown(const Assignment& assignment) {
    return assignment.form == Assignment::Form::Push
               ? assignment.key.toString() + QStringLiteral(".push()")
               : assignment.key.toString();
}

} // namespace orv
