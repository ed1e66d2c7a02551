/*
 * Program entry: it reads the raw arguments, takes out --lang, and hands each windowless command
 * (apply, check, upgrade, versions, restore, compare, set) to its runner under a QCoreApplication,
 * so those need no display. Any other run is parsed first with no application object at all; help,
 * version or a mistake is then answered under a QCoreApplication with the chosen language loaded,
 * and the program exits. Only a run that opens windows creates the QApplication, sets the icon,
 * parses again, builds the main window, offers recovery, and then opens what the command line
 * names. Timestamps go to lcStartup at each step.
 */
#include "app/applycommand.h"
#include "app/checkcommand.h"
#include "app/comparecommand.h"
#include "app/consoleoutput.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/setcommand.h"
#include "app/upgradecommand.h"
#include "app/versionscommand.h"
#include "document/versionstore.h"
#include "platform/qtservices.h"
#include "text/u8.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

// Start-up timestamps, off unless asked for: QT_LOGGING_RULES="orvandel.startup.debug=true".
Q_LOGGING_CATEGORY(lcStartup, "orvandel.startup", QtWarningMsg)

namespace {

// Every parser in main is described here, so the early parse, the translated parse and the final
// parse all accept the same options; --lang is declared only so that help lists it, because
// withoutLanguage has already removed it.
void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "orv::CommandLine", "봇 캐릭터 스크립트 설정 편집기.\n"
                            "  orvandel apply ORIGINAL EDITED TARGET... [--dry-run]\n"
                            "    바뀐 설정을 다른 스크립트들에 적용합니다 (창 없이).\n"
                            "  orvandel upgrade OLD_STOCK NEW_STOCK MINE... [--dry-run] [--out "
                            "DIR]\n"
                            "    캐릭터들의 설정을 새 기본 스크립트로 옮깁니다.\n"
                            "  orvandel check SCRIPT...\n"
                            "    스크립트에서 봇이 잘못 읽을 값과 실수를 찾습니다.\n"
                            "  orvandel versions PATH\n"
                            "    보관된 이전 버전들을 보여 줍니다 (1이 가장 최근).\n"
                            "  orvandel restore PATH N\n"
                            "    N번 이전 버전을 파일에 되돌려 씁니다 (지금 내용은 버전으로 "
                            "보관).\n"
                            "  orvandel compare FILE...|FOLDER [--differs] [--csv]\n"
                            "    여러 캐릭터의 설정을 나란히 보여 줍니다.\n"
                            "  orvandel set KEY VALUE FILE...|FOLDER [--dry-run]\n"
                            "    설정 하나를 여러 스크립트에 같은 값으로 씁니다."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("lang"),
        QCoreApplication::translate("orv::CommandLine",
                                    "이번 실행의 언어: ko (한국어) 또는 en (English)"),
        QStringLiteral("ko|en")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("side-by-side"),
        QCoreApplication::translate("orv::CommandLine",
                                    "캐릭터 한눈에 보기를 엽니다: PATH는 스크립트 여러 개 또는 "
                                    "폴더 하나")));
    parser.addPositionalArgument(
        QStringLiteral("PATH"),
        QCoreApplication::translate("orv::CommandLine", "시작할 때 열 스크립트"),
        QStringLiteral("[PATH]"));
}

// The arguments without the options QApplication takes for itself (-platform xcb, -style
// fusion, -reverse, ...), so that the program's own can be read before there is a display.
QStringList withoutQtOptions(const QStringList& arguments) {
    // Options that take a value remove the next argument as well, unless the value is attached
    // with '='; options in the list below are removed on their own.
    static const QStringList withValue{
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("style"),
        QStringLiteral("stylesheet"),      QStringLiteral("session"),
        QStringLiteral("display"),         QStringLiteral("geometry"),
        QStringLiteral("qmljsdebugger")};
    static const QStringList alone{QStringLiteral("reverse"), QStringLiteral("nograb"),
                                   QStringLiteral("dograb"), QStringLiteral("widgetcount"),
                                   QStringLiteral("testability")};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // argv[0] and non-option words are kept; "--" and everything after it are kept unchanged.
        // Example: [prog, -style, fusion, a.js] becomes [prog, a.js], and [prog, --style=fusion]
        // becomes [prog].
        if (i == 0 || !argument.startsWith(u'-') || argument == QStringLiteral("--")) {
            if (argument == QStringLiteral("--")) {
                kept += arguments.mid(i);
                break;
            }
            kept.append(argument);
            continue;
        }
        // One or two dashes are accepted, as Qt accepts either form.
        QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const bool valueAttached = name.contains(u'=');
        name = name.section(u'=', 0, 0);
        if (withValue.contains(name)) {
            if (!valueAttached)
                ++i; // its value
            continue;
        }
        // Unrecognised options stay in, so the parser can report them as mistakes.
        if (!alone.contains(name))
            kept.append(argument);
    }
    return kept;
}

