// Opening files a user may really pick, through the main window: every one either loads the
// text it holds, and then saves back byte for byte when unedited and as the edited text when
// edited, or is refused with a clear message while the document and the window stay as they
// were.
#include "app/mainwindow.h"
#include "controls/candybutton/candybutton.h"
#include "text/textprocedures.h"
#include "text/u8.h"

#include "tests/support/caption.h"
#include "tests/support/fakeservices.h"
#include "tests/support/heldopenfile.h"
#include "tests/support/mainwindowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace orv;
using Icon = PlatformServices::Icon;
using Buttons = PlatformServices::Buttons;
using Answer = PlatformServices::Answer;
using test::OrdinaryUserFileAccess;

namespace {

// The script has CR LF line ends and non-ASCII comment text, so each encoding row and the refused
// cases work on text whose bytes differ between encodings.
const QString kScript = QStringLiteral("// 캐릭터 설정\r\n"
                                       "\tScripts.Baal = false;\r\n"
                                       "\tConfig.HealHP = 50;\r\n");

// The WriteBom flag makes the encoder put the byte order mark first, in the chosen byte order, so
// the reader can tell the encoding from the first bytes.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Two passes over 0 to 255, then two zero bytes: 514 bytes in all, with zeros at offsets 0, 256,
// 512 and 513.
QByteArray allByteValues() {
    QByteArray bytes;
    for (int round = 0; round < 2; ++round)
        for (int b = 0; b < 256; ++b)
            bytes += char(b);
    return bytes + QByteArray(2, '\0');
}

// Every byte value but zero: no text either, but nothing in it says it is not a script.
QByteArray allButZero() {
    // Removing the four zero bytes leaves 510 bytes, with each of the 255 other values present
    // twice.
    return allByteValues().replace('\0', QByteArray());
}

// A minimal RTF prefix with a font table. The truncated rows append their text after the paragraph
// control word.
const char* const kRtfHead = "{\\rtf1\\ansi\\ansicpg949{\\fonttbl{\\f0\\fnil Gulim;}}\\pard ";

// About 200,000 braces in all. The expected text "top mid end" shows the words at a depth of 100
// kept and "lost" at 100,100 dropped, while the file still opens.
QByteArray deeplyNestedRtf() {
    constexpr int kShallow = 100;  // within what the reader keeps
    constexpr int kDeep = 100'000; // far beyond it: read, but its text is dropped
    return "{\\rtf1 top " + QByteArray(kShallow, '{') + "mid" + QByteArray(kDeep, '{') + "lost" +
           QByteArray(kDeep, '}') + QByteArray(kShallow, '}') + " end\\par}";
}

} // namespace

// The fixture supplies m_form, m_services and the path, open and save helpers used by every test
// here.
class TestBadInputOpen : public QObject, private test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void loadsAndSavesBack_data();
    void loadsAndSavesBack();
    void refusedWithMessage_data();
    void refusedWithMessage();
    void hundredMebibyteScript();

private:
    // Returns null if the main window has no button of that name; callers dereference it at once.
    CandyButton* button(const char* name) {
        return m_form->findChild<CandyButton*>(QLatin1String(name));
    }
};

void TestBadInputOpen::init() {
    setUpWindow();
}

void TestBadInputOpen::cleanup() {
    tearDownWindow();
}

