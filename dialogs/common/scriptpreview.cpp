#include "dialogs/common/scriptpreview.h"

#include "document/scriptdocument.h"

#include <QLineEdit>

namespace orv {

void showScriptIn(QLineEdit* strip, const ScriptDocument& document) {
    QObject::connect(&document, &ScriptDocument::changed, strip, [strip, &document] {
        // Only the beginning: the strip is one line high, and a long script would cost a
        // layout of its whole text at every change.
        constexpr qsizetype kShown = 4096;
        strip->setText(document.plainText().left(kShown));
        strip->setCursorPosition(0);
    });
}

} // namespace orv
