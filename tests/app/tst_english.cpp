// The program in English: every window and every message shows no Hangul outside the script's
// own content; in both languages every caption fits the widget that shows it; and a change of
// language with windows open keeps what they hold. The suite runs once at 1.0x and once at
// 1.5x scale (QT_SCALE_FACTOR, tests/CMakeLists.txt).
#include "app/language.h"
#include "controls/candybutton/candybutton.h"
#include "dialogs/common/settingsdialog.h"
#include "tests/support/mainwindowfixture.h"
#include "text/u8.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>

#include <span>

using namespace orv;
using orv::u8;

namespace {

bool hasHangul(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x11FF) ||
            (u >= 0x3130 && u <= 0x318F))
            return true;
    }
    return false;
}

// Where a text stands, for the failure message.
QString placeOf(const QObject* object) {
    QStringList names;
    for (const QObject* o = object; o; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return names.join(u'/');
}

// Every text the program itself shows in window, with where it stands: captions, titles, tooltips,
// accessible names, menu items, headers, the items of drop-downs that choose among captions. Not
// the script's content: what edit boxes hold, the lines of lists and the cells of tables.
QList<std::pair<QString, QString>> programTexts(QWidget* window) {
    QList<std::pair<QString, QString>> texts;
    const auto add = [&texts](const QObject* where, const QString& text) {
        if (!text.isEmpty())
            texts.append({placeOf(where), text});
    };
    add(window, window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        add(w, w->toolTip());
        add(w, w->accessibleName());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(w, label->text());
        else if (auto* candy = qobject_cast<CandyButton*>(w))
            add(w, candy->caption());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(w, button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            add(w, group->title());
        else if (auto* menu = qobject_cast<QMenu*>(w))
            add(w, menu->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(w, edit->placeholderText());
        else if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable()) {
            for (int i = 0; i < combo->count(); ++i)
                add(w, combo->itemText(i));
        } else if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model()) {
            for (int i = 0; i < header->count(); ++i)
                add(w, header->model()->headerData(i, header->orientation()).toString());
        }
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        add(action, action->text());
        add(action, action->toolTip() == QString(action->text()).remove(u'&') ? QString()
                                                                              : action->toolTip());
    }
    return texts;
}

// The widgets of window whose caption is wider or taller than the widget shows.
QStringList clippedTexts(QWidget* window) {
    QStringList clipped;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const bool captioned = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                               qobject_cast<CandyButton*>(w);
        if (!captioned)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w);
            label && (label->wordWrap() || label->text().isEmpty()))
            continue;
        const QSize hint = w->sizeHint();
        // A caption that fits its widget must not touch its frame either: a face a little
        // wider than measured (another system's) would be cut by the frame's border.
        if (auto* frame = qobject_cast<QGroupBox*>(w->parentWidget())) {
            const int right = w->geometry().left() + hint.width();
            if (right > frame->contentsRect().right() - 2)
                clipped << QStringLiteral("%1: ends at %2, its frame's border at %3")
                               .arg(placeOf(w))
                               .arg(right)
                               .arg(frame->contentsRect().right());
        }
        if (hint.width() > w->width() || hint.height() > w->height())
            clipped << QStringLiteral("%1: needs %2x%3, has %4x%5")
                           .arg(placeOf(w))
                           .arg(hint.width())
                           .arg(hint.height())
                           .arg(w->width())
                           .arg(w->height());
    }
    return clipped;
}

} // namespace

Q_DECLARE_METATYPE(orv::Language)

class TestEnglish : public QObject, private test::MainWindowFixture {
    Q_OBJECT

private slots:
    // The language chosen is remembered in the test mode's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        useLanguage(*qApp, Language::Korean);
        setUpWindow();
        QVERIFY(loadFixture(QStringLiteral("sample-character.js")));
        m_form->show();
    }
    void cleanup() {
        tearDownWindow();
        rememberLanguage(Language::Korean);
        useLanguage(*qApp, Language::Korean);
    }

    void everyWindowInEnglish_data();
    void everyWindowInEnglish();
    void everyCaptionFits_data();
    void everyCaptionFits();
    void messagesInEnglish();
    void switchKeepsWhatWindowsHold();
    void editMenuNamesTheStepInTheLanguageInUse_data();
    void editMenuNamesTheStepInTheLanguageInUse();

