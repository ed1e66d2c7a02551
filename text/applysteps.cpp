#include "text/applysteps.h"

#include "text/assignmentreader.h"

#include "text/listlines.h"
#include "text/settingindex.h"
#include "text/textprocedures.h"

#include <QCoreApplication>

#include <algorithm>

namespace orv {

namespace {

using Status = StepOutcome::Status;
using Reason = StepOutcome::Reason;

StepOutcome applied() {
    return {Status::Applied, Reason::None};
}
StepOutcome alreadySo() {
    return {Status::AlreadySo, Reason::None};
}
StepOutcome skipped(Reason reason) {
    return {Status::Skipped, reason};
}

// A value written over the script's own: the script's value is told only where it was not the
// one the step was made from, so a user sees which targets had been set otherwise.
StepOutcome appliedOver(const EditStep& step, QStringView own) {
    StepOutcome outcome = applied();
    if (own != step.oldValue) {
        outcome.ownOldValue = own.toString();
        outcome.writtenValue = step.newValue;
    }
    return outcome;
}

// True when the occurrence of line at position at lies inside an occurrence of other (a line
// inside its commented-out copy: "X;" inside "//X;").
bool coveredBy(QStringView text, qsizetype at, const QString& line, const QString& other) {
    if (other.size() <= line.size())
        return false;
    for (qsizetype offset = other.indexOf(line); offset >= 0;
         offset = other.indexOf(line, offset + 1)) {
        const qsizetype start = at - offset;
        if (start >= 0 && text.mid(start).startsWith(other))
            return true;
    }
    return false;
}

// Replaces, from the left and without overlap, every occurrence of from that is not part of
// an occurrence of to. Returns how many were replaced.
int replaceStandalone(QString& text, const QString& from, const QString& to) {
    if (from.isEmpty())
        return 0;
    QString result;
    int replaced = 0;
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(from); at >= 0;) {
        if (coveredBy(text, at, from, to)) {
            at = text.indexOf(from, at + 1);
            continue;
        }
        result += QStringView(text).mid(copied, at - copied);
        result += to;
        copied = at + from.size();
        ++replaced;
        at = text.indexOf(from, copied);
    }
    if (replaced > 0) {
        result += QStringView(text).mid(copied);
        text = result;
    }
    return replaced;
}

// True when line occurs somewhere not inside an occurrence of other.
bool occursStandalone(const QString& text, const QString& line, const QString& other) {
    if (line.isEmpty())
        return false;
    for (qsizetype at = text.indexOf(line); at >= 0; at = text.indexOf(line, at + 1))
        if (!coveredBy(text, at, line, other))
            return true;
    return false;
}

// Which of a key's live assignments a step writes: the one the step names where the script sets
// the key as many times as the step's script did; else every one, when they agree.
struct Chosen {
    std::vector<size_t> indexes; // into the key's occurrences
    Reason skip = Reason::None;
};

Chosen choose(const SettingIndex& index, const std::vector<const Assignment*>& found,
              const EditStep& step) {
    Chosen chosen;
    if (found.empty()) {
        chosen.skip = Reason::KeyMissing;
    } else if (step.occurrences > 1) {
        if (int(found.size()) != step.occurrences || step.occurrence < 0 ||
            step.occurrence >= step.occurrences)
            chosen.skip = Reason::KeyCountDiffers;
        else
            chosen.indexes.push_back(size_t(step.occurrence));
    } else {
        const QString first = normalizedValue(index.valueOf(*found.front()));
        for (size_t i = 0; i < found.size(); ++i) {
            if (normalizedValue(index.valueOf(*found[i])) != first) {
                chosen.skip = Reason::KeySetTwiceDiffering;
                chosen.indexes.clear();
                break;
            }
            chosen.indexes.push_back(i);
        }
    }
    return chosen;
}

// Writes values (one per chosen occurrence, through write) from the last to the first, so the
// earlier spans stay where they were read; then reads the result again: it must set the key
// as many times, with nothing else changed in how the script reads, and the written ones must
// read back as written (a value that opens a comment or a string, or ends the statement, is
// not written).
template <typename Write, typename ReadBack>
bool writeChosen(QString& text, const SettingIndex& index,
                 const std::vector<const Assignment*>& found, const std::vector<size_t>& chosen,
                 const SettingKey::Form form, const QString& name, Write write,
                 ReadBack readsBack) {
    QString written = text;
    for (size_t i = chosen.size(); i-- > 0;)
        written = write(written, *found[chosen[i]]);
    const SettingIndex after(written);
    if (after.assignments().size() != index.assignments().size())
        return false;
    const std::vector<const Assignment*> again = after.occurrences(name, form);
    if (again.size() != size_t(index.count(name, form)) || again.size() < found.size())
        return false;
    for (size_t i : chosen)
        if (!readsBack(after, *again[i]))
            return false;
    text = written;
    return true;
}

StepOutcome applyKeyedSwitch(QString& text, const EditStep& step, const SwitchKey& key) {
    const SettingIndex index(text);
    const std::vector<const Assignment*> found = index.occurrences(key.name);
    const Chosen chosen = choose(index, found, step);
    if (chosen.skip != Reason::None)
        return skipped(chosen.skip);
    const QString& to = step.switchedOn ? key.trueValue : key.falseValue;
    const QString& from = step.switchedOn ? key.falseValue : key.trueValue;
    std::vector<size_t> toWrite;
    for (size_t i : chosen.indexes) {
        const QString now = normalizedValue(index.valueOf(*found[i]));
        if (now == normalizedValue(from))
            toWrite.push_back(i);
        else if (now != normalizedValue(to))
            return skipped(Reason::SwitchValueOther);
    }
    if (toWrite.empty())
        return alreadySo();
    const bool ok = writeChosen(
        text, index, found, toWrite, SettingKey::Form::Set, key.name,
        [&to](const QString& t, const Assignment& e) { return withValue(t, e, to); },
        [&to](const SettingIndex& after, const Assignment& e) {
            return normalizedValue(after.valueOf(e)) == normalizedValue(to);
        });
    return ok ? applied() : skipped(Reason::ValueInvalid);
}

StepOutcome applyKeyedValue(QString& text, const EditStep& step, const SettingKey& key) {
    const QString& value = step.newValue;
    if (value.contains(u'\r') || value.contains(u'\n'))
        return skipped(Reason::ValueInvalid);
    const SettingIndex index(text);
    std::vector<const Assignment*> found = index.occurrences(key.name, key.form);
    // A list's value is its first live push, as the window shows it.
    if (key.form == SettingKey::Form::Push && found.size() > 1)
        found.resize(1);
    const Chosen chosen = choose(index, found, step);
    if (chosen.skip != Reason::None)
        return skipped(chosen.skip);
    QString own;
    bool allSo = true;
    for (size_t i : chosen.indexes) {
        const std::optional<QString> now = index.shownValue(key, *found[i]);
        if (!now)
            return skipped(Reason::ValueOtherForm);
        if (own.isEmpty())
            own = *now;
        allSo = allSo && *now == value;
    }
    if (allSo)
        return alreadySo();
    const bool ok = writeChosen(
        text, index, found, chosen.indexes, key.form, key.name,
        [&](const QString& t, const Assignment& e) { return withShownValue(t, key, e, value); },
        [&](const SettingIndex& after, const Assignment& e) {
            return after.shownValue(key, e) == value;
        });
    if (!ok)
        return skipped(Reason::ValueInvalid);
    return appliedOver(step, own);
}

StepOutcome applySwitch(QString& text, const EditStep& step) {
    if (const std::optional<SwitchKey> key = SwitchKey::ofLines(step.falseLine, step.trueLine)) {
        // A script that sets the key is switched by its value; one that does not may still
        // hold the lines in comments, as the exact lines below find them.
        if (SettingIndex(text).count(key->name) > 0)
            return applyKeyedSwitch(text, step, *key);
    }
    const QString& from = step.switchedOn ? step.falseLine : step.trueLine;
    const QString& to = step.switchedOn ? step.trueLine : step.falseLine;
    if (from.isEmpty() || to.isEmpty() || from == to)
        return skipped(Reason::SwitchLinesMissing);
    if (replaceStandalone(text, from, to) > 0)
        return applied();
    return contains(text, to) ? alreadySo() : skipped(Reason::SwitchLinesMissing);
}

StepOutcome applyValue(QString& text, const EditStep& step) {
    const QString& value = step.newValue;
    if (value.isEmpty())
        return skipped(Reason::ValueEmpty);
    if (step.key.isEmpty())
        return skipped(Reason::KeyMissing);
    if (const std::optional<SettingKey> key = SettingKey::ofField(step.key, step.terminator))
        return applyKeyedValue(text, step, *key);
    if (value.contains(step.key) ||
        (!step.terminator.isEmpty() && value.contains(step.terminator)) || value.contains(u'\r') ||
        value.contains(u'\n'))
        return skipped(Reason::ValueInvalid);
    const std::optional<QString> current = cutValue(text, step.key, step.terminator);
    if (!current)
        return skipped(Reason::KeyMissing);
    if (*current == value)
        return alreadySo();
    const QString written = writeBackValue(text, step.key, *current, value, step.terminator);
    if (written == text)
        return skipped(Reason::ValueUnterminated);
    // A value that would not read back as written (it opens a comment or a string that moves
    // which key the bot reads) is not written.
    if (cutValue(written, step.key, step.terminator) != value)
        return skipped(Reason::ValueInvalid);
    text = written;
    return appliedOver(step, *current);
}

// The list editor's duplicate rule: the line is in the section as it stands, or an active
// item of the section reads as this line once cleaned; or it stands right below the marker.
bool listHolds(const QString& text, const KnownList& list, const QString& line) {
    // Where this step (or the list editor) put it: right below the marker.
    if (text.contains(list.marker + QStringLiteral("\r\n") + line))
        return true;
    const QStringList items = sectionLines(text, list.marker, list.terminator);
    for (const QString& item : items) {
        if (item == line)
            return true;
        if (isActiveItem(item, list.lineKey) && cleanLine(item, list.lineKey, list.lineEnd) == line)
            return true;
    }
    return false;
}

StepOutcome addListLine(QString& text, const EditStep& step, const KnownSettings& known) {
    const KnownList* list = known.listWithMarker(step.marker);
    if (!list || list->marker.isEmpty())
        return skipped(Reason::ListUnknown);
    // In the list editor's order: duplicate, incomplete, no marker.
    if (step.line.isEmpty() || listHolds(text, *list, step.line))
        return skipped(Reason::ListLineAlreadyThere);
    if (!isCompleteLine(step.line, list->lineKey, list->lineEnd))
        return skipped(Reason::ListLineIncomplete);
    if (!contains(text, list->marker))
        return skipped(Reason::ListMarkerMissing);
    // Where the list editor puts a line: after the list's last live line, indented as it.
    text = insertIntoList(text, list->marker, list->terminator, list->lineKey, step.line);
    return applied();
}

// A line without the spaces and tabs that indent or trail it.
QStringView unindented(QStringView line) {
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && (line[start] == u' ' || line[start] == u'\t'))
        ++start;
    while (end > start && (line[end - 1] == u' ' || line[end - 1] == u'\t'))
        --end;
    return line.sliced(start, end - start);
}

