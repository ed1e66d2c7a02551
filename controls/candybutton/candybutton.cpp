/*
 * Owner-drawn push button whose whole look lives in a persistent RGB32 image, m_surface. Redraw
 * fills the image with the container's background, paints the face with the painter for m_Style,
 * and then overlays caption and icon in DrawIconWCaption; paintEvent only copies the image.
 * Property setters store the value, emit propertyChanged with the property's name and usually
 * redraw. readProperties loads saved data directly into the members and sets m_Ready; before that,
 * Redraw draws nothing. Mouse and Enter input go through pressed and released, while hover arrives
 * as hook messages in receiveHookMessage; m_quiet keeps the button's own window changes from being
 * reported again by changeEvent.
 */
#include "controls/candybutton/candybutton.h"

#include "controls/candybutton/candyaccessible.h"
#include "controls/candybutton/candypainters.h"
#include "controls/candybutton/candyshapes.h"
#include "controls/candybutton/hooks/windowplatform.h"
#include "controls/candybutton/propertybag.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <array>

namespace orv {

namespace {

// Used as the default caption and as the type name given to the hook layer.
const QString kTypeName = QStringLiteral("CandyButton");

// Defaults of the saved data.
constexpr OleColor kDefaultButtonUp = 0xE99950;
constexpr OleColor kDefaultButtonDown = 0xE99950;
constexpr OleColor kDefaultButtonHover = 0xFFC090;
constexpr OleColor kDefaultBright = 0xFFEDB0;
constexpr OleColor kDefaultHighLite = 65280; // green

// The disabled (embossed) rendering uses the button highlight and shadow system colours.
constexpr OleColor kEmbossLight = systemColor(20);
constexpr OleColor kEmbossShadow = systemColor(16);

// One preset's four face colours, taken in field order from the initialiser columns below: up,
// hover, down, bright.
struct SchemeRow {
    OleColor up;
    OleColor hover;
    OleColor down;
    OleColor bright;
};

// Colour schemes 1..6: light blues, pure blues, reds, greens, yellows.
constexpr std::array<SchemeRow, 6> kSchemes = {{
    {0xD06720, 0xE99950, 0xA06710, 0xFFEDB0},
    {0xD09060, 0xE06000, 0xA98050, 0xFFFAFA},
    {0x800000, 0xA00000, 0xF00000, 0xFF0000},
    {0x000080, 0x0000A0, 0x0000F0, 0x0000FF},
    {0x008000, 0x00A000, 0x00C000, 0x00FF00},
    {0x008080, 0x00A0A0, 0x00C0C0, 0x00FFFF},
}};

// Mouse buttons and shift keys as the events report them.
short buttonMask(Qt::MouseButtons buttons) {
    // Left is 1, right 2 and middle 4; left and middle held together give 5.
    short mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::RightButton)
        mask |= 2;
    if (buttons & Qt::MiddleButton)
        mask |= 4;
    return mask;
}

// Shift is 1, Control 2 and Alt 4; Control+Alt gives 6.
short shiftMask(Qt::KeyboardModifiers modifiers) {
    short mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= 1;
    if (modifiers & Qt::ControlModifier)
        mask |= 2;
    if (modifiers & Qt::AltModifier)
        mask |= 4;
    return mask;
}

bool isEnterKey(const QKeyEvent* event) {
    // Both the main Return key and the keypad Enter count.
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

qint32 asLong(OleColor color) {
    // Colours travel through the bag as signed 32-bit integers; asColor turns them back with
    // toInt.
    return qint32(color);
}

OleColor asColor(const QVariant& value) {
    return OleColor(value.toInt());
}

// Draws a picture's shape in one colour: the silhouette of its opaque pixels.
QImage silhouette(const QImage& picture, QRgb color) {
    // Converting to premultiplied ARGB keeps each pixel's alpha. SourceIn then replaces only the
    // colour, so a picture without an alpha channel becomes a solid rectangle.
    QImage shape = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&shape);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(shape.rect(), QColor::fromRgb(color));
    return shape;
}

} // namespace

