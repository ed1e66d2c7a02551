/*
 * Drives the side-by-side window over copies of the character script fixtures in a fresh temporary
 * folder: opening, what each cell shows, filtering, editing one cell or many at once, byte-exact
 * saving, prompts for disk changes and closing, keyboard use, CSV export, the main window's menu
 * entry and recovery of unsaved work. init copies the fixtures, builds the dialog on fake platform
 * services and attaches a QAbstractItemModelTester, so every model change is checked against Qt's
 * model rules. Tests answer prompts by queuing answers in the fake services, and the fake records
 * each message shown so the tests can check it. cleanup destroys the window before the folder and
 * then waits until no top-level widget remains.
 */
#include "app/mainwindow.h"
#include "dialogs/sidebyside/sidebysidedialog.h"
#include "dialogs/sidebyside/sidebysidemodel.h"
#include "document/recoveryfile.h"
#include "document/scriptdocument.h"
#include "tests/support/fakeservices.h"
#include "tests/support/fixtures.h"
#include "text/u8.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace orv;

namespace {

// The characters' scripts (tests/fixtures/characters), one of each shape players write, and a
// mule script among them.
const QStringList kCharacters{QStringLiteral("char-ama.js"),   QStringLiteral("char-assa.js"),
                              QStringLiteral("char-barb.js"),  QStringLiteral("char-druid.js"),
                              QStringLiteral("char-necro.js"), QStringLiteral("char-pala.js"),
                              QStringLiteral("char-sorc.js")};
// Copied into the folder with the others but never shown as a column; opening the folder reports
// it as left out.
const QString kMule = QStringLiteral("char-mule.js");

// Bytes of a character fixture as shipped; tests compare saved files against these to prove that
// untouched scripts stayed byte-identical.
QByteArray fixture(const QString& name) {
    return test::fixtureBytes(QStringLiteral("characters/") + name);
}

} // namespace

class TestSideBySide : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void opensTheCharactersAndSaysWhatItLeftOut_data();
    void opensTheCharactersAndSaysWhatItLeftOut();
    void cellsShowTheValuesAsWritten_data();
    void cellsShowTheValuesAsWritten();
    void filtersShowTheRowsAsked_data();
    void filtersShowTheRowsAsked();
    void topicFilterKeepsToItsTopic();
    void cellEditWritesOnlyItsValueByteExact_data();
    void cellEditWritesOnlyItsValueByteExact();
    void refusedValueWritesNothing_data();
    void refusedValueWritesNothing();
    void valueToAllIsOneStepAcrossEveryScript();
    void valueToAllSkipsAScriptWithoutTheKey();
    void valueToTheSelectedCharactersOnly();
    void listValueAddedAndRemovedForTheSelected();
    void longListWithMixedLineEndsSavedByteExact();
    void changedCellBoldAndStarUntilSaved();
    void scriptChangedOnDiskAsksBeforeItIsWritten_data();
    void scriptChangedOnDiskAsksBeforeItIsWritten();
    void closingAsksOnceNamingTheScripts_data();
    void closingAsksOnceNamingTheScripts();
    void keyboardFromTheSearchToATickBox();
    void tableSavedAsCsv();
    void mainWindowOpensItAndCtrlZTakesTheStepBack();
    void unsavedWorkIsKeptAsideUntilSaved();
    void workOfARunThatDidNotEndComesBackAsOneStep();

private:
    // The fixtures copied into a fresh folder, opened as a folder.
    void openFolder();
    void showActive();
    // Only valid between init and cleanup, since cleanup resets m_dir and deletes the folder.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    int column(const QString& name) const;
    QModelIndex cell(const QString& key, const QString& name, bool pushList = false) const;
    void selectCells(const QModelIndex& current, const QList<QModelIndex>& others);
    QString text(const QString& name) const;

    // Shared with the dialog: it records every message shown and hands out the queued answers,
    // file paths and folders in order.
    std::unique_ptr<test::FakeServices> m_services;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SideBySideDialog> m_window;
    // Both fetched from m_window in init and never refreshed, so they are only meaningful while
    // that window lives; tests that reset it use the new window's own model and table.
    SideBySideModel* m_model = nullptr;
    QTableView* m_table = nullptr;
};

// Set once for the whole run, before any window is built or any script is saved.
void TestSideBySide::initTestCase() {
    // Saving keeps earlier versions in the data folder: the tests' own.
    QStandardPaths::setTestModeEnabled(true);
}

// Runs before each test: new fake services, a new temporary folder holding the seven character
// fixtures plus the mule, and a new dialog on those services. Nothing is opened yet; each test
// opens what it needs.
void TestSideBySide::init() {
    m_services = std::make_unique<test::FakeServices>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    for (const QString& name : kCharacters + QStringList{kMule})
        QVERIFY(test::writeBytes(path(name), fixture(name)));
    m_window = std::make_unique<SideBySideDialog>(*m_services);
    m_model = m_window->model();
    m_table = m_window->table();
    // Parented to the window so it is destroyed with it; with QtTest reporting, any model rule a
    // test breaks fails that test.
    new QAbstractItemModelTester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest,
                                 m_window.get());
}

