#pragma once

#include "dialogs/common/bindings.h"
#include "dialogs/common/scriptfile.h"
#include "dialogs/common/settingsdialog.h"
#include "document/scriptdocument.h"
#include "platform/services.h"

#include <vector>

class QCheckBox;
class QCloseEvent;
class QLineEdit;

namespace orv {

class CandyButton;

// The stash-keeper window. It edits the bot's separate mule script in a document of its own,
// loaded and saved through its own file dialog; the character script is never touched.
// Switches rewrite the mule document at once, the value fields when "수정내용 저장" is pressed,
// and closing offers to save the mule document to a file.
class MuleDialog : public SettingsDialog {
    Q_OBJECT
public:
    MuleDialog(ScriptDocument& document, PlatformServices& services);
    ~MuleDialog() override;

    // Cuts every value from the mule document (kept as the fields' old values) and ticks the
    // switches whose true line is in it; never unticks.
    void refreshFromScript() override;

    ScriptDocument& muleDocument() { return m_muleDocument; }
    ScriptDocument& editedDocument() override { return m_muleDocument; }
    // Writes the fields back and saves the mule script over its file, without a dialog; with
    // no mule script loaded there is nothing to save.
    bool saveOwnDocumentInPlace() override;
    const FileDialogState& fileDialog() const { return m_muleFile.dialogState(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void onLoadToggled(bool checkedNow);
    void loadMuleScript();
    // Shows the mule file's name as the window's title, whatever the language.
    void showFileName();
    void saveChanges();
    void writeFields();
    // Writes the fields back and saves the mule document where the user chooses; false when
    // nothing was saved.
    bool saveToFile();

    ScriptDocument m_muleDocument;
    ScriptFile m_muleFile;

    QCheckBox* m_loadBox = nullptr;
    QLineEdit* m_mulePreview = nullptr; // the beginning of the loaded mule script
    CandyButton* m_saveButton = nullptr;

    // Declared after the document they edit, so they go before it.
    ValueFieldSet m_fields;
    SwitchSet m_switches;
};

} // namespace orv
