#include "dialogs/common/scriptpreview.h"

#include "document/scriptdocument.h"

#include <QEvent>
#include <QLineEdit>

namespace orv {

namespace {

// A line edit reached by Tab selects its whole text, which leaves its cursor, and so its view,
// at the end: the strip keeps the selection (for a copy) with the cursor at the start, so it
// goes on showing the beginning of the script (after the open dialog closes too).
class StartStaysInView : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn)
            return false;
        auto* strip = static_cast<QLineEdit*>(watched);
        static_cast<QObject*>(strip)->event(event);
        const qsizetype length = strip->text().size();
        if (strip->hasSelectedText() && strip->selectedText().size() == length)
            strip->setSelection(int(length), -int(length));
        else
            strip->setCursorPosition(0);
        return true;
    }
};

} // namespace

void showScriptIn(QLineEdit* strip, const ScriptDocument& document) {
    strip->installEventFilter(new StartStaysInView(strip));
    QObject::connect(&document, &ScriptDocument::changed, strip, [strip, &document] {
        // Only the beginning: the strip is one line high, and a long script would cost a
        // layout of its whole text at every change.
        constexpr qsizetype kShown = 4096;
        strip->setText(document.plainText().left(kShown));
        strip->setCursorPosition(0);
    });
}

} // namespace orv
