/*
 * Turns table rows into KnownSettings entries, each converting the row's strings with u8 and
 * adding them in one call.
 */
#include "dialogs/common/rowsettings.h"

#include "text/u8.h"

namespace orv {

void addSwitchRow(KnownSettings& known, const SwitchRow& row, const char* context) {
    known.addSwitch({u8(row.caption), u8(row.falseLine), u8(row.trueLine), context});
}

void addFieldRow(KnownSettings& known, const FieldRow& row, const char* label,
                 const char* context) {
    // Without a label the context is dropped too, so no entry carries a context with nothing to
    // translate.
    known.addValue({u8(row.key), u8(row.terminator), label ? u8(label) : QString(),
                    label ? context : nullptr});
}

void addListTexts(KnownSettings& known, const ListEditorTexts& texts, const char* context) {
    known.addList({u8(texts.stepLabel), u8(texts.marker), u8(texts.terminator), u8(texts.lineKey),
                   u8(texts.lineEnd), context});
}

} // namespace orv