private:
    // Shows the window a row names: a menu item's, a class window through the class selector,
    // or the main window itself ("").
    QWidget* showWindow(const QString& how) {
        if (how.isEmpty())
            return m_form.get();
        if (how.startsWith(QStringLiteral("class:"))) {
            m_form->chooseClass(how.mid(6));
            return QApplication::activeWindow() ? QApplication::activeWindow()
                                                : shownWindow<SettingsDialog>();
        }
        auto* action = m_form->findChild<QAction*>(how);
        if (!action)
            return nullptr;
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        action->trigger();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.contains(w) && !qobject_cast<QMenu*>(w))
                return w;
        // A window made before and shown again.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != m_form.get() && !qobject_cast<QMenu*>(w))
                return w;
        return nullptr;
    }
};

// Every window of the program, and how a user reaches it (see showWindow).
static std::span<const std::pair<const char*, QString>> windowsToWalk() {
    static const std::pair<const char*, QString> windows[] = {
        {"main window", QString()},
        {"hunting", u8("사냥터설정")},
        {"character", u8("캐릭터설정")},
        {"necromancer", u8("class:네크로맨서")},
        {"assassin", u8("class:어쌔신")},
        {"sorceress", u8("class:소서리스")},
        {"cubing", u8("큐빙설정")},
        {"runewords", u8("룬워드설정")},
        {"mule", u8("창고지기설정")},
        {"all settings", u8("모든 설정")},
        {"changes", u8("변경 내용 보기")},
        {"apply", u8("다른 스크립트에 적용")},
        {"side by side", u8("캐릭터 한눈에 보기")},
    };
    return windows;
}

void TestEnglish::everyWindowInEnglish_data() {
    QTest::addColumn<QString>("how");
    for (const auto& [name, how] : windowsToWalk())
        QTest::newRow(name) << how;
}

void TestEnglish::everyWindowInEnglish() {
    QFETCH(QString, how);
    QVERIFY(useLanguage(*qApp, Language::English));
    QWidget* window = showWindow(how);
    QVERIFY(window);
    QStringList korean;
    // The language menu reads the same in both languages, so a reader of either finds it.
    const QStringList bilingual{u8("언어 / Language"), u8("한국어")};
    for (const auto& [place, text] : programTexts(window))
        if (hasHangul(text) && !bilingual.contains(text))
            korean << place + QStringLiteral(": ") + text;
    QVERIFY2(korean.isEmpty(), qPrintable(korean.join(u'\n')));
}

void TestEnglish::everyCaptionFits_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("switchedWhileOpen");
    for (const auto& [name, how] : windowsToWalk()) {
        QTest::addRow("%s, Korean", name) << how << Language::Korean << false;
        QTest::addRow("%s, English", name) << how << Language::English << false;
        QTest::addRow("%s, English after a switch", name) << how << Language::English << true;
        QTest::addRow("%s, Korean after a switch", name) << how << Language::Korean << true;
    }
}

