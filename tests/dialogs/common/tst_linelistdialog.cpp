/*
 * Tests the line-list window that both the cubing and the runeword settings open, once per window,
 * with Qt Test data tables. Each case reads the "window" column of its row, maps it to a static
 * Window record of captions, object names and lines taken from that window's stock fixture, and
 * builds a LineListHarness from a script derived from that fixture. The harness opens the form,
 * drives its controls, and exposes the script, the list items and the messages shown, which the
 * cases compare with strings built here by plain replacement on the same CRLF text. The cleanup
 * slot waits until no top-level widget remains, so a case that leaves a window open fails.
 */
#include "dialogs/common/uitexts.h"
#include "tests/support/linelistharness.h"
#include "tests/support/tooltiptext.h"

#include <QByteArrayView>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QTranslator>

#include <array>

using namespace orv;
using namespace orv::test;

// The behaviour the cubing and the runeword window share: the switch, the section list and
// the list editor (add, remove, pick). Every case runs once per window, as one table row each.
// What a window has of its own (captions, selector entries, pieces) is tested in its own test.

namespace {

using Choices = QList<QPair<QString, QString>>;

// One window, and the lines of its stock fixture the cases work with.
struct Window {
    QString name; // first word of each row name
    // UTF-8 text of the main-window menu entry that opens the form; the harness receives it as is.
    const char* menuItem;
    // Object name of the action that addMenuOnlyShowsANotice finds with findChild after fromUtf8.
    const char* addMenuItem;
    QString addNotice;
    // Object name of the opened form; addMenuOnlyShowsANotice checks that no top-level widget
    // carries it.
    const char* formName;
    // File name handed to stockScript to load this window's stock script.
    QString fixture;
    // Named in the message for a switch change the script has no line for, and the label of the
    // switch's recorded step.
    QString switchCaption;
    QString falseLine;
    QString trueLine;
    // The other window's switch, which stands in the same script.
    QString otherFalseLine;
    QString otherTrueLine;
    // The comment line the section starts after; markerLine puts it between a tab and a CRLF.
    QString marker;
    // The line that ends the other window's section, not this one's.
    QString otherTerminator;
    // Message texts the editor is expected to show, matched through isEditorMessage.
    QString duplicate;
    QString incomplete;
    QString noMarker;
    QString noSelection;
    QString listName; // what the recorded steps call the list
    // The list after opening on the stock script.
    QStringList stockSection;
    // Items of the stock section, as listed (with their tab), and the clean lines they give.
    QString activePlain;
    // Listed with its tab; the Clean field below is what picking it puts in the line field.
    QString activeWithComment;
    QString activeWithCommentClean;
    QString commentedOut;
    QString commentedOutClean;
    QString commentedWithComment;
    QString commentedWithCommentClean;
    QString secondActive; // another active line without a comment
    QString lastLive;     // the last active line of the stock section
    // The last active line above splitBefore, and the last one once an active copy of
    // commentedOutClean is gone.
    QString lastLiveBeforeSplit;
    QString lastLiveWithoutCopy;
    QString splitBefore; // the item a second marker is put in front of
    // Texts for the line field.
    QString newLine;      // complete and not in the script
    QString head;         // what the builder makes from the first selector alone
    QString closedTwice;  // two line ends
    QString otherKeyLine; // a complete line of the other window
    // Its last three characters are cut by the "item without a line end" pick row, so it must end
    // in "]);".
    QString closedLine;   // the clean line the pick cases cut or wrap
    // A new line composed in the builder.
    Choices composeChoices;
    // Object name of the button that builds a line from composeChoices into the line field.
    QString createButton;
    // A choice and the slot it fills.
    QString firstCombo;
    QString firstEntry;
    QString firstSlot;
};

// A line of another key that both fixtures carry (after the cubing section, inside the
// runeword section); its key ends like the runeword key.
const QString kKeepRunewords =
    QStringLiteral("\tConfig.KeepRunewords.push(\"[type] == polearm # [meditationaura] == 17\");");

// Built once, on the first call, by the lambda; later fields copy earlier ones, so a field must be
// set before another is assigned from it.
const Window& cubing() {
    static const Window window = [] {
        Window w;
        w.name = QStringLiteral("cubing");
        w.menuItem = "큐빙설정";
        w.addMenuItem = "큐빙추가하기";
        w.addNotice = QStringLiteral("큐빙추가 기능은 업데이트 예정입니다.");
        w.formName = "Form7";
        w.fixture = QStringLiteral("cubing-stock.js");
        w.switchCaption = QStringLiteral("큐빙사용");
        w.falseLine = QStringLiteral("Config.Cubing = false;");
        w.trueLine = QStringLiteral("Config.Cubing = true;");
        w.otherFalseLine = QStringLiteral("Config.MakeRunewords = false;");
        w.otherTrueLine = QStringLiteral("Config.MakeRunewords = true;");
        w.marker = QStringLiteral("//newcubing");
        w.otherTerminator = QStringLiteral("\t// Public game options");
        w.duplicate = QStringLiteral("이미 추가 했습니다.");
        w.incomplete = QStringLiteral("큐빙 라인이 완성되지 않았습니다.");
        w.noMarker = QStringLiteral("스크립트에 //newcubing 줄이 없습니다.");
        w.noSelection = QStringLiteral("제거할 큐빙을 선택해주세요.");
        w.listName = QStringLiteral("큐빙");
        w.activePlain = QStringLiteral("\tConfig.Recipes.push([Recipe.Rune, \"PulRune\"]);");
        w.activeWithComment = QStringLiteral(
            "\tConfig.Recipes.push([Recipe.Gem, \"Flawless Amethyst\"]); // Make Perfect Amethyst");
        w.activeWithCommentClean =
            QStringLiteral("Config.Recipes.push([Recipe.Gem, \"Flawless Amethyst\"]);");
        w.commentedOut = QStringLiteral(
            "\t//Config.Recipes.push([Recipe.Gem, \"Flawless Topaz\"]); // Make Perfect Topaz");
        w.commentedOutClean =
            QStringLiteral("Config.Recipes.push([Recipe.Gem, \"Flawless Topaz\"]);");
        w.commentedWithComment =
            QStringLiteral("\t//Config.Recipes.push([Recipe.Token]); // Make Token of Absolution");
        w.commentedWithCommentClean = QStringLiteral("Config.Recipes.push([Recipe.Token]);");
        w.secondActive = QStringLiteral(
            "\tConfig.Recipes.push([Recipe.Socket.Armor, \"archonplate\", Roll.Eth]);");
        // In the cubing stockSection, splitBefore is the fifth item, so a second marker before it
        // cuts the list after activePlain, which is therefore lastLiveBeforeSplit.
        w.splitBefore = w.commentedWithComment;
        // secondActive is the last active item; the two blank items after it end the section.
        w.lastLive = w.secondActive;
        w.lastLiveBeforeSplit = w.activePlain;
        // The stock script has no active copy of commentedOutClean, so removing it changes nothing
        // and the last live line stays secondActive.
        w.lastLiveWithoutCopy = w.secondActive;
        // The list starts and ends with blank items; the order here is the order sectionList
        // compares against.
        w.stockSection = {
            QString(), w.activeWithComment, w.commentedOut, w.activePlain, w.commentedWithComment,
            QString(), w.secondActive,      QString(),      QString()};
        w.newLine = QStringLiteral("Config.Recipes.push([Recipe.Rune, \"ZodRune\"]);");
        w.head = QStringLiteral("Config.Recipes.push([Recipe.Gem, ");
        // Two line ends in one text, so the add case must refuse it as incomplete.
        w.closedTwice = QStringLiteral("Config.Recipes.push([Recipe.Caster.Ring]);\"basinet\"]);");
        w.otherKeyLine =
            QStringLiteral("Config.Runewords.push([Runeword.Insight, \"Thresher\", Roll.NonEth]);");
        w.closedLine = QStringLiteral("Config.Recipes.push([Recipe.Token]);");
        w.composeChoices = {{QStringLiteral("Combo9"), QStringLiteral("웨폰")},
                            {QStringLiteral("Combo10"), QStringLiteral("크리스탈소드")},
                            {QStringLiteral("Combo11"), QStringLiteral("노에테")}};
        w.createButton = QStringLiteral("CandyButton6");
        w.firstCombo = QStringLiteral("Combo1");
        w.firstEntry = QStringLiteral("룬");
        w.firstSlot = QStringLiteral("Label7");
        return w;
    }();
    return window;
}

// Runeword record, built once like cubing(); the same field order rule holds.
const Window& runewords() {
    static const Window window = [] {
        Window w;
        w.name = QStringLiteral("runewords");
        w.menuItem = "룬워드설정";
        w.addMenuItem = "룬워드추가하기";
        w.addNotice = QStringLiteral("룬워드추가 기능은 업데이트 예정입니다.");
        w.formName = "Form8";
        w.fixture = QStringLiteral("runewords-stock.js");
        w.switchCaption = QStringLiteral("룬워드사용");
        w.falseLine = QStringLiteral("Config.MakeRunewords = false;");
        w.trueLine = QStringLiteral("Config.MakeRunewords = true;");
        w.otherFalseLine = QStringLiteral("Config.Cubing = false;");
        w.otherTrueLine = QStringLiteral("Config.Cubing = true;");
        w.marker = QStringLiteral("//newruneword");
        w.otherTerminator = QStringLiteral("\t/* Runeword");
        w.duplicate = QStringLiteral("이미 추가 했습니다.");
        w.incomplete = QStringLiteral("룬워드 라인이 완성되지 않았습니다.");
        w.noMarker = QStringLiteral("스크립트에 //newruneword 줄이 없습니다.");
        w.noSelection = QStringLiteral("제거할 룬워드 품목을 선택해주세요.");
        w.listName = QStringLiteral("룬워드");
        // Spirit stands twice: commented out with a comment, and active without one.
        w.activePlain =
            QStringLiteral("\tConfig.Runewords.push([Runeword.Spirit, \"Monarch\", Roll.NonEth]);");
        w.activeWithComment =
            QStringLiteral("\tConfig.Runewords.push([Runeword.Grief, "
                           "\"phaseblade\", Roll.NonEth]); // keep the sharpest one");
        w.activeWithCommentClean =
            QStringLiteral("Config.Runewords.push([Runeword.Grief, \"phaseblade\", Roll.NonEth]);");
        w.commentedOut = QStringLiteral("\t//Config.Runewords.push([Runeword.Spirit, \"Monarch\", "
                                        "Roll.NonEth]); // Make Spirit Monarch");
        w.commentedOutClean =
            QStringLiteral("Config.Runewords.push([Runeword.Spirit, \"Monarch\", Roll.NonEth]);");
        // The only commented-out runeword line carries a comment, so both commented fields name
        // the same line.
        w.commentedWithComment = w.commentedOut;
        w.commentedWithCommentClean = w.commentedOutClean;
        w.secondActive = QStringLiteral(
            "\tConfig.Runewords.push([Runeword.Insight, \"Thresher\", Roll.NonEth]);");
        w.splitBefore = w.activeWithComment;
        // kKeepRunewords, listed further down, has another key and does not count, so activePlain
        // is the last live line.
        w.lastLive = w.activePlain;
        // splitBefore is the fourth item; the only active line before it is secondActive.
        w.lastLiveBeforeSplit = w.secondActive;
        // activePlain is exactly a tab plus commentedOutClean, so removing that active copy leaves
        // activeWithComment as the last live line.
        w.lastLiveWithoutCopy = w.activeWithComment;
        w.stockSection = {QString(),           w.secondActive, w.commentedOut,
                          w.activeWithComment, w.activePlain,  QString(),
                          kKeepRunewords,      QString(),      QString()};
        w.newLine = QStringLiteral(
            "Config.Runewords.push([Runeword.Fortitude, \"ArchonPlate\", Roll.NonEth]);");
        w.head = QStringLiteral("Config.Runewords.push([Runeword.Insight, ");
        // newLine followed by another "Roll.Eth]);", giving two line ends.
        w.closedTwice = w.newLine + QStringLiteral("Roll.Eth]);");
        // A complete cubing line, refused here because its key is not the runeword key.
        w.otherKeyLine = QStringLiteral("Config.Recipes.push([Recipe.Token]);");
        // Cutting "]);" from it gives an open Spirit line that picking closes again.
        w.closedLine = w.commentedOutClean;
        w.composeChoices = {{QStringLiteral("Combo1"), QStringLiteral("수수께끼")},
                            {QStringLiteral("Combo2"), QStringLiteral("메이지플레이트")},
                            {QStringLiteral("Combo5"), QStringLiteral("에테")}};
        w.createButton = QStringLiteral("CandyButton3");
        w.firstCombo = QStringLiteral("Combo1");
        w.firstEntry = QStringLiteral("통찰");
        w.firstSlot = QStringLiteral("Label7");
        return w;
    }();
    return window;
}

// Maps a row's window name to its record; qFatal stops the whole run on a name that matches
// neither.
const Window& windowNamed(const QString& name) {
    if (name == cubing().name)
        return cubing();
    if (name == runewords().name)
        return runewords();
    qFatal("no window %s", qPrintable(name));
}

// The window of the current table row.
const Window& rowWindow() {
    // QFETCH needs a "window" column in the current table, so every _data function adds that
    // column first.
    QFETCH(QString, window);
    return windowNamed(window);
}

// The order here, cubing then runewords, is the order of the rows in each table.
const std::array<const Window*, 2>& windows() {
    static const std::array<const Window*, 2> all{&cubing(), &runewords()};
    return all;
}

// A table with the window column only: one row per window.
void windowRows() {
    // Each row is named by the window alone, e.g. "cubing", and carries only that name.
    QTest::addColumn<QString>("window");
    for (const Window* w : windows())
        QTest::newRow(qPrintable(w->name)) << w->name;
}

// Adds a row named "<window>: <name>", e.g. "cubing: false line", with the window column filled;
// callers stream the remaining columns in the order they were added.
QTestData& row(const Window& w, const char* name) {
    return QTest::addRow("%s: %s", qPrintable(w.name), name) << w.name;
}

LineListHarness harness(const Window& w, const QString& script) {
    return LineListHarness(script, w.menuItem, w.formName);
}

// Loaded anew on each call, so callers may change the returned copy freely.
QString stock(const Window& w) {
    return stockScript(w.fixture);
}

// QString::replace changes every occurrence of the false line; a stock script already switched on
// comes back unchanged.
QString switchedOn(const Window& w) {
    return stock(w).replace(w.falseLine, w.trueLine);
}

QString switchedOff(const Window& w) {
    return stock(w).replace(w.trueLine, w.falseLine);
}

// E.g. "\t//newcubing\r\n", a whole marker line ready to be put in front of another line.
QString markerLine(const Window& w) {
    return QStringLiteral("\t") + w.marker + QStringLiteral("\r\n");
}

// script without the first occurrence of line and its line end.
QString without(QString script, const QString& line) {
    // Matching with the CRLF makes a line followed by more text on its line, such as a trailing
    // comment, not match; a last line without a line end cannot be removed this way.
    const qsizetype at = script.indexOf(line + QStringLiteral("\r\n"));
    if (at < 0)
        qFatal("script lacks %s", qPrintable(line));
    // Removes the two characters of the CRLF along with the line.
    return script.remove(at, line.size() + 2);
}

// The switched-off stock script without the whole line that holds the switch.
QString withoutSwitchLine(const Window& w) {
    QString script = switchedOff(w);
    const qsizetype at = script.indexOf(w.falseLine);
    // lastIndexOf finds the CRLF before the switch, and +2 steps past it to the line's first
    // character, its tab.
    const qsizetype start = script.lastIndexOf(QStringLiteral("\r\n"), at) + 2;
    // +2 takes the CRLF that ends the switch line too, so no blank line is left in its place.
    const qsizetype end = script.indexOf(QStringLiteral("\r\n"), at) + 2;
    return script.remove(start, end - start);
}

// "//newcubing" becomes "//cubing", an ordinary comment, so the script keeps all its lines but has
// no marker.
QString withoutMarker(const Window& w) {
    return stock(w).replace(
        w.marker, QString(w.marker).replace(QStringLiteral("//new"), QStringLiteral("//")));
}

// Where each shown control of form stands, in the form's coordinates.
QMap<const QWidget*, QRect> placesIn(const QWidget* form) {
    QMap<const QWidget*, QRect> places;
    for (const QWidget* child : form->findChildren<QWidget*>())
        if (child->isVisible() && !child->isWindow())
            places.insert(child, QRect(child->mapTo(form, QPoint(0, 0)), child->size()));
    return places;
}

// A language in which every text of the program (its contexts are orv::...) reads as its
// Korean source behind "EN:".
class TaggingTranslator : public QTranslator {
public:
    static QString tagged(const QString& korean) { return QStringLiteral("EN:") + korean; }

