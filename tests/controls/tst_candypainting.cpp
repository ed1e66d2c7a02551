/*
 * Paints CandyButton faces into an offscreen surface and checks chosen pixels against exact
 * colours, along with the colour and shape helpers the painting uses. Before each test, init gives
 * a fresh container whose Window colour is kBackground. After each test, cleanup deletes that
 * container and, with it, the button parented to it. make builds the button at a size and style,
 * rebuilds its outline and paints the Up state, so px and surface always read a finished image.
 * Pixels that are never painted keep the container's colour, which is how the tests tell painted
 * areas from untouched ones.
 */
#include "controls/candybutton/candycolors.h"
#include "controls/candybutton/candyshapes.h"
#include "tests/support/candyprobe.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

using namespace orv;
using orv::test::ProbeButton;
using enum orv::ButtonStyle;
using enum orv::VisualState;

namespace {

// Any pixel equal to this after a redraw was left unpainted, which is what the whole-surface and
// single-pixel comparisons below rely on.
constexpr QRgb kBackground = 0xFF0A141E; // the container's colour in these tests

// Builds an opaque colour from channels, so expected values read in red, green, blue order.
// OleColor values elsewhere keep red in the low byte.
QRgb rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

// Scans row by row and stops at the first exact match; returns false for an empty image, since
// neither loop runs. Because the comparison is exact, an anti-aliased edge only counts where a
// pixel lands exactly on the colour.
bool surfaceHas(const QImage& image, QRgb color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                return true;
    return false;
}

} // namespace

// m_button is created under m_form by make and is valid only between make and the following
// cleanup.
class TestCandyPainting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void blendColors_data();
    void blendColors();
    void getRgbTranslatesSystemColours();
    void roundRectTest_data();
    void roundRectTest();
    void cornerRadiusRules_data();
    void cornerRadiusRules();
    void rectangularStylesHaveNoOutline();
    void classicAtRest();
    void classicStates_data();
    void classicStates();
    void flatFace_data();
    void flatFace();
    void glassFace_data();
    void glassFace();
    void glassBorderBrightness_data();
    void glassBorderBrightness();
    void pillFace_data();
    void pillFace();
    void unknownStylePaintsNoFace();
    void iconPlacement_data();
    void iconPlacement();
    void iconLooks();
    void captionLooks();
    void wideCaptionStaysInsideTheBorder();

private:
    ProbeButton* make(ButtonStyle style, int w, int h);
    // Reads from the current painted surface, so it is meaningful only after make, with
    // coordinates inside the button's size.
    QRgb px(int x, int y) const { return m_button->surface().pixel(x, y); }

    // Owns the button through parenting; its Window colour is what unpainted pixels show.
    QWidget* m_form = nullptr;
    ProbeButton* m_button = nullptr;
};

// Created without a parent, so cleanup can check that no top-level widget is left once it is
// deleted.
void TestCandyPainting::init() {
    m_form = new QWidget;
    QPalette palette = m_form->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    m_form->setPalette(palette);
}

