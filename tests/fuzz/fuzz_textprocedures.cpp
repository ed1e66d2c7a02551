// The text procedures on arbitrary text and keys, each checked against a property or a simple
// reference: value cut finds key & value where the first live key stands, write-back of an
// unchanged value leaves the text alone, replacement agrees with QString::replace, section
// lines are the text after their marker, whole-line removal keeps every other line as it was,
// the comment scanner agrees with a character-by-character reading of the source, and the
// one-pass reading of a set of keys gives what the single value cuts and presence tests give.
#include "text/applysteps.h"
#include "text/scriptreader.h"
#include "text/textprocedures.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QString g_text; // the input of the current run, for the report

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "text procedure property broken: %s\ntext: %s\n", what,
                 g_text.toUtf8().toHex().constData());
    std::abort();
}

void check(bool ok, const char* what) {
    if (!ok)
        fail(what);
}

// Short strings are made of few distinct characters so that keys, terminators and comment
// marks meet in the text often; the text itself may hold anything.
QString smallString(FuzzedDataProvider& in, size_t maxLength) {
    static constexpr char16_t kAlphabet[] = {u'a',  u'b', u'=',      u' ',     u';',  u'/',
                                             u'*',  u'"', u'\'',     u'`',     u'\\', u'\r',
                                             u'\n', u']', u'\x00e9', u'\xd55c'};
    const size_t length = in.ConsumeIntegralInRange<size_t>(0, maxLength);
    QString s;
    for (size_t i = 0; i < length && in.remaining_bytes() > 0; ++i)
        s += QChar(kAlphabet[in.ConsumeIntegral<uint8_t>() % std::size(kAlphabet)]);
    return s;
}

