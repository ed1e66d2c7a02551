#include "fakeservices.h"

#include "platform/filestore.h"

#include <QFile>

namespace orv::test {

PlatformServices::Answer FakeServices::messageBox(const QString& text, const QString& title,
                                                  Icon icon, Buttons buttons) {
    messages.append({text, title, icon, buttons});
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (answers.isEmpty()) {
        ++unanswered;
        return Answer::No;
    }
    return answers.takeFirst();
}

bool FakeServices::runFileDialog(FileDialogState& state, FileDialogMode mode) {
    fileDialogs.append({state, mode});
    if (fileAnswers.isEmpty()) {
        ++unanswered;
        return false;
    }
    const std::optional<QString> answer = fileAnswers.takeFirst();
    if (!answer)
        return false;
    state.fileName = *answer;
    return true;
}

void FakeServices::setClipboardText(const QString& text) {
    ++clipboardClears;
    clipboard = text;
}

void FakeServices::logError(const QString& source, const QString& message) {
    eventLog.append(source + QStringLiteral(": ") + message);
}

bool permissionsAreIgnored() {
    return filePermissionsAreIgnored();
}

QString fixturePath(const QString& name) {
    return QStringLiteral(ORVANDEL_FIXTURES) + QLatin1Char('/') + name;
}

QByteArray fixtureBytes(const QString& name) {
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

} // namespace orv::test
