// The reader of every assignment on arbitrary text: it never fails, every span lies inside the
// text and the entries come in text order; writing another value (0 or "x") in place of one
// entry's value and reading again gives the same entries with only that value changed (and
// the positions and lines after it moved); string literals decode and encode back to the same
// text; numbers written in another number's form stay numbers; the steps derived from the text
// to the text with that value changed, applied to the text, give the changed text exactly.
#include "text/applysteps.h"
#include "text/assignmentreader.h"
#include "text/derivesteps.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

// Assigned once per run in LLVMFuzzerTestOneInput before any check, then read there through a
// const reference, so the text that is checked and the text that is reported are one object.
QString g_text; // the input of the current run, for the report

// Writes the text as hex of its UTF-8 bytes, so line ends and control characters survive in the
// report, then aborts; the fuzzer keeps the aborting input as a crash.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "assignment reader property broken: %s\ntext: %s\n", what,
                 g_text.toUtf8().toHex().constData());
    std::abort();
}

// Every condition is computed before the call, so the checks themselves must be safe to evaluate;
// only a false one ends the run.
void check(bool ok, const char* what) {
    if (!ok)
        fail(what);
}

// Text made of the pieces scripts are made of, so that statements, comments, strings and
// brackets meet often; one piece per byte.
QString piecesText(const std::string& bytes) {
    // Each input byte picks one piece by its value modulo the table size, so a byte equal to the
    // size wraps back to "Config."; the last pieces are whole statements and comments with CR LF
    // ends, so complete lines occur often.
    static const char* const kPieces[] = {"Config.",
                                          "Scripts.",
                                          "A",
                                          "b",
                                          "[0]",
                                          "[\"k\"]",
                                          ".push(",
                                          "(",
                                          ")",
                                          "[",
                                          "]",
                                          "{",
                                          "}",
                                          " = ",
                                          "=",
                                          "==",
                                          "=>",
                                          "+=",
                                          ";",
                                          ",",
                                          " ",
                                          "\t",
                                          "\r\n",
                                          "\n",
                                          "\r",
                                          "//",
                                          "/*",
                                          "*/",
                                          "/",
                                          "*",
                                          "\"",
                                          "'",
                                          "`",
                                          "\\",
                                          "${",
                                          "0x1F",
                                          "-1",
                                          "1.5",
                                          "true",
                                          "false",
                                          "+",
                                          ":",
                                          "?",
                                          ".",
                                          "x",
                                          "\xea\xb0\x80",
                                          "//Config.A = 1;",
                                          "// Town settings\r\n",
                                          "Config.HealHP = 50; // healer\r\n",
                                          "Config.L.push(\"a.nip\");\r\n"};
    QString text;
    // Pieces are decoded one at a time and appended, so any multi-byte piece stays whole whatever
    // pieces lie next to it.
    for (const unsigned char b : bytes)
        text += QString::fromUtf8(kPieces[b % std::size(kPieces)]);
    return text;
}

// QString::sliced requires the span inside the text; checkEntries checks this for every entry
// before any other caller slices one.
QString valueOf(const QString& text, const orv::Assignment& a) {
    return text.sliced(a.valueStart, a.valueLength);
}

void checkEntries(const QString& text, const orv::Assignments& read) {
    // Each span must start at or after the previous span's end, so spans never overlap and come in
    // text order; a value may start exactly where the one before ended.
    qsizetype previousEnd = 0;
    for (const orv::Assignment& a : read) {
        check(a.valueStart >= previousEnd && a.valueLength > 0 &&
                  a.valueStart + a.valueLength <= text.size(),
              "a value's span lies outside the text or before the one before");
        previousEnd = a.valueStart + a.valueLength;
        check(a.line == 1 + int(QStringView(text).first(read.keyPosition(a)).count(u'\n')),
              "an entry's line is not that of its key");
        check(!a.key.isEmpty() && (a.key.contains(u'.') || a.key.contains(u'[')),
              "a key is not a dotted or indexed name");
        const QString value = valueOf(text, a);
        // Blanks are space, tab, vertical tab, form feed, CR and LF. front() and back() are only
        // reached when the span is non-empty, since check aborts on a zero length.
        const auto blank = [](QChar c) { return QStringView(u" \t\v\f\r\n").contains(c); };
        check(!blank(value.front()) && !blank(value.back()),
              "a value's span begins or ends with a blank");
        check(!a.hexNumber || a.kind == orv::Assignment::Kind::Number, "a hex value is no number");
        if (a.kind == orv::Assignment::Kind::String) {
            // The comparison is between optionals, so a decoded string whose encoding fails to
            // decode also breaks this check.
            const std::optional<QString> decoded = orv::decodeStringLiteral(value);
            check(decoded.has_value(), "a String value does not decode");
            check(orv::decodeStringLiteral(orv::encodeStringLiteral(*decoded)) == decoded,
                  "a decoded string does not encode back to itself");
        }
    }
}

