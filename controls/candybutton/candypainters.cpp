/*
 * Paints a button's face into a QImage, with one painter for each style. The classic and flat
 * painters work from fixed colour tables: they fill with the container background, then draw
 * gradient rows or bands, then an optional frame, then the rim, and each later step overwrites
 * pixels an earlier one set. The pill and glass painters take their colours from the FaceInput
 * colours through BlendColors. They compute only the left half and mirror each pixel to column w -
 * x. Every pixel write goes through Canvas, which clips to the image; only the glass glow uses
 * QPainter.
 */
#include "controls/candybutton/candypainters.h"

#include "controls/candybutton/candyshapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace orv {

namespace {

struct Rgb {
    int red;
    int green;
    int blue;
};

constexpr OleColor kWhite = 0xFFFFFF;
constexpr OleColor kBlack = 0x000000;
constexpr OleColor kDisabledGlass = 0xB0C0C0; // red 192, green 192, blue 176

// Pixel drawing on the surface in the platform's manner: lines leave out their last point.
// A surface of 32-bit pixels is written word by word (QImage::setPixel checks the format and
// whether the image is shared at every pixel); any other format goes through setPixel.
class Canvas {
public:
    explicit Canvas(QImage& image)
        : m_image(image), m_width(image.width()), m_height(image.height()),
          m_words(image.format() == QImage::Format_RGB32 ||
                  image.format() == QImage::Format_ARGB32),
          m_opaque(image.format() == QImage::Format_RGB32 ? 0xFF000000u : 0u) {
        if (m_words) {
            m_bits = image.bits(); // detaches once, here
            m_stride = image.bytesPerLine();
        }
    }

    // Points outside the image are dropped, so painters may address column w or row h, one past
    // the edge, and mirrored writes at w - 0 land nowhere.
    void pset(int x, int y, QRgb color) {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return;
        // RGB32 pixels get their alpha byte forced to 0xFF through m_opaque; ARGB32 pixels keep
        // the colour's own alpha.
        if (m_words)
            reinterpret_cast<QRgb*>(m_bits + y * m_stride)[x] = color | m_opaque;
        else
            m_image.setPixel(x, y, color);
    }
    // Row y from x1 up to but not including x2.
    void hline(int x1, int x2, int y, QRgb color) {
        // Only the x range is clipped here; a row outside the image is left to pset to reject.
        for (int x = std::max(x1, 0); x < std::min(x2, m_width); ++x)
            pset(x, y, color);
    }
    // Integer Bresenham. The loop ends on reaching (x2, y2) without plotting it, so line(0, 2, 2,
    // 0) plots (0, 2) and (1, 1), and a zero-length line plots nothing.
    void line(int x1, int y1, int x2, int y2, QRgb color) {
        const int dx = std::abs(x2 - x1);
        const int dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1;
        const int sy = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        while (x1 != x2 || y1 != y2) {
            pset(x1, y1, color);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x1 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y1 += sy;
            }
        }
    }
    void fill(QRgb color) {
        if (!m_words) {
            m_image.fill(color);
            return;
        }
        for (int y = 0; y < m_height; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(m_bits + y * m_stride), m_width, color | m_opaque);
    }

private:
    QImage& m_image;
    int m_width;
    int m_height;
    bool m_words;
    QRgb m_opaque;
    uchar* m_bits = nullptr;
    qsizetype m_stride = 0;
};

QRgb rgb(Rgb c) {
    return qRgb(c.red, c.green, c.blue);
}

// The clamp keeps fractions above 1 in range, such as the k = 4 of 3 row in drawBands.
int channel(double value) {
    return std::clamp(roundHalfEven(value), 0, 255);
}

// s + (e - s) * num / den per channel, in floating point, rounded.
QRgb gradient(Rgb s, Rgb e, int num, int den) {
    // A zero denominator gives the start colour.
    const double f = den == 0 ? 0.0 : double(num) / double(den);
    return qRgb(channel(s.red + (e.red - s.red) * f), channel(s.green + (e.green - s.green) * f),
                channel(s.blue + (e.blue - s.blue) * f));
}

struct BorderColors {
    Rgb corner;
    Rgb diagonal;
    Rgb edge;
};

// The rim of the classic and flat faces: corner pixels, short diagonals, straight edges.
void drawBorder(Canvas& c, int wp, int hp, const BorderColors& colors) {
    const QRgb corner = rgb(colors.corner);
    for (const QPoint& p :
         {QPoint(0, 1), QPoint(1, 0), QPoint(wp - 1, 0), QPoint(wp, 1), QPoint(wp, hp - 1),
          QPoint(wp - 1, hp), QPoint(1, hp), QPoint(0, hp - 1)})
        c.pset(p.x(), p.y(), corner);
    const QRgb diagonal = rgb(colors.diagonal);
    c.line(0, 2, 2, 0, diagonal);
    c.line(wp - 2, 0, wp, 2, diagonal);
    c.line(wp, hp - 2, wp - 2, hp, diagonal);
    c.line(2, hp, 0, hp - 2, diagonal);
    const QRgb edge = rgb(colors.edge);
    c.line(2, 0, wp - 2, 0, edge);
    c.line(wp, 2, wp, hp - 2, edge);
    c.line(wp - 2, hp, 2, hp, edge);
    c.line(0, hp - 2, 0, 2, edge);
}

