/*
 * Qt Test suite that drives the mule settings window (MuleDialog) against copies of a stock mule
 * script, with the fixture's fake platform services answering every message box and file dialog.
 * Before each test, init writes a fresh mule.js and gives the main window a small character
 * script; after each test, cleanup checks that the character script is unchanged and that no
 * dialog went unanswered. A test opens the window with openMule or the menu item, then loads a
 * file with load: it queues a file answer and ticks Check1. It then types into fields, clicks
 * switches or the save button, and closes with closeWith. Results are read from the mule
 * document's plain text, the bytes on disk, and the recorded messages and file dialogs. Answers
 * must be queued before the click or close that shows the dialog taking them.
 */
#include "app/mainwindow.h"
#include "controls/candybutton/candybutton.h"
#include "dialogs/mule/muledialog.h"
#include "tests/support/caption.h"
#include "tests/support/mainwindowfixture.h"
#include "text/codepage.h"
#include "text/rtf.h"
#include "text/u8.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <optional>

using namespace orv;

namespace {

using Answer = PlatformServices::Answer;
using Icon = PlatformServices::Icon;
using Buttons = PlatformServices::Buttons;

// The character script holds lines that look like mule lines; none may change.
const QString kCharacterScript = QStringLiteral("expansion: false,\r\nmuleProfile: \"Main\",\r\n");

// The stock fixture as the document holds it: CR LF line ends.
QString stockText() {
    // Every LF becomes CR LF, so the fixture must hold bare LF ends; a CR LF already in it would
    // come out as CR CR LF.
    return QString::fromUtf8(test::fixtureBytes(QStringLiteral("mule-stock.js")))
        .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// A check box changes on a click on its indicator, not at the centre of a wide box.
void clickBox(QCheckBox* box, Qt::MouseButton button = Qt::LeftButton) {
    // The point is 8 pixels from the left edge and halfway down, for example (8, 10) on a box 21
    // pixels high. The modifier set is empty.
    QTest::mouseClick(box, button, {}, QPoint(8, box->height() / 2));
}

} // namespace

// Qt Test runs the private slots in declaration order. It runs init before each test function and
// each data row, and cleanup after each. A slot ending in _data supplies the rows its partner
// reads with QFETCH. The fixture base supplies m_form, m_services, m_dir, writeFile, script and
// shownWindow.
class TestMuleDialog : public QObject, public test::MainWindowFixture {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void menuItemShowsOneWindow();
    void startsEmptyWithItsCaptions_data();
    void startsEmptyWithItsCaptions();
    void loadFillsFieldsFromLiveCode_data();
    void loadFillsFieldsFromLiveCode();
    void loadShowsPathAndPreparesFileDialog();
    void loadTicksSwitchesFromScript_data();
    void loadTicksSwitchesFromScript();
    void clearEmptiesDocumentAndKeepsFields();
    void loadAgainAfterClear();
    void loadDialogStartsWhereAScriptIsKnown_data();
    void loadDialogStartsWhereAScriptIsKnown();
    void switchRewritesTheFirstBlockOnly_data();
    void switchRewritesTheFirstBlockOnly();
    void showsAndEditsTheFirstProfile();
    void switchIgnoresOtherMouseButtons();
    void undoShowsWhatTheMuleScriptHolds_data();
    void undoShowsWhatTheMuleScriptHolds();
    void saveChangesWritesField_data();
    void saveChangesWritesField();
    void saveChangesTwice();
    void saveChangesKeepsLineOfEmptyBox();
    void passwordMaskedUntilShown();
    void closeYesWritesFieldsAndSaves_data();
    void closeYesWritesFieldsAndSaves();
    void closeNoWritesNothing();
    void closeYesAfterClearWritesEmptyFile();
    void cancelOpenLoadsNothing();
    void cancelSaveWritesNothingAndStaysOpen();
    void unreadableFileIsReported_data();
    void unreadableFileIsReported();
    void failedSaveIsReportedAndKeepsFile_data();
    void failedSaveIsReportedAndKeepsFile();
    void uneditedSaveIsByteIdentical_data();
    void uneditedSaveIsByteIdentical();

private:
    // Builds the window directly on the main window's document, bypassing the menu item.
    MuleDialog* openMule();
    // Loads through the user's path: the queued file answer is taken by the open dialog that
    // ticking Check1 shows.
    void load(const QString& path);
    // Queues the answer to the closing question and, for Yes only, the save dialog's answer;
    // std::nullopt cancels that dialog.
    void closeWith(Answer answer, const std::optional<QString>& saveAs = std::nullopt);
    template <class T> T* child(const QString& name) const {
        // qFatal stops the whole run on a misspelled object name, so later steps never dereference
        // a null widget.
        T* found = m_mule->findChild<T*>(name);
        if (!found)
            qFatal("no child %s", qPrintable(name));
        return found;
    }
    QLineEdit* field(const QString& name) const { return child<QLineEdit>(name); }
    QCheckBox* box(const QString& name) const { return child<QCheckBox>(name); }