void TestCandyPainting::cleanup() {
    // Deleting the container also deletes the parented button, which is why m_button is cleared
    // instead of being left pointing at freed memory.
    delete m_form;
    m_button = nullptr;
    // Waits until no top-level widget remains, catching a test that created one of its own and did
    // not delete it.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The order matters: size and style are set before RebuildShape so the outline is computed for
// them, and the Up redraw leaves a surface ready to sample.
ProbeButton* TestCandyPainting::make(ButtonStyle style, int w, int h) {
    m_button = new ProbeButton(m_form);
    m_button->setCaption(QString()); // faces only, unless a test gives a caption
    m_button->resize(w, h);
    m_button->setButtonStyle(style);
    m_button->RebuildShape();
    m_button->redraw(Up);
    return m_button;
}

void TestCandyPainting::blendColors_data() {
    QTest::addColumn<OleColor>("from");
    QTest::addColumn<OleColor>("to");
    QTest::addColumn<int>("percent");
    QTest::addColumn<OleColor>("expected");
    QTest::addColumn<int>("clamped");
    // From 0 to 255 at 50 %: 255 * 50 / 100 = 127.5, truncated to 127, giving 0x7F in each
    // channel. The clamped column is what percent holds after the call.
    QTest::newRow("black to white half") << 0x000000u << 0xFFFFFFu << 50 << 0x7F7F7Fu << 50;
    QTest::newRow("150 clamps to 100") << 0x123456u << 0xABCDEFu << 150 << 0xABCDEFu << 100;
    QTest::newRow("-20 clamps to 0") << 0x123456u << 0xABCDEFu << -20 << 0x123456u << 0;
    // Red falls 255 * 25 / 100 = 63.75: truncated toward zero, so 192, not 191.
    QTest::newRow("falling channel truncates toward zero")
        << 0x0000FFu << 0x00FF00u << 25 << rgbColor(192, 63, 0) << 25;
    // Red rises 10 + 100 * 10 / 100 = 20, green is unchanged, and blue falls 30 - 30 * 10 / 100 =
    // 27. A carry or borrow between channels would break this row.
    QTest::newRow("channels stay apart")
        << rgbColor(10, 20, 30) << rgbColor(110, 20, 0) << 10 << rgbColor(20, 20, 27) << 10;
}

void TestCandyPainting::blendColors() {
    QFETCH(OleColor, from);
    QFETCH(OleColor, to);
    QFETCH(int, percent);
    QFETCH(OleColor, expected);
    QFETCH(int, clamped);
    // The out-of-range rows show that the clamped percent is also the one blended with: 150 yields
    // the target colour, and -20 yields the source.
    QCOMPARE(CandyButton::BlendColors(from, to, percent), expected);
    QCOMPARE(percent, clamped); // the caller's variable holds the clamped value
}

void TestCandyPainting::getRgbTranslatesSystemColours() {
    // A plain colour splits with red in the low byte: 0x00332211 gives red 0x11, green 0x22 and
    // blue 0x33.
    QCOMPARE(CandyButton::GetRGB(0x00332211), (RgbChannels{0x11, 0x22, 0x33}));
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    // A system colour resolves through the application palette's active role, here Button, rather
    // than through its own bits.
    QCOMPARE(CandyButton::GetRGB(systemColor(15)),
             (RgbChannels{face.red(), face.green(), face.blue()}));
    const QColor text = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
    // The high-bit form 0x80000012 resolves the same way, to the ButtonText role.
    QCOMPARE(CandyButton::GetRGB(0x80000012), (RgbChannels{text.red(), text.green(), text.blue()}));
    int percent = 100;
    // BlendColors resolves system colours too: at 100 % the result is the palette Button colour
    // repacked as an OleColor.
    QCOMPARE(CandyButton::BlendColors(0, systemColor(15), percent),
             rgbColor(face.red(), face.green(), face.blue()));
}

void TestCandyPainting::roundRectTest_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("inside");
    // The rectangle (0, 0, 120, 30) with radius 12.
    QTest::newRow("offset 0 column") << QPoint(0, 15) << false;
    QTest::newRow("offset 0 row") << QPoint(60, 0) << false;
    QTest::newRow("corner pixel") << QPoint(1, 1) << false;
    QTest::newRow("inside the corner square, outside the circle") << QPoint(3, 3) << false;
    QTest::newRow("inside the corner square and the circle") << QPoint(5, 5) << true;
    QTest::newRow("beyond the corner square") << QPoint(12, 1) << true;
    // The right-side rows mirror the left ones at x = width - x: 115 = 120 - 5 and 117 = 120 - 3.
    QTest::newRow("right mirror inside") << QPoint(115, 5) << true;
    QTest::newRow("right mirror outside") << QPoint(117, 3) << false;
    // The last row and column, 29 and 119, are inside, while row 0 and column 0 are outside. The
    // outline starts one pixel in at the top left but reaches the far edges.
    QTest::newRow("last row") << QPoint(60, 29) << true;
    QTest::newRow("past the height") << QPoint(60, 30) << false;
    QTest::newRow("last column") << QPoint(119, 15) << true;
    QTest::newRow("past the width") << QPoint(120, 15) << false;
}

