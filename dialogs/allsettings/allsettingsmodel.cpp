/*
 * Lists every assignment in the document's text as table rows. Each assignment becomes an entry
 * holding its occurrence number per shown key, its value in the opened or saved text, and a
 * lower-cased search text. Rows are rebuilt from the entries that pass the filter, with a heading
 * row inserted wherever the section changes. reread runs on every document change and on a save
 * that changes the saved text, and it resets the views only when keys or forms changed. Edits go
 * through writeLiteral, which checks the literal, splices it into a copy of the text and hands the
 * document one step per edit, or two for a push line.
 */
#include "dialogs/allsettings/allsettingsmodel.h"

#include "document/scriptdocument.h"
#include "document/valuecheck.h"
#include "text/editstep.h"
#include "text/settingindex.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>

#include <algorithm>

namespace orv {

namespace {

using Kind = Assignment::Kind;

} // namespace

// Without a context the Korean caption is returned as it is; with one, it is the source text
// looked up under that context, so a missing translation still shows the Korean.
QString SettingCaption::shown() const {
    return context ? QCoreApplication::translate(context, korean.toUtf8().constData()) : korean;
}

// The newline joins the two parts into one lookup key: key "Config.Recipes" and value v give
// "Config.Recipes\nv". The value must be passed exactly as the script writes it, because byLine is
// keyed that way.
QString SettingNames::lineId(QStringView key, QStringView value) {
    return key.toString() + u'\n' + value.toString();
}

// A caption with empty korean and a null context means no window names the assignment; callers
// test korean.isEmpty() for that.
SettingCaption SettingNames::of(const Assignment& assignment, QStringView value) const {
    // A plain assignment is looked up by its normalized key. Any other form is looked up first by
    // its own line and then by its list.
    if (assignment.form == Assignment::Form::Set)
        return byKey.value(normalizedKey(assignment.key));
    // A list's lines are not one setting: each is named by its own line where a window knows
    // it, else by the list.
    if (const auto line = byLine.constFind(lineId(assignment.key, value));
        line != byLine.constEnd())
        return *line;
    return byList.value(assignment.key.toString());
}

// Every document change rereads the entries, so edits made elsewhere (undo, the text editor, other
// windows) show up here.
AllSettingsModel::AllSettingsModel(ScriptDocument& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document) {
    connect(&m_document, &ScriptDocument::changed, this, &AllSettingsModel::reread);
    // A save makes the values written the ones nothing has changed from.
    connect(&m_document, &ScriptDocument::modifiedChanged, this, [this](bool modified) {
        // Becoming unmodified only needs new baselines when the saved text differs from the one
        // they were read from. Returning to the saved state by undo leaves savedText unchanged,
        // and the changed signal already covers that.
        if (!modified && m_baselineSource != m_document.savedText())
            reread();
    });
    reread();
}

// Entries and rows are emptied inside a reset, so the reread below almost always sees different
// keys. It then rebuilds every search text with the new names and resets the views again.
void AllSettingsModel::setNames(SettingNames names) {
    beginResetModel();
    m_names = std::move(names);
    m_entries.clear();
    m_rows.clear();
    endResetModel();
    reread();
}

// The value passed is the current text of the assignment's value span, so a push line is named by
// what it holds now.
SettingCaption AllSettingsModel::nameOf(const Assignment& assignment) const {
    return m_names.of(
        assignment,
        QStringView(m_document.plainText()).mid(assignment.valueStart, assignment.valueLength));
}

// Baselines are lists in text order, indexed by occurrence. A key written twice when saved but
// three times now gives a null string for occurrence 2, which data() shows as "열 때 없던 설정".
QString AllSettingsModel::baselineOf(const Assignment& assignment, int occurrence) const {
    const QStringList values = m_baseline.value(keyAsShown(assignment));
    return occurrence < values.size() ? values[occurrence] : QString();
}

void AllSettingsModel::reread() {
    const QString& text = m_document.plainText();
    // The baselines are parsed only when the saved text differs from the one last read. A null
    // saved text is stored as "" so that the isNull test does not re-parse on every change. An
    // empty QString compares equal to a null one, so the second test stays false too.
    if (m_baselineSource.isNull() || m_baselineSource != m_document.savedText()) {
        m_baselineSource = m_document.savedText();
        if (m_baselineSource.isNull())
            m_baselineSource = QStringLiteral("");
        m_baseline.clear();
        for (const Assignment& each : readAssignments(m_baselineSource))
            m_baseline[keyAsShown(each)].append(
                m_baselineSource.mid(each.valueStart, each.valueLength));
    }
    Assignments read = readAssignments(text);
    // The same settings in the same order: only values changed, the rows stay.
    bool sameKeys = read.size() == m_entries.size();
    for (std::size_t i = 0; sameKeys && i < read.size(); ++i)
        sameKeys = read[i].key == m_entries[i].assignment.key &&
                   read[i].form == m_entries[i].assignment.form;
    // The reset begins before m_entries is replaced, so the views never read new entries through
    // old row numbers.
    if (!sameKeys)
        beginResetModel();
    QHash<QString, int> seen;
    std::vector<Entry> entries;
    entries.reserve(read.size());
    for (const Assignment& each : read) {
        Entry entry;
        // Occurrences are counted per shown key across the whole text in order, the same way
        // m_baseline's lists are filled. The n-th assignment of a key is therefore compared with
        // the n-th saved one.
        entry.occurrence = seen[keyAsShown(each)]++;
        entry.baseline = baselineOf(each, entry.occurrence);
        entry.haystack = haystackOf(each, text.mid(each.valueStart, each.valueLength));
        entry.assignment = each;
        entries.push_back(std::move(entry));
    }
    m_entries = std::move(entries);
    // m_read is replaced only after m_entries, and kept beside it, because the entries'
    // assignments view into it.
    m_read = std::move(read); // the text and headings the entries view
    if (sameKeys) {
        // A changed value can make a row match the filter, or no longer match it.
        showRebuiltRows();
    } else {
        rebuildRows();
        endResetModel();
    }
}

QString AllSettingsModel::haystackOf(const Assignment& assignment, const QString& value) const {
    // The key, value, description and captions are joined by newlines and lower-cased once, so the
    // search does not rebuild them for every entry.
    QString haystack =
        keyAsShown(assignment) + u'\n' + value + u'\n' + assignment.description.toString();
    if (const SettingCaption caption = m_names.of(assignment, value); !caption.korean.isEmpty()) {
        // The caption as the windows show it now, and as it reads in Korean.
        haystack += u'\n' + caption.korean;
        // The translated caption is added only when it differs, so a search finds the setting by
        // either the Korean or the shown name.
        if (const QString shown = caption.shown(); shown != caption.korean)
            haystack += u'\n' + shown;
    }
    return haystack.toLower();
}

void AllSettingsModel::showLanguage() {
    const QString& text = m_document.plainText();
    // Only the search texts depend on the language. Entries, baselines and occurrences stay as
    // they are.
    for (Entry& entry : m_entries)
        entry.haystack = haystackOf(
            entry.assignment, text.mid(entry.assignment.valueStart, entry.assignment.valueLength));
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    showRebuiltRows();
}

void AllSettingsModel::showRebuiltRows() {
    // The old rows are copied so they can be compared with the new ones.
    const std::vector<Row> before = m_rows;
    rebuildRows();
    // Rows count as equal when they point at the same entry and carry the same heading text. Equal
    // rows mean the views can keep their selection and scroll position.
    const bool sameRows = std::equal(
        before.begin(), before.end(), m_rows.begin(), m_rows.end(),
        [](const Row& a, const Row& b) { return a.entry == b.entry && a.heading == b.heading; });
    if (!sameRows) {
        // Rows come or go: the views take the model anew.
        std::vector<Row> after = std::move(m_rows);
        m_rows = before;
        beginResetModel();
        m_rows = std::move(after);
        endResetModel();
    } else if (!m_rows.empty()) {
        // Any row's value, boldness or tooltip may have changed, so the whole range is reported.
        Q_EMIT dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1));
    }
}

