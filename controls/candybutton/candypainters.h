#pragma once

#include "controls/candybutton/candycolors.h"
#include "controls/candybutton/candylook.h"

#include <QImage>
#include <QRegion>

namespace orv {

// What a face painter needs to know about the button.
struct FaceInput {
    int width = 0;
    int height = 0;
    VisualState state = VisualState::Up;
    ButtonStyle style = ButtonStyle::Classic;
    bool enabled = true;
    OleColor colorUp = 0;
    OleColor colorHover = 0;
    OleColor colorDown = 0;
    OleColor colorBright = 0;
    int borderBrightness = 0;
    int cornerRadius = 0; // at least 1 for the glass and pill painters
    QRegion shapeRegion;  // the outline inset by one pixel
    QRgb background = 0;  // the container's background colour
};

// The face colour of a state for the colour styles: up and focus use the up colour, hover
// the hover colour, down and checked the down colour.
OleColor faceColorFor(const FaceInput& in);

// Classic: fixed colours, a light gradient face with a dark rim, a blue focus frame and an
// orange hover frame.
void paintClassicFace(QImage& surface, const FaceInput& in);
// Flat: flat until touched; pressed and hover faces, a white checked box.
void paintFlatFace(QImage& surface, const FaceInput& in);
// Pill: a pill brightening toward the light colour away from the middle row.
void paintPillFace(QImage& surface, const FaceInput& in);
// The glass styles (2, 3, 4, 5 and 7): a glass face with a white sheen on top and a glow at the
// bottom.
void paintGlassFace(QImage& surface, const FaceInput& in);

// The glass border colour: the face colour blended toward black (negative brightness) or
// white (positive) by the brightness's size.
OleColor glassBorderColor(OleColor face, int borderBrightness);

} // namespace orv
