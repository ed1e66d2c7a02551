#pragma once

#include "catalog/settingentry.h"
#include "text/uitext.h"

#include <optional>
#include <span>

namespace orv {

class PlatformServices;
class ScriptDocument;
class SettingsDialog;

// One settings window the main window opens, each made on first use: what the program knows
// of it is this line. A window with a menu gets its item in that top menu (the top menus stand
// in the order of their first window); the others are opened from elsewhere (the class
// selector, the edit menu) by their id.
struct SettingsWindowKind {
    const char* id;
    // The settings of the catalog it shows; none for the windows of every setting.
    std::optional<SettingTopic> topic;
    UiText menu;
    UiText item;
    SettingsDialog* (*make)(ScriptDocument&, PlatformServices&);
    // Asking for it again while it is open reads the script again (the windows that are only
    // ticked from the script do; a window whose fields hold what the user typed is only
    // brought forward).
    bool refreshWhenShown;
    // An item after it that only tells the feature is still to come, and what it tells.
    UiText comingSoonItem = {};
    UiText comingSoonNotice = {};
};

std::span<const SettingsWindowKind> settingsWindowKinds();

} // namespace orv