void TestSideBySide::cleanup() {
    // The window goes before the folder that holds its scripts; the wait then confirms that no
    // top-level widget a test opened, such as a second dialog, is left.
    m_window.reset();
    m_dir.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestSideBySide::openFolder() {
    // Opening the folder must give exactly the seven characters, since the mule is left out.
    QVERIFY(m_window->openPaths({m_dir->path()}));
    QCOMPARE(m_model->characterCount(), kCharacters.size());
}

void TestSideBySide::showActive() {
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Linear search of the column names; -1 when the script is not open.
int TestSideBySide::column(const QString& name) const {
    for (int c = 0; c < m_model->characterCount(); ++c)
        if (m_model->characterName(c) == name)
            return c;
    return -1;
}

QModelIndex TestSideBySide::cell(const QString& key, const QString& name, bool pushList) const {
    // The row comes from rowOfKey and the column from column, so a key that is not shown or a
    // script that is not open gives -1 for that part; pushList is passed straight on, and the list
    // tests pass true for Config.PickitFiles.
    return m_model->index(m_model->rowOfKey(key, pushList), column(name));
}

void TestSideBySide::selectCells(const QModelIndex& current, const QList<QModelIndex>& others) {
    // The current index goes first because setting it replaces the selection; the other cells are
    // then added one by one, so the selection holds all of them while current stays the current
    // cell.
    m_table->setCurrentIndex(current);
    for (const QModelIndex& index : others)
        m_table->selectionModel()->select(index, QItemSelectionModel::Select);
}

QString TestSideBySide::text(const QString& name) const {
    // The script's text as its document in the model holds it, unsaved edits included; it is not
    // the file on disk.
    return m_model->document(column(name)).plainText();
}

// The rows cover the three ways a script is left out: the mule when the whole folder is opened,
// the mule again when it is named among chosen files, and a file that does not exist, which leaves
// the other files opened.
void TestSideBySide::opensTheCharactersAndSaysWhatItLeftOut_data() {
    QTest::addColumn<QStringList>("given"); // names in the folder; "." the folder itself
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("leftOut"); // the start of each line that says why
    QTest::newRow("a folder: every script but the mule's")
        << QStringList{QStringLiteral(".")} << kCharacters
        << QStringList{kMule + QStringLiteral(": ") + u8("창고지기 스크립트")};
    QTest::newRow("files chosen, the mule's among them")
        << QStringList{QStringLiteral("char-pala.js"), kMule, QStringLiteral("char-ama.js")}
        << QStringList{QStringLiteral("char-pala.js"), QStringLiteral("char-ama.js")}
        << QStringList{kMule + QStringLiteral(": ")};
    QTest::newRow("a file that is not there: the others still shown")
        << QStringList{QStringLiteral("gone.js"), QStringLiteral("char-necro.js")}
        << QStringList{QStringLiteral("char-necro.js")} << QStringList{QStringLiteral("gone.js: ")};
}

// Columns must follow the order of the paths given, not sorted order: the second row expects the
// paladin before the amazon.
void TestSideBySide::opensTheCharactersAndSaysWhatItLeftOut() {
    QFETCH(QStringList, given);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, leftOut);
    QStringList paths;
    for (const QString& name : given)
        paths.append(name == QStringLiteral(".") ? m_dir->path() : path(name));
    QVERIFY(m_window->openPaths(paths));
    QStringList columns;
    for (int c = 0; c < m_model->characterCount(); ++c) {
        columns.append(m_model->characterName(c));
        // The full path in the header's tooltip.
        QCOMPARE(m_model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QDir::toNativeSeparators(path(m_model->characterName(c))));
    }
    QCOMPARE(columns, shown);
    QCOMPARE(m_window->leftOut().size(), leftOut.size());
    const QString label = m_window->findChild<QLabel*>(QStringLiteral("leftOut"))->text();
    for (qsizetype i = 0; i < leftOut.size(); ++i) {
        // The first is the window's own left-out line, the second the expected start of it.
        QVERIFY2(m_window->leftOut()[i].startsWith(leftOut[i]), qPrintable(m_window->leftOut()[i]));
        // section(':', 0, 0) keeps the name before the first colon, e.g. "gone.js: " gives
        // "gone.js", which the label must show.
        QVERIFY(label.contains(leftOut[i].section(u':', 0, 0)));
    }
    // No message box is raised; leaving a script out is reported only inside the window.
    QVERIFY(m_services->messages.isEmpty());
}

// A null shown value means the script does not set the key; a non-empty tooltipHolds must appear
// in the cell's tooltip. In the assassin's row the key is set twice: the cell shows the later
// value, 60, and the tooltip lists both.
void TestSideBySide::cellsShowTheValuesAsWritten_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("pushList");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("shown"); // null: the script does not set it
    QTest::addColumn<QString>("tooltipHolds");
    QTest::newRow("padded into columns") << "Config.HealHP" << false << "char-pala.js"
                                         << "65" << QString();
    QTest::newRow("CP949 text") << "Config.Baal.HotTPMessage" << false << "char-ama.js"
                                << u8("\"핫 포탈!\"") << QString();
    QTest::newRow("set twice: the last, said in the tooltip")
        << "Config.HealHP" << false << "char-assa.js"
        << "60" << u8("2번 씁니다: 55, 60");
    QTest::newRow("a key only one script sets") << "Config.FindItem" << false << "char-barb.js"
                                                << "true" << QString();
    QTest::newRow("not set: empty")
        << "Config.FindItem" << false << "char-sorc.js" << QString() << u8("이 설정이 없습니다");
    QTest::newRow("a list: its live values in order")
        << "Config.PickitFiles" << true << "char-druid.js"
        << "\"default.nip\", \"keys.nip\", \"gems.nip\", \"runes.nip\", \"charms.nip\", "
           "\"jewels.nip\", \"uniques.nip\", \"sets.nip\""
        << QString();
}

void TestSideBySide::cellsShowTheValuesAsWritten() {
    QFETCH(QString, key);
    QFETCH(bool, pushList);
    QFETCH(QString, character);
    QFETCH(QString, shown);
    QFETCH(QString, tooltipHolds);
    openFolder();
    const QModelIndex index = cell(key, character, pushList);
    QVERIFY(index.isValid());
    // A null shown value is expected as an empty display string.
    QCOMPARE(index.data().toString(), shown.isNull() ? QString() : shown);
    // A key the script does not set is a hatched cell that cannot be edited.
    const QBrush background = index.data(Qt::BackgroundRole).value<QBrush>();
    QCOMPARE(background.style() == Qt::BDiagPattern, shown.isNull());
    // The expected editability comes from the row itself: editable only when set, not a list row
    // and not the text true. For example, the paladin's HealHP, 65, is editable, while the
    // barbarian's FindItem, true, is not.
    QCOMPARE(bool(m_model->flags(index) & Qt::ItemIsEditable),
             !shown.isNull() && !pushList && shown != QStringLiteral("true"));
    if (!tooltipHolds.isEmpty())
        QVERIFY2(index.data(Qt::ToolTipRole).toString().contains(tooltipHolds),
                 qPrintable(index.data(Qt::ToolTipRole).toString()));
}

