/*
 * Checks CandyButton's property interface: named writes through the Qt property system with their
 * change notifications and repaints, the colour-scheme presets, and saving and loading through
 * PropertyBag. A button created with Start::AwaitingDesign is loaded with readProperties, which
 * stores values straight into members without clamping, notifying or painting; only after that
 * call is the button ready to paint. writeProperties emits names in a fixed order and leaves some
 * settings out at their defaults, while readProperties reads them in an order of its own. The last
 * tests build buttons from ButtonDesign records and require the design bag to equal what a button
 * configured the same way writes.
 */
#include "controls/candybutton/buttondesign.h"
#include "controls/candybutton/propertybag.h"
#include "tests/support/candyprobe.h"
#include "tests/support/fakeservices.h"

#include <QApplication>
#include <QTest>

using namespace orv;
using enum orv::ButtonStyle;
using enum orv::VisualState;
using orv::test::EventLog;
using orv::test::ProbeButton;

namespace {

// A bag that notes the order in which names are read.
class RecordingBag : public PropertyBag {
public:
    // Records each name, then defers to the base bag, so the values read and the defaults applied
    // are unchanged.
    QVariant readProperty(const QString& name, const QVariant& defaultValue) const override {
        reads.append(name);
        return PropertyBag::readProperty(name, defaultValue);
    }
    // mutable because readProperty is const. A name read twice would appear twice.
    mutable QStringList reads;
};

// A filled pixmap of the given size, so the picture can be recognised after loading by its cache
// key.
QPixmap solidPicture(int w, int h, QColor color) {
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

// Every setting away from its default.
void setEverything(CandyButton& b, const QPixmap& picture) {
    b.setEnabled(false);
    b.setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    b.setCaption(QStringLiteral("저장"));
    b.setIconHighLite(true);
    b.setIconHighLiteColor(0x123456);
    b.setCaptionHighLite(true);
    b.setCaptionHighLiteColor(0x654321);
    b.setForeColor(0x0000FF);
    b.setPicture(picture);
    b.setPictureAlignment(2);
    b.setButtonStyle(GlassSheenAbove);
    b.setChecked(true);
    b.setColorButtonHover(0x111111);
    b.setColorButtonUp(0x222222);
    b.setColorButtonDown(0x333333);
    b.setBorderBrightness(-40);
    b.setColorBright(0x444444);
    b.setDisplayHand(true);
    // This comes last because each colour setter above resets the scheme to 0. 7 names no preset,
    // so the four colours set above survive.
    b.setColorScheme(7);
}

} // namespace

// Each test builds its own buttons on the stack or under a local form; cleanup only waits for
// top-level widgets to be gone.
class TestCandyProperties : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void propertyWrites_data();
    void propertyWrites();
    void colorSchemePresets_data();
    void colorSchemePresets();
    void ownColourEndsTheScheme();
    void schemeOutsidePresetsKeepsColours_data();
    void schemeOutsidePresetsKeepsColours();
    void writeLeavesDefaultsOut();
    void writeOrderFollowsTheTable();
    void roundTripKeepsEverySetting();
    void readGoesStraightIntoMembers();
    void readOrder();
    void emptyBagReadsDefaults();
    void savedEnabledState_data();
    void savedEnabledState();
    void displayHandPointerComesWithLoading();
    void enabledThroughQWidgetIsTheProperty();
    void nothingIsPaintedBeforeReady();
    void designedButton_data();
    void designedButton();
    void designBagIsWhatTheDesignerWrites_data();
    void designBagIsWhatTheDesignerWrites();
};