void TestCandyPainting::roundRectTest() {
    QFETCH(QPoint, pixel);
    QFETCH(bool, inside);
    QCOMPARE(insideRoundRect(pixel.x(), pixel.y(), 0, 0, 120, 30, 12), inside);
    // The pointwise test and the QRegion outline must agree on every row.
    QCOMPARE(roundRectOutline(0, 0, 120, 30, 12).contains(pixel), inside);
    // The same figure moved keeps its shape.
    QCOMPARE(insideRoundRect(pixel.x() + 7, pixel.y() + 3, 7, 3, 120, 30, 12), inside);
}

void TestCandyPainting::cornerRadiusRules_data() {
    QTest::addColumn<ButtonStyle>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("radius");
    // Each radius follows the arithmetic in its row name. For example, Glass at 120 x 30 gives 30
    // / 2 + 1 = 16, and at 20 x 60 gives 20 / 2 = 10.
    QTest::newRow("3 is always 12") << GlassRoundedRect << QSize(120, 30) << 12;
    QTest::newRow("3 small is still 12") << GlassRoundedRect << QSize(40, 20) << 12;
    QTest::newRow("2 wide: height / 2 + 1") << Glass << QSize(120, 30) << 16;
    QTest::newRow("2 tall: width / 2") << Glass << QSize(20, 60) << 10;
    // For both of these styles at 185 x 25: 25 / 2 + 1 = 13.
    QTest::newRow("4 wide") << GlassShortSheen << QSize(185, 25) << 13;
    QTest::newRow("5 wide") << GlassSheenAbove << QSize(185, 25) << 13;
    // 90 x 30 gives 30 / 3 = 10, and 30 x 90 gives the same from the width. At 30 x 2 the term 2 /
    // 3 is 0, and the radius is raised to 1.
    QTest::newRow("6 wide: height / 3") << Pill << QSize(90, 30) << 10;
    QTest::newRow("6 tall: width / 3") << Pill << QSize(30, 90) << 10;
    QTest::newRow("6 flat: height term below 1") << Pill << QSize(30, 2) << 1;
    // 30 / 4 + 1 = 8 when wide, and 20 / 4 = 5 when tall.
    QTest::newRow("7 wide: height / 4 + 1") << GlassCentredGlow << QSize(120, 30) << 8;
    QTest::newRow("7 tall: width / 4") << GlassCentredGlow << QSize(20, 100) << 5;
}

void TestCandyPainting::cornerRadiusRules() {
    QFETCH(ButtonStyle, style);
    QFETCH(QSize, size);
    QFETCH(int, radius);
    make(style, size.width(), size.height());
    QCOMPARE(m_button->cornerRadius(), radius);
    // The mask is the outline at full size; shapeRegion uses the same radius, inset one pixel on
    // every side.
    QCOMPARE(m_button->mask(), roundRectOutline(0, 0, size.width(), size.height(), radius));
    QCOMPARE(m_button->shapeRegion(),
             roundRectOutline(1, 1, size.width() - 2, size.height() - 2, radius));
    // For every row, the centre must be inside the mask and the middle of column 0 outside it.
    QVERIFY(m_button->mask().contains(QPoint(size.width() / 2, size.height() / 2)));
    QVERIFY(!m_button->mask().contains(QPoint(0, size.height() / 2)));
}

void TestCandyPainting::rectangularStylesHaveNoOutline() {
    make(Glass, 120, 30);
    QVERIFY(!m_button->mask().isEmpty());
    // There is no RebuildShape call here: setting the style alone must clear the mask.
    m_button->setButtonStyle(Flat);
    QVERIFY(m_button->mask().isEmpty());
    QVERIFY(m_button->shapeRegion().isEmpty());
    QCOMPARE(m_button->cornerRadius(), 16); // kept from the last rounded shape
    // With radius 1, the outline of a 10 x 5 figure is the plain rectangle from (1, 1) to (9, 4);
    // even the smallest radius drops column 0 and row 0.
    QCOMPARE(roundRectOutline(0, 0, 10, 5, 1), QRegion(1, 1, 9, 4));
}

