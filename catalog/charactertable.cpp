/*
 * Lays several scripts side by side as a table: each column holds one script's parsed assignments,
 * and each row holds one key, with a push list kept apart from a plain assignment of the same key.
 * build gathers the rows from every column and sorts them: catalog settings and lists by topic and
 * catalog position, all other keys by their heading. It then files each column's entries under
 * their rows and marks the rows whose values differ once normalized. setTexts re-reads changed
 * scripts and rebuilds only when the set of rows would change. csv and alignedText render the
 * table, displayWidth measures terminal columns for the alignment, and whyNotACharacter turns away
 * mule scripts and scripts with no settings.
 */
#include "catalog/charactertable.h"

#include "text/commentmap.h"
#include "text/settingindex.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <array>
#include <deque>
#include <tuple>

namespace orv {

// Each enumerator has its own translatable name. The empty UiText after the switch covers only a
// value outside the enumeration.
UiText topicName(SettingTopic topic) {
    switch (topic) {
    case SettingTopic::Hunting:
        return ORV_TEXT("orv::CharacterTable", "사냥터");
    case SettingTopic::Character:
        return ORV_TEXT("orv::CharacterTable", "캐릭터");
    case SettingTopic::ClassExtras:
        return ORV_TEXT("orv::CharacterTable", "직업별 설정");
    case SettingTopic::Cubing:
        return ORV_TEXT("orv::CharacterTable", "큐빙");
    case SettingTopic::Runewords:
        return ORV_TEXT("orv::CharacterTable", "룬워드");
    case SettingTopic::Mule:
        return ORV_TEXT("orv::CharacterTable", "창고지기");
    }
    return {};
}

// A catalog setting gives its label, and a catalog list gives its label in the list's own context.
// A row the catalog does not know has no name; its heading is shown in its place in the group
// lines.
QString CharacterTable::Row::name() const {
    if (setting)
        return setting->label().shown();
    if (list)
        return UiText{list->context, list->label}.shown();
    return {};
}

// Columns follow the order of texts, so column i is texts[i]. build must run last, because it
// reads every column.
CharacterTable::CharacterTable(const QStringList& texts) {
    m_columns.resize(std::size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i)
        m_columns[std::size_t(i)].read = readAssignments(texts[i]);
    build();
}

// Takes scripts that are already parsed and moves them into the columns, so no text is read a
// second time.
CharacterTable::CharacterTable(std::vector<Assignments> scripts) {
    m_columns.resize(scripts.size());
    for (std::size_t i = 0; i < scripts.size(); ++i)
        m_columns[i].read = std::move(scripts[i]);
    build();
}

// The '(' keeps a pushed key apart from the same key assigned plainly. For example,
// "Config.PickitFiles" as a push list has the id "Config.PickitFiles(", while a plain assignment
// to it has "Config.PickitFiles".
QString CharacterTable::rowId(QStringView normalizedKey, bool pushList) {
    QString id;
    id.reserve(normalizedKey.size() + 1);
    id.append(normalizedKey);
    if (pushList)
        id.append(QLatin1Char('('));
    return id;
}

void CharacterTable::build() {
    const SettingsCatalog& catalog = SettingsCatalog::instance();
    // Where a row sorts: known settings by topic, then the catalog's order (a topic's lists
    // after its values); the others by their heading's first appearance, then their own.
    struct Place {
        // The group is topic*2 for catalog settings and topic*2+1 for catalog lists, so a topic's
        // values sort before its lists. Unknown keys get 1000 plus their heading's order, so they
        // fall after the catalog rows.
        int group = 0;
        int index = 0;
    };
    std::vector<Row> rows;
    std::vector<Place> places;
    // Rows by key, looked up as the key is written where it has no blanks (most are): views
    // into the columns' texts, or into keys written again without their blanks.
    QHash<QStringView, int> setRows;
    QHash<QStringView, int> pushRows;
    // A deque never moves the strings it already holds as more are added. This matters because
    // setRows and pushRows keep views into these strings.
    std::deque<QString> unblanked;
    // Each column's entries' rows, in the order they are made here.
    std::vector<std::vector<int>> entryRows(m_columns.size());
    QHash<QString, int> headingOrder;
    // Counts every row made, across all columns. Unknown rows under one heading therefore sort in
    // the order the scripts first show them.
    int met = 0;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        entryRows[c].reserve(m_columns[c].read.size());
        for (const Assignment& entry : m_columns[c].read) {
            const bool push = entry.form == Assignment::Form::Push;
            QStringView key = entry.key;
            // Only keys with blanks are rewritten, through normalizedKey. Every other key stays a
            // view into its column's text, which lets the hash look it up without making a copy.
            if (std::any_of(key.begin(), key.end(), [](QChar ch) { return ch.isSpace(); }))
                key = unblanked.emplace_back(normalizedKey(key));
            QHash<QStringView, int>& found = push ? pushRows : setRows;
            // The key already has a row, made from this column or an earlier one, so the entry
            // only records that row.
            if (const auto row = found.constFind(key); row != found.cend()) {
                entryRows[c].push_back(*row);
                continue;
            }
            entryRows[c].push_back(int(rows.size()));
            found.insert(key, int(rows.size()));
            Row row;
            row.key = key.toString();
            row.pushList = push;
            row.shownKey = keyAsShown(entry);
            Place place;
            const CatalogSetting* setting = catalog.find(row.key);
            const ListEntry* list = push ? catalog.findList(row.key) : nullptr;
            // Tells whether the catalog setting found for the key is itself a push list.
            const bool pushSetting = setting && setting->kind() == SettingKind::PushList;
            // A catalog list takes precedence over a setting. Its index is its position in the
            // catalog's list array.
            if (list) {
                row.list = list;
                row.topic = list->topic;
                place = {int(list->topic) * 2 + 1, int(list - catalog.lists().data())};
            } else if (setting && (push == pushSetting || (push && setting->isSwitch()))) {
                // A list whose lines are switches (the gamble items) is known by its topic
                // alone: no window names the list as a whole.
                if (push == pushSetting)
                    row.setting = setting;
                // A setting matches when the entry's form agrees with whether the setting is a
                // push list. A pushed line of a switch setting also matches, but then the row
                // takes only the topic and has no name.
                row.topic = setting->topic();
                place = {int(setting->topic()) * 2, int(setting - catalog.settings().data())};
            } else {
                // Headings are numbered in the order they are first met, across all columns. For
                // example, the first unknown heading gets group 1000 and the second gets 1001.
                row.heading = entry.section.toString();
                const auto heading = headingOrder.constFind(row.heading);
                const int order =
                    heading == headingOrder.cend()
                        ? headingOrder.insert(row.heading, int(headingOrder.size())).value()
                        : *heading;
                place = {1000 + order, met};
            }
            ++met;
            rows.push_back(std::move(row));
            places.push_back(place);
        }
    }
    // stable_sort keeps equal places in the order the rows were made.
    std::vector<int> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&places](int a, int b) {
        const Place& x = places[std::size_t(a)];
        const Place& y = places[std::size_t(b)];
        return std::tie(x.group, x.index) < std::tie(y.group, y.index);
    });
    // Maps the index a row had when it was made to its index after sorting. The columns' entry
    // rows are rewritten through it below.
    std::vector<int> sortedRow(rows.size());
    m_rows.clear();
    m_rows.reserve(rows.size());
    m_rowOf.clear();
    m_rowOf.reserve(qsizetype(rows.size()));
    for (const int i : order) {
        Row& row = rows[std::size_t(i)];
        sortedRow[std::size_t(i)] = int(m_rows.size());
        // m_rowOf is rebuilt with the sorted indices. rowOf and rowsOfEntries look rows up by
        // these ids.
        m_rowOf.insert(rowId(row.key, row.pushList), int(m_rows.size()));
        m_rows.push_back(std::move(row));
    }
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        std::vector<int>& rowOfEntry = entryRows[c];
        for (int& row : rowOfEntry)
            row = sortedRow[std::size_t(row)];
        fileEntries(m_columns[c], rowOfEntry);
    }
    // Every row's difference mark is recomputed, because all of the rows may have moved.
    for (int row = 0; row < rowCount(); ++row)
        markDifferences(row);
}

