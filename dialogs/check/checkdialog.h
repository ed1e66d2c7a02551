#pragma once

#include "catalog/scriptcheck.h"
#include "dialogs/common/settingsdialog.h"

#include <functional>
#include <vector>

class QLabel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace orv {

// "점검": the mistakes found in the script, one row each (line, level, what it is), read again
// whenever the script changes. Activating a row (double click, Enter) asks for that setting's
// row in 모든 설정.
class CheckDialog : public SettingsDialog {
    Q_OBJECT
public:
    using Finder = std::function<std::vector<ScriptFinding>(const QString& text)>;

    // finder gives the findings of a text (the syntax check's and the settings').
    CheckDialog(ScriptDocument& document, PlatformServices& services, Finder finder);
    ~CheckDialog() override = default;

    void refreshFromScript() override;

    QTreeWidget* list() const { return m_list; }
    const std::vector<ScriptFinding>& findings() const { return m_findings; }

Q_SIGNALS:
    // The user asked to see the setting a finding is about: its key as 모든 설정 shows it, and
    // which of that key's assignments.
    void settingRequested(const QString& key, int occurrence);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showFindings();
    void activate(QTreeWidgetItem* item);

    Finder m_finder;
    std::vector<ScriptFinding> m_findings;
    QLabel* m_summary = nullptr;
    QTreeWidget* m_list = nullptr;
    QTimer* m_later = nullptr;
};

} // namespace orv
