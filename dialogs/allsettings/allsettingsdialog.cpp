/*
 * Builds the all-settings dialog: a search box, a changed-only check box and a count above a table
 * of settings that AllSettingsModel takes from the script document. settingNames first maps
 * settings to the captions the known windows give them, so the model can show and match window
 * names. The search text and the check box feed the model's filter, and each model reset re-spans
 * the heading rows and redraws the count. Editing is steered to the value column, Space and
 * double-click toggle true/false values, and refusal texts from the model appear as warning boxes.
 */
#include "dialogs/allsettings/allsettingsdialog.h"

#include "dialogs/allsettings/allsettingsmodel.h"
#include "dialogs/common/settingstable.h"
#include "dialogs/common/uitexts.h"
#include "document/scriptdocument.h"
#include "text/knownsettings.h"
#include "text/settingindex.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace orv {

// Fills three tables: by normalized key for plain settings, by line id for single push lines, and
// by list name for pushed lists.
SettingNames settingNames(const KnownSettings& known) {
    SettingNames names;
    for (const KnownSwitch& each : known.switches) {
        // The setting a switch's true line makes: "Scripts.Baal = true;" sets Scripts.Baal,
        // "Config.GambleItems.push(\"Amulet\");" is one line of Config.GambleItems. The first
        // window to name it names it.
        const Assignments set = readAssignments(each.trueLine);
        // A true line with no assignment, or with more than one, names no single setting and is
        // skipped.
        if (set.size() != 1)
            continue;
        const Assignment& made = set.front();
        const bool isSet = made.form == Assignment::Form::Set;
        QHash<QString, SettingCaption>& table = isSet ? names.byKey : names.byLine;
        // A push line's id joins its list key with the pushed value's text, cut from the line by
        // the value's offset and length.
        const QString id =
            isSet ? normalizedKey(made.key)
                  : SettingNames::lineId(
                        made.key, QStringView(set.text()).mid(made.valueStart, made.valueLength));
        // The first window wins; a later switch for the same id keeps the earlier caption.
        if (!table.contains(id))
            table.insert(id, {each.label, each.labelContext});
    }
    // A value a window shows beside its label: "Config.HealHP = " is Config.HealHP's; a
    // push's value names its list ("Config.PickitFiles.push(" the pickit files).
    for (const KnownValue& each : known.values) {
        // A value whose field gives no key, or that has no label, names nothing.
        const std::optional<SettingKey> key = SettingKey::ofField(each.key, each.terminator);
        if (!key || each.label.isEmpty())
            continue;
        QHash<QString, SettingCaption>& table =
            key->form == SettingKey::Form::Set ? names.byKey : names.byList;
        if (!table.contains(key->name))
            table.insert(key->name, {each.label, each.labelContext});
    }
    // A list window's list: its complete lines start "Config.Recipes.push".
    const QString push = QStringLiteral(".push");
    for (const KnownList& list : known.lists) {
        QString key = list.lineKey;
        // For example, "Config.Recipes.push(" loses "(" and then ".push", giving the list name
        // Config.Recipes. Line keys that do not end in .push are ignored.
        if (key.endsWith(u'('))
            key.chop(1);
        if (key.endsWith(push) && !names.byList.contains(key.chopped(push.size())))
            names.byList.insert(key.chopped(push.size()), {list.label, list.labelContext});
    }
    return names;
}

AllSettingsDialog::AllSettingsDialog(ScriptDocument& document, PlatformServices& services,
                                     const KnownSettings& known)
    : SettingsDialog(document, services, QStringLiteral("AllSettingsDialog"),
                     ORV_TEXT("orv::AllSettingsDialog", "모든 설정")) {
    m_model = new AllSettingsModel(document, this);
    m_model->setNames(settingNames(known));

    auto* column = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* searchLabel = new QLabel(this);
    ui::keep(searchLabel, "text", ORV_TEXT("orv::AllSettingsDialog", "찾기:"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    ui::keep(m_search, "placeholderText",
             ORV_TEXT("orv::AllSettingsDialog", "설정, 값, 설명 또는 창의 이름 (예: 바알)"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);
    const UiText changedOnly = ORV_TEXT("orv::AllSettingsDialog", "바뀐 설정만");
    m_changedOnly = new QCheckBox(this);
    m_changedOnly->setObjectName(changedOnly.korean());
    ui::keep(m_changedOnly, "text", changedOnly);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("count"));
    bar->addWidget(searchLabel);
    bar->addWidget(m_search, 1);
    bar->addWidget(m_changedOnly);
    bar->addWidget(m_count);
    column->addLayout(bar);

    // The table asks the model which rows are headings through this callback.
    m_table = new SettingsTable([this](int row) { return m_model->isHeading(row); }, this);
    m_table->setObjectName(QStringLiteral("settings"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                             QAbstractItemView::DoubleClicked);
    m_table->verticalHeader()->hide();
    // Each row is the font height plus 6 pixels tall.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(AllSettingsModel::KeyColumn, 260);
    m_table->setColumnWidth(AllSettingsModel::ValueColumn, 220);
    m_table->setWordWrap(false);
    // Tab goes from control to control (the arrow keys move within the table).
    m_table->setTabKeyNavigation(false);
    // Both filters lead to eventFilter: Space in the table, and Down or Enter in the search box.
    m_table->installEventFilter(this);
    m_search->installEventFilter(this);
    column->addWidget(m_table, 1);

    auto* buttons = new QHBoxLayout;
    const UiText revert = ORV_TEXT("orv::AllSettingsDialog", "되돌리기");
    m_revert = new QPushButton(this);
    m_revert->setObjectName(revert.korean());
    ui::keep(m_revert, "text", revert);
    ui::keep(m_revert, "toolTip",
             ORV_TEXT("orv::AllSettingsDialog", "고른 설정에 열 때의 값을 다시 씁니다"));
    buttons->addStretch(1);
    buttons->addWidget(m_revert);
    column->addLayout(buttons);

    connect(m_search, &QLineEdit::textChanged, this, &AllSettingsDialog::applyFilter);
    connect(m_changedOnly, &QCheckBox::toggled, this, &AllSettingsDialog::applyFilter);
    connect(m_revert, &QPushButton::clicked, this, &AllSettingsDialog::revertCurrent);
    connect(m_model, &AllSettingsModel::refused, this, &AllSettingsDialog::report);
    // Filtering resets the model and the rows shift, so the heading spans are cleared and set
    // again.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        spanHeadings();
        showCount();
    });
    // An edited value can change the numbers the count shows.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &AllSettingsDialog::showCount);
    connect(m_table, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { toggleRow(index.row()); });
    // The only column that can be edited is the one the keys act on (F2, typing, Space), on
    // whichever cell of a row the keyboard or a click lands.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Moving the current index raises currentChanged once more, but it then lands in
                // the value column and stops.
                if (current.isValid() && current.column() != AllSettingsModel::ValueColumn)
                    m_table->setCurrentIndex(
                        m_model->index(current.row(), AllSettingsModel::ValueColumn));
            });
    // No reset has happened yet, so the first spans and count are set here.
    spanHeadings();
    showCount();
    resize(760, 560);
}

