#include "text/applysteps.h"

#include "text/assignmentreader.h"

#include "text/listlines.h"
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

StepOutcome applySwitch(QString& text, const EditStep& step) {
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
    text = insertBelowMarker(text, list->marker, step.line);
    return applied();
}

StepOutcome removeListLine(QString& text, const EditStep& step) {
    const QString removed = removeWholeLines(text, step.line);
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
        return QCoreApplication::translate("ApplySteps", "이 스크립트에 그 스위치 줄이 없습니다");
    case Reason::KeyMissing:
        return QCoreApplication::translate("ApplySteps", "이 스크립트에 그 키가 없습니다");
    case Reason::ValueEmpty:
        return QCoreApplication::translate("ApplySteps", "새 값이 비어 있습니다");
    case Reason::ValueInvalid:
        return QCoreApplication::translate("ApplySteps", "새 값을 그대로 쓸 수 없습니다");
    case Reason::ValueUnterminated:
        return QCoreApplication::translate("ApplySteps", "이 스크립트의 값에 끝 표시가 없습니다");
    case Reason::ListUnknown:
        return QCoreApplication::translate("ApplySteps", "알려진 목록이 아닙니다");
    case Reason::ListMarkerMissing:
        return QCoreApplication::translate("ApplySteps", "이 스크립트에 목록 표시 줄이 없습니다");
    case Reason::ListLineAlreadyThere:
        return QCoreApplication::translate("ApplySteps", "이미 목록에 있는 줄입니다");
    case Reason::ListLineIncomplete:
        return QCoreApplication::translate("ApplySteps", "완성되지 않은 줄입니다");
    case Reason::ListLineMissing:
        return QCoreApplication::translate("ApplySteps", "이 스크립트에 그 줄이 없습니다");
    case Reason::WholeTextOnly:
        return QCoreApplication::translate("ApplySteps", "그 스크립트에만 해당하는 변경입니다");
    case Reason::PushListMissing:
        return QCoreApplication::translate("ApplySteps",
                                           "이 스크립트에는 그 목록을 채우는 push 줄이 없습니다");
    case Reason::KeySetTwiceDiffering:
        return QCoreApplication::translate(
            "ApplySteps", "이 스크립트는 그 키를 여러 번 서로 다른 값으로 정합니다");
    }
    return {};
}

QString StepOutcome::text() const {
    switch (status) {
    case Status::Applied:
        if (!ownOldValue.isEmpty() || !writtenValue.isEmpty())
            return QCoreApplication::translate("ApplySteps", "적용 (%1 → %2)")
                .arg(ownOldValue, writtenValue);
        return QCoreApplication::translate("ApplySteps", "적용");
    case Status::AlreadySo:
        return QCoreApplication::translate("ApplySteps", "이미 같음");
    case Status::Skipped:
        return QCoreApplication::translate("ApplySteps", "건너뜀: %1").arg(reasonText(reason));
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

StepOutcome applyAssignment(QString& text, const EditStep& step) {
    // Only their spans are used below: the reading, which their keys view, ends with the loop.
    std::vector<Assignment> found;
    for (const Assignment& each : readAssignments(text))
        if (each.form == Assignment::Form::Set && each.key == step.key)
            found.push_back(each);
    if (found.empty())
        return skipped(Reason::KeyMissing);
    const auto valueOf = [&text](const Assignment& each) {
        return QStringView(text).mid(each.valueStart, each.valueLength);
    };
    for (const Assignment& each : found)
        if (valueOf(each) != valueOf(found.front()))
            return skipped(Reason::KeySetTwiceDiffering);
    if (valueOf(found.front()) == step.newValue)
        return {Status::AlreadySo, Reason::None};
    const QString own = valueOf(found.front()).toString();
    // From the last to the first, so the earlier spans stay where they were read.
    for (size_t i = found.size(); i-- > 0;)
        text.replace(found[i].valueStart, found[i].valueLength, step.newValue);
    return appliedOver(step, own);
}

// The length of the line end at `at` (CR LF, CR or LF), 0 at the text's end.
qsizetype lineEndLength(const QString& text, qsizetype at) {
    if (at >= text.size())
        return 0;
    return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
}

// The live pushes of the list name in a script: where the last one stands, and how many hold
// value.
struct PushesOfList {
    qsizetype lastKey = -1;      // where the last one's key stands
    qsizetype lastValueEnd = -1; // where its value ends
    int holdingValue = 0;
    size_t entries = 0; // every assignment of the script
};

PushesOfList pushesOfList(const QString& text, const QString& name, const QString& value) {
    PushesOfList found;
    const Assignments read = readAssignments(text);
    found.entries = read.size();
    for (const Assignment& each : read) {
        if (each.form != Assignment::Form::Push || each.key != name)
            continue;
        found.lastKey = read.keyPosition(each);
        found.lastValueEnd = each.valueStart + each.valueLength;
        if (QStringView(text).sliced(each.valueStart, each.valueLength) == value)
            ++found.holdingValue;
    }
    return found;
}

StepOutcome addPushLine(QString& text, const EditStep& step) {
    const QString& value = step.newValue;
    if (value.isEmpty() || value.contains(u'\r') || value.contains(u'\n'))
        return skipped(Reason::ListLineIncomplete);
    const PushesOfList list = pushesOfList(text, step.key, value);
    if (list.lastKey < 0)
        return skipped(Reason::PushListMissing);
    if (list.holdingValue > 0)
        return skipped(Reason::ListLineAlreadyThere);
    qsizetype lineStart = list.lastKey;
    while (lineStart > 0 && text[lineStart - 1] != u'\n' && text[lineStart - 1] != u'\r')
        --lineStart;
    qsizetype indentEnd = lineStart;
    while (text[indentEnd] == u' ' || text[indentEnd] == u'\t')
        ++indentEnd;
    qsizetype lineEnd = pushStatementEnd(text, list.lastValueEnd);
    while (lineEnd < text.size() && text[lineEnd] != u'\r' && text[lineEnd] != u'\n')
        ++lineEnd;
    QString written = text;
    written.insert(lineEnd, QStringLiteral("\r\n") + text.mid(lineStart, indentEnd - lineStart) +
                                pushStatement(step.key, value));
    // A value that would not read back as one more push of the list (it closes the call, opens
    // a comment or a string) is not written.
    const PushesOfList after = pushesOfList(written, step.key, value);
    if (after.entries != list.entries + 1 || after.holdingValue != 1)
        return skipped(Reason::ValueInvalid);
    text = written;
    return applied();
}

StepOutcome removePushLine(QString& text, const EditStep& step) {
    QList<PushLine> matching;
    for (const PushLine& line : pushLinesOf(readAssignments(text)))
        if (line.name == step.key && line.value == step.oldValue)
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
