#pragma once

// Helpers of the bad-input tests: the main window over fake services and a temporary folder,
// file bytes in and out, and file access as an ordinary user so that permissions mean the same
// when the tests run as root.
#include "app/mainwindow.h"
#include "document/syntaxcheck.h"
#include "tests/support/fakeservices.h"
#include "tests/support/fixtures.h"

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
// init() and closeWindow() and m_dir.reset() (or tearDownWindow()) from cleanup().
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
    // Opens file through the open command, the file dialog answering with it.
    void open(const QString& file) {
        m_services->fileAnswers << file;
        m_form->openScript();
    }
    // Saves to file through the save command: yes to the question, then file in the dialog;
    // a script the JavaScript engine cannot parse (bad input is rarely a script) also gets
    // yes to "save anyway", counted in syntaxQuestions.
    void save(const QString& file) {
        m_services->answers << PlatformServices::Answer::Yes;
        const QString& text = m_form->document().plainText();
        if (text.size() <= ScriptFile::kLargestChecked && checkScriptSyntax(text)) {
            m_services->answers << PlatformServices::Answer::Yes;
            ++m_syntaxQuestions;
        }
        m_services->fileAnswers << file;
        m_form->saveScript();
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