void TestCandyPainting::classicAtRest() {
    // Classic at 89 x 25, painted Up by make: the face row, the corner bevel, the frame and a
    // vertical gradient sampled at x = 44.
    make(Classic, 89, 25);
    for (int x = 1; x <= 87; ++x)
        QCOMPARE(px(x, 10), rgb(246, 245, 243));
    // Each of these eight pixels sits diagonally next to a corner, one step in along an edge.
    for (const QPoint& p : {QPoint(0, 1), QPoint(1, 0), QPoint(87, 0), QPoint(88, 1),
                            QPoint(88, 23), QPoint(87, 24), QPoint(1, 24), QPoint(0, 23)})
        QCOMPARE(px(p.x(), p.y()), rgb(122, 149, 168));
    for (int x = 2; x <= 85; ++x)
        QCOMPARE(px(x, 0), rgb(0, 60, 116));
    QCOMPARE(px(86, 0), rgb(37, 87, 131)); // the diagonal starts where the edge ends
    QCOMPARE(px(1, 1), rgb(37, 87, 131));
    QCOMPARE(px(0, 10), rgb(0, 60, 116));
    QCOMPARE(px(88, 10), rgb(0, 60, 116));
    QCOMPARE(px(44, 24), rgb(0, 60, 116));
    // The four corner pixels themselves stay unpainted.
    for (const QPoint& p : {QPoint(0, 0), QPoint(88, 0), QPoint(0, 24), QPoint(88, 24)})
        QCOMPARE(px(p.x(), p.y()), kBackground);
    // Down column 44, the face runs from near white at row 1 to its darkest at row 23, the row
    // just above the bottom frame.
    QCOMPARE(px(44, 1), rgb(254, 254, 254));
    QCOMPARE(px(44, 20), rgb(236, 235, 230));
    QCOMPARE(px(44, 21), rgb(229, 226, 219));
    QCOMPARE(px(44, 23), rgb(214, 208, 197));
}

void TestCandyPainting::classicStates_data() {
    QTest::addColumn<VisualState>("state");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("focus row 1") << Focus << QPoint(44, 1) << rgb(206, 231, 255);
    QTest::newRow("focus row 2") << Focus << QPoint(44, 2) << rgb(188, 212, 246);
    QTest::newRow("focus side, half to even") << Focus << QPoint(1, 10) << rgb(167, 196, 238);
    QTest::newRow("focus right side") << Focus << QPoint(87, 10) << rgb(167, 196, 238);
    QTest::newRow("focus middle is face") << Focus << QPoint(44, 10) << rgb(246, 245, 243);
    QTest::newRow("focus row H'-2") << Focus << QPoint(44, 22) << rgb(137, 173, 228);
    QTest::newRow("focus row H'-1") << Focus << QPoint(44, 23) << rgb(105, 130, 238);
    QTest::newRow("hover row 1") << Hover << QPoint(44, 1) << rgb(255, 240, 202);
    QTest::newRow("hover row 2") << Hover << QPoint(44, 2) << rgb(253, 216, 137);
    QTest::newRow("hover side") << Hover << QPoint(2, 10) << rgb(251, 200, 100);
    QTest::newRow("hover row H'-2") << Hover << QPoint(44, 22) << rgb(248, 178, 48);
    QTest::newRow("hover row H'-1") << Hover << QPoint(44, 23) << rgb(229, 151, 0);
    QTest::newRow("pressed row 1, no frame") << Down << QPoint(44, 1) << rgb(209, 204, 193);
    QTest::newRow("pressed row 2") << Down << QPoint(44, 2) << rgb(216, 212, 202);
    QTest::newRow("pressed side, no frame") << Down << QPoint(1, 10) << rgb(227, 227, 219);
    QTest::newRow("pressed middle") << Down << QPoint(44, 10) << rgb(227, 227, 219);
    QTest::newRow("pressed bottom band") << Down << QPoint(44, 23) << rgb(242, 241, 238);
    QTest::newRow("pressed rim") << Down << QPoint(44, 24) << rgb(0, 60, 116);
    // The Checked rows match classicAtRest's Up colours at the same pixels.
    QTest::newRow("checked is the up look") << Checked << QPoint(44, 1) << rgb(254, 254, 254);
    QTest::newRow("checked side") << Checked << QPoint(1, 10) << rgb(246, 245, 243);
}

