#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "catalog/settingscatalog.h"
#include "text/settingindex.h"
#include "text/uitext.h"

namespace orv {

class PlatformServices;
class ScriptDocument;
class SettingsDialog;

// The part of a document's text a window reads and writes, as [start, end) of it (the first
// profile block of the mule's script); an unset scope is the whole text.
using TextScope = std::function<std::pair<qsizetype, qsizetype>(const QString& text)>;

// What a value field binds: its box, the key prefix and terminator its value stands between,
// and its input check. longest 0 means no input check. The notice, shown when a value is too
// long, is translated in the context "orv::ValueField" (its literal is written with
// QT_TRANSLATE_NOOP("orv::ValueField", ...)).
// kind, when given, is what the field writes: one value of that kind, checked when it is
// written back (typedValue); without it the box's text is written as it is.
struct FieldRow {
    const char* box;
    QString key;
    QString terminator;
    int longest = 0;
    const char* notice = nullptr;
    std::optional<SettingKind> kind = std::nullopt;
    SettingLimits limits = {};

    // The field of box for a setting of the catalog: its key prefix, terminator, kind and
    // limits.
    static FieldRow of(const char* box, const CatalogSetting& setting) {
        return {box,
                setting.prefix,
                setting.terminator,
                setting.limits().longest,
                setting.limits().notice,
                setting.kind(),
                setting.limits()};
    }
};

// A check box bound to a false line and a true line. The document is rewritten only when
// the user actually changes the box (a completed left click or the keyboard), with the state
// before that change; setting the box from code writes nothing. A change that would rewrite
// nothing, because neither line is in the script, is refused with a notice: the box goes back
// to what the script holds, so it never shows a setting the bot will not read.
class SwitchBinding : public QObject {
    Q_OBJECT
public:
    // How a dialog sets the box from the script when it fills itself.
    enum class FillRule {
        // Ticked when the true line occurs anywhere; a ticked box is never unticked.
        TickOnTrueLine,
        // Set both ways: unticked when the false line occurs anywhere, ticked otherwise (an
        // item whose line is commented out is off, any other item is on).
        BothWaysOnFalseLine,
    };

    SwitchBinding(QCheckBox* box, ScriptDocument& document, PlatformServices& services,
                  QString falseLine, QString trueLine);
    ~SwitchBinding() override = default;

    // Makes a check box named box, as a child of dialog, and binds it to the dialog's script
    // by the setting's lines. The binding belongs to the box. The box is captioned with the
    // setting's label, which follows the language and names the switch's steps.
    static SwitchBinding* create(SettingsDialog& dialog, const char* box,
                                 const CatalogSetting& setting);

    // What the recorded steps call the switch, in Korean: the label set, or else the box's
    // caption.
    QString label() const;
    void setLabel(const QString& label) {
        m_label = label;
        m_labelText = {};
    }
    // A label that is a text of the program: the steps name the switch in the language in
    // use, whatever the language was when they were recorded.
    void setLabel(UiText label);
    void setFillRule(FillRule rule) { m_rule = rule; }
    // Lines found by their exact text are read and rewritten only within scope.
    void setScope(TextScope scope) { m_scope = std::move(scope); }
    FillRule fillRule() const { return m_rule; }

    // How a reading of the script sets the box: by its fill rule (a window's first fill),
    // only ever ticking it when its true line occurs, or both ways to what the script now
    // holds (after an undo, a reset or an open).
    enum class Show { ByRule, TickOnly, ScriptState };
    // The line whose presence decides the box when shown that way.
    const QString& lineFor(Show how) const;
    // Sets the box, once it is known whether lineFor(how) occurs; writes nothing.
    void show(Show how, bool lineOccurs);

