#include "text/derivesteps.h"

#include "text/applysteps.h"
#include "text/assignmentreader.h"
#include "text/listlines.h"
#include "text/scriptreader.h"
#include "text/textprocedures.h"
#include "text/u8.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace orv {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kPush = QStringLiteral(".push(");

struct PlacedStep {
    qsizetype position;
    EditStep step;
};

// The lines of a that are not in b, counted as a multiset (a line twice in a and once in b
// is once in the result), in a's order.
QStringList linesNotIn(const QStringList& a, const QStringList& b) {
    QHash<QString, int> left;
    for (const QString& line : b)
        ++left[line];
    QStringList only;
    for (const QString& line : a) {
        auto it = left.find(line);
        if (it != left.end() && *it > 0)
            --*it;
        else
            only.append(line);
    }
    return only;
}

// The lines of a not in b (a list's name and value alike), counted as a multiset, in a's order.
QList<PushLine> pushLinesNotIn(const QList<PushLine>& a, const QList<PushLine>& b) {
    QHash<QString, int> left;
    const auto identity = [](const PushLine& line) { return line.name + u'\n' + line.value; };
    for (const PushLine& line : b)
        ++left[identity(line)];
    QList<PushLine> only;
    for (const PushLine& line : a) {
        auto it = left.find(identity(line));
        if (it != left.end() && *it > 0)
            --*it;
        else
            only.append(line);
    }
    return only;
}

bool isOneLine(const QString& value) {
    return !value.contains(u'\r') && !value.contains(u'\n');
}

QString withoutLeadingBlanks(const QString& line) {
    qsizetype at = 0;
    while (at < line.size() && (line[at] == u' ' || line[at] == u'\t'))
        ++at;
    return line.mid(at);
}

} // namespace

QString UnknownChange::description() const {
    return u8("알려진 설정이 아님: ") + (added ? QStringLiteral("+ ") : QStringLiteral("- ")) +
           line;
}