StepOutcome removeListLine(QString& text, const EditStep& step) {
    // The line as written and the same line indented otherwise (another script's tabs or
    // spaces) are the same item: every one of them goes, so a second removal finds none.
    const QStringView wanted = unindented(step.line);
    QStringList variants{step.line};
    if (!wanted.isEmpty())
        for (const QStringView line : QStringView(text).split(QStringLiteral("\r\n")))
            if (unindented(line) == wanted && !variants.contains(line))
                variants.append(line.toString());
    QString removed = text;
    for (const QString& line : std::as_const(variants))
        removed = removeWholeLines(removed, line);
    if (removed == text)
        return skipped(Reason::ListLineMissing);
    text = removed;
    return applied();
}

} // namespace

QString StepOutcome::reasonText(Reason reason) {
    switch (reason) {
    case Reason::None:
        return {};
    case Reason::SwitchLinesMissing:
        return QCoreApplication::translate("orv::ApplySteps",
                                           "이 스크립트에 그 스위치 줄이 없습니다");
    case Reason::KeyMissing:
        return QCoreApplication::translate("orv::ApplySteps", "이 스크립트에 그 키가 없습니다");
    case Reason::ValueEmpty:
        return QCoreApplication::translate("orv::ApplySteps", "새 값이 비어 있습니다");
    case Reason::ValueInvalid:
        return QCoreApplication::translate("orv::ApplySteps", "새 값을 그대로 쓸 수 없습니다");
    case Reason::ValueUnterminated:
        return QCoreApplication::translate("orv::ApplySteps",
                                           "이 스크립트의 값에 끝 표시가 없습니다");
    case Reason::ListUnknown:
        return QCoreApplication::translate("orv::ApplySteps", "알려진 목록이 아닙니다");
    case Reason::ListMarkerMissing:
        return QCoreApplication::translate("orv::ApplySteps",
                                           "이 스크립트에 목록 표시 줄이 없습니다");
    case Reason::ListLineAlreadyThere:
        return QCoreApplication::translate("orv::ApplySteps", "이미 목록에 있는 줄입니다");
    case Reason::ListLineIncomplete:
        return QCoreApplication::translate("orv::ApplySteps", "완성되지 않은 줄입니다");
    case Reason::ListLineMissing:
        return QCoreApplication::translate("orv::ApplySteps", "이 스크립트에 그 줄이 없습니다");
    case Reason::WholeTextOnly:
        return QCoreApplication::translate("orv::ApplySteps",
                                           "그 스크립트에만 해당하는 변경입니다");
    case Reason::PushListMissing:
        return QCoreApplication::translate("orv::ApplySteps",
                                           "이 스크립트에는 그 목록을 채우는 push 줄이 없습니다");
    case Reason::KeySetTwiceDiffering:
        return QCoreApplication::translate(
            "orv::ApplySteps", "이 스크립트는 그 키를 여러 번 서로 다른 값으로 정합니다");
    case Reason::KeyCountDiffers:
        return QCoreApplication::translate(
            "orv::ApplySteps",
            "여러 번 정하는 키인데, 이 스크립트는 그 키를 정하는 횟수가 다릅니다");
    case Reason::ValueOtherForm:
        return QCoreApplication::translate("orv::ApplySteps",
                                           "이 스크립트는 그 값을 다른 꼴로 씁니다");
    case Reason::SwitchValueOther:
        return QCoreApplication::translate(
            "orv::ApplySteps", "이 스크립트는 그 키를 스위치의 두 값이 아닌 다른 값으로 정합니다");
    }
    return {};
}

