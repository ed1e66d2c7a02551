#pragma once

#include "controls/candybutton/buttondesign.h"
#include "dialogs/common/listeditor.h"
#include "dialogs/common/settingsdialog.h"

#include <span>

namespace orv {

class SwitchBinding;

// One builder row: a caption label and a selector that writes one slot (a hidden label).
// caption and the pieces' entries are source texts of the form's translation context.
struct SelectorRow {
    const char* label;
    const char* caption;
    const char* combo;
    const char* slot;
    std::span<const Piece> pieces;
};

// A create button and the run of consecutive rows whose slots it joins, in row order.
struct PieceGroup {
    ButtonDesign button;
    int firstRow;
    int rowCount;
};

// A rectangle of the window layout, in twips.
struct TwipsBox {
    int left;
    int top;
    int width;
    int height;
};

// Everything that differs between the cubing and the runeword window: names, captions,
// sizes, the switch, the builder's rows and groups, the list and the list editor's texts.
// Every caption of the form (of its rows, pieces and buttons too) and every message of its
// list editor is Korean source text of the translation context `context`, written in the
// tables with QT_TRANSLATE_NOOP(context, ...); the window shows them in the language in use.
struct LineListForm {
    const char* name;
    const char* context;
    const char* caption;
    int width; // client area, twips
    int height;
    const char* switchSetting; // Check1's setting; its label captions Frame1 and Check1
    TwipsBox switchFrame;
    ButtonDesign addButton;    // CandyButton1
    ButtonDesign removeButton; // CandyButton2
    const char* builderCaption;
    TwipsBox builderFrame;
    int selectorLeft; // from the builder frame's left edge
    int selectorWidth;
    int createLeft; // the create buttons' left edge in the builder frame
    std::span<const SelectorRow> rows;
    std::span<const PieceGroup> groups;
    const char* statusCaption;
    TwipsBox statusFrame;
    const char* lineLabel; // name of the caption label of Text1
    const char* lineLabelCaption;
    const char* list; // the marker of the list the window edits
    ListEditorTexts texts;
};

// A settings window made of a switch, an add and a remove button, a builder of line pieces
// and the status list of the script's section with its line field.
class LineListDialog : public SettingsDialog {
    Q_OBJECT
public:
    LineListDialog(ScriptDocument& document, PlatformServices& services, const LineListForm& form);
    ~LineListDialog() override = default;

    // Ticks the switch when the script has it on (never unticks) and shows the section's lines
    // in the list in place of what it showed.
    void refreshFromScript() override;

private:
    SwitchBinding* m_switch = nullptr;
    ListEditor* m_editor = nullptr;
};

} // namespace orv
