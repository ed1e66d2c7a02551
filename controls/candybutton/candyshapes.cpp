#include "controls/candybutton/candyshapes.h"

#include <QList>
#include <QRect>

#include <algorithm>

namespace orv {

bool insideRoundRect(int x, int y, int left, int top, int width, int height, int radius) {
    const int dx = x - left;
    const int dy = y - top;
    if (dx < 1 || dy < 1 || dx >= width || dy >= height)
        return false;
    // The right and bottom corners mirror the left and top ones: offset 1 pairs with
    // width - 1, as the outline builder mirrors column x to width - x.
    const int mx = std::min(dx, width - dx);
    const int my = std::min(dy, height - dy);
    if (mx >= radius || my >= radius)
        return true;
    const int a = radius - mx;
    const int t = radius * radius - a * a;
    if (t < 0)
        return false;
    return std::abs(my - radius) < roundHalfEven(std::sqrt(double(t)));
}

QRegion roundRectOutline(int left, int top, int width, int height, int radius) {
    radius = std::max(radius, 1);
    // Runs of kept pixels row by row; a row whose runs equal the previous row's extends
    // those rectangles downwards, which keeps the region in its simplest banded form.
    QList<QRect> rects;
    QList<QRect> band; // the previous row's runs, as rectangles still growing
    auto flush = [&rects, &band] {
        rects.append(band);
        band.clear();
    };
    for (int y = top; y < top + height; ++y) {
        QList<QRect> runs;
        int runStart = -1;
        for (int x = left; x <= left + width; ++x) {
            const bool kept =
                x < left + width && insideRoundRect(x, y, left, top, width, height, radius);
            if (kept && runStart < 0)
                runStart = x;
            if (!kept && runStart >= 0) {
                runs.append(QRect(runStart, y, x - runStart, 1));
                runStart = -1;
            }
        }
        const bool sameSpans =
            !band.isEmpty() && band.size() == runs.size() &&
            std::equal(band.cbegin(), band.cend(), runs.cbegin(), [](QRect a, QRect b) {
                return a.left() == b.left() && a.right() == b.right();
            });
        if (sameSpans) {
            for (QRect& r : band)
                r.setBottom(y);
        } else {
            flush();
            band = runs;
        }
    }
    flush();
    QRegion region;
    if (!rects.isEmpty())
        region.setRects(rects.constData(), int(rects.size()));
    return region;
}

int cornerRadiusFor(ButtonStyle style, int w, int h) {
    int widthTerm = 0;
    int heightTerm = 0;
    switch (style) {
    case ButtonStyle::GlassRoundedRect:
        return 12;
    case ButtonStyle::Pill:
        widthTerm = w / 3;
        heightTerm = h / 3;
        break;
    case ButtonStyle::GlassCentredGlow:
        widthTerm = w / 4;
        heightTerm = h / 4 + 1;
        break;
    case ButtonStyle::Glass:
    case ButtonStyle::GlassShortSheen:
    case ButtonStyle::GlassSheenAbove:
        widthTerm = w / 2;
        heightTerm = h / 2 + 1;
        break;
    default:
        return 0;
    }
    if (heightTerm < 1)
        return 1;
    return std::min(widthTerm, heightTerm);
}

} // namespace orv