QString StepOutcome::text() const {
    switch (status) {
    case Status::Applied:
        if (!anchorMissing.isEmpty())
            return QCoreApplication::translate("orv::ApplySteps",
                                               "적용 (이 스크립트에 %1 줄이 없어 목록 끝에 추가)")
                .arg(anchorMissing);
        if (!ownOldValue.isEmpty() || !writtenValue.isEmpty())
            return QCoreApplication::translate("orv::ApplySteps", "적용 (%1 → %2)")
                .arg(ownOldValue, writtenValue);
        return QCoreApplication::translate("orv::ApplySteps", "적용");
    case Status::AlreadySo:
        return QCoreApplication::translate("orv::ApplySteps", "이미 같음");
    case Status::Skipped:
        return QCoreApplication::translate("orv::ApplySteps", "건너뜀: %1").arg(reasonText(reason));
    }
    return {};
}

QString stepName(const EditStep& step, const KnownSettings& known) {
    if (!step.label.isEmpty())
        return step.description();
    if (step.kind == EditStep::Kind::Value) {
        // The same setting however its key prefix is spaced: `Config.HealHP = ` is
        // Config.HealHP's value.
        const std::optional<SettingKey> stepKey = SettingKey::ofField(step.key, step.terminator);
        for (const KnownValue& value : known.values) {
            const std::optional<SettingKey> valueKey =
                SettingKey::ofField(value.key, value.terminator);
            const bool same =
                stepKey && valueKey
                    ? stepKey->name == valueKey->name && stepKey->form == valueKey->form
                    : value.key == step.key && value.terminator == step.terminator;
            if (value.label.isEmpty() || !same)
                continue;
            EditStep named = step;
            named.label = value.label;
            named.labelContext = value.labelContext;
            return named.description();
        }
        return step.description();
    }
    if (step.kind != EditStep::Kind::Assignment || step.inList)
        return step.description();
    const QString key = normalizedKey(step.key);
    // A value a window shows beside its label: named as that window's step names it.
    for (const KnownValue& value : known.values) {
        const std::optional<SettingKey> field = SettingKey::ofField(value.key, value.terminator);
        if (value.label.isEmpty() || !field || field->form != SettingKey::Form::Set ||
            field->name != key)
            continue;
        EditStep named = EditStep::valueStep(step.key, QString(), step.oldValue, step.newValue);
        named.label = value.label;
        named.labelContext = value.labelContext;
        return named.description();
    }
    // A switch whose lines set the key, turned from one of its values to the other.
    const QString before = normalizedValue(step.oldValue);
    const QString after = normalizedValue(step.newValue);
    for (const KnownSwitch& pair : known.switches) {
        const std::optional<SwitchKey> lines = SwitchKey::ofLines(pair.falseLine, pair.trueLine);
        if (pair.label.isEmpty() || !lines || lines->name != key)
            continue;
        const QString off = normalizedValue(lines->falseValue);
        const QString on = normalizedValue(lines->trueValue);
        if ((before == off && after == on) || (before == on && after == off)) {
            EditStep named =
                EditStep::switchStep(pair.label, pair.falseLine, pair.trueLine, after == on);
            named.labelContext = pair.labelContext;
            return named.description();
        }
    }
    return step.description();
}

