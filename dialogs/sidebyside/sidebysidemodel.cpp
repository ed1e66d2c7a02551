/*
 * Shows every loaded script as one column and every setting of the CharacterTable as one row,
 * grouped under heading rows, and writes each cell edit back into the scripts' text. setDocuments
 * takes ownership of the documents, builds the table and hooks each document's change signals.
 * Those signals only flag a column; showChangedColumns then rereads the flagged texts at once, or
 * at the end of the outermost batch, and refreshes the views. Every edit becomes a CrossFileEdit
 * pushed on the undo stack, which applies it at once. A baseline parsed from each saved text and a
 * lowercase search text for each row are built only when first needed.
 */
#include "dialogs/sidebyside/sidebysidemodel.h"

#include "catalog/settingscatalog.h"
#include "dialogs/sidebyside/crossfileedit.h"
#include "document/scriptdocument.h"
#include "document/valuecheck.h"
#include "text/applysteps.h"
#include "text/editstep.h"
#include "text/settingindex.h"
#include "text/uitext.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>

namespace orv {

namespace {

// Key for the baseline hash: a push list's key gets "(" appended, so list "foo" becomes "foo(" and
// never meets a plain assignment of "foo".
QString rowId(const QString& key, bool pushList) {
    return pushList ? key + u'(' : key;
}

// QString == counts null and empty as equal, so isNull is compared too: a key missing from the
// baseline (null) differs from one now set to an empty value.
bool sameValue(const QString& a, const QString& b) {
    return a.isNull() == b.isNull() && a == b;
}

} // namespace

SideBySideModel::SideBySideModel(QObject* parent) : QAbstractTableModel(parent) {}

// Clearing in the body deletes the commands while every member, the documents included, still
// exists.
SideBySideModel::~SideBySideModel() {
    // The commands name the documents; they go first.
    m_undo.clear();
}

void SideBySideModel::setDocuments(std::vector<std::unique_ptr<ScriptDocument>> documents,
                                   std::vector<Assignments> read) {
    beginResetModel();
    // The old commands point at the documents the move below destroys, so they are dropped before
    // it.
    m_undo.clear();
    m_documents = std::move(documents);
    // A read list whose length does not match the documents, the default empty one included,
    // cannot be paired with columns, so each document is parsed again from its own text.
    if (read.size() != m_documents.size()) {
        read.clear();
        for (const auto& document : m_documents)
            read.push_back(readAssignments(document->plainText()));
    }
    m_table = CharacterTable(std::move(read));
    // Baselines start empty and their sources null, so rebuildBaseline parses each column the
    // first time it is asked.
    m_baseline.assign(m_documents.size(), {});
    m_textChanged.assign(m_documents.size(), false);
    m_modifiedChanged.assign(m_documents.size(), false);
    m_baselineSource.assign(m_documents.size(), {});
    for (int column = 0; column < characterCount(); ++column) {
        ScriptDocument* document = m_documents[std::size_t(column)].get();
        // The lambda only flags its column; outside a batch it flushes at once, inside one the
        // flush waits until the outermost batch ends, so an action touching five scripts rereads
        // the table once.
        connect(document, &ScriptDocument::changed, this, [this, column] {
            m_textChanged[std::size_t(column)] = true;
            if (m_batchDepth == 0)
                showChangedColumns();
        });
        // Saved (a new baseline: nothing bold) or changed: the header's `*` follows.
        connect(document, &ScriptDocument::modifiedChanged, this, [this, column] {
            m_modifiedChanged[std::size_t(column)] = true;
            if (m_batchDepth == 0)
                showChangedColumns();
        });
    }
    // The table was replaced, so old search texts no longer match its rows.
    forgetHaystacks();
    rebuildRows();
    endResetModel();
}

QString SideBySideModel::characterName(int column) const {
    return QFileInfo(document(column).filePath()).fileName();
}

QList<int> SideBySideModel::modifiedColumns() const {
    QList<int> columns;
    for (int column = 0; column < characterCount(); ++column)
        if (document(column).isModified())
            columns.append(column);
    return columns;
}

// Parses the saved text into a map from row id to value; a repeated plain key keeps its last value
// and a list joins its pushes in order, e.g. a=1 then a=2 gives "2", pushes 1 then 2 give "1, 2".
void SideBySideModel::rebuildBaseline(int column) const {
    const QString& saved = document(column).savedText();
    QString& source = m_baselineSource[std::size_t(column)];
    // Asked for every cell shown: the same text is most often the very same string.
    if (!source.isNull() && (source.constData() == saved.constData() || source == saved))
        return;
    // A null saved text becomes an empty but non-null string, so the isNull test above then reads
    // as already built and no later call parses it again.
    source = saved.isNull() ? QStringLiteral("") : saved;
    // The same values the table shows: a key's last assignment, a list's pushes in order.
    QHash<QString, QString>& values = m_baseline[std::size_t(column)];
    values.clear();
    const Assignments read = readAssignments(source);
    for (const Assignment& each : read) {
        const bool push = each.form == Assignment::Form::Push;
        const QString value = source.mid(each.valueStart, each.valueLength);
        QString& held = values[rowId(normalizedKey(each.key), push)];
        // operator[] inserts a null string for a new id, so the first push is stored as is and
        // each later one is appended after a comma.
        if (push && !held.isNull())
            held += QStringLiteral(", ") + value;
        else
            held = value;
    }
}

// An id absent from the baseline returns a null string, which sameValue keeps distinct from an
// empty value.
QString SideBySideModel::baselineValue(int tableRow, int column) const {
    // Read when first asked for: a script as it was opened needs none.
    rebuildBaseline(column);
    const CharacterTable::Row& row = m_table.row(tableRow);
    return m_baseline[std::size_t(column)].value(rowId(row.key, row.pushList));
}

// Takes a shown row; a heading maps to -1 and is never changed.
bool SideBySideModel::isChanged(int row, int column) const {
    const int at = tableRow(row);
    // A script that is its file's text holds no changed value.
    return at >= 0 && document(column).isModified() &&
           !sameValue(m_table.value(at, column), baselineValue(at, column));
}

// Takes a table row, not a shown one; used by the changed-only filter, so it must not depend on
// m_rows.
bool SideBySideModel::rowChanged(int tableRow) const {
    for (int column = 0; column < characterCount(); ++column)
        if (document(column).isModified() &&
            !sameValue(m_table.value(tableRow, column), baselineValue(tableRow, column)))
            return true;
    return false;
}

// The depth counter lets batches nest: only the call that brings it back to zero flushes.
void SideBySideModel::batch(const std::function<void()>& work) {
    ++m_batchDepth;
    work();
    if (--m_batchDepth == 0)
        showChangedColumns();
}

// Rereads the flagged columns, then either resets the model when setTexts reports true or lets
// showRebuiltRows decide between a reset and a plain refresh.
void SideBySideModel::showChangedColumns() {
    std::vector<std::pair<int, QString>> texts;
    for (int column = 0; column < characterCount(); ++column) {
        if (m_textChanged[std::size_t(column)])
            texts.emplace_back(column, document(column).plainText());
    }
    const bool rowsChanged = !texts.empty() && m_table.setTexts(texts);
    // Search texts include every value, so any reread text makes them stale.
    if (!texts.empty())
        forgetHaystacks();
    if (rowsChanged) {
        beginResetModel();
        rebuildRows();
        endResetModel();
    } else {
        showRebuiltRows();
    }
    // Horizontal headers are refreshed only for columns whose modified state flipped; every flag
    // is cleared so the next batch starts clean.
    for (int column = 0; column < characterCount(); ++column) {
        if (m_modifiedChanged[std::size_t(column)])
            Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
        m_textChanged[std::size_t(column)] = false;
        m_modifiedChanged[std::size_t(column)] = false;
    }
}

void SideBySideModel::forgetHaystacks() {
    m_haystacks.clear();
}

// Builds the search text of every table row at once, parts joined by newlines so words from two
// parts never run together, all lowercased to match the case-blind search.
const QString& SideBySideModel::haystack(int tableRow) const {
    // Made on the first search after the table changed: opening and editing need none.
    if (m_haystacks.empty()) {
        m_haystacks.reserve(std::size_t(m_table.rowCount()));
        for (int row = 0; row < m_table.rowCount(); ++row) {
            const CharacterTable::Row& line = m_table.row(row);
            // The name as the windows show it now, and as it reads in Korean.
            QString haystack = line.shownKey + u'\n' + line.name();
            if (line.setting)
                haystack += u'\n' + line.setting->label().korean();
            else if (line.list)
                haystack += u'\n' + QString::fromUtf8(line.list->label);
            for (int column = 0; column < characterCount(); ++column)
                haystack += u'\n' + m_table.value(row, column);
            // Pushed in row order, so index tableRow matches the table's row numbering.
            m_haystacks.push_back(haystack.toLower());
        }
    }
    return m_haystacks[std::size_t(tableRow)];
}

// A topic row is named by its topic; any other row by its own heading, or a translated fallback
// when that is empty.
QString SideBySideModel::headingOf(int tableRow) const {
    const CharacterTable::Row& row = m_table.row(tableRow);
    if (row.topic)
        return topicName(*row.topic).shown();
    return row.heading.isEmpty()
               ? QCoreApplication::translate("orv::SideBySideModel", "그 밖의 설정")
               : row.heading;
}

// The cheap flag checks run first; rowChanged and the lazily built search text only when they
// pass.
bool SideBySideModel::matches(int tableRow) const {
    const CharacterTable::Row& row = m_table.row(tableRow);
    // kOtherSettings keeps only rows without a topic; kAllTopics (-1) passes this check and the
    // next one.
    if (m_topic == kOtherSettings && row.topic)
        return false;
    // A topic number, say 2, keeps only rows whose topic is 2; rows without a topic fail.
    if (m_topic >= 0 && (!row.topic || int(*row.topic) != m_topic))
        return false;
    if (m_differingOnly && !row.differs)
        return false;
    if (m_changedOnly && !rowChanged(tableRow))
        return false;
    return m_search.isEmpty() || m_search.foundIn(haystack(tableRow));
}

// Lists the matching table rows, inserting a heading wherever the group changes from the previous
// matching row, so a group with every row filtered out gets no heading.
void SideBySideModel::rebuildRows() {
    m_rows.clear();
    QString group;
    bool first = true;
    for (int row = 0; row < m_table.rowCount(); ++row) {
        if (!matches(row))
            continue;
        const CharacterTable::Row& line = m_table.row(row);
        // A group is a topic of the known settings or a heading of the scripts' own.
        const QString key = line.topic ? QStringLiteral("\x01") + QString::number(int(*line.topic))
                                       : QStringLiteral("\x02") + line.heading;
        // The first matching row always opens a heading; later ones only when the group key
        // differs.
        if (first || key != group)
            m_rows.push_back({-1, headingOf(row)});
        first = false;
        group = key;
        m_rows.push_back({row, {}});
    }
}

// Compares old and new rows by table row alone; heading texts are not compared.
void SideBySideModel::showRebuiltRows() {
    const std::vector<Shown> before = m_rows;
    rebuildRows();
    const bool sameRows =
        std::equal(before.begin(), before.end(), m_rows.begin(), m_rows.end(),
                   [](const Shown& a, const Shown& b) { return a.tableRow == b.tableRow; });
    if (!sameRows) {
        std::vector<Shown> after = std::move(m_rows);
        // The old rows are put back so the views see them until beginResetModel, and the new rows
        // swap in before endResetModel.
        m_rows = before;
        beginResetModel();
        m_rows = std::move(after);
        endResetModel();
    } else if (!m_rows.empty() && characterCount() > 0) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
}

// Always a full reset: any of the four criteria can change which rows and headings exist.
void SideBySideModel::setFilter(const QString& search, bool changedOnly, bool differingOnly,
                                int topic) {
    beginResetModel();
    m_search = SearchWords(search);
    m_changedOnly = changedOnly;
    m_differingOnly = differingOnly;
    m_topic = topic;
    rebuildRows();
    endResetModel();
}

// The search texts hold translated names and the headings are translated, so both are rebuilt.
void SideBySideModel::showLanguage() {
    forgetHaystacks();
    // The headings are named anew; the rows stay unless the search now finds others.
    beginResetModel();
    rebuildRows();
    endResetModel();
}

// Counts setting rows only; heading rows are left out.
int SideBySideModel::shownCount() const {
    int shown = 0;
    for (const Shown& row : m_rows)
        shown += row.tableRow >= 0 ? 1 : 0;
    return shown;
}

bool SideBySideModel::isHeading(int row) const {
    return row >= 0 && row < int(m_rows.size()) && m_rows[std::size_t(row)].tableRow < 0;
}

int SideBySideModel::tableRow(int row) const {
    return row >= 0 && row < int(m_rows.size()) ? m_rows[std::size_t(row)].tableRow : -1;
}

// Normalizes the key, finds its table row, then scans the shown rows; -1 when the table lacks it
// or the filter hides it.
int SideBySideModel::rowOfKey(const QString& key, bool pushList) const {
    const int wanted = m_table.rowOf(normalizedKey(key), pushList);
    for (std::size_t row = 0; wanted >= 0 && row < m_rows.size(); ++row)
        if (m_rows[row].tableRow == wanted)
            return int(row);
    return -1;
}

// QUndoStack::push takes ownership and calls redo at once, so the edit is applied here, not later.
void SideBySideModel::push(std::unique_ptr<CrossFileEdit> edit) {
    m_undo.push(edit.release());
}

// Gives an edit a callable that runs work through this model's batch, so its document changes
// flush the views once.
CrossFileEdit::Batch SideBySideModel::batcher() {
    return [this](const std::function<void()>& work) { batch(work); };
}

// Refusals for a list row or a literal refused by refusalOfLiteral come before any column is
// touched; then each column is skipped when unassigned (recorded) or already equal (not recorded),
// and edited otherwise.
SideBySideModel::Outcome SideBySideModel::writeLiteral(int tableRow, const QList<int>& columns,
                                                       const QString& literal) {
    Outcome outcome;
    const CharacterTable::Row& row = m_table.row(tableRow);
    if (row.pushList) {
        outcome.refusal = QCoreApplication::translate(
            "orv::SideBySideModel", "목록의 값은 목록에 추가하거나 목록에서 빼서 바꿉니다.");
        return outcome;
    }
    if (QString refusal = refusalOfLiteral(row.shownKey, Assignment::Form::Set, literal);
        !refusal.isEmpty()) {
        outcome.refusal = refusal;
        return outcome;
    }
    std::vector<CrossFileEdit::Change> changes;
    for (const int column : columns) {
        // A script without the setting is left as it is: the window never adds a key.
        if (!m_table.isAssigned(tableRow, column)) {
            outcome.skipped.append(characterName(column));
            continue;
        }
        const QString old = m_table.value(tableRow, column);
        if (old == literal)
            continue;
        const Assignment& assignment = *m_table.shownAssignment(tableRow, column);
        ScriptDocument& target = document(column);
        QString text = target.plainText();
        // Only the value span of the shown assignment is replaced; other assignments of the same
        // key keep their text.
        text.replace(assignment.valueStart, assignment.valueLength, literal);
        // Of a key set several times, the last one is the one the bot ends up with.
        EditStep step = EditStep::assignmentStep(keyAsShown(assignment), old, literal);
        const int count = int(m_table.occurrences(tableRow, column).size());
        // With three assignments of the key, at(2, 3) marks the step as the third of three.
        if (count > 1)
            step.at(count - 1, count);
        changes.push_back({&target, target.plainText(), text, {step}});
    }
    // Counts columns actually changed; with none, nothing is pushed and no undo step appears.
    outcome.written = int(changes.size());
    if (!changes.empty())
        push(std::make_unique<CrossFileEdit>(
            CrossFileEdit::Action{CrossFileEdit::Action::Kind::SetValue, row.shownKey, literal},
            std::move(changes), batcher()));
    return outcome;
}

// Rejects headings and out-of-range columns, then turns the typed text into a literal based on the
// cell's current value and writes that one column.
SideBySideModel::Outcome SideBySideModel::writeTyped(int row, int column, const QString& typed) {
    const int at = tableRow(row);
    if (at < 0 || column < 0 || column >= characterCount())
        return {
            QCoreApplication::translate("orv::SideBySideModel", "설정이 아닌 줄입니다."), {}, 0};
    const Assignment* assignment = m_table.shownAssignment(at, column);
    if (!assignment)
        return {QCoreApplication::translate("orv::SideBySideModel",
                                            "이 캐릭터의 스크립트에는 이 설정이 없습니다."),
                {},
                0};
    const TypedLiteral written =
        literalForTyped(keyAsShown(*assignment), assignment->kind, assignment->form,
                        m_table.value(at, column), typed);
    if (!written.refusal.isEmpty())
        return {written.refusal, {}, 0};
    return writeLiteral(at, {column}, written.literal);
}

// Copies the source's literal as written, quoting included; the source column and duplicate
// targets are dropped.
SideBySideModel::Outcome SideBySideModel::copyValue(int row, int fromColumn,
                                                    const QList<int>& columns) {
    const int at = tableRow(row);
    if (at < 0)
        return {
            QCoreApplication::translate("orv::SideBySideModel", "설정이 아닌 줄입니다."), {}, 0};
    if (!m_table.isAssigned(at, fromColumn))
        return {QCoreApplication::translate("orv::SideBySideModel",
                                            "이 캐릭터의 스크립트에는 이 설정이 없습니다."),
                {},
                0};
    QList<int> targets;
    for (const int column : columns)
        if (column != fromColumn && !targets.contains(column))
            targets.append(column);
    return writeLiteral(at, targets, m_table.value(at, fromColumn));
}

// Each differing text replaces its document's whole text; texts already equal to it are skipped,
// and the rest form one undo step.
void SideBySideModel::takeUpRecovered(const QList<QPair<int, QString>>& texts) {
    std::vector<CrossFileEdit::Change> changes;
    for (const auto& [column, text] : texts) {
        ScriptDocument& target = document(column);
        if (text == target.plainText())
            continue;
        changes.push_back(
            {&target,
             target.plainText(),
             text,
             {EditStep::wholeText({}).named(ORV_TEXT("orv::SideBySideModel", "복구한 작업"))}});
    }
    if (!changes.empty())
        push(std::make_unique<CrossFileEdit>(
            CrossFileEdit::Action{CrossFileEdit::Action::Kind::Recovered, {}, {}},
            std::move(changes), batcher()));
}

// Only a plain true/false assignment turns over; anything else returns an empty Outcome, no
// refusal and nothing written. A value other than "true" becomes "true".
SideBySideModel::Outcome SideBySideModel::toggle(int row, int column) {
    const int at = tableRow(row);
    const Assignment* assignment = at >= 0 ? m_table.shownAssignment(at, column) : nullptr;
    if (!assignment || assignment->kind != Assignment::Kind::Boolean ||
        assignment->form != Assignment::Form::Set)
        return {};
    return writeLiteral(at, {column},
                        m_table.value(at, column) == QLatin1String("true")
                            ? QStringLiteral("false")
                            : QStringLiteral("true"));
}

SideBySideModel::Outcome SideBySideModel::addToList(int row, const QList<int>& columns,
                                                    const QString& typed) {
    return changeLists(row, columns, typed, true);
}

SideBySideModel::Outcome SideBySideModel::removeFromList(int row, const QList<int>& columns,
                                                         const QString& typed) {
    return changeLists(row, columns, typed, false);
}

// Computes the literal against each column's own list, so quoting follows that script; a refusal
// in any column ends the action, and nothing is pushed even for columns already handled.
SideBySideModel::Outcome SideBySideModel::changeLists(int row, const QList<int>& columns,
                                                      const QString& typed, bool add) {
    Outcome outcome;
    const int at = tableRow(row);
    if (at < 0 || !m_table.row(at).pushList) {
        outcome.refusal = QCoreApplication::translate("orv::SideBySideModel",
                                                      "목록(push 줄)인 설정을 고르십시오.");
        return outcome;
    }
    const CharacterTable::Row& line = m_table.row(at);
    std::vector<CrossFileEdit::Change> changes;
    QString shownLiteral;
    for (const int column : columns) {
        const Assignment* first = m_table.shownAssignment(at, column);
        if (!first) {
            outcome.skipped.append(characterName(column));
            continue;
        }
        // Typed as a value of this script's list: a text is quoted as its first value is.
        const QString firstValue = m_table.values(at, column).constFirst();
        const TypedLiteral literal =
            literalForTyped(line.shownKey, first->kind, Assignment::Form::Push, firstValue, typed);
        if (!literal.refusal.isEmpty()) {
            outcome.refusal = literal.refusal;
            return outcome;
        }
        // The script's own writing of the value, where it holds it.
        QString held;
        // Compared after normalizedValue, so differently written forms of one value match; the
        // last match is the script's own text to remove.
        for (const QString& value : m_table.values(at, column))
            if (normalizedValue(value) == normalizedValue(literal.literal))
                held = value;
        // Adding a value already held, or removing one not held, skips the column.
        if (add == !held.isNull()) {
            outcome.skipped.append(characterName(column));
            continue;
        }
        const QString key = first->key.toString();
        const EditStep step = add ? EditStep::pushLineAdded(key, literal.literal)
                                  : EditStep::pushLineRemoved(key, held);
        ScriptDocument& target = document(column);
        QString text = target.plainText();
        // The step is tried on a copy of the text; a column where it does not apply is skipped,
        // not refused.
        if (applyStep(text, step, knownSettings()).status != StepOutcome::Status::Applied) {
            outcome.skipped.append(characterName(column));
            continue;
        }
        // The action is labelled with the last written column's literal.
        shownLiteral = literal.literal;
        changes.push_back({&target, target.plainText(), text, {step}});
    }
    outcome.written = int(changes.size());
    if (!changes.empty())
        push(std::make_unique<CrossFileEdit>(
            CrossFileEdit::Action{add ? CrossFileEdit::Action::Kind::AddToList
                                      : CrossFileEdit::Action::Kind::RemoveFromList,
                                  line.key, shownLiteral},
            std::move(changes), batcher()));
    return outcome;
}

int SideBySideModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SideBySideModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : characterCount();
}

