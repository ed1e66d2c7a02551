#pragma once

#include "catalog/charactertable.h"
#include "dialogs/common/settingstable.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <vector>

namespace orv {

class CrossFileEdit;
class ScriptDocument;

// Every character's settings side by side: one column per script, one row per setting, the
// rows under headings (a topic of the known settings, or a heading of the scripts' own) as in
// 모든 설정. Cells show each value as written; a key a script does not set is an empty,
// hatched cell. Every change goes through the window's one undo stack, each action one step
// across every script it touched.
class SideBySideModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The topic filter: every row, or the settings no window knows.
    static constexpr int kAllTopics = -1;
    static constexpr int kOtherSettings = -2;

    explicit SideBySideModel(QObject* parent = nullptr);
    ~SideBySideModel() override;

    // The characters: loaded scripts, one column each in this order; the model keeps them.
    // read: each one's assignments where the caller read them already (else empty).
    void setDocuments(std::vector<std::unique_ptr<ScriptDocument>> documents,
                      std::vector<Assignments> read = {});
    int characterCount() const { return int(m_documents.size()); }
    ScriptDocument& document(int column) const { return *m_documents[std::size_t(column)]; }
    // The script's file name, as its column is headed.
    QString characterName(int column) const;
    const CharacterTable& table() const { return m_table; }
    QUndoStack* undoStack() { return &m_undo; }
    // The scripts with unsaved changes, in column order.
    QList<int> modifiedColumns() const;

    // Shows only the rows whose key, name or a value holds every word of search (case ignored);
    // with changedOnly only rows changed since opened or saved, with differingOnly only rows
    // whose values differ, and only those of topic (an int of SettingTopic, kAllTopics,
    // kOtherSettings).
    void setFilter(const QString& search, bool changedOnly, bool differingOnly, int topic);
    // The language changed: headers and names are shown, and searched, in the one now in use.
    void showLanguage();
    int shownCount() const;
    int totalCount() const { return m_table.rowCount(); }

    bool isHeading(int row) const;
    // The table's row a shown row stands for; -1 for a heading.
    int tableRow(int row) const;
    // The shown row of a key; -1 when it is not shown.
    int rowOfKey(const QString& key, bool pushList = false) const;
    bool isChanged(int row, int column) const;

    // What an action did: the scripts it skipped because they do not set the key (or, for a
    // list's value, do not hold it or hold it already), and a refusal when nothing was written.
    struct Outcome {
        QString refusal;
        QStringList skipped; // file names
        int written = 0;
    };
    // What the user typed for one cell, written as 모든 설정 writes it.
    Outcome writeTyped(int row, int column, const QString& typed);
    // A cell's value as written, copied into the same row's cells of columns.
    Outcome copyValue(int row, int fromColumn, const QList<int>& columns);
    // A list row: value (typed as in a cell) added to or removed from the lists of columns.
    Outcome addToList(int row, const QList<int>& columns, const QString& typed);
    Outcome removeFromList(int row, const QList<int>& columns, const QString& typed);
    // Work a run that did not end left behind: each column's text as it was then, put in
    // place as one step (the scripts show as changed; nothing is written until saved).
    void takeUpRecovered(const QList<QPair<int, QString>>& texts);
    // Runs work that changes several scripts (an action, its undo, saving them all) and shows
    // their new state once after it.
    void batch(const std::function<void()>& work);
    // Turns a true/false cell over.
    Outcome toggle(int row, int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // A value given through a cell was refused.
    void refused(const QString& why);
    // An action skipped some scripts (their file names).
    void skipped(const QStringList& names);

private:
    struct Shown {
        int tableRow = -1; // -1: a heading
        QString heading;
    };
    // After a batch: the columns changed in it read again, the views told once.
    void showChangedColumns();
    // Reads the script's opened or saved text for its values, when that text changed since.
    void rebuildBaseline(int column) const;
    // What each table row is searched by (its key, names and values, in lower case); forgotten
    // when the table or the language changes.
    void forgetHaystacks();
    const QString& haystack(int tableRow) const;
    void rebuildRows();
    // Rows came or went, or only values changed: the views follow.
    void showRebuiltRows();
    bool matches(int tableRow) const;
    QString headingOf(int tableRow) const;
    QString baselineValue(int tableRow, int column) const;
    bool rowChanged(int tableRow) const;
    // Writes literal as the value of the key of row in each of columns, one step.
    Outcome writeLiteral(int tableRow, const QList<int>& columns, const QString& literal);
    Outcome changeLists(int row, const QList<int>& columns, const QString& typed, bool add);
    void push(std::unique_ptr<CrossFileEdit> edit);
    std::function<void(const std::function<void()>&)> batcher();

    std::vector<std::unique_ptr<ScriptDocument>> m_documents;
    CharacterTable m_table;
    // Each script's values as opened or last saved, by row id (key, and "(" for a list).
    mutable std::vector<QHash<QString, QString>> m_baseline;
    mutable std::vector<QString> m_baselineSource;
    mutable std::vector<QString> m_haystacks; // per table row; empty until searched
    std::vector<Shown> m_rows;
    SearchWords m_search;
    bool m_changedOnly = false;
    bool m_differingOnly = false;
    int m_topic = kAllTopics;
    QUndoStack m_undo;
    int m_batchDepth = 0;
    std::vector<bool> m_textChanged;     // in the batch running, by column
    std::vector<bool> m_modifiedChanged; // in the batch running, by column
};

} // namespace orv