void TestBadInputOpen::loadsAndSavesBack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");   // the document's text after opening
    QTest::addColumn<bool>("exact");     // false: the text only starts with this
    QTest::addColumn<QString>("notice"); // what the notice at opening says; empty: none

    const QByteArray binary = allButZero();
    // An empty file still opens, with empty text and a single information notice.
    QTest::newRow("empty file") << "empty.js" << QByteArray() << QString() << true
                                << u8("빈 파일입니다.");
    // Within each 255-byte pass, LF (10) follows a tab and CR (13) stands alone. Each of the two
    // LFs therefore shows as CR LF in the text, yet the unedited save must still give back the
    // original bytes.
    QTest::newRow("bytes of every value but zero, one character per byte")
        << "binary.js" << binary
        << QString::fromLatin1(binary).replace(QStringLiteral("\n"), QStringLiteral("\r\n")) << true
        << QString();
    // The expected text shows the whole file taken one character per byte once it is not valid
    // UTF-8.
    QTest::newRow("invalid UTF-8")
        << "invalid.js" << QByteArray("Config.Name = \"caf\xE9\";\r\n// \xC3\x28\r\n")
        << QStringLiteral("Config.Name = \"caf\u00E9\";\r\n// \u00C3(\r\n") << true << QString();
    QTest::newRow("UTF-8 without BOM")
        << "utf8.js" << kScript.toUtf8() << kScript << true << QString();
    QTest::newRow("UTF-8 with BOM") << "utf8bom.js" << QByteArray("\xEF\xBB\xBF") + kScript.toUtf8()
                                    << kScript << true << QString();
    QTest::newRow("UTF-16LE with BOM") << "utf16le.js" << utf16(kScript, QStringConverter::Utf16LE)
                                       << kScript << true << QString();
    QTest::newRow("UTF-16BE with BOM") << "utf16be.js" << utf16(kScript, QStringConverter::Utf16BE)
                                       << kScript << true << QString();
    QTest::newRow("CP949 with an extension syllable")
        << "cp949.js"
        << QByteArray("// \xC4\xB3\xB8\xAF\xC5\xCD \x8C\x63\r\nScripts.Baal = true;\r\n")
        << QStringLiteral("// 캐릭터 똠\r\nScripts.Baal = true;\r\n") << true << QString();
    // Two CR LF ends and one lone LF: the text keeps the lone LF as it is.
    QTest::newRow("mixed line ends, CR LF most")
        << "mixed1.js" << QByteArray("a = 1;\r\nb = 2;\nc = 3;\r\n")
        << QStringLiteral("a = 1;\r\nb = 2;\nc = 3;\r\n") << true << QString();
    // Two lone LFs and one CR LF: the text shows every line ending in CR LF, while the unedited
    // save must still reproduce the original mix.
    QTest::newRow("mixed line ends, LF most")
        << "mixed2.js" << QByteArray("a = 1;\nb = 2;\r\nc = 3;\n")
        << QStringLiteral("a = 1;\r\nb = 2;\r\nc = 3;\r\n") << true << QString();
    // The text up to the cut is kept, with the \par turned into CR LF.
    QTest::newRow("truncated RTF")
        << "cut.rtf" << QByteArray(kRtfHead) + "Scripts.Baal = true;\\par\r\nConfig.Heal"
        << QStringLiteral("Scripts.Baal = true;\r\nConfig.Heal") << true << QString();
    // Only the prefix is pinned, because what the dangling escape leaves after "Config.Name = " is
    // not checked.
    QTest::newRow("RTF truncated inside an escape")
        << "cut2.rtf" << QByteArray(kRtfHead) + "Scripts.Baal = true;\\par\r\nConfig.Name = \\'c"
        << QStringLiteral("Scripts.Baal = true;\r\nConfig.Name = ") << false << QString();
    QTest::newRow("deeply nested RTF")
        << "deep.rtf" << deeplyNestedRtf() << QStringLiteral("top mid end") << true << QString();
}

void TestBadInputOpen::loadsAndSavesBack() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, exact);
    QFETCH(QString, notice);
    const QString file = path(name);
    QVERIFY(test::writeBytes(file, bytes));

    // open is the fixture's helper that opens the file through the main window.
    open(file);
    if (!notice.isEmpty()) {
        // Said once, as information: the file opens all the same.
        QCOMPARE(m_services->messages.size(), 1);
        const test::FakeServices::Message& said = m_services->messages.first();
        QCOMPARE(said.icon, Icon::Information);
        QCOMPARE(said.buttons, Buttons::Ok);
        QVERIFY2(said.text.contains(QDir::toNativeSeparators(file)), qPrintable(said.text));
        QVERIFY2(said.text.contains(notice), qPrintable(said.text));
        // Cleared so that the empty check below and the counts after each save cover only later
        // messages.
        m_services->messages.clear();
    }
    // value(0) yields an empty message when there is none, so the failure text is printed without
    // indexing an empty list.
    QVERIFY2(m_services->messages.isEmpty(), qPrintable(m_services->messages.value(0).text));
    if (exact)
        QCOMPARE(m_form->document().plainText(), text);
    else
        QVERIFY(m_form->document().plainText().startsWith(text));
    QCOMPARE(test::shownCaption(m_form.get()), test::nativePath(file));
    // The save button cn3 is enabled once a file has loaded.
    QVERIFY(button("cn3")->isEnabled());

    // Saved unedited under the same kind of name: the very same bytes.
    const QString copy = path(QStringLiteral("copy-") + name);
    save(copy);
    QCOMPARE(m_services->messages.size() - m_syntaxQuestions, 1); // only the save question
    // Holds for every row, including the binary, invalid UTF-8, legacy-encoded and mixed-ending
    // files.
    QCOMPARE(test::readBytes(copy), bytes);
    // Saving to another name leaves the opened file's bytes untouched.
    QCOMPARE(test::readBytes(file), bytes);

    // Edited, it saves as the edited text: opened again it reads back exactly so.
    const QString edited =
        m_form->document().plainText() + QStringLiteral("\r\nScripts.Mephisto = true;");
    // Replaces the text without recording an undo step. The appended line ends in CR LF form, like
    // the text it follows.
    m_form->document().setTextUnrecorded(edited);
    const QString second = path(QStringLiteral("edited-") + name);
    save(second);
    // Each save adds one save question, so the count rises from 1 to 2.
    QCOMPARE(m_services->messages.size() - m_syntaxQuestions, 2);
    // A separate ScriptDocument reads the file back on its own, so the check does not depend on
    // the window's state.
    ScriptDocument reread;
    QString error;
    QVERIFY2(reread.load(second, &error), qPrintable(error));
    QCOMPARE(reread.plainText(), edited);
}