CandyButton::CandyButton(QWidget* parent, PlatformServices* services, Start start)
    : QWidget(parent), m_services(services), m_platform(&WindowPlatform::standard()),
      m_hooks(this, kTypeName, services) {
    // Called by every button; the factory is still installed only once.
    installCandyButtonAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // The platform reports every pointer move over a window, buttons held or not.
    setMouseTracking(true);
    // paintEvent covers the widget with the surface image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // At least 1×1, so the image is never null even before the widget has a size.
    m_surface = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_surface.fill(containerBackground());
    // An empty bag gives every property its fallback and makes the button ready. With
    // AwaitingDesign, nothing is drawn until the host calls readProperties.
    if (start == Start::EmptyDesign)
        readProperties(PropertyBag());
}

CandyButton::~CandyButton() {
    // Runs in the destructor body, while the button and its window still exist.
    m_hooks.releaseAll();
}

void CandyButton::setServices(PlatformServices* services) {
    m_services = services;
    // The hook layer reports through the same services as the button.
    m_hooks.setServices(services);
}

void CandyButton::markChanged(const char* name) {
    Q_EMIT propertyChanged(QString::fromLatin1(name));
}

void CandyButton::setWindowEnabledQuietly(bool enabled) {
    // A counter rather than a flag, so nested quiet scopes each restore the level they found. The
    // EnabledChange that follows is then not reported as a second property write.
    QScopedValueRollback quiet(m_quiet, m_quiet + 1);
    QWidget::setEnabled(enabled);
}

