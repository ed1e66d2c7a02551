#include "dialogs/common/scriptfile.h"

#include "catalog/scriptcheck.h"
#include "document/scriptdocument.h"
#include "document/syntaxcheck.h"
#include "platform/filestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orv {

ScriptFile::ScriptFile(ScriptDocument& document, PlatformServices& services)
    : m_document(document), m_services(services) {}

namespace {

// The message boxes' texts are written with "\n" for the translators and shown with the line
// ends they have always had.
const QString kLineEnd = QStringLiteral("\r\n");

QString absolute(const QString& path) {
    return QFileInfo(path).isAbsolute() ? path : QFileInfo(path).absoluteFilePath();
}

} // namespace

void ScriptFile::prepare(FileDialogMode mode) {
    m_state.hideReadOnly = true;
    m_state.filter =
        QCoreApplication::translate("orv::ScriptFile", "파일(js)") + QStringLiteral("|*.js;");
    m_state.filterIndex = 1;
    // Once a script was opened or saved, the dialogs start in its folder; before that, the
    // open dialog in the fallback script's folder, and else in the program's own folder.
    QString known = m_state.fileName;
    if (known.isEmpty() && mode == FileDialogMode::Open && m_fallbackScript)
        known = m_fallbackScript();
    m_state.initialDir =
        known.isEmpty() ? m_services.programFolder() : QFileInfo(absolute(known)).absolutePath();
}

bool ScriptFile::runDialog(FileDialogMode mode) {
    prepare(mode);
    // The only title the dialogs are given is the open dialog's: shown in the language in use
    // now, whichever was in use when it was given.
    if (!m_state.title.isEmpty())
        m_state.title = openTitle();
    // Windows' own dialog takes its folder from the starting folder alone and drops the
    // folder part of a full path given as the name: it is handed the folder and the bare name.
    FileDialogState shown = m_state;
    if (!shown.fileName.isEmpty())
        shown.fileName = QFileInfo(shown.fileName).fileName();
    if (!m_services.runFileDialog(shown, mode))
        return false;
    m_state.fileName = absolute(shown.fileName);
    return true;
}

bool ScriptFile::confirmSyntax() {
    // The bot refuses a script it cannot parse, and misreads a value of the wrong kind; a
    // script that was broken already may still be saved when the user says so.
    // The engine parses about 3 MiB a second here: far beyond any real bot script (tens of
    // kilobytes), a check would freeze the save, so such a text is written unchecked.
    if (m_document.plainText().size() > kLargestChecked)
        return true;
    const std::optional<SyntaxError> error = checkScriptSyntax(m_document.plainText());
    QStringList mistakes;
    for (const ScriptFinding& finding : checkSettings(m_document.plainText()))
        if (finding.level == ScriptFinding::Level::Error)
            mistakes.append(QCoreApplication::translate("orv::ScriptFile", "%1번째 줄: %2")
                                .arg(finding.line)
                                .arg(finding.message));
    if (!error && mistakes.isEmpty())
        return true;
    // The texts' line ends are the message box's; what is put into them stays as it is.
    const auto lines = [](const char* source) {
        return QCoreApplication::translate("orv::ScriptFile", source).replace(u'\n', kLineEnd);
    };
    QString text;
    if (error)
        text = lines("스크립트 %1번째 줄에 문법 오류가 있습니다.\n\n%2\n\n(%3)")
                   .arg(error->line)
                   .arg(error->lineText.trimmed(), error->message);
    if (!mistakes.isEmpty()) {
        // A long list is cut: the check window lists them all.
        constexpr qsizetype kShown = 10;
        QStringList shown = mistakes.mid(0, kShown);
        if (mistakes.size() > kShown)
            shown.append(
                QCoreApplication::translate("orv::ScriptFile", "… 그 밖에 %1개 (편집 → 점검)")
                    .arg(mistakes.size() - kShown));
        if (!text.isEmpty())
            text += kLineEnd + kLineEnd;
        text += lines("봇이 잘못 읽을 값이 있습니다:\n%1").arg(shown.join(kLineEnd));
    }
    text += lines("\n\n그래도 저장하시겠습니까?");
    if (m_nameFile)
        text = QDir::toNativeSeparators(m_document.filePath()) + kLineEnd + text;
    return m_services.messageBox(text, applicationTitle(), PlatformServices::Icon::Warning,
                                 PlatformServices::Buttons::YesNoDefaultNo) ==
           PlatformServices::Answer::Yes;
}

void ScriptFile::warn(const QString& error) {
    m_services.messageBox(error, applicationTitle(), PlatformServices::Icon::Warning,
                          PlatformServices::Buttons::Ok);
}

QString ScriptFile::openTitle() {
    return QCoreApplication::translate("orv::ScriptFile", "파일 열기");
}

