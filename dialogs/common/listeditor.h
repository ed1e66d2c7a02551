#pragma once

#include "catalog/settingentry.h"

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
// The entry is what the selector shows (in the language in use); the text is script and
// stays as it is.
struct Piece {
    const char* entry;
    const char* text;
};

// The list editor's messages: source texts of the list's translation context (the catalog's
// list gives the section marker and terminator, the line key and line end of a complete line
// and the step label).
struct ListEditorTexts {
    const char* duplicate;
    const char* incomplete;
    const char* noMarker;
    const char* noSelection;
};

// Selectors write pieces into slots; a create button joins its group's slots into the line
// field. Slots start empty and keep their piece until their selector sets another.
class PieceBuilder : public QObject {
    Q_OBJECT
public:
    PieceBuilder(QLineEdit* lineField, QObject* parent);
    ~PieceBuilder() override = default;

    // Binds a selector (filled with the row's entries, shown in the language in use through
    // translation context `context`) to its slot.
    void addRow(QComboBox* combo, QLabel* slot, std::span<const Piece> pieces, const char* context);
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
// context is the translation context of the texts' messages and step label.
class ListEditor : public QObject {
    Q_OBJECT
public:
    ListEditor(QLineEdit* lineField, QListWidget* list, ScriptDocument& document,
               PlatformServices& services, const ListEntry& listEntry, const ListEditorTexts& texts,
               QObject* parent);
    ~ListEditor() override = default;

    // The list shows the lines of the script's section, in place of what it showed.
    void refillSection();
    void add();
    void remove();
    void pick(const QListWidgetItem* item);

private:
    bool isDuplicate(const QString& line) const;
    // Shows one of the texts' messages, in the language in use.
    void tell(const char* message) const;

    QPointer<QLineEdit> m_lineField;
    QPointer<QListWidget> m_list;
    ScriptDocument& m_document;
    PlatformServices& m_services;
    QString m_marker;
    QString m_terminator;
    QString m_lineKey;
    QString m_lineEnd;
    const char* m_context;
    // The messages and the step label, as the dialog's static tables hold them.
    const char* m_duplicate;
    const char* m_incomplete;
    const char* m_noMarker;
    const char* m_noSelection;
    const char* m_stepLabel;
};

} // namespace orv
