/*
 * Checks that the main window and three settings windows each carry their designed CandyButton
 * controls, with the saved caption, size and enabled state, and no others. Each row gets its
 * window from makeWindow, which returns the fixture's main window or builds a dialog over that
 * window's document and services and keeps it in m_dialog. init sets the window up, and cleanup
 * drops the dialog before tearing the window down. designedButtons checks one button's look, then
 * compares what it writes out with its design table. eachWindowHasExactlyItsButtons compares the
 * sorted names of all CandyButton children with a fixed list.
 */
#include "app/mainwindow.h"
#include "controls/candybutton/buttondesign.h"
#include "controls/candybutton/candybutton.h"
#include "dialogs/cubing/cubingdialog.h"
#include "dialogs/mule/muledialog.h"
#include "dialogs/runewords/runeworddialog.h"
#include "tests/support/candyprobe.h"
#include "tests/support/mainwindowfixture.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace orv;

// Every window's buttons come out of its own design table as the designer saved them.
class TestWindowButtons : public QObject, public test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void designedButtons_data();
    void designedButtons();
    void eachWindowHasExactlyItsButtons_data();
    void eachWindowHasExactlyItsButtons();

private:
    QWidget* makeWindow(const QString& name);

    // Owns the dialog that makeWindow built for the current row and is empty for Form1 rows.
    std::unique_ptr<QWidget> m_dialog;
};

void TestWindowButtons::init() {
    setUpWindow();
}

void TestWindowButtons::cleanup() {
    // The dialog was built from the main window's document and the fixture's services, so it is
    // destroyed before those are torn down.
    m_dialog.reset();
    tearDownWindow();
}

// The window with the given name, as the program makes it: the main window itself, or a
// settings window over its script.
QWidget* TestWindowButtons::makeWindow(const QString& name) {
    if (name == QLatin1String("Form1"))
        return m_form.get();
    if (name == QLatin1String("Form7"))
        m_dialog = std::make_unique<CubingDialog>(m_form->document(), *m_services);
    else if (name == QLatin1String("Form8"))
        m_dialog = std::make_unique<RunewordDialog>(m_form->document(), *m_services);
    else if (name == QLatin1String("Form9"))
        m_dialog = std::make_unique<MuleDialog>(m_form->document(), *m_services);
    // cleanup resets m_dialog after every test, so a name that matches no branch returns null here
    // and the caller's QVERIFY fails.
    return m_dialog.get();
}

void TestWindowButtons::designedButtons_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("caption"); // UTF-8
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("enabled");
    // The tag joins window and button, for example "Form7.CandyButton3", because the same button
    // names recur in several windows and tags must differ.
    auto row = [](const char* window, const char* name, const char* caption, QSize size,
                  bool enabled) {
        QTest::addRow("%s.%s", window, name) << QString::fromLatin1(window) << QByteArray(name)
                                             << QByteArray(caption) << size << enabled;
    };
    row("Form1", "cn1", "Script File Open", {89, 25}, true);
    row("Form1", "cn2", "Script File Reset", {89, 25}, false);
    row("Form1", "cn3", "Save", {185, 25}, false);
    row("Form7", "CandyButton1", "큐빙추가", {81, 41}, true);
    row("Form7", "CandyButton2", "큐빙제거", {81, 41}, true);
    row("Form7", "CandyButton3", "생성", {65, 49}, true);
    row("Form7", "CandyButton4", "생성", {65, 73}, true);
    row("Form7", "CandyButton5", "생성", {65, 73}, true);
    row("Form7", "CandyButton6", "생성", {65, 73}, true);
    row("Form8", "CandyButton1", "룬워드추가", {105, 42}, true);
    row("Form8", "CandyButton2", "룬워드제거", {105, 42}, true);
    row("Form8", "CandyButton3", "생성", {89, 89}, true);
    row("Form9", "CandyButton1", "수정내용 저장", {121, 25}, true);
}

void TestWindowButtons::designedButtons() {
    QFETCH(QString, window);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, caption);
    QFETCH(QSize, size);
    QFETCH(bool, enabled);
    const QWidget* form = makeWindow(window);
    QVERIFY(form);
    // Ties the row to the right window, so a wrong mapping in makeWindow fails here rather than
    // finding a same-named button elsewhere.
    QCOMPARE(form->objectName(), window);
    auto* button = form->findChild<CandyButton*>(QString::fromLatin1(name));
    QVERIFY(button);
    test::checkDesignedButton(button, caption, size, enabled);
    // Failures inside checkDesignedButton only return from that helper, so this check stops the
    // row before comparing properties of a button already known to be wrong.
    if (QTest::currentTestFailed())
        return;

    // What the button saves is what its design says, extent aside.
    const PropertyBag design = buttonDesignBag(
        {name.constData(), caption.constData(), size.width(), size.height(), enabled});
    // Design entries whose names start with '_' are skipped, so settings holds only what
    // writeProperties is expected to emit.
    PropertyBag settings;
    for (const PropertyBag::Entry& entry : design.entries()) {
        if (!entry.name.startsWith(QLatin1Char('_')))
            settings.writeProperty(entry.name, entry.value);
    }
    PropertyBag saved;
    button->writeProperties(saved);
    // The whole bag is compared, so one extra, missing or different property fails the row.
    QVERIFY(saved == settings);
    QVERIFY(m_services->messages.isEmpty());
}

void TestWindowButtons::eachWindowHasExactlyItsButtons_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Form1") << "Form1" << QStringList{"cn1", "cn2", "cn3"};
    QTest::newRow("Form7") << "Form7"
                           << QStringList{"CandyButton1", "CandyButton2", "CandyButton3",
                                          "CandyButton4", "CandyButton5", "CandyButton6"};
    QTest::newRow("Form8") << "Form8"
                           << QStringList{"CandyButton1", "CandyButton2", "CandyButton3"};
    QTest::newRow("Form9") << "Form9" << QStringList{"CandyButton1"};
}

void TestWindowButtons::eachWindowHasExactlyItsButtons() {
    QFETCH(QString, window);
    QFETCH(QStringList, names);
    const QWidget* form = makeWindow(window);
    QVERIFY(form);
    QStringList found;
    // findChildren searches recursively by default, so a button inside a nested container is
    // counted too.
    for (const CandyButton* button : form->findChildren<CandyButton*>())
        found << button->objectName();
    // findChildren returns children in creation order, so the names are sorted to match the lists,
    // which are written in sorted order; a duplicate name would show up as an extra entry.
    std::sort(found.begin(), found.end());
    QCOMPARE(found, names);
}

QTEST_MAIN(TestWindowButtons)
#include "tst_windowbuttons.moc"
