#pragma once

#include "platform/services.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace orv::test {

// A scripted stand-in for the platform: records every message box and file dialog and
// answers them from queues, so no test ever shows a real window that waits for a person.
class FakeServices : public PlatformServices {
public:
    struct Message {
        QString text;
        QString title; // as the caller named it; empty means the application title
        Icon icon;
        Buttons buttons;
    };
    struct FileDialogCall {
        FileDialogState state; // as shown
        FileDialogMode mode;
    };

    Answer messageBox(const QString& text, const QString& title, Icon icon,
                      Buttons buttons) override;
    bool runFileDialog(FileDialogState& state, FileDialogMode mode) override;
    QStringList chooseFiles(const QString& title, const QString& folder,
                            const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& folder) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() const override { return clipboard; }
    void logError(const QString& source, const QString& message) override;
    QString programFolder() const override { return folder; }

    // Answers for message boxes with Yes/No (and Cancel), in order. When none is queued the
    // box is answered No (a three-button question Cancel) and counted in unanswered.
    QList<Answer> answers;
    // Answers for file dialogs, in order: a path to choose, or nullopt to cancel. When none
    // is queued the dialog is cancelled and counted in unanswered.
    QList<std::optional<QString>> fileAnswers;

    // Answers for multi-file choices, in order; an empty list cancels.
    QList<QStringList> fileListAnswers;
    struct ChooseFilesCall {
        QString title;
        QString folder;
        QString filter;
    };
    QList<ChooseFilesCall> chooseFilesCalls;
    // Answers for folder choices, in order; an empty text cancels. When none is queued the
    // choice is cancelled and counted in unanswered.
    QStringList folderAnswers;

    QList<Message> messages;
    QList<FileDialogCall> fileDialogs;
    QString clipboard;
    int clipboardClears = 0;
    QStringList eventLog;
    QString folder = QStringLiteral("/opt/orvandel");
    int unanswered = 0;
};

// True when the tests run with rights that ignore file permissions (root on Unix), so a
// test of an unreadable file or a read-only folder cannot show anything.
bool permissionsAreIgnored();

} // namespace orv::test