    // A QPointer becomes null once the window is deleted, which is how the closing tests see that
    // the window went away.
    QPointer<MuleDialog> m_mule;
    // Path of the per-test copy of the stock fixture, which tests may overwrite freely.
    QString m_mulePath;
};

void TestMuleDialog::init() {
    setUpWindow();
    // The main window's script is the character script: the mule window leaves it be.
    setScript(kCharacterScript);
    // The copy lives in the fixture's test folder, so rewriting it never touches the fixture
    // itself.
    m_mulePath =
        writeFile(QStringLiteral("mule.js"), test::fixtureBytes(QStringLiteral("mule-stock.js")));
}

void TestMuleDialog::cleanup() {
    // Deleting directly skips the close handler, so no closing question is asked and none needs an
    // answer. Deleting a null QPointer does nothing.
    delete m_mule; // without the closing question
    // Flushes objects deleted later, so nothing left by the window outlives the main window torn
    // down below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The script is read before tearDownWindow, while the main window and its document still
    // exist.
    const QString characterScript = script();
    tearDownWindow();
    QCOMPARE(characterScript, kCharacterScript);
    // Every message box and file dialog a test caused was one it answered.
    QCOMPARE(m_services->unanswered, 0);
}

MuleDialog* TestMuleDialog::openMule() {
    // The window is given the main window's document, the character script, together with the
    // shared services. The tests check that it only reads that document and never writes it.
    m_mule = new MuleDialog(m_form->document(), *m_services);
    m_mule->bringForward();
    return m_mule;
}

void TestMuleDialog::load(const QString& path) {
    // The answer must be queued before the click. If Check1 is already ticked, the click clears
    // instead, and the queued path stays unused.
    m_services->fileAnswers << path;
    clickBox(box(QStringLiteral("Check1")));
}

void TestMuleDialog::closeWith(Answer answer, const std::optional<QString>& saveAs) {
    m_services->answers << answer;
    // Only Yes leads to a save dialog, so No queues no file answer.
    if (answer == Answer::Yes)
        m_services->fileAnswers << saveAs;
    m_mule->close();
    // Closing deletes the window later; flushing here makes m_mule null before the caller checks
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestMuleDialog::menuItemShowsOneWindow() {
    // The action is found by its object name, the same Korean caption as the window title.
    auto* item = m_form->menuBar()->findChild<QAction*>(u8("창고지기설정"));
    QVERIFY(item);
    item->trigger();
    m_mule = shownWindow<MuleDialog>();
    QVERIFY(m_mule);
    QVERIFY(m_mule->isVisible());
    // The window is top-level, with no parent widget.
    QVERIFY(!m_mule->parentWidget());
    QCOMPARE(m_mule->windowTitle(), u8("창고지기설정"));
    QCOMPARE(child<QGroupBox>(QStringLiteral("Frame1"))->title(), u8("창고지기설정"));
    // Nothing is read when it opens.
    QVERIFY(m_services->fileDialogs.isEmpty());
    QVERIFY(m_mule->muleDocument().plainText().isEmpty());

    MuleDialog* first = m_mule;
    // A second trigger must bring back the same window: exactly one top-level widget is named
    // Form9, and it is the first one.
    item->trigger();
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->objectName() == QLatin1String("Form9");
    QCOMPARE(count, 1);
    QCOMPARE(m_mule.data(), first);
}

void TestMuleDialog::startsEmptyWithItsCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Value fields: the label beside the box.
    QTest::newRow("Text1") << "Text1" << u8("창고지기 프로필명 :");
    QTest::newRow("Text2") << "Text2" << u8("창고지기 계정 :");
    QTest::newRow("Text3") << "Text3" << u8("창고지기 비밀번호 :");
    QTest::newRow("Text4") << "Text4" << u8("창고지기 캐릭명 :");
    QTest::newRow("Text5") << "Text5" << u8("서버 :");
    QTest::newRow("Text17") << "Text17" << u8("창고지기 계정에 최대 생성될 캐릭수 :");
    QTest::newRow("Text6") << "Text6" << u8("창고지기가 만들 방제목 과 방비번 :");
    QTest::newRow("Text7") << "Text7" << u8("창고지기를 이용할 봇들의 프로필명 :");
    QTest::newRow("Text8") << "Text8" << u8("첫번째 봇 프로필명 :");
    // Check boxes: their own caption.
    QTest::newRow("Check1") << "Check1" << u8("창고지기 스크립트 불러오기");
    QTest::newRow("Check2") << "Check2" << u8("확장팩");
    QTest::newRow("Check3") << "Check3" << u8("래더캐릭");
    QTest::newRow("Check4") << "Check4" << u8("하드코어");
    QTest::newRow("Check5") << "Check5" << u8("첫번째 봇 프로필 시디키 해제");
    QTest::newRow("Check6") << "Check6" << u8("비밀번호 보기");
    QTest::newRow("CandyButton1") << "CandyButton1" << u8("수정내용 저장");
}

void TestMuleDialog::startsEmptyWithItsCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    openMule();
    QWidget* widget = child<QWidget>(name);
    // The kind of widget is picked by cast. Line edits are tried first, then check boxes, and
    // anything else must be a CandyButton.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QVERIFY(edit->text().isEmpty());
        QLabel* beside = nullptr;
        // The label is found by its buddy, not by name. If several labels share the buddy, the
        // last one found is kept.
        for (QLabel* label : m_mule->findChildren<QLabel*>())
            if (label->buddy() == edit)
                beside = label;
        QVERIFY(beside);
        QCOMPARE(beside->text(), caption);
        // Beside the box: on its row, to its left.
        QVERIFY(qAbs(beside->geometry().center().y() - edit->geometry().center().y()) < 4);
        QVERIFY(beside->geometry().right() < edit->geometry().left());
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        QVERIFY(!check->isChecked());
        QCOMPARE(check->text(), caption);
    } else {
        auto* button = qobject_cast<CandyButton*>(widget);
        QVERIFY(button);
        QCOMPARE(button->caption(), caption);
        // Integer division gives 121 by 25 pixels.
        QCOMPARE(button->size(), QSize(1815 / 15, 375 / 15));
    }
}

void TestMuleDialog::loadFillsFieldsFromLiveCode_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // The first block is the one read; the two lists are read inside their brackets.
    QTest::newRow("Text1 muleProfile") << "Text1"
                                       << "\"Keeper-A\"";
    QTest::newRow("Text2 accountPrefix") << "Text2"
                                         << "\"stashacc\"";
    QTest::newRow("Text3 accountPassword") << "Text3"
                                           << "\"pa55word\"";
    QTest::newRow("Text4 charPrefix") << "Text4"
                                      << "\"keepr\"";
    QTest::newRow("Text5 realm") << "Text5"
                                 << "\"asia\"";
    QTest::newRow("Text17 charsPerAcc") << "Text17"
                                        << "8";
    QTest::newRow("Text6 muleGameName") << "Text6"
                                        << "\"stash-\", \"x1\"";
    // The commented example above the real line is not the value.
    QTest::newRow("Text7 enabledProfiles") << "Text7"
                                           << "\"Sorc-1\", \"Pala-2\"";
    QTest::newRow("Text8 stopProfile") << "Text8"
                                       << "\"Sorc-1\"";
}

