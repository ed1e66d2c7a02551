#pragma once

#include <QString>
#include <QStringList>
#include <QTableView>

#include <functional>

namespace orv {

// A table of settings under headings: the arrow keys, Page Up and Down, Home and End pass over
// the heading rows (they hold nothing to edit) and land on a setting, in the column the cursor
// is in (Home and End go to the first and the last setting of that column).
class SettingsTable : public QTableView {
public:
    SettingsTable(std::function<bool(int row)> isHeading, QWidget* parent);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    std::function<bool(int)> m_isHeading;
};

// What the search box of a table of settings asks for: every one of its words, case ignored,
// somewhere in what a row is searched by.
class SearchWords {
public:
    explicit SearchWords(const QString& search = {});

    bool isEmpty() const { return m_words.isEmpty(); }
    // haystack: what the row is searched by, in lower case.
    bool foundIn(const QString& haystack) const;

private:
    QStringList m_words;
};

} // namespace orv