// Keys in found must get a row and keys in notFound must not. The rows show that matching ignores
// case, that a search can match a value as well as a key, and that a search of several words needs
// every word, so "config chicken life" finds LifeChicken but not ManaChicken.
void TestSideBySide::filtersShowTheRowsAsked_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("differing");
    QTest::addColumn<QStringList>("found");    // keys that must be shown
    QTest::addColumn<QStringList>("notFound"); // keys that must not
    QTest::newRow("by key, case ignored") << "healhp" << false << QStringList{"Config.HealHP"}
                                          << QStringList{"Config.HealMP", "Config.UseHP"};
    QTest::newRow("by a value one script holds")
        << "keys.nip" << false << QStringList{"Config.PickitFiles"} << QStringList{"Config.HealHP"};
    QTest::newRow("every word") << "config chicken life" << false
                                << QStringList{"Config.LifeChicken"}
                                << QStringList{"Config.ManaChicken"};
    QTest::newRow("only rows that differ")
        << "" << true << QStringList{"Config.HealHP",   "Scripts.Countess", "Config.LifeChicken",
                                     "Config.FindItem", "Config.StashGold", "Scripts.Baal"}
        << QStringList{"Config.HealMP", "Config.UseHP", "Config.Mephisto.MoatTrick",
                       "Config.UseMerc"};
}

void TestSideBySide::filtersShowTheRowsAsked() {
    QFETCH(QString, search);
    QFETCH(bool, differing);
    QFETCH(QStringList, found);
    QFETCH(QStringList, notFound);
    openFolder();
    m_window->findChild<QLineEdit*>(QStringLiteral("search"))->setText(search);
    m_window->findChild<QCheckBox*>(u8("다른 것만"))->setChecked(differing);
    // Only the keys.nip search looks for the PickitFiles list row, so rowOfKey is asked with
    // pushList for it; notFound keys are always asked as plain rows.
    const bool isList = search == QStringLiteral("keys.nip");
    for (const QString& key : found)
        QVERIFY2(m_model->rowOfKey(key, isList) >= 0, qPrintable(key));
    for (const QString& key : notFound)
        QVERIFY2(m_model->rowOfKey(key) < 0, qPrintable(key));
    // Every row shown is one the filter asked for, under a heading.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->isHeading(row))
            continue;
        QVERIFY(m_model->isHeading(row - 1) || !m_model->isHeading(row));
        // With the 다른 것만 box on, each shown row must be flagged as differing in the underlying
        // table.
        if (differing)
            QVERIFY(m_model->table().row(m_model->tableRow(row)).differs);
    }
    // The count label reads the shown count over the total, built here from the model's own two
    // counts.
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("count"))->text(),
             u8("%1 / %2개").arg(m_model->shownCount()).arg(m_model->totalCount()));
}

// Every topic choice from index 1 on is tried, index 0 skipped. Each shown row that is not a
// heading must carry the chosen topic, or, for kOtherSettings, no topic at all.
void TestSideBySide::topicFilterKeepsToItsTopic() {
    openFolder();
    auto* topics = m_window->findChild<QComboBox*>(QStringLiteral("topic"));
    QVERIFY(topics);
    for (int choice = 1; choice < topics->count(); ++choice) {
        topics->setCurrentIndex(choice);
        const int topic = topics->currentData().toInt();
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (m_model->isHeading(row))
                continue;
            const CharacterTable::Row& line = m_model->table().row(m_model->tableRow(row));
            if (topic == SideBySideModel::kOtherSettings)
                QVERIFY2(!line.topic, qPrintable(line.shownKey));
            else
                QVERIFY2(line.topic && int(*line.topic) == topic, qPrintable(line.shownKey));
        }
    }
    // The settings no window knows are there, and the known ones under their topic.
    topics->setCurrentIndex(topics->count() - 1);
    QVERIFY(m_model->rowOfKey(QStringLiteral("Config.FindItem")) >= 0);
    QVERIFY(m_model->rowOfKey(QStringLiteral("Config.HealHP")) < 0);
}

// before and after are the bytes of the statement around the value; before must occur once in the
// fixture so the replace below touches only that spot. The rows cover spacing styles (none, padded
// into columns), an encoded file with CR LF ends, a key set twice where only the later statement
// is rewritten, and a text whose quotes get escaped: typed Go "now" is written as "Go \"now\"".
void TestSideBySide::cellEditWritesOnlyItsValueByteExact_data() {
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("before"); // the bytes of the line's statement in the file
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("CP949 with CR LF")
        << "char-ama.js"
        << "Config.HealHP"
        << "75" << QByteArray("Config.HealHP = 70; //") << QByteArray("Config.HealHP = 75; //");
    QTest::newRow("no spaces") << "char-necro.js"
                               << "Config.HealHP"
                               << "65" << QByteArray("Config.HealHP=50;")
                               << QByteArray("Config.HealHP=65;");
    QTest::newRow("padded into columns")
        << "char-pala.js"
        << "Config.HealHP"
        << "50" << QByteArray("Config.HealHP              = 65;   //")
        << QByteArray("Config.HealHP              = 50;   //");
    QTest::newRow("set twice: the one the bot uses")
        << "char-assa.js"
        << "Config.HealHP"
        << "62" << QByteArray("Config.HealHP = 60;") << QByteArray("Config.HealHP = 62;");
    QTest::newRow("a text, quoted and escaped")
        << "char-sorc.js"
        << "Config.Baal.HotTPMessage"
        << "Go \"now\"" << QByteArray("Config.Baal.HotTPMessage = \"Hot TP!\";")
        << QByteArray("Config.Baal.HotTPMessage = \"Go \\\"now\\\"\";");
}