void TestCandyPainting::classicStates() {
    QFETCH(VisualState, state);
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, color);
    make(Classic, 89, 25);
    m_button->setColorScheme(4); // colours play no part in this style
    m_button->redraw(state);
    // redraw records the state it painted, so visualState reflects the last call.
    QCOMPARE(m_button->visualState(), state);
    QCOMPARE(px(pixel.x(), pixel.y()), color);
}

void TestCandyPainting::flatFace_data() {
    QTest::addColumn<VisualState>("state");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("color");
    QTest::newRow("hover top band") << Hover << QPoint(44, 1) << rgb(254, 254, 253);
    QTest::newRow("hover middle") << Hover << QPoint(44, 10) << rgb(244, 244, 238);
    QTest::newRow("hover last band row") << Hover << QPoint(44, 23) << rgb(215, 210, 198);
    QTest::newRow("hover corner") << Hover << QPoint(0, 1) << rgb(232, 232, 221);
    QTest::newRow("hover diagonal") << Hover << QPoint(1, 1) << rgb(216, 216, 205);
    QTest::newRow("hover edge") << Hover << QPoint(44, 24) << rgb(206, 206, 195);
    QTest::newRow("pressed top band") << Down << QPoint(44, 1) << rgb(220, 218, 209);
    QTest::newRow("pressed corner") << Down << QPoint(88, 23) << rgb(215, 215, 204);
    QTest::newRow("pressed edge") << Down << QPoint(44, 0) << rgb(157, 157, 146);
    // Checked fills the inner box with white out to column 87 and row 23; the corner, diagonal and
    // edge pixels take their own colours.
    QTest::newRow("checked box") << Checked << QPoint(44, 10) << rgb(255, 255, 255);
    QTest::newRow("checked box last column") << Checked << QPoint(87, 10) << rgb(255, 255, 255);
    QTest::newRow("checked box last row") << Checked << QPoint(44, 23) << rgb(255, 255, 255);
    QTest::newRow("checked corner") << Checked << QPoint(0, 1) << rgb(203, 213, 214);
    QTest::newRow("checked diagonal") << Checked << QPoint(1, 1) << rgb(152, 175, 190);
    QTest::newRow("checked edge") << Checked << QPoint(44, 0) << rgb(122, 152, 175);
}

void TestCandyPainting::flatFace() {
    QFETCH(VisualState, state);
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, color);
    make(Flat, 89, 25);
    // At rest and focused the button is only the container's background.
    for (VisualState rest : {Up, Focus}) {
        m_button->redraw(rest);
        // The whole 89 x 25 surface must equal an image filled only with the container colour.
        QImage flat(89, 25, QImage::Format_RGB32);
        flat.fill(kBackground);
        QCOMPARE(m_button->surface(), flat);
    }
    m_button->redraw(state);
    QCOMPARE(px(pixel.x(), pixel.y()), color);
}

