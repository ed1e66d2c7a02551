/*
 * Tests ScriptDocument's file handling. load treats a file as RTF only when its name ends in
 * lower-case ".rtf". save writes back the opened bytes when the text is unchanged, and otherwise
 * keeps the file's encoding and line ends. A failed load or save leaves the document and any
 * existing file as they were. Each test gets its own temporary folder from init, and fixtures come
 * from tests/support. Several cases depend on the platform: read permission bits on Unix, the
 * sharing modes of an open file on Windows, and root ignoring permissions.
 */
#include "document/scriptdocument.h"
#include "tests/support/fixtures.h"
#include "text/rtf.h"

#include "tests/support/fakeservices.h"
#include "tests/support/heldopenfile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace orv;

namespace {

// Returns empty bytes when the file cannot be opened, so a missing file compares as empty.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates or truncates the file; the QFile closes and flushes when it goes out of scope, before
// the caller reads the file back.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestScriptDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void rtfFileKindIsDecidedByExactName_data();
    void rtfFileKindIsDecidedByExactName();
    void unEditedFileIsSavedByteForByte_data();
    void unEditedFileIsSavedByteForByte();
    void editedFileKeepsItsEncodingAndLineEnds_data();
    void editedFileKeepsItsEncodingAndLineEnds();
    void koreanFileNames_data();
    void koreanFileNames();
    void rtfFileIsReadAsText();
    void editedRtfIsSavedAsRtfOfPlainText();
    void upperCaseRtfNameIsPlainText();
    void setTextUnrecordedIsAlwaysPlainText();
    void failedOpenLeavesDocument_data();
    void failedOpenLeavesDocument();
    void failedSaveLeavesOldFileWhole();
    void saveIntoReadOnlyFolderFails();
    void saveOverReadOnlyFileFails();
    void saveOverFileHeldOpen();
    void changedIsSignalled();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void TestScriptDocument::init() {
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestScriptDocument::rtfFileKindIsDecidedByExactName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rtf");
    QTest::newRow("js") << "a.js" << false;
    QTest::newRow("rtf") << "a.rtf" << true;
    QTest::newRow("upper case") << "a.RTF" << false;
    QTest::newRow("rtf inside") << "a.rtf.js" << false;
    QTest::newRow("no dot") << "artf" << false;
    // Only a name ending in exactly ".rtf" counts: ".rtf" alone does, while "a.RTF", "a.rtf.js"
    // and "artf" do not.
    QTest::newRow("only extension") << ".rtf" << true;
}

void TestScriptDocument::rtfFileKindIsDecidedByExactName() {
    QFETCH(QString, name);
    QFETCH(bool, rtf);
    QCOMPARE(ScriptDocument::isRtfFileName(name), rtf);
}

void TestScriptDocument::unEditedFileIsSavedByteForByte_data() {
    QTest::addColumn<QString>("fixture");
    for (const char* name : {"basic-crlf.js", "basic-lf.js", "basic-nofinal.js", "korean-utf8.js",
                             "korean-utf8-bom.js", "korean-cp949.js", "korean-utf16le-bom.js",
                             "latin-bytes.js", "mixed-endings.js", "foreign.rtf"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestScriptDocument::unEditedFileIsSavedByteForByte() {
    QFETCH(QString, fixture);
    const QByteArray original = test::fixtureBytes(fixture);
    ScriptDocument document;
    QString error;
    QVERIFY2(document.load(test::fixturePath(fixture), &error), qPrintable(error));
    // A dialog that rewrites nothing still replaces the content by the same text.
    document.setTextUnrecorded(document.plainText());
    // Keeps the fixture's extension from its last dot: "basic-crlf.js" is saved as "saved.js" and
    // "foreign.rtf" as "saved.rtf", so the RTF fixture is written back as RTF.
    const QString target = path(QStringLiteral("saved") + fixture.mid(fixture.lastIndexOf('.')));
    QVERIFY2(document.save(target, &error), qPrintable(error));
    QCOMPARE(readAll(target), original);
}

void TestScriptDocument::koreanFileNames_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fixture");
    QTest::newRow("korean name") << ""
                                 << "소서리스 캐릭터.js"
                                 << "korean-cp949.js";
    QTest::newRow("korean folder and name") << "봇 설정"
                                            << "창고지기.js"
                                            << "korean-utf8.js";
    QTest::newRow("rtf") << "봇 설정"
                         << "메모.rtf"
                         << "foreign.rtf";
}

void TestScriptDocument::koreanFileNames() {
    // Opened, saved under another Korean name, and named in a message, all intact.
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, fixture);
    // An empty folder column means the test's temporary folder itself.
    const QString dir = folder.isEmpty() ? m_dir->path() : path(folder);
    QVERIFY(QDir().mkpath(dir));
    const QString source = dir + QLatin1Char('/') + name;
    writeAll(source, test::fixtureBytes(fixture));
    ScriptDocument document;
    QString error;
    QVERIFY2(document.load(source, &error), qPrintable(error));
    document.setTextUnrecorded(document.plainText());
    const QString copy = dir + QStringLiteral("/사본 ") + name;
    QVERIFY2(document.save(copy, &error), qPrintable(error));
    QCOMPARE(readAll(copy), test::fixtureBytes(fixture));
    // The directory listing must hold the Korean name as given, not a garbled form of it.
    QVERIFY(QDir(dir).entryList(QDir::Files).contains(QStringLiteral("사본 ") + name));

    const QString missing = dir + QStringLiteral("/없는 파일.js");
    QVERIFY(!document.load(missing, &error));
    // A failed load's message names the path with native separators.
    QVERIFY2(error.contains(QDir::toNativeSeparators(missing)), qPrintable(error));
}

void TestScriptDocument::editedFileKeepsItsEncodingAndLineEnds_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("contains");
    QTest::addColumn<QByteArray>("endsWith");
    QTest::addColumn<bool>("anyCr");
    // lf must gain no CR anywhere, cp949 must keep a given byte sequence unchanged, and nofinal
    // must still end with "}" and no line end.
    QTest::newRow("lf") << "basic-lf.js" << QByteArray("\tConfig.HealHP = 77;\n")
                        << QByteArray("}\n") << false;
    QTest::newRow("cp949") << "korean-cp949.js" << QByteArray("// \xC4\xB3\xB8\xAF\xC5\xCD")
                           << QByteArray("}\r\n") << true;
    QTest::newRow("no final line end stays missing")
        << "basic-nofinal.js" << QByteArray("\tConfig.HealHP = 77;\r\n") << QByteArray(";\r\n}")
        << true;
}

void TestScriptDocument::editedFileKeepsItsEncodingAndLineEnds() {
    QFETCH(QString, fixture);
    QFETCH(QByteArray, contains);
    QFETCH(QByteArray, endsWith);
    QFETCH(bool, anyCr);
    ScriptDocument document;
    QVERIFY(document.load(test::fixturePath(fixture), nullptr));
    // The edit changes only "HealHP = 50" to 77; the tab expected before "Config" shows the
    // indentation is kept.
    document.setTextUnrecorded(
        document.plainText().replace(QStringLiteral("HealHP = 50"), QStringLiteral("HealHP = 77")));
    const QString target = path(QStringLiteral("edited.js"));
    QVERIFY(document.save(target, nullptr));
    const QByteArray saved = readAll(target);
    QVERIFY(saved.contains(contains));
    QVERIFY(saved.contains("HealHP = 77;"));
    QVERIFY(saved.endsWith(endsWith));
    // anyCr is false for the LF fixture: the save must not add a single carriage return.
    QCOMPARE(saved.contains('\r'), anyCr);
}

void TestScriptDocument::rtfFileIsReadAsText() {
    ScriptDocument document;
    QVERIFY(document.load(test::fixturePath(QStringLiteral("foreign.rtf")), nullptr));
    QVERIFY(document.plainText().contains(QStringLiteral("\tScripts.Baal = false;\r\n")));
    // rtfText gives the loaded file's RTF source, which matches the fixture bytes when taken as
    // Latin-1.
    QCOMPARE(document.rtfText().toLatin1(), test::fixtureBytes(QStringLiteral("foreign.rtf")));
}

void TestScriptDocument::editedRtfIsSavedAsRtfOfPlainText() {
    ScriptDocument document;
    QVERIFY(document.load(test::fixturePath(QStringLiteral("foreign.rtf")), nullptr));
    const QString edited =
        document.plainText().replace(QStringLiteral("false"), QStringLiteral("true"));
    document.setTextUnrecorded(edited);
    QVERIFY(document.save(path(QStringLiteral("out.rtf")), nullptr));
    const QByteArray saved = readAll(path(QStringLiteral("out.rtf")));
    // An edited RTF file is saved as plainTextToRtf of the new plain text, and reading those bytes
    // back gives the same plain text.
    QCOMPARE(saved, plainTextToRtf(edited));
    QCOMPARE(rtfToPlainText(saved), edited);
}

void TestScriptDocument::upperCaseRtfNameIsPlainText() {
    const QString name = path(QStringLiteral("script.RTF"));
    writeAll(name, test::fixtureBytes(QStringLiteral("foreign.rtf")));
    ScriptDocument document;
    QVERIFY(document.load(name, nullptr));
    // With an upper-case extension the RTF markup itself becomes the plain text.
    QVERIFY(document.plainText().startsWith(QStringLiteral("{\\rtf1\\ansi")));
}

void TestScriptDocument::setTextUnrecordedIsAlwaysPlainText() {
    ScriptDocument document;
    const QString looksLikeRtf = QStringLiteral("{\\rtf1 a\\par b}");
    // Text set this way is never parsed as RTF, and a .js save writes it as UTF-8 bytes.
    document.setTextUnrecorded(looksLikeRtf);
    QCOMPARE(document.plainText(), looksLikeRtf);
    QVERIFY(document.save(path(QStringLiteral("x.js")), nullptr));
    QCOMPARE(readAll(path(QStringLiteral("x.js"))), looksLikeRtf.toUtf8());
}

void TestScriptDocument::failedOpenLeavesDocument_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("directory") << "directory";
    QTest::newRow("rtf name, not rtf") << "notrtf";
    QTest::newRow("unreadable") << "unreadable";
    // Each row picks a way for loading to fail; the setup below makes that case and skips it where
    // the platform cannot produce it.
    QTest::newRow("held open without sharing") << "held";
}