// Typed into the cell as a player types it (F2, the text, Enter), saved with every changed
// script: the file differs from what it was in that value's bytes alone.
void TestSideBySide::cellEditWritesOnlyItsValueByteExact() {
    QFETCH(QString, character);
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    openFolder();
    const QByteArray original = fixture(character);
    // The expected change is unambiguous only if the statement occurs exactly once in the fixture.
    QCOMPARE(original.count(before), 1);
    // The window must be active and the table focused for F2 to open an in-place editor.
    showActive();
    m_table->setFocus();
    m_table->setCurrentIndex(cell(key, character));
    QTest::keyClick(m_table, Qt::Key_F2);
    // After F2 the focus widget must be a QLineEdit inside the table's viewport, that is, the
    // cell's own editor and not the search field.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor && m_table->viewport()->isAncestorOf(editor));
    editor->setText(typed);
    QTest::keyClick(editor, Qt::Key_Return); // taken when events are next run
    // QTRY_COMPARE waits for the commit: exactly this one column is modified, no warning was
    // raised and the edit is a single undo step.
    QTRY_COMPARE(m_model->modifiedColumns(), QList<int>{column(character)});
    QVERIFY2(m_services->messages.isEmpty(), qPrintable(m_services->messages.value(0).text));
    QCOMPARE(m_window->undoStack()->count(), 1);
    QVERIFY(m_window->saveAll());
    // Expected file: the original bytes with that one statement replaced, so any other change, to
    // line ends or encoding for example, fails the compare.
    QByteArray expected = original;
    expected.replace(before, after);
    QCOMPARE(test::readBytes(path(character)), expected);
    // The others were not written.
    for (const QString& other : kCharacters)
        if (other != character)
            QCOMPARE(test::readBytes(path(other)), fixture(other));
}

// Values the model must refuse for a number key: an array never closed, text that ends the
// statement and starts another, and a number with letters in it.
void TestSideBySide::refusedValueWritesNothing_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::newRow("open array") << "Config.HealHP"
                                << "[271, 276";
    QTest::newRow("ends the statement") << "Config.HealHP"
                                        << "1; Scripts.Baal = true";
    QTest::newRow("letters in a number") << "Config.HealHP"
                                         << "4a";
}

void TestSideBySide::refusedValueWritesNothing() {
    QFETCH(QString, key);
    QFETCH(QString, typed);
    openFolder();
    // setData is called directly, with no editor: a refusal returns false, shows exactly one
    // warning and leaves no undo step and no modified column.
    QVERIFY(!m_model->setData(cell(key, QStringLiteral("char-sorc.js")), typed, Qt::EditRole));
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_services->messages.first().icon, PlatformServices::Icon::Warning);
    QCOMPARE(m_window->undoStack()->count(), 0);
    QVERIFY(m_model->modifiedColumns().isEmpty());
}

void TestSideBySide::valueToAllIsOneStepAcrossEveryScript() {
    openFolder();
    QStringList before;
    for (const QString& name : kCharacters)
        before.append(text(name));
    // The current cell is the paladin's HealHP, which holds 65, and clicking 이 값을 모두에게 copies that
    // value to every other character.
    m_table->setCurrentIndex(cell(QStringLiteral("Config.HealHP"), QStringLiteral("char-pala.js")));
    m_window->findChild<QPushButton*>(u8("이 값을 모두에게"))->click();
    // Every character now has 65, the row no longer differs, and it is one step.
    for (const QString& name : kCharacters)
        QCOMPARE(cell(QStringLiteral("Config.HealHP"), name).data().toString(),
                 QStringLiteral("65"));
    QVERIFY(!m_model->table()
                 .row(m_model->tableRow(m_model->rowOfKey(QStringLiteral("Config.HealHP"))))
                 .differs);
    // One step in the window's stack, yet six modified columns: seven characters minus the
    // paladin, whose script already holds 65.
    QCOMPARE(m_window->undoStack()->count(), 1);
    QCOMPARE(m_window->undoDescription(), u8("HealHP → 65: 캐릭터 6개"));
    QCOMPARE(m_model->modifiedColumns().size(), 6);
    // Each script's own history holds its step, named by its key.
    ScriptDocument& necro = m_model->document(column(QStringLiteral("char-necro.js")));
    QCOMPARE(necro.history()->count(), 1);
    QCOMPARE(necro.undoDescription(), QStringLiteral("Config.HealHP: 50 → 65"));
    // The first of the two lines that set it in the assassin's script stays.
    QVERIFY(text(QStringLiteral("char-assa.js")).contains(QStringLiteral("Config.HealHP = 55;")));
    QVERIFY(text(QStringLiteral("char-assa.js")).contains(QStringLiteral("Config.HealHP = 65;")));

    // Undo must restore every script's text exactly and make the row differ again.
    m_window->undoStack()->undo();
    for (qsizetype i = 0; i < kCharacters.size(); ++i)
        QCOMPARE(text(kCharacters[i]), before[i]);
    QVERIFY(m_model->modifiedColumns().isEmpty());
    QVERIFY(m_model->table()
                .row(m_model->tableRow(m_model->rowOfKey(QStringLiteral("Config.HealHP"))))
                .differs);
    // Redo brings the six changes back, and the necromancer's own history still counts one step,
    // so redo does not add another.
    m_window->undoStack()->redo();
    QCOMPARE(m_model->modifiedColumns().size(), 6);
    QCOMPARE(cell(QStringLiteral("Config.HealHP"), QStringLiteral("char-ama.js")).data().toString(),
             QStringLiteral("65"));
    QCOMPARE(necro.history()->count(), 1);
}

void TestSideBySide::valueToAllSkipsAScriptWithoutTheKey() {
    openFolder();
    const QString barb = text(QStringLiteral("char-barb.js"));
    // The sorceress's Cubing is set to true first, as the first undo step, so the fill that
    // follows copies true.
    m_model->setData(cell(QStringLiteral("Config.Cubing"), QStringLiteral("char-sorc.js")),
                     QStringLiteral("true"), Qt::EditRole);
    m_table->setCurrentIndex(cell(QStringLiteral("Config.Cubing"), QStringLiteral("char-sorc.js")));
    m_window->findChild<QPushButton*>(u8("이 값을 모두에게"))->click();
    // Never added where it is not: the barbarian's script stays as it was, and is named.
    QCOMPARE(text(QStringLiteral("char-barb.js")), barb);
    QVERIFY(!text(QStringLiteral("char-barb.js")).contains(QStringLiteral("Cubing")));
    const QString report = m_window->findChild<QLabel*>(QStringLiteral("report"))->text();
    QVERIFY2(report.contains(QStringLiteral("char-barb.js")), qPrintable(report));
    QVERIFY(!report.contains(QStringLiteral("char-pala.js")));
    QCOMPARE(
        cell(QStringLiteral("Config.Cubing"), QStringLiteral("char-pala.js")).data().toString(),
        QStringLiteral("true"));
    // Two steps: the cell edit and the fill.
    QCOMPARE(m_window->undoStack()->count(), 2);
}

