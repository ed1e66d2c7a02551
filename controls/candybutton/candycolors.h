#pragma once

#include <QColor>
#include <QtGlobal>

namespace orv {

// A colour as the button keeps it: red in the low byte, then green, then blue. A value with
// the top bit set names a system colour (its low byte is the index) and is translated to the
// current value of that colour before use.
using OleColor = quint32;

constexpr OleColor kSystemColorFlag = 0x80000000u;

struct RgbChannels {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const RgbChannels&, const RgbChannels&) = default;
};

constexpr OleColor rgbColor(int red, int green, int blue) {
    return OleColor(red & 0xFF) | (OleColor(green & 0xFF) << 8) | (OleColor(blue & 0xFF) << 16);
}

// The system colour with the given index (0x8000000F is the button face, and so on).
constexpr OleColor systemColor(int index) {
    return kSystemColorFlag | OleColor(index);
}

// The plain colour behind a value: system colours take the desktop palette's current value;
// an index the platform does not know reads as black.
OleColor translateColor(OleColor color);

// The three channels of a colour, each 0..255, after translating a system colour.
RgbChannels GetRGB(OleColor color);

// Mixes color1 toward color2 by percent (0 gives color1, 100 color2). percent is clamped to
// 0..100 in the caller's variable first; each channel is c1 + (c2 - c1) * percent / 100 with
// the division truncating toward zero.
OleColor BlendColors(OleColor color1, OleColor color2, int& percent);

QRgb toQRgb(OleColor color);
OleColor fromQColor(const QColor& color);

} // namespace orv
