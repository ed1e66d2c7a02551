/*
 * Loads many character scripts into one SideBySideModel, with each setting as a row and each
 * character as a column. From there the user can copy a value or add to and remove from a list
 * across characters. gatherScripts expands folders and paths into files and keeps only those that
 * read as character scripts. openPaths settles unsaved work before handing the kept scripts to the
 * model. Each move of the model's undo stack schedules a recovery write of every modified script,
 * at most once a second; closing or destroying the window removes those files, and offerRecovery
 * takes up files left by an earlier run.
 */
#include "dialogs/sidebyside/sidebysidedialog.h"

#include "catalog/charactertable.h"
#include "dialogs/common/scriptfile.h"
#include "dialogs/common/settingstable.h"
#include "dialogs/common/uitexts.h"
#include "dialogs/sidebyside/crossfileedit.h"
#include "dialogs/sidebyside/sidebysidemodel.h"
#include "document/recoveryfile.h"
#include "document/scriptdocument.h"
#include "platform/filestore.h"
#include "text/assignmentreader.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace orv {

namespace {

// The context under which translated() looks up source texts; report relies on it for the skipped
// reasons marked with QT_TRANSLATE_NOOP.
constexpr char kContext[] = "orv::SideBySideDialog";

// Translates a source text that reached this file untranslated, as the skipped reasons given to
// report do.
QString translated(const char* source) {
    return QCoreApplication::translate(kContext, source);
}

// Carriage return and line feed, joining the lines of the message boxes' texts.
const QString kLineEnd = QStringLiteral("\r\n");

// Why a file is no character's script (read: its assignments); empty when it is one.
QString whyLeftOut(const ScriptDocument& document, const Assignments& read) {
    const QString& text = document.plainText();
    // Checked before the assignments: a file holding a NUL character is reported as not text,
    // whatever was read from it.
    if (text.contains(QChar(QChar::Null)))
        return QCoreApplication::translate("orv::SideBySideDialog", "텍스트가 아닌 파일");
    // Any assignment whose key starts with MuleConfig marks the mule script, which is not shown as
    // a character.
    for (const Assignment& entry : read)
        if (entry.key.startsWith(QLatin1String("MuleConfig")))
            return QCoreApplication::translate("orv::SideBySideDialog", "창고지기 스크립트");
    // With no assignments at all, a bare mention of MuleConfig still marks a mule script; any
    // other such file is reported as having no settings found.
    if (read.empty())
        return text.contains(QLatin1String("MuleConfig"))
                   ? QCoreApplication::translate("orv::SideBySideDialog", "창고지기 스크립트")
                   : QCoreApplication::translate("orv::SideBySideDialog", "설정을 찾지 못함");
    // An empty reason keeps the file as a character script.
    return {};
}

// A push button named by its Korean caption, the caption following the language.
QPushButton* button(QWidget* parent, UiText caption, UiText tip = {}) {
    auto* made = new QPushButton(parent);
    // The Korean source caption is the object name, so the name stays the same whatever language
    // is shown.
    made->setObjectName(caption.korean());
    ui::keep(made, "text", caption);
    // An empty tip sets no tooltip at all.
    if (!tip.isEmpty())
        ui::keep(made, "toolTip", tip);
    return made;
}

// The table's headers: the settings' names down its left side, the characters' across its top.
// The view asks how big a header wants to be each time it lays itself out; the plain header
// measures the drawn text of up to 200 of its sections for that every time the rows or columns
// change. Here the names are first sized by their characters (a wide one as two), only the
// widest few measured, and the answer kept until the names change.
class SampledHeader : public QHeaderView {
public:
    SampledHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
        // As the table's own header: a click selects the row, the current one stands out.
        setSectionsClickable(true);
        setHighlightSections(true);
    }

