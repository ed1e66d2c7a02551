#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace orv {

// One live assignment of a script, as the bot runs it: `TARGET = VALUE;` or `NAME.push(VALUE);`.
// Its texts are views into the Assignments that read it (its text and headings): valid while
// that result, or a copy of it, lives.
struct Assignment {
    enum class Kind { Boolean, Number, String, Array, Object, Expression };
    enum class Form { Set, Push }; // TARGET = VALUE;   or   NAME.push(VALUE);
    // "Config.HealHP", "Config.Baal.HotTPMessage", "Config.Inventory[0]", "Scripts.Baal"; for a
    // push the list's name, "Config.PickitFiles". Exactly as written in the script.
    QStringView key;
    Form form = Form::Set;
    // The span of VALUE in the text: from its first to its last character that is neither a
    // blank nor a comment (so no ';' or ')' and no comment written after it).
    qsizetype valueStart = 0;
    qsizetype valueLength = 0;
    Kind kind = Kind::Expression; // kindOfValue of the value's text
    bool hexNumber = false;       // a Number written 0x... / 0X...
    // The comment written right after the statement on its last line (only blanks between),
    // without // or /* */, trimmed; empty if none.
    QStringView description;
    QStringView section; // the heading the assignment stands under (see readAssignments); or empty
    int line = 0;        // 1-based line (counted in LF) of the key's first character
};

// The key as a table of settings shows it: "Config.HealHP", or for a push its list's name and
// ".push()" ("Config.PickitFiles.push()"); as written in the script.
QString keyAsShown(const Assignment& assignment);

// Whether readAssignments gives each assignment the heading it stands under (Assignment::section)
// or leaves every section empty, for a reader that looks settings up by key alone.
enum class Sections { Read, Skip };

// What readAssignments found in one text: its entries, and the text and headings they view.
// Copying it is cheap (the texts are shared) and every copy keeps the views valid. It holds the
// text as a copy of the QString given, so the caller may change or drop its own (a string made
// by QString::fromRawData stays the caller's to keep, as for any copy of it).
class Assignments {
public:
    using const_iterator = std::vector<Assignment>::const_iterator;

    Assignments() = default;

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const Assignment& operator[](size_t i) const { return m_entries[i]; }
    const Assignment& front() const { return m_entries.front(); }
    const Assignment& back() const { return m_entries.back(); }

    // The text that was read (the spans and keys are in it).
    const QString& text() const { return m_text; }
    // Where an entry's key stands in the text.
    qsizetype keyPosition(const Assignment& entry) const {
        return entry.key.data() - QStringView(m_text).data();
    }

private:
    friend Assignments readAssignments(const QString& text, Sections sections);

    QString m_text;
    // The headings of more than one line (the others are views into the text), one after the
    // other, each string filled only within the room it was given (so never moved; moving a
    // QString keeps its characters where they are).
    std::vector<QString> m_headings;
    std::vector<Assignment> m_entries;
};

// Every live assignment of the script, in text order. A key set twice is two entries (the later
// is the one the bot uses).
//
// Statements are found anywhere in code (inside function bodies, after other statements on a
// line), never in // or /* */ comments or in strings (' and " strings end at their line end, a
// template string runs to its next unescaped `, as CommentMap reads them; between statements a
// regular expression is not told apart from a division, as there):
// - `TARGET = VALUE;` where TARGET is a name with at least one `.name` or index (`[0]`, `["x"]`)
//   and the `=` is a plain one (not `==`, `===`, `=>`, `+=` and the like: those are skipped);
// - `NAME.push(VALUE);` where NAME is such a name; VALUE is everything between the parentheses.
// VALUE ends at the first ';' (for a push: the ')' closing the call) outside brackets, strings,
// comments and regular expressions; it may span many lines. As the bot's JavaScript does, a
// statement also ends without ';' at a line end outside brackets when the value is not empty,
// its last character is no operator and the next line does not go on with one (begins with an
// operator, '.', '(' or '['), at a '}' that closes an enclosing block, and at the end of the
// text; a push may stand without ';' before a line end, a '}' or a comment.
// A statement whose value never ends properly is left out, and reading goes on after the point
// where it went wrong: an unterminated ' or " string or regular expression (at its line end),
// a ';' inside [ ] or ( ) with no { } around it, a closing bracket that does not match, a value
// that ends with an operator (x++ and x-- aside), brackets nested a thousand deep, an
// unterminated template string or block comment (at the end of the text).
//
// Sections: a run of whole-line comments (// lines, or a /* */ comment alone on its lines, one
// line directly under the other) that is followed, possibly after blank lines, by an assignment
// becomes the heading of that assignment and of every following one until the next heading. A
// comment line that is commented-out code (its text starts with a dotted name followed by an
// `=`, a compound assignment or a '(', or ends with ';') is left out of a heading and does not
// break a run. Code other than an assignment between the run and the assignment cancels it;
// of two runs before one assignment the nearer one counts. The heading's text is the text of
// its comment lines, each trimmed (and, in a block comment, without a leading '*'), empty lines
// left out, joined with "\n".
//
// One pass over the text; the work per statement is proportional to its length. Nothing is
// copied but the headings of more than one line. With Sections::Skip the comments are passed
// over as comments only, and every section is empty.
Assignments readAssignments(const QString& text, Sections sections = Sections::Read);

// The kind of a value literal alone (spaces, tabs and line ends around it ignored), as
// readAssignments gives it for a value's span: true or false; a number (an optional '-', then
// decimal digits with an optional fraction and exponent, or 0x/0X and hex digits; *hex tells
// which); a complete string literal (as decodeStringLiteral accepts); a [ ] or { } literal whose
// first bracket closes at its end; anything else is an Expression.
Assignment::Kind kindOfValue(QStringView value, bool* hex = nullptr);

// The text a string literal stands for: '...', "..." or `...` (without ${}), resolving
// JavaScript's escapes (\\ \" \' \` \n \r \t \b \f \v \0 \xHH \uHHHH \u{H...}, line
// continuations; any other escaped character stands for itself; in a template a raw CR LF or
// CR reads as LF). nullopt when `literal` is not one complete string literal (a line end in a
// ' or " string, a bad \x or \u escape, \1 to \9, ${ in a template).
std::optional<QString> decodeStringLiteral(QStringView literal);

// A double-quoted literal for text: escapes \ and " and control characters (\n \r \t, the
// others and U+2028/U+2029 as \uHHHH); everything else (Hangul too) stays as it is.
QString encodeStringLiteral(QStringView text);

// A number typed by the user, written in the form of the original number literal. `typed` may
// be an optional '-' and a decimal integer, a decimal like 1.5, or 0x/0X and hex digits, with
// blanks around it; anything else gives nullopt. When `original` is hex, an integer typed
// becomes hex with the original's prefix (0x or 0X) and letter case (that of its hex letters,
// lower case when they are mixed, else that of the prefix); a decimal with a fraction stays as
// typed, hex cannot hold it. When `original` is decimal (or no number), what was typed stays
// in its own form.
std::optional<QString> numberInFormOf(QStringView original, QStringView typed);

} // namespace orv
