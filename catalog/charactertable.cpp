#include "catalog/charactertable.h"

#include "text/settingindex.h"

#include <algorithm>
#include <tuple>

namespace orv {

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

QString CharacterTable::Row::name() const {
    if (setting)
        return setting->label().shown();
    if (list)
        return UiText{list->context, list->label}.shown();
    return {};
}

CharacterTable::CharacterTable(const QStringList& texts) {
    m_columns.resize(std::size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i)
        m_columns[std::size_t(i)].read = readAssignments(texts[i]);
    build();
}

CharacterTable::CharacterTable(std::vector<Assignments> read) {
    m_columns.resize(read.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        m_columns[i].read = std::move(read[i]);
    build();
}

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
        int group = 0;
        int index = 0;
    };
    std::vector<Row> rows;
    std::vector<Place> places;
    QHash<QString, int> found;
    QHash<QString, int> headingOrder;
    int met = 0;
    for (const Column& column : m_columns) {
        for (const Assignment& entry : column.read) {
            const bool push = entry.form == Assignment::Form::Push;
            const QString key = normalizedKey(entry.key);
            const QString id = rowId(key, push);
            if (found.contains(id))
                continue;
            found.insert(id, int(rows.size()));
            Row row;
            row.key = key;
            row.pushList = push;
            row.shownKey = keyAsShown(entry);
            Place place;
            const CatalogSetting* setting = catalog.find(key);
            const ListEntry* list = push ? catalog.findList(key) : nullptr;
            const bool pushSetting = setting && setting->kind() == SettingKind::PushList;
            if (list) {
                row.list = list;
                row.topic = list->topic;
                place = {int(list->topic) * 2 + 1, int(list - catalog.lists().data())};
            } else if (setting && (push == pushSetting || (push && setting->isSwitch()))) {
                // A list whose lines are switches (the gamble items) is known by its topic
                // alone: no window names the list as a whole.
                if (push == pushSetting)
                    row.setting = setting;
                row.topic = setting->topic();
                place = {int(setting->topic()) * 2, int(setting - catalog.settings().data())};
            } else {
                row.heading = entry.section.toString();
                const auto heading = headingOrder.constFind(row.heading);
                const int order =
                    heading == headingOrder.cend()
                        ? int(headingOrder.insert(row.heading, int(headingOrder.size())).value())
                        : *heading;
                place = {1000 + order, met};
            }
            ++met;
            rows.push_back(std::move(row));
            places.push_back(place);
        }
    }
    std::vector<int> order(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&places](int a, int b) {
        const Place& x = places[std::size_t(a)];
        const Place& y = places[std::size_t(b)];
        return std::tie(x.group, x.index) < std::tie(y.group, y.index);
    });
    m_rows.clear();
    m_rows.reserve(rows.size());
    m_rowOf.clear();
    m_rowOf.reserve(qsizetype(rows.size()));
    for (const int i : order) {
        Row& row = rows[std::size_t(i)];
        m_rowOf.insert(rowId(row.key, row.pushList), int(m_rows.size()));
        m_rows.push_back(std::move(row));
    }
    for (Column& column : m_columns)
        fileCells(column);
    for (int row = 0; row < rowCount(); ++row)
        markDifferences(row);
}

void CharacterTable::fileCells(Column& column) const {
    column.cells.assign(m_rows.size(), {});
    int index = 0;
    for (const Assignment& entry : column.read) {
        const auto row = m_rowOf.constFind(
            rowId(normalizedKey(entry.key), entry.form == Assignment::Form::Push));
        if (row != m_rowOf.cend())
            column.cells[std::size_t(*row)].push_back(index);
        ++index;
    }
}

int CharacterTable::rowOf(const QString& key, bool pushList) const {
    return m_rowOf.value(rowId(key, pushList), -1);
}

const std::vector<int>& CharacterTable::occurrences(int row, int column) const {
    return m_columns[std::size_t(column)].cells[std::size_t(row)];
}

const Assignment* CharacterTable::shownAssignment(int row, int column) const {
    const std::vector<int>& found = occurrences(row, column);
    if (found.empty())
        return nullptr;
    const int entry = m_rows[std::size_t(row)].pushList ? found.front() : found.back();
    return &m_columns[std::size_t(column)].read[std::size_t(entry)];
}

QString CharacterTable::valueOf(const Column& column, int entry) const {
    const Assignment& assignment = column.read[std::size_t(entry)];
    return QStringView(column.read.text())
        .mid(assignment.valueStart, assignment.valueLength)
        .toString();
}

QString CharacterTable::value(int row, int column) const {
    const std::vector<int>& found = occurrences(row, column);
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

void CharacterTable::markDifferences(int row) {
    const bool push = m_rows[std::size_t(row)].pushList;
    std::optional<QString> first;
    bool differs = false;
    for (std::size_t c = 0; c < m_columns.size() && !differs; ++c) {
        const Column& column = m_columns[c];
        const std::vector<int>& found = column.cells[std::size_t(row)];
        QString compared;
        if (found.empty()) {
            compared = QString(); // null: not assigned
        } else if (push) {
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

bool CharacterTable::setTexts(const std::vector<std::pair<int, QString>>& texts) {
    // Rows come or go when a script now assigns a key no row has, or when no script assigns a
    // row's key any more.
    bool rowsChanged = false;
    for (const auto& [column, text] : texts) {
        Column& changed = m_columns[std::size_t(column)];
        changed.read = readAssignments(text);
        for (const Assignment& entry : changed.read) {
            if (rowOf(normalizedKey(entry.key), entry.form == Assignment::Form::Push) < 0) {
                rowsChanged = true;
                break;
            }
        }
    }
    if (!rowsChanged) {
        for (const auto& [column, text] : texts)
            fileCells(m_columns[std::size_t(column)]);
        for (int row = 0; row < rowCount() && !rowsChanged; ++row) {
            bool assigned = false;
            for (int column = 0; column < columnCount() && !assigned; ++column)
                assigned = isAssigned(row, column);
            rowsChanged = !assigned;
        }
    }
    if (rowsChanged) {
        build();
        return true;
    }
    for (int row = 0; row < rowCount(); ++row)
        markDifferences(row);
    return false;
}

namespace {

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

} // namespace orv