AllSettingsDialog::~AllSettingsDialog() = default;

void AllSettingsDialog::refreshFromScript() {
    showCount();
}

void AllSettingsDialog::focusSearch() {
    bringForward();
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
}

// occurrence picks among several assignments of the same key. If the current filter hides the key,
// both filter controls are cleared and the look-up is repeated once; the result is false when the
// key still has no row.
bool AllSettingsDialog::showSetting(const QString& key, int occurrence) {
    bringForward();
    int row = m_model->rowOf(key, occurrence);
    if (row < 0 && (!m_search->text().isEmpty() || m_changedOnly->isChecked())) {
        m_search->clear();
        m_changedOnly->setChecked(false);
        // Makes sure the model has been refiltered before the second look-up.
        applyFilter();
        row = m_model->rowOf(key, occurrence);
    }
    if (row < 0)
        return false;
    m_table->setCurrentIndex(m_model->index(row, AllSettingsModel::ValueColumn));
    m_table->scrollTo(m_table->currentIndex(), QAbstractItemView::PositionAtCenter);
    m_table->setFocus(Qt::OtherFocusReason);
    return true;
}

void AllSettingsDialog::goToFirstShownSetting() {
    // Heading rows have no assignment, so the first row with one is the first setting shown. Focus
    // moves to the table even when no setting is shown.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->assignmentAt(row)) {
            m_table->setCurrentIndex(m_model->index(row, AllSettingsModel::ValueColumn));
            m_table->scrollTo(m_table->currentIndex());
            break;
        }
    }
    m_table->setFocus(Qt::OtherFocusReason);
}

void AllSettingsDialog::applyFilter() {
    m_model->setFilter(m_search->text(), m_changedOnly->isChecked());
}

void AllSettingsDialog::showCount() {
    // Shown rows over all rows, for example "12 / 340개".
    m_count->setText(QCoreApplication::translate("orv::AllSettingsDialog", "%1 / %2개")
                         .arg(m_model->shownCount())
                         .arg(m_model->totalCount()));
}

void AllSettingsDialog::spanHeadings() {
    m_table->clearSpans();
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->isHeading(row))
            m_table->setSpan(row, 0, 1, AllSettingsModel::ColumnCount);
}

void AllSettingsDialog::revertCurrent() {
    const QModelIndex current = m_table->currentIndex();
    if (current.isValid())
        report(m_model->revertRow(current.row()));
}

// Only true/false values toggle here. A double-click on any other row opens its editor through the
// DoubleClicked trigger.
void AllSettingsDialog::toggleRow(int row) {
    const Assignment* assignment = m_model->assignmentAt(row);
    if (assignment && assignment->kind == Assignment::Kind::Boolean)
        report(m_model->toggle(row));
}

void AllSettingsDialog::report(const QString& refusal) {
    // An empty string means the model accepted the change.
    if (refusal.isEmpty())
        return;
    m_services.messageBox(refusal, dialogTitle(), PlatformServices::Icon::Warning,
                          PlatformServices::Buttons::Ok);
}

void AllSettingsDialog::changeEvent(QEvent* event) {
    // A language change re-captions the model and rewrites the count, whose text is translated
    // each time it is formed.
    if (event->type() == QEvent::LanguageChange) {
        m_model->showLanguage();
        showCount();
    }
    SettingsDialog::changeEvent(event);
}

bool AllSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    // Down or Enter in the search box goes on to what it found: the first setting shown.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
            goToFirstShownSetting();
            return true;
        }
    }
    // Space turns a true/false value over wherever the row's focus is (an open editor gets its
    // keys itself).
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        const QModelIndex current = m_table->currentIndex();
        // Returning true keeps Space from also reaching the table as an edit key.
        if (current.isValid() && m_model->assignmentAt(current.row()) &&
            m_model->assignmentAt(current.row())->kind == Assignment::Kind::Boolean) {
            toggleRow(current.row());
            return true;
        }
    }
    // Every other event goes on to the base dialog's filter.
    return SettingsDialog::eventFilter(watched, event);
}

} // namespace orv
