#pragma once

#include "controls/candybutton/propertybag.h"

#include <QString>

#include <array>
#include <optional>

namespace orv {

class CandyButton;

// One button as a window's saved design data places it. All share the classic style, no
// colour scheme, the designer's default face colours and Tahoma 9 pt.
struct CandyInstance {
    const char* form;
    const char* name;
    const char* caption; // UTF-8
    int width;           // pixels
    int height;
    bool enabled;
};

constexpr std::array<CandyInstance, 13> kCandyInstances = {{
    {"Form1", "cn1", "Script File Open", 89, 25, true},
    {"Form1", "cn2", "Script File Reset", 89, 25, false},
    {"Form1", "cn3", "Save", 185, 25, false},
    {"Form7", "CandyButton1", "큐빙추가", 81, 41, true},
    {"Form7", "CandyButton2", "큐빙제거", 81, 41, true},
    {"Form7", "CandyButton3", "생성", 65, 49, true},
    {"Form7", "CandyButton4", "생성", 65, 73, true},
    {"Form7", "CandyButton5", "생성", 65, 73, true},
    {"Form7", "CandyButton6", "생성", 65, 73, true},
    {"Form8", "CandyButton1", "룬워드추가", 105, 42, true},
    {"Form8", "CandyButton2", "룬워드제거", 105, 42, true},
    {"Form8", "CandyButton3", "생성", 89, 89, true},
    {"Form9", "CandyButton1", "수정내용 저장", 121, 25, true},
}};

// The buttons' font: Tahoma 9 pt, or the closest sans face the system has.
QFont candyDesignFont();

// Saved sizes are kept in hundredths of a millimetre.
int himetricFromPixels(int pixels);
int pixelsFromHimetric(int himetric);

// The saved design data of one button of a window: its extent ("_ExtentX", "_ExtentY") and
// its settings as the button wrote them. Nothing when the window has no such button.
std::optional<PropertyBag> candyInstanceDesign(const QString& form, const QString& name);

// Gives the button its name and size and loads its saved settings, as the window does when
// it creates it. False (and the button left as it was) when the window has no such button.
bool applyInstanceDesign(CandyButton* button, const QString& form, const QString& name);

} // namespace orv
