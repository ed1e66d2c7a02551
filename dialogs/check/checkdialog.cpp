/*
 * Lists the mistakes the finder reports for the whole script text, with a summary count above the
 * list. The list is rebuilt after a burst of document changes, through one single-shot timer, and
 * again on a language change. Each row keeps the index of its finding in m_findings, so activating
 * a row emits settingRequested for that finding's key and occurrence.
 */
#include "dialogs/check/checkdialog.h"

#include "dialogs/common/uitexts.h"
#include "document/scriptdocument.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orv {

namespace {

// Column order of the list; ColumnCount is the number of columns, so it must stay last.
enum Column { LineColumn, LevelColumn, MessageColumn, ColumnCount };

} // namespace

CheckDialog::CheckDialog(ScriptDocument& document, PlatformServices& services, Finder finder)
    : SettingsDialog(document, services, QStringLiteral("CheckWindow"),
                     ORV_TEXT("orv::CheckDialog", "점검")),
      m_finder(std::move(finder)) {
    auto* column = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    column->addWidget(m_summary);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("findings"));
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(ColumnCount);
    m_list->setAllColumnsShowFocus(true);
    m_list->setWordWrap(true);
    m_list->header()->setStretchLastSection(true);
    // A mnemonic in the summary text moves focus to the list.
    m_summary->setBuddy(m_list);
    column->addWidget(m_list, 1);
    auto* hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("hint"));
    ui::keep(
        hint, "text",
        ORV_TEXT("orv::CheckDialog",
                 "항목을 두 번 누르거나 Enter 키를 누르면 모든 설정에서 그 설정을 보여 줍니다."));
    hint->setWordWrap(true);
    column->addWidget(hint);
    connect(m_list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { activate(item); });

    // The check reads the whole script: after a burst of edits, once.
    m_later = new QTimer(this);
    m_later->setSingleShot(true);
    // Each change restarts this 150 ms wait, so ten quick edits give one check, 150 ms after the
    // last.
    m_later->setInterval(150);
    connect(m_later, &QTimer::timeout, this, &CheckDialog::refreshFromScript);
    // start() on a running single-shot timer restarts it rather than queuing a second timeout.
    connect(&m_document, &ScriptDocument::changed, m_later, qOverload<>(&QTimer::start));

    resize(720, 360);
    // Fills the list once at creation, since no change signal has arrived yet.
    refreshFromScript();
}

void CheckDialog::refreshFromScript() {
    m_findings = m_finder(m_document.plainText());
    showFindings();
}

void CheckDialog::showFindings() {
    // Headers are set on every fill so that tr() gives them in the language now in use.
    m_list->setHeaderLabels({tr("줄"), tr("종류"), tr("내용")});
    int errors = 0;
    // The comparison adds 1 for each error and 0 otherwise.
    for (const ScriptFinding& finding : m_findings)
        errors += finding.level == ScriptFinding::Level::Error;
    // Every finding that is not an error counts as a warning: 5 findings with 2 errors give 3
    // warnings.
    const int warnings = int(m_findings.size()) - errors;
    m_summary->setText(m_findings.empty()
                           ? tr("찾은 실수가 없습니다.")
                           : tr("오류 %1개, 경고 %2개를 찾았습니다.").arg(errors).arg(warnings));
    m_list->clear();
    for (std::size_t i = 0; i < m_findings.size(); ++i) {
        const ScriptFinding& finding = m_findings[i];
        auto* item = new QTreeWidgetItem(m_list);
        // The line goes in as a number, not as text.
        item->setData(LineColumn, Qt::DisplayRole, finding.line);
        item->setText(LevelColumn,
                      finding.level == ScriptFinding::Level::Error ? tr("오류") : tr("경고"));
        item->setText(MessageColumn, finding.message);
        item->setToolTip(MessageColumn, finding.message);
        // The finding's index, read back by activate() to find the finding behind the row.
        item->setData(LineColumn, Qt::UserRole, int(i));
    }
    m_list->resizeColumnToContents(LineColumn);
    m_list->resizeColumnToContents(LevelColumn);
    // Selects the first row when nothing is current, so Enter works straight away.
    if (m_list->topLevelItemCount() > 0 && !m_list->currentItem())
        m_list->setCurrentItem(m_list->topLevelItem(0));
}

void CheckDialog::activate(QTreeWidgetItem* item) {
    if (!item)
        return;
    const int index = item->data(LineColumn, Qt::UserRole).toInt();
    // An index outside m_findings is ignored and nothing is emitted.
    if (index < 0 || index >= int(m_findings.size()))
        return;
    const ScriptFinding& finding = m_findings[std::size_t(index)];
    // A finding with no key names no setting, so activating its row does nothing.
    if (!finding.key.isEmpty())
        Q_EMIT settingRequested(finding.key, finding.occurrence);
}

void CheckDialog::changeEvent(QEvent* event) {
    // The findings are worded in the language in use: read again in the new one.
    if (event->type() == QEvent::LanguageChange)
        refreshFromScript();
    SettingsDialog::changeEvent(event);
}

} // namespace orv
