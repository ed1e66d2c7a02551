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

const QString& SwitchBinding::lineFor(Show how) const {
    return how == Show::TickOnly || m_rule == FillRule::TickOnTrueLine ? m_trueLine : m_falseLine;
}

void SwitchBinding::show(Show how, bool lineOccurs) {
    if (!m_box)
        return;
    if (how == Show::TickOnly || (how == Show::ByRule && m_rule == FillRule::TickOnTrueLine)) {
        if (lineOccurs)
            m_box->setChecked(true);
    } else {
        m_box->setChecked(m_rule == FillRule::TickOnTrueLine ? lineOccurs : !lineOccurs);
    }
}

void WindowFill::addSwitch(SwitchBinding* binding, SwitchBinding::Show how) {
    m_steps.push_back({binding, how, m_lines.size(), {}});
    m_lines.push_back(binding->lineFor(how));
}

void WindowFill::addField(ValueField* field) {
    addValue(field->key(), field->terminator(),
             [field](const std::optional<QString>& value) { field->setValue(value); });
}

void WindowFill::addValue(const QString& key, const QString& terminator,
                          std::function<void(const std::optional<QString>&)> apply) {
    m_steps.push_back({nullptr, SwitchBinding::Show::ByRule, m_values.size(), std::move(apply)});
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
            step.binding->show(step.how, reading.present[step.index]);
        }
    }
}

SwitchBinding* SwitchSet::add(SwitchBinding* binding) {
    m_bindings.emplace_back(binding);
    return binding;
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
