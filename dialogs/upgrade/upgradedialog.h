#pragma once

#include "document/characterupgrade.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace orv {

class PlatformServices;
class VersionStore;
struct KnownSettings;

// Moves characters' scripts to a new stock script: the old and the new stock script, the
// characters with the counts of their reports, and the selected one's preview (the result's
// differences from the new stock script, in the changes view's colours) and report. Nothing is
// written before "적용"; each character is then written over itself in its own form, its
// earlier version kept, unless its bytes changed since its preview.
class UpgradeDialog : public QDialog {
    Q_OBJECT
public:
    UpgradeDialog(const KnownSettings& known, PlatformServices& services,
                  const VersionStore& versions, QWidget* parent = nullptr);
    ~UpgradeDialog() override;

    // What the two "찾아보기" buttons and "추가" do with the files the user chose.
    void setOldStock(const QString& path);
    void setNewStock(const QString& path);
    void addCharacters(const QStringList& paths);
    // Writes every character ("적용").
    void applyToCharacters();

    enum Column { FileColumn, ResultColumn, ReportColumn, ColumnCount };

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class Result { Waiting, ToWrite, NothingToDo, Written, ChangedOnDisk, Failed, LeftOut };
    struct Character {
        CharacterUpgrade upgrade;
        QString loadError;
        bool leftOut = false; // read, but not a character's script (loadError says why)
        Result result = Result::Waiting;
        QString failure;
    };

    bool readStock(const QString& path, QLineEdit* box, QString* text);
    void refreshPreviews();
    void showSelected();
    void showResult(int row);

    const KnownSettings& m_known;
    PlatformServices& m_services;
    const VersionStore& m_versions;
    QString m_oldText;
    QString m_newText;
    bool m_oldRead = false;
    bool m_newRead = false;
    std::vector<Character> m_characters;

    QLineEdit* m_oldStock;
    QLineEdit* m_newStock;
    QTableWidget* m_table;
    QPlainTextEdit* m_preview;
    QListWidget* m_report;
    QPushButton* m_applyButton;
};

} // namespace orv