void TestCandyProperties::cleanup() {
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestCandyProperties::propertyWrites_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("readBack");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QList<VisualState>>("redraws");

    const QList<VisualState> none;
    const QList<VisualState> up = {Up};
    // row returns the QTestData, so each row reads as: name, value written, value read back, names
    // notified and states repainted.
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // DisplayHand is stored, but writing it neither notifies nor repaints.
    row("DisplayHand stores only")
        << "DisplayHand" << QVariant(true) << QVariant(true) << QStringList() << none;
    row("Enabled") << "Enabled" << QVariant(false) << QVariant(false) << QStringList{"Enabled"}
                   << up;
    // A preset goes through the four colour setters, each notifying and repainting Up, and
    // ColorScheme is notified after them.
    row("ColorScheme 3 through the colour setters")
        << "ColorScheme" << QVariant(3) << QVariant(3)
        << QStringList{"ColorButtonUp", "ColorButtonHover", "ColorButtonDown", "ColorBright",
                       "ColorScheme"}
        << QList<VisualState>{Up, Up, Up, Up, Up};
    row("ColorScheme 0") << "ColorScheme" << QVariant(0) << QVariant(0)
                         << QStringList{"ColorScheme"} << up;
    row("BorderBrightness in range") << "BorderBrightness" << QVariant(40) << QVariant(40)
                                     << QStringList{"BorderBrightness"} << up;
    // Through the property, 250 and -250 clamp to the -100..100 range, unlike readProperties,
    // which stores them as given.
    row("BorderBrightness 250 clamps") << "BorderBrightness" << QVariant(250) << QVariant(100)
                                       << QStringList{"BorderBrightness"} << up;
    row("BorderBrightness -250 clamps") << "BorderBrightness" << QVariant(-250) << QVariant(-100)
                                        << QStringList{"BorderBrightness"} << up;
    row("IconHighLite no repaint") << "IconHighLite" << QVariant(true) << QVariant(true)
                                   << QStringList{"IconHighLite"} << none;
    row("IconHighLiteColor no repaint")
        << "IconHighLiteColor" << QVariant(0x0000FFu) << QVariant(0x0000FFu)
        << QStringList{"IconHighLiteColor"} << none;
    row("CaptionHighLite no repaint") << "CaptionHighLite" << QVariant(true) << QVariant(true)
                                      << QStringList{"CaptionHighLite"} << none;
    row("CaptionHighLiteColor no repaint")
        << "CaptionHighLiteColor" << QVariant(0x00FFFFu) << QVariant(0x00FFFFu)
        << QStringList{"CaptionHighLiteColor"} << none;
    row("ColorBright") << "ColorBright" << QVariant(0x102030u) << QVariant(0x102030u)
                       << QStringList{"ColorBright"} << up;
    row("ColorButtonDown") << "ColorButtonDown" << QVariant(0x102030u) << QVariant(0x102030u)
                           << QStringList{"ColorButtonDown"} << up;
    row("ColorButtonUp") << "ColorButtonUp" << QVariant(0x102030u) << QVariant(0x102030u)
                         << QStringList{"ColorButtonUp"} << up;
    row("ColorButtonHover") << "ColorButtonHover" << QVariant(0x102030u) << QVariant(0x102030u)
                            << QStringList{"ColorButtonHover"} << up;
    row("ForeColor") << "ForeColor" << QVariant(0x0000FFu) << QVariant(0x0000FFu)
                     << QStringList{"ForeColor"} << up;
    row("Checked true paints checked, then notifies")
        << "Checked" << QVariant(true) << QVariant(true) << QStringList{"Checked"}
        << QList<VisualState>{Checked};
    row("Checked false paints up")
        << "Checked" << QVariant(false) << QVariant(false) << QStringList{"Checked"} << up;
    row("Style changes") << "Style" << QVariant(2) << QVariant(2) << QStringList{"Style"} << up;
    // A write equal to the current value, 0 here for both Style and PictureAlignment, neither
    // notifies nor repaints.
    row("Style same value is a no-op")
        << "Style" << QVariant(0) << QVariant(0) << QStringList() << none;
    row("PictureAlignment changes") << "PictureAlignment" << QVariant(3) << QVariant(3)
                                    << QStringList{"PictureAlignment"} << up;
    row("PictureAlignment same value is a no-op")
        << "PictureAlignment" << QVariant(0) << QVariant(0) << QStringList() << none;
    row("Caption") << "Caption" << QVariant(QStringLiteral("생성"))
                   << QVariant(QStringLiteral("생성")) << QStringList{"Caption"} << up;
}

