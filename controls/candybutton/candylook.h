#pragma once

#include <QtGlobal>

namespace orv {

// The button's styles: the outline and the painter of its face. The number is what the
// saved design data and the Style property hold; a number outside these paints no face.
enum class ButtonStyle : qint32 {
    Classic = 0,          // fixed colours, gradient face, focus and hover frames
    Flat = 1,             // nothing but icon and caption until touched
    Glass = 2,            // rounded; a wide button becomes a pill with round ends
    GlassRoundedRect = 3, // rounded with a fixed corner radius of 12
    GlassShortSheen = 4,  // rounded; the sheen fades into the face sooner
    GlassSheenAbove = 5,  // rounded; the sheen starts above the button and fades slowly
    Pill = 6,             // rounded; brightens away from the middle row
    GlassCentredGlow = 7, // rounded; the glow centred on the middle row
};

// The looks Redraw paints.
enum class VisualState : int {
    Up = 0,      // at rest
    Down = 1,    // pressed
    Focus = 2,   // holding the keyboard focus
    Hover = 3,   // under the pointer
    Checked = 4, // latched; painted whatever is asked while Checked is true
};

constexpr qint32 numberOf(ButtonStyle style) {
    return static_cast<qint32>(style);
}

// Styles 2..7 give the window a rounded outline.
constexpr bool isRoundedStyle(ButtonStyle style) {
    return numberOf(style) >= 2 && numberOf(style) <= 7;
}

} // namespace orv
