#include "dialogs/versions/versionsdialog.h"

#include "dialogs/common/linedifference.h"
#include "document/scriptdocument.h"
#include "text/editstep.h"
#include "text/u8.h"

#include <QDialogButtonBox>
#include <QDir>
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

QString shownTime(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

VersionsDialog::VersionsDialog(ScriptDocument& document, const VersionStore& store, QWidget* parent)
    : QDialog(parent), m_document(document), m_store(store) {
    setObjectName(QStringLiteral("VersionsWindow"));
    setWindowTitle(u8("이전 버전"));
    setModal(false);

    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("versionList"));
    m_list->setHeaderLabels({u8("보관한 때"), u8("크기")});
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
    m_restore = buttons->addButton(u8("복원"), QDialogButtonBox::ActionRole);
    m_restore->setObjectName(QStringLiteral("restoreButton"));
    QPushButton* close = buttons->addButton(u8("닫기"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_restore, &QPushButton::clicked, this, &VersionsDialog::restoreSelected);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    resize(920, 480);

    connect(m_list, &QTreeWidget::currentItemChanged, this, &VersionsDialog::showSelected);
    reload();
}

VersionsDialog::~VersionsDialog() = default;

void VersionsDialog::reload() {
    m_versions = m_document.filePath().isEmpty() ? QList<VersionStore::Version>()
                                                 : m_store.versions(m_document.filePath());
    m_list->clear();
    for (const VersionStore::Version& version : m_versions) {
        auto* item = new QTreeWidgetItem(
            m_list, {shownTime(version.time), u8("%L1 바이트").arg(version.size)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (m_versions.isEmpty()) {
        m_heading->setText(QDir::toNativeSeparators(m_document.filePath()));
        m_difference->setPlainText(u8("보관된 이전 버전이 없습니다."));
        m_restore->setEnabled(false);
        return;
    }
    m_list->setCurrentItem(m_list->topLevelItem(0));
}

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
    QString text;
    const bool readable = selectedText(&text);
    m_restore->setEnabled(readable);
    if (!readable)
        return;
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    m_heading->setText(u8("지금 문서 → %1에 보관한 버전").arg(shownTime(m_versions[row].time)));
    writeLineDifference(m_difference, m_document.plainText(), text);
}

void VersionsDialog::restoreSelected() {
    QString text;
    if (!selectedText(&text))
        return;
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    m_document.applyEdit(
        EditStep::wholeText(u8("이전 버전 복원: %1").arg(shownTime(m_versions[row].time))), text);
    showSelected();
}

} // namespace orv
