#pragma once

#include "text/editstep.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace orv {

// What the user has changed: the edit steps recorded since the file was opened (saved ones
// too) and the line difference between two texts of a script (the file as last saved, and the
// document now), each under a heading that says so, in unified
// form with two lines of context, line numbers of both sides, removed lines on red and added
// lines on green. Modeless; closing only hides it, so it can be shown again.
class ChangesView : public QDialog {
    Q_OBJECT
public:
    explicit ChangesView(QWidget* parent = nullptr);
    ~ChangesView() override;

    // Fills both parts (the steps oldest first, so the newest is last) and shows the window,
    // or refreshes and raises it when it is already shown.
    void showChanges(const QStringList& stepDescriptions, const QString& before,
                     const QString& after);
    // The same from the steps themselves: their descriptions follow the language while the
    // window is open.
    void showSteps(const QList<EditStep>& steps, const QString& before, const QString& after);
    // Only a difference, under a heading that names the file: for example what saving would
    // write over another script. The step list is hidden.
    void showDifference(const QString& fileName, const QString& before, const QString& after);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillDifference(const QString& before, const QString& after);
    void present();

    QList<EditStep> m_steps; // what the step list describes; empty when given as texts
    bool m_noDifference = false;
    QWidget* m_stepPane;
    QListWidget* m_stepList;
    QLabel* m_diffHeading;
    QPlainTextEdit* m_diffView;
};

} // namespace orv