    QCheckBox* box() const { return m_box; }
    ScriptDocument& document() const { return m_document; }
    const QString& falseLine() const { return m_falseLine; }
    const QString& trueLine() const { return m_trueLine; }
    // The key both lines set, when they are `KEY = VALUE;` lines: the box then shows and
    // writes the value the bot ends up with, whatever the spacing of its line.
    const std::optional<SwitchKey>& switchKey() const { return m_key; }
    // Whether the script sets the box's line for how, read from index: by the key's value
    // where the script sets the key, else by the line's exact text.
    bool lineOccurs(Show how, const SettingIndex& index) const;

private:
    // The user changed the box; checkedNow is its new state.
    void onClicked(bool checkedNow);

    QPointer<QCheckBox> m_box;
    ScriptDocument& m_document;
    PlatformServices& m_services;
    QString m_falseLine;
    QString m_trueLine;
    std::optional<SwitchKey> m_key;
    FillRule m_rule = FillRule::TickOnTrueLine;
    TextScope m_scope;
    QString m_label;
    UiText m_labelText;
};

// The switches of one dialog, in the order they were added. The boxes own their bindings; a
// binding whose box is gone is skipped.
class SwitchSet {
public:
    SwitchBinding* add(SwitchBinding* binding);
    SwitchBinding* find(const QString& boxName) const;
    const std::vector<QPointer<SwitchBinding>>& bindings() const { return m_bindings; }

private:
    std::vector<QPointer<SwitchBinding>> m_bindings;
};

// An edit box (or editable drop-down) bound to a key prefix and a terminator. It keeps the
// value cut from the script as its old value (owned by its dialog, not by the box); write-back
// replaces key & old & terminator by key & the box's text & terminator. A key absent from the
// script is shown empty and never written; a box that is empty at write-back leaves its line as it
// was. Either is reported, so that the window can name the field.
class ValueField : public QObject {
    Q_OBJECT
public:
    // What the user may type into an edit box. A value from the script is shown as it stands
    // whatever it holds.
    enum class Entry {
        AnyText,
        Number,       // digits only
        SignedNumber, // digits after an optional leading '-'
    };
    // What a write-back did.
    enum class Written {
        Yes,          // the line now holds the box's value
        Unchanged,    // the box holds what it was given from the script: nothing to write
        EmptyBox,     // nothing to write: the box is empty, or holds only a sign
        LineNotFound, // the key, or the line with the old value, is not in the script
        Refused,      // the box holds no value of the setting's kind (refusal() says why)
    };

    ValueField(QLineEdit* edit, ScriptDocument& document, PlatformServices& services,
               const FieldRow& row);
    ValueField(QComboBox* combo, ScriptDocument& document, PlatformServices& services,
               const FieldRow& row);
    ~ValueField() override = default;

    // Shows value (or empties the box for nullopt) and keeps it as the old value.
    void setValue(const std::optional<QString>& value);
    // Writes the box's value back into the script: its text as it is, or for a field of a
    // kind the one value of that kind it stands for (a bare name quoted). A box the user left
    // as it was filled writes nothing and is not reported. When the old text was found, the
    // written text becomes the old value and the box shows it.
    Written writeBack();
    // Why the last write-back refused the box's text, in the language in use.
    const QString& refusal() const { return m_refusal; }

    // Lets the edit box take only what makes a number (the length check stays as it is).
    void setEntry(Entry entry);
    // A value found by its exact text is read and rewritten only within scope.
    void setScope(TextScope scope) { m_scope = std::move(scope); }
    // What a notice calls the field: its label in the language in use, else the title set,
    // else the box's name.
    QString title() const;
    void setTitle(const QString& title) { m_title = title; }
    // The label the window shows beside the box (or the label and the heading it stands
    // under). It names the field in notices and in the steps its write-back records:
    // "포탈 치킨 설정 HP (Config.HealHP): 50 → 65", in the language in use.
    void setLabel(UiText label) { m_label = label; }
    const UiText& label() const { return m_label; }

