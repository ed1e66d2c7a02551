#pragma once

#include "platform/services.h"
#include "text/uitext.h"

#include <QWidget>

namespace orv {

class PlatformServices;
class ScriptDocument;

// Sizes in the window layouts are given in twips: 15 twips make one pixel at 96 dpi.
constexpr int twips(int value) {
    return value / 15;
}

// Keeps widget (a frame of a window drawn to measure) as large as drawn, or larger where the
// captions in it need more room in the language in use: measured now and again after every
// change of language.
void keepDrawnSize(QWidget* widget, QSize drawn);

// A settings window: one top-level instance without owner, shown modeless, discarded when
// closed. It holds no copy of the script, only the document it edits and the services.
class SettingsDialog : public QWidget {
    Q_OBJECT
public:
    // caption: the window's title, which follows the language.
    SettingsDialog(ScriptDocument& document, PlatformServices& services, const QString& name,
                   UiText caption);
    ~SettingsDialog() override = default;

    // Shows the window, or brings it forward when it is already shown.
    void bringForward();
    // After an undo or redo, a reset or an open of the document the window edits: every box
    // shows that document as it now is, and value fields take its values as their old values.
    void showScriptState();

    // Sets the window's boxes, fields and lists from the script it edits, as that script now
    // stands. Writes nothing. Each window says what setting means for it: some boxes are only
    // ever ticked, never cleared; a list shows the script's lines in place of what it showed.
    virtual void refreshFromScript() = 0;

    ScriptDocument& document() const { return m_document; }
    // The document this window's edits go to, which undo, redo and the changes view act on
    // while the window is in front: the script, unless the window edits a document of its own.
    virtual ScriptDocument& editedDocument() { return m_document; }
    // Ctrl+S while the window is in front, for a window that edits a document of its own:
    // writes it over the file it came from, as Ctrl+S in the main window writes the script;
    // true when it was written. A window that edits the script leaves that to the main window.
    virtual bool saveOwnDocumentInPlace() { return false; }
    PlatformServices& services() const { return m_services; }

protected:
    // Escape closes the window as its close button does, with its own closing question.
    void keyPressEvent(QKeyEvent* event) override;
    // Asks question (Yes/No, no icon, the dialogs' title); true for Yes.
    bool askYesNo(const QString& question) const;

    ScriptDocument& m_document;
    PlatformServices& m_services;
};

} // namespace orv
