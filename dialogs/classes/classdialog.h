#pragma once

#include "dialogs/common/bindings.h"
#include "dialogs/common/settingsdialog.h"

#include <span>

class QCloseEvent;

namespace orv {

// The translation context of every text of the class dialogs: the tables of each class write
// their captions, headings and labels with QT_TRANSLATE_NOOP("orv::ClassDialog", ...), and
// ClassDialog shows them in it.
inline constexpr const char* kClassTexts = "orv::ClassDialog";

// A switch of a class dialog: its box, the setting it switches (the catalog's lines, and its
// label as the box's caption) and the top of its box inside the frame (twips; every box of a
// class dialog stands at the frame's left column).
struct ClassSwitch {
    const char* box;
    const char* setting;
    int top;
};

// A value field of a class dialog: its box, the setting it edits (the catalog's key, limits and
// label), the name of the label to the right of the box (captioned with the setting's label,
// which also names the field in notices and steps), where both stand inside the frame (twips),
// and what the box takes (a count, a distance or a skill number only digits; a name or a list
// any text).
struct ClassField {
    const char* box;
    const char* setting;
    const char* label;
    int top;
    int width;
    int labelLeft;
    ValueField::Entry entry = ValueField::Entry::AnyText;
};

// The window around the switches and fields, all sizes in twips: the window and its client
// area, the one frame and where it stands in the window, and the heading inside the frame.
struct ClassFrame {
    struct Window {
        const char* name;
        const char* caption;
        int clientWidth;
        int clientHeight;
    };
    struct Frame {
        const char* name;
        const char* caption;
        int left;
        int top;
        int width;
        int height;
    };
    struct Heading {
        const char* name;
        const char* text;
        int left;
        int top;
    };
    Window window;
    Frame frame;
    Heading heading;
};

// The settings of one character class: switches that rewrite the script at once when the
// user changes them, and a column of value fields that are cut from the script when the
// dialog is created and written back when it closes and the user agrees. A class dialog is
// its three tables; this class does the rest.
class ClassDialog : public SettingsDialog {
    Q_OBJECT
public:
    ClassDialog(ScriptDocument& document, PlatformServices& services, const ClassFrame& layout,
                std::span<const ClassSwitch> switches, std::span<const ClassField> fields);
    ~ClassDialog() override = default;

    // Ticks the switches whose true line is in the script (never unticks) and cuts every
    // value again, keeping it as the field's old value. Done when the window is made, and
    // again whenever the main window shows every open window the script as it now is.
    void refreshFromScript() override;

    // The question asked when the window closes.
    static QString closingQuestion();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build(const ClassFrame& layout, std::span<const ClassSwitch> switches,
               std::span<const ClassField> fields);

    SwitchSet m_switches;
    ValueFieldSet m_fields;
};

} // namespace orv