DerivedSteps deriveSteps(const QString& original, const QString& edited,
                         const KnownSettings& known) {
    QList<PlacedStep> placed;
    // What explains a changed line: a key or switch line it holds, or the whole line.
    QStringList explainingParts;
    QSet<QString> explainedLines;

    const Assignments originalRead = readAssignments(original);
    const Assignments editedRead = readAssignments(edited);
    // The lines of the lists built by `NAME.push(VALUE);` lines.
    const QList<PushLine> originalPushes = pushLinesOf(originalRead);
    const QList<PushLine> editedPushes = pushLinesOf(editedRead);
    const auto linesOfList = [](const QList<PushLine>& lines, const QString& name) {
        return std::count_if(lines.begin(), lines.end(),
                             [&name](const PushLine& line) { return line.name == name; });
    };

    // Every known value read from each script in one pass.
    std::vector<ValueKey> keys;
    for (const KnownValue& value : known.values)
        keys.push_back({value.key, value.terminator});
    const ScriptReader reader(std::move(keys), {});
    const ScriptReading originalValues = reader.read(original);
    const ScriptReading editedValues = reader.read(edited);
    for (qsizetype i = 0; i < known.values.size(); ++i) {
        const KnownValue& value = known.values[i];
        const std::optional<QString>& before = originalValues.values[size_t(i)];
        const std::optional<QString>& after = editedValues.values[size_t(i)];
        if (!before || !after || *before == *after || !isOneLine(*before) || !isOneLine(*after))
            continue;
        // A value read from the first line of a push list is a value only while the list keeps
        // its length: lines gained or lost are list steps (below).
        if (value.key.endsWith(kPush)) {
            const QString name = value.key.chopped(kPush.size());
            if (linesOfList(originalPushes, name) != linesOfList(editedPushes, name))
                continue;
        }
        EditStep step = EditStep::valueStep(value.key, value.terminator, *before, *after);
        if (!value.label.isEmpty()) {
            step.label = value.label;
            step.labelContext = value.labelContext;
        }
        placed.append({edited.indexOf(value.key), step});
        explainingParts.append(value.key);
    }

    for (const KnownSwitch& pair : known.switches) {
        const std::optional<bool> before = switchState(original, pair.falseLine, pair.trueLine);
        const std::optional<bool> after = switchState(edited, pair.falseLine, pair.trueLine);
        if (!before || !after || *before == *after)
            continue;
        const QString& nowLine = *after ? pair.trueLine : pair.falseLine;
        EditStep step = EditStep::switchStep(pair.label, pair.falseLine, pair.trueLine, *after);
        step.labelContext = pair.labelContext;
        placed.append({edited.indexOf(nowLine), step});
        explainingParts.append(pair.falseLine);
        explainingParts.append(pair.trueLine);
    }

    for (const KnownList& list : known.lists) {
        if (list.marker.isEmpty() || !contains(original, list.marker) ||
            !contains(edited, list.marker))
            continue;
        auto listLines = [&list](const QString& text) {
            QStringList lines;
            for (const QString& item : sectionLines(text, list.marker, list.terminator))
                if (cleanLine(item, list.lineKey, list.lineEnd))
                    lines.append(item);
            return lines;
        };
        const QStringList before = listLines(original);
        const QStringList after = listLines(edited);
        for (const QString& item : linesNotIn(after, before)) {
            // An active item is added as the list editor adds a picked line: its clean line.
            const QString line = isActiveItem(item, list.lineKey)
                                     ? *cleanLine(item, list.lineKey, list.lineEnd)
                                     : withoutLeadingBlanks(item);
            EditStep step = EditStep::listLineAdded(list.label, list.marker, line);
            step.labelContext = list.labelContext;
            placed.append({edited.indexOf(item), step});
            explainedLines.insert(item);
        }
        for (const QString& item : linesNotIn(before, after)) {
            EditStep step = EditStep::listLineRemoved(list.label, item);
            step.labelContext = list.labelContext;
            placed.append({original.indexOf(item), step});
            explainedLines.insert(item);
        }
    }

    auto explainedSoFar = [&](const QString& line) {
        return explainedLines.contains(line) ||
               std::any_of(explainingParts.begin(), explainingParts.end(),
                           [&line](const QString& part) { return line.contains(part); });
    };

    // A line gained or lost by a push list, that no known setting explains: a list line of its
    // own, added after the list's last line or removed wherever it stands. A line commented out
    // (or back in) is the line lost (or gained): its commented copy needs no other step.
    const QStringList originalLines = original.split(kLineEnd);
    const QStringList editedLines = edited.split(kLineEnd);
    const auto explainCommentedCopies = [&explainedLines](const QStringList& lines,
                                                          const QString& whole) {
        const QString statement = withoutLeadingBlanks(whole);
        for (const QString& line : lines) {
            const QString text = withoutLeadingBlanks(line);
            if (text.startsWith(QStringLiteral("//")) &&
                withoutLeadingBlanks(text.sliced(2)) == statement)
                explainedLines.insert(line);
        }
    };
    // The push lines one script has and the other has not: added ones read from the edited
    // script, removed ones from the original; the other script's commented copies go with them.
    const auto placePushLines = [&](const QList<PushLine>& lines, const QString& text,
                                    EditStep (*step)(const QString&, const QString&),
                                    const QStringList& otherLines) {
        for (const PushLine& line : lines) {
            const QString whole = text.mid(line.start, line.end - line.start);
            if (explainedSoFar(whole))
                continue;
            placed.append({line.start, step(line.name, line.value)});
            explainedLines.insert(whole);
            explainCommentedCopies(otherLines, whole);
        }
    };
    placePushLines(pushLinesNotIn(editedPushes, originalPushes), edited, &EditStep::pushLineAdded,
                   originalLines);
    placePushLines(pushLinesNotIn(originalPushes, editedPushes), original,
                   &EditStep::pushLineRemoved, editedLines);

    // Any other assignment whose value differs: each script sets the key to one value (once,
    // or several times alike), and no known setting explains its lines.
    struct Setting {
        QString value;
        bool agree = true;
        QStringList lines; // the statements' lines
        qsizetype position = 0;
    };
    auto settingsOf = [](const Assignments& read) {
        const QString& text = read.text();
        QHash<QString, Setting> settings;
        const QStringList lines = text.split(u'\n');
        for (const Assignment& each : read) {
            if (each.form != Assignment::Form::Set)
                continue;
            const QString value = text.mid(each.valueStart, each.valueLength);
            const QString key = each.key.toString();
            auto found = settings.find(key);
            if (found == settings.end())
                found = settings.insert(key, {value, true, {}, each.valueStart});
            else if (found->value != value)
                found->agree = false;
            const int last = each.line + int(value.count(u'\n'));
            for (int line = each.line; line <= last && line <= lines.size(); ++line)
                found->lines.append(QString(lines[line - 1]).remove(u'\r'));
        }
        return settings;
    };
    const QHash<QString, Setting> before = settingsOf(originalRead);
    const QHash<QString, Setting> after = settingsOf(editedRead);
    for (auto now = after.begin(); now != after.end(); ++now) {
        const auto was = before.find(now.key());
        if (was == before.end() || !was->agree || !now->agree || was->value == now->value)
            continue;
        if (std::any_of(now->lines.begin(), now->lines.end(), explainedSoFar) ||
            std::any_of(was->lines.begin(), was->lines.end(), explainedSoFar))
            continue;
        placed.append({now->position, EditStep::assignmentStep(now.key(), was->value, now->value)});
        for (const QString& line : now->lines + was->lines)
            explainedLines.insert(line);
    }

    std::stable_sort(placed.begin(), placed.end(), [](const PlacedStep& a, const PlacedStep& b) {
        return a.position < b.position;
    });
    DerivedSteps derived;
    for (const PlacedStep& p : placed)
        derived.steps.append(p.step);

    auto explained = [&](const QString& line) {
        if (explainedLines.contains(line))
            return true;
        return std::any_of(explainingParts.begin(), explainingParts.end(),
                           [&line](const QString& part) { return line.contains(part); });
    };
    for (const QString& line : linesNotIn(originalLines, editedLines))
        if (!explained(line))
            derived.unknown.append({false, line});
    for (const QString& line : linesNotIn(editedLines, originalLines))
        if (!explained(line))
            derived.unknown.append({true, line});
    return derived;
}

} // namespace orv