    // A new model drops the kept hint, and any change to its rows, columns, layout or header texts
    // drops it again, so the next sizeHint measures afresh. A null model leaves nothing to watch.
    void setModel(QAbstractItemModel* model) override {
        QHeaderView::setModel(model);
        forget();
        if (!model)
            return;
        connect(model, &QAbstractItemModel::modelReset, this, &SampledHeader::forget);
        connect(model, &QAbstractItemModel::layoutChanged, this, &SampledHeader::forget);
        connect(model, &QAbstractItemModel::rowsInserted, this, &SampledHeader::forget);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &SampledHeader::forget);
        connect(model, &QAbstractItemModel::columnsInserted, this, &SampledHeader::forget);
        connect(model, &QAbstractItemModel::columnsRemoved, this, &SampledHeader::forget);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &SampledHeader::forget);
    }

    QSize sizeHint() const override {
        // Asked for again and again as the view lays itself out: kept until the names change.
        if (m_hint.isValid())
            return m_hint;
        // Only this many names are measured with the style; all the others are ranked by
        // displayWidth alone.
        constexpr int kMeasured = 8;
        std::vector<std::pair<int, int>> widest; // (characters' width, section), widest first
        for (int section = 0; section < count(); ++section) {
            if (isSectionHidden(section))
                continue;
            const int width = displayWidth(model()->headerData(section, orientation()).toString());
            // Once the sample is full, a name no wider than its narrowest entry is skipped without
            // searching it.
            if (int(widest.size()) == kMeasured && width <= widest.back().first)
                continue;
            // The entry goes before the first held one narrower than it, so the list stays widest
            // first and earlier sections win ties. For example, with held widths 10, 7, 7, a new 7
            // lands after both 7s.
            const auto at = std::find_if(
                widest.begin(), widest.end(),
                [width](const std::pair<int, int>& held) { return held.first < width; });
            widest.insert(at, {width, section});
            // Keeps the sample at kMeasured entries by dropping the narrowest.
            if (int(widest.size()) > kMeasured)
                widest.pop_back();
        }
        // The hint is the largest width and the largest height over the sampled sections; with no
        // visible section it stays 0 by 0.
        QSize hint(0, 0);
        for (const auto& [width, section] : widest)
            hint = hint.expandedTo(sectionSizeFromContents(section));
        // The cache is a mutable member, so this const method can fill it.
        m_hint = hint;
        return hint;
    }

protected:
    // A new font or style changes every drawn size, so the kept hint no longer holds.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            forget();
        return QHeaderView::event(event);
    }

private:
    void forget() { m_hint = QSize(); }

    mutable QSize m_hint; // invalid: not measured since the names changed
};

} // namespace

// Returns the kept documents with their assignments, and a line "name: reason" for each file left
// out.
GatheredScripts gatherScripts(const QStringList& paths) {
    GatheredScripts gathered;
    QStringList files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // A folder gives its .js files in name order, without its subfolders; a path to a file is
        // taken whatever its extension.
        if (info.isDir()) {
            const QDir folder(info.absoluteFilePath());
            for (const QString& name :
                 folder.entryList({QStringLiteral("*.js")}, QDir::Files, QDir::Name))
                files.append(folder.filePath(name));
        } else {
            files.append(info.absoluteFilePath());
        }
    }
    for (const QString& file : files) {
        auto document = std::make_unique<ScriptDocument>();
        QString error;
        const QString name = QFileInfo(file).fileName();
        // A file that cannot be loaded is listed with the load error and is not read further.
        if (!document->load(file, &error)) {
            gathered.leftOut.append(name + QStringLiteral(": ") + error);
            continue;
        }
        // The assignments are read once here and kept for the model, so they are not read again.
        Assignments read = readAssignments(document->plainText());
        if (const QString why = whyLeftOut(*document, read); !why.isEmpty()) {
            gathered.leftOut.append(name + QStringLiteral(": ") + why);
            continue;
        }
        // documents and read grow together, so index i of each belongs to the same script.
        gathered.documents.push_back(std::move(document));
        gathered.read.push_back(std::move(read));
    }
    return gathered;
}