struct FrameColors {
    Rgb row1;
    Rgb row2;
    Rgb sideEnd;
    Rgb last;
};

// The classic face's focus and hover frame.
void drawFrame(Canvas& c, int wp, int hp, const FrameColors& f) {
    c.hline(0, wp, 1, rgb(f.row1));
    c.hline(0, wp, 2, rgb(f.row2));
    for (int y = 3; y <= hp - 3; ++y) {
        // The side colour follows the row: with hp = 24, row 12 is halfway from row2 to sideEnd.
        // On the left it covers columns 0 to 2 and on the right columns wp - 2 and wp - 1; the rim
        // drawn later covers columns 0 and wp.
        const QRgb side = gradient(f.row2, f.sideEnd, y, hp);
        c.hline(0, 3, y, side);
        c.hline(wp - 2, wp, y, side);
    }
    c.hline(0, wp, hp - 2, rgb(f.sideEnd));
    c.hline(0, wp, hp - 1, rgb(f.last));
}

struct BandColors {
    Rgb topStart, topEnd, middleStart, middleEnd, bottomStart, bottomEnd;
};

// Three bands: four rows from row 1, the middle rows, and bottomRows rows from row H' - 4.
void drawBands(Canvas& c, int wp, int hp, const BandColors& b, int bottomRows) {
    // Row 4 is drawn by both the top band (k = 3) and the middle loop, and the middle wins. The
    // bottom band starts at hp - 4 over the middle's last row. With bottomRows 5, k = 4 gives 4/3,
    // extrapolating past bottomEnd.
    for (int k = 0; k <= 3; ++k)
        c.hline(0, wp, k + 1, gradient(b.topStart, b.topEnd, k, 3));
    for (int y = 4; y <= hp - 4; ++y)
        c.hline(0, wp, y, gradient(b.middleStart, b.middleEnd, y, hp - 6));
    for (int k = 0; k < bottomRows; ++k)
        c.hline(0, wp, hp - 4 + k, gradient(b.bottomStart, b.bottomEnd, k, 3));
}

constexpr BorderColors kClassicBorder = {{122, 149, 168}, {37, 87, 131}, {0, 60, 116}};
constexpr FrameColors kFocusFrame = {
    {206, 231, 255}, {188, 212, 246}, {137, 173, 228}, {105, 130, 238}};
constexpr FrameColors kHoverFrame = {
    {255, 240, 202}, {253, 216, 137}, {248, 178, 48}, {229, 151, 0}};
constexpr BandColors kClassicPressed = {{209, 204, 193}, {229, 228, 221}, {229, 228, 221},
                                        {226, 226, 218}, {226, 226, 218}, {242, 241, 238}};

struct FlatLook {
    BandColors bands;
    BorderColors border;
};
constexpr FlatLook kFlatDown = {{{220, 218, 209},
                                 {231, 230, 224},
                                 {231, 230, 224},
                                 {225, 224, 216},
                                 {225, 224, 216},
                                 {235, 234, 229}},
                                {{215, 215, 204}, {179, 179, 168}, {157, 157, 146}}};
constexpr FlatLook kFlatHover = {{{254, 254, 253},
                                  {252, 252, 249},
                                  {252, 252, 249},
                                  {238, 237, 229},
                                  {238, 237, 229},
                                  {215, 210, 198}},
                                 {{232, 232, 221}, {216, 216, 205}, {206, 206, 195}}};
constexpr BorderColors kFlatChecked = {{203, 213, 214}, {152, 175, 190}, {122, 152, 175}};

// One row of the glass parameter table.
struct GlassParameters {
    int topPercent;
    int left, top, right, bottom, corner;
    int glowWidthPercent, glowHeightPercent;
    int glowCentreY;
    int glowStep;
};