// A counting sort: each row's entries end up between start[row] and start[row+1], still in script
// order. For example, entry rows [2,0,2] over three rows give start [0,1,1,3] and entries [1,0,2],
// so row 2 holds entries 0 and 2. A negative row files nothing.
void CharacterTable::fileEntries(Column& column, const std::vector<int>& rowOfEntry) const {
    // Counted first, so that every row's entries stand together in one block.
    column.start.assign(m_rows.size() + 1, 0);
    for (const int row : rowOfEntry)
        if (row >= 0)
            ++column.start[std::size_t(row) + 1];
    for (std::size_t row = 1; row < column.start.size(); ++row)
        column.start[row] += column.start[row - 1];
    column.entries.assign(std::size_t(column.start.back()), 0);
    std::vector<int> next(column.start.begin(), column.start.end() - 1);
    for (std::size_t entry = 0; entry < rowOfEntry.size(); ++entry)
        if (const int row = rowOfEntry[entry]; row >= 0)
            column.entries[std::size_t(next[std::size_t(row)]++)] = int(entry);
}

// Maps each entry to its row without changing the table. A key with no row gives -1, which
// setTexts reads as a sign that the rows must change.
std::vector<int> CharacterTable::rowsOfEntries(const Assignments& read) const {
    std::vector<int> rows;
    rows.reserve(read.size());
    for (const Assignment& entry : read) {
        // Most keys are written without blanks: their own text is the normalized key.
        const QStringView key = entry.key;
        const bool push = entry.form == Assignment::Form::Push;
        const bool blanks =
            std::any_of(key.begin(), key.end(), [](QChar ch) { return ch.isSpace(); });
        rows.push_back(m_rowOf.value(rowId(blanks ? normalizedKey(key) : key, push), -1));
    }
    return rows;
}

