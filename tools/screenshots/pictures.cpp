/*
 * Shared steps of the screenshot programs: the language picked from ORVANDEL_LANG, events pumped
 * so windows can draw, and a widget grabbed into a file with its path logged.
 */
#include "tools/screenshots/pictures.h"

#include "app/language.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QThread>
#include <QWidget>

namespace orv::pictures {

void useLanguageAsAsked(QApplication& app) {
    useLanguage(app, qgetenv("ORVANDEL_LANG") == "en" ? Language::English : Language::Korean);
}

void settle() {
    // Ten rounds of handling events and sleeping 30 ms each, about 300 ms, let queued layout and
    // paint events run.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(30);
    }
}

bool save(QWidget* window, const QString& folder, const QString& file) {
    const QString path = QDir(folder).filePath(file);
    // With no format given, the file's suffix chooses it.
    const bool ok = window->grab().save(path);
    qInfo("%s %s (%dx%d)", ok ? "saved" : "FAILED", qPrintable(path), window->width(),
          window->height());
    return ok;
}

} // namespace orv::pictures
