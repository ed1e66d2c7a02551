#include "dialogs/common/settingsdialog.h"

#include "dialogs/common/bindings.h"
#include "dialogs/common/uitexts.h"
#include "document/scriptdocument.h"
#include "platform/services.h"

#include <QKeyEvent>
#include <QLayout>

namespace orv {

namespace {

// Measures its widget again when the language changes (Qt sends the change to every widget).
class DrawnSize : public QObject {
public:
    DrawnSize(QWidget* widget, QSize drawn) : QObject(widget), m_widget(widget), m_drawn(drawn) {
        measure();
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && event->type() == QEvent::LanguageChange)
            measure();
        return false;
    }

private:
    void measure() {
        // A caption's new text reaches only the layout of the widget it stands in; the layouts
        // inside it keep their old measures until asked again.
        for (QLayout* layout : m_widget->findChildren<QLayout*>())
            layout->invalidate();
        // The hint alone, not the minimum set before: the captions may now need less.
        m_widget->setMinimumSize(m_drawn.expandedTo(m_widget->minimumSizeHint()));
    }

    QWidget* m_widget;
    QSize m_drawn;
};

} // namespace

void keepDrawnSize(QWidget* widget, QSize drawn) {
    new DrawnSize(widget, drawn);
}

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
    // The document the window edits: the mule window's is its own mule script.
    fill.fill(editedDocument().plainText());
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