QString outcomeLine(const QString& name, const StepOutcome& outcome) {
    switch (outcome.status) {
    case StepOutcome::Status::Skipped:
        return QCoreApplication::translate("orv::ApplySteps", "건너뜀: %1 (%2)")
            .arg(name, StepOutcome::reasonText(outcome.reason));
    case StepOutcome::Status::AlreadySo:
        return QCoreApplication::translate("orv::ApplySteps", "이미 같음: %1").arg(name);
    case StepOutcome::Status::Applied:
        if (!outcome.anchorMissing.isEmpty())
            return name + QStringLiteral(": ") + outcome.text();
        if (!outcome.writtenValue.isEmpty())
            return QCoreApplication::translate("orv::ApplySteps", "적용: %1 (%2 → %3)")
                .arg(name, outcome.ownOldValue, outcome.writtenValue);
        return QCoreApplication::translate("orv::ApplySteps", "적용: %1").arg(name);
    }
    return {};
}

std::optional<bool> switchState(const QString& text, const QString& falseLine,
                                const QString& trueLine) {
    const bool on = occursStandalone(text, trueLine, falseLine);
    const bool off = occursStandalone(text, falseLine, trueLine);
    if (on == off)
        return std::nullopt;
    return on;
}

namespace {

StepOutcome applyListValue(QString& text, const EditStep& step) {
    const QString name = normalizedKey(step.key);
    const SettingIndex index(text);
    const std::vector<const Assignment*> pushes = index.occurrences(name, SettingKey::Form::Push);
    if (pushes.empty())
        return skipped(Reason::PushListMissing);
    if (step.newValue.isEmpty() || step.newValue.contains(u'\r') || step.newValue.contains(u'\n'))
        return skipped(Reason::ValueInvalid);
    const QString oldValue = normalizedValue(step.oldValue);
    // A list as long as the step's holds the old value where the step's did: that push alone.
    // Otherwise every push holding the old value.
    std::vector<const Assignment*> found;
    if (step.occurrences > 0 && int(pushes.size()) == step.occurrences && step.occurrence >= 0 &&
        step.occurrence < step.occurrences &&
        normalizedValue(index.valueOf(*pushes[size_t(step.occurrence)])) == oldValue) {
        found.push_back(pushes[size_t(step.occurrence)]);
    } else {
        for (const Assignment* each : pushes)
            if (normalizedValue(index.valueOf(*each)) == oldValue)
                found.push_back(each);
    }
    if (found.empty()) {
        for (const Assignment* each : pushes)
            if (normalizedValue(index.valueOf(*each)) == normalizedValue(step.newValue))
                return alreadySo();
        return skipped(Reason::ListLineMissing);
    }
    QString written = text;
    for (size_t i = found.size(); i-- > 0;)
        written = withValue(written, *found[i], step.newValue);
    const SettingIndex after(written);
    if (after.assignments().size() != index.assignments().size() ||
        after.count(name, SettingKey::Form::Push) != int(pushes.size()))
        return skipped(Reason::ValueInvalid);
    text = written;
    return applied();
}

StepOutcome applyAssignment(QString& text, const EditStep& step) {
    if (step.inList)
        return applyListValue(text, step);
    const QString name = normalizedKey(step.key);
    const SettingIndex index(text);
    const std::vector<const Assignment*> found = index.occurrences(name);
    const Chosen chosen = choose(index, found, step);
    if (chosen.skip != Reason::None)
        return skipped(chosen.skip);
    const QString own = index.valueOf(*found[chosen.indexes.front()]).toString();
    bool allSo = true;
    for (size_t i : chosen.indexes)
        allSo = allSo && index.valueOf(*found[i]) == step.newValue;
    if (allSo)
        return alreadySo();
    if (step.newValue.isEmpty())
        return skipped(Reason::ValueEmpty);
    const QString& value = step.newValue;
    const bool ok = writeChosen(
        text, index, found, chosen.indexes, SettingKey::Form::Set, name,
        [&value](const QString& t, const Assignment& e) { return withValue(t, e, value); },
        [&value](const SettingIndex& after, const Assignment& e) {
            return after.valueOf(e) == value;
        });
    if (!ok)
        return skipped(Reason::ValueInvalid);
    return appliedOver(step, own);
}

// The length of the line end at `at` (CR LF, CR or LF), 0 at the text's end.
qsizetype lineEndLength(const QString& text, qsizetype at) {
    if (at >= text.size())
        return 0;
    return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
}

// The live pushes of the list name in a script: where the first and the last one stand, where
// the first push of anchor stands, and how many hold value.
struct PushesOfList {
    struct Place {
        qsizetype key = -1;      // where the push's key stands
        qsizetype valueEnd = -1; // where its value ends
    };
    Place first;
    Place last;
    Place anchor;
    int holdingValue = 0;
    size_t entries = 0; // every assignment of the script
};

PushesOfList pushesOfList(const QString& text, const QString& name, const QString& value,
                          const QString& anchor = {}) {
    PushesOfList found;
    const QString key = normalizedKey(name);
    const SettingIndex index(text);
    found.entries = index.assignments().size();
    const QString wanted = normalizedValue(value);
    const QString anchorValue = normalizedValue(anchor);
    for (const Assignment* each : index.occurrences(key, SettingKey::Form::Push)) {
        const PushesOfList::Place place{index.assignments().keyPosition(*each),
                                        each->valueStart + each->valueLength};
        if (found.first.key < 0)
            found.first = place;
        found.last = place;
        const QString now = normalizedValue(index.valueOf(*each));
        if (now == wanted)
            ++found.holdingValue;
        if (!anchor.isEmpty() && found.anchor.key < 0 && now == anchorValue)
            found.anchor = place;
    }
    return found;
}

StepOutcome addPushLine(QString& text, const EditStep& step) {
    const QString& value = step.newValue;
    if (value.isEmpty() || value.contains(u'\r') || value.contains(u'\n'))
        return skipped(Reason::ListLineIncomplete);
    const PushesOfList list = pushesOfList(text, step.key, value, step.anchor);
    if (list.last.key < 0)
        return skipped(Reason::PushListMissing);
    if (list.holdingValue > 0)
        return skipped(Reason::ListLineAlreadyThere);
    QString anchorMissing;
    PushesOfList::Place after = list.last;
    if (list.anchor.key >= 0)
        after = list.anchor;
    else if (!step.anchor.isEmpty())
        anchorMissing = step.anchor;
    const bool first = step.anchorFirst && step.anchor.isEmpty();
    // The new line is indented as the push it goes beside, and ends as that push's line does.
    const qsizetype besideKey = first ? list.first.key : after.key;
    qsizetype lineStart = besideKey;
    while (lineStart > 0 && text[lineStart - 1] != u'\n' && text[lineStart - 1] != u'\r')
        --lineStart;
    qsizetype indentEnd = lineStart;
    while (text[indentEnd] == u' ' || text[indentEnd] == u'\t')
        ++indentEnd;
    const QString line =
        text.mid(lineStart, indentEnd - lineStart) + pushStatement(step.key, value);
    QString written = text;
    if (first) {
        qsizetype end = besideKey;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const qsizetype ending = lineEndLength(text, end);
        const QString lineEnd = ending > 0 ? text.mid(end, ending) : QStringLiteral("\r\n");
        written.insert(lineStart, line + lineEnd);
    } else {
        qsizetype lineEnd = pushStatementEnd(text, after.valueEnd);
        while (lineEnd < text.size() && text[lineEnd] != u'\r' && text[lineEnd] != u'\n')
            ++lineEnd;
        const qsizetype ending = lineEndLength(text, lineEnd);
        const QString end = ending > 0 ? text.mid(lineEnd, ending) : QStringLiteral("\r\n");
        written.insert(lineEnd, end + line);
    }
    // A value that would not read back as one more push of the list (it closes the call, opens
    // a comment or a string) is not written.
    const PushesOfList now = pushesOfList(written, step.key, value);
    if (now.entries != list.entries + 1 || now.holdingValue != 1)
        return skipped(Reason::ValueInvalid);
    text = written;
    StepOutcome outcome = applied();
    outcome.anchorMissing = anchorMissing;
    return outcome;
}

StepOutcome removePushLine(QString& text, const EditStep& step) {
    QList<PushLine> matching;
    const QString name = normalizedKey(step.key);
    const QString value = normalizedValue(step.oldValue);
    for (const PushLine& line : pushLinesOf(readAssignments(text)))
        if (normalizedKey(line.name) == name && normalizedValue(line.value) == value)
            matching.append(line);
    if (matching.isEmpty())
        return skipped(Reason::ListLineMissing);
    // From the last to the first, so the earlier lines stay where they were read. A last line
    // without a line end takes the one before it.
    std::reverse(matching.begin(), matching.end());
    for (const PushLine& line : matching) {
        qsizetype start = line.start;
        const qsizetype ending = lineEndLength(text, line.end);
        if (ending == 0 && start > 0)
            start -= start >= 2 && text[start - 2] == u'\r' && text[start - 1] == u'\n' ? 2 : 1;
        text.remove(start, line.end + ending - start);
    }
    return applied();
}

} // namespace

