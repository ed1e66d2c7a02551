#pragma once

#include "platform/services.h"

#include <functional>

namespace orv {

class ScriptDocument;

// Opening and saving a script through the common file dialog, as the main window and the mule
// window do: the same dialog settings, and a warning naming the file when it cannot be read
// or written. The dialog state lives on between uses: a save offers the name the last open
// returned, in that file's folder.
class ScriptFile {
public:
    enum class Result { Done, Cancelled, Failed };
    // The longest text the save command checks for syntax errors (in characters); a longer
    // one is written unchecked.
    static constexpr qsizetype kLargestChecked = 4 * 1024 * 1024;

    ScriptFile(ScriptDocument& document, PlatformServices& services);

    // Asks for a script and loads it. A file that cannot be read, or holds binary data rather
    // than text, is reported and leaves the document (and the name the dialogs offer) as it
    // was; an empty file opens with a notice.
    Result open();
    // Loads path as open does once a file is chosen (a drop, the recent list, the command
    // line); on success the next save offers that name.
    Result load(const QString& path);
    // Takes bytes as path's content without reading the file (recovered work whose script is
    // gone); the next save offers that name.
    void adopt(const QString& path, const QByteArray& bytes);
    // The open dialog's title, which the save dialog keeps once a script is known.
    static QString openTitle();
    // Asks where to save (titled as the last open left it) and saves there. A
    // failed save is reported and leaves the old file whole.
    Result save();
    // Saves over the file the document came from, with the same questions (a file another
    // program changed, a syntax error) and no dialog; a document from no file asks as save
    // does.
    Result saveInPlace();

    // While this helper knows no script of its own, its open dialog starts in the folder of
    // the file this names (the mule window's: the character script); with none, in the
    // program's folder.
    void setFallbackScript(std::function<QString()> script) {
        m_fallbackScript = std::move(script);
    }

    // The questions a save asks name the file first (a window saving several scripts at once).
    void nameTheFileInQuestions() { m_nameFile = true; }

    FileDialogState& dialogState() { return m_state; }
    const FileDialogState& dialogState() const { return m_state; }
    // The file the last open, load or save chose, as a full path.
    const QString& fileName() const { return m_state.fileName; }

private:
    void prepare(FileDialogMode mode);
    // Reads path into the document as open and load do, with their refusals and notice.
    bool loadFile(const QString& path);
    // Shows the dialog in the folder of the last chosen file; on acceptance the chosen file
    // (a full path) becomes the file name.
    bool runDialog(FileDialogMode mode);
    void warn(const QString& error);
    // Writes the document to path after the questions every save asks. Where the folder
    // cannot be written, offers to save under another name: *elsewhere is true when the user
    // wants to, and the caller shows the save dialog.
    Result write(const QString& path, bool* elsewhere);
    // True when the script parses, or the user chooses to save it although it does not.
    bool confirmSyntax();

    ScriptDocument& m_document;
    PlatformServices& m_services;
    FileDialogState m_state;
    std::function<QString()> m_fallbackScript;
    bool m_nameFile = false;
};

} // namespace orv