void TestMuleDialog::loadFillsFieldsFromLiveCode() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    openMule();
    load(m_mulePath);
    QCOMPARE(field(name)->text(), value);
}

void TestMuleDialog::loadShowsPathAndPreparesFileDialog() {
    openMule();
    // Before any load, the file dialog state holds no file name.
    QVERIFY(m_mule->fileDialog().fileName.isEmpty());
    load(m_mulePath);

    QVERIFY(box(QStringLiteral("Check1"))->isChecked());
    // The shown caption is the loaded path with native separators.
    QCOMPARE(test::shownCaption(m_mule), test::nativePath(m_mulePath));
    // After loading, the document holds the file's text with CR LF line ends, even though the file
    // on disk has LF.
    QCOMPARE(m_mule->muleDocument().plainText(), stockText());
    QVERIFY(m_services->messages.isEmpty());

    // Exactly one file dialog was shown: the open dialog triggered by the load.
    QCOMPARE(m_services->fileDialogs.size(), 1);
    const auto& call = m_services->fileDialogs.first();
    QCOMPARE(call.mode, FileDialogMode::Open);
    QCOMPARE(call.state.title, u8("파일 열기"));
    QCOMPARE(call.state.filter, u8("파일(js)|*.js;"));
    QCOMPARE(call.state.filterIndex, 1);
    QVERIFY(call.state.hideReadOnly);
    // With no script loaded anywhere, the open dialog starts in the services' own folder.
    QCOMPARE(call.state.initialDir, m_services->folder);

    // The strip shows the beginning of the mule script and cannot be edited.
    auto* rb = field(QStringLiteral("rb"));
    QVERIFY(rb->isReadOnly());
    QVERIFY(rb->text().startsWith(u8("// 창고지기 설정")));
}

void TestMuleDialog::loadTicksSwitchesFromScript_data() {
    // Rows name the keys set to true in the file before loading. The stock row expects only Check2
    // ticked, so the stock script has expansion true and the other three keys false.
    QTest::addColumn<QStringList>("trueLines"); // lines set to true in the script before loading
    QTest::addColumn<QList<bool>>("ticked");    // Check2, Check3, Check4, Check5
    QTest::newRow("stock") << QStringList{} << QList<bool>{true, false, false, false};
    QTest::newRow("ladder") << QStringList{"ladder"} << QList<bool>{true, true, false, false};
    QTest::newRow("hardcore") << QStringList{"hardcore"} << QList<bool>{true, false, true, false};
    QTest::newRow("key release") << QStringList{"stopProfileKeyRelease"}
                                 << QList<bool>{true, false, false, true};
}