void TestCandyPainting::glassFace_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<VisualState>("state");
    QTest::addColumn<QRgb>("sheen");  // (60, 5): white blended 15 % toward the face
    QTest::addColumn<QRgb>("border"); // (60, 29): the face colour at brightness 0
    QTest::addColumn<QRgb>("glow");   // (60, 28): the light colour
    // Scheme 3: up 0x800000, hover 0xA00000, down 0xF00000, light 0xFF0000 (blues).
    QTest::newRow("up") << true << Up << rgb(217, 217, 236) << rgb(0, 0, 128) << rgb(0, 0, 255);
    QTest::newRow("hover") << true << Hover << rgb(217, 217, 241) << rgb(0, 0, 160)
                           << rgb(0, 0, 255);
    QTest::newRow("down") << true << Down << rgb(217, 217, 253) << rgb(0, 0, 240) << rgb(0, 0, 255);
    QTest::newRow("disabled: grey face, white glow, any state")
        << false << Hover << rgb(246, 246, 244) << rgb(192, 192, 176) << rgb(255, 255, 255);
}

void TestCandyPainting::glassFace() {
    QFETCH(bool, enabled);
    QFETCH(VisualState, state);
    QFETCH(QRgb, sheen);
    QFETCH(QRgb, border);
    QFETCH(QRgb, glow);
    make(Glass, 120, 30);
    m_button->setColorScheme(3);
    // Enabled is set before the redraw so the requested state is painted with the enabled or
    // disabled look.
    m_button->setEnabled(enabled);
    m_button->redraw(state);
    QCOMPARE(px(60, 5), sheen);
    QCOMPARE(px(60, 29), border);
    QCOMPARE(px(60, 28), glow);
    // The sheen row is mirrored about the middle column.
    QCOMPARE(px(30, 5), px(90, 5));
}

void TestCandyPainting::glassBorderBrightness_data() {
    QTest::addColumn<int>("brightness");
    QTest::addColumn<QRgb>("border");
    // Positive brightness blends the face toward white and negative toward black. At 50, red is 0
    // + 255 * 50 / 100 = 127 and blue is 128 + 127 * 50 / 100 = 191; at -50, blue is 128 - 64 =
    // 64.
    QTest::newRow("0 face colour") << 0 << rgb(0, 0, 128);
    QTest::newRow("100 white") << 100 << rgb(255, 255, 255);
    QTest::newRow("-100 black") << -100 << rgb(0, 0, 0);
    QTest::newRow("50 halfway to white") << 50 << rgb(127, 127, 191);
    QTest::newRow("-50 halfway to black") << -50 << rgb(0, 0, 64);
}

void TestCandyPainting::glassBorderBrightness() {
    QFETCH(int, brightness);
    QFETCH(QRgb, border);
    make(GlassShortSheen, 120, 30);
    m_button->setColorScheme(3);
    // There is no redraw call: setting the brightness repaints by itself.
    m_button->setBorderBrightness(brightness);
    QCOMPARE(px(60, 29), border);
    QCOMPARE(px(1, 15), border); // the left rim inside the outline
}

void TestCandyPainting::pillFace_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<VisualState>("state");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("color");
    // Scheme 5: up 0x008000, hover 0x00A000, down 0x00C000, light 0x00FF00 (greens).
    QTest::newRow("middle row is the face") << true << Up << QPoint(45, 15) << rgb(0, 128, 0);
    QTest::newRow("hover face") << true << Hover << QPoint(45, 15) << rgb(0, 160, 0);
    QTest::newRow("toward the bottom brightens") << true << Up << QPoint(45, 27) << rgb(0, 229, 0);
    QTest::newRow("rim is half the face") << true << Up << QPoint(45, 1) << rgb(0, 64, 0);
    QTest::newRow("crescent on top") << true << Up << QPoint(45, 3) << rgb(233, 244, 233);
    QTest::newRow("mirrored crescent") << true << Up << QPoint(20, 3) << rgb(233, 244, 233);
    QTest::newRow("outside the outline untouched") << true << Up << QPoint(45, 0) << kBackground;
    QTest::newRow("disabled looks the same") << false << Up << QPoint(45, 15) << rgb(0, 128, 0);
}

