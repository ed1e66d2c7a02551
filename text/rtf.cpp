#include "text/rtf.h"

#include "text/codepage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

namespace orv {

QByteArray plainTextToRtf(const QString& text) {
    QByteArray out;
    // Room for the text, an eighth more for escapes, and the fixed header and trailer; this is
    // only a starting size, and the array still grows as needed.
    out.reserve(text.size() + text.size() / 8 + 200);
    out += "{\\rtf1\\ansi\\ansicpg949\\deff0\\deflang1042{\\fonttbl{\\f0\\fnil\\fcharset129 "
           "Gulim;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs18 ";
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            out += "\\par\r\n";
            ++i;
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            // Backslash and braces are RTF syntax, so they are written as control symbols: '{'
            // becomes \{.
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            // \uN takes a signed 16-bit number; the '?' is the fallback the reader skips.
            out += "\\u";
            out += QByteArray::number(int(static_cast<int16_t>(c)));
            out += '?';
        }
    }
    // The closing paragraph mark ends the last line; it is not part of the text.
    out += "\\par\r\n}\r\n";
    return out;
}

bool looksLikeRtf(const QByteArray& bytes) {
    qsizetype i = 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    // mid returns fewer bytes near the end, so input with fewer than five bytes after the blanks
    // never matches.
    return bytes.mid(i, 5) == "{\\rtf";
}

namespace {

// Limit on the group stack, the root state included, so at most 255 nested groups are tracked.
constexpr int kMaxDepth = 256;
// Only the first 10 digits of a parameter are added into it, which keeps it far inside long long;
// any further digits are still consumed.
constexpr int kMaxDigits = 10;
constexpr int kMaxSkip = 16;

// Destinations whose content is not document text.
constexpr std::array<std::string_view, 40> kSkippedDestinations = {
    "fonttbl",      "colortbl",   "stylesheet", "info",
    "pict",         "object",     "themedata",  "colorschememapping",
    "latentstyles", "datastore",  "listtable",  "listoverridetable",
    "rsidtbl",      "generator",  "xmlnstbl",   "mmathPr",
    "header",       "footer",     "headerl",    "headerr",
    "headerf",      "footerl",    "footerr",    "footerf",
    "ftnsep",       "ftnsepc",    "ftncn",      "aftnsep",
    "aftnsepc",     "aftncn",     "fldinst",    "filetbl",
    "revtbl",       "pgdsctbl",   "bkmkstart",  "bkmkend",
    "pn",           "field-none", "footnote",   "protusertbl"};

// A linear search; it is only reached for the first control word of a group.
bool isSkippedDestination(std::string_view word) {
    for (std::string_view d : kSkippedDestinations)
        if (d == word)
            return true;
    return false;
}

struct GroupState {
    bool skip = false;
    int uc = 1;
};

class RtfReader {
public:
    explicit RtfReader(const QByteArray& in) : m_in(in) {}

    // The root state is never popped, because closeGroup keeps one, so state() always has an
    // element. Braces flush pending bytes first, so those bytes decode under the group they were
    // read in.
    QString run() {
        m_states.push_back({});
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos];
            if (c == '{') {
                ++m_pos;
                flushBytes();
                openGroup();
            } else if (c == '}') {
                ++m_pos;
                flushBytes();
                closeGroup();
            } else if (c == '\\') {
                ++m_pos;
                controlSequence();
            } else if (c == '\r' || c == '\n') {
                ++m_pos; // line breaks of the RTF source are not text
            } else {
                ++m_pos;
                textByte(static_cast<unsigned char>(c));
            }
        }
        flushBytes();
        // This holds only when the very last output is a paragraph mark; the two characters
        // chopped are the \r\n that emitPar appended.
        if (m_lastWasPar)
            m_out.chop(2); // the closing paragraph mark is not part of the text
        return m_out;
    }

