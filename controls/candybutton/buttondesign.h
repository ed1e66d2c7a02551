#pragma once

#include "controls/candybutton/propertybag.h"

#include <QFont>

namespace orv {

class CandyButton;

// One button as its window's saved design data places it: the name the window and the tests
// find it by, its caption, its size and whether it starts enabled. Everything else is the
// same for every button of ours: the classic style, no colour scheme, the designer's default
// face colours and Tahoma 9 pt. Each window keeps the designs of its own buttons.
struct ButtonDesign {
    const char* name;
    const char* caption; // UTF-8
    int width;           // pixels
    int height;
    bool enabled = true;
};

// The buttons' font: Tahoma 9 pt, or the closest sans face the system has.
QFont candyDesignFont();

// The saved design data of a button: its settings as the button writes them.
PropertyBag buttonDesignBag(const ButtonDesign& design);

// Gives the button its name and size and loads its settings from the design's saved data, as
// a window does when it creates the button.
void applyButtonDesign(CandyButton* button, const ButtonDesign& design);

} // namespace orv