bool AllSettingsModel::matches(const Entry& entry) const {
    // With changed-only on, an entry whose current value equals its baseline is hidden. A null
    // baseline only equals an empty value, so a newly added key counts as changed.
    if (m_changedOnly && m_document.plainText().mid(entry.assignment.valueStart,
                                                    entry.assignment.valueLength) == entry.baseline)
        return false;
    return m_search.foundIn(entry.haystack);
}

void AllSettingsModel::rebuildRows() {
    m_rows.clear();
    // section points at the section of the last entry shown, which may be empty. A heading appears
    // only when a shown entry's non-empty section differs from it. For sections A, A, B with the
    // second A filtered out, the rows are: heading A, entry 0, heading B, entry 2.
    const QStringView* section = nullptr;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        const Entry& entry = m_entries[std::size_t(i)];
        if (!matches(entry))
            continue;
        if (!entry.assignment.section.isEmpty() &&
            (!section || *section != entry.assignment.section)) {
            m_rows.push_back({-1, entry.assignment.section.toString()});
        }
        section = &entry.assignment.section;
        m_rows.push_back({i, {}});
    }
}

void AllSettingsModel::setFilter(const QString& search, bool changedOnly) {
    // Changing the filter always resets the views, unlike a value change.
    beginResetModel();
    m_search = SearchWords(search);
    m_changedOnly = changedOnly;
    rebuildRows();
    endResetModel();
}