QFont CandyButton::ambientFont() const {
    // The parent's font, or the application font for a top-level button; it is the fallback for
    // Font in both loading and saving.
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

QRgb CandyButton::containerBackground() const {
    // Without a parent, the button's own palette is used.
    const QWidget* container = parentWidget() ? parentWidget() : this;
    return container->palette().color(container->backgroundRole()).rgb();
}

// ---- Host side: loading and saving ----

void CandyButton::readProperties(const PropertyBag& bag) {
    // Keeps the QWidget::setEnabled and setFont calls below from reaching changeEvent as property
    // writes.
    QScopedValueRollback quiet(m_quiet, m_quiet + 1);
    auto read = [&bag](const char* name, const QVariant& fallback) {
        return bag.readProperty(QString::fromLatin1(name), fallback);
    };
    m_Enabled = read("Enabled", true).toBool();
    // The members are filled directly, bypassing the setters. That means no propertyChanged and no
    // redraw per value, and the colour setters cannot reset a saved ColorScheme to 0.
    QWidget::setEnabled(m_Enabled);
    QWidget::setFont(read("Font", ambientFont()).value<QFont>());
    m_Caption = read("Caption", kTypeName).toString();
    m_CaptionHighLite = read("CaptionHighLite", false).toBool();
    m_CaptionHighLiteColor = asColor(read("CaptionHighLiteColor", asLong(kDefaultHighLite)));
    m_IconHighLite = read("IconHighLite", false).toBool();
    m_IconHighLiteColor = asColor(read("IconHighLiteColor", asLong(kDefaultHighLite)));
    m_ForeColor = asColor(read("ForeColor", 0));
    m_Picture = read("Picture", QPixmap()).value<QPixmap>();
    m_PictureAlignment = read("PictureAlignment", 0).toInt();
    m_Style = ButtonStyle(read("Style", 0).toInt());
    // The fallback is the current m_Checked, so a bag without Checked leaves the checked state as
    // it was.
    m_Checked = read("Checked", m_Checked).toBool();
    m_ColorButtonHover = asColor(read("ColorButtonHover", asLong(kDefaultButtonHover)));
    m_ColorButtonUp = asColor(read("ColorButtonUp", asLong(kDefaultButtonUp)));
    m_ColorButtonDown = asColor(read("ColorButtonDown", asLong(kDefaultButtonDown)));
    m_ColorBright = asColor(read("ColorBright", asLong(kDefaultBright)));
    m_BorderBrightness = read("BorderBrightness", 0).toInt();
    m_DisplayHand = read("DisplayHand", false).toBool();
    m_ColorScheme = read("ColorScheme", 0).toInt();

    // The cursor is applied only here; setDisplayHand just stores the flag.
    setCursor(m_DisplayHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_surfaceTextColor = m_ForeColor;
    // Called on every load but hooks the window only the first time.
    installHoverTracking();
    // Nothing is drawn here; the face first appears on the next resize, program-made show or
    // setter call.
    m_Ready = true;
}

void CandyButton::writeProperties(PropertyBag& bag) const {
    // Entries given no fallback pass an invalid QVariant as theirs.
    auto write = [&bag](const char* name, const QVariant& value,
                        const QVariant& fallback = QVariant()) {
        bag.writeProperty(QString::fromLatin1(name), value, fallback);
    };
    write("Enabled", m_Enabled, true);
    write("Font", font(), ambientFont());
    write("Caption", m_Caption, kTypeName);
    write("IconHighLite", m_IconHighLite, false);
    write("IconHighLiteColor", asLong(m_IconHighLiteColor), asLong(kDefaultHighLite));
    write("CaptionHighLite", m_CaptionHighLite, false);
    write("CaptionHighLiteColor", asLong(m_CaptionHighLiteColor), asLong(kDefaultHighLite));
    write("ForeColor", asLong(m_ForeColor), 0);
    write("Picture", m_Picture, QPixmap());
    write("PictureAlignment", m_PictureAlignment, 0);
    write("Style", numberOf(m_Style), 0);
    write("Checked", m_Checked);
    write("ColorButtonHover", asLong(m_ColorButtonHover));
    write("ColorButtonUp", asLong(m_ColorButtonUp));
    write("ColorButtonDown", asLong(m_ColorButtonDown));
    write("BorderBrightness", m_BorderBrightness);
    write("ColorBright", asLong(m_ColorBright));
    write("DisplayHand", m_DisplayHand);
    write("ColorScheme", m_ColorScheme);
}

// ---- Properties ----

void CandyButton::setDisplayHand(bool value) {
    // The pointer shape follows when saved settings are loaded.
    m_DisplayHand = value;
}

// The window is disabled quietly so changeEvent does not emit a second "Enabled". The redraw is
// always Up, even under the pointer.
void CandyButton::setEnabled(bool value) {
    m_Enabled = value;
    setWindowEnabledQuietly(value);
    markChanged("Enabled");
    Redraw(VisualState::Up);
}

void CandyButton::setColorScheme(qint32 value) {
    // Only 1 to 6 apply a row; for example, 3 takes kSchemes[2]. Any other number, 0 included, is
    // stored without touching the colours. Each of the four colour setters redraws, and the first
    // one emits "ColorScheme" when the old scheme was nonzero.
    if (value >= 1 && value <= int(kSchemes.size())) {
        // The colour setters reset the scheme to 0; the number is stored after them.
        const SchemeRow& scheme = kSchemes[std::size_t(value - 1)];
        setColorButtonUp(scheme.up);
        setColorButtonHover(scheme.hover);
        setColorButtonDown(scheme.down);
        setColorBright(scheme.bright);
    }
    m_ColorScheme = value;
    markChanged("ColorScheme");
    Redraw(VisualState::Up);
}

void CandyButton::setBorderBrightness(qint32 value) {
    // Out-of-range values are clamped, e.g. 150 becomes 100 and -300 becomes -100.
    m_BorderBrightness = qBound(-100, value, 100);
    markChanged("BorderBrightness");
    Redraw(VisualState::Up);
}

void CandyButton::setIconHighLite(bool value) {
    // The highlight setters do not redraw; the change shows at the next hover redraw.
    m_IconHighLite = value;
    markChanged("IconHighLite");
}

void CandyButton::setIconHighLiteColor(OleColor value) {
    m_IconHighLiteColor = value;
    markChanged("IconHighLiteColor");
}

void CandyButton::setCaptionHighLite(bool value) {
    m_CaptionHighLite = value;
    markChanged("CaptionHighLite");
}

void CandyButton::setCaptionHighLiteColor(OleColor value) {
    m_CaptionHighLiteColor = value;
    markChanged("CaptionHighLiteColor");
}

// A face colour of one's own ends any preset scheme.
void CandyButton::setFaceColor(OleColor& member, OleColor value, const char* name) {
    // The member is written before the redraw so the new colour is the one painted.
    member = value;
    if (m_ColorScheme != 0) {
        m_ColorScheme = 0;
        markChanged("ColorScheme");
    }
    markChanged(name);
    Redraw(VisualState::Up);
}

void CandyButton::setColorBright(OleColor value) {
    setFaceColor(m_ColorBright, value, "ColorBright");
}

void CandyButton::setColorButtonDown(OleColor value) {
    setFaceColor(m_ColorButtonDown, value, "ColorButtonDown");
}

void CandyButton::setColorButtonUp(OleColor value) {
    setFaceColor(m_ColorButtonUp, value, "ColorButtonUp");
}

void CandyButton::setColorButtonHover(OleColor value) {
    setFaceColor(m_ColorButtonHover, value, "ColorButtonHover");
}

void CandyButton::setForeColor(OleColor value) {
    m_ForeColor = value;
    // DrawIconWCaption draws text in m_surfaceTextColor, so it must follow ForeColor.
    m_surfaceTextColor = value;
    markChanged("ForeColor");
    Redraw(VisualState::Up);
}

void CandyButton::setPicture(const QPixmap& value) {
    m_Picture = value;
    markChanged("Picture");
    Redraw(VisualState::Up);
}

void CandyButton::setChecked(bool value) {
    // m_Checked is set before redrawing because Redraw turns any state into Checked while it is
    // true.
    m_Checked = value;
    if (value)
        Redraw(VisualState::Checked);
    else if (m_Hovering)
        Redraw(VisualState::Hover);
    else
        Redraw(VisualState::Up);
    markChanged("Checked");
}

void CandyButton::setButtonStyle(ButtonStyle value) {
    // An unchanged style emits nothing and keeps the current shape.
    if (value == m_Style)
        return;
    m_Style = value;
    markChanged("Style");
    // The shape is rebuilt before redrawing. Redraw passes m_ShapeRegion and m_CornerRadius to the
    // painters, and RebuildShape sets both for rounded styles.
    RebuildShape();
    Redraw(VisualState::Up);
}

void CandyButton::setPictureAlignment(qint32 value) {
    if (value == m_PictureAlignment)
        return;
    m_PictureAlignment = value;
    markChanged("PictureAlignment");
    Redraw(VisualState::Up);
}

void CandyButton::setCaption(const QString& value) {
    m_Caption = value;
    markChanged("Caption");
    // The accessible name is the caption unless the host set one, so clients are told only while
    // one is active.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    Redraw(VisualState::Up);
}

void CandyButton::setFont(const QFont& value) {
    {
        // The scope ends before markChanged, so the FontChange event is silenced and "Font" is
        // emitted once.
        QScopedValueRollback quiet(m_quiet, m_quiet + 1);
        QWidget::setFont(value);
    }
    markChanged("Font");
    Redraw(VisualState::Up);
}

OleColor CandyButton::BlendColors(OleColor color1, OleColor color2, int& percent) {
    return orv::BlendColors(color1, color2, percent);
}

RgbChannels CandyButton::GetRGB(OleColor color) {
    return orv::GetRGB(color);
}

// ---- Painting ----

void CandyButton::Redraw(VisualState state) {
    // A checked button shows only the Checked look, whatever state is asked for.
    if (m_Checked)
        state = VisualState::Checked;
    // Until the first load, the surface keeps the constructor's background fill.
    if (!m_Ready)
        return;
    // The image is reallocated only on a size change; at zero size the old image is kept.
    if (m_surface.size() != size() && !size().isEmpty())
        m_surface = QImage(size(), QImage::Format_RGB32);
    // Starting from the container's colour makes pixels outside the face's shape match the parent.
    m_surface.fill(containerBackground());
    // Kept for visualState() and for the accessible pressed flag.
    m_visualState = state;

    FaceInput in;
    in.width = width();
    in.height = height();
    in.state = state;
    in.style = m_Style;
    in.enabled = m_Enabled;
    in.colorUp = m_ColorButtonUp;
    in.colorHover = m_ColorButtonHover;
    in.colorDown = m_ColorButtonDown;
    in.colorBright = m_ColorBright;
    in.borderBrightness = m_BorderBrightness;
    in.shapeRegion = m_ShapeRegion;
    in.background = containerBackground();
    switch (m_Style) {
    case ButtonStyle::Classic:
        paintClassicFace(m_surface, in);
        break;
    case ButtonStyle::Flat:
        paintFlatFace(m_surface, in);
        break;
    case ButtonStyle::Pill:
        in.cornerRadius = m_CornerRadius;
        paintPillFace(m_surface, in);
        break;
    case ButtonStyle::Glass:
    case ButtonStyle::GlassRoundedRect:
    case ButtonStyle::GlassShortSheen:
    case ButtonStyle::GlassSheenAbove:
    case ButtonStyle::GlassCentredGlow:
        // Glass styles store a radius of at least 1, which also moves the left or right icon inset
        // below.
        if (m_CornerRadius < 1)
            m_CornerRadius = 1;
        in.cornerRadius = m_CornerRadius;
        paintGlassFace(m_surface, in);
        break;
    // Any other style paints no face over the background fill.
    default:
        break; // no face: icon and caption only
    }
    DrawIconWCaption(state);
}

QRegion CandyButton::roundRectRegion(int left, int top, int width, int height, int radius) {
    // Storing the radius is a side effect that DrawIconWCaption relies on for the left and right
    // icon insets.
    m_CornerRadius = std::max(radius, 1);
    return roundRectOutline(left, top, width, height, m_CornerRadius);
}

void CandyButton::RebuildShape() {
    // Non-rounded styles leave the region empty.
    m_ShapeRegion = QRegion();
    const int w = width();
    const int h = height();
    if (isRoundedStyle(m_Style)) {
        const int radius = cornerRadiusFor(m_Style, w, h);
        // The window mask is the full outline, while the painters get the outline one pixel in on
        // each side. Both use the same radius, so m_CornerRadius ends the same.
        setMask(roundRectRegion(0, 0, w, h, radius));
        m_ShapeRegion = roundRectRegion(1, 1, w - 2, h - 2, radius);
    } else {
        // Returns the window to a plain rectangle.
        clearMask();
    }
}

QFont CandyButton::fittingCaptionFont(int width) const {
    // A caption wider than the face inside its border (a larger scale, a wider fallback face,
    // a longer translation) would run over the border: its font is made smaller, half a point
    // at a time, until it fits. A caption that fits is drawn in the font as it is.
    constexpr int kBorderRoom = 3; // the border and one pixel of face on each side
    QFont fitted = font();
    if (m_Caption.isEmpty())
        return fitted;
    // For example, a face 60 pixels wide leaves 54 for the caption.
    const int room = width - 2 * kBorderRoom;
    // A font may be sized in points or in pixels.
    const bool inPixels = fitted.pointSizeF() <= 0;
    const qreal step = inPixels ? 1.0 : 0.5;
    const qreal smallest = inPixels ? 8.0 : 6.0;
    qreal size = inPixels ? fitted.pixelSize() : fitted.pointSizeF();
    // Sizes never go below the smallest step, 6 pt or 8 px, so a very long caption can still be
    // wider than the room. At 9 pt, the sizes tried are 8.5, 8.0 and so on down to 6.0.
    while (size - step >= smallest &&
           QFontMetrics(fitted, &m_surface).horizontalAdvance(m_Caption) > room) {
        size -= step;
        if (inPixels)
            fitted.setPixelSize(int(size));
        else
            fitted.setPointSizeF(size);
    }
    return fitted;
}

void CandyButton::DrawIconWCaption(VisualState state) {
    const int w = width();
    const int h = height();
    // Without a picture, the icon's width and height are 0 and it takes no room in the layout.
    const QImage picture = m_Picture.isNull() ? QImage() : m_Picture.toImage();
    const int iw = picture.width();
    const int ih = picture.height();
    const QFont captionFont = fittingCaptionFont(w);
    const QFontMetrics metrics(captionFont, &m_surface);
    // An empty caption takes no room either.
    const int tw = m_Caption.isEmpty() ? 0 : metrics.horizontalAdvance(m_Caption);
    const int th = m_Caption.isEmpty() ? 0 : metrics.height();

    QPoint icon;
    QPoint text;
    // For example, with w 100, h 40, a 16×16 icon and a caption 14 high, icon-above puts the icon
    // at (43, 6) and the caption's top at y 21.
    switch (m_PictureAlignment) {
    case 0: // icon above the caption
        icon = {(w - iw) / 2 + 1, (h - (ih + th)) / 2 + 1};
        text = {std::abs(w / 2 - tw / 2), std::abs(h / 2 + ih / 2 - th / 2)};
        break;
    case 1: // caption above the icon
        icon = {(w - iw) / 2, (h - (ih - th)) / 2 + 1};
        text = {std::abs(w / 2 - tw / 2), std::abs(h / 2 - (th + ih) / 2)};
        break;
    case 2: // icon at the left
        // The icon is inset by the corner radius, or by 8 pixels when the radius is 0.
        // Right-aligned at w 100 with a 16-pixel icon, that gives x 76.
        icon = {m_CornerRadius != 0 ? m_CornerRadius : 8, (h - ih) / 2 + 1};
        text = {std::abs(w / 2 - tw / 2), std::abs(h / 2 - th / 2)};
        break;
    case 3: // icon at the right
        icon = {w - (m_CornerRadius != 0 ? m_CornerRadius : 8) - iw, (h - ih) / 2 + 1};
        text = {std::abs(w / 2 - tw / 2), std::abs(h / 2 - th / 2)};
        break;
    // Any other alignment leaves both icon and caption at (0, 0).
    default:
        break;
    }
    // The pressed look shifts icon and caption one pixel down and right.
    if (state == VisualState::Down) {
        icon += QPoint(1, 1);
        text += QPoint(1, 1);
    }

    QPainter p(&m_surface);
    if (!m_Caption.isEmpty()) {
        p.setFont(captionFont);
        // drawText takes a baseline, so the ascent is added to the caption's top.
        const QPoint baseline = text + QPoint(0, metrics.ascent());
        if (!m_Enabled) {
            // Embossed: a light copy one pixel down and right under a shadowed one.
            p.setPen(QColor::fromRgb(toQRgb(kEmbossLight)));
            p.drawText(baseline + QPoint(1, 1), m_Caption);
            p.setPen(QColor::fromRgb(toQRgb(kEmbossShadow)));
            p.drawText(baseline, m_Caption);
        } else {
            // The highlight colour is used only for this drawing; restoring it keeps the stored
            // text colour equal to ForeColor.
            const OleColor saved = m_surfaceTextColor;
            if (state == VisualState::Hover && m_CaptionHighLite)
                m_surfaceTextColor = m_CaptionHighLiteColor;
            p.setPen(QColor::fromRgb(toQRgb(m_surfaceTextColor)));
            p.drawText(baseline, m_Caption);
            m_surfaceTextColor = saved;
        }
    }
    if (!picture.isNull()) {
        // The disabled icon is embossed like the caption, from two one-colour silhouettes.
        if (!m_Enabled) {
            p.drawImage(icon + QPoint(1, 1), silhouette(picture, toQRgb(kEmbossLight)));
            p.drawImage(icon, silhouette(picture, toQRgb(kEmbossShadow)));
        } else if (state == VisualState::Hover && m_IconHighLite) {
            p.drawImage(icon, silhouette(picture, toQRgb(m_IconHighLiteColor)));
        } else {
            p.drawImage(icon, picture);
        }
    }
    p.end();
    // Only schedules paintEvent, which copies the finished surface.
    update();
}

void CandyButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_surface);
}

