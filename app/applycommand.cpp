/*
 * Runs the apply command. It loads ORIGINAL and EDITED and derives edit steps between them against
 * the known settings. It prints those steps, then the changes that could not become steps. Each
 * TARGET is then loaded and previewed. The result is reported as nothing to do, shown as a diff
 * with --dry-run, or written with the write's outcome reported. After each target come its skipped
 * steps and the steps applied otherwise than asked. A failure to load ORIGINAL or EDITED ends the
 * run with the usage status; a failed target only marks the run failed, and the next target is
 * still tried.
 */
#include "app/applycommand.h"

#include "app/commandhelp.h"
#include "catalog/settingscatalog.h"
#include "document/targetscript.h"
#include "text/applysteps.h"
#include "text/derivesteps.h"
#include "text/linediff.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace orv {

namespace {

// Reads through TargetScript, the same way targets are read. On failure it prints the path and the
// one-line reason to err and leaves text untouched.
bool loadText(const QString& path, QString* text, QTextStream& err) {
    TargetScript script;
    QString error;
    if (!script.load(path, &error)) {
        err << path << ": " << reasonOf(path, error) << Qt::endl;
        return false;
    }
    *text = script.text();
    return true;
}

// The changed settings that could not be made steps are skipped in every target, and counted.
QString counts(const ApplyResult& result, const DerivedSteps& derived) {
    using Status = StepOutcome::Status;
    // The skipped figure adds the changes that never became steps, which no target can apply. For
    // example, with 1 step skipped by this target and 2 changes never made steps, it shows 3.
    return QCoreApplication::translate("orv::ApplyCommand", "적용 %1, 이미 같음 %2, 건너뜀 %3")
        .arg(result.count(Status::Applied))
        .arg(result.count(Status::AlreadySo))
        .arg(result.count(Status::Skipped) + derived.skipped.size());
}

} // namespace

int runApply(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "orv::ApplyCommand", "ORIGINAL에서 EDITED로 바뀐 설정을 각 TARGET 스크립트에 똑같이 "
                             "적용합니다."));
    // The command's own name is no argument of the help: its usage line names it.
    parser.addPositionalArgument(
        QStringLiteral("ORIGINAL"),
        QCoreApplication::translate("orv::ApplyCommand", "바꾸기 전의 스크립트"));
    parser.addPositionalArgument(
        QStringLiteral("EDITED"),
        QCoreApplication::translate("orv::ApplyCommand", "바꾼 뒤의 스크립트"));
    parser.addPositionalArgument(
        QStringLiteral("TARGET..."),
        QCoreApplication::translate("orv::ApplyCommand", "적용할 스크립트들"));
    const QCommandLineOption dryRun(
        QStringLiteral("dry-run"),
        QCoreApplication::translate("orv::ApplyCommand", "쓰지 않고 바뀔 내용만 보여줍니다."));
    parser.addOption(dryRun);
    QStringList positional;
    if (const std::optional<int> ended =
            readCommandOptions(parser, QStringLiteral("apply"), arguments, out, err, &positional))
        return *ended;
    // positional includes the command's own name, so four entries are the least: apply, ORIGINAL,
    // EDITED and one TARGET.
    if (positional.size() < 4 || positional.first() != QStringLiteral("apply")) {
        err << QCoreApplication::translate(
                   "orv::ApplyCommand",
                   "사용법: orvandel apply ORIGINAL EDITED TARGET... [--dry-run]")
            << Qt::endl;
        return ApplyUsageError;
    }

    QString original;
    QString edited;
    // Because of short-circuit evaluation, EDITED is not loaded once ORIGINAL fails, so only one
    // error line is printed.
    if (!loadText(positional.at(1), &original, err) || !loadText(positional.at(2), &edited, err))
        return ApplyUsageError;

    const KnownSettings& known = knownSettings();
    // The steps are derived once and the same list is previewed against every target.
    const DerivedSteps derived = deriveSteps(original, edited, known);
    for (const EditStep& step : derived.steps)
        out << QCoreApplication::translate("orv::ApplyCommand", "단계: %1")
                   .arg(stepName(step, known))
            << Qt::endl;
    for (const SkippedChange& change : derived.skipped)
        out << QCoreApplication::translate("orv::ApplyCommand", "건너뜀: %1")
                   .arg(change.description())
            << Qt::endl;
    if (derived.otherLines > 0)
        out << derived.otherLinesText() << Qt::endl;

    const bool writing = !parser.isSet(dryRun);
    bool failed = false;
    for (const QString& path : positional.mid(3)) {
        TargetScript target;
        QString error;
        if (!target.load(path, &error)) {
            out << QCoreApplication::translate("orv::ApplyCommand", "%1: 실패: %2")
                       .arg(path, reasonOf(path, error))
                << Qt::endl;
            failed = true;
            continue;
        }
        // write below is given no steps, so the preview has to be made on the same target object
        // before it.
        const ApplyResult& result = target.preview(derived.steps, known);
        if (!result.changed()) {
            out << QCoreApplication::translate("orv::ApplyCommand", "%1: 할 일 없음 (%2)")
                       .arg(path, counts(result, derived))
                << Qt::endl;
        } else if (!writing) {
            out << QCoreApplication::translate("orv::ApplyCommand", "%1: 미리보기, 쓰지 않음 (%2)")
                       .arg(path, counts(result, derived))
                << Qt::endl;
            // Shows the target's current text against the previewed text, with 2 lines of context
            // around each change.
            out << unifiedDiffText(lineDiff(target.text(), result.text, 2));
        } else {
            // NothingToDo is reported like an unchanged preview. ChangedOnDisk and Failed both
            // print the reason and mark the run failed.
            switch (target.write(&error)) {
            case TargetScript::WriteResult::Written:
                out << QCoreApplication::translate("orv::ApplyCommand", "%1: 저장함 (%2)")
                           .arg(path, counts(result, derived))
                    << Qt::endl;
                break;
            case TargetScript::WriteResult::NothingToDo:
                out << QCoreApplication::translate("orv::ApplyCommand", "%1: 할 일 없음 (%2)")
                           .arg(path, counts(result, derived))
                    << Qt::endl;
                break;
            case TargetScript::WriteResult::ChangedOnDisk:
            case TargetScript::WriteResult::Failed:
                out << QCoreApplication::translate("orv::ApplyCommand", "%1: 실패: %2")
                           .arg(path, reasonOf(path, error))
                    << Qt::endl;
                failed = true;
                break;
            }
        }
        // What was skipped, and what was applied otherwise than asked, named and worded as
        // the apply window lists them.
        for (qsizetype i = 0; i < result.outcomes.size(); ++i) {
            // outcomes is matched to derived.steps by index, so outcome i is named after step i.
            const StepOutcome& outcome = result.outcomes.at(i);
            // Listed when the step was skipped, its anchor was missing, or it wrote a value other
            // than the one asked.
            if (outcome.status == StepOutcome::Status::Skipped ||
                !outcome.anchorMissing.isEmpty() || !outcome.writtenValue.isEmpty())
                out << QStringLiteral("  ")
                    << outcomeLine(stepName(derived.steps.at(i), known), outcome) << Qt::endl;
        }
    }
    // Failed when any target could not be loaded or written, even if the others were written.
    return failed ? ApplyFailed : ApplyDone;
}

} // namespace orv
