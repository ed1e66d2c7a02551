// Saving where the file cannot be written, through the main window: a clear message names the
// file, the target is left exactly as it was (no half-written file, no stray temporary file),
// and the document stays loaded so that saving elsewhere still works.
#include "app/mainwindow.h"

#include "tests/support/fakeservices.h"
#include "tests/support/heldopenfile.h"
#include "tests/support/mainwindowfixture.h"
#include "text/u8.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#if defined(Q_OS_LINUX)
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

using namespace orv;
using Icon = PlatformServices::Icon;
using Buttons = PlatformServices::Buttons;
using Answer = PlatformServices::Answer;
using orv::u8;
using test::OrdinaryUserFileAccess;

namespace {

const QByteArray kOld = "// the user's old script\r\nScripts.Baal = false;\r\n";

} // namespace

class TestBadInputSave : public QObject, private test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void intoReadOnlyFolder();
    void intoReadOnlyFolderSavesUnderAnotherName();
    void ontoFileHeldOpen();
    void ontoDirectory();
    void ontoFullDevice();
    void ontoFullFileSystem();

private:
    // Opens a script and edits it, so that the save has to write new bytes.
    void openAndEdit(const QString& text);
    void expectFailureMessage(const QString& target, const QString& reason);
    // A folder of the user's own, with the script in it, that the user may not write.
    QString readOnlyFolderWithScript();
    void expectSaveElsewhereWorks();

    QString m_mounted;
};

void TestBadInputSave::init() {
    setUpWindow();
}

void TestBadInputSave::cleanup() {
    closeWindow();
#if defined(Q_OS_LINUX)
    if (!m_mounted.isEmpty())
        ::umount2(QFile::encodeName(m_mounted).constData(), MNT_DETACH);
#endif
    m_mounted.clear();
    m_dir.reset();
}

void TestBadInputSave::openAndEdit(const QString& text) {
    const QString source = path(QStringLiteral("source.js"));
    QVERIFY(test::writeBytes(source, kOld));
    open(source);
    QVERIFY(m_services->messages.isEmpty());
    m_form->document().setTextUnrecorded(text);
}

void TestBadInputSave::expectFailureMessage(const QString& target, const QString& reason) {
    QCOMPARE(m_services->messages.size(), 2); // the save question, then the failure
    const test::FakeServices::Message& message = m_services->messages[1];
    QCOMPARE(message.icon, Icon::Warning);
    QCOMPARE(message.buttons, Buttons::Ok);
    QCOMPARE(message.title, applicationTitle());
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(target)), qPrintable(message.text));
    QVERIFY2(message.text.contains(reason), qPrintable(message.text));
}

void TestBadInputSave::expectSaveElsewhereWorks() {
    const QString text = m_form->document().plainText();
    QVERIFY(m_form->findChild<QWidget*>(QStringLiteral("cn3"))->isEnabled());
    const QString elsewhere = path(QStringLiteral("elsewhere.js"));
    save(elsewhere);
    QCOMPARE(m_services->messages.size(), 3);
    QCOMPARE(test::readBytes(elsewhere), text.toUtf8());
}

QString TestBadInputSave::readOnlyFolderWithScript() {
    const QString folder = path(QStringLiteral("readonly"));
    const QString target = folder + QStringLiteral("/char.js");
    if (!QDir().mkdir(folder) || !test::writeBytes(target, kOld))
        return {};
    // The folder and the file in it are the user's own; the file may be written, the folder
    // (where the new content is first written beside it) may not.
    if (!OrdinaryUserFileAccess::setMode(m_dir->path(), 0755) ||
        !OrdinaryUserFileAccess::own(folder) || !OrdinaryUserFileAccess::own(target) ||
        !OrdinaryUserFileAccess::setMode(target, 0644) ||
        !OrdinaryUserFileAccess::setMode(folder, 0555))
        return {};
    return target;
}

void TestBadInputSave::intoReadOnlyFolder() {
    const QString target = readOnlyFolderWithScript();
    QVERIFY(!target.isEmpty());
    const QString folder = QFileInfo(target).absolutePath();
    openAndEdit(QStringLiteral("Scripts.Baal = true;\r\n"));
    {
#if defined(Q_OS_WIN)
        QSKIP("a folder's read-only attribute does not stop writing in it on Windows; "
              "ontoFileHeldOpen is the Windows case of a save the system refuses");
#endif
        OrdinaryUserFileAccess asUser;
        if (!asUser.active())
            QSKIP("file permissions cannot be tested as an ordinary user here");
        // Yes to the save question, then no to saving under another name.
        m_services->answers << Answer::Yes << Answer::No;
        m_services->fileAnswers << target;
        m_form->askThenSaveAs();
    }
    // Not the system's words alone: the folder is read-only, the file as it was, and the work
    // may still be saved elsewhere.
    QCOMPARE(m_services->messages.size(), 2); // the save question, then the failure
    const test::FakeServices::Message& message = m_services->messages[1];
    QCOMPARE(message.icon, Icon::Warning);
    QCOMPARE(message.buttons, Buttons::YesNo);
    QCOMPARE(message.title, applicationTitle());
    QVERIFY2(message.text.startsWith(QDir::toNativeSeparators(target)), qPrintable(message.text));
    for (const QString& said :
         {u8("이 폴더는 읽기 전용이라 쓸 수 없습니다."), u8("원래 파일은 그대로 있습니다."),
          u8("다른 이름으로 저장하시겠습니까?")})
        QVERIFY2(message.text.contains(said), qPrintable(message.text));
    QCOMPARE(m_services->fileDialogs.size(), 2); // the open's and the save's: no other
    QCOMPARE(test::readBytes(target), kOld);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("char.js")});
    QVERIFY(OrdinaryUserFileAccess::setMode(folder, 0755));
    expectSaveElsewhereWorks();
}

