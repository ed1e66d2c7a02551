#include "dialogs/common/settingstable.h"

namespace orv {

SettingsTable::SettingsTable(std::function<bool(int row)> isHeading, QWidget* parent)
    : QTableView(parent), m_isHeading(std::move(isHeading)) {}

QModelIndex SettingsTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Home and End go to the first and the last setting: the ends of a row are no place to go,
    // the cursor keeps to its column.
    const bool toAnEnd = action == MoveHome || action == MoveEnd;
    if (toAnEnd)
        modifiers |= Qt::ControlModifier;
    QModelIndex moved = QTableView::moveCursor(action, modifiers);
    const int column = currentIndex().isValid() ? currentIndex().column() : moved.column();
    if (toAnEnd && moved.isValid())
        moved = model()->index(moved.row(), column);
    if (!moved.isValid() || !m_isHeading(moved.row()))
        return moved;
    // On the way the key goes, or else back the other way (Up onto the first heading stays on
    // the first setting).
    const bool upwards =
        action == MoveUp || action == MovePageUp || action == MoveEnd || action == MovePrevious;
    const int rows = model()->rowCount();
    for (const int step : {upwards ? -1 : 1, upwards ? 1 : -1})
        for (int row = moved.row() + step; row >= 0 && row < rows; row += step)
            if (!m_isHeading(row))
                return model()->index(row, column);
    return currentIndex();
}

SearchWords::SearchWords(const QString& search)
    : m_words(search.toLower().split(u' ', Qt::SkipEmptyParts)) {}

bool SearchWords::foundIn(const QString& haystack) const {
    for (const QString& word : m_words)
        if (!haystack.contains(word))
            return false;
    return true;
}

} // namespace orv
