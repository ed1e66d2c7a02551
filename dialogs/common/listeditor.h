#pragma once

#include "dialogs/common/settingsdialog.h"
#include "text/listlines.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace orv {

class CandyButton;
class SwitchBinding;

// One entry of a drop-down selector and the text it puts into its slot. Pieces are joined
// with nothing between them, so each carries its own spaces, commas, quotes and closing.
struct Piece {
    const char* entry;
    const char* text;
};

// One builder row: a caption label and a selector that writes one slot (a hidden label).
struct SelectorRow {
    const char* label;
    const char* caption;
    const char* combo;
    const char* slot;
    std::span<const Piece> pieces;
};

// A create button and the run of consecutive rows whose slots it joins, in row order.
struct PieceGroup {
    const char* button;
    int firstRow;
    int rowCount;
    int width; // twips
    int height;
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

    // Appends the lines of the script's section to the list (the list is not cleared).
    void appendSection();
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
};

// A rectangle of the window layout, in twips.
struct TwipsBox {
    int left;
    int top;
    int width;
    int height;
};

// Everything that differs between the cubing and the runeword window: names, captions,
// sizes, the switch, the builder's rows and groups and the list editor's texts.
struct LineListForm {
    const char* name;
    const char* caption;
    int width; // client area, twips
    int height;
    const char* switchCaption; // of Frame1 and Check1
    const char* falseLine;
    const char* trueLine;
    TwipsBox switchFrame;
    const char* addCaption;
    const char* removeCaption;
    TwipsBox addButton; // CandyButton1; CandyButton2 has the same size
    const char* builderCaption;
    TwipsBox builderFrame;
    int selectorLeft; // from the builder frame's left edge
    int selectorWidth;
    int createLeft; // the create buttons' left edge in the builder frame
    std::span<const SelectorRow> rows;
    std::span<const PieceGroup> groups;
    const char* statusCaption;
    TwipsBox statusFrame;
    const char* lineLabel; // name of the caption label of Text1
    const char* lineLabelCaption;
    ListEditorTexts texts;
};

// A settings window made of a switch, an add and a remove button, a builder of line pieces
// and the status list of the script's section with its line field.
class LineListDialog : public SettingsDialog {
    Q_OBJECT
public:
    LineListDialog(ScriptDocument& document, PlatformServices& services, const LineListForm& form);
    ~LineListDialog() override = default;

    // Ticks the switch when the script has it on and appends the section's lines to the list.
    void loadFromScript();

private:
    SwitchBinding* m_switch = nullptr;
    ListEditor* m_editor = nullptr;
};

} // namespace orv
