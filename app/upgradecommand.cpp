/*
 * Implements the upgrade command. Both stock scripts are first loaded as plain text. Then each
 * character script is loaded, checked to be a character, previewed against the two stocks and,
 * unless --dry-run is given, written over itself or into the --out folder. Every character gets a
 * summary line, plus indented lines for the encoding, for each report item and for reshaped lines.
 * A failing character sets UpgradeFailed and the loop goes on; an unusable stock ends the run with
 * UpgradeUsageError before any character is touched.
 */
#include "app/upgradecommand.h"

#include "app/commandhelp.h"
#include "catalog/charactertable.h"
#include "catalog/settingscatalog.h"
#include "document/characterupgrade.h"
#include "document/scriptdocument.h"
#include "text/assignmentreader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace orv {

namespace {

// Loads a stock script through ScriptDocument and keeps only its plain text; on failure the reason
// goes to err and text is left untouched.
bool loadStock(const QString& path, QString* text, QTextStream& err) {
    ScriptDocument document;
    QString error;
    if (!document.load(path, &error)) {
        err << path << ": " << reasonOf(path, error) << Qt::endl;
        return false;
    }
    *text = document.plainText();
    return true;
}

} // namespace

int runUpgrade(const QStringList& arguments, const VersionStore& versions, QTextStream& out,
               QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "orv::UpgradeCommand",
        "각 캐릭터 스크립트 MINE에서 OLD_STOCK과 다르게 바꾼 설정을 NEW_STOCK에 "
        "옮겨 씁니다."));
    parser.addPositionalArgument(
        QStringLiteral("OLD_STOCK"),
        QCoreApplication::translate("orv::UpgradeCommand", "이전 기본 스크립트"));
    parser.addPositionalArgument(
        QStringLiteral("NEW_STOCK"),
        QCoreApplication::translate("orv::UpgradeCommand", "새 기본 스크립트"));
    parser.addPositionalArgument(
        QStringLiteral("MINE..."),
        QCoreApplication::translate("orv::UpgradeCommand", "옮길 캐릭터 스크립트들"));
    const QCommandLineOption dryRun(
        QStringLiteral("dry-run"),
        QCoreApplication::translate("orv::UpgradeCommand",
                                    "쓰지 않고 무엇을 옮길지만 보여줍니다."));
    const QCommandLineOption outFolder(
        QStringLiteral("out"),
        QCoreApplication::translate("orv::UpgradeCommand",
                                    "결과를 MINE 대신 이 폴더에 같은 이름으로 씁니다."),
        QStringLiteral("DIR"));
    parser.addOption(dryRun);
    parser.addOption(outFolder);
    QStringList positional;
    if (const std::optional<int> ended =
            readCommandOptions(parser, QStringLiteral("upgrade"), arguments, out, err, &positional))
        return *ended;
    // An --out given with an empty DIR is refused, because an empty out_ below means writing over
    // MINE itself.
    if (positional.size() < 4 || positional.first() != QStringLiteral("upgrade") ||
        (parser.isSet(outFolder) && parser.value(outFolder).isEmpty())) {
        err << QCoreApplication::translate(
                   "orv::UpgradeCommand",
                   "사용법: orvandel upgrade OLD_STOCK NEW_STOCK MINE... [--dry-run] [--out DIR]")
            << Qt::endl;
        return UpgradeUsageError;
    }
    QString oldStock;
    QString newStock;
    // The old stock is loaded first; if it fails, the new one is not tried, so only one error is
    // printed.
    if (!loadStock(positional.at(1), &oldStock, err) ||
        !loadStock(positional.at(2), &newStock, err))
        return UpgradeUsageError;

    const KnownSettings& known = knownSettings();
    const QString out_ = parser.isSet(outFolder) ? parser.value(outFolder) : QString();
    bool failed = false;
    for (const QString& path : positional.mid(3)) {
        CharacterUpgrade character;
        QString error;
        if (!character.load(path, &error)) {
            out << QCoreApplication::translate("orv::UpgradeCommand", "%1: 실패: %2")
                       .arg(path, reasonOf(path, error))
                << Qt::endl;
            failed = true;
            continue;
        }
        // A mule's script, or a file with no setting in it, is named and left as it is.
        if (const std::optional<NotACharacter> why =
                whyNotACharacter(readAssignments(character.text()))) {
            out << QCoreApplication::translate("orv::UpgradeCommand", "%1: 뺐습니다: %2")
                       .arg(path, notACharacterText(*why))
                << Qt::endl;
            continue;
        }
        // The preview is computed for dry runs too, because its summary and items are printed
        // either way.
        const UpgradeResult& result = character.preview(oldStock, newStock, known);
        // With --out, the line names the source path, an arrow and the destination under DIR in
        // native separators.
        const QString named = out_.isEmpty()
                                  ? path
                                  : path + QStringLiteral(" → ") +
                                        QDir::toNativeSeparators(character.destination(out_));
        QString done;
        if (parser.isSet(dryRun)) {
            done = QCoreApplication::translate("orv::UpgradeCommand", "미리보기, 쓰지 않음");
        } else {
            switch (character.write(out_, versions, &error)) {
            case CharacterUpgrade::WriteResult::Written:
                done = QCoreApplication::translate("orv::UpgradeCommand", "저장함");
                break;
            case CharacterUpgrade::WriteResult::NothingToDo:
                done = QCoreApplication::translate("orv::UpgradeCommand", "할 일 없음");
                break;
            // ChangedOnDisk and Failed alike report the reason against the destination, not the
            // source path.
            case CharacterUpgrade::WriteResult::ChangedOnDisk:
            case CharacterUpgrade::WriteResult::Failed:
                done = QCoreApplication::translate("orv::UpgradeCommand", "실패: %1")
                           .arg(reasonOf(character.destination(out_), error));
                failed = true;
                break;
            }
        }
        out << named << QStringLiteral(": ") << done << QStringLiteral(" (") << result.summary()
            << QStringLiteral(")") << Qt::endl;
        // The encoding note follows the summary line when the result holds characters the script's
        // encoding cannot store.
        if (character.needsUtf8())
            out << QStringLiteral("  ")
                << QCoreApplication::translate("orv::UpgradeCommand",
                                               "%1 인코딩에 없는 글자가 있어 UTF-8 "
                                               "(BOM)로 씁니다")
                       .arg(character.encoding())
                << Qt::endl;
        for (const UpgradeItem& item : result.items)
            out << QStringLiteral("  ") << item.text(known) << Qt::endl;
        // Lines that differ from the new stock only in spacing, comments or blank lines are
        // counted, not listed.
        if (result.otherLines > 0)
            out << QStringLiteral("  ")
                << QCoreApplication::translate("orv::UpgradeCommand",
                                               "모양만 다른 내 줄 %1개 (띄어쓰기, 주석, 빈 "
                                               "줄)는 새 기본 스크립트의 모양을 따릅니다")
                       .arg(result.otherLines)
                << Qt::endl;
    }
    // A single character's failure gives UpgradeFailed only after every character was tried.
    return failed ? UpgradeFailed : UpgradeDone;
}

} // namespace orv
