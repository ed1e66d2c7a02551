/*
 * Lists the versions a VersionStore keeps for the document's file and shows the line difference
 * between the document's current text and the selected version. Selecting a row reads that version
 * into m_selected. showDifference redraws from m_selected whenever the document emits changed.
 * restoreSelected applies the version as one whole-text edit, and m_noDifference lets changeEvent
 * retranslate the empty-difference message.
 */
#include "dialogs/versions/versionsdialog.h"

#include "dialogs/common/linedifference.h"
#include "dialogs/common/uitexts.h"
#include "document/scriptdocument.h"
#include "text/editstep.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orv {

namespace {

// Local time to the second; the same string is used for the list row, the heading and the restore
// step's name.
QString shownTime(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

// document and store are held by reference and must outlive the dialog, which is modeless so the
// document can be edited while it is open.
VersionsDialog::VersionsDialog(ScriptDocument& document, const VersionStore& store, QWidget* parent)
    : QDialog(parent), m_document(document), m_store(store) {
    setObjectName(QStringLiteral("VersionsWindow"));
    ui::keep(this, "windowTitle", ORV_TEXT("orv::VersionsDialog", "이전 버전"));
    setModal(false);

    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("versionList"));
    // Both captions go to the one header item through ui::keep callbacks: column 0 for the time,
    // column 1 for the size.
    QTreeWidgetItem* header = m_list->headerItem();
    ui::keep(m_list, "timeHeader", ORV_TEXT("orv::VersionsDialog", "보관한 때"),
             [header](const QString& shown) { header->setText(0, shown); });
    ui::keep(m_list, "sizeHeader", ORV_TEXT("orv::VersionsDialog", "크기"),
             [header](const QString& shown) { header->setText(1, shown); });
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    m_heading = new QLabel;
    m_heading->setObjectName(QStringLiteral("versionHeading"));
    m_difference = new QPlainTextEdit;
    m_difference->setObjectName(QStringLiteral("versionDifference"));
    m_difference->setReadOnly(true);
    m_difference->setUndoRedoEnabled(false);
    m_difference->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_difference->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_heading);
    rightLayout->addWidget(m_difference, 1);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_list);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 620});

    auto* buttons = new QDialogButtonBox;
    // An ActionRole button does not close the box's dialog; only the RejectRole close button,
    // through rejected, does.
    m_restore = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    ui::keep(m_restore, "text", ORV_TEXT("orv::VersionsDialog", "복원"));
    m_restore->setObjectName(QStringLiteral("restoreButton"));
    QPushButton* close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    ui::keep(close, "text", ORV_TEXT("orv::VersionsDialog", "닫기"));
    close->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_restore, &QPushButton::clicked, this, &VersionsDialog::restoreSelected);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    resize(920, 480);

    connect(m_list, &QTreeWidget::currentItemChanged, this, &VersionsDialog::showSelected);
    // The difference is from the document as it is now: a restore undone, or any other edit,
    // shows at once.
    connect(&m_document, &ScriptDocument::changed, this, &VersionsDialog::showDifference);
    reload();
}

VersionsDialog::~VersionsDialog() = default;

// A document with no file path has no versions. State from the previous list is cleared before
// refilling, so no old text survives into the new selection.
void VersionsDialog::reload() {
    m_versions = m_document.filePath().isEmpty() ? QList<VersionStore::Version>()
                                                 : m_store.versions(m_document.filePath());
    m_list->clear();
    m_noDifference = false;
    m_selected.reset();
    for (const VersionStore::Version& version : m_versions) {
        auto* item = new QTreeWidgetItem(m_list, {shownTime(version.time)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    showSizes();
    if (m_versions.isEmpty()) {
        m_heading->setText(QDir::toNativeSeparators(m_document.filePath()));
        m_difference->setPlainText(
            QCoreApplication::translate("orv::VersionsDialog", "보관된 이전 버전이 없습니다."));
        m_restore->setEnabled(false);
        return;
    }
    // Making row 0 current emits currentItemChanged, which runs showSelected for it.
    m_list->setCurrentItem(m_list->topLevelItem(0));
}

void VersionsDialog::showSizes() {
    // Bounded by both counts. %L1 groups digits by locale, so 12345 shows as 12,345 in an English
    // locale.
    for (int row = 0; row < m_list->topLevelItemCount() && row < m_versions.size(); ++row)
        m_list->topLevelItem(row)->setText(
            1, QCoreApplication::translate("orv::VersionsDialog", "%L1 바이트")
                   .arg(m_versions[row].size));
}

void VersionsDialog::showHeading() {
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row >= 0 && row < m_versions.size())
        m_heading->setText(
            QCoreApplication::translate("orv::VersionsDialog", "지금 문서 → %1에 보관한 버전")
                .arg(shownTime(m_versions[row].time)));
}

void VersionsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The texts made from the versions, again in the language now in use; the list, its
        // selection and the difference's place stay.
        showSizes();
        if (m_versions.isEmpty()) {
            m_difference->setPlainText(
                QCoreApplication::translate("orv::VersionsDialog", "보관된 이전 버전이 없습니다."));
        } else {
            showHeading();
            if (m_noDifference)
                m_difference->setPlainText(noDifferenceText());
        }
    }
    QDialog::changeEvent(event);
}

// The version's bytes are read on every call and decoded with the document's own path. A read
// error is put in the difference pane.
bool VersionsDialog::selectedText(QString* text) {
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row < 0 || row >= m_versions.size())
        return false;
    QByteArray bytes;
    QString error;
    if (!VersionStore::read(m_versions[row], &bytes, &error)) {
        m_difference->setPlainText(error);
        return false;
    }
    *text = ScriptDocument::textOfFile(m_document.filePath(), bytes);
    return true;
}

void VersionsDialog::showSelected() {
    // Reset first, so after a failed read the document's changed signal finds no m_selected and
    // leaves the error shown.
    m_noDifference = false;
    m_selected.reset();
    QString text;
    const bool readable = selectedText(&text);
    m_restore->setEnabled(readable);
    if (!readable)
        return;
    m_selected = text;
    showHeading();
    showDifference();
}

void VersionsDialog::showDifference() {
    if (!m_selected)
        return;
    // A false return is kept as m_noDifference so changeEvent can reset the empty-difference text
    // in the new language.
    m_noDifference = !writeLineDifference(m_difference, m_document.plainText(), *m_selected);
}

// The version is read again rather than taken from m_selected. The row is looked up only after
// that read succeeded, so it is a valid index into m_versions.
void VersionsDialog::restoreSelected() {
    QString text;
    if (!selectedText(&text))
        return;
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // The step's name is made now, in the language in use: the restored version's time is
    // part of it.
    m_document.applyEdit(
        EditStep::wholeText(QCoreApplication::translate("orv::VersionsDialog", "이전 버전 복원: %1")
                                .arg(shownTime(m_versions[row].time))),
        text);
    showSelected();
}

} // namespace orv