void TestCandyProperties::propertyWrites() {
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QVariant, readBack);
    QFETCH(QStringList, changed);
    QFETCH(QList<VisualState>, redraws);

    ProbeButton button;
    button.resize(89, 25);
    EventLog log(&button);
    // Writes go by name through the Qt property system. setProperty returns true only for a
    // declared property, so a misspelt name fails here.
    QVERIFY(button.setProperty(property.toLatin1().constData(), value));
    QCOMPARE(button.property(property.toLatin1().constData()), readBack);
    // EventLog records change notifications in order, and ProbeButton records each state it
    // painted.
    QCOMPARE(log.changed, changed);
    QCOMPARE(button.redraws, redraws);
}

void TestCandyProperties::colorSchemePresets_data() {
    QTest::addColumn<int>("scheme");
    QTest::addColumn<OleColor>("up");
    QTest::addColumn<OleColor>("hover");
    QTest::addColumn<OleColor>("down");
    QTest::addColumn<OleColor>("bright");
    // Colours are OleColor with red in the low byte: scheme 3's 0x800000 is blue 128, and scheme
    // 4's 0x000080 is red 128.
    QTest::newRow("1 light blue") << 1 << 0xD06720u << 0xE99950u << 0xA06710u << 0xFFEDB0u;
    QTest::newRow("2 light blue") << 2 << 0xD09060u << 0xE06000u << 0xA98050u << 0xFFFAFAu;
    QTest::newRow("3 blue") << 3 << 0x800000u << 0xA00000u << 0xF00000u << 0xFF0000u;
    QTest::newRow("4 red") << 4 << 0x000080u << 0x0000A0u << 0x0000F0u << 0x0000FFu;
    QTest::newRow("5 green") << 5 << 0x008000u << 0x00A000u << 0x00C000u << 0x00FF00u;
    QTest::newRow("6 yellow") << 6 << 0x008080u << 0x00A0A0u << 0x00C0C0u << 0x00FFFFu;
}

void TestCandyProperties::colorSchemePresets() {
    QFETCH(int, scheme);
    QFETCH(OleColor, up);
    QFETCH(OleColor, hover);
    QFETCH(OleColor, down);
    QFETCH(OleColor, bright);
    CandyButton button;
    button.resize(40, 20);
    button.setColorScheme(5 - scheme % 5); // start from another scheme: the setters reset it
    // 5 - scheme % 5 picks the starting scheme, for example 4 for scheme 1 and 3 for scheme 2.
    button.setColorScheme(scheme);
    QCOMPARE(button.colorButtonUp(), up);
    QCOMPARE(button.colorButtonHover(), hover);
    QCOMPARE(button.colorButtonDown(), down);
    QCOMPARE(button.colorBright(), bright);
    QCOMPARE(button.colorScheme(), scheme);
}

void TestCandyProperties::ownColourEndsTheScheme() {
    CandyButton button;
    button.resize(40, 20);
    button.setColorScheme(3);
    EventLog log(&button);
    button.setColorButtonUp(0x00ABCD);
    // Setting a colour drops the scheme to 0, and ColorScheme is notified before the colour
    // itself.
    QCOMPARE(button.colorScheme(), 0);
    QCOMPARE(log.changed, (QStringList{"ColorScheme", "ColorButtonUp"}));
    QCOMPARE(button.colorButtonUp(), 0x00ABCDu);
    // The other three colours keep scheme 3's values; nothing is reset to a default.
    QCOMPARE(button.colorButtonHover(), 0xA00000u);
    QCOMPARE(button.colorButtonDown(), 0xF00000u);
    QCOMPARE(button.colorBright(), 0xFF0000u);
}

