/*
 * Carries a player's changes from an old stock script over to a new one. upgradeScript starts from
 * the new stock's text and derives, from the old stock and the player's script, the steps that
 * turn one into the other. It applies each step to that text, and every outcome becomes an
 * UpgradeItem or is counted as unchanged. Keys deriveSteps could not turn into steps are reported,
 * written in place, or inserted as whole statements after their nearest neighbour. The indexes of
 * the three scripts are built once, while the result's index is rebuilt before each insertion
 * because each one moves the text. UpgradeItem::text and UpgradeResult::summary turn the result
 * into report lines.
 */
#include "text/upgrade.h"

#include "text/applysteps.h"
#include "text/derivesteps.h"
#include "text/settingindex.h"
#include "text/textprocedures.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace orv {

namespace {

using Kind = UpgradeItem::Kind;
using Status = StepOutcome::Status;
using Reason = StepOutcome::Reason;

// The context that kReordered, kRemovedByYou and kCountDiffers are marked in; text() uses it to
// translate a stored reason.
constexpr const char* kContext = "orv::Upgrade";

// Why a change was left at the new stock's value.
const char* const kCountDiffers = QT_TRANSLATE_NOOP(
    "orv::Upgrade",
    "이전 기본 스크립트는 %1번, 내 스크립트는 %2번, 새 기본 스크립트는 %3번 정합니다");
const char* const kReordered =
    QT_TRANSLATE_NOOP("orv::Upgrade", "목록의 순서를 바꾸었습니다: 새 기본 스크립트의 순서로 둠");
const char* const kRemovedByYou = QT_TRANSLATE_NOOP(
    "orv::Upgrade", "내 스크립트에서 지운 설정입니다: 새 기본 스크립트의 줄로 둠");

// Only list-line steps that name a list key take part in reorder detection and in the own-list
// skip below.
bool isPushStep(const EditStep& step) {
    return (step.kind == EditStep::Kind::ListLineAdded ||
            step.kind == EditStep::Kind::ListLineRemoved) &&
           !step.key.isEmpty();
}

// An added line is known by its new value and a removed one by its old value; normalizing both
// lets the added and the removed copy of one value meet under the same key.
QString pushValueOf(const EditStep& step) {
    return normalizedValue(step.kind == EditStep::Kind::ListLineAdded ? step.newValue
                                                                      : step.oldValue);
}

qsizetype lineStartAt(const QString& text, qsizetype at) {
    const qsizetype lf = text.lastIndexOf(u'\n', at - 1);
    return lf < 0 ? 0 : lf + 1;
}

// Just after the line end of the line holding at (the text's end on its last line).
qsizetype nextLineStart(const QString& text, qsizetype at) {
    const qsizetype lf = text.indexOf(u'\n', at);
    return lf < 0 ? text.size() : lf + 1;
}

QString lineAt(const QString& text, qsizetype at) {
    const qsizetype start = lineStartAt(text, at);
    qsizetype end = text.indexOf(u'\n', at);
    if (end < 0)
        end = text.size();
    // trimmed() drops the CR of a CR LF line along with the indentation.
    return text.mid(start, end - start).trimmed();
}

QString indentationAt(const QString& text, qsizetype at) {
    const qsizetype start = lineStartAt(text, at);
    qsizetype end = start;
    while (end < text.size() && (text[end] == u' ' || text[end] == u'\t'))
        ++end;
    return text.mid(start, end - start);
}

// Which of an index's entries stands for mine's entry of the same key: the same occurrence of
// a set key, the same occurrence of a pushed value. nullptr when there is none.
const Assignment* counterpart(const SettingIndex& in, const SettingIndex& from,
                              const Assignment& entry) {
    const QString name = normalizedKey(entry.key);
    if (entry.form == Assignment::Form::Set) {
        const std::vector<const Assignment*> mine = from.occurrences(name);
        const std::vector<const Assignment*> theirs = in.occurrences(name);
        // A set key's counterpart is the occurrence with the same index: mine's second `Config.X =
        // ...;` pairs with the other index's second, and with none when that index sets the key
        // fewer times.
        const auto k = std::find(mine.begin(), mine.end(), &entry) - mine.begin();
        return k < qsizetype(theirs.size()) ? theirs[size_t(k)] : nullptr;
    }
    const QString value = normalizedValue(from.valueOf(entry));
    // A push's counterpart is counted among pushes of the same normalized value. If mine pushes
    // "a", "b", "a" and entry is the third, k is 1 and the second push of "a" in the other index
    // is returned.
    int k = 0;
    for (const Assignment* each : from.occurrences(name, SettingKey::Form::Push)) {
        if (each == &entry)
            break;
        if (normalizedValue(from.valueOf(*each)) == value)
            ++k;
    }
    for (const Assignment* each : in.occurrences(name, SettingKey::Form::Push))
        if (normalizedValue(in.valueOf(*each)) == value && k-- == 0)
            return each;
    return nullptr;
}

// The character's line a step came from, trimmed, for the report.
QString mineLineOf(const SettingIndex& mine, const EditStep& step) {
    const QString& text = mine.text();
    // An occurrence index out of range falls back to the last occurrence.
    const auto entryLine = [&](const std::vector<const Assignment*>& found, int which) {
        if (found.empty())
            return QString();
        const Assignment* entry =
            which >= 0 && which < int(found.size()) ? found[size_t(which)] : found.back();
        return lineAt(text, mine.assignments().keyPosition(*entry));
    };
    switch (step.kind) {
    case EditStep::Kind::Switch: {
        // A switch step is reported by the line it switched to, found anywhere in mine.
        const QString& line = step.switchedOn ? step.trueLine : step.falseLine;
        if (const qsizetype at = text.indexOf(line); at >= 0)
            return lineAt(text, at);
        break;
    }
    case EditStep::Kind::Value:
        if (const std::optional<SettingKey> key = SettingKey::ofField(step.key, step.terminator)) {
            const std::vector<const Assignment*> found = mine.occurrences(key->name, key->form);
            // For a push key, the list's first push is taken, as a window shows it; for a set key,
            // the occurrence the step names, or the last one when the step names none.
            QString line = entryLine(
                found, key->form == SettingKey::Form::Push
                           ? 0
                           : (step.occurrences > 0 ? step.occurrence : int(found.size()) - 1));
            if (!line.isEmpty())
                return line;
        }
        break;
    case EditStep::Kind::Assignment: {
        const QString name = normalizedKey(step.key);
        // A pushed assignment is found by its normalized value among the list's pushes.
        if (step.inList) {
            for (const Assignment* each : mine.occurrences(name, SettingKey::Form::Push))
                if (normalizedValue(mine.valueOf(*each)) == normalizedValue(step.newValue))
                    return lineAt(text, mine.assignments().keyPosition(*each));
            break;
        }
        const std::vector<const Assignment*> found = mine.occurrences(name);
        QString line =
            entryLine(found, step.occurrences > 0 ? step.occurrence : int(found.size()) - 1);
        if (!line.isEmpty())
            return line;
        break;
    }
    case EditStep::Kind::ListLineAdded:
    case EditStep::Kind::ListLineRemoved:
        return step.line.trimmed();
    case EditStep::Kind::WholeText:
        break;
    }
    // When no line of mine is found, the step's own description is reported.
    return step.description();
}

// The statement of entry as mine writes it, from its key to the end of the line its value
// ends on, with indentation in front and a line end after.
QString statementLines(const SettingIndex& mine, const Assignment& entry,
                       const QString& indentation) {
    const QString& text = mine.text();
    // Starts at the key rather than the line start, so the caller's indentation replaces mine's.
    // It ends after the line end of the value's last line, so a value over several lines, and
    // whatever follows it on that line, come along.
    const qsizetype from = mine.assignments().keyPosition(entry);
    const qsizetype to = nextLineStart(text, entry.valueStart + entry.valueLength);
    QString lines = indentation + text.mid(from, to - from);
    // A statement on the text's last line has no line end; one is added so the line after the
    // insertion is not joined to it.
    if (!lines.endsWith(u'\n'))
        lines += QStringLiteral("\r\n");
    return lines;
}

} // namespace

