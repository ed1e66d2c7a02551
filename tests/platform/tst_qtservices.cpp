/*
 * Exercises QtServices against real Qt widgets rather than the scripted fake. Each test queues a
 * zero-delay timer that fires once the dialog's own event loop runs, finds the dialog through
 * activeModalWidget, records what it shows and closes it by a button, a key or accept/reject,
 * while the blocking call returns the answer. Data-driven rows map Qt's standard buttons to
 * PlatformServices answers. cleanup waits until no top-level widget is left, so the next test's
 * timer cannot pick up an earlier dialog.
 */
#include "platform/qtservices.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace orv;

class TestQtServices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTRY_VERIFY keeps processing events until closed dialogs are actually deleted, rather than
    // failing on one still pending deletion.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void realMessageBoxShowsTextTitleIconAndButtons_data();
    void realMessageBoxShowsTextTitleIconAndButtons();
    void okBoxWithoutTitleShowsApplicationTitle();
    void threeButtonQuestionAndDefaultNo_data();
    void threeButtonQuestionAndDefaultNo();
    void fileDialogTakesFilterAndReturnsChosenName();
    void fileDialogCancelKeepsName();
    void fileDialogStartsInTheScriptsFolder_data();
    void fileDialogStartsInTheScriptsFolder();
    void clipboardIsReplaced();
};

void TestQtServices::realMessageBoxShowsTextTitleIconAndButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    // Both columns hold plain ints, cast back to a Qt button and compared with the int of the
    // returned Answer.
    QTest::newRow("yes") << int(QMessageBox::Yes) << int(PlatformServices::Answer::Yes);
    QTest::newRow("no") << int(QMessageBox::No) << int(PlatformServices::Answer::No);
}

void TestQtServices::realMessageBoxShowsTextTitleIconAndButtons() {
    QFETCH(int, button);
    QFETCH(int, answer);
    QtServices services;
    QString seenText, seenTitle;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons seenButtons;
    // With zero delay the timer runs only after messageBox has entered its modal loop, so the box
    // is already the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenIcon = box->icon();
        seenButtons = box->standardButtons();
        box->button(QMessageBox::StandardButton(button))->click();
    });
    const auto result = services.messageBox(
        QStringLiteral("카페주소를 복사 하시겠습니까?"), QStringLiteral("OrvandelVer.1"),
        PlatformServices::Icon::Question, PlatformServices::Buttons::YesNo);
    QCOMPARE(int(result), answer);
    QCOMPARE(seenText, QStringLiteral("카페주소를 복사 하시겠습니까?"));
    QCOMPARE(seenTitle, QStringLiteral("OrvandelVer.1"));
    QCOMPARE(seenIcon, QMessageBox::Question);
    QCOMPARE(seenButtons, QMessageBox::Yes | QMessageBox::No);
}

void TestQtServices::threeButtonQuestionAndDefaultNo_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("click"); // 0: press Return on the default button
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("answer");
    using B = PlatformServices::Buttons;
    using A = PlatformServices::Answer;
    // The masks the box must show: three buttons for YesNoCancel, two for YesNoDefaultNo.
    const int yesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("three: yes") << int(B::YesNoCancel) << int(QMessageBox::Yes) << yesNoCancel
                                << int(A::Yes);
    QTest::newRow("three: no") << int(B::YesNoCancel) << int(QMessageBox::No) << yesNoCancel
                               << int(A::No);
    QTest::newRow("three: cancel")
        << int(B::YesNoCancel) << int(QMessageBox::Cancel) << yesNoCancel << int(A::Cancel);
    // Return presses the box's default button, so the expected No holds only if YesNoDefaultNo
    // makes No the default.
    QTest::newRow("default no: return") << int(B::YesNoDefaultNo) << 0 << yesNo << int(A::No);
    QTest::newRow("default no: yes")
        << int(B::YesNoDefaultNo) << int(QMessageBox::Yes) << yesNo << int(A::Yes);
}

void TestQtServices::threeButtonQuestionAndDefaultNo() {
    QFETCH(int, buttons);
    QFETCH(int, click);
    QFETCH(int, shown);
    QFETCH(int, answer);
    QtServices services;
    int seenButtons = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenButtons = int(box->standardButtons());
        // A click of 0 means no button is named; the row instead tests the default button through
        // Return.
        if (click)
            box->button(QMessageBox::StandardButton(click))->click();
        else
            QTest::keyClick(box, Qt::Key_Return);
    });
    const auto result =
        services.messageBox(QStringLiteral("?"), QString(), PlatformServices::Icon::Question,
                            PlatformServices::Buttons(buttons));
    QCOMPARE(seenButtons, shown);
    QCOMPARE(int(result), answer);
}