    // An empty result leaves texts outside the orv:: contexts untranslated; the source is read as
    // UTF-8 because the program's texts are Korean.
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (QByteArrayView(context).startsWith("orv::"))
            return tagged(QString::fromUtf8(source));
        return {};
    }
    // Nothing is loaded into this translator, so it reports itself non-empty explicitly.
    bool isEmpty() const override { return false; }
};

// Every text the window shows: its title, captions, frame titles and selector entries.
QStringList shownTexts(const QWidget* form) {
    QStringList texts{form->windowTitle()};
    for (const QLabel* label : form->findChildren<QLabel*>())
        if (!label->isHidden()) // the selectors' slots hold script
            texts.append(label->text());
    for (const QGroupBox* frame : form->findChildren<QGroupBox*>())
        texts.append(frame->title());
    for (const QCheckBox* box : form->findChildren<QCheckBox*>())
        texts.append(box->text());
    for (const CandyButton* button : form->findChildren<CandyButton*>())
        texts.append(button->caption());
    for (const QComboBox* combo : form->findChildren<QComboBox*>())
        for (int index = 0; index < combo->count(); ++index)
            texts.append(combo->itemText(index));
    return texts;
}

} // namespace

// Each test runs once per row of its _data table; most tables come from windowRows, the rest add
// columns after "window".
class TestLineListDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every row of every test.
    void cleanup();

    void opensAsAWindowOfItsOwn_data() { windowRows(); }
    void opensAsAWindowOfItsOwn();
    void growsLargerButNeverSmaller_data() { windowRows(); }
    void growsLargerButNeverSmaller();
    void listedLinesAreWholeInTheirTooltips_data() { windowRows(); }
    void listedLinesAreWholeInTheirTooltips();
    void commentedOutLinesAreGreyed_data() { windowRows(); }
    void commentedOutLinesAreGreyed();
    void addMenuOnlyShowsANotice_data() { windowRows(); }
    void addMenuOnlyShowsANotice();
    void switchFromScript_data();
    void switchFromScript();
    void openingAgainTicksButNeverClearsAndShowsSectionOnce_data() { windowRows(); }
    void openingAgainTicksButNeverClearsAndShowsSectionOnce();
    void closedWindowStartsFresh_data() { windowRows(); }
    void closedWindowStartsFresh();
    void switchActsOnTheUsersChange_data();
    void switchActsOnTheUsersChange();
    void sectionList_data();
    void sectionList();
    void add_data();
    void add();
    void remove_data();
    void remove();
    void removeNeedsASelectedItem_data();
    void removeNeedsASelectedItem();
    void pick_data();
    void pick();
    void pickThenRemoveDeletesThatLine_data() { windowRows(); }
    void pickThenRemoveDeletesThatLine();
    void addedLineCanBeRemovedAgain_data() { windowRows(); }
    void addedLineCanBeRemovedAgain();
    void textsFollowTheLanguage_data() { windowRows(); }
    void textsFollowTheLanguage();
};

