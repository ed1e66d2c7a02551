/*
 * Builds EditStep values through static factories that each set the kind and only the fields that
 * kind reads, and turns a step into a one-line description. The push-list factories reuse the
 * list-line ones, build the line with pushStatement and add the key with the old or new value;
 * pushValueStep reuses assignmentStep and sets inList. description picks its wording by kind and
 * translates the label only when labelContext is set. describeSteps shows the first step's
 * description and how many more follow.
 */
#include "text/editstep.h"

#include "text/listlines.h"
#include "text/u8.h"

namespace orv {

namespace {

// "Config.HealHP = " names the setting "Config.HealHP".
QString settingName(const QString& key) {
    // "Config.HealHP = " and "Config.PickitFiles.push(\"" name the setting before their
    // assignment or opening call.
    QString name = key.trimmed();
    // Trailing '=', ':', '(', quotes and spaces are cut one at a time until some other character
    // stands last: "Config.HealHP = " trims to "Config.HealHP =", then loses '=' and ' ' to give
    // "Config.HealHP"; "Config.PickitFiles.push(\"" loses '"' and '(' to give
    // "Config.PickitFiles.push".
    while (!name.isEmpty() && QStringLiteral("=:(\"' ").contains(name.back()))
        name.chop(1);
    return name;
}

QString onOff(bool on) {
    return on ? QCoreApplication::translate("orv::EditStep", "켜짐")
              : QCoreApplication::translate("orv::EditStep", "꺼짐");
}

} // namespace

EditStep EditStep::switchStep(const QString& label, const QString& falseLine,
                              const QString& trueLine, bool switchedOn) {
    EditStep step;
    step.kind = Kind::Switch;
    step.label = label;
    step.falseLine = falseLine;
    step.trueLine = trueLine;
    step.switchedOn = switchedOn;
    return step;
}

EditStep EditStep::valueStep(const QString& key, const QString& terminator, const QString& oldValue,
                             const QString& newValue) {
    EditStep step;
    step.kind = Kind::Value;
    step.key = key;
    step.terminator = terminator;
    step.oldValue = oldValue;
    step.newValue = newValue;
    return step;
}

// Keeps the Korean source text and its translation context, so description can translate it later.
// It returns *this so it chains after a factory: valueStep(...).named(name).
EditStep& EditStep::named(const UiText& name) {
    label = name.korean();
    labelContext = name.context;
    return *this;
}

// Every field is compared except labelContext, anchor and anchorFirst.
bool EditStep::operator==(const EditStep& o) const {
    return kind == o.kind && label == o.label && falseLine == o.falseLine &&
           trueLine == o.trueLine && switchedOn == o.switchedOn && key == o.key &&
           terminator == o.terminator && oldValue == o.oldValue && newValue == o.newValue &&
           marker == o.marker && line == o.line && occurrence == o.occurrence &&
           occurrences == o.occurrences && inList == o.inList;
}

EditStep EditStep::listLineAdded(const QString& label, const QString& marker, const QString& line) {
    EditStep step;
    step.kind = Kind::ListLineAdded;
    step.label = label;
    step.marker = marker;
    step.line = line;
    return step;
}

EditStep EditStep::listLineRemoved(const QString& label, const QString& line) {
    EditStep step;
    step.kind = Kind::ListLineRemoved;
    step.label = label;
    step.line = line;
    return step;
}

EditStep EditStep::pushLineAdded(const QString& name, const QString& value) {
    // The marker stays empty, and name serves as both label and key, so the description reads
    // "NAME 줄 추가: NAME.push(VALUE);".
    EditStep step = listLineAdded(name, QString(), pushStatement(name, value));
    step.key = name;
    step.newValue = value;
    return step;
}

EditStep EditStep::pushLineRemoved(const QString& name, const QString& value) {
    EditStep step = listLineRemoved(name, pushStatement(name, value));
    step.key = name;
    step.oldValue = value;
    return step;
}

EditStep EditStep::wholeText(const QString& label) {
    EditStep step;
    step.kind = Kind::WholeText;
    step.label = label;
    return step;
}

EditStep EditStep::assignmentStep(const QString& key, const QString& oldValue,
                                  const QString& newValue) {
    EditStep step;
    step.kind = Kind::Assignment;
    step.key = key;
    step.oldValue = oldValue;
    step.newValue = newValue;
    return step;
}

EditStep EditStep::pushValueStep(const QString& name, const QString& oldValue,
                                 const QString& newValue) {
    // An Assignment with inList set, so its description reads like any assignment's.
    EditStep step = assignmentStep(name, oldValue, newValue);
    step.inList = true;
    return step;
}

QString EditStep::description() const {
    const QString arrow = u8(" → ");
    // The UTF-8 bytes of label are the source text looked up in labelContext.
    QString shownLabel = labelContext
                             ? QCoreApplication::translate(labelContext, label.toUtf8().constData())
                             : label;
    switch (kind) {
    case Kind::Switch:
        // The state before is the opposite of switchedOn: a step that switched on reads "꺼짐 → 켜짐".
        return shownLabel + QStringLiteral(": ") + onOff(!switchedOn) + arrow + onOff(switchedOn);
    case Kind::Value:
        // This tests label itself, not its translation. Without a label, only the setting name
        // from the key is shown.
        if (!label.isEmpty())
            return shownLabel + QStringLiteral(" (") + settingName(key) + QStringLiteral("): ") +
                   oldValue + arrow + newValue;
        return settingName(key) + QStringLiteral(": ") + oldValue + arrow + newValue;
    case Kind::ListLineAdded:
        // trimmed() drops the line's indentation and any trailing line break from the shown line.
        return QCoreApplication::translate("orv::EditStep", "%1 줄 추가: %2")
            .arg(shownLabel, line.trimmed());
    case Kind::ListLineRemoved:
        return QCoreApplication::translate("orv::EditStep", "%1 줄 제거: %2")
            .arg(shownLabel, line.trimmed());
    case Kind::WholeText:
        return shownLabel;
    case Kind::Assignment:
        // The key is shown as written, without settingName's trimming.
        return key + QStringLiteral(": ") + oldValue + arrow + newValue;
    }
    return {};
}

QString describeSteps(const QList<EditStep>& steps) {
    if (steps.isEmpty())
        return {};
    QString text = steps.first().description();
    // For three steps this gives the first step's description followed by " 외 2개".
    if (steps.size() > 1)
        text += QCoreApplication::translate("orv::EditStep", " 외 %1개").arg(steps.size() - 1);
    return text;
}

} // namespace orv