void TestScriptDocument::failedOpenLeavesDocument() {
    QFETCH(QString, what);
    QString target;
    if (what == QStringLiteral("missing")) {
        target = path(QStringLiteral("nothing.js"));
    } else if (what == QStringLiteral("directory")) {
        target = path(QStringLiteral("folder.js"));
        QVERIFY(QDir().mkdir(target));
    } else if (what == QStringLiteral("notrtf")) {
        target = path(QStringLiteral("plain.rtf"));
        // A .rtf name whose content is not RTF must fail to load instead of loading as plain text.
        writeAll(target, "Scripts.Baal = true;\r\n");
    } else if (what == QStringLiteral("held")) {
#if !defined(Q_OS_WIN)
        QSKIP("on Unix a file that another program holds open can still be read");
#endif
        target = path(QStringLiteral("busy.js"));
        writeAll(target, "x");
    } else {
#if defined(Q_OS_WIN)
        QSKIP("Windows has no read permission bit to take away; a file held open without "
              "sharing is its unreadable file");
#endif
        if (test::permissionsAreIgnored())
            QSKIP("root reads every file");
        target = path(QStringLiteral("secret.js"));
        writeAll(target, "x");
        // Leaves only write permission for the owner, so opening the file for reading fails.
        QVERIFY(QFile::setPermissions(target, QFileDevice::WriteOwner));
    }
    std::optional<test::HeldOpenFile> holder;
    if (what == QStringLiteral("held")) {
        // Kept in an optional so the file stays held until the test ends, across the load below.
        holder.emplace(target, test::HeldOpenFile::Sharing::None);
        QVERIFY(holder->isOpen());
    }
    ScriptDocument document;
    // The kept text and a count of zero changed signals show a failed load touches nothing.
    document.setTextUnrecorded(QStringLiteral("kept\r\n"));
    QSignalSpy changed(&document, &ScriptDocument::changed);
    QString error;
    QVERIFY(!document.load(target, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
    // The held case must also carry the message checked here.
    if (holder)
        QVERIFY2(error.contains(QStringLiteral("다른 프로그램이 이 파일을 쓰고 있습니다")),
                 qPrintable(error));
    QCOMPARE(document.plainText(), QStringLiteral("kept\r\n"));
    QCOMPARE(changed.count(), 0);
}

void TestScriptDocument::failedSaveLeavesOldFileWhole() {
    ScriptDocument document;
    QVERIFY(document.load(test::fixturePath(QStringLiteral("korean-cp949.js")), nullptr));
    // Appends an emoji, which CP949 cannot encode, so saving in the file's own encoding must fail.
    document.setTextUnrecorded(document.plainText() + QStringLiteral("// \U0001F600\r\n"));
    const QString target = path(QStringLiteral("old.js"));
    writeAll(target, "old content");
    QString error;
    QVERIFY(!document.save(target, &error));
    QVERIFY(!error.isEmpty());
    // The earlier content of the target survives the failed save.
    QCOMPARE(readAll(target), QByteArray("old content"));
    // Saving onto a folder fails as well and leaves it a folder.
    QVERIFY(QDir().mkdir(path(QStringLiteral("folder.js"))));
    document.setTextUnrecorded(QStringLiteral("x"));
    QVERIFY(!document.save(path(QStringLiteral("folder.js")), &error));
    QVERIFY(QFileInfo(path(QStringLiteral("folder.js"))).isDir());
    // Only old.js is listed, so neither failed save left a file beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("old.js")});
}

void TestScriptDocument::saveIntoReadOnlyFolderFails() {
#if defined(Q_OS_WIN)
    QSKIP("a folder's read-only attribute does not stop writing in it on Windows; "
          "saveOverReadOnlyFileFails is the Windows case");
#endif
    if (test::permissionsAreIgnored())
        QSKIP("root writes into read-only folders");
    const QString folder = path(QStringLiteral("ro"));
    QVERIFY(QDir().mkdir(folder));
    writeAll(folder + QStringLiteral("/a.js"), "old");
    // Read and execute only for the owner, so nothing can be created or replaced inside the
    // folder.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    ScriptDocument document;
    document.setTextUnrecorded(QStringLiteral("new"));
    QString error;
    QVERIFY(!document.save(folder + QStringLiteral("/a.js"), &error));
    QCOMPARE(readAll(folder + QStringLiteral("/a.js")), QByteArray("old"));
    // Gives write permission back so the temporary folder can be removed.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestScriptDocument::saveOverReadOnlyFileFails() {
    // The read-only attribute on Windows, mode 0444 on Unix.
    if (test::permissionsAreIgnored())
        QSKIP("root writes read-only files");
    const QString target = path(QStringLiteral("a.js"));
    writeAll(target, "old");
    // Read bits only, with every write bit cleared.
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup |
                          QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(target, readOnly));
    ScriptDocument document;
    document.setTextUnrecorded(QStringLiteral("new"));
    QString error;
    const bool saved = document.save(target, &error);
    // Write permission comes back before the checks, because a failing QVERIFY returns at once and
    // would otherwise leave an undeletable file.
    QFile::setPermissions(target, readOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    QVERIFY(!saved);
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
    // The message must also contain the read-only wording checked here.
    QVERIFY2(error.contains(QStringLiteral("읽기 전용")), qPrintable(error));
    QCOMPARE(readAll(target), QByteArray("old"));
    // Hidden files are listed too, so a leftover hidden temporary file would also fail the
    // comparison.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("a.js")});
}

void TestScriptDocument::saveOverFileHeldOpen() {
    // Another program (the bot, an editor) has the script open, as most programs open files:
    // others may read and write it but not replace it.
    const QString target = path(QStringLiteral("a.js"));
    writeAll(target, "old");
    ScriptDocument document;
    document.setTextUnrecorded(QStringLiteral("new"));
    QString error;
    bool saved = false;
    {
        // Held with read and write sharing only inside this block; the save runs while it is open.
        const test::HeldOpenFile holder(target, test::HeldOpenFile::Sharing::ReadWrite);
        QVERIFY(holder.isOpen());
        saved = document.save(target, &error);
    }
#if defined(Q_OS_WIN)
    // Windows will not replace a file that is open without delete sharing: a clear message,
    // and the old file whole.
    QVERIFY(!saved);
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("다른 프로그램이 이 파일을 열어 두고 있습니다")),
             qPrintable(error));
    QCOMPARE(readAll(target), QByteArray("old"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("a.js")});
    // Once the program lets go, the same save succeeds.
    QVERIFY2(document.save(target, &error), qPrintable(error));
#else
    // Unix replaces the name; the other program keeps reading the old content it opened.
    QVERIFY2(saved, qPrintable(error));
#endif
    // On either platform the file finally holds the new text.
    QCOMPARE(readAll(target), QByteArray("new"));
}

void TestScriptDocument::changedIsSignalled() {
    ScriptDocument document;
    QSignalSpy changed(&document, &ScriptDocument::changed);
    document.setTextUnrecorded(QStringLiteral("a"));
    document.clear();
    QVERIFY(document.load(test::fixturePath(QStringLiteral("basic-crlf.js")), nullptr));
    // Three changes: setTextUnrecorded, clear and load each emit once.
    QCOMPARE(changed.count(), 3);
    document.clear();
    // clear after a load leaves the text empty.
    QCOMPARE(document.plainText(), QString());
}

QTEST_GUILESS_MAIN(TestScriptDocument)
#include "tst_scriptdocument.moc"