    QString text() const;
    const std::optional<QString>& oldValue() const { return m_oldValue; }
    const QString& key() const { return m_key; }
    const QString& terminator() const { return m_terminator; }
    // The setting the key prefix and terminator name, when they name an assignment: the field
    // then shows and writes that assignment's value wherever and however it is written.
    const std::optional<SettingKey>& settingKey() const { return m_setting; }
    QWidget* widget() const;
    ScriptDocument& document() const { return m_document; }

private:
    void setText(const QString& value);
    void checkInput(const QString& value);

    QPointer<QLineEdit> m_edit;
    QPointer<QComboBox> m_combo;
    ScriptDocument& m_document;
    PlatformServices& m_services;
    QString m_key;
    QString m_terminator;
    std::optional<SettingKey> m_setting;
    int m_longest = 0;
    QByteArray m_notice; // Korean source, translated when shown
    std::optional<SettingKind> m_kind;
    SettingLimits m_limits;
    TextScope m_scope;
    QString m_refusal;
    QString m_shown;        // what the box was given from the script
    bool m_filling = false; // the box is being set from the script: no input check
    Entry m_entry = Entry::AnyText;
    QString m_title;
    UiText m_label;
    std::optional<QString> m_oldValue;
};

// The fields a write-back left as they were, by their titles, in table order.
struct UnwrittenFields {
    QStringList emptyBoxes;
    QStringList linesNotFound;
    // "title: why ('what was typed')" for each box whose text is no value of its kind.
    QStringList refused;

    bool isEmpty() const {
        return emptyBoxes.isEmpty() && linesNotFound.isEmpty() && refused.isEmpty();
    }
    // One notice naming every field that was not written and why; empty when there is none.
    QString notice() const;
    // Shows that notice (OK, information icon, the dialogs' title) when a field was not written.
    void tell(PlatformServices& services) const;
};

// Everything a window shows from the script, read at once instead of one search per box:
// switches, value fields, and values a window places itself. A setting named by its key is
// looked up among the script's assignments, read once (SettingIndex); the rest (an item line
// and its commented-out copy, an object's field) in one pass for all their exact texts
// (ScriptReader). The boxes are then set in the order they were added. Every window fills
// itself this way.
class WindowFill {
public:
    // The switch shown as how says (SwitchBinding::show).
    void addSwitch(SwitchBinding* binding, SwitchBinding::Show how = SwitchBinding::Show::ByRule);
    // The switch ticked when its true line occurs, never unticked.
    void addTick(SwitchBinding* binding) { addSwitch(binding, SwitchBinding::Show::TickOnly); }
    void addField(ValueField* field);
    // The value after key up to terminator, handed to apply.
    void addValue(const QString& key, const QString& terminator,
                  std::function<void(const std::optional<QString>&)> apply);
    // Reads text once and sets every box added. A box whose key the script sets several times
    // says so in its tooltip (the window shows and writes the last one, which the bot ends up
    // with).
    void fill(const QString& text) const;

private:
    std::vector<QString> m_lines;
    std::vector<std::pair<QString, QString>> m_values; // key, terminator
    // In the order added: a switch with the index of its line, or a value's setter; a value
    // that names an assignment is read by its key.
    struct Step {
        QPointer<SwitchBinding> binding;
        SwitchBinding::Show how = SwitchBinding::Show::ByRule;
        size_t index = 0;
        std::function<void(const std::optional<QString>&)> apply;
        std::optional<SettingKey> setting;
        QPointer<QWidget> widget; // a field's box, told when its key is set several times
    };
    bool m_byKey = false; // some step reads the script's assignments
    std::vector<Step> m_steps;
};

// The value fields of one dialog, written back in table order.
class ValueFieldSet {
public:
    ValueField* add(std::unique_ptr<ValueField> field);
    // Writes every field; the ones left as they were are returned for the window to name.
    UnwrittenFields writeBack();
    ValueField* find(const QString& boxName) const;
    const std::vector<std::unique_ptr<ValueField>>& fields() const { return m_fields; }

private:
    std::vector<std::unique_ptr<ValueField>> m_fields;
};

} // namespace orv
