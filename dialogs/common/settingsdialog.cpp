#include "dialogs/common/settingsdialog.h"

#include "dialogs/common/bindings.h"
#include "dialogs/common/uitexts.h"
#include "document/scriptdocument.h"
#include "platform/services.h"

#include <QKeyEvent>

namespace orv {

SettingsDialog::SettingsDialog(ScriptDocument& document, PlatformServices& services,
                               const QString& name, UiText caption)
    : QWidget(nullptr), m_document(document), m_services(services) {
    setObjectName(name);
    ui::keep(this, "windowTitle", caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

void SettingsDialog::bringForward() {
    show();
    raise();
    activateWindow();
}

void SettingsDialog::showScriptState() {
    refreshFromScript();
    // A refresh may only tick boxes; after an undo a box must also lose its tick.
    WindowFill fill;
    for (SwitchBinding* binding : findChildren<SwitchBinding*>())
        fill.addSwitch(binding, SwitchBinding::Show::ScriptState);
    fill.fill(m_document.plainText());
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SettingsDialog::askYesNo(const QString& question) const {
    return m_services.messageBox(question, dialogTitle(), PlatformServices::Icon::None,
                                 PlatformServices::Buttons::YesNo) == PlatformServices::Answer::Yes;
}

} // namespace orv