void TestLineListDialog::cleanup() {
    // QTRY_VERIFY keeps processing events for a while, so windows closed or deleted later by the
    // harness still count as gone.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestLineListDialog::opensAsAWindowOfItsOwn() {
    const Window& w = rowWindow();
    auto h = harness(w, stock(w));
    QWidget* form = h.open();
    QVERIFY(form->isVisible());
    // No parent widget: the form is a top-level window, not a child of the main window.
    QVERIFY(!form->parentWidget());
    QVERIFY(h.lineField()->text().isEmpty());
    QVERIFY(h.services.messages.isEmpty());
    // Every control lies inside the window.
    for (QWidget* child : form->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow())
            continue;
        const QRect inForm(child->mapTo(form, QPoint(0, 0)), child->size());
        // Each visible control's rectangle, mapped into form coordinates, must lie inside the
        // form's rectangle.
        QVERIFY2(form->rect().contains(inForm), qPrintable(child->objectName()));
    }
}

void TestLineListDialog::growsLargerButNeverSmaller() {
    const Window& w = rowWindow();
    auto h = harness(w, stock(w));
    QWidget* form = h.open();
    // The size the form opens at, described by the form itself; the case grows it and then tries
    // to shrink it below this.
    const QSize described = form->size();
    const QMap<const QWidget*, QRect> before = placesIn(form);
    const QSize list = h.list()->size();
    const int field = h.lineField()->width();

    // The list and the line field take what the window grows by (in width, less the pixel or
    // two by which the described frames are wider than the window leaves them).
    const QSize more(240, 160);
    form->resize(described + more);
    // QTRY_COMPARE because the layout applies the resize through events; the list takes all 160
    // extra pixels of height.
    QTRY_COMPARE(h.list()->height(), list.height() + more.height());
    // With more = 240 wide, the list and the field must grow by at least 238.
    QCOMPARE_GE(h.list()->width(), list.width() + more.width() - 2);
    QCOMPARE_GE(h.lineField()->width(), field + more.width() - 2);
    // Every control outside the status frame stays where it was; only the add and remove
    // buttons, which the described width squeezes by a pixel or two, may take those back.
    const QMap<const QWidget*, QRect> grown = placesIn(form);
    // Controls inside Frame3 are skipped, since that frame may move or stretch with the window.
    const QWidget* status = h.get<QWidget>(QStringLiteral("Frame3"));
    const QWidget* add = h.get<QWidget>(QStringLiteral("CandyButton1"));
    const QWidget* remove = h.get<QWidget>(QStringLiteral("CandyButton2"));
    for (auto [control, place] : before.asKeyValueRange()) {
        if (control == status || status->isAncestorOf(control))
            continue;
        QRect now = grown.value(control);
        if (control == add || control == remove) {
            QVERIFY2(qAbs(now.x() - place.x()) <= 2, qPrintable(control->objectName()));
            // After the x check, the left edge is aligned again so the rest of the rectangle must
            // match exactly.
            now.moveLeft(place.x());
        }
        QVERIFY2(now == place, qPrintable(control->objectName()));
    }

    // Never below the described size; back at it, every control stands where it stood.
    form->resize(described - QSize(100, 100));
    QCOMPARE(form->size(), described);
    QTRY_COMPARE(h.list()->size(), list);
    // Every visible control must be back at its original rectangle.
    QCOMPARE(placesIn(form), before);
}