QString UpgradeItem::text(const KnownSettings& known) const {
    switch (kind) {
    case Kind::Carried:
        return QCoreApplication::translate("orv::Upgrade", "옮김: %1").arg(stepName(step, known));
    case Kind::BothChanged: {
        // The step reads "NAME: OLD → MINE"; the new stock's value after it.
        return QCoreApplication::translate("orv::Upgrade",
                                           "둘 다 바뀜: %1 (새 기본 스크립트의 값 %2)")
            .arg(stepName(step, known), newValue);
    }
    case Kind::NotInNewStock:
        return QCoreApplication::translate("orv::Upgrade", "새 기본 스크립트에 없음: %1").arg(line);
    case Kind::Added:
        return QCoreApplication::translate("orv::Upgrade", "추가: %1").arg(line);
    case Kind::Undecided: {
        // A reason from this file is translated in its own context; otherwise the step's reason
        // code gives the text.
        QString why = reason ? QCoreApplication::translate(kContext, reason)
                             : StepOutcome::reasonText(notFitting);
        // reason is compared as a pointer, so only items given kCountDiffers fill in its three
        // counts, in the order old, mine, new.
        if (reason == kCountDiffers)
            why = why.arg(oldCount).arg(mineCount).arg(newCount);
        return QCoreApplication::translate("orv::Upgrade", "정하지 못함: %1 (%2)").arg(key, why);
    }
    }
    return {};
}