void TestCandyPainting::pillFace() {
    QFETCH(bool, enabled);
    QFETCH(VisualState, state);
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, color);
    make(Pill, 90, 30);
    // The radius is 30 / 3 = 10 at this size, as cornerRadiusRules also shows.
    QCOMPARE(m_button->cornerRadius(), 10);
    m_button->setColorScheme(5);
    m_button->setEnabled(enabled);
    m_button->redraw(state);
    QCOMPARE(px(pixel.x(), pixel.y()), color);
    // Every row is also checked at its mirror 90 - x, so the face must be symmetric about x = 45.
    QCOMPARE(px(90 - pixel.x(), pixel.y()), color);
}

void TestCandyPainting::unknownStylePaintsNoFace() {
    // A style value outside the ones handled paints nothing and builds no outline.
    make(ButtonStyle(9), 60, 20);
    QImage blank(60, 20, QImage::Format_RGB32);
    blank.fill(kBackground);
    QCOMPARE(m_button->surface(), blank);
    QVERIFY(m_button->mask().isEmpty());
}

void TestCandyPainting::iconPlacement_data() {
    QTest::addColumn<ButtonStyle>("style");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<VisualState>("state");
    QTest::addColumn<QPoint>("topLeft");
    // A 10 x 10 icon with no caption on 89 x 25 (style 0) or 120 x 30 (style 2, radius 16).
    QTest::newRow("0 above") << Classic << 0 << Up << QPoint(40, 8);
    // Pressing shifts the icon one pixel right and one pixel down.
    QTest::newRow("0 above, pressed moves one") << Classic << 0 << Down << QPoint(41, 9);
    QTest::newRow("1 below") << Classic << 1 << Up << QPoint(39, 8);
    // With Classic's radius 0 the inset is 8: left at 8, and right at 89 - 10 - 8 = 71. With
    // Glass's radius 16 the inset is the radius: 16, and 120 - 10 - 16 = 94.
    QTest::newRow("2 left, radius 0 gives 8") << Classic << 2 << Up << QPoint(8, 8);
    QTest::newRow("3 right, radius 0 gives 8") << Classic << 3 << Up << QPoint(71, 8);
    QTest::newRow("other value at the corner") << Classic << 7 << Up << QPoint(0, 0);
    QTest::newRow("2 left at the radius") << Glass << 2 << Up << QPoint(16, 11);
    QTest::newRow("3 right at the radius") << Glass << 3 << Up << QPoint(94, 11);
}

void TestCandyPainting::iconPlacement() {
    QFETCH(ButtonStyle, style);
    QFETCH(int, alignment);
    QFETCH(VisualState, state);
    QFETCH(QPoint, topLeft);
    const bool classic = style == Classic;
    make(style, classic ? 89 : 120, classic ? 25 : 30);
    QPixmap icon(10, 10);
    icon.fill(Qt::magenta);
    m_button->setPicture(icon);
    m_button->setPictureAlignment(alignment);
    m_button->redraw(state);
    const QRgb magenta = rgb(255, 0, 255);
    // The icon's first and last pixels must be magenta, and the pixels just before and just past
    // it must not be, which pins the exact 10 x 10 position.
    QCOMPARE(px(topLeft.x(), topLeft.y()), magenta);
    QCOMPARE(px(topLeft.x() + 9, topLeft.y() + 9), magenta);
    // The guards skip column -1 and row -1 for the row placed at (0, 0).
    if (topLeft.x() > 0)
        QVERIFY(px(topLeft.x() - 1, topLeft.y()) != magenta);
    if (topLeft.y() > 0)
        QVERIFY(px(topLeft.x(), topLeft.y() - 1) != magenta);
    QVERIFY(px(topLeft.x() + 10, topLeft.y() + 10) != magenta);
}

