#include "dialogs/classes/classdialog.h"

#include "dialogs/common/uitexts.h"
#include "document/scriptdocument.h"
#include "text/u8.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace orv {

namespace {

// Inside a frame the rows are laid out from the frame's caption line down, with the left
// column as the layout's margin; headings and check boxes count as one caption line high.
constexpr int kFrameOrigin = 240;
constexpr int kLeftColumn = 240;
constexpr int kLineHeight = 255;
constexpr int kBoxHeight = 285;

// One row of the frame, in the order of its top.
struct Row {
    int top;
    int left;
    int height;
    QHBoxLayout* line;
};

} // namespace

ClassDialog::ClassDialog(ScriptDocument& document, PlatformServices& services,
                         const ClassFrame& layout, std::span<const ClassSwitch> switches,
                         std::span<const ClassField> fields)
    : SettingsDialog(document, services, u8(layout.window.name),
                     UiText{kClassTexts, layout.window.caption}) {
    build(layout, switches, fields);
    // Not virtual here: the window is still being made.
    ClassDialog::refreshFromScript();
}

QString ClassDialog::closingQuestion() {
    return QCoreApplication::translate("orv::ClassDialog", "캐릭터 설정을 저장 하시겠습니까?");
}

void ClassDialog::build(const ClassFrame& layout, std::span<const ClassSwitch> switches,
                        std::span<const ClassField> fields) {
    const ClassFrame::Window& window = layout.window;
    const ClassFrame::Frame& frame = layout.frame;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(twips(frame.left), twips(frame.top),
                              twips(std::max(0, window.clientWidth - frame.left - frame.width)),
                              twips(std::max(0, window.clientHeight - frame.top - frame.height)));
    auto* group = new QGroupBox(this);
    group->setObjectName(u8(frame.name));
    ui::keep(group, "title", UiText{kClassTexts, frame.caption});
    outer->addWidget(group);

    std::vector<Row> rows;

    auto* heading = new QLabel(group);
    heading->setObjectName(u8(layout.heading.name));
    ui::keep(heading, "text", UiText{kClassTexts, layout.heading.text});
    auto* headingRow = new QHBoxLayout;
    headingRow->addWidget(heading);
    rows.push_back({layout.heading.top, layout.heading.left, kLineHeight, headingRow});

    for (const ClassSwitch& entry : switches) {
        const CatalogSetting& setting = SettingsCatalog::instance().setting(entry.setting);
        auto* box = new QCheckBox(group);
        box->setObjectName(u8(entry.box));
        ui::keep(box, "text", setting.label());
        auto* binding =
            new SwitchBinding(box, m_document, m_services, setting.falseLine, setting.trueLine);
        binding->setLabel(setting.label());
        m_switches.add(binding);
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        rows.push_back({entry.top, kLeftColumn, kLineHeight, row});
    }

    for (const ClassField& entry : fields) {
        const CatalogSetting& setting = SettingsCatalog::instance().setting(entry.setting);
        auto* edit = new QLineEdit(group);
        edit->setObjectName(u8(entry.box));
        edit->setFixedSize(twips(entry.width), twips(kBoxHeight));
        const UiText caption = setting.label();
        auto* label = new QLabel(group);
        label->setObjectName(u8(entry.label));
        ui::keep(label, "text", caption);
        ValueField* field = m_fields.add(std::make_unique<ValueField>(
            edit, m_document, m_services, FieldRow::of(entry.box, setting)));
        field->setEntry(entry.entry);
        // Notices and steps name the field by the label the user reads beside it.
        field->setLabel(caption);
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addSpacing(twips(entry.labelLeft - kLeftColumn - entry.width));
        row->addWidget(label);
        rows.push_back({entry.top, kLeftColumn, kBoxHeight, row});
    }

    // The described arrangement: every row at its own top, the gaps between rows kept.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.top < b.top; });
    auto* column = new QVBoxLayout(group);
    column->setSpacing(0);
    column->setContentsMargins(twips(kLeftColumn), 0, twips(kLeftColumn), twips(kLeftColumn));
    int bottom = kFrameOrigin;
    for (const Row& row : rows) {
        column->addSpacing(twips(std::max(0, row.top - bottom)));
        row.line->insertSpacing(0, twips(row.left - kLeftColumn));
        row.line->addStretch(1);
        column->addLayout(row.line);
        bottom = row.top + row.height;
    }
    column->addStretch(1);

    resize(twips(window.clientWidth), twips(window.clientHeight));
}

void ClassDialog::refreshFromScript() {
    // One reading of the script. Ticking a box from the script writes nothing; only the
    // user's change does. Each value is kept as the old value and shown; the input check runs
    // on it.
    WindowFill fill;
    for (SwitchBinding* binding : m_switches.bindings())
        if (binding)
            fill.addTick(binding);
    for (const auto& field : m_fields.fields())
        fill.addField(field.get());
    fill.fill(m_document.plainText());
}

void ClassDialog::closeEvent(QCloseEvent* event) {
    // The switches were written when they were changed; only the values wait for the answer.
    // A field left as it was is named, so the user does not take it for saved.
    if (askYesNo(closingQuestion()))
        m_fields.writeBack().tell(m_services);
    event->accept();
}

} // namespace orv