void TestMuleDialog::loadTicksSwitchesFromScript() {
    QFETCH(QStringList, trueLines);
    QFETCH(QList<bool>, ticked);
    QString script = QString::fromUtf8(test::readBytes(m_mulePath));
    for (const QString& name : trueLines)
        script.replace(name + QStringLiteral(": false,"), name + QStringLiteral(": true,"));
    QVERIFY(test::writeBytes(m_mulePath, script.toUtf8()));
    openMule();
    load(m_mulePath);
    const QStringList boxes{"Check2", "Check3", "Check4", "Check5"};
    for (int i = 0; i < boxes.size(); ++i)
        QVERIFY2(box(boxes[i])->isChecked() == ticked[i], qPrintable(boxes[i]));
    // Ticking from the script writes nothing.
    QCOMPARE(m_mule->muleDocument().plainText(),
             script.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

void TestMuleDialog::clearEmptiesDocumentAndKeepsFields() {
    openMule();
    load(m_mulePath);
    // A click on a ticked Check1 clears the window instead of loading.
    clickBox(box(QStringLiteral("Check1")));

    QVERIFY(!box(QStringLiteral("Check1"))->isChecked());
    QVERIFY(m_mule->muleDocument().plainText().isEmpty());
    QVERIFY(field(QStringLiteral("rb"))->text().isEmpty());
    // Clearing keeps the field contents and switch states of the cleared script.
    QCOMPARE(field(QStringLiteral("Text1"))->text(), QStringLiteral("\"Keeper-A\""));
    QVERIFY(box(QStringLiteral("Check2"))->isChecked());
    QCOMPARE(test::shownCaption(m_mule), test::nativePath(m_mulePath));
    // Clearing asks for no file.
    QCOMPARE(m_services->fileDialogs.size(), 1);
}

void TestMuleDialog::loadAgainAfterClear() {
    const QString other = m_dir->filePath(QStringLiteral("other.js"));
    // The second script has only two tab-indented keys and LF line ends.
    QVERIFY(test::writeBytes(other, "\tmuleProfile: \"Other\",\n\texpansion: false,\n"));
    openMule();
    load(m_mulePath);
    clickBox(box(QStringLiteral("Check1")));
    // This load works only because Check1 was cleared first; a ticked box would have cleared the
    // window again.
    load(other);

    QVERIFY(box(QStringLiteral("Check1"))->isChecked());
    QCOMPARE(test::shownCaption(m_mule), test::nativePath(other));
    QCOMPARE(m_mule->muleDocument().plainText(),
             QStringLiteral("\tmuleProfile: \"Other\",\r\n\texpansion: false,\r\n"));
    QCOMPARE(field(QStringLiteral("Text1"))->text(), QStringLiteral("\"Other\""));
    // A key the new script lacks is shown empty.
    QVERIFY(field(QStringLiteral("Text2"))->text().isEmpty());
    // The open dialog offers the name it last returned.
    QCOMPARE(m_services->fileDialogs.last().state.fileName, QFileInfo(m_mulePath).fileName());
    QCOMPARE(m_services->fileDialogs.last().state.initialDir, QFileInfo(m_mulePath).absolutePath());
}

void TestMuleDialog::loadDialogStartsWhereAScriptIsKnown_data() {
    QTest::addColumn<bool>("characterScript"); // the main window's script came from a file
    QTest::addColumn<bool>("muleLoaded");      // a mule script was loaded (and cleared) before
    QTest::addColumn<bool>("typedAMissingName");
    QTest::addColumn<QString>("folder"); // where the next load dialog starts
    QTest::addColumn<QString>("name");   // and the name it offers
    // A folder column of "program" means the services' folder. Any other value is a subfolder of
    // the test folder.
    const QString program = QStringLiteral("program");
    QTest::newRow("no script known") << false << false << false << program << QString();
    QTest::newRow("the character script's folder")
        << true << false << false << QStringLiteral("chars") << QString();
    QTest::newRow("the mule script's folder before the character script's")
        << true << true << false << QStringLiteral("mules") << QStringLiteral("mule.js");
    QTest::newRow("a typed name that named no file, after a mule script")
        << true << true << true << QStringLiteral("mules") << QStringLiteral("mule.js");
    QTest::newRow("a typed name that named no file, before any mule script")
        << true << false << true << QStringLiteral("chars") << QString();
    QTest::newRow("a typed name that named no file, before any script")
        << false << false << true << program << QString();
}

void TestMuleDialog::loadDialogStartsWhereAScriptIsKnown() {
    QFETCH(bool, characterScript);
    QFETCH(bool, muleLoaded);
    QFETCH(bool, typedAMissingName);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    // Both subfolders are created for every row, whichever one the row expects.
    QDir top(m_dir->path());
    QVERIFY(top.mkpath(QStringLiteral("chars")) && top.mkpath(QStringLiteral("mules")));
    if (characterScript) {
        const QString character =
            writeFile(QStringLiteral("chars/sorc.js"), kCharacterScript.toUtf8());
        QString error;
        // Loading a file into the main window's document gives the character script a folder.
        QVERIFY2(m_form->document().load(character, &error), qPrintable(error));
    }
    const QString mule = writeFile(QStringLiteral("mules/mule.js"),
                                   test::fixtureBytes(QStringLiteral("mule-stock.js")));
    openMule();
    if (muleLoaded) {
        load(mule);
        QVERIFY(box(QStringLiteral("Check1"))->isChecked());
        // Clearing leaves Check1 unticked, so the later click opens the dialog again instead of
        // clearing.
        clickBox(box(QStringLiteral("Check1"))); // cleared: the box asks again next time
    }
    if (typedAMissingName) {
        // The path names no existing file. The load fails with one warning, and the rows show the
        // failed path changes neither the folder nor the name offered next.
        load(m_dir->filePath(QStringLiteral("elsewhere/typo.js")));
        QCOMPARE(m_services->messages.size(), 1); // it named no file
        QVERIFY(!box(QStringLiteral("Check1"))->isChecked());
    }
    // Cancelling the last dialog answers it, so cleanup sees no unanswered dialog, and nothing is
    // loaded.
    m_services->fileAnswers << std::nullopt;
    clickBox(box(QStringLiteral("Check1")));
    const auto& shown = m_services->fileDialogs.last();
    QCOMPARE(shown.mode, FileDialogMode::Open);
    QCOMPARE(shown.state.initialDir,
             folder == QStringLiteral("program") ? m_services->folder : m_dir->filePath(folder));
    QCOMPARE(shown.state.fileName, name);
}

void TestMuleDialog::switchRewritesTheFirstBlockOnly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("falseLine");
    QTest::addColumn<QString>("trueLine");
    QTest::newRow("Check2") << "Check2"
                            << "expansion: false,"
                            << "expansion: true,";
    QTest::newRow("Check3") << "Check3"
                            << "ladder: false,"
                            << "ladder: true,";
    QTest::newRow("Check4") << "Check4"
                            << "hardcore: false,"
                            << "hardcore: true,";
    QTest::newRow("Check5") << "Check5"
                            << "stopProfileKeyRelease: false,"
                            << "stopProfileKeyRelease: true,";
}

void TestMuleDialog::switchRewritesTheFirstBlockOnly() {
    QFETCH(QString, name);
    QFETCH(QString, falseLine);
    QFETCH(QString, trueLine);
    openMule();
    load(m_mulePath);
    QCheckBox* check = box(name);
    const bool before = check->isChecked();
    const QString loaded = m_mule->muleDocument().plainText();
    const QString from = before ? trueLine : falseLine;
    const QString to = before ? falseLine : trueLine;
    // The fixture must hold the line twice, once per profile block, or the test could not show
    // that the second block is left alone.
    QCOMPARE(loaded.count(from), 2);

    // The box shows the first profile, and its change rewrites that profile's line alone: the
    // second block stays byte for byte.
    clickBox(check);
    QCOMPARE(check->isChecked(), !before);
    QString expected = loaded;
    // Only the first occurrence is replaced. If from stood at offsets 120 and 900, only the text
    // at 120 changes.
    expected.replace(loaded.indexOf(from), from.size(), to);
    QCOMPARE(m_mule->muleDocument().plainText(), expected);

    // The keyboard is the user's change too.
    check->setFocus();
    // Space on a focused check box toggles it back, and the document returns exactly to the loaded
    // text; the checks do not tell whether a second rewrite or something else restored it.
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(check->isChecked(), before);
    QCOMPARE(m_mule->muleDocument().plainText(), loaded);
}

// With the profiles' values differing, the window shows the first profile's, and a value written
// changes that profile only.
void TestMuleDialog::showsAndEditsTheFirstProfile() {
    // This is the raw fixture text, with LF ends; it is converted only where it is compared with
    // the document.
    QString two = QString::fromUtf8(test::fixtureBytes(QStringLiteral("mule-stock.js")));
    // The second profile is on the ladder; the first is not.
    const qsizetype second = two.indexOf(QStringLiteral("\"Mule2\""));
    QVERIFY(second > 0);
    // 14 is the length of "ladder: false,". The search starts at the second profile's name, so
    // only the second block's line changes.
    two.replace(two.indexOf(QStringLiteral("ladder: false,"), second), 14,
                QStringLiteral("ladder: true,"));
    QVERIFY(test::writeBytes(m_mulePath, two.toUtf8()));
    openMule();
    load(m_mulePath);
    QVERIFY(!box(QStringLiteral("Check3"))->isChecked());
    // The first profile's charsPerAcc is 8.
    QCOMPARE(field(QStringLiteral("Text17"))->text(), QStringLiteral("8"));
    field(QStringLiteral("Text17"))->setText(QStringLiteral("6"));
    clickBox(box(QStringLiteral("Check4"))); // hardcore, in the first profile
    // The button writes the typed Text17. The Check4 click has already rewritten its line.
    QTest::mouseClick(child<QWidget>(QStringLiteral("CandyButton1")), Qt::LeftButton);
    const QString after = m_mule->muleDocument().plainText();
    // From the second profile's name to the end, the saved text must equal the edited raw text
    // from the same point, converted to CR LF.
    QCOMPARE(after.mid(after.indexOf(QStringLiteral("\"Mule2\""))),
             two.mid(second).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    // The text before the second profile's name is the first block, which must carry both the
    // typed value and the ticked switch.
    QVERIFY(after.left(after.indexOf(QStringLiteral("\"Mule2\"")))
                .contains(QStringLiteral("charsPerAcc: 6,")));
    QVERIFY(after.left(after.indexOf(QStringLiteral("\"Mule2\"")))
                .contains(QStringLiteral("hardcore: true,")));
}

void TestMuleDialog::switchIgnoresOtherMouseButtons() {
    openMule();
    load(m_mulePath);
    const QString loaded = m_mule->muleDocument().plainText();
    // A right click at the indicator must change neither the box nor the document.
    clickBox(box(QStringLiteral("Check3")), Qt::RightButton);
    QVERIFY(!box(QStringLiteral("Check3"))->isChecked());
    QCOMPARE(m_mule->muleDocument().plainText(), loaded);
    // Nor does a right click on Check1 clear the mule document.
    clickBox(box(QStringLiteral("Check1")), Qt::RightButton);
    QVERIFY(box(QStringLiteral("Check1"))->isChecked());
    QCOMPARE(m_mule->muleDocument().plainText(), loaded);
}

void TestMuleDialog::undoShowsWhatTheMuleScriptHolds_data() {
    // Rows whose clicked column is empty make an edit in the character script instead. There,
    // Ctrl+Z goes to the main window.
    QTest::addColumn<QString>("clicked"); // a switch of the mule window; empty: none
    QTest::addColumn<bool>("redone");
    QTest::addColumn<QList<bool>>("ticked"); // Check2, Check3, Check4, Check5 afterwards
    QTest::newRow("ladder ticked, undone")
        << "Check3" << false << QList<bool>{true, false, false, false};
    QTest::newRow("expansion unticked, undone")
        << "Check2" << false << QList<bool>{true, false, false, false};
    QTest::newRow("ladder ticked, undone, redone")
        << "Check3" << true << QList<bool>{true, true, false, false};
    // The character script's own step, undone from the main window.
    QTest::newRow("a step of the character script undone")
        << QString() << false << QList<bool>{true, false, false, false};
}

// Whichever document an undo or redo changes, the mule window's switches show the mule script
// (the character script here says "expansion: false,", the mule script "expansion: true,").
void TestMuleDialog::undoShowsWhatTheMuleScriptHolds() {
    QFETCH(QString, clicked);
    QFETCH(bool, redone);
    QFETCH(QList<bool>, ticked);
    // The main window is shown because Ctrl+Z and Ctrl+Y reach the program only through its menus.
    m_form->show(); // the program's shortcuts live in its main window's menus
    // Opening through the menu item, not openMule, gives the window the same setup the program
    // gives it.
    m_form->findChild<QAction*>(u8("창고지기설정"))->trigger();
    m_mule = shownWindow<MuleDialog>();
    QVERIFY(m_mule);
    load(m_mulePath);
    QVERIFY(box(QStringLiteral("Check2"))->isChecked());
    QWidget* front = m_mule;
    if (clicked.isEmpty()) {
        ScriptDocument& character = m_form->document();
        // One undoable step on the character script: the value between "muleProfile: " and ","
        // changes from "Main" to "Other". The full resulting text is passed with it.
        character.applyEdit(EditStep::valueStep(QStringLiteral("muleProfile: "),
                                                QStringLiteral(","), QStringLiteral("\"Main\""),
                                                QStringLiteral("\"Other\"")),
                            QString(kCharacterScript).replace(u8("Main"), u8("Other")));
        // For this row, the key presses go to the main window rather than the mule window.
        front = m_form.get();
    } else {
        clickBox(box(clicked));
    }
    front->activateWindow();
    // Shortcuts reach only the active window, so the test waits until the window is active before
    // sending keys.
    QVERIFY(QTest::qWaitForWindowActive(front));
    box(QStringLiteral("Check1"))->setFocus(); // not a text field, which takes Ctrl+Z itself
    // Redo follows undo only in the row that asks for it.
    QTest::keyClick(front, Qt::Key_Z, Qt::ControlModifier);
    if (redone)
        QTest::keyClick(front, Qt::Key_Y, Qt::ControlModifier);
    const QStringList boxes{"Check2", "Check3", "Check4", "Check5"};
    for (int i = 0; i < boxes.size(); ++i)
        QVERIFY2(box(boxes[i])->isChecked() == ticked[i], qPrintable(boxes[i]));
    // Both ways, the character script ends as it began: mule rows never touch it, and the
    // character row's undo restores "Main".
    QCOMPARE(script(), kCharacterScript);
}

void TestMuleDialog::saveChangesWritesField_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("oldLine");
    QTest::addColumn<QString>("newLine");
    QTest::newRow("Text1") << "Text1"
                           << "\"Keeper-B\""
                           << "muleProfile: \"Keeper-A\","
                           << "muleProfile: \"Keeper-B\",";
    QTest::newRow("Text2") << "Text2"
                           << "\"vault\""
                           << "accountPrefix: \"stashacc\","
                           << "accountPrefix: \"vault\",";
    QTest::newRow("Text3") << "Text3"
                           << "\"s3cret!\""
                           << "accountPassword: \"pa55word\","
                           << "accountPassword: \"s3cret!\",";
    // A Korean value checks that non-ASCII text is written unchanged.
    QTest::newRow("Text4") << "Text4" << u8("\"창고\"") << "charPrefix: \"keepr\","
                           << u8("charPrefix: \"창고\",");
    QTest::newRow("Text5") << "Text5"
                           << "\"europe\""
                           << "realm: \"asia\","
                           << "realm: \"europe\",";
    // Both blocks hold the same line, so both change.
    QTest::newRow("Text17") << "Text17"
                            << "4"
                            << "charsPerAcc: 8,"
                            << "charsPerAcc: 4,";
    QTest::newRow("Text6") << "Text6"
                           << "\"vault-\", \"y2\""
                           << "muleGameName: [\"stash-\", \"x1\"],"
                           << "muleGameName: [\"vault-\", \"y2\"],";
    // The real line changes, the commented example above it does not.
    QTest::newRow("Text7") << "Text7"
                           << "\"Sorc-1\", \"Pala-2\", \"Amaz-3\""
                           << "\t\tenabledProfiles: [\"Sorc-1\", \"Pala-2\"],"
                           << "\t\tenabledProfiles: [\"Sorc-1\", \"Pala-2\", \"Amaz-3\"],";
    QTest::newRow("Text8") << "Text8"
                           << "\"Pala-2\""
                           << "stopProfile: \"Sorc-1\","
                           << "stopProfile: \"Pala-2\",";
}

void TestMuleDialog::saveChangesWritesField() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, oldLine);
    QFETCH(QString, newLine);
    openMule();
    load(m_mulePath);
    const QString loaded = m_mule->muleDocument().plainText();
    QVERIFY(loaded.contains(oldLine));
    // setText is not the button, so the document changes only at the click below.
    field(name)->setText(typed);
    QTest::mouseClick(child<CandyButton>(QStringLiteral("CandyButton1")), Qt::LeftButton);

    // The first profile's line, the one the window shows.
    QString expected = loaded;
    // Only the first occurrence of the old line is expected to change.
    expected.replace(loaded.indexOf(oldLine), oldLine.size(), newLine);
    QCOMPARE(m_mule->muleDocument().plainText(), expected);
    // The commented example line survives the rewrite.
    QVERIFY(m_mule->muleDocument().plainText().contains(
        u8("// example: enabledProfiles: [\"profile 1\", \"profile 2\"],")));
    // The button writes no file and asks nothing.
    QCOMPARE(test::readBytes(m_mulePath), test::fixtureBytes(QStringLiteral("mule-stock.js")));
    QVERIFY(m_services->messages.isEmpty());
    // Still one file dialog: the button showed neither a save dialog nor a message.
    QCOMPARE(m_services->fileDialogs.size(), 1);
    QVERIFY(field(QStringLiteral("rb"))->text().startsWith(u8("// 창고지기 설정")));
}