int UpgradeResult::count(UpgradeItem::Kind kind) const {
    return int(std::count_if(items.begin(), items.end(),
                             [kind](const UpgradeItem& item) { return item.kind == kind; }));
}

QString UpgradeResult::summary() const {
    return QCoreApplication::translate("orv::Upgrade",
                                       "옮김 %1, 둘 다 바뀜 %2, 새 기본 스크립트에 없음 "
                                       "%3, 추가 %4, 정하지 못함 %5, 기본값 그대로 %6")
        .arg(count(Kind::Carried))
        .arg(count(Kind::BothChanged))
        .arg(count(Kind::NotInNewStock))
        .arg(count(Kind::Added))
        .arg(count(Kind::Undecided))
        .arg(unchanged);
}

UpgradeResult upgradeScript(const QString& oldStock, const QString& newStock, const QString& mine,
                            const KnownSettings& known) {
    UpgradeResult result;
    // Everything is written into the new stock's text, so whatever the player did not change comes
    // out as the new stock has it.
    result.text = newStock;
    // The steps describe what the player changed relative to the old stock.
    const DerivedSteps derived = deriveSteps(oldStock, mine, known);
    const SettingIndex oldIndex(oldStock);
    const SettingIndex newIndex(newStock);
    const SettingIndex mineIndex(mine);

    // A value a list both gained and lost is a reordered list: which order wins is no one's
    // to guess, so the new stock's stays.
    QSet<QString> reorderedLists;
    {
        QHash<QString, int> seen; // list and value -> 1 added, 2 removed, 3 both
        for (const EditStep& step : derived.steps)
            if (isPushStep(step)) {
                // The map key joins list name and value with a line break. Example: a step
                // removing 'a' from Config.X sets 2 and one adding it back sets 1, which gives 3
                // and marks Config.X as reordered.
                int& flags = seen[normalizedKey(step.key) + u'\n' + pushValueOf(step)];
                flags |= step.kind == EditStep::Kind::ListLineAdded ? 1 : 2;
                if (flags == 3)
                    reorderedLists.insert(normalizedKey(step.key));
            }
    }
    // One Undecided item per reordered list; none of that list's push steps is applied below.
    for (const QString& list : std::as_const(reorderedLists)) {
        UpgradeItem item;
        item.kind = Kind::Undecided;
        item.key = list;
        item.reason = kReordered;
        result.items.append(item);
    }

    // A list neither stock pushes to is the player's own: its lines are inserted below.
    const auto ownList = [&](const QString& name) {
        return oldIndex.count(name, SettingKey::Form::Push) == 0 &&
               newIndex.count(name, SettingKey::Form::Push) == 0;
    };

    for (const EditStep& step : derived.steps) {
        // Push steps of reordered lists are left out. So are those of the player's own lists,
        // whose pushes are inserted as whole statements further down.
        if (isPushStep(step) &&
            (reorderedLists.contains(normalizedKey(step.key)) || ownList(normalizedKey(step.key))))
            continue;
        // Each step is applied to result.text as it stands after the steps before it.
        const StepOutcome outcome = applyStep(result.text, step, known);
        UpgradeItem item;
        item.step = step;
        switch (outcome.status) {
        case Status::Applied:
            // A non-empty ownOldValue is the value the new stock had in place of the step's old
            // one; the item reports it as the new stock's value beside the value written.
            if (!outcome.ownOldValue.isEmpty()) {
                item.kind = Kind::BothChanged;
                item.oldValue = step.oldValue;
                item.newValue = outcome.ownOldValue;
                item.mineValue = outcome.writtenValue;
            } else {
                item.kind = Kind::Carried;
            }
            result.items.append(item);
            break;
        // The new stock already holds the player's value.
        case Status::AlreadySo:
            ++result.unchanged;
            break;
        case Status::Skipped:
            switch (outcome.reason) {
            // These reasons are reported as settings the new stock lacks, together with the
            // player's line taken from mine.
            case Reason::KeyMissing:
            case Reason::SwitchLinesMissing:
            case Reason::PushListMissing:
            case Reason::ListMarkerMissing:
            case Reason::ListUnknown:
                item.kind = Kind::NotInNewStock;
                item.line = mineLineOf(mineIndex, step);
                result.items.append(item);
                break;
            // The list already has the added line or already lacks the removed one, so nothing
            // differs.
            case Reason::ListLineAlreadyThere:
            case Reason::ListLineMissing:
                ++result.unchanged;
                break;
            // Any other reason leaves the step undone, and the item names the setting and the
            // reason.
            default:
                item.kind = Kind::Undecided;
                item.key = stepName(step, known);
                item.notFitting = outcome.reason;
                result.items.append(item);
                break;
            }
            break;
        }
    }

    // The changes that are no steps: keys set another number of times, settings the player
    // removed, the player's own settings.
    QSet<QString> ownKeys;
    // Changes deriveSteps could not turn into steps.
    for (const SkippedChange& change : derived.skipped) {
        const QString name = normalizedKey(change.key);
        const int inNew = newIndex.count(name);
        UpgradeItem item;
        item.kind = Kind::Undecided;
        item.key = change.key;
        item.oldCount = change.originalCount;
        item.mineCount = change.editedCount;
        item.newCount = inNew;
        switch (change.why) {
        case SkippedChange::Why::CountDiffers:
            item.reason = kCountDiffers;
            result.items.append(item);
            break;
        // A setting the player deleted is reported only when the new stock still sets it, since
        // its line then stays in the result.
        case SkippedChange::Why::OnlyInOriginal:
            if (inNew > 0) {
                item.reason = kRemovedByYou;
                result.items.append(item);
            }
            break;
        // Keys only the player sets are handled in the next loop, in text order.
        case SkippedChange::Why::OnlyInEdited:
            ownKeys.insert(name);
            break;
        }
    }

    // The player's own settings, in the character's order, so that each one's nearest setting
    // before it may be one inserted just before.
    QSet<QString> writtenInPlace;
    for (const Assignment& entry : mineIndex.assignments()) {
        const QString name = normalizedKey(entry.key);
        const bool isSet = entry.form == Assignment::Form::Set;
        // Only set entries of the player's own keys and pushes of the player's own lists are
        // handled here.
        if (isSet ? !ownKeys.contains(name) : !ownList(name))
            continue;
        const std::vector<const Assignment*> mineOccurrences = mineIndex.occurrences(name);
        if (isSet && newIndex.count(name) > 0) {
            // The new stock sets it now: the character's values go in place where the two set
            // it as often.
            if (writtenInPlace.contains(name))
                continue;
            // All occurrences of a key are handled together at its first entry; the check above
            // passes over its later entries.
            writtenInPlace.insert(name);
            const int count = int(mineOccurrences.size());
            // With unequal counts the occurrences cannot be paired, so nothing is written and the
            // item reports both counts.
            if (newIndex.count(name) != count) {
                UpgradeItem item;
                item.kind = Kind::Undecided;
                item.key = entry.key.toString();
                item.mineCount = count;
                item.newCount = newIndex.count(name);
                item.reason = kCountDiffers;
                result.items.append(item);
                continue;
            }
            const std::vector<const Assignment*> newOccurrences = newIndex.occurrences(name);
            // Occurrences are paired by index. Example: mine sets Config.X to 1 then 2 and the new
            // stock to 1 then 3; the first pair counts as unchanged and the second becomes a step
            // from 3 to 2 on the second occurrence.
            for (int i = 0; i < count; ++i) {
                const QString from = newIndex.valueOf(*newOccurrences[size_t(i)]).toString();
                const QString to = mineIndex.valueOf(*mineOccurrences[size_t(i)]).toString();
                if (normalizedValue(from) == normalizedValue(to)) {
                    ++result.unchanged;
                    continue;
                }
                EditStep step = EditStep::assignmentStep(entry.key.toString(), from, to);
                // A key set more than once needs the step tied to occurrence i of count.
                if (count > 1)
                    step.at(i, count);
                // A step that does not apply is neither carried nor reported.
                if (applyStep(result.text, step, known).status == Status::Applied) {
                    UpgradeItem item;
                    item.kind = Kind::Carried;
                    item.step = step;
                    result.items.append(item);
                }
            }
            continue;
        }
        // Inserted after the nearest setting before it that the result has.
        const SettingIndex now(result.text);
        // Rebuilt for each insertion, since every earlier one shifted the text and may itself
        // serve as the anchor.
        const Assignment* anchor = nullptr;
        // The reverse iterator starts at the assignment just before entry in mine and walks back
        // to the first, taking the first one whose counterpart the result has. One of the player's
        // settings inserted earlier in this loop counts too, which keeps their order.
        for (auto it = std::make_reverse_iterator(mineIndex.assignments().begin() +
                                                  (&entry - &mineIndex.assignments().front()));
             it != std::make_reverse_iterator(mineIndex.assignments().begin()) && !anchor; ++it)
            anchor = counterpart(now, mineIndex, *it);
        qsizetype at = 0;
        QString indentation;
        if (anchor) {
            // The statement goes on the line after the one the anchor's value ends on, with the
            // anchor line's indentation.
            at = nextLineStart(result.text, anchor->valueStart + anchor->valueLength);
            indentation = indentationAt(result.text, now.assignments().keyPosition(*anchor));
        } else if (!now.assignments().empty()) {
            // Without an anchor, the statement goes before the line of the result's first
            // assignment, with that line's indentation.
            const qsizetype first = now.assignments().keyPosition(now.assignments().front());
            at = lineStartAt(result.text, first);
            indentation = indentationAt(result.text, first);
        } else {
            // A text without assignments gets the statement at its end.
            at = result.text.size();
        }
        QString lines = statementLines(mineIndex, entry, indentation);
        // When the insertion point does not follow an LF, as at the end of a text whose last line
        // has no line end, a CR LF in front starts a line of its own.
        if (at > 0 && result.text.at(at - 1) != u'\n')
            lines.prepend(QStringLiteral("\r\n"));
        result.text.insert(at, lines);
        UpgradeItem item;
        item.kind = Kind::Added;
        item.key = entry.key.toString();
        item.line = lines.trimmed();
        result.items.append(item);
    }

    // The character's settings left as the old stock set them.
    for (const Assignment& entry : mineIndex.assignments()) {
        if (entry.form != Assignment::Form::Set)
            continue;
        // A set entry counts as unchanged when the old stock sets the key as often and its
        // counterpart there has the same normalized value.
        const Assignment* was = counterpart(oldIndex, mineIndex, entry);
        if (was &&
            oldIndex.count(normalizedKey(entry.key)) == mineIndex.count(normalizedKey(entry.key)) &&
            normalizedValue(oldIndex.valueOf(*was)) == normalizedValue(mineIndex.valueOf(entry)))
            ++result.unchanged;
    }
    // The character's own lines that the old stock does not have, but for the lines of the
    // settings it carried, added or could not carry: they differ in their form alone (spacing,
    // comments, blank lines), and the result has the new stock's form.
    QHash<QStringView, int> oldLines;
    // Counts each old stock line, so that lines repeated in mine are matched one for one.
    for (const QStringView line : splitLines(oldStock))
        ++oldLines[line];
    int mineOnly = 0;
    // Each line of mine uses up one matching old line if any is left; the others are lines only
    // mine has. Example: old "a","a" and mine "a","a","a","b" give mineOnly 2.
    for (const QStringView line : splitLines(mine)) {
        int& left = oldLines[line];
        if (left > 0)
            --left;
        else
            ++mineOnly;
    }
    // Each item except the Undecided ones stands for a line of mine already accounted for.
    // Example: mineOnly 7 with 5 items, one of them Undecided, leaves 3 other lines; the count
    // never goes below 0.
    const int settingLines = int(result.items.size()) - result.count(UpgradeItem::Kind::Undecided);
    result.otherLines = std::max(0, mineOnly - settingLines);
    return result;
}

} // namespace orv