// The rest of the input as text, taken as Latin-1 (every byte a character) or as UTF-8.
QString bigString(FuzzedDataProvider& in) {
    const bool utf8 = in.ConsumeBool();
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    return utf8 ? QString::fromUtf8(bytes.data(), qsizetype(bytes.size()))
                : QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

// Which characters lie inside a // or /* */ comment, read one character at a time: strings in
// ' " or ` are skipped (a backslash escapes the next character; ' and " strings end at the
// line end), a line comment ends before CR or LF, a block comment after the first "*/" that
// does not share its "*" with the opening "/*".
std::vector<bool> commentMask(const QString& t) {
    enum class State { Code, Line, Block, String } state = State::Code;
    QChar quote;
    std::vector<bool> mask(size_t(t.size()), false);
    const auto at = [&](qsizetype i) { return i < t.size() ? t[i] : QChar(); };
    qsizetype i = 0;
    while (i < t.size()) {
        const QChar c = t[i];
        switch (state) {
        case State::Code:
            if (c == u'/' && (at(i + 1) == u'/' || at(i + 1) == u'*')) {
                state = at(i + 1) == u'/' ? State::Line : State::Block;
                mask[size_t(i)] = mask[size_t(i + 1)] = true;
                i += 2;
                continue;
            }
            if (c == u'\'' || c == u'"' || c == u'`') {
                state = State::String;
                quote = c;
            }
            ++i;
            continue;
        case State::Line:
            if (c == u'\r' || c == u'\n') {
                state = State::Code;
                continue;
            }
            mask[size_t(i++)] = true;
            continue;
        case State::Block:
            mask[size_t(i)] = true;
            if (c == u'*' && at(i + 1) == u'/') {
                mask[size_t(i + 1)] = true;
                state = State::Code;
                i += 2;
                continue;
            }
            ++i;
            continue;
        case State::String:
            if (c == u'\\') {
                i += 2;
            } else if (c == quote) {
                state = State::Code;
                ++i;
            } else if (quote != u'`' && (c == u'\r' || c == u'\n')) {
                state = State::Code;
            } else {
                ++i;
            }
            continue;
        }
    }
    return mask;
}

void checkCutValue(const QString& text, const QString& key, const QString& terminator,
                   const std::vector<bool>& mask) {
    const std::optional<QString> value = orv::cutValue(text, key, terminator);
    if (key.isEmpty() || !text.contains(key)) {
        check(!value, "a value was cut for a key that does not occur");
        return;
    }
    check(value.has_value(), "no value was cut for a key that occurs");
    check(text.contains(key + *value), "key & value does not occur in the text");
    check(!value->contains(key), "the value runs past the next key");
    check(terminator.isEmpty() || !value->contains(terminator), "the value holds its terminator");
    // The value stands after the first occurrence in live code, or after the very first one
    // when every occurrence is commented.
    qsizetype chosen = text.indexOf(key);
    for (qsizetype at = chosen; at >= 0; at = text.indexOf(key, at + key.size())) {
        if (!mask[size_t(at)]) {
            chosen = at;
            break;
        }
    }
    check(QStringView(text).mid(chosen).startsWith(key + *value),
          "the value does not stand after the first live key");

    // Writing the value that was cut back unchanged leaves the text alone.
    check(orv::writeBackValue(text, key, *value, *value, terminator) == text,
          "write-back of an unchanged value changed the text");
}

void checkWriteBack(const QString& text, const QString& key, const QString& oldValue,
                    const QString& newValue, const QString& terminator) {
    check(orv::writeBackValue(text, key, oldValue, oldValue, terminator) == text,
          "write-back with new == old changed the text");
    const QString search = key + oldValue + terminator;
    const QString written = orv::writeBackValue(text, key, oldValue, newValue, terminator);
    if (search.isEmpty())
        check(written == text, "write-back of an empty line changed the text");
    else
        check(written == QString(text).replace(search, key + newValue + terminator),
              "write-back differs from QString::replace");
}

void checkReplacements(const QString& text, const QString& search, const QString& replacement) {
    const QString replaced = orv::replaceAll(text, search, replacement);
    if (search.isEmpty())
        check(replaced == text, "replacing the empty string changed the text");
    else
        check(replaced == QString(text).replace(search, replacement),
              "replace-all differs from QString::replace");
    check(orv::toggleSwitch(text, false, search, search) == text,
          "a switch toggle between equal lines changed the text");
    if (!search.isEmpty()) {
        const QString inserted = orv::insertBelowMarker(text, search, replacement);
        check(inserted ==
                  QString(text).replace(search, search + QStringLiteral("\r\n") + replacement),
              "marker insertion differs from QString::replace");
    }
    check(orv::contains(text, search) == text.contains(search),
          "the presence test differs from QString::contains");
}

void checkSectionLines(const QString& text, const QString& marker, const QString& terminator) {
    const QStringList lines = orv::sectionLines(text, marker, terminator);
    const qsizetype at = marker.isEmpty() ? -1 : text.indexOf(marker);
    if (at < 0) {
        check(lines.isEmpty(), "section lines found without their marker");
        return;
    }
    check(!lines.isEmpty(), "no section lines after a marker that occurs");
    for (const QString& line : lines)
        check(!line.contains(QStringLiteral("\r\n")), "a section line holds a line end");
    // The lines are the text right after the marker, up to the next marker, the first
    // terminator or the end of the text, and hold neither.
    const QString section = lines.join(QStringLiteral("\r\n"));
    const QStringView after = QStringView(text).mid(at + marker.size());
    check(after.startsWith(section), "the section lines are not the text after the marker");
    check(!section.contains(marker), "the section runs past the next marker");
    check(terminator.isEmpty() || !section.contains(terminator),
          "the section runs past its terminator");
    const QStringView rest = after.mid(section.size());
    check(rest.isEmpty() || rest.startsWith(marker) ||
              (!terminator.isEmpty() && rest.startsWith(terminator)),
          "the section stops short of the next marker, terminator or end");
}

void checkRemoval(const QString& text, const QString& line) {
    const QString removed = orv::removeWholeLines(text, line);
    const QString lineEnd = QStringLiteral("\r\n");
    if (line.isEmpty() || line.contains(u'\r') || line.contains(u'\n')) {
        check(removed == text, "removing an empty or broken line changed the text");
        return;
    }
    // Every other line stays, in its order, with its own text; the matching lines go.
    QStringList kept = text.split(lineEnd);
    kept.removeAll(line);
    check(removed == kept.join(lineEnd), "removal changed or lost a line that does not match");
}

void checkOnePass(const QString& text, const std::vector<orv::ValueKey>& values,
                  const std::vector<QString>& presence) {
    const orv::ScriptReading reading = orv::ScriptReader(values, presence).read(text);
    check(reading.values.size() == values.size() && reading.present.size() == presence.size(),
          "the one-pass reading lost a key");
    for (size_t i = 0; i < values.size(); ++i)
        check(reading.values[i] == orv::cutValue(text, values[i].key, values[i].terminator),
              "the one-pass reading differs from the value cut");
    for (size_t i = 0; i < presence.size(); ++i)
        check(reading.present[i] == orv::contains(text, presence[i]),
              "the one-pass reading differs from the presence test");
}

} // namespace

