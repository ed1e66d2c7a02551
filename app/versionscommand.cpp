/*
 * Implements the versions and restore commands over a VersionStore. Both make PATH absolute and
 * ask the store for its versions, listed newest first and numbered from 1. restore reads the
 * chosen version's bytes, has the store keep the current file as a new version, and only then
 * replaces the file. Each step that fails returns 1 before the next one runs.
 */
#include "app/versionscommand.h"

#include "app/commandhelp.h"
#include "document/versionstore.h"
#include "platform/filestore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orv {

namespace {

// HH is the 24-hour clock, so 2 PM shows as 14 with minutes and seconds after it, in the user's
// local time.
QString shownTime(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString pathArgument() {
    return QCoreApplication::translate("orv::VersionsCommand", "스크립트 파일");
}

} // namespace

int runVersions(const QStringList& arguments, const VersionStore& store, QTextStream& out,
                QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "orv::VersionsCommand", "보관된 이전 버전들을 보여 줍니다 (1이 가장 최근)."));
    parser.addPositionalArgument(QStringLiteral("PATH"), pathArgument());
    QStringList positional;
    if (const std::optional<int> ended = readCommandOptions(parser, QStringLiteral("versions"),
                                                            arguments, out, err, &positional))
        return *ended;
    // positional holds the command name and PATH, so exactly two entries are accepted.
    if (positional.size() != 2) {
        err << QCoreApplication::translate("orv::VersionsCommand", "사용법: orvandel versions PATH")
            << Qt::endl;
        return 2;
    }
    // Making the path absolute lets a relative and an absolute spelling of the same file find the
    // same versions.
    const QString path = QFileInfo(positional[1]).absoluteFilePath();
    const QList<VersionStore::Version> versions = store.versions(path);
    if (versions.isEmpty()) {
        out << QCoreApplication::translate("orv::VersionsCommand",
                                           "%1: 보관된 이전 버전이 없습니다.")
                   .arg(QDir::toNativeSeparators(path))
            << Qt::endl;
        return 0;
    }
    // Numbers are right-aligned to a width of two, so version 3 prints as " 3" and the columns
    // line up up to 99.
    for (qsizetype i = 0; i < versions.size(); ++i)
        out << QStringLiteral("%1  %2  %3")
                   .arg(i + 1, 2)
                   .arg(shownTime(versions[i].time))
                   .arg(QCoreApplication::translate("orv::VersionsCommand", "%1 바이트")
                            .arg(versions[i].size))
            << Qt::endl;
    return 0;
}

int runRestore(const QStringList& arguments, const VersionStore& store, QTextStream& out,
               QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "orv::VersionsCommand",
        "N번 이전 버전을 파일에 되돌려 씁니다 (지금 내용은 버전으로 보관)."));
    parser.addPositionalArgument(QStringLiteral("PATH"), pathArgument());
    parser.addPositionalArgument(
        QStringLiteral("N"),
        QCoreApplication::translate("orv::VersionsCommand",
                                    "orvandel versions PATH가 보여 주는 번호"));
    QStringList positional;
    if (const std::optional<int> ended =
            readCommandOptions(parser, QStringLiteral("restore"), arguments, out, err, &positional))
        return *ended;
    bool numbered = false;
    // A wrong argument count leaves numbered false, as does an N that is not an integer, so both
    // print the usage.
    const int number = positional.size() == 3 ? positional[2].toInt(&numbered) : 0;
    if (!numbered) {
        err << QCoreApplication::translate(
                   "orv::VersionsCommand",
                   "사용법: orvandel restore PATH N  (N: orvandel versions PATH가 보여 주는 번호)")
            << Qt::endl;
        return 2;
    }
    const QString path = QFileInfo(positional[1]).absoluteFilePath();
    const QString shown = QDir::toNativeSeparators(path);
    const QList<VersionStore::Version> versions = store.versions(path);
    if (number < 1 || number > versions.size()) {
        err << QCoreApplication::translate("orv::VersionsCommand",
                                           "%1: %2번 버전이 없습니다 (보관된 버전 %3개).")
                   .arg(shown, QString::number(number), QString::number(versions.size()))
            << Qt::endl;
        return 2;
    }
    // Number 1 is the newest, so it maps to index 0.
    const VersionStore::Version& chosen = versions[number - 1];
    QByteArray bytes;
    QString error;
    // The bytes are read before anything is kept or written, so a version that cannot be read
    // leaves the file as it was.
    if (!VersionStore::read(chosen, &bytes, &error)) {
        err << error << Qt::endl;
        return 1;
    }
    // What is there now stays recoverable: it becomes the newest version first.
    if (!store.keepCurrent(path, &error)) {
        err << QCoreApplication::translate(
                   "orv::VersionsCommand",
                   "지금의 파일을 이전 버전으로 보관하지 못해 복원하지 않았습니다.")
            << Qt::endl
            << error << Qt::endl;
        return 1;
    }
    if (!writeWholeFileAtomically(path, bytes, &error)) {
        err << error << Qt::endl;
        return 1;
    }
    out << QCoreApplication::translate("orv::VersionsCommand",
                                       "%1: %2에 보관한 버전으로 복원했습니다.")
               .arg(shown, shownTime(chosen.time))
        << Qt::endl;
    return 0;
}

} // namespace orv
