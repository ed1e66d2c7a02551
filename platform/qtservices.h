#pragma once

#include "platform/services.h"

class QWidget;

namespace orv {

// The production services: Qt's message boxes and file dialog, the system clipboard and the
// system event log.
class QtServices : public PlatformServices {
public:
    QtServices() = default;
    ~QtServices() override = default;

    Answer messageBox(const QString& text, const QString& title, Icon icon,
                      Buttons buttons) override;
    bool runFileDialog(FileDialogState& state, FileDialogMode mode) override;
    QStringList chooseFiles(const QString& title, const QString& folder,
                            const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& folder) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() const override;
    void logError(const QString& source, const QString& message) override;
    QString programFolder() const override;
};

} // namespace orv