void TestBadInputSave::intoReadOnlyFolderSavesUnderAnotherName() {
    const QString target = readOnlyFolderWithScript();
    QVERIFY(!target.isEmpty());
    // Somewhere the user may write.
    const QString mine = path(QStringLiteral("mine"));
    QVERIFY(QDir().mkdir(mine) && OrdinaryUserFileAccess::own(mine));
    const QString elsewhere = mine + QStringLiteral("/char-copy.js");
    openAndEdit(QStringLiteral("Scripts.Baal = true;\r\n"));
    {
#if defined(Q_OS_WIN)
        QSKIP("a folder's read-only attribute does not stop writing in it on Windows");
#endif
        OrdinaryUserFileAccess asUser;
        if (!asUser.active())
            QSKIP("file permissions cannot be tested as an ordinary user here");
        // Yes to the save question, then yes to saving under another name, chosen in the
        // dialog that follows.
        m_services->answers << Answer::Yes << Answer::Yes;
        m_services->fileAnswers << target << elsewhere;
        m_form->askThenSaveAs();
    }
    QCOMPARE(m_services->messages.size(), 2);
    QCOMPARE(m_services->messages[1].buttons, Buttons::YesNo);
    QCOMPARE(m_services->fileDialogs.size(), 3); // the open's, the save's, the other name's
    const test::FakeServices::FileDialogCall& other = m_services->fileDialogs.last();
    QCOMPARE(other.mode, FileDialogMode::Save);
    QCOMPARE(other.state.fileName, QStringLiteral("char.js")); // the name it could not write
    QCOMPARE(test::readBytes(target), kOld);
    QCOMPARE(test::readBytes(elsewhere), QByteArray("Scripts.Baal = true;\r\n"));
    QCOMPARE(m_form->document().filePath(), elsewhere);
    QVERIFY(!m_form->document().isModified());
    QCOMPARE(m_services->unanswered, 0);
    QVERIFY(OrdinaryUserFileAccess::setMode(QFileInfo(target).absolutePath(), 0755));
}

void TestBadInputSave::ontoFileHeldOpen() {
#if !defined(Q_OS_WIN)
    QSKIP("Unix replaces a file that another program holds open like any other");
#endif
    // The bot or another editor has the script open, without delete sharing as most programs.
    const QString target = path(QStringLiteral("char.js"));
    QVERIFY(test::writeBytes(target, kOld));
    openAndEdit(QStringLiteral("Scripts.Baal = true;\r\n"));
    {
        const test::HeldOpenFile holder(target, test::HeldOpenFile::Sharing::ReadWrite);
        QVERIFY(holder.isOpen());
        save(target);
    }
    expectFailureMessage(target, QStringLiteral("다른 프로그램이 이 파일을 열어 두고 있습니다"));
    QCOMPARE(test::readBytes(target), kOld);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("char.js"), QStringLiteral("source.js")}));
    expectSaveElsewhereWorks();
}

void TestBadInputSave::ontoDirectory() {
    const QString target = path(QStringLiteral("folder.js"));
    QVERIFY(QDir().mkdir(target));
    QVERIFY(test::writeBytes(target + QStringLiteral("/inside.txt"), "x"));
    openAndEdit(QStringLiteral("Scripts.Baal = true;\r\n"));
    save(target);
    expectFailureMessage(target, QStringLiteral("폴더에는 저장할 수 없습니다."));
    QVERIFY(QFileInfo(target).isDir());
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("inside.txt")});
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("source.js")});
    expectSaveElsewhereWorks();
}

void TestBadInputSave::ontoFullDevice() {
    const QString full = QStringLiteral("/dev/full");
    if (!QFileInfo::exists(full))
        QSKIP("this system has no /dev/full");
    openAndEdit(QStringLiteral("Scripts.Baal = true;\r\n"));
    save(full);
    expectFailureMessage(full, QStringLiteral("파일을 저장할 수 없습니다"));
    expectSaveElsewhereWorks();
}

void TestBadInputSave::ontoFullFileSystem() {
    // A 64 KiB file system in a mount namespace of this process alone, when root may mount.
    const QString folder = path(QStringLiteral("small"));
    QVERIFY(QDir().mkdir(folder));
#if !defined(Q_OS_LINUX)
    QSKIP("a small file system is mounted on Linux only");
#else
    if (::geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        QSKIP("no private mount namespace here");
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("this system does not let the test mount a tmpfs");
    m_mounted = folder;

    const QString target = folder + QStringLiteral("/char.js");
    QVERIFY(test::writeBytes(target, kOld));
    QString big;
    while (big.size() < 256 * 1024)
        big += QStringLiteral("\tConfig.Recipes.push([Recipe.Gem, \"Flawless Amethyst\"]);\r\n");
    openAndEdit(big);
    save(target);
    expectFailureMessage(target, QStringLiteral("파일을 저장할 수 없습니다"));
    QCOMPARE(test::readBytes(target), kOld);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("char.js")});
    expectSaveElsewhereWorks();
#endif
}

QTEST_MAIN(TestBadInputSave)
#include "tst_badinput_save.moc"