// Heading rows only paint a grey band; setting cells show the literal as written, offer decoded
// text for editing and mark changed, differing or unset values.
QVariant SideBySideModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= characterCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    if (isHeading(row)) {
        // The heading's name stands in the names' column; its row is a band across.
        if (role == Qt::BackgroundRole)
            return QColor(0xe8, 0xe8, 0xe8);
        return {};
    }
    const int at = tableRow(row);
    const CharacterTable::Row& line = m_table.row(at);
    const Assignment* assignment = m_table.shownAssignment(at, column);
    switch (role) {
    case Qt::DisplayRole:
        return m_table.value(at, column);
    case Qt::EditRole:
        // Plain string cells are edited without their quoting; a literal that fails to decode is
        // offered as written.
        if (assignment && assignment->kind == Assignment::Kind::String && !line.pushList)
            return decodeStringLiteral(m_table.value(at, column))
                .value_or(m_table.value(at, column));
        return m_table.value(at, column);
    case Qt::CheckStateRole:
        if (assignment && !line.pushList && assignment->kind == Assignment::Kind::Boolean)
            return m_table.value(at, column) == QLatin1String("true") ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::FontRole:
        if (isChanged(row, column)) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        // A key the script does not set: nothing to show or edit, hatched.
        if (!assignment)
            return QBrush(QColor(0xb0, 0xb0, 0xb0), Qt::BDiagPattern);
        if (line.differs)
            return QColor(0xff, 0xf1, 0xc8);
        return {};
    case Qt::ToolTipRole: {
        QStringList tips;
        if (!assignment) {
            tips.append(QCoreApplication::translate("orv::SideBySideModel",
                                                    "이 스크립트에는 이 설정이 없습니다."));
        } else if (const int count = int(m_table.occurrences(at, column).size());
                   count > 1 && !line.pushList) {
            tips.append(QCoreApplication::translate(
                            "orv::SideBySideModel",
                            "이 스크립트는 이 설정을 %1번 씁니다: %2. 봇은 마지막 값을 "
                            "씁니다.")
                            .arg(count)
                            .arg(m_table.values(at, column).join(QStringLiteral(", "))));
        }
        // A changed cell's tooltip shows its value from the baseline.
        if (isChanged(row, column))
            tips.append(QCoreApplication::translate("orv::SideBySideModel", "열 때 값: %1")
                            .arg(baselineValue(at, column)));
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(u'\n'));
    }
    default:
        return {};
    }
}

