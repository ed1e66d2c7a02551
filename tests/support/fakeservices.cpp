/*
 * Implements the scripted PlatformServices. Each call records its arguments, then takes the next
 * queued answer from the front of its list. An empty queue gives the cancelling answer and
 * increments unanswered, so a test can check that no dialog appeared unplanned. Filters pass
 * through requirePairs first, so a malformed filter stops the run.
 */
#include "tests/support/fakeservices.h"

#include "platform/filestore.h"

namespace orv::test {

namespace {

// The real dialogs read "description|patterns" pairs; a filter in any other form would show
// them no file type at all.
void requirePairs(const QString& filter) {
    // An odd count of '|' passes, so "a|*.js" (1) and "a|*.js|b|*.txt" (3) are accepted, while
    // "a|*.js|" (2) aborts; an empty filter is allowed.
    if (!filter.isEmpty() && filter.count(u'|') % 2 != 1)
        qFatal("a file dialog's filter is not in the form description|patterns: %s",
               qPrintable(filter));
}

} // namespace

PlatformServices::Answer FakeServices::messageBox(const QString& text, const QString& title,
                                                  Icon icon, Buttons buttons) {
    messages.append({text, title, icon, buttons});
    // OK-only boxes neither consume a queued answer nor count as unanswered.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (answers.isEmpty()) {
        ++unanswered;
        return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
    }
    return answers.takeFirst();
}

bool FakeServices::runFileDialog(FileDialogState& state, FileDialogMode mode) {
    requirePairs(state.filter);
    fileDialogs.append({state, mode});
    if (fileAnswers.isEmpty()) {
        ++unanswered;
        return false;
    }
    const std::optional<QString> answer = fileAnswers.takeFirst();
    // A queued nullopt cancels without counting as unanswered and leaves state.fileName as it was.
    if (!answer)
        return false;
    state.fileName = *answer;
    return true;
}

QStringList FakeServices::chooseFiles(const QString& title, const QString& folder,
                                      const QString& filter) {
    requirePairs(filter);
    chooseFilesCalls.append({title, folder, filter});
    if (fileListAnswers.isEmpty()) {
        ++unanswered;
        return {};
    }
    return fileListAnswers.takeFirst();
}

QString FakeServices::chooseFolder(const QString& /*title*/, const QString& /*folder*/) {
    if (folderAnswers.isEmpty()) {
        ++unanswered;
        return {};
    }
    return folderAnswers.takeFirst();
}

void FakeServices::setClipboardText(const QString& text) {
    // Counts every replacement, including the first, so tests can check how often the clipboard
    // was written.
    ++clipboardClears;
    clipboard = text;
}

void FakeServices::logError(const QString& source, const QString& message) {
    eventLog.append(source + QStringLiteral(": ") + message);
}

bool permissionsAreIgnored() {
    return filePermissionsAreIgnored();
}

} // namespace orv::test
