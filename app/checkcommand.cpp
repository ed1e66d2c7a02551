/*
 * Runs the check command. Each named script is loaded, and its text goes through the syntax check
 * and then the settings check. Every finding is printed as one line. A script that cannot be read
 * is reported on err and still makes the exit status CheckFound, but the remaining scripts are
 * checked.
 */
#include "app/checkcommand.h"

#include "app/commandhelp.h"
#include "catalog/scriptcheck.h"
#include "document/syntaxcheck.h"
#include "document/targetscript.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <vector>

namespace orv {

namespace {

// A text of the check, in the language in use; its literal is written with
// QT_TRANSLATE_NOOP("orv::CheckCommand", ...).
QString shown(const char* source) {
    // Looks up the literal that QT_TRANSLATE_NOOP marked for extraction, so the context here must
    // match the one given at each literal.
    return QCoreApplication::translate("orv::CheckCommand", source);
}

} // namespace

std::vector<ScriptFinding> findingsOf(const QString& text) {
    std::vector<ScriptFinding> findings;
    // At most one syntax error is reported, and it comes before the settings findings. The
    // offending line is trimmed before it is quoted.
    if (const std::optional<SyntaxError> error = checkScriptSyntax(text))
        findings.push_back({ScriptFinding::Level::Error, error->line,
                            shown(QT_TRANSLATE_NOOP("orv::CheckCommand", "문법 오류: %1 (%2)"))
                                .arg(error->message, error->lineText.trimmed()),
                            QString(), 0});
    const std::vector<ScriptFinding> settings = checkSettings(text);
    findings.insert(findings.end(), settings.begin(), settings.end());
    return findings;
}

int runCheck(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(shown(QT_TRANSLATE_NOOP(
        "orv::CheckCommand",
        "스크립트에서 봇이 잘못 읽을 값, 두 번 정한 설정, 잘못 쓴 듯한 키를 찾습니다.")));
    // The command's own name is no argument of the help: its usage line names it.
    parser.addPositionalArgument(
        QStringLiteral("SCRIPT..."),
        shown(QT_TRANSLATE_NOOP("orv::CheckCommand", "점검할 스크립트들")));
    QStringList positional;
    if (const std::optional<int> ended =
            readCommandOptions(parser, QStringLiteral("check"), arguments, out, err, &positional))
        return *ended;
    // positional includes "check" itself, so two entries mean at least one script was named.
    if (positional.size() < 2 || positional.first() != QStringLiteral("check")) {
        err << shown(QT_TRANSLATE_NOOP("orv::CheckCommand", "사용법: orvandel check SCRIPT..."))
            << Qt::endl;
        return CheckUsageError;
    }
    int exit = CheckClean;
    for (const QString& path : positional.mid(1)) {
        TargetScript script;
        QString error;
        if (!script.load(path, &error)) {
            // The load error may span lines joined by "\r\n". These are turned into spaces so each
            // unreadable script takes one err line.
            err << path << ": " << error.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                << Qt::endl;
            exit = CheckFound;
            continue;
        }
        for (const ScriptFinding& finding : findingsOf(script.text())) {
            out << findingLine(path, finding) << Qt::endl;
            // Once set, CheckFound stays; a later clean script does not reset it.
            exit = CheckFound;
        }
    }
    return exit;
}

} // namespace orv