void TestCandyProperties::schemeOutsidePresetsKeepsColours_data() {
    QTest::addColumn<int>("scheme");
    QTest::newRow("0 custom") << 0;
    QTest::newRow("9 unknown") << 9;
    QTest::newRow("-1 unknown") << -1;
}

void TestCandyProperties::schemeOutsidePresetsKeepsColours() {
    QFETCH(int, scheme);
    CandyButton button;
    button.resize(40, 20);
    button.setColorButtonUp(0x010203);
    button.setColorButtonHover(0x040506);
    button.setColorButtonDown(0x070809);
    button.setColorBright(0x0A0B0C);
    // 0, 9 and -1 are stored as given and load no colours, so the four colours set above stay.
    button.setColorScheme(scheme);
    QCOMPARE(button.colorScheme(), scheme);
    QCOMPARE(button.colorButtonUp(), 0x010203u);
    QCOMPARE(button.colorButtonHover(), 0x040506u);
    QCOMPARE(button.colorButtonDown(), 0x070809u);
    QCOMPARE(button.colorBright(), 0x0A0B0Cu);
}

void TestCandyProperties::writeLeavesDefaultsOut() {
    // Every setting at its default but the caption and the two highlight colours.
    CandyButton button;
    button.setCaption(QStringLiteral("CandyButton1"));
    // 0 differs from the highlight default 65280, so both highlight colours are written.
    button.setIconHighLiteColor(0);
    button.setCaptionHighLiteColor(0);
    PropertyBag bag;
    button.writeProperties(bag);
    // Enabled, Font, the highlight switches, ForeColor, Picture, PictureAlignment and Style are
    // left out at their defaults. Checked and everything after it are written even at their
    // defaults, as the values below show.
    QCOMPARE(bag.names(),
             (QStringList{"Caption", "IconHighLiteColor", "CaptionHighLiteColor", "Checked",
                          "ColorButtonHover", "ColorButtonUp", "ColorButtonDown",
                          "BorderBrightness", "ColorBright", "DisplayHand", "ColorScheme"}));
    QCOMPARE(bag.value("Caption").toString(), QStringLiteral("CandyButton1"));
    QCOMPARE(bag.value("IconHighLiteColor").toInt(), 0);
    QCOMPARE(bag.value("ColorButtonUp").toInt(), 0xE99950);
    QCOMPARE(bag.value("ColorButtonHover").toInt(), 0xFFC090);
    QCOMPARE(bag.value("Checked").toBool(), false);
}

void TestCandyProperties::writeOrderFollowsTheTable() {
    CandyButton button;
    button.resize(40, 20);
    setEverything(button, solidPicture(4, 4, Qt::red));
    PropertyBag bag;
    button.writeProperties(bag);
    // With all 19 settings changed, every name appears, in the order writeProperties keeps.
    QCOMPARE(bag.names(),
             (QStringList{"Enabled", "Font", "Caption", "IconHighLite", "IconHighLiteColor",
                          "CaptionHighLite", "CaptionHighLiteColor", "ForeColor", "Picture",
                          "PictureAlignment", "Style", "Checked", "ColorButtonHover",
                          "ColorButtonUp", "ColorButtonDown", "BorderBrightness", "ColorBright",
                          "DisplayHand", "ColorScheme"}));
}

