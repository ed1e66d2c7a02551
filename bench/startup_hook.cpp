// Loaded with LD_PRELOAD into a Qt Widgets program: ends the program as soon as its first
// window has been shown and painted, so that start-up can be timed from outside with public
// tools on the unchanged program. With ORVANDEL_STARTUP_MAPS set to a file name it also writes
// there every file the process has mapped (its executable, libraries, plugins, fonts), so that
// a cold start can drop exactly those files from the page cache first.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

namespace {

void writeMappedFiles() {
    const char* target = std::getenv("ORVANDEL_STARTUP_MAPS");
    if (!target || !*target)
        return;
    QFile maps(QStringLiteral("/proc/self/maps"));
    QFile out(QFile::decodeName(target));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text) || !out.open(QIODevice::WriteOnly))
        return;
    QSet<QByteArray> seen;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray file = line.mid(slash);
        if (!seen.contains(file) && !file.endsWith("(deleted)")) {
            seen.insert(file);
            out.write(file + '\n');
        }
    }
}

class QuitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so the expose is handled (the window painted) before the program ends.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                writeMappedFiles();
                QCoreApplication::exit(0);
            });
        }
        return false;
    }
};

void install() {
    QCoreApplication::instance()->installEventFilter(
        new QuitWhenShown(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