// Each reason is matched as a substring of the warning, beside the file's native path.
void TestBadInputOpen::refusedWithMessage_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a directory") << "directory"
                                 << "폴더는 열 수 없습니다.";
    QTest::newRow("no read permission") << "unreadable"
                                        << "파일을 읽을 수 없습니다";
    QTest::newRow(".rtf that is not RTF") << "notrtf"
                                          << "RTF 형식의 파일이 아닙니다.";
    QTest::newRow("binary file") << "binary"
                                 << "바이너리 파일이라 열지 않았습니다.";
    QTest::newRow("UTF-16 with NUL characters") << "utf16nul"
                                                << "바이너리 파일이라 열지 않았습니다.";
    QTest::newRow("held open by another program") << "held"
                                                  << "다른 프로그램이 이 파일을 쓰고 있습니다";
}

void TestBadInputOpen::refusedWithMessage() {
    QFETCH(QString, what);
    QFETCH(QString, reason);
    // A dialog opened before any script may already have written into the empty document.
    m_form->document().setTextUnrecorded(QStringLiteral("typed\r\n"));
    // Captured before the open so the caption can be shown unchanged after the refusal.
    const QString title = test::shownCaption(m_form.get());

    QString target;
    // Held so they can be released right after the open, so the checks and teardown that follow
    // run with the usual file access and with no file held.
    std::unique_ptr<OrdinaryUserFileAccess> asUser;
    std::optional<test::HeldOpenFile> holder;
    if (what == QStringLiteral("directory")) {
        target = path(QStringLiteral("folder.js"));
        QVERIFY(QDir().mkdir(target));
    } else if (what == QStringLiteral("notrtf")) {
        target = path(QStringLiteral("script.rtf"));
        QVERIFY(test::writeBytes(target, kScript.toUtf8()));
    } else if (what == QStringLiteral("binary")) {
        target = path(QStringLiteral("picked-by-mistake.js"));
        QVERIFY(test::writeBytes(target, allByteValues()));
    } else if (what == QStringLiteral("utf16nul")) {
        target = path(QStringLiteral("utf16.js"));
        QVERIFY(test::writeBytes(
            target, utf16(kScript + QChar(QChar::Null) + kScript, QStringConverter::Utf16LE)));
    } else if (what == QStringLiteral("held")) {
#if !defined(Q_OS_WIN)
        // On non-Windows builds the row always ends here, so the code below runs only on Windows.
        QSKIP("on Unix a file that another program holds open can still be read");
#endif
        target = path(QStringLiteral("busy.js"));
        QVERIFY(test::writeBytes(target, kScript.toUtf8()));
        holder.emplace(target, test::HeldOpenFile::Sharing::None);
        QVERIFY(holder->isOpen());
    } else {
#if defined(Q_OS_WIN)
        QSKIP("Windows has no read permission bit to take away; a file held open without "
              "sharing is its unreadable file");
#endif
        target = path(QStringLiteral("secret.js"));
        QVERIFY(test::writeBytes(target, kScript.toUtf8()));
        // 0755 on the test folder lets the ordinary user reach the file. Ownership and mode 0200
        // then leave that user, as owner, unable to read it.
        QVERIFY(OrdinaryUserFileAccess::setMode(m_dir->path(), 0755));
        QVERIFY(OrdinaryUserFileAccess::own(target));
        QVERIFY(OrdinaryUserFileAccess::setMode(target, 0200)); // its owner may only write
        // Root ignores file modes, so the open runs with the ordinary user's file access while
        // this object lives.
        asUser = std::make_unique<OrdinaryUserFileAccess>();
        if (!asUser->active())
            QSKIP("file permissions cannot be tested as an ordinary user here");
    }

    // Messages[0] is then this discard question and messages[1] the warning, hence the count of 2
    // and the index below.
    m_services->answers << Answer::No; // the typed text is an unsaved change: discard it
    open(target);
    asUser.reset();
    holder.reset();
    QCOMPARE(m_services->messages.size(), 2);
    const test::FakeServices::Message& message = m_services->messages[1];
    QCOMPARE(message.icon, Icon::Warning);
    QCOMPARE(message.buttons, Buttons::Ok);
    QCOMPARE(message.title, applicationTitle());
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(target)), qPrintable(message.text));
    QVERIFY2(message.text.contains(reason), qPrintable(message.text));
    // The typed text survives, so the refusal happens before the document is replaced.
    QCOMPARE(m_form->document().plainText(), QStringLiteral("typed\r\n"));
    QCOMPARE(test::shownCaption(m_form.get()), title);
    // Only cn1 is enabled and Combo1 is off: the state of a window with no file opened.
    QVERIFY(button("cn1")->isEnabled());
    QVERIFY(!button("cn2")->isEnabled());
    QVERIFY(!button("cn3")->isEnabled());
    QVERIFY(!m_form->findChild<QComboBox*>(QStringLiteral("Combo1"))->isEnabled());
}