void TestLineListDialog::listedLinesAreWholeInTheirTooltips() {
    const Window& w = rowWindow();
    // A comment that looks like markup must still read as written.
    const QString marked = w.activePlain + QStringLiteral(" // <b>keep</b> this one");
    auto h = harness(w, stock(w).replace(w.activePlain, marked));
    h.open();
    h.lineField()->setText(w.newLine);
    h.click(QStringLiteral("CandyButton1"));
    QVERIFY(h.listItems().contains(marked));
    // An added line is listed with its tab, as it stands in the script.
    QVERIFY(h.listItems().contains(QStringLiteral("\t") + w.newLine)); // as the file has it
    for (int row = 0; row < h.list()->count(); ++row) {
        const QListWidgetItem* item = h.list()->item(row);
        // test::shownToolTip turns the tooltip into the text a user would see; it must equal the
        // whole item text.
        QCOMPARE(test::shownToolTip(item->toolTip()), item->text());
    }
}

// The bot skips a commented-out line: the list shows it greyed, and every live line (an added
// one too) as the list's text.
void TestLineListDialog::commentedOutLinesAreGreyed() {
    const Window& w = rowWindow();
    auto h = harness(w, stock(w));
    h.open();
    QListWidget* list = h.list();
    // The greyed colour is the palette's disabled text colour; the next check makes sure it really
    // differs from the active one.
    const QColor greyed = list->palette().color(QPalette::Disabled, QPalette::Text);
    QVERIFY(greyed != list->palette().color(QPalette::Active, QPalette::Text));
    h.lineField()->setText(w.newLine);
    h.click(QStringLiteral("CandyButton1"));
    const auto colourOf = [list](const QString& line) {
        const QList<QListWidgetItem*> found = list->findItems(line, Qt::MatchExactly);
        // An invalid QColor when the line is listed zero times or more than once, so the checks
        // below also catch missing or doubled items.
        return found.size() == 1 ? found.first()->foreground().color() : QColor();
    };
    for (const QString& line : {w.commentedOut, w.commentedWithComment})
        QCOMPARE(colourOf(line), greyed);
    for (const QString& line :
         {w.activePlain, w.activeWithComment, w.secondActive, QStringLiteral("\t") + w.newLine}) {
        QVERIFY2(colourOf(line).isValid(), qPrintable(line));
        QVERIFY2(colourOf(line) != greyed, qPrintable(line));
    }
}