int CharacterTable::rowOf(const QString& key, bool pushList) const {
    return m_rowOf.value(rowId(key, pushList), -1);
}

// The row and column are not checked, so both must be in range.
std::span<const int> CharacterTable::occurrences(int row, int column) const {
    return m_columns[std::size_t(column)].cell(row);
}

// For a plain key the last assignment in the script is the one shown. For a push list the first
// push line is shown.
const Assignment* CharacterTable::shownAssignment(int row, int column) const {
    const std::span<const int> found = occurrences(row, column);
    if (found.empty())
        return nullptr;
    const int entry = m_rows[std::size_t(row)].pushList ? found.front() : found.back();
    return &m_columns[std::size_t(column)].read[std::size_t(entry)];
}

// The value is a slice of the column's own text, taken from the value's start and length.
QString CharacterTable::valueOf(const Column& column, int entry) const {
    const Assignment& assignment = column.read[std::size_t(entry)];
    return QStringView(column.read.text())
        .mid(assignment.valueStart, assignment.valueLength)
        .toString();
}

// A plain key shows its last assignment, and a push list shows all of its values joined by ", ".
// An unassigned cell is an empty string.
QString CharacterTable::value(int row, int column) const {
    const std::span<const int> found = occurrences(row, column);
    if (found.empty())
        return {};
    const Column& source = m_columns[std::size_t(column)];
    if (!m_rows[std::size_t(row)].pushList)
        return valueOf(source, found.back());
    return values(row, column).join(QStringLiteral(", "));
}

QStringList CharacterTable::values(int row, int column) const {
    QStringList result;
    const Column& source = m_columns[std::size_t(column)];
    for (const int entry : occurrences(row, column))
        result.append(valueOf(source, entry));
    return result;
}

// A fast check on the raw text. Each column must match the first column in whether it assigns the
// row, in a push list's length and order, and in the written text. It reads m_columns.front(), so
// it must never run with no columns, which markDifferences checks first.
bool CharacterTable::writtenAlike(int row) const {
    const std::span<const int> first = m_columns.front().cell(row);
    const bool push = m_rows[std::size_t(row)].pushList;
    const auto written = [this](const Column& column, int entry) {
        const Assignment& assignment = column.read[std::size_t(entry)];
        return QStringView(column.read.text()).mid(assignment.valueStart, assignment.valueLength);
    };
    for (std::size_t c = 1; c < m_columns.size(); ++c) {
        const std::span<const int> found = m_columns[c].cell(row);
        if (found.empty() != first.empty() || (push && found.size() != first.size()))
            return false;
        if (found.empty())
            continue;
        if (!push) {
            if (written(m_columns[c], found.back()) != written(m_columns.front(), first.back()))
                return false;
            continue;
        }
        for (std::size_t i = 0; i < found.size(); ++i)
            if (written(m_columns[c], found[i]) != written(m_columns.front(), first[i]))
                return false;
    }
    return true;
}

