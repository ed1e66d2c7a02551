#pragma once

#include <QList>
#include <QString>

#include "text/uitext.h"

namespace orv {

// One change a window made to a script, as data: what it changed (a switch, a value, a list
// line) with its lines or key and the state or value before and after. Steps drive undo, the
// changes view, the unsaved-changes guard and applying the same changes to other scripts.
struct EditStep {
    enum class Kind {
        Switch,          // falseLine / trueLine; switchedOn is the state after
        Value,           // key, terminator; oldValue -> newValue
        ListLineAdded,   // line below marker; for a push list (key set), the line after its
                         // last live push
        ListLineRemoved, // every whole line equal to line; for a push list (key set), every
                         // line that holds a live push of key with oldValue alone
        WholeText,       // the whole text replaced (an earlier version, recovered work);
                         // label says which. It belongs to this script alone.
        Assignment,      // any `key = value;` of the script: key; oldValue -> newValue, the
                         // value literals as written
    };

    Kind kind = Kind::Switch;
    // What people call the setting: a switch's caption ("바알 사냥"), a list's name ("큐빙"),
    // a value's label ("포탈 치킨 설정 HP"), in Korean as the window's source text has it.
    // labelContext, when set, is the translation context of that text, so the description
    // names the setting in the language in use; without one the label is shown as it is.
    QString label;
    const char* labelContext = nullptr;

    QString falseLine;
    QString trueLine;
    bool switchedOn = false;

    QString key;
    QString terminator;
    QString oldValue;
    QString newValue;

    QString marker;
    QString line;

    // For a step on a key the script sets several times: which of its live assignments the
    // step changed (0 the first) and how many the script had. 0 occurrences: the key was set
    // once, or the step does not say. For a list's value (inList): the push's place in the
    // list and the list's length.
    int occurrence = 0;
    int occurrences = 0;
    // An Assignment step on a value pushed to the list key (`NAME.push(VALUE);`): the push
    // holding oldValue now holds newValue.
    bool inList = false;
    // Where a push added to a list goes: after the live push of anchor (the value before it in
    // the edited list), or first in the list when anchorFirst; without either, or when the
    // script has no push of anchor, after the list's last live push.
    QString anchor;
    bool anchorFirst = false;

    static EditStep switchStep(const QString& label, const QString& falseLine,
                               const QString& trueLine, bool switchedOn);
    static EditStep valueStep(const QString& key, const QString& terminator,
                              const QString& oldValue, const QString& newValue);
    // The same step named by its label: "포탈 치킨 설정 HP (Config.HealHP): 50 → 65".
    EditStep& named(const UiText& name);
    static EditStep listLineAdded(const QString& label, const QString& marker, const QString& line);
    static EditStep listLineRemoved(const QString& label, const QString& line);
    // A line of a list built by `NAME.push(VALUE);` lines: key and label are NAME
    // ("Config.PickitFiles"), newValue (added) or oldValue (removed) is VALUE as written, and
    // line is the statement "NAME.push(VALUE);".
    static EditStep pushLineAdded(const QString& name, const QString& value);
    static EditStep pushLineRemoved(const QString& name, const QString& value);
    static EditStep wholeText(const QString& label);
    static EditStep assignmentStep(const QString& key, const QString& oldValue,
                                   const QString& newValue);
    // A value of the list NAME changed in place: "Config.PickitFiles: \"a.nip\" → \"b.nip\"".
    static EditStep pushValueStep(const QString& name, const QString& oldValue,
                                  const QString& newValue);
    // The same step on the given one of the key's live assignments, of count.
    EditStep& at(int index, int count) {
        occurrence = index;
        occurrences = count;
        return *this;
    }

    // A short description in the language in use: "바알 사냥: 꺼짐 → 켜짐",
    // "Config.HealHP: 50 → 65", "포탈 치킨 설정 HP (Config.HealHP): 50 → 65",
    // "Config.ClearType: 0xF → 0x7",
    // "큐빙 줄 추가: Config.Recipes.push([Recipe.Token]);",
    // "Config.PickitFiles 줄 제거: Config.PickitFiles.push(\"default.nip\");".
    QString description() const;

    // Two steps are equal when they change the same thing alike; the translation context of
    // the label and where an added push goes (its anchor) do not count.
    bool operator==(const EditStep& other) const;
};

// What a recorded edit says about itself: one step's description, or the first one's and how
// many more ("Config.HealHP: 50 → 65 외 2개").
QString describeSteps(const QList<EditStep>& steps);

} // namespace orv
