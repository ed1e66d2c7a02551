#include "dialogs/common/bindings.h"
#include "dialogs/common/typedvalue.h"

#include "dialogs/common/settingsdialog.h"
#include "dialogs/common/uitexts.h"
#include "document/scriptdocument.h"
#include "platform/services.h"
#include "text/scriptreader.h"
#include "text/textprocedures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <limits>

namespace orv {

SwitchBinding::SwitchBinding(QCheckBox* box, ScriptDocument& document, PlatformServices& services,
                             QString falseLine, QString trueLine)
    : QObject(box), m_box(box), m_document(document), m_services(services),
      m_falseLine(std::move(falseLine)), m_trueLine(std::move(trueLine)),
      m_key(SwitchKey::ofLines(m_falseLine, m_trueLine)) {
    // clicked() comes only from the user: a completed left click or the keyboard. It arrives
    // after the box changed, so the state before the change is the opposite of the new one.
    connect(box, &QCheckBox::clicked, this, &SwitchBinding::onClicked);
}

void SwitchBinding::onClicked(bool checkedNow) {
    const QString text = m_document.plainText();
    // No script is open (none yet, or it was reset): nothing can change, and the user is told
    // so rather than that one line is missing.
    if (text.isEmpty()) {
        show(Show::ScriptState, false);
        m_services.messageBox(
            QCoreApplication::translate("orv::SwitchBinding",
                                        "열린 스크립트가 없습니다. 먼저 스크립트를 여세요."),
            dialogTitle(), PlatformServices::Icon::Information, PlatformServices::Buttons::Ok);
        return;
    }
    if (m_key) {
        // The script's own line for the key, however it is spaced: only its value changes.
        const SettingIndex index(text);
        const std::vector<const Assignment*> found = index.occurrences(m_key->name);
        if (!found.empty()) {
            const QString& value = checkedNow ? m_key->trueValue : m_key->falseValue;
            EditStep step = EditStep::switchStep(label(), m_falseLine, m_trueLine, checkedNow);
            if (!m_labelText.isEmpty())
                step.named(m_labelText);
            // The bot ends up with the last one; a step names it among several.
            if (found.size() > 1)
                step.at(int(found.size()) - 1, int(found.size()));
            const Assignment& last = *found.back();
            if (normalizedValue(index.valueOf(last)) == normalizedValue(value))
                return;
            m_document.applyEdit(step, withValue(text, last, value));
            return;
        }
    }
    // With neither line in the script the toggle would rewrite nothing, and a box showing a
    // change the bot never reads would mislead: the box goes back and the user is told.
    const auto [start, end] = m_scope ? m_scope(text) : std::pair{qsizetype(0), text.size()};
    const QString part = text.mid(start, end - start);
    if (!contains(part, m_falseLine) && !contains(part, m_trueLine)) {
        show(Show::ScriptState, false);
        // The caption as the user reads it, in the language in use.
        const QString caption = m_box ? m_box->text().remove(u'&') : label();
        m_services.messageBox(
            QCoreApplication::translate("orv::SwitchBinding",
                                        "스크립트에 '%1' 설정 줄이 없어 바꿀 수 없습니다.")
                .arg(caption),
            dialogTitle(), PlatformServices::Icon::Information, PlatformServices::Buttons::Ok);
        return;
    }
    EditStep step = EditStep::switchStep(label(), m_falseLine, m_trueLine, checkedNow);
    if (!m_labelText.isEmpty())
        step.named(m_labelText);
    m_document.applyEdit(step, text.left(start) +
                                   toggleSwitch(part, !checkedNow, m_falseLine, m_trueLine) +
                                   text.mid(end));
}

SwitchBinding* SwitchBinding::create(SettingsDialog& dialog, const char* boxName,
                                     const CatalogSetting& setting) {
    auto* box = new QCheckBox(&dialog);
    box->setObjectName(QString::fromUtf8(boxName));
    ui::keep(box, "text", setting.label());
    auto* binding = new SwitchBinding(box, dialog.document(), dialog.services(), setting.falseLine,
                                      setting.trueLine);
    binding->setLabel(setting.label());
    return binding;
}

void SwitchBinding::setLabel(UiText label) {
    m_labelText = label;
    m_label = label.korean();
}

QString SwitchBinding::label() const {
    if (!m_label.isEmpty() || !m_box)
        return m_label;
    return m_box->text().remove(u'&');
}

bool SwitchBinding::lineOccurs(Show how, const SettingIndex& index) const {
    const QString& line = lineFor(how);
    if (m_key) {
        if (const std::optional<QString> value = index.switchValue(*m_key))
            return *value ==
                   normalizedValue(&line == &m_trueLine ? m_key->trueValue : m_key->falseValue);
    }
    return contains(index.text(), line);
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
    m_steps.push_back({binding, how, m_lines.size(), {}, {}, {}});
    // A switch of one key is read from the assignments; only the others need their line
    // searched for.
    if (binding->switchKey())
        m_byKey = true;
    else
        m_lines.push_back(binding->lineFor(how));
}

void WindowFill::addField(ValueField* field) {
    addValue(field->key(), field->terminator(),
             [field](const std::optional<QString>& value) { field->setValue(value); });
    m_steps.back().widget = field->widget();
}

void WindowFill::addValue(const QString& key, const QString& terminator,
                          std::function<void(const std::optional<QString>&)> apply) {
    std::optional<SettingKey> setting = SettingKey::ofField(key, terminator);
    m_byKey = m_byKey || setting.has_value();
    m_steps.push_back({nullptr,
                       SwitchBinding::Show::ByRule,
                       m_values.size(),
                       std::move(apply),
                       std::move(setting),
                       {}});
    if (!m_steps.back().setting)
        m_values.emplace_back(key, terminator);
}

void WindowFill::fill(const QString& text) const {
    std::vector<ValueKey> keys;
    keys.reserve(m_values.size());
    for (const auto& [key, terminator] : m_values)
        keys.push_back({key, terminator});
    const ScriptReading reading = keys.empty() && m_lines.empty()
                                      ? ScriptReading{}
                                      : ScriptReader(std::move(keys), m_lines).read(text);
    // Settings named by their key are looked up in the script's assignments, read once.
    std::optional<SettingIndex> index;
    if (m_byKey) {
        QList<QString> wanted;
        for (const Step& step : m_steps) {
            if (step.setting)
                wanted.append(step.setting->name);
            else if (step.binding && step.binding->switchKey())
                wanted.append(step.binding->switchKey()->name);
        }
        index.emplace(text, wanted);
    }
    // A key set several times: which line the box shows, and how often it is set.
    const auto tell = [&index](QWidget* widget, const QString& name) {
        if (!widget)
            return;
        const std::vector<const Assignment*> found = index->occurrences(name);
        widget->setToolTip(found.size() < 2 ? QString()
                                            : QCoreApplication::translate(
                                                  "orv::WindowFill",
                                                  "스크립트가 이 설정을 %1번 정합니다. 봇이 "
                                                  "마지막으로 읽는 %2번째 줄의 값을 보여 주고 "
                                                  "고칩니다.")
                                                  .arg(found.size())
                                                  .arg(found.back()->line));
    };
    for (const Step& step : m_steps) {
        if (step.apply) {
            step.apply(step.setting ? index->shownValue(*step.setting)
                                    : reading.values[step.index]);
            if (step.setting && step.setting->form == SettingKey::Form::Set)
                tell(step.widget, step.setting->name);
        } else if (step.binding) {
            const std::optional<SwitchKey>& key = step.binding->switchKey();
            step.binding->show(step.how, key ? step.binding->lineOccurs(step.how, *index)
                                             : reading.present[step.index]);
            if (key)
                tell(step.binding->box(), key->name);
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
    : m_edit(edit), m_document(document), m_services(services), m_key(row.key),
      m_terminator(row.terminator), m_setting(SettingKey::ofField(m_key, m_terminator)),
      m_longest(row.longest), m_notice(row.notice), m_kind(row.kind), m_limits(row.limits) {
    // A value is never cut short: a shortened value would replace the real one on write-back.
    edit->setMaxLength(std::numeric_limits<int>::max());
    connect(edit, &QLineEdit::textChanged, this, &ValueField::checkInput);
}

ValueField::ValueField(QComboBox* combo, ScriptDocument& document, PlatformServices& services,
                       const FieldRow& row)
    : m_combo(combo), m_document(document), m_services(services), m_key(row.key),
      m_terminator(row.terminator), m_setting(SettingKey::ofField(m_key, m_terminator)),
      m_longest(row.longest), m_notice(row.notice), m_kind(row.kind), m_limits(row.limits) {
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
    // A value from the script is shown as it stands: the check is on what the user types.
    if (m_filling || m_longest <= 0 || value.size() <= m_longest)
        return;
    const QString notice =
        m_notice.isEmpty() ? QString()
                           : QCoreApplication::translate("orv::ValueField", m_notice.constData());
    m_services.messageBox(notice, QString(), PlatformServices::Icon::None,
                          PlatformServices::Buttons::Ok);
    setText(QString());
}

void ValueField::setValue(const std::optional<QString>& value) {
    m_oldValue = value;
    m_shown = value.value_or(QString());
    m_filling = true;
    setText(m_shown);
    m_filling = false;
}

void ValueField::setEntry(Entry entry) {
    m_entry = entry;
    if (!m_edit)
        return;
    if (entry == Entry::AnyText) {
        m_edit->setValidator(nullptr);
        return;
    }
    // Any number of digits: one digit too many must still reach the length check, whose
    // notice tells the user the largest value. Text put in from the script is not refused.
    const QString digits =
        entry == Entry::SignedNumber ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*");
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(digits), m_edit));
}

QString ValueField::title() const {
    if (!m_label.isEmpty())
        return m_label.shown();
    if (!m_title.isEmpty() || !widget())
        return m_title;
    return widget()->objectName();
}

ValueField::Written ValueField::writeBack() {
    m_refusal.clear();
    QString now = text();
    // What the user did not touch is left as the script has it, and nothing is said of it.
    if (now == m_shown)
        return Written::Unchanged;
    const QString before = m_document.plainText();
    const Assignment* entry = nullptr;
    std::optional<SettingIndex> index;
    if (m_setting) {
        // The assignment the field shows, found by its key; a value no longer as it was shown
        // was changed meanwhile, and that change is kept.
        index.emplace(before);
        entry = index->shown(*m_setting);
        if (!m_oldValue || !entry || index->shownValue(*m_setting, *entry) != m_oldValue)
            return Written::LineNotFound;
    }
    const auto [start, end] = m_scope ? m_scope(before) : std::pair{qsizetype(0), before.size()};
    const QString part = before.mid(start, end - start);
    if (!m_setting && (!m_oldValue || !part.contains(m_key + *m_oldValue + m_terminator))) {
        // An absent key has nothing to replace; an old value that no longer stands in the
        // script was changed meanwhile, and that change is kept.
        return Written::LineNotFound;
    }
    // An empty value, or a sign without digits, would break the script line.
    if (now.trimmed().isEmpty() || (m_entry == Entry::SignedNumber && now == QLatin1String("-")))
        return Written::EmptyBox;
    if (m_kind) {
        const bool insideBrackets = m_key.endsWith(u'[');
        const TypedValue value = typedValue(*m_kind, m_limits, now, insideBrackets);
        if (!value.literal) {
            m_refusal = value.refusal;
            return Written::Refused;
        }
        now = *value.literal;
    }
    if (now == *m_oldValue)
        return Written::Yes;
    EditStep step = EditStep::valueStep(m_key, m_terminator, *m_oldValue, now);
    if (!m_label.isEmpty())
        step.named(m_label);
    if (m_setting) {
        if (const int count = index->count(m_setting->name);
            m_setting->form == SettingKey::Form::Set && count > 1)
            step.at(count - 1, count);
        m_document.applyEdit(step, withShownValue(before, *m_setting, *entry, now));
    } else {
        m_document.applyEdit(step, before.left(start) +
                                       writeBackValue(part, m_key, *m_oldValue, now, m_terminator) +
                                       before.mid(end));
    }
    setValue(now);
    return Written::Yes;
}

QString UnwrittenFields::notice() const {
    auto quoted = [](const QStringList& titles) {
        QStringList names;
        for (const QString& title : titles)
            names.append(u'\'' + title + u'\'');
        return names.join(QStringLiteral(", "));
    };
    QStringList lines;
    if (!emptyBoxes.isEmpty())
        lines.append(QCoreApplication::translate("orv::UnwrittenFields",
                                                 "%1 칸이 비어 있어 저장하지 않았습니다.")
                         .arg(quoted(emptyBoxes)));
    if (!linesNotFound.isEmpty())
        lines.append(QCoreApplication::translate(
                         "orv::UnwrittenFields",
                         "스크립트에서 %1 설정 줄을 찾을 수 없어 저장하지 않았습니다.")
                         .arg(quoted(linesNotFound)));
    for (const QString& each : refused)
        lines.append(QCoreApplication::translate("orv::UnwrittenFields", "%1 (저장하지 않았습니다)")
                         .arg(each));
    return lines.join(u'\n');
}

void UnwrittenFields::tell(PlatformServices& services) const {
    if (isEmpty())
        return;
    services.messageBox(notice(), dialogTitle(), PlatformServices::Icon::Information,
                        PlatformServices::Buttons::Ok);
}

ValueField* ValueFieldSet::add(std::unique_ptr<ValueField> field) {
    m_fields.push_back(std::move(field));
    return m_fields.back().get();
}

UnwrittenFields ValueFieldSet::writeBack() {
    UnwrittenFields unwritten;
    if (m_fields.empty())
        return unwritten;
    // The whole write-back is one step for the user, holding the fields that changed.
    ScriptDocument::EditGroup group(m_fields.front()->document());
    for (auto& field : m_fields) {
        switch (field->writeBack()) {
        case ValueField::Written::Yes:
        case ValueField::Written::Unchanged:
            break;
        case ValueField::Written::Refused:
            unwritten.refused.append(
                QCoreApplication::translate("orv::UnwrittenFields", "'%1' 칸: %2 ('%3')")
                    .arg(field->title(), field->refusal(), field->text()));
            break;
        case ValueField::Written::EmptyBox:
            unwritten.emptyBoxes.append(field->title());
            break;
        case ValueField::Written::LineNotFound:
            unwritten.linesNotFound.append(field->title());
            break;
        }
    }
    return unwritten;
}

ValueField* ValueFieldSet::find(const QString& boxName) const {
    for (const auto& field : m_fields)
        if (field->widget() && field->widget()->objectName() == boxName)
            return field.get();
    return nullptr;
}

} // namespace orv