void CandyButton::resizeEvent(QResizeEvent*) {
    // The surface and the shape both follow the widget's size.
    RebuildShape();
    Redraw(VisualState::Up);
}

void CandyButton::showEvent(QShowEvent* event) {
    // Shows from the window system are skipped; only shows made by the program rebuild and redraw.
    if (event->spontaneous())
        return;
    RebuildShape();
    Redraw(VisualState::Up);
}

void CandyButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A positive m_quiet means the button made the change itself and reports it on its own.
    if (m_quiet > 0)
        return;
    // Changes made through QWidget itself are property writes too.
    if (event->type() == QEvent::EnabledChange) {
        // QWidget::isEnabled is false under a disabled ancestor too, so m_Enabled follows the
        // effective state.
        m_Enabled = QWidget::isEnabled();
        markChanged("Enabled");
        Redraw(VisualState::Up);
    } else if (event->type() == QEvent::FontChange) {
        markChanged("Font");
        Redraw(VisualState::Up);
    }
}

// ---- Input ----

void CandyButton::pressed(short button, short shift, float x, float y) {
    // A press also gives the focus look to later releases.
    m_HasFocus = true;
    Redraw(VisualState::Down);
    Q_EMIT MouseDown(button, shift, x, y);
}

void CandyButton::released(short button, short shift, float x, float y) {
    // A checked button keeps its Checked look, so nothing is redrawn.
    if (!m_Checked) {
        if (m_Hovering)
            Redraw(VisualState::Hover);
        else if (m_HasFocus)
            Redraw(VisualState::Focus);
    }
    Q_EMIT MouseUp(button, shift, x, y);
}

