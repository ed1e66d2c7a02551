#pragma once

// The main window as every test that needs one makes it: over fake services, with a temporary
// folder, a script to give it and its menus and commands to drive. Also file access as an
// ordinary user, so that file permissions mean the same when the tests run as root.
#include "app/mainwindow.h"
#include "catalog/scriptcheck.h"
#include "document/syntaxcheck.h"
#include "tests/support/fakeservices.h"
#include "tests/support/fixtures.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(Q_OS_LINUX)
#include <sys/fsuid.h>
#endif

namespace orv::test {

// The main window, made afresh for each test over fake services, and a temporary folder for
// the test's files. A test class derives from it beside QObject and calls setUpWindow() from
// init() and tearDownWindow() (or closeWindow() and m_dir.reset()) from cleanup().
class MainWindowFixture {
protected:
    void setUpWindow() {
        m_services = std::make_unique<FakeServices>();
        m_form = std::make_unique<MainWindow>(*m_services);
        m_dir = std::make_unique<QTemporaryDir>();
        m_syntaxQuestions = 0;
        QVERIFY(m_dir->isValid());
    }
    void closeWindow() {
        m_form.reset();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }
    void tearDownWindow() {
        closeWindow();
        m_dir.reset();
    }

    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Writes bytes as the file name in the temporary folder and returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes) const {
        QString file = path(name);
        if (!writeBytes(file, bytes))
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }

    // The script the window holds, and a script put in its place with no edit step recorded.
    QString script() const { return m_form->document().plainText(); }
    void setScript(const QString& text) { m_form->document().setTextUnrecorded(text); }
    // Reads a file of tests/fixtures into the window's document the way opening it does, but
    // without the open command; false, with the reason as a warning, when that fails.
    [[nodiscard]] bool loadFixture(const QString& name) {
        QString error;
        if (m_form->document().load(fixturePath(name), &error))
            return true;
        qWarning("cannot load %s: %s", qPrintable(name), qPrintable(error));
        return false;
    }

    // The top-level window of type T (if several, the last one listed), or null.
    template <class T> static T* shownWindow() {
        T* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<T*>(widget))
                found = window;
        return found;
    }
    // Chooses the menu item named item and returns the window of type T it shows; null when
    // there is no such item or it shows no such window.
    template <class T> T* chooseMenuItem(const QString& item) {
        auto* action = m_form->findChild<QAction*>(item);
        if (!action)
            return nullptr;
        action->trigger();
        return shownWindow<T>();
    }

    // Opens file through the open command, the file dialog answering with it.
    void open(const QString& file) {
        m_services->fileAnswers << file;
        m_form->openScript();
    }
    // Saves to file through the save command: yes to the question, then file in the dialog;
    // a script the JavaScript engine cannot parse or the bot would misread (bad input is
    // rarely a script) also gets yes to "save anyway", counted in syntaxQuestions.
    void save(const QString& file) {
        m_services->answers << PlatformServices::Answer::Yes;
        const QString& text = m_form->document().plainText();
        const auto misread = [&text] {
            for (const ScriptFinding& finding : checkSettings(text))
                if (finding.level == ScriptFinding::Level::Error)
                    return true;
            return false;
        };
        if (text.size() <= ScriptFile::kLargestChecked && (checkScriptSyntax(text) || misread())) {
            m_services->answers << PlatformServices::Answer::Yes;
            ++m_syntaxQuestions;
        }
        m_services->fileAnswers << file;
        m_form->askThenSaveAs();
    }

    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<MainWindow> m_form;
    std::unique_ptr<QTemporaryDir> m_dir;
    int m_syntaxQuestions = 0;
};

// Root reads and writes every file whatever its mode. While this object lives, the calling
// thread checks file access as the ordinary user "nobody" (its file-system user and group on
// Linux), which also drops root's power to override file modes; for a non-root user it does
// nothing. Files and folders a test means to be the user's own are handed over with own().
// active() is false where permissions cannot be tested honestly: on systems without Unix
// modes, and as root where the switch is not available.
class OrdinaryUserFileAccess {
public:
    OrdinaryUserFileAccess() {
#if defined(Q_OS_UNIX)
        m_root = ::geteuid() == 0;
        m_active = !m_root;
#endif
#if defined(Q_OS_LINUX)
        if (m_root) {
            ::setfsgid(kGroup);
            ::setfsuid(kUser);
            m_active = ::setfsuid(static_cast<uid_t>(-1)) == kUser &&
                       ::setfsgid(static_cast<gid_t>(-1)) == kGroup;
        }
#endif
    }
    ~OrdinaryUserFileAccess() {
#if defined(Q_OS_LINUX)
        if (m_root) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
#endif
    }
    OrdinaryUserFileAccess(const OrdinaryUserFileAccess&) = delete;
    OrdinaryUserFileAccess& operator=(const OrdinaryUserFileAccess&) = delete;

    bool active() const {
        return m_active;
    }

    // Makes path belong to the ordinary user (as that user it already does).
    static bool own(const QString& path) {
#if defined(Q_OS_UNIX)
        if (::geteuid() == 0)
            return ::chown(QFile::encodeName(path).constData(), kUser, kGroup) == 0;
#endif
        Q_UNUSED(path);
        return true;
    }
    // Sets Unix mode bits on path, as its owner would with chmod.
    static bool setMode(const QString& path, unsigned mode) {
#if defined(Q_OS_UNIX)
        return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
#else
        Q_UNUSED(path);
        Q_UNUSED(mode);
        return true;
#endif
    }

private:
    static constexpr unsigned kUser = 65534; // "nobody"
    static constexpr unsigned kGroup = 65534;
    bool m_root = false;
    bool m_active = false;
};

} // namespace orv::test