void TestCandyProperties::roundTripKeepsEverySetting() {
    QWidget form;
    const QPixmap picture = solidPicture(6, 5, Qt::blue);
    CandyButton designed(&form);
    designed.resize(40, 20);
    setEverything(designed, picture);
    PropertyBag saved;
    designed.writeProperties(saved);

    // Start::AwaitingDesign defers painting until readProperties has run.
    CandyButton loaded(&form, nullptr, CandyButton::Start::AwaitingDesign);
    loaded.readProperties(saved);
    PropertyBag again;
    loaded.writeProperties(again);
    // Writing the loaded button again must give a bag equal to the saved one.
    QVERIFY(again == saved);

    QVERIFY(!loaded.isEnabled());
    QCOMPARE(loaded.font(), designed.font());
    QCOMPARE(loaded.caption(), QStringLiteral("저장"));
    QCOMPARE(loaded.iconHighLite(), true);
    QCOMPARE(loaded.iconHighLiteColor(), 0x123456u);
    QCOMPARE(loaded.captionHighLite(), true);
    QCOMPARE(loaded.captionHighLiteColor(), 0x654321u);
    QCOMPARE(loaded.foreColor(), 0x0000FFu);
    // The loaded picture must keep the saved pixmap's cache key.
    QCOMPARE(loaded.picture().cacheKey(), picture.cacheKey());
    QCOMPARE(loaded.pictureAlignment(), 2);
    QCOMPARE(loaded.buttonStyle(), GlassSheenAbove);
    QCOMPARE(loaded.isChecked(), true);
    QCOMPARE(loaded.colorButtonHover(), 0x111111u);
    QCOMPARE(loaded.colorButtonUp(), 0x222222u);
    QCOMPARE(loaded.colorButtonDown(), 0x333333u);
    QCOMPARE(loaded.borderBrightness(), -40);
    QCOMPARE(loaded.colorBright(), 0x444444u);
    QCOMPARE(loaded.displayHand(), true);
    QCOMPARE(loaded.colorScheme(), 7);
}

void TestCandyProperties::readGoesStraightIntoMembers() {
    PropertyBag bag;
    // 250 lies outside the -100..100 range that the property write clamps to.
    bag.writeProperty("BorderBrightness", 250);
    bag.writeProperty("ColorScheme", 3);
    bag.writeProperty("ColorButtonUp", 0x111111);
    bag.writeProperty("Style", 2);
    bag.writeProperty("Caption", QStringLiteral("큐빙추가"));
    bag.writeProperty("Enabled", false);
    ProbeButton button(nullptr, nullptr, CandyButton::Start::AwaitingDesign);
    // The button is resized before loading, yet cornerRadius stays 0 below: reading does not
    // rebuild the outline.
    button.resize(81, 41);
    EventLog log(&button);
    button.readProperties(bag);
    QCOMPARE(button.borderBrightness(), 250); // not clamped
    QCOMPARE(button.colorScheme(), 3);
    QCOMPARE(button.colorButtonUp(), 0x111111u); // the scheme's colours are not loaded
    // Hover keeps its default 0xFFC090 even though ColorScheme is 3, because reading stores the
    // scheme number without loading its colours.
    QCOMPARE(button.colorButtonHover(), 0xFFC090u);
    QCOMPARE(button.buttonStyle(), Glass);
    QCOMPARE(button.cornerRadius(), 0); // no outline until resized or shown
    QVERIFY(!button.isEnabled());
    QVERIFY(log.changed.isEmpty());
    QVERIFY(button.redraws.isEmpty());
    // Reading alone makes the button ready, even though nothing was notified or painted.
    QVERIFY(button.isReady());
}

void TestCandyProperties::readOrder() {
    RecordingBag bag;
    CandyButton button(nullptr, nullptr, CandyButton::Start::AwaitingDesign);
    button.readProperties(bag);
    // The read order differs from the write order: the caption highlights come before the icon
    // highlights, and ColorBright comes before BorderBrightness.
    QCOMPARE(bag.reads,
             (QStringList{"Enabled", "Font", "Caption", "CaptionHighLite", "CaptionHighLiteColor",
                          "IconHighLite", "IconHighLiteColor", "ForeColor", "Picture",
                          "PictureAlignment", "Style", "Checked", "ColorButtonHover",
                          "ColorButtonUp", "ColorButtonDown", "ColorBright", "BorderBrightness",
                          "DisplayHand", "ColorScheme"}));
}