int ApplyResult::count(StepOutcome::Status status) const {
    int n = 0;
    for (const StepOutcome& outcome : outcomes)
        n += outcome.status == status ? 1 : 0;
    return n;
}

StepOutcome applyStep(QString& text, const EditStep& step, const KnownSettings& known) {
    switch (step.kind) {
    case EditStep::Kind::Switch:
        return applySwitch(text, step);
    case EditStep::Kind::Value:
        return applyValue(text, step);
    case EditStep::Kind::ListLineAdded:
        return step.key.isEmpty() ? addListLine(text, step, known) : addPushLine(text, step);
    case EditStep::Kind::ListLineRemoved:
        return step.key.isEmpty() ? removeListLine(text, step) : removePushLine(text, step);
    case EditStep::Kind::WholeText:
        return skipped(Reason::WholeTextOnly);
    case EditStep::Kind::Assignment:
        return applyAssignment(text, step);
    }
    return skipped(Reason::ListUnknown);
}

ApplyResult applySteps(const QString& text, const QList<EditStep>& steps,
                       const KnownSettings& known) {
    ApplyResult result{text, {}};
    result.outcomes.reserve(steps.size());
    for (const EditStep& step : steps)
        result.outcomes.append(applyStep(result.text, step, known));
    return result;
}

} // namespace orv
