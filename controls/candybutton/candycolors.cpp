#include "controls/candybutton/candycolors.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace orv {

namespace {

// Which palette entry stands for each system colour index of the platform.
struct SystemColorRow {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr std::array<SystemColorRow, 30> kSystemColors = {{
    {0, QPalette::Active, QPalette::Mid},                // scroll bar
    {1, QPalette::Active, QPalette::Window},             // desktop
    {2, QPalette::Active, QPalette::Highlight},          // active caption
    {3, QPalette::Inactive, QPalette::Highlight},        // inactive caption
    {4, QPalette::Active, QPalette::Window},             // menu
    {5, QPalette::Active, QPalette::Base},               // window
    {6, QPalette::Active, QPalette::Shadow},             // window frame
    {7, QPalette::Active, QPalette::WindowText},         // menu text
    {8, QPalette::Active, QPalette::Text},               // window text
    {9, QPalette::Active, QPalette::HighlightedText},    // caption text
    {10, QPalette::Active, QPalette::Window},            // active border
    {11, QPalette::Inactive, QPalette::Window},          // inactive border
    {12, QPalette::Active, QPalette::Mid},               // application workspace
    {13, QPalette::Active, QPalette::Highlight},         // highlight
    {14, QPalette::Active, QPalette::HighlightedText},   // highlighted text
    {15, QPalette::Active, QPalette::Button},            // button face
    {16, QPalette::Active, QPalette::Dark},              // button shadow
    {17, QPalette::Disabled, QPalette::Text},            // grey text
    {18, QPalette::Active, QPalette::ButtonText},        // button text
    {19, QPalette::Inactive, QPalette::HighlightedText}, // inactive caption text
    {20, QPalette::Active, QPalette::Light},             // button highlight
    {21, QPalette::Active, QPalette::Shadow},            // dark 3-D shadow
    {22, QPalette::Active, QPalette::Midlight},          // 3-D light
    {23, QPalette::Active, QPalette::ToolTipText},       // tooltip text
    {24, QPalette::Active, QPalette::ToolTipBase},       // tooltip background
    {26, QPalette::Active, QPalette::Link},              // hot-tracked item
    {27, QPalette::Active, QPalette::Highlight},         // active caption gradient
    {28, QPalette::Inactive, QPalette::Highlight},       // inactive caption gradient
    {29, QPalette::Active, QPalette::Highlight},         // menu highlight
    {30, QPalette::Active, QPalette::Window},            // menu bar
}};

} // namespace

OleColor translateColor(OleColor color) {
    if (!(color & kSystemColorFlag))
        return color & 0xFFFFFFu;
    const int index = int(color & 0xFFu);
    if ((color & 0x7FFFFF00u) != 0)
        return 0;
    for (const SystemColorRow& row : kSystemColors) {
        if (row.index == index)
            return fromQColor(QGuiApplication::palette().color(row.group, row.role));
    }
    return 0;
}

RgbChannels GetRGB(OleColor color) {
    const OleColor plain = translateColor(color);
    return {int(plain & 0xFF), int((plain >> 8) & 0xFF), int((plain >> 16) & 0xFF)};
}

OleColor BlendColors(OleColor color1, OleColor color2, int& percent) {
    percent = qBound(0, percent, 100);
    const RgbChannels a = GetRGB(color1);
    const RgbChannels b = GetRGB(color2);
    // The product is formed as an integer first; C++ division truncates toward zero.
    auto mix = [p = percent](int from, int to) { return from + (to - from) * p / 100; };
    return rgbColor(mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue));
}

QRgb toQRgb(OleColor color) {
    const RgbChannels c = GetRGB(color);
    return qRgb(c.red, c.green, c.blue);
}

OleColor fromQColor(const QColor& color) {
    return rgbColor(color.red(), color.green(), color.blue());
}

} // namespace orv