bool ScriptFile::loadFile(const QString& path) {
    QByteArray bytes;
    QString error;
    if (!readWholeFile(path, &bytes, &error)) {
        warn(error);
        return false;
    }
    // The bot reads text: a file with NUL characters in it (a picture, a program, a save
    // game picked by mistake) is no script, and editing it would only spoil it. A UTF-16 file
    // has zero bytes but reads as text without NUL.
    if (bytes.contains('\0') &&
        ScriptDocument::textOfFile(path, bytes).contains(QChar(QChar::Null))) {
        warn(QDir::toNativeSeparators(path) + kLineEnd +
             QCoreApplication::translate("orv::ScriptFile",
                                         "텍스트가 아닌 바이너리 파일이라 열지 않았습니다. "
                                         "스크립트(.js) 파일을 고르십시오."));
        return false;
    }
    if (!m_document.loadBytes(path, std::move(bytes), &error)) {
        warn(error);
        return false;
    }
    if (m_document.fileBytes().isEmpty())
        m_services.messageBox(
            QDir::toNativeSeparators(path) + kLineEnd +
                QCoreApplication::translate("orv::ScriptFile",
                                            "빈 파일입니다. 내용이 없는 스크립트로 열었습니다."),
            applicationTitle(), PlatformServices::Icon::Information, PlatformServices::Buttons::Ok);
    return true;
}

ScriptFile::Result ScriptFile::open() {
    const QString known = m_state.fileName;
    m_state.title = openTitle();
    if (!runDialog(FileDialogMode::Open))
        return Result::Cancelled;
    if (!loadFile(m_state.fileName)) {
        // A name that named no script (typed wrong, or a file of another kind) is not offered
        // again: the dialogs keep to the script last known.
        m_state.fileName = known;
        return Result::Failed;
    }
    return Result::Done;
}

ScriptFile::Result ScriptFile::load(const QString& path) {
    // A name typed in a shell is relative to its working folder: the document keeps the
    // full path, so that later saves and dialogs do not depend on where the program runs.
    const QString file = absolute(path);
    if (!loadFile(file))
        return Result::Failed;
    m_state.fileName = file;
    // The save dialog is titled as after an open, however the script came.
    m_state.title = openTitle();
    return Result::Done;
}

void ScriptFile::adopt(const QString& path, const QByteArray& bytes) {
    m_state.fileName = absolute(path);
    m_state.title = openTitle();
    m_document.loadBytes(m_state.fileName, bytes);
}

ScriptFile::Result ScriptFile::save() {
    // The dialog again for as long as the user chooses another name after a folder that
    // could not be written.
    bool elsewhere = true;
    Result result = Result::Cancelled;
    while (elsewhere) {
        if (!runDialog(FileDialogMode::Save))
            return Result::Cancelled;
        result = write(m_state.fileName, &elsewhere);
    }
    return result;
}

ScriptFile::Result ScriptFile::saveInPlace() {
    if (m_document.filePath().isEmpty())
        return save();
    m_state.fileName = m_document.filePath();
    bool elsewhere = false;
    const Result result = write(m_state.fileName, &elsewhere);
    return elsewhere ? save() : result;
}

ScriptFile::Result ScriptFile::write(const QString& path, bool* elsewhere) {
    *elsewhere = false;
    // Another program (another editor, the bot's own tools) may have written the file since
    // it was read: overwriting it then is the user's choice, not ours.
    const bool sameFile =
        !m_document.filePath().isEmpty() &&
        QFileInfo(path).absoluteFilePath() == QFileInfo(m_document.filePath()).absoluteFilePath();
    if (sameFile && m_document.fileChangedOnDisk()) {
        // Deleted is not changed: writing it again loses nothing of anyone's.
        const QString named = m_nameFile ? QDir::toNativeSeparators(path) + kLineEnd : QString();
        const QString question =
            QFileInfo::exists(path)
                ? named + QCoreApplication::translate(
                              "orv::ScriptFile",
                              "파일이 다른 프로그램에서 변경되었습니다. 덮어쓰시겠습니까?")
                : QDir::toNativeSeparators(path) + kLineEnd +
                      QCoreApplication::translate(
                          "orv::ScriptFile",
                          "이 파일이 디스크에서 삭제되었습니다. 다시 저장하시겠습니까?");
        if (m_services.messageBox(question, applicationTitle(), PlatformServices::Icon::Warning,
                                  PlatformServices::Buttons::YesNoDefaultNo) !=
            PlatformServices::Answer::Yes)
            return Result::Cancelled;
    }
    if (!confirmSyntax())
        return Result::Cancelled;
    QString error;
    if (!m_document.save(path, &error)) {
        // A folder the user may not write (the program's own, another user's, a read-only
        // disk): the work is still kept, under another name somewhere else.
        if (folderCannotBeWritten(QFileInfo(path).absolutePath())) {
            if (m_services.messageBox(error + kLineEnd + kLineEnd +
                                          QCoreApplication::translate(
                                              "orv::ScriptFile", "다른 이름으로 저장하시겠습니까?"),
                                      applicationTitle(), PlatformServices::Icon::Warning,
                                      PlatformServices::Buttons::YesNo) ==
                PlatformServices::Answer::Yes)
                *elsewhere = true;
            return Result::Failed;
        }
        warn(error);
        return Result::Failed;
    }
    if (!m_document.versionNotKept().isEmpty())
        m_services.messageBox(
            QCoreApplication::translate("orv::ScriptFile",
                                        "저장했습니다. 다만 덮어쓴 파일의 이전 버전은 보관하지 "
                                        "못했습니다.\n\n%1")
                .replace(u'\n', kLineEnd)
                .arg(m_document.versionNotKept()),
            applicationTitle(), PlatformServices::Icon::Warning, PlatformServices::Buttons::Ok);
    return Result::Done;
}

} // namespace orv