// r is the corner radius. For GlassRoundedRect with h = 25, term = 28 and the glow height is 72%;
// once h exceeds 35, term is below 20 and it stays at 80%.
GlassParameters glassParameters(ButtonStyle style, int w, int h, int r) {
    switch (style) {
    case ButtonStyle::Glass:
        return {50, r / 2, 1, w + 2 * r, roundHalfEven(r * 1.1), r / 2, 300, 60, h, 120};
    case ButtonStyle::GlassRoundedRect: {
        const int term = h > 0 ? 700 / h : 0;
        return {70, r / 3, 0, w + 2 * r, 12, 10, 200, term < 20 ? 80 : 100 - term, h, 130};
    }
    case ButtonStyle::GlassShortSheen:
        return {70, r / 3 - 1, 0, w + 2 * r, r, r / 2, 200, 70, h, 130};
    case ButtonStyle::GlassSheenAbove:
        return {40, -(r / 2) - 1, -r, w + 2 * r, r + 1, r, 60, 60, h, 130};
    // This branch also serves any style not listed above.
    default: // GlassCentredGlow
        return {50, roundHalfEven(r / 2.0), 2,  w - r, r + 1, roundHalfEven(r / 2.0), 60,
                60, roundHalfEven(h / 2.0), 100};
    }
}

// corner is used as both radii in absolute units; the curved path is flattened and its points
// rounded to integers.
QRegion roundedRegion(int left, int top, int right, int bottom, int corner) {
    QPainterPath path;
    path.addRoundedRect(QRectF(left, top, right - left, bottom - top), corner, corner);
    return QRegion(path.toFillPolygon().toPolygon());
}

} // namespace

OleColor faceColorFor(const FaceInput& in) {
    switch (in.state) {
    case VisualState::Hover:
        return in.colorHover;
    case VisualState::Down:
    case VisualState::Checked:
        return in.colorDown;
    default:
        return in.colorUp;
    }
}

OleColor glassBorderColor(OleColor face, int borderBrightness) {
    // BlendColors clamps its percent in place, so a local copy is passed: -30 gives 30% toward
    // black.
    int percent = borderBrightness < 0 ? -borderBrightness : borderBrightness;
    return BlendColors(face, borderBrightness < 0 ? kBlack : kWhite, percent);
}

void paintClassicFace(QImage& surface, const FaceInput& in) {
    Canvas c(surface);
    const int wp = in.width - 1;
    const int hp = in.height - 1;
    c.fill(in.background);
    // Every state but Down, Checked included, gets the rest gradient.
    if (in.state != VisualState::Down) {
        // Columns 1 to wp - 1 only. The next loop redraws rows hp - 4 to hp - 1 across the full
        // width.
        for (int y = 0; y <= hp - 3; ++y)
            c.hline(1, wp, y, gradient({255, 255, 255}, {236, 235, 230}, y, hp - 3));
        for (int k = 0; k <= 3; ++k)
            c.hline(0, wp, hp - 4 + k, gradient({236, 235, 230}, {214, 208, 197}, k, 3));
    } else {
        drawBands(c, wp, hp, kClassicPressed, 5);
    }
    if (in.state == VisualState::Focus)
        drawFrame(c, wp, hp, kFocusFrame);
    else if (in.state == VisualState::Hover)
        drawFrame(c, wp, hp, kHoverFrame);
    // The rim is drawn last so it lies over the frame and the bands.
    drawBorder(c, wp, hp, kClassicBorder);
}

void paintFlatFace(QImage& surface, const FaceInput& in) {
    Canvas c(surface);
    const int wp = in.width - 1;
    const int hp = in.height - 1;
    c.fill(in.background);
    switch (in.state) {
    case VisualState::Down:
    case VisualState::Hover: {
        const FlatLook& look = in.state == VisualState::Down ? kFlatDown : kFlatHover;
        drawBands(c, wp, hp, look.bands, 4);
        drawBorder(c, wp, hp, look.border);
        break;
    }
    case VisualState::Checked:
        // The interior is white inside a one-pixel margin that the rim then covers.
        for (int y = 1; y <= hp - 1; ++y)
            c.hline(1, wp, y, qRgb(255, 255, 255));
        drawBorder(c, wp, hp, kFlatChecked);
        break;
    default:
        break; // flat until touched
    }
}

