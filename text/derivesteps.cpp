/*
 * Compares an original script with an edited one and derives the edit steps that turn the first
 * into the second, the changes it declines to apply, and a count of other lines that differ. Each
 * script is wrapped in a Side that holds its setting index, its lines and one flag per line for
 * what a step or skipped change has accounted for. Known values, known switches, known lists,
 * lists built by pushes and then all remaining assignments are compared in that order. handledKeys
 * keeps a key from being paired twice, while explainedLines and explainingParts record lines that
 * steps without an assignment explain. Steps are collected with a text position, stable-sorted by
 * it, and finally unaccounted, unexplained differing lines are counted into otherLines.
 */
#include "text/derivesteps.h"

#include "text/applysteps.h"
#include "text/assignmentreader.h"
#include "text/listlines.h"
#include "text/scriptreader.h"
#include "text/settingindex.h"
#include "text/textprocedures.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace orv {

namespace {

// A step with the position it sorts by: an assignment's valueStart or a QString::indexOf result,
// which is -1 when the text is not found, so such a step sorts first.
struct PlacedStep {
    qsizetype position;
    EditStep step;
};

// The lines of a that are not in b, counted as a multiset (a line twice in a and once in b
// is once in the result), in a's order.
QStringList linesNotIn(const QStringList& a, const QStringList& b) {
    // How many of b's lines are still left to match; each line of a found with a count above zero
    // uses one up. Example: a = [x, y, x], b = [x] gives left {x: 1}; the first x uses it, so the
    // result is [y, x].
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

// A value holding CR or LF cannot become a one-line value step; callers then fall back to an
// assignment step or give no step.
bool isOneLine(const QString& value) {
    return !value.contains(u'\r') && !value.contains(u'\n');
}

// Only spaces and tabs are dropped, so a statement and its "//" copy compare equal whatever their
// indentation.
QString withoutLeadingBlanks(const QString& line) {
    qsizetype at = 0;
    while (at < line.size() && (line[at] == u' ' || line[at] == u'\t'))
        ++at;
    return line.mid(at);
}

} // namespace

// The key is always the first argument; only CountDiffers also shows the two counts.
QString SkippedChange::description() const {
    switch (why) {
    case Why::CountDiffers:
        return QCoreApplication::translate(
                   "orv::DeriveSteps",
                   "%1: 여러 번 정하는 키인데, 원래 스크립트는 %2번, 바꾼 스크립트는 %3번 정합니다")
            .arg(key)
            .arg(originalCount)
            .arg(editedCount);
    case Why::OnlyInEdited:
        return QCoreApplication::translate(
                   "orv::DeriveSteps",
                   "%1: 원래 스크립트에 없는 설정입니다 (새 줄은 적용하지 않습니다)")
            .arg(key);
    case Why::OnlyInOriginal:
        return QCoreApplication::translate(
                   "orv::DeriveSteps",
                   "%1: 바꾼 스크립트에서 지운 설정입니다 (줄 삭제는 적용하지 않습니다)")
            .arg(key);
    }
    // Reached only when why holds a value outside the three named ones.
    return {};
}

QString DerivedSteps::otherLinesText() const {
    // No text at all when every differing line was accounted for or explained.
    if (otherLines == 0)
        return {};
    return QCoreApplication::translate(
               "orv::DeriveSteps",
               "설정이 아닌 다른 줄 %1개가 다릅니다 (주석, 빈 줄, 줄바꿈 등): 적용하지 않습니다")
        .arg(otherLines);
}

namespace {

// The lines of a text, each without its line end (CR LF, LF or CR).
QStringList linesOf(const QString& text) {
    QStringList lines;
    for (QStringView line : splitLines(text))
        lines.append(line.toString());
    return lines;
}

// One script's side: its settings, its lines, and which lines a step or a skipped change
// accounts for.
struct Side {
    // accounted starts all false, one flag per line of the script.
    explicit Side(const QString& text) : index(text), lines(linesOf(text)) {
        accounted.resize(size_t(lines.size()), false);
    }
    void account(const Assignment& entry) {
        const int first = entry.line - 1;
        const QStringView value = index.valueOf(entry);
        int last = first;
        for (qsizetype at = 0; at < value.size(); ++at)
            if (value[at] == u'\n' ||
                (value[at] == u'\r' && (at + 1 >= value.size() || value[at + 1] != u'\n')))
                ++last;
        for (int line = std::max(first, 0); line <= last && line < int(accounted.size()); ++line)
            accounted[size_t(line)] = true;
    }
    // An empty string when the assignment's line lies outside the script's lines.
    QString lineText(const Assignment& entry) const {
        const int line = entry.line - 1;
        return line >= 0 && line < lines.size() ? lines[line] : QString();
    }