SideBySideDialog::SideBySideDialog(PlatformServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(services) {
    setObjectName(QStringLiteral("SideBySideWindow"));
    ui::keep(this, "windowTitle", ORV_TEXT("orv::SideBySideDialog", "캐릭터 한눈에 보기"));
    // The model is made first, because undoStack() and the table's heading callback below both go
    // through it.
    m_model = new SideBySideModel(this);

    auto* column = new QVBoxLayout(this);
    auto* sources = new QHBoxLayout;
    QPushButton* folder =
        button(this, ORV_TEXT("orv::SideBySideDialog", "폴더 열기..."),
               ORV_TEXT("orv::SideBySideDialog", "폴더에 있는 캐릭터 스크립트(.js)를 모두 엽니다"));
    QPushButton* files = button(this, ORV_TEXT("orv::SideBySideDialog", "파일 열기..."));
    m_leftOutLabel = new QLabel(this);
    m_leftOutLabel->setObjectName(QStringLiteral("leftOut"));
    m_leftOutLabel->setWordWrap(true);
    sources->addWidget(folder);
    sources->addWidget(files);
    sources->addWidget(m_leftOutLabel, 1);
    column->addLayout(sources);

    auto* bar = new QHBoxLayout;
    auto* searchLabel = new QLabel(this);
    ui::keep(searchLabel, "text", ORV_TEXT("orv::SideBySideDialog", "찾기:"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    ui::keep(m_search, "placeholderText",
             ORV_TEXT("orv::SideBySideDialog", "설정, 이름 또는 값 (예: HealHP)"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);
    const UiText changedOnly = ORV_TEXT("orv::SideBySideDialog", "바뀐 설정만");
    m_changedOnly = new QCheckBox(this);
    m_changedOnly->setObjectName(changedOnly.korean());
    ui::keep(m_changedOnly, "text", changedOnly);
    const UiText differingOnly = ORV_TEXT("orv::SideBySideDialog", "다른 것만");
    m_differingOnly = new QCheckBox(this);
    m_differingOnly->setObjectName(differingOnly.korean());
    ui::keep(m_differingOnly, "text", differingOnly);
    ui::keep(m_differingOnly, "toolTip",
             ORV_TEXT("orv::SideBySideDialog", "캐릭터마다 값이 다른 설정만 보입니다"));
    // The topics are filled before currentIndexChanged is connected further down, so this first
    // filling does not run applyFilter.
    m_topic = new QComboBox(this);
    m_topic->setObjectName(QStringLiteral("topic"));
    fillTopics();
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("count"));
    bar->addWidget(searchLabel);
    bar->addWidget(m_search, 1);
    bar->addWidget(m_changedOnly);
    bar->addWidget(m_differingOnly);
    bar->addWidget(m_topic);
    bar->addWidget(m_count);
    column->addLayout(bar);

    // The table asks the model, row by row, which rows are headings.
    m_table = new SettingsTable([this](int row) { return m_model->isHeading(row); }, this);
    m_table->setObjectName(QStringLiteral("settings"));
    // The headers are set before the model, so the table's setModel hands the model to them and
    // they connect to its signals.
    m_table->setHorizontalHeader(new SampledHeader(Qt::Horizontal, m_table));
    m_table->setVerticalHeader(new SampledHeader(Qt::Vertical, m_table));
    m_table->setModel(m_model);
    // Single cells, several at once: selectedColumns reads the columns selected in the current
    // row.
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                             QAbstractItemView::DoubleClicked);
    // The settings' names stand in the vertical header, which stays in view as the columns
    // scroll, as the characters' names do in the horizontal one.
    QHeaderView* names = m_table->verticalHeader();
    // Each row is one text line plus 6 pixels high, and the Fixed resize mode stops the user from
    // dragging rows.
    names->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    names->setSectionResizeMode(QHeaderView::Fixed);
    // Names wider than 420 pixels are cut in the middle, so both ends of a key stay readable.
    names->setMaximumWidth(420);
    names->setTextElideMode(Qt::ElideMiddle);
    QHeaderView* characters = m_table->horizontalHeader();
    // Characters' columns can be dragged into another order; the right-click menu hides or shows
    // them.
    characters->setSectionsMovable(true);
    characters->setDefaultSectionSize(130);
    characters->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setWordWrap(false);
    // Tab leaves the table instead of stepping from cell to cell.
    m_table->setTabKeyNavigation(false);
    // Both the table and the search box go through eventFilter for their keys.
    m_table->installEventFilter(this);
    m_search->installEventFilter(this);
    column->addWidget(m_table, 1);

    auto* edits = new QHBoxLayout;
    QPushButton* toAll =
        button(this, ORV_TEXT("orv::SideBySideDialog", "이 값을 모두에게"),
               ORV_TEXT("orv::SideBySideDialog",
                        "고른 칸의 값을 이 설정이 있는 다른 캐릭터 모두에게 씁니다"));
    QPushButton* toSelected =
        button(this, ORV_TEXT("orv::SideBySideDialog", "선택한 캐릭터에게"),
               ORV_TEXT("orv::SideBySideDialog",
                        "현재 칸의 값을 같은 줄에서 함께 선택한 캐릭터들에게 씁니다"));
    auto* listLabel = new QLabel(this);
    ui::keep(listLabel, "text", ORV_TEXT("orv::SideBySideDialog", "목록 값:"));
    m_listValue = new QLineEdit(this);
    m_listValue->setObjectName(QStringLiteral("listValue"));
    listLabel->setBuddy(m_listValue);
    QPushButton* add = button(
        this, ORV_TEXT("orv::SideBySideDialog", "목록에 추가"),
        ORV_TEXT("orv::SideBySideDialog", "선택한 캐릭터들의 목록에 이 값을 한 줄 더합니다"));
    QPushButton* remove =
        button(this, ORV_TEXT("orv::SideBySideDialog", "목록에서 빼기"),
               ORV_TEXT("orv::SideBySideDialog", "선택한 캐릭터들의 목록에서 이 값의 줄을 뺍니다"));
    edits->addWidget(toAll);
    edits->addWidget(toSelected);
    edits->addSpacing(16);
    edits->addWidget(listLabel);
    edits->addWidget(m_listValue, 1);
    edits->addWidget(add);
    edits->addWidget(remove);
    column->addLayout(edits);

    auto* bottom = new QHBoxLayout;
    m_report = new QLabel(this);
    m_report->setObjectName(QStringLiteral("report"));
    m_report->setWordWrap(true);
    QPushButton* undo = button(this, ORV_TEXT("orv::SideBySideDialog", "실행 취소"));
    QPushButton* redo = button(this, ORV_TEXT("orv::SideBySideDialog", "다시 실행"));
    QPushButton* csv = button(this, ORV_TEXT("orv::SideBySideDialog", "CSV로 저장..."));
    QPushButton* save =
        button(this, ORV_TEXT("orv::SideBySideDialog", "저장"),
               ORV_TEXT("orv::SideBySideDialog", "바뀐 스크립트를 모두 저장합니다 (Ctrl+S)"));
    bottom->addWidget(m_report, 1);
    bottom->addWidget(undo);
    bottom->addWidget(redo);
    bottom->addWidget(csv);
    bottom->addWidget(save);
    column->addLayout(bottom);

    connect(folder, &QPushButton::clicked, this, &SideBySideDialog::chooseFolder);
    connect(files, &QPushButton::clicked, this, &SideBySideDialog::chooseFiles);
    connect(m_search, &QLineEdit::textChanged, this, &SideBySideDialog::applyFilter);
    connect(m_changedOnly, &QCheckBox::toggled, this, &SideBySideDialog::applyFilter);
    connect(m_differingOnly, &QCheckBox::toggled, this, &SideBySideDialog::applyFilter);
    connect(m_topic, &QComboBox::currentIndexChanged, this, &SideBySideDialog::applyFilter);
    connect(toAll, &QPushButton::clicked, this, &SideBySideDialog::fillAll);
    connect(toSelected, &QPushButton::clicked, this, &SideBySideDialog::fillSelected);
    connect(add, &QPushButton::clicked, this, &SideBySideDialog::addToList);
    connect(remove, &QPushButton::clicked, this, &SideBySideDialog::removeFromList);
    connect(undo, &QPushButton::clicked, undoStack(), &QUndoStack::undo);
    connect(redo, &QPushButton::clicked, undoStack(), &QUndoStack::redo);
    connect(undoStack(), &QUndoStack::canUndoChanged, undo, &QWidget::setEnabled);
    connect(undoStack(), &QUndoStack::canRedoChanged, redo, &QWidget::setEnabled);
    // Both buttons start disabled, since the stack sends its can-undo and can-redo signals only
    // when those states change.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(csv, &QPushButton::clicked, this, &SideBySideDialog::saveCsv);
    connect(save, &QPushButton::clicked, this, &SideBySideDialog::saveAll);
    connect(characters, &QWidget::customContextMenuRequested, this,
            &SideBySideDialog::showColumnMenu);
    // A refusal the model sends on its own is shown in a warning box through report.
    connect(m_model, &SideBySideModel::refused, this,
            [this](const QString& why) { report(why, {}, nullptr); });
    // After a reset, heading rows get their spans again and the count is redone.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        spanHeadings();
        showCount();
    });
    connect(m_model, &QAbstractItemModel::dataChanged, this, &SideBySideDialog::showCount);
    // A double click turns a true/false cell over; a refusal comes back in the outcome and is
    // shown.
    connect(m_table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        report(m_model->toggle(index.row(), index.column()).refusal, {}, nullptr);
    });
    // Unsaved work goes to the recovery files after each action, at most once a second.
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setSingleShot(true);
    m_recoveryTimer->setInterval(1000);
    connect(m_recoveryTimer, &QTimer::timeout, this, &SideBySideDialog::writeRecovery);
    // Every undo, redo or new command moves the stack's index, and each move schedules the write.
    connect(undoStack(), &QUndoStack::indexChanged, this, &SideBySideDialog::scheduleRecoveryWrite);
    showCount();
    resize(1100, 640);
}

