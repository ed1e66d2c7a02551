#include "dialogs/common/linelistdialog.h"

#include "controls/candybutton/candybutton.h"
#include "dialogs/common/bindings.h"
#include "dialogs/common/uitexts.h"
#include "document/scriptdocument.h"
#include "text/u8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// The gap the window leaves between its frames and buttons.
constexpr int kGap = 105;

// A drawn button as its design places it, its caption following the language.
void applyDesign(CandyButton* button, const ButtonDesign& design, const char* context) {
    applyButtonDesign(button, design);
    ui::keep(button, "Caption", UiText{context, design.caption});
}

} // namespace

LineListDialog::LineListDialog(ScriptDocument& document, PlatformServices& services,
                               const LineListForm& form)
    : SettingsDialog(document, services, u8(form.name), UiText{form.context, form.caption}) {
    // The window opens at its described size and may be made larger, never smaller: the status
    // frame and its list take all it grows by, so that long lines can be read. Below the status
    // frame is the margin the described size leaves there, so at that size it stands as
    // described and the frames above it do not move.
    const QSize described(twips(form.width), twips(form.height));
    setMinimumSize(described);
    resize(described);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(
        twips(form.switchFrame.left), twips(form.switchFrame.top), twips(form.switchFrame.left),
        std::max(described.height() - twips(form.statusFrame.top) - twips(form.statusFrame.height),
                 0));
    column->setSpacing(twips(kGap));

    // The switch and the add and remove buttons, in one row.
    auto* top = new QHBoxLayout;
    top->setSpacing(twips(kGap));
    const SettingsCatalog& catalog = SettingsCatalog::instance();
    const CatalogSetting& switchSetting = catalog.setting(form.switchSetting);
    const ListEntry& listEntry = catalog.list(form.list);
    const UiText switchCaption = switchSetting.label();
    auto* switchFrame = new QGroupBox(this);
    switchFrame->setObjectName(QStringLiteral("Frame1"));
    ui::keep(switchFrame, "title", switchCaption);
    switchFrame->setFixedSize(twips(form.switchFrame.width), twips(form.switchFrame.height));
    auto* switchBox = new QCheckBox(switchFrame);
    switchBox->setObjectName(QStringLiteral("Check1"));
    ui::keep(switchBox, "text", switchCaption);
    auto* switchLayout = new QHBoxLayout(switchFrame);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    switchLayout->addWidget(switchBox, 0, Qt::AlignCenter);
    m_switch = new SwitchBinding(switchBox, document, services, switchSetting.falseLine,
                                 switchSetting.trueLine);
    // Its steps name it by its caption, in the language in use when they are shown.
    m_switch->setLabel(switchCaption);
    top->addWidget(switchFrame);
    auto* add = new CandyButton(this, &services, CandyButton::Start::AwaitingDesign);
    applyDesign(add, form.addButton, form.context);
    auto* remove = new CandyButton(this, &services, CandyButton::Start::AwaitingDesign);
    applyDesign(remove, form.removeButton, form.context);
    top->addWidget(add, 0, Qt::AlignBottom);
    top->addWidget(remove, 0, Qt::AlignBottom);
    top->addStretch(1);
    column->addLayout(top);

    // The status frame comes first in the code because the builder writes into its line field.
    auto* statusFrame = new QGroupBox(this);
    statusFrame->setObjectName(QStringLiteral("Frame3"));
    ui::keep(statusFrame, "title", UiText{form.context, form.statusCaption});
    statusFrame->setMinimumSize(twips(form.statusFrame.width), twips(form.statusFrame.height));
    auto* lineLabel = new QLabel(statusFrame);
    lineLabel->setObjectName(u8(form.lineLabel));
    ui::keep(lineLabel, "text", UiText{form.context, form.lineLabelCaption});
    auto* lineField = new QLineEdit(statusFrame);
    lineField->setObjectName(QStringLiteral("Text1"));
    auto* statusList = new QListWidget(statusFrame);
    statusList->setObjectName(QStringLiteral("List1"));
    statusList->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* statusGrid = new QGridLayout(statusFrame);
    statusGrid->setContentsMargins(twips(120), twips(120), twips(120), twips(120));
    statusGrid->addWidget(lineLabel, 0, 0);
    statusGrid->addWidget(lineField, 0, 1);
    statusGrid->addWidget(statusList, 1, 0, 1, 2);

    // The builder: a caption and a selector per row, each group's create button on the right.
    auto* builderFrame = new QGroupBox(this);
    builderFrame->setObjectName(QStringLiteral("Frame2"));
    ui::keep(builderFrame, "title", UiText{form.context, form.builderCaption});
    builderFrame->setFixedSize(twips(form.builderFrame.width), twips(form.builderFrame.height));
    auto* builderGrid = new QGridLayout(builderFrame);
    const int lastRight = twips(form.builderFrame.width - form.createLeft) -
                          (form.groups.empty() ? 0 : form.groups.front().button.width);
    builderGrid->setContentsMargins(twips(120), twips(120), std::max(lastRight, 0), 0);
    builderGrid->setHorizontalSpacing(0);
    builderGrid->setVerticalSpacing(twips(120));
    builderGrid->setColumnMinimumWidth(0, twips(form.selectorLeft - 120));
    builderGrid->setColumnStretch(2, 1);
    auto* builder = new PieceBuilder(lineField, this);
    int row = 0;
    for (const SelectorRow& selector : form.rows) {
        auto* caption = new QLabel(builderFrame);
        caption->setObjectName(u8(selector.label));
        ui::keep(caption, "text", UiText{form.context, selector.caption});
        auto* combo = new QComboBox(builderFrame);
        combo->setObjectName(u8(selector.combo));
        combo->setFixedWidth(twips(form.selectorWidth));
        auto* slot = new QLabel(this);
        slot->setObjectName(u8(selector.slot));
        slot->hide();
        builder->addRow(combo, slot, selector.pieces, form.context);
        builderGrid->addWidget(caption, row, 0);
        builderGrid->addWidget(combo, row, 1);
        ++row;
    }
    builderGrid->setRowStretch(row, 1);
    builderGrid->setColumnMinimumWidth(
        2, twips(form.createLeft - form.selectorLeft - form.selectorWidth));
    const QString lineEnd = u8(listEntry.lineEnd);
    for (const PieceGroup& group : form.groups) {
        auto* create = new CandyButton(builderFrame, &services, CandyButton::Start::AwaitingDesign);
        applyDesign(create, group.button, form.context);
        builderGrid->addWidget(create, group.firstRow, 3, group.rowCount, 1, Qt::AlignTop);
        builder->addGroup(create, group.firstRow, group.rowCount, lineEnd);
    }

    column->addWidget(builderFrame);
    column->addWidget(statusFrame, 1);

    m_editor =
        new ListEditor(lineField, statusList, document, services, listEntry, form.texts, this);
    connect(add, &CandyButton::Click, m_editor, &ListEditor::add);
    connect(remove, &CandyButton::Click, m_editor, &ListEditor::remove);
}

void LineListDialog::refreshFromScript() {
    WindowFill fill;
    fill.addTick(m_switch);
    fill.fill(m_document.plainText());
    // Asked again while open, the window shows the section once, not a second time below.
    m_editor->refillSection();
}

} // namespace orv