void CandyButton::mousePressEvent(QMouseEvent* event) {
    if (!m_Enabled)
        return;
    // A press of any other button clears the flag, so left press, right press, left release raises
    // no Click.
    m_leftPressed = event->button() == Qt::LeftButton;
    const QPointF p = event->position();
    // button() is the one button that changed, giving 1, 2, 4, or 0 for others.
    pressed(buttonMask(event->button()), shiftMask(event->modifiers()), float(p.x()), float(p.y()));
}

void CandyButton::mouseMoveEvent(QMouseEvent* event) {
    if (!m_Enabled)
        return;
    // buttons() is every button held during the move.
    const short buttons = buttonMask(event->buttons());
    const QPointF p = event->position();
    Q_EMIT MouseMove(buttons, shiftMask(event->modifiers()), float(p.x()), float(p.y()));
    const bool outside = p.x() < 0 || p.x() > width() || p.y() < 0 || p.y() > height();
    // Only a drag with the left button alone (mask 1) resets the look.
    if (outside && buttons == 1) {
        // Dragged out with the left button: the up look, so letting go there shows it.
        m_Hovering = false;
        Redraw(VisualState::Up);
    }
}

void CandyButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_Enabled)
        return;
    const QPointF p = event->position();
    // released runs first, so MouseUp is raised before Click.
    released(buttonMask(event->button()), shiftMask(event->modifiers()), float(p.x()),
             float(p.y()));
    // A click is a left press and release both inside the button.
    const bool click =
        event->button() == Qt::LeftButton && m_leftPressed && rect().contains(p.toPoint());
    if (event->button() == Qt::LeftButton)
        m_leftPressed = false;
    if (click)
        Q_EMIT Click();
}