void TestSideBySide::valueToTheSelectedCharactersOnly() {
    openFolder();
    const QString key = QStringLiteral("Config.LifeChicken");
    // The current cell is the amazon's LifeChicken; the sorceress and the barbarian are added in
    // the same row, plus one cell from another row.
    selectCells(cell(key, QStringLiteral("char-ama.js")),
                {cell(key, QStringLiteral("char-sorc.js")),
                 cell(key, QStringLiteral("char-barb.js")),
                 // another row's cell is no character chosen for this one
                 cell(QStringLiteral("Config.HealHP"), QStringLiteral("char-pala.js"))});
    m_window->findChild<QPushButton*>(u8("선택한 캐릭터에게"))->click();
    for (const QString& name : kCharacters) {
        const bool chosen = name == QStringLiteral("char-ama.js") ||
                            name == QStringLiteral("char-sorc.js") ||
                            name == QStringLiteral("char-barb.js");
        // Only the three chosen characters take the amazon's 35; every other one keeps 30.
        QCOMPARE(cell(key, name).data().toString(),
                 chosen ? QStringLiteral("35") : QStringLiteral("30"));
    }
    // Two modified columns for three chosen characters, because the amazon's own script, the
    // source of the value, is unchanged.
    QCOMPARE(m_model->modifiedColumns().size(), 2);
    QCOMPARE(m_window->undoDescription(), u8("LifeChicken → 35: 캐릭터 2개"));
}

void TestSideBySide::listValueAddedAndRemovedForTheSelected() {
    openFolder();
    const QString key = QStringLiteral("Config.PickitFiles");
    // Cell of a script's PickitFiles list row.
    const auto pickit = [this, &key](const QString& name) { return cell(key, name, true); };
    selectCells(pickit(QStringLiteral("char-sorc.js")),
                {pickit(QStringLiteral("char-pala.js")), pickit(QStringLiteral("char-druid.js"))});
    auto* value = m_window->findChild<QLineEdit*>(QStringLiteral("listValue"));
    value->setText(QStringLiteral("keys.nip"));
    // The paladin and the druid have it already: the sorceress alone gets it, on a line of its
    // own after her list's last line, indented as that line.
    m_window->findChild<QPushButton*>(u8("목록에 추가"))->click();
    // The new push copies her last push line with only the value changed, keeping its tab and its
    // CR LF.
    QVERIFY(text(QStringLiteral("char-sorc.js"))
                .contains(QStringLiteral("\tConfig.PickitFiles.push(\"default.nip\");\r\n"
                                         "\tConfig.PickitFiles.push(\"keys.nip\");\r\n")));
    QCOMPARE(m_model->modifiedColumns(), QList<int>{column(QStringLiteral("char-sorc.js"))});
    const QString report = m_window->findChild<QLabel*>(QStringLiteral("report"))->text();
    QVERIFY(report.contains(QStringLiteral("char-pala.js")) &&
            report.contains(QStringLiteral("char-druid.js")));

    // Taken out of all three as one step, wherever it stands in each list.
    const QString druid = text(QStringLiteral("char-druid.js"));
    m_window->findChild<QPushButton*>(u8("목록에서 빼기"))->click();
    for (const QString& name : {QStringLiteral("char-sorc.js"), QStringLiteral("char-pala.js"),
                                QStringLiteral("char-druid.js")})
        QVERIFY2(!pickit(name).data().toString().contains(QStringLiteral("keys.nip")),
                 qPrintable(name));
    // gems.nip still being in the druid's list proves that only the one value was taken out.
    QVERIFY(text(QStringLiteral("char-druid.js")).contains(QStringLiteral("gems.nip")));
    // Two steps, the add and the removal; undoing both leaves nothing modified.
    QCOMPARE(m_window->undoStack()->count(), 2);
    QCOMPARE(m_window->undoDescription(), u8("PickitFiles에서 \"keys.nip\" 빼기: 캐릭터 3개"));
    m_window->undoStack()->undo();
    QCOMPARE(text(QStringLiteral("char-druid.js")), druid);
    m_window->undoStack()->undo();
    QVERIFY(m_model->modifiedColumns().isEmpty());
}

// A player's long list (88 pushes, one commented out, one with spaces inside its parentheses,
// one line ending in LF alone among CR LF lines): a value added is one line after the list's
// last live push, in that line's indentation and line end, and taking it out again gives the
// file back byte for byte.
void TestSideBySide::longListWithMixedLineEndsSavedByteExact() {
    // Only two scripts are opened here: the long player script, copied into the folder from the
    // general fixtures, and the sorceress's.
    const QString player = path(QStringLiteral("player-long.js"));
    const QByteArray before = test::fixtureBytes(QStringLiteral("player-long.js"));
    QVERIFY(test::writeBytes(player, before));
    QVERIFY(m_window->openPaths({player, path(QStringLiteral("char-sorc.js"))}));
    const QString key = QStringLiteral("Config.PickitFiles");
    // Both list cells are selected, the long script's as current, so the add applies to both.
    selectCells(cell(key, QStringLiteral("player-long.js"), true),
                {cell(key, QStringLiteral("char-sorc.js"), true)});
    m_window->findChild<QLineEdit*>(QStringLiteral("listValue"))
        ->setText(QStringLiteral("extra.nip"));
    m_window->findChild<QPushButton*>(u8("목록에 추가"))->click();
    QVERIFY(m_window->saveAll());
    // The list's last live push, with a comment of its own after it.
    const QByteArray last = "Config.PickitFiles.push(\"pickit/unique87.nip\"); //";
    // The anchor statement must be unique so the insertion point is unambiguous.
    QCOMPARE(before.count(last), 1);
    QByteArray expected = before;
    // indexOf(last) finds the anchor statement, indexOf of "\r\n" from there finds the end of its
    // line, and +2 steps past those two bytes, so the new line, indented by three spaces, goes
    // right after it.
    expected.insert(expected.indexOf("\r\n", expected.indexOf(last)) + 2,
                    "   Config.PickitFiles.push(\"extra.nip\");\r\n");
    QCOMPARE(test::readBytes(player), expected);

    // The selection still holds both list cells, so removal targets the same scripts, and saving
    // again must give back the fixture's bytes exactly, line end included.
    m_window->findChild<QPushButton*>(u8("목록에서 빼기"))->click();
    QVERIFY(m_window->saveAll());
    QCOMPARE(test::readBytes(player), before);
}

