#include "dialogs/common/listeditor.h"
#include "text/u8.h"

#include "controls/candybutton/candybutton.h"
#include "controls/candybutton/candyinstances.h"
#include "dialogs/common/bindings.h"
#include "document/scriptdocument.h"
#include "platform/services.h"
#include "text/listlines.h"
#include "text/textprocedures.h"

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

} // namespace

PieceBuilder::PieceBuilder(QLineEdit* lineField, QObject* parent)
    : QObject(parent), m_lineField(lineField) {}

void PieceBuilder::addRow(QComboBox* combo, QLabel* slot, std::span<const Piece> pieces) {
    for (const Piece& piece : pieces)
        combo->addItem(u8(piece.entry));
    combo->setCurrentIndex(-1);
    slot->setTextFormat(Qt::PlainText);
    slot->clear();
    m_slots.push_back(slot);
    // Only the user's choice sets the slot; the pieces live in the dialog's static tables.
    connect(combo, &QComboBox::activated, slot, [slot, pieces](int index) {
        if (index >= 0 && index < static_cast<int>(pieces.size()))
            slot->setText(u8(pieces[static_cast<std::size_t>(index)].text));
    });
}

void PieceBuilder::addGroup(CandyButton* button, int firstRow, int rowCount,
                            const QString& lineEnd) {
    std::vector<QLabel*> group(m_slots.begin() + firstRow, m_slots.begin() + firstRow + rowCount);
    connect(button, &CandyButton::Click, this, [this, group, lineEnd] {
        QStringList texts;
        for (const QLabel* slot : group)
            texts.append(slot->text());
        if (m_lineField)
            m_lineField->setText(join(texts, lineEnd));
    });
}

QString PieceBuilder::join(const QStringList& slotTexts, const QString& lineEnd) {
    QString line;
    for (const QString& piece : slotTexts) {
        line += piece;
        // A piece that closes the line (a token, an amulet, a ring) ends it.
        if (!lineEnd.isEmpty() && piece.endsWith(lineEnd))
            break;
    }
    return line;
}

ListEditor::ListEditor(QLineEdit* lineField, QListWidget* list, ScriptDocument& document,
                       PlatformServices& services, const ListEditorTexts& texts, QObject* parent)
    : QObject(parent), m_lineField(lineField), m_list(list), m_document(document),
      m_services(services), m_marker(u8(texts.marker)), m_terminator(u8(texts.terminator)),
      m_lineKey(u8(texts.lineKey)), m_lineEnd(u8(texts.lineEnd)), m_duplicate(u8(texts.duplicate)),
      m_incomplete(u8(texts.incomplete)), m_noMarker(u8(texts.noMarker)),
      m_noSelection(u8(texts.noSelection)) {
    connect(list, &QListWidget::itemDoubleClicked, this, &ListEditor::pick);
}

void ListEditor::appendSection() {
    if (m_list)
        m_list->addItems(text::sectionLines(m_document.plainText(), m_marker, m_terminator));
}

bool ListEditor::isDuplicate(const QString& line) const {
    if (line.isEmpty())
        return true;
    for (int row = 0; row < m_list->count(); ++row) {
        const QString item = m_list->item(row)->text();
        if (item == line)
            return true;
        // The script already runs this line; a commented-out copy may be enabled again.
        if (isActiveItem(item, m_lineKey) && cleanLine(item, m_lineKey, m_lineEnd) == line)
            return true;
    }
    return false;
}

void ListEditor::add() {
    if (!m_lineField || !m_list)
        return;
    const QString line = m_lineField->text();
    if (isDuplicate(line)) {
        tell(m_duplicate);
        m_lineField->clear();
        return;
    }
    if (!isCompleteLine(line, m_lineKey, m_lineEnd)) {
        tell(m_incomplete);
        return;
    }
    const QString before = m_document.plainText();
    if (!text::contains(before, m_marker)) {
        tell(m_noMarker);
        return;
    }
    m_document.replaceContent(text::insertBelowMarker(before, m_marker, line));
    m_list->addItem(line);
    m_lineField->clear();
}

void ListEditor::remove() {
    if (!m_list)
        return;
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty() || selected.first()->text().isEmpty()) {
        tell(m_noSelection);
        return;
    }
    const QString line = selected.first()->text();
    delete m_list->takeItem(m_list->row(selected.first()));
    // Nothing stays selected, so a second press cannot remove a line the user did not pick.
    m_list->clearSelection();
    m_list->setCurrentRow(-1);
    const QString before = m_document.plainText();
    const QString after = text::removeWholeLines(before, line);
    if (after != before)
        m_document.replaceContent(after);
}

void ListEditor::pick(const QListWidgetItem* item) {
    if (!item || !m_lineField)
        return;
    if (const std::optional<QString> line = cleanLine(item->text(), m_lineKey, m_lineEnd))
        m_lineField->setText(*line);
}

void ListEditor::tell(const QString& message) const {
    m_services.messageBox(message, dialogTitle(), PlatformServices::Icon::None,
                          PlatformServices::Buttons::Ok);
}