SideBySideDialog::~SideBySideDialog() {
    // The model goes with the window's children, after this class's part of the window: what
    // it signals then (its undo stack cleared) must reach no one, as no one may then take the
    // half-gone window for this one.
    undoStack()->disconnect();
    m_model->disconnect(this);
    // The window goes as the user meant it to (closed, or the program ended): nothing is left
    // to recover.
    removeRecovery();
}

// Runs on each move of the undo stack and after saveAll. With nothing modified, any waiting write
// is cancelled and the recovery files are removed. Otherwise a write starts unless one is already
// waiting, so actions at 0.0 s, 0.3 s and 0.8 s give a single write at 1.0 s.
void SideBySideDialog::scheduleRecoveryWrite() {
    if (m_model->modifiedColumns().isEmpty()) {
        m_recoveryTimer->stop();
        removeRecovery();
        return;
    }
    if (!m_recoveryTimer->isActive())
        m_recoveryTimer->start();
}

void SideBySideDialog::writeRecovery() {
    // With no recovery folder set, nothing is written.
    if (m_recoveryRoot.isEmpty())
        return;
    // Each modified script has its own recovery file, keyed by the script's path; a script that is
    // no longer modified has its file removed and forgotten.
    for (int column = 0; column < m_model->characterCount(); ++column) {
        const ScriptDocument& document = m_model->document(column);
        const auto held = m_recovery.find(document.filePath());
        if (!document.isModified()) {
            if (held != m_recovery.end()) {
                held->second->remove();
                m_recovery.erase(held);
            }
            continue;
        }
        // operator[] makes the entry the first time it is needed, and the file object is kept for
        // later writes of the same script.
        std::unique_ptr<RecoveryFile>& file = m_recovery[document.filePath()];
        if (!file)
            file = std::make_unique<RecoveryFile>(m_recoveryRoot);
        QString error;
        // A failed write is logged, and the loop goes on to the next script.
        if (!file->write({document.filePath(), document.fileBytes(), document.plainText()}, &error))
            m_services.logError(QStringLiteral("Orvandel"), error);
    }
}