void paintPillFace(QImage& surface, const FaceInput& in) {
    Canvas c(surface);
    const int w = in.width;
    const int h = in.height;
    // Keeping r at least 1 guards the divisions by r below.
    const int r = std::max(in.cornerRadius, 1);
    const OleColor face = faceColorFor(in);
    // BlendColors needs an int variable, not a literal.
    int half = 50;
    const QRgb edge = toQRgb(BlendColors(kBlack, face, half));
    const int r2 = 2 * r;
    const int q = r2 / 3;
    QRgb top = qRgb(255, 255, 255);
    for (int y = 0; y <= h; ++y) {
        // distance is 100 at the top and bottom rows and 0 in the middle. With h = 24 and y = 6,
        // (12 - 24) * 100 / 24 = -50, so the body is 50% toward colorBright.
        int distance = h == 0 ? 0 : std::abs((2 * y - h) * 100 / h);
        const QRgb body = toQRgb(BlendColors(face, in.colorBright, distance));
        // top changes only in the first r rows, blending from white under 30% toward the face;
        // rows below keep the last value.
        if (y < r) {
            int percent = y * 30 / r;
            top = toQRgb(BlendColors(kWhite, face, percent));
        }
        // Only columns up to w / 2 are computed, then mirrored; the mirror of column 0 is w, which
        // pset drops.
        for (int x = 0; x <= w / 2; ++x) {
            QRgb color;
            if (insideRoundRect(x, y, 1, 1, w - 2, h - 2, r)) {
                // The crescent lies inside a round rect starting at row 2 and outside one starting
                // at row r / 2, both ending near row 2r.
                const bool crescent = insideRoundRect(x, y, 4, 2, w - r, r2 - 1, q) &&
                                      !insideRoundRect(x, y, 4, r / 2, w - r, r2 - 1, q);
                color = crescent ? top : body;
            } else if (insideRoundRect(x, y, 0, 0, w, h, r)) {
                color = edge;
            } else {
                continue;
            }
            c.pset(x, y, color);
            c.pset(w - x, y, color);
        }
    }
}

void paintGlassFace(QImage& surface, const FaceInput& in) {
    Canvas c(surface);
    const int w = in.width;
    const int h = in.height;
    const int r = std::max(in.cornerRadius, 1);
    const GlassParameters p = glassParameters(in.style, w, h, r);

    OleColor face = faceColorFor(in);
    OleColor light = in.colorBright;
    // A disabled button ignores its colours and uses a fixed grey face with a white glow.
    if (!in.enabled) {
        face = kDisabledGlass;
        light = kWhite;
    }
    const QRgb border = toQRgb(glassBorderColor(face, in.borderBrightness));
    // A negative corner would not be a valid radius, so it is raised to 0.
    const QRegion highlight =
        roundedRegion(p.left, p.top, p.right, p.bottom, std::max(p.corner, 0));

    c.fill(toQRgb(face));

    // The glow: ever smaller ellipses stepping from the face colour toward the light one.
    const int halfWidth = w * p.glowWidthPercent / 100;
    const int halfHeight = h * p.glowHeightPercent / 100;
    const int centreX = roundHalfEven(w / 2.0);
    QRect box(QPoint(centreX - halfWidth, p.glowCentreY - halfHeight),
              QPoint(centreX + halfWidth - 1, p.glowCentreY + halfHeight - 1));
    const int shorter = std::min(halfWidth, halfHeight);
    const int longer = std::max(halfWidth, halfHeight);
    if (shorter > 0) {
        // For Glass with w = 80 and h = 24, the half sizes are 240 and 14, so ratio is 17. The box
        // then loses 17 on each side horizontally and 1 vertically per step, and it empties after
        // 14 steps.
        const int ratio = roundHalfEven(double(longer) / double(shorter));
        const bool wide = halfWidth >= halfHeight;
        QPainter painter(&surface);
        painter.setPen(Qt::NoPen);
        QRgb fillColor = toQRgb(face);
        // The first ellipse is in the face colour; the colour for the next one is worked out after
        // drawing. i = 2 gives 2 * 120 / 14, which rounds to 17%.
        for (int i = 2; !box.isEmpty(); ++i) {
            painter.setBrush(QColor::fromRgb(fillColor));
            painter.drawEllipse(box);
            box.adjust(wide ? ratio : 1, wide ? 1 : ratio, wide ? -ratio : -1, wide ? -1 : -ratio);
            int percent = roundHalfEven(double(i) * p.glowStep / halfHeight);
            fillColor = toQRgb(BlendColors(face, light, percent));
        }
    }

    // The sheen on top and the border ring, mirrored about the middle column.
    int startX = 0;
    // Each row is scanned until its first pixel that is both in shapeRegion and in highlight; from
    // there the sheen covers the row to w - x and the scan stops. Pixels outside shapeRegion
    // before that point get the border colour, while pixels in the shape but outside the highlight
    // keep the glow. After the first sheen row, startX = 1 leaves column 0 alone.
    for (int y = 0; y <= h; ++y) {
        for (int x = startX; x <= w / 2; ++x) {
            const bool inShape = in.shapeRegion.contains(QPoint(x, y));
            if (inShape && highlight.contains(QPoint(x, y))) {
                // With r = 12 and topPercent 50, row 6 is 25% toward the face. Rows past 2r blend
                // fully, because BlendColors clamps the percent at 100.
                int percent = y * p.topPercent / r;
                c.hline(x, w - x + 1, y, toQRgb(BlendColors(kWhite, face, percent)));
                startX = 1;
                break;
            }
            if (!inShape) {
                c.pset(x, y, border);
                c.pset(w - x, y, border);
            }
        }
    }
}

} // namespace orv