// Rows that fail the raw check are compared again after normalizedValue. This way two spellings of
// the same value do not count as a difference.
void CharacterTable::markDifferences(int row) {
    // Most rows are written alike in every script: no value need be read as the bot reads it.
    if (m_columns.empty() || writtenAlike(row)) {
        m_rows[std::size_t(row)].differs = false;
        return;
    }
    const bool push = m_rows[std::size_t(row)].pushList;
    std::optional<QString> first;
    bool differs = false;
    // The loop stops at the first column that differs from the first column.
    for (std::size_t c = 0; c < m_columns.size() && !differs; ++c) {
        const Column& column = m_columns[c];
        const std::span<const int> found = column.cell(row);
        QString compared;
        if (found.empty()) {
            compared = QString(); // null: not assigned
        } else if (push) {
            // The leading '[' keeps an assigned list non-null, so it can never match an unassigned
            // cell, which is a null string.
            compared = QStringLiteral("[");
            for (const int entry : found)
                compared += normalizedValue(valueOf(column, entry)) + QLatin1Char('\n');
        } else {
            compared = normalizedValue(valueOf(column, found.back()));
        }
        if (!first)
            first = compared;
        else if (compared.isNull() != first->isNull() || compared != *first)
            differs = true;
    }
    m_rows[std::size_t(row)].differs = differs;
}

bool CharacterTable::setText(int column, const QString& text) {
    return setTexts({{column, text}});
}

// Returns true when the table was rebuilt and its rows may have changed. It returns false when
// only the cells and difference marks were refreshed.
bool CharacterTable::setTexts(const std::vector<std::pair<int, QString>>& texts) {
    // Rows come or go when a script now assigns a key no row has, or when no script assigns a
    // row's key any more.
    bool rowsChanged = false;
    std::vector<std::vector<int>> rows; // each changed script's entries' rows
    rows.reserve(texts.size());
    for (const auto& [column, text] : texts) {
        Column& changed = m_columns[std::size_t(column)];
        changed.read = readAssignments(text);
        rows.push_back(rowsOfEntries(changed.read));
        rowsChanged = rowsChanged ||
                      std::find(rows.back().begin(), rows.back().end(), -1) != rows.back().end();
    }
    // If no entry was new, the changed columns are filed against the existing rows. The table must
    // still be rebuilt if some row is now assigned in no column at all.
    if (!rowsChanged) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            fileEntries(m_columns[std::size_t(texts[i].first)], rows[i]);
        for (int row = 0; row < rowCount() && !rowsChanged; ++row) {
            bool assigned = false;
            for (int column = 0; column < columnCount() && !assigned; ++column)
                assigned = isAssigned(row, column);
            rowsChanged = !assigned;
        }
    }
    // build re-files every column, so the fileEntries calls above are skipped when the table is
    // rebuilt.
    if (rowsChanged) {
        build();
        return true;
    }
    for (int row = 0; row < rowCount(); ++row)
        markDifferences(row);
    return false;
}

namespace {

// A field is quoted only when it holds a comma, a quote or a line end, and inner quotes are
// doubled. For example, a"b becomes "a""b".
QString csvField(const QString& field) {
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') &&
        !field.contains(u'\r'))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void appendCsvLine(QString& out, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        out += csvField(fields[i]);
    }
    out += QLatin1String("\r\n");
}

} // namespace

