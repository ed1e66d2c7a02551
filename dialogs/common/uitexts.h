#pragma once

#include "text/uitext.h"

#include <functional>

class QObject;

namespace orv::ui {

// The texts of the windows follow the language: a text given here is shown at once and shown
// again, in the language then chosen, whenever retranslate() runs over its window. A window
// keeps every caption this way instead of setting it once.

// Shows `text` in target's Qt property (text, title, windowTitle, toolTip, placeholderText,
// accessibleName, ...). A later keep() of the same property on the same object replaces it.
void keep(QObject* target, const char* property, UiText text);

// The same with a way of showing of its own (an item of a drop-down, a text with a number put
// in): show receives the text in the language in use. `what` names what is shown, so that a
// later keep() of the same `what` on the same object replaces this one.
void keep(QObject* target, const char* what, UiText text, std::function<void(const QString&)> show);

// Shows again every text kept on root and on every object under it.
void retranslate(QObject* root);

} // namespace orv::ui