void TestEnglish::everyCaptionFits() {
    QFETCH(QString, how);
    QFETCH(Language, language);
    QFETCH(bool, switchedWhileOpen);
    // Opened in the other language and switched while it is open, or opened in this one.
    const Language other = language == Language::English ? Language::Korean : Language::English;
    QVERIFY(useLanguage(*qApp, switchedWhileOpen ? other : language));
    QWidget* window = showWindow(how);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    if (switchedWhileOpen) {
        QVERIFY(useLanguage(*qApp, language));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // A change of language reaches the windows through posted events: waited for.
    QStringList clipped;
    QTRY_VERIFY2((clipped = clippedTexts(window)).isEmpty(), qPrintable(clipped.join(u'\n')));
}

// The questions and notices the main window asks and shows, in English.
void TestEnglish::messagesInEnglish() {
    QVERIFY(useLanguage(*qApp, Language::English));
    for (const QString& item : {u8("큐빙추가하기"), u8("룬워드추가하기"), u8("네이버카페"),
                                u8("유튜브"), u8("도움말(P)")}) {
        auto* action = m_form->findChild<QAction*>(item);
        QVERIFY2(action, qPrintable(item));
        m_services->answers << PlatformServices::Answer::Yes;
        action->trigger();
    }
    m_form->askThenSaveAs(); // answered No
    QVERIFY(m_services->messages.size() >= 8);
    for (const test::FakeServices::Message& message : std::as_const(m_services->messages))
        QVERIFY2(!hasHangul(message.text) && !hasHangul(message.title), qPrintable(message.text));
}

// What each open window holds: every box's tick, every field's text, every drop-down's choice
// and every list's selection, by where it stands.
static QMap<QString, QString> stateOf(const QList<QWidget*>& windows) {
    QMap<QString, QString> state;
    for (QWidget* window : windows) {
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            state[placeOf(box)] = box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            state[placeOf(edit)] = edit->text();
        for (QComboBox* combo : window->findChildren<QComboBox*>())
            state[placeOf(combo)] = QString::number(combo->currentIndex());
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
            state[placeOf(view)] = QString::number(view->currentIndex().row()) + u'/' +
                                   QString::number(view->model() ? view->model()->rowCount() : -1);
    }
    return state;
}

void TestEnglish::switchKeepsWhatWindowsHold() {
    QWidget* hunting = showWindow(u8("사냥터설정"));
    QWidget* character = showWindow(u8("캐릭터설정"));
    QWidget* cubing = showWindow(u8("큐빙설정"));
    QWidget* mule = showWindow(u8("창고지기설정"));
    QVERIFY(hunting && character && cubing && mule);
    // Something of the user's own in each: a box ticked, a value typed, a list line chosen.
    QCheckBox* box = nullptr;
    for (QCheckBox* each : hunting->findChildren<QCheckBox*>())
        if (!each->isChecked() && each->isEnabled())
            box = each;
    QVERIFY(box);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QVERIFY(box->isChecked());
    auto* field = character->findChildren<QLineEdit*>().value(0);
    QVERIFY(field);
    field->selectAll();
    field->insert(QStringLiteral("42"));
    auto* list = cubing->findChildren<QListWidget*>().value(0);
    QVERIFY(list && list->count() > 1);
    list->setCurrentRow(1);
    const QList<QWidget*> windows{m_form.get(), hunting, character, cubing, mule};
    const QMap<QString, QString> before = stateOf(windows);
    const QString koreanTitle = hunting->windowTitle();
    const QString script = m_form->document().plainText();

    auto* english = m_form->findChild<QAction*>(QStringLiteral("English"));
    auto* korean = m_form->findChild<QAction*>(u8("한국어"));
    QVERIFY(english && korean);
    QVERIFY(korean->isChecked());
    english->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(languageInUse(), Language::English);
    QVERIFY(english->isChecked());
    QCOMPARE(chosenLanguage(), Language::English); // remembered
    QVERIFY2(!hasHangul(hunting->windowTitle()), qPrintable(hunting->windowTitle()));
    QVERIFY(!hasHangul(m_form->menuBar()->actions().constFirst()->text()));
    QCOMPARE(stateOf(windows), before);
    QCOMPARE(m_form->document().plainText(), script);

    korean->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(hunting->windowTitle(), koreanTitle);
    QCOMPARE(stateOf(windows), before);
    QCOMPARE(chosenLanguage(), Language::Korean);
}

void TestEnglish::editMenuNamesTheStepInTheLanguageInUse_data() {
    QTest::addColumn<bool>("undone");  // the step taken back before the switch
    QTest::addColumn<QString>("item"); // the edit menu's item that names it
    QTest::addColumn<QString>("english");
    QTest::newRow("undo") << false << u8("실행 취소") << QStringLiteral("Undo: Cows run: off → on");
    QTest::newRow("redo") << true << u8("다시 실행") << QStringLiteral("Redo: Cows run: off → on");
}

// A step recorded in Korean is named in English once the user switches, in the edit menu as in
// the changes view, and in Korean again after switching back.
void TestEnglish::editMenuNamesTheStepInTheLanguageInUse() {
    QFETCH(bool, undone);
    QFETCH(QString, item);
    QFETCH(QString, english);
    QWidget* hunting = showWindow(u8("사냥터설정"));
    QVERIFY(hunting);
    auto* cows = hunting->findChild<QCheckBox*>(QStringLiteral("Check13"));
    QVERIFY(cows && !cows->isChecked());
    QTest::mouseClick(cows, Qt::LeftButton, {}, QPoint(4, cows->height() / 2));
    QVERIFY(cows->isChecked());
    if (undone)
        m_form->findChild<QAction*>(u8("실행 취소"))->trigger();
    auto* action = m_form->findChild<QAction*>(item);
    QVERIFY(action && action->isEnabled());
    const QString korean = action->text();
    QCOMPARE(korean, item + u8(": 카우 사냥: 꺼짐 → 켜짐"));

    m_form->findChild<QAction*>(QStringLiteral("English"))->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(action->text(), english);
    m_form->findChild<QAction*>(u8("한국어"))->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(action->text(), korean);
}

QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