void TestCandyPainting::iconLooks() {
    make(Classic, 89, 25);
    QPixmap icon(10, 10);
    icon.fill(Qt::magenta);
    m_button->setPicture(icon);
    // 0x00FF00 is green in either byte order, so the expected rgb(0, 255, 0) needs no channel
    // swap.
    m_button->setIconHighLiteColor(0x00FF00);
    m_button->redraw(Hover);
    QCOMPARE(px(40, 8), rgb(255, 0, 255)); // no highlight unless asked
    m_button->setIconHighLite(true);
    m_button->redraw(Hover);
    QCOMPARE(px(40, 8), rgb(0, 255, 0));
    m_button->redraw(Up);
    QCOMPARE(px(40, 8), rgb(255, 0, 255)); // only while hovered

    // Disabled: the embossed silhouette, shadow over light one pixel down and right.
    m_button->setEnabled(false);
    m_button->redraw(Hover);
    // (40, 8) is the icon's top-left, covered by the shadow copy. (50, 18) is one pixel past the
    // icon's last pixel (49, 17), so only the copy shifted down and right reaches it.
    QCOMPARE(px(40, 8), toQRgb(systemColor(16)));
    QCOMPARE(px(50, 18), toQRgb(systemColor(20)));
}

void TestCandyPainting::wideCaptionStaysInsideTheBorder() {
    // A caption wider than its button (a larger scale, a wider fallback face) is drawn smaller,
    // inside the border: the three outer columns on each side hold no caption.
    make(Flat, 80, 25);
    QFont font = m_button->font();
    font.setPixelSize(16);
    m_button->setFont(font);
    m_button->setCaption(QStringLiteral("Script File Reset"));
    const QImage& surface = m_button->surface();
    bool drawn = false;
    // Columns 3 to 76 must hold at least one caption pixel, so the border check below cannot pass
    // on a blank button.
    for (int x = 3; x < 77 && !drawn; ++x)
        for (int y = 0; y < surface.height() && !drawn; ++y)
            drawn = surface.pixel(x, y) != kBackground;
    QVERIFY(drawn);
    // In an 80-pixel width, columns 0 to 2 and 77 to 79 are the three outer columns on each side.
    for (const int x : {0, 1, 2, 77, 78, 79})
        for (int y = 0; y < surface.height(); ++y)
            QVERIFY2(surface.pixel(x, y) == kBackground,
                     qPrintable(QStringLiteral("x %1 y %2").arg(x).arg(y)));
}

void TestCandyPainting::captionLooks() {
    make(Flat, 120, 40); // flat at rest: every pixel that is not background is caption
    QFont font = m_button->font();
    font.setPixelSize(28);
    font.setBold(true);
    m_button->setFont(font);
    m_button->setCaption(QStringLiteral("HH"));
    const QRgb black = rgb(0, 0, 0);
    QVERIFY(surfaceHas(m_button->surface(), black));
    // Column 0 at mid-height stays background, so the caption does not reach the left edge.
    const QRgb left = m_button->surface().pixel(0, 20);
    QCOMPARE(left, kBackground);

    // 0x0000FF has red in the low byte, so the highlight shows as rgb(255, 0, 0).
    m_button->setCaptionHighLiteColor(0x0000FF);
    m_button->redraw(Hover);
    QVERIFY(surfaceHas(m_button->surface(), black)); // highlight not switched on
    m_button->setCaptionHighLite(true);
    m_button->redraw(Hover);
    QVERIFY(surfaceHas(m_button->surface(), rgb(255, 0, 0)));
    // No black remains, so the whole caption took the highlight colour.
    QVERIFY(!surfaceHas(m_button->surface(), black));
    m_button->redraw(Up);
    QVERIFY(surfaceHas(m_button->surface(), black)); // the text colour was restored

    // Disabling repaints without a redraw call. The caption loses ForeColor's black and takes
    // systemColor(16).
    m_button->setEnabled(false);
    QVERIFY(!surfaceHas(m_button->surface(), black));
    QVERIFY(surfaceHas(m_button->surface(), toQRgb(systemColor(16))));
    // systemColor(20) is looked for only where it differs from the background, since pixels equal
    // to the background would prove nothing.
    if (toQRgb(systemColor(20)) != kBackground)
        QVERIFY(surfaceHas(m_button->surface(), toQRgb(systemColor(20))));
}

// Supplies main, with the application object the widget tests need.
QTEST_MAIN(TestCandyPainting)
#include "tst_candypainting.moc"
