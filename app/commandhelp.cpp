/*
 * Helpers shared by the command-line commands. readCommandOptions adds the help option and parses
 * a command's arguments. When help is asked, it prints commandHelp's text, whose usage line is
 * rewritten to name "orvandel" and the command. reasonOf shortens a file's error to one line for a
 * command's output.
 */
#include "app/commandhelp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace orv {

QString commandHelp(const QCommandLineParser& parser, const QString& command) {
    const QString help = parser.helpText();
    // Only the first line, the usage line, is rewritten; the rest of the help is appended
    // unchanged.
    qsizetype lineEnd = help.indexOf(u'\n');
    if (lineEnd < 0)
        lineEnd = help.size();
    QString usage = help.left(lineEnd);
    // Qt names the program by the first argument as the system passed it (often a full path),
    // or by a placeholder without an application object.
    QString started = QCoreApplication::arguments().value(0);
    // For example, "Usage: C:\tools\orvandel.exe [options] FILE..." becomes "Usage: orvandel
    // compare [options] FILE...".
    if (started.isEmpty() || !usage.contains(started))
        started = QStringLiteral("<executable_name>");
    const QString named = QStringLiteral("orvandel ") + command;
    // Only the first occurrence is replaced. When neither the started path nor the placeholder
    // appears, the usage line stays as Qt wrote it.
    if (const qsizetype at = usage.indexOf(started); at >= 0)
        usage.replace(at, started.size(), named);
    return usage + help.mid(lineEnd);
}

QString reasonOf(const QString& path, const QString& error) {
    const QString named = QDir::toNativeSeparators(path) + QStringLiteral("\r\n");
    // For example, "C:\a.js\r\nNot found\r\nTry again" becomes "Not found Try again". An error not
    // starting with the native path and "\r\n" is only flattened.
    QString reason = error.startsWith(named) ? error.mid(named.size()) : error;
    return reason.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

std::optional<int> readCommandOptions(QCommandLineParser& parser, const QString& command,
                                      const QStringList& arguments, QTextStream& out,
                                      QTextStream& err, QStringList* positional) {
    // Added after the command's own options, so the help lists it last.
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(arguments)) {
        err << parser.errorText() << Qt::endl;
        // Both 2 and 0 match the usage-error and done values of the commands' exit enums.
        return 2;
    }
    if (parser.isSet(help)) {
        out << commandHelp(parser, command);
        return 0;
    }
    *positional = parser.positionalArguments();
    return std::nullopt;
}

} // namespace orv
