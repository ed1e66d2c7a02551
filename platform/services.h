#pragma once

#include <QString>
#include <QStringList>

namespace orv {

// The state a common file dialog keeps from one use to the next: the program never clears
// its file name or title, so a save offers the name the last open returned.
struct FileDialogState {
    QString title;
    QString fileName;
    QString filter;      // "description|pattern" as the bot's users know it
    int filterIndex = 1; // 1-based entry of the filter that is selected
    QString initialDir;
    bool hideReadOnly = false; // the dialog offers no "open read-only" box
};

enum class FileDialogMode { Open, Save };

// Everything the program asks of the outside world. Windows never call QMessageBox,
// QFileDialog or the clipboard directly; tests hand in a scripted fake.
class PlatformServices {
public:
    enum class Icon { None, Information, Question, Warning, Critical };
    enum class Buttons {
        Ok,
        YesNo,          // Yes is the default
        YesNoDefaultNo, // for questions whose Yes risks the user's data
        YesNoCancel,    // save changes first: Yes saves, No discards, Cancel keeps everything
    };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~PlatformServices() = default;

    // A modal message box. An empty title shows the application title.
    virtual Answer messageBox(const QString& text, const QString& title, Icon icon,
                              Buttons buttons) = 0;
    // Shows the file dialog described by state. On acceptance the chosen path is stored in
    // state.fileName and true is returned; a cancel returns false and changes nothing.
    virtual bool runFileDialog(FileDialogState& state, FileDialogMode mode) = 0;
    // Shows an open dialog in which several files can be chosen, starting in folder; empty
    // when cancelled.
    virtual QStringList chooseFiles(const QString& title, const QString& folder,
                                    const QString& filter) = 0;
    // Shows a dialog choosing one folder, starting in folder; empty when cancelled.
    virtual QString chooseFolder(const QString& title, const QString& folder) = 0;
    // Clears the clipboard, then puts text on it.
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() const = 0;
    // One error entry in the application event log.
    virtual void logError(const QString& source, const QString& message) = 0;
    // The folder of the program's own executable.
    virtual QString programFolder() const = 0;
};

// The program's title. Its windows and message boxes have always spelled it three ways, and
// players know each box by it, so each place keeps its own spelling.
//
// The application title: the main window's caption before a script is open, the About box,
// and every message box that names no title of its own (the input checks among them).
inline QString applicationTitle() {
    return QStringLiteral("Orvandel Ver.1");
}
// The settings windows' questions and notices, the menus' notices and the copy-address
// questions.
inline QString dialogTitle() {
    return QStringLiteral("OrvandelVer.1");
}
// The question before every save, "모든설정을 저장하시겠습니까?".
inline QString saveQuestionTitle() {
    return QStringLiteral("Orvandelver.1");
}

} // namespace orv