void TestMuleDialog::saveChangesTwice() {
    openMule();
    load(m_mulePath);
    auto* button = child<CandyButton>(QStringLiteral("CandyButton1"));
    field(QStringLiteral("Text1"))->setText(QStringLiteral("\"Keeper-B\""));
    field(QStringLiteral("Text5"))->setText(QStringLiteral("\"europe\""));
    // The first press writes both typed values.
    QTest::mouseClick(button, Qt::LeftButton);
    field(QStringLiteral("Text1"))->setText(QStringLiteral("\"Keeper-C\""));
    // The second press writes Text1 again, over the value the first press wrote.
    QTest::mouseClick(button, Qt::LeftButton);

    const QString text = m_mule->muleDocument().plainText();
    QVERIFY(text.contains(QStringLiteral("muleProfile: \"Keeper-C\",")));
    QVERIFY(!text.contains(QStringLiteral("Keeper-A")));
    QVERIFY(!text.contains(QStringLiteral("Keeper-B")));
    // A field left alone at the second press stays as the first press wrote it.
    QVERIFY(text.contains(QStringLiteral("realm: \"europe\",")));
    // The whole text must equal the stock text with every "Keeper-A" turned into "Keeper-C" and
    // the realm changed, and nothing else.
    QCOMPARE(text,
             QString(stockText())
                 .replace(QStringLiteral("Keeper-A"), QStringLiteral("Keeper-C"))
                 .replace(QStringLiteral("realm: \"asia\""), QStringLiteral("realm: \"europe\"")));
}

