/*
 * Runs the compare command. The arguments are expanded into scripts: folders become their *.js
 * files, and files named twice are dropped. Each script is loaded and read into its assignments.
 * Scripts that are not a character's are named on err and left out. The rest become the columns of
 * a CharacterTable, printed as aligned text or CSV. An unreadable script marks the run failed
 * while the others are still compared; when no character script remains, the command fails without
 * a table.
 */
#include "app/comparecommand.h"

#include "app/applycommand.h"
#include "app/commandhelp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace orv {

namespace {

QString shown(const char* source) {
    return QCoreApplication::translate("orv::CompareCommand", source);
}

} // namespace

std::vector<NamedScript> namedScripts(const QStringList& paths) {
    std::vector<NamedScript> files;
    QSet<QString> taken;
    // A file already taken (under another name, or through its folder) is not taken again.
    const auto add = [&](const QString& path) {
        // canonicalFilePath is empty for a path that does not exist, so such paths are never
        // deduplicated. Each one reaches readCharacterScript, which reports it.
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (!canonical.isEmpty() && taken.contains(canonical))
            return;
        if (!canonical.isEmpty())
            taken.insert(canonical);
        files.push_back({path, QString()});
    };
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir()) {
            add(path);
            continue;
        }
        const QDir folder(path);
        // Only regular files matching *.js, hidden ones included, sorted by name; subfolders are
        // not entered.
        const QStringList names =
            folder.entryList({QStringLiteral("*.js")}, QDir::Files | QDir::Hidden, QDir::Name);
        // A folder without scripts yields an entry that carries its error, so it is reported like
        // an unreadable file.
        if (names.isEmpty())
            files.push_back(
                {path, shown(QT_TRANSLATE_NOOP("orv::CompareCommand",
                                               "이 폴더에 스크립트(*.js)가 없습니다."))});
        for (const QString& name : names)
            add(folder.filePath(name));
    }
    return files;
}

CharacterScript readCharacterScript(const NamedScript& file) {
    CharacterScript read;
    read.path = file.path;
    read.error = file.error;
    // An entry that already has an error, such as an empty folder, is never loaded.
    if (!read.error.isEmpty())
        return read;
    QString error;
    if (!read.script.load(file.path, &error)) {
        read.error = reasonOf(file.path, error);
        return read;
    }
    read.read = readAssignments(read.script.text());
    // An empty leftOut means the script is a character's and gets a column.
    read.leftOut = whyNotACharacter(read.read);
    return read;
}

QStringList columnNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    QStringList shownNames;
    for (qsizetype i = 0; i < names.size(); ++i)
        shownNames << (names.count(names[i]) > 1 ? QDir::toNativeSeparators(paths[i]) : names[i]);
    return shownNames;
}

int runCompare(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(shown(QT_TRANSLATE_NOOP(
        "orv::CompareCommand",
        "여러 캐릭터 스크립트의 설정을 나란히 보여 줍니다: 한 줄에 설정 하나, 한 칸에 "
        "캐릭터 하나. 폴더를 주면 그 안의 스크립트(*.js)를 모두 봅니다 (창고지기 스크립트는 "
        "뺍니다).")));
    parser.addPositionalArgument(
        QStringLiteral("FILE..."),
        shown(QT_TRANSLATE_NOOP("orv::CompareCommand", "비교할 스크립트들, 또는 그 폴더")));
    const QCommandLineOption differs(
        QStringLiteral("differs"),
        shown(QT_TRANSLATE_NOOP("orv::CompareCommand", "캐릭터마다 다른 설정만 보여 줍니다.")));
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        shown(QT_TRANSLATE_NOOP("orv::CompareCommand",
                                "CSV로 씁니다: 머리 줄(key, name, 파일 이름들) 다음에 설정마다 "
                                "한 줄.")));
    parser.addOption(differs);
    parser.addOption(csv);
    QStringList positional;
    if (const std::optional<int> ended =
            readCommandOptions(parser, QStringLiteral("compare"), arguments, out, err, &positional))
        return *ended;
    // positional includes "compare" itself, so at least one FILE or FOLDER must follow.
    if (positional.size() < 2 || positional.first() != QStringLiteral("compare")) {
        err << shown(QT_TRANSLATE_NOOP("orv::CompareCommand",
                                       "사용법: orvandel compare FILE...|FOLDER [--differs] "
                                       "[--csv]"))
            << Qt::endl;
        return SideBySideUsageError;
    }

    int exit = SideBySideDone;
    QStringList characters;
    std::vector<Assignments> read;
    for (const NamedScript& file : namedScripts(positional.mid(1))) {
        // Only what was read is kept, not the file's document.
        const CharacterScript script = readCharacterScript(file);
        if (!script.error.isEmpty()) {
            err << script.path << ": " << script.error << Qt::endl;
            // An unreadable script makes the status SideBySideFailed, and nothing later resets it.
            exit = SideBySideFailed;
        } else if (script.leftOut) {
            err << shown(QT_TRANSLATE_NOOP("orv::CompareCommand", "%1: 뺐습니다: %2"))
                       .arg(script.path, notACharacterText(*script.leftOut))
                << Qt::endl;
        } else {
            // characters and read grow together, so column name i belongs to assignment set i.
            characters << script.path;
            read.push_back(script.read);
        }
    }
    if (characters.empty()) {
        err << shown(QT_TRANSLATE_NOOP("orv::CompareCommand", "비교할 캐릭터 스크립트가 없습니다."))
            << Qt::endl;
        return SideBySideFailed;
    }
    const CharacterTable table(std::move(read));
    const QStringList names = columnNames(characters);
    // --differs applies to both forms, and --csv picks the form.
    out << (parser.isSet(csv) ? table.csv(names, parser.isSet(differs))
                              : table.alignedText(names, parser.isSet(differs)));
    // Flushed so the table is out before the status is returned.
    out.flush();
    return exit;
}

} // namespace orv
