#pragma once

#include "document/targetscript.h"
#include "text/editstep.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace orv {

class PlatformServices;
struct KnownSettings;

// Applies the steps recorded on the open script to other scripts: the steps with check boxes
// (all ticked), the target scripts with how many steps apply and skip in each, the selected
// target's difference and the reason for each step. Nothing is written before "적용"; each
// file is then written atomically in its own format, unless its bytes changed since its
// preview. The open script itself is never a target.
class ApplyToScriptsDialog : public QDialog {
    Q_OBJECT
public:
    // known: every setting the steps may touch in a target.
    ApplyToScriptsDialog(const QList<EditStep>& steps, const QString& currentScript,
                         const KnownSettings& known, PlatformServices& services,
                         QWidget* parent = nullptr);
    ~ApplyToScriptsDialog() override;

    // Adds target scripts (what "추가" does with the files the user chose).
    void addTargets(const QStringList& paths);
    // Writes every target that has something to apply ("적용").
    void applyToTargets();
    // The steps that are ticked.
    QList<EditStep> chosenSteps() const;

    // Table columns.
    enum Column { FileColumn, ApplyColumn, SkipColumn, ResultColumn, ColumnCount };

protected:
    void changeEvent(QEvent* event) override;

private:
    // What the result column says of a target.
    enum class Result { ToApply, NothingToDo, Written, ChangedOnDisk, Failed };

    struct Target {
        TargetScript script;
        QString loadError; // why it could not be read; empty when it was
        Result result = Result::NothingToDo;
        QString failure; // why it failed, for Result::Failed
    };

    void chooseTargets();
    void refreshPreviews();
    void showRow(int row);
    void showSelected();
    void setResult(int row, Result result, const QString& failure = {});
    // Shows the row's result in the language in use.
    void showResult(int row);
    // Shows the texts made from the steps and the targets again in the language in use,
    // leaving the ticks, the rows and the selection as they are.
    void showTextsAgain();

    QList<EditStep> m_steps;
    QString m_currentScript;
    const KnownSettings& m_known;
    PlatformServices& m_services;
    std::vector<Target> m_targets;

    QListWidget* m_stepList;
    QTableWidget* m_targetTable;
    QPlainTextEdit* m_preview;
    QListWidget* m_reasons;
    QPushButton* m_addButton;
    QPushButton* m_applyButton;
};

} // namespace orv
