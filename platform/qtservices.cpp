/*
 * Implements PlatformServices on Qt widgets. Each call builds a modal QMessageBox or QFileDialog
 * on the stack, runs it with exec(), and maps the result back into the program's own enums or into
 * FileDialogState. Filters arrive as alternating "description|pattern" pieces, and toQtFilters
 * turns them into Qt's name-filter strings for both runFileDialog and chooseFiles. The clipboard
 * is reached through QGuiApplication, so an application object must exist before these calls.
 * Errors are handed to writeEventLogError, and the program folder comes from QCoreApplication.
 */
#include "platform/qtservices.h"

#include "platform/eventlog.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace orv {

namespace {

// None leaves the switch, like any value with no case, and ends up as NoIcon.
QMessageBox::Icon toQtIcon(PlatformServices::Icon icon) {
    switch (icon) {
    case PlatformServices::Icon::Information:
        return QMessageBox::Information;
    case PlatformServices::Icon::Question:
        return QMessageBox::Question;
    case PlatformServices::Icon::Warning:
        return QMessageBox::Warning;
    case PlatformServices::Icon::Critical:
        return QMessageBox::Critical;
    case PlatformServices::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// "파일(js)|*.js;" becomes "파일(js) (*.js)" for Qt; the trailing ';' separates nothing.
QStringList toQtFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Walks description/pattern pairs. With "A|*.a;*.b|B|*.c" the parts are A, *.a;*.b, B and *.c,
    // giving "A (*.a *.b)" and "B (*.c)". The i + 1 bound drops a trailing description that has no
    // pattern after it.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // SkipEmptyParts drops the empty piece after a trailing ';', so no stray space goes into
        // the joined list.
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        out << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

} // namespace

PlatformServices::Answer QtServices::messageBox(const QString& text, const QString& title,
                                                Icon icon, Buttons buttons) {
    // Ok alone is the starting set; each other Buttons value replaces it with Yes/No or
    // Yes/No/Cancel.
    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    if (buttons == Buttons::YesNo || buttons == Buttons::YesNoDefaultNo)
        shown = QMessageBox::Yes | QMessageBox::No;
    else if (buttons == Buttons::YesNoCancel)
        shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(toQtIcon(icon), title.isEmpty() ? applicationTitle() : title, text, shown);
    // Only YesNoDefaultNo moves the default to No; the other sets keep whatever default Qt picks.
    if (buttons == Buttons::YesNoDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    // Escape or the close button on a YesNoCancel box yields Cancel, which the switch below picks
    // out before the Yes test.
    if (buttons == Buttons::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    const int result = box.exec();
    // An Ok box always answers Ok, whatever closed it. YesNoCancel returns Cancel only for that
    // button and otherwise falls through to the shared test, where any result other than Yes reads
    // as No.
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNoCancel:
        if (result == QMessageBox::Cancel)
            return Answer::Cancel;
        [[fallthrough]];
    case Buttons::YesNo:
    case Buttons::YesNoDefaultNo:
        break;
    }
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool QtServices::runFileDialog(FileDialogState& state, FileDialogMode mode) {
    // Windows' own dialog starts in the folder it is given and keeps only the last part of
    // the name it is offered: a name with a folder starts in that folder.
    QString folder = state.initialDir;
    QString name = state.fileName;
    // An absolute name such as /games/bot/char.js becomes the folder /games/bot and the name
    // char.js, overriding initialDir. A relative name keeps initialDir.
    if (!name.isEmpty() && QFileInfo(name).isAbsolute()) {
        folder = QFileInfo(name).absolutePath();
        name = QFileInfo(name).fileName();
    }
    QFileDialog dialog(nullptr, state.title, folder);
    const QStringList filters = toQtFilters(state.filter);
    dialog.setNameFilters(filters);
    // filterIndex is 1-based; 0 or an index past the list leaves Qt's own selection.
    if (state.filterIndex >= 1 && state.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[state.filterIndex - 1]);
    // Flag 4 hides the read-only box; neither dialog insists that the file exists, and the
    // save dialog asks no overwrite question.
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(mode == FileDialogMode::Open ? QFileDialog::AcceptOpen
                                                      : QFileDialog::AcceptSave);
    if (!name.isEmpty())
        dialog.selectFile(name);
    // A cancel or an empty selection returns before state is touched, so fileName keeps its
    // earlier value.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    state.fileName = dialog.selectedFiles().constFirst();
    return true;
}

QStringList QtServices::chooseFiles(const QString& title, const QString& folder,
                                    const QString& filter) {
    QFileDialog dialog(nullptr, title, folder);
    // Unlike runFileDialog, this dialog and the folder dialog always use Qt's own widget rather
    // than the native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(toQtFilters(filter));
    // ExistingFiles allows several picks, and each pick must already exist.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString QtServices::chooseFolder(const QString& title, const QString& folder) {
    QFileDialog dialog(nullptr, title, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void QtServices::setClipboardText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Clearing first means no earlier content in another format survives next to the new text.
    clipboard->clear();
    clipboard->setText(text);
}

QString QtServices::clipboardText() const {
    return QGuiApplication::clipboard()->text();
}

void QtServices::logError(const QString& source, const QString& message) {
    writeEventLogError(source, message);
}

QString QtServices::programFolder() const {
    return QCoreApplication::applicationDirPath();
}

} // namespace orv