// Removes every recovery file this window wrote and forgets them all.
void SideBySideDialog::removeRecovery() {
    for (auto& [path, file] : m_recovery)
        file->remove();
    m_recovery.clear();
}

// Returns true only when the user agreed and the scripts were opened. The orphans are discarded
// when the user declines or they are taken up, but kept when opening failed.
bool SideBySideDialog::offerRecovery(const QString& root) {
    RecoveryFile finder(root);
    const QList<RecoveryFile::Orphan> orphans = finder.takeOrphans();
    if (orphans.isEmpty())
        return false;
    QStringList names;
    QStringList paths;
    for (const RecoveryFile::Orphan& orphan : orphans) {
        names.append(QDir::toNativeSeparators(orphan.content.path));
        paths.append(orphan.content.path);
    }
    const bool wanted =
        m_services.messageBox(QCoreApplication::translate(
                                  "orv::SideBySideDialog",
                                  "캐릭터 한눈에 보기에서 저장하지 않은 작업이 남아 있습니다. "
                                  "복구하시겠습니까?") +
                                  kLineEnd + kLineEnd + names.join(kLineEnd),
                              applicationTitle(), PlatformServices::Icon::Question,
                              PlatformServices::Buttons::YesNo) == PlatformServices::Answer::Yes;
    // Opening the orphans' own paths also settles any unsaved work already in the window first.
    if (wanted && openPaths(paths)) {
        QList<QPair<int, QString>> texts;
        // Each recovered text goes to the column whose script is the same file, compared as
        // QFileInfo rather than as strings.
        for (const RecoveryFile::Orphan& orphan : orphans)
            for (int column = 0; column < m_model->characterCount(); ++column)
                if (QFileInfo(m_model->document(column).filePath()) ==
                    QFileInfo(orphan.content.path))
                    texts.append({column, orphan.content.text});
        m_model->takeUpRecovered(texts);
    } else if (wanted) {
        return false; // nothing taken up: the files stay for the next start
    }
    // Declined or taken up, the orphans will not be offered again.
    for (const RecoveryFile::Orphan& orphan : orphans)
        finder.discard(orphan);
    return wanted;
}

QUndoStack* SideBySideDialog::undoStack() const {
    return m_model->undoStack();
}

// Refills the topic box, which also happens on a language change. The item data are the model's
// codes: kAllTopics first, then six SettingTopic values, then kOtherSettings.
void SideBySideDialog::fillTopics() {
    const int chosen = m_topic->currentIndex();
    m_topic->clear();
    m_topic->addItem(QCoreApplication::translate("orv::SideBySideDialog", "모든 주제"),
                     SideBySideModel::kAllTopics);
    for (const SettingTopic topic :
         {SettingTopic::Hunting, SettingTopic::Character, SettingTopic::ClassExtras,
          SettingTopic::Cubing, SettingTopic::Runewords, SettingTopic::Mule})
        m_topic->addItem(topicName(topic).shown(), int(topic));
    m_topic->addItem(QCoreApplication::translate("orv::SideBySideDialog", "그 밖의 설정"),
                     SideBySideModel::kOtherSettings);
    // Keeps the position chosen before; -1 on the first filling becomes 0, all topics.
    m_topic->setCurrentIndex(std::max(0, chosen));
}