void TestQtServices::okBoxWithoutTitleShowsApplicationTitle() {
    QtServices services;
    QString seenTitle;
    // Starting from Warning means the NoIcon check passes only if the timer really read the box's
    // icon.
    QMessageBox::Icon seenIcon = QMessageBox::Warning;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seenTitle = box->windowTitle();
        seenIcon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    // The title passed is empty, yet the box must show "Orvandel Ver.1", with a space, unlike the
    // "OrvandelVer.1" passed in the first test.
    QCOMPARE(services.messageBox(QStringLiteral("99가 최대치입니다."), QString(),
                                 PlatformServices::Icon::None, PlatformServices::Buttons::Ok),
             PlatformServices::Answer::Ok);
    QCOMPARE(seenTitle, QStringLiteral("Orvandel Ver.1"));
    QCOMPARE(seenIcon, QMessageBox::NoIcon);
}

void TestQtServices::fileDialogTakesFilterAndReturnsChosenName() {
    QTemporaryDir dir;
    QtServices services;
    FileDialogState state;
    state.title = QStringLiteral("파일 열기");
    // The "description|patterns" filter must become Qt's "description (patterns)" with the
    // trailing semicolon dropped: "파일(js)|*.js;" is shown as "파일(js) (*.js)". A filterIndex of 1
    // must select that single filter.
    state.filter = QStringLiteral("파일(js)|*.js;");
    state.filterIndex = 1;
    state.initialDir = dir.path();
    state.hideReadOnly = true;
    QString seenTitle, seenFilter;
    QStringList seenFilters;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seenTitle = dialog->windowTitle();
        seenFilters = dialog->nameFilters();
        seenFilter = dialog->selectedNameFilter();
        // Only Qt's widget-based dialog has a child line edit with this object name, so the test
        // needs that dialog rather than a native one.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("new.js"));
        static_cast<QDialog*>(dialog)->accept();
    });
    QVERIFY(services.runFileDialog(state, FileDialogMode::Save));
    QCOMPARE(seenTitle, QStringLiteral("파일 열기"));
    QCOMPARE(seenFilters, QStringList{QStringLiteral("파일(js) (*.js)")});
    QCOMPARE(seenFilter, QStringLiteral("파일(js) (*.js)"));
    // The chosen name is the typed name joined to initialDir.
    QCOMPARE(state.fileName, dir.filePath(QStringLiteral("new.js")));
}

void TestQtServices::fileDialogCancelKeepsName() {
    QtServices services;
    FileDialogState state;
    // A cancelled dialog must return false and leave a fileName set beforehand untouched.
    state.fileName = QStringLiteral("/tmp/kept.js");
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->reject();
    });
    QVERIFY(!services.runFileDialog(state, FileDialogMode::Open));
    QCOMPARE(state.fileName, QStringLiteral("/tmp/kept.js"));
}

void TestQtServices::fileDialogStartsInTheScriptsFolder_data() {
    QTest::addColumn<bool>("fullPath");
    QTest::newRow("folder and bare name") << false;
    QTest::newRow("full path as the name") << true;
}

// Windows' own dialog shows the folder it is given, whatever folder the offered name carries:
// the folder handed to QFileDialog must be the script's.
void TestQtServices::fileDialogStartsInTheScriptsFolder() {
    QFETCH(bool, fullPath);
    QTemporaryDir program;
    QTemporaryDir scripts;
    QtServices services;
    FileDialogState state;
    state.title = QStringLiteral("파일 열기");
    state.filter = QStringLiteral("파일(js)|*.js;");
    // In the full-path row initialDir points at an unrelated folder and the scripts folder comes
    // only from the name. Both rows must still open in the scripts folder with the bare name
    // "my.js".
    if (fullPath) {
        state.initialDir = program.path();
        state.fileName = scripts.filePath(QStringLiteral("my.js"));
    } else {
        state.initialDir = scripts.path();
        state.fileName = QStringLiteral("my.js");
    }
    QString seenFolder, seenName;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        seenFolder = dialog->directory().absolutePath();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        seenName = name->text();
        static_cast<QDialog*>(dialog)->accept();
    });
    QVERIFY(services.runFileDialog(state, FileDialogMode::Save));
    // Both sides go through absolutePath so the folder the dialog reports and the temporary path
    // are compared in the same form.
    QCOMPARE(seenFolder, QDir(scripts.path()).absolutePath());
    QCOMPARE(seenName, QStringLiteral("my.js"));
    QCOMPARE(state.fileName, scripts.filePath(QStringLiteral("my.js")));
}

void TestQtServices::clipboardIsReplaced() {
    QtServices services;
    // Setting "old" first shows that the second text replaces existing clipboard content, not
    // merely fills an empty clipboard.
    services.setClipboardText(QStringLiteral("old"));
    services.setClipboardText(QStringLiteral("https://example.org/x"));
    QCOMPARE(services.clipboardText(), QStringLiteral("https://example.org/x"));
}

QTEST_MAIN(TestQtServices)
#include "tst_qtservices.moc"