// The add menu item opens no form and writes nothing; it shows exactly one information message
// with an OK button.
void TestLineListDialog::addMenuOnlyShowsANotice() {
    const Window& w = rowWindow();
    auto h = harness(w, stock(w));
    auto* action = h.mainWindow().findChild<QAction*>(QString::fromUtf8(w.addMenuItem));
    QVERIFY(action);
    action->trigger();
    QCOMPARE(h.services.messages.size(), 1);
    const FakeServices::Message& notice = h.services.messages.first();
    QCOMPARE(notice.text, w.addNotice);
    QCOMPARE(notice.title, QStringLiteral("OrvandelVer.1"));
    QCOMPARE(notice.icon, PlatformServices::Icon::Information);
    QCOMPARE(notice.buttons, PlatformServices::Buttons::Ok);
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(window->objectName() != QString::fromUtf8(w.formName));
    QCOMPARE(h.script(), stock(w));
}

// Each row gives a script and whether the switch must be ticked after opening on it.
void TestLineListDialog::switchFromScript_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("ticked");
    for (const Window* w : windows()) {
        const QString off = switchedOff(*w);
        row(*w, "false line") << off << false;
        row(*w, "true line") << switchedOn(*w) << true;
        // The line the bot reads decides, not a commented-out copy.
        row(*w, "true line only in a comment, next to the false line")
            << QString(off).replace(QStringLiteral("\t") + w->falseLine,
                                    QStringLiteral("\t//") + w->trueLine +
                                        QStringLiteral("\r\n\t") + w->falseLine)
            << false;
        // "Config.Cubing=true;" without spaces must still tick the switch.
        row(*w, "true line spaced otherwise")
            << QString(off).replace(
                   w->falseLine,
                   QString(w->trueLine).replace(QStringLiteral(" = "), QStringLiteral("=")))
            << true;
        row(*w, "no switch line") << withoutSwitchLine(*w) << false;
        row(*w, "empty script") << QString() << false;
        // The other window turned on while this one stays off must leave this switch unticked.
        row(*w, "the other window's switch is not this one")
            << QString(off).replace(w->otherFalseLine, w->otherTrueLine) << false;
    }
}

void TestLineListDialog::switchFromScript() {
    const Window& w = rowWindow();
    QFETCH(QString, script);
    QFETCH(bool, ticked);
    auto h = harness(w, script);
    h.open();
    QCOMPARE(h.switchBox()->isChecked(), ticked);
    QCOMPARE(h.script(), script); // ticking writes nothing
}

// A second open returns the same form; a script turned off meanwhile must not untick the switch,
// and the list is rebuilt rather than appended to.
void TestLineListDialog::openingAgainTicksButNeverClearsAndShowsSectionOnce() {
    const Window& w = rowWindow();
    auto h = harness(w, switchedOn(w));
    QWidget* first = h.open();
    const QStringList section = h.listItems();
    QVERIFY(h.switchBox()->isChecked());
    h.setScript(switchedOff(w)); // another window turned the switch off meanwhile
    QCOMPARE(h.open(), first);
    QVERIFY(h.switchBox()->isChecked());
    // The list is filled again, not appended to: every line of the section once.
    QCOMPARE(h.listItems(), section);
    h.open();
    QCOMPARE(h.listItems(), section);
}

// Closing destroys the form (the QPointer turns null), so the next open builds a new one that
// reads the switch, field and slots from scratch.
void TestLineListDialog::closedWindowStartsFresh() {
    const Window& w = rowWindow();
    auto h = harness(w, switchedOn(w));
    h.open();
    h.choose(w.firstCombo, w.firstEntry);
    QVERIFY(!h.get<QLabel>(w.firstSlot)->text().isEmpty());
    h.lineField()->setText(QStringLiteral("typed"));
    const QStringList section = h.listItems();
    QPointer<QWidget> closed = h.form();
    closed->close();
    QTRY_VERIFY(!closed);
    h.setScript(switchedOff(w));
    h.open();
    // The new form reads the switched-off script, unlike a reopened one.
    QVERIFY(!h.switchBox()->isChecked());
    QCOMPARE(h.listItems(), section);
    QVERIFY(h.lineField()->text().isEmpty());
    QVERIFY(h.get<QLabel>(w.firstSlot)->text().isEmpty());
}

// Each row: the starting script, the user's action on the switch, the tick expected afterwards,
// and the script expected afterwards.
void TestLineListDialog::switchActsOnTheUsersChange_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("expected");
    for (const Window* w : windows()) {
        const QString off = switchedOff(*w);
        const QString on = switchedOn(*w);
        const QString tab = QStringLiteral("\t");
        // A commented-out true line above a live true line; clicking must rewrite only the live
        // one, giving twiceOff.
        const QString twiceOn =
            QString(off).replace(tab + w->falseLine, QStringLiteral("\t//") + w->trueLine +
                                                         QStringLiteral("\r\n\t") + w->trueLine);
        const QString twiceOff =
            QString(off).replace(tab + w->falseLine, QStringLiteral("\t//") + w->trueLine +
                                                         QStringLiteral("\r\n\t") + w->falseLine);
        const QString none = withoutSwitchLine(*w);
        row(*w, "click turns the switch on") << off << "click" << true << on;
        row(*w, "click turns the switch off") << on << "click" << false << off;
        row(*w, "space bar turns the switch on") << off << "space" << true << on;
        row(*w, "right button changes nothing") << off << "right" << false << off;
        row(*w, "only the live line is rewritten") << twiceOn << "click" << false << twiceOff;
        // With no switch line the click is refused: the box stays unticked and the script stays as
        // it was.
        row(*w, "no switch line: the tick is refused") << none << "click" << false << none;
        // Turning this switch on must leave the other window's switch line, already on, as it was.
        row(*w, "the other window's switch stays as it is")
            << QString(off).replace(w->otherFalseLine, w->otherTrueLine) << "click" << true
            << QString(on).replace(w->otherFalseLine, w->otherTrueLine);
    }
}

