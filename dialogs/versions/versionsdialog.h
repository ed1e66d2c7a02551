#pragma once

#include "document/versionstore.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace orv {

class ScriptDocument;

// The earlier versions kept of the open script: when each was kept and its size, and for the
// selected one the lines that restoring it would change in the document. "복원" makes the
// document that version's text as one edit that can be undone; nothing is written until the
// user saves.
class VersionsDialog : public QDialog {
    Q_OBJECT
public:
    VersionsDialog(ScriptDocument& document, const VersionStore& store, QWidget* parent = nullptr);
    ~VersionsDialog() override;

    // Lists the versions of the document's file again, the newest selected.
    void reload();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showSizes();
    void showHeading();
    void showSelected();
    // The lines restoring the selected version would change in the document as it is now.
    void showDifference();
    void restoreSelected();
    // The selected version's text; false (with a message shown) when it cannot be read.
    bool selectedText(QString* text);

    ScriptDocument& m_document;
    const VersionStore& m_store;
    QList<VersionStore::Version> m_versions;
    QTreeWidget* m_list;
    QLabel* m_heading;
    QPlainTextEdit* m_difference;
    QPushButton* m_restore;
    std::optional<QString> m_selected; // the selected version's text, when it could be read
    bool m_noDifference = false;       // the selected version's text is the document's
};

} // namespace orv