LineListDialog::LineListDialog(ScriptDocument& document, PlatformServices& services,
                               const LineListForm& form)
    : SettingsDialog(document, services, u8(form.name), u8(form.caption)) {
    setFixedSize(twips(form.width), twips(form.height));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(twips(form.switchFrame.left), twips(form.switchFrame.top),
                               twips(form.switchFrame.left), 0);
    column->setSpacing(twips(kGap));

    // The switch and the add and remove buttons, in one row.
    auto* top = new QHBoxLayout;
    top->setSpacing(twips(kGap));
    auto* frame1 = new QGroupBox(u8(form.switchCaption), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFixedSize(twips(form.switchFrame.width), twips(form.switchFrame.height));
    auto* check1 = new QCheckBox(u8(form.switchCaption), frame1);
    check1->setObjectName(QStringLiteral("Check1"));
    auto* frame1Layout = new QHBoxLayout(frame1);
    frame1Layout->setContentsMargins(0, 0, 0, 0);
    frame1Layout->addWidget(check1, 0, Qt::AlignCenter);
    m_switch = new SwitchBinding(check1, document, u8(form.falseLine), u8(form.trueLine));
    top->addWidget(frame1);
    auto* add = new CandyButton(this, &services, CandyButton::Start::AwaitingDesign);
    applyInstanceDesign(add, u8(form.name), QStringLiteral("CandyButton1"));
    auto* remove = new CandyButton(this, &services, CandyButton::Start::AwaitingDesign);
    applyInstanceDesign(remove, u8(form.name), QStringLiteral("CandyButton2"));
    top->addWidget(add, 0, Qt::AlignBottom);
    top->addWidget(remove, 0, Qt::AlignBottom);
    top->addStretch(1);
    column->addLayout(top);

    // The status frame comes first in the code because the builder writes into its line field.
    auto* frame3 = new QGroupBox(u8(form.statusCaption), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setFixedSize(twips(form.statusFrame.width), twips(form.statusFrame.height));
    auto* lineLabel = new QLabel(u8(form.lineLabelCaption), frame3);
    lineLabel->setObjectName(u8(form.lineLabel));
    auto* text1 = new QLineEdit(frame3);
    text1->setObjectName(QStringLiteral("Text1"));
    auto* list1 = new QListWidget(frame3);
    list1->setObjectName(QStringLiteral("List1"));
    list1->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* statusGrid = new QGridLayout(frame3);
    statusGrid->setContentsMargins(twips(120), twips(120), twips(120), twips(120));
    statusGrid->addWidget(lineLabel, 0, 0);
    statusGrid->addWidget(text1, 0, 1);
    statusGrid->addWidget(list1, 1, 0, 1, 2);

    // The builder: a caption and a selector per row, each group's create button on the right.
    auto* frame2 = new QGroupBox(u8(form.builderCaption), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setFixedSize(twips(form.builderFrame.width), twips(form.builderFrame.height));
    auto* builderGrid = new QGridLayout(frame2);
    const int lastRight = form.builderFrame.width - form.createLeft -
                          (form.groups.empty() ? 0 : form.groups.front().width);
    builderGrid->setContentsMargins(twips(120), twips(120), twips(std::max(lastRight, 0)), 0);
    builderGrid->setHorizontalSpacing(0);
    builderGrid->setVerticalSpacing(twips(120));
    builderGrid->setColumnMinimumWidth(0, twips(form.selectorLeft - 120));
    builderGrid->setColumnStretch(2, 1);
    auto* builder = new PieceBuilder(text1, this);
    int row = 0;
    for (const SelectorRow& selector : form.rows) {
        auto* caption = new QLabel(u8(selector.caption), frame2);
        caption->setObjectName(u8(selector.label));
        auto* combo = new QComboBox(frame2);
        combo->setObjectName(u8(selector.combo));
        combo->setFixedWidth(twips(form.selectorWidth));
        auto* slot = new QLabel(this);
        slot->setObjectName(u8(selector.slot));
        slot->hide();
        builder->addRow(combo, slot, selector.pieces);
        builderGrid->addWidget(caption, row, 0);
        builderGrid->addWidget(combo, row, 1);
        ++row;
    }
    builderGrid->setRowStretch(row, 1);
    builderGrid->setColumnMinimumWidth(
        2, twips(form.createLeft - form.selectorLeft - form.selectorWidth));
    const QString lineEnd = u8(form.texts.lineEnd);
    for (const PieceGroup& group : form.groups) {
        auto* create = new CandyButton(frame2, &services, CandyButton::Start::AwaitingDesign);
        applyInstanceDesign(create, u8(form.name), u8(group.button));
        builderGrid->addWidget(create, group.firstRow, 3, group.rowCount, 1, Qt::AlignTop);
        builder->addGroup(create, group.firstRow, group.rowCount, lineEnd);
    }

    column->addWidget(frame2);
    column->addWidget(frame3);
    column->addStretch(1);

    m_editor = new ListEditor(text1, list1, document, services, form.texts, this);
    connect(add, &CandyButton::Click, m_editor, &ListEditor::add);
    connect(remove, &CandyButton::Click, m_editor, &ListEditor::remove);
}

void LineListDialog::loadFromScript() {
    m_switch->tickFromScript();
    m_editor->appendSection();
}

} // namespace orv
