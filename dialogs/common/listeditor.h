#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace orv {

class CandyButton;
class PlatformServices;
class ScriptDocument;

// One entry of a drop-down selector and the text it puts into its slot. Pieces are joined
// with nothing between them, so each carries its own spaces, commas, quotes and closing.
struct Piece {
    const char* entry;
    const char* text;
};

// What the list editor of one dialog works with: the section marker and terminator of the
// script, the line key and line end of a complete line, and the editor's messages.
struct ListEditorTexts {
    const char* marker;
    const char* terminator;
    const char* lineKey;
    const char* lineEnd;
    const char* duplicate;
    const char* incomplete;
    const char* noMarker;
    const char* noSelection;
    // What the recorded steps call the list ("큐빙 줄 추가: …").
    const char* stepLabel;
};

// Selectors write pieces into slots; a create button joins its group's slots into the line
// field. Slots start empty and keep their piece until their selector sets another.
class PieceBuilder : public QObject {
    Q_OBJECT
public:
    PieceBuilder(QLineEdit* lineField, QObject* parent);
    ~PieceBuilder() override = default;

    // Binds a selector (filled with the row's entries) to its slot.
    void addRow(QComboBox* combo, QLabel* slot, std::span<const Piece> pieces);
    // Binds a create button to slots [firstRow, firstRow + rowCount) of the added rows.
    void addGroup(CandyButton* button, int firstRow, int rowCount, const QString& lineEnd);

    // The slots joined in order, stopping after the first piece that already closes the line.
    static QString join(const QStringList& slotTexts, const QString& lineEnd);

private:
    QPointer<QLineEdit> m_lineField;
    std::vector<QLabel*> m_slots;
};

// Adds composed lines below the script's marker, removes listed lines from the script and
// picks a listed line back into the line field. The list shows the script's section.
class ListEditor : public QObject {
    Q_OBJECT
public:
    ListEditor(QLineEdit* lineField, QListWidget* list, ScriptDocument& document,
               PlatformServices& services, const ListEditorTexts& texts, QObject* parent);
    ~ListEditor() override = default;

    // The list shows the lines of the script's section, in place of what it showed.
    void refillSection();
    void add();
    void remove();
    void pick(const QListWidgetItem* item);

private:
    bool isDuplicate(const QString& line) const;
    void tell(const QString& message) const;

    QPointer<QLineEdit> m_lineField;
    QPointer<QListWidget> m_list;
    ScriptDocument& m_document;
    PlatformServices& m_services;
    QString m_marker;
    QString m_terminator;
    QString m_lineKey;
    QString m_lineEnd;
    QString m_duplicate;
    QString m_incomplete;
    QString m_noMarker;
    QString m_noSelection;
    QString m_stepLabel;
};

} // namespace orv