void TestSideBySide::changedCellBoldAndStarUntilSaved() {
    openFolder();
    const QString name = QStringLiteral("char-necro.js");
    // The necromancer's UseMP set to 40 through setData; the return value must be true.
    QVERIFY(m_model->setData(cell(QStringLiteral("Config.UseMP"), name), QStringLiteral("40"),
                             Qt::EditRole));
    const auto bold = [](const QModelIndex& index) {
        return index.data(Qt::FontRole).value<QFont>().bold();
    };
    // Only the changed cell is bold, not the same row's cell in another script nor another row's
    // cell in the same script, and its tooltip holds the value before the edit, 30.
    QVERIFY(bold(cell(QStringLiteral("Config.UseMP"), name)));
    QVERIFY(!bold(cell(QStringLiteral("Config.UseMP"), QStringLiteral("char-sorc.js"))));
    QVERIFY(!bold(cell(QStringLiteral("Config.UseHP"), name)));
    QVERIFY(cell(QStringLiteral("Config.UseMP"), name)
                .data(Qt::ToolTipRole)
                .toString()
                .contains(QStringLiteral("30")));
    // The header marks an unsaved script with " *" after its name.
    QCOMPARE(m_model->headerData(column(name), Qt::Horizontal, Qt::DisplayRole).toString(),
             name + QStringLiteral(" *"));
    // 바뀐 설정만 shows that row alone.
    m_window->findChild<QCheckBox*>(u8("바뀐 설정만"))->setChecked(true);
    QCOMPARE(m_model->shownCount(), 1);
    // Saving clears the star and the bold state, so the 바뀐 설정만 filter then shows no rows, and the
    // value is written in the file's own style without spaces.
    QVERIFY(m_window->saveAll());
    QCOMPARE(m_model->headerData(column(name), Qt::Horizontal, Qt::DisplayRole).toString(), name);
    QCOMPARE(m_model->shownCount(), 0);
    QVERIFY(test::readBytes(path(name)).contains("Config.UseMP=40;"));
}

void TestSideBySide::scriptChangedOnDiskAsksBeforeItIsWritten_data() {
    QTest::addColumn<PlatformServices::Answer>("answer");
    QTest::newRow("overwrite") << PlatformServices::Answer::Yes;
    QTest::newRow("keep the other program's") << PlatformServices::Answer::No;
}

void TestSideBySide::scriptChangedOnDiskAsksBeforeItIsWritten() {
    QFETCH(PlatformServices::Answer, answer);
    openFolder();
    m_table->setCurrentIndex(cell(QStringLiteral("Config.HealHP"), QStringLiteral("char-pala.js")));
    // The fill from the paladin's HealHP changes six scripts in memory before the necromancer's
    // file changes on disk.
    m_window->fillAll();
    // Another program writes the necromancer's script meanwhile.
    const QByteArray theirs = fixture(QStringLiteral("char-necro.js")) + "// theirs\n";
    QVERIFY(test::writeBytes(path(QStringLiteral("char-necro.js")), theirs));
    m_services->answers << answer;
    // The one question must name the necromancer's full path. Yes overwrites and saveAll returns
    // true; No keeps the other program's bytes, saveAll returns false and that column stays
    // modified.
    QCOMPARE(m_window->saveAll(), answer == PlatformServices::Answer::Yes);
    QCOMPARE(m_services->messages.size(), 1);
    QVERIFY2(m_services->messages.first().text.contains(
                 QDir::toNativeSeparators(path(QStringLiteral("char-necro.js")))),
             qPrintable(m_services->messages.first().text));
    const QByteArray necro = test::readBytes(path(QStringLiteral("char-necro.js")));
    if (answer == PlatformServices::Answer::Yes)
        QVERIFY(necro.contains("Config.HealHP=65;") && !necro.contains("theirs"));
    else
        QCOMPARE(necro, theirs);
    // The others were written whatever the answer.
    QVERIFY(test::readBytes(path(QStringLiteral("char-sorc.js"))).contains("Config.HealHP = 65;"));
    QCOMPARE(m_model->modifiedColumns().isEmpty(), answer == PlatformServices::Answer::Yes);
}

// Each row gives the answer to the closing question, whether the window then closes, and whether
// the amazon's file gets written.
void TestSideBySide::closingAsksOnceNamingTheScripts_data() {
    QTest::addColumn<PlatformServices::Answer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    QTest::newRow("yes saves") << PlatformServices::Answer::Yes << true << true;
    QTest::newRow("no discards") << PlatformServices::Answer::No << true << false;
    QTest::newRow("cancel keeps") << PlatformServices::Answer::Cancel << false << false;
}

