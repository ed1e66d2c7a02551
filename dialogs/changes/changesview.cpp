/*
 * Shows a modeless window with a list of edit steps above a read-only, fixed-font pane of
 * differing lines. Each show method resets the step list, sets the difference heading through
 * ui::keep so it follows the language, fills the pane with writeLineDifference, and then shows and
 * raises the window. Only showSteps keeps the steps themselves, so that changeEvent can describe
 * them again in a new language. m_noDifference records a false result from writeLineDifference, so
 * that the no-difference text can be redrawn as well.
 */
#include "dialogs/changes/changesview.h"

#include "dialogs/common/linedifference.h"
#include "dialogs/common/uitexts.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace orv {

namespace {

// Builds a column with a heading label over content that takes all the stretch. An empty title
// leaves the label without text, so the caller can set it later. The label is handed back through
// heading when that pointer is non-null.
QWidget* pane(UiText title, QLabel** heading, QWidget* content) {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(widget);
    if (!title.isEmpty())
        ui::keep(label, "text", title);
    layout->addWidget(label);
    layout->addWidget(content, 1);
    if (heading)
        *heading = label;
    return widget;
}

} // namespace

ChangesView::ChangesView(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChangesView"));
    ui::keep(this, "windowTitle", ORV_TEXT("orv::ChangesView", "변경 내용 보기"));
    setModal(false);

    m_stepList = new QListWidget;
    m_stepList->setObjectName(QStringLiteral("stepList"));
    m_stepList->setSelectionMode(QAbstractItemView::SingleSelection);

    m_diffView = new QPlainTextEdit;
    m_diffView->setObjectName(QStringLiteral("diffView"));
    m_diffView->setReadOnly(true);
    m_diffView->setUndoRedoEnabled(false);
    m_diffView->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_diffView->setFont(fixed);
    // Tab stops are four spaces of the fixed font wide.
    m_diffView->setTabStopDistance(QFontMetricsF(fixed).horizontalAdvance(QLatin1Char(' ')) * 4);

    auto* splitter = new QSplitter(Qt::Vertical);
    // The edits are every one made since the file was opened, saved ones too (the history
    // outlives a save); the lines are those that differ from the file as last saved. Each
    // list says which, so that a saved edit above "no change" reads right.
    QLabel* stepHeading = nullptr;
    m_stepPane = pane(ORV_TEXT("orv::ChangesView", "파일을 연 뒤에 한 편집 (저장한 것도 포함)"),
                      &stepHeading, m_stepList);
    stepHeading->setObjectName(QStringLiteral("stepHeading"));
    splitter->addWidget(m_stepPane);
    splitter->addWidget(pane({}, &m_diffHeading, m_diffView));
    m_diffHeading->setObjectName(QStringLiteral("diffHeading"));
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    splitter->setChildrenCollapsible(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    ui::keep(buttons->button(QDialogButtonBox::Close), "text",
             ORV_TEXT("orv::ChangesView", "닫기"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    resize(780, 560);
}

ChangesView::~ChangesView() = default;

void ChangesView::showChanges(const QStringList& stepDescriptions, const QString& before,
                              const QString& after) {
    m_steps.clear();
    m_stepList->clear();
    m_stepList->addItems(stepDescriptions);
    // On an empty list this sets row -1, so no row is current.
    m_stepList->setCurrentRow(m_stepList->count() - 1); // the newest
    m_stepList->scrollToBottom();
    m_stepPane->show();
    ui::keep(m_diffHeading, "text", ORV_TEXT("orv::ChangesView", "파일에 저장된 내용과 달라진 줄"));
    fillDifference(before, after);
    present();
}

void ChangesView::showSteps(const QList<EditStep>& steps, const QString& before,
                            const QString& after) {
    QStringList descriptions;
    for (const EditStep& step : steps)
        descriptions << step.description();
    showChanges(descriptions, before, after);
    // Must come after showChanges, which clears m_steps.
    m_steps = steps;
}

void ChangesView::showDifference(const QString& fileName, const QString& before,
                                 const QString& after) {
    m_steps.clear();
    m_stepList->clear();
    m_stepPane->hide();
    QLabel* heading = m_diffHeading;
    // The callback puts the file name into %1 each time the text is shown, so the name survives a
    // language change.
    ui::keep(m_diffHeading, "text", ORV_TEXT("orv::ChangesView", "%1: 달라진 줄"),
             [heading, fileName](const QString& shown) { heading->setText(shown.arg(fileName)); });
    fillDifference(before, after);
    present();
}

void ChangesView::present() {
    show();
    raise();
    activateWindow();
}

void ChangesView::fillDifference(const QString& before, const QString& after) {
    // A false result is remembered so that changeEvent can put the no-difference text back in the
    // language then in use.
    m_noDifference = !writeLineDifference(m_diffView, before, after);
}

void ChangesView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The steps described in the language now in use, in place: the selection stays.
        for (int row = 0; row < m_stepList->count() && row < m_steps.size(); ++row)
            m_stepList->item(row)->setText(m_steps.at(row).description());
        // Only the no-difference text depends on the language; a shown difference is left as it
        // is.
        if (m_noDifference)
            m_diffView->setPlainText(noDifferenceText());
    }
    QDialog::changeEvent(event);
}

} // namespace orv