void TestCandyProperties::emptyBagReadsDefaults() {
    QWidget form;
    // The font is the default taken from the container rather than a fixed value.
    form.setFont(QFont(QStringLiteral("DejaVu Serif"), 11));
    CandyButton button(&form, nullptr, CandyButton::Start::AwaitingDesign);
    button.readProperties(PropertyBag());
    QVERIFY(button.isEnabled());
    QCOMPARE(button.font(), form.font()); // the container's font
    QCOMPARE(button.caption(), QStringLiteral("CandyButton"));
    // 65280 is 0x00FF00, the default for both highlight colours.
    QCOMPARE(button.iconHighLiteColor(), 65280u);
    QCOMPARE(button.captionHighLiteColor(), 65280u);
    QCOMPARE(button.foreColor(), 0u);
    QVERIFY(button.picture().isNull());
    QCOMPARE(button.buttonStyle(), Classic);
    QCOMPARE(button.isChecked(), false);
    QCOMPARE(button.colorButtonHover(), 0xFFC090u);
    QCOMPARE(button.colorButtonUp(), 0xE99950u);
    QCOMPARE(button.colorButtonDown(), 0xE99950u);
    QCOMPARE(button.colorBright(), 0xFFEDB0u);
    QCOMPARE(button.borderBrightness(), 0);
    QCOMPARE(button.colorScheme(), 0);
}

void TestCandyProperties::savedEnabledState_data() {
    QTest::addColumn<QVariant>("saved");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("key missing") << QVariant() << true;
    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("false") << QVariant(false) << false;
}

void TestCandyProperties::savedEnabledState() {
    QFETCH(QVariant, saved);
    QFETCH(bool, enabled);
    PropertyBag bag;
    // The missing-key row writes nothing, so readProperties falls back to enabled.
    if (saved.isValid())
        bag.writeProperty("Enabled", saved);
    CandyButton button(nullptr, nullptr, CandyButton::Start::AwaitingDesign);
    button.readProperties(bag);
    QCOMPARE(button.isEnabled(), enabled);
    QCOMPARE(button.property("Enabled").toBool(), enabled);
}

void TestCandyProperties::displayHandPointerComesWithLoading() {
    CandyButton button;
    button.setDisplayHand(true);
    // The setter alone leaves the arrow; only readProperties applies the pointing hand.
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
    PropertyBag bag;
    bag.writeProperty("DisplayHand", true);
    button.readProperties(bag);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
}

void TestCandyProperties::enabledThroughQWidgetIsTheProperty() {
    QWidget form;
    ProbeButton button(&form);
    button.resize(40, 20);
    EventLog log(&button);
    // Going through QWidget's setEnabled instead of the button's own setter still updates the
    // Enabled property, notifies it and repaints Up.
    static_cast<QWidget&>(button).setEnabled(false);
    QCOMPARE(button.property("Enabled").toBool(), false);
    QCOMPARE(log.changed, QStringList{"Enabled"});
    QCOMPARE(button.redraws, QList<VisualState>{Up});
    // A disabled container disables the button with it, and gives it back.
    static_cast<QWidget&>(button).setEnabled(true);
    // Disabling the parent makes the property read false even though the button's own flag was set
    // true; enabling the parent restores it.
    form.setEnabled(false);
    QCOMPARE(button.property("Enabled").toBool(), false);
    form.setEnabled(true);
    QCOMPARE(button.property("Enabled").toBool(), true);
    QVERIFY(button.isEnabled());
}