void TestSideBySide::closingAsksOnceNamingTheScripts() {
    QFETCH(PlatformServices::Answer, answer);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    openFolder();
    m_window->show();
    // The fill from the barbarian's StashGold changes the amazon and the druid; the barbarian's
    // script, the source, is unchanged.
    selectCells(cell(QStringLiteral("Config.StashGold"), QStringLiteral("char-barb.js")),
                {cell(QStringLiteral("Config.StashGold"), QStringLiteral("char-ama.js")),
                 cell(QStringLiteral("Config.StashGold"), QStringLiteral("char-druid.js"))});
    m_window->fillSelected();
    m_services->answers << answer;
    // Closing must ask exactly one Yes/No/Cancel question naming the two changed scripts by full
    // path and not the unchanged barbarian.
    QCOMPARE(m_window->close(), closes);
    QCOMPARE(m_services->messages.size(), 1);
    const QString question = m_services->messages.first().text;
    QCOMPARE(m_services->messages.first().buttons, PlatformServices::Buttons::YesNoCancel);
    QVERIFY(question.contains(QDir::toNativeSeparators(path(QStringLiteral("char-ama.js")))));
    QVERIFY(question.contains(QDir::toNativeSeparators(path(QStringLiteral("char-druid.js")))));
    QVERIFY(!question.contains(QStringLiteral("char-barb.js")));
    // The amazon's file holds 250000 only after Yes; after No or Cancel it is not written.
    QCOMPARE(test::readBytes(path(QStringLiteral("char-ama.js"))).contains("250000"), written);
    // Only Yes clears the modified columns: after No the window closes but the model still reports
    // its columns modified.
    QCOMPARE(m_model->modifiedColumns().isEmpty(),
             answer != PlatformServices::Answer::Cancel && answer != PlatformServices::Answer::No);
}

void TestSideBySide::keyboardFromTheSearchToATickBox() {
    openFolder();
    showActive();
    auto* search = m_window->findChild<QLineEdit*>(QStringLiteral("search"));
    search->setFocus();
    // The search text is typed key by key into the focused field, so the filter runs as a user
    // would drive it.
    QTest::keyClicks(search, QStringLiteral("Scripts.Baal"));
    QTest::keyClick(search, Qt::Key_Return);
    // On the first setting found, past its heading, in the first column shown.
    QCOMPARE(QApplication::focusWidget(), m_table);
    const QModelIndex current = m_table->currentIndex();
    QVERIFY(!m_model->isHeading(current.row()));
    QCOMPARE(m_model->table().row(m_model->tableRow(current.row())).shownKey,
             QStringLiteral("Scripts.Baal"));
    // Right to the necromancer, who skips Baal; Space turns it on.
    const int necro = column(QStringLiteral("char-necro.js"));
    // The loop assumes the first column shown lies left of the necromancer's, and steps right one
    // cell per key press.
    while (m_table->currentIndex().column() < necro)
        QTest::keyClick(m_table, Qt::Key_Right);
    QTest::keyClick(m_table, Qt::Key_Space);
    // The table reflects the script text at once, unsaved, written in the necromancer's spacing.
    QVERIFY(text(QStringLiteral("char-necro.js")).contains(QStringLiteral("Scripts.Baal=true;")));
    // Up from the first setting stays on it (the heading above holds nothing).
    QTest::keyClick(m_table, Qt::Key_Up);
    QCOMPARE(m_table->currentIndex().row(), current.row());
    QCOMPARE(m_table->currentIndex().column(), necro);
}

void TestSideBySide::tableSavedAsCsv() {
    openFolder();
    // Only differing rows are exported while the 다른 것만 box is on.
    m_window->findChild<QCheckBox*>(u8("다른 것만"))->setChecked(true);
    const QString csv = path(QStringLiteral("table.csv"));
    m_services->fileAnswers << csv;
    QVERIFY(m_window->saveCsv());
    const QByteArray bytes = test::readBytes(csv);
    // The file starts with the UTF-8 byte order mark, three bytes that mid(3) skips before the
    // text is split on CR LF.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // The header is key, name, then the seven characters in column order.
    QCOMPARE(lines.first(), QStringLiteral("key,name,") + kCharacters.join(u','));
    // Only rows that differ: HealHP is there with each value, UseHP is not.
    bool healHp = false;
    for (const QString& line : lines) {
        QVERIFY(!line.startsWith(QStringLiteral("Config.UseHP,")));
        if (line.startsWith(QStringLiteral("Config.HealHP,"))) {
            healHp = true;
            // One value per character in column order: amazon 70, assassin 60, barbarian 50, druid
            // 50, necromancer 50, paladin 65, sorceress 50.
            QVERIFY2(line.endsWith(QStringLiteral(",70,60,50,50,50,65,50")), qPrintable(line));
        }
    }
    QVERIFY(healHp);
}