void TestMuleDialog::saveChangesKeepsLineOfEmptyBox() {
    openMule();
    load(m_mulePath);
    // Emptied boxes leave their lines as they were, so the document still equals the stock text
    // after the press.
    field(QStringLiteral("Text5"))->clear();
    field(QStringLiteral("Text7"))->clear();
    QTest::mouseClick(child<CandyButton>(QStringLiteral("CandyButton1")), Qt::LeftButton);
    QCOMPARE(m_mule->muleDocument().plainText(), stockText());
}

void TestMuleDialog::passwordMaskedUntilShown() {
    openMule();
    load(m_mulePath);
    QLineEdit* password = field(QStringLiteral("Text3"));
    QCheckBox* show = box(QStringLiteral("Check6"));
    // The password box starts masked and the show box starts unticked.
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QVERIFY(!show->isChecked());
    // Beside the password box.
    QVERIFY(qAbs(show->geometry().center().y() - password->geometry().center().y()) < 4);
    // The show box sits to the right of the password box.
    QVERIFY(show->geometry().left() > password->geometry().right());

    clickBox(show);
    // Each click flips the echo mode, masked and shown in turn.
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    clickBox(show);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // Showing the password is no edit of the mule script.
    QCOMPARE(m_mule->muleDocument().plainText(), stockText());
}

void TestMuleDialog::closeYesWritesFieldsAndSaves_data() {
    // Rows save over the loaded file, to a new .js name, or to an .rtf name.
    QTest::addColumn<QString>("target"); // empty: the loaded file
    QTest::newRow("over the loaded file") << QString();
    QTest::newRow("another .js file") << "copy.js";
    QTest::newRow("an .rtf file") << "copy.rtf";
}

