#include "dialogs/common/rowsettings.h"

#include "text/u8.h"

namespace orv {

void addSwitchRow(KnownSettings& known, const SwitchRow& row) {
    known.addSwitch({u8(row.caption), u8(row.falseLine), u8(row.trueLine)});
}

void addFieldRow(KnownSettings& known, const FieldRow& row) {
    known.addValue({u8(row.key), u8(row.terminator)});
}

void addListTexts(KnownSettings& known, const ListEditorTexts& texts) {
    known.addList({u8(texts.stepLabel), u8(texts.marker), u8(texts.terminator), u8(texts.lineKey),
                   u8(texts.lineEnd)});
}

} // namespace orv