void TestLineListDialog::switchActsOnTheUsersChange() {
    const Window& w = rowWindow();
    QFETCH(QString, script);
    QFETCH(QString, action);
    QFETCH(bool, ticked);
    QFETCH(QString, expected);
    auto h = harness(w, script);
    h.open();
    // "click" is a left click, "right" a right click, and any other action a space-bar press on
    // the box.
    if (action == QLatin1String("click"))
        h.clickSwitch();
    else if (action == QLatin1String("right"))
        h.clickSwitch(Qt::RightButton);
    else
        QTest::keyClick(h.switchBox(), Qt::Key_Space);
    QCOMPARE(h.switchBox()->isChecked(), ticked);
    QCOMPARE(h.script(), expected);
    // Only a change that the script has no line for is told, and then once.
    if (script == withoutSwitchLine(w)) {
        QCOMPARE(h.services.messages.size(), 1);
        QCOMPARE(h.services.messages.first().text,
                 QStringLiteral("스크립트에 '%1' 설정 줄이 없어 바꿀 수 없습니다.")
                     .arg(w.switchCaption));
        QCOMPARE(h.services.messages.first().icon, PlatformServices::Icon::Information);
    } else {
        QVERIFY(h.services.messages.isEmpty());
    }
}

// Each row gives a script and the exact list the window must show after opening on it.
void TestLineListDialog::sectionList_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("items");
    for (const Window* w : windows()) {
        const QString marker = markerLine(*w);
        row(*w, "stock layout") << stock(*w) << w->stockSection;
        // E.g. cubing: splitBefore is the fifth stock item, so mid keeps the first four, and a
        // lone tab item follows for the second marker's line.
        row(*w, "two markers: up to the second")
            << stock(*w).replace(w->splitBefore, marker + w->splitBefore)
            << w->stockSection.mid(0, w->stockSection.indexOf(w->splitBefore)) +
                   QStringList{QStringLiteral("\t")};
        // Without a terminator the list runs to the end of the script, so the closing "}" is
        // listed too.
        row(*w, "no terminator: to the end")
            << QStringLiteral("\t") + w->trueLine + QStringLiteral("\r\n") + marker +
                   w->activePlain + QStringLiteral("\r\n\r\n}")
            << QStringList{QString(), w->activePlain, QString(), QStringLiteral("}")};
        row(*w, "no terminator, no line end: to the end")
            << marker + w->secondActive << QStringList{QString(), w->secondActive};
        // The other window's terminator is listed as an ordinary item instead of ending the
        // section.
        row(*w, "the other window's terminator does not end it")
            << marker + w->secondActive + QStringLiteral("\r\n") + w->otherTerminator
            << QStringList{QString(), w->secondActive, w->otherTerminator};
        row(*w, "no marker: nothing listed") << withoutMarker(*w) << QStringList{};
    }
}

void TestLineListDialog::sectionList() {
    const Window& w = rowWindow();
    QFETCH(QString, script);
    QFETCH(QStringList, items);
    auto h = harness(w, script);
    h.open();
    QCOMPARE(h.listItems(), items);
    // Opening only reads: the script must be unchanged.
    QCOMPARE(h.script(), script);
}

void TestLineListDialog::add_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lineAfter");
    // The expected list is derived in add(): a tab plus line inserted after follows.
    QTest::addColumn<QString>("follows"); // the listed line the added one follows; empty: none

    for (const Window* w : windows()) {
        const QString marker = markerLine(*w);
        // The line goes right after the list's last live line, with its tab, and so before the
        // blank lines that end the list.
        auto after = [](QString script, const QString& follows, const QString& line) {
            const QString crlf = QStringLiteral("\r\n");
            return script.replace(follows + crlf,
                                  follows + crlf + QStringLiteral("\t") + line + crlf);
        };
        const QString s = stock(*w);
        const QString fresh = w->newLine;
        // E.g. cubing: the new line goes after secondActive, ahead of the two blank items.
        row(*w, "new line goes right after the last live line, indented as it")
            << s << fresh << after(s, w->lastLive, fresh) << QString() << QString() << w->lastLive;
        // Without an active copy of it in the script.
        QString commentedOnly = s;
        // Removing an exact active copy lets the commented-out line's clean form be added; for
        // runewords this removes activePlain.
        commentedOnly.remove(QStringLiteral("\t") + w->commentedOutClean + QStringLiteral("\r\n"));
        row(*w, "a commented-out line may be enabled")
            << commentedOnly << w->commentedOutClean
            << after(commentedOnly, w->lastLiveWithoutCopy, w->commentedOutClean) << QString()
            << QString() << w->lastLiveWithoutCopy;
        const QString twoMarkers = QString(s).replace(w->splitBefore, marker + w->splitBefore);
        row(*w, "two markers: into the list the window shows")
            << twoMarkers << fresh << after(twoMarkers, w->lastLiveBeforeSplit, fresh) << QString()
            << QString() << w->lastLiveBeforeSplit;
        // An empty field is refused with the duplicate message, not the incomplete one, and
        // nothing is written.
        row(*w, "empty line") << s << QString() << s << w->duplicate << QString() << QString();
        row(*w, "clean line of an active item with a comment")
            << s << w->activeWithCommentClean << s << w->duplicate << QString() << QString();
        row(*w, "clean line of an active item")
            << s << w->activePlain.trimmed() << s << w->duplicate << QString() << QString();
        row(*w, "exact text of an item")
            << s << w->commentedWithComment << s << w->duplicate << QString() << QString();
        // The incomplete message keeps the field text (lineAfter is the line), while the duplicate
        // message clears the field.
        row(*w, "head only") << s << w->head << s << w->incomplete << w->head << QString();
        row(*w, "closed twice") << s << w->closedTwice << s << w->incomplete << w->closedTwice
                                << QString();
        const QString indented = QStringLiteral("\t") + fresh;
        // A leading tab makes the typed text incomplete, although the added lines carry a tab in
        // the script.
        row(*w, "indented") << s << indented << s << w->incomplete << indented << QString();
        const QString commented = fresh + QStringLiteral(" // new");
        row(*w, "trailing comment")
            << s << commented << s << w->incomplete << commented << QString();
        row(*w, "other line key") << s << w->otherKeyLine << s << w->incomplete << w->otherKeyLine
                                  << QString();
        const QString noMarker = withoutMarker(*w);
        // With no marker, the line cannot be placed: the script stays and the field keeps the
        // text.
        row(*w, "no marker") << noMarker << fresh << noMarker << w->noMarker << fresh << QString();
    }
}