private:
    GroupState& state() { return m_states.back(); }

    void openGroup() {
        // Past the limit the stack is left as it is. m_overflow counts the unmatched opens, so
        // their closes are used up before the stack is popped again.
        if (m_overflow > 0 || int(m_states.size()) >= kMaxDepth) {
            ++m_overflow; // deeper groups are read but their content is dropped
            return;
        }
        // Copies the parent state, so skip and uc are inherited.
        m_states.push_back(state());
        // Marks the next token as the group's first, which \* and destination words depend on.
        m_groupStart = true;
    }

    void closeGroup() {
        m_groupStart = false;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_states.size() > 1) // an unbalanced '}' closes nothing
            m_states.pop_back();
    }

    // True inside a skipped destination or inside any group past the depth limit.
    bool dropping() const { return m_overflow > 0 || m_states.back().skip; }

    // A character of the fallback text after \uN is not shown.
    bool consumeSkip() {
        // The count runs on across tokens and groups until it reaches zero.
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        return false;
    }

    // Pending bytes are flushed first, so characters keep their order in the output.
    void put(QStringView s) {
        m_groupStart = false;
        if (dropping())
            return;
        flushBytes();
        m_out += s;
        m_lastWasPar = false;
    }

    void textByte(unsigned char b) {
        m_groupStart = false;
        if (consumeSkip() || dropping())
            return;
        // An ASCII byte goes straight to the output only when no bytes are pending. Otherwise it
        // joins the buffer, so the output keeps the byte order.
        if (b < 0x80 && m_bytes.isEmpty()) {
            m_out += QChar(b);
            m_lastWasPar = false;
        } else {
            m_bytes += char(b);
        }
    }

    void flushBytes() {
        if (m_bytes.isEmpty())
            return;
        // Bytes the code page does not define stay visible as one character each.
        const std::optional<QString> decoded = m_codePage.decode(m_bytes);
        m_out += decoded ? *decoded : QString::fromLatin1(m_bytes);
        m_lastWasPar = false;
        m_bytes.clear();
    }

    void controlSequence() {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        // Captured before it is cleared: only the first token after '{' may act as \* or as a
        // destination word.
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
            controlSymbol(c, groupStart);
            return;
        }
        const qsizetype wordStart = m_pos;
        // A control word is at most 32 letters; any further letters end the word and are read as
        // text bytes.
        while (m_pos < m_in.size() && m_pos - wordStart < 32 &&
               std::isalpha(static_cast<unsigned char>(m_in[m_pos])))
            ++m_pos;
        const std::string_view word(m_in.constData() + wordStart, size_t(m_pos - wordStart));
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        // The '-' is taken even when no digits follow it; in that case hasParam stays false.
        if (m_pos < m_in.size() && m_in[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        int digits = 0;
        while (m_pos < m_in.size() && std::isdigit(static_cast<unsigned char>(m_in[m_pos]))) {
            if (digits < kMaxDigits)
                param = param * 10 + (m_in[m_pos] - '0');
            ++digits;
            ++m_pos;
        }
        hasParam = digits > 0;
        if (negative)
            param = -param;
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos; // the delimiting space belongs to the control word
        controlWord(word, hasParam, param, groupStart);
    }

    void controlSymbol(char c, bool groupStart) {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            // A literal brace or backslash can itself be the fallback character being skipped.
            if (!consumeSkip())
                put(QString(QLatin1Char(c)));
            return;
        case '\'': {
            // \'hh: one byte in the document's code page
            int value = 0;
            int n = 0;
            // Reads up to two hex digits. With fewer, the byte is built from those alone; with
            // none, it is 0.
            while (n < 2 && m_pos < m_in.size() &&
                   std::isxdigit(static_cast<unsigned char>(m_in[m_pos]))) {
                value = value * 16 + QByteArray(1, m_in[m_pos]).toInt(nullptr, 16);
                ++m_pos;
                ++n;
            }
            // The hex digits are consumed even when the byte is dropped, so they are never read as
            // text.
            if (consumeSkip() || dropping())
                return;
            // The byte goes to the buffer rather than m_out, since one character may span several
            // \'hh bytes.
            m_bytes += char(value);
            return;
        }
        case '*':
            // \* marks a destination only when it opens a group, as in {\*\foo ...}; then the
            // whole group, nested groups included, is dropped.
            if (groupStart)
                state().skip = true;
            return;
        case '~':
            if (!consumeSkip())
                put(u"\u00A0");
            return;
        case '_':
            if (!consumeSkip())
                put(u"\u2011");
            return;
        // A backslash before a source line break acts as a paragraph.
        case '\r':
        case '\n':
            emitPar();
            return;
        default:
            // Other symbols, such as \- or \|, produce no text but still count as one fallback
            // character.
            consumeSkip();
            return;
        }
    }

    void emitPar() {
        if (dropping())
            return;
        flushBytes();
        m_out += QStringLiteral("\r\n");
        m_lastWasPar = true;
    }

    // Words handled before the consumeSkip check (bin, destinations, ansicpg, uc, u) never count
    // as fallback characters. Every word after that check, known or not, does.
    void controlWord(std::string_view word, bool hasParam, long long param, bool groupStart) {
        if (word == "bin") {
            // \binN: N raw bytes follow; they are never text.
            const long long n = hasParam && param > 0 ? param : 0;
            m_pos += qsizetype(std::min<long long>(n, m_in.size() - m_pos));
            return;
        }
        if (groupStart && isSkippedDestination(word)) {
            state().skip = true;
            return;
        }
        if (word == "ansicpg" && hasParam && param > 0 && param < 100000) {
            // Bytes read so far are decoded with the old page before it changes.
            flushBytes();
            m_codePage = CodePage(int(param));
            return;
        }
        if (word == "uc") {
            state().uc = int(std::clamp<long long>(hasParam ? param : 1, 0, kMaxSkip));
            return;
        }
        if (word == "u" && hasParam) {
            long long v = std::clamp<long long>(param, -32768, 65535);
            if (v < 0)
                v += 65536;
            const char16_t unit = char16_t(v);
            put(QStringView(&unit, 1));
            // Inside a dropped group no skip count is set, so none can carry past the group's end
            // into shown text.
            m_skip = dropping() ? 0 : state().uc;
            return;
        }
        if (consumeSkip())
            return;
        if (word == "par" || word == "line" || word == "sect" || word == "page") {
            emitPar();
        } else if (word == "tab") {
            put(u"\t");
        } else if (word == "emdash") {
            put(u"\u2014");
        } else if (word == "endash") {
            put(u"\u2013");
        } else if (word == "lquote") {
            put(u"\u2018");
        } else if (word == "rquote") {
            put(u"\u2019");
        } else if (word == "ldblquote") {
            put(u"\u201C");
        } else if (word == "rdblquote") {
            put(u"\u201D");
        } else if (word == "bullet") {
            put(u"\u2022");
        }
    }

    // A reference to the caller's bytes, so the reader must not outlive them; rtfToPlainText uses
    // the reader within one expression.
    const QByteArray& m_in;
    qsizetype m_pos = 0;
    std::vector<GroupState> m_states;
    // The number of open groups beyond kMaxDepth that are still waiting for their '}'.
    int m_overflow = 0;
    int m_skip = 0;
    bool m_groupStart = false;
    // Whether m_out ends with a paragraph's \r\n, so that run() can drop the closing one.
    bool m_lastWasPar = false;
    // The code page used until \ansicpg sets another.
    CodePage m_codePage{1252};
    // Non-ASCII bytes, and any bytes after them, waiting to be decoded together.
    QByteArray m_bytes;
    QString m_out;
};

} // namespace

QString rtfToPlainText(const QByteArray& rtf) {
    return RtfReader(rtf).run();
}

} // namespace orv