// Returns false and leaves the old scripts in place when the user cancels the unsaved-changes
// question or no file is a character script.
bool SideBySideDialog::openPaths(const QStringList& paths) {
    if (!settleUnsavedChanges())
        return false;
    GatheredScripts gathered = gatherScripts(paths);
    if (gathered.documents.empty()) {
        QString text = QCoreApplication::translate("orv::SideBySideDialog",
                                                   "캐릭터 스크립트를 찾지 못했습니다.");
        if (!gathered.leftOut.isEmpty())
            text += kLineEnd + kLineEnd + gathered.leftOut.join(kLineEnd);
        m_services.messageBox(text, dialogTitle(), PlatformServices::Icon::Warning,
                              PlatformServices::Buttons::Ok);
        return false;
    }
    // The old scripts' recovery files go before the model takes the new scripts.
    removeRecovery();
    m_leftOut = gathered.leftOut;
    m_model->setDocuments(std::move(gathered.documents), std::move(gathered.read));
    // Columns hidden for the old scripts are shown again for the new ones.
    for (int column = 0; column < m_model->characterCount(); ++column)
        m_table->setColumnHidden(column, false);
    m_report->clear();
    showLeftOut();
    return true;
}

void SideBySideDialog::chooseFolder() {
    // Starts in the first character's folder, or in the program's folder when no script is open;
    // an empty answer changes nothing.
    const QString start = m_model->characterCount() > 0
                              ? QFileInfo(m_model->document(0).filePath()).absolutePath()
                              : m_services.programFolder();
    const QString folder = m_services.chooseFolder(
        QCoreApplication::translate("orv::SideBySideDialog", "캐릭터 스크립트가 있는 폴더"), start);
    if (!folder.isEmpty())
        openPaths({folder});
}

void SideBySideDialog::chooseFiles() {
    const QString start = m_model->characterCount() > 0
                              ? QFileInfo(m_model->document(0).filePath()).absolutePath()
                              : m_services.programFolder();
    const QStringList files = m_services.chooseFiles(
        QCoreApplication::translate("orv::SideBySideDialog", "캐릭터 스크립트 고르기"), start,
        QCoreApplication::translate("orv::SideBySideDialog", "파일(js)") +
            QStringLiteral("|*.js;"));
    if (!files.isEmpty())
        openPaths(files);
}

void SideBySideDialog::showLeftOut() {
    if (m_leftOut.isEmpty()) {
        m_leftOutLabel->clear();
        m_leftOutLabel->setToolTip({});
        return;
    }
    // The label gives the count and the left-out files on one line, separated by commas; the
    // tooltip puts one per line.
    m_leftOutLabel->setText(
        QCoreApplication::translate("orv::SideBySideDialog", "캐릭터가 아니라서 뺀 파일 %1개: %2")
            .arg(m_leftOut.size())
            .arg(m_leftOut.join(QStringLiteral(", "))));
    m_leftOutLabel->setToolTip(m_leftOut.join(u'\n'));
}

// Saves each modified script over its own file inside one model batch, so the table is redrawn
// once. Returns true only if nothing is left modified, so a single failed or declined save gives
// false.
bool SideBySideDialog::saveAll() {
    m_model->batch([this] {
        for (const int column : m_model->modifiedColumns()) {
            ScriptFile file(m_model->document(column), m_services);
            file.nameTheFileInQuestions();
            file.saveInPlace();
        }
    });
    // Scheduled again, so saved scripts lose their recovery files, or all of them when nothing
    // stays modified.
    scheduleRecoveryWrite();
    return m_model->modifiedColumns().isEmpty();
}

// True lets the caller go on: nothing was unsaved, the user chose not to save, or every save
// succeeded. Cancel, or closing the box, gives false.
bool SideBySideDialog::settleUnsavedChanges() {
    const QList<int> modified = m_model->modifiedColumns();
    if (modified.isEmpty())
        return true;
    QStringList names;
    for (const int column : modified)
        names.append(QDir::toNativeSeparators(m_model->document(column).filePath()));
    switch (m_services.messageBox(
        QCoreApplication::translate("orv::SideBySideDialog",
                                    "저장하지 않은 변경 내용이 있습니다. 저장하시겠습니까?") +
            kLineEnd + kLineEnd + names.join(kLineEnd),
        applicationTitle(), PlatformServices::Icon::Warning,
        PlatformServices::Buttons::YesNoCancel)) {
    case PlatformServices::Answer::Yes:
        return saveAll();
    case PlatformServices::Answer::No:
        return true;
    default:
        return false;
    }
}

