#pragma once

class QLineEdit;

namespace orv {

class ScriptDocument;

// The one-line, read-only strip of the main window and of the mule window: it shows that a
// script is loaded, from its beginning, and follows every change of the document.
void showScriptIn(QLineEdit* strip, const ScriptDocument& document);

} // namespace orv