// Qt sends this event in place of the second press. Not calling pressed means no MouseDown, and
// clearing m_leftPressed stops the next release from raising Click, though it still raises
// MouseUp.
void CandyButton::mouseDoubleClickEvent(QMouseEvent*) {
    if (!m_Enabled)
        return;
    // The second press of a double click raises no MouseDown and its release no Click.
    m_leftPressed = false;
    Redraw(VisualState::Down);
    Q_EMIT DblClick();
}

void CandyButton::keyPressEvent(QKeyEvent* event) {
    if (!isEnterKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!m_Enabled)
        return;
    m_enterPressed = true;
    // Enter acts as a left press at (0, 0) with no modifiers, and raises MouseDown.
    pressed(1, 0, 0, 0);
}

void CandyButton::keyReleaseEvent(QKeyEvent* event) {
    if (!isEnterKey(event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // Held keys repeat their presses only; one release ends them.
    if (event->isAutoRepeat() || !m_Enabled || !m_enterPressed)
        return;
    m_enterPressed = false;
    released(1, 0, 0, 0);
    // No position test applies to Enter, unlike a mouse click.
    Q_EMIT Click();
}

void CandyButton::focusInEvent(QFocusEvent*) {
    m_HasFocus = true;
    // The hover look takes precedence over the focus look.
    if (m_Enabled && !m_Checked && !m_Hovering)
        Redraw(VisualState::Focus);
}

void CandyButton::focusOutEvent(QFocusEvent*) {
    m_HasFocus = false;
    // If focus comes back while Enter is still held, its release does not click.
    m_enterPressed = false;
    if (m_Enabled && !m_Checked)
        Redraw(VisualState::Up);
}

// ---- Hover tracking ----

void CandyButton::installHoverTracking() {
    const quintptr self = orv::windowHandle(this);
    if (m_hooks.isHooked(self))
        return; // installed once for the button's life
    m_TrackingOn = true;
    // The User32 export is preferred and Comctl32's is the fallback. With neither, tracking stays
    // off and the window is not hooked.
    m_UserTrackAvailable =
        m_platform->hasExport(QStringLiteral("TrackMouseEvent"), QStringLiteral("User32"));
    if (!m_UserTrackAvailable &&
        !m_platform->hasExport(QStringLiteral("_TrackMouseEvent"), QStringLiteral("Comctl32")))
        m_TrackingOn = false;
    if (!m_TrackingOn || !m_hooks.sc_Subclass(self, 0, 1, nullptr))
        return;
    // Paint is handled before the default handling, so the shape is rebuilt first; moves and
    // leaves are handled after it.
    m_hooks.addMessage(self, Msg::Paint, MsgBefore);
    m_hooks.addMessage(self, Msg::MouseMove, MsgAfter);
    m_hooks.addMessage(self, Msg::MouseLeave, MsgAfter);
}

void CandyButton::requestLeaveNotification() {
    if (!m_TrackingOn)
        return;
    TrackMouseEventRequest request;
    request.window = orv::windowHandle(this);
    m_platform->trackMouseEvent(m_UserTrackAvailable ? QStringLiteral("TrackMouseEvent")
                                                     : QStringLiteral("_TrackMouseEvent"),
                                request);
}

void CandyButton::receiveHookMessage(orv::HookMessage& message) {
    switch (message.message) {
    case Msg::Paint:
        // The window outline is rebuilt before each paint message.
        RebuildShape();
        break;
    case Msg::MouseMove: {
        // Moves with the left button held, or while already hovering, are ignored, so MouseEnter
        // comes once per entry.
        if (message.wParam == KeyState::LeftButton || m_Hovering)
            break;
        // lParam holds x in its low word and y in its high word, both signed 16-bit. For example,
        // 0x0014FFF6 gives x -10 and y 20.
        const int x = qint16(message.lParam & 0xFFFF);
        const int y = qint16((message.lParam >> 16) & 0xFFFF);
        // The bounds are strict, so the edge row and column never start hover.
        if (x > 0 && x < width() && y > 0 && y < height()) {
            m_Hovering = true;
            // The leave notification is requested on each entry.
            requestLeaveNotification();
            Q_EMIT MouseEnter();
            Redraw(VisualState::Hover);
        }
        break;
    }
    case Msg::MouseLeave:
        m_Hovering = false;
        Q_EMIT MouseLeave();
        if (!m_Checked)
            Redraw(m_HasFocus ? VisualState::Focus : VisualState::Up);
        break;
    default:
        break;
    }
}

} // namespace orv
