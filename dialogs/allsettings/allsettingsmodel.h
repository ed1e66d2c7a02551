#pragma once

#include "dialogs/common/settingstable.h"
#include "text/assignmentreader.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>

#include <vector>

namespace orv {

class ScriptDocument;

// What the windows call a setting ("바알 사냥" for Scripts.Baal): the Korean caption and the
// translation context the window shows it through (nullptr: it is shown as it is).
struct SettingCaption {
    QString korean;
    const char* context = nullptr;

    // The caption in the language in use.
    QString shown() const;
};

// What the windows call the settings of a script, as the table looks them up.
struct SettingNames {
    // A `KEY = VALUE;` setting, by its key: "바알 사냥" for Scripts.Baal.
    QHash<QString, SettingCaption> byKey;
    // One line of a list built by `KEY.push(VALUE);` lines, by its key and its value as written
    // (keyed by lineId): "아뮬렛" for Config.GambleItems.push("Amulet"), the box for that line.
    QHash<QString, SettingCaption> byLine;
    // Such a list's own name, by its key: "큐빙" for Config.Recipes.
    QHash<QString, SettingCaption> byList;

    static QString lineId(QStringView key, QStringView value);
    // What the windows call an assignment whose value is written as value: a push by its own
    // line's name, or else by its list's; empty when no window names it.
    SettingCaption of(const Assignment& assignment, QStringView value) const;
};

// Every assignment of the script as a table (설정, 값, 설명), grouped under the script's own
// section headings, read again whenever the document changes. Edits write only the value's
// span, as one recorded step each. A row is changed when its value differs from the value the
// same key (its same occurrence) has in the text as it was opened or last saved.
class AllSettingsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { KeyColumn, ValueColumn, DescriptionColumn, ColumnCount };
    // A value that cannot be written says why in the language in use; empty when it was
    // written.
    using Refusal = QString;

    explicit AllSettingsModel(ScriptDocument& document, QObject* parent = nullptr);

    // What people call some settings ("바알 사냥" for Scripts.Baal, "아뮬렛" for the gamble
    // item "Amulet"): matched by the search in Korean and in the language in use, shown in the
    // key's tooltip and where the script has no comment, and naming a push line's steps.
    void setNames(SettingNames names);

    // Shows only the settings whose key, value, description or caption holds every word of
    // search (case ignored), and only changed ones when changedOnly.
    void setFilter(const QString& search, bool changedOnly);
    // The language changed: the headers and the captions are shown, and searched, in the one
    // now in use. The rows stay as they are unless the search now finds others.
    void showLanguage();
    int shownCount() const;
    int totalCount() const { return int(m_entries.size()); }

    // A heading row stands for its section, across the columns; it has no setting.
    bool isHeading(int row) const;
    // The row shown for the occurrence-th assignment (0 for the first) of key as the key column
    // shows it; -1 when none is shown.
    int rowOf(const QString& key, int occurrence) const;
    // The setting a row shows; nullptr for a heading.
    const Assignment* assignmentAt(int row) const;
    // The value's literal as written in the script, and as it was opened or last saved
    // (empty when the key was not there then).
    QString valueText(int row) const;
    QString baselineText(int row) const;
    bool isChanged(int row) const;

    // Writes literal as the row's value (one step); the refusal when it cannot stand there.
    Refusal writeLiteral(int row, const QString& literal);
    // What the user typed for the row's value, by its kind: a number is written as typed (a
    // hex number in the old value's way of writing hex), a string's text is quoted and
    // escaped, anything else is the literal itself.
    Refusal writeTyped(int row, const QString& typed);
    // Writes the row's opened value back.
    Refusal revertRow(int row);
    // Turns a true/false value over.
    Refusal toggle(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // A value the user gave through the table was refused.
    void refused(const QString& why);
    // A value was written into the document.
    void wrote();

private:
    struct Entry {
        Assignment assignment;
        int occurrence = 0; // how many earlier entries have the same key and form
        QString baseline;   // the value as opened or saved; null when absent then
        QString haystack;   // what the search looks through, lower case
    };
    struct Row {
        int entry = -1;  // -1 for a heading
        QString heading; // a heading's text
    };

    void reread();
    void rebuildRows();
    // Rebuilds the rows and tells the views: a reset when rows came or went, else every row's
    // data changed.
    void showRebuiltRows();
    QString haystackOf(const Assignment& assignment, const QString& value) const;
    bool matches(const Entry& entry) const;
    QString baselineOf(const Assignment& assignment, int occurrence) const;
    SettingCaption nameOf(const Assignment& assignment) const;

    ScriptDocument& m_document;
    SettingNames m_names;
    Assignments m_read; // what m_entries' keys, end-of-line comments and headings view
    std::vector<Entry> m_entries;
    std::vector<Row> m_rows;
    SearchWords m_search;
    bool m_changedOnly = false;
    // The opened or saved text, read once for the baselines: key and occurrence to value.
    QString m_baselineSource;
    QHash<QString, QStringList> m_baseline;
};

} // namespace orv