void TestCandyProperties::nothingIsPaintedBeforeReady() {
    QWidget form;
    ProbeButton button(&form, nullptr, CandyButton::Start::AwaitingDesign);
    button.resize(89, 25);
    // copy() takes a deep copy, so later painting cannot alter the snapshot.
    const QImage before = button.surface().copy();
    button.setCaption(QStringLiteral("Save"));
    button.redraw(Hover);
    // Neither the caption setter nor redraw paints while the button awaits its design, though the
    // caption is still stored.
    QCOMPARE(button.surface(), before);
    QCOMPARE(button.caption(), QStringLiteral("Save"));
    // Even an empty bag makes the button ready; after it, redraw paints.
    button.readProperties(PropertyBag());
    button.redraw(Hover);
    QCOMPARE(button.visualState(), Hover);
    QVERIFY(button.surface() != before);
}

// Designs of the kinds the windows give their buttons: enabled and not, Latin and Korean
// captions, wide, tall and square.
namespace {
// Shared by both data functions, so the designed button and its saved bag are checked on the same
// rows.
void addDesignRows() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("caption"); // UTF-8
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << QByteArray("cn7") << QByteArray("Script File Open") << QSize(89, 25)
                             << true;
    // The sizes cover wide (185 x 25), tall (65 x 73) and square (89 x 89) buttons.
    QTest::newRow("disabled") << QByteArray("cn8") << QByteArray("Save") << QSize(185, 25) << false;
    QTest::newRow("Korean, tall") << QByteArray("CandyButton4") << QByteArray("생성")
                                  << QSize(65, 73) << true;
    QTest::newRow("Korean with a space, square")
        << QByteArray("CandyButton9") << QByteArray("수정내용 저장") << QSize(89, 89) << true;
}
} // namespace

void TestCandyProperties::designedButton_data() {
    addDesignRows();
}

void TestCandyProperties::designedButton() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, caption);
    QFETCH(QSize, size);
    QFETCH(bool, enabled);
    // The design holds pointers into the row's byte arrays, which stay alive for the whole test.
    const ButtonDesign design = {name.constData(), caption.constData(), size.width(), size.height(),
                                 enabled};
    test::FakeServices services;
    QWidget window;
    // Owned by window through parenting. Anything the button reports to services lands in its
    // messages list, which is checked at the end.
    auto* button = new CandyButton(&window, &services, CandyButton::Start::AwaitingDesign);
    // applyButtonDesign must give the button the row's name, which findChild looks up, along with
    // the caption, size and enabled state that checkDesignedButton compares.
    applyButtonDesign(button, design);
    QCOMPARE(window.findChild<CandyButton*>(QString::fromLatin1(name)), button);
    test::checkDesignedButton(button, caption, size, enabled);
    // A failed check inside checkDesignedButton returns only from that helper, so this stops the
    // test there.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(services.messages.isEmpty());
}

void TestCandyProperties::designBagIsWhatTheDesignerWrites_data() {
    addDesignRows();
}

void TestCandyProperties::designBagIsWhatTheDesignerWrites() {
    // The saved data must be exactly what the button itself writes for those settings.
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, caption);
    QFETCH(QSize, size);
    QFETCH(bool, enabled);
    QWidget form;
    // The form's font is set explicitly so the button has a known font to inherit until
    // candyDesignFont replaces it below.
    form.setFont(QFont(QStringLiteral("DejaVu Serif"), 8));
    CandyButton designed(&form);
    designed.setObjectName(QString::fromLatin1(name));
    designed.setCaption(QString::fromUtf8(caption));
    designed.setEnabled(enabled);
    designed.setFont(candyDesignFont());
    // Both highlight colours are set to 0, away from their default, so both are written, as in
    // writeLeavesDefaultsOut.
    designed.setIconHighLiteColor(0);
    designed.setCaptionHighLiteColor(0);
    PropertyBag written;
    designed.writeProperties(written);

    // The size is part of the record, yet the bag must equal what an unsized button writes, since
    // none of the names written is a size.
    const PropertyBag saved = buttonDesignBag(
        {name.constData(), caption.constData(), size.width(), size.height(), enabled});
    QVERIFY(saved == written);
}

// Supplies main, with the application object the widgets need.
QTEST_MAIN(TestCandyProperties)
#include "tst_candyproperties.moc"