// The current cell's column comes first, then the other selected columns in its row, each once and
// leaving out hidden ones. For example, current (4,2) with (4,5), (4,2) and (7,3) selected gives
// [2,5].
QList<int> SideBySideDialog::selectedColumns() const {
    QList<int> columns;
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return columns;
    columns.append(current.column());
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes())
        if (index.row() == current.row() && !columns.contains(index.column()) &&
            !m_table->isColumnHidden(index.column()))
            columns.append(index.column());
    return columns;
}

// Characters without the setting come back as skipped and are named below the table.
void SideBySideDialog::fillAll() {
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    // Every character shown: a hidden column is one the user put out of the way.
    QList<int> columns;
    for (int column = 0; column < m_model->characterCount(); ++column)
        if (!m_table->isColumnHidden(column))
            columns.append(column);
    const SideBySideModel::Outcome outcome =
        m_model->copyValue(current.row(), current.column(), columns);
    // The reason is passed untranslated, with %1 for the names, and report translates it.
    report(outcome.refusal, outcome.skipped,
           QT_TRANSLATE_NOOP("orv::SideBySideDialog", "이 설정이 없어 건너뛴 캐릭터: %1"));
}

void SideBySideDialog::fillSelected() {
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    // As fillAll, but only to the columns selectedColumns picks.
    const SideBySideModel::Outcome outcome =
        m_model->copyValue(current.row(), current.column(), selectedColumns());
    report(outcome.refusal, outcome.skipped,
           QT_TRANSLATE_NOOP("orv::SideBySideDialog", "이 설정이 없어 건너뛴 캐릭터: %1"));
}

void SideBySideDialog::addToList() {
    const QModelIndex current = m_table->currentIndex();
    // The value is trimmed, so "  Key " is added as "Key"; a blank value or no current cell does
    // nothing.
    if (!current.isValid() || m_listValue->text().trimmed().isEmpty())
        return;
    const SideBySideModel::Outcome outcome =
        m_model->addToList(current.row(), selectedColumns(), m_listValue->text().trimmed());
    report(outcome.refusal, outcome.skipped,
           QT_TRANSLATE_NOOP("orv::SideBySideDialog",
                             "목록이 없거나 이미 그 값이 있어 건너뛴 캐릭터: %1"));
}

void SideBySideDialog::removeFromList() {
    const QModelIndex current = m_table->currentIndex();
    // The same trimming and checks as addToList apply.
    if (!current.isValid() || m_listValue->text().trimmed().isEmpty())
        return;
    const SideBySideModel::Outcome outcome =
        m_model->removeFromList(current.row(), selectedColumns(), m_listValue->text().trimmed());
    report(outcome.refusal, outcome.skipped,
           QT_TRANSLATE_NOOP("orv::SideBySideDialog", "목록에 그 값이 없어 건너뛴 캐릭터: %1"));
}

void SideBySideDialog::report(const QString& refusal, const QStringList& skipped,
                              const char* skippedWhy) {
    // A refusal wins: it goes to a warning box and the line below the table is left as it was.
    if (!refusal.isEmpty()) {
        m_services.messageBox(refusal, dialogTitle(), PlatformServices::Icon::Warning,
                              PlatformServices::Buttons::Ok);
        return;
    }
    // Skipped characters are said where the eye is, without a box to close each time.
    m_report->setText(skipped.isEmpty() || !skippedWhy
                          ? QString()
                          : translated(skippedWhy).arg(skipped.join(QStringLiteral(", "))));
}

bool SideBySideDialog::saveCsv() {
    // With no characters there is no table to write.
    if (m_model->characterCount() == 0)
        return false;
    FileDialogState state;
    state.title = QCoreApplication::translate("orv::SideBySideDialog", "표를 CSV로 저장");
    state.filter = QStringLiteral("CSV|*.csv");
    // The dialog starts in the folder last saved to, or else in the first character's folder.
    state.initialDir = m_csvFolder.isEmpty()
                           ? QFileInfo(m_model->document(0).filePath()).absolutePath()
                           : m_csvFolder;
    state.fileName = QStringLiteral("characters.csv");
    if (!m_services.runFileDialog(state, FileDialogMode::Save))
        return false;
    QString path = state.fileName;
    // A bare name from the dialog is placed in the folder the dialog started in.
    if (QFileInfo(path).isRelative())
        path = QDir(state.initialDir).filePath(path);
    // Remembered for the next CSV save in this window.
    m_csvFolder = QFileInfo(path).absolutePath();
    QStringList names;
    for (int column = 0; column < m_model->characterCount(); ++column)
        names.append(m_model->characterName(column));
    // UTF-8 with its mark: spreadsheets then read the Korean right.
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") +
                             m_model->table().csv(names, m_differingOnly->isChecked()).toUtf8();
    QString error;
    // The file is written whole at once; a failure is shown to the user and gives false.
    if (!writeWholeFileAtomically(path, bytes, &error)) {
        m_services.messageBox(error, applicationTitle(), PlatformServices::Icon::Warning,
                              PlatformServices::Buttons::Ok);
        return false;
    }
    return true;
}