// Steps applied to another script: a second application changes nothing more, and steps that
// all leave the script alone leave its text exactly as it was. Each step alone; the list's
// marker (as in the windows' tables) is a comment line of its own.
void checkApplySteps(const QString& text, const QString& key, const QString& terminator,
                     const QString& oldValue, const QString& newValue) {
    using orv::EditStep;
    const QString marker = QStringLiteral("//newlist");
    orv::KnownSettings known;
    known.addList(
        {QStringLiteral("list"), marker, terminator, QStringLiteral("L("), QStringLiteral(");")});
    const QString on = key + newValue + terminator;
    const QList<EditStep> steps{
        EditStep::valueStep(key, terminator, oldValue, newValue),
        EditStep::switchStep(QStringLiteral("s"), key + oldValue + terminator, on, true),
        EditStep::switchStep(QStringLiteral("c"), QStringLiteral("//") + on, on, false),
        EditStep::listLineAdded(QStringLiteral("list"), marker,
                                QStringLiteral("L(") + newValue + QStringLiteral(");")),
        EditStep::listLineRemoved(QStringLiteral("list"), oldValue),
    };
    auto checkSteps = [&](const QList<EditStep>& some) {
        const orv::ApplyResult once = orv::applySteps(text, some, known);
        if (!once.changed())
            check(once.text == text, "steps that all skip changed the text");
        // A switch replaces its lines in one pass from the left, as the windows do. Lines
        // that overlap themselves ("]]]]" into "]]*]" inside a run of "]") can form a new
        // line across a replacement; then a second pass has work left, and only then.
        for (const EditStep& step : some)
            if (step.kind == EditStep::Kind::Switch &&
                once.text.contains(step.switchedOn ? step.falseLine : step.trueLine))
                return;
        check(orv::applySteps(once.text, some, known).text == once.text,
              "steps applied twice differ from applied once");
    };
    for (const EditStep& step : steps)
        checkSteps({step});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const QString key = smallString(in, 12);
    const QString terminator = smallString(in, 3);
    const QString oldValue = smallString(in, 6);
    const QString newValue = smallString(in, 6);
    const auto lineChoice = in.ConsumeIntegral<uint16_t>();
    std::vector<qsizetype> probes;
    for (int i = in.ConsumeIntegralInRange(0, 8); i > 0; --i)
        probes.push_back(in.ConsumeIntegralInRange<qsizetype>(-2, 4096));
    g_text = bigString(in);
    const QString& text = g_text;

    const std::vector<bool> mask = commentMask(text);
    for (qsizetype pos : probes) {
        const bool expected = pos >= 0 && pos < text.size() && mask[size_t(pos)];
        check(orv::isInComment(text, pos) == expected,
              "the comment scanner disagrees with the character-by-character reading");
    }

    checkCutValue(text, key, terminator, mask);
    checkWriteBack(text, key, oldValue, newValue, terminator);
    checkReplacements(text, key, newValue);
    checkSectionLines(text, key, terminator);
    checkRemoval(text, oldValue);
    checkApplySteps(text, key, terminator, oldValue, newValue);
    // A line that does occur, picked by the input, so removals really happen.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const QString& chosenLine = lines.at(qsizetype(lineChoice % size_t(lines.size())));
    checkRemoval(text, chosenLine);

    // A key set made of the strings above and of pieces of the text itself (where the probes
    // point, 1 to 7 characters long), so keys share prefixes, overlap and really occur.
    std::vector<orv::ValueKey> values = {{key, terminator},
                                         {oldValue, terminator},
                                         {newValue, QStringLiteral(";")},
                                         {key + oldValue, newValue},
                                         {key, QString()}};
    std::vector<QString> presence = {key, newValue, chosenLine, oldValue + terminator};
    for (size_t i = 0; i < probes.size(); ++i) {
        const qsizetype probe = std::max<qsizetype>(probes[i], 0);
        const QString piece = text.mid(probe % (text.size() + 1), 1 + probe % 7);
        if (i % 2 == 0)
            values.push_back({piece, i % 4 == 0 ? terminator : QStringLiteral("\r\n")});
        else
            presence.push_back(piece);
    }
    checkOnePass(text, values, presence);
    return 0;
}
