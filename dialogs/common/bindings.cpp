#include "dialogs/common/bindings.h"

#include "document/scriptdocument.h"
#include "platform/services.h"
#include "text/scriptreader.h"
#include "text/textprocedures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <limits>

namespace orv {

SwitchBinding::SwitchBinding(QCheckBox* box, ScriptDocument& document, QString falseLine,
                             QString trueLine)
    : QObject(box), m_box(box), m_document(document), m_falseLine(std::move(falseLine)),
      m_trueLine(std::move(trueLine)) {
    // clicked() comes only from the user: a completed left click or the keyboard. It arrives
    // after the box changed, so the state before the change is the opposite of the new one.
    connect(box, &QCheckBox::clicked, this, [this](bool checkedNow) {
        m_document.applyEdit(
            EditStep::switchStep(label(), m_falseLine, m_trueLine, checkedNow),
            toggleSwitch(m_document.plainText(), !checkedNow, m_falseLine, m_trueLine));
    });
}

SwitchBinding* SwitchBinding::create(QWidget* parent, ScriptDocument& document,
                                     const SwitchRow& row) {
    auto* box = new QCheckBox(QString::fromUtf8(row.caption), parent);
    box->setObjectName(QString::fromUtf8(row.box));
    return new SwitchBinding(box, document, QString::fromUtf8(row.falseLine),
                             QString::fromUtf8(row.trueLine));
}

QString SwitchBinding::label() const {
    if (!m_label.isEmpty() || !m_box)
        return m_label;
    return m_box->text().remove(u'&');
}

void SwitchBinding::showScriptState() {
    if (!m_box)
        return;
    const QString& text = m_document.plainText();
    m_box->setChecked(m_rule == FillRule::TickOnTrueLine ? contains(text, m_trueLine)
                                                         : !contains(text, m_falseLine));
}

void SwitchBinding::tickFromScript() {
    if (m_box && contains(m_document.plainText(), m_trueLine))
        m_box->setChecked(true);
}

void SwitchBinding::fillFromScript() {
    switch (m_rule) {
    case FillRule::TickOnTrueLine:
        tickFromScript();
        break;
    case FillRule::BothWaysOnFalseLine:
        if (m_box)
            m_box->setChecked(!contains(m_document.plainText(), m_falseLine));
        break;
    }
}

const QString& SwitchBinding::fillLine() const {
    return m_rule == FillRule::BothWaysOnFalseLine ? m_falseLine : m_trueLine;
}

void SwitchBinding::fillFromPresence(bool lineOccurs) {
    if (!m_box)
        return;
    switch (m_rule) {
    case FillRule::TickOnTrueLine:
        if (lineOccurs)
            m_box->setChecked(true);
        break;
    case FillRule::BothWaysOnFalseLine:
        m_box->setChecked(!lineOccurs);
        break;
    }
}

void WindowFill::addSwitch(SwitchBinding* binding) {
    m_steps.push_back({binding, false, m_lines.size(), {}});
    m_lines.push_back(binding->fillLine());
}

void WindowFill::addTick(SwitchBinding* binding) {
    m_steps.push_back({binding, true, m_lines.size(), {}});
    m_lines.push_back(binding->trueLine());
}

void WindowFill::addField(ValueField* field) {
    addValue(field->key(), field->terminator(),
             [field](const std::optional<QString>& value) { field->setValue(value); });
}

void WindowFill::addValue(const QString& key, const QString& terminator,
                          std::function<void(const std::optional<QString>&)> apply) {
    m_steps.push_back({nullptr, false, m_values.size(), std::move(apply)});
    m_values.emplace_back(key, terminator);
}

void WindowFill::fill(const QString& text) const {
    std::vector<ValueKey> keys;
    keys.reserve(m_values.size());
    for (const auto& [key, terminator] : m_values)
        keys.push_back({key, terminator});
    const ScriptReading reading = ScriptReader(std::move(keys), m_lines).read(text);
    for (const Step& step : m_steps) {
        if (step.apply) {
            step.apply(reading.values[step.index]);
        } else if (step.binding) {
            const bool occurs = reading.present[step.index];
            if (step.tickOnly) {
                if (occurs && step.binding->box())
                    step.binding->box()->setChecked(true);
            } else {
                step.binding->fillFromPresence(occurs);
            }
        }
    }
}

SwitchBinding* SwitchSet::add(SwitchBinding* binding) {
    m_bindings.emplace_back(binding);
    return binding;
}

void SwitchSet::fillFromScript() {
    // One reading of the script for every switch (they all edit one document).
    WindowFill fill;
    ScriptDocument* document = nullptr;
    for (const auto& binding : m_bindings) {
        if (!binding)
            continue;
        if (document && document != &binding->document()) {
            for (const auto& each : m_bindings)
                if (each)
                    each->fillFromScript();
            return;
        }
        document = &binding->document();
        fill.addSwitch(binding);
    }
    if (document)
        fill.fill(document->plainText());
}

SwitchBinding* SwitchSet::find(const QString& boxName) const {
    for (const auto& binding : m_bindings)
        if (binding && binding->box() && binding->box()->objectName() == boxName)
            return binding;
    return nullptr;
}

ValueField::ValueField(QLineEdit* edit, ScriptDocument& document, PlatformServices& services,
                       const FieldRow& row)
    : m_edit(edit), m_document(document), m_services(services), m_key(QString::fromUtf8(row.key)),
      m_terminator(QString::fromUtf8(row.terminator)), m_longest(row.longest),
      m_notice(row.notice ? QString::fromUtf8(row.notice) : QString()) {
    // A value is never cut short: a shortened value would replace the real one on write-back.
    edit->setMaxLength(std::numeric_limits<int>::max());
    connect(edit, &QLineEdit::textChanged, this, &ValueField::checkInput);
}

ValueField::ValueField(QComboBox* combo, ScriptDocument& document, PlatformServices& services,
                       const FieldRow& row)
    : m_combo(combo), m_document(document), m_services(services), m_key(QString::fromUtf8(row.key)),
      m_terminator(QString::fromUtf8(row.terminator)), m_longest(row.longest),
      m_notice(row.notice ? QString::fromUtf8(row.notice) : QString()) {
    if (combo->lineEdit())
        combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    connect(combo, &QComboBox::currentTextChanged, this, &ValueField::checkInput);
}

QWidget* ValueField::widget() const {
    if (m_edit)
        return m_edit;
    return m_combo;
}

QString ValueField::text() const {
    if (m_edit)
        return m_edit->text();
    if (m_combo)
        return m_combo->currentText();
    return {};
}

void ValueField::setText(const QString& value) {
    if (m_edit) {
        m_edit->setText(value);
        m_edit->setCursorPosition(0); // a long value is read from its beginning
    } else if (m_combo) {
        // A value that is one of the entries selects it; an editable drop-down shows any
        // other value as it is. The edit text is always set, since the user may have typed
        // over the entry that is still selected.
        m_combo->setCurrentIndex(value.isEmpty() ? -1 : m_combo->findText(value));
        if (m_combo->isEditable())
            m_combo->setEditText(value);
    }
}

void ValueField::checkInput(const QString& value) {
    if (m_longest <= 0 || value.size() <= m_longest)
        return;
    m_services.messageBox(m_notice, QString(), PlatformServices::Icon::None,
                          PlatformServices::Buttons::Ok);
    setText(QString());
}

void ValueField::fillFromScript() {
    setValue(cutValue(m_document.plainText(), m_key, m_terminator));
}

void ValueField::setValue(const std::optional<QString>& value) {
    m_oldValue = value;
    setText(value.value_or(QString()));
}

bool ValueField::writeBack() {
    const QString now = text();
    // An absent key has nothing to replace, and an empty value would break the script line.
    if (!m_oldValue || now.isEmpty())
        return false;
    const QString before = m_document.plainText();
    if (!before.contains(m_key + *m_oldValue + m_terminator))
        return false;
    m_document.applyEdit(EditStep::valueStep(m_key, m_terminator, *m_oldValue, now),
                         writeBackValue(before, m_key, *m_oldValue, now, m_terminator));
    m_oldValue = now;
    return true;
}

ValueField* ValueFieldSet::add(std::unique_ptr<ValueField> field) {
    m_fields.push_back(std::move(field));
    return m_fields.back().get();
}

void ValueFieldSet::fillFromScript() {
    // One reading of the script for every field (they all edit one document).
    WindowFill fill;
    for (auto& field : m_fields) {
        if (&field->document() != &m_fields.front()->document()) {
            for (auto& each : m_fields)
                each->fillFromScript();
            return;
        }
        fill.addField(field.get());
    }
    if (!m_fields.empty())
        fill.fill(m_fields.front()->document().plainText());
}

void ValueFieldSet::writeBack() {
    if (m_fields.empty())
        return;
    // The whole write-back is one step for the user, holding the fields that changed.
    ScriptDocument::EditGroup group(m_fields.front()->document());
    for (auto& field : m_fields)
        field->writeBack();
}

ValueField* ValueFieldSet::find(const QString& boxName) const {
    for (const auto& field : m_fields)
        if (field->widget() && field->widget()->objectName() == boxName)
            return field.get();
    return nullptr;
}

} // namespace orv