int AllSettingsModel::shownCount() const {
    int shown = 0;
    for (const Row& row : m_rows)
        shown += row.entry >= 0 ? 1 : 0;
    return shown;
}

bool AllSettingsModel::isHeading(int row) const {
    return row >= 0 && row < int(m_rows.size()) && m_rows[std::size_t(row)].entry < 0;
}

const Assignment* AllSettingsModel::assignmentAt(int row) const {
    // Out-of-range rows and headings both give nullptr, so the callers below need only this one
    // test.
    if (row < 0 || row >= int(m_rows.size()) || m_rows[std::size_t(row)].entry < 0)
        return nullptr;
    return &m_entries[std::size_t(m_rows[std::size_t(row)].entry)].assignment;
}

QString AllSettingsModel::valueText(int row) const {
    const Assignment* assignment = assignmentAt(row);
    return assignment ? m_document.plainText().mid(assignment->valueStart, assignment->valueLength)
                      : QString();
}

QString AllSettingsModel::baselineText(int row) const {
    return assignmentAt(row) ? m_entries[std::size_t(m_rows[std::size_t(row)].entry)].baseline
                             : QString();
}

bool AllSettingsModel::isChanged(int row) const {
    return assignmentAt(row) && valueText(row) != baselineText(row);
}

// Only shown rows are searched, so a setting hidden by the filter gives -1. The caller must clear
// the filter to reach it.
int AllSettingsModel::rowOf(const QString& key, int occurrence) const {
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        const int entry = m_rows[row].entry;
        if (entry >= 0 && m_entries[std::size_t(entry)].occurrence == occurrence &&
            keyAsShown(m_entries[std::size_t(entry)].assignment) == key)
            return int(row);
    }
    return -1;
}

AllSettingsModel::Refusal AllSettingsModel::writeLiteral(int row, const QString& literal) {
    const Assignment* assignment = assignmentAt(row);
    if (!assignment)
        return QCoreApplication::translate("orv::AllSettingsModel", "설정이 아닌 줄입니다.");
    const QString old = valueText(row);
    // Writing the same literal records no step and emits nothing.
    if (literal == old)
        return {};
    if (QString refusal = refusalOfLiteral(keyAsShown(*assignment), assignment->form, literal);
        !refusal.isEmpty())
        return refusal;
    QString text = m_document.plainText();
    // The replacement touches only the value's span; the rest of the line, comments included,
    // stays as written.
    text.replace(assignment->valueStart, assignment->valueLength, literal);
    // A push's value is a line of its list: the new line comes in and the old one goes, which
    // another script's list takes as it takes any line gained or lost (the new line first, so
    // that a list holding only the old one still has a line to follow).
    // Each line is named as the windows name it ("아뮬렛"), or else by its list ("큐빙").
    const QString key = assignment->key.toString();
    // The step keeps its default label unless a window names this line or its list. The context
    // goes with the label so it can be translated later.
    const auto named = [this, assignment](EditStep step, const QString& value) {
        if (const SettingCaption name = m_names.of(*assignment, value); !name.korean.isEmpty()) {
            step.label = name.korean;
            step.labelContext = name.context;
        }
        return step;
    };
    // A plain assignment becomes one step. A push becomes an added line for the new value followed
    // by a removed line for the old one.
    const QList<EditStep> steps = assignment->form == Assignment::Form::Set
                                      ? QList{EditStep::assignmentStep(key, old, literal)}
                                      : QList{named(EditStep::pushLineAdded(key, literal), literal),
                                              named(EditStep::pushLineRemoved(key, old), old)};
    // The steps are built beforehand, because the document's change can reread the model and
    // replace m_entries, which assignment points into.
    m_document.applyEdit(steps, text);
    Q_EMIT wrote();
    return {};
}

AllSettingsModel::Refusal AllSettingsModel::writeTyped(int row, const QString& typed) {
    const Assignment* assignment = assignmentAt(row);
    if (!assignment)
        return QCoreApplication::translate("orv::AllSettingsModel", "설정이 아닌 줄입니다.");
    // literalForTyped turns typed text into a literal by the value's kind and the old literal. Its
    // refusal is returned without writing anything.
    const TypedLiteral written = literalForTyped(keyAsShown(*assignment), assignment->kind,
                                                 assignment->form, valueText(row), typed);
    return written.refusal.isEmpty() ? writeLiteral(row, written.literal) : written.refusal;
}