    SettingIndex index;
    QStringList lines;
    std::vector<bool> accounted;
};

// The longest common subsequence of two value lists, as the pairs of indexes it keeps.
std::vector<std::pair<int, int>> commonValues(const QStringList& a, const QStringList& b) {
    // A shared prefix and suffix are kept directly, so the quadratic table only covers the
    // differing middle. Example: a = [1, 2, 3, 4], b = [1, 5, 4] gives start 1, endA 3, endB 2;
    // the middles are [2, 3] and [5].
    int start = 0;
    while (start < a.size() && start < b.size() && a[start] == b[start])
        ++start;
    int endA = int(a.size());
    int endB = int(b.size());
    // Stopping at start keeps prefix and suffix from overlapping: a = [x], b = [x, x] gives start
    // 1 and endA 1, so only (0, 0) is kept.
    while (endA > start && endB > start && a[endA - 1] == b[endB - 1]) {
        --endA;
        --endB;
    }
    std::vector<std::pair<int, int>> kept;
    kept.reserve(size_t(std::min(a.size(), b.size())));
    for (int i = 0; i < start; ++i)
        kept.emplace_back(i, i);
    const int n = endA - start;
    const int m = endB - start;
    // A list of a few hundred values; far longer middles are compared as wholly different.
    if (n > 0 && m > 0 && qint64(n) * m <= 4'000'000) {
        std::vector<int> table(size_t(n + 1) * size_t(m + 1), 0);
        const auto at = [m](int i, int j) { return size_t(i) * size_t(m + 1) + size_t(j); };
        // table(i, j) is the longest common subsequence length of the middles from i and j onward,
        // filled from the end; rows are m + 1 wide to hold the zero border.
        for (int i = n - 1; i >= 0; --i)
            for (int j = m - 1; j >= 0; --j)
                table[at(i, j)] = a[start + i] == b[start + j]
                                      ? table[at(i + 1, j + 1)] + 1
                                      : std::max(table[at(i + 1, j)], table[at(i, j + 1)]);
        int i = 0;
        int j = 0;
        // Equal values are kept at once; otherwise the index whose skip keeps the longer remaining
        // subsequence advances, and a tie advances i.
        while (i < n && j < m) {
            if (a[start + i] == b[start + j]) {
                kept.emplace_back(start + i, start + j);
                ++i;
                ++j;
            } else if (table[at(i + 1, j)] >= table[at(i, j + 1)]) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    // The suffix pairs advance together from endA and endB, so the result stays increasing in both
    // indexes.
    for (int i = endA, j = endB; i < a.size(); ++i, ++j)
        kept.emplace_back(i, j);
    return kept;
}

} // namespace

DerivedSteps deriveSteps(const QString& original, const QString& edited,
                         const KnownSettings& known) {
    QList<PlacedStep> placed;
    DerivedSteps derived;
    // What explains a changed line that holds no assignment: a known list's line, a value key
    // or switch line read by its exact text, a commented-out copy of a push line.
    QStringList explainingParts;
    // Whole lines a known list's step took; explainingParts instead holds pieces, and any line
    // containing one counts as explained.
    QSet<QString> explainedLines;

    Side a(original);
    Side b(edited);
    // A key is paired by the first pass that reaches it; every later pass skips it.
    QSet<QString> handledKeys;

    // Pairs the key's live assignments in order and hands each pair to make; a key set another
    // number of times in each script is a skipped change. False when neither script sets it.
    const auto pairOccurrences = [&](const QString& name, const auto& make) {
        const std::vector<const Assignment*> was = a.index.occurrences(name);
        const std::vector<const Assignment*> now = b.index.occurrences(name);
        if (was.empty() && now.empty())
            return false;
        handledKeys.insert(name);
        // With unequal counts pairing by order would be guessing, so no step is made, but every
        // occurrence on both sides is accounted for so that its lines are not counted as other
        // lines. Example: a key set twice in the original and never in the edited script gives
        // OnlyInOriginal with counts 2 and 0.
        if (was.size() != now.size()) {
            SkippedChange skip;
            // The key's spelling comes from the edited script when it sets the key, else from the
            // original.
            skip.key = (now.empty() ? was : now).front()->key.toString();
            skip.why = was.empty()   ? SkippedChange::Why::OnlyInEdited
                       : now.empty() ? SkippedChange::Why::OnlyInOriginal
                                     : SkippedChange::Why::CountDiffers;
            skip.originalCount = int(was.size());
            skip.editedCount = int(now.size());
            derived.skipped.append(skip);
            for (const Assignment* each : was)
                a.account(*each);
            for (const Assignment* each : now)
                b.account(*each);
            return true;
        }
        const int count = int(was.size());
        for (int i = 0; i < count; ++i) {
            // make returns true only when it placed a step, so an unchanged pair stays
            // unaccounted; its identical lines cancel out in the surplus count at the end anyway.
            if (make(i, count, *was[size_t(i)], *now[size_t(i)])) {
                a.account(*was[size_t(i)]);
                b.account(*now[size_t(i)]);
            }
        }
        return true;
    };
    // The occurrence index is recorded only for a key set more than once; the step sorts by the
    // given assignment's valueStart, which callers take from the edited script.
    const auto place = [&placed](const Assignment& at, EditStep step, int i, int count) {
        if (count > 1)
            step.at(i, count);
        placed.append({at.valueStart, step});
        return true;
    };
    // Compares the raw value text; equal text means no step for this pair.
    const auto assignmentStepOf = [&](int i, int count, const Assignment& was,
                                      const Assignment& now) {
        const QStringView before = a.index.valueOf(was);
        const QStringView after = b.index.valueOf(now);
        if (before == after)
            return false;
        return place(
            now, EditStep::assignmentStep(now.key.toString(), before.toString(), after.toString()),
            i, count);
    };

    // Known values: by key where the key names an assignment, else by their exact text.
    QHash<QString, const KnownValue*> firstPushShown; // list name -> the value showing it
    // Parallel lists: exactValues[i] is the known value whose reading ends up in values[i] of each
    // ScriptReading.
    std::vector<ValueKey> exactKeys;
    std::vector<const KnownValue*> exactValues;
    for (const KnownValue& value : known.values) {
        // A known value whose key names no assignment is read later by its exact text.
        const std::optional<SettingKey> key = SettingKey::ofField(value.key, value.terminator);
        if (!key) {
            exactKeys.push_back({value.key, value.terminator});
            exactValues.push_back(&value);
            continue;
        }
        // A push-form known value makes no step here; the first one per list name, in known.values
        // order, is kept to show the first in-place change of that push list.
        if (key->form == SettingKey::Form::Push) {
            if (!firstPushShown.contains(key->name))
                firstPushShown.insert(key->name, &value);
            continue;
        }
        // Already paired by an earlier known value or switch, so pairing again would repeat its
        // steps.
        if (handledKeys.contains(key->name))
            continue;
        pairOccurrences(
            key->name, [&](int i, int count, const Assignment& was, const Assignment& now) {
                const std::optional<QString> before = a.index.shownValue(*key, was);
                const std::optional<QString> after = b.index.shownValue(*key, now);
                // A value that cannot be shown, or that spans lines, falls back to a plain
                // assignment step.
                if (!before || !after || !isOneLine(*before) || !isOneLine(*after))
                    return assignmentStepOf(i, count, was, now);
                if (*before == *after)
                    return false;
                EditStep step = EditStep::valueStep(value.key, value.terminator, *before, *after);
                if (!value.label.isEmpty()) {
                    step.label = value.label;
                    step.labelContext = value.labelContext;
                }
                return place(now, step, i, count);
            });
    }
    // One reader for all exact keys, applied to both scripts.
    if (!exactKeys.empty()) {
        const ScriptReader reader(std::move(exactKeys), {});
        const ScriptReading originalValues = reader.read(original);
        const ScriptReading editedValues = reader.read(edited);
        for (size_t i = 0; i < exactValues.size(); ++i) {
            const KnownValue& value = *exactValues[i];
            const std::optional<QString>& before = originalValues.values[i];
            const std::optional<QString>& after = editedValues.values[i];
            // A value missing from either script, unchanged or spanning lines gives no step.
            if (!before || !after || *before == *after || !isOneLine(*before) || !isOneLine(*after))
                continue;
            EditStep step = EditStep::valueStep(value.key, value.terminator, *before, *after);
            if (!value.label.isEmpty()) {
                step.label = value.label;
                step.labelContext = value.labelContext;
            }
            // The step sorts where the key text first appears in the edited script; adding the key
            // to explainingParts makes every line containing it count as explained, both for
            // pushes below and in the final count.
            placed.append({edited.indexOf(value.key), step});
            explainingParts.append(value.key);
        }
    }

    // Known switches: by their key's value where their lines set one key and a script sets
    // it, else by their exact lines.
    for (const KnownSwitch& pair : known.switches) {
        // A key only when both lines of the pair set one and the same key.
        const std::optional<SwitchKey> key = SwitchKey::ofLines(pair.falseLine, pair.trueLine);
        if (key && handledKeys.contains(key->name))
            continue;
        // pairOccurrences returns false when neither script sets the key; only then are the exact
        // lines tried below.
        if (key && pairOccurrences(key->name, [&](int i, int count, const Assignment& was,
                                                  const Assignment& now) {
                const QString before = normalizedValue(a.index.valueOf(was));
                const QString after = normalizedValue(b.index.valueOf(now));
                if (before == after)
                    return false;
                const QString on = normalizedValue(key->trueValue);
                const QString off = normalizedValue(key->falseValue);
                // A value that is neither the on nor the off state is shown as a plain assignment
                // step instead.
                if ((before != on && before != off) || (after != on && after != off))
                    return assignmentStepOf(i, count, was, now);
                EditStep step =
                    EditStep::switchStep(pair.label, pair.falseLine, pair.trueLine, after == on);
                step.labelContext = pair.labelContext;
                return place(now, step, i, count);
            }))
            continue;
        // A state that cannot be told in either script, or that is unchanged, gives no step.
        const std::optional<bool> before = switchState(original, pair.falseLine, pair.trueLine);
        const std::optional<bool> after = switchState(edited, pair.falseLine, pair.trueLine);
        if (!before || !after || *before == *after)
            continue;
        const QString& nowLine = *after ? pair.trueLine : pair.falseLine;
        EditStep step = EditStep::switchStep(pair.label, pair.falseLine, pair.trueLine, *after);
        step.labelContext = pair.labelContext;
        // Sorted at the line now in force in the edited script; both lines then explain any
        // differing line containing them.
        placed.append({edited.indexOf(nowLine), step});
        explainingParts.append(pair.falseLine);
        explainingParts.append(pair.trueLine);
    }

    for (const KnownList& list : known.lists) {
        // A list is compared only when its marker appears in both scripts.
        if (list.marker.isEmpty() || !contains(original, list.marker) ||
            !contains(edited, list.marker))
            continue;
        // The lines between marker and terminator that cleanLine accepts, in order.
        auto listLines = [&list](const QString& text) {
            QStringList lines;
            for (const QString& item : sectionLines(text, list.marker, list.terminator))
                if (cleanLine(item, list.lineKey, list.lineEnd))
                    lines.append(item);
            return lines;
        };
        QStringList before = listLines(original);
        QStringList after = listLines(edited);
        // A live line whose value changed where it stands is a value changed in the list (the
        // pushes, below), not a line removed and one added below the marker.
        if (before.size() == after.size()) {
            QStringList keptBefore;
            QStringList keptAfter;
            const QSet<QString> wasThere(before.begin(), before.end());
            const QSet<QString> isThere(after.begin(), after.end());
            for (qsizetype k = 0; k < before.size(); ++k) {
                if (before[k] != after[k] && !isThere.contains(before[k]) &&
                    !wasThere.contains(after[k]) && isActiveItem(before[k], list.lineKey) &&
                    isActiveItem(after[k], list.lineKey))
                    continue;
                keptBefore.append(before[k]);
                keptAfter.append(after[k]);
            }
            before = keptBefore;
            after = keptAfter;
        }
        // Lines only in the edited list become add steps, sorted at their first occurrence in the
        // edited script.
        for (const QString& item : linesNotIn(after, before)) {
            // An active item is added as the list editor adds a picked line: its clean line.
            const QString line = isActiveItem(item, list.lineKey)
                                     ? *cleanLine(item, list.lineKey, list.lineEnd)
                                     : withoutLeadingBlanks(item);
            EditStep step = EditStep::listLineAdded(list.label, list.marker, line);
            step.labelContext = list.labelContext;
            placed.append({edited.indexOf(item), step});
            // The push pass then skips pushes on this line, and the final count does not count it.
            explainedLines.insert(item);
        }
        // A removed line sorts by its position in the original text, while added lines use the
        // edited text's; the sort compares both as plain numbers.
        for (const QString& item : linesNotIn(before, after)) {
            EditStep step = EditStep::listLineRemoved(list.label, item);
            step.labelContext = list.labelContext;
            placed.append({original.indexOf(item), step});
            explainedLines.insert(item);
        }
    }

    // Lists built by pushes, compared as sequences of values. A push whose line a known list
    // already explains is that list's.
    const auto commentedCopies = [&explainedLines](const QStringList& lines, const QString& whole) {
        // A push line removed or added on one side may stand on the other as "// statement"; that
        // commented line is then explained. Both are compared without leading blanks, and blanks
        // after "//" are dropped too.
        const QString statement = withoutLeadingBlanks(whole);
        for (const QString& line : lines) {
            const QString text = withoutLeadingBlanks(line);
            if (text.startsWith(QStringLiteral("//")) &&
                withoutLeadingBlanks(text.sliced(2)) == statement)
                explainedLines.insert(line);
        }
    };
    QStringList listNames;
    QSet<QString> seenLists;
    // Each push list name once, edited script first and then original, which sets the order the
    // lists are compared in.
    for (const Side* side : {&b, &a})
        for (const Assignment& each : side->index.assignments())
            if (each.form == Assignment::Form::Push) {
                const QString name = normalizedKey(each.key);
                if (!seenLists.contains(name)) {
                    seenLists.insert(name);
                    listNames.append(name);
                }
            }
    for (const QString& name : listNames) {
        // The pushes of this list whose line no known list, value or switch already explains.
        const auto liveOf = [&](const Side& side) {
            std::vector<const Assignment*> live;
            for (const Assignment* each : side.index.occurrences(name, SettingKey::Form::Push)) {
                const QString line = side.lineText(*each);
                const bool explainedSoFar =
                    explainedLines.contains(line) ||
                    std::any_of(explainingParts.begin(), explainingParts.end(),
                                [&line](const QString& part) { return line.contains(part); });
                if (!explainedSoFar)
                    live.push_back(each);
            }
            return live;
        };
        const std::vector<const Assignment*> was = liveOf(a);
        const std::vector<const Assignment*> now = liveOf(b);
        QStringList before;
        QStringList after;
        for (const Assignment* each : was)
            before.append(normalizedValue(a.index.valueOf(*each)));
        for (const Assignment* each : now)
            after.append(normalizedValue(b.index.valueOf(*each)));
        // Kept pairs in increasing order in both indexes.
        const std::vector<std::pair<int, int>> kept = commonValues(before, after);
        // Null when no known value shows this push list.
        const KnownValue* shownFirst = firstPushShown.value(name, nullptr);
        // Between two kept values: the lost ones paired with the gained ones are values changed
        // in place; the rest are lines removed or added.
        int i = 0;
        int j = 0;
        // Handles the lost and gained values between the last kept pair (i, j) and the next
        // (untilI, untilJ): they are paired in order as changes in place, extra lost ones become
        // removals and extra gained ones additions. Example: before [x, y, z], after [x, w, z]
        // keeps (0, 0) and (2, 2); the gap before (2, 2) turns y into w.
        const auto gap = [&](int untilI, int untilJ) {
            for (; i < untilI && j < untilJ; ++i, ++j) {
                const Assignment& old = *was[size_t(i)];
                const Assignment& add = *now[size_t(j)];
                const QString from = a.index.valueOf(old).toString();
                const QString to = b.index.valueOf(add).toString();
                EditStep step;
                // Only the list's very first push on both sides, with one-line values, can show as
                // the known value.
                if (shownFirst && i == 0 && j == 0 && isOneLine(from) && isOneLine(to)) {
                    step = EditStep::valueStep(shownFirst->key, shownFirst->terminator, from, to);
                    if (!shownFirst->label.isEmpty()) {
                        step.label = shownFirst->label;
                        step.labelContext = shownFirst->labelContext;
                    }
                } else {
                    // Where it stands in the list, so that a list as long finds that push
                    // even among others of the same value.
                    step = EditStep::pushValueStep(add.key.toString(), from, to)
                               .at(i, int(was.size()));
                }
                placed.append({add.valueStart, step});
                a.account(old);
                b.account(add);
            }
            // Lost values left after pairing become removals; the edited lines are searched for a
            // commented copy of each.
            for (; i < untilI; ++i) {
                const Assignment& old = *was[size_t(i)];
                placed.append(
                    {old.valueStart, EditStep::pushLineRemoved(old.key.toString(),
                                                               a.index.valueOf(old).toString())});
                a.account(old);
                commentedCopies(b.lines, a.lineText(old));
            }
            for (; j < untilJ; ++j) {
                const Assignment& add = *now[size_t(j)];
                EditStep step =
                    EditStep::pushLineAdded(add.key.toString(), b.index.valueOf(add).toString());
                // An added line is anchored after the edited push before it, which may itself be
                // one added in this gap; the first push has no predecessor and is anchored first.
                if (j > 0)
                    step.anchor = b.index.valueOf(*now[size_t(j - 1)]).toString();
                else
                    step.anchorFirst = true;
                placed.append({add.valueStart, step});
                b.account(add);
                commentedCopies(a.lines, b.lineText(add));
            }
        };
        // A kept pair gives no step; i and j resume just past it.
        for (const auto& [keptI, keptJ] : kept) {
            gap(keptI, keptJ);
            i = keptI + 1;
            j = keptJ + 1;
        }
        // The tail after the last kept pair, or the whole list when nothing was kept.
        gap(int(was.size()), int(now.size()));
    }

    // Every other assignment, in the edited script's order and then the original's.
    for (const Side* side : {&b, &a})
        for (const Assignment& each : side->index.assignments()) {
            // Only plain sets remain; pushes were compared above. pairOccurrences reads both
            // sides, so a key found here in either script is paired once.
            if (each.form != Assignment::Form::Set)
                continue;
            const QString name = normalizedKey(each.key);
            if (!handledKeys.contains(name))
                pairOccurrences(name, assignmentStepOf);
        }

    // Stable, so steps at the same position keep the order of the passes that made them.
    std::stable_sort(placed.begin(), placed.end(), [](const PlacedStep& x, const PlacedStep& y) {
        return x.position < y.position;
    });
    for (const PlacedStep& p : placed)
        derived.steps.append(p.step);

    // The lines that differ and that no step or skipped change accounts for.
    const auto explained = [&](const QString& line) {
        return explainedLines.contains(line) ||
               std::any_of(explainingParts.begin(), explainingParts.end(),
                           [&line](const QString& part) { return line.contains(part); });
    };
    // A line one script holds more often than the other is accounted for as often as a step or
    // a skipped change took a line of that text.
    for (const auto& [side, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        // How many more times this side holds each line than the other; a line missing here is
        // never added, and a negative count is ignored below. Example: "x" three times here and
        // once there gives 2.
        QHash<QString, int> surplus;
        for (const QString& line : side->lines)
            ++surplus[line];
        for (const QString& line : other->lines) {
            const auto it = surplus.find(line);
            if (it != surplus.end())
                --*it;
        }
        // Each accounted line lowers its text's surplus by one, so "x" with one accounted line
        // drops from 2 to 1.
        for (int line = 0; line < side->lines.size(); ++line)
            if (side->accounted[size_t(line)]) {
                const auto it = surplus.find(side->lines[line]);
                if (it != surplus.end())
                    --*it;
            }
        // Counted for both directions, so one changed line that nothing explains, "x" becoming
        // "y", adds 2: x on the original side and y on the edited side.
        for (auto it = surplus.cbegin(); it != surplus.cend(); ++it)
            if (*it > 0 && !explained(it.key()))
                derived.otherLines += *it;
    }
    return derived;
}

} // namespace orv