// Brings the window forward and selects the search text, so typing replaces it.
void SideBySideDialog::focusSearch() {
    show();
    raise();
    activateWindow();
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
}

QString SideBySideDialog::undoDescription() const {
    const QUndoStack* stack = undoStack();
    // The command just below the index is the one undo would take back. With nothing to undo,
    // command(-1) is null, so the result is empty; a command that is not a CrossFileEdit also
    // gives empty.
    const auto* edit = dynamic_cast<const CrossFileEdit*>(stack->command(stack->index() - 1));
    return edit ? edit->description() : QString();
}

QString SideBySideDialog::redoDescription() const {
    const QUndoStack* stack = undoStack();
    // The command at the index is the one redo would do next; at the top of the stack there is
    // none.
    const auto* edit = dynamic_cast<const CrossFileEdit*>(stack->command(stack->index()));
    return edit ? edit->description() : QString();
}

void SideBySideDialog::applyFilter() {
    // Any of the four filter controls hands all four states to the model; the topic is sent as the
    // combo's data code.
    m_model->setFilter(m_search->text(), m_changedOnly->isChecked(), m_differingOnly->isChecked(),
                       m_topic->currentData().toInt());
}

void SideBySideDialog::showCount() {
    // Shown over total, e.g. "12 / 340개".
    m_count->setText(QCoreApplication::translate("orv::SideBySideDialog", "%1 / %2개")
                         .arg(m_model->shownCount())
                         .arg(m_model->totalCount()));
}

void SideBySideDialog::spanHeadings() {
    m_table->clearSpans();
    // Headings stretch over all character columns; with one character or none, no span is made.
    if (m_model->characterCount() < 2)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->isHeading(row))
            m_table->setSpan(row, 0, 1, m_model->characterCount());
}

void SideBySideDialog::goToFirstShownSetting() {
    // logicalIndexAt(0) follows the user's column order, so this is the leftmost column on screen;
    // with no columns it is -1 and becomes 0.
    const int column = m_table->horizontalHeader()->logicalIndexAt(0);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->isHeading(row)) {
            m_table->setCurrentIndex(m_model->index(row, std::max(0, column)));
            m_table->scrollTo(m_table->currentIndex());
            break;
        }
    }
    // The table takes focus even when every row is a heading.
    m_table->setFocus(Qt::OtherFocusReason);
}

void SideBySideDialog::showColumnMenu(const QPoint& at) {
    // Each character can be put out of the way and brought back.
    QMenu menu(this);
    // Each item's tick shows whether its column is shown, and toggling it hides or shows that
    // column at once.
    for (int column = 0; column < m_model->characterCount(); ++column) {
        QAction* action = menu.addAction(m_model->characterName(column));
        action->setCheckable(true);
        action->setChecked(!m_table->isColumnHidden(column));
        connect(action, &QAction::toggled, this,
                [this, column](bool shown) { m_table->setColumnHidden(column, !shown); });
    }
    // at is in the header's coordinates, so it is mapped to the screen before the menu opens.
    menu.exec(m_table->horizontalHeader()->mapToGlobal(at));
}

void SideBySideDialog::closeEvent(QCloseEvent* event) {
    // Cancelling the question keeps the window open with its work.
    if (!settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    // Saved or discarded: the user has decided about the work.
    m_recoveryTimer->stop();
    removeRecovery();
    event->accept();
}

void SideBySideDialog::changeEvent(QEvent* event) {
    // These four hold texts built in code, so they are rebuilt in the new language.
    if (event->type() == QEvent::LanguageChange) {
        m_model->showLanguage();
        fillTopics();
        showCount();
        showLeftOut();
    }
    QWidget::changeEvent(event);
}

bool SideBySideDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Down or Enter in the search box goes on to what it found.
        if (watched == m_search &&
            (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            goToFirstShownSetting();
            return true;
        }
        // Space turns a true/false value over (an open editor gets its keys itself).
        if (watched == m_table && key == Qt::Key_Space) {
            const QModelIndex current = m_table->currentIndex();
            // Only checkable cells take Space; on other cells it passes on to the table, where
            // AnyKeyPressed can open an editor.
            if (current.isValid() && (m_model->flags(current) & Qt::ItemIsUserCheckable)) {
                report(m_model->toggle(current.row(), current.column()).refusal, {}, nullptr);
                return true;
            }
        }
        // Escape closes the window, with its question.
        if (key == Qt::Key_Escape && watched == m_table) {
            // close() goes through closeEvent, so unsaved work is asked about first.
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orv