AllSettingsModel::Refusal AllSettingsModel::revertRow(int row) {
    // An unchanged row has nothing to revert. A row whose key did not exist when opened has no
    // value to go back to, so nothing is written.
    if (!isChanged(row) || baselineText(row).isNull())
        return {};
    return writeLiteral(row, baselineText(row));
}

AllSettingsModel::Refusal AllSettingsModel::toggle(int row) {
    const Assignment* assignment = assignmentAt(row);
    // Only boolean values can be toggled; anything else is ignored without a refusal.
    if (!assignment || assignment->kind != Kind::Boolean)
        return {};
    // Any literal other than exactly "true" becomes "true".
    return writeLiteral(row, valueText(row) == QLatin1String("true") ? QStringLiteral("false")
                                                                     : QStringLiteral("true"));
}

int AllSettingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AllSettingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AllSettingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const int row = index.row();
    if (isHeading(row)) {
        // A heading shows its text only in the key column; the view spans it across the others.
        if (role == Qt::DisplayRole && index.column() == KeyColumn)
            return m_rows[std::size_t(row)].heading;
        if (role == Qt::FontRole) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    }
    const Assignment& assignment = *assignmentAt(row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case KeyColumn:
            return keyAsShown(assignment);
        case ValueColumn:
            // A string is edited as its decoded text, so the editor shows no quotes or escapes. If
            // the literal cannot be decoded, the raw literal is edited instead.
            if (assignment.kind == Kind::String && role == Qt::EditRole)
                return decodeStringLiteral(valueText(row)).value_or(valueText(row));
            return valueText(row);
        case DescriptionColumn:
            // The script's own comment, or else what the windows call the setting.
            return assignment.description.isEmpty() ? nameOf(assignment).shown()
                                                    : assignment.description.toString();
        }
        return {};
    case Qt::ForegroundRole:
        if (index.column() == DescriptionColumn && assignment.description.isEmpty())
            return QColor(Qt::darkGray);
        return {};
    case Qt::CheckStateRole:
        if (index.column() == ValueColumn && assignment.kind == Kind::Boolean)
            return valueText(row) == QLatin1String("true") ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::FontRole:
        if (isChanged(row)) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::ToolTipRole: {
        // The caption is the default tooltip. On a changed value it gives way to the saved value,
        // or to the note that the key is new. On a comment it gives way to the full comment.
        QString tip;
        if (const QString caption = nameOf(assignment).shown(); !caption.isEmpty())
            tip = caption;
        if (index.column() == ValueColumn && isChanged(row))
            tip = baselineText(row).isNull()
                      ? QCoreApplication::translate("orv::AllSettingsModel", "열 때 없던 설정")
                      : QCoreApplication::translate("orv::AllSettingsModel", "열 때 값: %1")
                            .arg(baselineText(row));
        else if (index.column() == DescriptionColumn && !assignment.description.isEmpty())
            tip = assignment.description.toString();
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    default:
        return {};
    }
}

bool AllSettingsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only the value cell of a setting row can be written.
    if (!index.isValid() || index.column() != ValueColumn || !assignmentAt(index.row()))
        return false;
    Refusal why;
    if (role == Qt::CheckStateRole) {
        // A check box sends its state as an integer, and only Qt::Checked counts as on.
        const bool on = value.toInt() == Qt::Checked;
        why = writeLiteral(index.row(), on ? QStringLiteral("true") : QStringLiteral("false"));
    } else if (role == Qt::EditRole) {
        why = writeTyped(index.row(), value.toString());
    } else {
        return false;
    }
    // A refusal is announced through refused, so the dialog can report it; returning false keeps
    // the editor's text from being taken as written.
    if (!why.isEmpty()) {
        Q_EMIT refused(why);
        return false;
    }
    return true;
}

Qt::ItemFlags AllSettingsModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Headings are enabled but cannot be selected or edited, so a selection always lands on a
    // setting.
    if (isHeading(index.row()))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == ValueColumn) {
        // A boolean is changed through its check box only, never by typing.
        if (assignmentAt(index.row())->kind == Kind::Boolean)
            flags |= Qt::ItemIsUserCheckable;
        else
            flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QVariant AllSettingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case KeyColumn:
        return QCoreApplication::translate("orv::AllSettingsModel", "설정");
    case ValueColumn:
        return QCoreApplication::translate("orv::AllSettingsModel", "값");
    case DescriptionColumn:
        return QCoreApplication::translate("orv::AllSettingsModel", "설명");
    }
    return {};
}

} // namespace orv
