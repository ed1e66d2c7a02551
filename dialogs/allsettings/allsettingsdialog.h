#pragma once

#include "dialogs/common/settingsdialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orv {

class AllSettingsModel;
struct KnownSettings;
struct SettingNames;

// "모든 설정": every assignment of the script in one table, with a search box, a filter for
// the changed ones, and an editor fitting each value's kind. Every change is a recorded step
// that writes only that value; the window follows every change of the document.
class AllSettingsDialog : public SettingsDialog {
    Q_OBJECT
public:
    // known gives the captions the other windows show for the same settings.
    AllSettingsDialog(ScriptDocument& document, PlatformServices& services,
                      const KnownSettings& known);
    ~AllSettingsDialog() override;

    // The table reads the script by itself whenever it changes; this only shows it again.
    void refreshFromScript() override;
    // Brings the window forward with the search box focused and its text selected.
    void focusSearch();
    // Brings the window forward on the value of a setting: the key as the table shows it
    // ("Config.HealHP", "Config.PickitFiles.push()") and which of its assignments (0 for the
    // first). The filters are cleared where they hide it. False when the script has no such row.
    bool showSetting(const QString& key, int occurrence);

    AllSettingsModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyFilter();
    // The value of the first setting shown (not a heading), focused in the table.
    void goToFirstShownSetting();
    void showCount();
    void spanHeadings();
    void revertCurrent();
    void toggleRow(int row);
    void report(const QString& refusal);

    AllSettingsModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QLineEdit* m_search = nullptr;
    QCheckBox* m_changedOnly = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_revert = nullptr;
};

// What the other windows call each setting they edit, with the translation context each
// window shows it through: a switch's caption for the key its true line sets, or for the push
// line it is; a list window's name for its list.
SettingNames settingNames(const KnownSettings& known);

} // namespace orv
