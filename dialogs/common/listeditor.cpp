#include "dialogs/common/listeditor.h"

#include "controls/candybutton/candybutton.h"
#include "dialogs/common/settingsdialog.h"
#include "dialogs/common/tooltip.h"
#include "dialogs/common/uitexts.h"
#include "document/scriptdocument.h"
#include "platform/services.h"
#include "text/listlines.h"
#include "text/textprocedures.h"
#include "text/u8.h"

#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <optional>

namespace orv {

namespace {

// A line the bot skips: commented out after its indentation.
bool isCommentedOut(const QString& line) {
    const QString code = line.trimmed();
    return code.startsWith(QStringLiteral("//")) || code.startsWith(QStringLiteral("/*"));
}

// A line of the script's section, whole in its tooltip: most lines with a comment are wider
// than the list, and the window may be too narrow for them even when made larger. A line the
// bot skips is greyed.
void addLine(QListWidget* list, const QString& line) {
    auto* item = new QListWidgetItem(line, list);
    item->setToolTip(wholeTextToolTip(line));
    if (isCommentedOut(line))
        item->setForeground(list->palette().color(QPalette::Disabled, QPalette::Text));
}

} // namespace

PieceBuilder::PieceBuilder(QLineEdit* lineField, QObject* parent)
    : QObject(parent), m_lineField(lineField) {}

void PieceBuilder::addRow(QComboBox* combo, QLabel* slot, std::span<const Piece> pieces,
                          const char* context) {
    // Each entry follows the language in its own place: the choice made and the piece it put
    // into the slot stay as they are.
    for (const Piece& piece : pieces) {
        const int index = combo->count();
        combo->addItem(QString());
        ui::keep(combo, ("item" + QByteArray::number(index)).constData(),
                 UiText{context, piece.entry},
                 [combo, index](const QString& shown) { combo->setItemText(index, shown); });
    }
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
                       PlatformServices& services, const ListEntry& listEntry,
                       const ListEditorTexts& texts, QObject* parent)
    : QObject(parent), m_lineField(lineField), m_list(list), m_document(document),
      m_services(services), m_marker(u8(listEntry.marker)), m_terminator(u8(listEntry.terminator)),
      m_lineKey(u8(listEntry.lineKey)), m_lineEnd(u8(listEntry.lineEnd)),
      m_context(listEntry.context), m_duplicate(texts.duplicate), m_incomplete(texts.incomplete),
      m_noMarker(texts.noMarker), m_noSelection(texts.noSelection), m_stepLabel(listEntry.label) {
    connect(list, &QListWidget::itemDoubleClicked, this, &ListEditor::pick);
}

void ListEditor::refillSection() {
    if (!m_list)
        return;
    m_list->clear();
    const QStringList lines = sectionLines(m_document.plainText(), m_marker, m_terminator);
    for (const QString& line : lines)
        addLine(m_list, line);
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
    if (!contains(before, m_marker)) {
        tell(m_noMarker);
        return;
    }
    // The step names the list in the language in use when the changes are shown.
    EditStep step = EditStep::listLineAdded(QString(), m_marker, line);
    // The line joins the list where the bot reads it, indented as the list's lines are, and
    // the window's list shows the section as it now stands.
    m_document.applyEdit(step.named(UiText{m_context, m_stepLabel}),
                         insertIntoList(before, m_marker, m_terminator, m_lineKey, line));
    refillSection();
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
    const QString after = removeWholeLines(before, line);
    EditStep step = EditStep::listLineRemoved(QString(), line);
    m_document.applyEdit(step.named(UiText{m_context, m_stepLabel}), after);
}

void ListEditor::pick(const QListWidgetItem* item) {
    if (!item || !m_lineField)
        return;
    if (const std::optional<QString> line = cleanLine(item->text(), m_lineKey, m_lineEnd))
        m_lineField->setText(*line);
}

void ListEditor::tell(const char* message) const {
    m_services.messageBox(QCoreApplication::translate(m_context, message), dialogTitle(),
                          PlatformServices::Icon::None, PlatformServices::Buttons::Ok);
}

} // namespace orv