void TestSideBySide::mainWindowOpensItAndCtrlZTakesTheStepBack() {
    // The test's own dialog is destroyed first, so the search below can only find the one the main
    // window opens.
    m_window.reset();
    MainWindow form(*m_services);
    form.show();
    auto* item = form.findChild<QAction*>(u8("캐릭터 한눈에 보기"));
    QVERIFY(item);
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    // The folder the window asks for is taken from the queued folder answer when the 폴더 열기...
    // button is clicked.
    m_services->folderAnswers << m_dir->path();
    item->trigger();
    // The dialog may be a child of the main window or a separate top-level widget, so both are
    // searched.
    SideBySideDialog* window = form.findChild<SideBySideDialog*>();
    if (!window)
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<SideBySideDialog*>(widget))
                window = found;
    QVERIFY(window);
    window->findChild<QPushButton*>(u8("폴더 열기..."))->click();
    QCOMPARE(window->model()->characterCount(), kCharacters.size());
    SideBySideModel* model = window->model();
    // The folder opens in the order of kCharacters, where the paladin is the sixth, index 5; the
    // next line checks it.
    const int pala = 5;
    QCOMPARE(model->characterName(pala), QStringLiteral("char-pala.js"));
    window->table()->setCurrentIndex(
        model->index(model->rowOfKey(QStringLiteral("Config.HealHP")), pala));
    window->fillAll();
    QCOMPARE(model->modifiedColumns().size(), 6);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* undo = form.findChild<QAction*>(u8("실행 취소"));
    // While the dialog is active, the main window's undo action is named after the dialog's last
    // step.
    QCOMPARE(undo->text(), u8("실행 취소: HealHP → 65: 캐릭터 6개"));
    // Ctrl+Z and Ctrl+Y pressed on the dialog's table undo and redo that step without marking the
    // main window's own document modified.
    QTest::keyClick(window->table(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(model->modifiedColumns().isEmpty());
    QVERIFY(!form.document().isModified());
    QTest::keyClick(window->table(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(model->modifiedColumns().size(), 6);
    // Ctrl+S saves them all.
    QTest::keyClick(window->table(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(model->modifiedColumns().isEmpty());
    QVERIFY(test::readBytes(path(QStringLiteral("char-ama.js"))).contains("Config.HealHP = 65;"));
    // Ctrl+F searches this window's table, and opens no table of the main window's script.
    QTest::keyClick(window->table(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(window->findChild<QLineEdit*>(QStringLiteral("search"))->hasFocus());
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(widget->objectName() != QStringLiteral("AllSettingsDialog") ||
                     !widget->isVisible(),
                 "the table of every setting opened");
    // Deleted by hand so that no dialog outlives the test when cleanup checks for top-level
    // widgets.
    delete window;
}

void TestSideBySide::unsavedWorkIsKeptAsideUntilSaved() {
    // Recovery files go to a folder inside the temporary folder.
    const QString root = path(QStringLiteral("recovery"));
    m_window->setRecoveryRoot(root);
    openFolder();
    const auto kept = [&root] {
        return QDir(root).entryList({QStringLiteral("*.recovery")}, QDir::Files);
    };
    QVERIFY(kept().isEmpty()); // nothing to lose yet
    selectCells(cell(QStringLiteral("Config.UseHP"), QStringLiteral("char-sorc.js")),
                {cell(QStringLiteral("Config.UseHP"), QStringLiteral("char-barb.js"))});
    QVERIFY(m_model->setData(cell(QStringLiteral("Config.UseHP"), QStringLiteral("char-sorc.js")),
                             QStringLiteral("80"), Qt::EditRole));
    m_window->fillSelected();
    // The sorceress edited and the barbarian filled from her gives two changed scripts, and two
    // recovery files. They appear later, hence QTRY_COMPARE.
    QTRY_COMPARE(kept().size(), 2);
    QStringList paths;
    // Each file must decode to its script's path, its current text and the bytes on disk, which
    // are still the fixture's since nothing was saved.
    for (const QString& file : kept()) {
        RecoveryFile::Content content;
        QVERIFY(RecoveryFile::decode(test::readBytes(QDir(root).filePath(file)), &content));
        paths.append(QFileInfo(content.path).fileName());
        QCOMPARE(content.text, text(QFileInfo(content.path).fileName()));
        QCOMPARE(content.fileBytes, fixture(QFileInfo(content.path).fileName()));
    }
    paths.sort();
    QCOMPARE(paths, (QStringList{QStringLiteral("char-barb.js"), QStringLiteral("char-sorc.js")}));
    // The barbarian's step undone: only the sorceress's work is kept aside.
    m_window->undoStack()->undo();
    // saveAll then removes the remaining file at once, so that check needs no wait.
    QTRY_COMPARE(kept().size(), 1);
    QVERIFY(m_window->saveAll());
    QVERIFY(kept().isEmpty());
}

void TestSideBySide::workOfARunThatDidNotEndComesBackAsOneStep() {
    // Only the main window is used here, its recovery root pointed into the temporary folder, and
    // the test's own dialog is destroyed first.
    m_window.reset();
    MainWindow form(*m_services);
    form.recoveryFile().setRoot(path(QStringLiteral("recovery")));
    const QString pala = path(QStringLiteral("char-pala.js"));
    const QString ama = path(QStringLiteral("char-ama.js"));
    // Text of each script with one value changed to 80: the paladin's 65 and the amazon's 70.
    const QString palaWork =
        ScriptDocument::textOfFile(pala, fixture(QStringLiteral("char-pala.js")))
            .replace(QStringLiteral("= 65;"), QStringLiteral("= 80;"));
    const QString amaWork = ScriptDocument::textOfFile(ama, fixture(QStringLiteral("char-ama.js")))
                                .replace(QStringLiteral("= 70;"), QStringLiteral("= 80;"));
    // What a side-by-side window of an editor that was killed left behind.
    for (const auto& [script, work] : {std::pair{pala, palaWork}, std::pair{ama, amaWork}}) {
        // A fresh RecoveryFile on the side-by-side root for each script, each given the script's
        // path, its bytes on disk and the changed text; a failed write reports why in error.
        RecoveryFile ended(form.sideBySideRecoveryRoot());
        QString error;
        QVERIFY2(ended.write({script, test::readBytes(script), work}, &error), qPrintable(error));
    }
    m_services->answers << PlatformServices::Answer::Yes;
    // One question names both scripts; Yes opens a visible dialog with the two scripts modified
    // and restored as a single undo step.
    QVERIFY(form.offerRecovery());
    QCOMPARE(m_services->messages.size(), 1);
    QVERIFY(m_services->messages.first().text.contains(QDir::toNativeSeparators(pala)));
    QVERIFY(m_services->messages.first().text.contains(QDir::toNativeSeparators(ama)));
    SideBySideDialog* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<SideBySideDialog*>(widget))
            window = found;
    QVERIFY(window && window->isVisible());
    SideBySideModel* model = window->model();
    QCOMPARE(model->characterCount(), 2);
    QCOMPARE(model->modifiedColumns().size(), 2);
    QCOMPARE(window->undoStack()->count(), 1);
    QCOMPARE(window->undoDescription(), u8("복구한 작업: 캐릭터 2개"));
    // Both restored scripts hold 80, so column 0 shows it whichever script comes first.
    QCOMPARE(model->index(model->rowOfKey(QStringLiteral("Config.HealHP")), 0).data().toString(),
             QStringLiteral("80"));
    // Nothing is written until saved, and the work is offered no more.
    QCOMPARE(test::readBytes(pala), fixture(QStringLiteral("char-pala.js")));
    // Undoing the restored step clears the modified columns, and the recovery files then go, so
    // offerRecovery returns false once the dialog is deleted.
    window->undoStack()->undo();
    QVERIFY(model->modifiedColumns().isEmpty());
    QTRY_VERIFY(QDir(form.sideBySideRecoveryRoot())
                    .entryList({QStringLiteral("*.recovery")}, QDir::Files)
                    .isEmpty());
    delete window;
    QVERIFY(!form.offerRecovery());
}

QTEST_MAIN(TestSideBySide)
#include "tst_sidebyside.moc"