void TestMuleDialog::closeYesWritesFieldsAndSaves() {
    QFETCH(QString, target);
    const QString path = target.isEmpty() ? m_mulePath : m_dir->filePath(target);
    openMule();
    load(m_mulePath);
    // Clicking the ladder switch rewrites the first block at once.
    clickBox(box(QStringLiteral("Check3")));
    // Typed but never saved with the button: closing with Yes writes it too.
    field(QStringLiteral("Text3"))->setText(QStringLiteral("\"n3w\""));
    // The path is queued as the save dialog's answer, behind the Yes for the question.
    closeWith(Answer::Yes, path);

    QVERIFY(m_mule.isNull());
    // The only message is the closing question; a successful save shows no message.
    QCOMPARE(m_services->messages.size(), 1);
    const auto& question = m_services->messages.first();
    QCOMPARE(question.text, u8("설정을 저장하시겠습니까?"));
    QCOMPARE(question.title, QStringLiteral("OrvandelVer.1"));
    QCOMPARE(question.icon, Icon::None);
    QCOMPARE(question.buttons, Buttons::YesNo);

    // Two dialogs: the open for the load, then the save.
    QCOMPARE(m_services->fileDialogs.size(), 2);
    const auto& call = m_services->fileDialogs.last();
    QCOMPARE(call.mode, FileDialogMode::Save);
    // The save dialog keeps the title the load left and offers the loaded file's name.
    QCOMPARE(call.state.title, u8("파일 열기"));
    QCOMPARE(call.state.fileName, QFileInfo(m_mulePath).fileName());
    QCOMPARE(call.state.filter, u8("파일(js)|*.js;"));
    QCOMPARE(call.state.filterIndex, 1);
    QVERIFY(call.state.hideReadOnly);
    QCOMPARE(call.state.initialDir, QFileInfo(m_mulePath).absolutePath());

    // The first profile changes; the second keeps its ladder switch.
    QString expected = stockText();
    // The first "ladder: false," is in the first block; the second block keeps false.
    expected.replace(expected.indexOf(QStringLiteral("ladder: false,")), 14,
                     QStringLiteral("ladder: true,"));
    // The new password replaces "pa55word" wherever the stock text holds it.
    expected.replace(QStringLiteral("\"pa55word\""), QStringLiteral("\"n3w\""));
    const QByteArray written = test::readBytes(path);
    // An .rtf target is written as RTF and decoded back to CR LF plain text for the comparison.
    if (path.endsWith(QStringLiteral(".rtf"))) {
        QVERIFY(written.startsWith("{\\rtf"));
        QCOMPARE(rtfToPlainText(written), expected);
    } else {
        // Written back with the file's own LF line ends.
        QCOMPARE(QString::fromUtf8(written),
                 QString(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void TestMuleDialog::closeNoWritesNothing() {
    openMule();
    load(m_mulePath);
    clickBox(box(QStringLiteral("Check2")));
    field(QStringLiteral("Text1"))->setText(QStringLiteral("\"Keeper-B\""));
    QTest::mouseClick(child<CandyButton>(QStringLiteral("CandyButton1")), Qt::LeftButton);
    // With No, no save dialog is shown and no file answer is queued.
    closeWith(Answer::No);

    QVERIFY(m_mule.isNull());
    QCOMPARE(m_services->messages.size(), 1);
    QCOMPARE(m_services->fileDialogs.size(), 1); // only the load
    // The earlier button press changed only the document; the file on disk still matches the
    // fixture.
    QCOMPARE(test::readBytes(m_mulePath), test::fixtureBytes(QStringLiteral("mule-stock.js")));
}

void TestMuleDialog::closeYesAfterClearWritesEmptyFile() {
    openMule();
    load(m_mulePath);
    // Clearing empties the document before the close.
    clickBox(box(QStringLiteral("Check1")));
    const QString path = m_dir->filePath(QStringLiteral("empty.js"));
    // The save still happens with Yes, to a new path.
    closeWith(Answer::Yes, path);
    QVERIFY(m_mule.isNull());
    QVERIFY(QFile::exists(path));
    // The file exists and holds zero bytes.
    QCOMPARE(test::readBytes(path), QByteArray());
}

void TestMuleDialog::cancelOpenLoadsNothing() {
    openMule();
    // A cancelled open dialog loads nothing and leaves Check1 unticked.
    m_services->fileAnswers << std::nullopt;
    clickBox(box(QStringLiteral("Check1")));

    QCOMPARE(m_services->fileDialogs.size(), 1);
    QVERIFY(!box(QStringLiteral("Check1"))->isChecked());
    QVERIFY(m_mule->muleDocument().plainText().isEmpty());
    // The title is the bare caption, with no path.
    QCOMPARE(m_mule->windowTitle(), u8("창고지기설정"));
    QVERIFY(field(QStringLiteral("Text1"))->text().isEmpty());
    QVERIFY(m_services->messages.isEmpty());

    // The next press tries again.
    load(m_mulePath);
    QVERIFY(box(QStringLiteral("Check1"))->isChecked());
    QCOMPARE(m_mule->muleDocument().plainText(), stockText());
}

void TestMuleDialog::cancelSaveWritesNothingAndStaysOpen() {
    openMule();
    load(m_mulePath);
    field(QStringLiteral("Text1"))->setText(QStringLiteral("\"Keeper-B\""));
    // Yes followed by a cancelled save dialog keeps the window open.
    closeWith(Answer::Yes, std::nullopt);

    QVERIFY(!m_mule.isNull());
    QVERIFY(m_mule->isVisible());
    QCOMPARE(test::readBytes(m_mulePath), test::fixtureBytes(QStringLiteral("mule-stock.js")));
    // Nothing is lost: the edit is in the mule document, ready for the next try.
    QVERIFY(
        m_mule->muleDocument().plainText().contains(QStringLiteral("muleProfile: \"Keeper-B\",")));

    // A second close, answered No, needs no save dialog and deletes the window.
    closeWith(Answer::No);
    QVERIFY(m_mule.isNull());
    QCOMPARE(test::readBytes(m_mulePath), test::fixtureBytes(QStringLiteral("mule-stock.js")));
}

void TestMuleDialog::unreadableFileIsReported_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.js";
    // "folder" names a directory and "plain.rtf" a file of plain text under an .rtf name.
    QTest::newRow("a folder") << "folder";
    QTest::newRow("rtf name, not rtf") << "plain.rtf";
}

void TestMuleDialog::unreadableFileIsReported() {
    QFETCH(QString, name);
    const QString path = m_dir->filePath(name);
    // Both the folder and plain.rtf are created in every row, so each row finds the same
    // surroundings.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    QVERIFY(test::writeBytes(m_dir->filePath(QStringLiteral("plain.rtf")), "realm: \"asia\",\n"));
    openMule();
    load(path);

    QCOMPARE(m_services->messages.size(), 1);
    const auto& warning = m_services->messages.first();
    QCOMPARE(warning.icon, Icon::Warning);
    QCOMPARE(warning.buttons, Buttons::Ok);
    QCOMPARE(warning.title, QStringLiteral("Orvandel Ver.1"));
    // The warning names the path with native separators.
    QVERIFY2(warning.text.contains(QDir::toNativeSeparators(path)), qPrintable(warning.text));
    QVERIFY(!box(QStringLiteral("Check1"))->isChecked());
    QVERIFY(m_mule->muleDocument().plainText().isEmpty());
    QCOMPARE(m_mule->windowTitle(), u8("창고지기설정"));
    QVERIFY(field(QStringLiteral("Text5"))->text().isEmpty());
}

void TestMuleDialog::failedSaveIsReportedAndKeepsFile_data() {
    // Rows save to a missing folder or to the test folder itself ("."). The third row writes over
    // a code-page file a value that code page cannot encode.
    QTest::addColumn<bool>("legacyCodePage"); // the mule script is in the Korean code page
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("target"); // empty: the loaded file
    QTest::newRow("folder that does not exist") << false << "\"Keeper-B\""
                                                << "nowhere/mule.js";
    QTest::newRow("a folder") << false << "\"Keeper-B\""
                              << ".";
    // The code page cannot hold the emoji: refused, nothing replaced by a question mark.
    QTest::newRow("text the code page cannot hold") << true << u8("\"Keeper-\U0001F600\"") << "";
}

void TestMuleDialog::failedSaveIsReportedAndKeepsFile() {
    QFETCH(bool, legacyCodePage);
    QFETCH(QString, typed);
    QFETCH(QString, target);
    if (legacyCodePage) {
        // encode returns nothing when the text cannot be encoded; the fixture must encode, or the
        // test stops here.
        const std::optional<QByteArray> bytes = CodePage(949).encode(
            QString::fromUtf8(test::fixtureBytes(QStringLiteral("mule-stock.js"))));
        QVERIFY(bytes);
        QVERIFY(test::writeBytes(m_mulePath, *bytes));
    }
    // These bytes are compared after the failed save to prove the file is untouched.
    const QByteArray original = test::readBytes(m_mulePath);
    const QString path = target.isEmpty() ? m_mulePath : m_dir->filePath(target);
    openMule();
    load(m_mulePath);
    QCOMPARE(field(QStringLiteral("Text1"))->text(), QStringLiteral("\"Keeper-A\""));
    field(QStringLiteral("Text1"))->setText(typed);
    closeWith(Answer::Yes, path);

    // Two messages: the closing question first, then the warning.
    QCOMPARE(m_services->messages.size(), 2);
    const auto& warning = m_services->messages.last();
    QCOMPARE(warning.icon, Icon::Warning);
    QCOMPARE(warning.buttons, Buttons::Ok);
    QCOMPARE(warning.title, QStringLiteral("Orvandel Ver.1"));
    QVERIFY2(warning.text.contains(QDir::toNativeSeparators(path)), qPrintable(warning.text));
    // The window stays, with the edit, and the file on disk is whole.
    QVERIFY(!m_mule.isNull());
    // The typed value stays in the document, after its key.
    QVERIFY(m_mule->muleDocument().plainText().contains(QStringLiteral("muleProfile: ") + typed));
    QCOMPARE(test::readBytes(m_mulePath), original);
    // mule.js is the only file left in the test folder: no copy and no leftover file was written.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("mule.js")});
}

void TestMuleDialog::uneditedSaveIsByteIdentical_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    const QByteArray stock = test::fixtureBytes(QStringLiteral("mule-stock.js"));
    // Each row gives the source bytes and a name whose extension is also used for the copy.
    QTest::newRow("UTF-8, LF") << stock << "mule.js";
    QTest::newRow("UTF-8 with BOM, CR LF")
        << QByteArray("\xEF\xBB\xBF") + QByteArray(stock).replace("\n", "\r\n") << "mule.js";
    QTest::newRow("Korean code page")
        << CodePage(949).encode(QString::fromUtf8(stock)).value_or("not encodable") << "mule.js";
    // chopped(1) drops the fixture's last byte, its final LF.
    QTest::newRow("no final line end") << stock.chopped(1) << "mule.js";
    // An RTF source built from the CR LF form of the text.
    QTest::newRow("RTF") << plainTextToRtf(QString::fromUtf8(stock).replace(QLatin1Char('\n'),
                                                                            QStringLiteral("\r\n")))
                         << "mule.rtf";
}

void TestMuleDialog::uneditedSaveIsByteIdentical() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    const QString source = m_dir->filePath(name);
    QVERIFY(test::writeBytes(source, bytes));
    // The copy keeps the source's extension: section(u'.', -1) gives "js" or "rtf", so the copy is
    // "copy.js" or "copy.rtf".
    const QString copy = m_dir->filePath(QStringLiteral("copy.") + name.section(u'.', -1));
    openMule();
    load(source);
    QCOMPARE(field(QStringLiteral("Text1"))->text(), QStringLiteral("\"Keeper-A\""));
    // Closing with Yes writes the unchanged fields back, which must change no byte.
    closeWith(Answer::Yes, copy);
    QVERIFY(m_mule.isNull());
    // The copy must match the source byte for byte: encoding, byte order mark, line ends, final
    // line end and RTF form all kept.
    QCOMPARE(test::readBytes(copy), bytes);
}

// QTEST_MAIN creates the QApplication and runs every test slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMuleDialog)
#include "tst_muledialog.moc"