void TestLineListDialog::add() {
    const Window& w = rowWindow();
    QFETCH(QString, script);
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    QFETCH(QString, lineAfter);
    QFETCH(QString, follows);
    // A row whose script stays unchanged must not name a line to follow; otherwise the expected
    // list would claim an insertion.
    QVERIFY(expected != script || follows.isEmpty());
    auto h = harness(w, script);
    h.open();
    QStringList items = h.listItems();
    if (!follows.isEmpty()) {
        QVERIFY(items.contains(follows));
        // The expected list gains the added line, with its tab, right after follows.
        items.insert(items.indexOf(follows) + 1, QStringLiteral("\t") + line);
    }
    h.lineField()->setText(line);
    h.click(QStringLiteral("CandyButton1"));
    QCOMPARE(h.script(), expected);
    QCOMPARE(h.lineField()->text(), lineAfter);
    QCOMPARE(h.listItems(), items);
    if (message.isEmpty()) {
        QVERIFY(h.services.messages.isEmpty());
    } else {
        QCOMPARE(h.services.messages.size(), 1);
        QVERIFY(isEditorMessage(h.services.messages.first(), message));
    }
}

// Each row gives a script, the listed item to select, and the script expected after removing it.
void TestLineListDialog::remove_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");

    for (const Window* w : windows()) {
        const QString s = stock(*w);
        const QString crlf = QStringLiteral("\r\n");
        row(*w, "tab-indented active line") << s << w->activePlain << without(s, w->activePlain);
        row(*w, "line with a trailing comment")
            << s << w->activeWithComment << without(s, w->activeWithComment);
        row(*w, "commented-out line") << s << w->commentedOut << without(s, w->commentedOut);
        const QString start =
            QStringLiteral("\t") + w->trueLine + crlf + markerLine(*w) + w->activePlain;
        // When the removed line is the last one, with no CRLF after it, the CRLF before it goes
        // too and the script ends at activePlain.
        row(*w, "last line without a line end")
            << start + crlf + w->secondActive << w->secondActive << start;
        const QString twice =
            QString(s).replace(w->secondActive, w->secondActive + crlf + w->activePlain);
        // QString::remove drops every occurrence of the line with its CRLF, so the expected script
        // holds neither copy.
        row(*w, "line that occurs twice")
            << twice << w->activePlain << QString(twice).remove(w->activePlain + crlf);
        // The copy with " // keep" after it does not match activePlain followed by a CRLF, so it
        // stays in the expected script.
        const QString longer = QString(s).replace(
            w->secondActive, w->secondActive + crlf + w->activePlain + QStringLiteral(" // keep"));
        row(*w, "a longer line stays")
            << longer << w->activePlain << QString(longer).remove(w->activePlain + crlf);
    }
}

void TestLineListDialog::remove() {
    const Window& w = rowWindow();
    QFETCH(QString, script);
    QFETCH(QString, item);
    QFETCH(QString, expected);
    auto h = harness(w, script);
    h.open();
    QStringList items = h.listItems();
    // The field text must survive removal: removing goes by the selected item, not by the field.
    h.lineField()->setText(QStringLiteral("typed"));
    h.clickItem(item);
    h.click(QStringLiteral("CandyButton2"));
    QCOMPARE(h.script(), expected);
    // Only the selected item leaves the list; the others keep their order.
    items.removeAt(items.indexOf(item));
    QCOMPARE(h.listItems(), items);
    QCOMPARE(h.lineField()->text(), QStringLiteral("typed"));
    QVERIFY(h.services.messages.isEmpty());
    // Nothing stays selected: a second press removes nothing more.
    h.click(QStringLiteral("CandyButton2"));
    QCOMPARE(h.script(), expected);
    QCOMPARE(h.services.messages.size(), 1);
    QVERIFY(isEditorMessage(h.services.messages.first(), w.noSelection));
}

void TestLineListDialog::removeNeedsASelectedItem_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("selectEmptyItem");
    for (const Window* w : windows()) {
        row(*w, "nothing selected") << false;
        row(*w, "empty item selected") << true;
    }
}

// A remove without a real selection writes nothing, leaves the list, and shows one no-selection
// message.
void TestLineListDialog::removeNeedsASelectedItem() {
    const Window& w = rowWindow();
    QFETCH(bool, selectEmptyItem);
    auto h = harness(w, stock(w));
    h.open();
    const QStringList items = h.listItems();
    // The field holds a listed line: removing goes by the selection, never by the field.
    h.lineField()->setText(w.activePlain.trimmed());
    if (selectEmptyItem)
        h.clickItem(QString());
    h.click(QStringLiteral("CandyButton2"));
    QCOMPARE(h.script(), stock(w));
    QCOMPARE(h.listItems(), items);
    QCOMPARE(h.services.messages.size(), 1);
    QVERIFY(isEditorMessage(h.services.messages.first(), w.noSelection));
}

// Each row gives a script, the item to pick, and the text the line field must then hold;
// "unchanged" means the field keeps its old text.
void TestLineListDialog::pick_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("line");
    const QString unchanged = QStringLiteral("unchanged");
    for (const Window* w : windows()) {
        const QString s = stock(*w);
        // Each made-up item takes the place of a listed line.
        auto with = [&](const QString& item) { return QString(s).replace(w->activePlain, item); };
        row(*w, "active item with a comment")
            << s << w->activeWithComment << w->activeWithCommentClean;
        row(*w, "commented item gives its active form")
            << s << w->commentedWithComment << w->commentedWithCommentClean;
        row(*w, "empty item") << s << QString() << unchanged;
        const QString note = QStringLiteral("\t// my lines");
        row(*w, "item without the line key") << with(note) << note << unchanged;
        const QString other = QStringLiteral("\t") + w->otherKeyLine;
        row(*w, "line of the other window's key") << with(other) << other << unchanged;
        // Picking this line must not fill the field even though its key ends like the runeword
        // key.
        row(*w, "line of a key that ends like the runeword key")
            << with(kKeepRunewords) << kKeepRunewords << unchanged;
        // chopped(3) cuts "]);", e.g. cubing's "Config.Recipes.push([Recipe.Token" ; picking gives
        // the closed line back.
        const QString open = QStringLiteral("\t") + w->closedLine.chopped(3);
        row(*w, "item without a line end") << with(open) << open << w->closedLine;
        const QString block = QStringLiteral("\t/* ") + w->closedLine + QStringLiteral(" */");
        row(*w, "text before the key") << with(block) << block << w->closedLine;
    }
}

