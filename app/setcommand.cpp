/*
 * Implements the set command: it reads KEY, VALUE and the files, then takes each script on its
 * own, plans one edit over the key's last Set-form assignment, previews it, and either prints the
 * difference or writes the file. TypedValue turns the typed text into a literal for each old
 * value's kind and caches it, so identical old values are checked once. Every script gets a line
 * on out. A read error, a refusal, a skipped step or a failed write makes the exit status
 * SideBySideFailed; a missing key or a left-out script leaves it unchanged.
 */
#include "app/setcommand.h"

#include "app/applycommand.h"
#include "app/commandhelp.h"
#include "app/comparecommand.h"
#include "catalog/settingscatalog.h"
#include "document/valuecheck.h"
#include "text/applysteps.h"
#include "text/linediff.h"
#include "text/settingindex.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>

#include <vector>

namespace orv {

namespace {

// Translates in the orv::SetCommand context, the same context the QT_TRANSLATE_NOOP markers below
// use, so the marked texts are found in the translation.
QString shown(const char* source) {
    return QCoreApplication::translate("orv::SetCommand", source);
}

// The step that writes typed over key in a script: over the value the bot ends up with (the
// key's last live assignment); or why the script gets none (the line to print, a refusal also
// being a failure).
struct Planned {
    std::optional<EditStep> step;
    QString line;
    bool refused = false;
};

// The literal typed is written as over a script's own value of that kind; most characters'
// scripts share their values, so each value is checked once.
class TypedValue {
public:
    TypedValue(const QString& key, const QString& typed) : m_key(key), m_typed(typed) {}
    const TypedLiteral& over(Assignment::Kind kind, const QString& old) {
        // The cache key joins the kind's number and the old text, so kind 1 with old value 250
        // gives "1:250"; the same text under another kind is checked separately.
        const QString id = QString::number(int(kind)) + QLatin1Char(':') + old;
        auto found = m_checked.find(id);
        if (found == m_checked.end())
            found = m_checked.insert(
                id, literalForTyped(m_key, kind, Assignment::Form::Set, old, m_typed));
        return *found;
    }

private:
    QString m_key;
    QString m_typed;
    QHash<QString, TypedLiteral> m_checked;
};

// Only Set-form assignments whose normalized key equals key count, so a differently spaced key
// still matches; key must already be normalized, as runSet does before calling.
Planned plan(const CharacterScript& script, const QString& key, TypedValue& typed) {
    std::vector<const Assignment*> found;
    for (const Assignment& entry : script.read)
        if (entry.form == Assignment::Form::Set && normalizedKey(entry.key) == key)
            found.push_back(&entry);
    // A script without the key is reported but not refused, so it leaves the exit status alone.
    if (found.empty())
        return {std::nullopt,
                shown(QT_TRANSLATE_NOOP("orv::SetCommand", "%1: 건너뜀: 이 스크립트에 %2 키가 "
                                                           "없습니다"))
                    .arg(script.path, key),
                false};
    const Assignment& last = *found.back();
    // The old value is cut from the script's text by the assignment's start and length, giving the
    // value exactly as the script spells it.
    const QString old =
        QStringView(script.read.text()).mid(last.valueStart, last.valueLength).toString();
    const TypedLiteral& written = typed.over(last.kind, old);
    if (!written.refusal.isEmpty())
        return {std::nullopt,
                shown(QT_TRANSLATE_NOOP("orv::SetCommand", "%1: 실패: %2"))
                    .arg(script.path, written.refusal),
                true};
    EditStep step = EditStep::assignmentStep(key, old, written.literal);
    // With three matching assignments this calls at(2, 3), the index of the last match and the
    // count, so the edit is tied to the last one the bot reads.
    if (found.size() > 1)
        step.at(int(found.size()) - 1, int(found.size()));
    return {step, QString(), false};
}

} // namespace

int runSet(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(shown(QT_TRANSLATE_NOOP(
        "orv::SetCommand",
        "설정 하나를 여러 스크립트에 같은 값으로 씁니다. 값은 모든 설정 표에 입력하듯이 씁니다 "
        "(숫자는 그대로, 글자는 따옴표 없이, 참/거짓 설정은 true 나 false). 키를 여러 번 정한 "
        "스크립트에서는 봇이 마지막으로 읽는 줄을 바꿉니다.")));
    parser.addPositionalArgument(
        QStringLiteral("KEY"),
        shown(QT_TRANSLATE_NOOP("orv::SetCommand", "설정의 키 (예: Config.HealHP)")));
    parser.addPositionalArgument(QStringLiteral("VALUE"),
                                 shown(QT_TRANSLATE_NOOP("orv::SetCommand", "쓸 값")));
    parser.addPositionalArgument(
        QStringLiteral("FILE..."),
        shown(QT_TRANSLATE_NOOP("orv::SetCommand", "바꿀 스크립트들, 또는 그 폴더")));
    const QCommandLineOption dryRun(
        QStringLiteral("dry-run"),
        shown(QT_TRANSLATE_NOOP("orv::SetCommand", "쓰지 않고 바뀔 내용만 보여줍니다.")));
    parser.addOption(dryRun);
    QStringList positional;
    if (const std::optional<int> ended =
            readCommandOptions(parser, QStringLiteral("set"), arguments, out, err, &positional))
        return *ended;
    // positional starts with the command name, so KEY is at 1, VALUE at 2 and the files from 3; at
    // least one file is required.
    const QString key = positional.size() > 1 ? normalizedKey(positional.at(1)) : QString();
    if (positional.size() < 4 || positional.first() != QStringLiteral("set") || key.isEmpty()) {
        err << shown(QT_TRANSLATE_NOOP("orv::SetCommand",
                                       "사용법: orvandel set KEY VALUE FILE...|FOLDER [--dry-run]"))
            << Qt::endl;
        return SideBySideUsageError;
    }
    // One TypedValue is shared by all scripts, so its cache covers the whole run.
    TypedValue typed(key, positional.at(2));
    const bool writing = !parser.isSet(dryRun);
    const KnownSettings& known = knownSettings();

    int exit = SideBySideDone;
    for (const NamedScript& file : namedScripts(positional.mid(3))) {
        // One script at a time: read, written, let go.
        CharacterScript script = readCharacterScript(file);
        if (!script.error.isEmpty()) {
            out << shown(QT_TRANSLATE_NOOP("orv::SetCommand", "%1: 실패: %2"))
                       .arg(script.path, script.error)
                << Qt::endl;
            exit = SideBySideFailed;
            continue;
        }
        if (script.leftOut) {
            out << shown(QT_TRANSLATE_NOOP("orv::SetCommand", "%1: 뺐습니다: %2"))
                       .arg(script.path, notACharacterText(*script.leftOut))
                << Qt::endl;
            continue;
        }
        const Planned planned = plan(script, key, typed);
        if (!planned.step) {
            out << planned.line << Qt::endl;
            if (planned.refused)
                exit = SideBySideFailed;
            continue;
        }
        const ApplyResult& result = script.script.preview({*planned.step}, known);
        // value(0) returns a default-constructed StepOutcome when the list is empty instead of
        // reading past its end.
        const StepOutcome outcome = result.outcomes.value(0);
        const QString name = stepName(*planned.step, known);
        if (outcome.status != StepOutcome::Status::Applied) {
            out << script.path << ": " << outcomeLine(name, outcome) << Qt::endl;
            // Only a skipped step counts as a failure; the other outcomes that were not applied
            // are printed without changing the exit status.
            if (outcome.status == StepOutcome::Status::Skipped)
                exit = SideBySideFailed;
            continue;
        }
        // A dry run prints the step's name and the difference between the script's current text
        // and the previewed text, then moves on without writing.
        if (!writing) {
            out << shown(QT_TRANSLATE_NOOP("orv::SetCommand", "%1: 미리보기, 쓰지 않음: %2"))
                       .arg(script.path, name)
                << Qt::endl;
            out << unifiedDiffText(lineDiff(script.script.text(), result.text, 2));
            continue;
        }
        QString error;
        switch (script.script.write(&error)) {
        case TargetScript::WriteResult::Written:
            out << shown(QT_TRANSLATE_NOOP("orv::SetCommand", "%1: 저장함: %2"))
                       .arg(script.path, name)
                << Qt::endl;
            break;
        case TargetScript::WriteResult::NothingToDo:
            out << script.path << ": " << outcomeLine(name, outcome) << Qt::endl;
            break;
        // A file changed since it was read and a failed write are reported alike, with the error
        // turned into a reason for that path.
        case TargetScript::WriteResult::ChangedOnDisk:
        case TargetScript::WriteResult::Failed:
            out << shown(QT_TRANSLATE_NOOP("orv::SetCommand", "%1: 실패: %2"))
                       .arg(script.path, reasonOf(script.path, error))
                << Qt::endl;
            exit = SideBySideFailed;
            break;
        }
    }
    return exit;
}

} // namespace orv
