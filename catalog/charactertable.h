#pragma once

#include "catalog/settingentry.h"
#include "catalog/settingscatalog.h"
#include "text/assignmentreader.h"
#include "text/uitext.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace orv {

// What a topic of the catalog is called as a heading of settings ("사냥터").
UiText topicName(SettingTopic topic);

// Every character's settings side by side: one column per script, one row per key any of them
// assigns. The known settings come first, named and grouped by their topic in the catalog's
// order; every other key follows under the script's own heading it stands under (where it is
// first met, column by column), in the order it is first met. A list built by
// `KEY.push(VALUE);` lines is one row holding each script's pushed values.
//
// Built from the scripts' texts alone: each is read once (readAssignments), and a column is
// read again on its own when its script changes.
class CharacterTable {
public:
    struct Row {
        QString key; // normalized ("Config.HealHP"); a list's name for pushes
        bool pushList = false;
        // The catalog's setting or list; both nullptr for a key the catalog does not know.
        const CatalogSetting* setting = nullptr;
        const ListEntry* list = nullptr;
        // Known settings: their topic. Others: the heading they stand under (may be empty).
        std::optional<SettingTopic> topic;
        QString heading;
        // The key as written where it was first met ("Config.HealHP", "Config.Recipes.push()").
        QString shownKey;
        // Two scripts differ on it: their values (compared as the bot reads them, so blanks
        // outside strings do not count; a list by its values in order), or one assigns it and
        // another does not.
        bool differs = false;

        bool isKnown() const { return setting != nullptr || list != nullptr; }
        // What the windows call it, in the language in use; empty when none does.
        QString name() const;
    };

    CharacterTable() = default;
    explicit CharacterTable(const QStringList& texts);
    // The same from scripts already read (each one's readAssignments), so that a script read
    // to tell whether it is a character's is not read twice.
    explicit CharacterTable(std::vector<Assignments> scripts);

    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return int(m_rows.size()); }
    const Row& row(int row) const { return m_rows[std::size_t(row)]; }
    // The row of a normalized key in the given form; -1 when no script assigns it.
    int rowOf(const QString& key, bool pushList = false) const;

    // What column's script has read (its text, and the assignments a cell's occurrences index).
    const Assignments& column(int column) const { return m_columns[std::size_t(column)].read; }
    // The live assignments of the row's key in the column's script, in text order (indices into
    // column()); empty when the script does not assign it.
    std::span<const int> occurrences(int row, int column) const;
    bool isAssigned(int row, int column) const { return !occurrences(row, column).empty(); }
    // The assignment the bot ends up with (the last one); for a list, its first push.
    const Assignment* shownAssignment(int row, int column) const;
    // The value as written: of the last assignment, or a list's pushed values joined by ", ".
    // Null when the script does not assign the key.
    QString value(int row, int column) const;
    // A list's pushed values, each as written; a key's values, one per assignment.
    QStringList values(int row, int column) const;

    // Reads one script again after its text changed. Returns true when rows came or went (the
    // script gained or lost a key no other script has, or the first one), so a view must be
    // reset; otherwise only that column's cells and the rows' differences changed.
    bool setText(int column, const QString& text);
    // The same for several scripts at once (the rows' differences marked once, after all).
    bool setTexts(const std::vector<std::pair<int, QString>>& texts);

    // The table as CSV (RFC 4180: fields with a comma, a quote or a line end quoted, quotes
    // doubled; lines end in CR LF): a header row ("key", "name", then columnNames), then one
    // row per setting: its key as shown, its name, each script's value as written (empty where
    // the script does not assign it). differingOnly leaves out the rows that do not differ.
    QString csv(const QStringList& columnNames, bool differingOnly = false) const;
    // The same rows as text for a terminal: a header row (the key, the name, then columnNames),
    // then each setting under its topic's or heading's line, its cells lined up in columns (an
    // East-Asian wide character counts as two), "*" before a row that differs, "-" where a
    // script does not assign the key, a value of several lines on one, one longer than 40
    // columns cut and ended with "...". Lines end in LF.
    QString alignedText(const QStringList& columnNames, bool differingOnly = false) const;

private:
    struct Column {
        Assignments read;
        // The indices of its assignments in read, row by row (in text order within a row): a
        // row's are entries[start[row]] up to entries[start[row + 1]].
        std::vector<int> start;
        std::vector<int> entries;
        std::span<const int> cell(int row) const {
            const auto from = std::size_t(start[std::size_t(row)]);
            return {entries.data() + from, std::size_t(start[std::size_t(row) + 1]) - from};
        }
    };

    static QString rowId(QStringView normalizedKey, bool pushList);
    // Lays out the rows from every column's assignments, then files each column's cells.
    void build();
    // The row of each of a script's assignments; -1 for a key no row has.
    std::vector<int> rowsOfEntries(const Assignments& read) const;
    // Files a column's assignments in their rows (rowOfEntry: each one's row, or -1 for none).
    void fileEntries(Column& column, const std::vector<int>& rowOfEntry) const;
    void markDifferences(int row);
    // Every script assigns the row's key (or none does) with the same characters.
    bool writtenAlike(int row) const;
    QString valueOf(const Column& column, int entry) const;

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    QHash<QString, int> m_rowOf;
};

// Why a script is not shown as a character's column, though found among them (a folder of
// scripts): a mule's script (it names `MuleConfig`, the stash keepers' profiles, in its code:
// the mule window edits it), or a script in which the reader finds no setting.
enum class NotACharacter { Mule, NoSettings };
std::optional<NotACharacter> whyNotACharacter(const Assignments& script);
// The reason in the language in use ("창고지기 스크립트입니다").
QString notACharacterText(NotACharacter why);

// How many columns a terminal gives text: an East-Asian wide or full-width character two, a
// combining mark none, any other one.
int displayWidth(QStringView text);

} // namespace orv