// Another value in place of entry `index`: everything else read as before.
void checkReplacement(const QString& text, const orv::Assignments& before, size_t index,
                      const QString& value) {
    const orv::Assignment& changed = before[index];
    // Copies the text first, so `text` stays as read and the derived steps below can go from it to
    // `edited`.
    const QString edited = QString(text).replace(changed.valueStart, changed.valueLength, value);
    const orv::Assignments after = orv::readAssignments(edited);
    check(after.size() == before.size(), "another value changed the number of entries");
    // Shift of every later start: writing "0" over "1.5" gives 1 - 3 = -2.
    const qsizetype moved = value.size() - changed.valueLength;
    // Neither value written in from the caller holds an LF, so only the old value's LFs vanish; an
    // old value holding two LFs moves every later line up by 2.
    const int lines = -int(valueOf(text, changed).count(u'\n'));
    for (size_t k = 0; k < after.size(); ++k) {
        const orv::Assignment& b = before[k];
        const orv::Assignment& a = after[k];
        check(a.key == b.key && a.form == b.form, "another value changed a key");
        check(a.description == b.description, "another value changed an end-of-line comment");
        check(a.section == b.section, "another value changed a section");
        // Only entries strictly after the changed one move; the changed entry keeps its start.
        check(a.valueStart == b.valueStart + (k > index ? moved : 0),
              "another value moved a value it should not");
        check(a.line == b.line + (k > index ? lines : 0), "another value moved a line");
        if (k == index) {
            check(valueOf(edited, a) == value, "the new value was not read as written");
            // The caller passes only "0" or "\"x\"", so anything but "0" must read as String.
            check(a.kind == (value == u"0" ? orv::Assignment::Kind::Number
                                           : orv::Assignment::Kind::String),
                  "the new value's kind is wrong");
        } else {
            check(valueOf(edited, a) == valueOf(text, b) && a.kind == b.kind,
                  "another value changed a value it should not");
        }
    }
    // The change carries over to a copy of the text: found by its key, only its value written.
    const orv::KnownSettings none;
    const orv::DerivedSteps derived = orv::deriveSteps(text, edited, none);
    check(derived.skipped.isEmpty(), "a changed value was skipped");
    // Applying to the unedited text must rebuild `edited` exactly, spans and line ends included.
    check(orv::applySteps(text, derived.steps, none).text == edited,
          "the derived steps do not give the changed text");
}

void checkNumbers(const QString& original, const QString& typed) {
    const std::optional<QString> written = orv::numberInFormOf(original, typed);
    // numberInFormOf may decline to write the typed text; then there is nothing to check.
    if (!written)
        return;
    bool hex = false;
    check(orv::kindOfValue(*written, &hex) == orv::Assignment::Kind::Number,
          "a number written in another's form is no number");
    bool originalHex = false;
    const bool originalIsNumber =
        orv::kindOfValue(original, &originalHex) == orv::Assignment::Kind::Number;
    // Only a hex original with an integer typed over it must stay hex; with a '.' in the typed
    // text, e.g. "1.5" over "0xF", the form may change.
    if (originalIsNumber && originalHex && !typed.contains(u'.'))
        check(hex, "an integer written over a hex number is not hex");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // The order of these calls fixes which input bytes feed each choice; reordering them changes
    // what every stored corpus input means.
    const auto mode = in.ConsumeIntegral<uint8_t>();
    const auto pick = in.ConsumeIntegral<uint16_t>();
    const bool quoted = in.ConsumeBool();
    const std::string typed = in.ConsumeRandomLengthString(12);
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    // Mode 0 reads each byte as one Latin-1 character, mode 1 builds script pieces, and modes 2
    // and 3 read UTF-8, so UTF-8 gets half of all inputs.
    switch (mode % 4) {
    case 0:
        g_text = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
        break;
    case 1:
        g_text = piecesText(bytes);
        break;
    default:
        g_text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    }
    const QString& text = g_text;

    const orv::Assignments read = orv::readAssignments(text);
    checkEntries(text, read);
    // Read without sections: the same entries, every section empty.
    const orv::Assignments bare = orv::readAssignments(text, orv::Sections::Skip);
    check(bare.size() == read.size(), "reading without sections found other entries");
    for (size_t k = 0; k < read.size(); ++k) {
        const orv::Assignment& a = bare[k];
        const orv::Assignment& b = read[k];
        check(a.key == b.key && a.form == b.form && a.valueStart == b.valueStart &&
                  a.valueLength == b.valueLength && a.kind == b.kind &&
                  a.hexNumber == b.hexNumber && a.description == b.description &&
                  a.line == b.line && a.section.isEmpty(),
              "reading without sections read an entry otherwise");
    }
    // The guard avoids a modulo by zero; pick % size selects the entry whose value is replaced.
    if (!read.empty())
        checkReplacement(text, read, pick % read.size(),
                         quoted ? QStringLiteral("\"x\"") : QStringLiteral("0"));

    const QString typedText = QString::fromUtf8(typed.data(), qsizetype(typed.size()));
    // Arbitrary text of up to 12 bytes must survive encoding then decoding, while checkEntries
    // checks the other direction on values read from the script.
    check(orv::decodeStringLiteral(orv::encodeStringLiteral(typedText)) == typedText,
          "an encoded string does not decode to itself");
    // Fixed originals cover a decimal, a lower-case and an upper-case hex prefix, plus the typed
    // text against itself.
    for (const QString& original :
         {QStringLiteral("50"), QStringLiteral("0xF"), QStringLiteral("0X1a"), typedText})
        checkNumbers(original, typedText);
    if (!read.empty())
        checkNumbers(valueOf(text, read[pick % read.size()]), typedText);
    return 0;
}
