// What each window writes for what is typed into its boxes: one value of the setting's kind,
// a bare name quoted, and nothing at all (named when the window closes) for what would be
// another kind or a second statement.
#include "dialogs/mule/muledialog.h"
#include "tests/support/mainwindowfixture.h"
#include "text/u8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace orv;
using Answer = PlatformServices::Answer;

// TestTypedValues uses the main form from MainWindowFixture to open one settings window, types
// into one box, and then closes the window (or clicks its button) and compares the script text.
// The fixture's platform services take queued answers for questions and file choices, and record
// the messages shown.
class TestTypedValues : public QObject, public test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    void init() { setUpWindow(); }
    void cleanup() { tearDownWindow(); }

    void scriptWindows_data() {
        QTest::addColumn<QString>("open"); // a menu item, or a class of the selector
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");    // the script's line before
        QTest::addColumn<QString>("written"); // after; the same line: refused
        // Passes every column through u8, so the Korean menu and class names and the plain script
        // lines are converted the same way.
        const auto row = [](const char* name, const char* open, const char* box, const char* typed,
                            const char* line, const char* written) {
            QTest::newRow(name) << u8(open) << u8(box) << u8(typed) << u8(line) << u8(written);
        };
        // A name.
        row("pickit file, bare name", "캐릭터설정", "Text19", "LLD.nip",
            "Config.PickitFiles.push(\"kolton.nip\");", "Config.PickitFiles.push(\"LLD.nip\");");
        row("pickit file, quoted", "캐릭터설정", "Text19", "\"LLD.nip\"",
            "Config.PickitFiles.push(\"kolton.nip\");", "Config.PickitFiles.push(\"LLD.nip\");");
        row("pickit file, a quote and a backslash", "캐릭터설정", "Text19", "my\"pick\\it",
            "Config.PickitFiles.push(\"kolton.nip\");",
            "Config.PickitFiles.push(\"my\\\"pick\\\\it\");");
        // A value that tries to close the push call and add a statement is taken as one name. Its
        // quotes are escaped, and it stays a single string argument.
        row("pickit file, closing the call", "캐릭터설정", "Text19",
            "\"a.nip\"); Scripts.Pit = (true", "Config.PickitFiles.push(\"kolton.nip\");",
            "Config.PickitFiles.push(\"\\\"a.nip\\\"); Scripts.Pit = (true\");");
        // Combo1 is an editable combo box, so the test sets its edit text rather than a line
        // edit's text.
        row("belt column, bare", "캐릭터설정", "Combo1", "mp", "Config.BeltColumn[0] = \"hp\";",
            "Config.BeltColumn[0] = \"mp\";");
        // A list.
        row("inventory row", "캐릭터설정", "Text11", "[1,1,0,0,1,1,1,1,1,1]",
            "Config.Inventory[0] = [1,1,1,1,1,1,1,1,1,1];",
            "Config.Inventory[0] = [1,1,0,0,1,1,1,1,1,1];");
        // In a row whose "written" equals "line", the value is refused. The script is unchanged
        // and a message names the typed value.
        row("inventory row, a second statement", "캐릭터설정", "Text11",
            "[1,1,1,1,1,1,1,1,1,1]; Scripts.Pit = false",
            "Config.Inventory[0] = [1,1,1,1,1,1,1,1,1,1];",
            "Config.Inventory[0] = [1,1,1,1,1,1,1,1,1,1];");
        row("inventory row, a letter", "캐릭터설정", "Text11", "[1,1,a]",
            "Config.Inventory[0] = [1,1,1,1,1,1,1,1,1,1];",
            "Config.Inventory[0] = [1,1,1,1,1,1,1,1,1,1];");
        // The box takes the numbers without brackets, and the script gets them as a bracketed
        // list.
        row("boss traps", "어쌔신", "Text17", "271, 276", "Config.BossTraps = [271];",
            "Config.BossTraps = [271, 276];");
        row("boss traps, a name", "어쌔신", "Text17", "271, abc", "Config.BossTraps = [271];",
            "Config.BossTraps = [271];");
        row("traps, an open bracket", "어쌔신", "Text16", "271, [276", "Config.Traps = [271];",
            "Config.Traps = [271];");
        // A number or a name.
        row("golem by name", "네크로맨서", "Text8", "Blood", "Config.Golem = \"Clay\";",
            "Config.Golem = \"Blood\";");
        // A bare number is written as a number and a name is written quoted, whichever kind the
        // script held before.
        row("golem by number", "네크로맨서", "Text8", "3", "Config.Golem = \"Clay\";",
            "Config.Golem = 3;");
        row("skeletons, max", "네크로맨서", "Text9", "max", "Config.Skeletons = 12;",
            "Config.Skeletons = \"max\";");
    }
    void scriptWindows() {
        QFETCH(QString, open);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QFETCH(QString, written);
        // The line sits inside a LoadConfig function with a tab and CR LF ends, so the comparison
        // covers the whole script and not just the one line.
        const QString original =
            QStringLiteral("function LoadConfig() {\r\n\t") + line + QStringLiteral("\r\n}\r\n");
        setScript(original);
        QWidget* window = nullptr;
        // "open" is first tried as the object name of an action. If no action has that name, it is
        // chosen as a class in the selector.
        if (auto* item = m_form->findChild<QAction*>(open)) {
            item->trigger();
        } else {
            m_form->chooseClass(open);
        }
        // The window is the visible top-level widget, other than the main form, that holds a child
        // named "box". If several match, the last one in the list is used.
        for (QWidget* each : QApplication::topLevelWidgets())
            if (each != m_form.get() && each->isVisible() && each->findChild<QWidget*>(box))
                window = each;
        QVERIFY(window);
        // A line edit found by that name is filled directly only when it is not inside a combo
        // box. Otherwise the combo box of that name gets the text as its edit text.
        if (auto* edit = window->findChild<QLineEdit*>(box);
            edit && !edit->parent()->inherits("QComboBox"))
            edit->setText(typed);
        else
            window->findChild<QComboBox*>(box)->setEditText(typed);
        // Queues Yes as the answer to the question the window asks as it closes.
        m_services->answers << Answer::Yes;
        window->close();
        // The copy matters because QString::replace changes the string in place.
        QCOMPARE(script(), QString(original).replace(line, written));
        // A refused value is named when the window closes; a written one is not.
        bool named = false;
        // A refusal is detected by any recorded message that contains the typed value inside "('"
        // and "')".
        for (const auto& message : m_services->messages)
            named |= message.text.contains(QStringLiteral("('") + typed + QStringLiteral("')"));
        QCOMPARE(named, written == line);
    }

    // The mule window: its server is a name, its count a number.
    void muleWindow_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("written");
        QTest::newRow("server, bare") << "Text5"
                                      << "europe"
                                      << "realm: \"asia\","
                                      << "realm: \"europe\",";
        QTest::newRow("count") << "Text17"
                               << "5"
                               << "charsPerAcc: 8,"
                               << "charsPerAcc: 5,";
        QTest::newRow("count with a letter") << "Text17"
                                             << "8a"
                                             << "charsPerAcc: 8,"
                                             << "charsPerAcc: 8,";
        // Text6 takes two quoted strings separated by a comma, and they are written as a bracketed
        // list.
        QTest::newRow("game name and password") << "Text6"
                                                << "\"game\", \"pw\""
                                                << "muleGameName: [\"stash-\", \"x1\"],"
                                                << "muleGameName: [\"game\", \"pw\"],";
    }
    void muleWindow() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QFETCH(QString, written);
        const QString mule = path(QStringLiteral("mule.js"));
        QVERIFY(test::writeBytes(mule, test::fixtureBytes(QStringLiteral("mule-stock.js"))));
        m_form->findChild<QAction*>(u8("창고지기설정"))->trigger();
        auto* window = shownWindow<MuleDialog>();
        QVERIFY(window);
        // Queues the mule script's path as the file chosen after Check1 is clicked, so the window
        // loads that script before the check that follows.
        m_services->fileAnswers << mule;
        window->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
        const QString before = window->muleDocument().plainText();
        QVERIFY(before.contains(line));
        window->findChild<QLineEdit*>(box)->setText(typed);
        // The button applies the box to the window's document. The check reads that document's
        // text, not the file on disk.
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("CandyButton1")),
                          Qt::LeftButton);
        const QString after = window->muleDocument().plainText();
        // Replaces only the first occurrence, at indexOf. QString::replace given a string would
        // change every one.
        QCOMPARE(after, QString(before).replace(before.indexOf(line), line.size(), written));
        // Deleting the window directly skips its close event, so no answer has to be queued.
        delete window; // without the closing question
    }
};

// Creates a full QApplication, because these tests show real windows.
QTEST_MAIN(TestTypedValues)
#include "tst_typedvalues.moc"