// Routes check toggles to writeLiteral and edits to writeTyped; a refusal is emitted and returns
// false, while an edit that wrote nothing still returns true.
bool SideBySideModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || isHeading(index.row()))
        return false;
    Outcome outcome;
    if (role == Qt::CheckStateRole) {
        const bool on = value.toInt() == Qt::Checked;
        outcome = writeLiteral(tableRow(index.row()), {index.column()},
                               on ? QStringLiteral("true") : QStringLiteral("false"));
    } else if (role == Qt::EditRole) {
        outcome = writeTyped(index.row(), index.column(), value.toString());
    } else {
        return false;
    }
    if (!outcome.refusal.isEmpty()) {
        Q_EMIT refused(outcome.refusal);
        return false;
    }
    return true;
}

// Headings are enabled but not selectable; list rows and unset cells are selectable only; booleans
// are checkable rather than editable.
Qt::ItemFlags SideBySideModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (isHeading(index.row()))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int at = tableRow(index.row());
    const Assignment* assignment = m_table.shownAssignment(at, index.column());
    if (!assignment || m_table.row(at).pushList)
        return flags;
    if (assignment->kind == Assignment::Kind::Boolean)
        return flags | Qt::ItemIsUserCheckable;
    return flags | Qt::ItemIsEditable;
}

