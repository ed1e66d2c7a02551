#pragma once

#include "platform/services.h"
#include "text/assignmentreader.h"

#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class QUndoStack;

namespace orv {

class RecoveryFile;
class ScriptDocument;
class SideBySideModel;

// The scripts found at paths (every script of a folder, or the files named), read as the
// window's characters, and the files left out, each with why ("mule.js: 창고지기 스크립트").
struct GatheredScripts {
    std::vector<std::unique_ptr<ScriptDocument>> documents;
    std::vector<Assignments> read; // each document's, as read when it was gathered
    QStringList leftOut;
};
GatheredScripts gatherScripts(const QStringList& paths);

// "캐릭터 한눈에 보기": every character's script side by side, one column each, one row per
// setting, and edits across the characters, each action one undoable step over every script it
// touched. The window keeps its scripts itself (not the main window's open script) and saves
// them together.
class SideBySideDialog : public QWidget {
    Q_OBJECT
public:
    explicit SideBySideDialog(PlatformServices& services, QWidget* parent = nullptr);
    ~SideBySideDialog() override;

    // Takes the characters found at paths (folders and files), after settling the unsaved
    // changes of those shown; false when the user kept them or nothing could be read.
    bool openPaths(const QStringList& paths);
    // The folder chooser and the several-files chooser, then openPaths.
    void chooseFolder();
    void chooseFiles();
    // Writes every changed script over its file, as the main window's Ctrl+S writes the
    // script (the same questions); true when nothing is left unsaved.
    bool saveAll();
    // Asks once, naming the scripts, whether to save unsaved changes: true when the caller may
    // go on (saved, or discarded).
    bool settleUnsavedChanges();
    // The current cell's value to every other character, or to the selected ones.
    void fillAll();
    void fillSelected();
    // The value in the list box added to, or removed from, the current list row of the
    // selected characters (the current one when no other is selected).
    void addToList();
    void removeFromList();
    // Saves the table (the rows shown by the "differ" filter, or all) as a CSV file.
    bool saveCsv();
    // Brings the window forward with the search box focused.
    void focusSearch();

    // While a script has unsaved changes, its text goes to a recovery file under root (one
    // file per script, written at most once a second), so that a crash loses none of it.
    void setRecoveryRoot(const QString& root) { m_recoveryRoot = root; }
    // Offers the work a side-by-side window of a run that did not end left under root: one
    // question naming the scripts; Yes shows them here with that work as one step. True when
    // work was taken up.
    bool offerRecovery(const QString& root);

    // What undo would take back and redo would do again, in the language in use.
    QString undoDescription() const;
    QString redoDescription() const;

    SideBySideModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }
    QUndoStack* undoStack() const;
    const QStringList& leftOut() const { return m_leftOut; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyFilter();
    void showCount();
    void showLeftOut();
    void spanHeadings();
    void goToFirstShownSetting();
    void showColumnMenu(const QPoint& at);
    // The columns of the selected cells on the current row, the current one first.
    QList<int> selectedColumns() const;
    void report(const QString& refusal, const QStringList& skipped, const char* skippedWhy);
    void fillTopics();
    void scheduleRecoveryWrite();
    void writeRecovery();
    void removeRecovery();

    PlatformServices& m_services;
    SideBySideModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QLineEdit* m_search = nullptr;
    QCheckBox* m_changedOnly = nullptr;
    QCheckBox* m_differingOnly = nullptr;
    QComboBox* m_topic = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_leftOutLabel = nullptr;
    QLabel* m_report = nullptr;
    QLineEdit* m_listValue = nullptr;
    QStringList m_leftOut;
    QString m_csvFolder;
    QString m_recoveryRoot;
    // One per script with unsaved changes, by its path.
    std::map<QString, std::unique_ptr<RecoveryFile>> m_recovery;
    QTimer* m_recoveryTimer = nullptr;
};

} // namespace orv
