#pragma once

#include "platform/services.h"

namespace orv::bench {

// Message boxes and dialogs answered at once; the windows measured ask nothing, so none is shown.
class SilentServices : public PlatformServices {
public:
    Answer messageBox(const QString&, const QString&, Icon, Buttons) override { return Answer::No; }
    bool runFileDialog(FileDialogState&, FileDialogMode) override { return false; }
    QStringList chooseFiles(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    void setClipboardText(const QString&) override {}
    QString clipboardText() const override { return {}; }
    void logError(const QString&, const QString&) override {}
    QString programFolder() const override { return {}; }
};

} // namespace orv::bench