void TestBadInputOpen::hundredMebibyteScript() {
    // 104,857,600 bytes.
    constexpr qsizetype kSize = 100 * 1024 * 1024;
    const QByteArray block = QStringLiteral("\t// 보스 사냥\r\n"
                                            "\tScripts.Corpsefire = false;\r\n"
                                            "\tConfig.UseMercHP = 75; // 용병 물약\r\n"
                                            "\tConfig.PickitFiles.push(\"kolton.nip\");\r\n")
                                 .toUtf8();
    const QByteArray tail = "\tScripts.Baal = false;\r\n\tConfig.HealHP = 50;\r\n";
    const QString file = path(QStringLiteral("huge.js"));
    {
        // The inner braces close the file before its size is read and before it is opened.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Writes 16,384-block chunks while one more fits with the tail, then single blocks, then
        // the tail. Before the tail the file is within one block of the limit, so its final size
        // is above kSize minus one block and never above kSize.
        const QByteArray chunk = block.repeated(1 << 14);
        while (out.size() + chunk.size() + tail.size() <= kSize)
            QVERIFY(out.write(chunk) == chunk.size());
        while (out.size() + block.size() + tail.size() <= kSize)
            QVERIFY(out.write(block) == block.size());
        QVERIFY(out.write(tail) == tail.size());
    }
    QVERIFY(QFileInfo(file).size() > kSize - block.size());

    QElapsedTimer timer;
    timer.start();
    open(file);
    // restart returns the elapsed time and starts the next interval.
    const qint64 openMs = timer.restart();
    QVERIFY(m_services->messages.isEmpty());
    QVERIFY(button("cn3")->isEnabled());
    // The tail sits at the very end, so matching it shows the whole file was read.
    QVERIFY(m_form->document().plainText().endsWith(QString::fromUtf8(tail)));

    const QString copy = path(QStringLiteral("copy.js"));
    save(copy);
    const qint64 saveMs = timer.restart();
    // One message, the save question, and no warning.
    QCOMPARE(m_services->messages.size(), 1);
    const QByteArray original = test::readBytes(file);
    QVERIFY(test::readBytes(copy) == original); // QCOMPARE would print 100 MiB on failure

    // One switch rewritten: the saved file differs from the original in that line alone.
    m_form->document().setTextUnrecorded(toggleSwitch(m_form->document().plainText(), false,
                                                      QStringLiteral("Scripts.Baal = false;"),
                                                      QStringLiteral("Scripts.Baal = true;")));
    timer.restart();
    save(copy);
    const qint64 editedSaveMs = timer.elapsed();
    // A second save question; the unedited save above had the first.
    QCOMPARE(m_services->messages.size(), 2);
    // The tail holds the only "Scripts.Baal = false;" in the file, since the repeated block has
    // none, so exactly one line changes.
    QByteArray expected = original;
    expected.replace("Scripts.Baal = false;", "Scripts.Baal = true;");
    QVERIFY(test::readBytes(copy) == expected);
    // The times are only logged; no limit is asserted on them.
    qInfo("100 MiB script: open %lld ms, unedited save %lld ms, edited save %lld ms", openMs,
          saveMs, editedSaveMs);
}

QTEST_MAIN(TestBadInputOpen)
#include "tst_badinput_open.moc"