// The --lang option (--lang en, --lang=en), taken out of the arguments: it chooses the language
// of this run alone. *value is what it gave ("" when there was none).
QStringList withoutLanguage(const QStringList& arguments, QString* value) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--" a "--lang" is an ordinary argument and stays.
        if (argument == QStringLiteral("--"))
            return kept + arguments.mid(i);
        // A later --lang overrides an earlier one; a trailing --lang with no value yields a
        // non-empty value, so it still goes through the code check in main and is not taken as
        // absent.
        if (i > 0 && argument == QStringLiteral("--lang")) {
            *value = i + 1 < arguments.size() ? arguments[++i] : QStringLiteral("?");
            continue;
        }
        if (i > 0 && argument.startsWith(QStringLiteral("--lang="))) {
            *value = argument.mid(7);
            continue;
        }
        kept.append(argument);
    }
    return kept;
}

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    // qCDebug prints only when debug output is on for lcStartup, so the marks cost nothing
    // otherwise.
    const auto mark = [&clock](const char* step) {
        qCDebug(lcStartup, "%8.3f ms  %s", double(clock.nsecsElapsed()) / 1e6, step);
    };
    mark("main entered");
    QCoreApplication::setApplicationName(QStringLiteral("Orvandel"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    orv::ConsoleOutput standardOutput(stdout);
    orv::ConsoleOutput standardError(stderr);
    QTextStream& out = standardOutput.stream();
    QTextStream& err = standardError.stream();

    QString languageCode;
    arguments = withoutLanguage(arguments, &languageCode);
    const std::optional<orv::Language> languageOfRun = orv::languageFromCode(languageCode);
    // An empty code means --lang was not given; a code that languageFromCode does not know ends
    // the run with status 2 before any application object exists.
    if (!languageCode.isEmpty() && !languageOfRun) {
        err << "--lang: ko | en" << Qt::endl;
        return 2;
    }
    // The language of this run: --lang, else the user's choice, else the system's.
    const auto useLanguage = [&languageOfRun](QCoreApplication& app) {
        orv::useLanguage(app, languageOfRun ? *languageOfRun : orv::chosenLanguage());
    };
    // Reads QCoreApplication::arguments(), so it is valid only once an application object exists;
    // --lang is removed again because that list still contains it.
    const auto commandArguments = [] {
        QString ignored;
        return withoutLanguage(QCoreApplication::arguments(), &ignored);
    };

    // The apply command runs without a window, so without a display.
    if (arguments.size() > 1 && arguments.at(1) == QStringLiteral("apply")) {
        QCoreApplication app(argc, argv);
        useLanguage(app);
        return orv::runApply(commandArguments(), out, err);
    }
    // So do the check and the earlier versions' commands.
    if (arguments.size() > 1 && arguments.at(1) == QStringLiteral("check")) {
        QCoreApplication app(argc, argv);
        useLanguage(app);
        return orv::runCheck(commandArguments(), out, err);
    }
    if (arguments.size() > 1 && arguments.at(1) == QStringLiteral("upgrade")) {
        QCoreApplication app(argc, argv);
        useLanguage(app);
        // The three commands that deal with earlier versions all use the standard version store.
        return orv::runUpgrade(commandArguments(), orv::VersionStore::standard(), out, err);
    }
    if (arguments.size() > 1 && arguments.at(1) == QStringLiteral("versions")) {
        QCoreApplication app(argc, argv);
        useLanguage(app);
        return orv::runVersions(commandArguments(), orv::VersionStore::standard(), out, err);
    }
    if (arguments.size() > 1 && arguments.at(1) == QStringLiteral("restore")) {
        QCoreApplication app(argc, argv);
        useLanguage(app);
        return orv::runRestore(commandArguments(), orv::VersionStore::standard(), out, err);
    }
    // And the commands on many characters' scripts at once.
    if (arguments.size() > 1 && arguments.at(1) == QStringLiteral("compare")) {
        QCoreApplication app(argc, argv);
        useLanguage(app);
        return orv::runCompare(commandArguments(), out, err);
    }
    if (arguments.size() > 1 && arguments.at(1) == QStringLiteral("set")) {
        QCoreApplication app(argc, argv);
        useLanguage(app);
        return orv::runSet(commandArguments(), out, err);
    }

    // The command line is read before any window system is needed: help, version and a
    // mistake are answered without a display. Qt's own options are left to the application.
    {
        QCommandLineParser early;
        describe(early);
        // A run is understood when parsing succeeds and there is at most one PATH, unless
        // --side-by-side allows several.
        const bool understood = early.parse(withoutQtOptions(arguments)) &&
                                (early.isSet(QStringLiteral("side-by-side")) ||
                                 early.positionalArguments().size() <= 1);
        if (!understood || early.isSet(QStringLiteral("help")) ||
            early.isSet(QStringLiteral("version"))) {
            // The answer is read again with Qt's own words (the help's headings, the name of a
            // mistake) in Korean, which needs an application object, though still no display.
            QCoreApplication app(argc, argv);
            useLanguage(app);
            QCommandLineParser parser;
            describe(parser);
            if (!parser.parse(withoutQtOptions(arguments)) ||
                (!parser.isSet(QStringLiteral("side-by-side")) &&
                 parser.positionalArguments().size() > 1)) {
                // The error text is empty when parsing succeeded and only the PATH count was
                // wrong, so that case gets its own message.
                err << (parser.errorText().isEmpty()
                            ? QCoreApplication::translate("orv::CommandLine",
                                                          "스크립트는 하나만 열 수 있습니다.")
                            : parser.errorText())
                    << Qt::endl;
                return 2;
            }
            if (parser.isSet(QStringLiteral("help"))) {
                // The help names the program as it is typed, whatever path started it.
                QString help = parser.helpText();
                const QString started = QCoreApplication::arguments().constFirst();
                // Only the first occurrence is replaced, and only when it is present and argv[0]
                // is not empty.
                if (const qsizetype at = help.indexOf(started); at >= 0 && !started.isEmpty())
                    help.replace(at, started.size(), QStringLiteral("orvandel"));
                out << help;
                return 0;
            }
            out << QCoreApplication::applicationName() << ' '
                << QCoreApplication::applicationVersion() << Qt::endl;
            return 0;
        }
    }

    // Reached only by a run that opens windows, the first point that needs a display.
    QApplication app(argc, argv);
    mark("application object made");
    useLanguage(app);
    mark("the language chosen");
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(orv::MainWindow::applicationIcon());
    mark("program icon set");
    QCommandLineParser parser;
    describe(parser);
    // Parses the application's arguments minus --lang; with --side-by-side, several PATHs are
    // allowed.
    const bool sideBySide =
        parser.parse(commandArguments()) && parser.isSet(QStringLiteral("side-by-side"));
    if (!parser.parse(commandArguments()) ||
        (!sideBySide && parser.positionalArguments().size() > 1)) {
        err << (parser.errorText().isEmpty()
                    ? QCoreApplication::translate("orv::CommandLine",
                                                  "스크립트는 하나만 열 수 있습니다.")
                    : parser.errorText())
            << Qt::endl;
        // Status 2, the same as the early checks, for a command line that cannot be used.
        return 2;
    }
    orv::QtServices services;
    orv::MainWindow window(services);
    mark("main window built");
    window.show();
    mark("main window shown");
    // The timer is scheduled only when startup logging is on, and fires on the first pass of the
    // event loop after show().
    if (lcStartup().isDebugEnabled())
        QTimer::singleShot(0, &app, [&mark] { mark("first turn of the event loop"); });
    // Work a run that did not end left behind comes first; a script named on the command line
    // then opens as any other, through the unsaved-changes question when work was taken up.
    window.offerRecovery();
    // With --side-by-side every PATH opens in that window; otherwise only the first PATH opens,
    // and at most one can remain after the check above.
    if (sideBySide) {
        window.showSideBySide(parser.positionalArguments());
        mark("side-by-side window shown");
    } else if (!parser.positionalArguments().isEmpty()) {
        window.openScriptFile(parser.positionalArguments().first());
    }
    return QApplication::exec();
}