// The header line is key, name, then the column names. An unassigned cell becomes an empty field,
// because value returns an empty string for it.
QString CharacterTable::csv(const QStringList& columnNames, bool differingOnly) const {
    QString out;
    appendCsvLine(out, QStringList{QStringLiteral("key"), QStringLiteral("name")} + columnNames);
    for (int r = 0; r < rowCount(); ++r) {
        const Row& line = row(r);
        if (differingOnly && !line.differs)
            continue;
        QStringList fields{line.shownKey, line.name()};
        for (int column = 0; column < columnCount(); ++column)
            fields << value(r, column);
        appendCsvLine(out, fields);
    }
    return out;
}

namespace {

// A cell of the aligned text: on one line, its line ends and the blanks around them one space.
QString oneLine(const QString& value) {
    // Tabs become spaces. Each line end, with the blanks on both sides of it, becomes one space.
    // For example, "a \r\n  b" becomes "a b", while a line end at the very end leaves one trailing
    // space.
    if (!value.contains(u'\n') && !value.contains(u'\r') && !value.contains(u'\t'))
        return value;
    QString line;
    line.reserve(value.size());
    qsizetype i = 0;
    while (i < value.size()) {
        const QChar c = value[i];
        if (c != u'\r' && c != u'\n') {
            line += c == u'\t' ? QChar(u' ') : c;
            ++i;
            continue;
        }
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        while (i < value.size() && value[i].isSpace())
            ++i;
        line += u' ';
    }
    return line;
}

// A cell of the aligned text no wider than this many columns: a long list's values would push
// every other character's column off the screen. The CSV keeps them whole.
constexpr int kWidestCell = 40;

// Cuts the cell to at most 37 columns and adds "...", so the result is never wider than
// kWidestCell. A surrogate pair is never split. With a text of two-column characters, 18 of them
// fit (36 columns) before the three dots.
QString fitted(const QString& cell) {
    if (displayWidth(cell) <= kWidestCell)
        return cell;
    const QLatin1String more("...");
    QString cut;
    int width = 0;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const qsizetype length = cell[i].isHighSurrogate() && i + 1 < cell.size() ? 2 : 1;
        const int next = displayWidth(QStringView(cell).mid(i, length));
        if (width + next > kWidestCell - int(more.size()))
            break;
        cut += QStringView(cell).mid(i, length);
        width += next;
        i += length - 1;
    }
    return cut + more;
}

// A text followed by blanks up to width columns (nothing after the last cell of a line).
void appendPadded(QString& out, const QString& cell, int width, bool last) {
    // widths holds each column's widest cell, so the count of padding spaces is never negative.
    // The two extra spaces separate the columns.
    out += cell;
    if (!last)
        out += QString(width - displayWidth(cell) + 2, u' ');
}

// Where rows of one topic or heading begin: the group's line ("[사냥터]").
QString groupLine(const CharacterTable::Row& row) {
    // Only the heading's first line is used. A row with no topic and an empty heading is grouped
    // under a translated catch-all name.
    if (row.topic)
        return QLatin1Char('[') + topicName(*row.topic).shown() + QLatin1Char(']');
    const QString heading = row.heading.section(u'\n', 0, 0);
    return QLatin1Char('[') +
           (heading.isEmpty() ? QCoreApplication::translate("orv::CharacterTable", "그 밖의 설정")
                              : heading) +
           QLatin1Char(']');
}

} // namespace