// Columns are headed by file name, with " *" while unsaved and the native path as tooltip; heading
// rows show their bold title, setting rows the name and key, with ≠ when values differ.
QVariant SideBySideModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= characterCount())
            return {};
        if (role == Qt::DisplayRole)
            return characterName(section) +
                   (document(section).isModified() ? QStringLiteral(" *") : QString());
        if (role == Qt::ToolTipRole)
            return QDir::toNativeSeparators(document(section).filePath());
        return {};
    }
    if (section < 0 || section >= rowCount())
        return {};
    if (isHeading(section)) {
        if (role == Qt::DisplayRole)
            return m_rows[std::size_t(section)].heading;
        if (role == Qt::FontRole) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    }
    const CharacterTable::Row& line = m_table.row(tableRow(section));
    switch (role) {
    case Qt::DisplayRole: {
        // The characters differ on it: marked where the eye runs down the names.
        const QString name = line.name();
        const QString shown =
            name.isEmpty() ? line.shownKey : name + QStringLiteral("  ·  ") + line.shownKey;
        return line.differs ? QStringLiteral("≠ ") + shown : shown;
    }
    case Qt::ToolTipRole:
        return line.differs ? line.shownKey + u'\n' +
                                  QCoreApplication::translate("orv::SideBySideModel",
                                                              "캐릭터마다 값이 다릅니다.")
                            : line.shownKey;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

} // namespace orv