void TestLineListDialog::pick() {
    const Window& w = rowWindow();
    QFETCH(QString, script);
    QFETCH(QString, item);
    QFETCH(QString, line);
    auto h = harness(w, script);
    h.open();
    // Preset so that rows expecting no change can compare against the same text.
    h.lineField()->setText(QStringLiteral("unchanged"));
    h.clickItem(item, true);
    QCOMPARE(h.lineField()->text(), line);
    QCOMPARE(h.script(), script);
    QVERIFY(h.services.messages.isEmpty());
}

void TestLineListDialog::pickThenRemoveDeletesThatLine() {
    const Window& w = rowWindow();
    auto h = harness(w, stock(w));
    h.open();
    // Picking fills the field with the clean line and also selects the item, which the remove then
    // acts on.
    h.clickItem(w.commentedOut, true);
    QCOMPARE(h.lineField()->text(), w.commentedOutClean);
    h.click(QStringLiteral("CandyButton2"));
    // The picked item goes, not a line that reads like the field.
    QCOMPARE(h.script(), without(stock(w), w.commentedOut));
    QVERIFY(!h.listItems().contains(w.commentedOut));
}

// Composes a line in the builder, adds it after the last live line, is refused when adding it
// again, and removes it, which restores the stock script exactly.
void TestLineListDialog::addedLineCanBeRemovedAgain() {
    const Window& w = rowWindow();
    auto h = harness(w, stock(w));
    h.open();
    for (const auto& [combo, entry] : w.composeChoices)
        h.choose(combo, entry);
    h.click(w.createButton);
    const QString line = h.lineField()->text();
    QVERIFY(!line.isEmpty());
    h.click(QStringLiteral("CandyButton1"));
    const QString added = QStringLiteral("\t") + line;
    QVERIFY(
        h.script().contains(w.lastLive + QStringLiteral("\r\n") + added + QStringLiteral("\r\n")));
    // Adding it again is refused and clears the field.
    h.lineField()->setText(line);
    h.click(QStringLiteral("CandyButton1"));
    QCOMPARE(h.services.messages.size(), 1);
    QVERIFY(isEditorMessage(h.services.messages.first(), w.duplicate));
    // A duplicate clears the field, unlike an incomplete line.
    QVERIFY(h.lineField()->text().isEmpty());
    h.clickItem(added);
    h.click(QStringLiteral("CandyButton2"));
    // Removing the added item restores the stock script, so add and remove write the same CRLF and
    // tab.
    QCOMPARE(h.script(), stock(w));
    QVERIFY(!h.listItems().contains(added));
}

// Switches the language to TaggingTranslator and back, checking that every shown text follows
// while choices, field text, selection and switch stay.
void TestLineListDialog::textsFollowTheLanguage() {
    const Window& w = rowWindow();
    auto h = harness(w, switchedOn(w));
    QWidget* form = h.open();
    h.choose(w.firstCombo, w.firstEntry);
    const QString piece = h.get<QLabel>(w.firstSlot)->text();
    QComboBox* first = h.get<QComboBox>(w.firstCombo);
    // The chosen index must survive retranslation, which refills the combo entries.
    const int chosen = first->currentIndex();
    h.lineField()->setText(QStringLiteral("typed"));
    h.clickItem(w.activePlain);
    const QStringList korean = shownTexts(form);

    TaggingTranslator english;
    QCoreApplication::installTranslator(&english);
    // Translators are only consulted when the form is retranslated, so each language change is
    // followed by ui::retranslate.
    ui::retranslate(form);
    QStringList expected;
    for (const QString& text : korean)
        expected.append(TaggingTranslator::tagged(text));
    QCOMPARE(shownTexts(form), expected);
    // What the user chose, typed and selected stays, and so does the script a choice writes.
    QCOMPARE(first->currentIndex(), chosen);
    QCOMPARE(first->currentText(), TaggingTranslator::tagged(w.firstEntry));
    // The slot holds script text, which stays untranslated.
    QCOMPARE(h.get<QLabel>(w.firstSlot)->text(), piece);
    QCOMPARE(h.lineField()->text(), QStringLiteral("typed"));
    QCOMPARE(h.list()->selectedItems().size(), 1);
    QCOMPARE(h.list()->selectedItems().first()->text(), w.activePlain);
    QVERIFY(h.switchBox()->isChecked());

    // Notices come in the language in use; steps keep the Korean names and are described by
    // them in the language in use.
    h.click(QStringLiteral("CandyButton1"));
    QCOMPARE(h.services.messages.size(), 1);
    QVERIFY(isEditorMessage(h.services.messages.first(), TaggingTranslator::tagged(w.incomplete)));
    h.lineField()->setText(w.newLine);
    h.click(QStringLiteral("CandyButton1"));
    h.clickSwitch();
    const QList<EditStep> steps = h.mainWindow().document().recordedSteps();
    // The refused add records no step, so the steps are the added line and the switch change.
    QCOMPARE(steps.size(), 2);
    QCOMPARE(steps.at(0).label, w.listName);
    // The step keeps the Korean list name as its label; its description is the tagged template
    // filled with the tagged name and the line.
    QCOMPARE(steps.at(0).description(), TaggingTranslator::tagged(QStringLiteral("%1 줄 추가: %2"))
                                            .arg(TaggingTranslator::tagged(w.listName), w.newLine));
    QCOMPARE(steps.at(1).label, w.switchCaption);

    // Removing the translator and retranslating must bring back exactly the Korean texts.
    QCoreApplication::removeTranslator(&english);
    ui::retranslate(form);
    QCOMPARE(shownTexts(form), korean);
    QCOMPARE(first->currentIndex(), chosen);
}

// Creates the application object the widgets need and runs every test with its rows.
QTEST_MAIN(TestLineListDialog)
#include "tst_linelistdialog.moc"