QString CharacterTable::alignedText(const QStringList& columnNames, bool differingOnly) const {
    // Every line's cells first, then each column as wide as its widest cell.
    const QString absent = QStringLiteral("-");
    std::vector<QStringList> lines;
    std::vector<QString> groups; // a group's line before the row, or null
    lines.push_back(QStringList{QString(), QCoreApplication::translate("orv::CharacterTable", "키"),
                                QCoreApplication::translate("orv::CharacterTable", "이름")} +
                    columnNames);
    groups.emplace_back();
    QString group;
    for (int r = 0; r < rowCount(); ++r) {
        const Row& line = row(r);
        if (differingOnly && !line.differs)
            continue;
        const QString heading = groupLine(line);
        // A group line is emitted only where the group changes from the row shown before it. Rows
        // filtered out by differingOnly therefore do not start groups.
        groups.push_back(heading != group ? heading : QString());
        group = heading;
        QStringList cells{line.differs ? QStringLiteral("*") : QString(), line.shownKey,
                          line.name()};
        for (int column = 0; column < columnCount(); ++column)
            cells << (isAssigned(r, column) ? fitted(oneLine(value(r, column))) : absent);
        lines.push_back(std::move(cells));
    }
    // One width for the mark, one for the key and one for the name, then one for each script
    // column.
    std::vector<int> widths(std::size_t(columnNames.size()) + 3, 0);
    for (const QStringList& cells : lines)
        for (qsizetype i = 0; i < cells.size() && std::size_t(i) < widths.size(); ++i)
            widths[std::size_t(i)] = std::max(widths[std::size_t(i)], displayWidth(cells[i]));
    QString out;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (!groups[l].isNull())
            out += groups[l] + QLatin1Char('\n');
        const QStringList& cells = lines[l];
        // The mark of a row that differs stands alone before its key.
        out += cells[0].isEmpty() ? QStringLiteral("  ") : cells[0] + QLatin1Char(' ');
        // Each cell from the key onward is padded to its column's width, except the last. Trailing
        // spaces are then trimmed, which also covers a last cell that ends in blanks.
        for (qsizetype i = 1; i < cells.size(); ++i)
            appendPadded(out, cells[i], widths[std::size_t(i)], i + 1 == cells.size());
        while (out.endsWith(u' '))
            out.chop(1);
        out += QLatin1Char('\n');
    }
    return out;
}

// Counts only standalone, uncommented uses of MuleConfig. A name such as MuleConfig2, or a member
// access such as x.MuleConfig, is skipped. The mule test runs before the empty test, so a mule
// script with no assignments is reported as a mule.
std::optional<NotACharacter> whyNotACharacter(const Assignments& script) {
    // The mule's script sets one object of profiles; a character's script never names it.
    const QString& text = script.text();
    const QLatin1String name("MuleConfig");
    CommentMap comments(text);
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const auto partOfName = [](QChar c) {
            return c.isLetterOrNumber() || c == u'_' || c == u'$';
        };
        const qsizetype end = at + name.size();
        if ((at > 0 && (partOfName(text[at - 1]) || text[at - 1] == u'.')) ||
            (end < text.size() && partOfName(text[end])))
            continue;
        if (!comments.inComment(at))
            return NotACharacter::Mule;
    }
    if (script.empty())
        return NotACharacter::NoSettings;
    return std::nullopt;
}

// Gives the translated message for each reason. An empty string is returned only for a value
// outside the enumeration.
QString notACharacterText(NotACharacter why) {
    switch (why) {
    case NotACharacter::Mule:
        return QCoreApplication::translate("orv::CharacterTable",
                                           "창고지기 스크립트입니다 (창고지기설정 창에서 엽니다)");
    case NotACharacter::NoSettings:
        return QCoreApplication::translate("orv::CharacterTable", "설정을 찾지 못했습니다");
    }
    return {};
}

namespace {

// The code points a terminal gives two columns (East Asian Wide and Fullwidth), and those it
// gives none besides the combining marks: Hangul's medial vowels and final consonants, which
// join the syllable before them, and the zero-width characters.
struct Range {
    // Both ends of a range are included.
    char32_t first;
    char32_t last;
};
constexpr std::array<Range, 17> kWide{{
    {0x1100, 0x115F},
    {0x231A, 0x231B},
    {0x2E80, 0x303E},
    {0x3041, 0x33FF},
    {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF},
    {0xA960, 0xA97F},
    {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},
    {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6},
    {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF},
    {0x20000, 0x3FFFD},
}};
constexpr std::array<Range, 3> kNone{{{0x1160, 0x11FF}, {0xD7B0, 0xD7FF}, {0x200B, 0x200F}}};

// A linear scan, which is enough for tables this short.
bool within(const auto& ranges, char32_t c) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

} // namespace

// A valid surrogate pair counts as a single code point, while a lone surrogate is measured by
// itself. Non-spacing and enclosing marks, and the characters in kNone, add nothing. A character
// in kWide adds two columns, and any other character adds one.
int displayWidth(QStringView text) {
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
            within(kNone, c))
            continue;
        width += within(kWide, c) ? 2 : 1;
    }
    return width;
}

} // namespace orv
