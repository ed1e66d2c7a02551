#pragma once

#include "app/language.h"
#include "app/recentfiles.h"
#include "dialogs/common/scriptfile.h"
#include "document/recoveryfile.h"
#include "document/scriptdocument.h"
#include "platform/services.h"
#include "text/uitext.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>

#include <vector>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QTimer;

namespace orv {

class CandyButton;
class ChangesView;
class SettingsDialog;
class SideBySideDialog;
class VersionsDialog;

// The main window: it owns the script document, opens, resets and saves it, and opens every
// settings window from its menu and its class selector.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(PlatformServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    ScriptDocument& document() { return m_document; }
    FileDialogState& fileDialog() { return m_scriptFile.dialogState(); }

    // The commands of the three buttons. Save asks whether to save, then where (as
    // saveAs() does); true when the script was written.
    void openScript();
    void resetScript();
    bool askThenSaveAs();
    // Ctrl+S: saves over the open script's file with no dialog (and no question but those
    // about a file changed on disk and a syntax error). Ctrl+Shift+S: asks for a name first.
    bool saveInPlace();
    bool saveAs();
    // Ctrl+S from any window: saves in place the document of the window in front (the script,
    // or the mule window's own script).
    bool saveInPlaceInFront();
    // Opens path as the open command would (caption, states, the open command's warning),
    // after settling the unsaved changes of a script already open: from the command line, a
    // drop, the recent list.
    bool openScriptFile(const QString& path);
    // Asks whether to save unsaved changes first: true when the caller may go on (saved, or
    // discarded); false when the user cancelled or the save did not happen.
    bool settleUnsavedChanges();
    // The class selector's command for its entry at index.
    void chooseClass(int index);
    // The same for the entry captioned caption (in Korean or in the language in use).
    void chooseClass(const QString& caption);
    // Offers the unsaved work a run that did not end left behind; true when it was taken up.
    bool offerRecovery();
    // 캐릭터 한눈에 보기, brought forward (made on first use); with paths, showing the
    // characters found there (a folder's scripts, or the files named).
    SideBySideDialog* showSideBySide(const QStringList& paths = {});
    // Where the side-by-side window keeps its unsaved work, beside the main window's.
    QString sideBySideRecoveryRoot() const;
    RecoveryFile& recoveryFile() { return m_recovery; }

    static QIcon applicationIcon();
    static QString cafeAddress();
    static QString videoAddress();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();
    void buildFileAndEditMenus();
    void rebuildRecentMenu();
    void showCaption(const QString& path);
    // The caption, the buttons' states and the recent list once a script was opened.
    void showOpened();
    void showChanges();
    // The caption and the recent list after a save; true when it was written.
    bool showSaved(ScriptFile::Result result);
    // The document undo, redo and the changes view act on: the one of the window in front.
    ScriptDocument& documentInFront();
    // The side-by-side window when it is the window in front: undo, redo and Ctrl+S act on its
    // scripts together.
    SideBySideDialog* sideBySideInFront() const;
    // The side-by-side window, made on first use (not shown).
    SideBySideDialog* sideBySideWindow();
    // The edit menu's undo and redo items show the steps of the document in front.
    void followHistory(ScriptDocument& document);
    void updateEditCommands();
    // Ctrl+S is there while the window in front has something to save: the script once one
    // is open, or a document of the window's own.
    void updateSaveCommand();
    void showVersions();
    // Unsaved work goes to the recovery file after each edit, at most once a second.
    void scheduleRecoveryWrite();
    void writeRecovery();
    // Every open settings window that edits the script shows it as it now is (after undo or
    // redo); the mule window follows its own document.
    void refreshOpenWindows();
    // The same after a reset or once another script was opened, and no class chosen.
    void showScriptInOpenWindows();
    QList<SettingsDialog*> openSettingsWindows() const;
    // The open settings windows whose edits go to the script (not to a document of their own).
    QList<SettingsDialog*> windowsEditingTheScript() const;
    // The settings window of that id (settingsWindowKinds()), made on first use (not shown).
    SettingsDialog* settingsWindow(const char* id);
    // Brings a settings window forward, made on first use; the windows that read the script
    // again when asked for once more do so.
    void showSettingsWindow(const char* id);
    // 모든 설정, on the row of a setting a check found a mistake in.
    void showSettingInAllSettings(const QString& key, int occurrence);
    void setScriptLoaded(bool loaded);
    void copyAddress(const QString& question, const QString& address, const QString& done);
    void showNotice(const QString& text);
    void showAbout();

    // A menu of the menu bar, and an item of a menu; each is named by its caption.
    QMenu* addTopMenu(UiText caption);
    void buildLanguageMenu(QMenu* file);
    void chooseLanguage(Language language);
    template <class Handler>
    QAction* addMenuItem(QMenu* menu, UiText caption, const QList<QKeySequence>& keys,
                         Handler handler);

    PlatformServices& m_services;
    ScriptDocument m_document;
    ScriptFile m_scriptFile;

    QLineEdit* m_scriptPreview = nullptr; // rb: the first part of the script, read-only
    CandyButton* m_openButton = nullptr;
    CandyButton* m_resetButton = nullptr;
    CandyButton* m_saveButton = nullptr;
    QComboBox* m_classSelector = nullptr;

    // One per kind of settingsWindowKinds(), in that order.
    std::vector<QPointer<SettingsDialog>> m_settingsWindows;

    RecentFiles m_recentFiles;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    bool m_scriptLoaded = false;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QMenu* m_recentMenu = nullptr;
    QMenu* m_languageMenu = nullptr;
    QPointer<ChangesView> m_changesView;
    QAction* m_versionsAction = nullptr;
    QPointer<VersionsDialog> m_versionsView;
    QPointer<SideBySideDialog> m_sideBySide;
    RecoveryFile m_recovery;
    QTimer* m_recoveryTimer = nullptr;
    QElapsedTimer m_sinceRecoveryWrite;
    bool m_recoveryFailureLogged = false;
};

} // namespace orv
